/*
 * Hands out one shared sound per resolved file, starting the audio system on the first request and
 * loading a file only while its cache entry is empty.
 */
#include "cv/manager/SoundManager.h"

#include "cv/manager/ResourceManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"

namespace cv {

void SoundManager::initialize() {
  if (initialized_) return;
  // Set whatever the start's outcome, so a failed start is not tried again.
  initialized_ = true;
  (void)audio_->start();  // without a device the system stays silent, which is no failure here
}

engine::Result<std::shared_ptr<engine::Sound>> SoundManager::getSound(const std::string& path,
                                                                      std::optional<double> volume, bool looping) {
  initialize();
  engine::Result<std::string> resolved = resources_->getFilePath(path);
  if (!resolved) return engine::fail(resolved.error());
  // Indexing inserts an empty pointer for a new path, and the reference lets the load below fill
  // that entry in place.
  auto& sound = cache_[*resolved];
  if (!sound) {
    sound = audio_->loadSound(resources_->absolutePath(*resolved).string());
    sound->setVolume(1);
    sound->setLooping(false);
  }
  if (volume) sound->setVolume(*volume);
  if (looping) sound->setLooping(true);
  return sound;
}

}  // namespace cv
