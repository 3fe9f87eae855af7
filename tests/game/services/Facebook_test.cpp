/*
 * Tests the Facebook wrapper from both sides: the calls it makes are read from the recording
 * channel, and events are emitted as the native bridge would send them. A session starts with
 * init, which binds the events, then a login event, after which permissions are fetched and posts,
 * scores and lists can be requested. Callbacks are kept until their answer arrives and then run
 * once. Android payloads are JSON text and iOS payloads ready values, so helpers and expectations
 * differ by platform.
 */
#include "game/services/Facebook.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/services/ServiceRig.h"

namespace {

using engine::Json;
using game::BridgeArgs;
using game::Facebook;
using game::FacebookBridge;
using servicetest::ServiceRig;

struct FacebookRig : ServiceRig {
  explicit FacebookRig(std::string_view platform) : ServiceRig(platform) { make(); }

  // A fresh wrapper over the same folder, as the next run makes it.
  void make() {
    facebook = std::make_unique<Facebook>(vnk, game::FacebookSettings{}, "brindlewick", appDelegate,
                                          bridges.facebookIOS, bridges.facebookAndroid, state, gameData, log);
    // The answer has to be set before init, whose result follows from what the bridge returns.
    channel.answer(bridgeName(), "init", true);
    EXPECT_TRUE(facebook->init());
  }
  std::string bridgeName() const { return vnk.isiOS() ? "VNKKESHFacebookIOS" : "VNKKESHFacebookAndroid"; }
  bool emit(const char* event, const BridgeArgs& payload = {}) { return channel.emit(bridgeName(), event, payload); }
  void logIn() {
    // The login event makes the wrapper fetch permissions; clearing drops that call, so a test's
    // own calls start at index 0.
    ASSERT_TRUE(emit(FacebookBridge::DID_LOGIN));
    channel.clear();
  }
  void grantPublishing() {
    // Android gets a string holding JSON text, iOS a list with one object.
    ASSERT_TRUE(emit(FacebookBridge::RETRIEVED_PERMISSIONS,
                     {vnk.isAndroid() ? Json(R"({"publish_actions":1})") : Json::array({{{"publish_actions", 1}}})}));
  }

  std::unique_ptr<Facebook> facebook;
};

TEST(Facebook, SilentPostSendsTheFourPairsThroughTheGraphAndCallsNoCallback) {
  FacebookRig rig("iOS");
  rig.logIn();
  rig.grantPublishing();
  int called = 0;
  rig.facebook->publish(
      std::nullopt, "I cleared level 4! ", std::nullopt, std::nullopt, "", [&] { ++called; }, [&] { ++called; }, true);
  ASSERT_EQ(rig.channel.calls().size(), 1u);
  const auto& call = rig.channel.calls()[0];
  EXPECT_EQ(call.op, "graphRequest");
  // After the path and method comes the number of pairs, 4, then each pair as name and value.
  EXPECT_EQ(call.args, (BridgeArgs{"me/feed", "POST", 4, "name", "Brindlewick", "message", "I cleared level 4! ",
                                   "link", "https://example.test/brindlewick/", "picture",
                                   "https://www.varnoke.com/social-connect/bwk/icon.png"}));
  rig.emit(FacebookBridge::RETRIEVED_GRAPH_REQUEST_DATA, {Json::array()});
  rig.emit(FacebookBridge::PUBLISH_DIALOG_CLOSED, {true});
  EXPECT_EQ(called, 0);
}

TEST(Facebook, EachAnswerRunsItsCallbackOnceAndLeavesTheOtherOutcomeStored) {
  FacebookRig rig("Android");
  rig.logIn();
  int success = 0;
  int failure = 0;
  rig.facebook->publish(
      std::nullopt, "M", std::nullopt, std::nullopt, "", [&] { ++success; }, [&] { ++failure; }, false);
  EXPECT_EQ(rig.channel.ops(), (std::vector<std::string>{"VNKKESHFacebookAndroid.publish"}));
  rig.emit(FacebookBridge::PUBLISH_DIALOG_CLOSED, {true});
  // The repeated answer finds no callback left, so the count stays at 1.
  rig.emit(FacebookBridge::PUBLISH_DIALOG_CLOSED, {true});
  EXPECT_EQ(success, 1);
  // The failure callback from the same post is still stored and takes this later refusal.
  rig.emit(FacebookBridge::PUBLISH_DIALOG_CLOSED, {false});
  rig.emit(FacebookBridge::PUBLISH_DIALOG_CLOSED, {false});
  EXPECT_EQ(failure, 1);

  int friendsCalls = 0;
  rig.facebook->getFriends([&](const Json&) { ++friendsCalls; });
  rig.emit(FacebookBridge::RETRIEVED_FRIENDS, {R"({"data":[]})"});
  rig.emit(FacebookBridge::RETRIEVED_FRIENDS, {R"({"data":[]})"});
  EXPECT_EQ(friendsCalls, 1);
}

TEST(Facebook, LoginEventsAndRepeatedLogins) {
  FacebookRig rig("iOS");
  int logins = 0;
  rig.facebook->login([&] { ++logins; });
  EXPECT_EQ(rig.channel.ops().back(), "VNKKESHFacebookIOS.login");
  rig.emit(FacebookBridge::DID_LOGIN);
  // The permission record is refreshed after the login.
  EXPECT_EQ(rig.channel.ops().back(), "VNKKESHFacebookIOS.getPermissions");
  rig.channel.clear();
  // A second login event in the same session must neither run the callback again nor fetch the
  // permissions again.
  rig.emit(FacebookBridge::DID_LOGIN);
  EXPECT_EQ(logins, 1);
  EXPECT_TRUE(rig.channel.calls().empty());

  rig.lines.clear();
  // Logged in already, so this writes one log line and does not run the callback.
  rig.facebook->login([&] { ++logins; });
  EXPECT_TRUE(rig.channel.calls().empty());
  EXPECT_EQ(logins, 1);
  ASSERT_EQ(rig.lines.size(), 1u);
  EXPECT_NE(rig.lines[0].find(">>>> FB logged in already!"), std::string::npos);
}

TEST(Facebook, SendScoreAsksForThePermissionOncePerInstallation) {
  FacebookRig rig("iOS");
  rig.logIn();
  // A score of 0 or none at all ends here, before the permission is asked for.
  rig.facebook->sendScore(0);
  rig.facebook->sendScore(std::nullopt);
  EXPECT_TRUE(rig.channel.calls().empty());

  // The first real score asks for the permission, and the flag is saved before any answer comes,
  // so quitting in between does not bring the question back.
  rig.facebook->sendScore(5);
  EXPECT_EQ(rig.reloadedState().askedForFBPublishPermissions(), std::optional<bool>(true));
  ASSERT_EQ(rig.channel.ops(), (std::vector<std::string>{"VNKKESHFacebookIOS.requestPermissions"}));
  // The leading 1 is the number of permission names that follow.
  EXPECT_EQ(rig.channel.calls()[0].args, (BridgeArgs{1, "publish_actions"}));
  rig.channel.clear();
  rig.emit(FacebookBridge::REQUESTED_PERMISSIONS);  // refused: the record still grants nothing
  EXPECT_EQ(rig.channel.ops(),
            (std::vector<std::string>{"VNKKESHFacebookIOS.getPermissions", "VNKKESHFacebookIOS.sendScore"}));
  // The held score goes out after the permissions are fetched again, although they grant nothing.
  EXPECT_EQ(rig.channel.calls()[1].args, (BridgeArgs{5.0}));

  // The next run reads the flag back and sends at once, without the permission.
  rig.state = rig.reloadedState();
  rig.make();
  rig.logIn();
  rig.facebook->sendScore(8);
  EXPECT_EQ(rig.channel.ops(), (std::vector<std::string>{"VNKKESHFacebookIOS.sendScore"}));
}

TEST(Facebook, UnansweredPermissionRequestIsForgottenAtLogout) {
  FacebookRig rig("iOS");
  rig.logIn();
  // The callbacks add 1, 10 and 100, so the final sum tells which of them ran.
  int answered = 0;
  rig.facebook->requestPublishPermissions([&] { ++answered; });
  // A request is already pending, so this one makes no further bridge call and its callback is not
  // run.
  rig.facebook->requestPublishPermissions([&] { answered += 10; });
  EXPECT_EQ(rig.channel.callsOf("requestPermissions").size(), 1u);

  rig.emit(FacebookBridge::DID_LOGOUT);
  EXPECT_FALSE(rig.facebook->inRequestPublishPermissions());
  rig.logIn();
  rig.facebook->requestPublishPermissions([&] { answered += 100; });
  // The channel was cleared by logIn, so this 1 is the new request alone.
  EXPECT_EQ(rig.channel.callsOf("requestPermissions").size(), 1u);
  rig.emit(FacebookBridge::REQUESTED_PERMISSIONS);
  EXPECT_EQ(answered, 100);
}

struct PayloadCase {
  const char* name;
  Json payload;
  bool granted;
};
// The case prints as its name in test listings.
void PrintTo(const PayloadCase& c, std::ostream* os) { *os << c.name; }

class AndroidPermissions : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(AndroidPermissions, PayloadIsDecodedWithoutThrowing) {
  FacebookRig rig("Android");
  rig.logIn();
  // Starts as a string, so the object check below fails if the callback is not run.
  Json received = "not called";
  rig.facebook->getPermissions([&](const Json& record) { received = record; });
  EXPECT_NO_THROW(rig.emit(FacebookBridge::RETRIEVED_PERMISSIONS, {GetParam().payload}));
  EXPECT_EQ(rig.facebook->hasPublishPermission(), GetParam().granted);
  EXPECT_TRUE(received.is_object());
}

// A payload grants the permission when it is text that parses to an object with publish_actions
// set to 1. The others, down to a bare number or null, must give an object without the grant, not
// an exception.
INSTANTIATE_TEST_SUITE_P(Payloads, AndroidPermissions,
                         ::testing::Values(PayloadCase{"Granted", R"({"publish_actions":1})", true},
                                           PayloadCase{"Declined", R"({"publish_actions":0})", false},
                                           PayloadCase{"Truncated", R"({"publish_actions":1)", false},
                                           PayloadCase{"NotJson", "<html>", false},
                                           PayloadCase{"AList", "[1,2]", false}, PayloadCase{"NotText", Json(7), false},
                                           PayloadCase{"Missing", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Facebook, MalformedAndroidListsAndPictureRecordsAreNoPayload) {
  FacebookRig rig("Android");
  rig.logIn();
  std::vector<Json> lists;
  // The first text has a list under data. In the others data is an object, the text is broken, or
  // data is missing, and the callback still runs, with null.
  for (const char* text : {R"({"data":[{"id":"1"}]})", R"({"data":{"id":"1"}})", "{", R"({"paging":{}})"}) {
    rig.facebook->getFriends([&](const Json& list) { lists.push_back(list); });
    rig.emit(FacebookBridge::RETRIEVED_FRIENDS, {text});
  }
  EXPECT_EQ(lists, (std::vector<Json>{Json::array({{{"id", "1"}}}), nullptr, nullptr, nullptr}));

  // The picture address is read level by level; a missing or wrong level gives no address.
  const std::vector<std::pair<Json, std::string>> users = {
      {{{"id", "7"}, {"picture", {{"data", {{"url", "https://pic.test/7.jpg"}}}}}}, "https://pic.test/7.jpg"},
      {{{"id", "7"}, {"picture", "https://pic.test/7.jpg"}}, ""},
      {{{"id", "7"}, {"picture", {{"data", nullptr}}}}, ""},
      {{{"id", "7"}}, ""}};
  for (const auto& [user, address] : users) {
    rig.channel.clear();
    EXPECT_NO_THROW(rig.facebook->getProfilePicture(user, true, nullptr));
    ASSERT_EQ(rig.channel.calls().size(), 1u);
    EXPECT_EQ(rig.channel.calls()[0].args, (BridgeArgs{"7", address, true}));
  }
}

// The unbound user handler keeps the record it is handed, decoded on Android, and calls nothing.
TEST(Facebook, RetrievedUserBecomesTheUserRecord) {
  for (const char* platform : {"iOS", "Android"}) {
    SCOPED_TRACE(platform);
    FacebookRig rig(platform);
    int called = 0;
    rig.facebook->getUserDetails(std::nullopt, [&](const Json&) { ++called; });
    const Json user = {{"first_name", "Ada"}, {"id", "7"}};
    // Called directly, not through an event, and with text on Android, where the record is decoded
    // first.
    rig.facebook->onFBDidRetrieveUser({std::string(platform) == "Android" ? Json(user.dump()) : user});
    EXPECT_EQ(rig.facebook->getFirstname(), "Ada");
    EXPECT_EQ(rig.facebook->getUserId(), "7");
    EXPECT_EQ(called, 0);
    // An empty argument list replaces the record, so the earlier name must not linger.
    rig.facebook->onFBDidRetrieveUser({});
    EXPECT_EQ(rig.facebook->getFirstname(), "");
  }
}

TEST(Facebook, FanPageFallsBackToTheWebAddress) {
  FacebookRig rig("iOS");
  const game::FacebookSettings& s = rig.facebook->settings;
  // The app address has no answer set and so fails, which sends the attempt on to the web address.
  rig.appDelegate.answers[s.FAN_PAGE_WEB_URL] = true;
  EXPECT_TRUE(rig.facebook->openFanPage());
  EXPECT_EQ(rig.appDelegate.opened, (std::vector<std::string>{s.FAN_PAGE_APP_URL, s.FAN_PAGE_WEB_URL}));
  rig.appDelegate.opened.clear();
  rig.appDelegate.answers[s.FAN_PAGE_APP_URL] = true;
  EXPECT_TRUE(rig.facebook->openFanPage());
  EXPECT_EQ(rig.appDelegate.opened, (std::vector<std::string>{s.FAN_PAGE_APP_URL}));
}

TEST(Facebook, InitBindsEachPlatformsEventsThenStartsTheBridge) {
  FacebookRig ios("iOS");
  // SELECTED_FRIENDS is bound on iOS and not on Android, REQUEST_DIALOG_CLOSED the other way
  // round, although one type names both.
  EXPECT_TRUE(ios.channel.isBound("VNKKESHFacebookIOS", FacebookBridge::SELECTED_FRIENDS));
  EXPECT_FALSE(ios.channel.isBound("VNKKESHFacebookIOS", FacebookBridge::REQUEST_DIALOG_CLOSED));
  EXPECT_EQ(ios.channel.calls()[0].args, (BridgeArgs{"", "xxxxxxx", "brindlewick"}));
  FacebookRig android("Android");
  EXPECT_FALSE(android.channel.isBound("VNKKESHFacebookAndroid", FacebookBridge::SELECTED_FRIENDS));
  EXPECT_TRUE(android.channel.isBound("VNKKESHFacebookAndroid", FacebookBridge::REQUEST_DIALOG_CLOSED));

  // A bridge that does not start drops the init callback.
  ServiceRig rig("iOS");
  Facebook facebook(rig.vnk, {}, "brindlewick", rig.appDelegate, rig.bridges.facebookIOS, rig.bridges.facebookAndroid,
                    rig.state, rig.gameData, rig.log);
  int called = 0;
  EXPECT_FALSE(facebook.init([&](bool) { ++called; }));
  // The events stay bound after the failed start, so a login event is still taken in while the
  // dropped callback does not run.
  rig.channel.emit("VNKKESHFacebookIOS", FacebookBridge::DID_LOGIN);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(facebook.isLoggedIn());
}

}  // namespace
