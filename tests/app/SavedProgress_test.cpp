// The game's saves are written behind the frame, in the assembled game.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Serializer.h"
#include "vnk/data/Audit.h"

namespace {

// Hidden, the app is in the background, where the platform may end it without a word: on every
// platform the saves queued by then are on disk before the game goes on.
TEST(SavedProgress, GoingToTheBackgroundWritesTheQueuedSaves) {
  for (const app::Platform platform : {app::Platform::Desktop, app::Platform::iOS, app::Platform::Android}) {
    SCOPED_TRACE(static_cast<int>(platform));
    testenv::TempDir documents;
    app::StartupOptions o = apptest::headlessOptions(documents.path());
    o.platform = platform;
    engine::ManualClock* clock = nullptr;
    auto ctx = apptest::startHeadless(o, clock);
    ASSERT_NE(ctx, nullptr);
    app::ScriptedRun::run(ctx->engine, 5, nullptr, clock);
    const std::filesystem::path file = ctx->vnk.GameData.pathOf(vnk::GameData::kAuditFile);
    for (int round = 1; round <= 10; ++round) {
      vnk::Audit audit;
      audit.recordLevelResult(1, 3, round);
      ctx->vnk.GameData.saveAudit(audit);
      ctx->engine.input.feed(engine::InputEvent::window(false));
      const engine::Result<engine::Json> saved = engine::Serializer::load(file);
      ASSERT_TRUE(saved) << round << ": " << saved.error();
      ASSERT_EQ(vnk::Audit(*saved).score(1), round);
      ctx->engine.input.feed(engine::InputEvent::window(true));
    }
  }
}

}  // namespace
