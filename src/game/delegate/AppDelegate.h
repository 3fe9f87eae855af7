#pragma once
// The app delegate: where the game meets the operating system. It receives the lifecycle events
// (the iOS application's, or the engine's app-active and app-background events elsewhere),
// answers the Android back key, opens the outside links of the running platform, store and
// edition, and answers a few device questions. Every operation tests the platform first: iOS,
// then Android; anywhere else it does nothing and answers false or none. The back key is bound
// on Android and on the desktop (Escape), where the same rule decides what it does.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Json.h"
#include "game/delegate/AppBridge.h"
#include "game/delegate/AppLinks.h"
#include "game/services/ServiceAppDelegate.h"

namespace cv {
class Scene;
}
namespace engine {
class Log;
}
namespace vnk {
class VNK;
struct BuildSwitches;
}  // namespace vnk

namespace game {

class AppDelegate {
public:
  // What the back-key rule looks at, read each time the key is pressed.
  struct BackKeyRoute {
    // The scene manager's current scene.
    std::function<std::shared_ptr<cv::Scene>()> currentScene;
    // The scenes registered as the title-menu scene and as the game scene (none when absent).
    std::function<std::shared_ptr<cv::Scene>()> menuScene;
    std::function<std::shared_ptr<cv::Scene>()> gameScene;
    // The game engine's answer to the key (it may open the pause dialog); none without an engine.
    std::function<std::optional<bool>()> processAndroidBackButton;
  };

  struct Services {
    const vnk::VNK& vnk;
    // Read when a link is opened (the store target is not fixed at load).
    const vnk::BuildSwitches& switches;
    const engine::Log& log;
    AppBridge& bridge;
    BackKeyRoute route;
    // Installs the handler of the engine's app-active (true) and app-background (false) events;
    // on this machine they are the window being shown again and hidden.
    std::function<void(std::function<void(bool active)>)> bindAppActivity;
    // Starts the ad network again (iOS, on entering the foreground); none when absent.
    std::function<void()> restartAdNetwork;
  };

  // The game's title as players see it.
  static constexpr const char* name = "Brindlewick";

  // Memory sizes of Android devices, in megabytes (nothing reads them).
  static constexpr int ANDROID_MEM_SIZE_512MB = 500;
  static constexpr int ANDROID_MEM_SIZE_1GB = 750;
  static constexpr int ANDROID_MEM_SIZE_1GB_LIMIT = 1000;
  static constexpr int ANDROID_MEM_SIZE_2GB = 2000;

  // Fixes APP_NAMESPACE and the edition's links (from the settings given) from the switches in
  // force now.
  AppDelegate(Services services, const std::optional<AppLinks>& links = std::nullopt);

  // Binds the lifecycle and back-key handlers for the platform; binds nothing twice.
  void init();
  // Loop flags: nothing to set on this engine.
  void enableLoopFlags() {}
  void disableLoopFlags() {}

  // Opens an outside link through the platform's bridge; false when it was not opened and on
  // any other platform.
  bool openUrl(const std::string& url);
  // Opens the running edition's rating page of the platform and store.
  bool openRateAppPage();
  // Opens the deluxe edition's store page of the platform and store.
  void openPaidAppUrl();
  // The running edition's store page of the platform and store; none elsewhere.
  std::optional<std::string> getAppStoreUrl() const;
  const std::string& getFBUrl() const { return links_.seasonalPageUrl; }
  const std::string& getFBUrlText() const { return links_.seasonalPageUrlText; }

  // Preferences of the platform: iOS reads the user defaults as the type named, Android its
  // shared preferences by key; null when none is stored. Elsewhere false, and nothing stored.
  engine::Json getUserDefaultsProp(const std::string& key, const std::string& type);
  void setUserDefaultsProp(const std::string& key, const engine::Json& value);

  // Device answers. Nothing in the game reads the slow, memory or version answers.
  bool isSlowDevice() const { return slow_; }
  bool isSlowerDevice() const { return slower_; }
  bool isSlowestDevice() const { return slowest_; }
  void setIsSlowDevice() { slow_ = true; }
  void setIsSlowerDevice() { slower_ = true; }
  void setIsSlowestDevice() { slowest_ = true; }
  // Read by the texture cache: linear filtering, no forced 16-bit textures.
  bool isAndroidSlowDevice() const { return false; }
  bool isForce16bit() const { return false; }
  bool isLowMemoryDevice() const { return false; }
  std::string getDeviceVersion() const { return "unknown"; }
  // 0 on Android, none ("unknown") elsewhere.
  std::optional<long> getDeviceTotalMemory() const;
  void getDeviceMemoryInfo() {}

  // The lifecycle handlers: each writes its log line; entering the foreground on iOS also
  // starts the ad network again. None pauses the game or saves anything.
  void appDidBecomeActive();
  void appWillResignActive();
  void appWillEnterForeground();
  void appDidEnterBackground();
  void appWillTerminate();
  void appOpenedFromUrl();

  // The back-key rule: true when the key was consumed, false to leave it to the platform.
  bool androidBackButtonPressed();

  const AppLinks& links() const { return links_; }
  const std::string& APP_NAMESPACE() const { return namespace_; }
  // The maker's pages and the game's page.
  const std::string& varnokeUrl() const { return links_.varnokeUrl; }
  const std::string& fbUrl() const { return links_.fbUrl; }
  const std::string& twitterUrl() const { return links_.twitterUrl; }
  const std::string& appUrl() const { return links_.appUrl; }

  // Nothing changes it; start-up and the ad policy read it.
  bool isFirstRun = true;

  // What the service wrappers reach of the delegate (its title, pages, store page and links).
  ServiceAppDelegate& forServices() { return forServices_; }

private:
  class ForServices : public ServiceAppDelegate {
  public:
    explicit ForServices(AppDelegate& d) : d_(d) {}
    std::string name() const override { return AppDelegate::name; }
    std::string appUrl() const override { return d_.appUrl(); }
    std::string getAppStoreUrl() const override { return d_.getAppStoreUrl().value_or(""); }
    bool isFirstRun() const override { return d_.isFirstRun; }
    bool openUrl(const std::string& url) override { return d_.openUrl(url); }
    bool openRateAppPage() override { return d_.openRateAppPage(); }

  private:
    AppDelegate& d_;
  };

  // The link of a row of the store table for the platform and store, or none off the phones.
  std::optional<std::string> pick(const std::string& ios, const std::string& play, const std::string& amazon) const;

  Services s_;
  AppLinks links_;
  std::string namespace_;
  bool initialised_ = false;
  bool slow_ = false, slower_ = false, slowest_ = false;
  ForServices forServices_{*this};
};

}  // namespace game
