# The Android build (CMakePresets.json "android-arm64-v8a", or Gradle's externalNativeBuild):
# the same engine and game libraries, compiled by the NDK, linked into libmain.so.
#
# HARF_ANDROID_DEPS is a folder with the libraries built for each ABI by the NDK, each one
# installed by its own CMake or configure under HARF_ANDROID_DEPS/<ABI>/{include,lib}: SDL2,
# SDL2_ttf, SDL2_image, SDL2_mixer (shared, loaded by the Java activity), SQLCipher with
# OpenSSL's libcrypto, GNU FriBidi and libpng (static; zlib is the NDK's). nlohmann_json is
# headers only (include/nlohmann). docs/android.md says where each source comes from.
set(HARF_ANDROID_DEPS "" CACHE PATH "Libraries built for Android, one folder per ABI")
if(NOT HARF_ANDROID_DEPS)
  message(FATAL_ERROR "Android: set HARF_ANDROID_DEPS (see docs/android.md)")
endif()
set(deps "${HARF_ANDROID_DEPS}/${ANDROID_ABI}")

# The targets the desktop build gets from pkg-config, under the same names.
function(harf_android_import name library)
  cmake_parse_arguments(I "" "" "INCLUDES;LINKS" ${ARGN})
  find_library(lib_${library} NAMES ${library} PATHS "${deps}/lib" NO_DEFAULT_PATH REQUIRED)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes "${deps}/include")
  foreach(sub ${I_INCLUDES})
    list(APPEND includes "${deps}/include/${sub}")
  endforeach()
  target_include_directories(${name} INTERFACE ${includes})
  target_link_libraries(${name} INTERFACE "${lib_${library}}" ${I_LINKS})
endfunction()

harf_android_import(PkgConfig::SDL2 SDL2 INCLUDES SDL2 LINKS android log)
harf_android_import(PkgConfig::SDL2_TTF SDL2_ttf INCLUDES SDL2)
harf_android_import(PkgConfig::SDL2_IMAGE SDL2_image INCLUDES SDL2)
harf_android_import(PkgConfig::SDL2_MIXER SDL2_mixer INCLUDES SDL2)
harf_android_import(PkgConfig::LIBCRYPTO crypto)
harf_android_import(PkgConfig::SQLCIPHER sqlcipher INCLUDES sqlcipher LINKS PkgConfig::LIBCRYPTO)
harf_android_import(PkgConfig::FRIBIDI fribidi INCLUDES fribidi)
harf_android_import(PkgConfig::LIBPNG png16 LINKS z)
# No desktop notification service: the notifier compiles against do-nothing declarations and
# AndroidNotifications takes its place at start-up.
add_library(PkgConfig::LIBNOTIFY INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::LIBNOTIFY INTERFACE "${CMAKE_SOURCE_DIR}/android/compat")
set(nlohmann_json_DIR "${deps}/share/cmake/nlohmann_json" CACHE PATH "")

# The Java side's bridge, the entry point and the platform services on top of harf's sources.
function(harf_android_app target)
  file(GLOB android_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/android/platform/*.cpp")
  target_sources(${target} PRIVATE ${android_sources})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/android/platform")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME main)
  # SDL_main (AndroidMain.cpp) calls the desktop main under this name.
  set_source_files_properties("${CMAKE_SOURCE_DIR}/src/main.cpp" PROPERTIES
    COMPILE_DEFINITIONS "main=HarfMain")
  target_link_libraries(${target} PRIVATE android log)
endfunction()
