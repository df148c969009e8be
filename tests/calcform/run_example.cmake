# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Runs tarvik-batch on an example script with a fresh program folder and
# compares its standard output with the expected file, in which @DIR@ stands
# for that folder; the report the script asks for must be in it afterwards.
# -D PROGRAM=... -D SCRIPT=... -D EXPECTED=... -D DIR=<program folder> -D REPORT=<file name>
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(
  COMMAND ${PROGRAM} --dir ${DIR} ${SCRIPT}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

file(READ ${EXPECTED} expected)
string(REPLACE "@DIR@" "${DIR}" expected "${expected}")
if(NOT out STREQUAL expected)
  message(SEND_ERROR "standard output differs\n--- expected\n${expected}--- printed\n${out}")
endif()
if(NOT status EQUAL 0)
  message(SEND_ERROR "status ${status}\n${err}")
endif()
if(NOT EXISTS ${DIR}/${REPORT})
  message(SEND_ERROR "no report ${DIR}/${REPORT}")
endif()
