#pragma once
// An image cut into three rows and three columns whose middle row and column stretch while the
// corners keep their size. The drawn size is the texture's own size times the node's scale, so
// a size is reached through the scale: the node scale is always the user's scale times the size
// over the texture size, recomputed whenever either changes.
//
// Parameter keys: texture (first; the first texture sizes the patch to the texture), size,
// width, height, stretchColumns, stretchRows, scl.
#include <memory>
#include <optional>

#include "cv/display/DisplayObject.h"
#include "cv/display/Resizable.h"
#include "cv/display/TextureDrawable.h"
#include "engine/action/Ease.h"

namespace engine {
class PatchDeck;
}

namespace cv {

class Animation;

// What a nine-patch is made with.
struct NinePatchDef {
  // The texture shown (none: none yet).
  TextureSource texture;
};

class NinePatch : public DisplayObject, public TextureDrawable, public Resizable {
public:
  // The name a theme gives this class as a skin class.
  static constexpr const char* CLASS_NAME = "NinePatch";

  // A scale of three factors.
  struct Scale {
    double x = 1, y = 1, z = 1;
    bool operator==(const Scale&) const = default;
  };

  explicit NinePatch(Framework& framework) : DisplayObject(framework) {}
  ~NinePatch() override;
  // A nine-patch of the definition (its texture, when given, sizes a resizable object).
  static std::shared_ptr<NinePatch> create(Framework& framework, const NinePatchDef& def = {});
  // A nine-patch of the texture at the path.
  static std::shared_ptr<NinePatch> create(Framework& framework, const std::string& path);
  void init(const NinePatchDef& def);

  // Records the size and rescales the node to it; a missing side keeps its value. Needs a texture.
  void setSize(std::optional<double> width, std::optional<double> height) override;
  void setSize(double width, double height) { setSize(std::optional<double>(width), std::optional<double>(height)); }
  // The size set last.
  double getWidth() const override { return width_; }
  double getHeight() const override { return height_; }

  // The three column widths or row heights as fractions of the image; the middle one stretches.
  void setStretchColumns(double col1, double col2, double col3);
  void setStretchRows(double row1, double row2, double row3);

  // Sets the user's scale outright (a missing z keeps the current one) and rescales the node.
  void setScl(double x, double y, std::optional<double> z = {});
  // The user's scale.
  Scale getScl() const { return scl_; }
  // Multiplies the user's scale; the missing z factor counts as 1.
  void setScale(double x, double y) { setScl(scl_.x * x, scl_.y * y); }
  // Negate the user's x or y scale, so that a later size keeps the flip.
  void flipHorizontal() { setScl(-scl_.x, scl_.y); }
  void flipVertical() { setScl(scl_.x, -scl_.y); }
  // Animates the node's own scale to its current value times the factors over sec seconds and
  // answers the animation; the user's scale does not change.
  std::shared_ptr<Animation> seekScl(double x, double y, double z, double sec,
                                     std::optional<engine::EaseType> mode = {});

  // The node's own scale operations.
  void setOrignScl(double x, double y, double z) { engine::Prop::setScl(x, y, z); }
  Scale getOrignScl() const { return {engine::Prop::getScl().x, engine::Prop::getScl().y, engine::Prop::getSclZ()}; }
  // Animates the node's own scale to (x, y, z) over sec seconds and answers the animation.
  std::shared_ptr<Animation> seekOrignScl(double x, double y, double z, double sec,
                                          std::optional<engine::EaseType> mode = {});

  // The stretch patch drawn.
  const std::shared_ptr<engine::PatchDeck>& patch() const { return deck_; }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void applyTexture(const std::shared_ptr<engine::Texture>& texture) override;
  DisplayObject& textureOwner() override { return *this; }

private:
  void rescale();

  std::shared_ptr<engine::PatchDeck> deck_;
  double width_ = 0;
  double height_ = 0;
  Scale scl_;
};

}  // namespace cv
