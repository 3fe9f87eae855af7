#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "cv/core/Assert.h"
#include "cv/factory/TableAdapters.h"
#include "cv/display/DisplayObject.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/PropUtil.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"

using cv::DisplayObject;
using cv::Group;
using cv::Layer;
using cv::ParamTable;
using cv::Value;

namespace {

using cvtest::box;

class DisplayObjectTest : public ::testing::Test {
protected:
  cvtest::TestFramework t;
  cv::Framework& fw = *t.fw;
};

TEST_F(DisplayObjectTest, EdgesComeFromOwnBoundsAtAnyScale) {
  auto o = box(fw, 100, 50, 10, 20);
  for (double s : {1.0, 0.5, 3.0}) {
    o->setScl(s, s);
    EXPECT_DOUBLE_EQ(o->getLeft(), -40);
    EXPECT_DOUBLE_EQ(o->getTop(), -5);
    EXPECT_DOUBLE_EQ(o->getRight(), 60);
    EXPECT_DOUBLE_EQ(o->getBottom(), 45);
    EXPECT_DOUBLE_EQ(o->getWidth(), 100);
  }
  // setLeft/setTop place the own edge at the value and are idempotent.
  o->setLeft(0);
  o->setLeft(0);
  o->setTop(7);
  EXPECT_DOUBLE_EQ(o->getLeft(), 0);
  EXPECT_DOUBLE_EQ(o->getTop(), 7);
  o->setRight(100);
  o->setBottom(100);
  EXPECT_DOUBLE_EQ(o->getRight(), 100);
  EXPECT_DOUBLE_EQ(o->getBottom(), 100);
  // A scene-like group (bounds from 0, at the origin): setLeft(0) keeps it at the origin, and
  // setLeft(d) then a move of -d comes back to it.
  auto g = cv::tables::group(fw, {{"size", Value::list({1024, 768})}});
  g->setLeft(0);
  g->setTop(0);
  EXPECT_EQ(g->getLoc(), (engine::Vec2{0, 0}));
  g->setLeft(300);
  g->setLoc(g->getLoc().x - 300, g->getLoc().y);
  EXPECT_EQ(g->getLoc(), (engine::Vec2{0, 0}));
}

TEST_F(DisplayObjectTest, CenterPosIsTheLocationWithItsDepthAndGroupsSayTheyAreGroups) {
  auto o = box(fw, 100, 50);
  o->setPosZ(3);
  o->setCenterPos(10, 20);
  EXPECT_EQ(o->getCenterPos(), (DisplayObject::CenterPos{10, 20, 3}));
  EXPECT_DOUBLE_EQ(o->getLeft(), -40);
  cv::tables::copyParams(*o, {{"centerPos", Value::list({-5, 6})}});
  EXPECT_EQ(o->getPos(), (engine::Vec2{-5, 6}));
  const std::shared_ptr<DisplayObject> group = Group::create(fw);
  const std::shared_ptr<DisplayObject> layer = Layer::create(fw);
  EXPECT_TRUE(group->isGroup());
  EXPECT_FALSE(o->isGroup());
  EXPECT_FALSE(layer->isGroup());
}

TEST_F(DisplayObjectTest, ScaleMultipliesAndFlipsRestore) {
  auto o = box(fw, 10, 10);
  o->setScl(0.5, 0.5);
  o->setScale(2, 2);
  o->setScale(2, 2);
  EXPECT_EQ(o->getScl(), (engine::Vec2{2, 2}));
  o->flipHorizontal();
  EXPECT_EQ(o->getScl(), (engine::Vec2{-2, 2}));
  o->flipHorizontal();
  o->flipVertical();
  o->flipVertical();
  EXPECT_EQ(o->getScl(), (engine::Vec2{2, 2}));
  // Through a parameter table too.
  cv::tables::copyParams(*o, {{"scale", Value::list({0.5, 0.5})}});
  EXPECT_EQ(o->getScl(), (engine::Vec2{1, 1}));
}

TEST_F(DisplayObjectTest, ColourHelpers) {
  auto o = box(fw, 10, 10);
  o->setColor(1, 1, 1, 0.5f);
  o->setRGB(255, 0, 0);
  EXPECT_EQ(o->getColor(), (engine::Color{1, 0, 0, 0.5f}));
  o->setRGBA(255, 255, 255);
  EXPECT_FLOAT_EQ(o->getAlpha(), 0.5f);
  o->setRGBA(0, 0, 0, 1);
  EXPECT_EQ(o->getColor(), (engine::Color{0, 0, 0, 1}));
}

TEST_F(DisplayObjectTest, HitTests) {
  auto layer = Layer::create(fw);
  auto a = box(fw, 100, 100);
  a->setLayer(layer);
  // Only the upper-right corner of b lies inside a.
  auto b = box(fw, 20, 20, -65, 65);
  EXPECT_FALSE(a->hitTestObject(*b));
  b->setLoc(-55, 55);
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_TRUE(a->hitTestWorld(49, -49));
  EXPECT_FALSE(a->hitTestWorld(51, 0));
  // Window centre is the world origin on an ordinary layer.
  EXPECT_TRUE(a->hitTestScreen(512, 384));
  EXPECT_FALSE(a->hitTestScreen(0, 0));
  EXPECT_THROW(b->hitTestScreen(0, 0), cv::AssertionError);
}

TEST_F(DisplayObjectTest, ParentAndLayerChanges) {
  auto layer = Layer::create(fw);
  auto g = cv::tables::group(fw, {{"layer", layer}});
  auto c = box(fw, 10, 10);
  c->setParent(g);
  EXPECT_EQ(g->getNumChildren(), 1u);
  EXPECT_EQ(c->getLayer(), layer);
  EXPECT_TRUE(layer->engineLayer()->contains(*c));
  EXPECT_EQ(c->getNestLevel(), 2);
  c->setParent(g);  // unchanged: nothing
  EXPECT_EQ(g->getNumChildren(), 1u);
  c->setParent(nullptr);
  EXPECT_EQ(g->getNumChildren(), 0u);
  EXPECT_EQ(c->getLayer(), nullptr);
  EXPECT_FALSE(layer->engineLayer()->contains(*c));
  EXPECT_FALSE(layer->engineLayer()->contains(*g));  // a group is never in a layer
  c->setLayer(layer);
  c->setLayer(layer);
  EXPECT_EQ(layer->engineLayer()->props().size(), 1u);
  c->setLayer(nullptr);
  EXPECT_TRUE(layer->engineLayer()->props().empty());

  // Disposing takes the object out of its group and off its layer, and a second dispose finds
  // nothing more to do; the listeners stay and the object may be added again.
  c->setParent(g);
  int heard = 0;
  c->addEventListener("ping", [&heard](cv::Event&) { ++heard; });
  for (int i = 0; i < 2; ++i) {
    c->dispose();
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(g->getNumChildren(), 0u);
    EXPECT_EQ(c->getLayer(), nullptr);
    EXPECT_TRUE(layer->engineLayer()->props().empty());
  }
  c->dispatchEvent("ping");
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(g->addChild(c));
  EXPECT_EQ(c->getLayer(), layer);
}

}  // namespace
