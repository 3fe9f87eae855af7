/*
 * Checks how the application derives its screen size, view scale and view size from the device and
 * the configuration, first through the static calculations and then through a full start. The
 * start test replaces window and input with callbacks and captures the log, so it needs no real
 * display.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "cv/core/Application.h"
#include "cv/util/Logger.h"
#include "engine/platform/Environment.h"

using cv::Application;
using cv::ApplicationConfig;

namespace {

// The view parameter sets only the width; the view's height is left to be derived.
ApplicationConfig config(int w, int h, int view, bool landscape = true) {
  ApplicationConfig c;
  c.title = "Brindlewick";
  c.screenWidth = w;
  c.screenHeight = h;
  c.viewWidth = view;
  c.landscape = landscape;
  return c;
}

TEST(ApplicationTest, ScreenSizeFromDeviceOrConfiguration) {
  struct Case {
    int dw, dh;
    bool landscape;
    int w, h;
  };
  const Case cases[] = {
      {0, 0, true, 1024, 768},       // nothing reported: the configuration's size
      {768, 1024, true, 1024, 768},  // oriented by landscape
      {768, 1024, false, 768, 1024},
      {0, 900, true, 1024, 900},  // one side missing
  };
  for (const auto& c : cases) {
    // The configuration's 1024 by 768 fills in for each side the device reports as 0, so 0 by 900
    // becomes 1024 by 900.
    auto s = Application::screenSizeFor(c.dw, c.dh, config(1024, 768, 768, c.landscape));
    EXPECT_EQ(s.width, c.w);
    EXPECT_EQ(s.height, c.h);
  }
}

TEST(ApplicationTest, ViewScaleAndViewSizeTable) {
  struct Case {
    int w, h, view;
    int scale, vw, vh;
  };
  // Each screen side is divided by the view width and the smaller whole result counts: 1023 / 300
  // and 767 / 300 give 3 and 2, so the scale is 2.
  const Case cases[] = {
      {1024, 768, 768, 1, 1024, 768},
      {2048, 1536, 512, 2, 1024, 768},  // scales 4 and 3: the smaller, lowered to 2
      {960, 640, 1024, 1, 960, 640},    // both 0, raised to 1
      {1023, 767, 300, 2, 512, 384},    // 511.5 and 383.5 round up
  };
  for (const auto& c : cases) {
    auto cfg = config(c.w, c.h, c.view);
    EXPECT_EQ(Application::viewScaleFor(cfg), c.scale) << c.w;
    auto v = Application::viewSizeFor(cfg);
    EXPECT_EQ(v.width, c.vw) << c.w;
    EXPECT_EQ(v.height, c.vh) << c.w;
  }
}

TEST(ApplicationTest, StartOpensTheWindowStartsInputAndPrintsTheSizes) {
  engine::Environment env;
  env.setOsBrand("Android");
  // Reported upright on purpose: with a landscape configuration the window must still open as 1024
  // by 768.
  env.setResolution(768, 1024);
  engine::Log log;
  std::vector<std::string> lines;
  log.setSink([&](std::string_view l) { lines.emplace_back(l); });
  cv::Logger logger(&log);
  Application app(&env, logger);
  std::string opened;
  bool input = false;
  // Both callbacks have to be in place before start, which is what calls them.
  app.setWindowOpener([&](const std::string& title, int w, int h) {
    opened = title + " " + std::to_string(w) + "x" + std::to_string(h);
  });
  app.setInputStarter([&] { input = true; });
  app.start(config(1024, 768, 768));
  EXPECT_EQ(opened, "Brindlewick 1024x768");
  EXPECT_TRUE(input);
  EXPECT_TRUE(app.isMobile());
  EXPECT_TRUE(app.isLandscape());
  EXPECT_EQ(app.getViewScale(), 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"screenSize:\t1024\t768", "viewSize  :\t1024\t768"}));
}

}  // namespace
