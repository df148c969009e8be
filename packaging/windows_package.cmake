# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows package: `cpack -G ZIP` (or `cmake --workflow --preset
# windows-msvc`) in a build folder of a Windows preset of CMakePresets.json.
# One folder holds both programs, the Qt libraries and plug-ins that
# windeployqt gathers for them, and the help pages, since each program looks
# for Numrik and for its help beside its own executable. The presets make
# CMAKE_INSTALL_BINDIR that folder ("."), which is also where Qt's deployment
# script puts what it gathers.
foreach(program tarvik numrik)
  if(NOT TARGET ${program})
    continue()
  endif()
  add_dependencies(tarvik_installables ${program})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  qt_generate_deploy_app_script(TARGET ${program} OUTPUT_SCRIPT deploy_script
                                NO_UNSUPPORTED_PLATFORM_ERROR)
  install(SCRIPT ${deploy_script})
endforeach()

list(TRANSFORM TARVIK_HELP_PAGES PREPEND ${TARVIK_HELP_SOURCE_DIR}/ OUTPUT_VARIABLE help_pages)
install(FILES ${help_pages} DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM TARVIK_HELP_IMAGES PREPEND ${TARVIK_HELP_SOURCE_DIR}/ OUTPUT_VARIABLE help_images)
install(FILES ${help_images} DESTINATION ${CMAKE_INSTALL_BINDIR}/images)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tarvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvik developers")
set(CPACK_PACKAGE_FILE_NAME Tarvik-${PROJECT_VERSION}-win64)
# The ZIP holds the one folder Tarvik-<version>-win64.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
