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

# Reproducible by default: the package's dates are those of the last commit
# of the sources, or outside git the newest changelog entry's, unless the
# builder sets SOURCE_DATE_EPOCH. CPack reads this file as it starts.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} @ONLY CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "@PROJECT_SOURCE_DIR@" log -1 --format=%ct -- .
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
        set(epoch @MILEAGECOST_RELEASE_EPOCH@)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
]])
include(CPack)
