#pragma once
// The tutorial's darkening: one sheet over the view, multiplied into what is drawn below it, at
// 30 % outside the light circles and full inside them, the circles' soft edges following the
// circle image's alpha. The sheet is an image made on the processor from the circles, so the
// picture is the same on every renderer (multiplying is the one blend they all have).
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/Prop.h"

namespace engine {
class Texture;
}

namespace game {

class SpotlightMask : public engine::Prop {
public:
  // The share of brightness left outside every circle.
  static constexpr double kDarkness = 0.3;
  // World units per pixel of the sheet's image.
  static constexpr double kUnitsPerPixel = 2;

  // A light circle: the circle image drawn as a square of `side` world units about the centre.
  struct Light {
    engine::Vec2 center;
    double side = 0;
  };

  // A sheet covering the world rectangle, lit by the alpha of the circle image (none: a plain
  // soft disc).
  static std::shared_ptr<SpotlightMask> create(engine::Rect area, std::shared_ptr<engine::Texture> circle);

  SpotlightMask(engine::Rect area, std::shared_ptr<engine::Texture> circle);

  // Replaces the circles; the image is made again when next asked for or drawn.
  void setLights(std::vector<Light> lights);
  const std::vector<Light>& lights() const { return lights_; }
  // The brightness factor at a world point (what the sheet multiplies by), 0.3 to 1.
  double factorAt(engine::Vec2 world) const;
  // The whole sheet as an image: each pixel the factor at its centre, as a grey of 0 to 255.
  // Made when first asked for after the circles changed.
  const std::shared_ptr<engine::Texture>& image() const;
  // The part of that image about the lights, a pixel of plain darkness more on every side (none
  // without lights): what the sheet draws from. Made once after the circles change, so a sheet
  // given its circles as it is made works them out once.
  const std::shared_ptr<engine::Texture>& litImage() const;

  void draw(engine::DrawContext& context) const override;

private:
  // How much one circle lights the point, 0 to 1.
  double lightOf(const Light& light, engine::Vec2 p) const;
  // Pixels [x0, x1) x [y0, y1) of the sheet's image.
  struct PixelSpan {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  // The image's pixels whose centres may lie on the light's square, a pixel more on every side.
  PixelSpan spanOf(const Light& light) const;
  // Works out the image's size and the pixels about the lights.
  void measure() const;
  // The image's pixels [x0, x1) x [y0, y1).
  std::shared_ptr<engine::Texture> paint(int x0, int y0, int x1, int y1) const;

  engine::Rect area_;
  std::shared_ptr<engine::Texture> circle_;
  std::vector<Light> lights_;
  mutable std::shared_ptr<engine::Texture> image_;     // none until asked for after a change
  mutable std::shared_ptr<engine::Texture> litImage_;  // the same
  mutable bool measured_ = false;
  mutable int width_ = 1, height_ = 1;  // the whole image's pixels
  // The image's pixels [x0, x1) x [y0, y1) about the lights, a pixel more on every side: all
  // others are the plain darkness. Empty without lights.
  mutable int litX0_ = 0, litX1_ = 0, litY0_ = 0, litY1_ = 0;
};

}  // namespace game
