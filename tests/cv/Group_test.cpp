/*
 * Covers how a group hands layer, priority, visibility and transform down its tree, and how it
 * sizes, searches and empties itself. Changes are made on an outer group and read back on a child
 * of a nested one, so each has to pass through more than one level. Ownership is checked as well:
 * a refused cycle and a disposed group must leave no stray links.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "cv/display/Group.h"
#include "cv/factory/TableAdapters.h"
#include "cv/display/Layer.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"

using cv::DisplayObject;
using cv::Group;
using cv::Layer;
using cv::Value;

namespace {

using cvtest::box;

class GroupTest : public ::testing::Test {
protected:
  cvtest::TestFramework t;
  cv::Framework& fw = *t.fw;
};

TEST_F(GroupTest, LayerVisibilityAndPriorityReachEveryDescendant) {
  auto layer = Layer::create(fw);
  auto outer = Group::create(fw);
  auto inner = Group::create(fw);
  auto a = box(fw, 10, 10), b = box(fw, 10, 10);
  outer->addChild(a);
  outer->addChild(inner);
  inner->addChild(b);
  EXPECT_EQ(a->getLayer(), nullptr);  // a group without a layer leaves children as they were
  outer->setLayer(layer);
  EXPECT_EQ(b->getLayer(), layer);
  EXPECT_TRUE(layer->engineLayer()->contains(*a));
  EXPECT_TRUE(layer->engineLayer()->contains(*b));
  // The nested group passes the layer on but is not itself entered in the engine layer; only the
  // boxes are.
  EXPECT_FALSE(layer->engineLayer()->contains(*inner));
  auto late = box(fw, 1, 1);
  // Joining a group that already has a layer brings the layer along, and leaving the group takes
  // it away again.
  inner->addChild(late);
  EXPECT_EQ(late->getLayer(), layer);
  inner->removeChild(late);
  EXPECT_EQ(late->getLayer(), nullptr);
  EXPECT_FALSE(outer->addChild(a));

  outer->setPriority(2000);
  EXPECT_EQ(b->getPriority(), 2000);
  outer->setVisible(false);
  EXPECT_FALSE(b->isVisible());
  // Children follow the group's transform.
  outer->setLoc(100, 0);
  b->setLoc(5, 0);
  // The group's 100 plus the child's own 5.
  EXPECT_DOUBLE_EQ(b->getWorldLoc().x, 105);
}

TEST_F(GroupTest, AGroupRefusesItselfAndItsAncestorsAsChildren) {
  auto outer = Group::create(fw);
  auto inner = Group::create(fw);
  outer->addChild(inner);
  EXPECT_FALSE(outer->addChild(outer));
  // The outer group already holds the inner one, so accepting this would close a loop: recursive
  // walks would not end, and the shared pointers would keep both groups alive.
  EXPECT_FALSE(inner->addChild(outer));
  EXPECT_EQ(inner->getChildren().size(), 0u);
  EXPECT_EQ(outer->getChildren().size(), 1u);
  EXPECT_EQ(outer->getParent(), nullptr);
  // Every walk of the tree still ends.
  outer->setVisible(false);
  outer->setPriority(5);
  EXPECT_EQ(outer->getChildByName("nothing"), nullptr);
  // Watches the inner group without owning it, so it expires only if nothing else still holds a
  // reference.
  std::weak_ptr<Group> gone = inner;
  outer->dispose();
  outer.reset();
  inner.reset();
  EXPECT_TRUE(gone.expired());  // no cycle keeps the two alive
}

TEST_F(GroupTest, SizingNamesAndDispose) {
  auto g = cv::tables::group(fw, {{"width", 50}, {"height", 60}});
  EXPECT_EQ(g->getSize(), (engine::Vec2{50, 60}));
  g->addChild(box(fw, 10, 10, -20, -20));
  g->resizeForChildren();
  // Size is measured from the origin to the farthest right and bottom edge. This box ends at -20 +
  // 5 = -15, so the result stays at 0.
  EXPECT_EQ(g->getSize(), (engine::Vec2{0, 0}));
  g->addChild(box(fw, 10, 20, 30, 40));
  g->resizeForChildren();
  // The second box reaches 30 + 10 / 2 = 35 across and 40 + 20 / 2 = 50 down.
  EXPECT_EQ(g->getSize(), (engine::Vec2{35, 50}));

  auto root = Group::create(fw);
  auto sub = Group::create(fw);
  auto first = box(fw, 1, 1, 0, 0, "twin");
  sub->addChild(box(fw, 1, 1, 0, 0, "deep"));
  root->addChild(sub);
  root->addChild(first);
  root->addChild(box(fw, 1, 1, 0, 0, "twin"));
  EXPECT_EQ(root->getChildByName("deep")->getName(), "deep");
  // With two children of the same name, the one added earlier is found.
  EXPECT_EQ(root->getChildByName("twin"), first);
  EXPECT_EQ(root->getChildByName("none"), nullptr);

  auto layer = Layer::create(fw);
  auto four = cv::tables::group(fw, {{"layer", layer}});
  std::vector<std::shared_ptr<DisplayObject>> kids;
  // Several children are needed here: a dispose that skipped neighbours while removing them would
  // leave some behind.
  for (int i = 0; i < 4; ++i) {
    kids.push_back(box(fw, 1, 1));
    four->addChild(kids.back());
  }
  four->dispose();
  EXPECT_EQ(four->getNumChildren(), 0u);
  EXPECT_TRUE(layer->engineLayer()->props().empty());
  for (auto& k : kids) EXPECT_EQ(k->getParent(), nullptr);
  // Disposing an already emptied group again has to be accepted.
  four->dispose();
}

TEST_F(GroupTest, ChildrenKeyTakesAWrappedList) {
  auto a = box(fw, 1, 1), b = box(fw, 1, 1);
  // The outer list is spread into arguments, so the inner list reaches the setter as a single one.
  auto g = cv::tables::group(fw, {{"children", Value::list({Value::list({a, b})})}});
  EXPECT_EQ(g->getNumChildren(), 2u);
  // Child positions count from 1; a position past the end gives null.
  EXPECT_EQ(g->getChildAt(2), b);
  EXPECT_EQ(g->getChildAt(3), nullptr);
}

}  // namespace
