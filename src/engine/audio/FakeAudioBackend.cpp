/*
 * Simulates a mixer in memory: loadChunk hands out ids, play ties a chunk to a channel, and
 * advance is what moves positions on and ends chunks. open has to succeed first, because loads
 * fail and channel calls do nothing while the output is closed. Loads and reads ahead are also
 * recorded in order for later inspection.
 */
#include "engine/audio/FakeAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
}

Result<> FakeAudioBackend::open() {
  if (failOpen_) return fail("no audio device");
  // Opening again while open keeps the channels and what they play.
  if (!open_) channels_.assign(kInitialChannels, Channel{});
  open_ = true;
  return {};
}

void FakeAudioBackend::close() {
  // Set lengths, failing paths and the recorded lists survive a close. So does the id counter, so
  // an id from before it never matches a later chunk.
  ahead_.clear();
  chunks_.clear();
  channels_.clear();
  open_ = false;
}

void FakeAudioBackend::readAhead(const std::string& path) {
  readsAhead_.push_back(path);
  ahead_ = path;
}

bool FakeAudioBackend::isReadAhead(const std::string& path) const {
  return !ahead_.empty() && ahead_ == path && !failing_.count(path);
}

Result<int> FakeAudioBackend::loadChunk(const std::string& path) {
  if (!open_) return fail("the audio device is not open");
  // The load uses up the read ahead even when it then fails; only successful loads reach loads_.
  if (path == ahead_) ahead_.clear();
  if (failing_.count(path)) return fail("cannot read the file");
  loads_.push_back(path);
  auto it = lengths_.find(path);
  const int id = nextChunk_++;
  // The length is fixed here, so a later setLength leaves this chunk as it is.
  chunks_.emplace(id, Chunk{path, it == lengths_.end() ? defaultLength_ : it->second});
  return id;
}

void FakeAudioBackend::freeChunk(int chunk) {
  if (!chunks_.erase(chunk)) return;
  for (Channel& c : channels_) {
    // Channels on the chunk go idle but keep their volume, which belongs to the channel. advance
    // relies on this, as it looks up the chunk of every busy channel.
    if (c.chunk == chunk) c = Channel{0, false, false, false, 0.0, c.volume};
  }
}

void FakeAudioBackend::setChannelCount(int count) {
  // Shrinking drops the play state of the removed channels; at least one channel remains.
  if (open_) channels_.resize(static_cast<std::size_t>(std::max(1, count)));
}

bool FakeAudioBackend::play(int channel, int chunk, bool loop) {
  if (!valid(channel) || !chunks_.count(chunk)) return false;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  c.chunk = chunk;
  c.busy = true;
  c.paused = false;
  c.loop = loop;
  c.position = 0.0;
  return true;
}

void FakeAudioBackend::pause(int channel) {
  if (isBusy(channel)) channels_[static_cast<std::size_t>(channel)].paused = true;
}

void FakeAudioBackend::resume(int channel) {
  if (valid(channel)) channels_[static_cast<std::size_t>(channel)].paused = false;
}

void FakeAudioBackend::halt(int channel) {
  if (!valid(channel)) return;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  c.busy = false;
  c.paused = false;
  c.position = 0.0;
}

bool FakeAudioBackend::isBusy(int channel) const {
  return valid(channel) && channels_[static_cast<std::size_t>(channel)].busy;
}

bool FakeAudioBackend::isPaused(int channel) const {
  return isBusy(channel) && channels_[static_cast<std::size_t>(channel)].paused;
}

void FakeAudioBackend::setVolume(int channel, double volume) {
  // std::clamp would let NaN through, so non-finite volumes become 0 first.
  if (valid(channel))
    channels_[static_cast<std::size_t>(channel)].volume = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
}

void FakeAudioBackend::advance(double seconds) {
  for (Channel& c : channels_) {
    if (!c.busy || c.paused) continue;
    c.position += seconds;
    // at() finds the chunk because play refuses unknown ids and freeChunk idles the channels using
    // one.
    const double length = chunks_.at(c.chunk).length;
    if (c.position < length) continue;
    // The remainder carries over: length 2 at position 4.5 goes on from 0.5. A looping chunk of
    // zero length ends instead, since fmod by zero gives NaN.
    if (c.loop && length > 0.0) {
      c.position = std::fmod(c.position, length);
    } else {
      c.busy = false;
      c.position = 0.0;
    }
  }
}

double FakeAudioBackend::volume(int channel) const {
  return valid(channel) ? channels_[static_cast<std::size_t>(channel)].volume : 0.0;
}

std::string FakeAudioBackend::pathOn(int channel) const {
  // A halted or ended channel still holds its old chunk id, so the busy test decides.
  if (!isBusy(channel)) return {};
  auto it = chunks_.find(channels_[static_cast<std::size_t>(channel)].chunk);
  return it == chunks_.end() ? std::string() : it->second.path;
}

double FakeAudioBackend::positionOf(int channel) const {
  return isBusy(channel) ? channels_[static_cast<std::size_t>(channel)].position : 0.0;
}

bool FakeAudioBackend::loops(int channel) const {
  return isBusy(channel) && channels_[static_cast<std::size_t>(channel)].loop;
}

int FakeAudioBackend::busyChannels() const {
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.busy; }));
}

}  // namespace engine
