#include "game/tutorial/SpotlightMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Texture.h"

namespace game {

std::shared_ptr<SpotlightMask> SpotlightMask::create(engine::Rect area, std::shared_ptr<engine::Texture> circle) {
  return std::make_shared<SpotlightMask>(area, std::move(circle));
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
  image_.reset();
  changed();
}

const std::shared_ptr<engine::Texture>& SpotlightMask::image() const {
  if (!image_) rebuild();
  return image_;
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

void SpotlightMask::rebuild() const {
  const int w = std::max(1, static_cast<int>(std::ceil(area_.width() / kUnitsPerPixel)));
  const int h = std::max(1, static_cast<int>(std::ceil(area_.height() / kUnitsPerPixel)));
  // Outside every light the sheet is its plain darkness (factorAt with no light reaching the
  // point); only the pixels about a light are worked out one by one.
  const auto outside = static_cast<std::uint8_t>(std::lround((1 - (1 - kDarkness) * 1.0) * 255));
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = outside;
  const double sx = w / area_.width(), sy = h / area_.height();
  for (const Light& light : lights_) {
    if (light.side <= 0) continue;
    // The pixels whose centres may lie on the light's square, a pixel more on every side.
    const auto first = [](double at, double scale, int n) {
      return std::clamp(static_cast<int>(std::floor(at * scale - 0.5)) - 1, 0, n);
    };
    const auto last = [](double at, double scale, int n) {
      return std::clamp(static_cast<int>(std::ceil(at * scale - 0.5)) + 2, 0, n);
    };
    const double half = light.side / 2;
    const int x0 = first(light.center.x - half - area_.xMin, sx, w),
              x1 = last(light.center.x + half - area_.xMin, sx, w);
    const int y0 = first(light.center.y - half - area_.yMin, sy, h),
              y1 = last(light.center.y + half - area_.yMin, sy, h);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const engine::Vec2 p{area_.xMin + (x + 0.5) * area_.width() / w, area_.yMin + (y + 0.5) * area_.height() / h};
        const auto v = static_cast<std::uint8_t>(std::lround(factorAt(p) * 255));
        std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        px[0] = px[1] = px[2] = v;
      }
    }
  }
  // Every texel is opaque, so the straight bytes are already premultiplied.
  image_ = engine::Texture::fromPremultiplied(w, h, std::move(rgba), "tutorial-spotlight");
}

void SpotlightMask::draw(engine::DrawContext& context) const {
  if (const auto& sheet = image()) context.quad(sheet, area_, engine::uvCorners({0, 0, 1, 1}));
}

}  // namespace game
