#include "vnk/VNK.h"

#include <utility>

#include "vnk/Utilities.h"

namespace vnk {

VNK::VNK(DeviceEnvironment env, Orientation orientation) : env_(std::move(env)), orientation_(orientation) {}

VNK VNK::compute(const DeviceEnvironment& env, const std::optional<std::string>& OVERRIDE_ANDROID_BUILD_APK,
                 bool BUILD_OSX, Orientation orientation) {
  VNK profile(env, orientation);
  profile.init(OVERRIDE_ANDROID_BUILD_APK, BUILD_OSX);
  return profile;
}

void VNK::init(const std::optional<std::string>& OVERRIDE_ANDROID_BUILD_APK, bool BUILD_OSX) {
  band_ = (isAndroid() && OVERRIDE_ANDROID_BUILD_APK) ? *OVERRIDE_ANDROID_BUILD_APK : "default";
  // A side of 0 or less is no resolution at all (it would make every scale infinite): it counts
  // as not reported, as the engine's environment record already treats 0.
  auto side = [](const std::optional<int>& reported, int fallback) {
    return reported && *reported > 0 ? *reported : fallback;
  };
  screenWidth_ = side(env_.horizontalResolution, 1024);
  screenHeight_ = side(env_.verticalResolution, 768);
  downscale_ = false;

  if (BUILD_OSX) {
    // The desktop build runs in a window of 80 % of the screen, which the host then opens.
    screenWidth_ *= 0.8;
    screenHeight_ *= 0.8;
    env_.horizontalResolution = static_cast<int>(screenWidth_);
    env_.verticalResolution = static_cast<int>(screenHeight_);
    const double r = screenWidth_ / screenHeight_;
    viewWidth_ = 1024;
    viewHeight_ = 768;
    if (r >= 1.7) {
      viewWidth_ = 1280;
      viewHeight_ = 720;
    } else if (r >= 1.6) {
      viewWidth_ = 1280;
      viewHeight_ = 800;
    }
    if (screenWidth_ >= 1920 || screenHeight_ >= 1920) {
      viewWidth_ *= 2;
      viewHeight_ *= 2;
    }
  } else {
    const bool swap = isLandscape() ? screenWidth_ < screenHeight_ : screenHeight_ < screenWidth_;
    if (swap) std::swap(screenWidth_, screenHeight_);
    if (isAndroid()) {
      chooseAndroidClass();
    } else {
      chooseOtherPlatformClass();
    }
  }
  finalise();
  initialised_ = true;
}

void VNK::chooseAndroidClass() {
  const bool landscape = isLandscape();
  // The long and short side of the screen; the rules read the long side where landscape reads
  // the width.
  const double longSide = landscape ? screenWidth_ : screenHeight_;
  const double shortSide = landscape ? screenHeight_ : screenWidth_;
  const double r = longSide / shortSide;
  const double wide = landscape ? 1.7 : 1.7777;

  // Sizes chosen below are written long side first and put in the orientation's order at the end.
  int longView = 0;
  int shortView = 0;
  auto pick = [&](int l, int s) {
    longView = l;
    shortView = s;
  };
  if ((longSide >= 1920 || shortSide > 900) && band_ != "1x2x") {
    if (r >= wide) {
      pick(2560, 1440);
    } else if (r < 1.5) {
      pick(2048, 1536);
    } else {
      pick(2560, 1600);
    }
  } else if (longSide <= 480 && band_ != "2x4x") {
    pick(480, 320);
  } else if (r >= wide) {
    pick(1280, 720);
  } else if (r < 1.5) {
    pick(1024, 768);
  } else {
    pick(1280, 800);
  }
  // Small portrait phones draw the 16:9 and 16:10 classes at half resolution.
  if (!landscape && band_ != "2x4x" && longView == 1280 && (shortView == 720 || shortView == 800) &&
      screenHeight_ < longView && screenWidth_ < shortView) {
    downscale_ = true;
  }
  viewWidth_ = landscape ? longView : shortView;
  viewHeight_ = landscape ? shortView : longView;
}

void VNK::chooseOtherPlatformClass() {
  const int w = static_cast<int>(screenWidth_);
  const int h = static_cast<int>(screenHeight_);
  viewWidth_ = w;
  viewHeight_ = h;
  const bool landscape = isLandscape();
  // The wide phone screens map onto the nearest class the art is made for.
  const int shortSide = landscape ? h : w;
  const int longSide = landscape ? w : h;
  int longView = 0;
  int shortView = 0;
  if (w == 750 || h == 750) {
    longView = 1136;
    shortView = 640;
  } else if (shortSide == 1080 || shortSide == 1242 || longSide == 1920 || longSide == 2208) {
    longView = 2560;
    shortView = 1440;
  }
  if (longView != 0) {
    viewWidth_ = landscape ? longView : shortView;
    viewHeight_ = landscape ? shortView : longView;
  }
}

void VNK::finalise() {
  scaleX_ = viewWidth_ / screenWidth_;
  scaleY_ = viewHeight_ / screenHeight_;
  viewClass_ = findViewClass(viewWidth_, viewHeight_, isLandscape());
  const ViewClass& c = viewClass_ ? *viewClass_ : unmatchedViewClass();
  if (downscale_) {
    globalScaleX_ = globalScaleY_ = 2.0;
    assetSuffix_ = "@1x";
    bgSuffix_ = isLandscape() ? "-640x400" : "-400x640";
  } else {
    globalScaleX_ = globalScaleY_ = c.globalScale;
    assetSuffix_ = c.assetSuffix;
    bgSuffix_ = isLandscape() ? c.bgLandscape : c.bgPortrait;
  }
}

cv::ViewMetrics VNK::viewMetrics() const {
  cv::ViewMetrics m;
  m.viewWidth = viewWidth_;
  m.viewHeight = viewHeight_;
  m.scaleX = scaleX_;
  m.scaleY = scaleY_;
  m.globalScaleX = globalScaleX_;
  m.globalScaleY = globalScaleY_;
  m.gfxScaleX = GFX_SCALE_X;
  m.gfxScaleY = GFX_SCALE_Y;
  m.downscale = downscale_;
  m.assetSuffix = assetSuffix_;
  m.designScale = adjust(*this, 1);
  // Thin bars on the small view, a little thinner on the @2x classes.
  m.scrollBarScale = isGfx_3_2_320() ? 0.5 : is2xGfx() ? 0.7 : 1.0;
  return m;
}

bool VNK::isView(int landscapeW, int landscapeH) const {
  if (isLandscape()) return viewWidth_ == landscapeW && viewHeight_ == landscapeH;
  return viewWidth_ == landscapeH && viewHeight_ == landscapeW;
}

bool VNK::isGfx_5_3_480(const engine::Log& log) const {
  log.writeParts({">>> remove me! isGfx_5_3_480()"});
  return isGfx_16_10_800();
}

}  // namespace vnk
