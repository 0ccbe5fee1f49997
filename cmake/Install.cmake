# Install rules: cmake --install BUILD [--prefix P] lays the game out as
#   P/bin/harf, P/share/harf/ (assets and the level database), the desktop entry, the hicolor
#   icon, the AppStream metainfo, the manual page and the copyright notes.
# The binary finds its assets as ../share/harf from its own folder, so any prefix works.
include(GNUInstallDirs)

set(HARF_APP_ID org.harf.game)
set(HARF_RELEASE_DATE 2026-12-24)
set(HARF_RELEASE_RFC2822 "Thu, 24 Dec 2026 12:00:00 +0000")
set(HARF_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/harf")
set(HARF_PACKAGING_SOURCE "${CMAKE_SOURCE_DIR}/packaging/linux")
set(HARF_PACKAGING_BUILD "${CMAKE_BINARY_DIR}/packaging")
set(HARF_LEVEL_DATABASE "${HARF_BUILD_ASSETS}/DictionaryDB2.db")
file(MAKE_DIRECTORY "${HARF_PACKAGING_BUILD}" "${CMAKE_BINARY_DIR}/generated/harf")

# --version names the content the binary was built with.
set(digest_header "${CMAKE_BINARY_DIR}/generated/harf/ContentDigest.h")
if(HARF_BUILD_DATABASE)
  add_custom_command(OUTPUT "${digest_header}"
    COMMAND ${CMAKE_COMMAND} -DLEVELGEN=$<TARGET_FILE:levelgen> -DDATABASE=${HARF_LEVEL_DATABASE}
            -DOUT=${digest_header} -P ${CMAKE_SOURCE_DIR}/cmake/ContentDigest.cmake
    DEPENDS level_database "${HARF_LEVEL_DATABASE}" ${CMAKE_SOURCE_DIR}/cmake/ContentDigest.cmake
    COMMENT "Reading the content digest"
    VERBATIM)
else()
  add_custom_command(OUTPUT "${digest_header}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${digest_header} -P ${CMAKE_SOURCE_DIR}/cmake/ContentDigest.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/ContentDigest.cmake
    VERBATIM)
endif()
target_sources(harf PRIVATE "${digest_header}")
target_include_directories(harf PRIVATE "${CMAKE_BINARY_DIR}/generated")
# The About card names them too.
add_custom_target(harf_content_digest DEPENDS "${digest_header}")
add_dependencies(game_scenes harf_content_digest)
target_include_directories(game_scenes PRIVATE "${CMAKE_BINARY_DIR}/generated")
target_compile_definitions(game_scenes PRIVATE HARF_VERSION="${PROJECT_VERSION}")
# An APK is laid out by Gradle, not installed.
if(ANDROID)
  return()
endif()

# Files made from templates, then compressed the way Debian keeps documentation.
configure_file(${HARF_PACKAGING_SOURCE}/${HARF_APP_ID}.metainfo.xml.in
  ${HARF_PACKAGING_BUILD}/${HARF_APP_ID}.metainfo.xml @ONLY)
configure_file(${HARF_PACKAGING_SOURCE}/harf.6.in ${HARF_PACKAGING_BUILD}/harf.6 @ONLY)
configure_file(${HARF_PACKAGING_SOURCE}/changelog ${HARF_PACKAGING_BUILD}/changelog @ONLY)

find_program(HARF_GZIP gzip REQUIRED)
find_program(HARF_RSVG rsvg-convert)
set(packaging_outputs "${HARF_PACKAGING_BUILD}/harf.6.gz" "${HARF_PACKAGING_BUILD}/changelog.gz")
foreach(doc harf.6 changelog)
  add_custom_command(OUTPUT "${HARF_PACKAGING_BUILD}/${doc}.gz"
    COMMAND ${HARF_GZIP} -9 -n -c ${HARF_PACKAGING_BUILD}/${doc} > ${HARF_PACKAGING_BUILD}/${doc}.gz
    DEPENDS "${HARF_PACKAGING_BUILD}/${doc}")
endforeach()

# The scalable icon is ours; the fixed sizes are rendered from it.
set(HARF_ICON_SIZES 48 128 256 512)
set(icon_svg "${HARF_PACKAGING_SOURCE}/${HARF_APP_ID}.svg")
if(HARF_RSVG)
  foreach(size ${HARF_ICON_SIZES})
    set(png "${HARF_PACKAGING_BUILD}/icons/${size}x${size}/${HARF_APP_ID}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${HARF_PACKAGING_BUILD}/icons/${size}x${size}"
      COMMAND ${HARF_RSVG} -w ${size} -h ${size} -o "${png}" "${icon_svg}"
      DEPENDS "${icon_svg}"
      VERBATIM)
    list(APPEND packaging_outputs "${png}")
  endforeach()
else()
  message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): only the scalable icon is installed")
endif()
add_custom_target(harf_packaging_files ALL DEPENDS ${packaging_outputs})

# ---- the rules ----
install(TARGETS harf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Debian keeps games in PREFIX/games; a link there finds the real binary, which then resolves
# its assets from its own folder.
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games\")
  file(CREATE_LINK ../${CMAKE_INSTALL_BINDIR}/harf \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/harf\" SYMBOLIC)")
install(DIRECTORY ${HARF_SOURCE_ASSETS}/ DESTINATION ${HARF_INSTALL_DATADIR}
  PATTERN LICENSES.md EXCLUDE)
if(HARF_BUILD_DATABASE)
  install(FILES "${HARF_LEVEL_DATABASE}" "${HARF_LEVEL_DATABASE}-key" "${HARF_LEVEL_DATABASE}-sha256"
          DESTINATION ${HARF_INSTALL_DATADIR})
endif()
install(FILES ${HARF_PACKAGING_SOURCE}/${HARF_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HARF_PACKAGING_BUILD}/${HARF_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${icon_svg}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(HARF_RSVG)
  foreach(size ${HARF_ICON_SIZES})
    install(FILES "${HARF_PACKAGING_BUILD}/icons/${size}x${size}/${HARF_APP_ID}.png"
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
install(FILES ${HARF_PACKAGING_BUILD}/harf.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${HARF_PACKAGING_SOURCE}/copyright ${HARF_SOURCE_ASSETS}/LICENSES.md
              ${HARF_PACKAGING_BUILD}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
