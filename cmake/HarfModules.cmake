# Settings the game's own code is built with (never the engine's): the database pass phrase and
# the preference salt. Game modules, tools and tests that need them link this target.
function(harf_game_settings)
  add_library(harf_game_settings INTERFACE)
  target_include_directories(harf_game_settings INTERFACE ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(harf_game_settings INTERFACE
    HARF_DB_PASSPHRASE="${HARF_DB_PASSPHRASE}"
    HARF_PREFS_SALT="${HARF_PREFS_SALT}")
endfunction()

# harf_module(NAME DIR [ENGINE] DEPS ...): a static library of every .cpp in DIR (an interface
# library while the folder has none), with the build settings every module shares. ENGINE
# modules see only the repository root on their include path, so an engine file that includes
# a game header fails to compile; game modules also get src/ and the game settings.
function(harf_module name dir)
  cmake_parse_arguments(M "ENGINE" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} ${scope} ${M_DEPS})
  target_compile_definitions(${name} ${scope} HARF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(NOT M_ENGINE)
    target_link_libraries(${name} ${scope} harf_game_settings)
  endif()
endfunction()

# harf_tests(NAME DIR LIBS ...): one GoogleTest binary of every .cpp in tests/DIR.
function(harf_tests name dir)
  cmake_parse_arguments(T "" "LABEL" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(srcs)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
      HARF_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      HARF_BUILD_DIR="${CMAKE_BINARY_DIR}"
      HARF_BUILD_ASSETS="${HARF_BUILD_ASSETS}")
    if(NOT T_LABEL)
      set(T_LABEL unit)
    endif()
    gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
