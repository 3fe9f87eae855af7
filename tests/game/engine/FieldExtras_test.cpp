// The play field's operations that nothing in the game calls: the tree star's twinkle and the
// accessors of the tree, snowman and cannon sprites.
#include <gtest/gtest.h>

#include "GameWorld.h"

namespace gametest {
namespace {

// The single obstacle is what the Snowman case reaches with getObstacles().at(0); without it that
// case has nothing to test.
std::string fieldWithSnowman() {
  return levelJson({{5, 300, -200}}, 5, 0, 0, false, R"([{"type": 1, "id": 100, "x": 350, "y": 180}])");
}

// Watches the star's index frame by frame for five seconds. Starting changes it from 1 to 2 at
// once, so the first measured gap begins there.
TEST(FieldExtras, TheStarTwinklesEveryThreeQuartersToOneSecondUntilStopped) {
  GameWorld w({fieldWithSnowman()});
  game::Xtree& tree = w.tree();
  ASSERT_EQ(tree.starAnimIndex(), 1);
  tree.playStarAnim();
  EXPECT_EQ(tree.starAnimIndex(), 2);
  int last = 2, swaps = 0, sinceSwap = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    w.step();
    // Counted before the comparison, so the frame that swaps is included: 45 frames are 0.75 s,
    // and 61 are one second plus a frame of slack.
    ++sinceSwap;
    if (tree.starAnimIndex() != last) {
      EXPECT_GE(sinceSwap, 45) << "swapped too soon";
      EXPECT_LE(sinceSwap, 61) << "swapped too late";
      last = tree.starAnimIndex();
      sinceSwap = 0;
      ++swaps;
    }
  }
  // Gaps of a full 60 frames give five swaps in the 300 frames.
  EXPECT_GE(swaps, 5);
  tree.stopStarAnim();
  EXPECT_EQ(tree.starAnimIndex(), 1);
  // Two seconds outlast the longest gap twice over, so a swap still pending after the stop would
  // show.
  w.seconds(2);
  EXPECT_EQ(tree.starAnimIndex(), 1);
}

// The owners are reached through callables, so one test body serves types that need no common
// base.
struct AccessorCase {
  const char* name;
  std::function<void(GameWorld&, int)> set;  // sets location (k, -k), rotation k, priority k, colour 0.5
  std::function<std::shared_ptr<cv::Sprite>(GameWorld&)> sprite;
  std::function<engine::Vec2(GameWorld&)> loc;
};
// GoogleTest finds this by argument type, so it must stay in the namespace of AccessorCase.
void PrintTo(const AccessorCase& c, std::ostream* os) { *os << c.name; }

// Works for any type with these four setters; the opposite signs of the location reveal swapped
// axes.
template <typename T>
void setAll(T& owner, int k) {
  owner.setLoc(k, -k);
  owner.setRot(k);
  owner.setPriority(k);
  owner.setColor(0.5f, 0.5f, 0.5f, 1);
}

class SpriteAccess : public ::testing::TestWithParam<AccessorCase> {};

// Writes through the owner and reads back from its sprite, so a setter that reached some other
// sprite would fail. The location is also read through the owner's own getter.
TEST_P(SpriteAccess, ReachesTheOwnSprite) {
  const AccessorCase& c = GetParam();
  GameWorld w({fieldWithSnowman()});
  c.set(w, 42);
  const auto sprite = c.sprite(w);
  EXPECT_EQ(sprite->getLoc(), (engine::Vec2{42, -42}));
  EXPECT_EQ(c.loc(w), (engine::Vec2{42, -42}));
  EXPECT_EQ(sprite->getRot(), 42);
  EXPECT_EQ(sprite->getPriority(), 42);
  EXPECT_FLOAT_EQ(sprite->getColor().r, 0.5f);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Owners, SpriteAccess,
    ::testing::Values(AccessorCase{"Tree", [](GameWorld& w, int k) { setAll(w.tree(), k); },
                                   [](GameWorld& w) { return w.tree().sprite(); },
                                   [](GameWorld& w) { return w.tree().getLoc(); }},
                      AccessorCase{"Snowman", [](GameWorld& w, int k) { setAll(*w.engine->getObstacles().at(0), k); },
                                   [](GameWorld& w) { return w.engine->getObstacles().at(0)->sprite(); },
                                   [](GameWorld& w) { return w.engine->getObstacles().at(0)->getLoc(); }},
                      AccessorCase{"CannonDeck", [](GameWorld& w, int k) { setAll(*w.engine->getLaunchers(), k); },
                                   [](GameWorld& w) { return w.engine->getLaunchers()->accessedSprite(); },
                                   [](GameWorld& w) { return w.engine->getLaunchers()->getLoc(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The setter after destroy() must be harmless and leave no trace: getLoc() answers (0, 0), not the
// (5, 5) just passed in.
TEST(FieldExtras, AGoneTreeAnswersNeutralValues) {
  GameWorld w({fieldWithSnowman()});
  w.tree().destroy();
  w.tree().setLoc(5, 5);
  EXPECT_EQ(w.tree().getLoc(), (engine::Vec2{0, 0}));
  EXPECT_EQ(w.tree().getPriority(), 0);
}

}  // namespace
}  // namespace gametest
