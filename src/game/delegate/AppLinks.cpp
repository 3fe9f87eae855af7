#include "game/delegate/AppLinks.h"

namespace game {

namespace {
// The App Store ids of the two editions.
constexpr const char* kFreeStoreId = "910000101";
constexpr const char* kDeluxeStoreId = "910000102";
constexpr const char* kPackagePrefix = "com.varnoke.";

std::string iosReview(const std::string& id) { return "itms-apps://itunes.apple.com/app/id" + id + "?action=write-review"; }
std::string iosApp(const std::string& id) { return "itms-apps://itunes.apple.com/app/id" + id; }
std::string playApp(const std::string& package) { return "market://details?id=" + package; }
std::string amazonApp(const std::string& package) { return "amzn://apps/android?p=" + package; }
}  // namespace

AppLinks AppLinks::forEdition(bool deluxe) {
  AppLinks l;
  const std::string id = deluxe ? kDeluxeStoreId : kFreeStoreId;
  const std::string package = kPackagePrefix + namespaceFor(deluxe);
  const std::string deluxePackage = kPackagePrefix + namespaceFor(true);
  l.rateAppUrl = iosReview(id);
  l.rateAppUrlAndroid = playApp(package);
  l.rateAppUrlAmazon = amazonApp(package);
  l.appStoreUrl = std::string("https://apps.apple.com/app/") + (deluxe ? "brindlewick-deluxe" : "brindlewick") + "/id" + id;
  l.googlePlayUrl = "https://play.google.com/store/apps/details?id=" + package;
  l.amazonUrl = "https://www.amazon.com/s?i=mobile-apps&k=varnoke";
  l.paidAppUrl = iosApp(kDeluxeStoreId);
  l.paidAppUrlAndroid = playApp(deluxePackage);
  l.paidAppUrlAmazon = amazonApp(deluxePackage);
  return l;
}

}  // namespace game
