# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts under the prefix, and the Debian package made
# from it: the program, its desktop entry, icons, AppStream metainfo, manual
# page, help pages, licence and changelog.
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

# A game installed for the whole system goes where Debian keeps games; any
# other prefix keeps bin/. The prefix is known only when installing, so the
# folder is chosen then.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(VESK_GAMES_DIR games)
  else()
    set(VESK_GAMES_DIR ${CMAKE_INSTALL_BINDIR})
  endif()")
install(TARGETS vesk RUNTIME DESTINATION "\${VESK_GAMES_DIR}")
# Stripped as Debian strips: the compiler's notes go with the symbols.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${VESK_GAMES_DIR}/vesk\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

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
# Manual pages and changelogs are kept compressed, without a time stamp in
# the gzip header, so the same sources give the same bytes.
function(vesk_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}"
    VERBATIM)
endfunction()
vesk_gzip(${VESK_RESOURCES}/vesk.6 ${VESK_GENERATED}/vesk.6.gz)
install(FILES ${VESK_GENERATED}/vesk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The changelog is the history of releases, in Debian's format; its newest
# entry must be this build's.
file(STRINGS ${VESK_RESOURCES}/changelog VESK_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VESK_CHANGELOG_TOP MATCHES "^vesk \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/changelog starts with '${VESK_CHANGELOG_TOP}': "
                      "its newest entry must be version ${PROJECT_VERSION}")
endif()
vesk_gzip(${VESK_RESOURCES}/changelog ${VESK_GENERATED}/changelog.gz)
add_custom_target(vesk-compressed ALL DEPENDS ${VESK_GENERATED}/vesk.6.gz ${VESK_GENERATED}/changelog.gz)
install(FILES ${VESK_GENERATED}/changelog.gz ${VESK_RESOURCES}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vesk)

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
  # Registered with doc-base, so the system's documentation browsers list it.
  install(FILES ${VESK_RESOURCES}/vesk.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME vesk)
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
# Shipped without its symbols; the build folder keeps the unstripped binary.
set(CPACK_STRIP_FILES ON)
# Qt finds its platform plugins at run time, so no library names them:
# qt6-qpa-plugins has X's, qt6-wayland Wayland's;
# qt6-translations-l10n translates Qt's standard buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n")
include(CPack)
