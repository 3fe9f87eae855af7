#pragma once
// The saved progress record `audit`: the best stars and score of every cleared level, and the
// achievement maps of the leaderboard facade.
#include <optional>
#include <string>

#include "engine/platform/Json.h"

namespace vnk {

class Audit {
public:
  // The default progress: an empty record.
  Audit();
  // Progress read back from its file; anything but a record counts as an empty one.
  explicit Audit(engine::Json record);

  // The number of entries of `levels` (0 when absent or not a list).
  int levelCount() const;
  // The highest open level: the number of entries plus 1.
  int highestOpenLevel() const { return levelCount() + 1; }
  // The best stars of level n (1-based); 0 when it has no entry.
  double stars(int level) const;
  // The best score of level n; 0 when it has no entry.
  double score(int level) const;
  // The sum of the best stars of every entry (what goes to the leaderboard).
  double totalStars() const;
  // Keeps the larger of the stored and the new stars and score of level n, creating the list
  // and the entry when missing. A level past the end leaves null entries in between, which read
  // as uncleared.
  void recordLevelResult(int level, double stars, double score);

  // Marks an achievement in `localAchievementsUnlocked`, creating the map when missing.
  void unlockLocalAchievement(const std::string& id);
  // Marks an achievement in `achievementsUnlocked`, creating the map when missing.
  void unlockAchievement(const std::string& id);
  // Whether `achievementsUnlocked` marks the achievement.
  bool isAchievementUnlocked(const std::string& id) const;

  // The record as it is saved.
  const engine::Json& record() const { return record_; }

  // What makes a record read from a file unusable as progress (a field of the wrong type, also
  // in a level's entry, that a later write would have to replace, losing what it holds); none
  // when it is sound.
  static std::optional<std::string> damage(const engine::Json& record);

private:
  const engine::Json* entry(int level) const;

  engine::Json record_;
};

}  // namespace vnk
