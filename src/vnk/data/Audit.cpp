/*
 * Reads and updates a JSON progress record in place. Levels count from 1 but their list from 0,
 * and the star and score readers go through entry, which answers null for a missing or malformed
 * entry so that it counts as 0. Writers replace a field of the wrong type, so damage can report
 * such a field only before the first write to it.
 */
#include "vnk/data/Audit.h"

#include <algorithm>
#include <utility>

#include "vnk/data/RecordFields.h"

namespace vnk {

namespace {

void markIn(engine::Json& record, const char* mapName, const std::string& id) {
  // A map that is absent or not a record gives way to an empty one, because the write below needs
  // an object to index by id.
  if (readRecord(record, mapName) == nullptr) record[mapName] = engine::Json::object();
  record[mapName][id] = true;
}

}  // namespace

Audit::Audit() : record_(engine::Json::object()) {}

Audit::Audit(engine::Json record) : record_(record.is_object() ? std::move(record) : engine::Json::object()) {}

int Audit::levelCount() const {
  const engine::Json* levels = readList(record_, "levels");
  return levels ? static_cast<int>(levels->size()) : 0;
}

const engine::Json* Audit::entry(int level) const {
  const engine::Json* levels = readList(record_, "levels");
  // The range test comes before the subtraction, so level 0 or a negative one never becomes a huge
  // unsigned index.
  if (levels == nullptr || level < 1 || static_cast<std::size_t>(level) > levels->size()) return nullptr;
  const engine::Json& e = (*levels)[static_cast<std::size_t>(level - 1)];
  return e.is_object() ? &e : nullptr;
}

double Audit::stars(int level) const {
  const engine::Json* e = entry(level);
  return e ? readNumber(*e, "stars").value_or(0) : 0;
}

double Audit::score(int level) const {
  const engine::Json* e = entry(level);
  return e ? readNumber(*e, "score").value_or(0) : 0;
}

double Audit::totalStars() const {
  double total = 0;
  for (int n = 1; n <= levelCount(); ++n) total += stars(n);
  return total;
}

void Audit::recordLevelResult(int level, double newStars, double newScore) {
  if (level < 1) return;
  if (readList(record_, "levels") == nullptr) record_["levels"] = engine::Json::array();
  // Recording level 5 in a list of 2 adds nulls for levels 3 to 5; the last becomes a record
  // below, and levelCount then answers 5.
  engine::Json& levels = record_["levels"];
  while (levels.size() < static_cast<std::size_t>(level)) levels.push_back(nullptr);
  engine::Json& e = levels[static_cast<std::size_t>(level - 1)];
  if (!e.is_object()) e = engine::Json::object();
  const auto oldStars = readNumber(e, "stars");
  const auto oldScore = readNumber(e, "score");
  // Each maximum is taken alone: 3 stars with 1000 points, then 2 stars with 1500, is kept as 3
  // and 1500.
  e["stars"] = oldStars ? std::max(*oldStars, newStars) : newStars;
  e["score"] = oldScore ? std::max(*oldScore, newScore) : newScore;
}

std::optional<std::string> Audit::damage(const engine::Json& record) {
  if (!record.is_object()) return "the progress is not a record";
  // An absent list is fine and one of the wrong type is not; readList answers null for both, so
  // contains tells them apart.
  if (record.contains("levels") && readList(record, "levels") == nullptr) return "\"levels\" is not a list";
  if (const engine::Json* levels = readList(record, "levels")) {
    for (std::size_t i = 0; i < levels->size(); ++i) {
      const engine::Json& e = (*levels)[i];
      const std::string which = "level " + std::to_string(i + 1);
      if (e.is_null()) continue;  // a level not played yet
      if (!e.is_object()) return which + " is not a record";
      for (const char* key : {"stars", "score"}) {
        if (auto wrong = wrongKind(e, key, FieldKind::Number)) return which + ": " + *wrong;
      }
    }
  }
  for (const char* map : {"localAchievementsUnlocked", "achievementsUnlocked"}) {
    if (record.contains(map) && readRecord(record, map) == nullptr)
      return "\"" + std::string(map) + "\" is not a record";
  }
  return std::nullopt;
}

void Audit::unlockLocalAchievement(const std::string& id) { markIn(record_, "localAchievementsUnlocked", id); }

void Audit::unlockAchievement(const std::string& id) { markIn(record_, "achievementsUnlocked", id); }

bool Audit::isAchievementUnlocked(const std::string& id) const {
  const engine::Json* map = readRecord(record_, "achievementsUnlocked");
  return map != nullptr && readBool(*map, id).value_or(false);
}

}  // namespace vnk
