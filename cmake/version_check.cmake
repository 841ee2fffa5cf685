# The screens print the version as literal text, the way they show it; the
# build stops when that text and project()'s version disagree.
set(RINGEYE_VERSION_TEXTS
  "src/shell/title_screen.cpp|Version ${PROJECT_VERSION}\""
  "src/shell/exit_screen.cpp|\"Ringeye ${PROJECT_VERSION}\""
  "data/changelog|ringeye (${PROJECT_VERSION})")
foreach(entry IN LISTS RINGEYE_VERSION_TEXTS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${file})
  file(READ ${PROJECT_SOURCE_DIR}/${file} contents)
  string(FIND "${contents}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not say ${text}: make it agree with project(VERSION ${PROJECT_VERSION})")
  endif()
endforeach()
