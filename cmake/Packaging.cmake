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

# The manual page (section 6, games) and the changelog, compressed as Debian keeps them:
# gzip -n leaves out the time and name, so the same sources give the same package.
find_program(ZORKAN_GZIP gzip REQUIRED)
set(zorkan_docs ${CMAKE_CURRENT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/data/zorkan.6 ${zorkan_docs}/zorkan.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${zorkan_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${zorkan_docs}/zorkan.6.gz ${zorkan_docs}/changelog.gz
    COMMAND ${ZORKAN_GZIP} -9nkf ${zorkan_docs}/zorkan.6 ${zorkan_docs}/changelog
    DEPENDS ${zorkan_docs}/zorkan.6 ${zorkan_docs}/changelog VERBATIM)
add_custom_target(zorkan_docs ALL DEPENDS ${zorkan_docs}/zorkan.6.gz ${zorkan_docs}/changelog.gz)
install(FILES ${zorkan_docs}/zorkan.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${zorkan_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Zorkan (Зоркан) trains peripheral vision: the board holds numbered cells
in random order, and the player clicks them in increasing order against
a clock counting tenths of a second, keeping the gaze in the middle of
the board. The best time is kept with the record holder's name. The game
is in Russian.")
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
# plugins open the window (qt6-wayland on a Wayland session without XWayland, where Qt
# would otherwise abort), Qt's Russian catalogue translates its own buttons and file
# dialogs, and the texts are drawn in Liberation Sans (the board's numbers in Liberation
# Sans Narrow, from fonts-liberation).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, fonts-liberation, fonts-liberation2")

include(CPack)
