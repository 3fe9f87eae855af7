#pragma once
// The saved settings `gameConfig`: the two channel switches and their master volumes.
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace vnk {

class GameConfig {
public:
  // The master volume a settings record without one gives.
  static constexpr double kDefaultVolume = 0.8;
  // The loudest the sliders can set: the right end of the shorter (65-unit) travel, 71/65.
  static constexpr double kMaxVolume = 71.0 / 65.0;

  // The default settings: music and sfx on, both volumes 0.8.
  GameConfig();
  // Settings read back from their file; anything but a record counts as an empty one. A volume
  // that is not a number from 0 to kMaxVolume reads, and is saved again, as the default.
  explicit GameConfig(engine::Json record);

  bool music() const;
  bool sfx() const;
  // The music master volume, 0.8 when absent.
  double musicVolume() const;
  void setMusicVolume(double volume);
  // The effects master volume, 0.8 when absent.
  double sfxVolume() const;
  void setSfxVolume(double volume);

  // What a record read from a file holds that its readers cannot use (a switch that is not true
  // or false, a volume that is not a number from 0 to kMaxVolume), one line each; empty when it
  // is sound.
  static std::vector<std::string> problems(const engine::Json& record);

  // The record as it is saved.
  const engine::Json& record() const { return record_; }

private:
  engine::Json record_;
};

}  // namespace vnk
