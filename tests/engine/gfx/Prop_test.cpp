#include <gtest/gtest.h>

#include "engine/gfx/Prop.h"
#include "engine/gfx/QuadDeck.h"

using namespace engine;

namespace {

std::shared_ptr<Prop> boxProp(double w, double h) {
  auto deck = QuadDeck::create();
  deck->setRect({-w / 2, -h / 2, w / 2, h / 2});
  auto p = Prop::create();
  p->setDeck(deck);
  return p;
}

void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

}  // namespace

TEST(Prop, LocalTransformAppliesPivotScaleRotationThenLocation) {
  auto p = Prop::create();
  p->setLoc(10, 20);
  p->setPiv(1, 0);
  p->setScl(2, 3);
  p->setRot(90);
  // Local (2, 0): minus pivot (1, 0), scaled (2, 0), turned a quarter towards +y (0, 2), moved.
  expectNear(p->localToWorld({2, 0}), {10, 22});
  expectNear(p->worldToLocal({10, 22}), {2, 0});
  // The pivot sits at the location.
  expectNear(p->localToWorld({1, 0}), {10, 20});
}

TEST(Prop, ParentCarriesTransformAndColour) {
  auto parent = Prop::create();
  parent->setLoc(100, 50);
  parent->setScl(2, 2);
  parent->setColor(1.0f, 0.5f, 1.0f, 0.5f);
  auto child = boxProp(10, 10);
  child->setLoc(5, 0);
  child->setColor(0.5f, 1.0f, 1.0f, 1.0f);
  child->setParent(parent);

  expectNear(child->getWorldLoc(), {110, 50});
  EXPECT_EQ(child->worldColor(), Color(0.5f, 0.5f, 1.0f, 0.5f));
  // The child's box spans x 0..10 in the parent, so 100..120 in the world.
  EXPECT_TRUE(child->inside({119, 50}));
  EXPECT_FALSE(child->inside({121, 50}));

  // The link is weak: a dropped parent leaves the child standing alone.
  parent.reset();
  EXPECT_EQ(child->getParent(), nullptr);
  expectNear(child->getWorldLoc(), {5, 0});
}

TEST(Prop, ParentLoopIsRefused) {
  auto a = Prop::create();
  auto b = Prop::create();
  b->setParent(a);
  a->setParent(b);  // would make a loop
  EXPECT_EQ(a->getParent(), nullptr);
  a->setParent(a);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(b->getParent(), a);
}

TEST(Prop, InsideFollowsRotationAndNeedsBounds) {
  auto p = boxProp(100, 10);
  p->setRot(90);  // now 10 wide and 100 tall
  EXPECT_TRUE(p->inside({0, 45}));
  EXPECT_FALSE(p->inside({45, 0}));
  EXPECT_TRUE(p->inside({6, 0}, 1.0));  // pad grows the box
  auto bare = Prop::create();
  EXPECT_FALSE(bare->inside({0, 0}));
  bare->setBounds({0, 0, 4, 4});
  EXPECT_TRUE(bare->inside({2, 2}));
  auto flat = boxProp(10, 10);
  flat->setScl(0, 1);
  EXPECT_FALSE(flat->inside({0, 0}));
}

TEST(Prop, AttributesDriveEveryField) {
  auto p = Prop::create();
  for (int attr :
       {AttrX, AttrY, AttrRotation, AttrScaleX, AttrScaleY, AttrPivotX, AttrPivotY, AttrColorR, AttrColorA}) {
    p->setAttr(attr, 0.25);
    EXPECT_DOUBLE_EQ(p->getAttr(attr), 0.25) << attr;
  }
  p->setAttr(AttrDeckIndex, 2.9999);
  EXPECT_EQ(p->getIndex(), 3);
  EXPECT_DOUBLE_EQ(p->getAttr(AttrCustom), 0.0);
}

TEST(Prop, TransformFollowsEveryChangeAfterItWasComputed) {
  struct Change {
    const char* what;
    void (*apply)(Prop&);
    Vec2 origin;  // where the local origin lands afterwards
  };
  const Change changes[] = {
      {"location", [](Prop& p) { p.setLoc(5, 6); }, {3, 6}},
      {"rotation", [](Prop& p) { p.setRot(90); }, {0, -2}},
      {"scale", [](Prop& p) { p.setScl(3, 1); }, {-6, 0}},
      {"pivot", [](Prop& p) { p.setPiv(1, 0); }, {-1, 0}},
      {"attribute", [](Prop& p) { p.setAttr(AttrY, 4); }, {-2, 4}},
  };
  for (const Change& c : changes) {
    auto p = Prop::create();
    p->setPiv(2, 0);
    expectNear(p->localToWorld({0, 0}), {-2, 0});  // computed once before the change
    c.apply(*p);
    SCOPED_TRACE(c.what);
    expectNear(p->localToWorld({0, 0}), c.origin);
  }
}
