#pragma once
// The plain textured display object: one quad showing one texture, pre-scaled by the view
// metrics' global asset scale. Sprites also carry two endless decorative effects: a random
// scale wobble and a random warm colour tint.
#include <memory>
#include <optional>
#include <string>

#include "cv/display/DisplayObject.h"
#include "cv/display/Resizable.h"
#include "cv/display/TextureDrawable.h"

namespace engine {
class Action;
class QuadDeck;
}  // namespace engine

namespace cv {

class Animation;

// What a sprite is made with.
struct SpriteDef {
  // The texture shown (none: none yet).
  TextureSource texture;
};

class Sprite : public DisplayObject, public TextureDrawable, public Resizable {
public:
  explicit Sprite(Framework& framework) : DisplayObject(framework) {}
  ~Sprite() override;
  // A sprite of the definition (its texture, when given, sizes a resizable object).
  static std::shared_ptr<Sprite> create(Framework& framework, const SpriteDef& def = {});
  // A sprite of the texture at the path (the same as a table holding only texture).
  static std::shared_ptr<Sprite> create(Framework& framework, const std::string& path);
  void init(const SpriteDef& def);

  // A missing side comes from the texture, else stays; the quad is centred on the location.
  void setSize(std::optional<double> width, std::optional<double> height) override;
  // Removes the texture of the path the sprite was set from out of the texture cache.
  void release();

  // Starts the wobble around the base scale (taken at the first call); force defaults to 100.
  void bounce(int force = 100);
  // Stops the wobble; bounce resumes it around the same base.
  void stopBounce();
  // Ends the wobble and restores the base scale.
  void endBounce();
  bool isBouncing() const { return isBouncing_; }

  // Starts the tint: white for 0 to 15 s, a random warm tint in 0.5 s, back to white, and so on.
  void autoTransformColor();
  // Stops the tint step and cancels the pending wait.
  void stopAutoTransformColor();
  // Ends the tint where it stands.
  void endAutoTransformColor();
  bool isTransformColor() const { return isTransformColor_; }
  // The tint of the current step.
  engine::Color currentTint() const;

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void applyTexture(const std::shared_ptr<engine::Texture>& texture) override;
  DisplayObject& textureOwner() override { return *this; }

private:
  void cancelWait();

  std::shared_ptr<engine::QuadDeck> quad_;
  bool isBouncing_ = false;
  std::shared_ptr<Animation> bounceAnim_;
  std::optional<engine::Vec2> baseScale_;
  bool isTransformColor_ = false;
  std::shared_ptr<Animation> transformColorAnim_;
  double colorR_ = 1, colorG_ = 1, colorB_ = 1;
  int transformColorDelayCount_ = 0;
  std::weak_ptr<engine::Action> waitTransformColorTimer_;
};

}  // namespace cv
