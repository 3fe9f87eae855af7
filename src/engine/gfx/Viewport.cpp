#include "engine/gfx/Viewport.h"

namespace engine {

Affine2 Viewport::worldToPixels() const {
  double w = pixels.w, h = pixels.h;
  double sw = scale.x != 0.0 ? scale.x : w;
  double sh = scale.y != 0.0 ? scale.y : -h;
  if (sw == 0.0 || sh == 0.0) return Affine2::scaling(0.0, 0.0);
  // World to normalised (-1..1, y up), then to pixels (y down).
  double cx = pixels.x + w * 0.5 + offset.x * w * 0.5;
  double cy = pixels.y + h * 0.5 - offset.y * h * 0.5;
  return {w / sw, 0.0, 0.0, -h / sh, cx, cy};
}

}  // namespace engine
