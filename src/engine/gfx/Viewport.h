#pragma once
// The mapping from a layer's world units to a pixel rectangle of the render target.
#include "engine/core/Types.h"
#include "engine/gfx/Affine2.h"
#include "engine/gfx/Renderer.h"

namespace engine {

// The viewport spans scale.x world units across its pixel width and scale.y down its pixel height,
// centred on the world origin. A negative y scale makes world y grow downwards (the usual case);
// a negative x scale mirrors x. The offset moves the origin in units of half the viewport: (-1, 1)
// puts it at the top-left corner, (1, -1) at the bottom-right (x right, y up, as a fraction).
struct Viewport {
  PixelRect pixels{0, 0, 0, 0};
  Vec2 scale{0.0, 0.0};  // 0 means one world unit per pixel, y down
  Vec2 offset{0.0, 0.0};

  // The transform from world (after the camera) to target pixels.
  Affine2 worldToPixels() const;
};

}  // namespace engine
