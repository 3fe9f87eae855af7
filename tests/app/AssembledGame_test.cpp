// The game as start-up assembles it, with a recording native side in place of the desktop's:
// every piece start-up makes exists and is the real one, and every HUD and dialog button
// reaches the bridge operation it should, with the arguments it should, on each platform and
// store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDialogOpener.h"
#include "app/Context.h"
#include "app/ScriptedRun.h"
#include "app/PlatformScores.h"
#include "app/Startup.h"
#include "app/TouchScript.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/gui/View.h"
#include "cv/gui/Button2.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/DialogScene.h"
#include "game/services/bridge/RecordingChannel.h"
#include "support/TestEnv.h"
#include "GameRun.h"

namespace {

using game::BridgeArgs;
using Call = game::RecordingChannel::Call;

// The tests compare this with amazon alone, so none and play lead to the same expectations; Google
// Play is told from the desktop by its platform, not by this value.
enum class Store { none, play, amazon };

// One row of the table at the end of the file: the set-up for start-up and the names and links the
// native side should then see. The strings may be empty but not null, since the tests read the
// first character of appBridge to tell a phone from the desktop.
struct PlatformCase {
  const char* name;
  app::Platform platform;
  Store store;
  // The app bridge and its link operation; empty off the phones.
  const char* appBridge;
  const char* openUrl;
  // The deluxe edition's store link, the ad network's bridge.
  const char* paidUrl;
  const char* chartboost;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlatformCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

const char* const kIos = "VNKKESHAppIOS";
const char* const kHelper = "VNKKESHHelper";

// A headless run of the real start-up with its art, a fresh documents folder, a clock that moves
// one step a frame and a recording native side, stepped until the title menu shows.
struct AssembledRun {
  // The options need the folder's path and the channel before start-up runs; both are members
  // declared ahead of the context, so they are ready when the body begins. If start-up fails the
  // context stays null and no frame is run, which is why the tests assert on it first.
  explicit AssembledRun(const PlatformCase& c) : channel(std::make_shared<game::RecordingChannel>()) {
    app::StartupOptions o = apptest::headlessOptions(documents.path());
    o.platform = c.platform;
    o.amazon = c.store == Store::amazon;
    o.serviceChannel = channel;
    context = apptest::startHeadless(o, clock);
    if (!context) return;
    // The sink is set once start-up has returned, so the lines hold what is logged from here on.
    // Each one is copied into a string, as the view it arrives in need not outlive the call.
    context->engine.log.setSink([this](std::string_view l) { lines.emplace_back(l); });
    // A fixed number of frames, not a wait for the menu: a longer splash would need a larger
    // number here. EveryPieceExistsAndIsTheRealOne checks that the menu is showing by then.
    frames(200);
  }
  // Dereferences the context without a check, so a test may call it only after asserting that the
  // context is not null.
  app::Context& ctx() { return *context; }
  // Runs n frames on the manual clock. With no script the frames pass without touches or keys,
  // which is how the tests let animations finish.
  void frames(int n, const app::TouchScript* script = nullptr) {
    app::ScriptedRun::run(ctx().engine, n, script, clock);
  }
  // A tap at a world point of an unscaled layer centred on the view (the HUD's, the dialogs').
  void tap(engine::Vec2 world) {
    // The layer's origin is the middle of the view while a script counts from its corner, so half
    // the view is added on each axis. In a view of 1024 by 768 the world point (100, -50) becomes
    // (612, 334).
    const double x = world.x + ctx().vnk.VNK.getViewWidth() / 2.0;
    const double y = world.y + ctx().vnk.VNK.getViewHeight() / 2.0;
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    // The finger goes down in frame 0 and up in frame 2, and four frames are run so that the
    // release falls within this call. A failed ASSERT here returns from the helper alone; the
    // calling test goes on.
    auto script = app::TouchScript::parse("0 down " + at + "\n2 up " + at + "\n", "tap.txt");
    ASSERT_TRUE(script) << script.error();
    frames(4, &*script);
  }
  // The position is read at the moment of the tap, so a button that slides in must have come to
  // rest first. A button the test failed to find arrives as null and fails here before it is used.
  void tap(const std::shared_ptr<cv::Button2>& b) {
    ASSERT_NE(b, nullptr);
    tap(b->getWorldLoc());
  }
  // The key goes in at frame 0, and the remaining frames give a dialog it opens time to appear
  // before the test looks for it.
  void backKey() {
    auto script = app::TouchScript::parse("0 back\n", "back.txt");
    ASSERT_TRUE(script) << script.error();
    frames(40, &*script);
  }
  // Gives null both when no dialog is open and when the open scene has another kind of handler.
  // The pointer does not own the handler, so it is good only while the dialog scene lives; the
  // tests ask again after taps to see whether it is still open.
  game::DialogScene* dialogScene() {
    auto scene = ctx().dialogs->dialog();
    return scene ? dynamic_cast<game::DialogScene*>(scene->getSceneHandler().get()) : nullptr;
  }
  // Looks for the text anywhere in any line gathered so far. The lines are never cleared, so a
  // match may come from an earlier step; check straight after the action that should log, or
  // should not.
  bool logged(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared first so that it is destroyed last: members go in reverse order, and the context that
  // was given this folder is gone before the folder is.
  testenv::TempDir documents;
  std::shared_ptr<game::RecordingChannel> channel;
  // Filled in by startHeadless and handed on to each run of frames. This struct does not own it
  // and must not delete it.
  engine::ManualClock* clock = nullptr;
  std::unique_ptr<app::Context> context;
  std::vector<std::string> lines;
};

bool sameCall(const Call& a, const Call& b) { return a.bridge == b.bridge && a.op == b.op && a.args == b.args; }

// Used in failure messages only. A call without arguments reads
// "GameCenter.showDefaultLeaderboard() "; with arguments, a comma follows each one, the last
// included.
std::string describe(const std::vector<Call>& calls) {
  std::string out;
  for (const Call& c : calls) {
    out += c.bridge + "." + c.op + "(";
    for (const auto& a : c.args) out += a.dump() + ",";
    out += ") ";
  }
  return out;
}

// Number, order and arguments must all match. The sizes are compared first, which keeps want[i] in
// range, and the loop stops at the first difference. An empty want therefore states that nothing
// at all reached the native side.
void expectCalls(const std::vector<Call>& got, const std::vector<Call>& want) {
  bool same = got.size() == want.size();
  for (std::size_t i = 0; same && i < got.size(); ++i) same = sameCall(got[i], want[i]);
  EXPECT_TRUE(same) << "got:  " << describe(got) << "\nwant: " << describe(want);
}

// Holds no run of its own: each test builds its AssembledRun itself, because one of them has to
// set the environment before start-up.
class AssembledGame : public ::testing::TestWithParam<PlatformCase> {};

}  // namespace

// Every long-lived piece exists and is the one the game uses: the wrappers reach the delegate,
// the score posts the social wrappers, the camera manager waits uninitialised.
TEST_P(AssembledGame, EveryPieceExistsAndIsTheRealOne) {
  const PlatformCase& c = GetParam();
  // The links are settings: the delegate's fan page is the social network's.
  ::setenv("BW_FACEBOOK_FAN_PAGE_WEB_URL", "https://example.test/fan", 1);
  ::setenv("BW_APP_DELEGATE_APP_URL", "https://example.test/game/", 1);
  // Start-up has to happen between setting the two variables and unsetting them. They are removed
  // before the first ASSERT, which could otherwise leave the test early with the links still set
  // for the next case in the same process.
  AssembledRun run(c);
  ::unsetenv("BW_FACEBOOK_FAN_PAGE_WEB_URL");
  ::unsetenv("BW_APP_DELEGATE_APP_URL");
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  // The pieces are of unrelated types, so they are cast to one pointer type to share a list. This
  // checks presence; the casts after the loop check the kind.
  for (const void* piece : {static_cast<const void*>(ctx.appDelegate.get()),
                            static_cast<const void*>(ctx.appBridge.get()),
                            static_cast<const void*>(ctx.Localization.get()),
                            static_cast<const void*>(ctx.VNKGesture.get()),
                            static_cast<const void*>(ctx.VNKFlickTracker.get()),
                            static_cast<const void*>(ctx.VnKAudio.get()),
                            static_cast<const void*>(ctx.VNKNotification.get()),
                            static_cast<const void*>(ctx.atlasSets.get()),
                            static_cast<const void*>(ctx.cameraManager.get()),
                            static_cast<const void*>(ctx.gameEngine.get()),
                            static_cast<const void*>(ctx.GameHandler.get()),
                            static_cast<const void*>(ctx.adsManager.get()),
                            static_cast<const void*>(ctx.musicManager.get()),
                            static_cast<const void*>(ctx.hud.get()),
                            static_cast<const void*>(ctx.analytics.get()),
                            static_cast<const void*>(ctx.playhaven.get()),
                            static_cast<const void*>(ctx.chartboost.get()),
                            static_cast<const void*>(ctx.facebook.get()),
                            static_cast<const void*>(ctx.share.get()),
                            static_cast<const void*>(ctx.twitter.get()),
                            static_cast<const void*>(ctx.gameAudio.get()),
                            static_cast<const void*>(ctx.extras.get()),
                            static_cast<const void*>(ctx.sgs.get()),
                            static_cast<const void*>(ctx.VNKAppRater.get()),
                            static_cast<const void*>(ctx.framework.get()),
                            static_cast<const void*>(ctx.dialogs.get())}) {
    EXPECT_NE(piece, nullptr);
  }
  // A different implementation of the same interface would also be non-null. The cast gives null
  // unless the object really is the expected class, and so tells them apart.
  EXPECT_NE(dynamic_cast<app::ServiceSocialPoster*>(ctx.social.get()), nullptr);
  EXPECT_NE(dynamic_cast<app::AppDialogOpener*>(ctx.dialogOpener.get()), nullptr);
  EXPECT_EQ(ctx.SPLASH_SCENE, "scripts/splash-scene");
  EXPECT_EQ(ctx.MENU_SCENE, "scripts/menu-scene");
  EXPECT_EQ(ctx.DIALOG_SCENE, "scripts/dialog");
  EXPECT_EQ(ctx.GAME_SCENE, "scripts/game-scene");
  EXPECT_EQ(ctx.config.title, "Brindlewick");
  EXPECT_EQ(ctx.buildSwitches.BUILD_VERSION, "1.0");
  EXPECT_EQ(ctx.APP_NAMESPACE, ctx.appDelegate->APP_NAMESPACE());
  EXPECT_EQ(ctx.buildSwitches.ANDROID_BUILD_TARGET_AMAZON, c.store == Store::amazon);
  // Compares the pointers: the channel the game talks to must be the very one the tests read, or
  // the empty expectations elsewhere would pass without meaning anything.
  EXPECT_EQ(ctx.serviceChannel, run.channel);
  EXPECT_EQ(ctx.cameraManager->getCamera(), nullptr);
  EXPECT_EQ(ctx.cameraManager->fitterMin(), 600);
  EXPECT_FALSE(ctx.VNKAppRater->isInitialised());
  // One variable has to reach two places: the delegate's own address and the link the social
  // wrapper posts by default. The fan page below is checked in the same way.
  EXPECT_EQ(ctx.appDelegate->appUrl(), "https://example.test/game/");
  EXPECT_EQ(ctx.facebook->DEFAULT_POST_URL, "https://example.test/game/");
  EXPECT_EQ(ctx.appDelegate->getFBUrl(), "https://example.test/fan");
  EXPECT_EQ(ctx.facebook->settings.FAN_PAGE_WEB_URL, "https://example.test/fan");
  // The game scene is held weakly here, so lock gives null if it has already gone; it must be
  // alive and be the current scene.
  EXPECT_EQ(ctx.gameScenes.game.lock(), ctx.framework->sceneManager.getCurrentScene());
  EXPECT_TRUE(ctx.hud->isShowingMenu());
}

// The title menu's buttons: fan page (the app link, then the web page when it is refused),
// micro-blog page, no ads, more games and the leaderboard.
TEST_P(AssembledGame, TitleMenuButtonsReachTheirBridges) {
  const PlatformCase& c = GetParam();
  AssembledRun run(c);
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  const game::Hud::TitleMenu& menu = ctx.hud->titleMenu();
  const bool phone = *c.appBridge != '\0';
  // Builds the call expected for one opened link. On the desktop both strings are empty, so
  // onPhone replaces the whole list with an empty one.
  const auto link = [&](const std::string& url) { return Call{c.appBridge, c.openUrl, {url}}; };
  const auto onPhone = [&](std::vector<Call> calls) { return phone ? calls : std::vector<Call>{}; };
  struct Press {
    const char* name;
    std::shared_ptr<cv::Button2> button;
    std::vector<Call> calls;
  };
  // The buttons are taken once, before any tap, so every press must leave the menu in place; the
  // last check of the test covers that. The leaderboard's expectation goes by platform alone, so
  // both Android stores share one.
  const std::vector<Press> presses{
      {"fan page", menu.facebookButton,
       onPhone({link(ctx.facebook->settings.FAN_PAGE_APP_URL), link(ctx.facebook->settings.FAN_PAGE_WEB_URL)})},
      {"micro-blog", menu.twitterButton, onPhone({link(ctx.appDelegate->twitterUrl())})},
      {"no ads", menu.noAdsButton, onPhone({link(c.paidUrl)})},
      {"more games", menu.moregameButton, onPhone({Call{c.chartboost, "showMoreApps", {}}})},
      {"leaderboard", menu.leaderboardButton,
       c.platform == app::Platform::iOS ? std::vector<Call>{Call{"GameCenter", "showDefaultLeaderboard", {}}}
       : c.platform == app::Platform::Android
           ? std::vector<Call>{Call{"VNKKESHAmazonGameCircle", "showLeaderboard", {"bwk_lb_highscores"}}}
           : std::vector<Call>{}},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.name);
    // Empties the record before each press, so that calls left by start-up or the previous button
    // are not counted for this one.
    run.channel->clear();
    run.tap(p.button);
    expectCalls(run.channel->calls(), p.calls);
  }
  EXPECT_TRUE(ctx.hud->isShowingMenu());
}

// The options dialog's reset records the event with the analytics service on the phones.
TEST_P(AssembledGame, ResetTutorialIsRecorded) {
  const PlatformCase& c = GetParam();
  AssembledRun run(c);
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  // Set beforehand so that finding it false at the end shows that the reset button cleared it.
  ctx.state.setIsShowedTutorial(true);
  run.tap(ctx.hud->titleMenu().optionButton);
  run.frames(30);
  game::DialogScene* scene = run.dialogScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_FALSE(scene->dialogs().empty());
  std::shared_ptr<cv::Button2> reset;
  // The reset button is found by elimination: the last button directly in the dialog's group that
  // is not the close button. Another button added after it there would be picked instead.
  for (const auto& child : scene->dialogs().back()->group->getChildren()) {
    auto b = std::dynamic_pointer_cast<cv::Button2>(child);
    if (b && b != scene->dialogs().back()->basicDialog.btnClose) reset = b;
  }
  // Cleared after the dialog has opened, so that only what the reset press sends is compared. Off
  // the phones want stays empty and nothing may be sent.
  run.channel->clear();
  run.tap(reset);
  std::vector<Call> want;
  if (c.platform == app::Platform::iOS)
    want = {Call{"VNKKESHAmazonAnalyticsIOS", "recordEvent", {"RESET_TUTORIAL", 0}}};
  if (c.platform == app::Platform::Android)
    want = {Call{"VNKKESHAmazonAnalytics", "recordEvent", {"RESET_TUTORIAL", 0}}};
  expectCalls(run.channel->calls(), want);
  EXPECT_FALSE(ctx.state.isShowedTutorial());
}

// The about dialog's links open the delegate's pages through the app bridge: each link in view,
// from the top, is the maker's site, then its social page, its micro-blog page, the game's page.
TEST_P(AssembledGame, AboutDialogLinksOpenTheDelegatesPages) {
  const PlatformCase& c = GetParam();
  AssembledRun run(c);
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  run.tap(ctx.hud->titleMenu().creditButton);
  run.frames(30);
  game::DialogScene* scene = run.dialogScene();
  ASSERT_NE(scene, nullptr);
  auto layer = scene->dialogs().back()->view->getOwnLayer();
  const engine::PixelRect vp = layer->engineLayer()->viewport().pixels;
  const double x = vp.x + vp.w / 2.0;
  std::vector<double> linkRows;
  std::shared_ptr<cv::Button2> last;
  // Walks down the middle of the viewport in steps of 4 pixels, asking what lies there. Picking
  // counts from the viewport's centre: with a viewport 768 high starting at 0, the first row, 10,
  // is asked for as -374.
  for (double y = vp.y + 10; y < vp.y + vp.h - 10; y += 4) {
    auto prop = layer->engineLayer()->pickProp({x - (vp.x + vp.w / 2.0), y - (vp.y + vp.h / 2.0)});
    auto* object = prop ? dynamic_cast<cv::DisplayObject*>(prop.get()) : nullptr;
    // What is picked is a drawn piece inside a button, so the button itself is the piece's parent.
    auto button = object ? std::dynamic_pointer_cast<cv::Button2>(object->getParentObject()) : nullptr;
    // The first row that meets a new button is near its top edge; 12 pixels more moves the tap
    // further inside. Since last is kept across gaps, a button whose pieces have space between
    // them is still listed once.
    if (button && button != last) linkRows.push_back(y + 12);
    if (button) last = button;
  }
  ASSERT_FALSE(linkRows.empty());
  const std::vector<std::string> pages{ctx.appDelegate->varnokeUrl(), ctx.appDelegate->fbUrl(),
                                       ctx.appDelegate->twitterUrl(), ctx.appDelegate->getFBUrl()};
  run.channel->clear();
  for (double y : linkRows) {
    // These rows are already in the view's pixels, so they go into the script as they are, without
    // the shift that tap makes for world points.
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    auto script = app::TouchScript::parse("0 down " + at + "\n2 up " + at + "\n", "link.txt");
    ASSERT_TRUE(script) << script.error();
    run.frames(4, &*script);
  }
  std::vector<Call> want;
  if (*c.appBridge) {
    // Expects as many pages as there are links in view: three rows found mean the first three
    // pages.
    for (std::size_t i = 0; i < linkRows.size() && i < pages.size(); ++i)
      want.push_back({c.appBridge, c.openUrl, {pages[i]}});
  }
  // Links further down (the engine's credit) open their own pages.
  std::vector<Call> got = run.channel->calls();
  EXPECT_GE(got.size(), want.size());
  // Cuts off the calls of links further down. If too few calls were made, min leaves got as it is
  // and the comparison below fails on the sizes.
  got.resize(std::min(got.size(), want.size()));
  expectCalls(got, want);
  // On the desktop want is empty and got has been cut down to match, so the comparison above says
  // nothing there; the whole record has to be looked at instead.
  if (!*c.appBridge) {
    EXPECT_TRUE(run.channel->calls().empty());
  }
  EXPECT_GE(linkRows.size(), 2u) << "links in view";
  EXPECT_NE(run.dialogScene(), nullptr);  // the dialog stays open
}

// The level-cleared dialog's posts go through the social network (after its login and, on iOS,
// the publish permission) and through the share services (iOS) or the micro-blog client
// (Android, after its login); the share sheet's default link is the store page; the rating
// prompt's rate answer opens the rating page.
TEST_P(AssembledGame, PostsShareAndRateReachTheirBridges) {
  const PlatformCase& c = GetParam();
  AssembledRun run(c);
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  const bool ios = c.platform == app::Platform::iOS;
  const bool android = c.platform == app::Platform::Android;
  game::DialogRequest request;
  request.dialogId = game::DialogId::levelup;
  request.score = 5;
  request.stars = 1;
  // The dialog is opened directly, without playing a level, and is then registered with the game's
  // scenes under its id.
  ctx.gameScenes.setDialog(ctx.dialogs->openDialog(request), "levelup");
  run.frames(180);  // the stars, then the buttons
  game::DialogScene* scene = run.dialogScene();
  ASSERT_NE(scene, nullptr);
  std::shared_ptr<cv::Button2> fb, tw;
  // The two buttons are recognised by the resting place recorded for them. If neither place
  // matches, the pointer stays null and tap reports it.
  for (const auto& [button, place] : scene->dialogs().back()->parkedButtons) {
    if (place == game::dialog::DIALOG_BTN_FB_POS) fb = button;
    if (place == game::dialog::DIALOG_BTN_TWITTER_POS) tw = button;
  }
  const std::string text = game::GameHandler::postText(0);
  const std::string appUrl = ctx.appDelegate->appUrl();

  run.channel->clear();
  run.tap(fb);
  const char* facebook = ios ? "VNKKESHFacebookIOS" : "VNKKESHFacebookAndroid";
  if (ios || android) {
    // At first the login is the one call made. The post is held back until the channel plays the
    // native side's answer, so emitting the event is what lets it go out.
    expectCalls(run.channel->calls(), {Call{facebook, "login", {}}});
    EXPECT_TRUE(run.channel->emit(facebook, "DID_LOGIN"));
    if (ios) {
      EXPECT_TRUE(run.channel->emit(facebook, "REQUESTED_PERMISSIONS"));
    }
    ASSERT_FALSE(run.channel->calls().empty());
    // Takes the last call, as others, such as the request for a permission, may come before it. It
    // is copied because the record is cleared further on.
    const Call post = run.channel->calls().back();
    if (ios) {
      EXPECT_TRUE(sameCall(post, Call{facebook,
                                      "graphRequest",
                                      {"me/feed", "POST", 4, "name", "Brindlewick", "message", text, "link", appUrl,
                                       "picture", ctx.facebook->DEFAULT_IMAGE_URL}}))
          << describe({post});
    } else {
      EXPECT_TRUE(sameCall(
          post, Call{facebook, "publish", {"Brindlewick", text + appUrl, appUrl, ctx.facebook->DEFAULT_IMAGE_URL, ""}}))
          << describe({post});
    }
  } else {
    expectCalls(run.channel->calls(), {});
  }

  run.channel->clear();
  run.tap(tw);
  if (ios) {
    expectCalls(run.channel->calls(), {Call{"VNKKESHShareIOS", "postPhotoTwitter", {text + appUrl, appUrl, ""}}});
    EXPECT_FALSE(run.logged("not available"));
  } else if (android) {
    expectCalls(run.channel->calls(), {Call{"VNKKESHTwitterAndroid", "login", {}}});
    EXPECT_TRUE(run.channel->emit("VNKKESHTwitterAndroid", "DID_LOGIN"));
    ASSERT_FALSE(run.channel->calls().empty());
    EXPECT_TRUE(sameCall(run.channel->calls().back(),
                         Call{"VNKKESHTwitterAndroid", "tweetPhoto", {text + appUrl, appUrl, ""}}));
  } else {
    expectCalls(run.channel->calls(), {});
  }
  EXPECT_NE(run.dialogScene(), nullptr);  // the posts leave the dialog open

  run.channel->clear();
  // No link is given, so the store page is expected in its place.
  ctx.share->share("target", "title", "message", std::nullopt, "image.png");
  const std::string store = ctx.appDelegate->getAppStoreUrl().value_or("");
  if (ios) {
    expectCalls(
        run.channel->calls(),
        {Call{"VNKKESHShareIOS", "share", {"target", "title", "message", store, "socialsharing-facebook-image.jpg"}}});
  } else if (android) {
    expectCalls(run.channel->calls(),
                {Call{"VNKKESHShareAndroid", "share", {"title", "message", store, ctx.share->androidImage}}});
    EXPECT_EQ(store, c.store == Store::amazon
                         ? ctx.serviceSettings.appDelegate.AMAZON_URL
                         : "https://play.google.com/store/apps/details?id=com.varnoke.brindlewick");
  }

  run.channel->clear();
  game::AppRaterParams params;
  ctx.VNKAppRater->init(params);
  // The callback stands in for the prompt's dialog and gives the rate answer at once. The rater is
  // set up just before because start-up leaves it uninitialised.
  ctx.VNKAppRater->showRatingAlert([](const game::RatingPrompt& prompt) { prompt.onRateClick(); }, nullptr);
  const auto rate = ctx.appDelegate->links();
  if (ios) expectCalls(run.channel->calls(), {Call{kIos, "openUrl", {rate.rateAppUrl}}});
  if (android) {
    expectCalls(
        run.channel->calls(),
        {Call{kHelper, "openURL", {c.store == Store::amazon ? rate.rateAppUrlAmazon : rate.rateAppUrlAndroid}}});
  }
  if (!ios && !android) expectCalls(run.channel->calls(), {});
}

// The back key: left to the platform on the title menu, pausing during play, swallowed while the
// pause dialog shows; iOS has none. The desktop's Escape follows the same rule.
TEST_P(AssembledGame, BackKeyFollowsTheRule) {
  const PlatformCase& c = GetParam();
  AssembledRun run(c);
  ASSERT_NE(run.context, nullptr);
  app::Context& ctx = run.ctx();
  const bool hasBackKey = c.platform != app::Platform::iOS;
  run.backKey();
  EXPECT_TRUE(ctx.hud->isShowingMenu());
  EXPECT_EQ(ctx.dialogs->dialog(), nullptr);
  // Checked after the first press, while the menu shows. The log is never cleared, so the same
  // check later on would find this line again.
  EXPECT_EQ(run.logged("back key left to the platform"), hasBackKey);

  ctx.state.setIsShowedTutorial(true);
  ctx.hud->hideMenu();
  ctx.GameHandler->newGame(1);
  run.frames(60);
  ASSERT_FALSE(ctx.hud->isShowingMenu());
  run.backKey();
  EXPECT_EQ(ctx.GameHandler->isEnginePaused(), hasBackKey);
  EXPECT_EQ(ctx.gameScenes.openDialogId(), hasBackKey ? "pauseGame" : "");
  run.backKey();  // swallowed by the open dialog
  // The second press must change nothing: if it closed the dialog and resumed the game, the engine
  // would no longer be paused.
  EXPECT_EQ(ctx.GameHandler->isEnginePaused(), hasBackKey);
}

// On iOS the window hidden and shown again is the application leaving and returning: the ad
// network starts again.
TEST(AssembledGameIos, ReturningToTheForegroundRestartsTheAdNetwork) {
  // Built by hand, as the case applies to iOS alone. The store link is left empty because no
  // button is pressed.
  AssembledRun run(PlatformCase{"iOS", app::Platform::iOS, Store::none, kIos, "openUrl", "", "VNKKESHChartBoostIOS"});
  ASSERT_NE(run.context, nullptr);
  run.channel->clear();
  // Both events are queued before a single frame is run, so leaving and returning are handled
  // together in it. With the start-up calls cleared, exactly one init must remain.
  run.ctx().engine.input.feed(engine::InputEvent::window(false));
  run.ctx().engine.input.feed(engine::InputEvent::window(true));
  run.frames(1);
  EXPECT_TRUE(run.logged("appWillEnterForeground"));
  ASSERT_FALSE(run.channel->calls().empty());
  EXPECT_EQ(run.channel->ops(), std::vector<std::string>{"VNKKESHChartBoostIOS.init"});
}

// The name of each row becomes the end of the test's name, as in
// Platforms/AssembledGame.BackKeyFollowsTheRule/iOS, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Platforms, AssembledGame,
    ::testing::Values(PlatformCase{"Desktop", app::Platform::Desktop, Store::none, "", "", "", ""},
                      PlatformCase{"iOS", app::Platform::iOS, Store::none, kIos, "openUrl",
                                   "itms-apps://itunes.apple.com/app/id910000102", "VNKKESHChartBoostIOS"},
                      PlatformCase{"GooglePlay", app::Platform::Android, Store::play, kHelper, "openURL",
                                   "market://details?id=com.varnoke.brindlewickdeluxe", "VNKKESHChartboostAndroid"},
                      PlatformCase{"Amazon", app::Platform::Android, Store::amazon, kHelper, "openURL",
                                   "amzn://apps/android?p=com.varnoke.brindlewickdeluxe", "VNKKESHChartboostAndroid"}),
    [](const auto& info) { return std::string(info.param.name); });
