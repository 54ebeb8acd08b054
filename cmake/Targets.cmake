# One target a folder, so that the linker holds the layering.

# Adds every folder under `parent` that has a CMakeLists.txt.
function(bingo_add_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# bingo_library(name [PUBLIC libraries] [PRIVATE libraries]): the folder's sources, but for `*main.cpp`, as
# bingo_<name>. Its headers are included as "<folder>/<file>.hpp".
function(bingo_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(bingo_${name} STATIC ${sources})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
  target_include_directories(bingo_${name} PUBLIC ${parent})
  if(ARGN)
    target_link_libraries(bingo_${name} ${ARGN})
  endif()
endfunction()

# bingo_tests(name libraries...): the folder's sources as the test program <name>-tests.
function(bingo_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}-tests ${sources})
  target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Test bodies are mostly macros: optimising them takes far longer than it saves.
  target_compile_options(${name}-tests PRIVATE -O0)
  gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
