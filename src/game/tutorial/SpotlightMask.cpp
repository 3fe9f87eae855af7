#include "game/tutorial/SpotlightMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Texture.h"

namespace game {

std::shared_ptr<SpotlightMask> SpotlightMask::create(engine::Rect area, std::shared_ptr<engine::Texture> circle) {
  auto mask = std::make_shared<SpotlightMask>(area, std::move(circle));
  mask->rebuild();
  return mask;
}

SpotlightMask::SpotlightMask(engine::Rect area, std::shared_ptr<engine::Texture> circle)
    : area_(area.normalized()), circle_(std::move(circle)) {
  drawsItself();
  // Multiplying: the result is the sheet's colour times what is already drawn.
  setBlendMode(engine::BlendMode::custom(engine::BlendFactor::DstColor, engine::BlendFactor::Zero));
  setBounds(area_);
}

void SpotlightMask::setLights(std::vector<Light> lights) {
  lights_ = std::move(lights);
  rebuild();
}

double SpotlightMask::lightOf(const Light& light, engine::Vec2 p) const {
  if (light.side <= 0) return 0;
  const double u = (p.x - light.center.x) / light.side + 0.5;
  const double v = (p.y - light.center.y) / light.side + 0.5;
  if (u < 0 || u > 1 || v < 0 || v > 1) return 0;
  if (circle_ && !circle_->isReleased() && circle_->width() > 0 && circle_->height() > 0) {
    const int x = std::clamp(static_cast<int>(u * circle_->width()), 0, circle_->width() - 1);
    const int y = std::clamp(static_cast<int>(v * circle_->height()), 0, circle_->height() - 1);
    return static_cast<double>(circle_->pixelAt(x, y) & 0xff) / 255.0;
  }
  // No image: full to 80 % of the radius, then a linear edge.
  const double d = std::hypot(u - 0.5, v - 0.5) * 2;
  return std::clamp((1 - d) / 0.2, 0.0, 1.0);
}

double SpotlightMask::factorAt(engine::Vec2 p) const {
  double dark = 1;
  for (const Light& l : lights_) dark *= 1 - lightOf(l, p);
  return 1 - (1 - kDarkness) * dark;
}

void SpotlightMask::rebuild() {
  const int w = std::max(1, static_cast<int>(std::ceil(area_.width() / kUnitsPerPixel)));
  const int h = std::max(1, static_cast<int>(std::ceil(area_.height() / kUnitsPerPixel)));
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const engine::Vec2 p{area_.xMin + (x + 0.5) * area_.width() / w, area_.yMin + (y + 0.5) * area_.height() / h};
      const auto v = static_cast<std::uint8_t>(std::lround(factorAt(p) * 255));
      std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      px[0] = px[1] = px[2] = v;
    }
  }
  image_ = engine::Texture::fromRgba(w, h, rgba, "tutorial-spotlight");
}

void SpotlightMask::draw(engine::DrawContext& context) const {
  if (!image_) return;
  context.quad(image_, area_, engine::uvCorners({0, 0, 1, 1}));
}

}  // namespace game
