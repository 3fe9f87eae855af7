#pragma once
// What the play-field classes (trees, snowmen, the cannon) build with: the framework for sprites
// and animations, the game atlas, the device profile, the one-shot timers, the random source and
// the field's effects.
#include <memory>
#include <string>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/atlas/AtlasSets.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"
#include "vnk/timer/VNKTimer.h"

namespace game {

class BodyFollowers;
class FieldEffects;

struct FieldServices {
  cv::Framework& framework;
  const AtlasSets& atlas;
  const vnk::VNK& profile;
  vnk::VNKTimer& timer;
  engine::Random& random;
  BodyFollowers& followers;
  // The engine's effects slot, never none, so a later change of effects reaches the play field
  // too.
  FieldEffects* const& effectsSlot;

  FieldEffects& effects() const { return *effectsSlot; }
  // A sprite of a game-atlas frame on the layer.
  std::shared_ptr<cv::Sprite> sprite(const std::string& frame, const std::shared_ptr<cv::Layer>& layer) const {
    return atlas.newSpriteFromSheet(frame, atlas.getGameAssetsId(), layer);
  }
  // Switches a game-atlas sprite to another frame.
  void replaceImage(cv::Sprite& s, const std::string& frame) const {
    (void)atlas.replaceImageForSprite(s, frame, atlas.getGameAssetsId());
  }
  // A design length converted to the view class.
  double adjust(double designUnits) const { return vnk::iPhoneAdjust(profile, designUnits); }
};

// Disposes a sprite once and forgets it; none is accepted.
template <class T>
void safeDispose(std::shared_ptr<T>& object) {
  if (object) object->dispose();
  object.reset();
}

}  // namespace game
