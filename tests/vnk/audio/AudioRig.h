#pragma once
// A sound facade over the fake mixer, stepped by hand: what the facade and game sound tests share.
#include <memory>
#include <string>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "vnk/VNK.h"
#include "vnk/audio/RecordingAndroidAudio.h"
#include "vnk/audio/VnKAudio.h"
#include "vnk/timer/EnginePause.h"
#include "vnk/timer/VNKTimer.h"

namespace audiotest {

constexpr double kStep = 1.0 / 60.0;

// The fake mixer, also remembering the volume each chunk had at the moment it started.
class StartVolumeBackend : public engine::FakeAudioBackend {
public:
  struct Start {
    std::string path;
    double volume;
  };
  bool play(int channel, int chunk, bool loop) override {
    const bool ok = FakeAudioBackend::play(channel, chunk, loop);
    if (ok) starts.push_back({pathOn(channel), volume(channel)});
    return ok;
  }
  std::vector<Start> starts;
};

struct AudioRig {
  // A facade on a device of the given OS brand; files resolve under "res".
  explicit AudioRig(const std::string& osBrand = "iOS")
      : profile(vnk::DeviceEnvironment{osBrand, "1", 1024, 768, {}, {}, {}, {}}) {
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
    auto owned = std::make_unique<StartVolumeBackend>();
    mixer = owned.get();
    system = engine::AudioSystem::create(std::move(owned), &log);
    audio = std::make_unique<vnk::VnKAudio>(profile, system, tree, timer, android, log, "res");
  }

  // Runs whole frames covering the given seconds: the action tree, then the mixer.
  void run(double seconds) {
    const int frames = static_cast<int>(seconds / kStep + 0.5);
    for (int i = 0; i < frames; ++i) {
      tree.step(kStep);
      system->update(kStep);
    }
  }
  // The mixer channel a sound plays on; -1 when it plays nowhere.
  int channelOf(const std::string& file) const {
    for (int c = 0; c < mixer->channelCount(); ++c) {
      if (mixer->pathOn(c) == "res/audio/" + file) return c;
    }
    return -1;
  }
  // The volume the mixer has for a file's channel (0 when it plays nowhere).
  double mixerVolume(const std::string& file) const {
    const int c = channelOf(file);
    return c < 0 ? 0.0 : mixer->volume(c);
  }
  // The engine back end, where the facade tracks its sounds.
  vnk::EngineSoundBackend& sounds() { return audio->engineSounds(); }
  // The number of nodes the engine back end tracks.
  int nodeCount() const { return audio->engineSounds().nodes().length(); }

  engine::ActionTree tree;
  engine::Log log;
  std::vector<std::string> lines;
  vnk::VNKTimer timer{tree};
  vnk::EnginePause pause{tree, log};
  vnk::VNK profile;
  vnk::RecordingAndroidAudio android;
  StartVolumeBackend* mixer = nullptr;
  std::shared_ptr<engine::AudioSystem> system;
  std::unique_ptr<vnk::VnKAudio> audio;
};

}  // namespace audiotest
