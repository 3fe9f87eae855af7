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

namespace engine {

class Prop;
class Texture;

// What a prop drew through a context while it was being kept: its first quad, finished, and
// whether it drew that one quad alone.
struct DrawnQuad {
  GpuVertex vertices[4];
  const Texture* texture = nullptr;
  int quads = 0;       // quads drawn
  bool other = false;  // anything but a quad was drawn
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
  // Keeps the quads drawn through this context (and its copies) in the capture as well.
  void setCapture(DrawnQuad* capture) { capture_ = capture; }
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
  DrawnQuad* capture_ = nullptr;
};

// The UV corners of a texture rectangle (u0, v0)-(u1, v1) in quad corner order.
std::array<Vec2, 4> uvCorners(const Rect& uv);

}  // namespace engine
