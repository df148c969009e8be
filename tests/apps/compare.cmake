# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Runs a batch program on one script and compares what it prints with the
# expected files beside the script:
#   NAME.script    the actions
#   NAME.out       the standard output; @DIR@ stands for the program folder
#   NAME.err       the error lines ("error LINE: REASON"); none means status 0,
#                  any means status 2
# Other lines on the error stream (diagnostics of the toolkit) are ignored.
#   NAME.setup.cmake  optional: prepares the program folder ${DIR} before the run
# -D PROGRAM=... -D CASE=<folder>/NAME -D DIR=<program folder>
file(MAKE_DIRECTORY ${DIR})
if(EXISTS ${CASE}.setup.cmake)
  include(${CASE}.setup.cmake)
endif()
execute_process(
  COMMAND ${PROGRAM} --dir ${DIR} ${CASE}.script
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

file(READ ${CASE}.out expectedOut)
set(dir "${DIR}")
if(CMAKE_HOST_WIN32)
  # The programs print paths with the system's separator, and Numrik by its
  # Windows name.
  string(REPLACE "@DIR@/numrik\n" "@DIR@/Numrik.exe\n" expectedOut "${expectedOut}")
  string(REGEX MATCHALL "@DIR@[^ :,\n]*" paths "${expectedOut}")
  foreach(path IN LISTS paths)
    string(REPLACE "/" "\\" native "${path}")
    string(REPLACE "${path}" "${native}" expectedOut "${expectedOut}")
  endforeach()
  file(TO_NATIVE_PATH "${DIR}" dir)
endif()
string(REPLACE "@DIR@" "${dir}" expectedOut "${expectedOut}")
set(expectedErr "")
set(expectedStatus 0)
if(EXISTS ${CASE}.err)
  file(READ ${CASE}.err expectedErr)
  set(expectedStatus 2)
endif()

string(REGEX MATCHALL "error [^\n]*\n" errorLines "${err}")
string(JOIN "" errorLines ${errorLines})

set(failed FALSE)
if(NOT out STREQUAL expectedOut)
  message(SEND_ERROR "standard output differs\n--- expected\n${expectedOut}--- printed\n${out}")
endif()
if(NOT errorLines STREQUAL expectedErr)
  message(SEND_ERROR "error lines differ\n--- expected\n${expectedErr}--- printed\n${err}")
endif()
if(NOT status STREQUAL expectedStatus)
  message(SEND_ERROR "status ${status}, expected ${expectedStatus}")
endif()
