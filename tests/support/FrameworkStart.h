#pragma once
// The window record the framework tests start the application with. Header-only, for the test
// folders whose libraries reach the framework.
#include "cv/core/Application.h"
#include "support/DeviceProfile.h"
#include "vnk/VNK.h"

namespace testenv {

// The window record the game's start-up hands the application object for a profile: the view
// size as the screen and the view height as the reference length, so the view scale is 1.
inline cv::ApplicationConfig startConfig(const vnk::VNK& vnk) {
  cv::ApplicationConfig config;
  config.screenWidth = vnk.getViewWidth();
  config.screenHeight = vnk.getViewHeight();
  config.viewWidth = vnk.getViewHeight();
  return config;
}

}  // namespace testenv
