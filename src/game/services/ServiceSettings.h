#pragma once
// The ids, keys and links of the service wrappers. None is built into the code: each is read
// from the settings file (a JSON record of text fields) and then from the environment, where
// "BW_" followed by the field's name overrides the file. Real secrets default to empty; a service
// started with an empty key simply does not answer. Only names are ever logged, never values.
//
// Field names: CHARTBOOST_{IOS,ANDROID,AMAZON}_{FREE,DELUXE}_{APP_ID,APP_SIGNATURE};
// ANALYTICS_AMAZON_APP_KEY, ANALYTICS_AMAZON_PRIVATE_KEY; FACEBOOK_APP_ID, FACEBOOK_APP_SECRET,
// FACEBOOK_DEFAULT_IMAGE_URL_PREFIX, FACEBOOK_FAN_PAGE_APP_URL, FACEBOOK_FAN_PAGE_WEB_URL,
// FACEBOOK_FAN_PAGE_WEB_URL_TEXT, FACEBOOK_VNK_FAN_PAGE_APP_URL, FACEBOOK_VNK_FAN_PAGE_WEB_URL;
// TWITTER_API_KEY, TWITTER_API_SECRET; PLAYHAVEN_APP_ID, PLAYHAVEN_SECRET_TOKEN;
// APP_DELEGATE_VARNOKE_URL, APP_DELEGATE_FB_URL, APP_DELEGATE_TWITTER_URL, APP_DELEGATE_APP_URL,
// APP_DELEGATE_IOS_FREE_STORE_ID, APP_DELEGATE_IOS_DELUXE_STORE_ID, APP_DELEGATE_AMAZON_URL.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/services/Secret.h"

namespace game {

// An ad-network pair: the id the network assigns to the app and the signature issued with it.
struct ChartboostCredentials {
  std::string appId;
  Secret appSignature;
};

// One pair per edition.
struct EditionCredentials {
  ChartboostCredentials free;
  ChartboostCredentials deluxe;
  const ChartboostCredentials& of(bool deluxeEdition) const { return deluxeEdition ? deluxe : free; }
};

struct ChartboostSettings {
  EditionCredentials ios;
  EditionCredentials android;
  EditionCredentials amazon;
};

struct AnalyticsSettings {
  Secret AMAZON_APP_KEY;
  Secret AMAZON_PRIVATE_KEY;
};

struct FacebookSettings {
  std::string APP_ID;
  // The iOS bridge takes it as the app secret; the value it is given is a placeholder.
  Secret APP_SECRET{"xxxxxxx"};
  std::string DEFAULT_IMAGE_URL_PREFIX = "https://www.varnoke.com/social-connect/bwk/";
  std::string FAN_PAGE_APP_URL;
  std::string FAN_PAGE_WEB_URL = "https://www.facebook.com/brindlewick";
  std::string FAN_PAGE_WEB_URL_TEXT = "fb.com/brindlewick";
  std::string VNK_FAN_PAGE_APP_URL;
  std::string VNK_FAN_PAGE_WEB_URL = "https://www.facebook.com/varnoke";
};

struct TwitterSettings {
  Secret API_KEY;
  Secret API_SECRET;
};

struct PlayhavenSettings {
  Secret APP_ID;
  Secret SECRET_TOKEN;
};

// The app delegate's links: the maker's pages, the game's page, the App Store ids of the two
// editions (the iOS rating, store and deluxe links are built from them) and the Amazon page of
// the maker's apps. The Android store links are built from the package names.
struct AppDelegateSettings {
  std::string VARNOKE_URL = "https://www.varnoke.com/";
  std::string FB_URL = "https://www.facebook.com/varnoke";
  std::string TWITTER_URL = "https://twitter.com/varnoke";
  std::string APP_URL = "https://www.varnoke.com/brindlewick/";
  std::string IOS_FREE_STORE_ID = "910000101";
  std::string IOS_DELUXE_STORE_ID = "910000102";
  std::string AMAZON_URL = "https://www.amazon.com/s?i=mobile-apps&k=varnoke";
};

struct ServiceSettings {
  // The settings file's name in the resource folder.
  static constexpr const char* kFileName = "services.json";
  // The prefix of the environment's overrides.
  static constexpr const char* kEnvironmentPrefix = "BW_";

  // Answers the environment's value of a name; none when unset.
  using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

  ChartboostSettings chartboost;
  AnalyticsSettings analytics;
  FacebookSettings facebook;
  TwitterSettings twitter;
  PlayhavenSettings playhaven;
  AppDelegateSettings appDelegate;

  // The defaults, then the file's fields (a missing file changes nothing), then the environment.
  // A file that is not a record of texts is reported by name and field, never by value.
  static ServiceSettings load(const std::filesystem::path& file, const EnvironmentLookup& environment,
                              const engine::Log& log);
  // The process environment.
  static std::optional<std::string> processEnvironment(const std::string& name);
};

}  // namespace game
