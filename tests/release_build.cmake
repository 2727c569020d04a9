# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the release build up to date for the install and package tests, which
# take only a build without sanitizers: configured from the release preset
# when it is not there yet, then built as scripts/run and the README build it.
#   cmake -DSOURCE_DIR=... -DRELEASE_DIR=... -P release_build.cmake
if(NOT EXISTS "${RELEASE_DIR}/CMakeCache.txt")
  execute_process(COMMAND "${CMAKE_COMMAND}" --preset release -B "${RELEASE_DIR}"
                  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the release build in ${RELEASE_DIR} failed")
  endif()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${RELEASE_DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the release build in ${RELEASE_DIR} failed")
endif()
