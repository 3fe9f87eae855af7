/*
 * Reads and places the size, edges and colour of a prop. Each getter first tries the prop as a
 * DisplayObject and returns that class's own answer; another prop is measured from its bounds and
 * location. The setters work by moving the location and leave its z as it was.
 */
#include "cv/display/PropUtil.h"

#include <cmath>

#include "cv/display/DisplayObject.h"
#include "engine/gfx/Prop.h"

namespace cv {

namespace {
// A prop without bounds counts as an empty rectangle, so its size is 0 and its edges fall on its
// location.
engine::Rect boundsOf(const engine::Prop& p) { return p.getBounds().value_or(engine::Rect{}).normalized(); }
const DisplayObject* asObject(const engine::Prop& p) { return dynamic_cast<const DisplayObject*>(&p); }
}  // namespace

double PropUtil::getWidth(const engine::Prop& p) {
  if (auto* d = asObject(p)) return d->getWidth();
  return std::abs(boundsOf(p).width());
}

double PropUtil::getHeight(const engine::Prop& p) {
  if (auto* d = asObject(p)) return d->getHeight();
  return std::abs(boundsOf(p).height());
}

double PropUtil::getLeft(const engine::Prop& p) {
  if (auto* d = asObject(p)) return d->getLeft();
  // A prop 40 wide at x 100 has its left edge at 80.
  return p.getLoc().x - getWidth(p) / 2;
}

double PropUtil::getTop(const engine::Prop& p) {
  if (auto* d = asObject(p)) return d->getTop();
  return p.getLoc().y - getHeight(p) / 2;
}

double PropUtil::getRight(const engine::Prop& p) {
  if (auto* d = asObject(p)) return d->getRight();
  return getLeft(p) + getWidth(p);
}

double PropUtil::getBottom(const engine::Prop& p) {
  if (auto* d = asObject(p)) return d->getBottom();
  return getTop(p) + getHeight(p);
}

void PropUtil::setLeft(engine::Prop& p, double v) {
  // The own left edge sits at the location plus (bounds' left minus pivot).
  const double edge = boundsOf(p).xMin - p.getPiv().x;
  // With bounds from -20 to 20 and pivot 0, edge is -20, so setLeft(100) puts the location at 120.
  p.setLoc(v - edge, p.getLoc().y, p.getLocZ());
}

void PropUtil::setTop(engine::Prop& p, double v) {
  const double edge = boundsOf(p).yMin - p.getPiv().y;
  p.setLoc(p.getLoc().x, v - edge, p.getLocZ());
}

void PropUtil::setRight(engine::Prop& p, double v) { setLeft(p, v - getWidth(p)); }

void PropUtil::setBottom(engine::Prop& p, double v) { setTop(p, v - getHeight(p)); }

void PropUtil::setRGB(engine::Prop& p, double r, double g, double b) {
  engine::Color c = p.getColor();
  // 255 becomes 1.0 and 51 becomes 0.2; nothing is clamped here.
  p.setColor(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(b / 255.0), c.a);
}

void PropUtil::setRGBA(engine::Prop& p, double r, double g, double b, std::optional<double> a) {
  engine::Color c = p.getColor();
  // Unlike the colour components, a is not divided by 255.
  p.setColor(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(b / 255.0),
             a ? static_cast<float>(*a) : c.a);
}

}  // namespace cv
