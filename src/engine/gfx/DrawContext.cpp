#include "engine/gfx/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Texture.h"

namespace engine {

DrawContext::DrawContext(Renderer& renderer, const Affine2& toPixels, Color color, BlendMode blend, PixelRect clip,
                         const Prop* prop)
    : renderer_(renderer), toPixels_(toPixels), color_(color), blend_(blend), clip_(clip), prop_(prop) {}

DrawContext DrawContext::withTransform(const Affine2& toPixels) const {
  DrawContext copy(*this);
  copy.toPixels_ = toPixels;
  return copy;
}

Vec2 DrawContext::pixelScale() const {
  return {std::hypot(toPixels_.a, toPixels_.b), std::hypot(toPixels_.c, toPixels_.d)};
}

std::optional<Rect> DrawContext::visibleLocalRect() const {
  if (toPixels_.determinant() == 0.0) return std::nullopt;
  PixelRect c = clip_;
  if (c.w <= 0 || c.h <= 0) c = {0, 0, renderer_.width(), renderer_.height()};
  Affine2 inv = toPixels_.inverse();
  Vec2 corners[4] = {inv.apply({double(c.x), double(c.y)}), inv.apply({double(c.x + c.w), double(c.y)}),
                     inv.apply({double(c.x + c.w), double(c.y + c.h)}), inv.apply({double(c.x), double(c.y + c.h)})};
  Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& p : corners) {
    r.xMin = std::min(r.xMin, p.x);
    r.yMin = std::min(r.yMin, p.y);
    r.xMax = std::max(r.xMax, p.x);
    r.yMax = std::max(r.yMax, p.y);
  }
  return r;
}

std::array<Vec2, 4> uvCorners(const Rect& uv) {
  return {Vec2{uv.xMin, uv.yMin}, Vec2{uv.xMax, uv.yMin}, Vec2{uv.xMax, uv.yMax}, Vec2{uv.xMin, uv.yMax}};
}

void DrawContext::quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const std::array<Vec2, 4>& uv) {
  quadPoints(texture,
             {Vec2{rect.xMin, rect.yMin}, Vec2{rect.xMax, rect.yMin}, Vec2{rect.xMax, rect.yMax},
              Vec2{rect.xMin, rect.yMax}},
             uv);
}

void DrawContext::quadPoints(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& pos,
                             const std::array<Vec2, 4>& uv, Color tint) {
  std::vector<LocalVertex> v(4);
  for (int i = 0; i < 4; ++i) v[i] = {pos[i], uv[i], tint};
  emit(texture, v, {0, 1, 2, 0, 2, 3}, true);
}

void DrawContext::triangles(const std::shared_ptr<Texture>& texture, const std::vector<LocalVertex>& vertices,
                            const std::vector<int>& indices) {
  emit(texture, vertices, indices, true);
}

void DrawContext::pixelTriangles(const std::shared_ptr<Texture>& texture, const std::vector<LocalVertex>& vertices,
                                 const std::vector<int>& indices) {
  emit(texture, vertices, indices, false);
}

void DrawContext::emit(const std::shared_ptr<Texture>& texture, const std::vector<LocalVertex>& vertices,
                       const std::vector<int>& indices, bool transform) {
  if (texture && texture->isReleased()) return;
  if (vertices.empty() || indices.size() < 3) return;
  DrawCommand cmd;
  cmd.texture = texture;
  cmd.blend = blend_;
  cmd.clip = clip_;
  cmd.prop = prop_;
  cmd.color = color_;
  cmd.vertices.reserve(vertices.size());
  for (const LocalVertex& lv : vertices) {
    Vec2 p = transform ? toPixels_.apply(lv.pos) : lv.pos;
    Color c = lv.color * color_;
    c = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
         std::clamp(c.a, 0.0f, 1.0f)};
    Vertex out;
    out.x = static_cast<float>(p.x);
    out.y = static_cast<float>(p.y);
    out.color = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    out.u = static_cast<float>(lv.uv.x);
    out.v = static_cast<float>(lv.uv.y);
    cmd.vertices.push_back(out);
  }
  const int n = static_cast<int>(vertices.size());
  cmd.indices.reserve(indices.size() - indices.size() % 3);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < 0 || indices[i] >= n || indices[i + 1] < 0 || indices[i + 1] >= n || indices[i + 2] < 0 ||
        indices[i + 2] >= n)
      continue;  // a bad index drops its triangle instead of reading past the vertices
    cmd.indices.insert(cmd.indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (cmd.indices.empty()) return;
  renderer_.submit(std::move(cmd));
}

}  // namespace engine
