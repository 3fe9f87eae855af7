#include "cv/layout/BoxLayout.h"

#include <algorithm>
#include <cmath>

#include "cv/core/Assert.h"
#include "cv/display/Group.h"

namespace cv {

void BoxLayout::initInternal(const ParamTable& params) {
  w_ = params.get("w").asNumber();
  h_ = params.get("h").asNumber();
}

void BoxLayout::apply(const BoxLayoutDef& def) {
  if (def.direction) setDirection(*def.direction);
  setAlign(def.horizontalAlign, def.verticalAlign);
  padding_ = def.padding;
  setGap(def.horizontalGap, def.verticalGap);
  w_ = def.w;
  h_ = def.h;
}

void BoxLayout::update(Group& parent) {
  // Names are kept as they were set and checked here, before anything moves.
  if (direction_ != DIRECTION_VERTICAL && direction_ != DIRECTION_HORIZOTAL) throw AssertionError(NOT_FOUND_DIRECTION);
  checkHorizotal(horizotalAlign_);
  checkVertical(verticalAlign_);
  stack(parent, direction_ == DIRECTION_VERTICAL ? Axis::Y : Axis::X);
}

std::optional<engine::Vec2> BoxLayout::getLayoutSize(const Children& children) const {
  if (direction_ == DIRECTION_VERTICAL) return stackSize(children, Axis::Y);
  if (direction_ == DIRECTION_HORIZOTAL) return stackSize(children, Axis::X);
  return std::nullopt;
}

namespace {
engine::Vec2 onAxes(BoxLayout::Axis main, double mainLength, double crossLength) {
  return main == BoxLayout::Axis::X ? engine::Vec2{mainLength, crossLength} : engine::Vec2{crossLength, mainLength};
}
double along(engine::Vec2 v, BoxLayout::Axis axis) { return axis == BoxLayout::Axis::X ? v.x : v.y; }
BoxLayout::Axis crossOf(BoxLayout::Axis main) { return main == BoxLayout::Axis::X ? BoxLayout::Axis::Y : BoxLayout::Axis::X; }
}  // namespace

double BoxLayout::gapAlong(Axis axis) const { return axis == Axis::X ? horizotalGap_ : verticalGap_; }

double BoxLayout::paddingAlong(Axis axis) const {
  return axis == Axis::X ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

engine::Vec2 BoxLayout::stackSize(const Children& children, Axis main) const {
  const Axis cross = crossOf(main);
  const double gap = gapAlong(main);
  double length = paddingAlong(main);
  double breadth = paddingAlong(cross);
  bool any = false;
  for (const auto& c : children) {
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    length += along(size, main) + gap;
    breadth = std::max(breadth, along(size, cross));
    any = true;
  }
  if (any) length -= gap;  // n children are separated by n - 1 gaps
  return onAxes(main, length, breadth);
}

engine::Vec2 BoxLayout::getVerticalLayoutSize(const Children& children) const { return stackSize(children, Axis::Y); }
engine::Vec2 BoxLayout::getHorizotalLayoutSize(const Children& children) const {
  return stackSize(children, Axis::X);
}

double BoxLayout::childOffset(Axis axis, double parentLength, double childLength) const {
  const bool x = axis == Axis::X;
  const std::string& align = x ? horizotalAlign_ : verticalAlign_;
  const double before = x ? padding_.left : padding_.top;
  const double after = x ? padding_.right : padding_.bottom;
  const double diff = parentLength - childLength;
  double at = 0;
  if (align == (x ? HORIZOTAL_LEFT : VERTICAL_TOP))
    at = before;
  else if (align == (x ? HORIZOTAL_CENTER : VERTICAL_CENTER))
    at = std::floor((diff + before - after) / 2);
  else if (align == (x ? HORIZOTAL_RIGHT : VERTICAL_BOTTOM))
    at = diff - after;
  else
    throw AssertionError(NOT_FOUND_DIRECTION);
  return at - (x ? w_ : h_) / 2;
}

double BoxLayout::getChildX(double parentWidth, double childWidth) const {
  return childOffset(Axis::X, parentWidth, childWidth);
}
double BoxLayout::getChildY(double parentHeight, double childHeight) const {
  return childOffset(Axis::Y, parentHeight, childHeight);
}

void BoxLayout::stack(Group& parent, Axis main) {
  const Axis cross = crossOf(main);
  const Children children = parent.getChildren();
  const engine::Vec2 content = stackSize(children, main);
  const engine::Vec2 room{std::max(content.x, w_), std::max(content.y, h_)};
  if (parentResizable_) parent.setSize(room.x, room.y);
  // The run of children starts where its alignment puts it; each child is centred across.
  double at = childOffset(main, along(room, main), along(content, main));
  for (const auto& c : children) {
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    at += along(size, main) / 2;
    const double across = childOffset(cross, along(room, cross), along(size, cross)) + along(size, cross) / 2;
    const engine::Vec2 pos = onAxes(main, at, across);
    c->setPos(pos.x, pos.y);
    at += along(size, main) / 2 + gapAlong(main);
  }
}

void BoxLayout::setPadding(std::optional<double> left, std::optional<double> top, std::optional<double> right,
                           std::optional<double> bottom) {
  padding_.left = left.value_or(padding_.left);
  padding_.top = top.value_or(padding_.top);
  padding_.right = right.value_or(padding_.right);
  padding_.bottom = bottom.value_or(padding_.bottom);
}

void BoxLayout::checkHorizotal(const std::string& align) const {
  if (align != HORIZOTAL_LEFT && align != HORIZOTAL_CENTER && align != HORIZOTAL_RIGHT)
    throw AssertionError(NOT_FOUND_DIRECTION);
}

void BoxLayout::checkVertical(const std::string& align) const {
  if (align != VERTICAL_TOP && align != VERTICAL_CENTER && align != VERTICAL_BOTTOM)
    throw AssertionError(NOT_FOUND_DIRECTION);
}

void BoxLayout::setAlign(const std::string& horizotalAlign, const std::string& verticalAlign) {
  horizotalAlign_ = horizotalAlign;
  verticalAlign_ = verticalAlign;
}

void BoxLayout::setGap(double horizotalGap, double verticalGap) {
  horizotalGap_ = horizotalGap;
  verticalGap_ = verticalGap;
}

void BoxLayout::setDirection(const std::string& direction) {
  direction_ = direction;
}

bool BoxLayout::callSetter(const std::string& name, std::span<const Value> args) {
  if (name == "setAlign") {
    setAlign(argAt(args, 0).isString() ? argAt(args, 0).asString() : horizotalAlign_,
             argAt(args, 1).isString() ? argAt(args, 1).asString() : verticalAlign_);
    return true;
  }
  if (name == "setPadding") {
    setPadding(optNumber(args, 0), optNumber(args, 1), optNumber(args, 2), optNumber(args, 3));
    return true;
  }
  if (name == "setGap") {
    setGap(optNumber(args, 0).value_or(horizotalGap_), optNumber(args, 1).value_or(verticalGap_));
    return true;
  }
  if (name == "setDirection") {
    setDirection(argAt(args, 0).asString());
    return true;
  }
  return BaseLayout::callSetter(name, args);
}

}  // namespace cv
