#pragma once
// The outside links of the game: the maker's pages, the game's page, and the store pages per
// platform and store, fixed for the edition when the app delegate loads. Every value comes from
// the services' settings (the seasonal social page from the social network's).
#include <string>

#include "game/services/ServiceSettings.h"

namespace game {

struct AppLinks {
  // The maker's home page, social-network page and micro-blog page.
  std::string varnokeUrl;
  std::string fbUrl;
  std::string twitterUrl;
  // The game's page on the maker's site: the link of every social post.
  std::string appUrl;
  // The game's seasonal social page and the short form the credits show (the social-network
  // wrapper's settings).
  std::string seasonalPageUrl;
  std::string seasonalPageUrlText;

  // The running edition's rating page, per platform and store.
  std::string rateAppUrl;
  std::string rateAppUrlAndroid;
  std::string rateAppUrlAmazon;
  // The running edition's store page.
  std::string appStoreUrl;
  std::string googlePlayUrl;
  std::string amazonUrl;
  // The deluxe edition's store page (the same in both editions).
  std::string paidAppUrl;
  std::string paidAppUrlAndroid;
  std::string paidAppUrlAmazon;

  // The package suffix of the edition: "brindlewick" or "brindlewickdeluxe".
  static std::string namespaceFor(bool deluxe) { return deluxe ? "brindlewickdeluxe" : "brindlewick"; }
  // The links of the edition from the settings.
  static AppLinks forEdition(bool deluxe, const AppDelegateSettings& settings = {},
                             const FacebookSettings& social = {});
};

}  // namespace game
