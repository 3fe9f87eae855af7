# Checks that every kind of prop with a draw of its own says so (a call of drawsItself() or
# drawsItselfAlike() in the code of its header or source): a layer keeps the quad a prop drew
# from frame to frame only while what it draws follows its deck, and a kind that draws otherwise
# without saying so would show stale frames. Comments are taken out first: a comment naming the
# call neither says so nor makes a draw.
#   cmake -DSOURCE_DIR=<project root> -P cmake/CheckSelfDrawing.cmake

cmake_minimum_required(VERSION 3.25)

# The text of a C++ file without its comments (a "//" inside a string ends the line's code early,
# which only hides code from the check, never adds to it).
function(code_of file out)
  file(READ ${file} text)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB_RECURSE headers ${SOURCE_DIR}/src/*.h)
foreach(header IN LISTS headers)
  code_of(${header} text)
  if(NOT text MATCHES "void draw\\((engine::)?DrawContext&[ \t]*[A-Za-z0-9_]*\\)[ \t]*const[ \t]*(override|final)")
    continue()
  endif()
  string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
  if(EXISTS ${source})
    code_of(${source} more)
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
