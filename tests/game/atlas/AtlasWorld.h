#pragma once
// A fresh framework and atlas sets over the built resources (or another folder), for a device
// profile of a chosen screen, plus helpers that draw props through a recording renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cv/core/Framework.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/RecordingRenderer.h"
#include "game/atlas/AtlasSets.h"
#include "support/DeviceProfile.h"
#include "support/FrameworkStart.h"
#include "support/TestEnv.h"
#include "vnk/VNK.h"

namespace atlastest {

struct AtlasWorld {
  explicit AtlasWorld(int width = 1024, int height = 768, std::filesystem::path resources = testenv::resourceDir())
      : vnk(testenv::iosProfile(width, height)), random(3) {
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
    fw = std::make_unique<cv::Framework>(actions, vnk.viewMetrics(), random, nullptr, &log, resources);
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
    sets = std::make_unique<game::AtlasSets>(*fw, vnk, &log);
  }
  void step(int n) {
    for (int i = 0; i < n; ++i) actions.step(1.0 / 60.0);
  }
  // The log lines that hold the text.
  std::vector<std::string> linesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) found.push_back(l);
    return found;
  }

  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random;
  engine::Log log;
  std::vector<std::string> lines;
  std::unique_ptr<cv::Framework> fw;
  std::unique_ptr<game::AtlasSets> sets;
};

// The draws of one frame showing only the prop, on a 1024x768 layer of one world unit per pixel
// with the origin at the centre.
inline std::vector<engine::DrawCommand> drawsOf(const std::shared_ptr<engine::Prop>& prop) {
  auto layer = engine::Layer::create(1024, 768);
  layer->insertProp(prop);
  engine::RecordingRenderer recorder;
  recorder.beginFrame(engine::Color{});
  layer->render(recorder);
  recorder.endFrame();
  layer->removeProp(*prop);
  return recorder.draws();
}

}  // namespace atlastest
