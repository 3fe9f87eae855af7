#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/InputSensors.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInput.h"

using namespace engine;

TEST(InputSensors, ScriptedSourceFeedsPointerButtonTouchAndKeys) {
  InputSensors sensors;
  sensors.setDevices(true, true, true);
  std::vector<std::string> log;
  sensors.setPointerListener(
      [&](double x, double y) { log.push_back("move " + std::to_string(int(x)) + "," + std::to_string(int(y))); });
  sensors.setButtonListener([&](bool down) { log.push_back(down ? "down" : "up"); });
  sensors.setTouchListener([&](TouchPhase phase, int index, double, double, int taps) {
    log.push_back("touch " + std::to_string(int(phase)) + " " + std::to_string(index) + " " + std::to_string(taps));
  });
  sensors.setKeyListener(
      [&](int key, bool down) { log.push_back(std::string(key == KeyBack ? "back" : "key") + (down ? "+" : "-")); });

  ScriptedInput script;
  script.clickAt(1, 10, 20);
  script.at(0, InputEvent::touch(TouchPhase::Down, 2, 5, 5, 2));
  script.at(2, InputEvent::keyEvent(KeyBack, true));
  script.deliver(sensors);  // frame 0
  EXPECT_EQ(log, (std::vector<std::string>{"touch 0 2 2"}));
  EXPECT_TRUE(sensors.isTouchDown(2));
  script.deliver(sensors);  // frame 1
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], "move 10,20");
  EXPECT_EQ(log[3], "up");
  EXPECT_EQ(sensors.pointer(), Vec2(10, 20));
  script.deliver(sensors);
  EXPECT_TRUE(sensors.isKeyDown(KeyBack));
  EXPECT_FALSE(script.hasPending());

  // A release without a press is not reported; losing focus cancels what is held.
  sensors.feed(InputEvent::button(false));
  EXPECT_EQ(log.size(), 5u);
  sensors.reset();
  EXPECT_EQ(log[5], "touch 3 2 1");
  EXPECT_EQ(log[6], "back-");
  EXPECT_EQ(sensors.touchCount(), 0);
}

TEST(SdlInput, MapsEscapeToBackAndFingersToFreeIndices) {
  SdlInput input(100, 50);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  auto e = input.translate(key);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->key, KeyBack);
  key.key.keysym.sym = SDLK_a;
  EXPECT_EQ(input.translate(key)->key, static_cast<int>(SDLK_a));
  key.key.repeat = 1;
  EXPECT_FALSE(input.translate(key).has_value());

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 77;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.5f;
  e = input.translate(f);
  EXPECT_EQ(e->index, 1);
  EXPECT_DOUBLE_EQ(e->x, 50);
  EXPECT_DOUBLE_EQ(e->y, 25);
  f.tfinger.fingerId = 78;
  EXPECT_EQ(input.translate(f)->index, 2);
  f.type = SDL_FINGERUP;
  f.tfinger.fingerId = 77;
  EXPECT_EQ(input.translate(f)->phase, TouchPhase::Up);
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 79;
  EXPECT_EQ(input.translate(f)->index, 1);  // the freed index is reused

  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.button = SDL_BUTTON_LEFT;
  e = input.translate(m);
  EXPECT_EQ(e->type, InputEvent::Type::ButtonDown);
  m.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(input.translate(m).has_value());
}

TEST(SdlInput, FingerPointsGoThroughTheLetterbox) {
  struct Case {
    double nx, ny, ww, wh;  // the finger as 0..1 of a window of ww x wh
    double x, y;            // the logical point of a 1024x768 frame
  };
  const Case cases[] = {
      {0.5, 0.5, 1024, 768, 512, 384},    // the window is the frame
      {0.0, 0.0, 2048, 1536, 0, 0},       // scaled, no bars
      {0.25, 0.0, 2048, 768, 0, 0},       // bars left and right: the frame starts 512 px in
      {0.75, 1.0, 2048, 768, 1024, 768},  // and ends 512 px before the right edge
      {0.5, 0.25, 1024, 1536, 512, 0},    // bars above and below
  };
  for (const Case& c : cases) {
    const engine::Vec2 p = SdlInput::letterboxToLogical(c.nx, c.ny, c.ww, c.wh, 1024, 768);
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.nx << "," << c.ny << " in " << c.ww << "x" << c.wh;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.nx << "," << c.ny << " in " << c.ww << "x" << c.wh;
  }
}

// Minimising or hiding the window reaches the window listener once as hidden, restoring it once
// as shown; other window events and repeats of the same state are dropped.
TEST(SdlInput, WindowHideAndShowReachTheWindowListenerOnce) {
  SdlInput input(100, 50);
  InputSensors sensors;
  std::vector<bool> seen;
  sensors.setWindowListener([&](bool shown) { seen.push_back(shown); });
  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  for (auto ev : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MOVED,
                  SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
    w.window.event = static_cast<Uint8>(ev);
    if (auto e = input.translate(w)) sensors.feed(*e);
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}
