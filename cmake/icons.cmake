# SPDX-License-Identifier: GPL-3.0-or-later
# PNG icons for the icon theme, painted at build time from the program's picture
# so they match the window icon pixel for pixel.
set(VESK_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VESK_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)

add_executable(vesk-make-icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(vesk-make-icons PRIVATE vesk_table)
vesk_warnings(vesk-make-icons)

set(VESK_ICON_FILES)
foreach(size ${VESK_ICON_SIZES})
  list(APPEND VESK_ICON_FILES ${VESK_ICON_DIR}/${size}x${size}/apps/${VESK_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${VESK_ICON_FILES}
  COMMAND $<TARGET_FILE:vesk-make-icons> ${VESK_ICON_DIR} ${VESK_APP_ID} ${VESK_ICON_SIZES}
  DEPENDS vesk-make-icons
  COMMENT "Painting the PNG icons"
  VERBATIM)
add_custom_target(vesk-icons ALL DEPENDS ${VESK_ICON_FILES})

foreach(size ${VESK_ICON_SIZES})
  install(FILES ${VESK_ICON_DIR}/${size}x${size}/apps/${VESK_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
