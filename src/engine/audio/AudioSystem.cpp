#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/WorkNotes.h"

namespace engine {

// A decoded chunk shared by every sound of the same file; freed when the last one lets go.
struct AudioSystem::ChunkRef {
  std::weak_ptr<AudioSystem> system;
  std::string path;
  int id = 0;

  ~ChunkRef() {
    if (auto s = system.lock()) {
      s->backend_->freeChunk(id);
      auto it = s->chunks_.find(path);
      if (it != s->chunks_.end() && it->second.expired()) s->chunks_.erase(it);
    }
  }
};

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, const Log* log, WorkNotes* notes)
    : backend_(std::move(backend)), log_(log), notes_(notes) {}

std::shared_ptr<AudioSystem> AudioSystem::create(std::unique_ptr<AudioBackend> backend, const Log* log,
                                                 WorkNotes* notes) {
  return std::shared_ptr<AudioSystem>(new AudioSystem(std::move(backend), log, notes));
}

AudioSystem::~AudioSystem() {
  if (started_) backend_->close();
}

bool AudioSystem::start() {
  if (started_ || triedStart_) return started_;
  triedStart_ = true;
  const Result<> opened = backend_->open();
  started_ = opened.ok();
  if (!started_) warn("sound is off: " + opened.error());
  channels_.assign(static_cast<std::size_t>(std::max(0, backend_->channelCount())), ChannelUse{});
  return started_;
}

void AudioSystem::setVolume(double volume) {
  volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    if (auto sound = channels_[c].handle.lock()) {
      if (sound->channel_ == static_cast<int>(c)) sound->applyVolume();
    }
  }
}

std::shared_ptr<Sound> AudioSystem::loadSound(const std::string& path) {
  auto sound = Sound::create(shared_from_this());
  (void)sound->load(path);  // a failure is logged and kept by the sound
  return sound;
}

void AudioSystem::readAhead(const std::string& path) {
  if (triedStart_ && !started_) return;
  auto it = chunks_.find(path);
  if (it != chunks_.end() && !it->second.expired()) return;
  backend_->readAhead(path);
}

void AudioSystem::update(double dt) {
  ++frame_;
  if (!started_) return;
  backend_->advance(dt);
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    auto sound = channels_[c].handle.lock();
    const int channel = static_cast<int>(c);
    if (!sound || sound->channel_ != channel || !sound->looping_ || backend_->isBusy(channel)) continue;
    // A sound made to loop while it played ran out: it starts again.
    if (backend_->play(channel, sound->chunkId_, true)) sound->applyVolume();
  }
}

int AudioSystem::activeCount() const {
  int n = 0;
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    if (channels_[c].sound && backend_->isBusy(static_cast<int>(c))) ++n;
  }
  return n;
}

Result<AudioSystem::LoadedChunk> AudioSystem::chunkFor(const std::string& path) {
  // A file is in the cache only once the output is open.
  auto it = chunks_.find(path);
  if (it != chunks_.end()) {
    if (auto ref = it->second.lock()) return LoadedChunk{ref, ref->id};
  }
  // Bytes read ahead cost no read here; a read ahead still under way is waited for, and noted.
  const WorkNotes::Scope note(backend_->isReadAhead(path) ? nullptr : notes_, "load sound", path);
  if (!start()) return fail("sound is off");
  const Result<int> id = backend_->loadChunk(path);
  if (!id) return fail(id.error());
  auto ref = std::make_shared<ChunkRef>();
  ref->system = weak_from_this();
  ref->path = path;
  ref->id = *id;
  chunks_[path] = ref;
  return LoadedChunk{ref, *id};
}

int AudioSystem::claimChannel(const std::shared_ptr<Sound>& sound) {
  if (!started_) return -1;
  const int count = backend_->channelCount();
  channels_.resize(static_cast<std::size_t>(count));
  for (int c = 0; c < count; ++c) {
    ChannelUse& use = channels_[static_cast<std::size_t>(c)];
    // Free when nobody holds it, or when its sound ended and does not wait to loop.
    auto holder = use.handle.lock();
    const bool waitsToLoop = holder && holder->channel_ == c && holder->looping_;
    if (!backend_->isBusy(c) && !waitsToLoop) {
      if (holder && holder->channel_ == c) holder->channel_ = -1;
      use = ChannelUse{sound.get(), sound};
      return c;
    }
  }
  // Every channel is busy: double their number.
  backend_->setChannelCount(std::max(8, count * 2));
  const int grown = backend_->channelCount();
  if (grown <= count) return -1;
  channels_.resize(static_cast<std::size_t>(grown));
  channels_[static_cast<std::size_t>(count)] = ChannelUse{sound.get(), sound};
  return count;
}

bool AudioSystem::owns(const Sound* sound, int channel) const {
  return channel >= 0 && channel < static_cast<int>(channels_.size()) &&
         channels_[static_cast<std::size_t>(channel)].sound == sound;
}

void AudioSystem::release(const Sound* sound, int channel) {
  if (owns(sound, channel)) channels_[static_cast<std::size_t>(channel)] = ChannelUse{};
}

double AudioSystem::mixed(double soundVolume) const { return std::clamp(soundVolume * volume_, 0.0, 1.0); }

void AudioSystem::warn(const std::string& message) const {
  if (log_) log_->warn("Audio", message);
}

}  // namespace engine
