// A thousand physics steps of sixty gifts in the closed ground box, through the engine's world
// against raw Box2D building and stepping the same world (each chain laid once).
#include <box2d/box2d.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "RatioReporter.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int kGifts = 60;
constexpr int kSteps = 1000;
constexpr double kStep = 1.0 / 60.0;
constexpr double kUnitsToMeters = 1.0 / 256.0;
constexpr double kRadius = 9.6;
// The box round the play field, as the game gives it.
const std::vector<Vec2> kGround = {{-500, -1500}, {1500, -1500}, {1500, 280}, {-500, 280}};

Vec2 giftStart(int i) { return {-400.0 + (i % 10) * 150.0, -1000.0 + (i / 10) * 150.0}; }
Vec2 giftVelocity(int i) { return {double((i * 97) % 600 - 300), -double((i * 31) % 400)}; }

void PhysicsSteps(benchmark::State& state) {
  for (auto _ : state) {
    auto world = PhysicsWorld::create();
    world->setGravity({0.0, 2.0});
    world->setUnitsToMeters(kUnitsToMeters);
    FixtureDef groundDef;
    groundDef.friction = 1.0;
    world->addBody(BodyType::Static).addChain(kGround, true, groundDef);
    FixtureDef giftDef;
    giftDef.density = 1.0;
    giftDef.friction = 1.0;
    giftDef.restitution = 0.25;
    for (int i = 0; i < kGifts; ++i) {
      Body gift = world->addBody(BodyType::Dynamic, giftStart(i));
      gift.addCircle({}, kRadius, giftDef);
      gift.setLinearVelocity(giftVelocity(i));
    }
    for (int s = 0; s < kSteps; ++s) world->step(kStep);
    benchmark::DoNotOptimize(world.get());
  }
}
BENCHMARK(PhysicsSteps)->Unit(benchmark::kMillisecond);

void PhysicsSteps_Floor(benchmark::State& state) {
  const auto m = [](Vec2 v) { return b2Vec2(float(v.x * kUnitsToMeters), float(v.y * kUnitsToMeters)); };
  for (auto _ : state) {
    // Gravity of 2 m/s^2, as the game sets it in its own units.
    b2World world(b2Vec2(0.0f, 2.0f));
    b2BodyDef groundBody;
    b2Body* ground = world.CreateBody(&groundBody);
    // Wound so that the collision side faces inwards (Box2D's right of the direction).
    std::vector<b2Vec2> loop;
    for (Vec2 p : kGround) loop.push_back(m(p));
    std::reverse(loop.begin(), loop.end());
    b2ChainShape chain;
    chain.CreateLoop(loop.data(), static_cast<int32>(loop.size()));
    b2FixtureDef groundFix;
    groundFix.shape = &chain;
    groundFix.friction = 1.0f;
    ground->CreateFixture(&groundFix);
    b2CircleShape circle;
    circle.m_radius = float(kRadius * kUnitsToMeters);
    b2FixtureDef giftFix;
    giftFix.shape = &circle;
    giftFix.density = 1.0f;
    giftFix.friction = 1.0f;
    giftFix.restitution = 0.25f;
    for (int i = 0; i < kGifts; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = m(giftStart(i));
      def.linearVelocity = m(giftVelocity(i));
      world.CreateBody(&def)->CreateFixture(&giftFix);
    }
    for (int s = 0; s < kSteps; ++s) world.Step(float(kStep), 8, 3);
    benchmark::DoNotOptimize(&world);
  }
}
BENCHMARK(PhysicsSteps_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

BW_BENCHMARK_MAIN();
