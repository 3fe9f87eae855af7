# Shared build settings for every library, tool and test of the project.

function(bw_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(BW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(BW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # A sanitized debug build is optimised a little, as the sanitizers are meant to be run: several
  # times faster than unoptimised, and with no tail calls folded away every report still names
  # each frame of its stack.
  add_compile_options($<$<CONFIG:Debug>:-O1> $<$<CONFIG:Debug>:-fno-optimize-sibling-calls>)
  # GCC's flow analysis warns of values "maybe used uninitialized" that the sanitizers' own checks
  # bring in (std::variant's moves, for one); the normal build keeps the warning for our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()

# bw_library(NAME DIR [DIR ...] [DEPS ...] [EXCLUDE regex ...]): a static library of every .cpp
# under the folders (recursively), with src/ as its include root; an interface library while
# the folders hold no source yet.
function(bw_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    bw_target_settings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# bw_test_folder(NAME DIR DEPS...): one GoogleTest binary of every *_test.cpp under DIR.
# Tests find the built resources through BW_RESOURCE_DIR and the test data through BW_TEST_DATA_DIR.
function(bw_test_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${dir}/*_support.cpp)
  add_executable(${name} ${sources} ${support})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    BW_RESOURCE_DIR="${BW_RESOURCE_DIR}"
    BW_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    BW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  bw_target_settings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
