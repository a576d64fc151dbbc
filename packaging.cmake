# SPDX-License-Identifier: MIT
# cpack -G DEB: a Debian package whose dependencies dpkg-shlibdeps reads off
# the program's own libraries.
set(CPACK_PACKAGE_NAME ${MILEAGECOST_PROGRAM})
set(CPACK_PACKAGE_VENDOR "The Mileage/Cost developers")
set(CPACK_PACKAGE_CONTACT "${MILEAGECOST_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fuel economy and running cost of a car trip")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Type the distance in kilometres, the litres used and what they cost; the\n"
    "window shows miles, gallons, miles per gallon, cost per mile and litres per\n"
    "100 km in the user's regional number and currency formats.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt 6 does not pull in its Wayland platform: without it a Wayland-only
# desktop cannot start the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
include(CPack)
