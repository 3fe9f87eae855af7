/*
 * One object stands in for four engine roles, so the same pointer can fill the tutorial, effects,
 * parachutes and scenery slots. Simple calls are forwarded inline to the module concerned, while
 * those needing a layer, the atlas or the snowfall handle are defined out of line. The accessors
 * expose the modules themselves to callers that need more than the role interfaces offer.
 */
#pragma once
// The engine's roles of the scenery, the particle effects, the parachute gifts and the first-play
// tutorial, each served by its module over the engine's layers and world.
#include <memory>
#include <string>

#include "engine/gfx/TextBox.h"
#include "game/effects/ParticleGenerate.h"
#include "game/engine/GameEngineServices.h"
#include "game/powerup/PowerUpGenerate.h"
#include "game/scenery/BackgroundManager.h"
#include "game/tutorial/Tut.h"

namespace engine {
class ActionTree;
}

namespace game {

class AtlasSets;
class GameEngine;

class ExtrasRoles : public TutorialScreen, public FieldEffects, public Parachutes, public Scenery {
public:
  // Holds references only: the engine and the atlas are kept for the object's whole life and must
  // outlive it.
  struct Services {
    GameEngine& engine;
    AtlasSets& atlas;
    engine::ActionTree& actions;
    // How the tutorial's texts break.
    engine::TextBox::WordBreak wordBreak = engine::TextBox::WordBreak::Word;
  };

  // Reads the engine's profile and field services at once, so the engine must already be built;
  // these roles can only be handed to it afterwards.
  explicit ExtrasRoles(Services services);
  ~ExtrasRoles() override;

  void tutorialInit(const TutorialPlaces& places) override;
  bool tutorialStart() override { return tut_.start(); }
  void tutorialWait() override { tut_.wait(); }
  void tutorialDestroy() override { tut_.destroy(); }
  void loadTutAssets() override;
  void unloadTutAssets() override;
  // Readying is the same work as loading, so unloadTutAssets undoes either.
  void readyTutorial() override { loadTutAssets(); }
  void sendTutorial(const std::function<void(const std::shared_ptr<engine::Texture>&)>& send) override;

  void createXmasExplosion(double x, double y) override;
  void createBigFlash(double x, double y) override;
  void createSnowflakeDropletArea(double x, double y, double width, double height) override;
  void updateSnowflakeWind(double windX, double windY) override;
  void removeSnowflake() override;

  void powerUpInit() override;
  void powerUpLoop() override { powerUp_.loop(); }
  void powerUpStopLoop() override { powerUp_.stopLoop(); }
  void createPowerUpArrows(int count, double x, double y, int priority) override {
    powerUp_.createPowerUpArrows(count, x, y, priority);
  }

  void backgroundInit() override;
  void prepareBackground() override { background_.prepareBackground(); }
  void constructLevel(const LevelRecord& levelData) override { background_.constructLevel(levelData); }
  void setCloudSpeed(double windX) override { background_.setCloudSpeed(windX); }

  BackgroundManager& backgroundManager() { return background_; }
  ParticleGenerate& particleGenerate() { return particles_; }
  PowerUpGenerate& powerUpGenerate() { return powerUp_; }
  Tut& tutHandler() { return tut_; }
  // Null while no snowfall exists. The reference is to the member itself, so copy the pointer to
  // keep a snowfall past removeSnowflake.
  const std::shared_ptr<Snowfall>& snowfall() const { return snow_; }

private:
  GameEngine& engine_;
  AtlasSets& atlas_;
  BackgroundManager background_;
  ParticleGenerate particles_;
  PowerUpGenerate powerUp_;
  Tut tut_;
  // Declared last, so this handle is released before the particle module that made the snowfall is
  // destroyed.
  std::shared_ptr<Snowfall> snow_;
};

}  // namespace game
