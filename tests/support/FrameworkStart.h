#pragma once
// The window record the framework tests start the application with. Header-only, for the test
// folders whose libraries reach the framework.
#include "cv/core/Application.h"
#include "cv/core/ViewMetrics.h"

namespace testenv {

// The window record the game's start-up hands the application object for a view: the view size
// as the screen and the view height as the reference length, so the view scale is 1.
inline cv::ApplicationConfig startConfig(const cv::ViewMetrics& view) {
  cv::ApplicationConfig config;
  config.screenWidth = view.viewWidth;
  config.screenHeight = view.viewHeight;
  config.viewWidth = view.viewHeight;
  return config;
}

}  // namespace testenv
