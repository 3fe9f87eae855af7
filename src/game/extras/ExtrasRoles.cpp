/*
 * Serves the engine's tutorial, effect, parachute and scenery calls by passing them to four
 * modules it owns. It asks the engine for the layer or physics world at each call that needs one,
 * rather than keeping it. The one piece of state it keeps itself is the current snowfall, which
 * creation replaces, wind updates steer and removal clears.
 */
#include "game/extras/ExtrasRoles.h"

#include "game/atlas/AtlasSets.h"
#include "game/engine/GameEngine.h"

namespace game {

// The callbacks capture the engine's address by value, not the parameter s, which is gone once
// construction ends; they therefore need the engine to outlive the modules.
ExtrasRoles::ExtrasRoles(Services s)
    : engine_(s.engine),
      atlas_(s.atlas),
      background_({s.atlas, s.engine.profile(), s.engine.fieldServices().timer, s.engine.fieldServices().random,
                   [e = &s.engine] { return e->getWindForce(); }}),
      particles_({s.engine.fieldServices().framework, s.engine.profile(), s.actions, s.engine.fieldServices().timer,
                  s.engine.fieldServices().random}),
      powerUp_({s.engine.fieldServices(), [e = &s.engine] { return e->getWindForce(); },
                [e = &s.engine](int n, double x, double y) { e->addBonusShootTime(n, x, y); }}),
      tut_({s.engine.fieldServices().framework, s.atlas, s.engine.profile(), s.engine.fieldServices().timer,
            s.wordBreak}) {}

// Runs before the members are destroyed, so both loops are stopped while their modules still
// exist.
ExtrasRoles::~ExtrasRoles() {
  background_.stopLoop();
  powerUp_.stopLoop();
}

void ExtrasRoles::tutorialInit(const TutorialPlaces& places) {
  // The tutorial draws on the control layer and reads the game layer's placement.
  tut_.init(engine_.getControlLayer(), engine_.getControlLayer(), 1, places, engine_.getLayer());
}

// A failed atlas load is logged and not passed on to the caller, and the tutorial is prepared
// either way.
void ExtrasRoles::loadTutAssets() {
  if (const engine::Result<> loaded = atlas_.loadTutAssets(); !loaded)
    engine_.fieldServices().framework.logger.error("ExtrasRoles",
                                                   "the tutorial atlas could not be loaded: " + loaded.error());
  tut_.prepare();
}

void ExtrasRoles::sendTutorial(const std::function<void(const std::shared_ptr<engine::Texture>&)>& send) {
  if (!send) return;
  // The atlas image may be absent, for instance after a failed load; the glyph pages are still
  // sent.
  if (auto image = atlas_.texturePacker().image(atlas_.getTutAssetsId())) send(image);
  for (const auto& page : tut_.preparedGlyphPages()) send(page);
}

void ExtrasRoles::unloadTutAssets() {
  atlas_.unloadTutAssets();
  tut_.dropPrepared();
}

void ExtrasRoles::createXmasExplosion(double x, double y) { particles_.createXmasExplosion(engine_.getLayer(), x, y); }
void ExtrasRoles::createBigFlash(double x, double y) { particles_.createBigFlash(engine_.getLayer(), x, y); }

void ExtrasRoles::createSnowflakeDropletArea(double x, double y, double width, double height) {
  // Only one snowfall is tracked, so the old one goes first; overwriting snow_ would lose the
  // handle needed to remove it.
  removeSnowflake();
  snow_ = particles_.createSnowflakeDropletArea(engine_.getLayer(), x, y, width, height);
  snow_->particleEmitter->start(engine_.fieldServices().framework.actions());
}

void ExtrasRoles::updateSnowflakeWind(double windX, double windY) {
  if (snow_) snow_->updateWind(windX, windY);
}

void ExtrasRoles::removeSnowflake() {
  if (!snow_) return;
  // No delay: the emitter and the flakes in the air go at once.
  particles_.removeParticleObject(engine_.getLayer(), *snow_, 0);
  // With the handle cleared, a repeated removal or a late wind update does nothing.
  snow_.reset();
}

void ExtrasRoles::powerUpInit() { powerUp_.init(engine_.getLayer(), engine_.getPhysicsWorld()); }

void ExtrasRoles::backgroundInit() { background_.init(engine_.getLayer()); }

}  // namespace game
