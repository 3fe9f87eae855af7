// The bodies of targets and hung gifts are as large as they are drawn on every view class, also
// where the art is drawn at half its pixel size (the @2x and @4x art of the halved and large
// classes), so a launch meets the same field everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "GameWorld.h"

namespace gametest {
namespace {

struct ViewCase {
  const char* name;
  int width, height;
  friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

const auto kViews = ::testing::Values(ViewCase{"Tablet1024", 1024, 768}, ViewCase{"Phone480", 480, 320},
                                      ViewCase{"Phone960", 960, 640}, ViewCase{"Phone1136", 1136, 640},
                                      ViewCase{"Tablet2048", 2048, 1536}, ViewCase{"Wide1280", 1280, 720});

// Drags from the barrel for the standard shot's launch: the same power on the halved classes
// takes a drag 1/sqrt(2) as long in their units.
void shootStandard(GameWorld& w) {
  const engine::Vec2 b = w.engine->getLaunchers()->getCannonBarPos();
  const double k = std::sqrt(b.x / game::cannon::kBarrelX);
  const engine::Vec2 to{b.x + k * kShot.x, b.y + k * kShot.y};
  w.engine->getLaunchers()->giftId = 5;
  w.engine->onProcessTouchDown(b.x, b.y);
  w.engine->onProcessTouchMove(to.x, to.y);
  w.engine->onProcessTouchUp(to.x, to.y);
}

// Plays the standard shot at a red target lying `offsetY` design units below the preview's tenth
// dot (the flight runs right and a little up there, about 12 units above the dot); answers
// whether the target took the gift. A second target far away keeps the level open.
bool fillsBesideThePath(const ViewCase& c, double offsetY) {
  const engine::Vec2 p = pathPoint(kShot, 10);
  GameWorld w({levelJson({{5, p.x, p.y + offsetY}, {5, 300, -200}})}, c.width, c.height);
  w.play(1);
  shootStandard(w);
  for (int i = 0; i < 240 && !w.tree().targetList[0]->isHaveItem; ++i) w.step();
  return w.tree().targetList[0]->isHaveItem;
}

class BodySizes : public ::testing::TestWithParam<ViewCase> {};

TEST_P(BodySizes, ATargetTakesAGiftThatTouchesItAndNoneThatPassesBeside) {
  // A gift (radius 9.6) and a target (radius 12) touch when their centres are 21.6 apart: a
  // target 12 units off the flight takes it, one 32 units off does not.
  EXPECT_TRUE(fillsBesideThePath(GetParam(), 0));
  EXPECT_FALSE(fillsBesideThePath(GetParam(), 20));
}

TEST_P(BodySizes, AHungGiftWeighsWhatItWeighsOnTheTablet) {
  const auto hungMass = [](int width, int height) {
    GameWorld w({levelJson({{5, pathPoint(kShot, 10).x, pathPoint(kShot, 10).y}, {5, 300, -200}})}, width, height);
    w.play(1);
    shootStandard(w);
    for (int i = 0; i < 240 && w.tree().itemList.empty(); ++i) w.step();
    return w.tree().itemList.empty() ? 0.0 : w.tree().itemList[0]->body.mass();
  };
  const double tablet = hungMass(1024, 768);
  ASSERT_GT(tablet, 0) << "the shot never filled the target";
  // A box of 19.2 design units square at 256 units a metre, density 0.1.
  EXPECT_NEAR(tablet, 0.1 * (19.2 / 256) * (19.2 / 256), 1e-9);
  EXPECT_NEAR(hungMass(GetParam().width, GetParam().height), tablet, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Classes, BodySizes, kViews, [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
