/*
 * Checks the desktop build of the Android audio component by reading channel volumes back from a
 * fake mixer. The rig joins mixer, audio system and component, and most tests call the component
 * directly. The last one puts the whole facade on top and steps the action tree and the system by
 * hand, so a fade is followed from the request down to the mixer.
 */
#include <gtest/gtest.h>

#include "vnk/audio/DesktopAndroidAudio.h"
#include "vnk/audio/AudioRig.h"

namespace {

constexpr const char* kTrack3 = "android.resource://com.varnoke.brindlewick/raw/track3";

// The log is declared first, so it is destroyed last, after the system and the component that were
// handed it. `mixer` owns nothing: the system takes the back end over, and the raw pointer is good
// for as long as the system lives.
struct DesktopAudioRig {
  DesktopAudioRig() {
    auto owned = std::make_unique<engine::FakeAudioBackend>();
    mixer = owned.get();
    system = engine::AudioSystem::create(std::move(owned), &log);
    native = std::make_unique<vnk::DesktopAndroidAudio>(system, "res", log);
    // The argument is the stream limit; a later call may lower it, as the effects test does with
    // 3.
    native->init(30);
  }
  double volumeOf(const std::string& path) const {
    for (int c = 0; c < mixer->channelCount(); ++c) {
      if (mixer->pathOn(c) == path) return mixer->volume(c);
    }
    // -1 tells a file that is on no channel from one that plays at volume 0.
    return -1;
  }
  engine::Log log;
  engine::FakeAudioBackend* mixer = nullptr;
  std::shared_ptr<engine::AudioSystem> system;
  std::unique_ptr<vnk::DesktopAndroidAudio> native;
};

TEST(DesktopAndroidAudio, RawResourcesResolveToPackagedOggFiles) {
  DesktopAudioRig rig;
  // For a raw resource the last path segment counts: track3 becomes audio/track3.ogg under the
  // root. A relative path just gets the root put before it.
  EXPECT_EQ(rig.native->resolve(kTrack3), "res/audio/track3.ogg");
  EXPECT_EQ(rig.native->resolve("audio/hit-gift.ogg"), "res/audio/hit-gift.ogg");
}

TEST(DesktopAndroidAudio, MusicPlayersPerFileFollowVolumesPauseAndStop) {
  DesktopAudioRig rig;
  rig.mixer->setDefaultLength(100);
  rig.native->loadMusic(0, kTrack3, true, 0.4, 0.4);
  EXPECT_TRUE(rig.native->isMusicPlayerExist(kTrack3));
  EXPECT_TRUE(rig.native->isMusicPlaying(kTrack3));
  EXPECT_TRUE(rig.native->isMusicLooping(kTrack3));
  EXPECT_DOUBLE_EQ(rig.volumeOf("res/audio/track3.ogg"), 0.4);
  rig.native->setMusicVolume(kTrack3, 0.2, 0.2);
  EXPECT_DOUBLE_EQ(rig.volumeOf("res/audio/track3.ogg"), 0.2);
  rig.native->updateMusicVolume(1, 0.9, 0.9);  // another channel: untouched
  EXPECT_DOUBLE_EQ(rig.volumeOf("res/audio/track3.ogg"), 0.2);
  rig.native->updateMusicVolume(0, 0.7, 0.7);
  EXPECT_DOUBLE_EQ(rig.volumeOf("res/audio/track3.ogg"), 0.7);
  rig.native->pauseAllMusics();
  EXPECT_FALSE(rig.native->isMusicPlaying(kTrack3));
  rig.native->resumeAllMusics();
  EXPECT_TRUE(rig.native->isMusicPlaying(kTrack3));
  rig.native->stopMusic(kTrack3);
  EXPECT_FALSE(rig.native->isMusicPlaying(kTrack3));
  // Stopping keeps the player, so it can start again without a second loadMusic. Unloading is what
  // removes it and leaves no channel busy.
  rig.native->playMusic(kTrack3);
  EXPECT_TRUE(rig.native->isMusicPlaying(kTrack3));
  rig.native->unloadMusic(kTrack3);
  EXPECT_FALSE(rig.native->isMusicPlayerExist(kTrack3));
  EXPECT_EQ(rig.mixer->busyChannels(), 0);
}

TEST(DesktopAndroidAudio, EffectsPlayByIdAsStreamsWithinTheStreamLimit) {
  DesktopAudioRig rig;
  rig.mixer->failLoad("res/audio/none.ogg");
  EXPECT_EQ(rig.native->loadSound("audio/none.ogg", true), 0);
  const int id = rig.native->loadSound("audio/hit-gift.ogg", true);
  ASSERT_GT(id, 0);
  // An unknown id answers 0, as a failed load does, so real ids and streams lie above 0.
  EXPECT_EQ(rig.native->playSound(id + 100, 0, 1.0), 0);
  rig.native->init(3);
  int last = 0;
  // Five plays against a limit of 3 leave three streams. The newest is among them, since stopping
  // it brings the count down to 2.
  for (int i = 0; i < 5; ++i) last = rig.native->playSound(id, 0, 0.6);
  EXPECT_GT(last, 0);
  EXPECT_EQ(rig.native->liveStreams(), 3);
  EXPECT_DOUBLE_EQ(rig.volumeOf("res/audio/hit-gift.ogg"), 0.6);
  rig.native->stopSound(last);
  EXPECT_EQ(rig.native->liveStreams(), 2);
}

TEST(DesktopAndroidAudio, FacadeFadeStepsReachTheMixerThroughTheStandIn) {
  DesktopAudioRig rig;
  rig.mixer->setDefaultLength(100);
  engine::ActionTree tree;
  vnk::VNKTimer timer{tree};
  vnk::VNK android(vnk::DeviceEnvironment{"Android", "9", 1280, 800, {}, {}, {}, {}});
  vnk::VnKAudio audio(android, rig.system, tree, timer, *rig.native, rig.log, "res");
  audio.init();
  audio.setMasterMusicVolume(0.5);
  audio.playMusic(
      {.file = kTrack3, .channel = vnk::VnKAudio::CHANNEL_MUSIC, .loop = true, .fadeIn = true, .seconds = 10.0});
  std::vector<double> heard;
  for (int second = 0; second < 12; ++second) {
    // The level is read before the second's 60 frames run, so heard[0] is what playMusic set by
    // itself, before any time passed.
    heard.push_back(rig.volumeOf("res/audio/track3.ogg"));
    for (int i = 0; i < 60; ++i) {
      tree.step(audiotest::kStep);
      rig.system->update(audiotest::kStep);
    }
  }
  // Ten seconds make ten steps, one a second, each a tenth of the master 0.5: 0.05 at once, 0.10
  // after a second, 0.5 in heard[9]. The two later readings show that the level then holds.
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(heard[static_cast<std::size_t>(k)], 0.05 * (k + 1), 1e-9) << k;
  EXPECT_NEAR(heard[10], 0.5, 1e-9);
  EXPECT_NEAR(heard[11], 0.5, 1e-9);
}

}  // namespace
