/*
 * Plays effects and music through one shared sound system. An effect goes from a path to an id in
 * loadSound, and from that id to a new stream in playSound, so it must be loaded before it can
 * play. Music skips the ids and is keyed by the file string exactly as the caller wrote it. Effect
 * and stream ids both start at 1, which leaves 0 to mean failure.
 */
#include "vnk/audio/DesktopAndroidAudio.h"

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"

namespace vnk {
namespace {

constexpr const char* kTag = "VNKKESHAudioAndroid";
constexpr const char* kResourceScheme = "android.resource://";

}  // namespace

DesktopAndroidAudio::DesktopAndroidAudio(std::shared_ptr<engine::AudioSystem> system,
                                         std::filesystem::path resourceRoot, const engine::Log& log)
    : system_(std::move(system)), resourceRoot_(std::move(resourceRoot)), log_(log) {}

// The 5 is the length of "/raw/", so what follows it is the bare name that gets ".ogg". An address
// with the scheme but no "/raw/" falls through and is joined to the root like a plain path.
std::string DesktopAndroidAudio::resolve(const std::string& file) const {
  if (file.rfind(kResourceScheme, 0) == 0) {
    const auto raw = file.find("/raw/");
    if (raw != std::string::npos) return (resourceRoot_ / "audio" / (file.substr(raw + 5) + ".ogg")).string();
  }
  return (resourceRoot_ / file).string();
}

void DesktopAndroidAudio::init(int maxStreams) {
  // The limit is at least 1. With 0, trimStreams would count one stream more than exist and read
  // past the end of its list.
  maxStreams_ = maxStreams > 0 ? maxStreams : 1;
  if (system_) system_->start();
}

int DesktopAndroidAudio::loadSound(const std::string& path, bool /*flag*/) {
  if (!system_) return 0;
  const std::string resolved = resolve(path);
  // Loading once here decodes the file and proves it is there; streams share the decoded chunk.
  auto probe = system_->loadSound(resolved);
  if (!probe->isLoaded()) {
    log_.error(kTag, "loadSound: " + probe->error());
    return 0;
  }
  const int id = nextId_++;
  effects_[id] = Effect{resolved, probe};
  return id;
}

int DesktopAndroidAudio::playSound(int soundId, int loopCount, double volume) {
  auto it = effects_.find(soundId);
  if (it == effects_.end() || !system_) return 0;
  // Room is made before the new sound loads, so a play that then fails may still have ended the
  // oldest stream.
  trimStreams();
  auto sound = system_->loadSound(it->second.path);
  if (!sound->isLoaded()) return 0;
  sound->setVolume(volume);
  sound->setLooping(loopCount < 0);
  sound->play();
  const int stream = nextStream_++;
  streams_[stream] = sound;
  return stream;
}

void DesktopAndroidAudio::stopSound(int streamId) {
  auto it = streams_.find(streamId);
  if (it == streams_.end()) return;
  it->second->stop();
  streams_.erase(it);
}

void DesktopAndroidAudio::trimStreams() {
  // The ids are collected first because stopSound erases from streams_, which would invalidate the
  // iterator of this loop.
  std::vector<int> live;  // oldest first: stream ids only grow
  for (auto it = streams_.begin(); it != streams_.end();) {
    if (!it->second->isPlaying() && !it->second->isPaused()) {
      it = streams_.erase(it);
    } else {
      live.push_back(it->first);
      ++it;
    }
  }
  // Like the native pool: a new stream beyond the limit stops the oldest ones.
  const std::size_t limit = static_cast<std::size_t>(maxStreams_);
  // The extra 1 leaves a place for the stream about to start: with a limit of 3 and 3 live, one is
  // stopped; with 5 live, three are.
  const std::size_t excess = live.size() >= limit ? live.size() - limit + 1 : 0;
  for (std::size_t i = 0; i < excess; ++i) stopSound(live[i]);
}

int DesktopAndroidAudio::liveStreams() const {
  int n = 0;
  for (const auto& [id, sound] : streams_) {
    if (sound->isPlaying()) ++n;
  }
  return n;
}

DesktopAndroidAudio::Player* DesktopAndroidAudio::find(const std::string& file) {
  auto it = players_.find(file);
  return it == players_.end() ? nullptr : &it->second;
}

void DesktopAndroidAudio::loadMusic(int channel, const std::string& file, bool loop, double left, double right) {
  if (!system_) return;
  // The old player stops before the new load. If that load fails, its entry stays in the map, so
  // the file still counts as existing.
  if (Player* old = find(file)) old->sound->stop();
  auto sound = system_->loadSound(resolve(file));
  if (!sound->isLoaded()) {
    log_.error(kTag, "loadMusic: " + sound->error());
    return;
  }
  // Both sides fold into one level by their mean: 1.0 and 0.5 give 0.75.
  sound->setVolume((left + right) / 2);
  sound->setLooping(loop);
  sound->play();
  players_[file] = Player{channel, sound};
}

bool DesktopAndroidAudio::isMusicPlayerExist(const std::string& file) { return find(file) != nullptr; }

void DesktopAndroidAudio::playMusic(const std::string& file) {
  if (Player* p = find(file)) p->sound->play();
}

void DesktopAndroidAudio::pauseMusic(const std::string& file) {
  if (Player* p = find(file)) p->sound->pause();
}

void DesktopAndroidAudio::stopMusic(const std::string& file) {
  if (Player* p = find(file)) p->sound->stop();
}

void DesktopAndroidAudio::unloadMusic(const std::string& file) {
  if (Player* p = find(file)) p->sound->stop();
  players_.erase(file);
}

void DesktopAndroidAudio::setMusicVolume(const std::string& file, double left, double right) {
  if (Player* p = find(file)) p->sound->setVolume((left + right) / 2);
}

void DesktopAndroidAudio::updateMusicVolume(int channel, double left, double right) {
  // Reaches each player of the channel whether it sounds or not, so a paused track comes back at
  // the new level.
  for (auto& [file, p] : players_) {
    if (p.channel == channel) p.sound->setVolume((left + right) / 2);
  }
}

void DesktopAndroidAudio::pauseAllMusics() {
  for (auto& [file, p] : players_) {
    if (p.sound->isPlaying()) p.sound->pause();
  }
}

void DesktopAndroidAudio::resumeAllMusics() {
  // Also resumes a track that was paused singly through pauseMusic, since nothing records which
  // call paused it.
  for (auto& [file, p] : players_) {
    if (p.sound->isPaused()) p.sound->play();
  }
}

bool DesktopAndroidAudio::isMusicPlaying(const std::string& file) {
  Player* p = find(file);
  return p && p->sound->isPlaying();
}

bool DesktopAndroidAudio::isMusicLooping(const std::string& file) {
  Player* p = find(file);
  return p && p->sound->isLooping();
}

}  // namespace vnk
