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
  if (direction_ == DIRECTION_VERTICAL)
    updateVertical(parent);
  else if (direction_ == DIRECTION_HORIZOTAL)
    updateHorizotal(parent);
}

std::optional<engine::Vec2> BoxLayout::getLayoutSize(const Children& children) const {
  if (direction_ == DIRECTION_VERTICAL) return getVerticalLayoutSize(children);
  if (direction_ == DIRECTION_HORIZOTAL) return getHorizotalLayoutSize(children);
  return std::nullopt;
}

engine::Vec2 BoxLayout::getVerticalLayoutSize(const Children& children) const {
  double width = padding_.left + padding_.right;
  double height = padding_.top + padding_.bottom;
  bool any = false;
  for (const auto& c : children) {
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    height += size.y + verticalGap_;
    width = std::max(width, size.x);
    any = true;
  }
  if (any) height -= verticalGap_;  // n children are separated by n - 1 gaps
  return {width, height};
}

engine::Vec2 BoxLayout::getHorizotalLayoutSize(const Children& children) const {
  double width = padding_.left + padding_.right;
  double height = padding_.top + padding_.bottom;
  bool any = false;
  for (const auto& c : children) {
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    width += size.x + horizotalGap_;
    height = std::max(height, size.y);
    any = true;
  }
  if (any) width -= horizotalGap_;
  return {width, height};
}

double BoxLayout::getChildX(double parentWidth, double childWidth) const {
  const double diff = parentWidth - childWidth;
  double x = 0;
  if (horizotalAlign_ == HORIZOTAL_LEFT)
    x = padding_.left;
  else if (horizotalAlign_ == HORIZOTAL_CENTER)
    x = std::floor((diff + padding_.left - padding_.right) / 2);
  else if (horizotalAlign_ == HORIZOTAL_RIGHT)
    x = diff - padding_.right;
  else
    throw AssertionError(NOT_FOUND_DIRECTION);
  return x - w_ / 2;
}

double BoxLayout::getChildY(double parentHeight, double childHeight) const {
  const double diff = parentHeight - childHeight;
  double y = 0;
  if (verticalAlign_ == VERTICAL_TOP)
    y = padding_.top;
  else if (verticalAlign_ == VERTICAL_CENTER)
    y = std::floor((diff + padding_.top - padding_.bottom) / 2);
  else if (verticalAlign_ == VERTICAL_BOTTOM)
    y = diff - padding_.bottom;
  else
    throw AssertionError(NOT_FOUND_DIRECTION);
  return y - h_ / 2;
}

void BoxLayout::updateVertical(Group& parent) {
  const Children children = parent.getChildren();
  const engine::Vec2 content = getVerticalLayoutSize(children);
  const double parentWidth = std::max(content.x, w_);
  const double parentHeight = std::max(content.y, h_);
  if (parentResizable_) parent.setSize(parentWidth, parentHeight);
  double y = getChildY(parentHeight, content.y);
  for (const auto& c : children) {
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    y += size.y / 2;
    const double x = getChildX(parentWidth, size.x) + size.x / 2;
    c->setPos(x, y);
    y += size.y / 2 + verticalGap_;
  }
}

void BoxLayout::updateHorizotal(Group& parent) {
  const Children children = parent.getChildren();
  const engine::Vec2 content = getHorizotalLayoutSize(children);
  const double parentWidth = std::max(content.x, w_);
  const double parentHeight = std::max(content.y, h_);
  if (parentResizable_) parent.setSize(parentWidth, parentHeight);
  double x = getChildX(parentWidth, content.x);
  for (const auto& c : children) {
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    x += size.x / 2;
    const double y = getChildY(parentHeight, size.y) + size.y / 2;
    c->setPos(x, y);
    x += size.x / 2 + horizotalGap_;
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
  checkHorizotal(horizotalAlign);
  checkVertical(verticalAlign);
  horizotalAlign_ = horizotalAlign;
  verticalAlign_ = verticalAlign;
}

void BoxLayout::setGap(double horizotalGap, double verticalGap) {
  horizotalGap_ = horizotalGap;
  verticalGap_ = verticalGap;
}

void BoxLayout::setDirection(const std::string& direction) {
  if (direction != DIRECTION_VERTICAL && direction != DIRECTION_HORIZOTAL) throw AssertionError(NOT_FOUND_DIRECTION);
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
