#pragma once
// Touch points from window pixels into a layer's world coordinates (origin at the centre, y down).
#include "vnk/VNK.h"

namespace cv {
class DisplayObject;
class Layer;
}  // namespace cv

namespace vnk {

// The shift a layer is drawn with, in world units (the game layer's adjustX and adjustY).
struct LayerShift {
  double adjustX = 0;
  double adjustY = 0;
};

// The world x of a window x on `layer` (none: scale 1, no shift): the offset from the screen
// centre times the profile's scale and the global scale, divided by the layer's x scale, less
// the layer's shift divided by that scale.
double convertTouchPosX(const VNK& vnk, double x, const cv::Layer* layer, LayerShift shift = {});
// The same for y.
double convertTouchPosY(const VNK& vnk, double y, const cv::Layer* layer, LayerShift shift = {});

// Whether (x, y) lies in the box of the object's own size (times GFX_SCALE) centred on its
// location, edges included.
bool isTouchAtObject(const cv::DisplayObject& object, double x, double y);

}  // namespace vnk
