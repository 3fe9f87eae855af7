#include <gtest/gtest.h>

#include "DialogWorld.h"

using dialogtest::DialogWorld;
using game::DialogId;
using game::DialogRequest;

namespace {

DialogRequest request(DialogId id) {
  DialogRequest r;
  r.dialogId = id;
  switch (id) {
    case DialogId::pauseGame: r.title = "Game Paused"; break;
    case DialogId::selectLevel: r.title = "Select Level"; break;
    case DialogId::levelup: r.score = 17; r.stars = 2; break;
    case DialogId::message: r.title = "Reset Tutorial"; r.msgTxt = "The tutorial has been reset."; r.isSmallBoard = true; break;
    case DialogId::yesNo: r.title = "Question"; r.msgTxt = "Start again from level 1?"; r.isSmallBoard = true; break;
    default: break;
  }
  return r;
}

}  // namespace

// Every kind drawn at the two reference screens, kept under <build>/test-pictures for a person
// to look at; drawing must not fail and the dialog must cover the middle of the frame.
TEST(DialogPictures, EveryKindAtBothReferenceScreens) {
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{480, 320}}) {
    for (DialogId id : {DialogId::credits, DialogId::options, DialogId::pauseGame, DialogId::selectLevel,
                        DialogId::levelup, DialogId::gameOver, DialogId::message, DialogId::yesNo}) {
      DialogWorld world(w, h, true);
      world.audit.recordLevelResult(1, 3, 20);
      world.audit.recordLevelResult(2, 1, 9);
      ASSERT_TRUE(world.open(request(id)));
      world.step(180);
      world.picture(std::string("dialog-") + game::dialogIdName(id) + "-" + std::to_string(w) + "x" + std::to_string(h));
    }
  }
}
