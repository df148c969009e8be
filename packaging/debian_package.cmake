# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of both programs: `cpack -G DEB` in the build folder
# (scripts/package.sh configures for the prefix /usr and runs it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvik developers")
set(CPACK_PACKAGE_CONTACT "Tarvik developers <tarvik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "span length of an overhead contact line, and an expression calculator")
# Lines of the long description stay within 80 columns, as Debian's checker wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarvik computes the permissible span between the supports of an
electric-railway overhead contact line with a chain suspension: by the wind
deflection of the contact wire, without and with the messenger wire's
influence, and by the vertical clearance under ice; it recommends the smaller
span and writes a calculation report. Numrik is an expression calculator with
six memory slots, started from Tarvik or on its own. Both programs speak
Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends are computed from the programs' shared libraries by dpkg-shlibdeps.
# They hold libqt6svg6, whose SVG icon engine draws the window icons, since
# the programs link Qt's SVG library (src/common).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help pages and the report are handed to the desktop's default applications.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
# CPack's Installed-Size is not that of the files it packs: the package is
# rebuilt with the size that dpkg-gencontrol would give.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_installed_size.cmake)
include(CPack)
