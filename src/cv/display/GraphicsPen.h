#pragma once
// What a drawing's commands draw with: the engine's pen when the prop is drawn, a recorder in
// tests. Coordinates are the drawing's own (from (0, 0) to its size).
#include <vector>

#include "engine/core/Types.h"

namespace cv {

class GraphicsPen {
public:
  virtual ~GraphicsPen() = default;
  // The pen colour; the prop's own colour multiplies it when drawn.
  virtual void setColor(engine::Color color) = 0;
  virtual void setWidth(double width) = 0;
  virtual void setPointSize(double size) = 0;
  virtual void lines(const std::vector<engine::Vec2>& points) = 0;
  virtual void points(const std::vector<engine::Vec2>& points) = 0;
  virtual void ray(engine::Vec2 from, engine::Vec2 direction) = 0;
  virtual void rect(const engine::Rect& r) = 0;
  virtual void fillRect(const engine::Rect& r) = 0;
  virtual void circle(engine::Vec2 center, double radius, int steps) = 0;
  virtual void fillCircle(engine::Vec2 center, double radius, int steps) = 0;
  virtual void ellipse(engine::Vec2 center, double xRadius, double yRadius, int steps) = 0;
  virtual void fillEllipse(engine::Vec2 center, double xRadius, double yRadius, int steps) = 0;
  virtual void fillFan(const std::vector<engine::Vec2>& points) = 0;
};

}  // namespace cv
