# What the APK carries in its assets and launcher icons, staged by the desktop build (the
# database generator runs on the host): cmake --build BUILD --target android_assets fills
# BUILD/android-assets/ (sounds, music, fonts, DictionaryDB2.db, assets.manifest) and
# BUILD/android-res/mipmap-*/ic_launcher.png. The manifest lists what the game deploys to its
# files folder on the first start (everything but the database, which DataService copies).
set(stage "${CMAKE_BINARY_DIR}/android-assets")
set(res "${CMAKE_BINARY_DIR}/android-res")
set(fonts NotoNaskhArabic-Bold.ttf NotoSansArabic-Regular.ttf DejaVuSans.ttf)
set(font_dirs /usr/share/fonts/truetype/noto /usr/share/fonts/truetype/dejavu)
file(GLOB_RECURSE packaged RELATIVE "${HARF_SOURCE_ASSETS}" CONFIGURE_DEPENDS
  "${HARF_SOURCE_ASSETS}/sounds/*" "${HARF_SOURCE_ASSETS}/music/*")

set(commands)
set(listed)
foreach(f ${packaged})
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy "${HARF_SOURCE_ASSETS}/${f}" "${stage}/${f}")
  list(APPEND listed "${f}")
endforeach()
foreach(font ${fonts})
  find_file(font_${font} ${font} PATHS ${font_dirs} NO_DEFAULT_PATH)
  if(font_${font})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy "${font_${font}}" "${stage}/fonts/${font}")
    list(APPEND listed "fonts/${font}")
  endif()
endforeach()
string(REPLACE ";" "\n" manifest "${listed}")
file(WRITE "${CMAKE_BINARY_DIR}/android-assets.manifest" "# assets deployed to the files folder\n${manifest}\n")
list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy
  "${CMAKE_BINARY_DIR}/android-assets.manifest" "${stage}/assets.manifest")
if(HARF_BUILD_DATABASE)
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy "${HARF_LEVEL_DATABASE}" "${stage}/DictionaryDB2.db")
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy "${HARF_LEVEL_DATABASE}-key"
       "${stage}/DictionaryDB2.db-key")
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy "${HARF_LEVEL_DATABASE}-sha256"
       "${stage}/DictionaryDB2.db-sha256")
endif()
if(HARF_RSVG)
  foreach(density mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192)
    string(REPLACE ":" ";" pair ${density})
    list(GET pair 0 name)
    list(GET pair 1 size)
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E make_directory "${res}/mipmap-${name}"
      COMMAND ${HARF_RSVG} -w ${size} -h ${size} -o "${res}/mipmap-${name}/ic_launcher.png"
              "${HARF_PACKAGING_SOURCE}/${HARF_APP_ID}.svg")
  endforeach()
endif()
add_custom_target(android_assets
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${stage}"
  ${commands}
  COMMENT "Staging the APK's assets in ${stage}"
  VERBATIM)
if(HARF_BUILD_DATABASE)
  add_dependencies(android_assets level_database)
endif()
