/*
 * Builds the full set of outside links for one edition by joining store schemes with an id or
 * package name and copying the remaining pages from the settings.
 */
#include "game/delegate/AppLinks.h"

namespace game {

namespace {
constexpr const char* kPackagePrefix = "com.varnoke.";

std::string iosReview(const std::string& id) {
  return "itms-apps://itunes.apple.com/app/id" + id + "?action=write-review";
}
std::string iosApp(const std::string& id) { return "itms-apps://itunes.apple.com/app/id" + id; }
std::string playApp(const std::string& package) { return "market://details?id=" + package; }
std::string amazonApp(const std::string& package) { return "amzn://apps/android?p=" + package; }
}  // namespace

AppLinks AppLinks::forEdition(bool deluxe, const AppDelegateSettings& settings, const FacebookSettings& social) {
  AppLinks l;
  l.varnokeUrl = settings.VARNOKE_URL;
  l.fbUrl = settings.FB_URL;
  l.twitterUrl = settings.TWITTER_URL;
  l.appUrl = settings.APP_URL;
  l.seasonalPageUrl = social.FAN_PAGE_WEB_URL;
  l.seasonalPageUrlText = social.FAN_PAGE_WEB_URL_TEXT;
  // The id and package follow the edition asked for, while deluxePackage is the same in both. With
  // deluxe true the two packages match, so the Play and Amazon rating links equal the paid-app
  // links; with false they differ by the "deluxe" suffix.
  const std::string id = deluxe ? settings.IOS_DELUXE_STORE_ID : settings.IOS_FREE_STORE_ID;
  const std::string package = kPackagePrefix + namespaceFor(deluxe);
  const std::string deluxePackage = kPackagePrefix + namespaceFor(true);
  l.rateAppUrl = iosReview(id);
  l.rateAppUrlAndroid = playApp(package);
  l.rateAppUrlAmazon = amazonApp(package);
  // The leading std::string is needed because two character literals cannot be added, and the
  // parentheses keep the conditional from taking the whole sum as its test.
  l.appStoreUrl =
      std::string("https://apps.apple.com/app/") + (deluxe ? "brindlewick-deluxe" : "brindlewick") + "/id" + id;
  l.googlePlayUrl = "https://play.google.com/store/apps/details?id=" + package;
  l.amazonUrl = settings.AMAZON_URL;
  l.paidAppUrl = iosApp(settings.IOS_DELUXE_STORE_ID);
  l.paidAppUrlAndroid = playApp(deluxePackage);
  l.paidAppUrlAmazon = amazonApp(deluxePackage);
  return l;
}

}  // namespace game
