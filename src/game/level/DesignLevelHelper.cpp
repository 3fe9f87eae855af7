/*
 * Turns the text of a level file into checked design levels, and separately scales and shifts one
 * of them for a profile. Loading goes from file to text to JSON to one DesignLevel per entry of
 * "node", and the first fault ends it with a message naming the place. Within a level all readers
 * share one error string: once it is set, later reads give 0 or null, so keys are read one after
 * another without testing each result.
 */
#include "game/level/DesignLevelHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "vnk/Utilities.h"

namespace game {

namespace {

using engine::Json;

// Reads the keys of one JSON object, remembering the first fault with its path.
class ObjectReader {
public:
  // Keeps references to the object and the shared error string, so both must outlive the reader.
  ObjectReader(const Json& object, std::string path, std::string& error)
      : object_(object), path_(std::move(path)), error_(error) {}

  double number(const char* key) {
    const Json* v = find(key);
    if (v == nullptr) return 0;
    if (!v->is_number()) return fail(key, "must be a number");
    return v->get<double>();
  }

  int whole(const char* key) {
    const Json* v = find(key);
    if (v == nullptr) return 0;
    if (!v->is_number()) return fail(key, "must be a whole number");
    const double d = v->get<double>();
    // The value counts, not its spelling: 3.0 passes as 3, while 2.5 fails the floor test. The
    // limits are tested before the cast because converting a double outside int's range is
    // undefined.
    if (std::floor(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
      return fail(key, "must be a whole number");
    }
    return static_cast<int>(d);
  }

  // A whole number that indexes one of the game's tables, so it must lie in [low, high].
  int wholeIn(const char* key, int low, int high) {
    const int v = whole(key);
    // After a fault v is only the placeholder 0, so it is not judged against the range.
    if (error_.empty() && (v < low || v > high)) {
      return fail(key, ("must be from " + std::to_string(low) + " to " + std::to_string(high)).c_str());
    }
    return v;
  }

  // The array under key, or null (with the fault noted) when it is missing or not an array.
  const Json* array(const char* key) {
    const Json* v = find(key);
    if (v == nullptr) return nullptr;
    if (!v->is_array()) {
      fail(key, "must be an array");
      return nullptr;
    }
    return v;
  }

  const std::string& path() const { return path_; }

private:
  // Every getter looks its key up here, which is what makes each key required and stops all
  // lookups once a fault is noted. The returned pointer refers into the JSON object.
  const Json* find(const char* key) {
    if (!error_.empty()) return nullptr;
    const auto it = object_.find(key);
    if (it == object_.end()) {
      error_ = path_ + ": key \"" + key + "\" is missing";
      return nullptr;
    }
    return &*it;
  }

  // Returns 0 so that the numeric getters can hand it straight back as their value. An earlier
  // message is kept, since later faults may only follow from the first.
  int fail(const char* key, const char* what) {
    if (error_.empty()) error_ = path_ + ": key \"" + key + "\" " + what;
    return 0;
  }

  const Json& object_;
  std::string path_;
  std::string& error_;
};

// Calls `each(element, path)` for every element of an array that must hold objects.
template <class Each>
void forEachObject(const Json* array, const std::string& path, const char* key, std::string& error, Each each) {
  // A null array means array() has already noted the fault.
  if (array == nullptr) return;
  for (std::size_t i = 0; i < array->size() && error.empty(); ++i) {
    // Entries are counted from 1, and paths nest: the second gift of a level's third tree reads
    // "...: "trees" entry 3: "gifts" entry 2".
    const std::string at = path + ": \"" + key + "\" entry " + std::to_string(i + 1);
    const Json& element = (*array)[i];
    if (!element.is_object()) {
      error = at + " must be an object";
      return;
    }
    each(element, at);
  }
}

// Fills the level as far as the data allows and decides only at the end whether to return it or
// the error. The three arrays are looked up before any is walked, so a missing "trees" is reported
// ahead of a fault inside a "bgItems" entry.
engine::Result<DesignLevel> readLevel(const Json& object, const std::string& path) {
  std::string error;
  DesignLevel level;
  ObjectReader r(object, path, error);
  level.windX = r.number("windX");
  level.windY = r.number("windY");
  level.shootTimes = r.whole("shootTimes");
  level.hiddenhint = r.number("hiddenhint");
  const Json* bgItems = r.array("bgItems");
  const Json* obstacles = r.array("obstacles");
  const Json* trees = r.array("trees");
  forEachObject(bgItems, path, "bgItems", error, [&](const Json& e, const std::string& at) {
    ObjectReader item(e, at, error);
    DesignBgItem b;
    b.type = item.whole("type");
    b.x = item.number("x");
    b.y = item.number("y");
    b.priority = item.whole("priority");
    b.rotZ = item.number("rotZ");
    level.bgItems.push_back(b);
  });
  forEachObject(obstacles, path, "obstacles", error, [&](const Json& e, const std::string& at) {
    ObjectReader item(e, at, error);
    DesignObstacle o;
    o.type = item.whole("type");
    o.x = item.number("x");
    o.y = item.number("y");
    o.id = item.whole("id");
    level.obstacles.push_back(o);
  });
  forEachObject(trees, path, "trees", error, [&](const Json& e, const std::string& at) {
    ObjectReader item(e, at, error);
    DesignTree t;
    // The tree picture and the target colour select table entries; a value outside them
    // would leave the play field without a frame to draw.
    t.type = item.wholeIn("type", 1, 11);
    t.x = item.number("x");
    t.y = item.number("y");
    t.priority = item.whole("priority");
    forEachObject(item.array("gifts"), at, "gifts", error, [&](const Json& g, const std::string& gat) {
      ObjectReader gift(g, gat, error);
      DesignTarget d;
      d.giftvalue = gift.wholeIn("giftvalue", 1, 7);
      d.x = gift.number("x");
      d.y = gift.number("y");
      t.gifts.push_back(d);
    });
    // A tree cut short by a fault is still added here; the error check at the end discards the
    // whole level.
    level.trees.push_back(std::move(t));
  });
  // Single trees may have an empty "gifts" array, but the level as a whole needs at least one
  // target.
  if (error.empty()) {
    std::size_t targets = 0;
    for (const DesignTree& t : level.trees) targets += t.gifts.size();
    if (targets == 0) error = path + ": key \"trees\" holds no target";
  }
  if (!error.empty()) return engine::fail(error);
  return level;
}

}  // namespace

// The adjusted size of 1.0 serves as the factor by which convert() multiplies coordinates.
DesignLevelHelper::DesignLevelHelper(const vnk::VNK& profile)
    : adjustFactor_(vnk::iPhoneAdjust(profile, 1.0)), offsets_(playFieldOffsets(profile)) {}

engine::Result<DesignLevelList> DesignLevelHelper::getJSONData(const std::filesystem::path& resourceRoot) {
  return loadJSONData(resourceRoot, LEVEL_FILE);
}

engine::Result<DesignLevelList> DesignLevelHelper::loadJSONData(const std::filesystem::path& resourceRoot,
                                                                const std::string& path) {
  const std::filesystem::path file = resourceRoot / path;
  if (!engine::Files::exists(file)) return engine::fail(path + ": the level file is missing");
  const std::optional<std::string> text = engine::Files::readAll(file);
  if (!text) return engine::fail(path + ": the level file cannot be read");
  return parse(*text, path);
}

// One faulty level rejects the whole list. An empty "node" is a fault too, so a successful result
// holds at least one level. The source name is used only in messages.
engine::Result<DesignLevelList> DesignLevelHelper::parse(std::string_view text, const std::string& sourceName) {
  const engine::Result<Json> json = engine::parseJson(text, sourceName);
  if (!json) return engine::fail(json.error());
  const Json& root = *json;
  if (!root.is_object()) return engine::fail(sourceName + ": the file must hold one object");
  const auto node = root.find("node");
  if (node == root.end()) return engine::fail(sourceName + ": key \"node\" is missing");
  if (!node->is_array()) return engine::fail(sourceName + ": key \"node\" must be an array");
  if (node->empty()) return engine::fail(sourceName + ": key \"node\" holds no level");
  DesignLevelList levels;
  for (std::size_t i = 0; i < node->size(); ++i) {
    const std::string at = sourceName + ": level " + std::to_string(i + 1);
    const Json& element = (*node)[i];
    if (!element.is_object()) return engine::fail(at + " must be an object");
    engine::Result<DesignLevel> level = readLevel(element, at);
    if (!level) return engine::fail(level.error());
    levels.push_back(std::move(*level));
  }
  return levels;
}

std::optional<LevelRecord> DesignLevelHelper::getWorldDataAtLevel(const DesignLevelList& levels, int level) const {
  if (levels.empty()) return std::nullopt;
  const std::size_t last = levels.size();
  // Clamps to the list: with 30 levels, 0 gives level 1 and 45 gives level 30. The test for values
  // below 1 comes before the cast, as a negative number would become a huge size_t and select the
  // last level.
  const std::size_t index = level < 1 ? 1 : std::min(static_cast<std::size_t>(level), last);
  return convert(levels[index - 1]);
}

// Offsets are added after scaling and are not scaled themselves: with a factor of 2 and a
// GAME_OFFSET_Y of 10, a target at y 100 lands at 210. Decorations shift by half of BG_OFFSET_Y
// instead. Wind, priorities and rotation pass through unchanged.
LevelRecord DesignLevelHelper::convert(const DesignLevel& level) const {
  auto a = [&](double v) { return v * adjustFactor_; };
  LevelRecord r;
  r.wind = {level.windX, level.windY};
  r.shootTimes = level.shootTimes;
  r.hiddenHint = level.hiddenhint > 0;
  for (const DesignBgItem& b : level.bgItems) {
    r.bgItems.push_back({b.type, a(b.x), a(b.y) + offsets_.BG_OFFSET_Y / 2, b.priority, b.rotZ});
  }
  for (const DesignObstacle& o : level.obstacles) {
    r.obstacles.push_back({o.type, a(o.x), a(o.y) + offsets_.GAME_OFFSET_Y, o.id});
  }
  for (const DesignTree& t : level.trees) {
    LevelTree tree{t.type, a(t.x), a(t.y) + offsets_.GAME_OFFSET_Y, t.priority, {}};
    for (const DesignTarget& g : t.gifts) {
      tree.gifts.push_back({g.giftvalue, a(g.x), a(g.y) + offsets_.GAME_OFFSET_Y});
    }
    r.trees.push_back(std::move(tree));
  }
  return r;
}

}  // namespace game
