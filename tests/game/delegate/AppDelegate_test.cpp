#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/FrameworkFixture.h"
#include "cv/display/Scene.h"
#include "engine/core/Log.h"
#include "game/delegate/AppDelegate.h"
#include "game/delegate/ChannelAppBridge.h"
#include "game/delegate/RecordingAppBridge.h"
#include "game/services/bridge/DesktopChannel.h"
#include "game/services/bridge/RecordingChannel.h"
#include "support/DeviceProfile.h"
#include "vnk/BuildSwitches.h"

using game::AppDelegate;
using game::AppEvent;

namespace {

// A delegate over a recording bridge for a platform ("iOS", "Android", "Linux") and edition.
struct DelegateWorld {
  explicit DelegateWorld(const char* os, bool deluxe = false, bool amazon = false,
                         const game::AppDelegateSettings& settings = {}, const game::FacebookSettings& social = {})
      : vnk(testenv::deviceProfile(os, 1024, 768)) {
    switches.BUILD_DELUXE_VERSION = deluxe;
    switches.ANDROID_BUILD_TARGET_AMAZON = amazon;
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
    AppDelegate::BackKeyRoute route;
    route.currentScene = [this] { return current; };
    route.menuScene = [this] { return menu; };
    route.gameScene = [this] { return game; };
    route.processAndroidBackButton = [this]() -> std::optional<bool> {
      if (!hasEngine) return std::nullopt;
      ++engineAsked;
      return engineAnswer;
    };
    delegate = std::make_unique<AppDelegate>(
        AppDelegate::Services{vnk, switches, log, bridge, route,
                              [this](std::function<void(bool)> h) { activity = std::move(h); },
                              [this] { ++adRestarts; }},
        game::AppLinks::forEdition(deluxe, settings, social));
  }
  bool logged(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  vnk::VNK vnk;
  vnk::BuildSwitches switches;
  engine::Log log;
  std::vector<std::string> lines;
  game::RecordingAppBridge bridge;
  std::function<void(bool)> activity;
  int adRestarts = 0;
  std::shared_ptr<cv::Scene> current, menu, game;
  bool hasEngine = true;
  bool engineAnswer = true;
  int engineAsked = 0;
  std::unique_ptr<AppDelegate> delegate;
};

enum class On { nothing, splash, menu, game, dialog };

struct BackKeyCase {
  const char* name;
  On current;
  bool hasEngine;
  bool engineAnswer;  // what the engine answers (title menu: false; play, tutorial, level end: true)
  bool consumed;
  bool engineAsked;
};
// The case prints as its name in test listings.
void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

class BackKeyRule : public ::testing::TestWithParam<BackKeyCase> {};

}  // namespace

// The back key is consumed everywhere except where the game scene's engine leaves it to the
// platform (the title menu) or a registered menu scene is current; only the game scene asks
// the engine, so a dialog over the game swallows the key without pausing anything.
TEST_P(BackKeyRule, AnswersByCurrentSceneAndEngine) {
  const BackKeyCase& c = GetParam();
  cvtest::TestFramework t;
  DelegateWorld w("Android");
  w.delegate->init();
  w.menu = std::make_shared<cv::Scene>(*t.fw);
  w.game = std::make_shared<cv::Scene>(*t.fw);
  auto splash = std::make_shared<cv::Scene>(*t.fw);
  auto dialog = std::make_shared<cv::Scene>(*t.fw);
  switch (c.current) {
    case On::nothing: w.current = nullptr; break;
    case On::splash: w.current = splash; break;
    case On::menu: w.current = w.menu; break;
    case On::game: w.current = w.game; break;
    case On::dialog: w.current = dialog; break;
  }
  w.hasEngine = c.hasEngine;
  w.engineAnswer = c.engineAnswer;
  EXPECT_EQ(w.bridge.pressBack(), std::optional<bool>(c.consumed));
  EXPECT_EQ(w.engineAsked, c.engineAsked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BackKeyRule,
                         ::testing::Values(BackKeyCase{"NoScene", On::nothing, true, true, true, false},
                                           BackKeyCase{"Splash", On::splash, true, true, true, false},
                                           BackKeyCase{"MenuScene", On::menu, true, true, false, false},
                                           BackKeyCase{"GameDuringPlay", On::game, true, true, true, true},
                                           BackKeyCase{"GameOnTitleMenu", On::game, true, false, false, true},
                                           BackKeyCase{"GameWithoutEngine", On::game, false, false, true, false},
                                           BackKeyCase{"DialogOverGame", On::dialog, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

enum class Platform { iOS, GooglePlay, Amazon, Desktop };

struct LinkCase {
  const char* name;
  Platform platform;
  bool deluxe;
  const char* ns;
  // What each operation opens or answers (empty: nothing).
  const char* rate;
  const char* paid;
  const char* store;
};
// The case prints as its name in test listings.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkTable : public ::testing::TestWithParam<LinkCase> {};

}  // namespace

// Rating page and store page follow the edition; the deluxe page is the same in both editions;
// the Amazon store is read when a link is opened; off the phones nothing opens.
TEST_P(LinkTable, OpensThePageOfPlatformStoreAndEdition) {
  const LinkCase& c = GetParam();
  const char* os = c.platform == Platform::iOS ? "iOS" : c.platform == Platform::Desktop ? "Linux" : "Android";
  DelegateWorld w(os, c.deluxe, c.platform == Platform::Amazon);
  EXPECT_EQ(w.delegate->APP_NAMESPACE(), c.ns);
  const bool opensSomething = c.platform != Platform::Desktop;
  EXPECT_EQ(w.delegate->openRateAppPage(), opensSomething);
  w.delegate->openPaidAppUrl();
  std::vector<std::string> expected;
  if (*c.rate) expected = {c.rate, c.paid};
  EXPECT_EQ(w.bridge.openedUrls, expected);
  EXPECT_EQ(w.delegate->getAppStoreUrl().value_or(""), c.store);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkTable,
    ::testing::Values(
        LinkCase{"IosFree", Platform::iOS, false, "brindlewick",
                 "itms-apps://itunes.apple.com/app/id910000101?action=write-review",
                 "itms-apps://itunes.apple.com/app/id910000102", "https://apps.apple.com/app/brindlewick/id910000101"},
        LinkCase{"IosDeluxe", Platform::iOS, true, "brindlewickdeluxe",
                 "itms-apps://itunes.apple.com/app/id910000102?action=write-review",
                 "itms-apps://itunes.apple.com/app/id910000102",
                 "https://apps.apple.com/app/brindlewick-deluxe/id910000102"},
        LinkCase{"GooglePlayFree", Platform::GooglePlay, false, "brindlewick",
                 "market://details?id=com.varnoke.brindlewick", "market://details?id=com.varnoke.brindlewickdeluxe",
                 "https://play.google.com/store/apps/details?id=com.varnoke.brindlewick"},
        LinkCase{"GooglePlayDeluxe", Platform::GooglePlay, true, "brindlewickdeluxe",
                 "market://details?id=com.varnoke.brindlewickdeluxe",
                 "market://details?id=com.varnoke.brindlewickdeluxe",
                 "https://play.google.com/store/apps/details?id=com.varnoke.brindlewickdeluxe"},
        LinkCase{"AmazonFree", Platform::Amazon, false, "brindlewick", "amzn://apps/android?p=com.varnoke.brindlewick",
                 "amzn://apps/android?p=com.varnoke.brindlewickdeluxe",
                 "https://www.amazon.com/s?i=mobile-apps&k=varnoke"},
        LinkCase{"AmazonDeluxe", Platform::Amazon, true, "brindlewickdeluxe",
                 "amzn://apps/android?p=com.varnoke.brindlewickdeluxe",
                 "amzn://apps/android?p=com.varnoke.brindlewickdeluxe",
                 "https://www.amazon.com/s?i=mobile-apps&k=varnoke"},
        LinkCase{"Desktop", Platform::Desktop, false, "brindlewick", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// iOS binds its six lifecycle events once and restarts the ad network on entering the
// foreground; Android's app-active event only logs; on the desktop the window's hide and show
// are the suspend and resume.
TEST(AppDelegateLifecycle, BindsThePlatformsEventsOnce) {
  DelegateWorld ios("iOS");
  ios.delegate->init();
  ios.delegate->init();
  EXPECT_EQ(ios.bridge.bindings, 6);
  EXPECT_FALSE(ios.activity);
  EXPECT_TRUE(ios.bridge.fire(AppEvent::willEnterForeground));
  EXPECT_TRUE(ios.logged("appWillEnterForeground"));
  EXPECT_EQ(ios.adRestarts, 1);
  EXPECT_FALSE(ios.bridge.pressBack());

  DelegateWorld android("Android");
  android.delegate->init();
  ASSERT_TRUE(android.activity);
  android.activity(true);
  EXPECT_TRUE(android.logged("appWillEnterForeground"));
  EXPECT_EQ(android.adRestarts, 0);
  EXPECT_TRUE(android.bridge.pressBack());

  // The desktop binds its Escape as the back key, under the same rule.
  DelegateWorld desktop("Linux");
  desktop.delegate->init();
  EXPECT_EQ(desktop.bridge.bindings, 1);
  EXPECT_TRUE(desktop.bridge.pressBack());
  ASSERT_TRUE(desktop.activity);
  desktop.activity(false);
  EXPECT_TRUE(desktop.logged("appDidEnterBackground"));
  EXPECT_FALSE(desktop.delegate->openUrl("https://www.varnoke.com/"));
  EXPECT_TRUE(desktop.bridge.openedUrls.empty());
  EXPECT_EQ(desktop.delegate->getDeviceTotalMemory(), std::nullopt);
  EXPECT_EQ(android.delegate->getDeviceTotalMemory(), std::optional<long>(0));
}

// The links are the settings' values: a changed store id, maker's page or seasonal page reaches
// every link built from it, and the delegate's social page is the social network's setting.
TEST(AppDelegateLinks, ComeFromTheServicesSettings) {
  game::AppDelegateSettings settings;
  settings.IOS_FREE_STORE_ID = "123";
  settings.TWITTER_URL = "https://example.test/micro";
  settings.APP_URL = "https://example.test/game/";
  game::FacebookSettings social;
  social.FAN_PAGE_WEB_URL = "https://example.test/fan";
  social.FAN_PAGE_WEB_URL_TEXT = "example.test/fan";
  DelegateWorld w("iOS", false, false, settings, social);
  EXPECT_TRUE(w.delegate->openRateAppPage());
  EXPECT_EQ(w.bridge.openedUrls,
            std::vector<std::string>{"itms-apps://itunes.apple.com/app/id123?action=write-review"});
  EXPECT_EQ(w.delegate->twitterUrl(), settings.TWITTER_URL);
  EXPECT_EQ(w.delegate->appUrl(), settings.APP_URL);
  EXPECT_EQ(w.delegate->getFBUrl(), social.FAN_PAGE_WEB_URL);
  EXPECT_EQ(w.delegate->getFBUrlText(), social.FAN_PAGE_WEB_URL_TEXT);
  EXPECT_EQ(w.delegate->forServices().appUrl(), settings.APP_URL);
}

// Over the channel each platform reaches its own bridge: iOS the application object, Android the
// helper; preferences by type on iOS and by key on Android; off the phones nothing is called and
// a preference reads false.
TEST(ChannelAppBridge, ReachesThePlatformsBridge) {
  struct Case {
    const char* os;
    std::vector<std::string> ops;
    engine::Json pref;
  };
  for (const Case& c :
       {Case{"iOS",
             {"VNKKESHAppIOS.openUrl", "VNKKESHAppIOS.getUserDefaultsProp", "VNKKESHAppIOS.setUserDefaultsProp"},
             "stored"},
        Case{"Android",
             {"VNKKESHHelper.openURL", "VNKKESHHelper.getSharedProp", "VNKKESHHelper.setSharedProp"},
             "stored"},
        Case{"Linux", {}, false}}) {
    SCOPED_TRACE(c.os);
    const vnk::VNK vnk = testenv::deviceProfile(c.os, 1024, 768);
    game::RecordingChannel channel;
    channel.answer("VNKKESHAppIOS", "openUrl", true);
    channel.answer("VNKKESHHelper", "openURL", true);
    channel.answer("VNKKESHAppIOS", "getUserDefaultsProp", "stored");
    channel.answer("VNKKESHHelper", "getSharedProp", "stored");
    game::ChannelAppBridge bridge(channel, vnk);
    vnk::BuildSwitches switches;
    engine::Log log;
    log.setSink([](std::string_view) {});
    AppDelegate delegate(AppDelegate::Services{vnk, switches, log, bridge, {}, {}, {}});
    EXPECT_EQ(delegate.openUrl("https://example.test/"), c.ops.size() > 0);
    EXPECT_EQ(delegate.getUserDefaultsProp("sound", "bool"), c.pref);
    delegate.setUserDefaultsProp("sound", true);
    EXPECT_EQ(channel.ops(), c.ops);
    if (std::string(c.os) == "iOS") {
      EXPECT_EQ(channel.calls()[1].args, (game::BridgeArgs{"sound", "bool"}));
    } else if (std::string(c.os) == "Android") {
      EXPECT_EQ(channel.calls()[1].args, game::BridgeArgs{"sound"});
    }
  }
}

// The desktop's native side opens nothing unless its setting allows web addresses, and never
// hands a store scheme to the system; a hidden window reads, on iOS, as resigning then entering
// the background, and the back key travels as the helper's event.
TEST(ChannelAppBridge, DesktopOpensNothingByDefaultAndTurnsWindowEventsIntoLifecycle) {
  engine::Log log;
  std::vector<std::string> lines;
  log.setSink([&](std::string_view l) { lines.emplace_back(l); });
  const vnk::VNK ios = testenv::deviceProfile("iOS", 1024, 768);
  game::DesktopChannel closed(log);
  EXPECT_FALSE(game::ChannelAppBridge(closed, ios).openUrl("https://www.varnoke.com/"));
  game::DesktopChannel allowed(log, {true});
  EXPECT_FALSE(game::ChannelAppBridge(allowed, ios).openUrl("market://details?id=com.varnoke.brindlewick"));

  game::ChannelAppBridge bridge(closed, ios);
  std::vector<AppEvent> seen;
  for (AppEvent e : {AppEvent::willResignActive, AppEvent::didEnterBackground, AppEvent::willEnterForeground,
                     AppEvent::didBecomeActive})
    bridge.setListener(e, [&seen, e] { seen.push_back(e); });
  bridge.onWindowShown(false);
  bridge.onWindowShown(true);
  EXPECT_EQ(seen, (std::vector<AppEvent>{AppEvent::willResignActive, AppEvent::didEnterBackground,
                                         AppEvent::willEnterForeground, AppEvent::didBecomeActive}));
  EXPECT_EQ(bridge.pressBack(), std::nullopt);
  bridge.setBackButtonListener([] { return false; });
  EXPECT_EQ(bridge.pressBack(), std::optional<bool>(false));
  for (const auto& l : lines) EXPECT_EQ(l.find("varnoke"), std::string::npos) << l;  // links are not logged
}
