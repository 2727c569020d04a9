# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: translations/vesk_LANG.ts compiled by lrelease
# into the program's resources under :/i18n. Test builds add the
# pseudo-language xx, made from the template vesk.ts, which lengthens and
# marks every text so that a test sees any text left untranslated or cut.
set(VESK_LANGUAGES de fr es ru pl)
set(VESK_TRANSLATIONS ${CMAKE_SOURCE_DIR}/translations)

find_program(VESK_LRELEASE NAMES lrelease lrelease-qt6
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
                   /usr/lib/qt6/bin
             REQUIRED)

set(VESK_QM_DIR ${CMAKE_CURRENT_BINARY_DIR}/i18n)
file(MAKE_DIRECTORY ${VESK_QM_DIR})
set(VESK_QM_FILES)

function(vesk_compile_translation ts qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${VESK_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  set_source_files_properties(${qm} PROPERTIES GENERATED TRUE)
  set(VESK_QM_FILES ${VESK_QM_FILES} ${qm} PARENT_SCOPE)
endfunction()

foreach(lang ${VESK_LANGUAGES})
  vesk_compile_translation(${VESK_TRANSLATIONS}/vesk_${lang}.ts ${VESK_QM_DIR}/vesk_${lang}.qm)
endforeach()

if(VESK_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/vesk_xx.ts)
  add_custom_command(OUTPUT ${pseudo_ts}
    COMMAND Python3::Interpreter ${VESK_TRANSLATIONS}/pseudo.py ${VESK_TRANSLATIONS}/vesk.ts ${pseudo_ts}
    DEPENDS ${VESK_TRANSLATIONS}/pseudo.py ${VESK_TRANSLATIONS}/vesk.ts VERBATIM)
  vesk_compile_translation(${pseudo_ts} ${VESK_QM_DIR}/vesk_xx.qm)
endif()
