/*
 * Sets one side through setSize, passing the other side's current value when the object is a
 * DisplayObject, since a sprite would fill a missing side from its texture.
 */
#include "cv/display/Resizable.h"

#include "cv/display/DisplayObject.h"

namespace cv {

void Resizable::setWidth(double width) {
  auto* d = dynamic_cast<DisplayObject*>(this);
  setSize(width, d ? std::optional<double>(d->getHeight()) : std::nullopt);
}

void Resizable::setHeight(double height) {
  auto* d = dynamic_cast<DisplayObject*>(this);
  setSize(d ? std::optional<double>(d->getWidth()) : std::nullopt, height);
}

}  // namespace cv
