/*
 * Releases particles into a system over time: start puts a ticking action into the tree, tick runs
 * down untilNext_, and surge is called as intervals end. The system is held weakly and locked per
 * call, so once it is gone tick and surge do nothing.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTickAction.h"

namespace engine {

namespace {
// An interval never shorter than this, so an emitter with a zero frequency cannot hang a step.
constexpr double kMinInterval = 1e-3;
}  // namespace

std::shared_ptr<ParticleEmitter> ParticleEmitter::create(std::weak_ptr<ParticleSystem> system) {
  auto e = std::shared_ptr<ParticleEmitter>(new ParticleEmitter());
  e->system_ = std::move(system);
  return e;
}

int ParticleEmitter::surge(int count) {
  auto sys = system_.lock();
  if (!sys) return 0;
  Random& rng = sys->random();
  auto between = [&](double a, double b) { return a + (b - a) * rng.uniform(); };
  int born = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 at(loc_.x + between(rect_.xMin, rect_.xMax), loc_.y + between(rect_.yMin, rect_.yMax));
    const double speed = between(magA_, magB_);
    const double angle = between(angA_, angB_) * std::numbers::pi / 180.0;
    // The first refused particle ends the burst, so the answer can be below count.
    if (!sys->pushParticle(at, Vec2(std::cos(angle), std::sin(angle)) * speed, state_)) break;
    ++born;
  }
  return born;
}

void ParticleEmitter::tick(double dt) {
  auto sys = system_.lock();
  if (!sys) return;
  untilNext_ -= dt;
  // One long step can hold several releases: from 0 with a fixed interval of 0.25, a dt of 0.5
  // releases at -0.5, -0.25 and 0, leaving 0.25. The tolerance keeps rounding from delaying a
  // release by a step.
  while (untilNext_ <= 1e-9) {
    const int lo = std::min(emitA_, emitB_);
    const int hi = std::max(emitA_, emitB_);
    surge(static_cast<int>(sys->random().integer(lo, hi)));
    untilNext_ += std::max(kMinInterval, freqA_ + (freqB_ - freqA_) * sys->random().uniform());
  }
}

void ParticleEmitter::start(ActionTree& tree) {
  if (isRunning()) return;
  untilNext_ = 0.0;
  // The action captures a weak pointer, so it does not keep the emitter alive.
  std::weak_ptr<ParticleEmitter> self = weak_from_this();
  auto action = ParticleTickAction::create([self](double dt) {
    auto e = self.lock();
    if (e) e->tick(dt);
    return e != nullptr;
  });
  tree.start(action);
  ticker_ = action;
}

void ParticleEmitter::stop() { stopAction(ticker_); }

bool ParticleEmitter::isRunning() const { return isActionRunning(ticker_); }

}  // namespace engine
