/*
 * Requests sounds by different paths and checks, through a fake audio backend, that each file is
 * loaded once and shared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "cv/manager/ResourceManager.h"
#include "cv/manager/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/audio/Sound.h"
#include "support/TestEnv.h"

namespace {

TEST(SoundManager, SharesOneSoundPerPathWithTheLatestSettings) {
  testenv::TempDir dir;
  std::filesystem::create_directories(dir / "audio");
  std::ofstream(dir / "audio/pop.wav") << "RIFF";
  std::ofstream(dir / "audio/hum.wav") << "RIFF";
  auto backend = std::make_unique<engine::FakeAudioBackend>();
  // Taken before the backend is moved into the audio system, which owns it from then on. The
  // pointer is used to look at the recorded loads.
  auto* fake = backend.get();
  auto audio = engine::AudioSystem::create(std::move(backend));
  cv::ResourceManager resources(dir.path());
  resources.addPath("audio");
  cv::SoundManager sounds(resources, audio);
  // The manager is initialised by the first request, not by its constructor.
  EXPECT_FALSE(sounds.isInitialized());

  auto first = sounds.getSound("pop.wav", 0.5).value();
  EXPECT_TRUE(sounds.isInitialized());
  EXPECT_DOUBLE_EQ(first->volume(), 0.5);
  EXPECT_FALSE(first->isLooping());

  // The longer path resolves to the same file, so the same object comes back, changed for all its
  // holders. Volume 0.0 is a real setting here, distinct from giving none.
  auto second = sounds.getSound("audio/pop.wav", 0.0, true).value();
  EXPECT_EQ(second, first);
  EXPECT_DOUBLE_EQ(first->volume(), 0.0);
  EXPECT_TRUE(first->isLooping());
  // No volume and looping false leave the shared sound as the last caller set it.
  EXPECT_EQ(sounds.getSound("pop.wav").value(), first);
  EXPECT_DOUBLE_EQ(first->volume(), 0.0);
  EXPECT_TRUE(first->isLooping());

  auto other = sounds.getSound("hum.wav").value();
  EXPECT_NE(other, first);
  EXPECT_DOUBLE_EQ(other->volume(), 1.0);
  // Pop was requested three times and hum once, yet the backend saw two loads.
  EXPECT_EQ(fake->loads().size(), 2u);
  EXPECT_EQ(sounds.getSound("missing.wav").error(), "File not found error!: missing.wav");
}

}  // namespace
