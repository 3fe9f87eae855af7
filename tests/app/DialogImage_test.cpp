#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "cv/manager/SceneManager.h"
#include "engine/core/WorkNotes.h"

namespace {

// The notes of work on the dialogs' image made over the frames.
std::vector<std::string> dialogImageWork(apptest::GameRun& run, int frames) {
  std::vector<std::string> found;
  for (int i = 0; i < frames; ++i) {
    run.frames(1);
    for (const auto& note : run.ctx().engine.workNotes.take())
      if (note.what.find("dialog-assets") != std::string::npos) found.push_back(note.what);
  }
  return found;
}

}  // namespace

// Every level's end opens the level-cleared dialog over the game; its atlas is loaded with the
// dialog and released when it closes. Its image is decoded once, ahead, before play: no dialog
// decodes it in the frame that first shows it, and a dialog opened again draws it as it is.
TEST(DialogImage, IsDecodedAheadOnceAndNeverInTheFrameThatShowsADialog) {
  apptest::GameRun run;
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  ctx.engine.workNotes.enable(true);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening + 1));
    game::DialogRequest request;
    request.dialogId = game::DialogId::levelup;
    request.score = 5;
    request.stars = 1;
    auto scene = ctx.dialogs->openDialog(request);
    ASSERT_NE(scene, nullptr);
    ctx.gameScenes.setDialog(scene, "levelup");
    const auto work = dialogImageWork(run, 30);
    if (opening == 0) {
      ASSERT_EQ(work.size(), 1u);
      EXPECT_EQ(work[0].rfind("upload ", 0), 0u) << work[0];  // from memory, not decoded here
    } else {
      EXPECT_TRUE(work.empty()) << work[0];
    }
    cv::SceneRequest close;
    close.closingScene = scene;
    (void)ctx.framework->sceneManager.closeScene(close);
    EXPECT_TRUE(dialogImageWork(run, 30).empty());
  }
}
