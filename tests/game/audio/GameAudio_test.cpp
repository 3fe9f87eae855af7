/*
 * Plays the game's effects and music against a test rig and checks what reaches the mixer or, on
 * Android, the recorded platform calls. Effects and music in GameSounds share the rig's audio
 * object, where the tests set volumes and switch sounds off. Recorded starts, loads and calls add
 * up over the life of one GameSounds, so expected counts are running totals. Fades move on as
 * rig.run passes simulated seconds.
 */
#include <gtest/gtest.h>

#include "game/audio/GameAudio.h"
#include "game/audio/MusicManager.h"
#include "vnk/audio/AudioRig.h"

namespace {

using audiotest::AudioRig;
using game::GameAudio;
using game::MusicManager;

// A game's sounds on one platform, with a random generator whose first draw of 0..5 is `first`.
struct GameSounds {
  // Looks for a seed whose first draw equals the wanted number. The number must lie in 0..5, since
  // a match is what ends the loop.
  explicit GameSounds(const std::string& osBrand = "iOS", int first = 0) : rig(osBrand) {
    for (std::uint64_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      if (probe.integer(0, 5) == first) {
        // The probe is a separate generator, so random still has this draw to give when music.init
        // asks for it.
        random.seed(seed);
        break;
      }
    }
    rig.mixer->setDefaultLength(100);
    music.init();
  }
  // Members are built in this order, and the initializers of gameAudio and music use the ones
  // above them.
  AudioRig rig;
  engine::Random random;
  GameAudio gameAudio{*rig.audio, rig.profile, "brindlewick"};
  MusicManager music{gameAudio, rig.profile, random};
};

TEST(GameAudio, EffectsPlayTheirFilesAtFullVolumeAndAreDroppedWhenOff) {
  GameSounds g;
  g.rig.audio->setMasterSoundVolume(0.8);
  // Must stay in the order of kEffectNames, because index i picks both the call and the file name
  // expected for it.
  void (GameAudio::*ops[])() = {&GameAudio::playButtonSound,    &GameAudio::playSpringPullSound,
                                &GameAudio::playShootGiftSound, &GameAudio::playHitGiftSound,
                                &GameAudio::playLevelUpSound,   &GameAudio::playGameoverSound,
                                &GameAudio::playGiftImpactSound};
  for (std::size_t i = 0; i < 7; ++i) {
    (g.gameAudio.*ops[i])();
    ASSERT_EQ(g.rig.mixer->starts.size(), i + 1);
    EXPECT_EQ(g.rig.mixer->starts[i].path, std::string("res/audio/") + GameAudio::kEffectNames[i] + ".wav");
    EXPECT_DOUBLE_EQ(g.rig.mixer->starts[i].volume, 0.8);
  }
  g.rig.audio->enableSFX(false);
  for (auto op : ops) (g.gameAudio.*op)();
  EXPECT_EQ(g.rig.mixer->starts.size(), 7u);
}

TEST(GameAudio, OnAndroidEffectsPlayTheirPreloadedIds) {
  GameSounds g("Android");
  g.gameAudio.loadSoundForAndroids();
  const auto loads = g.rig.android.callsOf("loadSound");
  ASSERT_EQ(loads.size(), 7u);
  EXPECT_EQ(loads[3].file, "audio/hit-gift.ogg");
  g.gameAudio.playHitGiftSound();
  const auto plays = g.rig.android.callsOf("playSound");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].number, *g.gameAudio.hitGift);
  EXPECT_EQ(plays[0].loopCount, 0);
  // Distinct ids give the check above its meaning: with one shared id, playing the wrong effect
  // would pass too.
  EXPECT_NE(*g.gameAudio.hitGift, *g.gameAudio.hitButton);
  g.rig.audio->enableSFX(false);
  g.gameAudio.playGiftImpactSound();
  EXPECT_EQ(g.rig.android.callsOf("playSound").size(), 1u);
  EXPECT_TRUE(g.rig.mixer->starts.empty());
}

// Off Android the seven effects are loaded once and kept: their plays load nothing again.
TEST(GameAudio, EffectsKeptLoadedPlayWithoutLoadingAgain) {
  GameSounds g;
  g.gameAudio.keepEffectsLoaded();
  std::vector<std::string> files;
  for (const char* name : GameAudio::kEffectNames) files.push_back(std::string("res/audio/") + name + ".wav");
  EXPECT_EQ(g.rig.mixer->loads(), files);
  for (int round = 0; round < 2; ++round) {
    g.gameAudio.playHitGiftSound();
    g.gameAudio.playLevelUpSound();
    g.gameAudio.playButtonSound();
    g.rig.run(200.0);  // past their end: their nodes are pruned by the next plays
  }
  EXPECT_EQ(g.rig.mixer->loads(), files);
  EXPECT_EQ(g.rig.mixer->starts.size(), 6u);
}

// Every start plays the track read ahead before it: the first at init, each next one as the
// track before it starts.
TEST(MusicManager, EachStartPlaysTheTrackReadAheadBeforeIt) {
  for (int first = 0; first <= 5; ++first) {
    GameSounds g("iOS", first);
    for (int i = 0; i < 6; ++i) {
      ASSERT_EQ(g.rig.mixer->readsAhead().size(), static_cast<std::size_t>(i + 1)) << first;
      // Taken before start, because start reads the following track ahead and so changes the last
      // entry.
      const std::string ahead = g.rig.mixer->readsAhead().back();
      g.music.start();
      EXPECT_EQ(g.rig.mixer->starts.back().path, ahead) << first << " " << i;
      g.music.stop();
      // Outlasts the fade-out, so the stopped track is gone before the next one starts.
      g.rig.run(3.5);
    }
  }
}

TEST(MusicManager, RotationFromADrawnThreeGivesFourFiveOne) {
  GameSounds g("iOS", 3);
  // The drawn number counts as the track before the first start: each start steps on by one, and
  // from 5 it wraps to 1, not 0.
  EXPECT_EQ(g.music.trackNumber, 3);
  std::vector<std::string> started;
  for (int i = 0; i < 3; ++i) {
    g.music.start();
    started.push_back(g.rig.mixer->starts.back().path);
    g.music.stop();
    g.rig.run(3.5);
  }
  EXPECT_EQ(started,
            (std::vector<std::string>{"res/audio/track4.mp3", "res/audio/track5.mp3", "res/audio/track1.mp3"}));
  EXPECT_EQ(g.rig.nodeCount(), 0);
}

// init draws 0..5 and start steps on: 0 and 5 both lead to track 1, while 1 to 4 lead to tracks 2
// to 5. Track 1 so gets two of the six draws, about 2000 of the 6000 runs.
TEST(MusicManager, FirstTrackIsTrackOneAboutAThirdOfTheTime) {
  GameSounds g;
  g.rig.audio->enableMusic(false);  // the rotation moves on; nothing needs to play
  std::vector<int> firsts(6, 0);
  const int runs = 6000;
  for (int seed = 1; seed <= runs; ++seed) {
    g.random.seed(static_cast<std::uint64_t>(seed));
    g.music.init();
    ASSERT_GE(g.music.trackNumber, 0);
    ASSERT_LE(g.music.trackNumber, 5);
    g.music.start();
    ++firsts[static_cast<std::size_t>(g.music.trackNumber)];
  }
  EXPECT_EQ(firsts[0], 0);
  EXPECT_NEAR(static_cast<double>(firsts[1]) / runs, 2.0 / 6.0, 0.02);
  for (int t = 2; t <= 5; ++t)
    EXPECT_NEAR(static_cast<double>(firsts[static_cast<std::size_t>(t)]) / runs, 1.0 / 6.0, 0.02) << t;
}

TEST(MusicManager, NewGameFadesTheOldTrackOutWhileTheNextFadesIn) {
  GameSounds g("iOS", 0);
  g.rig.audio->setMasterMusicVolume(0.8);
  g.music.start();
  // Keeps the sound itself, as its node is gone by the time isPlaying is checked.
  auto first = g.rig.sounds().getSoundNode("track1.mp3")->sound;
  EXPECT_TRUE(first->isLooping());
  g.rig.run(10.0);
  EXPECT_DOUBLE_EQ(g.rig.mixerVolume("track1.mp3"), 0.8);

  // stop goes first because it acts on the current trackNumber, which start moves on.
  g.music.stop();
  g.music.start();
  g.rig.run(1.0);
  // One second in, the old track is halfway through its 2 s fade-out, 0.8 * 0.5 = 0.4, and the new
  // one is a tenth into its 10 s fade-in, 0.8 * 0.1 = 0.08.
  EXPECT_NEAR(g.rig.mixerVolume("track1.mp3"), 0.4, 0.02);
  EXPECT_NEAR(g.rig.mixerVolume("track2.mp3"), 0.08, 0.02);
  g.rig.run(1.0);
  EXPECT_DOUBLE_EQ(g.rig.mixerVolume("track1.mp3"), 0.0);
  // By 3.05 s after stop the silent track must have been stopped and its node removed.
  g.rig.run(1.05);
  EXPECT_EQ(g.rig.sounds().getSoundNode("track1.mp3"), nullptr);
  EXPECT_FALSE(first->isPlaying());
  g.rig.run(7.0);
  EXPECT_DOUBLE_EQ(g.rig.mixerVolume("track2.mp3"), 0.8);
}

TEST(MusicManager, MusicOffDropsTheTrackAndStoppingNothingIsHarmless) {
  GameSounds g("iOS", 0);
  g.music.stop();  // names track0: nothing is tracked under it
  g.rig.audio->enableMusic(false);
  g.music.start();
  EXPECT_EQ(g.music.trackNumber, 1);
  EXPECT_TRUE(g.rig.mixer->starts.empty());
  EXPECT_EQ(g.rig.nodeCount(), 0);
}

TEST(MusicManager, PauseKeepsTheTrackAndResumeContinuesIt) {
  GameSounds g("iOS", 1);
  g.music.start();
  g.rig.run(10.0);
  g.music.pause();
  auto node = g.rig.sounds().getSoundNode("track2.mp3");
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->sound->isPaused());
  g.music.resume();
  EXPECT_TRUE(node->sound->isPlaying());
  EXPECT_EQ(g.rig.mixer->starts.size(), 1u);
}

TEST(MusicManager, AndroidAddressesTracksAsRawResourcesWithoutType) {
  GameSounds g("Android", 2);
  g.rig.audio->setMasterMusicVolume(0.5);
  g.music.start();
  const auto loads = g.rig.android.callsOf("loadMusic");
  // init and start together make this one load, for track 3: the drawn 2 plus one.
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].file, "android.resource://com.varnoke.brindlewick/raw/track3");
  EXPECT_EQ(loads[0].file, g.gameAudio.ANDROID_RES_RAW_PATH() + "track3");
  // Ten steps a second apart (a tenth of the 10 s fade), ending at the music level.
  g.rig.run(10.0);
  const auto v = g.rig.android.callsOf("setMusicVolume");
  ASSERT_EQ(v.size(), 10u);
  EXPECT_DOUBLE_EQ(v.back().left, 0.5);
  g.music.stop();
  g.rig.run(0.2 * 10);
  EXPECT_EQ(g.rig.android.callsOf("stopMusic").size(), 1u);
  // pause still names the current track, so the call goes out even though that track has already
  // stopped.
  g.music.pause();
  ASSERT_EQ(g.rig.android.callsOf("pauseMusic").size(), 1u);
  EXPECT_EQ(g.rig.android.callsOf("pauseMusic")[0].file, loads[0].file);
  g.music.resume();
  EXPECT_EQ(g.rig.android.callsOf("playMusic").size(), 1u);
  EXPECT_TRUE(g.rig.mixer->starts.empty());

  GameSounds ios("iOS", 2);
  ios.music.start();
  EXPECT_EQ(ios.rig.mixer->starts.back().path, "res/audio/track3.mp3");
}

}  // namespace
