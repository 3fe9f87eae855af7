#pragma once
// A fresh framework over a stepped action tree and a device profile of a chosen screen.
#include <gtest/gtest.h>

#include <memory>

#include "cv/core/Framework.h"
#include "cv/display/DisplayObject.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/platform/Environment.h"
#include "support/FrameworkStart.h"

namespace cvtest {

constexpr double kStep = 1.0 / 60.0;

// The metrics of a screen that is its own view, as a phone of one of the view classes the tests
// use reports them: 480x320 (@1x art), 1024x768 (@2x) and 2048x1536 (@4x at half global scale).
inline cv::ViewMetrics viewOf(int width, int height) {
  cv::ViewMetrics m;
  m.viewWidth = width;
  m.viewHeight = height;
  if (width == 480 && height == 320) {
    m.assetSuffix = "@1x";
    m.scrollBarScale = 0.5;
  } else if (width == 1024 && height == 768) {
    m.assetSuffix = "@2x";
    m.designScale = 2;
    m.scrollBarScale = 0.7;
  } else if (width == 2048 && height == 1536) {
    m.globalScaleX = m.globalScaleY = 0.5;
    m.assetSuffix = "@4x";
    m.designScale = 2;
  } else {
    ADD_FAILURE() << "no test metrics for a " << width << "x" << height << " view";
  }
  return m;
}

// Owns everything a framework needs; started with the view size as screen and view.
struct TestFramework {
  explicit TestFramework(int width = 1024, int height = 768, std::filesystem::path resources = {}) : random(7) {
    log.setSink([this](std::string_view line) { consoleLines.emplace_back(line); });
    fw = std::make_unique<cv::Framework>(actions, viewOf(width, height), random, nullptr, &log, resources);
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
  }
  // Runs n simulation steps of 1/60 s.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) actions.step(kStep);
  }

  engine::ActionTree actions;
  engine::Random random;
  engine::Log log;
  std::vector<std::string> consoleLines;
  std::unique_ptr<cv::Framework> fw;
};

// A display object at (x, y) drawing a centred w x h quad.
inline std::shared_ptr<cv::DisplayObject> box(cv::Framework& fw, double w, double h, double x = 0, double y = 0,
                                              std::string name = {}) {
  auto o = cv::DisplayObject::create(fw);
  o->setPos(x, y);
  o->setName(name);
  auto deck = engine::QuadDeck::create();
  deck->setRect({-w / 2, -h / 2, w / 2, h / 2});
  o->setDeck(deck);
  return o;
}

}  // namespace cvtest
