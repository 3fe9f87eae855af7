#pragma once
// Reads the level file and turns one level of it into the level record of the current view
// class. The file is checked whole when it is read: a missing file, text that is not JSON, a
// missing or ill-typed key, a tree type outside 1 to 11, a target colour outside 1 to 7, an empty
// level list or a level without targets is an error that names the file, the level and the key,
// so a broken level is never started.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/level/DesignLevel.h"
#include "game/level/LevelRecord.h"
#include "game/level/PlayFieldOffsets.h"
#include "vnk/VNK.h"

namespace game {

class DesignLevelHelper {
public:
  // The level file, relative to the resource root.
  static constexpr const char* LEVEL_FILE = "design-levels/design-levels.json";

  // A helper converting for the profile's view class; the adjustment and the offsets are fixed now.
  explicit DesignLevelHelper(const vnk::VNK& profile);

  // Reads the game's level file under the resource root: its level list, or why it was refused.
  static engine::Result<DesignLevelList> getJSONData(const std::filesystem::path& resourceRoot);

  // Reads any file of the level file's layout, given its path relative to the resource root.
  static engine::Result<DesignLevelList> loadJSONData(const std::filesystem::path& resourceRoot,
                                                      const std::string& path);

  // Checks and decodes level-file text; `sourceName` names the file in errors.
  static engine::Result<DesignLevelList> parse(std::string_view text, const std::string& sourceName);

  // A fresh level record of level `level` (from 1): a level past the last gives the last one and
  // a level below 1 gives the first. None only for an empty list, which the reader never makes.
  std::optional<LevelRecord> getWorldDataAtLevel(const DesignLevelList& levels, int level) const;

  // The record of one level object.
  LevelRecord convert(const DesignLevel& level) const;

  // The offsets this helper adds.
  const PlayFieldOffsets& offsets() const { return offsets_; }

private:
  double adjustFactor_ = 1;  // iPhoneAdjust of 1
  PlayFieldOffsets offsets_;
};

}  // namespace game
