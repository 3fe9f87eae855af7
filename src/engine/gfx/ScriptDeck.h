#pragma once
// A deck whose drawing is a callback: the callback draws shapes with a pen in local units.
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/Deck.h"

namespace engine {

// The pen handed to a script deck's callback. Line widths and point sizes are in pixels; shape
// coordinates are in the deck's local units.
class Pen {
public:
  explicit Pen(DrawContext& context);

  // Sets the pen colour (straight, 0..1); it multiplies the draw colour of the prop.
  void setColor(Color color) { color_ = color; }
  Color color() const { return color_; }
  // Sets the width of lines in pixels.
  void setWidth(double pixels) { width_ = pixels; }
  double width() const { return width_; }
  // Sets the size of points in pixels.
  void setPointSize(double pixels) { pointSize_ = pixels; }
  double pointSize() const { return pointSize_; }

  // An open polyline through the points.
  void lines(const std::vector<Vec2>& points);
  // A closed polyline through the points.
  void loop(const std::vector<Vec2>& points);
  // A square dot of the point size at each point.
  void points(const std::vector<Vec2>& points);
  // A line from the point in the direction, long enough to leave any view.
  void ray(Vec2 from, Vec2 direction);
  // The outline of a rectangle.
  void rect(const Rect& r);
  // A filled rectangle.
  void fillRect(const Rect& r);
  // The outline of a circle of the given segments.
  void circle(Vec2 center, double radius, int steps);
  // A filled circle of the given segments.
  void fillCircle(Vec2 center, double radius, int steps);
  // The outline of an ellipse.
  void ellipse(Vec2 center, double xRadius, double yRadius, int steps);
  // A filled ellipse.
  void fillEllipse(Vec2 center, double xRadius, double yRadius, int steps);
  // A filled triangle fan: the first point is the hub, each next pair makes a triangle.
  void fillFan(const std::vector<Vec2>& points);

  // The context drawn into.
  DrawContext& context() { return context_; }

private:
  void stroke(const std::vector<Vec2>& points, bool closed);

  DrawContext& context_;
  Color color_;
  double width_ = 1.0;
  double pointSize_ = 1.0;
};

class ScriptDeck : public Deck {
public:
  // The drawing callback: the pen starts with white colour, width 1 and point size 1, and the
  // entry index drawn.
  using DrawFunction = std::function<void(Pen& pen, int index)>;

  // A script deck with the callback (may be none: it draws nothing).
  static std::shared_ptr<ScriptDeck> create(DrawFunction draw = nullptr);

  // Sets the callback.
  void setDrawFunction(DrawFunction draw) { draw_ = std::move(draw); }
  // Says that the callback draws the same for the same context until its owner calls changed()
  // on every prop that draws the deck (or DrawEpoch advances), so that they may keep what they
  // drew; by default a script may draw differently every frame. A new callback or rectangle is
  // such a change too.
  void drawsAlike() { setRepeatsItsDraws(); }
  // Sets the local rectangle (the bounds).
  void setRect(const Rect& rect) { rect_ = rect; }
  const Rect& rect() const { return rect_; }

  std::optional<Rect> bounds(int index) const override;
  void draw(DrawContext& context, int index) const override;

private:
  DrawFunction draw_;
  Rect rect_{0.0, 0.0, 0.0, 0.0};
};

}  // namespace engine
