# What `cmake --install` puts under the prefix, and the Debian package made
# from it: the program, its desktop entry, icons, AppStream metainfo, manual
# page and help pages.
include(GNUInstallDirs)

set(VESK_APP_ID org.xolsoft.Vesk)
set(VESK_RELEASE_DATE 2026-12-18)
set(VESK_RESOURCES ${CMAKE_SOURCE_DIR}/resources)
set(VESK_GENERATED ${CMAKE_BINARY_DIR}/install-files)

# A sanitized build is for tests: installed or packaged, its binary would need
# the sanitizer runtime and report leaks at every exit. Refuse before copying.
if(VESK_SANITIZE)
  install(CODE "message(FATAL_ERROR \"${CMAKE_BINARY_DIR} is a sanitized test build: \
install and package the release build instead (cmake --preset release; \
cmake --build --preset release; cmake --install build/release).\")")
endif()

install(TARGETS vesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${VESK_RESOURCES}/${VESK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${VESK_RESOURCES}/${VESK_APP_ID}.metainfo.xml
               ${VESK_GENERATED}/${VESK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${VESK_GENERATED}/${VESK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page names its version and date itself, so it reads right from
# the source tree too; they must be this build's.
file(STRINGS ${VESK_RESOURCES}/vesk.6 VESK_MAN_TITLE REGEX "^\\.TH ")
if(NOT VESK_MAN_TITLE STREQUAL ".TH VESK 6 \"${VESK_RELEASE_DATE}\" \"Vesk ${PROJECT_VERSION}\" \"Games\"")
  message(FATAL_ERROR "resources/vesk.6 says ${VESK_MAN_TITLE}: its date and version must be "
                      "${VESK_RELEASE_DATE} and ${PROJECT_VERSION}")
endif()
configure_file(${VESK_RESOURCES}/vesk.6 ${VESK_GENERATED}/vesk.6 COPYONLY)
install(FILES ${VESK_GENERATED}/vesk.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The scalable icon is the drawing itself; the PNGs are painted at build time.
if(EXISTS ${VESK_RESOURCES}/icons/vesk.svg)
  install(FILES ${VESK_RESOURCES}/icons/vesk.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${VESK_APP_ID}.svg)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)

# The help is compiled into the program; its pages are also readable on their own.
if(IS_DIRECTORY ${VESK_RESOURCES}/help)
  install(DIRECTORY ${VESK_RESOURCES}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vesk/help)
endif()

# The Debian package. Packaging and installing take the build as it stands
# rather than building first, so a test can package while others edit.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "Xol software")
set(CPACK_PACKAGE_CONTACT "Xol software <vesk@xolsoft.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-taking card game for one player against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Vesk is a two-player trick-taking card game with a 36-card pack, played against
the computer on a green card table, with the mouse or the keyboard.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://xolsoft.org/vesk/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform plugins at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
