# Checks that every kind of prop with a draw of its own says so (drawsItself() or
# drawsItselfAlike() in its header or source): a layer keeps the quad a prop drew from frame to frame only while what it draws
# follows its deck, and a kind that draws otherwise without saying so would show stale frames.
#   cmake -DSOURCE_DIR=<project root> -P cmake/CheckSelfDrawing.cmake

cmake_minimum_required(VERSION 3.25)

set(faults "")
file(GLOB_RECURSE headers ${SOURCE_DIR}/src/*.h)
foreach(header IN LISTS headers)
  file(STRINGS ${header} overrides REGEX "void draw\\((engine::)?DrawContext& [a-z]+\\) const override")
  if(NOT overrides)
    continue()
  endif()
  string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
  file(READ ${header} text)
  if(EXISTS ${source})
    file(READ ${source} more)
    string(APPEND text "${more}")
  endif()
  if(NOT text MATCHES "drawsItself(Alike)?\\(\\);")
    file(RELATIVE_PATH name ${SOURCE_DIR} ${header})
    string(APPEND faults "  ${name}: overrides draw but never says how it draws (drawsItself or drawsItselfAlike)\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "Props that draw themselves without saying so:\n${faults}")
endif()
message(STATUS "every prop kind with its own draw says so")
