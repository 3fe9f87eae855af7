/*
 * Feeds the numeric touch functions with values read from a layer or object: scale, size and
 * location.
 */
#include "vnk/ui/TouchConversion.h"

#include "cv/display/DisplayObject.h"
#include "cv/display/Layer.h"
#include "vnk/Utilities.h"

namespace vnk {

double convertTouchPosX(const VNK& vnk, double x, const cv::Layer* layer, LayerShift shift) {
  // Without a layer the given shift is ignored as well.
  if (layer == nullptr) return convertTouchPosX(vnk, x, 1.0, 0.0);
  return convertTouchPosX(vnk, x, layer->getScl().x, shift.adjustX);
}

double convertTouchPosY(const VNK& vnk, double y, const cv::Layer* layer, LayerShift shift) {
  // As for x, but with the layer's y scale and adjustY.
  if (layer == nullptr) return convertTouchPosY(vnk, y, 1.0, 0.0);
  return convertTouchPosY(vnk, y, layer->getScl().y, shift.adjustY);
}

bool isTouchAtObject(const cv::DisplayObject& object, double x, double y) {
  const engine::Vec2 at = object.getLoc();
  return isTouchAtObjectEx(object.getWidth(), object.getHeight(), at.x, at.y, x, y);
}

}  // namespace vnk
