# What `cmake --install` puts under the prefix, and the Debian package made
# from it with CPack (scripts/package.sh).
include(GNUInstallDirs)

set(RINGEYE_MAINTAINER "The Ringeye developers <ringeye@example.org>")
set(RINGEYE_SUMMARY "Saturn's rings and moons as they stand now, for the telescope")

# The programs.
set(RINGEYE_PROGRAMS ringeye-headless ringeye-ephem ringeye-events ringeye-chart)
if(RINGEYE_WINDOW)
  list(PREPEND RINGEYE_PROGRAMS ringeye)
endif()
install(TARGETS ${RINGEYE_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The menu entry and its starter: the folder and the starter file are made
# by a small script beside the program's private files.
set(RINGEYE_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/ringeye)
file(RELATIVE_PATH BIN_FROM_LIBEXEC /${RINGEYE_LIBEXEC} /${CMAKE_INSTALL_BINDIR})
configure_file(${PROJECT_SOURCE_DIR}/data/ringeye-start.in ${PROJECT_BINARY_DIR}/ringeye-start @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/ringeye-start DESTINATION ${RINGEYE_LIBEXEC})
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/make-starter-config.sh
        DESTINATION ${RINGEYE_LIBEXEC} RENAME make-starter-config)
# The entry names its starter by its full path under the prefix chosen when
# installing (cmake --install --prefix, or /usr in the package).
install(CODE "
  set(RINGEYE_DESKTOP_IN \"${PROJECT_SOURCE_DIR}/data/ringeye.desktop.in\")
  set(RINGEYE_START_RELATIVE \"${RINGEYE_LIBEXEC}/ringeye-start\")
  set(RINGEYE_APPLICATIONS \"${CMAKE_INSTALL_DATADIR}/applications\")
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake)
set(RINGEYE_RELEASE_DATE 2026-12-12)  # of the version in project()
configure_file(${PROJECT_SOURCE_DIR}/data/ringeye.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/ringeye.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ringeye.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME io.github.ringeye.Ringeye.metainfo.xml)

# The icons, drawn at build time by the headless runner.
set(RINGEYE_ICONS)
foreach(size 32 64 128)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}/ringeye.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND ringeye-headless --icon ${size} ${icon}
    DEPENDS ringeye-headless
    COMMENT "Drawing Ringeye's ${size}-pixel icon")
  list(APPEND RINGEYE_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog, compressed as Debian wants them.
find_program(GZIP gzip REQUIRED)
set(RINGEYE_COMPRESSED)
foreach(page ringeye ringeye-headless ringeye-ephem ringeye-events ringeye-chart)
  set(gz ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/man/${page}.1 > ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1)
  list(APPEND RINGEYE_COMPRESSED ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/data/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog)
add_custom_target(ringeye_install_files ALL DEPENDS ${RINGEYE_ICONS} ${RINGEYE_COMPRESSED}
                                                    ${changelog})

# The README and every notice the program carries.
set(RINGEYE_DOCS ${CMAKE_INSTALL_DATADIR}/doc/ringeye)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/third_party/terminus/OFL.txt
              ${PROJECT_SOURCE_DIR}/data/copyright ${changelog}
        DESTINATION ${RINGEYE_DOCS})
install(FILES ${PROJECT_SOURCE_DIR}/third_party/tass17/LICENCE DESTINATION ${RINGEYE_DOCS}
        RENAME LICENCE.tass17)
install(FILES ${PROJECT_SOURCE_DIR}/third_party/vsop87b/LICENCE DESTINATION ${RINGEYE_DOCS}
        RENAME LICENCE.vsop87b)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ringeye)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${RINGEYE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RINGEYE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${RINGEYE_SUMMARY})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ringeye shows Saturn, its rings and its eight classical moons (Mimas,
Enceladus, Tethys, Dione, Rhea, Titan, Hyperion and Iapetus) as they stand
at any instant, for an observer at a telescope: a telescope view with the
sky's directions, a view from above the pole with the planet's shadow, keys
to identify a moon, zoom, mirror, step and animate time, and a table of data.
A precise model of the moons (TASS 1.7) stands beside the classic one.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
