/*
 * Plays a generated WAV file through the facade and the real SDL_mixer back end, then checks that
 * its volume reaches a mixer channel and that stopping it drops its node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/SdlMixerBackend.h"
#include "support/TestEnv.h"
#include "vnk/audio/AudioRig.h"

namespace {

// A short 16-bit mono sine as a WAV file.
void writeBeep(const std::filesystem::path& file) {
  // 22050 / 5 gives 4410 frames, a fifth of a second of sound.
  const int rate = 22050;
  const int frames = rate / 5;
  std::ofstream out(file, std::ios::binary);
  auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 36 header bytes plus 4410 * 2 = 8820
  // bytes of samples make 8856.
  put32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(frames * 2);
  // A peak of 8000 stays well inside the 16-bit range, and 0.1 radian a frame is a tone of about
  // 351 Hz.
  for (int i = 0; i < frames; ++i) put16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

TEST(VnKAudioRealMixer, PlaysARealFileThroughSdlMixerOnTheDummyDriver) {
  testenv::TempDir dir;
  std::filesystem::create_directories(dir / "audio");
  writeBeep(dir / "audio" / "beep.wav");

  engine::ActionTree tree;
  engine::Log log;
  vnk::VNKTimer timer{tree};
  vnk::VNK profile(vnk::DeviceEnvironment{"iOS", "1", 1024, 768, {}, {}, {}, {}});
  vnk::RecordingAndroidAudio android;
  auto system = engine::AudioSystem::create(std::make_unique<engine::SdlMixerBackend>(), &log);
  vnk::VnKAudio audio(profile, system, tree, timer, android, log, dir.path());
  audio.init();
  ASSERT_TRUE(system->isStarted()) << "the dummy audio driver should open";

  vnk::PlayRequest p;
  p.soundFile = "beep.wav";
  p.volume = 0.5;
  auto sound = audio.engineSounds().play(p);
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(audio.engineSounds().isPlaying("beep.wav"));
  // The cast holds because the system was created above with an SdlMixerBackend.
  auto& mixer = static_cast<engine::SdlMixerBackend&>(system->backend());
  bool levelled = false;
  // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64. The channel picked for the sound is
  // not known here, so one match among them is enough.
  for (int c = 0; c < mixer.channelCount(); ++c) levelled = levelled || mixer.mixerVolume(c) == 64;
  EXPECT_TRUE(levelled);
  audio.engineSounds().stopSound({.soundId = "beep.wav"});
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_EQ(audio.engineSounds().nodes().length(), 0);
}

}  // namespace
