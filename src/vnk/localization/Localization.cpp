/*
 * Picks the interface language and applies it: init takes the code from chooseLanguage, and
 * selectLanguage sets the fonts, stores the choice in the saved state and then replaces the shared
 * text bundle. Fonts and saved state are settled before the catalogue is looked for, so a known
 * language whose file is absent is still chosen and remembered. Number grouping reads the same
 * chosen language.
 */
#include "vnk/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "vnk/Utilities.h"

namespace vnk {

namespace {

constexpr const char* kTag = "Localization";
constexpr const char* kDefaultFont = "fonts/arial-rounded.ttf";
constexpr const char* kBonusFont = "fonts/VeraMono.ttf";

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool isKnown(const std::string& code) {
  const auto& known = Localization::knownLanguages();
  return std::find(known.begin(), known.end(), code) != known.end();
}

}  // namespace

const std::vector<std::string>& Localization::knownLanguages() {
  static const std::vector<std::string> languages{"en_gb", "en_us", "zh", "fr", "de", "it", "es", "ja", "vi"};
  return languages;
}

Localization::Localization(engine::MoCatalog& textBundle, GameState& state, const GameData& gameData,
                           DeviceEnvironment environment, std::filesystem::path resourceDirectory,
                           const engine::Log& log)
    : textBundle_(textBundle),
      state_(state),
      gameData_(gameData),
      environment_(std::move(environment)),
      resourceDirectory_(std::move(resourceDirectory)),
      log_(log),
      titleFont_(kDefaultFont),
      textFont_(kDefaultFont),
      bonusFont_(kBonusFont) {
  // The member is a reference, so this empties the caller's catalogue object itself, not a copy.
  textBundle_ = engine::MoCatalog{};
}

std::string Localization::chooseLanguage() const {
  // A saved code outside the known list is passed over and the device's language decides.
  if (const auto saved = state_.selectedLanguage(); saved && isKnown(*saved)) return *saved;
  const std::string code = lower(environment_.language);
  // Plain "en" is not a known code, so the country splits it: "GB" gives "en_gb", while "AU" or an
  // empty country gives "en_us".
  if (code == "en") {
    const std::string country = lower(environment_.country);
    if (country == "gb") return "en_gb";
    return kDefaultLanguage;
  }
  if (!code.empty() && isKnown(code)) return code;
  return kDefaultLanguage;
}

void Localization::init() { selectLanguage(chooseLanguage()); }

bool Localization::selectLanguage(const std::string& localizedCode) {
  if (!isKnown(localizedCode)) {
    log_.warn(kTag, "unknown language: " + localizedCode);
    return false;
  }
  // Must come first: updateFont and save both read language_.
  language_ = localizedCode;
  updateFont();
  save();
  const std::filesystem::path catalogue = resourceDirectory_ / "strings" / (localizedCode + ".mo");
  std::error_code ec;
  // With the error code argument a file system error counts as an absent catalogue instead of
  // throwing.
  if (!std::filesystem::is_regular_file(catalogue, ec)) {
    // The screens then show the texts written into them.
    log_.warn(kTag, "no catalogue for " + localizedCode + ": " + catalogue.string());
    textBundle_ = engine::MoCatalog{};
  } else {
    textBundle_ = engine::MoCatalog::load(catalogue);
  }
  // Localised art would be loaded here; the game ships one art set for every language.
  return true;
}

void Localization::updateFont() {
  // Everything is reset first, so going from "ja" to "fr" brings back the default fonts and
  // breaking at words.
  fontSizeScale_ = 1;
  titleFont_ = textFont_ = kDefaultFont;
  bonusFont_ = kBonusFont;
  wordBreakMode_ = WordBreakMode::Words;
  if (!language_) return;
  if (*language_ == "vi") {
    titleFont_ = textFont_ = bonusFont_ = "fonts/DejaVuSans.ttf";
  } else if (*language_ == "zh" || *language_ == "ja") {
    titleFont_ = textFont_ = bonusFont_ = "fonts/DroidSansFallback.ttf";
    wordBreakMode_ = WordBreakMode::Characters;
  }
}

void Localization::save() {
  if (!language_) return;
  state_.setSelectedLanguage(*language_);
  // A failed save is only logged; the language stays applied for this run.
  if (!gameData_.saveStateNow(state_)) log_.error(kTag, "the chosen language could not be saved");
}

std::string Localization::commaVvalue(double n) const {
  std::string grouped = vnk::commaVvalue(n);
  std::string separator = ",";
  if (language_) {
    if (*language_ == "es" || *language_ == "de" || *language_ == "it")
      separator = ".";
    else if (*language_ == "fr")
      separator = "";
  }
  // For 1234567 the grouped text "1,234,567" is answered unchanged for "en_us", becomes
  // "1.234.567" for "de" and "1234567" for "fr".
  if (separator == ",") return grouped;
  // Only the grouping commas are replaced: the decimal point stays as it is.
  std::string out;
  for (char c : grouped) {
    if (c == ',')
      out += separator;
    else
      out += c;
  }
  return out;
}

}  // namespace vnk
