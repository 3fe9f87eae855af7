/*
 * Carries particles from birth to death: a birth draws a term and runs the state's init function,
 * an update moves the particles, drops the expired ones and lets render functions refill the
 * sprite list, and drawing turns that list into triangles. Only an update fills the list, so
 * drawing between steps repeats the last picture. Capacities start at zero, so particles and state
 * slots must be reserved before any birth succeeds.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/QuadListDeck.h"
#include "engine/particles/ParticleTickAction.h"

namespace engine {

namespace {

// Sprites beyond their life by less than this still count as alive (float sums of 1/60).
constexpr double kTimeEpsilon = 1e-9;

// Sprite colours come from unbounded arithmetic, so a component of 1.3 goes into the batch as 1.
Color clamped(Color c) {
  auto f = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

// Scales first, then rotates, then moves, so a sprite turns about its deck's origin and its
// position is not scaled.
Affine2 spriteTransform(const ParticleSprite& s) {
  return Affine2::translation(s.pos.x, s.pos.y) * Affine2::rotation(s.rot) * Affine2::scaling(s.scale.x, s.scale.y);
}

}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create() { return std::make_shared<ParticleSystem>(); }

void ParticleSystem::reserveParticles(int count, int registers) {
  capacity_ = std::max(0, count);
  registers_ = std::max(0, registers);
  // Births append and removal keeps the order, so the cut falls on the particles born last.
  if (particleCount() > capacity_) particles_.resize(static_cast<std::size_t>(capacity_));
  // Registers that remain keep their values; added ones start at 0.
  for (Particle& p : particles_) p.regs.resize(static_cast<std::size_t>(registers_), 0.0);
}

void ParticleSystem::reserveSprites(int count) {
  spriteCap_ = std::max(0, count);
  if (static_cast<int>(sprites_.size()) > spriteCap_) {
    sprites_.resize(static_cast<std::size_t>(spriteCap_));
    changed();
  }
}

void ParticleSystem::reserveStates(int count) { states_.resize(static_cast<std::size_t>(std::max(0, count))); }

void ParticleSystem::setState(int index, std::shared_ptr<ParticleState> state) {
  if (index >= 1 && index <= static_cast<int>(states_.size()))
    states_[static_cast<std::size_t>(index - 1)] = std::move(state);
}

std::shared_ptr<ParticleState> ParticleSystem::state(int index) const {
  if (index < 1 || index > static_cast<int>(states_.size())) return nullptr;
  return states_[static_cast<std::size_t>(index - 1)];
}

bool ParticleSystem::pushParticle(Vec2 pos, Vec2 vel, int stateIndex) {
  auto st = state(stateIndex);
  if (!st || particleCount() >= capacity_) return false;
  Particle p;
  p.pos = pos;
  p.vel = vel;
  p.state = stateIndex;
  p.regs.assign(static_cast<std::size_t>(registers_), 0.0);
  // Works with the bounds in either order: 3 and 1 with a draw of 0.25 give 3 - 2 * 0.25 = 2.5.
  // Set before the init function runs, since that may read the term.
  p.term = st->termMin() + (st->termMax() - st->termMin()) * random_.uniform();
  if (st->init()) {
    ParticleContext ctx(p, random_, nullptr, 0, 0.0);
    st->init()(ctx);
  }
  // An init function may refuse the birth by marking the particle dead; this also ends a surge
  // early.
  if (p.dead) return false;
  particles_.push_back(std::move(p));
  return true;
}

int ParticleSystem::surge(int count, Vec2 pos, Vec2 vel, int stateIndex) {
  int born = 0;
  for (int i = 0; i < count; ++i) {
    if (!pushParticle(pos, vel, stateIndex)) break;
    ++born;
  }
  return born;
}

void ParticleSystem::update(double dt) {
  // Noted before clearing, because going from some sprites to none is a change too.
  const bool drew = !sprites_.empty();
  sprites_.clear();
  for (Particle& p : particles_) {
    auto st = state(p.state);
    // Emptying or unreserving a slot ends the particles still in that state at the next update.
    if (!st) {
      p.dead = true;
      continue;
    }
    for (const ParticleForce& f : st->forces()) {
      if (f.kind == ParticleForce::Kind::Offset) {
        // Moves the particle without touching its velocity, so the effect does not build up from
        // step to step.
        p.pos += f.vector * dt;
      } else {
        p.vel += f.vector * dt;
      }
    }
    // Uses the velocity just changed by the forces: from rest, a force of 60 over 1/60 s gives
    // speed 1 and already moves the particle 1/60 in this step.
    p.pos += p.vel * dt;
    p.age += dt;
    // With a term of 1 and steps of 1/60, the 60th step lands within rounding of 1 and is still
    // rendered; the 61st removes the particle.
    if (p.age >= p.term + kTimeEpsilon) {
      p.dead = true;
      continue;
    }
    if (st->render()) {
      ParticleContext ctx(p, random_, &sprites_, static_cast<std::size_t>(spriteCap_), dt);
      // The loop holds references into the particle list, so a render function must not add
      // particles to this system or clear it.
      st->render()(ctx);
    }
  }
  // Erased after the loop so that the iteration stays valid. A particle its render function marks
  // dead goes here too, but sprites it added this step remain until the next.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.dead; }),
                   particles_.end());
  // An idle system that drew nothing and draws nothing again keeps what it drew (nothing).
  if (drew || !sprites_.empty()) changed();
}

void ParticleSystem::start(ActionTree& tree) {
  if (isRunning()) return;
  // Held weakly so that a running action does not keep the system alive. Requires a system owned
  // by a shared_ptr, as create gives.
  std::weak_ptr<ParticleSystem> self = std::static_pointer_cast<ParticleSystem>(shared_from_this());
  auto action = ParticleTickAction::create([self](double dt) {
    auto sys = self.lock();
    if (sys) sys->update(dt);
    return sys != nullptr;
  });
  tree.start(action);
  updater_ = action;
}

void ParticleSystem::stop() { stopAction(updater_); }

bool ParticleSystem::isRunning() const { return isActionRunning(updater_); }

void ParticleSystem::clear() {
  if (!sprites_.empty()) changed();
  particles_.clear();
  sprites_.clear();
}

void ParticleSystem::draw(DrawContext& context) const {
  const auto& deck = getDeck();
  if (!deck || sprites_.empty()) return;
  // A deck whose draws may differ from frame to frame is drawn afresh every frame.
  if (!deck->repeatsItsDraws()) changed();
  const auto* quad = dynamic_cast<const QuadDeck*>(deck.get());
  const auto* list = dynamic_cast<const QuadListDeck*>(deck.get());
  if (!quad && !list) {
    // Any other deck draws each sprite on its own, in the system's colour.
    for (const ParticleSprite& s : sprites_) {
      DrawContext each = context.withTransform(context.toPixels() * spriteTransform(s));
      deck->draw(each, s.index);
    }
    return;
  }
  // Quads of one texture go out as one batch, each sprite with its own colour.
  std::vector<LocalVertex> vertices;
  std::vector<int> indices;
  vertices.reserve(sprites_.size() * 4);
  indices.reserve(sprites_.size() * 6);
  for (const ParticleSprite& s : sprites_) {
    Rect rect;
    std::array<Vec2, 4> uv;
    if (quad) {
      rect = quad->rect();
      uv = uvCorners(quad->uvRect());
    } else {
      const QuadListDeck::Entry* e = list->entry(s.index);
      // A sprite whose index has no entry is left out; a single quad deck ignores the index.
      if (!e) continue;
      rect = e->rect;
      uv = e->uv;
    }
    const Affine2 t = spriteTransform(s);
    const Vec2 corners[4] = {
        {rect.xMin, rect.yMin}, {rect.xMax, rect.yMin}, {rect.xMax, rect.yMax}, {rect.xMin, rect.yMax}};
    // Taken from the vertices written so far, not the sprite's number, because skipped sprites
    // write none. The second quad written has base 4 and indices 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    const Color color = clamped(s.color);
    for (int i = 0; i < 4; ++i) vertices.push_back({t.apply(corners[i]), uv[static_cast<std::size_t>(i)], color});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
  context.triangles(quad ? quad->texture() : list->texture(), vertices, indices);
}

}  // namespace engine
