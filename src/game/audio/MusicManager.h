#pragma once
// The music rotation: a new track starts with every level and fades in, and it fades out when
// a level ends. The five tracks play in the cycle 1, 2, 3, 4, 5, 1, ... from a random start.
// The track that comes next is known at every moment, and is read ahead while the one before
// plays, so that a level start reads no music file.
#include <string>

#include "engine/core/Random.h"
#include "game/audio/GameAudio.h"
#include "vnk/VNK.h"

namespace game {

class MusicManager {
public:
  // The number of music tracks.
  static constexpr int kTrackCount = 5;
  // Seconds of the fade-in at a level start and of the fade-out at a level end.
  static constexpr double kFadeInTime = 10;
  static constexpr double kFadeOutTime = 2;

  // The base name of track n: "track" followed by n.
  static std::string trackName(int n) { return "track" + std::to_string(n); }

  MusicManager(GameAudio& gameAudio, const vnk::VNK& profile, engine::Random& random)
      : gameAudio_(gameAudio), profile_(profile), random_(random) {}

  // Draws trackNumber from the whole numbers 0 to 5; starts nothing, and has the track that the
  // first start plays read ahead.
  void init();
  // Moves to the next track (after 5 comes 1) and plays it looped, fading in over 10 s; then has
  // the one after it read ahead.
  void start();
  // Stops the current track, fading out over 2 s. Before the first start it names the drawn
  // number, which may be 0 and then names no track.
  void stop();
  // Pauses the current track.
  void pause();
  // Resumes the current track, looped on the music channel.
  void resume();

  // The number of the current track (0 to 5 before the first start, 1 to 5 afterwards).
  int trackNumber = 0;

private:
  // Track n.
  MusicTrack track(int n) const;
  // The number of the track that start() plays next.
  int nextNumber() const { return trackNumber >= kTrackCount ? 1 : trackNumber + 1; }

  GameAudio& gameAudio_;
  const vnk::VNK& profile_;
  engine::Random& random_;
};

}  // namespace game
