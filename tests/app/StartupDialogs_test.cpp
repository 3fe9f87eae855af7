#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "cv/display/Scene.h"
#include "support/TestEnv.h"

namespace {

app::StartupOptions desktop(const testenv::TempDir& documents) {
  app::StartupOptions o;
  o.resourceDirectory = testenv::resourceDir();
  o.documentDirectory = documents.path();
  o.simulatedAudio = true;
  return o;
}

}  // namespace

// Start-up gives a delegate bound to the window's hide and show and a dialog opener over the
// scene manager; the desktop opens no outside link.
TEST(StartupDialogs, DelegateAndDialogsAreWired) {
  testenv::TempDir documents;
  auto r = app::startup(desktop(documents), std::make_unique<engine::ManualClock>());
  ASSERT_TRUE(r) << r.error();
  app::Context& ctx = **r;
  std::vector<std::string> lines;
  ctx.engine.log.setSink([&](std::string_view l) { lines.emplace_back(l); });
  ctx.engine.input.feed(engine::InputEvent::window(false));
  ctx.engine.input.feed(engine::InputEvent::window(true));
  auto has = [&](const std::string& text) {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("appDidEnterBackground"));
  EXPECT_TRUE(has("appWillEnterForeground"));
  EXPECT_FALSE(ctx.appDelegate->openRateAppPage());
  EXPECT_EQ(ctx.appDelegate->APP_NAMESPACE(), "brindlewick");

  game::DialogRequest request;
  request.dialogId = game::DialogId::options;
  auto scene = ctx.dialogs->openDialog(request);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getName(), ctx.DIALOG_SCENE);
}

// On Android the back key on the title menu is left to the platform; with a dialog over the
// game it is swallowed.
TEST(StartupDialogs, BackKeyFollowsTheSceneAndTheEngine) {
  testenv::TempDir documents;
  app::StartupOptions o = desktop(documents);
  o.platform = app::Platform::Android;
  auto r = app::startup(o, std::make_unique<engine::ManualClock>());
  ASSERT_TRUE(r) << r.error();
  app::Context& ctx = **r;
  ctx.step(240);
  ASSERT_NE(ctx.gameScenes.game.lock(), nullptr);
  ASSERT_EQ(ctx.framework->sceneManager.getCurrentScene(), ctx.gameScenes.game.lock());
  EXPECT_EQ(ctx.appBridge->pressBack(), std::optional<bool>(false));

  game::DialogRequest request;
  request.dialogId = game::DialogId::options;
  ASSERT_NE(ctx.dialogs->openDialog(request), nullptr);
  ctx.step(30);
  EXPECT_EQ(ctx.appBridge->pressBack(), std::optional<bool>(true));
  EXPECT_NE(ctx.dialogs->dialog(), nullptr);
}
