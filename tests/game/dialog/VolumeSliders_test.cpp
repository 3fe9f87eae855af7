#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "cv/display/Sprite.h"
#include "game/dialog/VolumeSliders.h"

using dialogtest::DialogWorld;
using game::VolumeSlider;

namespace {

struct SliderWorld : DialogWorld {
  explicit SliderWorld(int w = 1024, int h = 768) : DialogWorld(w, h) {
    game::DialogRequest r;
    r.dialogId = game::DialogId::options;
    open(r);
  }
  game::VolumeSliders& sliders() { return *dialogScene()->dialogs().back()->sliders; }
};

class SliderMapping : public ::testing::TestWithParam<std::pair<int, int>> {};

}  // namespace

// The knob maps L to 0 and L + W to 1 and stops at R, whose volume (W + 6) / W is stored as it
// is while the facade receives it clamped; opening the dialog sets no volume.
TEST_P(SliderMapping, EndsAndTravel) {
  SliderWorld w(GetParam().first, GetParam().second);
  EXPECT_TRUE(w.musicVolumes.empty());
  EXPECT_TRUE(w.sfxVolumes.empty());
  VolumeSlider& music = w.sliders().music;
  const VolumeSlider::Track& t = music.track();
  EXPECT_NEAR(music.knob()->getPos().x, t.left + 0.8 * t.width, 1e-9);

  const double y = music.knob()->getPos().y;
  // Drag from the knob to the far left, then past the right end.
  w.touch(engine::TouchPhase::Down, {music.knob()->getPos().x, y});
  w.step();
  w.touch(engine::TouchPhase::Move, {t.left - 40, y});
  w.step();
  EXPECT_DOUBLE_EQ(w.gameConfig.musicVolume(), 0);
  w.touch(engine::TouchPhase::Move, {t.left + t.width, y});
  w.step();
  EXPECT_DOUBLE_EQ(w.gameConfig.musicVolume(), 1);
  w.touch(engine::TouchPhase::Move, {t.right + 20, y});
  w.step();
  w.touch(engine::TouchPhase::Up, {t.right + 20, y});
  w.step();
  EXPECT_DOUBLE_EQ(music.knob()->getPos().x, t.right);
  EXPECT_NEAR(w.gameConfig.musicVolume(), (t.width + 6) / t.width, 1e-12);
  EXPECT_EQ(w.musicVolumes.back(), 1.0);
  EXPECT_TRUE(w.sfxVolumes.empty());
}

INSTANTIATE_TEST_SUITE_P(Views, SliderMapping, ::testing::Values(std::pair{1024, 768}, std::pair{480, 320}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// A tap on the bar jumps the knob there; a drag that strays more than the box's half-height
// from the knob stops following until the knob is touched again.
TEST(VolumeSliderTouch, BarTapJumpsAndStrayingLetsGo) {
  SliderWorld w;
  VolumeSlider& sfx = w.sliders().sfx;
  const VolumeSlider::Track& t = sfx.track();
  const double y = sfx.knob()->getPos().y;
  w.tap(engine::Vec2{t.left + 0.25 * t.width, y});
  EXPECT_DOUBLE_EQ(w.gameConfig.sfxVolume(), 0.25);

  w.touch(engine::TouchPhase::Down, {sfx.knob()->getPos().x, y});
  w.step();
  w.touch(engine::TouchPhase::Move, {t.left + 0.5 * t.width, y + 51});
  w.step();
  EXPECT_FALSE(sfx.isTouching());
  w.touch(engine::TouchPhase::Move, {t.left + 0.75 * t.width, y});
  w.step();
  w.touch(engine::TouchPhase::Up, {t.left + 0.75 * t.width, y});
  w.step();
  EXPECT_DOUBLE_EQ(w.gameConfig.sfxVolume(), 0.25);
}
