# The Debian package: cpack -G DEB in a build folder (scripts/package) makes
# harf_<version>_amd64.deb from the install rules. Library dependencies come from
# dpkg-shlibdeps; only what no binary links (the system fonts the game reads) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Harf developers")
set(CPACK_PACKAGE_CONTACT "Harf developers <contact@harf-game.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic word-wheel puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
  "A word puzzle in Arabic: a wheel of letters and a grid of hidden answer
words; swipe across the letters to spell the answers. A campaign of three
difficulty groups, random levels of a chosen word length, a daily
challenge, bonus words, hints bought with rubies, and a dictionary with
each word's vowelled form and meaning.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://harf-game.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)

# The package test (label package) wherever dpkg can build one; not in the sanitizer build,
# whose binary is no release (and would pull in the sanitizer runtimes).
find_program(HARF_DPKG_DEB dpkg-deb)
find_program(HARF_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(HARF_BUILD_TESTS AND HARF_DPKG_DEB AND HARF_DPKG_SHLIBDEPS AND HARF_BUILD_DATABASE AND NOT CMAKE_BUILD_TYPE STREQUAL "Asan")
  add_test(NAME package_installed_game
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/installed_game.sh
            ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(package_installed_game PROPERTIES LABELS package TIMEOUT 300)
endif()
