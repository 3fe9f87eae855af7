// The title-menu scene in the assembled game: start-up asked to open it after the splash, then
// driven through the mouse path as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptedRun.h"
#include "app/Startup.h"
#include "app/TouchScript.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/Sprite.h"
#include "cv/gui/Button2.h"
#include "game/menu/HeadPlay.h"
#include "game/menu/MenuScene.h"
#include "game/services/bridge/RecordingChannel.h"
#include "support/TestEnv.h"
#include "GameRun.h"

namespace {

using game::MenuScene;

// Frames until the splash has given way to the menu scene and its start has run.
constexpr int kSettle = 200;

struct MenuRun {
  explicit MenuRun(int width = 1024, int height = 768, app::Platform platform = app::Platform::Desktop,
                   bool deluxe = false) {
    app::StartupOptions o = apptest::headlessOptions(documents.path());
    o.platform = platform;
    o.deluxe = deluxe;
    o.screenWidth = width;
    o.screenHeight = height;
    o.menuScene = true;
    o.serviceChannel = channel;
    context = apptest::startHeadless(o, clock);
    if (!context) return;
    context->engine.log.setSink([this](std::string_view line) { lines.emplace_back(line); });
    frames(kSettle);
  }
  app::Context& ctx() { return *context; }
  std::shared_ptr<game::RecordingChannel> channel = std::make_shared<game::RecordingChannel>();
  void frames(int n, const app::TouchScript* script = nullptr) {
    app::ScriptedRun::run(ctx().engine, n, script, clock);
  }
  std::shared_ptr<cv::Scene> current() { return ctx().framework->sceneManager.getCurrentScene(); }
  MenuScene* menu() {
    auto scene = ctx().gameScenes.menu.lock();
    return scene ? dynamic_cast<MenuScene*>(scene->getSceneHandler().get()) : nullptr;
  }
  // A world point of the menu's touch layer in window pixels (the view's centre is the origin).
  engine::Vec2 onScreen(engine::Vec2 world) {
    const vnk::VNK& p = ctx().vnk.VNK;
    return {world.x / p.GLOBAL_SCALE_X() + p.getViewWidth() / 2.0,
            world.y / p.GLOBAL_SCALE_Y() + p.getViewHeight() / 2.0};
  }
  // Presses and releases at the world point, then runs the frames.
  void tap(engine::Vec2 world, int framesAfter = 10) {
    const engine::Vec2 s = onScreen(world);
    const std::string at = std::to_string(s.x) + " " + std::to_string(s.y);
    auto script = app::TouchScript::parse("0 down " + at + "\n2 up " + at + "\n", "tap.touches");
    ASSERT_TRUE(script) << script.error();
    frames(framesAfter, &*script);
  }
  bool logged(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  testenv::TempDir documents;
  engine::ManualClock* clock = nullptr;
  std::unique_ptr<app::Context> context;
  std::vector<std::string> lines;
};

struct Box {
  double left, top, right, bottom;
};
// An element's drawn box in the layer's world (sizes without their sign: atlas frames are drawn
// with a negated y scale).
Box boxOf(const cv::DisplayObject& o) {
  const engine::Vec2 p = o.getPos();
  const double w = std::abs(o.getWidth() * o.getScl().x) / 2, h = std::abs(o.getHeight() * o.getScl().y) / 2;
  return {p.x - w, p.y - h, p.x + w, p.y + h};
}
bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct ViewCase {
  int width, height;
  double titleScale;
};

class MenuSceneAtEveryClass : public ::testing::TestWithParam<ViewCase> {};

// The menu opens over the splash's place with its two layers, every frame of its art, its
// priorities and its arrangement: everything inside the view, no two elements on one another
// but the play head and its shadow, the left column over the right one's height.
TEST_P(MenuSceneAtEveryClass, OpensWithItsLayersAndArrangement) {
  const ViewCase c = GetParam();
  MenuRun run(c.width, c.height);
  ASSERT_NE(run.context, nullptr);
  ASSERT_NE(run.current(), nullptr);
  EXPECT_EQ(run.current()->getName(), run.ctx().MENU_SCENE);
  MenuScene* menu = run.menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(run.current()->getRenderTable().size(), 2u);
  EXPECT_FALSE(menu->backgroundLayer()->isTouchEnabled());
  EXPECT_TRUE(menu->touchLayer()->isTouchEnabled());

  const MenuScene::Elements& e = menu->elements();
  ASSERT_NE(e.background, nullptr);
  ASSERT_NE(e.noAdsButton, nullptr);
  EXPECT_EQ(e.background->getLayer(), menu->backgroundLayer());
  EXPECT_EQ(e.background->getPriority(), 1);
  for (const auto& o : e.all()) {
    if (o == e.background) continue;
    EXPECT_EQ(o->getLayer(), menu->touchLayer());
    EXPECT_EQ(o->getPriority(), o == e.playButton ? 10 : 5);
    // A held button shows its own frame at 0.8 of its size.
    if (auto* b = dynamic_cast<cv::Button2*>(o.get())) {
      ASSERT_NE(b->imagePressed, nullptr);
      EXPECT_NEAR(b->imagePressed->getScl().x, 0.8 * b->image->getScl().x, 1e-9);
      EXPECT_EQ(b->imagePressed->getWidth(), b->image->getWidth());
    }
  }
  ASSERT_NE(menu->playHead(), nullptr);
  EXPECT_EQ(menu->playHead()->sprite()->getPriority(), 9);
  EXPECT_EQ(menu->playHead()->sprite()->getPos(), e.playButton->getPos());
  EXPECT_TRUE(menu->playHead()->isIdleRunning());
  EXPECT_DOUBLE_EQ(e.playButton->getAlpha(), 0.0);
  EXPECT_NEAR(std::abs(e.title->getScl().x) / std::abs(e.shadow->getScl().x), c.titleScale, 1e-9);

  const vnk::VNK& p = run.ctx().vnk.VNK;
  const double halfW = p.getViewWidth() * p.GLOBAL_SCALE_X() / 2, halfH = p.getViewHeight() * p.GLOBAL_SCALE_Y() / 2;
  const Box bg = boxOf(*e.background);
  EXPECT_LE(bg.left, -halfW + 0.5);
  EXPECT_GE(bg.right, halfW - 0.5);
  EXPECT_LE(bg.top, -halfH + 0.5);
  EXPECT_GE(bg.bottom, halfH - 0.5);
  std::vector<std::shared_ptr<cv::DisplayObject>> shown{e.title,         e.playButton,      e.twitterButton,
                                                        e.noAdsButton,   e.facebookButton,  e.optionsButton,
                                                        e.creditsButton, e.moreGamesButton, e.leaderboardButton};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Box b = boxOf(*shown[i]);
    EXPECT_TRUE(b.left >= -halfW && b.right <= halfW && b.top >= -halfH && b.bottom <= halfH) << i;
    for (std::size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(overlap(b, boxOf(*shown[j]))) << i << " " << j;
  }
  // Columns: left of Play from top to bottom no-ads, leaderboard, micro-blog, fan page; the
  // right column mirrors the last three.
  const auto at = [](const std::shared_ptr<cv::Button2>& b) { return b->getPos(); };
  EXPECT_LT(at(e.noAdsButton).y, at(e.leaderboardButton).y);
  EXPECT_LT(at(e.leaderboardButton).y, at(e.twitterButton).y);
  EXPECT_LT(at(e.twitterButton).y, at(e.facebookButton).y);
  EXPECT_LT(at(e.leaderboardButton).x, boxOf(*e.playButton).left);
  for (const auto& [l, r] :
       {std::pair{e.leaderboardButton, e.optionsButton}, std::pair{e.twitterButton, e.creditsButton},
        std::pair{e.facebookButton, e.moreGamesButton}}) {
    EXPECT_DOUBLE_EQ(at(l).y, at(r).y);
    EXPECT_DOUBLE_EQ(at(l).x, -at(r).x);
  }
  EXPECT_GT(at(e.playButton).y, e.title->getPos().y);
  EXPECT_GT(e.shadow->getPos().y, at(e.playButton).y);
}

INSTANTIATE_TEST_SUITE_P(Classes, MenuSceneAtEveryClass,
                         ::testing::Values(ViewCase{1024, 768, 1.0}, ViewCase{2048, 1536, 1.0}, ViewCase{480, 320, 0.9},
                                           ViewCase{960, 640, 0.9}, ViewCase{1136, 640, 0.9}, ViewCase{1280, 720, 1.0},
                                           ViewCase{1280, 800, 1.0}, ViewCase{2560, 1600, 1.0}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The side buttons reach the game's own services, down to the native calls and their arguments;
// the board of the leaderboard is Android's.
TEST(MenuScene, SideButtonsCallTheServices) {
  using Call = game::RecordingChannel::Call;
  MenuRun run(1024, 768, app::Platform::Android);
  ASSERT_NE(run.menu(), nullptr);
  app::Context& ctx = run.ctx();
  const auto link = [](const std::string& url) { return Call{"VNKKESHHelper", "openURL", {url}}; };
  struct Case {
    const char* name;
    std::shared_ptr<cv::Button2> MenuScene::Elements::*button;
    std::vector<Call> calls;
  };
  const std::vector<Case> cases = {
      {"micro-blog", &MenuScene::Elements::twitterButton, {link(ctx.appDelegate->twitterUrl())}},
      {"no-ads", &MenuScene::Elements::noAdsButton, {link("market://details?id=com.varnoke.brindlewickdeluxe")}},
      {"fan page",
       &MenuScene::Elements::facebookButton,
       {link(ctx.facebook->settings.FAN_PAGE_APP_URL), link(ctx.facebook->settings.FAN_PAGE_WEB_URL)}},
      {"more games", &MenuScene::Elements::moreGamesButton, {Call{"VNKKESHChartboostAndroid", "showMoreApps", {}}}},
      {"leaderboard",
       &MenuScene::Elements::leaderboardButton,
       {Call{"VNKKESHAmazonGameCircle", "showLeaderboard", {"bwk_lb_highscores"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.channel->clear();
    run.tap((run.menu()->elements().*c.button)->getPos());
    const std::vector<Call> got = run.channel->calls();
    ASSERT_EQ(got.size(), c.calls.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].bridge, c.calls[i].bridge);
      EXPECT_EQ(got[i].op, c.calls[i].op);
      EXPECT_EQ(got[i].args, c.calls[i].args);
    }
    EXPECT_EQ(run.current()->getName(), ctx.MENU_SCENE);
  }
}

// Options and credits open the dialog scene over the menu, recorded as the dialog.
TEST(MenuScene, OptionsAndCreditsOpenTheirDialogs) {
  for (const auto& [button, id] : {std::pair{&MenuScene::Elements::optionsButton, "options"},
                                   std::pair{&MenuScene::Elements::creditsButton, "credits"}}) {
    MenuRun run;
    ASSERT_NE(run.menu(), nullptr);
    run.tap((run.menu()->elements().*button)->getPos(), 40);
    EXPECT_EQ(run.ctx().gameScenes.openDialogId(), id);
    EXPECT_EQ(run.current()->getName(), run.ctx().DIALOG_SCENE);
    EXPECT_EQ(run.ctx().framework->sceneManager.getScenesCount(), 2u);
  }
}

// The deluxe edition makes no no-ads button and takes the menu down without it.
TEST(MenuScene, DeluxeEditionHasNoNoAdsButton) {
  MenuRun run(1024, 768, app::Platform::Android, true);
  ASSERT_NE(run.menu(), nullptr);
  EXPECT_EQ(run.menu()->elements().noAdsButton, nullptr);
  EXPECT_EQ(run.menu()->elements().all().size(), 10u);
  run.tap(run.menu()->elements().playButton->getPos(), 60);
  EXPECT_EQ(run.current()->getName(), run.ctx().GAME_SCENE);
}

// Play waits for the play head's touch animation, then the game scene takes the menu's place
// and the menu has released its atlas, its elements and its play head.
TEST(MenuScene, PlayWaitsForThePlayHeadThenOpensTheGame) {
  MenuRun run;
  MenuScene* menu = run.menu();
  ASSERT_NE(menu, nullptr);
  const std::shared_ptr<cv::Sprite> head = menu->playHead()->sprite();
  const std::shared_ptr<cv::Sprite> title = menu->elements().title;
  const std::string atlas = run.ctx().atlasSets->getMenuAssetsId();
  ASSERT_TRUE(run.ctx().atlasSets->texturePacker().isRegistered(atlas));
  // Half the touch animation: still the menu.
  run.tap(menu->elements().playButton->getPos(), static_cast<int>(game::HeadPlay::kTouchSeconds * 60 / 2));
  ASSERT_EQ(run.current()->getName(), run.ctx().MENU_SCENE);
  EXPECT_TRUE(menu->isLeaving());
  EXPECT_TRUE(menu->playHead()->isTouchRunning());
  EXPECT_FALSE(menu->playHead()->isIdleRunning());
  run.frames(static_cast<int>(game::HeadPlay::kTouchSeconds * 60));
  ASSERT_NE(run.current(), nullptr);
  EXPECT_EQ(run.current()->getName(), run.ctx().GAME_SCENE);
  EXPECT_EQ(run.ctx().framework->sceneManager.getScenesCount(), 1u);
  EXPECT_EQ(run.ctx().gameScenes.game.lock(), run.current());
  EXPECT_TRUE(run.ctx().gameScenes.menu.expired());
  EXPECT_FALSE(run.ctx().atlasSets->texturePacker().isRegistered(atlas));
  EXPECT_EQ(head->getLayer(), nullptr);
  EXPECT_EQ(title->getLayer(), nullptr);
  // The game goes on as after the splash: its own title menu shows over level 1.
  run.frames(60);
  EXPECT_TRUE(run.ctx().hud->isShowingMenu());
}

// A touch on no button reaches the scene, which logs it; the back key is left to the platform
// while the menu shows.
TEST(MenuScene, TouchesAreLoggedAndTheBackKeyIsThePlatforms) {
  MenuRun run(1024, 768, app::Platform::Android);
  ASSERT_NE(run.menu(), nullptr);
  run.tap({0, 350});
  EXPECT_TRUE(run.logged("[info]\t<>==###### TOUCH "));
  EXPECT_EQ(run.current()->getName(), run.ctx().MENU_SCENE);
  EXPECT_EQ(run.ctx().appBridge->pressBack(), std::optional<bool>(false));
}

}  // namespace
