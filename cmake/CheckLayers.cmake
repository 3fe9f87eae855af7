# Checks that dependencies point down the layers: a file under src/<layer> (or its tests under
# tests/<layer>) includes headers of its own layer and the layers below only, and nothing above
# the engine includes SDL, Box2D or the mixer. The link order of the CMake targets alone would
# not catch an upward include of a header-only piece.
#   cmake -DSOURCE_DIR=<project root> -P cmake/CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

# Bottom to top.
set(layers engine cv vnk game app)

set(faults "")
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  list(GET layers ${index} layer)
  # The layers this one may not reach.
  set(above "")
  if(index LESS last)
    math(EXPR next "${index} + 1")
    foreach(i RANGE ${next} ${last})
      list(GET layers ${i} upper)
      list(APPEND above ${upper})
    endforeach()
  endif()
  foreach(root src tests)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${root}/${layer}/*.h ${SOURCE_DIR}/${root}/${layer}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
      file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
      foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/" AND CMAKE_MATCH_1 IN_LIST above)
          list(APPEND faults "${name}: ${layer} may not include ${CMAKE_MATCH_1}/: ${line}")
        endif()
        if(root STREQUAL "src" AND NOT layer STREQUAL "engine"
           AND line MATCHES "#[ \t]*include[ \t]*[<\"](SDL|box2d/)")
          list(APPEND faults "${name}: only the engine includes SDL, Box2D or the mixer: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults n)
  message(FATAL_ERROR "${n} includes point up the layers")
endif()
message(STATUS "every include points down the layers")
