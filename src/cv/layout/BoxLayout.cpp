/*
 * Stacks a group's counted children along one axis, aligns them across the other and sizes the
 * group to hold them. update checks the direction and alignments, then stack measures with
 * stackSize, resizes the group and walks the children in order to place their centres.
 * getLayoutSize shares that measuring but moves nothing. The setters only store values, which take
 * effect at the next update.
 */
#include "cv/layout/BoxLayout.h"

#include <algorithm>
#include <cmath>

#include "cv/display/Group.h"

namespace cv {

void BoxLayout::apply(const BoxLayoutDef& def) {
  if (def.direction) setDirection(*def.direction);
  setAlign(def.horizontalAlign, def.verticalAlign);
  padding_ = def.padding;
  setGap(def.horizontalGap, def.verticalGap);
  w_ = def.w;
  h_ = def.h;
}

engine::Result<> BoxLayout::update(Group& parent) {
  // What was set is checked here, before anything moves.
  if (direction_ != DIRECTION_VERTICAL && direction_ != DIRECTION_HORIZOTAL) return engine::fail(NOT_FOUND_DIRECTION);
  // Both alignments are needed whatever the direction, because stack calls childOffset for the
  // main and the cross axis and childOffset dereferences them unchecked.
  if (!horizotalAlign_ || !verticalAlign_) return engine::fail(NOT_FOUND_DIRECTION);
  stack(parent, direction_ == DIRECTION_VERTICAL ? Axis::Y : Axis::X);
  return {};
}

// The size does not depend on the alignments, so a layout that update refuses for a missing
// alignment still answers one here.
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
BoxLayout::Axis crossOf(BoxLayout::Axis main) {
  return main == BoxLayout::Axis::X ? BoxLayout::Axis::Y : BoxLayout::Axis::X;
}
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
    // The same filter as in stack; the two must agree, or the measured length would not match the
    // children placed.
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    length += along(size, main) + gap;
    breadth = std::max(breadth, along(size, cross));
    any = true;
  }
  // Each counted child added a gap after itself, so the last one is taken back: lengths 10, 20 and
  // 30 with gap 5 and no padding give 75 - 5 = 70. With no counted child no gap was added, and the
  // padding alone remains.
  if (any) length -= gap;  // n children are separated by n - 1 gaps
  return onAxes(main, length, breadth);
}

engine::Vec2 BoxLayout::getVerticalLayoutSize(const Children& children) const { return stackSize(children, Axis::Y); }
engine::Vec2 BoxLayout::getHorizotalLayoutSize(const Children& children) const { return stackSize(children, Axis::X); }

namespace {
// Both axes' alignments as where they put a child: the start, the centre or the end.
enum class Place { Start, Centre, End };
// Mapping both alignment types to Place lets childOffset use one set of formulas for the two axes.
Place placeOf(engine::TextBox::Align a) {
  return a == engine::TextBox::Align::Left     ? Place::Start
         : a == engine::TextBox::Align::Center ? Place::Centre
                                               : Place::End;
}
Place placeOf(engine::TextBox::VAlign a) {
  return a == engine::TextBox::VAlign::Top      ? Place::Start
         : a == engine::TextBox::VAlign::Center ? Place::Centre
                                                : Place::End;
}
}  // namespace

double BoxLayout::childOffset(Axis axis, double parentLength, double childLength) const {
  const bool x = axis == Axis::X;
  const Place place = x ? placeOf(*horizotalAlign_) : placeOf(*verticalAlign_);
  const double before = x ? padding_.left : padding_.top;
  const double after = x ? padding_.right : padding_.bottom;
  // The free space. With lengths 100 and 40, paddings 10 before and 4 after, Start gives 10,
  // Centre floor((60 + 10 - 4) / 2) = 33 and End 60 - 4 = 56, all before the shift in the return.
  const double diff = parentLength - childLength;
  double at = before;
  if (place == Place::Centre) at = std::floor((diff + before - after) / 2);
  if (place == Place::End) at = diff - after;
  // Moves the origin from the near edge of the reference area to its centre. Half the reference
  // size is used, not half of parentLength: with a reference of 100 the 33 above becomes -17, and
  // with 0 nothing shifts.
  return at - (x ? w_ : h_) / 2;
}

engine::Result<double> BoxLayout::getChildX(double parentWidth, double childWidth) const {
  // Only this axis's alignment is checked, since childOffset reads no other.
  if (!horizotalAlign_) return engine::fail(NOT_FOUND_DIRECTION);
  return childOffset(Axis::X, parentWidth, childWidth);
}
engine::Result<double> BoxLayout::getChildY(double parentHeight, double childHeight) const {
  if (!verticalAlign_) return engine::fail(NOT_FOUND_DIRECTION);
  return childOffset(Axis::Y, parentHeight, childHeight);
}

void BoxLayout::stack(Group& parent, Axis main) {
  const Axis cross = crossOf(main);
  // The local list keeps the children alive and the loop's iterators valid even if setSize or
  // setPos leads to a change in the group.
  const Children children = parent.getChildren();
  const engine::Vec2 content = stackSize(children, main);
  // The larger of need and reference on each axis; the placing below works from this, not from the
  // size the group reports.
  const engine::Vec2 room{std::max(content.x, w_), std::max(content.y, h_)};
  if (parentResizable_) parent.setSize(room.x, room.y);
  // The run of children starts where its alignment puts it; each child is centred across.
  double at = childOffset(main, along(room, main), along(content, main));
  for (const auto& c : children) {
    if (!isCounted(*c)) continue;
    const engine::Vec2 size = scaledSize(*c);
    // at holds the child's near edge here; half its length leads to the centre, and the other half
    // plus the gap to the next edge. From -50, lengths 20 and 30 with gap 5 get centres -40 and
    // -10.
    at += along(size, main) / 2;
    // childOffset answers a near edge, so half the child's breadth is added to reach the centre
    // that setPos is given.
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

void BoxLayout::setAlign(std::optional<Align> horizotalAlign, std::optional<VAlign> verticalAlign) {
  // Unlike in setPadding, an absent argument replaces the stored value instead of keeping it.
  horizotalAlign_ = horizotalAlign;
  verticalAlign_ = verticalAlign;
}

void BoxLayout::setGap(double horizotalGap, double verticalGap) {
  horizotalGap_ = horizotalGap;
  verticalGap_ = verticalGap;
}

void BoxLayout::setDirection(const std::string& direction) { direction_ = direction; }

}  // namespace cv
