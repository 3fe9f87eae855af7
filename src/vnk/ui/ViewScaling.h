#pragma once
// Scaling of backgrounds so that they cover the whole visible world.
#include "vnk/VNK.h"

namespace cv {
class DisplayObject;
class Group;
}  // namespace cv

namespace vnk {

// Multiplies the object's scale on both axes by the larger of (visible world width / its scaled
// width) and (visible world height / its scaled height), both halved at global scale 2, so that
// it covers the visible world. Sizes count without their sign, so a flipped object keeps its
// flip and is scaled by its real extent. An object of no size is left alone.
void scaleBackgroundToViewSize(const VNK& vnk, cv::DisplayObject& background);
// The same for a group, from its own size without its scale.
void scaleGroupToViewSize(const VNK& vnk, cv::Group& group);

}  // namespace vnk
