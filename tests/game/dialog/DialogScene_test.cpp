#include <gtest/gtest.h>

#include <filesystem>

#include "DialogWorld.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/View.h"
#include "cv/manager/SceneManager.h"
#include "engine/gfx/Layer.h"
#include "game/dialog/VolumeSliders.h"
#include "game/levelgrid/LevelSelectHelper.h"
#include "vnk/Utilities.h"

using dialogtest::DialogWorld;
using game::DialogId;
using game::DialogRequest;
using game::DialogScene;

namespace {

DialogRequest req(DialogId id) {
  DialogRequest r;
  r.dialogId = id;
  return r;
}

struct KindCase {
  const char* name;
  DialogId id;
  bool closeButton;
  const char* title;  // the builder's own title ("" for none of its own)
};
// The case prints as its name in test listings.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class DialogIdTable : public ::testing::TestWithParam<KindCase> {};

}  // namespace

// Each kind gets its builder and the close-button rule whatever the opener asked; a kind with no
// builder of its own is a message.
TEST_P(DialogIdTable, BuildsTheKindWithItsCloseButtonRule) {
  const KindCase& c = GetParam();
  DialogWorld w;
  DialogRequest r = req(c.id);
  r.showCloseButton = !c.closeButton;
  r.msgTxt = "Hello";
  ASSERT_TRUE(w.open(r));
  DialogScene* d = w.dialogScene();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->dialogs().size(), 1u);
  EXPECT_EQ(d->hasCloseButton(), c.closeButton);
  EXPECT_EQ(d->request()->showCloseButton, c.closeButton);
  EXPECT_EQ(d->dialogs().back()->id, c.id);
  const auto& title = d->dialogs().back()->basicDialog.title;
  if (*c.title) {
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText(), c.title);
  }
  EXPECT_EQ(d->dimCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogIdTable,
                         ::testing::Values(KindCase{"Credits", DialogId::credits, true, "About Us"},
                                           KindCase{"Options", DialogId::options, true, "Options"},
                                           KindCase{"GameOver", DialogId::gameOver, false, ""},
                                           KindCase{"YesNo", DialogId::yesNo, false, ""},
                                           KindCase{"PauseGame", DialogId::pauseGame, true, "Game Paused"},
                                           KindCase{"SelectLevel", DialogId::selectLevel, true, ""},
                                           KindCase{"LevelUp", DialogId::levelup, false, ""},
                                           KindCase{"Message", DialogId::message, true, ""},
                                           KindCase{"LuckySpinAward", DialogId::luckySpinAward, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reset-tutorial message stacks over the options dialog: its close pops only the message
// and brings the options back at once, saving nothing; the options' close then closes the
// scene and saves the settings once. Each press saves the state and records one event.
TEST(DialogStack, OptionsWithStackedMessage) {
  DialogWorld w;
  w.state.setIsShowedTutorial(true);
  ASSERT_TRUE(w.open(req(DialogId::options)));
  DialogScene* d = w.dialogScene();
  auto options = d->dialogs().back();
  const auto configFile = w.gameData.pathOf(vnk::GameData::kConfigFile);

  w.tap(engine::Vec2{0, vnk::iPhoneAdjust(w.vnk, 120)});
  ASSERT_EQ(d->dialogs().size(), 2u);
  EXPECT_FALSE(w.state.isShowedTutorial());
  EXPECT_FALSE(w.gameData.loadState()->isShowedTutorial());
  EXPECT_EQ(w.calls, (std::vector<std::string>{"event RESET_TUTORIAL"}));
  EXPECT_EQ(options->basicDialog.board->getLayer(), nullptr);
  EXPECT_EQ(d->dimCount(), 1);
  // The options' own reset button is off the layer: pressing its place reaches the message.
  w.tap(engine::Vec2{0, vnk::iPhoneAdjust(w.vnk, 120)});
  EXPECT_EQ(d->dialogs().size(), 2u);

  auto message = d->dialogs().back();
  w.tap(message->basicDialog.btnClose);
  EXPECT_EQ(d->dialogs().size(), 1u);
  EXPECT_EQ(options->basicDialog.board->getLayer(), d->layer());
  EXPECT_EQ(d->poppingOut().size(), 1u);
  w.step(30);
  EXPECT_TRUE(d->poppingOut().empty());
  EXPECT_TRUE(message->destroyed);
  EXPECT_TRUE(w.gameData.flush());  // saves are written behind the frame
  EXPECT_FALSE(std::filesystem::exists(configFile));

  w.tap(options->basicDialog.btnClose);
  EXPECT_EQ(w.opener->dialog(), nullptr);
  EXPECT_TRUE(w.gameData.flush());
  EXPECT_TRUE(std::filesystem::exists(configFile));
  std::filesystem::remove(configFile);
  w.step(30);
  EXPECT_TRUE(w.gameData.flush());
  EXPECT_FALSE(std::filesystem::exists(configFile));
  EXPECT_EQ(w.fw->sceneManager.getFrontLayerSize(), 0u);
}

// Closing the scene while a pop-out runs stops it and destroys that dialog with the rest.
TEST(DialogStack, ClosingDuringAPopOutDestroysItsDialog) {
  DialogWorld w;
  ASSERT_TRUE(w.open(req(DialogId::options)));
  DialogScene* d = w.dialogScene();
  auto options = d->dialogs().back();
  w.tap(engine::Vec2{0, vnk::iPhoneAdjust(w.vnk, 120)});
  auto message = d->dialogs().back();
  w.tap(message->basicDialog.btnClose);
  ASSERT_EQ(d->poppingOut().size(), 1u);
  w.tap(options->basicDialog.btnClose);
  EXPECT_EQ(w.opener->dialog(), nullptr);
  EXPECT_TRUE(message->destroyed);
  EXPECT_TRUE(message->animations.empty());
  w.step(30);
}

// Call orders: the pause close resumes, closes and then calls back; Retry and the other action
// buttons close first and call their function after, with the scene gone.
TEST(DialogCallbacks, CloseAndActionOrders) {
  {
    DialogWorld w;
    DialogRequest r = req(DialogId::pauseGame);
    r.callback = [&w] {
      w.calls.push_back(w.fw->sceneManager.getCurrentScene() == w.game ? "callback" : "callback (open)");
    };
    r.retryFunc = [&w] { w.calls.push_back("retry"); };
    ASSERT_TRUE(w.open(r));
    w.tap(w.dialogScene()->dialogs().back()->basicDialog.btnClose);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"resume", "dialogGone", "callback"}));
    EXPECT_EQ(w.fw->sceneManager.getCurrentScene(), w.game);
  }
  {
    DialogWorld w;
    DialogRequest r = req(DialogId::pauseGame);
    r.retryFunc = [&w] {
      w.calls.push_back(w.fw->sceneManager.getCurrentScene() == w.game ? "retry" : "retry (open)");
    };
    ASSERT_TRUE(w.open(r));
    w.tap(engine::Vec2{-100, 130});
    EXPECT_EQ(w.calls, (std::vector<std::string>{"dialogGone", "retry"}));
  }
}

namespace {

struct PlacementCase {
  const char* name;
  DialogId id;
  bool isEndGame;
  double x, y;  // design place of the button pressed
  const char* expected;
};
// The case prints as its name in test listings.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class ButtonPlacement : public ::testing::TestWithParam<PlacementCase> {};

}  // namespace

// Each action button sits where its kind puts it: a press there runs its function.
TEST_P(ButtonPlacement, PressAtThePlaceRunsTheAction) {
  const PlacementCase& c = GetParam();
  DialogWorld w;
  DialogRequest r = req(c.id);
  r.stars = 1;
  r.isEndGame = c.isEndGame;
  r.retryFunc = [&w] { w.calls.push_back("retry"); };
  r.menuFunc = [&w] { w.calls.push_back("menu"); };
  r.nextLevelFunc = [&w] { w.calls.push_back("next"); };
  ASSERT_TRUE(w.open(r));
  w.step(180);  // the level-cleared buttons are shown by then
  w.tap(engine::Vec2{vnk::iPhoneAdjust(w.vnk, c.x), vnk::iPhoneAdjust(w.vnk, c.y)});
  EXPECT_EQ(w.calls, (std::vector<std::string>{"dialogGone", c.expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonPlacement,
    ::testing::Values(PlacementCase{"PauseRetryLeft", DialogId::pauseGame, false, -100, 130, "retry"},
                      PlacementCase{"PauseMenuRight", DialogId::pauseGame, false, 100, 130, "menu"},
                      PlacementCase{"GameOverMenuLeft", DialogId::gameOver, false, -120, 150, "menu"},
                      PlacementCase{"GameOverRetryRight", DialogId::gameOver, false, 120, 150, "retry"},
                      PlacementCase{"LevelUpRetry", DialogId::levelup, false, -160, 150, "retry"},
                      PlacementCase{"LevelUpNext", DialogId::levelup, false, 100, 150, "next"},
                      PlacementCase{"LastLevelRetry", DialogId::levelup, true, -120, 150, "retry"},
                      PlacementCase{"LastLevelMenu", DialogId::levelup, true, 120, 150, "menu"}),
    [](const auto& info) { return std::string(info.param.name); });

// A second request while the first dialog pops in (or while it is open) builds nothing.
TEST(DialogOpening, ReopeningDuringThePopInChangesNothing) {
  DialogWorld w;
  auto first = w.opener->openDialog(req(DialogId::options));
  ASSERT_TRUE(first);
  EXPECT_EQ(w.opener->openDialog(req(DialogId::pauseGame)), nullptr);
  w.step(30);
  EXPECT_EQ(w.opener->openDialog(req(DialogId::pauseGame)), nullptr);
  EXPECT_EQ(w.opener->dialog(), first);
  EXPECT_EQ(w.dialogScene()->dialogs().back()->id, DialogId::options);
  EXPECT_EQ(w.dialogScene()->dimCount(), 1);
  EXPECT_EQ(w.fw->sceneManager.getFrontLayerSize(), 2u);
}

namespace {
class RevealTimeline : public ::testing::TestWithParam<int> {};
}  // namespace

// Stars grow from 1.5 s, 0.25 s apart; the buttons wait outside the screen until the time after
// the last star, then fade in at their places.
TEST_P(RevealTimeline, StarsThenButtons) {
  const int stars = GetParam();
  DialogWorld w;
  DialogRequest r = req(DialogId::levelup);
  r.stars = stars;
  ASSERT_TRUE(w.opener->openDialog(r));  // the reveal is timed from the build
  DialogScene* d = w.dialogScene();
  auto dialog = d->dialogs().back();
  const double buttonsAt = 1.5 + 0.25 * stars;
  const auto& [retry, place] = dialog->parkedButtons.front();
  auto starScale = [&](int i) { return std::abs(dialog->litStars[static_cast<std::size_t>(i)]->getScl().x); };
  const double normal = w.vnk.GLOBAL_SCALE_X();

  w.step(static_cast<int>(1.5 * 60) - 2);
  for (int i = 0; i < stars; ++i) EXPECT_LT(starScale(i), 0.01) << i;
  w.step(static_cast<int>((buttonsAt - 1.5) * 60));
  EXPECT_NE(retry->getPos().x, place.x);  // still parked just before its time
  EXPECT_GT(starScale(0), 0.5 * normal);
  w.step(4);
  EXPECT_EQ(retry->getPos().x, place.x);
  w.step(30);
  for (int i = 0; i < stars; ++i) EXPECT_NEAR(starScale(i), normal, 1e-6) << i;
  for (int i = stars; i < 3; ++i) EXPECT_GT(std::abs(dialog->litStars[static_cast<std::size_t>(i)]->getPos().x), 1000);
  EXPECT_NEAR(retry->getColor().a, 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Stars, RevealTimeline, ::testing::Values(1, 2, 3));

// The social buttons post without closing and can be pressed again.
TEST(LevelUpDialog, SocialButtonsPostAndStayOpen) {
  DialogWorld w;
  DialogRequest r = req(DialogId::levelup);
  r.stars = 3;
  ASSERT_TRUE(w.open(r));
  w.step(180);
  const engine::Vec2 fb{vnk::iPhoneAdjust(w.vnk, -240), vnk::iPhoneAdjust(w.vnk, 10)};
  w.tap(fb);
  w.tap(fb);
  w.tap(engine::Vec2{vnk::iPhoneAdjust(w.vnk, 240), vnk::iPhoneAdjust(w.vnk, 10)});
  EXPECT_EQ(w.calls, (std::vector<std::string>{"postFacebook", "postFacebook", "postTwitter"}));
  EXPECT_NE(w.opener->dialog(), nullptr);
}

// A drag that starts on a link and scrolls the list opens nothing; a tap on it opens its address
// once and leaves the dialog open.
TEST(CreditsDialog, DragOpensNothingTapOpensOnce) {
  DialogWorld w;
  ASSERT_TRUE(w.open(req(DialogId::credits)));
  auto layer = w.dialogScene()->dialogs().back()->view->getOwnLayer();
  const engine::PixelRect vp = layer->engineLayer()->viewport().pixels;
  // "Our Website" is the second entry: under the first text, near the top of the window.
  const double x = vp.x + vp.w / 2.0;
  double y = -1;
  for (double probe = vp.y + 10; probe < vp.y + vp.h; probe += 4) {
    const engine::Vec2 world{x - (vp.x + vp.w / 2.0), probe - (vp.y + vp.h / 2.0)};
    auto prop = layer->engineLayer()->pickProp(world);
    if (prop && dynamic_cast<cv::DisplayObject*>(prop.get()) &&
        std::dynamic_pointer_cast<cv::Button2>(std::static_pointer_cast<cv::DisplayObject>(prop)->getParentObject())) {
      y = probe;
      break;
    }
  }
  ASSERT_GT(y, 0);
  w.engine.input.feed(engine::InputEvent::touch(engine::TouchPhase::Down, 1, x, y));
  w.step();
  for (int i = 1; i <= 10; ++i) {
    w.engine.input.feed(engine::InputEvent::touch(engine::TouchPhase::Move, 1, x, y - 8 * i));
    w.step();
  }
  w.engine.input.feed(engine::InputEvent::touch(engine::TouchPhase::Up, 1, x, y - 80));
  w.step(120);
  EXPECT_TRUE(w.bridge.openedUrls.empty());
  // Where the list rests now a link lies under the same point: a tap there opens it once.
  w.engine.input.feed(engine::InputEvent::touch(engine::TouchPhase::Down, 1, x, y));
  w.step();
  w.engine.input.feed(engine::InputEvent::touch(engine::TouchPhase::Up, 1, x, y));
  w.step();
  ASSERT_EQ(w.bridge.openedUrls.size(), 1u);
  EXPECT_EQ(w.bridge.openedUrls.front().rfind("https://", 0), 0u);
  EXPECT_NE(w.opener->dialog(), nullptr);
}

namespace {

// The stack's top goes at once or popped out; the scene closes with the last one.
TEST(DialogStack, DestroyTopDialogClosesTheSceneWithTheLast) {
  for (const bool popOut : {false, true}) {
    DialogWorld w;
    ASSERT_TRUE(w.open(req(DialogId::options)));
    DialogScene* d = w.dialogScene();
    auto options = d->dialogs().back();
    w.tap(engine::Vec2{0, vnk::iPhoneAdjust(w.vnk, 120)});
    ASSERT_EQ(d->dialogs().size(), 2u);
    auto message = d->dialogs().back();
    d->destroyTopDialog(popOut);
    EXPECT_EQ(d->dialogs().size(), 1u);
    EXPECT_EQ(message->destroyed, !popOut) << "a pop-out destroys it when it ends";
    EXPECT_EQ(options->basicDialog.board->getLayer(), d->layer()) << "the one beneath is back";
    EXPECT_NE(w.opener->dialog(), nullptr);
    w.step(30);
    EXPECT_TRUE(message->destroyed);
    d->destroyTopDialog(popOut);
    EXPECT_EQ(w.opener->dialog(), nullptr) << "the last one closes the scene";
    EXPECT_EQ(w.fw->sceneManager.getCurrentScene(), w.game);
  }
}

TEST(DialogCallbacks, ContinueClosesThenCallsBack) {
  DialogWorld w;
  ASSERT_TRUE(w.open(req(DialogId::message)));
  w.dialogScene()->onDialogContClick(
      [&w] { w.calls.push_back(w.fw->sceneManager.getCurrentScene() == w.game ? "continue" : "continue (open)"); });
  EXPECT_EQ(w.calls, (std::vector<std::string>{"dialogGone", "continue"}));
}

struct SignInCase {
  const char* name;
  bool signedIn;
  const char* frame;
};
void PrintTo(const SignInCase& c, std::ostream* os) { *os << c.name; }
class SignInButton : public ::testing::TestWithParam<SignInCase> {};

TEST_P(SignInButton, ShowsTheStateOfTheGamesService) {
  DialogWorld w;
  ASSERT_TRUE(w.atlases->loadMenuAssets());
  ASSERT_TRUE(w.open(req(DialogId::options)));
  DialogScene* d = w.dialogScene();
  auto options = d->dialogs().back();
  const std::string menu = w.atlases->getMenuAssetsId();
  cv::Button2Def def;
  def.image = w.atlases->newSpriteFromSheet("GOOGLE_SIGN_IN.png", menu);
  options->signInButton = cv::Button2::create(*w.fw, def);
  const bool signedIn = GetParam().signedIn;
  d->isSignedInToGamesService = [signedIn] { return signedIn; };
  d->onGooglePlayServicesStateChanged();
  const auto expected = w.atlases->newSpriteFromSheet(GetParam().frame, menu);
  auto image = std::dynamic_pointer_cast<cv::Sprite>(options->signInButton->image);
  auto held = std::dynamic_pointer_cast<cv::Sprite>(options->signInButton->imagePressed);
  ASSERT_TRUE(image && held);
  EXPECT_EQ(image->getIndex(), expected->getIndex());
  EXPECT_EQ(held->getIndex(), expected->getIndex());
  EXPECT_EQ(held->getColor(), (engine::Color{1, 1, 0, 1}));
  w.atlases->unloadMenuAssets();
}

INSTANTIATE_TEST_SUITE_P(States, SignInButton,
                         ::testing::Values(SignInCase{"SignedIn", true, "GOOGLE_SIGN_OUT.png"},
                                           SignInCase{"SignedOut", false, "GOOGLE_SIGN_IN.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
