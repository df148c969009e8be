# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -D PROGRAM=... -D READELF=... -D UNWANTED="Charts;PrintSupport" -P start_libraries.cmake
# The program's start loads none of the Qt libraries that only a window opened
# later needs: the executable does not name them among the libraries it needs.
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} cannot read ${PROGRAM}")
endif()
foreach(library IN LISTS UNWANTED)
  if(dynamic MATCHES "NEEDED[^\n]*libQt6${library}\\.")
    message(FATAL_ERROR "${PROGRAM} links Qt ${library} at its start")
  endif()
endforeach()
