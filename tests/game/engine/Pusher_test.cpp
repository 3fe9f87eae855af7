// The spring pusher's pull-back behind the loaded gift follows the power of the aim on every view
// class: the same design lengths, halved where the view class halves them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "GameWorld.h"

namespace gametest {
namespace {

struct PullBackCase {
  const char* name;
  int width, height;
  double designPower;     // the power of the aim, before the view class halves it
  double designPullBack;  // how far the pusher sits behind the loaded gift, likewise
  friend void PrintTo(const PullBackCase& c, std::ostream* os) { *os << c.name; }
};

class PusherPullBack : public ::testing::TestWithParam<PullBackCase> {};

TEST_P(PusherPullBack, FollowsThePowerOnTheViewClass) {
  const PullBackCase& c = GetParam();
  GameWorld w({levelJson({{5, 300, -200}})}, c.width, c.height);
  w.play(1);
  const double half = w.engine->getLaunchers()->getCannonBarPos().x / game::cannon::kBarrelX;  // 1, or 0.5 where halved
  const double power = c.designPower * half;
  // A drag down and to the left of the barrel, as long as the power asks (half its square).
  const double reach = std::sqrt(power);
  const engine::Vec2 b = w.engine->getLaunchers()->getCannonBarPos();
  w.engine->onProcessTouchDown(b.x, b.y);
  w.engine->onProcessTouchMove(b.x - reach, b.y + reach);
  const engine::Vec2 gift = w.engine->getLaunchers()->spriteGift()->getLoc();
  const engine::Vec2 pusher = w.engine->getLaunchers()->pusher()->getLoc();
  EXPECT_NEAR(std::hypot(pusher.x - gift.x, pusher.y - gift.y), c.designPullBack * half, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Classes, PusherPullBack,
                         ::testing::Values(PullBackCase{"Least1024", 1024, 768, 200, 21 + 58.5 * 65 / 4365},
                                           PullBackCase{"Half1024", 1024, 768, 2317.5, 50.25},
                                           PullBackCase{"Full1024", 1024, 768, 4500, 79.5},
                                           PullBackCase{"Beyond1024", 1024, 768, 9000, 79.5},
                                           PullBackCase{"Least480", 480, 320, 200, 21 + 58.5 * 65 / 4365},
                                           PullBackCase{"Half480", 480, 320, 2317.5, 50.25},
                                           PullBackCase{"Full480", 480, 320, 4500, 79.5},
                                           PullBackCase{"Full1136", 1136, 640, 4500, 79.5},
                                           PullBackCase{"Full2048", 2048, 1536, 4500, 79.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
