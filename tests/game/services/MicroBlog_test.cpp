/*
 * Checks that sharing and posting end in the right native bridge call for each platform, and that
 * login callbacks fire once. One rig puts the share services and the micro-blog client over the
 * same recording channel, so a test can emit a native event and then read back the calls made. The
 * client's init comes before an emitted event because it binds the events it listens to. The
 * channel is cleared after that setup, which keeps the init call out of the compared lists.
 */
#include <gtest/gtest.h>

#include "game/services/Share.h"
#include "game/services/Twitter.h"
#include "game/services/ServiceRig.h"

namespace {

using game::BridgeArgs;
using servicetest::ServiceRig;

constexpr const char* kLink = "https://example.test/brindlewick/";

struct MicroBlogRig : ServiceRig {
  explicit MicroBlogRig(std::string_view platform, bool deluxe = false) : ServiceRig(platform, deluxe) {}
  // The base rig is fully built before these members, including its constructor body, so deluxe()
  // already reads the switch that body has set.
  game::Share share{vnk,   appDelegate,      deluxe() ? "brindlewickdeluxe" : "brindlewick",
                    kLink, bridges.shareIOS, bridges.shareAndroid};
  game::Twitter twitter{vnk, {}, kLink, bridges.twitterAndroid, log};
  bool deluxe() const { return switches.BUILD_DELUXE_VERSION; }

  // The game's post: iOS through the share services; Android through the micro-blog client,
  // logging in first when needed and posting again once logged in.
  void post(const std::string& message) {
    // A desktop rig is not iOS either, so its post takes the client path and ends in login, where
    // the Share test expects no recorded call.
    if (vnk.isiOS()) {
      share.postPhotoTwitter(message, std::nullopt, std::nullopt, nullptr, nullptr, nullptr);
    } else if (twitter.isLoggedIn()) {
      twitter.tweetPhoto(message, std::nullopt, std::nullopt, nullptr, nullptr);
    } else {
      // The message is captured by value because login completes on a later event, when the
      // caller's string may be gone. The rig itself is captured by pointer and must outlive the
      // login.
      twitter.login([this, message] { post(message); }, nullptr);
    }
  }
};

struct TextCase {
  const char* name;
  const char* platform;
  const char* op;
};
// The case prints as its name in test listings.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class MicroBlogText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MicroBlogText, PostIsTheMessageFollowedDirectlyByTheLink) {
  MicroBlogRig rig(GetParam().platform);
  rig.twitter.init();
  // Being logged in lets the Android case post at once. The iOS branch of post does not ask the
  // client, so the event makes no difference there.
  rig.channel.emit("VNKKESHTwitterAndroid", "DID_LOGIN");
  rig.channel.clear();
  rig.post("I cleared level 4 of Brindlewick! ");
  ASSERT_EQ(rig.channel.ops(), (std::vector<std::string>{GetParam().op}));
  // The message ends in its own space and the link follows with nothing added. With both optionals
  // left out, the link also travels as a separate argument and the last one is empty.
  EXPECT_EQ(rig.channel.calls()[0].args,
            (BridgeArgs{std::string("I cleared level 4 of Brindlewick! ") + kLink, kLink, ""}));
}

INSTANTIATE_TEST_SUITE_P(Platforms, MicroBlogText,
                         ::testing::Values(TextCase{"iOS", "iOS", "VNKKESHShareIOS.postPhotoTwitter"},
                                           TextCase{"Android", "Android", "VNKKESHTwitterAndroid.tweetPhoto"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Twitter, AndroidPostWhileLoggedOutLogsInThenPostsOnce) {
  MicroBlogRig rig("Android");
  rig.twitter.init();
  ASSERT_EQ(rig.channel.calls().size(), 1u);  // init, after the three events were bound
  EXPECT_TRUE(rig.channel.isBound("VNKKESHTwitterAndroid", "DID_TWEET_PHOTO"));
  rig.channel.clear();
  rig.post("M ");
  EXPECT_EQ(rig.channel.ops(), (std::vector<std::string>{"VNKKESHTwitterAndroid.login"}));
  rig.channel.emit("VNKKESHTwitterAndroid", "DID_LOGIN");
  // The second event proves that the stored callback is dropped after its first use: a kept one
  // would add another tweetPhoto to the list.
  rig.channel.emit("VNKKESHTwitterAndroid", "DID_LOGIN");
  EXPECT_EQ(rig.channel.ops(),
            (std::vector<std::string>{"VNKKESHTwitterAndroid.login", "VNKKESHTwitterAndroid.tweetPhoto"}));

  rig.lines.clear();
  rig.twitter.login(nullptr, nullptr);
  ASSERT_EQ(rig.lines.size(), 1u);
  EXPECT_NE(rig.lines[0].find(">>> twitter logged in already"), std::string::npos);
}

TEST(Twitter, FailedLoginCallsTheFailureOnceAndForgetsBoth) {
  MicroBlogRig rig("Android");
  rig.twitter.init();
  int ok = 0;
  int failed = 0;
  rig.twitter.login([&] { ++ok; }, [&] { ++failed; });
  rig.channel.emit("VNKKESHTwitterAndroid", "FAILED_LOGIN");
  // After the first failure both callbacks are gone, so neither a repeated failure nor a late
  // success may change the counts.
  rig.channel.emit("VNKKESHTwitterAndroid", "FAILED_LOGIN");
  rig.channel.emit("VNKKESHTwitterAndroid", "DID_LOGIN");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(ok, 0);
  // Logged out, a post does nothing.
  MicroBlogRig out("Android");
  out.twitter.tweetPhoto("M", std::nullopt, std::nullopt, nullptr, nullptr);
  EXPECT_TRUE(out.channel.calls().empty());
}

TEST(Share, SheetPicturesAndDefaultLinkPerPlatformAndEdition) {
  MicroBlogRig ios("iOS");
  ios.share.share("facebook", "T", "M", std::nullopt, "anything.png");
  // On iOS the service name leads, the missing link becomes the delegate's store address, and the
  // given picture name is replaced by a fixed one for this service.
  EXPECT_EQ(ios.channel.calls()[0].args,
            (BridgeArgs{"facebook", "T", "M", "https://example.test/store", "socialsharing-facebook-image.jpg"}));
  MicroBlogRig android("Android", true);
  android.share.share("facebook", "T", "M", "https://l.test", "anything.png");
  // On Android the service name is dropped and a given link is kept. The picture is again not the
  // caller's but a resource address containing the edition's name.
  EXPECT_EQ(
      android.channel.calls()[0].args,
      (BridgeArgs{"T", "M", "https://l.test", "android.resource://com.varnoke.brindlewickdeluxe/drawable/icon.png"}));
  MicroBlogRig desktop("Desktop");
  desktop.share.share("facebook", "T", "M", std::nullopt, "");
  desktop.post("M");
  EXPECT_TRUE(desktop.channel.calls().empty());
}

}  // namespace
