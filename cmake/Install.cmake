# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the program as a desktop application: the executable, its manual
# page, its menu entry, its icon in the hicolor theme and its AppStream
# metadata. debian/ makes a package of this.

# Installing takes what is built and never builds: `cmake --build`, then
# `cmake --install`. So the install test cannot rebuild programs that other
# tests are running.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(URN_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)

# It links only the system's Qt, so the installed program needs no run path
# (the toolkit's project set-up would give it $ORIGIN/../lib).
set_target_properties(zadacha2 PROPERTIES INSTALL_RPATH "")
install(TARGETS zadacha2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages, in English and in Russian, carry the release and its date.
set(URN_MAN_DIR ${PROJECT_BINARY_DIR}/man)
configure_file(${URN_ASSETS_DIR}/zadacha2.1.in ${URN_MAN_DIR}/zadacha2.1 @ONLY)
configure_file(${URN_ASSETS_DIR}/zadacha2.ru.1.in ${URN_MAN_DIR}/ru/zadacha2.1 @ONLY)
install(FILES ${URN_MAN_DIR}/zadacha2.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${URN_MAN_DIR}/ru/zadacha2.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${URN_ASSETS_DIR}/${URN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${URN_ASSETS_DIR}/${URN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(URN_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size IN ITEMS 16 32 48)
    install(FILES ${URN_ASSETS_DIR}/icons/zadacha2-${size}.png
        DESTINATION ${URN_ICON_DIR}/${size}x${size}/apps
        RENAME ${URN_APP_ID}.png)
endforeach()
install(FILES ${URN_ASSETS_DIR}/icons/zadacha2.svg
    DESTINATION ${URN_ICON_DIR}/scalable/apps
    RENAME ${URN_APP_ID}.svg)


# The web edition in one file (web/singlefile.mjs), for a teacher to hand
# out: the web build makes it, and a build told where installs it with the
# program (debian/rules does). Its place is URN_SINGLE_FILE_INSTALLED.
set(URN_SINGLE_FILE "" CACHE FILEPATH "The web build's zadacha2.html to install, or empty")
if(URN_SINGLE_FILE)
    get_filename_component(urn_single_file_dir ${URN_SINGLE_FILE_INSTALLED} DIRECTORY)
    # The SCORM packages the web build makes beside it go with it.
    get_filename_component(urn_web_build_dir ${URN_SINGLE_FILE} DIRECTORY)
    install(FILES ${URN_SINGLE_FILE} ${urn_web_build_dir}/zadacha2-scorm12.zip
        ${urn_web_build_dir}/zadacha2-scorm2004.zip DESTINATION ${urn_single_file_dir})
endif()
