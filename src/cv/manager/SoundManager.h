#pragma once
// A cache of sounds by resolved file path: every caller asking for one file shares one sound,
// so a volume or looping set for one caller holds for all later ones.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace engine {
class AudioSystem;
class Sound;
}  // namespace engine

namespace cv {

class ResourceManager;

class SoundManager {
public:
  // Sounds of the audio system, files found through the resource manager (both must outlive it).
  SoundManager(const ResourceManager& resources, std::shared_ptr<engine::AudioSystem> audio)
      : resources_(&resources), audio_(std::move(audio)) {}

  // Starts the sound system the first time; later calls do nothing.
  void initialize();
  bool isInitialized() const { return initialized_; }

  // The cached sound of the file (loaded at volume 1, not looping, on first request; a missing
  // file fails with "File not found error!: " and the name). A given volume (0 included) is set
  // on it; looping true sets it looping, false leaves it as it is.
  engine::Result<std::shared_ptr<engine::Sound>> getSound(const std::string& path, std::optional<double> volume = {},
                                                          bool looping = false);

private:
  const ResourceManager* resources_;
  std::shared_ptr<engine::AudioSystem> audio_;
  bool initialized_ = false;
  std::map<std::string, std::shared_ptr<engine::Sound>> cache_;
};

}  // namespace cv
