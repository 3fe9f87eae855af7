#pragma once
// The user-interface language: the choice of language, its message catalogue, its fonts and
// word-break mode, the choice remembered in the saved state, and numbers grouped with the
// language's thousands separator.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/MoCatalog.h"
#include "vnk/DeviceEnvironment.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"

namespace vnk {

// How a text label breaks its lines.
enum class WordBreakMode {
  Words,       // only at word boundaries
  Characters,  // between any two characters (Chinese, Japanese)
};

class Localization {
public:
  // The languages that have catalogues; the default is "en_us".
  static const std::vector<std::string>& knownLanguages();
  static constexpr const char* kDefaultLanguage = "en_us";

  // Works on the run's text bundle and saved state; catalogues are read from
  // resourceDirectory/strings. Making one starts the bundle afresh and empty.
  Localization(engine::MoCatalog& textBundle, GameState& state, const GameData& gameData, DeviceEnvironment environment,
               std::filesystem::path resourceDirectory, const engine::Log& log);

  // Chooses the language (the saved one, else the device's, else the default) and applies it.
  void init();
  // Makes a known language the chosen one: fonts, saved state, catalogue. Unknown codes are
  // ignored. Answers whether the language was applied.
  bool selectLanguage(const std::string& localizedCode);
  // The language init would choose, without applying it.
  std::string chooseLanguage() const;
  // Resets fonts, font scale and word-break mode, then applies those of the chosen language.
  void updateFont();
  // Stores the chosen language in the saved state and saves it.
  void save();

  const std::optional<std::string>& language() const { return language_; }
  double getFontSizeScale() const { return fontSizeScale_; }
  const std::string& getTitleFont() const { return titleFont_; }
  const std::string& getTextFont() const { return textFont_; }
  const std::string& getBonusFont() const { return bonusFont_; }
  // None until a language has been applied.
  std::optional<WordBreakMode> getWordBreakMode() const { return wordBreakMode_; }
  // Groups the digits by threes with the chosen language's separator: "." for "es", "de" and
  // "it", none for "fr", "," otherwise (also when no language is chosen).
  std::string commaVvalue(double n) const;

private:
  engine::MoCatalog& textBundle_;
  GameState& state_;
  const GameData& gameData_;
  DeviceEnvironment environment_;
  std::filesystem::path resourceDirectory_;
  const engine::Log& log_;

  std::optional<std::string> language_;
  double fontSizeScale_ = 1;
  std::string titleFont_;
  std::string textFont_;
  std::string bonusFont_;
  std::optional<WordBreakMode> wordBreakMode_;
};

}  // namespace vnk
