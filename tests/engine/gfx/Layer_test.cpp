#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/QuadListDeck.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderTable.h"
#include "engine/gfx/ScriptDeck.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TriangleBatch.h"
#include "support/BatchingRenderer.h"

using namespace engine;

namespace {

std::shared_ptr<Prop> square(double x, double y, double side, int priority) {
  auto deck = QuadDeck::create();
  deck->setRect({-side / 2, -side / 2, side / 2, side / 2});
  auto p = Prop::create();
  p->setDeck(deck);
  p->setLoc(x, y);
  p->setPriority(priority);
  return p;
}

}  // namespace

TEST(Layer, PickTakesHighestPriorityThenLastInsertedAndSkipsInvisible) {
  auto layer = Layer::create(200, 200);
  auto low = square(0, 0, 50, 1);
  auto high = square(0, 0, 50, 5);
  auto tieFirst = square(100, 0, 50, 3);
  auto tieSecond = square(100, 0, 50, 3);
  layer->insertProp(high);
  layer->insertProp(low);
  layer->insertProp(tieFirst);
  layer->insertProp(tieSecond);

  EXPECT_EQ(layer->pickProp({0, 0}), high);
  EXPECT_EQ(layer->pickProp({100, 0}), tieSecond);
  EXPECT_EQ(layer->pickProp({500, 0}), nullptr);

  high->setVisible(false);
  EXPECT_EQ(layer->pickProp({0, 0}), low);
  // A prop that draws nothing visible is still picked.
  low->setColor(1, 1, 1, 0);
  EXPECT_EQ(layer->pickProp({0, 0}), low);

  auto hits = layer->pickProps({100, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], tieSecond);
}

TEST(Layer, MembershipMovesBetweenLayersAndClearedPriorityComesLast) {
  auto a = Layer::create(100, 100);
  auto b = Layer::create(100, 100);
  auto p = Prop::create();
  auto q = Prop::create();
  a->insertProp(p);
  a->insertProp(q);
  EXPECT_EQ(p->getPriority(), 0);  // numbered by insertion
  EXPECT_EQ(q->getPriority(), 1);
  a->insertProp(p);  // already in: nothing changes
  EXPECT_EQ(a->props().size(), 2u);

  p->clearPriority();
  EXPECT_EQ(p->getPriority(), 2);
  EXPECT_EQ(a->propsInDrawOrder().back(), p);

  b->insertProp(p);
  EXPECT_FALSE(a->contains(*p));
  EXPECT_EQ(p->getLayer(), b);
  b->removeProp(*p);
  b->removeProp(*p);  // twice is harmless
  EXPECT_EQ(p->getLayer(), nullptr);
  a.reset();
  EXPECT_EQ(q->getLayer(), nullptr);
}

TEST(Layer, ViewportMapsWorldToWindowWithYDownAndCentredOrigin) {
  auto layer = Layer::create(200, 100);
  layer->setViewportScale(400, -200);  // two world units per pixel
  Vec2 w = layer->worldToWindow({0, 0});
  EXPECT_DOUBLE_EQ(w.x, 100);
  EXPECT_DOUBLE_EQ(w.y, 50);
  w = layer->worldToWindow({200, 100});
  EXPECT_DOUBLE_EQ(w.x, 200);
  EXPECT_DOUBLE_EQ(w.y, 100);
  Vec2 back = layer->windowToWorld({0, 0});
  EXPECT_DOUBLE_EQ(back.x, -200);
  EXPECT_DOUBLE_EQ(back.y, -100);

  // Offset (-1, 1) puts the origin at the top-left corner.
  layer->setViewportOffset(-1, 1);
  w = layer->worldToWindow({0, 0});
  EXPECT_DOUBLE_EQ(w.x, 0);
  EXPECT_DOUBLE_EQ(w.y, 0);
}

TEST(Layer, CameraAndOwnerTransformMoveTheView) {
  auto layer = Layer::create(200, 100);
  auto camera = Camera::create();
  camera->setLoc(50, 0);
  layer->setCamera(camera);
  EXPECT_DOUBLE_EQ(layer->worldToWindow({50, 0}).x, 100);  // what the camera looks at is centred
  camera->setScl(2, 2);                                    // zoom out: the camera sees twice as much
  EXPECT_DOUBLE_EQ(layer->worldToWindow({150, 0}).x, 150);

  auto scene = Prop::create();
  scene->setLoc(30, 0);
  layer->setParent(scene);
  EXPECT_DOUBLE_EQ(layer->worldToWindow({150, 0}).x, 180);
  Vec2 world = layer->windowToWorld({180, 50});
  EXPECT_NEAR(world.x, 150, 1e-9);
}

TEST(Layer, RecordingListsDrawsInPriorityOrderWithInheritedColour) {
  auto scene = Prop::create();
  scene->setColor(1, 1, 1, 0.5f);
  auto layer = Layer::create(100, 100);
  layer->setParent(scene);
  auto group = Prop::create();
  group->setColor(1, 0, 1, 1);
  auto top = square(0, 0, 10, 7);
  auto bottom = square(0, 0, 10, 2);
  auto hidden = square(0, 0, 10, 3);
  hidden->setVisible(false);
  top->setParent(group);
  layer->insertProp(top);
  layer->insertProp(hidden);
  layer->insertProp(bottom);

  RecordingRenderer r(100, 100);
  r.beginFrame(Color(0, 0, 0, 1));
  layer->render(r);
  r.endFrame();
  ASSERT_EQ(r.draws().size(), 2u);
  EXPECT_EQ(r.draws()[0].prop, bottom.get());
  EXPECT_EQ(r.draws()[1].prop, top.get());
  EXPECT_EQ(r.draws()[1].color, Color(1, 0, 1, 0.5f));
  // Vertex colours are premultiplied, positions in pixels.
  const Vertex& v = r.draws()[1].vertices[0];
  EXPECT_FLOAT_EQ(v.color.r, 0.5f);
  EXPECT_FLOAT_EQ(v.color.g, 0.0f);
  EXPECT_FLOAT_EQ(v.color.a, 0.5f);
  EXPECT_FLOAT_EQ(v.x, 45.0f);
  EXPECT_FLOAT_EQ(v.y, 45.0f);
  EXPECT_EQ(r.draws()[1].clip, (PixelRect{0, 0, 100, 100}));
}

TEST(RenderTable, DrawsEachLiveLayerOnceInOrder) {
  auto a = Layer::create(10, 10);
  auto b = Layer::create(10, 10);
  auto gone = Layer::create(10, 10);
  auto pa = square(0, 0, 2, 0);
  auto pb = square(0, 0, 2, 0);
  auto pg = square(0, 0, 2, 0);
  a->insertProp(pa);
  b->insertProp(pb);
  gone->insertProp(pg);
  RenderTable table;
  table.set({b, a, b, gone});
  gone.reset();
  RecordingRenderer r(10, 10);
  r.beginFrame(Color());
  table.render(r);
  ASSERT_EQ(r.draws().size(), 2u);
  EXPECT_EQ(r.draws()[0].prop, pb.get());
  EXPECT_EQ(r.draws()[1].prop, pa.get());
  table.remove(*b);
  EXPECT_EQ(table.layers(), (std::vector<std::shared_ptr<Layer>>{a}));
}

TEST(Layer, DrawingOrderFollowsEveryChangeAndHoldsNoRemovedProp) {
  auto layer = Layer::create(200, 200);
  auto a = square(0, 0, 10, 1);
  auto b = square(0, 0, 10, 2);
  layer->insertProp(a);
  layer->insertProp(b);
  RecordingRenderer r;
  auto drawnOrder = [&] {
    r.beginFrame(Color());
    layer->render(r);
    std::vector<const Prop*> order;
    for (const auto& d : r.draws()) order.push_back(d.prop);
    return order;
  };
  EXPECT_EQ(drawnOrder(), (std::vector<const Prop*>{a.get(), b.get()}));
  a->setPriority(3);
  EXPECT_EQ(drawnOrder(), (std::vector<const Prop*>{b.get(), a.get()}));
  auto c = square(0, 0, 10, 0);
  layer->insertProp(c);
  EXPECT_EQ(drawnOrder(), (std::vector<const Prop*>{c.get(), b.get(), a.get()}));
  b->setPriority(5);
  EXPECT_EQ(drawnOrder(), (std::vector<const Prop*>{c.get(), a.get(), b.get()}));

  std::weak_ptr<Prop> gone = c;
  layer->removeProp(*c);
  c.reset();
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(drawnOrder(), (std::vector<const Prop*>{a.get(), b.get()}));
}

// Props keep their transform and colour, and the quad they drew, from frame to frame; a change
// anywhere up the chain (the prop, a parent, a grandparent, the camera, the scene owning the
// layer or the deck) must reach the next frame's vertices, positions and colour bytes alike.
TEST(Layer, NextFrameFollowsChangesAnywhereUpTheChain) {
  // A square of side 10 under a parent 20 units right, under a grandparent at the origin, drawn
  // after a small square that starts the batch it joins.
  struct Scene {
    std::shared_ptr<Prop> owner = Prop::create(), grandparent = Prop::create(), parent = Prop::create();
    std::shared_ptr<Prop> lead = square(-40, -40, 2, 0), child = square(0, 0, 10, 1);
    std::shared_ptr<Camera> camera = Camera::create();
    std::shared_ptr<Layer> layer = Layer::create(100, 100);
    Scene() {
      layer->setParent(owner);
      layer->setCamera(camera);
      parent->setLoc(20, 0);
      parent->setParent(grandparent);
      child->setParent(parent);
      layer->insertProp(lead);
      layer->insertProp(child);
    }
  };
  struct Change {
    const char* what;
    void (*apply)(Scene&);
    float x, y;               // the top-left corner of the last quad drawn afterwards
    std::uint8_t red, alpha;  // its colour bytes
    std::size_t vertices = 8;
  };
  const Change changes[] = {
      {"nothing", [](Scene&) {}, 65, 45, 255, 255},
      {"own location", [](Scene& s) { s.child->setLoc(0, 10); }, 65, 55, 255, 255},
      {"own location and turn",
       [](Scene& s) {
         s.child->setLoc(0, 10);
         s.child->setRot(90);
       },
       75, 55, 255, 255},
      {"own location, drawn, then again",
       [](Scene& s) {
         s.child->setLoc(0, 5);
         RecordingRenderer between(100, 100);
         between.beginFrame(Color());
         s.layer->render(between);
         s.child->setLoc(0, 10);
       },
       65, 55, 255, 255},
      {"own alpha", [](Scene& s) { s.child->setColor(1, 1, 1, 0.5f); }, 65, 45, 128, 128},
      {"own visibility", [](Scene& s) { s.child->setVisible(false); }, 9, 9, 255, 255, 4},
      {"own blend", [](Scene& s) { s.child->setBlendMode(BlendMode::additive()); }, 65, 45, 255, 255, 4},
      {"own deck", [](Scene& s) { s.child->setDeck(s.lead->getDeck()); }, 69, 49, 255, 255},
      {"the deck's rectangle",
       [](Scene& s) {
         std::static_pointer_cast<QuadDeck>(s.child->getDeck())->setRect({0, 0, 4, 4});
       },
       70, 50, 255, 255},
      {"parent scale", [](Scene& s) { s.parent->setScl(2, 2); }, 60, 40, 255, 255},
      {"parent colour", [](Scene& s) { s.parent->setAttr(AttrColorR, 0.0); }, 65, 45, 0, 255},
      {"grandparent location", [](Scene& s) { s.grandparent->setAttr(AttrX, 10.0); }, 75, 45, 255, 255},
      {"grandparent alpha", [](Scene& s) { s.grandparent->setColor(1, 1, 1, 0.0f); }, 65, 45, 0, 0},
      {"parent dropped", [](Scene& s) { s.parent.reset(); }, 45, 45, 255, 255},
      {"parent replaced", [](Scene& s) { s.child->setParent(s.grandparent); }, 45, 45, 255, 255},
      {"camera", [](Scene& s) { s.camera->setLoc(-10, 0); }, 75, 45, 255, 255},
      {"viewport", [](Scene& s) { s.layer->setViewportOffset(0.1, 0); }, 70, 45, 255, 255},
      {"owner alpha", [](Scene& s) { s.owner->setColor(1, 1, 1, 0.0f); }, 65, 45, 0, 0},
      {"a prop inserted before it", [](Scene& s) { s.layer->insertProp(square(-40, -30, 2, 0)); }, 65, 45, 255, 255,
       12},
      {"moved while out of the layer",
       [](Scene& s) {
         s.layer->removeProp(*s.child);
         s.child->setLoc(0, 10);
         s.layer->insertProp(s.child);
       },
       65, 55, 255, 255},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Scene s;
    testenv::BatchingRenderer r;
    // Two frames keep the quad; the third is drawn after the change.
    for (int frame = 0; frame < 3; ++frame) {
      if (frame == 2) c.apply(s);
      r.beginFrame(Color(0, 0, 0, 1));
      s.layer->render(r);
      r.endFrame();
    }
    EXPECT_EQ(r.batch.vertices().size(), c.vertices);
    if (r.batch.vertices().size() != c.vertices) continue;
    const TriangleBatch::GpuVertex& v = r.batch.vertices()[r.batch.vertices().size() - 4];
    EXPECT_FLOAT_EQ(v.x, c.x);
    EXPECT_FLOAT_EQ(v.y, c.y);
    EXPECT_EQ(v.r, c.red);
    EXPECT_EQ(v.a, c.alpha);
  }
}

// A frame of kept draws hands the back end the very batches a frame drawn afresh does, across
// changes of texture, blend and kind (sprites, a drawing of many triangles, a hidden prop); a
// drawing that says it changed is drawn afresh.
TEST(Layer, KeptDrawsMakeTheSameBatchesAsFreshOnes) {
  const std::vector<std::uint8_t> white(4 * 4, 255);
  auto a = Texture::fromRgba(2, 2, white), b = Texture::fromRgba(2, 2, white);
  auto layer = Layer::create(100, 100);
  auto sprite = [&](const std::shared_ptr<Texture>& t, double x, int priority) {
    auto p = square(x, 0, 8, priority);
    std::static_pointer_cast<QuadDeck>(p->getDeck())->setTexture(t);
    layer->insertProp(p);
    return p;
  };
  sprite(a, -30, 0);
  sprite(a, -20, 1)->setColor(1, 1, 1, 0.5f);
  layer->insertProp(square(-10, 20, 4, 2));  // plain colour, which the drawing joins
  double radius = 5;
  auto drawing = Prop::create();
  auto script = ScriptDeck::create([&radius](Pen& pen, int) { pen.fillCircle({0, 0}, radius, 12); });
  script->drawsAlike();
  drawing->setDeck(script);
  drawing->setPriority(2);
  layer->insertProp(drawing);
  sprite(b, 0, 3)->setBlendMode(BlendMode::additive());
  sprite(a, 10, 4)->setVisible(false);
  sprite(a, 20, 5);

  testenv::BatchingRenderer r;
  std::vector<testenv::BatchingRenderer::Batch> frames[4];
  for (int frame = 0; frame < 4; ++frame) {
    if (frame == 3) {
      radius = 9;
      drawing->changed();
    }
    r.beginFrame(Color(0, 0, 0, 1));
    layer->render(r);
    r.endFrame();
    frames[frame] = r.batches;
  }
  ASSERT_EQ(frames[0].size(), 4u);  // a, plain colour and the drawing, b (additive), a
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_EQ(frames[2], frames[0]);
  // The wider circle reaches 9 units out from the drawing's centre, at 50 + 9 pixels.
  ASSERT_EQ(frames[3].size(), 4u);
  float right = 0;
  for (const auto& v : frames[3][1].vertices) right = std::max(right, v[0]);
  EXPECT_FLOAT_EQ(right, 59.0f);
  EXPECT_EQ(frames[3][0], frames[0][0]);
  EXPECT_EQ(frames[3][2], frames[0][2]);
}

// A prop whose deck entry is one rectangle is written by the walk itself: the same vertices, in
// the same batches, as the deck's own draw through a context, whether the quad starts a batch or
// joins one, and for a deck entry that draws nothing.
TEST(Layer, ARectangleWrittenByTheWalkIsWhatItsDeckDraws) {
  const std::vector<std::uint8_t> white(4 * 4, 255);
  auto texture = Texture::fromRgba(2, 2, white);
  auto released = Texture::fromRgba(2, 2, white);
  released->release();
  auto list = QuadListDeck::create(texture);
  list->add({{-3, -2, 5, 4}, {Vec2{0.5, 0}, Vec2{1, 0}, Vec2{1, 0.5}, Vec2{0.5, 0.5}}});
  auto plain = QuadDeck::create();
  plain->setRect({-2, -2, 2, 2});
  auto gone = QuadDeck::create(released);
  struct Case {
    const char* name;
    std::shared_ptr<Deck> deck;
    int index;
  };
  const Case cases[] = {{"an atlas frame", list, 1},
                        {"an entry the deck lacks", list, 2},
                        {"a plain colour", plain, 1},
                        {"a released texture", gone, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto layer = Layer::create(100, 100);
    std::vector<std::shared_ptr<Prop>> props;
    for (int i = 0; i < 2; ++i) {
      auto p = Prop::create();
      p->setDeck(c.deck);
      p->setIndex(c.index);
      p->setLoc(-10.0 + 20.0 * i, 5.0);
      p->setRot(30.0 * i + 10.0);
      p->setScl(1.5, -2.0);
      p->setColor(1.0f, 0.5f, 0.25f, 0.75f);
      layer->insertProp(p);
      props.push_back(p);
    }
    testenv::BatchingRenderer walked;
    walked.beginFrame(Color(0, 0, 0, 1));
    layer->render(walked);
    testenv::BatchingRenderer drawn;
    drawn.beginFrame(Color(0, 0, 0, 1));
    for (const auto& p : props) {
      DrawContext context(drawn, layer->worldToWindowTransform() * p->worldTransform(),
                          p->worldColor() * layer->worldColor(), p->getBlendMode(), layer->viewport().pixels, p.get());
      c.deck->draw(context, c.index);
    }
    EXPECT_EQ(walked.vertices(), drawn.vertices());
    EXPECT_EQ(walked.starts, drawn.starts);
    EXPECT_EQ(walked.batch.indices().size(), drawn.batch.indices().size());
  }
}

// A prop that moves frame after frame is drawn afresh each frame and kept again once it holds
// still: whatever its moves, every frame hands the back end what a layer drawing the same props
// for the first time does, for a sprite that joins the batch and for one that starts a batch.
TEST(Layer, PropsMovingAndHoldingStillDrawWhatAFreshLayerDraws) {
  const std::vector<std::uint8_t> white(4 * 4, 255);
  const auto texture = Texture::fromRgba(2, 2, white);
  auto deck = QuadDeck::create(texture);
  deck->setRect({-3, -2, 3, 2});
  struct Place {
    Vec2 loc;
    double rot;
  };
  // Three sprites: two sharing a batch, the last one additive, starting a batch of its own.
  const auto build = [&](Layer& layer, const std::vector<Place>& places) {
    std::vector<std::shared_ptr<Prop>> props;
    for (std::size_t i = 0; i < places.size(); ++i) {
      auto p = Prop::create();
      p->setDeck(deck);
      p->setLoc(places[i].loc.x, places[i].loc.y);
      p->setRot(places[i].rot);
      if (i == 1) p->setColor(1, 1, 1, 0.5f);
      if (i == 2) p->setBlendMode(BlendMode::additive());
      layer.insertProp(p);
      props.push_back(p);
    }
    return props;
  };
  struct Case {
    const char* what;
    bool (*moves)(int frame);
  };
  const Case cases[] = {
      {"moves every frame, then holds still", [](int frame) { return frame < 4; }},
      {"moves every other frame", [](int frame) { return frame % 2 == 0; }},
      {"moves twice, holds still, moves again", [](int frame) { return frame == 1 || frame == 2 || frame == 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Place> places = {{{-20, 0}, 0}, {{0, 10}, 30}, {{20, -10}, 60}};
    auto layer = Layer::create(100, 100);
    const auto props = build(*layer, places);
    testenv::BatchingRenderer walked;
    for (int frame = 0; frame < 8; ++frame) {
      SCOPED_TRACE(frame);
      if (c.moves(frame)) {
        for (std::size_t i = 0; i < props.size(); ++i) {
          places[i].loc.x += 1.5;
          places[i].rot += 7.0;
          props[i]->setLoc(places[i].loc.x, places[i].loc.y);
          props[i]->setRot(places[i].rot);
        }
      }
      walked.beginFrame(Color(0, 0, 0, 1));
      layer->render(walked);
      walked.endFrame();
      auto freshLayer = Layer::create(100, 100);
      const auto freshProps = build(*freshLayer, places);
      testenv::BatchingRenderer fresh;
      fresh.beginFrame(Color(0, 0, 0, 1));
      freshLayer->render(fresh);
      fresh.endFrame();
      ASSERT_EQ(walked.batches.size(), 2u);
      EXPECT_EQ(walked.batches, fresh.batches);
    }
  }
}

// A sprite's rectangle follows every change of its deck entry: another entry (by its setter or
// as an attribute), another deck, or the entry itself changed in the deck, whether the sprite
// moves in the same frame or holds still.
TEST(Layer, SpritesFollowEveryChangeOfTheirDeckEntry) {
  const std::vector<std::uint8_t> white(4 * 4, 255);
  const auto texture = Texture::fromRgba(2, 2, white);
  const auto listOf = [&](double half) {
    auto list = QuadListDeck::create(texture);
    list->add({-half, -half, half, half}, {0, 0, 1, 1});
    list->add({-2 * half, -half, 2 * half, half}, {0, 0, 0.5, 1});
    return list;
  };
  struct Change {
    const char* what;
    void (*apply)(Prop& prop, const std::shared_ptr<QuadListDeck>& other);
  };
  const Change changes[] = {
      {"entry", [](Prop& p, const auto&) { p.setIndex(2); }},
      {"entry as an attribute", [](Prop& p, const auto&) { p.setAttr(AttrDeckIndex, 2.0); }},
      {"deck", [](Prop& p, const auto& other) { p.setDeck(other); }},
      {"the entry in the deck",
       [](Prop& p, const auto&) {
         std::static_pointer_cast<QuadListDeck>(p.getDeck())->set(1, {{0, 0, 7, 3}, uvCorners({0, 0, 1, 1})});
       }},
  };
  for (const Change& c : changes) {
    for (const bool moving : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (moving ? ", moving" : ", still"));
      const auto first = listOf(3), other = listOf(6);
      auto layer = Layer::create(100, 100);
      auto prop = Prop::create();
      prop->setDeck(first);
      layer->insertProp(prop);
      testenv::BatchingRenderer walked;
      for (int frame = 0; frame < 4; ++frame) {
        if (moving) prop->setLoc(frame, 0);
        if (frame == 2) c.apply(*prop, other);
        walked.beginFrame(Color(0, 0, 0, 1));
        layer->render(walked);
        walked.endFrame();
      }
      testenv::BatchingRenderer drawn;
      drawn.beginFrame(Color(0, 0, 0, 1));
      DrawContext context(drawn, layer->worldToWindowTransform() * prop->worldTransform(), prop->worldColor(),
                          prop->getBlendMode(), layer->viewport().pixels, prop.get());
      prop->getDeck()->draw(context, prop->getIndex());
      drawn.endFrame();
      EXPECT_EQ(walked.batches, drawn.batches);
    }
  }
}
