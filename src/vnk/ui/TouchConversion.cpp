#include "vnk/ui/TouchConversion.h"

#include "cv/display/Layer.h"
#include "vnk/Utilities.h"

namespace vnk {

double convertTouchPosX(const VNK& vnk, double x, const cv::Layer* layer, LayerShift shift) {
  if (layer == nullptr) return convertTouchPosX(vnk, x, 1.0, 0.0);
  return convertTouchPosX(vnk, x, layer->getScl().x, shift.adjustX);
}

double convertTouchPosY(const VNK& vnk, double y, const cv::Layer* layer, LayerShift shift) {
  if (layer == nullptr) return convertTouchPosY(vnk, y, 1.0, 0.0);
  return convertTouchPosY(vnk, y, layer->getScl().y, shift.adjustY);
}

}  // namespace vnk
