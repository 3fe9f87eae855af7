/*
 * Keeps the whole state as one JSON record and looks fields up at each call, with no copy in
 * members. Reads go through the typed readers, which turn a missing or wrong field into none, and
 * the default is applied here. Setters write into the same record, which record() hands out for
 * saving, so unknown fields travel along.
 */
#include "vnk/data/GameState.h"

#include <utility>

#include "vnk/data/RecordFields.h"

namespace vnk {

GameState::GameState()
    : record_{
          {"highScore", 0}, {"isShowedNormalTut", false}, {"isShowedExtraTut", false}, {"isShowedTutorial", false}} {}

// The kind is tested before the move takes place. Both constructors thus leave record_ an object,
// which the setters need to add fields by key.
GameState::GameState(engine::Json record) : record_(record.is_object() ? std::move(record) : engine::Json::object()) {}

double GameState::highScore() const { return readNumber(record_, "highScore").value_or(0); }
bool GameState::isShowedNormalTut() const { return readBool(record_, "isShowedNormalTut").value_or(false); }
bool GameState::isShowedExtraTut() const { return readBool(record_, "isShowedExtraTut").value_or(false); }
bool GameState::isShowedTutorial() const { return readBool(record_, "isShowedTutorial").value_or(false); }
void GameState::setIsShowedTutorial(bool shown) { record_["isShowedTutorial"] = shown; }
double GameState::levelUpCount() const { return readNumber(record_, "levelUpCount").value_or(0); }
void GameState::setLevelUpCount(double count) { record_["levelUpCount"] = count; }
// No default is applied, so a caller can tell "no answer stored" from a stored false.
std::optional<bool> GameState::askedForFBPublishPermissions() const {
  return readBool(record_, "askedForFBPublishPermissions");
}
void GameState::setAskedForFBPublishPermissions(bool asked) { record_["askedForFBPublishPermissions"] = asked; }
std::optional<std::string> GameState::selectedLanguage() const { return readText(record_, "selectedLanguage"); }
void GameState::setSelectedLanguage(const std::string& language) { record_["selectedLanguage"] = language; }

std::vector<std::string> GameState::problems(const engine::Json& record) {
  std::vector<std::string> out;
  // These kinds must agree with the readers above; a field missing from this table would fall back
  // to its default without a log line.
  const std::pair<const char*, FieldKind> fields[] = {
      {"highScore", FieldKind::Number},      {"isShowedNormalTut", FieldKind::Bool},
      {"isShowedExtraTut", FieldKind::Bool}, {"isShowedTutorial", FieldKind::Bool},
      {"levelUpCount", FieldKind::Number},   {"askedForFBPublishPermissions", FieldKind::Bool},
      {"selectedLanguage", FieldKind::Text},
  };
  for (const auto& [key, kind] : fields) {
    if (auto wrong = wrongKind(record, key, kind)) out.push_back(std::move(*wrong));
  }
  return out;
}

}  // namespace vnk
