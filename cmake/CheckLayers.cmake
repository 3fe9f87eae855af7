# Checks that dependencies point down the layers. The link order of the CMake targets alone would
# not catch an upward include of a header-only piece.
#   cmake -DSOURCE_DIR=<project root> -P cmake/CheckLayers.cmake
#
# Every C++ file (.h .hh .hpp .inl .cpp .cc .cxx) under src/, tests/, tools/, bench/ and fuzz/ is
# read (tests/data holds data, not code), and every include of it is judged: "x/y.h" and <x/y.h>
# by the folder they name (a quoted one first against the including file's own folder, as the
# compiler looks), "../y.h" by the folder it lands in once resolved against the including file's.
#
# The layers, bottom to top, each reaching its own and the ones below it:
#   engine -> cv -> vnk -> game -> app
# Inside the engine each sub-library (src/engine/CMakeLists.txt) reaches itself and the ones it
# is built over:
#   engine_core (core, action, platform)
#   engine_gfx (gfx, input) over engine_core
#   engine_physics, engine_audio over engine_core
#   engine_particles over engine_gfx (and so engine_core)
#   the Engine aggregate (the files at src/engine's top) over all of them.
# A test under tests/<layer> (tests/engine/<sub-library's folder>, tests/engine/all for the
# aggregate) keeps its layer's rule; tests/assets tests the built game's resources with the game
# library, so it keeps the game's rule.
# Above app, side by side, sit the programs that link the game whole or in part:
#   tools/ (the build-time tools and the level checker; their tests under tests/tools),
#   bench/ and fuzz/
# each reaches every layer and its own folder, and none of them reaches another; nothing under
# src/ or tests/<layer> reaches them.
# tests/support is the tests' shelf: only tests include it, and an include of one of its headers
# is judged by what that header includes (a header of the shelf including cv/ is for tests of cv
# and above).
# Nothing above the engine under src/ includes SDL, Box2D or the mixer. A C++ file in a folder
# no rule covers (a new engine folder in no sub-library, say) is a fault until a rule names it.

cmake_minimum_required(VERSION 3.25)

# The engine's sub-libraries by folder, and the aggregate.
set(engine_folders_core core action platform)
set(engine_folders_gfx gfx input)
set(engine_folders_physics physics)
set(engine_folders_particles particles)
set(engine_folders_audio audio)
set(engine_libraries core gfx physics particles audio)
set(reach_engine_core engine_core)
set(reach_engine_gfx engine_gfx engine_core)
set(reach_engine_physics engine_physics engine_core)
set(reach_engine_particles engine_particles engine_gfx engine_core)
set(reach_engine_audio engine_audio engine_core)
set(reach_engine engine engine_core engine_gfx engine_physics engine_particles engine_audio)
# Each layer above the engine reaches the whole engine and the layers below it.
set(below ${reach_engine})
foreach(layer IN ITEMS cv vnk game app)
  list(APPEND below ${layer})
  set(reach_${layer} ${below})
endforeach()
foreach(program IN ITEMS tools bench fuzz)
  set(reach_${program} ${below} ${program})
endforeach()
set(reach_support ${below} support)

# The folders under tools/: includes of "<folder>/..." are the tools' own.
set(tool_folders "")
file(GLOB entries LIST_DIRECTORIES true ${SOURCE_DIR}/tools/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${entry})
    get_filename_component(folder ${entry} NAME)
    list(APPEND tool_folders ${folder})
  endif()
endforeach()

# The place (a key of reach_*: engine_core, ..., engine for the aggregate) of an engine folder, or "" for a folder of no sub-library.
function(engine_place folder out)
  set(place "")
  foreach(library IN LISTS engine_libraries)
    if(folder IN_LIST engine_folders_${library})
      set(place engine_${library})
    endif()
  endforeach()
  set(${out} "${place}" PARENT_SCOPE)
endfunction()

# The place of a file, by its path under the project root; "" for a file the check does not know.
function(place_of path out)
  set(place "")
  if(path MATCHES "^(src|tests)/engine/([^/]+)(/.*)?$")
    if(CMAKE_MATCH_2 STREQUAL "all" AND CMAKE_MATCH_1 STREQUAL "tests")
      set(place engine)
    elseif(NOT CMAKE_MATCH_3)
      set(place engine)
    else()
      engine_place(${CMAKE_MATCH_2} place)
    endif()
  elseif(path MATCHES "^(src|tests)/(cv|vnk|game|app)/")
    set(place ${CMAKE_MATCH_2})
  elseif(path MATCHES "^tests/assets/")
    set(place game)
  elseif(path MATCHES "^tests/support/")
    set(place support)
  elseif(path MATCHES "^(tests/)?tools/")
    set(place tools)
  elseif(path MATCHES "^(bench|fuzz)/")
    set(place ${CMAKE_MATCH_1})
  endif()
  set(${out} "${place}" PARENT_SCOPE)
endfunction()

# The place an include names (the text between its quotes or brackets), seen from the file at
# path (under the project root); "" for a header from outside the project or beside the file.
function(target_of path quote target out)
  get_filename_component(dir ${SOURCE_DIR}/${path} DIRECTORY)
  set(place "")
  if(target MATCHES "^\\.\\.?/" OR (quote STREQUAL "\"" AND EXISTS ${dir}/${target}
                                    AND NOT IS_DIRECTORY ${dir}/${target}))
    get_filename_component(landed ${target} ABSOLUTE BASE_DIR ${dir})
    file(RELATIVE_PATH landed ${SOURCE_DIR} ${landed})
    if(landed MATCHES "^\\.\\./")
      set(place outside)
    else()
      place_of(${landed} place)
      if(NOT place)
        set(place "folder ${landed}")
      endif()
    endif()
  elseif(target MATCHES "^engine/([^/]+)(/.*)?$")
    if(NOT CMAKE_MATCH_2)
      set(place engine)
    else()
      engine_place(${CMAKE_MATCH_1} place)
      if(NOT place)
        set(place "engine/${CMAKE_MATCH_1}, in no engine library")
      endif()
    endif()
  elseif(target MATCHES "^(cv|vnk|game|app|support)/")
    set(place ${CMAKE_MATCH_1})
  elseif(target MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST tool_folders)
    set(place tools)
  endif()
  set(${out} "${place}" PARENT_SCOPE)
endfunction()

# Every project include of the file at path: a list of "place|line".
function(includes_of path out)
  file(STRINGS ${SOURCE_DIR}/${path} lines REGEX "^[ \t]*#[ \t]*include")
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      target_of(${path} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} place)
      if(place)
        string(REPLACE ";" "," line "${line}")
        list(APPEND found "${place}|${line}")
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(patterns "")
foreach(root IN ITEMS src tests tools bench fuzz)
  foreach(ext IN ITEMS h hh hpp inl cpp cc cxx)
    list(APPEND patterns ${SOURCE_DIR}/${root}/*.${ext})
  endforeach()
endforeach()
file(GLOB_RECURSE files ${patterns})
list(FILTER files EXCLUDE REGEX "^${SOURCE_DIR}/tests/data/")

set(faults "")
foreach(file IN LISTS files)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
  place_of(${name} place)
  if(NOT place)
    list(APPEND faults "${name}: in no layer the check knows")
    continue()
  endif()
  set(reach ${reach_${place}})
  if(name MATCHES "^tests/" AND NOT place STREQUAL "support")
    list(APPEND reach support)
  endif()
  includes_of(${name} includes)
  foreach(include IN LISTS includes)
    string(REGEX MATCH "^[^|]*" target "${include}")
    string(REGEX REPLACE "^[^|]*\\|" "" line "${include}")
    if(NOT target IN_LIST reach)
      list(APPEND faults "${name}: ${place} may not include ${target}: ${line}")
    elseif(target STREQUAL "support" AND NOT place STREQUAL "support"
           AND line MATCHES "[<\"]([^>\"]+)[>\"]")
      # A header of the shelf reaches what it includes.
      set(shelf tests/${CMAKE_MATCH_1})
      if(EXISTS ${SOURCE_DIR}/${shelf})
        includes_of(${shelf} deeper)
        foreach(deep IN LISTS deeper)
          string(REGEX MATCH "^[^|]*" reached "${deep}")
          if(NOT reached IN_LIST reach)
            list(APPEND faults "${name}: ${place} may not include ${shelf}, which includes ${reached}: ${line}")
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
  if(name MATCHES "^src/" AND NOT place MATCHES "^engine")
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|box2d/)")
    foreach(line IN LISTS lines)
      list(APPEND faults "${name}: only the engine includes SDL, Box2D or the mixer: ${line}")
    endforeach()
  endif()
endforeach()

if(faults)
  # A header of the shelf reaching a layer through two includes is one fault.
  list(REMOVE_DUPLICATES faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults n)
  message(FATAL_ERROR "${n} includes point up the layers")
endif()
message(STATUS "every include points down the layers")
