#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
}

SdlMixerBackend::~SdlMixerBackend() { close(); }

Result<> SdlMixerBackend::open() {
  if (open_) return {};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("cannot start audio: ") + SDL_GetError());
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::string reason = std::string("cannot open the audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(std::move(reason));
  }
  channels_ = Mix_AllocateChannels(kInitialChannels);
  open_ = true;
  return {};
}

void SdlMixerBackend::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channels_ = 0;
  open_ = false;
}

Result<int> SdlMixerBackend::loadChunk(const std::string& path) {
  if (!open_) return fail("the audio device is not open");
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return fail(Mix_GetError());
  const int id = nextChunk_++;
  chunks_.emplace(id, chunk);
  return id;
}

void SdlMixerBackend::freeChunk(int id) {
  auto it = chunks_.find(id);
  if (it == chunks_.end()) return;
  Mix_FreeChunk(it->second);  // also stops the channels that play it
  chunks_.erase(it);
}

int SdlMixerBackend::channelCount() const { return channels_; }

void SdlMixerBackend::setChannelCount(int count) {
  if (open_) channels_ = Mix_AllocateChannels(std::max(1, count));
}

bool SdlMixerBackend::play(int channel, int id, bool loop) {
  auto it = chunks_.find(id);
  if (!valid(channel) || it == chunks_.end()) return false;
  return Mix_PlayChannel(channel, it->second, loop ? -1 : 0) == channel;
}

void SdlMixerBackend::pause(int channel) {
  if (valid(channel)) Mix_Pause(channel);
}

void SdlMixerBackend::resume(int channel) {
  if (valid(channel)) Mix_Resume(channel);
}

void SdlMixerBackend::halt(int channel) {
  if (valid(channel)) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::isBusy(int channel) const { return valid(channel) && Mix_Playing(channel) != 0; }

bool SdlMixerBackend::isPaused(int channel) const { return isBusy(channel) && Mix_Paused(channel) != 0; }

void SdlMixerBackend::setVolume(int channel, double volume) {
  if (!valid(channel)) return;
  const double v = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
  Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

std::vector<std::string> SdlMixerBackend::decoders() const {
  std::vector<std::string> out;
  if (!open_) return out;
  for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i) out.emplace_back(Mix_GetChunkDecoder(i));
  return out;
}

int SdlMixerBackend::mixerVolume(int channel) const { return valid(channel) ? Mix_Volume(channel, -1) : 0; }

}  // namespace engine
