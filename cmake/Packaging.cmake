# SPDX-License-Identifier: MIT
# Desktop integration and the Debian package.

# One ID names the menu entry, the icon and the software-centre entry, so that desktops
# and software centres can tie them together.
set(ZORKAN_APP_ID "io.github.zorkan.Zorkan")

install(FILES ${PROJECT_SOURCE_DIR}/data/${ZORKAN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/zorkan.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${ZORKAN_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/data/${ZORKAN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# qt_standard_project_setup() gives executables an $ORIGIN run path for private Qt
# libraries next to them; the game links only the system's Qt, so the installed binary
# needs none (and Debian frowns on run paths).
set_target_properties(zorkan PROPERTIES INSTALL_RPATH "")

# `make package` builds a .deb that installs under /usr whatever CMAKE_INSTALL_PREFIX is.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zorkan")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorkan developers")
set(CPACK_PACKAGE_CONTACT "Zorkan developers <${ZORKAN_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "peripheral vision training game")
set(CPACK_PACKAGE_DESCRIPTION
    "Zorkan (Зоркан) trains peripheral vision: the board holds numbered cells in random
order, and the player clicks them in increasing order against a clock counting tenths
of a second, keeping the gaze in the middle of the board. The best time is kept with
the record holder's name. The game is in Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps (dpkg-dev) finds the libraries the binary links to; the rest are loaded
# at run time and so must be named: the SVG image plugin draws the icon, the platform
# plugins open the window, and the texts are drawn in Liberation Sans (the board's
# numbers in Liberation Sans Narrow, from fonts-liberation).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-qpa-plugins, fonts-liberation, fonts-liberation2")
# Qt's own buttons in Russian; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
