#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/action/ActionTree.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/QuadListDeck.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRecipe.h"
#include "support/BatchingRenderer.h"

namespace {

using engine::ParticleField;
using engine::ParticleRecipe;
using engine::ParticleState;
using engine::ParticleSystem;
using engine::ParticleValue;
using engine::SpriteField;
using engine::Vec2;

constexpr double kStep = 1.0 / 60.0;

void frames(engine::ActionTree& tree, int n) {
  for (int i = 0; i < n; ++i) tree.step(kStep);
}

// The game's sparkle: velocity drawn at birth, scale easing from a drawn size to 0, rotation
// easing to a drawn angle, colour from drawn channels of 0..255.
std::shared_ptr<ParticleSystem> sparkles(ParticleRecipe& r, double lifeMin, double lifeMax) {
  r.init()
      .setReg("dx", ParticleValue::random(-100, 100))
      .setReg("dy", ParticleValue::random(-100, 100))
      .setReg("size", ParticleValue::random(0.5, 2))
      .setReg("rot", ParticleValue::random(-180, 180))
      .setReg("r", ParticleValue::random(0, 255));
  r.render()
      .sprite()
      .setParticle(ParticleField::Dx, r.reg("dx"))
      .setParticle(ParticleField::Dy, r.reg("dy"))
      .setSprite(SpriteField::Scale, ParticleValue::ease(r.reg("size"), 0))
      .setSprite(SpriteField::Rot, ParticleValue::ease(0, r.reg("rot")))
      .setSprite(SpriteField::R, r.reg("r"));
  auto sys = ParticleSystem::create();
  sys->reserveParticles(20, r.registerCount());
  sys->reserveSprites(20);
  sys->reserveStates(1);
  auto state = ParticleState::create();
  state->setTerm(lifeMin, lifeMax);
  r.applyTo(*state);
  sys->setState(1, state);
  sys->setSeed(7);
  return sys;
}

TEST(ParticleSystemTest, ABurstLivesItsTermUnderTheActionTree) {
  engine::ActionTree tree;
  ParticleRecipe r;
  auto sys = sparkles(r, 0.5, 0.6);
  EXPECT_EQ(r.registerCount(), 5);
  EXPECT_EQ(sys->surge(15, {100, 50}), 15);
  EXPECT_EQ(sys->surge(15, {100, 50}), 5);  // the cap of 20
  for (const auto& p : sys->particles()) {
    EXPECT_GE(p.term, 0.5);
    EXPECT_LE(p.term, 0.6);
    EXPECT_GE(p.regs[2], 0.5);
    EXPECT_LE(p.regs[2], 2.0);
  }
  sys->start(tree);
  frames(tree, 1);
  ASSERT_EQ(sys->sprites().size(), 20u);
  // Velocity is written by the render steps, so the first step moves nothing.
  EXPECT_EQ(sys->sprites()[0].pos, Vec2(100, 50));
  frames(tree, 1);
  const auto& p0 = sys->particles()[0];
  EXPECT_NEAR(sys->sprites()[0].pos.x, 100 + p0.regs[0] * kStep, 1e-9);
  EXPECT_NEAR(sys->sprites()[0].scale.x, p0.regs[2] * (1 - 2 * kStep / p0.term), 1e-9);
  EXPECT_NEAR(sys->sprites()[0].rot, p0.regs[3] * (2 * kStep / p0.term), 1e-9);

  auto saved = tree.swapRoot();  // a pause freezes the burst
  frames(tree, 120);
  EXPECT_EQ(sys->particleCount(), 20);
  tree.restore(saved);
  frames(tree, 40);  // 0.7 s in all
  EXPECT_TRUE(sys->isIdle());
  EXPECT_TRUE(sys->sprites().empty());
}

TEST(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  ParticleRecipe ra, rb;
  auto a = sparkles(ra, 0.5, 0.6);
  auto b = sparkles(rb, 0.5, 0.6);
  a->surge(10, {});
  b->surge(10, {});
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a->particles()[i].regs, b->particles()[i].regs);
}

TEST(ParticleSystemTest, LinearForcesPushAndReplace) {
  auto sys = ParticleSystem::create();
  sys->reserveParticles(5, 0);
  sys->reserveStates(2);
  auto wind = ParticleState::create();
  wind->setTerm(5.0);
  wind->pushForce(engine::ParticleForce::linear({0, 0}));
  wind->clearForces();
  wind->pushForce(engine::ParticleForce::linear({200, 0}));
  auto offset = ParticleState::create();
  offset->setTerm(5.0);
  offset->pushForce(engine::ParticleForce::linear({30, 0}, engine::ParticleForce::Kind::Offset));
  sys->setState(1, wind);
  sys->setState(2, offset);
  sys->pushParticle({0, 0}, {0, 150}, 1);
  sys->pushParticle({0, 0}, {0, 0}, 2);
  EXPECT_FALSE(sys->pushParticle({0, 0}, {}, 3));  // no such state
  for (int i = 0; i < 60; ++i) sys->update(kStep);
  const auto& flake = sys->particles()[0];
  EXPECT_NEAR(flake.vel.x, 200.0, 1e-9);
  EXPECT_NEAR(flake.vel.y, 150.0, 1e-9);  // it keeps its own fall
  EXPECT_NEAR(flake.pos.y, 150.0, 1e-9);
  EXPECT_NEAR(sys->particles()[1].pos.x, 30.0, 1e-9);
  EXPECT_NEAR(sys->particles()[1].vel.x, 0.0, 1e-9);
}

TEST(ParticleSystemTest, ATimedEmitterReleasesOverItsRectangle) {
  engine::ActionTree tree;
  auto sys = ParticleSystem::create();
  sys->reserveParticles(200, 0);
  sys->reserveStates(1);
  auto state = ParticleState::create();
  state->setTerm(5.0);
  sys->setState(1, state);
  sys->setSeed(3);
  auto emitter = engine::ParticleEmitter::create(sys);
  emitter->setRect({-550, -455, 550, -445});
  emitter->setEmission(3, 3);
  emitter->setFrequency(0.3, 0.5);
  emitter->setMagnitude(50, 20);  // bounds in either order
  EXPECT_FALSE(emitter->isRunning());
  emitter->start(tree);
  frames(tree, 1);
  EXPECT_EQ(sys->particleCount(), 3);  // the first release comes at once
  frames(tree, 179);                   // 3 s in all
  const int n = sys->particleCount();
  EXPECT_EQ(n % 3, 0);
  EXPECT_GE(n, 3 * 7);   // 1 + floor(3 / 0.5) releases at least
  EXPECT_LE(n, 3 * 11);  // 1 + floor(3 / 0.3) at most
  for (const auto& p : sys->particles()) {
    // Born inside the strip, moving at 20 to 50 units per second (and nothing moves them since).
    EXPECT_GE(p.vel.length(), 20.0 - 1e-9);
    EXPECT_LE(p.vel.length(), 50.0 + 1e-9);
    const Vec2 born = p.pos;  // not updated: the system itself was never started
    EXPECT_TRUE(engine::Rect(-550, -455, 550, -445).contains(born));
  }
  auto saved = tree.swapRoot();
  frames(tree, 120);
  EXPECT_EQ(sys->particleCount(), n);
  tree.restore(saved);
  emitter->stop();
  frames(tree, 120);
  EXPECT_EQ(sys->particleCount(), n);
}

TEST(ParticleSystemTest, SpritesDrawAsOneBatchOfColouredQuads) {
  auto layer = engine::Layer::create(1024, 768);
  ParticleRecipe r;
  r.render()
      .sprite()
      .setSprite(SpriteField::Scale, 2)
      .setSprite(SpriteField::R, 255)  // full at 1
      .setSprite(SpriteField::G, 0.5)
      .setSprite(SpriteField::B, 0)
      .setSprite(SpriteField::Opacity, 1);
  auto sys = ParticleSystem::create();
  sys->reserveParticles(10, r.registerCount());
  sys->reserveSprites(3);
  sys->reserveStates(1);
  auto state = ParticleState::create();
  state->setTerm(5.0);
  r.applyTo(*state);
  sys->setState(1, state);
  auto deck = engine::QuadDeck::create();
  deck->setRect({-16, -16, 16, 16});
  sys->setDeck(deck);
  sys->setBlendMode(engine::BlendMode::additive());
  layer->insertProp(sys);

  sys->surge(5, {10, 20});
  sys->update(kStep);
  EXPECT_EQ(sys->sprites().size(), 3u);  // the sprite budget

  engine::RecordingRenderer renderer;
  renderer.beginFrame({});
  layer->render(renderer);
  ASSERT_EQ(renderer.draws().size(), 1u);
  const auto& draw = renderer.draws()[0];
  EXPECT_EQ(draw.blend, engine::BlendMode::additive());
  ASSERT_EQ(draw.vertices.size(), 12u);
  EXPECT_EQ(draw.indices.size(), 18u);
  const Vec2 topLeft = layer->worldToWindow({10 - 32, 20 - 32});
  EXPECT_NEAR(draw.vertices[0].x, topLeft.x, 1e-3);
  EXPECT_NEAR(draw.vertices[0].y, topLeft.y, 1e-3);
  EXPECT_FLOAT_EQ(draw.vertices[0].color.r, 1.0f);
  EXPECT_FLOAT_EQ(draw.vertices[0].color.g, 0.5f);

  // Frames of an indexed deck are chosen per sprite; an entry that does not exist draws nothing.
  auto frames = engine::QuadListDeck::create();
  frames->add(engine::Rect{-1, -1, 1, 1}, engine::Rect{0, 0, 0.5, 1});
  sys->setDeck(frames);
  state->setRender([](engine::ParticleContext& c) { c.addSprite().index = c.particle().regs.empty() ? 1 : 2; });
  sys->update(kStep);
  renderer.beginFrame({});
  layer->render(renderer);
  ASSERT_EQ(renderer.draws().size(), 1u);
  EXPECT_EQ(renderer.draws()[0].vertices.size(), 12u);
  EXPECT_FLOAT_EQ(renderer.draws()[0].vertices[1].u, 0.5f);

  sys->clearSprites();
  renderer.beginFrame({});
  layer->render(renderer);
  EXPECT_TRUE(renderer.draws().empty());
}

}  // namespace

// A layer keeps what a system drew until its sprites change: frames without an update between
// them hand over the same quads, and each change of the sprites (an update, a smaller budget, the
// sprites or every particle dropped) reaches the next frame.
TEST(ParticleSystemTest, ALayerKeepsTheSpritesDrawnUntilTheyChange) {
  ParticleRecipe r;
  auto sys = sparkles(r, 5.0, 5.0);
  auto deck = engine::QuadDeck::create();
  deck->setRect({-4, -4, 4, 4});
  sys->setDeck(deck);
  auto layer = engine::Layer::create(200, 200);
  layer->insertProp(sys);
  sys->surge(6, {0, 0});
  sys->update(kStep);
  testenv::BatchingRenderer renderer(200, 200);
  const auto frame = [&] {
    renderer.beginFrame({});
    layer->render(renderer);
    renderer.endFrame();
    return renderer.vertices();
  };
  const auto first = frame();
  ASSERT_EQ(first.size(), 24u);
  EXPECT_EQ(frame(), first);
  // Updated before every frame, then held still: each frame shows the sprites of its update, and
  // the frames after the last update all show its sprites.
  auto shown = first;
  for (int i = 0; i < 3; ++i) {
    sys->update(kStep);
    const auto next = frame();
    EXPECT_NE(next, shown);
    shown = next;
  }
  EXPECT_EQ(frame(), shown);
  EXPECT_EQ(frame(), shown);
  struct Change {
    const char* what;
    void (*apply)(ParticleSystem&);
    std::size_t vertices;
  };
  const Change changes[] = {
      {"an update", [](ParticleSystem& s) { s.update(kStep); }, 24},
      {"a smaller budget", [](ParticleSystem& s) { s.reserveSprites(2); }, 8},
      {"the sprites dropped", [](ParticleSystem& s) { s.clearSprites(); }, 0},
      {"an update after", [](ParticleSystem& s) { s.update(kStep); }, 8},
      {"every particle dropped", [](ParticleSystem& s) { s.clear(); }, 0},
  };
  auto before = shown;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply(*sys);
    const auto after = frame();
    EXPECT_EQ(after.size(), c.vertices);
    EXPECT_NE(after, before);
    // What each frame draws is what the system's sprites are now, and stays so.
    ASSERT_EQ(after.size(), sys->sprites().size() * 4);
    EXPECT_EQ(frame(), after);
    before = after;
  }
}
