# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Tarvik's one operand, the case to open at start: two files and an argument
# beginning with "-" are refused with the usage before any window opens.
# -D PROGRAM=<tarvik>
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT usage MATCHES "^usage: tarvik [^\n]*\\[FILE\\]\n")
  message(SEND_ERROR "--help does not name the operand FILE:\n${usage}")
endif()
foreach(arguments "a.tvk;b.tvk" "-a.tvk")
  execute_process(COMMAND ${PROGRAM} ${arguments}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT err STREQUAL usage)
    message(SEND_ERROR "tarvik ${arguments}: status ${status}, error stream:\n${err}")
  endif()
endforeach()
