/*
 * Maps a flavour file's name to override fields, then turns those fields into plain switches. Each
 * name touches only its own group of fields, so a store file and an edition file can be applied in
 * either order, while a second file of the same group replaces the first.
 */
#include "vnk/BuildSwitches.h"

namespace vnk {

bool AndroidOverrides::applyFlavourFile(const std::string& name) {
  // Store-and-band files set both the band and the store; edition files set the edition.
  struct StoreFile {
    const char* name;
    const char* band;
    bool amazon;
  };
  static constexpr StoreFile kStoreFiles[] = {
      {"android/amazon", "default", true},
      {"android/debug", "default", false},
      {"android/phone", "1x2x", false},
      {"android/tablet", "2x4x", false},
  };
  for (const StoreFile& f : kStoreFiles) {
    if (name == f.name) {
      OVERRIDE_ANDROID_BUILD_APK = f.band;
      OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = f.amazon;
      return true;
    }
  }
  if (name == "android/deluxe" || name == "android/free") {
    OVERRIDE_ANDROID_BUILD_DELUXE_VERSION = name == "android/deluxe";
    return true;
  }
  return false;
}

void BuildSwitches::applyAndroidOverrides(const AndroidOverrides& overrides) {
  // An absent override writes false, replacing whatever the switch held before.
  BUILD_DELUXE_VERSION = overrides.OVERRIDE_ANDROID_BUILD_DELUXE_VERSION.value_or(false);
  ANDROID_BUILD_TARGET_AMAZON = overrides.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON.value_or(false);
}

}  // namespace vnk
