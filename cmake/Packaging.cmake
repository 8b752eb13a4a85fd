# `cpack -G DEB` in the build directory makes a Debian package of what
# Install.cmake installs, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Задача 2")
set(CPACK_PACKAGE_CONTACT "Задача 2 <noreply@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "probability exercise: drawing a white ball from an urn")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A learner types how many white and black balls lie in each of the three\n"
    "sections of an urn; the program shows the probability of drawing a white\n"
    "ball from each section, from the whole urn by the total probability\n"
    "formula, and from the urn without its partitions. A help window explains\n"
    "the solution with two drawings. The user interface is in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; Qt loads its platform plugins at
# run time, which no scan of the executable can see: xcb (X11) and wayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
