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
  litX0_ = w, litX1_ = 0, litY0_ = h, litY1_ = 0;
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
    if (x0 < x1 && y0 < y1) {
      litX0_ = std::min(litX0_, std::max(0, x0 - 1)), litX1_ = std::max(litX1_, std::min(w, x1 + 1));
      litY0_ = std::min(litY0_, std::max(0, y0 - 1)), litY1_ = std::max(litY1_, std::min(h, y1 + 1));
    }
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
  const auto& sheet = image();
  if (!sheet) return;
  // Only the pixels about the lights are drawn from the image; the rest of the sheet, its plain
  // darkness, is drawn in that grey without sampling the image, which fills the screen for less.
  // Every pixel drawn in grey samples only plain texels of the image, so the picture is the same.
  const int w = sheet->width(), h = sheet->height();
  const auto at = [](double from, double to, int i, int n) { return i >= n ? to : from + i * (to - from) / n; };
  const double x0 = at(area_.xMin, area_.xMax, litX0_, w), x1 = at(area_.xMin, area_.xMax, litX1_, w);
  const double y0 = at(area_.yMin, area_.yMax, litY0_, h), y1 = at(area_.yMin, area_.yMax, litY1_, h);
  const double grey = std::lround((1 - (1 - kDarkness) * 1.0) * 255) / 255.0;
  const engine::Color dark{static_cast<float>(grey), static_cast<float>(grey), static_cast<float>(grey), 1};
  const auto plain = [&](double xa, double ya, double xb, double yb) {
    if (xa >= xb || ya >= yb) return;
    context.quadPoints(nullptr, {engine::Vec2{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}}, engine::uvCorners({0, 0, 1, 1}),
                       dark);
  };
  if (litX0_ >= litX1_ || litY0_ >= litY1_) {
    plain(area_.xMin, area_.yMin, area_.xMax, area_.yMax);
    return;
  }
  plain(area_.xMin, area_.yMin, area_.xMax, y0);
  plain(area_.xMin, y1, area_.xMax, area_.yMax);
  plain(area_.xMin, y0, x0, y1);
  plain(x1, y0, area_.xMax, y1);
  context.quad(sheet, {x0, y0, x1, y1},
               engine::uvCorners({double(litX0_) / w, double(litY0_) / h, double(litX1_) / w, double(litY1_) / h}));
}

}  // namespace game
