/*
 * Builds particle effects from cached parts and takes them down by timer. The first request for a
 * kind builds its deck and particle functions, and makeSystem then wraps those shared parts in a
 * fresh, started system. The create methods add the force, burst or emitter. Bursts and flashes
 * schedule their own removal, while a snowfall runs until its owner calls removeParticleObject.
 * Timer handles are collected in timers_, so that the destructor can cancel what is still pending.
 */
#include "game/effects/ParticleGenerate.h"

#include <algorithm>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "engine/core/Random.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/particles/ParticleRecipe.h"
#include "game/atlas/ArtCatalogue.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"

namespace game {

namespace {

using engine::EaseType;
using engine::ParticleField;
using engine::ParticleValue;
using engine::SpriteField;

// The flash's full scale (50 times the graphics scale, which is 1).
constexpr double kFlashScale = 50 * vnk::VNK::GFX_SCALE_Y;

}  // namespace

// What every effect of one kind shares.
struct ParticleGenerate::Kind {
  // Shared by the systems of this kind, so a system that is removed drops its own reference and
  // leaves the deck itself alone.
  std::shared_ptr<engine::QuadDeck> deck;
  engine::ParticleState::InitFn init;
  engine::ParticleState::RenderFn render;
  // The room reserved per system, not the number released: a sparkle reserves 20 and bursts 15. It
  // must cover the most particles alive at once.
  int particles = 0;
  int registers = 0;
  // The range of a particle's life. Its upper end must stay below the removal delay, or particles
  // vanish in mid-effect: 0.6 against 0.7 for sparks, 2 against 2.1 for flashes.
  double termMin = 1, termMax = 1;
  engine::BlendMode blend = engine::BlendMode::premultiplied();
};

// The old forces are cleared first, so a new wind replaces the last one instead of adding to it; a
// force pushed by other code goes too. A wind of 0.5 becomes a force of 50. Without a state
// nothing happens.
void Snowfall::updateWind(double windX, double windY) {
  if (!particleState) return;
  particleState->clearForces();
  particleState->pushForce(engine::ParticleForce::linear({windX * 100, windY * 100}));
}

ParticleGenerate::ParticleGenerate(Services services) : s_(services) {}

// The delayed second flash captures this object, so its timer must not fire after destruction.
// Pending removals are cancelled as well, and their systems are then no longer taken off their
// layers from here.
ParticleGenerate::~ParticleGenerate() {
  for (const auto& t : timers_) vnk::VNKTimer::cancelTimer(t);
}

// Finished handles are dropped whenever a new one arrives, so the list does not grow over a long
// game. A null handle is not stored.
void ParticleGenerate::keep(vnk::TimerHandle t) {
  std::erase_if(timers_, [](const vnk::TimerHandle& h) { return !h || !h->isPending(); });
  if (t) timers_.push_back(std::move(t));
}

// The slot is filled as the last step, so a half-built kind is not cached. Slots are not reset,
// which keeps the returned reference valid for the life of this object. The array has one slot per
// KindId, so a new kind needs a larger array as well as a case here.
const ParticleGenerate::Kind& ParticleGenerate::kind(KindId id) {
  auto& slot = kinds_[static_cast<int>(id)];
  if (slot) return *slot;
  const auto a = [this](double v) { return vnk::iPhoneAdjust(s_.profile, v); };
  const std::string& suffix = s_.profile.ASSET_SUFFIX();
  auto k = std::make_unique<Kind>();
  engine::ParticleRecipe r;
  std::string texture;
  double half = 0;
  switch (id) {
    case KindId::Sparkle: {
      texture = suffixedPicturePath(pictures::kXmasFlare, suffix);
      half = a(32);
      r.init()
          .setParticle(ParticleField::Dx, ParticleValue::random(-a(100), a(100)))
          .setParticle(ParticleField::Dy, ParticleValue::random(-a(100), a(100)))
          .setReg("size", ParticleValue::random(0.5, 2))
          .setReg("rot", ParticleValue::random(-180, 180))
          .setReg("r", ParticleValue::random(0, 255))
          .setReg("g", ParticleValue::random(0, 255))
          .setReg("b", ParticleValue::random(0, 255));
      // The drawn channels run to 255 and are full at 1, so nearly every spark is white-hot.
      r.render()
          .sprite()
          .setSprite(SpriteField::Scale, ParticleValue::ease(r.reg("size"), 0, EaseType::Linear))
          .setSprite(SpriteField::Rot, ParticleValue::ease(0, r.reg("rot"), EaseType::Linear))
          .setSprite(SpriteField::R, r.reg("r"))
          .setSprite(SpriteField::G, r.reg("g"))
          .setSprite(SpriteField::B, r.reg("b"));
      k->particles = 20;
      k->termMin = 0.5;
      k->termMax = 0.6;
      k->blend = engine::BlendMode::additive();
      break;
    }
    case KindId::Snow: {
      texture = suffixedPicturePath(pictures::kSnowflakeDroplet, suffix);
      half = a(16);
      r.init()
          .setReg("dy", ParticleValue::random(a(150), a(250)))
          .setReg("size", ParticleValue::random(0.25, 0.75))
          .setReg("rot", ParticleValue::random(-180, 180));
      // The fall speed is drawn once at birth and written again on every render, so a force cannot
      // build up in it; the wind shows in the sideways motion.
      r.render()
          .setParticle(ParticleField::Dy, r.reg("dy"))
          .sprite()
          .setSprite(SpriteField::Scale, r.reg("size"))
          .setSprite(SpriteField::Rot, r.reg("rot"));
      // The reserve follows from the emitter's settings: 3 flakes at least 0.3 s apart, living 5
      // s, make about 5 / 0.3 * 3 = 50 at once. Raise it along with the life or the emission rate.
      k->particles = 50;
      k->termMin = k->termMax = 5;
      k->blend = engine::BlendMode::additive();
      break;
    }
    case KindId::FlashIn:
    case KindId::FlashOut: {
      texture = pictures::kBigFlash;
      half = a(128);
      const bool in = id == KindId::FlashIn;
      // The first flash grows from nothing while it fades out fully; the second starts at full
      // scale and shrinks while fading to half. At scale 50 the half size of 128 design units
      // becomes 6400.
      r.render()
          .sprite()
          .setSprite(SpriteField::Scale, in ? ParticleValue::ease(0, kFlashScale, EaseType::Linear)
                                            : ParticleValue::ease(kFlashScale, 0, EaseType::Linear))
          .setSprite(SpriteField::Opacity, ParticleValue::ease(1, in ? 0 : 0.5, EaseType::EaseOut));
      k->particles = 1;
      k->termMin = k->termMax = 2;
      break;
    }
  }
  // An effect whose image cannot be loaded still runs and draws nothing.
  engine::Result<std::shared_ptr<engine::Texture>> image = s_.framework.textureManager.request(texture);
  // The failure is logged once per kind, because the kind is cached even without its image and the
  // picture is not requested again.
  if (!image) s_.framework.logger.error("ParticleGenerate", image.error());
  k->deck = engine::QuadDeck::create(image.valueOr(nullptr));
  // Centred on the origin, so that scaling and rotation work about the middle of the picture.
  k->deck->setRect({-half, -half, half, half});
  // The flashes have no init steps and get an empty function.
  k->init = r.init().empty() ? engine::ParticleState::InitFn() : r.init().build();
  k->render = r.render().build();
  // The flash keeps the table's ten registers though its functions use none.
  k->registers = std::max(r.registerCount(), id == KindId::FlashIn || id == KindId::FlashOut ? 10 : 0);
  slot = std::move(k);
  return *slot;
}

// Each call draws one number from the shared generator, so the order in which effects are made
// decides how they look. The particle state sits at index 1, where the create methods look for it.
// With a null layer the system is started but not inserted anywhere.
std::shared_ptr<engine::ParticleSystem> ParticleGenerate::makeSystem(const std::shared_ptr<cv::Layer>& layer,
                                                                     const Kind& k, std::optional<int> priority) {
  auto system = engine::ParticleSystem::create();
  system->setSeed(s_.random.nextU64());
  system->reserveParticles(k.particles, k.registers);
  system->reserveSprites(k.particles);
  system->reserveStates(1);
  system->setDeck(k.deck);
  system->setBlendMode(k.blend);
  if (priority) system->setPriority(*priority);
  auto state = engine::ParticleState::create();
  state->setTerm(k.termMin, k.termMax);
  state->setInit(k.init);
  state->setRender(k.render);
  system->setState(1, state);
  system->start(s_.actions);
  if (layer) layer->engineLayer()->insertProp(system);
  return system;
}

std::shared_ptr<engine::ParticleSystem> ParticleGenerate::createXmasExplosion(const std::shared_ptr<cv::Layer>& layer,
                                                                              double posX, double posY) {
  auto system = makeSystem(layer, kind(KindId::Sparkle), std::nullopt);
  system->state(1)->pushForce(engine::ParticleForce::linear({0, 0}));
  system->surge(15, {posX, posY});
  removeParticleSystem(layer, system, kBurstLife);
  return system;
}

std::shared_ptr<Snowfall> ParticleGenerate::createSnowflakeDropletArea(const std::shared_ptr<cv::Layer>& layer,
                                                                       double posX, double posY, double width,
                                                                       double height) {
  const auto a = [this](double v) { return vnk::iPhoneAdjust(s_.profile, v); };
  auto snow = std::make_shared<Snowfall>();
  snow->particleSystem = makeSystem(layer, kind(KindId::Snow), std::nullopt);
  snow->particleState = snow->particleSystem->state(1);
  // Needs particleState from the line above, as updateWind returns early without it.
  snow->updateWind(0, 0);
  auto emitter = engine::ParticleEmitter::create(snow->particleSystem);
  emitter->setEmission(3, 3);
  emitter->setFrequency(0.3, 0.5);
  emitter->setLoc({posX, posY});
  // Relative to the emitter's place: a width of 400 at x 200 covers 0 to 400.
  emitter->setRect({-width / 2, -height / 2, width / 2, height / 2});
  emitter->setMagnitude(a(50), a(20));
  snow->particleEmitter = std::move(emitter);
  return snow;
}

std::shared_ptr<engine::ParticleSystem> ParticleGenerate::createFadeInBigFlash(const std::shared_ptr<cv::Layer>& layer,
                                                                               double posX, double posY) {
  auto system = makeSystem(layer, kind(KindId::FlashIn), kFlashPriority);
  system->surge(1, {posX, posY});
  removeParticleSystem(layer, system, kFlashLife);
  return system;
}

std::shared_ptr<engine::ParticleSystem> ParticleGenerate::createFadeOutBigFlash(const std::shared_ptr<cv::Layer>& layer,
                                                                                double posX, double posY) {
  auto system = makeSystem(layer, kind(KindId::FlashOut), kFlashPriority);
  system->surge(1, {posX, posY});
  removeParticleSystem(layer, system, kFlashLife);
  return system;
}

// The second flash is made by a timer that holds the layer weakly; if the layer goes within that
// half second, no second flash appears.
void ParticleGenerate::createBigFlash(const std::shared_ptr<cv::Layer>& layer, double posX, double posY) {
  createFadeInBigFlash(layer, posX, posY);
  std::weak_ptr<cv::Layer> weakLayer = layer;
  keep(s_.timer.startTimer(kFlashFadeOutDelay, [this, weakLayer, posX, posY] {
    if (auto l = weakLayer.lock()) createFadeOutBigFlash(l, posX, posY);
  }));
}

// The timer's function holds the system strongly, so it stays alive until removal even if the
// caller drops it. The layer is asked of the system at that moment, so a system moved to another
// layer, or on none, is handled too.
void ParticleGenerate::removeParticleSystem(const std::shared_ptr<cv::Layer>& /*layer*/,
                                            const std::shared_ptr<engine::ParticleSystem>& particleSystem,
                                            double time) {
  if (!particleSystem) return;
  keep(s_.timer.startTimer(time, [particleSystem] {
    particleSystem->stop();
    particleSystem->clear();
    particleSystem->setDeck(nullptr);
    if (auto l = particleSystem->getLayer()) l->removeProp(*particleSystem);
  }));
}

// Flakes already in the air go on until the time is up. They live 5 s, so a shorter time cuts off
// the last ones. If either the emitter or the system is missing, nothing is stopped or removed.
void ParticleGenerate::removeParticleObject(const std::shared_ptr<cv::Layer>& layer, const Snowfall& particleObject,
                                            double time) {
  if (!particleObject.particleEmitter || !particleObject.particleSystem) return;
  particleObject.particleEmitter->stop();
  removeParticleSystem(layer, particleObject.particleSystem, time);
}

}  // namespace game
