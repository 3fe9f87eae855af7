/*
 * Builds the settings in layers: the defaults in the structs, then the JSON file, then the
 * environment, each replacing only the fields it names. Both load steps walk the one name table in
 * forEachField, so a field added there is read from both sources, and one left out is read from
 * neither. Problems in the file are logged and never stop the load.
 */
#include "game/services/ServiceSettings.h"

#include <cstdlib>
#include <set>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace game {

namespace {

constexpr const char* kTag = "ServiceSettings";

// Calls visit(name, field) for every setting; fields are std::string or Secret.
template <class Settings, class Visit>
void forEachField(Settings& s, Visit&& visit) {
  // Adds the two suffixes to a prefix: "CHARTBOOST_IOS_FREE" visits "CHARTBOOST_IOS_FREE_APP_ID"
  // and "CHARTBOOST_IOS_FREE_APP_SIGNATURE".
  const auto pair = [&visit](const std::string& prefix, auto& credentials) {
    visit(prefix + "_APP_ID", credentials.appId);
    visit(prefix + "_APP_SIGNATURE", credentials.appSignature);
  };
  pair("CHARTBOOST_IOS_FREE", s.chartboost.ios.free);
  pair("CHARTBOOST_IOS_DELUXE", s.chartboost.ios.deluxe);
  pair("CHARTBOOST_ANDROID_FREE", s.chartboost.android.free);
  pair("CHARTBOOST_ANDROID_DELUXE", s.chartboost.android.deluxe);
  pair("CHARTBOOST_AMAZON_FREE", s.chartboost.amazon.free);
  pair("CHARTBOOST_AMAZON_DELUXE", s.chartboost.amazon.deluxe);
  visit("ANALYTICS_AMAZON_APP_KEY", s.analytics.AMAZON_APP_KEY);
  visit("ANALYTICS_AMAZON_PRIVATE_KEY", s.analytics.AMAZON_PRIVATE_KEY);
  visit("FACEBOOK_APP_ID", s.facebook.APP_ID);
  visit("FACEBOOK_APP_SECRET", s.facebook.APP_SECRET);
  visit("FACEBOOK_DEFAULT_IMAGE_URL_PREFIX", s.facebook.DEFAULT_IMAGE_URL_PREFIX);
  visit("FACEBOOK_FAN_PAGE_APP_URL", s.facebook.FAN_PAGE_APP_URL);
  visit("FACEBOOK_FAN_PAGE_WEB_URL", s.facebook.FAN_PAGE_WEB_URL);
  visit("FACEBOOK_FAN_PAGE_WEB_URL_TEXT", s.facebook.FAN_PAGE_WEB_URL_TEXT);
  visit("FACEBOOK_VNK_FAN_PAGE_APP_URL", s.facebook.VNK_FAN_PAGE_APP_URL);
  visit("FACEBOOK_VNK_FAN_PAGE_WEB_URL", s.facebook.VNK_FAN_PAGE_WEB_URL);
  visit("TWITTER_API_KEY", s.twitter.API_KEY);
  visit("TWITTER_API_SECRET", s.twitter.API_SECRET);
  visit("PLAYHAVEN_APP_ID", s.playhaven.APP_ID);
  visit("PLAYHAVEN_SECRET_TOKEN", s.playhaven.SECRET_TOKEN);
  visit("APP_DELEGATE_VARNOKE_URL", s.appDelegate.VARNOKE_URL);
  visit("APP_DELEGATE_FB_URL", s.appDelegate.FB_URL);
  visit("APP_DELEGATE_TWITTER_URL", s.appDelegate.TWITTER_URL);
  visit("APP_DELEGATE_APP_URL", s.appDelegate.APP_URL);
  visit("APP_DELEGATE_IOS_FREE_STORE_ID", s.appDelegate.IOS_FREE_STORE_ID);
  visit("APP_DELEGATE_IOS_DELUXE_STORE_ID", s.appDelegate.IOS_DELUXE_STORE_ID);
  visit("APP_DELEGATE_AMAZON_URL", s.appDelegate.AMAZON_URL);
}

// These two overloads let the same generic visitor fill plain texts and secrets; Secret's
// constructor is explicit, so a string cannot simply be assigned to it.
void assign(std::string& field, std::string value) { field = std::move(value); }
void assign(Secret& field, std::string value) { field = Secret(std::move(value)); }

}  // namespace

ServiceSettings ServiceSettings::load(const std::filesystem::path& file, const EnvironmentLookup& environment,
                                      const engine::Log& log) {
  ServiceSettings s;
  // An empty path or a missing file is passed over without a log line, leaving the defaults for
  // the environment to override.
  if (!file.empty() && engine::Files::exists(file)) {
    const std::optional<std::string> text = engine::Files::readAll(file);
    // The parser's reason may quote the text, which holds secrets: only the file is named.
    const engine::Result<engine::Json> parsed =
        text ? engine::parseJson(*text, file.string()) : engine::Result<engine::Json>(engine::fail("cannot be read"));
    // Covers an unreadable file, text that does not parse, and valid JSON of another kind, such as
    // an array.
    if (!parsed || !parsed->is_object()) {
      log.error(kTag, file.string() + " is not a JSON record; the service settings keep their defaults");
    } else {
      const engine::Json& record = *parsed;
      std::set<std::string> known;
      forEachField(s, [&](const std::string& name, auto& field) {
        // The name is noted before the lookup, so that known ends up holding the whole table for
        // the unknown-field pass below, whether or not the file has the field.
        known.insert(name);
        auto it = record.find(name);
        if (it == record.end()) return;
        if (it->is_string()) {
          assign(field, it->template get<std::string>());
        } else {
          log.warn(kTag, file.string() + ": field " + name + " is not a text and is ignored");
        }
      });
      // Catches misspelled names, which the walk over the table would never look up.
      for (auto it = record.begin(); it != record.end(); ++it) {
        if (!known.count(it.key())) log.warn(kTag, file.string() + ": unknown field " + it.key() + " is ignored");
      }
    }
  }
  // An empty lookup function skips this layer, so a caller can load from the file alone.
  if (environment) {
    forEachField(s, [&](const std::string& name, auto& field) {
      // BW_FACEBOOK_APP_ID, for example, replaces FACEBOOK_APP_ID from the file. A variable that
      // is set but empty still counts as a value and clears the field.
      if (auto value = environment(kEnvironmentPrefix + name)) assign(field, std::move(*value));
    });
  }
  return s;
}

std::optional<std::string> ServiceSettings::processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // getenv gives null for an unset name, and building a std::string from null is undefined, so
  // this test must come first.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace game
