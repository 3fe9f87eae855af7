#pragma once
// A map sprite of one cell that repeats one image: the grid repeats across the view, and each
// texture given makes one cell as large as the texture showing the whole of it.
#include "cv/display/MapSprite.h"

namespace cv {

// What a repeating background is made with.
struct BackgroundSpriteDef {
  // The texture repeated (none: none yet).
  TextureSource texture;
};

class BackgroundSprite : public MapSprite {
public:
  explicit BackgroundSprite(Framework& framework) : MapSprite(framework) {}
  // A repeating background of the definition (its texture, when given, sizes a resizable object).
  static std::shared_ptr<BackgroundSprite> create(Framework& framework, const BackgroundSpriteDef& def = {});
  // A repeating background of the texture at the path.
  static std::shared_ptr<BackgroundSprite> create(Framework& framework, const std::string& path);
  void init(const BackgroundSpriteDef& def);

protected:
  void applyTexture(const std::shared_ptr<engine::Texture>& texture) override;
};

}  // namespace cv
