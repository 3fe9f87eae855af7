# Runs the layer check over tests/data/layers, a small tree with one upward include planted per
# file named below (every include form, folder and engine library the check judges) beside files
# that keep to the layers, and checks that it names exactly the planted ones.
#   cmake -DSOURCE_DIR=<project root> -P tests/PlantedLayerFaults.cmake

cmake_minimum_required(VERSION 3.25)

set(planted
  "bench/Up.cpp: bench may not include tools"
  "src/app/Shelf.cpp: app may not include support"
  "src/cv/Up.hpp: cv may not include game"
  "src/cv/scene/Up.cpp: cv may not include vnk"
  "src/engine/audio/Up.inl: engine_audio may not include engine"
  "src/engine/core/Up.h: engine_core may not include engine_gfx"
  "src/engine/gfx/Up.cc: engine_gfx may not include engine_audio"
  "src/engine/physics/Up.cpp: engine_physics may not include engine_particles"
  "src/engine/stray/Stray.h: in no layer the check knows"
  "src/game/Sdl.cpp: only the engine includes SDL, Box2D or the mixer"
  "src/game/Tools.h: game may not include tools"
  "tests/assets/Art_test.cpp: game may not include app"
  "tests/engine/core/Shelf_test.cpp: engine_core may not include tests/support/Framework.h, which includes cv"
  "tests/game/Up_test.cpp: game may not include app"
  "tools/solve/Up.cpp: tools may not include bench")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR}/tests/data/layers -P ${SOURCE_DIR}/cmake/CheckLayers.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with planted faults:\n${output}")
endif()
string(REPLACE "\n" ";" lines "${output}")
set(named "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+: [^:]+)(:|$)")
    list(APPEND named "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(FILTER named EXCLUDE REGEX "^CMake Error")
set(missed ${planted})
list(REMOVE_ITEM missed ${named})
set(extra ${named})
list(REMOVE_ITEM extra ${planted})
if(missed OR extra)
  list(JOIN missed "\n  " missed)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "missed:\n  ${missed}\nnamed but not planted:\n  ${extra}\noutput:\n${output}")
endif()
message(STATUS "the layer check names every planted fault and nothing else")
