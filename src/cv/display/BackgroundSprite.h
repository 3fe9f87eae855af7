#pragma once
// A map sprite of one cell that repeats one image: the grid repeats across the view, and each
// texture given makes one cell as large as the texture showing the whole of it.
#include "cv/display/MapSprite.h"

namespace cv {

class BackgroundSprite : public MapSprite {
public:
  explicit BackgroundSprite(Framework& framework) : MapSprite(framework) {}
  // A repeating background configured from the table.
  static std::shared_ptr<BackgroundSprite> create(Framework& framework, const ParamTable& params = {});
  // A repeating background of the texture at the path.
  static std::shared_ptr<BackgroundSprite> create(Framework& framework, const std::string& path);
  void init(const ParamTable& params) override;

protected:
  void applyTexture(const std::shared_ptr<engine::Texture>& texture) override;
};

}  // namespace cv
