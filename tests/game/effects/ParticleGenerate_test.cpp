#include "game/effects/ParticleGenerate.h"

#include <gtest/gtest.h>

#include "cv/display/Layer.h"
#include "engine/gfx/Layer.h"
#include "game/atlas/AtlasWorld.h"
#include "vnk/timer/VNKTimer.h"

namespace {

struct EffectWorld : atlastest::AtlasWorld {
  EffectWorld() : timer(actions), fx({*fw, vnk, actions, timer, random}), layer(cv::Layer::create(*fw)) {}
  ~EffectWorld() { actions.restore(nullptr); }
  void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
  // The particle systems on the layer.
  std::vector<std::shared_ptr<engine::ParticleSystem>> systems() const {
    std::vector<std::shared_ptr<engine::ParticleSystem>> out;
    for (const auto& p : layer->engineLayer()->props())
      if (auto s = std::dynamic_pointer_cast<engine::ParticleSystem>(p)) out.push_back(s);
    return out;
  }

  vnk::VNKTimer timer;
  game::ParticleGenerate fx;
  std::shared_ptr<cv::Layer> layer;
};

TEST(Effects, TwoQuickBurstsAreIndependentAndGoneAfterPointSevenSeconds) {
  EffectWorld w;
  auto first = w.fx.createXmasExplosion(w.layer, 10, 20);
  w.step(6);
  auto second = w.fx.createXmasExplosion(w.layer, -50, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->particleCount(), 15);
  EXPECT_EQ(w.systems().size(), 2u);
  // Sparks shrink to nothing over their life and spread from the point.
  w.step(1);
  ASSERT_FALSE(second->sprites().empty());
  EXPECT_LT(second->sprites().front().scale.x, 2.0);
  EXPECT_EQ(first->getDeck(), second->getDeck());  // one deck for every burst
  w.seconds(0.7 - 7.0 / 60);
  EXPECT_EQ(w.systems().size(), 1u);  // the first has gone, the second not yet
  w.step(6);
  EXPECT_TRUE(w.systems().empty());
  EXPECT_EQ(second->particleCount(), 0);
  EXPECT_FALSE(second->isRunning());
}

TEST(Effects, BigFlashGrowsThenASecondFlareShrinksAndBothGoBy2Point6Seconds) {
  EffectWorld w;
  w.fx.createBigFlash(w.layer, 0, 0);
  w.seconds(0.25);
  auto grown = w.systems();
  ASSERT_EQ(grown.size(), 1u);
  EXPECT_EQ(grown[0]->getPriority(), 1000);
  ASSERT_EQ(grown[0]->sprites().size(), 1u);
  EXPECT_NEAR(grown[0]->sprites()[0].scale.x, 50 * 0.25 / 2, 0.5);  // 0 to 50 over 2 s
  w.seconds(0.5);
  auto both = w.systems();
  ASSERT_EQ(both.size(), 2u);
  ASSERT_EQ(both[1]->sprites().size(), 1u);
  EXPECT_NEAR(both[1]->sprites()[0].scale.x, 50 - 50 * 0.25 / 2, 0.5);  // 50 to 0 from 0.5 s on
  w.seconds(1.4);                                                       // 2.15 s: the growing one is gone
  EXPECT_EQ(w.systems().size(), 1u);
  w.seconds(0.5);  // 2.65 s
  EXPECT_TRUE(w.systems().empty());
}

struct SnowCase {
  const char* name;
  double windX;
};
// The case prints as its name in test listings.
void PrintTo(const SnowCase& c, std::ostream* os) { *os << c.name; }

class Snowfall : public ::testing::TestWithParam<SnowCase> {};

TEST_P(Snowfall, NeverMoreThanFiftyFlakesAndTheyDriftWithTheWind) {
  EffectWorld w;
  auto snow = w.fx.createSnowflakeDropletArea(w.layer, 0, -450, 1100, 10);
  snow->updateWind(GetParam().windX, 0);
  snow->particleEmitter->start(w.actions);
  int most = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    w.step(1);
    most = std::max(most, snow->particleSystem->particleCount());
  }
  EXPECT_LE(most, 50);
  EXPECT_GT(most, 20);
  ASSERT_EQ(snow->particleState->forces().size(), 1u);
  EXPECT_EQ(snow->particleState->forces()[0].vector, engine::Vec2(GetParam().windX * 100, 0));
  // Every flake falls at its own drawn speed; sideways it only gains with the wind.
  for (const auto& p : snow->particleSystem->particles()) {
    EXPECT_GE(p.vel.y, 150);
    EXPECT_LE(p.vel.y, 250);
    // The emitter's own push is at most 50 either way; the wind adds 100 x wind each second.
    EXPECT_NEAR(p.vel.x, GetParam().windX * 100 * p.age, 50 + 1e-6);
  }
  w.fx.removeParticleObject(w.layer, *snow, 0);
  EXPECT_FALSE(snow->particleEmitter->isRunning());
  EXPECT_TRUE(w.systems().empty());
}

INSTANTIATE_TEST_SUITE_P(Winds, Snowfall, ::testing::Values(SnowCase{"Still", 0}, SnowCase{"WindRight", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
