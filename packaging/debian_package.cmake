# `cpack -G DEB` in the build directory makes the game's Debian package from the install rules.
# Values go into the CPack configuration as written: the description has quotes in it.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME zopi)
set(CPACK_PACKAGE_VENDOR "The Zopi Daikessen developers")
set(CPACK_PACKAGE_CONTACT "Zopi Daikessen developers <zopi@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese rock-paper-scissors game against the haughty Zopi")
set(CPACK_PACKAGE_DESCRIPTION
    "ゾピ大決戦 (Zopi Daikessen, \"The Great Zopi Showdown\") is a small game of janken, the
Japanese rock-paper-scissors, against ゾピ, a computer opponent who is sure nobody can beat
him. The game is in Japanese.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/zopi/daikessen)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps debugging information; the package does not need it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the program's own linking (dpkg-shlibdeps); the font is loaded by
# name at run time, which no linker sees: without a Japanese face the text shows as empty boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic")

include(CPack)
