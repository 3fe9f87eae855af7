/*
 * Turns chained calls into closures: each call on a step list appends one function holding its
 * field and value, and the built function runs them in the order they were added. Register names
 * become indexes while the description is written, so no name is looked up when a particle runs.
 * Both step lists resolve names through the recipe's one table, which is how a value stored at
 * birth is found again at render. Take the register count only after the last name has been
 * mentioned.
 */
#include "engine/particles/ParticleRecipe.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleRecipe::Steps& ParticleRecipe::Steps::setReg(const std::string& name, ParticleValue value) {
  const int index = recipe_->regIndex(name);
  steps_.push_back([index, value](ParticleContext& c) { c.setReg(index, value(c)); });
  return *this;
}

ParticleRecipe::Steps& ParticleRecipe::Steps::setParticle(ParticleField field, ParticleValue value) {
  steps_.push_back([field, value](ParticleContext& c) {
    // Computed before the field is looked at, so a value aimed at a read-only field is still
    // evaluated.
    const double v = value(c);
    Particle& p = c.particle();
    switch (field) {
      case ParticleField::X: p.pos.x = v; break;
      case ParticleField::Y: p.pos.y = v; break;
      case ParticleField::Dx: p.vel.x = v; break;
      case ParticleField::Dy: p.vel.y = v; break;
      default: break;
    }
  });
  return *this;
}

ParticleRecipe::Steps& ParticleRecipe::Steps::sprite() {
  steps_.push_back([](ParticleContext& c) { c.addSprite(); });
  return *this;
}

ParticleRecipe::Steps& ParticleRecipe::Steps::setSprite(SpriteField field, ParticleValue value) {
  steps_.push_back([field, value](ParticleContext& c) {
    ParticleSprite* s = c.sprite();
    if (!s) s = &c.addSprite();
    const double v = value(c);
    const auto f = static_cast<float>(v);
    switch (field) {
      case SpriteField::X: s->pos.x = v; break;
      case SpriteField::Y: s->pos.y = v; break;
      case SpriteField::Rot: s->rot = v; break;
      case SpriteField::ScaleX: s->scale.x = v; break;
      case SpriteField::ScaleY: s->scale.y = v; break;
      case SpriteField::Scale: s->scale = {v, v}; break;
      case SpriteField::R: s->color.r = f; break;
      case SpriteField::G: s->color.g = f; break;
      case SpriteField::B: s->color.b = f; break;
      case SpriteField::Opacity: s->color.a = f; break;
      // Rounds to the nearest index, halves away from zero: 1.6 gives 2 and 2.5 gives 3.
      case SpriteField::Index: s->index = static_cast<int>(std::lround(v)); break;
    }
  });
  return *this;
}

std::function<void(ParticleContext&)> ParticleRecipe::Steps::build() const {
  // A copy, so the function outlives the recipe and steps added later do not reach it.
  auto steps = steps_;
  return [steps](ParticleContext& c) {
    for (const auto& step : steps) step(c);
  };
}

int ParticleRecipe::regIndex(const std::string& name) {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return static_cast<int>(it - names_.begin());
  // Names are never removed or reordered, so an index already captured by a step stays valid.
  names_.push_back(name);
  return static_cast<int>(names_.size()) - 1;
}

ParticleValue ParticleRecipe::reg(const std::string& name) { return ParticleValue::reg(regIndex(name)); }

void ParticleRecipe::applyTo(ParticleState& state) const {
  state.setInit(init_.empty() ? ParticleState::InitFn() : init_.build());
  state.setRender(render_.empty() ? ParticleState::RenderFn() : render_.build());
}

}  // namespace engine
