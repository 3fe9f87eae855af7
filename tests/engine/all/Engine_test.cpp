// The engine aggregate: stepping without a window, and a headless frame written to a PNG.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/action/Timer.h"
#include "support/TestEnv.h"

using namespace engine;

namespace {

EngineConfig headlessConfig(const testenv::TempDir& docs) {
  EngineConfig config;
  config.viewWidth = 960;
  config.viewHeight = 640;
  config.documentDirectory = docs.path();
  config.seed = 99;
  config.simulatedAudio = true;
  return config;
}

// Width and height from a PNG file's header (0, 0 when it is not a PNG).
std::pair<int, int> pngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

}  // namespace

TEST(Engine, StepsDriveTheActionTreeWithoutAWindow) {
  testenv::TempDir docs;
  Engine engine(headlessConfig(docs), std::make_unique<ManualClock>());
  int fired = 0;
  auto timer = Timer::create(0.2);
  timer->setOnEnd([&] { ++fired; });
  engine.actionTree.start(timer);
  engine.step(11);
  EXPECT_EQ(fired, 0);
  engine.step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(engine.simLoop.stepCount(), 12u);
  EXPECT_EQ(engine.environment.horizontalResolution(), 960);
  EXPECT_EQ(engine.environment.documentPath("state-data.json"), docs / "state-data.json");
  EXPECT_EQ(engine.random.seedValue(), 99u);
  EXPECT_FALSE(engine.hasWindow());
  ASSERT_TRUE(engine.audio);
  engine.renderFrame();  // into the recording back end
  std::vector<std::string> lines;
  engine.log.setSink([&](std::string_view line) { lines.emplace_back(line); });
  const Result<> shot = engine.screenshot(docs / "none.png");
  EXPECT_FALSE(shot);
  EXPECT_NE(shot.error().find("none.png"), std::string::npos);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("[error]\tEngine\t", 0), 0u) << lines[0];
}

TEST(Engine, HeadlessWindowWritesAFrameOfTheViewSize) {
  // Keeps SDL video and its GL library (and so the driver libraries) loaded until the process
  // ends, so that the leak checker can still name the driver libraries whose own leaks it is
  // told to ignore.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(SDL_GL_LoadLibrary(nullptr), 0) << SDL_GetError();
  testenv::TempDir docs;
  Engine engine(headlessConfig(docs), std::make_unique<ManualClock>());
  const Result<> opened = engine.openWindow("Brindlewick", 960, 640);
  ASSERT_TRUE(opened) << opened.error();
  EXPECT_TRUE(engine.openWindow("again", 1, 1));  // a second call changes nothing
  engine.setClearColor({0.0f, 0.5f, 1.0f, 1.0f});
  engine.runFrames(3);
  const auto png = docs / "frame.png";
  const Result<> shot = engine.screenshot(png);
  ASSERT_TRUE(shot) << shot.error();
  EXPECT_EQ(pngSize(testenv::readFile(png)), std::make_pair(960, 640));
}
