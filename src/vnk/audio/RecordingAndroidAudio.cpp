/*
 * Stands in for the Android audio component in memory: most operations first append a call to one
 * log, then update a map of players keyed by file. The log shows what was asked for, the map what
 * state it led to. Playing and paused are never both set, and a stopped player has neither, which
 * decides what a later resume of all players wakes.
 */
#include "vnk/audio/RecordingAndroidAudio.h"

namespace vnk {

void RecordingAndroidAudio::record(const std::string& op, const std::string& file, int number, bool flag, double left,
                                   double right, int loopCount) {
  calls_.push_back(Call{op, file, number, flag, left, right, loopCount});
}

// Answers copies, so the result stays valid after clearCalls.
std::vector<RecordingAndroidAudio::Call> RecordingAndroidAudio::callsOf(const std::string& op) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

// The pointer leads into the map: later calls change what it shows, and unloadMusic of the file
// makes it invalid.
const RecordingAndroidAudio::Player* RecordingAndroidAudio::player(const std::string& file) const {
  auto it = players_.find(file);
  return it == players_.end() ? nullptr : &it->second;
}

void RecordingAndroidAudio::init(int maxStreams) { record("init", {}, maxStreams); }

int RecordingAndroidAudio::loadSound(const std::string& path, bool flag) {
  // Recorded before the failure check, so failed loads show up in the log too.
  record("loadSound", path, 0, flag);
  if (failing_.count(path)) return 0;
  // A path loaded twice keeps its first id, and the counter moves only for a new path. Ids start
  // at 1, leaving 0 to mean failure.
  auto [it, added] = soundIds_.emplace(path, nextSoundId_);
  if (added) ++nextSoundId_;
  return it->second;
}

int RecordingAndroidAudio::playSound(int soundId, int loopCount, double volume) {
  record("playSound", {}, soundId, false, volume, volume, loopCount);
  // Each play gets a new stream number from 1 up, even for an unknown sound id, so the 0 of a
  // failed play never occurs here.
  return nextStream_++;
}

void RecordingAndroidAudio::stopSound(int streamId) { record("stopSound", {}, streamId); }

void RecordingAndroidAudio::loadMusic(int channel, const std::string& file, bool loop, double left, double right) {
  record("loadMusic", file, channel, loop, left, right);
  // A loaded player counts as playing at once, and replaces any earlier player of the file. Only
  // the left volume is kept.
  players_[file] = Player{channel, loop, true, false, left};
}

bool RecordingAndroidAudio::isMusicPlayerExist(const std::string& file) {
  record("isMusicPlayerExist", file);
  return players_.count(file) > 0;
}

void RecordingAndroidAudio::playMusic(const std::string& file) {
  record("playMusic", file);
  if (auto it = players_.find(file); it != players_.end()) {
    it->second.playing = true;
    it->second.paused = false;
  }
}

void RecordingAndroidAudio::pauseMusic(const std::string& file) {
  record("pauseMusic", file);
  // Only a playing player becomes paused; a stopped one stays stopped, so resumeAllMusics does not
  // start it.
  if (auto it = players_.find(file); it != players_.end() && it->second.playing) {
    it->second.playing = false;
    it->second.paused = true;
  }
}

void RecordingAndroidAudio::stopMusic(const std::string& file) {
  record("stopMusic", file);
  if (auto it = players_.find(file); it != players_.end()) {
    it->second.playing = false;
    // Clearing paused as well keeps resumeAllMusics from reviving a player stopped while paused.
    it->second.paused = false;
  }
}

void RecordingAndroidAudio::unloadMusic(const std::string& file) {
  record("unloadMusic", file);
  players_.erase(file);
}

void RecordingAndroidAudio::setMusicVolume(const std::string& file, double left, double right) {
  record("setMusicVolume", file, 0, false, left, right);
  if (auto it = players_.find(file); it != players_.end()) it->second.volume = left;
}

void RecordingAndroidAudio::updateMusicVolume(int channel, double left, double right) {
  record("updateMusicVolume", {}, channel, false, left, right);
  for (auto& [file, p] : players_) {
    // The value replaces the volume rather than scaling it: a player at 0.4 goes to 1.0 when its
    // channel is given 1.0.
    if (p.channel == channel) p.volume = left;
  }
}

void RecordingAndroidAudio::pauseAllMusics() {
  record("pauseAllMusics");
  for (auto& [file, p] : players_) {
    if (p.playing) {
      p.playing = false;
      p.paused = true;
    }
  }
}

void RecordingAndroidAudio::resumeAllMusics() {
  record("resumeAllMusics");
  for (auto& [file, p] : players_) {
    // Players paused one by one through pauseMusic carry the same mark, so they resume here too.
    if (p.paused) {
      p.playing = true;
      p.paused = false;
    }
  }
}

// State queries like this one are not logged, unlike isMusicPlayerExist; an unknown file answers
// false.
bool RecordingAndroidAudio::isMusicPlaying(const std::string& file) {
  auto it = players_.find(file);
  return it != players_.end() && it->second.playing;
}

bool RecordingAndroidAudio::isMusicLooping(const std::string& file) {
  auto it = players_.find(file);
  return it != players_.end() && it->second.loop;
}

}  // namespace vnk
