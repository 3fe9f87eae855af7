/*
 * Holds the sound settings in a JSON record and falls back to defaults where a field is missing or
 * unusable. The constructor from a record repairs volumes but leaves the switches as they came, to
 * be judged at each read. problems only reports, so it can tell of a bad volume only when given
 * the record as it was before that repair.
 */
#include "vnk/data/GameConfig.h"

#include <sstream>
#include <utility>

#include "vnk/data/RecordFields.h"

namespace vnk {

GameConfig::GameConfig()
    : record_{{"music", true}, {"sfx", true}, {"sfxVolume", kDefaultVolume}, {"musicVolume", kDefaultVolume}} {}

GameConfig::GameConfig(engine::Json record) : record_(record.is_object() ? std::move(record) : engine::Json::object()) {
  // A hand-edited or damaged file must not set a volume no slider can reach (or no number at all).
  for (const char* key : {"musicVolume", "sfxVolume"}) {
    // An absent volume stays absent; the getter supplies the default.
    if (!record_.contains(key)) continue;
    const auto volume = readNumber(record_, key);
    // Negating the range test also rejects NaN, for which both comparisons are false.
    if (!volume || !(*volume >= 0.0 && *volume <= kMaxVolume)) record_[key] = kDefaultVolume;
  }
}

bool GameConfig::music() const { return readBool(record_, "music").value_or(true); }
bool GameConfig::sfx() const { return readBool(record_, "sfx").value_or(true); }
double GameConfig::musicVolume() const { return readNumber(record_, "musicVolume").value_or(kDefaultVolume); }
void GameConfig::setMusicVolume(double volume) { record_["musicVolume"] = volume; }
double GameConfig::sfxVolume() const { return readNumber(record_, "sfxVolume").value_or(kDefaultVolume); }
void GameConfig::setSfxVolume(double volume) { record_["sfxVolume"] = volume; }

std::vector<std::string> GameConfig::problems(const engine::Json& record) {
  std::vector<std::string> out;
  for (const char* key : {"music", "sfx"}) {
    if (auto wrong = wrongKind(record, key, FieldKind::Bool)) out.push_back(std::move(*wrong));
  }
  for (const char* key : {"musicVolume", "sfxVolume"}) {
    if (auto wrong = wrongKind(record, key, FieldKind::Number)) {
      out.push_back(std::move(*wrong));
    } else if (const auto volume = readNumber(record, key); volume && !(*volume >= 0.0 && *volume <= kMaxVolume)) {
      // An sfxVolume of 1.5 gives the line: "sfxVolume" is 1.5, not a volume from 0 to 1.09231.
      std::ostringstream line;
      line << "\"" << key << "\" is " << *volume << ", not a volume from 0 to " << kMaxVolume;
      out.push_back(line.str());
    }
  }
  return out;
}

}  // namespace vnk
