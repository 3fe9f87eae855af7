#pragma once
// The device profile: which view class the device belongs to, and what follows from it (global
// scale, art and background suffixes, viewport size), plus the platform tests and audio types.
#include <optional>
#include <string>

#include "cv/core/ViewMetrics.h"
#include "engine/core/Log.h"
#include "vnk/DeviceEnvironment.h"
#include "vnk/ViewClass.h"

namespace vnk {

// The orientation of the whole game. The game is always landscape; portrait is kept because the
// view-class rules define it.
enum class Orientation { Landscape, Portrait };

class VNK {
public:
  // Appended to image paths by their builders.
  static constexpr const char* PNG_EXTENSION = ".png";
  // Factor on sizes in hit-box tests, the scroller and the particles; never changed.
  static constexpr double GFX_SCALE_X = 1.0;
  static constexpr double GFX_SCALE_Y = 1.0;

  // A profile that has read the OS brand and version but not yet run init: the platform tests
  // work, sizes are 0, the suffixes empty and the global scale 1.
  explicit VNK(DeviceEnvironment env = {}, Orientation orientation = Orientation::Landscape);

  // The profile computed from the environment, the asset band (OVERRIDE_ANDROID_BUILD_APK,
  // absent counts as "default"; read only on Android) and the desktop switch BUILD_OSX.
  static VNK compute(const DeviceEnvironment& env, const std::optional<std::string>& OVERRIDE_ANDROID_BUILD_APK,
                     bool BUILD_OSX, Orientation orientation = Orientation::Landscape);

  // Computes the view class and everything that follows from it. Run once at start.
  void init(const std::optional<std::string>& OVERRIDE_ANDROID_BUILD_APK, bool BUILD_OSX);

  // True once init has run.
  bool isInitialised() const { return initialised_; }

  // The environment as the profile holds it (BUILD_OSX writes the reduced screen back into it).
  const DeviceEnvironment& environment() const { return env_; }
  // The asset band init used: "default", "1x2x" or "2x4x" (any other value behaves as "default").
  const std::string& assetBand() const { return band_; }

  // Platform tests.
  bool isLandscape() const { return orientation_ == Orientation::Landscape; }
  bool isiOS() const { return env_.osBrand == "iOS"; }
  bool isAndroid() const { return env_.osBrand == "Android"; }
  bool isMobile() const { return isiOS() || isAndroid(); }
  // Whether the OS brand is "Linux" (the name is the maker's).
  bool isChrome() const { return isLinux(); }
  bool isLinux() const { return env_.osBrand == "Linux"; }
  bool isSimulateAndroid() const { return false; }
  int getSimulateAndroidScreenDpi() const { return 200; }
  bool isAndroidDownscale() const { return downscale_; }
  const std::string& getDeviceVersion() const { return env_.osVersion; }

  // Sizes.
  int getViewWidth() const { return viewWidth_; }
  int getViewHeight() const { return viewHeight_; }
  double getScreenWidth() const { return screenWidth_; }
  double getScreenHeight() const { return screenHeight_; }
  double getScaleX() const { return scaleX_; }
  double getScaleY() const { return scaleY_; }
  double getDeviceScaleX() const { return scaleX_; }
  double getDeviceScaleY() const { return scaleY_; }
  // The world size a layer's viewport shows: the view size times the global scale.
  double getValueForViewportScaleX() const { return viewWidth_ * globalScaleX_; }
  double getValueForViewportScaleY() const { return viewHeight_ * globalScaleY_; }

  // Audio file types.
  std::string getMusicFormat() const { return isAndroid() ? ".ogg" : ".mp3"; }
  std::string getSfxFormat() const { return isAndroid() ? ".ogg" : ".wav"; }

  // The global asset scale and the suffixes that init chose.
  double GLOBAL_SCALE_X() const { return globalScaleX_; }
  double GLOBAL_SCALE_Y() const { return globalScaleY_; }
  const std::string& ASSET_SUFFIX() const { return assetSuffix_; }
  const std::string& BG_SUFFIX() const { return bgSuffix_; }

  // What the framework reads of this profile: view size, scales, art suffix, the design-value
  // factor of adjust and the scroll bar's thickness for the view class.
  cv::ViewMetrics viewMetrics() const;

  // Whether the view is one of the classes the game has art for.
  bool hasViewClass() const { return viewClass_ != nullptr; }

  // View-class tests: exact comparisons of the view size, in the order the orientation gives.
  bool isGfx_3_2_320() const { return isView(480, 320); }
  bool isGfx_3_2_640() const { return isView(960, 640); }
  bool isGfx_16_9_640() const { return isView(1136, 640); }
  bool isGfx_4_3_768() const { return isView(1024, 768); }
  bool isGfx_4_3_1536() const { return isView(2048, 1536); }
  bool isGfx_16_9_720() const { return isView(1280, 720); }
  bool isGfx_16_10_800() const { return isView(1280, 800); }
  bool isGfx_16_9_1440() const { return isView(2560, 1440); }
  bool isGfx_16_10_1600() const { return isView(2560, 1600); }
  bool isGfxiPhoneRetina() const { return isGfx_3_2_640() || isGfx_16_9_640(); }
  bool isGfxiPadRetina() const { return isGfx_4_3_1536(); }
  bool isGfxiOSRetina() const { return isGfxiPhoneRetina() || isGfxiPadRetina(); }
  bool is2xGfx() const {
    return isGfx_3_2_640() || isGfx_16_9_640() || isGfx_4_3_768() || isGfx_16_9_720() || isGfx_16_10_800();
  }
  bool is4xGfx() const { return isGfx_4_3_1536() || isGfx_16_9_1440() || isGfx_16_10_1600(); }
  // A leftover test: logs ">>> remove me! isGfx_5_3_480()" and answers isGfx_16_10_800.
  bool isGfx_5_3_480(const engine::Log& log) const;

private:
  bool isView(int landscapeW, int landscapeH) const;
  void chooseAndroidClass();
  void chooseOtherPlatformClass();
  void finalise();

  DeviceEnvironment env_;
  Orientation orientation_;
  bool initialised_ = false;
  std::string band_ = "default";
  double screenWidth_ = 0;
  double screenHeight_ = 0;
  int viewWidth_ = 0;
  int viewHeight_ = 0;
  double scaleX_ = 1;
  double scaleY_ = 1;
  double globalScaleX_ = 1;
  double globalScaleY_ = 1;
  bool downscale_ = false;
  std::string assetSuffix_;
  std::string bgSuffix_;
  const ViewClass* viewClass_ = nullptr;
};

}  // namespace vnk
