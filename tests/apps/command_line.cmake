# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# A program's answers to --help, --version and an unknown option. The platform
# is one that cannot start, so a window that opened would abort the program.
# -D PROGRAM=... -D NAME=<program name> -D VERSION=<project version>
function(run_program)
  execute_process(COMMAND ${PROGRAM} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(status "${status}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: got \"${actual}\", expected \"${expected}\"")
  endif()
endfunction()

run_program(--help)
expect("--help status" "${status}" 0)
expect("--help error stream" "${err}" "")
string(REGEX MATCH "^usage: ${NAME}[^\n]*\n[^\n]+\n\n(  --[^\n]+\n)+$" usage "${out}")
expect("--help output" "${usage}" "${out}")
string(FIND "${out}" "  --version" versionListed)
if(versionListed EQUAL -1)
  message(SEND_ERROR "--help does not list --version:\n${out}")
endif()

run_program(--version)
expect("--version status" "${status}" 0)
expect("--version output" "${out}" "${NAME} ${VERSION}\n")

run_program(--no-such-option)
expect("unknown option status" "${status}" 2)
expect("unknown option output" "${out}" "")
expect("unknown option usage" "${err}" "${usage}")
