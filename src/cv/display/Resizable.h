#pragma once
// Objects whose size can be set: a centred rectangle of the given width and height (classes with
// another geometry replace setSize).
#include <optional>

namespace cv {

class Resizable {
public:
  virtual ~Resizable() = default;
  // Sets the size; a missing side keeps (or, for textured objects, takes) its current value.
  virtual void setSize(std::optional<double> width, std::optional<double> height) = 0;
  // setSize with the current height.
  void setWidth(double width);
  // setSize with the current width.
  void setHeight(double height);
  // Always true.
  bool isResizable() const { return true; }
};

}  // namespace cv
