#pragma once
// A fresh framework with widget services over a stepped action tree, a manual clock and a
// resource folder holding the scroll bar and a few test images.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../FrameworkFixture.h"
#include "../TestImages.h"
#include "cv/event/Event.h"
#include "cv/core/Framework.h"
#include "engine/core/Clock.h"
#include "support/TestEnv.h"

namespace cvtest {

struct WidgetWorld {
  explicit WidgetWorld(int width = 1024, int height = 768) : random(7) {
    writePng(dir / "skins/scroll-bar.png", 6, 30);
    writePng(dir / "images/box30.png", 30, 30);
    writePng(dir / "images/wide.png", 256, 128);
    log.setSink([this](std::string_view line) { consoleLines.emplace_back(line); });
    cv::FrameworkLinks links;
    links.clock = &clock;
    fw = std::make_unique<cv::Framework>(actions, viewOf(width, height), random, nullptr, &log, dir.path(),
                                         std::move(links));
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
  }
  // Runs n simulation steps of 1/60 s, moving the clock along.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      actions.step(kStep);
      clock.advance(kStep);
    }
  }

  testenv::TempDir dir;
  engine::ActionTree actions;
  engine::ManualClock clock;
  engine::Random random;
  engine::Log log;
  std::vector<std::string> consoleLines;
  std::unique_ptr<cv::Framework> fw;
};

// A touch event of the phase at a world point, as touch routing hands it to display objects.
inline cv::Event touch(const char* type, double x, double y, int idx = 1, double moveX = 0, double moveY = 0) {
  cv::Event e(type);
  e.x = x;
  e.y = y;
  e.screenX = x;
  e.screenY = y;
  e.moveX = moveX;
  e.moveY = moveY;
  e.idx = idx;
  e.tapCount = 1;
  return e;
}

}  // namespace cvtest
