#pragma once
// The outside links of the game: the maker's pages, the game's page, and the store pages per
// platform and store, fixed for the edition when the app delegate loads. Every value is a
// setting; the defaults below are this build's.
#include <string>

namespace game {

struct AppLinks {
  // The maker's home page, social-network page and micro-blog page.
  std::string varnokeUrl = "https://www.varnoke.com/";
  std::string fbUrl = "https://www.facebook.com/varnoke";
  std::string twitterUrl = "https://twitter.com/varnoke";
  // The game's page on the maker's site: the link of every social post.
  std::string appUrl = "https://www.varnoke.com/brindlewick/";
  // The game's seasonal social page and the short form the credits show (the social-network
  // wrapper's settings).
  std::string seasonalPageUrl = "https://www.facebook.com/brindlewick";
  std::string seasonalPageUrlText = "fb.com/brindlewick";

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
  // The default links of the edition.
  static AppLinks forEdition(bool deluxe);
};

}  // namespace game
