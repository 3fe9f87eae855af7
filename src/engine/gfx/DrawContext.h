#pragma once
// What a prop or deck draws into: the renderer and the transform, colour and blend of the draw.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/Affine2.h"
#include "engine/gfx/BlendMode.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TriangleBatch.h"

namespace engine {

class Prop;
class Texture;

// What a prop drew through a context while it was being kept: every draw, finished exactly as a
// back end's batch takes it, in runs of one texture, blend and clip.
class DrawCapture {
public:
  struct Run {
    const Texture* texture = nullptr;
    std::weak_ptr<Texture> ref;
    BlendMode blend;
    PixelRect clip;
    std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };

  void clear();
  // An upright rectangle under a transform, in one colour (TriangleBatch::appendRect); answers
  // its four finished vertices, for the batch to copy.
  const GpuVertex (&rect(const std::shared_ptr<Texture>& texture, BlendMode blend, PixelRect clip,
                         const Affine2& toPixels, ColorBytes color, const Rect& rect,
                         const std::array<Vec2, 4>& uv))[4];
  // A quad of local corners (TriangleBatch::appendQuad).
  void quad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv, Color tint);
  // Indexed triangles of local vertices (TriangleBatch::append).
  void triangles(const TriangleDraw& draw, std::span<const LocalVertex> vertices, std::span<const int> indices);

  bool empty() const { return runCount_ == 0; }
  // True when it is one quad, four vertices in corner order (what a sprite draws).
  bool isOneQuad() const { return oneRect_ || isOneQuadInLists(); }
  std::span<const Run> runs() const { return {runs_.data(), runCount_}; }
  std::span<const GpuVertex> vertices(const Run& run) const {
    if (oneRect_) return rect_;
    return {vertices_.data() + run.firstVertex, run.vertexCount};
  }
  // A run's indices, counted from its first vertex.
  std::span<const int> indices(const Run& run) const {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (oneRect_) return kQuad;
    return {indices_.data() + run.firstIndex, run.indexCount};
  }
  // The four vertices of a capture that is one quad.
  const GpuVertex* quadVertices() const { return oneRect_ ? rect_ : vertices_.data(); }

private:
  bool isOneQuadInLists() const;
  // Moves a first rectangle kept on its own into the lists, before anything else joins it.
  void spill();
  // Moves what the scratch batch holds into the run of its texture, blend and clip.
  void take();
  // The run that a draw of the texture, blend and clip goes into: the last one, or a new one.
  Run& runFor(const std::shared_ptr<Texture>& texture, BlendMode blend, PixelRect clip);

  TriangleBatch scratch_;
  // The first runCount_ are in use; the others wait to be used again, so that a capture made
  // anew of the same texture moves no reference count.
  std::vector<Run> runs_;
  std::size_t runCount_ = 0;
  std::vector<GpuVertex> vertices_;
  std::vector<int> indices_;
  // The first draw, when a rectangle (most props draw one and nothing else), is kept here rather
  // than in the lists, and moved there when another draw follows.
  GpuVertex rect_[4];
  bool oneRect_ = false;
};

// Turns local geometry into renderer triangles: positions through the local-to-pixel transform,
// colours multiplied by the draw colour and premultiplied.
class DrawContext {
public:
  // A context drawing into the renderer with the given local-to-pixel transform and colour.
  DrawContext(Renderer& renderer, const Affine2& toPixels, Color color, BlendMode blend, PixelRect clip,
              const Prop* prop)
      : renderer_(renderer), toPixels_(toPixels), color_(color), blend_(blend), clip_(clip), prop_(prop) {}

  // The local-to-pixel transform.
  const Affine2& toPixels() const { return toPixels_; }
  // The draw colour (the prop's colour with everything it inherits).
  Color color() const { return color_; }
  // The blend mode of the draw.
  BlendMode blend() const { return blend_; }
  // The renderer drawn into.
  Renderer& renderer() { return renderer_; }
  // Pixels per local unit along x and y (absolute), used for pixel-wide lines and points.
  Vec2 pixelScale() const;
  // The local rectangle that covers the clip area (the whole viewport), or none when the
  // transform is singular.
  std::optional<Rect> visibleLocalRect() const;
  // The drawing prop's own scale, which a stretch patch takes out again (1, 1 by default).
  Vec2 stretch() const { return stretch_; }
  void setStretch(Vec2 stretch) { stretch_ = stretch; }
  // The draw colour already clamped, premultiplied and in bytes (bytesOf), kept by the caller for
  // as long as the context draws; saves converting it for every quad.
  void setColorBytes(const ColorBytes* bytes) { colorBytes_ = bytes; }
  // Keeps what is drawn through this context (and its copies) in the capture as well.
  void setCapture(DrawCapture* capture) { capture_ = capture; }
  // The same context with the local-to-pixel transform replaced.
  DrawContext withTransform(const Affine2& toPixels) const;

  // Draws a quad: corners in order top-left, top-right, bottom-right, bottom-left of rect with the
  // given UV of each corner. A released texture draws nothing; no texture draws plain colour.
  void quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const std::array<Vec2, 4>& uv);
  // Draws a quad of local corner points with their UVs and one colour factor.
  void quadPoints(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& pos,
                  const std::array<Vec2, 4>& uv, Color tint = Color::white());
  // Draws indexed triangles of local vertices.
  void triangles(const std::shared_ptr<Texture>& texture, const std::vector<LocalVertex>& vertices,
                 const std::vector<int>& indices);
  // Draws indexed triangles whose positions are already in pixels (pen strokes of fixed pixel width).
  void pixelTriangles(const std::shared_ptr<Texture>& texture, const std::vector<LocalVertex>& vertices,
                      const std::vector<int>& indices);

private:
  void emit(const std::shared_ptr<Texture>& texture, std::span<const LocalVertex> vertices,
            std::span<const int> indices, bool transform);

  Renderer& renderer_;
  Affine2 toPixels_;
  Color color_;
  BlendMode blend_;
  PixelRect clip_;
  const Prop* prop_;
  Vec2 stretch_{1.0, 1.0};
  const ColorBytes* colorBytes_ = nullptr;
  DrawCapture* capture_ = nullptr;
};

// The UV corners of a texture rectangle (u0, v0)-(u1, v1) in quad corner order.
std::array<Vec2, 4> uvCorners(const Rect& uv);

}  // namespace engine
