/*
 * Exercises the sound facade over both of its back ends: the engine's, seen through the fake
 * mixer's loads, starts and volumes, and Android's, seen through the calls a recording component
 * keeps. The OS brand given to the rig picks the back end. Small helpers build the requests, and
 * rig.run then steps time by whole frames, so fades, delayed deletions and the ends of sounds fall
 * at known moments. Apart from the test of init itself, the tests play without calling init first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "vnk/audio/AudioRig.h"

namespace {

using audiotest::AudioRig;
using vnk::FadeInRequest;
using vnk::PlayRequest;
using vnk::StopRequest;
using vnk::VnKAudio;

// A looping track on the music channel.
PlayRequest music(const std::string& file) {
  // The volume keeps its default, a full 1, so the level heard is the master music volume unless a
  // test sets another.
  PlayRequest p;
  p.soundFile = file;
  p.channel = VnKAudio::CHANNEL_MUSIC;
  p.loop = true;
  return p;
}

// The same track, fading in over the given seconds (the default when none).
FadeInRequest musicFade(const std::string& file, std::optional<double> seconds = std::nullopt) {
  FadeInRequest p;
  p.soundFile = file;
  p.channel = VnKAudio::CHANNEL_MUSIC;
  p.loop = true;
  // An empty value is passed on as it is; the facade then takes its own default, five seconds.
  p.seconds = seconds;
  return p;
}

// Stops a tracked sound, fading out over the given seconds when fadeOut.
StopRequest stopOf(const std::string& id, bool fadeOut = false, std::optional<double> seconds = std::nullopt) {
  StopRequest p;
  p.soundId = id;
  p.fadeOut = fadeOut;
  p.seconds = seconds;
  return p;
}

TEST(VnKAudio, SwitchedOffChannelPlaysNothingAndAddsNoNode) {
  for (int channel : {VnKAudio::CHANNEL_SFX, VnKAudio::CHANNEL_MUSIC, VnKAudio::CHANNEL_AMBIENT}) {
    AudioRig rig;
    // Each comparison is false for one channel, so the tested channel is off and the other two
    // stay on. A switch wired to the wrong channel would let the sound through.
    rig.audio->enableSFX(channel != VnKAudio::CHANNEL_SFX);
    rig.audio->enableMusic(channel != VnKAudio::CHANNEL_MUSIC);
    rig.audio->enableAmbient(channel != VnKAudio::CHANNEL_AMBIENT);
    PlayRequest p;
    p.soundFile = "a.wav";
    p.channel = channel;
    FadeInRequest f;
    f.soundFile = "a.wav";
    f.channel = channel;
    EXPECT_EQ(rig.sounds().play(p), nullptr) << channel;
    EXPECT_EQ(rig.sounds().fadeIn(f), nullptr) << channel;
    EXPECT_EQ(rig.nodeCount(), 0) << channel;
    // Even the file is not loaded: the switch is checked before the mixer is asked for anything.
    EXPECT_TRUE(rig.mixer->loads().empty()) << channel;
  }
}

TEST(VnKAudio, PlayClampsVolumeAndLevelsBeforeTheSoundIsHeard) {
  AudioRig rig;
  rig.audio->setMasterSoundVolume(0.5);
  PlayRequest p;
  p.soundFile = "boom.wav";
  p.volume = 1.5;
  auto sound = rig.sounds().play(p);
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isPlaying());
  // The request is clamped before the master is applied: 1.5 becomes 1, times 0.5 is 0.5. Without
  // the clamp the product would be 0.75.
  EXPECT_DOUBLE_EQ(sound->volume(), 0.5);
  // `starts` holds the volume at the moment play was called, so a level set just afterwards would
  // show up here as a wrong value. The assertion on the size also guards the indexing below.
  ASSERT_EQ(rig.mixer->starts.size(), 1u);
  EXPECT_EQ(rig.mixer->starts[0].path, "res/audio/boom.wav");
  EXPECT_DOUBLE_EQ(rig.mixer->starts[0].volume, 0.5);

  // A fade starts silent from its very first sample.
  rig.sounds().fadeIn(musicFade("track1.mp3"));
  ASSERT_EQ(rig.mixer->starts.size(), 2u);
  EXPECT_DOUBLE_EQ(rig.mixer->starts[1].volume, 0.0);
}

TEST(VnKAudio, VolumeAboveOneIsClampedAtTheMixerButStoredAsGiven) {
  AudioRig rig;
  rig.sounds().play(music("track1.mp3"));
  rig.audio->setMasterMusicVolume(1.2);
  // The setter keeps 1.2 and the mixer gets at most 1.0. The next master replaces the stored one,
  // and the track's level is worked out afresh from it: 1 * 0.5.
  EXPECT_DOUBLE_EQ(rig.audio->getMasterMusicVolume(), 1.2);
  EXPECT_DOUBLE_EQ(rig.mixerVolume("track1.mp3"), 1.0);
  rig.audio->setMasterMusicVolume(0.5);
  EXPECT_DOUBLE_EQ(rig.mixerVolume("track1.mp3"), 0.5);
}

// The time line is: fade from 0 to 2 seconds, silence from 2 to 3, node gone at 3. The checks at
// 2.95 and 3.05 seconds stand on either side of the deletion.
TEST(VnKAudio, StopWithFadeOutIsSilentByItsTimeAndDropsTheNodeOneSecondLater) {
  AudioRig rig;
  rig.mixer->setDefaultLength(100);
  rig.sounds().play(music("track2.mp3"));
  rig.sounds().stopSound(stopOf("track2.mp3", true, 2));
  rig.run(1.0);
  // The ramp moves once a frame, about 0.008 here, so the midpoint is given a small tolerance.
  EXPECT_NEAR(rig.mixerVolume("track2.mp3"), 0.5, 0.02);
  rig.run(1.0);
  EXPECT_DOUBLE_EQ(rig.mixerVolume("track2.mp3"), 0.0);
  EXPECT_NE(rig.sounds().getSoundNode("track2.mp3"), nullptr);
  rig.run(0.95);
  EXPECT_NE(rig.sounds().getSoundNode("track2.mp3"), nullptr);
  rig.run(0.1);
  EXPECT_EQ(rig.sounds().getSoundNode("track2.mp3"), nullptr);
  EXPECT_EQ(rig.channelOf("track2.mp3"), -1);
}

// Deletion by file name would hit the wrong sound here, because the restarted track has the same
// id as the faded one. The timer is due at 2 seconds, one for the fade and one after it, and the
// run ends at 2.5, so it has had its chance to fire.
TEST(VnKAudio, DelayedDeletionTakesOnlyTheFadedNode) {
  AudioRig rig;
  rig.sounds().play(music("track2.mp3"));
  rig.sounds().stopSound(stopOf("track2.mp3", true, 1));
  rig.run(1.0);
  // The faded node goes at once, and the same file starts again before the timer fires.
  rig.sounds().stopSound(stopOf("track2.mp3"));
  auto again = rig.sounds().play(music("track2.mp3"));
  rig.run(1.5);
  ASSERT_NE(rig.sounds().getSoundNode("track2.mp3"), nullptr);
  // Comparing the sound itself shows that the surviving node is the restarted one, not merely a
  // node of the same name.
  EXPECT_EQ(rig.sounds().getSoundNode("track2.mp3")->sound, again);
  EXPECT_TRUE(again->isPlaying());
}

TEST(VnKAudio, ACachedPlayOrFadeInCancelsTheFadeOutItReuses) {
  struct Case {
    const char* name;
    bool fadeIn;
    double level;  // where the sound stands once the reuse has settled
  };
  const Case cases[] = {{"Play", false, 0.6}, {"FadeIn", true, 0.6}};
  for (const Case& c : cases) {
    AudioRig rig;
    rig.mixer->setDefaultLength(100);
    rig.sounds().play(music("track2.mp3"));
    rig.sounds().stopSound(stopOf("track2.mp3", true, 2));
    rig.run(0.5);
    PlayRequest again = music("track2.mp3");
    // checkCache makes play take the node already tracked for the file. Without it a second node
    // would be added and the count at the end would be 2.
    again.checkCache = true;
    again.volume = c.level;
    FadeInRequest rising = musicFade("track2.mp3", 0.5);
    rising.checkCache = true;
    rising.volume = c.level;
    const auto sound = c.fadeIn ? rig.sounds().fadeIn(rising) : rig.sounds().play(again);
    ASSERT_NE(sound, nullptr) << c.name;
    // Past the end of the old fade-out and of its deletion timer.
    rig.run(1.1);
    EXPECT_NEAR(rig.mixerVolume("track2.mp3"), c.level, 1e-9) << c.name;
    rig.run(1.2);
    ASSERT_NE(rig.sounds().getSoundNode("track2.mp3"), nullptr) << c.name;
    EXPECT_EQ(rig.sounds().getSoundNode("track2.mp3")->sound, sound) << c.name;
    EXPECT_TRUE(sound->isPlaying()) << c.name;
    EXPECT_EQ(rig.nodeCount(), 1) << c.name;
  }
}

// Ramps are actions in the tree, which the pause holds still, while the mixer is moved on by the
// system's own update. So the level must stand still as the play position goes on.
TEST(VnKAudio, RampsFreezeDuringAnEnginePauseWhileTheSoundPlaysOn) {
  AudioRig rig;
  rig.mixer->setDefaultLength(100);
  auto sound = rig.sounds().fadeIn(musicFade("track3.mp3", 2));
  rig.run(1.0);
  const double half = sound->volume();
  EXPECT_NEAR(half, 0.5, 0.02);
  const double position = rig.mixer->positionOf(rig.channelOf("track3.mp3"));

  rig.pause.pauseEngine();
  rig.run(5.0);
  EXPECT_DOUBLE_EQ(sound->volume(), half);
  // Five seconds pass in the mixer during the pause; the bound of 4.9 leaves room for rounding.
  EXPECT_GT(rig.mixer->positionOf(rig.channelOf("track3.mp3")), position + 4.9);
  // A ramp started during the pause lives under the pause's own root and is dropped with it.
  auto late = rig.sounds().fadeIn(musicFade("track4.mp3"));
  rig.pause.resumeEngine();
  rig.run(1.0);
  // One second of the ramp ran before the pause and one after it, which completes its two seconds.
  EXPECT_DOUBLE_EQ(sound->volume(), 1.0);
  rig.run(5.0);
  // Six seconds after the pause is more than the default fade of five, so a ramp that had survived
  // would have reached full level. The sound itself still plays, silently.
  EXPECT_DOUBLE_EQ(late->volume(), 0.0);
  EXPECT_TRUE(late->isPlaying());
}

// With no node of that id to resume, resumeSound acts as a fade-in: it adds a node, starts it
// silent and raises it over the given second. The loop flag of the request is kept too.
TEST(VnKAudio, ResumeOfAnUnknownIdFadesItInAtItsFullLevel) {
  AudioRig rig;
  rig.sounds().resumeSound(musicFade("track5.mp3", 1));
  auto node = rig.sounds().getSoundNode("track5.mp3");
  ASSERT_NE(node, nullptr);
  EXPECT_DOUBLE_EQ(rig.mixer->starts.back().volume, 0.0);
  rig.run(1.0);
  EXPECT_DOUBLE_EQ(node->sound->volume(), 1.0);
  EXPECT_TRUE(node->sound->isLooping());
  // The node remembers the level the fade rose to, so the music slider re-levels it.
  rig.audio->setMasterMusicVolume(0.5);
  EXPECT_DOUBLE_EQ(node->sound->volume(), 0.5);
}

// A fade-in holds its progress apart from the master, so the level is progress times master and
// follows the slider at once. A fade-out is left alone by master changes, or moving the slider
// would make a vanishing track louder again.
TEST(VnKAudio, MasterChangeDuringFadesMovesWhereTheFadeInEndsAndLeavesTheFadeOutSinking) {
  AudioRig rig;
  rig.mixer->setDefaultLength(100);
  rig.audio->setMasterMusicVolume(0.8);
  auto rising = rig.sounds().fadeIn(musicFade("track2.mp3", 10));
  rig.sounds().play(music("track1.mp3"));
  rig.sounds().stopSound(stopOf("track1.mp3", true, 2));
  rig.run(1.0);
  // A tenth of the rise at master 0.8 gives 0.08. The old track is halfway down from 0.8, so at
  // 0.4.
  EXPECT_NEAR(rising->volume(), 0.08, 0.01);
  EXPECT_NEAR(rig.mixerVolume("track1.mp3"), 0.4, 0.02);

  // The pause dialog's slider: the engine stands still while the music level drops to 0.2.
  rig.pause.pauseEngine();
  rig.audio->setMasterMusicVolume(0.2);
  // The new master takes effect though the tree is paused: the same tenth times 0.2 is 0.02, while
  // the sinking track stays at 0.4.
  EXPECT_NEAR(rising->volume(), 0.02, 0.003);
  EXPECT_NEAR(rig.mixerVolume("track1.mp3"), 0.4, 0.02);
  rig.pause.resumeEngine();
  rig.run(1.0);
  // The old track has faded out and stays silent until its node goes.
  EXPECT_DOUBLE_EQ(rig.mixerVolume("track1.mp3"), 0.0);
  rig.audio->setMasterMusicVolume(0.5);
  EXPECT_DOUBLE_EQ(rig.mixerVolume("track1.mp3"), 0.0);
  // Two of ten seconds are done, so 0.2 * 0.5 gives 0.1.
  EXPECT_NEAR(rising->volume(), 0.1, 0.01);
  rig.run(8.5);
  // 10.5 seconds have run, so the rise is over and ends at the newest master, not at the 0.8 it
  // started with. The old track's node was due to go at 3 seconds.
  EXPECT_DOUBLE_EQ(rising->volume(), 0.5);
  EXPECT_EQ(rig.sounds().getSoundNode("track1.mp3"), nullptr);
}

TEST(VnKAudio, FadesWithoutATimeTakeTheDefaultFiveSeconds) {
  AudioRig rig;
  rig.mixer->setDefaultLength(100);
  auto sound = rig.sounds().fadeIn(musicFade("track1.mp3"));
  // 4.9 and then 5.05 seconds stand on either side of the five-second default, for the rise and
  // again for the fall.
  rig.run(4.9);
  EXPECT_LT(sound->volume(), 1.0);
  rig.run(0.15);
  EXPECT_DOUBLE_EQ(sound->volume(), 1.0);
  rig.sounds().stopSound(stopOf("track1.mp3", true));
  rig.run(4.9);
  EXPECT_GT(sound->volume(), 0.0);
  rig.run(0.15);
  EXPECT_DOUBLE_EQ(sound->volume(), 0.0);
  EXPECT_NE(rig.sounds().getSoundNode("track1.mp3"), nullptr);
  // The node outlives the silent end of the fade by one second, as it does after a fade with a
  // time given.
  rig.run(1.0);
  EXPECT_EQ(rig.sounds().getSoundNode("track1.mp3"), nullptr);
}

TEST(VnKAudio, MasterMusicVolumeReLevelsMusicButNotUnplayedPreloadsOrEffects) {
  AudioRig rig;
  PlayRequest quiet = music("track1.mp3");
  quiet.volume = 0.8;
  auto track = rig.sounds().play(quiet);
  rig.sounds().preloadMusic("track2.mp3");
  PlayRequest fx;
  fx.soundFile = "hit-gift.wav";
  auto effect = rig.sounds().play(fx);
  auto preloaded = rig.sounds().getSoundNode("track2.mp3");
  ASSERT_NE(preloaded, nullptr);
  EXPECT_TRUE(preloaded->isCached);
  // 0.9 is a marker: the preloaded track has not been played, so the master must pass it by, and a
  // re-level would overwrite this value.
  preloaded->sound->setVolume(0.9);

  rig.audio->setMasterMusicVolume(0.5);
  // The node's own volume counts: 0.8 * 0.5 = 0.4. The effect below stays at 1.0, as it answers to
  // another master.
  EXPECT_DOUBLE_EQ(track->volume(), 0.4);
  EXPECT_DOUBLE_EQ(preloaded->sound->volume(), 0.9);
  EXPECT_DOUBLE_EQ(effect->volume(), 1.0);

  // Once played from the cache, the preloaded track follows the master too.
  PlayRequest cached = music("track2.mp3");
  cached.checkCache = true;
  // The cached play hands back the preloaded sound itself and marks the node as played, which is
  // what brings it under the master.
  EXPECT_EQ(rig.sounds().play(cached), preloaded->sound);
  EXPECT_TRUE(preloaded->isPlayed);
  rig.audio->setMasterMusicVolume(0.25);
  // The level is the request's 1 times 0.25; the 0.9 set by hand is forgotten.
  EXPECT_DOUBLE_EQ(preloaded->sound->volume(), 0.25);
}

// The id is the file name, so it need not be unique. Calls by id act on the oldest node that has
// it, and the second sound comes within reach once the first is gone.
TEST(VnKAudio, SameFileTwiceMakesTwoNodesAndLookupsTakeTheFirst) {
  AudioRig rig;
  auto first = rig.sounds().play(music("track1.mp3"));
  auto second = rig.sounds().play(music("track1.mp3"));
  EXPECT_EQ(rig.nodeCount(), 2);
  rig.sounds().pauseSound("track1.mp3");
  EXPECT_TRUE(first->isPaused());
  EXPECT_TRUE(second->isPlaying());
  rig.sounds().resumeSound(musicFade("track1.mp3"));
  EXPECT_TRUE(first->isPlaying());
  rig.sounds().stopSound(stopOf("track1.mp3"));
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(rig.nodeCount(), 1);
  EXPECT_EQ(rig.sounds().getSoundNode("track1.mp3")->sound, second);
  rig.sounds().deleteSound("track1.mp3");
  EXPECT_EQ(rig.nodeCount(), 0);
  EXPECT_FALSE(second->isPlaying());
  rig.sounds().deleteSound("track1.mp3");  // nothing left: harmless
}

// Finished nodes are dropped when another sound is played, so the list does not grow with the
// number of plays. A paused track is not playing either, so pruning has to tell paused from
// finished, or a resume would find nothing.
TEST(VnKAudio, FinishedEffectsArePrunedWhilePausedMusicIsKept) {
  AudioRig rig;
  rig.mixer->setDefaultLength(0.5);
  rig.sounds().play(music("track1.mp3"));
  rig.sounds().pauseSound("track1.mp3");
  PlayRequest fx;
  fx.soundFile = "hit-button.wav";
  for (int i = 0; i < 200; ++i) {
    rig.sounds().play(fx);
    // A whole second outlasts the length of 0.5, so the effect is over before the next play.
    rig.run(1.0);
  }
  // The two are the paused track and the last effect, which no later play has pruned. Without
  // pruning there would be 201.
  EXPECT_LE(rig.nodeCount(), 2);
  ASSERT_NE(rig.sounds().getSoundNode("track1.mp3"), nullptr);
  EXPECT_TRUE(rig.sounds().getSoundNode("track1.mp3")->sound->isPaused());
}

// fadeOut plays its file anew, tracked, and ramps that sound to silence, once a sound of the id it
// names is tracked; the tracked sound plays on.
TEST(VnKAudio, FadeOutPlaysItsFileAndRampsThatSoundToSilence) {
  AudioRig rig;
  auto tracked = rig.sounds().play(music("track1.mp3"));
  // soundId only has to name a tracked sound; the file that is played and faded is soundFile, at
  // its own volume of 0.5.
  auto faded = rig.sounds().fadeOut({.soundId = "track1.mp3", .seconds = 1.0, .soundFile = "ding.wav", .volume = 0.5});
  ASSERT_NE(faded, nullptr);
  EXPECT_NE(faded, tracked);
  EXPECT_EQ(rig.nodeCount(), 2);
  ASSERT_EQ(rig.mixer->starts.size(), 2u);
  EXPECT_EQ(rig.mixer->starts[1].path, "res/audio/ding.wav");
  EXPECT_DOUBLE_EQ(rig.mixer->starts[1].volume, 0.5);
  rig.run(1.0);
  EXPECT_DOUBLE_EQ(faded->volume(), 0.0);
  EXPECT_DOUBLE_EQ(tracked->volume(), 1.0);
  // Without a tracked id nothing plays.
  EXPECT_EQ(rig.sounds().fadeOut({.soundId = "other.mp3", .soundFile = "ding.wav"}), nullptr);
  EXPECT_EQ(rig.mixer->starts.size(), 2u);
}

// Both setters change the node's own volume, and what is heard is that volume times the ambient
// master of 0.5: 0.8 gives 0.4 and 0.2 gives 0.1.
TEST(VnKAudio, VolumeSettersAndFreeMemoryWorkOnTrackedNodes) {
  AudioRig rig;
  rig.mixer->setDefaultLength(0.5);
  rig.audio->setMasterAmbientVolume(0.5);
  PlayRequest wind = music("wind.ogg");
  wind.channel = VnKAudio::CHANNEL_AMBIENT;
  auto sound = rig.sounds().play(wind);
  rig.sounds().setVolume({"wind.ogg", 0.8});
  EXPECT_DOUBLE_EQ(sound->volume(), 0.4);
  rig.sounds().changeVolume({"wind.ogg", 0.2, 1.0});
  // baseVolume takes the target at once, while the sound needs the given second to get there. A
  // master change in between therefore has the final level to work with.
  EXPECT_DOUBLE_EQ(rig.sounds().getSoundNode("wind.ogg")->baseVolume, 0.2);
  rig.run(1.0);
  EXPECT_DOUBLE_EQ(sound->volume(), 0.1);
  EXPECT_TRUE(rig.sounds().isPlaying("wind.ogg"));

  PlayRequest fx;
  fx.soundFile = "pop.wav";
  rig.sounds().play(fx);
  rig.sounds().preloadMusic("track1.mp3");
  rig.run(1.0);  // the effect has ended; the looping wind plays on
  rig.sounds().freeMemory();
  // The looping wind is still playing and the preloaded track has not been played yet, so both
  // stay; the finished effect goes.
  EXPECT_EQ(rig.nodeCount(), 2);
  EXPECT_EQ(rig.sounds().getSoundNode("pop.wav"), nullptr);
  EXPECT_NE(rig.sounds().getSoundNode("track1.mp3"), nullptr);
}

// A failed load gives a null sound and leaves no node behind. The log must hold a line that starts
// with the error mark and names the file, so that a missing file can be found from the log alone.
TEST(VnKAudio, MissingFileAnswersNoneAndSaysWhich) {
  AudioRig rig;
  rig.mixer->failLoad("res/audio/missing.wav");
  PlayRequest p;
  p.soundFile = "missing.wav";
  EXPECT_EQ(rig.sounds().play(p), nullptr);
  EXPECT_EQ(rig.nodeCount(), 0);
  bool named = false;
  for (const auto& line : rig.lines)
    named = named || (line.find("[error]") == 0 && line.find("missing.wav") != std::string::npos);
  EXPECT_TRUE(named);
}

// An effect played alone is loaded again once its finished node is pruned by another play; a
// kept one is loaded once for all its plays. One that cannot be loaded is named, not kept.
TEST(VnKAudio, AKeptEffectIsLoadedOnceForAllItsPlays) {
  AudioRig rig;
  rig.mixer->setDefaultLength(0.5);
  rig.mixer->failLoad("res/audio/missing.wav");
  // The repeated file adds no second load and no log line, so both lines expected below come from
  // the missing one.
  for (const char* file : {"shoot-gift.wav", "shoot-gift.wav", "missing.wav"}) rig.audio->keepEffectLoaded(file);
  ASSERT_EQ(rig.lines.size(), 2u);  // the engine's warning and the facade's error
  EXPECT_NE(rig.lines[1].find("cannot keep missing.wav loaded"), std::string::npos) << rig.lines[1];
  PlayRequest shot, click;
  shot.soundFile = "shoot-gift.wav";
  click.soundFile = "hit-button.wav";
  // Each round lets a sound end and then plays the other, which prunes the finished node. The
  // click is loaded anew in each of the three rounds, while the kept shot needs its one load for
  // the same number of plays.
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(rig.sounds().play(shot), nullptr);
    rig.run(1.0);
    ASSERT_NE(rig.sounds().play(click), nullptr);
    rig.run(1.0);
  }
  const auto& loads = rig.mixer->loads();
  EXPECT_EQ(std::count(loads.begin(), loads.end(), "res/audio/shoot-gift.wav"), 1);
  EXPECT_EQ(std::count(loads.begin(), loads.end(), "res/audio/hit-button.wav"), 3);
  EXPECT_EQ(rig.mixer->starts.size(), 6u);

  AudioRig silent;
  silent.mixer->failOpen(true);
  for (const char* file : {"shoot-gift.wav", "hit-gift.wav"}) silent.audio->keepEffectLoaded(file);
  // Two files are asked for on a device that does not open, yet there is one line: it is not
  // repeated for each file, and no file is blamed.
  ASSERT_EQ(silent.lines.size(), 1u);  // only that sound is off
  EXPECT_NE(silent.lines[0].find("sound is off"), std::string::npos) << silent.lines[0];
}

// A track is read ahead by the engine's system with the music on; not with it off, nor on Android,
// where players read their own files and effects are preloaded.
TEST(VnKAudio, MusicIsReadAheadOnlyWhereTheEngineWillPlayIt) {
  AudioRig rig;
  rig.audio->readAheadMusic("track2.mp3");
  EXPECT_EQ(rig.mixer->readsAhead(), std::vector<std::string>{"res/audio/track2.mp3"});
  rig.audio->enableMusic(false);
  rig.audio->readAheadMusic("track3.mp3");
  // The count still stands at the one read made while music was on.
  EXPECT_EQ(rig.mixer->readsAhead().size(), 1u);

  AudioRig android("Android");
  android.audio->readAheadMusic("android.resource://com.varnoke.brindlewick/raw/track2");
  android.audio->keepEffectLoaded("hit-gift.ogg");
  EXPECT_TRUE(android.mixer->readsAhead().empty());
  EXPECT_TRUE(android.mixer->loads().empty());
  EXPECT_TRUE(android.android.calls().empty());
}

TEST(VnKAudio, InitStartsTheBackEndOfThePlatform) {
  {
    AudioRig linux("Linux");
    linux.audio->init();
    // With the brand "Linux" init leaves the engine's system unstarted, and the facade answers the
    // same.
    EXPECT_FALSE(linux.system->isStarted());
    EXPECT_FALSE(linux.audio->isStarted());
  }
  {
    AudioRig ios("iOS");
    ios.audio->init();
    EXPECT_TRUE(ios.system->isStarted());
    EXPECT_TRUE(ios.android.calls().empty());
  }
  {
    AudioRig android("Android");
    android.audio->init();
    // On Android init goes to the native component instead, with 30 as its stream limit, and the
    // engine's system stays closed.
    EXPECT_FALSE(android.system->isStarted());
    ASSERT_EQ(android.android.callsOf("init").size(), 1u);
    EXPECT_EQ(android.android.callsOf("init")[0].number, 30);
  }
}

// --- Android back end --------------------------------------------------------------------------

std::vector<double> volumesSet(const AudioRig& rig) {
  std::vector<double> out;
  // setMusicVolume carries the steps of a fade; load levels and master changes arrive as other
  // calls and do not appear in this list. Left stands for both sides.
  for (const auto& c : rig.android.callsOf("setMusicVolume")) out.push_back(c.left);
  return out;
}

TEST(VnKAudioAndroid, FadeInStepsApplyTheMasterOnceAndWaitATenthOfTheTime) {
  AudioRig rig("Android");
  rig.audio->setMasterMusicVolume(0.5);
  rig.audio->playMusic(
      {.file = "raw/track3", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true, .fadeIn = true, .seconds = 10.0});
  const auto load = rig.android.callsOf("loadMusic");
  ASSERT_EQ(load.size(), 1u);
  EXPECT_EQ(load[0].number, 0);
  EXPECT_TRUE(load[0].flag);
  EXPECT_DOUBLE_EQ(load[0].left, 0.0);  // silent until the first step
  // The first step is set within playMusic itself, before any frame has run.
  EXPECT_EQ(volumesSet(rig).size(), 1u);
  rig.run(0.95);
  // Steps are a second apart, a tenth of the ten. At 0.95 the second one is still to come, and at
  // 1.05 it has arrived.
  EXPECT_EQ(volumesSet(rig).size(), 1u);
  rig.run(0.1);
  EXPECT_EQ(volumesSet(rig).size(), 2u);
  rig.run(20.0);
  const auto v = volumesSet(rig);
  // The tenth and last step falls at 9 seconds. The remaining time adds nothing, so the fade has
  // ended its own stepping.
  ASSERT_EQ(v.size(), 10u);
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], 0.05 * static_cast<double>(i + 1), 1e-12) << i;
  EXPECT_DOUBLE_EQ(v.back(), 0.5);
  // A fade ends where a track started without one plays: the maximum times the master, 0.5.
  // Rising in five steps to the maximum times the master and setting each value times the
  // master again would end at 0.25, the master applied twice, and the music slider's 0.5 would
  // sound like 0.25 after every fade-in.
  rig.audio->playMusic({.file = "raw/track4", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true});
  EXPECT_DOUBLE_EQ(rig.android.callsOf("loadMusic").back().left, v.back());
}

TEST(VnKAudioAndroid, FadeOutStepsDownAndStopsThePlayer) {
  AudioRig rig("Android");
  rig.audio->setMasterMusicVolume(0.8);
  rig.audio->playMusic({.file = "raw/track1", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true});
  EXPECT_DOUBLE_EQ(rig.android.callsOf("loadMusic")[0].left, 0.8);
  rig.audio->stopMusic({.file = "raw/track1", .channel = VnKAudio::CHANNEL_MUSIC, .fadeOut = true});
  rig.run(3.0);
  const auto v = volumesSet(rig);
  // The steps go down by a tenth of 0.8, from 0.72 to 0.08. There are nine because the tenth is
  // the stop itself rather than a volume of 0.
  ASSERT_EQ(v.size(), 9u);
  EXPECT_NEAR(v.front(), 0.72, 1e-12);
  EXPECT_NEAR(v.back(), 0.08, 1e-12);
  EXPECT_EQ(rig.android.callsOf("stopMusic").size(), 1u);
  EXPECT_FALSE(rig.android.isMusicPlaying("raw/track1"));
}

// Were both fades left stepping, they would set the same player's volume in turn, and the old one
// would end by stopping the music that had just been asked for.
TEST(VnKAudioAndroid, ANewFadeOfAFileEndsTheOneStillStepping) {
  AudioRig rig("Android");
  rig.audio->playMusic({.file = "raw/track1", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true});
  rig.audio->stopMusic({.file = "raw/track1", .channel = VnKAudio::CHANNEL_MUSIC, .fadeOut = true});
  rig.run(0.5);
  rig.audio->playMusic({.file = "raw/track1", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true, .fadeIn = true});
  rig.run(5.0);
  // A stop could come only from the end of the old fade, so its absence shows that fade was
  // dropped.
  EXPECT_TRUE(rig.android.callsOf("stopMusic").empty());
  EXPECT_TRUE(rig.android.isMusicPlaying("raw/track1"));
  EXPECT_DOUBLE_EQ(rig.android.player("raw/track1")->volume, 1.0);
}

TEST(VnKAudioAndroid, EffectsArePreloadedByPathAndDroppedWhenOff) {
  AudioRig rig("Android");
  rig.audio->setMasterSoundVolume(0.5);
  const auto id = rig.audio->loadEffect("hit-gift.ogg");
  ASSERT_TRUE(id.has_value());
  // The path given to the component has the audio folder but not the "res" root.
  EXPECT_EQ(rig.android.callsOf("loadSound")[0].file, "audio/hit-gift.ogg");
  EXPECT_TRUE(rig.android.callsOf("loadSound")[0].flag);
  EXPECT_TRUE(rig.audio->nativeSounds().playEffectStream({.file = "hit-gift.ogg", .preloadedId = id}).has_value());
  EXPECT_DOUBLE_EQ(rig.android.callsOf("playSound")[0].left, 0.5);
  rig.audio->enableSFX(false);
  // Both ways of playing are tried with the effects off; the count stays at the one play made
  // before.
  rig.audio->playEffect({.file = "hit-gift.ogg", .preloadedId = id});
  EXPECT_FALSE(rig.audio->nativeSounds().playEffectStream({.file = "hit-gift.ogg", .preloadedId = id}).has_value());
  EXPECT_EQ(rig.android.callsOf("playSound").size(), 1u);

  // Elsewhere effects play by file and nothing is preloaded.
  AudioRig desktop("iOS");
  EXPECT_FALSE(desktop.audio->loadEffect("hit-gift.ogg").has_value());
  // The engine's back end ignores the preloaded id and plays by file name.
  desktop.audio->playEffect({.file = "hit-gift.wav", .preloadedId = 1});
  EXPECT_TRUE(desktop.android.calls().empty());
  ASSERT_EQ(desktop.mixer->starts.size(), 1u);
  EXPECT_EQ(desktop.mixer->starts[0].path, "res/audio/hit-gift.wav");
}

// playSoundForAndroid hands the loop count and the effects master times the volume to the
// component; off Android, or with the effects off, it plays nothing.
TEST(VnKAudioAndroid, PlaySoundForAndroidTakesItsLoopCount) {
  AudioRig rig("Android");
  rig.audio->setMasterSoundVolume(0.5);
  const auto id = rig.audio->loadEffect("hit-gift.ogg");
  ASSERT_TRUE(id.has_value());
  EXPECT_TRUE(rig.audio->playSoundForAndroid(*id, 3, 0.8).has_value());
  EXPECT_TRUE(rig.audio->playSoundForAndroid(*id, 0).has_value());
  const auto plays = rig.android.callsOf("playSound");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].number, *id);
  EXPECT_EQ(plays[0].loopCount, 3);
  // The master 0.5 times 0.8 gives 0.4. The second call leaves the volume out, which counts as 1,
  // so it plays at 0.5.
  EXPECT_DOUBLE_EQ(plays[0].left, 0.4);
  EXPECT_EQ(plays[1].loopCount, 0);
  EXPECT_DOUBLE_EQ(plays[1].left, 0.5);
  rig.audio->enableSFX(false);
  EXPECT_FALSE(rig.audio->playSoundForAndroid(*id, 1).has_value());
  AudioRig ios("iOS");
  EXPECT_FALSE(ios.audio->playSoundForAndroid(1, 1).has_value());
  EXPECT_TRUE(ios.android.calls().empty());
}

TEST(VnKAudioAndroid, PlayersLoadAtTheirChannelsLevelAndMastersReachTheirChannel) {
  AudioRig rig("Android");
  rig.audio->setMaxMusicVolume(0.5);
  rig.audio->setMasterMusicVolume(0.8);
  rig.audio->setMasterAmbientVolume(0.3);
  rig.audio->playMusic({.file = "raw/track1", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true});
  rig.audio->playMusic({.file = "raw/wind", .channel = VnKAudio::CHANNEL_AMBIENT, .loop = false});
  const auto loads = rig.android.callsOf("loadMusic");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].number, 0);
  // Music has a maximum as well as a master: 0.5 * 0.8 = 0.4. The ambient player loads at its
  // master alone, 0.3, so the music maximum does not touch it.
  EXPECT_DOUBLE_EQ(loads[0].left, 0.4);
  EXPECT_DOUBLE_EQ(loads[0].right, 0.4);
  EXPECT_EQ(loads[1].number, 1);
  EXPECT_FALSE(loads[1].flag);
  EXPECT_DOUBLE_EQ(loads[1].left, 0.3);
  const auto updates = rig.android.callsOf("updateMusicVolume");
  // Each master setter sends its level straight to the component, even with no player loaded yet,
  // under the number of its channel: 0 for music, 1 for ambient.
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[1].number, 1);
  EXPECT_DOUBLE_EQ(updates[1].left, 0.3);
  // A player that exists is played again, not loaded anew.
  rig.audio->playMusic({.file = "raw/track1", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true});
  EXPECT_EQ(rig.android.callsOf("loadMusic").size(), 2u);
  // One call, not two: the first play went through loadMusic, which starts the player by itself.
  EXPECT_EQ(rig.android.callsOf("playMusic").size(), 1u);
}

TEST(VnKAudioAndroid, MusicSwitchGatesPlayAndResumeAll) {
  AudioRig rig("Android");
  rig.audio->enableMusic(false);
  rig.audio->playMusic({.file = "raw/track2", .channel = VnKAudio::CHANNEL_MUSIC, .loop = true});
  rig.audio->nativeSounds().resumeAllMusic();
  // With music off neither call reaches the component, so nothing is loaded and nothing paused
  // comes back.
  EXPECT_TRUE(rig.android.calls().empty());
  rig.audio->setMasterMusicVolume(0.3);
  // The switch holds back playing, not levels: a new master is still passed on while music is off.
  ASSERT_EQ(rig.android.callsOf("updateMusicVolume").size(), 1u);
  EXPECT_EQ(rig.android.callsOf("updateMusicVolume")[0].number, 0);
  EXPECT_DOUBLE_EQ(rig.android.callsOf("updateMusicVolume")[0].left, 0.3);
}

}  // namespace
