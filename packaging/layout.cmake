# SPDX-License-Identifier: GPL-3.0-or-later
# The installed layout, shared by the install rules and their test.
#
# Each program looks for Numrik in the folder of its own executable, so the
# four programs go into one program folder; the command names in the binary
# folder are symbolic links into it (the executable's folder is found through
# the resolved link, so they work). The help pages and their pictures go where
# Debian keeps help, and the programs find them there from their folder; a
# build folder and the Windows package keep them beside the programs.
include(GNUInstallDirs)

set(TARVIK_INSTALL_PROGRAMDIR "lib/tarvik" CACHE STRING
    "Program folder of the installed programs, relative to the prefix")
set(TARVIK_INSTALL_HELPDIR "${CMAKE_INSTALL_DATADIR}/help/ru/tarvik" CACHE STRING
    "Folder of the installed help pages, relative to the prefix")
file(RELATIVE_PATH TARVIK_HELP_FROM_PROGRAM_FOLDER /${TARVIK_INSTALL_PROGRAMDIR}
     /${TARVIK_INSTALL_HELPDIR})

set(TARVIK_PROGRAMS tarvik numrik tarvik-batch numrik-batch)
set(TARVIK_HELP_PAGES Tarvik.html Numrik.html help.css)
set(TARVIK_HELP_SOURCE_DIR ${PROJECT_SOURCE_DIR}/help)
file(GLOB TARVIK_HELP_IMAGES CONFIGURE_DEPENDS RELATIVE ${TARVIK_HELP_SOURCE_DIR}
     ${TARVIK_HELP_SOURCE_DIR}/images/*)
