/*
 * Works out the screen and view sizes, stores them in the public fields, then runs the hooks that
 * open the window and start input. The screen follows the device's resolution where there is one,
 * while the view and its scale come from the configuration alone. Hooks that were not set are
 * skipped.
 */
#include "cv/core/Application.h"

#include <algorithm>
#include <cmath>

#include "cv/util/Logger.h"
#include "engine/platform/Environment.h"

namespace cv {

Application::Size Application::screenSizeFor(int deviceWidth, int deviceHeight, const ApplicationConfig& config) {
  // Each axis falls back on its own. The pair is then ordered by orientation, so a 768 by 1024
  // device in landscape gives 1024 by 768.
  int w = deviceWidth > 0 ? deviceWidth : config.screenWidth;
  int h = deviceHeight > 0 ? deviceHeight : config.screenHeight;
  int larger = std::max(w, h), smaller = std::min(w, h);
  return config.landscape ? Size{larger, smaller} : Size{smaller, larger};
}

int Application::viewScaleFor(const ApplicationConfig& config) {
  const int ref = config.viewWidth > 0 ? config.viewWidth : 1;
  int sx = config.screenWidth / ref;
  int sy = config.screenHeight / ref;
  // Integer division can give 0 for a small screen; the clamp lifts it to 1, so viewSizeFor never
  // divides by zero.
  return std::clamp(std::min(sx, sy), 1, 2);
}

Application::Size Application::viewSizeFor(const ApplicationConfig& config) {
  // Held as a double so halves survive until the rounding: 1025 at scale 2 is 512.5 and becomes
  // 513.
  const double scale = viewScaleFor(config);
  return {static_cast<int>(std::floor(config.screenWidth / scale + 0.5)),
          static_cast<int>(std::floor(config.screenHeight / scale + 0.5))};
}

void Application::start(const ApplicationConfig& config) {
  const int dw = env_ ? env_->horizontalResolution() : 0;
  const int dh = env_ ? env_->verticalResolution() : 0;
  const Size screen = screenSizeFor(dw, dh, config);
  const Size view = viewSizeFor(config);
  title = config.title;
  screenWidth = screen.width;
  screenHeight = screen.height;
  viewScale = viewScaleFor(config);
  viewWidth = view.width;
  viewHeight = view.height;
  // The fields are filled before this point, so either hook can already read the final sizes.
  if (openWindow_) openWindow_(title, screenWidth, screenHeight);
  if (startInput_) startInput_();
  logger_->print("screenSize:", screenWidth, screenHeight);
  logger_->print("viewSize  :", viewWidth, viewHeight);
}

bool Application::isMobile() const {
  if (!env_) return false;
  return env_->osBrand() == engine::kOsAndroid || env_->osBrand() == engine::kOsIos;
}

void Application::setClearColor(double r, double g, double b, double a) {
  clearColor[0] = r;
  clearColor[1] = g;
  clearColor[2] = b;
  clearColor[3] = a;
  if (clearColorTarget_) clearColorTarget_(r, g, b, a);
}

void Application::setClearColorTarget(ClearColorTarget target) {
  clearColorTarget_ = std::move(target);
  if (clearColorTarget_) clearColorTarget_(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
}

}  // namespace cv
