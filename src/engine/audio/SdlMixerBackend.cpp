#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/audio/Mp3Stream.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
constexpr int kCarrierFrames = 4096;

// The mixer hands a streaming channel's buffer (its carrier's silence) to this effect before it
// applies the channel's volume: the stream writes its samples over it.
void fillFromStream(int /*channel*/, void* buffer, int bytes, void* stream) {
  static_cast<Mp3Stream*>(stream)->fill(static_cast<std::uint8_t*>(buffer), bytes);
}

// True when the file starts as an MP3 does.
bool isMp3File(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::uint8_t head[4] = {};
  const std::size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return Mp3Data::looksLikeMp3(head, n);
}

// An MP3's bytes, read and checked as loadChunk does; anything else is not read.
Result<std::shared_ptr<const Mp3Data>> readMp3(const std::string& path) {
  if (!isMp3File(path)) return fail("not an MP3 file");
  return Mp3Data::load(path);
}
}  // namespace

SdlMixerBackend::SdlMixerBackend() = default;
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
  int rate = 0, outChannels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &outChannels);
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * outChannels;
  carrier_ = Mix_QuickLoad_RAW(static_cast<Uint8*>(SDL_calloc(kCarrierFrames, frameBytes)),
                               static_cast<Uint32>(kCarrierFrames * frameBytes));
  if (carrier_) carrier_->allocated = 1;  // Mix_FreeChunk frees the silence with it
  open_ = true;
  return {};
}

void SdlMixerBackend::close() {
  dropReadAhead();
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [channel, stream] : streams_) Mix_UnregisterAllEffects(channel);
  streams_.clear();
  streamed_.clear();
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  if (carrier_) Mix_FreeChunk(carrier_);
  carrier_ = nullptr;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channels_ = 0;
  open_ = false;
}

void SdlMixerBackend::readAhead(const std::string& path) {
  if (ahead_.valid() && aheadPath_ == path) return;
  dropReadAhead();
  try {
    // The worker has its own copy of the path and touches nothing else of the back end.
    ahead_ = std::async(std::launch::async, [path] { return readMp3(path); }).share();
    aheadPath_ = path;
  } catch (const std::system_error&) {
    // No thread to read on: the load reads the file itself.
  }
}

bool SdlMixerBackend::isReadAhead(const std::string& path) const {
  return ahead_.valid() && aheadPath_ == path &&
         ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready && ahead_.get().ok();
}

void SdlMixerBackend::dropReadAhead() {
  if (ahead_.valid()) ahead_.wait();
  ahead_ = {};
  aheadPath_.clear();
}

Result<int> SdlMixerBackend::loadChunk(const std::string& path) {
  if (!open_) return fail("the audio device is not open");
  if (ahead_.valid() && aheadPath_ == path) {
    Result<std::shared_ptr<const Mp3Data>> read = ahead_.get();  // waits for a read under way
    dropReadAhead();
    if (read) {
      const int id = nextChunk_++;
      streamed_.emplace(id, std::move(*read));
      return id;
    }
    // The read failed: the file is loaded anew, and what is wrong with it reported as ever.
  }
  if (isMp3File(path)) {
    auto data = Mp3Data::load(path);
    if (!data) return fail(data.error());
    const int id = nextChunk_++;
    streamed_.emplace(id, std::move(*data));
    return id;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return fail(Mix_GetError());
  const int id = nextChunk_++;
  chunks_.emplace(id, chunk);
  return id;
}

void SdlMixerBackend::freeChunk(int id) {
  if (auto s = streamed_.find(id); s != streamed_.end()) {
    // Streams hold the data they play; the file's bytes go with the last of them.
    streamed_.erase(s);
    return;
  }
  auto it = chunks_.find(id);
  if (it == chunks_.end()) return;
  Mix_FreeChunk(it->second);  // also stops the channels that play it
  chunks_.erase(it);
}

int SdlMixerBackend::channelCount() const { return channels_; }

void SdlMixerBackend::setChannelCount(int count) {
  if (!open_) return;
  channels_ = Mix_AllocateChannels(std::max(1, count));
  // Channels cut off were halted with their effects: their streams go too.
  std::erase_if(streams_, [&](const auto& s) { return s.first >= channels_; });
}

bool SdlMixerBackend::play(int channel, int id, bool loop) {
  if (!valid(channel)) return false;
  if (auto s = streamed_.find(id); s != streamed_.end()) return playStream(channel, s->second, loop);
  auto it = chunks_.find(id);
  if (it == chunks_.end()) return false;
  // Playing over a channel ends what it played, its stream's effect included.
  const bool played = Mix_PlayChannel(channel, it->second, loop ? -1 : 0) == channel;
  dropStream(channel);
  return played;
}

bool SdlMixerBackend::playStream(int channel, const std::shared_ptr<const Mp3Data>& data, bool loop) {
  halt(channel);
  int rate = 0, outChannels = 0;
  Uint16 format = 0;
  if (!carrier_ || !Mix_QuerySpec(&rate, &format, &outChannels)) return false;
  auto stream = Mp3Stream::open(data, AudioFormat{rate, format, outChannels}, loop);
  if (!stream) return false;
  // The carrier starts silent; from the effect's first call on, the stream is heard.
  if (Mix_PlayChannel(channel, carrier_, -1) != channel) return false;
  Mp3Stream* raw = stream->get();
  streams_[channel] = std::move(*stream);
  if (Mix_RegisterEffect(channel, fillFromStream, nullptr, raw) == 0) {
    halt(channel);
    return false;
  }
  return true;
}

void SdlMixerBackend::dropStream(int channel) {
  auto it = streams_.find(channel);
  if (it == streams_.end()) return;
  // Unregistering waits for a mix under way, so the mixer holds no pointer to the stream after.
  Mix_UnregisterAllEffects(channel);
  streams_.erase(it);
}

void SdlMixerBackend::advance(double /*seconds*/) {
  std::vector<int> ended;
  for (const auto& [channel, stream] : streams_) {
    if (stream->ended()) ended.push_back(channel);
  }
  for (int channel : ended) halt(channel);
}

bool SdlMixerBackend::streams(int channel) const { return streams_.count(channel) != 0; }

long long SdlMixerBackend::streamedBytes(int channel) const {
  auto it = streams_.find(channel);
  return it == streams_.end() ? 0 : static_cast<long long>(it->second->bytesPlayed());
}

void SdlMixerBackend::pause(int channel) {
  if (valid(channel)) Mix_Pause(channel);
}

void SdlMixerBackend::resume(int channel) {
  if (valid(channel)) Mix_Resume(channel);
}

void SdlMixerBackend::halt(int channel) {
  if (!valid(channel)) return;
  Mix_HaltChannel(channel);
  dropStream(channel);
}

bool SdlMixerBackend::isBusy(int channel) const {
  if (!valid(channel) || Mix_Playing(channel) == 0) return false;
  auto it = streams_.find(channel);
  return it == streams_.end() || !it->second->ended();
}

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
