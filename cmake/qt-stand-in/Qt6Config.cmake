# SPDX-License-Identifier: GPL-3.0-or-later
# Found as Qt6 in a build of the core alone (TARVIK_CORE_ONLY, see
# ../core_only.cmake): empty targets under Qt's names and a resource command
# that adds nothing, so that the modules holding a plain library beside a Qt
# one can still be read. Nothing that names one of these targets is built.
set(Qt6_FOUND TRUE)
foreach(component IN LISTS Qt6_FIND_COMPONENTS)
  set(Qt6${component}_FOUND TRUE)
  if(NOT TARGET Qt6::${component})
    add_library(Qt6::${component} INTERFACE IMPORTED GLOBAL)
    set_property(TARGET Qt6::${component} PROPERTY TARVIK_QT_STAND_IN TRUE)
  endif()
endforeach()

function(qt_add_resources)
endfunction()
