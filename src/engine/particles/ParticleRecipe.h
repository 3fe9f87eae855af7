#pragma once
// Builds the init and render functions of a particle state from a short description: register
// assignments, writes of particle fields, sprites and their fields, each from a ParticleValue.
// Registers are named; the init and render steps of one recipe share them.
//
//   ParticleRecipe r;
//   r.init().setReg("size", ParticleValue::random(0.5, 2));
//   r.render().sprite().setSprite(SpriteField::Scale, ParticleValue::ease(r.reg("size"), 0));
//   r.applyTo(*state);   // and reserve r.registerCount() registers per particle
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/ParticleState.h"
#include "engine/particles/ParticleValue.h"

namespace engine {

// Fields of a sprite a description can write.
enum class SpriteField { X, Y, Rot, ScaleX, ScaleY, Scale, R, G, B, Opacity, Index };

class ParticleRecipe {
public:
  // An ordered list of steps, run for one particle.
  class Steps {
  public:
    // Sets a named register.
    Steps& setReg(const std::string& name, ParticleValue value);
    // Sets a field of the particle (X, Y, Dx, Dy; the others are read only and ignored).
    Steps& setParticle(ParticleField field, ParticleValue value);
    // Adds a sprite at the particle's position; later sprite fields go to it.
    Steps& sprite();
    // Sets a field of the sprite added last (adding one when there is none yet).
    Steps& setSprite(SpriteField field, ParticleValue value);
    // True when there is no step.
    bool empty() const { return steps_.empty(); }
    // The steps as one function.
    std::function<void(ParticleContext&)> build() const;

  private:
    friend class ParticleRecipe;
    explicit Steps(ParticleRecipe& recipe) : recipe_(&recipe) {}
    ParticleRecipe* recipe_;
    std::vector<std::function<void(ParticleContext&)>> steps_;
  };

  ParticleRecipe() : init_(*this), render_(*this) {}
  ParticleRecipe(const ParticleRecipe&) = delete;
  ParticleRecipe& operator=(const ParticleRecipe&) = delete;

  // The steps run when a particle is born.
  Steps& init() { return init_; }
  // The steps run for every particle at every update.
  Steps& render() { return render_; }
  // The value of a named register (made on first mention).
  ParticleValue reg(const std::string& name);
  // The register index of a name (made on first mention).
  int regIndex(const std::string& name);
  // How many registers the recipe's particles need.
  int registerCount() const { return static_cast<int>(names_.size()); }
  // Installs the built functions on a state (an empty step list installs none).
  void applyTo(ParticleState& state) const;

private:
  std::vector<std::string> names_;
  Steps init_;
  Steps render_;
};

}  // namespace engine
