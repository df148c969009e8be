# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -D PROGRAM=... -D READELF=... -D UNWANTED="Charts;PrintSupport" -P start_libraries.cmake
# The program's start loads none of the Qt libraries that only a window opened
# later needs: the executable does not name them among the libraries it needs.
# Nor does it set up the C++ standard streams, as every file that includes
# <iostream> makes a program do at its start (0,3 MiB).
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} cannot read ${PROGRAM}")
endif()
foreach(library IN LISTS UNWANTED)
  if(dynamic MATCHES "NEEDED[^\n]*libQt6${library}\\.")
    message(FATAL_ERROR "${PROGRAM} links Qt ${library} at its start")
  endif()
endforeach()

execute_process(COMMAND ${READELF} -W --dyn-syms ${PROGRAM} OUTPUT_VARIABLE symbols
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} cannot read the symbols of ${PROGRAM}")
endif()
if(symbols MATCHES "_ZNSt8ios_base4InitC1Ev")
  message(FATAL_ERROR "${PROGRAM} sets up the C++ standard streams at its start")
endif()
