#pragma once
// The build switches: which edition and store this run is, settled once at start before
// anything reads them.
#include <optional>
#include <string>

namespace vnk {

// What an Android build's flavour files set; every field is absent on other platforms and
// when a flavour file is missing.
struct AndroidOverrides {
  std::optional<std::string> OVERRIDE_ANDROID_BUILD_APK;  // "default", "1x2x" or "2x4x"
  std::optional<bool> OVERRIDE_ANDROID_BUILD_TARGET_AMAZON;
  std::optional<bool> OVERRIDE_ANDROID_BUILD_DELUXE_VERSION;

  // Applies one flavour file by name ("android/amazon", "android/debug", "android/phone",
  // "android/tablet", "android/deluxe", "android/free"). Answers false for an unknown name,
  // which changes nothing.
  bool applyFlavourFile(const std::string& name);
};

// The switches the game reads at run time.
struct BuildSwitches {
  bool BUILD_OSX = false;
  // The deluxe edition shows no ads, records no analytics and has no link to the deluxe page.
  bool BUILD_DELUXE_VERSION = false;
  // Store links, ad ids and the expansion-file lookup of the Amazon store.
  bool ANDROID_BUILD_TARGET_AMAZON = false;
  std::string BUILD_VERSION;

  // Takes the edition and store from the overrides (false when absent); start-up does this on
  // Android only.
  void applyAndroidOverrides(const AndroidOverrides& overrides);
};

}  // namespace vnk
