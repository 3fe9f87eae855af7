#pragma once
// How the particles of one state live: their term, their init and render functions and the
// forces on them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/particles/ParticleContext.h"
#include "engine/particles/ParticleForce.h"

namespace engine {

class ParticleState {
public:
  // Run once when a particle is born (after its term is drawn).
  using InitFn = std::function<void(ParticleContext&)>;
  // Run every update for every live particle; adds the sprites that show it.
  using RenderFn = std::function<void(ParticleContext&)>;

  // A state whose particles live 1 s, with no functions and no forces.
  static std::shared_ptr<ParticleState> create() { return std::make_shared<ParticleState>(); }

  // Sets the life of new particles: drawn between the two bounds (seconds, either order).
  void setTerm(double minSeconds, double maxSeconds) {
    termMin_ = minSeconds;
    termMax_ = maxSeconds;
  }
  // Sets a fixed life.
  void setTerm(double seconds) { setTerm(seconds, seconds); }
  double termMin() const { return termMin_; }
  double termMax() const { return termMax_; }

  void setInit(InitFn init) { init_ = std::move(init); }
  void setRender(RenderFn render) { render_ = std::move(render); }
  const InitFn& init() const { return init_; }
  const RenderFn& render() const { return render_; }

  // Adds a force.
  void pushForce(ParticleForce force) { forces_.push_back(force); }
  // Removes every force.
  void clearForces() { forces_.clear(); }
  const std::vector<ParticleForce>& forces() const { return forces_; }

private:
  double termMin_ = 1.0;
  double termMax_ = 1.0;
  InitFn init_;
  RenderFn render_;
  std::vector<ParticleForce> forces_;
};

}  // namespace engine
