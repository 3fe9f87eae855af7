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
  litImage_.reset();
  measured_ = false;
  changed();
}

const std::shared_ptr<engine::Texture>& SpotlightMask::image() const {
  if (!image_) {
    measure();
    image_ = paint(0, 0, width_, height_);
  }
  return image_;
}

const std::shared_ptr<engine::Texture>& SpotlightMask::litImage() const {
  if (!litImage_) {
    measure();
    if (litX0_ < litX1_ && litY0_ < litY1_) litImage_ = paint(litX0_, litY0_, litX1_, litY1_);
  }
  return litImage_;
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

SpotlightMask::PixelSpan SpotlightMask::spanOf(const Light& light) const {
  // The pixels whose centres may lie on the light's square, a pixel more on every side.
  const auto first = [](double at, double scale, int n) {
    return std::clamp(static_cast<int>(std::floor(at * scale - 0.5)) - 1, 0, n);
  };
  const auto last = [](double at, double scale, int n) {
    return std::clamp(static_cast<int>(std::ceil(at * scale - 0.5)) + 2, 0, n);
  };
  const double sx = width_ / area_.width(), sy = height_ / area_.height();
  const double half = light.side / 2;
  return {first(light.center.x - half - area_.xMin, sx, width_), first(light.center.y - half - area_.yMin, sy, height_),
          last(light.center.x + half - area_.xMin, sx, width_), last(light.center.y + half - area_.yMin, sy, height_)};
}

void SpotlightMask::measure() const {
  if (measured_) return;
  width_ = std::max(1, static_cast<int>(std::ceil(area_.width() / kUnitsPerPixel)));
  height_ = std::max(1, static_cast<int>(std::ceil(area_.height() / kUnitsPerPixel)));
  litX0_ = width_, litX1_ = 0, litY0_ = height_, litY1_ = 0;
  for (const Light& light : lights_) {
    if (light.side <= 0) continue;
    const PixelSpan s = spanOf(light);
    if (s.x0 < s.x1 && s.y0 < s.y1) {
      litX0_ = std::min(litX0_, std::max(0, s.x0 - 1)), litX1_ = std::max(litX1_, std::min(width_, s.x1 + 1));
      litY0_ = std::min(litY0_, std::max(0, s.y0 - 1)), litY1_ = std::max(litY1_, std::min(height_, s.y1 + 1));
    }
  }
  measured_ = true;
}

std::shared_ptr<engine::Texture> SpotlightMask::paint(int x0, int y0, int x1, int y1) const {
  const int w = x1 - x0, h = y1 - y0;
  // Outside every light the sheet is its plain darkness (factorAt with no light reaching the
  // point); only the pixels about a light are worked out one by one.
  const auto outside = static_cast<std::uint8_t>(std::lround((1 - (1 - kDarkness) * 1.0) * 255));
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = outside;
  for (const Light& light : lights_) {
    if (light.side <= 0) continue;
    const PixelSpan s = spanOf(light);
    for (int y = std::max(s.y0, y0); y < std::min(s.y1, y1); ++y) {
      for (int x = std::max(s.x0, x0); x < std::min(s.x1, x1); ++x) {
        const engine::Vec2 p{area_.xMin + (x + 0.5) * area_.width() / width_,
                             area_.yMin + (y + 0.5) * area_.height() / height_};
        const auto v = static_cast<std::uint8_t>(std::lround(factorAt(p) * 255));
        std::uint8_t* px = &rgba[(static_cast<std::size_t>(y - y0) * w + (x - x0)) * 4];
        px[0] = px[1] = px[2] = v;
      }
    }
  }
  // Every texel is opaque, so the straight bytes are already premultiplied.
  return engine::Texture::fromPremultiplied(w, h, std::move(rgba), "tutorial-spotlight");
}

void SpotlightMask::draw(engine::DrawContext& context) const {
  // Only the pixels about the lights are drawn from an image, one of just those pixels; the rest
  // of the sheet, its plain darkness, is drawn in that grey without sampling, which fills the
  // screen for less. The image's border is plain darkness too, so a sample at its edge reads what
  // the whole sheet's image would hold there, and the picture is the same.
  const auto& lit = litImage();
  const int w = width_, h = height_;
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
  if (!lit) {
    plain(area_.xMin, area_.yMin, area_.xMax, area_.yMax);
    return;
  }
  plain(area_.xMin, area_.yMin, area_.xMax, y0);
  plain(area_.xMin, y1, area_.xMax, area_.yMax);
  plain(area_.xMin, y0, x0, y1);
  plain(x1, y0, area_.xMax, y1);
  context.quad(lit, {x0, y0, x1, y1}, engine::uvCorners({0, 0, 1, 1}));
}

}  // namespace game
