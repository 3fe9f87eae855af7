/*
 * Records drawing calls as a list of commands and replays them in order each time the deck asks
 * for a drawing. Each drawing or pen method adds one closure through add and returns the object,
 * so calls can be chained. Coordinates that are given are fixed at the call, while shapes without
 * them read the object's size at replay and so follow a later setSize. Pen colour, width and point
 * size are commands too, and affect only what comes after them in the list.
 */
#include "cv/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gfx/ScriptDeck.h"

namespace cv {

using engine::Vec2;

namespace {

// The engine's pen behind the drawing interface.
class EnginePen : public GraphicsPen {
public:
  explicit EnginePen(engine::Pen& pen) : pen_(pen) {}
  void setColor(engine::Color c) override { pen_.setColor(c); }
  void setWidth(double w) override { pen_.setWidth(w); }
  void setPointSize(double s) override { pen_.setPointSize(s); }
  void lines(const std::vector<Vec2>& p) override { pen_.lines(p); }
  void points(const std::vector<Vec2>& p) override { pen_.points(p); }
  void ray(Vec2 from, Vec2 dir) override { pen_.ray(from, dir); }
  void rect(const engine::Rect& r) override { pen_.rect(r); }
  void fillRect(const engine::Rect& r) override { pen_.fillRect(r); }
  void circle(Vec2 c, double r, int steps) override { pen_.circle(c, r, steps); }
  void fillCircle(Vec2 c, double r, int steps) override { pen_.fillCircle(c, r, steps); }
  void ellipse(Vec2 c, double rx, double ry, int steps) override { pen_.ellipse(c, rx, ry, steps); }
  void fillEllipse(Vec2 c, double rx, double ry, int steps) override { pen_.fillEllipse(c, rx, ry, steps); }
  void fillFan(const std::vector<Vec2>& p) override { pen_.fillFan(p); }

private:
  // Held by reference: an adapter is valid only during the draw callback that made it.
  engine::Pen& pen_;
};

// Pairs up x and y; a lone last number is dropped, so {1, 2, 3, 4, 5} gives (1, 2) and (3, 4).
// Testing i + 1 also keeps an empty list from wrapping below zero.
std::vector<Vec2> pointsOf(const std::vector<double>& coords) {
  std::vector<Vec2> out;
  for (std::size_t i = 0; i + 1 < coords.size(); i += 2) out.push_back({coords[i], coords[i + 1]});
  return out;
}

// Guards the dereferences in the drawing methods: one missing value is enough to choose the form
// that follows the object's size.
bool all(std::initializer_list<std::optional<double>> values) {
  return std::all_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
}

// The points of an arc about (cx, cy) from s to e degrees, both ends included.
void appendArc(std::vector<Vec2>& out, double cx, double cy, double rw, double rh, double s, double e, int steps) {
  // Steps divides the sweep, so it must be above 0. From 180 to 270 in 3 steps each is 30 degrees,
  // giving four points: 180, 210, 240 and 270.
  const double step = (e - s) / steps;
  for (int i = 0; i <= steps; ++i) {
    const double a = (s + step * i) * std::numbers::pi / 180.0;
    // The sine is subtracted because y grows downwards here, so 90 degrees points to the top.
    out.push_back({cx + rw * std::cos(a), cy - rh * std::sin(a)});
  }
}

}  // namespace

std::shared_ptr<Graphics> Graphics::create(Framework& framework, const GraphicsDef& def) {
  return make<Graphics>(framework, def);
}

// The deck has to exist before setSize, which writes to it. Layer and parent come last, so the
// object joins them with its deck and size in place.
void Graphics::init(const GraphicsDef& def) {
  DisplayObject::init();
  deck_ = engine::ScriptDeck::create();
  // Empty until a size is given; a definition with only a width leaves the height as it is here.
  deck_->setRect({0, 0, 0, 0});
  // The deck holds the drawing weakly: the drawing owns the deck.
  std::weak_ptr<engine::Prop> weak = shared_from_this();
  deck_->setDrawFunction([weak](engine::Pen& pen, int) {
    // The deck may outlive the drawing; then the lock fails and nothing is drawn.
    auto self = std::static_pointer_cast<Graphics>(weak.lock());
    if (!self) return;
    EnginePen adapter(pen);
    self->replay(adapter);
  });
  // The commands and the size are all it draws from: each of their changes says so.
  deck_->drawsAlike();
  setDeck(deck_);
  if (def.width || def.height) setSize(def.width, def.height);
  if (def.layer) setLayer(def.layer);
  if (def.parent) setParent(def.parent);
}

// A missing side keeps its current value, and both are read before the rect is replaced. The pivot
// goes to the middle, (50, 20) for 100 by 40, so the location is the centre while commands still
// count from the top left corner. Shapes that follow the size now look different, hence the change
// notice.
void Graphics::setSize(std::optional<double> width, std::optional<double> height) {
  const double w = width.value_or(getWidth()), h = height.value_or(getHeight());
  deck_->setRect({0, 0, w, h});
  setPiv(w / 2, h / 2);
  changed();
}

// Nothing is drawn here; the command waits for the next replay, and changed reports that the
// drawing is no longer the same.
Graphics& Graphics::add(Command command) {
  commands_.push_back(std::move(command));
  changed();
  return *this;
}

// Starts from a white pen of width 1 and point size 1, so settings left by an earlier drawing or
// replay do not leak in. With no commands the pen is not touched.
void Graphics::replay(GraphicsPen& pen) const {
  if (commands_.empty()) return;
  pen.setColor(engine::Color::white());
  pen.setWidth(1);
  pen.setPointSize(1);
  for (const auto& c : commands_) c(pen, *this);
}

// x and y are the corner of the circle's box, not its centre: x 10, y 20, r 5 draws about (15,
// 25). Without all three, the radius is half the shorter side and the circle sits against the top
// left corner; at 100 by 40 that is radius 20 about (20, 20).
Graphics& Graphics::drawCircle(Opt x, Opt y, Opt r, OptInt steps) {
  if (all({x, y, r}))
    return add([=](GraphicsPen& p, const Graphics&) {
      p.circle({*x + *r, *y + *r}, *r, steps.value_or(DEFAULT_STEPS));
    });
  return add([](GraphicsPen& p, const Graphics& g) {
    const double rad = std::min(g.getWidth(), g.getHeight()) / 2;
    p.circle({rad, rad}, rad, 360);
  });
}

// As with the circle, x and y are the corner of the box, so x 10 with xRad 30 centres at 40. The
// form without them fills the object's whole box.
Graphics& Graphics::drawEllipse(Opt x, Opt y, Opt xRad, Opt yRad, OptInt steps) {
  const int n = steps.value_or(DEFAULT_STEPS);
  if (all({x, y, xRad, yRad}))
    return add([=](GraphicsPen& p, const Graphics&) { p.ellipse({*x + *xRad, *y + *yRad}, *xRad, *yRad, n); });
  return add([n](GraphicsPen& p, const Graphics& g) {
    p.ellipse({g.getWidth() / 2, g.getHeight() / 2}, g.getWidth() / 2, g.getHeight() / 2, n);
  });
}

// The points are paired once, at the call, and the command owns them.
Graphics& Graphics::drawLine(std::vector<double> coords) {
  return add([pts = pointsOf(coords)](GraphicsPen& p, const Graphics&) { p.lines(pts); });
}

Graphics& Graphics::drawPoints(std::vector<double> coords) {
  return add([pts = pointsOf(coords)](GraphicsPen& p, const Graphics&) { p.points(pts); });
}

// The second pair is a direction, not an end point; the form without values runs from the top left
// corner along the diagonal.
Graphics& Graphics::drawRay(Opt x, Opt y, Opt dx, Opt dy) {
  if (all({x, y, dx, dy})) return add([=](GraphicsPen& p, const Graphics&) { p.ray({*x, *y}, {*dx, *dy}); });
  return add([](GraphicsPen& p, const Graphics& g) { p.ray({0, 0}, {g.getWidth(), g.getHeight()}); });
}

// Takes two corners, not a size: (10, 10, 30, 20) is 20 wide and 10 high.
Graphics& Graphics::drawRect(Opt x0, Opt y0, Opt x1, Opt y1) {
  if (all({x0, y0, x1, y1})) return add([=](GraphicsPen& p, const Graphics&) { p.rect({*x0, *y0, *x1, *y1}); });
  return add([](GraphicsPen& p, const Graphics& g) { p.rect({0, 0, g.getWidth(), g.getHeight()}); });
}

// The outline is computed once, at the call, so replays only draw it; it does not follow the
// object's size.
Graphics& Graphics::drawRoundRect(double x0, double y0, double x1, double y1, double rw, double rh, int steps) {
  return add([path = roundRectPath(x0, y0, x1, y1, rw, rh, steps)](GraphicsPen& p, const Graphics&) { p.lines(path); });
}

Graphics& Graphics::fillCircle(Opt x, Opt y, Opt r, OptInt steps) {
  const int n = steps.value_or(DEFAULT_STEPS);
  if (all({x, y, r})) return add([=](GraphicsPen& p, const Graphics&) { p.fillCircle({*x + *r, *y + *r}, *r, n); });
  return add([n](GraphicsPen& p, const Graphics& g) {
    const double rad = std::min(g.getWidth(), g.getHeight()) / 2;
    p.fillCircle({rad, rad}, rad, n);
  });
}

// Places the ellipse by the same rules as drawEllipse, so a fill and an outline with equal
// arguments match.
Graphics& Graphics::fillEllipse(Opt x, Opt y, Opt xRad, Opt yRad, OptInt steps) {
  const int n = steps.value_or(DEFAULT_STEPS);
  if (all({x, y, xRad, yRad}))
    return add([=](GraphicsPen& p, const Graphics&) { p.fillEllipse({*x + *xRad, *y + *yRad}, *xRad, *yRad, n); });
  return add([n](GraphicsPen& p, const Graphics& g) {
    p.fillEllipse({g.getWidth() / 2, g.getHeight() / 2}, g.getWidth() / 2, g.getHeight() / 2, n);
  });
}

Graphics& Graphics::fillFan(std::vector<double> coords) {
  return add([pts = pointsOf(coords)](GraphicsPen& p, const Graphics&) { p.fillFan(pts); });
}

Graphics& Graphics::fillRect(Opt x0, Opt y0, Opt x1, Opt y1) {
  if (all({x0, y0, x1, y1})) return add([=](GraphicsPen& p, const Graphics&) { p.fillRect({*x0, *y0, *x1, *y1}); });
  return add([](GraphicsPen& p, const Graphics& g) { p.fillRect({0, 0, g.getWidth(), g.getHeight()}); });
}

// A fan fills from a single point, so the shape is cut into pieces that are filled one by one.
Graphics& Graphics::fillRoundRect(double x0, double y0, double x1, double y1, double rw, double rh, int steps) {
  return add([fans = roundRectFans(x0, y0, x1, y1, rw, rh, steps)](GraphicsPen& p, const Graphics&) {
    for (const auto& fan : fans) p.fillFan(fan);
  });
}

// Components are fractions, taken as given without scaling from 0..255 or clamping.
Graphics& Graphics::setPenColor(double r, double g, double b, double a) {
  const engine::Color c{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)};
  return add([c](GraphicsPen& p, const Graphics&) { p.setColor(c); });
}

Graphics& Graphics::setPenWidth(double width) {
  return add([width](GraphicsPen& p, const Graphics&) { p.setWidth(width); });
}

Graphics& Graphics::setPointSize(double size) {
  return add([size](GraphicsPen& p, const Graphics&) { p.setPointSize(size); });
}

// Drops the pen settings along with the shapes, so whatever is added next starts from the replay
// defaults.
Graphics& Graphics::clear() {
  commands_.clear();
  changed();
  return *this;
}

// Walks down the left side, along the bottom, up the right side and back along the top, with a
// quarter arc at each corner. For (0, 0, 100, 50) with radii 10, leaving the small offset aside,
// the left side runs from y 10 to 40 and the first arc leads from (0, 40) to (10, 50). The offset
// shifts the left and top edges.
std::vector<Vec2> Graphics::roundRectPath(double x0, double y0, double x1, double y1, double rw, double rh, int steps) {
  const double o = ADJUST_OFFSET;
  if (rw == 0 || rh == 0) return {{x0 + o, y0 + o}, {x0 + o, y1}, {x1, y1}, {x1, y0 + o}, {x0, y0}};
  std::vector<Vec2> path{{x0 + o, y0 + rh}, {x0 + o, y1 - rh}};
  appendArc(path, x0 + rw + o, y1 - rh, rw, rh, 180, 270, steps);
  path.push_back({x0 + rw, y1});
  path.push_back({x1 - rw, y1});
  appendArc(path, x1 - rw, y1 - rh, rw, rh, 270, 360, steps);
  path.push_back({x1, y1 - rh});
  path.push_back({x1, y0 + rh});
  appendArc(path, x1 - rw, y0 + rh + o, rw, rh, 0, 90, steps);
  path.push_back({x1 - rw, y0 + o});
  path.push_back({x0 + rw, y0 + o});
  appendArc(path, x0 + rw + o, y0 + rh + o, rw, rh, 90, 180, steps);
  return path;
}

std::vector<std::vector<Vec2>> Graphics::roundRectFans(double x0, double y0, double x1, double y1, double rw, double rh,
                                                       int steps) {
  // Without a radius on either axis there are no corners to round, and one rectangle is enough.
  if (rw == 0 || rh == 0) return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
  // A full-height middle column and two side strips that stop short of the corners. For (0, 0,
  // 100, 50) with radii 10 the column spans x 10 to 90, and the strips y 10 to 40. Radii up to
  // half the sides keep the pieces from overlapping.
  std::vector<std::vector<Vec2>> fans{
      {{x0 + rw, y0}, {x1 - rw, y0}, {x1 - rw, y1}, {x0 + rw, y1}},
      {{x0, y0 + rh}, {x0 + rw, y0 + rh}, {x0 + rw, y1 - rh}, {x0, y1 - rh}},
      {{x1 - rw, y0 + rh}, {x1, y0 + rh}, {x1, y1 - rh}, {x1 - rw, y1 - rh}},
  };
  auto corner = [&](double cx, double cy, double s, double e) {
    // The arc's centre comes first, as the point the fan's triangles share.
    std::vector<Vec2> fan{{cx, cy}};
    appendArc(fan, cx, cy, rw, rh, s, e, steps);
    fans.push_back(fan);
  };
  // The sweeps follow appendArc's angles: 90 to 180 is the top left quarter, and 270 to 360 the
  // bottom right.
  corner(x0 + rw, y0 + rh, 90, 180);
  corner(x1 - rw, y0 + rh, 0, 90);
  corner(x1 - rw, y1 - rh, 270, 360);
  corner(x0 + rw, y1 - rh, 180, 270);
  return fans;
}

// Adds no names of its own: the drawing methods cannot be reached by name through this.
bool Graphics::callSetter(const std::string& name, std::span<const Value> args) {
  return DisplayObject::callSetter(name, args);
}

}  // namespace cv
