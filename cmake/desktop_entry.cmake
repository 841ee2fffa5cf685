# Run at install time (install(SCRIPT)): writes the menu entry with the
# starter's full path under the prefix chosen when installing. A path with a
# space or another reserved character is quoted as the desktop entry rules
# ask: inside double quotes, \ " ` and $ take a backslash, and every
# backslash of the value is then written twice; a % is written %%.
#   RINGEYE_DESKTOP_IN     the entry's template (names @RINGEYE_START@)
#   RINGEYE_START_RELATIVE the starter under the prefix
set(start "${CMAKE_INSTALL_PREFIX}/${RINGEYE_START_RELATIVE}")
if(start MATCHES "[^A-Za-z0-9_/.+,:=@%-]")
  string(REPLACE "\\" "\\\\" start "${start}")
  string(REPLACE "\"" "\\\"" start "${start}")
  string(REPLACE "`" "\\`" start "${start}")
  string(REPLACE "$" "\\$" start "${start}")
  string(REPLACE "\\" "\\\\" start "${start}")
  set(start "\"${start}\"")
endif()
# A literal % in the Exec key is written %% (a single one starts a field code).
string(REPLACE "%" "%%" start "${start}")
set(dest "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${RINGEYE_APPLICATIONS}")
file(READ "${RINGEYE_DESKTOP_IN}" text)
string(REPLACE "@RINGEYE_START@" "${start}" text "${text}")
message(STATUS "Installing: ${dest}/ringeye.desktop")
file(MAKE_DIRECTORY "${dest}")
file(WRITE "${dest}/ringeye.desktop" "${text}")
