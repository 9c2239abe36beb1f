# scripts/package makes the game's Debian package from the install rules with `cpack -G DEB`.
# Values go into the CPack configuration as written: the description has quotes in it.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME zopi)
set(CPACK_PACKAGE_VENDOR "The Zopi Daikessen developers")
set(CPACK_PACKAGE_CONTACT "Zopi Daikessen developers <zopi@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese rock-paper-scissors game against the haughty Zopi")
# Lines of at most 80 columns, a Japanese character taking two.
set(CPACK_PACKAGE_DESCRIPTION
    "ゾピ大決戦 (Zopi Daikessen, \"The Great Zopi Showdown\") is a small game of
janken, the Japanese rock-paper-scissors, against ゾピ, a computer opponent
who is sure nobody can beat him. The game is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# No symbols, no debugging information, no compiler notes (the install rules drop those).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the program's own linking (dpkg-shlibdeps); the font is loaded by
# name at run time, which no linker sees: without a Japanese face the text shows as empty boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic")
# CPack only says so in passing when dpkg-shlibdeps is missing, and skips libraries that no
# package owns: a package without its Qt dependencies installs where the game cannot start.
# Then its Installed-Size the same on any filesystem.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/require_qt_dependencies.cmake
                             ${CMAKE_CURRENT_LIST_DIR}/dpkg_installed_size.cmake)

include(CPack)
