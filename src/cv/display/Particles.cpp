/*
 * Runs a particle effect by joining an engine particle system, an emitter and an optional timer to
 * a display object. The plain create path gives a system with a textured quad but no emitter;
 * fromPex starts from that and adds the emitter, particle state and timer described by the file.
 * Starting hooks these parts into the framework's action tree, and stopping halts the emitter and
 * timer while the system keeps running. The system is a separate prop, so layer changes must move
 * it as well.
 */
#include "cv/display/Particles.h"

#include <filesystem>

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Timer.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"

namespace cv {

Particles::Particles(Framework& framework) : DisplayObject(framework), system_(engine::ParticleSystem::create()) {}

// The timer and emitter are null unless fromPex made them, while the system exists from
// construction on. This is also the one place here that stops the system itself.
Particles::~Particles() {
  if (timer_) timer_->stop();
  if (emitter_) emitter_->stop();
  system_->stop();
}

std::shared_ptr<Particles> Particles::create(Framework& framework, const ParticlesDef& def) {
  return make<Particles>(framework, def);
}

void Particles::init(const ParticlesDef& def) {
  DisplayObject::init();
  // The deck must exist before the texture source is set, because applyTexture writes to it.
  deck_ = engine::QuadDeck::create();
  deck_->setRect({-0.5, -0.5, 0.5, 0.5});
  deck_->setUVRect({0, 0, 1, 1});
  system_->setDeck(deck_);
  system_->setParent(self());
  setTextureSource(def.texture);
}

engine::Result<std::shared_ptr<Particles>> Particles::fromPex(Framework& framework, const std::string& particleName) {
  const ResourceManager& resources = framework.resourceManager;
  engine::Result<std::string> found = resources.getFilePath(particleName);
  if (!found) return engine::fail(found.error());
  const std::string& path = *found;
  engine::Result<engine::PexDescription> loaded = engine::PexDescription::load(resources.absolutePath(path));
  if (!loaded) return engine::fail(loaded.error());
  engine::PexDescription& pex = *loaded;

  // Designer files name their texture beside themselves; an image found nowhere is named with
  // the file that asked for it.
  std::string folder = std::filesystem::path(path).parent_path().generic_string();
  std::string texture;
  // A file "fx/fire.pex" naming "spark.png" tries "fx/spark.png" first and then plain "spark.png".
  // The empty fallback makes a miss come back as an empty text, so the next lookup can run.
  if (!folder.empty()) texture = resources.getFilePath(folder + "/" + pex.textureName, std::string());
  if (texture.empty()) texture = resources.getFilePath(pex.textureName, std::string());
  if (texture.empty()) return engine::fail(path + ": the particle image \"" + pex.textureName + "\" is not found");
  auto p = create(framework);
  if (engine::Result<> shown = p->setTexture(texture); !shown) return engine::fail(shown.error());

  p->system_->reserveParticles(pex.maxParticles, engine::PexDescription::registerCount());
  // One sprite is reserved per particle, so the sprite budget matches the particle budget.
  p->system_->reserveSprites(pex.maxParticles);
  p->system_->reserveStates(1);
  p->system_->setBlendMode(pex.blendMode());
  p->state_ = pex.makeState();
  p->emitter_ = engine::ParticleEmitter::create(p->system_);
  p->emitter_->setLoc({0, 0});
  p->emitter_->setEmission(pex.emissionCount(), pex.emissionCount());
  p->emitter_->setFrequency(pex.emissionPeriod(), pex.emissionPeriod());
  p->emitter_->setRect(pex.emissionRect());
  // A duration of -1 gets no timer, so the emission runs until stopParticle is called.
  if (pex.duration > -1) {
    p->timer_ = engine::Timer::create(pex.duration, engine::TimerMode::Once);
    // This object owns the timer and the timer owns the callback, so a strong pointer captured
    // here would form a cycle and keep the effect alive for good.
    std::weak_ptr<Particles> weak = p;
    p->timer_->setOnEnd([weak] {
      if (auto self = weak.lock()) self->stopParticle();
    });
  }
  // The state goes into slot 1, the single slot reserved above.
  p->system_->setState(1, p->state_);
  // The description is moved away last because the steps above still read it.
  p->plugin_ = std::move(pex);
  return p;
}

void Particles::startParticle() {
  require(emitter_ != nullptr, "startParticle needs a system made by fromPex");
  engine::ActionTree& actions = framework().actions();
  system_->start(actions);
  emitter_->start(actions);
  if (timer_) timer_->attach(actions.root());
}

// The system is left running so that particles already out can finish. The timer's end callback
// also comes through here.
void Particles::stopParticle() {
  require(emitter_ != nullptr, "stopParticle needs a system made by fromPex");
  emitter_->stop();
  if (timer_) timer_->stop();
}

void Particles::setLayer(const std::shared_ptr<Layer>& layer) {
  // The old layer has to be read before the base class replaces it, or the system would stay drawn
  // there. A null layer just takes the system off.
  if (auto old = getLayer()) old->engineLayer()->removeProp(*system_);
  DisplayObject::setLayer(layer);
  if (layer) layer->engineLayer()->insertProp(system_);
}

void Particles::applyTexture(const std::shared_ptr<engine::Texture>& texture) { deck_->setTexture(texture); }

bool Particles::callSetter(const std::string& name, std::span<const Value> args) {
  if (callTextureSetter(name, args)) return true;
  return DisplayObject::callSetter(name, args);
}

}  // namespace cv
