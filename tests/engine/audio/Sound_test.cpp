#include "engine/audio/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/action/Tween.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/WorkNotes.h"
#include "support/TestEnv.h"

#include <SDL.h>

namespace {

using engine::AudioSystem;
using engine::FakeAudioBackend;
using engine::Sound;

constexpr double kStep = 1.0 / 60.0;

class FakeSoundTest : public ::testing::Test {
protected:
  FakeSoundTest() {
    auto backend = std::make_unique<FakeAudioBackend>();
    fake = backend.get();
    fake->setLength("audio/shoot-gift.wav", 0.5);
    system = AudioSystem::create(std::move(backend), &log);
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
  }

  // The channel a sound plays on, found through the fake.
  int channelOf(const std::string& path) const {
    for (int c = 0; c < fake->channelCount(); ++c) {
      if (fake->pathOn(c) == path) return c;
    }
    return -1;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      tree.step(kStep);
      system->update(kStep);
    }
  }

  engine::Log log;
  std::vector<std::string> lines;
  FakeAudioBackend* fake = nullptr;
  std::shared_ptr<AudioSystem> system;
  engine::ActionTree tree;
};

TEST_F(FakeSoundTest, StartsOnItsOwnAndFollowsPlayPauseStop) {
  EXPECT_FALSE(system->isStarted());
  auto sfx = system->loadSound("audio/shoot-gift.wav");
  EXPECT_TRUE(system->isStarted());
  ASSERT_TRUE(sfx->isLoaded());

  sfx->play();
  EXPECT_TRUE(sfx->isPlaying());
  frames(12);  // 0.2 s
  sfx->pause();
  EXPECT_FALSE(sfx->isPlaying());
  EXPECT_TRUE(sfx->isPaused());
  frames(60);  // paused: the position holds
  const int ch = channelOf("audio/shoot-gift.wav");
  EXPECT_NEAR(fake->positionOf(ch), 0.2, 1e-9);
  sfx->play();  // resumes
  EXPECT_TRUE(sfx->isPlaying());
  EXPECT_NEAR(fake->positionOf(ch), 0.2, 1e-9);
  frames(20);  // past its 0.5 s length
  EXPECT_FALSE(sfx->isPlaying());

  sfx->play();  // from the start again
  EXPECT_TRUE(sfx->isPlaying());
  EXPECT_NEAR(fake->positionOf(channelOf("audio/shoot-gift.wav")), 0.0, 1e-9);
  sfx->stop();
  EXPECT_FALSE(sfx->isPlaying());
  EXPECT_EQ(system->activeCount(), 0);
}

TEST_F(FakeSoundTest, LoopingSoundsStartAgain) {
  auto music = system->loadSound("audio/track1.mp3");
  music->setLooping(true);
  music->play();
  frames(150);  // 2.5 runs of 1 s
  EXPECT_TRUE(music->isPlaying());

  // Looping set right after play applies to the run at once (the mixer loops it itself).
  auto track = system->loadSound("audio/track3.mp3");
  track->play();
  track->setLooping(true);
  EXPECT_TRUE(fake->loops(channelOf("audio/track3.mp3")));

  // Looping turned on later while playing: the sound starts again when its run ends.
  auto sfx = system->loadSound("audio/shoot-gift.wav");
  sfx->play();
  frames(1);
  sfx->setLooping(true);
  EXPECT_FALSE(fake->loops(channelOf("audio/shoot-gift.wav")));
  frames(45);
  EXPECT_TRUE(sfx->isPlaying());
  sfx->stop();
  frames(45);
  EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(FakeSoundTest, ManySoundsPlayAtOnceEachOnItsOwnChannel) {
  const int before = system->channelCount();
  std::vector<std::shared_ptr<Sound>> sounds;
  for (int i = 0; i < 40; ++i) {
    sounds.push_back(system->loadSound("audio/hit-button.wav"));
    sounds.back()->play();
  }
  EXPECT_GT(system->channelCount(), before);
  EXPECT_EQ(system->activeCount(), 40);
  EXPECT_EQ(fake->busyChannels(), 40);
  // One file is decoded once and shared.
  EXPECT_EQ(fake->loads().size(), 1u);
  for (const auto& s : sounds) EXPECT_TRUE(s->isPlaying());

  // A dropped sound stops and frees its channel; the chunk goes with the last sound.
  sounds.pop_back();
  EXPECT_EQ(fake->busyChannels(), 39);
  sounds.clear();
  EXPECT_EQ(fake->liveChunks(), 0);
}

TEST_F(FakeSoundTest, VolumesAreClampedAndScaledByTheMaster) {
  auto sfx = system->loadSound("audio/shoot-gift.wav");
  sfx->setVolume(1.5);
  EXPECT_DOUBLE_EQ(sfx->volume(), 1.0);
  sfx->play();
  const int ch = channelOf("audio/shoot-gift.wav");
  EXPECT_DOUBLE_EQ(fake->volume(ch), 1.0);
  system->setVolume(0.5);  // reaches sounds already playing
  EXPECT_DOUBLE_EQ(fake->volume(ch), 0.5);
  sfx->setVolume(0.4);
  EXPECT_DOUBLE_EQ(fake->volume(ch), 0.2);
  sfx->setVolume(-3.0);
  EXPECT_DOUBLE_EQ(fake->volume(ch), 0.0);
}

TEST_F(FakeSoundTest, AVolumeRampIsAnActionThatAPauseFreezes) {
  auto music = system->loadSound("audio/track2.mp3");
  music->setLooping(true);
  music->setVolume(0.0);
  music->play();
  music->seekVolume(tree, 1.0, 1.0);
  frames(30);
  EXPECT_NEAR(music->volume(), 0.5, 1e-6);

  auto saved = tree.swapRoot();  // the game's pause
  frames(120);
  EXPECT_NEAR(music->volume(), 0.5, 1e-6);
  EXPECT_TRUE(music->isPlaying());  // the sound itself plays on
  tree.restore(saved);
  frames(30);
  EXPECT_NEAR(music->volume(), 1.0, 1e-6);

  // A new ramp replaces one that still runs.
  auto first = music->seekVolume(tree, 0.0, 10.0);
  frames(6);
  music->seekVolume(tree, 1.0, 0.1);
  EXPECT_TRUE(first.expired() || first.lock()->isDone());
  frames(12);
  EXPECT_NEAR(music->volume(), 1.0, 1e-6);
}

TEST_F(FakeSoundTest, AFileThatCannotLoadNamesItselfAndPlaysNothing) {
  fake->failLoad("audio/missing.wav");
  auto sfx = system->loadSound("audio/missing.wav");
  EXPECT_FALSE(sfx->isLoaded());
  EXPECT_NE(sfx->error().find("audio/missing.wav"), std::string::npos);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("[warn]\tAudio\tcannot load audio/missing.wav", 0), 0u) << lines[0];
  sfx->play();
  EXPECT_FALSE(sfx->isPlaying());
  EXPECT_EQ(system->activeCount(), 0);
}

TEST(SoundTest, WithoutADeviceEverythingIsSilent) {
  auto backend = std::make_unique<FakeAudioBackend>();
  backend->failOpen(true);
  auto system = AudioSystem::create(std::move(backend));
  EXPECT_FALSE(system->start());
  auto sfx = system->loadSound("audio/hit-gift.wav");
  EXPECT_FALSE(sfx->isLoaded());
  sfx->play();
  sfx->pause();
  sfx->stop();
  system->update(kStep);
  EXPECT_FALSE(sfx->isPlaying());
}

// A file read ahead loads with no read noted; every other file read is noted once; nothing is
// read ahead for a file loaded already or by a system without a device.
TEST(SoundTest, OnlyReadsOfTheirOwnAreNotedAndOnlyWhatNeedsItIsReadAhead) {
  engine::WorkNotes notes;
  notes.enable(true);
  auto backend = std::make_unique<FakeAudioBackend>();
  FakeAudioBackend* fake = backend.get();
  auto system = AudioSystem::create(std::move(backend), nullptr, &notes);
  system->readAhead("audio/track2.mp3");
  auto track = system->loadSound("audio/track2.mp3");
  ASSERT_TRUE(track->isLoaded());
  auto sfx = system->loadSound("audio/hit-gift.wav");
  auto again = system->loadSound("audio/hit-gift.wav");  // the shared chunk: no read
  std::vector<std::string> noted;
  for (const auto& n : notes.take()) noted.push_back(n.what);
  EXPECT_EQ(noted, std::vector<std::string>{"load sound audio/hit-gift.wav"});
  system->readAhead("audio/track2.mp3");
  EXPECT_EQ(fake->readsAhead(), std::vector<std::string>{"audio/track2.mp3"});

  auto off = std::make_unique<FakeAudioBackend>();
  FakeAudioBackend* silent = off.get();
  silent->failOpen(true);
  auto quiet = AudioSystem::create(std::move(off));
  EXPECT_FALSE(quiet->start());
  quiet->readAhead("audio/track2.mp3");
  EXPECT_TRUE(silent->readsAhead().empty());
}

TEST(SoundTest, SoundsOutliveTheirSystem) {
  auto system = AudioSystem::create(std::make_unique<FakeAudioBackend>());
  auto sfx = system->loadSound("audio/hit-gift.wav");
  sfx->play();
  system.reset();
  EXPECT_FALSE(sfx->isPlaying());
  sfx->play();
  sfx->setVolume(0.3);
  EXPECT_FALSE(sfx->load("audio/other.wav"));
}

// A mono 16-bit PCM WAV file of a short tone.
void writeTone(const std::filesystem::path& file, double seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(rate * seconds);
  std::vector<std::int16_t> pcm(samples);
  for (std::uint32_t i = 0; i < samples; ++i) {
    pcm[i] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate));
  }
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = samples * 2;
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

TEST(SdlMixerSoundTest, PlaysARealWavOnTheDummyDriver) {
  testenv::TempDir dir;
  const std::string wav = (dir / "tone.wav").string();
  writeTone(wav, 2.0);
  testenv::writeFile(dir / "broken.wav", "this is not a sound");

  auto backend = std::make_unique<engine::SdlMixerBackend>();
  engine::SdlMixerBackend* mixer = backend.get();
  auto system = AudioSystem::create(std::move(backend));
  ASSERT_TRUE(system->start());
  // Effects come as WAV, music as MP3 (OGG on Android builds): the mixer decodes all three.
  const auto decoders = mixer->decoders();
  for (const char* kind : {"WAVE", "OGG", "MP3"}) {
    EXPECT_NE(std::find(decoders.begin(), decoders.end(), kind), decoders.end()) << kind;
  }

  auto tone = system->loadSound(wav);
  ASSERT_TRUE(tone->isLoaded()) << tone->error();
  tone->setVolume(1.5);
  tone->play();
  EXPECT_TRUE(tone->isPlaying());
  // The only busy channel carries the tone at the mixer's full volume.
  int ch = -1;
  for (int c = 0; c < system->channelCount(); ++c) {
    if (mixer->isBusy(c)) ch = c;
  }
  ASSERT_GE(ch, 0);
  EXPECT_EQ(mixer->mixerVolume(ch), 128);
  tone->setVolume(0.5);
  EXPECT_EQ(mixer->mixerVolume(ch), 64);

  // A second copy overlaps on a channel of its own.
  auto again = system->loadSound(wav);
  again->play();
  EXPECT_TRUE(again->isPlaying());
  EXPECT_EQ(system->activeCount(), 2);

  tone->pause();
  EXPECT_TRUE(tone->isPaused());
  EXPECT_FALSE(tone->isPlaying());
  tone->play();
  EXPECT_TRUE(tone->isPlaying());
  tone->stop();
  again->stop();
  EXPECT_FALSE(tone->isPlaying());
  EXPECT_EQ(system->activeCount(), 0);

  auto broken = system->loadSound((dir / "broken.wav").string());
  EXPECT_FALSE(broken->isLoaded());
  EXPECT_NE(broken->error().find("broken.wav"), std::string::npos);
}

// Waits, as the dummy device plays in real time, until the condition holds (false after 10 s).
template <class Condition>
bool waitFor(Condition done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    SDL_Delay(10);
  }
  return done();
}

class SdlMixerStreamTest : public ::testing::Test {
protected:
  SdlMixerStreamTest() {
    auto backend = std::make_unique<engine::SdlMixerBackend>();
    mixer = backend.get();
    system = AudioSystem::create(std::move(backend), &log, &notes);
  }
  // The streaming channel that the sound just started on (the one not seen before).
  int streamOf(const Sound& sound) {
    if (!sound.isPlaying()) return -1;
    for (int c = 0; c < system->channelCount(); ++c) {
      if (mixer->streams(c) && std::find(seen.begin(), seen.end(), c) == seen.end()) {
        seen.push_back(c);
        return c;
      }
    }
    return -1;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      tree.step(kStep);
      system->update(kStep);
    }
  }

  engine::Log log;
  engine::WorkNotes notes;
  engine::SdlMixerBackend* mixer = nullptr;
  std::shared_ptr<AudioSystem> system;
  engine::ActionTree tree;
  std::vector<int> seen;
};

TEST_F(SdlMixerStreamTest, TwoTracksPlayAtOnceAsStreamsAndAPauseFreezesOneAndItsRamp) {
  ASSERT_TRUE(system->start());
  const auto audio = testenv::resourceDir() / "audio";
  auto outgoing = system->loadSound((audio / "track1.mp3").string());
  auto incoming = system->loadSound((audio / "track2.mp3").string());
  ASSERT_TRUE(outgoing->isLoaded()) << outgoing->error();
  ASSERT_TRUE(incoming->isLoaded()) << incoming->error();
  outgoing->play();
  outgoing->setLooping(true);
  const int a = streamOf(*outgoing);
  ASSERT_GE(a, 0);
  incoming->setVolume(0.0);
  incoming->play();
  const int b = streamOf(*incoming);
  ASSERT_GE(b, 0);
  ASSERT_NE(a, b);

  // A fade: one ramps down while the other ramps up, both heard at once.
  outgoing->seekVolume(tree, 0.0, 2.0);
  incoming->seekVolume(tree, 1.0, 2.0);
  frames(60);
  EXPECT_EQ(mixer->mixerVolume(a), 64);
  EXPECT_EQ(mixer->mixerVolume(b), 64);
  const long long a0 = mixer->streamedBytes(a), b0 = mixer->streamedBytes(b);
  EXPECT_TRUE(waitFor([&] { return mixer->streamedBytes(a) > a0 && mixer->streamedBytes(b) > b0; }));

  // Paused, a track neither plays on nor moves its ramp when the tree is paused with it.
  outgoing->pause();
  auto running = tree.swapRoot();  // the game's pause
  frames(30);
  EXPECT_EQ(mixer->mixerVolume(a), 64);
  const long long held = mixer->streamedBytes(a);
  const long long b1 = mixer->streamedBytes(b);
  EXPECT_TRUE(waitFor([&] { return mixer->streamedBytes(b) > b1 + 8192; }));
  EXPECT_EQ(mixer->streamedBytes(a), held);
  EXPECT_TRUE(outgoing->isPaused());
  tree.restore(running);
  outgoing->play();
  EXPECT_TRUE(waitFor([&] { return mixer->streamedBytes(a) > held; }));
  frames(60);
  EXPECT_EQ(mixer->mixerVolume(a), 0);
  EXPECT_EQ(mixer->mixerVolume(b), 128);
  outgoing->stop();
  EXPECT_FALSE(mixer->streams(a));
  EXPECT_TRUE(incoming->isPlaying());
}

TEST_F(SdlMixerStreamTest, AStreamEndsOrLoopsAndABrokenFileNamesWhy) {
  ASSERT_TRUE(system->start());
  const std::string beep = (std::filesystem::path(BW_TEST_DATA_DIR) / "audio" / "beep.mp3").string();  // 0.25 s
  auto once = system->loadSound(beep);
  ASSERT_TRUE(once->isLoaded()) << once->error();
  auto looped = system->loadSound(beep);
  once->play();
  const int a = streamOf(*once);
  looped->play();
  looped->setLooping(true);
  const int b = streamOf(*looped);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  // At 44.1 kHz, 16-bit stereo, a second is 176400 bytes: the looping one plays past its end.
  EXPECT_TRUE(waitFor([&] { return mixer->streamedBytes(b) > 176400; }));
  EXPECT_FALSE(once->isPlaying());
  system->update(kStep);  // the ended stream's channel is let go
  EXPECT_FALSE(mixer->streams(a));
  EXPECT_TRUE(looped->isPlaying());
  once->play();  // and it plays again from the start
  EXPECT_TRUE(once->isPlaying());

  testenv::TempDir dir;
  testenv::writeFile(dir / "noise.mp3", std::string("ID3") + std::string(400, '\x7f'));
  auto broken = system->loadSound((dir / "noise.mp3").string());
  EXPECT_FALSE(broken->isLoaded());
  EXPECT_NE(broken->error().find("noise.mp3"), std::string::npos) << broken->error();
}

}  // namespace

namespace {

const std::filesystem::path kBeep = std::filesystem::path(BW_TEST_DATA_DIR) / "audio" / "beep.mp3";  // 0.25 s

// Puts a kind of file at a path: "track" (a music track), "beep" (a quarter-second MP3), "noise"
// (an MP3 that does not decode), "tone" (a WAV), "none" (no file).
void place(const std::filesystem::path& file, const std::string& kind) {
  std::filesystem::remove(file);
  if (kind == "track") std::filesystem::copy_file(testenv::resourceDir() / "audio" / "track3.mp3", file);
  if (kind == "beep") std::filesystem::copy_file(kBeep, file);
  if (kind == "noise") testenv::writeFile(file, std::string("ID3") + std::string(400, '\x7f'));
  if (kind == "tone") writeTone(file, 0.5);
}

}  // namespace

TEST_F(SdlMixerStreamTest, ATrackReadAheadPlaysTheBytesReadThenAndItsLoadReadsNothing) {
  ASSERT_TRUE(system->start());
  testenv::TempDir dir;
  const std::string next = (dir / "next.mp3").string();
  place(next, "track");
  system->readAhead(next);
  ASSERT_TRUE(waitFor([&] { return mixer->isReadAhead(next); }));
  // The file is a quarter-second beep now: a load that read it again would play only that.
  place(next, "beep");
  notes.enable(true);
  auto track = system->loadSound(next);
  ASSERT_TRUE(track->isLoaded()) << track->error();
  EXPECT_TRUE(notes.take().empty());
  EXPECT_FALSE(mixer->isReadAhead(next));  // handed over, not held twice
  track->play();
  const int c = streamOf(*track);
  ASSERT_GE(c, 0);
  // Over a second of output (44.1 kHz, 16-bit stereo is 176400 bytes a second), still playing.
  EXPECT_TRUE(waitFor([&] { return mixer->streamedBytes(c) > 176400; }));
  EXPECT_TRUE(track->isPlaying());
}

// A read ahead that failed or has not finished leaves the load as it is without one: it waits,
// or reads the file itself, and a bad file is reported just as it is then.
struct ReadAheadCase {
  const char* name;
  const char* whenReadAhead;  // the file as it is read ahead (see place)
  const char* whenLoaded;     // and as it is loaded
  bool waitForTheRead;
  bool loads;
};
void PrintTo(const ReadAheadCase& c, std::ostream* os) { *os << c.name; }

class SdlMixerReadAheadTest : public SdlMixerStreamTest, public ::testing::WithParamInterface<ReadAheadCase> {};

TEST_P(SdlMixerReadAheadTest, TheLoadFallsBackToReadingTheFileItself) {
  const ReadAheadCase& c = GetParam();
  ASSERT_TRUE(system->start());
  testenv::TempDir dir;
  const std::string file = (dir / "next.mp3").string();
  place(file, c.whenReadAhead);
  system->readAhead(file);
  if (c.waitForTheRead) {
    // A read that succeeds shows; one that fails is given the time to.
    if (std::string(c.whenReadAhead) == "track")
      ASSERT_TRUE(waitFor([&] { return mixer->isReadAhead(file); }));
    else
      SDL_Delay(100);
  }
  place(file, c.whenLoaded);
  auto sound = system->loadSound(file);
  EXPECT_EQ(sound->isLoaded(), c.loads) << sound->error();
  if (c.loads) {
    sound->play();
    EXPECT_TRUE(sound->isPlaying());
  } else {
    auto plain = system->loadSound(file);  // nothing read ahead now
    EXPECT_FALSE(plain->isLoaded());
    EXPECT_EQ(sound->error(), plain->error());
    EXPECT_NE(sound->error().find("next.mp3"), std::string::npos) << sound->error();
  }
}

INSTANTIATE_TEST_SUITE_P(Audio, SdlMixerReadAheadTest,
                         ::testing::Values(ReadAheadCase{"MissingWhenReadAhead", "none", "beep", true, true},
                                           ReadAheadCase{"Broken", "noise", "noise", true, false},
                                           ReadAheadCase{"NotFinished", "track", "track", false, true},
                                           ReadAheadCase{"NotAnMp3", "tone", "tone", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlMixerReadAhead, ClosingWithAReadUnderWayIsClean) {
  const std::string track = (testenv::resourceDir() / "audio" / "track1.mp3").string();
  {
    // The system goes while its back end reads.
    auto system = AudioSystem::create(std::make_unique<engine::SdlMixerBackend>());
    ASSERT_TRUE(system->start());
    system->readAhead(track);
  }
  {
    // The back end closes, holds nothing read ahead, and loads afresh once open again.
    engine::SdlMixerBackend mixer;
    ASSERT_TRUE(mixer.open().ok());
    mixer.readAhead(track);
    mixer.close();
    EXPECT_FALSE(mixer.isReadAhead(track));
    ASSERT_TRUE(mixer.open().ok());
    EXPECT_TRUE(mixer.loadChunk(track).ok());
  }
  {
    // One never opened.
    engine::SdlMixerBackend mixer;
    mixer.readAhead(track);
  }
}
