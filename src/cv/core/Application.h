#pragma once
// The framework's one object that knows the window: start works out the screen size, the view
// size and the view scale, opens the window and starts the input sources.
#include <functional>
#include <string>

#include "cv/event/EventDispatcher.h"

namespace engine {
class Environment;
}

namespace cv {

class Logger;

// The configuration start reads (built by the start-up from the device profile).
struct ApplicationConfig {
  std::string title;
  int screenWidth = 0;  // used where the device reports no resolution, and the base of the view size
  int screenHeight = 0;
  int viewWidth = 1;  // the reference length of the view, one number for both axes
  bool landscape = true;
  std::string mainScene;  // nothing reads it
};

class Application : public EventDispatcher {
public:
  // Opens the window (title, width, height); the start-up supplies the engine's.
  using WindowOpener = std::function<void(const std::string& title, int width, int height)>;
  // Starts the input sources (the input manager's initialize).
  using InputStarter = std::function<void()>;
  // Hands the clear colour to the graphics device (the start-up supplies the engine's).
  using ClearColorTarget = std::function<void(double r, double g, double b, double a)>;

  Application(const engine::Environment* environment, Logger& logger) : env_(environment), logger_(&logger) {}

  // Sets how the window is opened and input started; both may be none (nothing is opened).
  void setWindowOpener(WindowOpener opener) { openWindow_ = std::move(opener); }
  void setInputStarter(InputStarter starter) { startInput_ = std::move(starter); }
  // Sets where the clear colour goes; the colour set so far is handed over at once.
  void setClearColorTarget(ClearColorTarget target);

  // Computes the sizes, opens the window, starts input and logs "screenSize:" and "viewSize  :".
  void start(const ApplicationConfig& config);

  // True when the environment's OS brand is "Android" or "iOS".
  bool isMobile() const;
  bool isDesktop() const { return !isMobile(); }
  // True when the view is wider than high.
  bool isLandscape() const { return viewWidth > viewHeight; }
  // Stores the clear colour of each frame and hands it to the graphics device.
  void setClearColor(double r, double g, double b, double a);
  double clearColor[4] = {0, 0, 0, 1};
  // Screen pixels per view unit.
  int getViewScale() const { return viewScale; }

  // The sizes that start computes (all 0 before).
  struct Size {
    int width;
    int height;
  };
  // The screen size from the device's resolution (0 where not reported) and the configuration.
  static Size screenSizeFor(int deviceWidth, int deviceHeight, const ApplicationConfig& config);
  // The view scale (1 or 2) and view size from the configuration's screen size.
  static int viewScaleFor(const ApplicationConfig& config);
  static Size viewSizeFor(const ApplicationConfig& config);

  std::string title;
  int screenWidth = 0;
  int screenHeight = 0;
  int viewWidth = 0;
  int viewHeight = 0;
  int viewScale = 0;

private:
  const engine::Environment* env_;
  Logger* logger_;
  WindowOpener openWindow_;
  InputStarter startInput_;
  ClearColorTarget clearColorTarget_;
};

}  // namespace cv
