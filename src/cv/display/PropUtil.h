#pragma once
// Geometry and colour accessors with centre-based positions, for any engine prop. On display
// objects they follow the class's own width, height and edges.
#include <optional>

#include "engine/core/Types.h"

namespace engine {
class Prop;
}

namespace cv {

class PropUtil {
public:
  // Absolute width and height of the prop's own bounds (0 without bounds).
  static double getWidth(const engine::Prop& p);
  static double getHeight(const engine::Prop& p);
  // The edges: location minus half the own width or height; right and bottom add the width or height.
  static double getLeft(const engine::Prop& p);
  static double getTop(const engine::Prop& p);
  static double getRight(const engine::Prop& p);
  static double getBottom(const engine::Prop& p);
  // Places the prop's own left (top) edge at v: x = v minus the bounds' left relative to the pivot.
  // Idempotent; on a scene (bounds from 0, no pivot) setLeft(0) keeps it at the origin.
  static void setLeft(engine::Prop& p, double v);
  static void setTop(engine::Prop& p, double v);
  // setLeft(v - width), setTop(v - height).
  static void setRight(engine::Prop& p, double v);
  static void setBottom(engine::Prop& p, double v);
  // Colour from components 0..255; alpha kept (setRGB) or given as a fraction (setRGBA).
  static void setRGB(engine::Prop& p, double r, double g, double b);
  static void setRGBA(engine::Prop& p, double r, double g, double b, std::optional<double> a = {});
};

}  // namespace cv
