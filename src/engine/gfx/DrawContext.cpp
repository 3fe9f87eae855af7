/*
 * Sends quads and triangles to the renderer under the context's transform, colour, blend and clip,
 * and records the same geometry when a capture is attached. An upright quad goes straight into the
 * renderer's open batch if it can join it; other draws go through the renderer's draw calls. The
 * capture groups its geometry into runs of equal texture, blend and clip, holding a first lone
 * rectangle apart from the lists until something else is drawn.
 */
#include "engine/gfx/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Texture.h"
#include "engine/gfx/TriangleBatch.h"

namespace engine {

DrawContext DrawContext::withTransform(const Affine2& toPixels) const {
  DrawContext copy(*this);
  copy.toPixels_ = toPixels;
  return copy;
}

// Measures the images of the two unit axes, so rotation does not matter: a=0, b=2, c=-3, d=0 gives
// (2, 3).
Vec2 DrawContext::pixelScale() const {
  return {std::hypot(toPixels_.a, toPixels_.b), std::hypot(toPixels_.c, toPixels_.d)};
}

std::optional<Rect> DrawContext::visibleLocalRect() const {
  // The inverse of a singular transform is the identity, which would yield a believable but wrong
  // rectangle.
  if (toPixels_.determinant() == 0.0) return std::nullopt;
  PixelRect c = clip_;
  // An empty clip stands for the whole target here.
  if (c.w <= 0 || c.h <= 0) c = {0, 0, renderer_.width(), renderer_.height()};
  Affine2 inv = toPixels_.inverse();
  // Under rotation or mirroring each corner may become an extreme, so all four are mapped back and
  // enclosed.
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

// The run entries stay in runs_ for reuse; runCount_ alone says how many are current.
void DrawCapture::clear() {
  oneRect_ = false;
  runCount_ = 0;
  vertices_.clear();
  indices_.clear();
}

DrawCapture::Run& DrawCapture::runFor(const std::shared_ptr<Texture>& texture, BlendMode blend, PixelRect clip) {
  if (runCount_ > 0) {
    Run& last = runs_[runCount_ - 1];
    // Only the latest run may be extended, as joining an earlier one would change the drawing
    // order.
    if (last.texture == texture.get() && last.blend == blend && last.clip == clip) return last;
  }
  if (runCount_ == runs_.size()) runs_.emplace_back();
  Run& run = runs_[runCount_++];
  // A reused entry may hold the address of a texture that is gone and whose memory a new one now
  // occupies, so an expired reference is renewed even when the pointers match.
  if (run.texture != texture.get() || run.ref.expired()) run.ref = texture;
  run.texture = texture.get();
  run.blend = blend;
  run.clip = clip;
  run.firstVertex = vertices_.size();
  run.vertexCount = 0;
  run.firstIndex = indices_.size();
  run.indexCount = 0;
  return run;
}

// Returns the four finished vertices so that the caller can append them without transforming them
// again. They live in the capture's own storage, so use them before the capture is changed.
const GpuVertex (&DrawCapture::rect(const std::shared_ptr<Texture>& texture, BlendMode blend, PixelRect clip,
                                    const Affine2& toPixels, ColorBytes color, const Rect& rect,
                                    const std::array<Vec2, 4>& uv))[4] {
  // Most props draw one such rectangle and nothing else: it is kept on its own.
  if (runCount_ == 0) {
    Run& run = runFor(texture, blend, clip);
    TriangleBatch::rectVertices(toPixels, color, rect, uv, rect_);
    // The counts describe the rectangle although both lists are still empty; spill later fills the
    // lists to match.
    run.vertexCount = 4;
    run.indexCount = 6;
    oneRect_ = true;
    return rect_;
  }
  // This must come before runFor, which takes a new run's start from the list sizes: after a
  // spilled rectangle, firstVertex is 4 and firstIndex is 6.
  spill();
  Run& run = runFor(texture, blend, clip);
  // Indices count from the run's first vertex, not from the start of the list. A second rectangle
  // in the same run has base 4 and gets 4, 5, 6, 4, 6, 7.
  const int base = static_cast<int>(run.vertexCount);
  const std::size_t first = vertices_.size();
  const std::size_t firstIndex = indices_.size();
  vertices_.resize(first + 4);
  indices_.resize(firstIndex + 6);
  TriangleBatch::rectVertices(toPixels, color, rect, uv, vertices_.data() + first);
  int* idx = indices_.data() + firstIndex;
  idx[0] = base;
  idx[1] = base + 1;
  idx[2] = base + 2;
  idx[3] = base;
  idx[4] = base + 2;
  idx[5] = base + 3;
  run.vertexCount += 4;
  run.indexCount += 6;
  return *reinterpret_cast<const GpuVertex(*)[4]>(vertices_.data() + first);
}

// Moves the lone rectangle into the lists, where further geometry can follow it. Its run needs no
// change, having been counted when the rectangle was recorded.
void DrawCapture::spill() {
  if (!oneRect_) return;
  oneRect_ = false;
  vertices_.assign(std::begin(rect_), std::end(rect_));
  indices_.assign({0, 1, 2, 0, 2, 3});
}

void DrawCapture::quad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv,
                       Color tint) {
  spill();
  scratch_.start(draw);
  scratch_.appendQuad(draw, pos, uv, tint);
  take();
}

void DrawCapture::triangles(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                            std::span<const int> indices) {
  spill();
  scratch_.start(draw);
  scratch_.append(draw, vertices, indices);
  take();
}

// Moves the scratch batch's output into the capture, shifting its indices past the vertices the
// run already holds: with 4 there, index 2 becomes 6. A batch without indices adds no run.
void DrawCapture::take() {
  const auto v = scratch_.vertices();
  const auto idx = scratch_.indices();
  if (!idx.empty()) {
    Run& run = runFor(scratch_.texture(), scratch_.blend(), scratch_.clip());
    const int base = static_cast<int>(run.vertexCount);
    vertices_.insert(vertices_.end(), v.begin(), v.end());
    for (int i : idx) indices_.push_back(base + i);
    run.vertexCount += v.size();
    run.indexCount += idx.size();
  }
  scratch_.clear();
}

// Answers false for a rectangle still held in rect_, since the lists are empty then.
bool DrawCapture::isOneQuadInLists() const {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  return runCount_ == 1 && vertices_.size() == 4 && indices_.size() == 6 &&
         std::equal(indices_.begin(), indices_.end(), kQuad);
}

// The corner order matches the positions that DrawContext::quad passes, so each uv meets its own
// corner.
std::array<Vec2, 4> uvCorners(const Rect& uv) {
  return {Vec2{uv.xMin, uv.yMin}, Vec2{uv.xMax, uv.yMin}, Vec2{uv.xMax, uv.yMax}, Vec2{uv.xMin, uv.yMax}};
}

void DrawContext::quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const std::array<Vec2, 4>& uv) {
  if (texture && texture->isReleased()) return;
  const ColorBytes bytes = colorBytes_ ? *colorBytes_ : bytesOf(premultipliedUnit(color_));
  if (TriangleBatch* batch = renderer_.openBatch(); batch && batch->joins(texture, blend_, clip_)) {
    // The captured vertices are handed on to the batch, so the corners are transformed once for
    // both.
    if (capture_) {
      batch->appendVertices(capture_->rect(texture, blend_, clip_, toPixels_, bytes, rect, uv));
    } else {
      batch->appendRect(toPixels_, bytes, rect, uv);
    }
    return;
  }
  if (capture_) capture_->rect(texture, blend_, clip_, toPixels_, bytes, rect, uv);
  renderer_.drawQuad(
      {texture, blend_, clip_, prop_, color_, &toPixels_, colorBytes_},
      {Vec2{rect.xMin, rect.yMin}, Vec2{rect.xMax, rect.yMin}, Vec2{rect.xMax, rect.yMax}, Vec2{rect.xMin, rect.yMax}},
      uv, Color::white());
}

void DrawContext::quadPoints(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& pos,
                             const std::array<Vec2, 4>& uv, Color tint) {
  if (texture && texture->isReleased()) return;
  // The ready-made bytes stand for color_ alone, so they are passed on only when a white tint
  // leaves that colour unchanged.
  const TriangleDraw draw{
      texture, blend_, clip_, prop_, color_, &toPixels_, tint == Color::white() ? colorBytes_ : nullptr};
  if (capture_) capture_->quad(draw, pos, uv, tint);
  renderer_.drawQuad(draw, pos, uv, tint);
}

void DrawContext::triangles(const std::shared_ptr<Texture>& texture, const std::vector<LocalVertex>& vertices,
                            const std::vector<int>& indices) {
  emit(texture, vertices, indices, true);
}

void DrawContext::pixelTriangles(const std::shared_ptr<Texture>& texture, const std::vector<LocalVertex>& vertices,
                                 const std::vector<int>& indices) {
  // Without a transform the vertices are taken as being in target pixels already.
  emit(texture, vertices, indices, false);
}

void DrawContext::emit(const std::shared_ptr<Texture>& texture, std::span<const LocalVertex> vertices,
                       std::span<const int> indices, bool transform) {
  if (texture && texture->isReleased()) return;
  // Fewer than three indices cannot form a triangle, so neither the capture nor the renderer is
  // called.
  if (vertices.empty() || indices.size() < 3) return;
  const TriangleDraw draw{texture, blend_, clip_, prop_, color_, transform ? &toPixels_ : nullptr};
  if (capture_) capture_->triangles(draw, vertices, indices);
  renderer_.drawTriangles(draw, vertices, indices);
}

}  // namespace engine
