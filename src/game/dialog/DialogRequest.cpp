/*
 * Maps each dialog kind to its name with a plain switch.
 */
#include "game/dialog/DialogRequest.h"

namespace game {

const char* dialogIdName(DialogId id) {
  switch (id) {
    case DialogId::credits: return "credits";
    case DialogId::options: return "options";
    case DialogId::pauseGame: return "pauseGame";
    case DialogId::selectLevel: return "selectLevel";
    case DialogId::levelup: return "levelup";
    case DialogId::gameOver: return "gameOver";
    case DialogId::yesNo: return "yesNo";
    case DialogId::message: return "message";
    case DialogId::luckySpinAward: return "luckySpinAward";
  }
  // Reached only by a value outside the listed kinds, such as one made by a cast.
  return "message";
}

}  // namespace game
