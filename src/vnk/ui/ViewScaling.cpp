#include "vnk/ui/ViewScaling.h"

#include <algorithm>
#include <cmath>

#include "cv/display/Group.h"

namespace vnk {

namespace {

// Sizes are taken without their sign: an atlas sprite is drawn with a negated y scale, and a
// flipped object must neither have its height ignored nor be flipped back by a negative factor.
void scaleToCover(const VNK& vnk, cv::DisplayObject& object, double width, double height) {
  width = std::fabs(width);
  height = std::fabs(height);
  if (width == 0 || height == 0) return;
  double fx = vnk.getViewWidth() * vnk.GLOBAL_SCALE_X() / width;
  double fy = vnk.getViewHeight() * vnk.GLOBAL_SCALE_Y() / height;
  if (vnk.GLOBAL_SCALE_X() == 2) {
    fx /= 2;
    fy /= 2;
  }
  const double f = std::max(fx, fy);
  object.setScale(f, f);
}

}  // namespace

void scaleBackgroundToViewSize(const VNK& vnk, cv::DisplayObject& background) {
  const engine::Vec2 scl = background.getScl();
  scaleToCover(vnk, background, background.getWidth() * scl.x, background.getHeight() * scl.y);
}

void scaleGroupToViewSize(const VNK& vnk, cv::Group& group) {
  scaleToCover(vnk, group, group.getWidth(), group.getHeight());
}

}  // namespace vnk
