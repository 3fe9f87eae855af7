#pragma once
// What an opener hands the dialog scene: which dialog to build, its texts and the functions the
// dialog calls back into the game with. The game flow, the HUD and the level end fill it; the
// dialog scene reads it and writes showCloseButton itself (and the select-level dialog its own
// callback). Functions left empty are skipped.
#include <functional>
#include <optional>
#include <string>

namespace game {

// The dialog kinds. Anything the scene has no builder for shows as a message.
enum class DialogId {
  credits,      // the about dialog
  options,      // volume sliders and the reset-tutorial button
  pauseGame,    // the sliders, Retry and Menu while the game is paused
  selectLevel,  // the level grid
  levelup,      // level cleared: stars, score, Retry, Next level (or Menu on the last level)
  gameOver,     // Menu and Retry
  yesNo,        // a question with Yes and No
  message,      // a title and a text
  luckySpinAward,
};

// The name of a kind as the game's requests spell it ("credits", "pauseGame", ...).
const char* dialogIdName(DialogId id);

struct DialogRequest {
  using Callback = std::function<void()>;

  DialogId dialogId = DialogId::message;
  // The scene transition; every opener of the dialog scene gives "popIn".
  std::string animation = "popIn";
  // When present, even empty, the frame shows a title label.
  std::optional<std::string> title;
  // The body text of the message and yes/no dialogs.
  std::string msgTxt;
  // Message and yes/no dialogs: the small board when true, the large one otherwise.
  bool isSmallBoard = false;
  // Set by the dialog scene for each kind, whatever the opener gave.
  bool showCloseButton = false;
  // Runs after a click on the close button.
  Callback callback;
  // Run by Retry, Menu and Next level after the scene has closed.
  Callback retryFunc;
  Callback menuFunc;
  Callback nextLevelFunc;
  // Level cleared: the score and the stars earned (1 to 3).
  int score = 0;
  int stars = 0;
  // Level cleared on the last level: Menu in place of Next level.
  bool isEndGame = false;
  // Yes/no dialog: run after a click on Yes or No; dontCloseDialog keeps the scene open.
  Callback onYesClick;
  Callback onNoClick;
  bool dontCloseDialog = false;
};

}  // namespace game
