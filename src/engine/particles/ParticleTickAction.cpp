/*
 * Forwards each step's time to a callback until that answers false, after which the action is no
 * longer busy.
 */
#include "engine/particles/ParticleTickAction.h"

namespace engine {

std::shared_ptr<ParticleTickAction> ParticleTickAction::create(std::function<bool(double)> tick) {
  return std::shared_ptr<ParticleTickAction>(new ParticleTickAction(std::move(tick)));
}

void ParticleTickAction::onUpdate(double dt) {
  if (alive_ && tick_) alive_ = tick_(dt);
}

}  // namespace engine
