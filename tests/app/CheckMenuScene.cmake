# The game binary with --menu-scene: after the splash the title-menu scene is the only scene; a
# tap on Play (the middle of a 1024x768 view, a little below) leaves the game scene in its place,
# showing its own title menu. Run as: cmake -DGAME=... -DWORK=... -P CheckMenuScene.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/documents-shown" "${WORK}/documents-played")
file(WRITE "${WORK}/play.touches" "200 down 512 499\n203 up 512 499\n")

function(run_game name expected_scene expected_menu)
  execute_process(COMMAND "${GAME}" --headless --menu-scene --documents "${WORK}/documents-${name}"
                          ${ARGN} --state "${WORK}/${name}.json"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: the game binary failed (${result})")
  endif()
  file(READ "${WORK}/${name}.json" state)
  string(JSON count LENGTH "${state}" scenes)
  string(JSON scene GET "${state}" scenes 0)
  string(JSON menu GET "${state}" menuShowing)
  if(NOT count EQUAL 1 OR NOT scene STREQUAL expected_scene OR NOT menu STREQUAL expected_menu)
    message(FATAL_ERROR "${name}: scenes ${count} (${scene}), HUD menu ${menu}; wanted ${expected_scene}, ${expected_menu}")
  endif()
endfunction()

run_game(shown "scripts/menu-scene" OFF --frames 200 --screenshot "${WORK}/menu.png")
if(NOT EXISTS "${WORK}/menu.png")
  message(FATAL_ERROR "shown: no picture written")
endif()
run_game(played "scripts/game-scene" ON --touches "${WORK}/play.touches" --frames 300)
