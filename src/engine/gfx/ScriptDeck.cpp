/*
 * Runs a callback with a pen that turns shapes into untextured triangles. Lines and points are
 * widened after the transform, in target pixels, so the deck's scale doesn't change their
 * thickness; filled shapes are passed on in local units. Each draw makes a new pen, so colour and
 * widths don't carry over to the next.
 */
#include "engine/gfx/ScriptDeck.h"

#include <cmath>
#include <numbers>

namespace engine {

Pen::Pen(DrawContext& context) : context_(context) {}

// Gives each segment its own rectangle of two triangles. Four points make three segments when open
// and four when closed, where the modulo joins the last point to the first.
void Pen::stroke(const std::vector<Vec2>& points, bool closed) {
  if (points.size() < 2) return;
  const Affine2& m = context_.toPixels();
  double half = (width_ > 0.0 ? width_ : 1.0) * 0.5;
  std::vector<LocalVertex> vertices;
  std::vector<int> indices;
  std::size_t n = points.size();
  std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    Vec2 a = m.apply(points[i]);
    Vec2 b = m.apply(points[(i + 1) % n]);
    Vec2 d = b - a;
    double len = d.length();
    // Repeated points have no direction, and the divisions below need a length above zero.
    if (len == 0.0) continue;
    // From (0,0) to (10,0) at width 2, half is 1, normal is (0,1) and along is (1,0), so the
    // rectangle runs from (-1,-1) to (11,1).
    Vec2 normal{-d.y / len * half, d.x / len * half};
    Vec2 along = d / len * half;  // square caps so that corners of outlines close
    a -= along;
    b += along;
    int base = static_cast<int>(vertices.size());
    for (Vec2 p : {a + normal, b + normal, b - normal, a - normal}) vertices.push_back({p, {}, color_});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  context_.pixelTriangles(nullptr, vertices, indices);
}

void Pen::lines(const std::vector<Vec2>& points) { stroke(points, false); }

void Pen::loop(const std::vector<Vec2>& points) { stroke(points, true); }

// Only the centre is transformed, so a dot stays an upright square when the deck is rotated.
void Pen::points(const std::vector<Vec2>& points) {
  const Affine2& m = context_.toPixels();
  double half = (pointSize_ > 0.0 ? pointSize_ : 1.0) * 0.5;
  std::vector<LocalVertex> vertices;
  std::vector<int> indices;
  for (Vec2 local : points) {
    Vec2 p = m.apply(local);
    int base = static_cast<int>(vertices.size());
    for (Vec2 q : {Vec2{p.x - half, p.y - half}, Vec2{p.x + half, p.y - half}, Vec2{p.x + half, p.y + half},
                   Vec2{p.x - half, p.y + half}})
      vertices.push_back({q, {}, color_});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  context_.pixelTriangles(nullptr, vertices, indices);
}

void Pen::ray(Vec2 from, Vec2 direction) {
  Vec2 d = context_.toPixels().applyVector(direction);
  double len = d.length();
  if (len == 0.0) return;
  // Long enough, in pixels, to cross any target.
  Vec2 far = d / len * 100000.0;
  // The far end is found in pixels but goes back to local units, because stroke applies the
  // transform again.
  Affine2 inv = context_.toPixels().inverse();
  Vec2 end = inv.apply(context_.toPixels().apply(from) + far);
  stroke({from, end}, false);
}

void Pen::rect(const Rect& r) { loop({{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}}); }

void Pen::fillRect(const Rect& r) {
  std::vector<LocalVertex> v = {{{r.xMin, r.yMin}, {}, color_},
                                {{r.xMax, r.yMin}, {}, color_},
                                {{r.xMax, r.yMax}, {}, color_},
                                {{r.xMin, r.yMax}, {}, color_}};
  context_.triangles(nullptr, v, {0, 1, 2, 0, 2, 3});
}

namespace {
std::vector<Vec2> ellipsePoints(Vec2 c, double rx, double ry, int steps) {
  if (steps < 3) steps = 3;
  std::vector<Vec2> pts;
  pts.reserve(static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i) {
    // Steps of 4 give angles 0, 90, 180 and 270 degrees; the start isn't repeated, since loop
    // closes the outline itself.
    double a = 2.0 * std::numbers::pi * i / steps;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return pts;
}
}  // namespace

void Pen::circle(Vec2 center, double radius, int steps) { ellipse(center, radius, radius, steps); }

void Pen::fillCircle(Vec2 center, double radius, int steps) { fillEllipse(center, radius, radius, steps); }

void Pen::ellipse(Vec2 center, double xRadius, double yRadius, int steps) {
  loop(ellipsePoints(center, xRadius, yRadius, steps));
}

void Pen::fillEllipse(Vec2 center, double xRadius, double yRadius, int steps) {
  std::vector<Vec2> fan{center};
  auto rim = ellipsePoints(center, xRadius, yRadius, steps);
  fan.insert(fan.end(), rim.begin(), rim.end());
  // A fan doesn't close itself, so the first rim point comes again: 4 steps make 6 points and 4
  // triangles.
  fan.push_back(rim.front());
  fillFan(fan);
}

void Pen::fillFan(const std::vector<Vec2>& points) {
  if (points.size() < 3) return;
  std::vector<LocalVertex> v;
  v.reserve(points.size());
  for (Vec2 p : points) v.push_back({p, {}, color_});
  std::vector<int> indices;
  // Five points make the triangles 0 1 2, 0 2 3 and 0 3 4.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  context_.triangles(nullptr, v, indices);
}

std::shared_ptr<ScriptDeck> ScriptDeck::create(DrawFunction draw) {
  auto deck = std::make_shared<ScriptDeck>();
  deck->draw_ = std::move(draw);
  return deck;
}

std::optional<Rect> ScriptDeck::bounds(int) const { return rect_; }

void ScriptDeck::draw(DrawContext& context, int index) const {
  if (!draw_) return;
  Pen pen(context);
  draw_(pen, index);
}

}  // namespace engine
