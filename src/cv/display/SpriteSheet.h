#pragma once
// Shows one frame at a time of a texture cut into frames, and plays named frame animations: a
// list of frame numbers shown one after another at a fixed time per frame, looping or once.
// Setting the texture does not size the sheet; it keeps its global asset pre-scale.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/display/DisplayObject.h"
#include "cv/display/TextureDrawable.h"
#include "engine/action/Timer.h"

namespace engine {
class QuadListDeck;
class StepCurve;
}  // namespace engine

namespace cv {

// What a sprite sheet is made with.
struct SpriteSheetDef {
  // The texture shown (none: none yet).
  TextureSource texture;
};

class SpriteSheet : public DisplayObject, public TextureDrawable {
public:
  // A rectangle of the texture in pixels (upper-left corner and size).
  struct Frame {
    double x = 0, y = 0, width = 0, height = 0;
  };
  // A frame animation description; without a name it is stored under its position (from 1).
  struct AnimDesc {
    std::optional<std::string> name;
    std::vector<int> indexes;
    double sec = 0;
    engine::TimerMode mode = engine::TimerMode::Loop;
  };
  // A built animation: the step curve of the deck index with its length and mode.
  struct SheetAnim {
    std::shared_ptr<engine::StepCurve> curve;
    double animTime = 0;
    engine::TimerMode animMode = engine::TimerMode::Loop;
  };
  using Callback = std::function<void(SpriteSheet&)>;

  explicit SpriteSheet(Framework& framework) : DisplayObject(framework) {}
  ~SpriteSheet() override;
  // A sprite sheet of the definition (its texture, when given, sizes a resizable object).
  static std::shared_ptr<SpriteSheet> create(Framework& framework, const SpriteSheetDef& def = {});
  static std::shared_ptr<SpriteSheet> create(Framework& framework, const std::string& path);
  void init(const SpriteSheetDef& def);

  // Cuts the texture into equal tiles, row by row from the top; columns and rows default to as
  // many as fit. Needs a texture and positive tile sizes.
  void setTiledSheets(double tileWidth, double tileHeight, std::optional<int> tileX = {}, std::optional<int> tileY = {},
                      double spacing = 0, double margin = 0);
  // Cuts the texture into tileX columns and tileY rows of equal tiles.
  void setTileSize(int tileX, int tileY);
  // One centred quad per frame; needs a texture.
  void setSheets(const std::vector<Frame>& frames);
  // The number of frames.
  int sheetSize() const { return sheetSize_; }

  // setSheetAnim for each description, in order.
  void setSheetAnims(const std::vector<AnimDesc>& list);
  // Builds the animation: key i at sec * (i - 1) shows indexes[i]; a looping one holds the last
  // frame a full sec before it restarts. Replaces an animation of the same name.
  void setSheetAnim(const std::string& name, const std::vector<int>& indexes, double sec,
                    engine::TimerMode mode = engine::TimerMode::Loop);
  // The stored animation, or none.
  const SheetAnim* getSheetAnim(const std::string& name) const;

  // Stops the current animation, makes the named one current when it exists, and starts the
  // current one from its beginning (a name that does not exist restarts the current one).
  void playAnim(const std::string& name);
  // As playAnim; a play-once animation then calls the callback with the sheet animTime seconds
  // later. A pending callback of an earlier play is cancelled.
  void playAnimWithCallback(const std::string& name, Callback onAnimEnd);
  // Stops the current animation and cancels a pending callback.
  void stopAnim();
  // Whether the named animation is the current one.
  bool isCurrentAnim(const std::string& name) const;
  // Whether an end callback is pending.
  bool hasPendingCallback() const { return !timer_.expired(); }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void applyTexture(const std::shared_ptr<engine::Texture>& texture) override;
  DisplayObject& textureOwner() override { return *this; }

private:
  void onAnimListener();

  std::shared_ptr<engine::QuadListDeck> deck_;
  std::map<std::string, SheetAnim> animTable_;
  const SheetAnim* currentAnim_ = nullptr;
  int sheetSize_ = 0;
  Callback onAnimEnd_;
  std::weak_ptr<engine::Action> timer_;
};

}  // namespace cv
