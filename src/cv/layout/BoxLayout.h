#pragma once
// Stacks the counted children of a group in one column ("vertical") or one row ("horizotal",
// spelled so), with paddings, gaps and an alignment on each axis, and resizes the group to at
// least its reference size. Positions are centres relative to the group, whose reference area
// runs from (-w / 2, -h / 2) to (w / 2, h / 2), y down.
#include <optional>
#include <string>

#include "cv/layout/BaseLayout.h"
#include "engine/gfx/TextBox.h"

namespace cv {

// A box layout's definition, with the defaults of a fresh layout.
struct BoxLayoutDef {
  struct Padding {
    double left = 0, top = 0, right = 0, bottom = 0;
  };
  // "vertical" or "horizotal"; none keeps the class's own.
  std::optional<std::string> direction;
  // None: a name the axis does not know, which fails the first update.
  std::optional<engine::TextBox::Align> horizontalAlign = engine::TextBox::Align::Left;
  std::optional<engine::TextBox::VAlign> verticalAlign = engine::TextBox::VAlign::Top;
  Padding padding;
  double horizontalGap = 5;
  double verticalGap = 5;
  // The reference size the parent is kept at least as large as.
  double w = 0, h = 0;
};

class BoxLayout : public BaseLayout {
public:
  using Align = engine::TextBox::Align;
  using VAlign = engine::TextBox::VAlign;
  static constexpr const char* DIRECTION_VERTICAL = "vertical";
  static constexpr const char* DIRECTION_HORIZOTAL = "horizotal";
  // The refusal of an unknown direction or alignment.
  static constexpr const char* NOT_FOUND_DIRECTION = "Not found direction!";

  using Padding = BoxLayoutDef::Padding;
  // The axis children are stacked along (the other one they are aligned across).
  enum class Axis { X, Y };

  // A box layout from the definition.
  static std::shared_ptr<BoxLayout> create(const BoxLayoutDef& def = {}) { return makeFrom<BoxLayout>(def); }

  // Applies the definition's fields (an unknown direction or alignment fails the first update).
  void apply(const BoxLayoutDef& def);

  // Lays out the parent's children; a direction of a name the layout does not know, or an
  // alignment its axis does not know, fails here with "Not found direction!", before anything moves.
  engine::Result<> update(Group& parent) override;
  std::optional<engine::Vec2> getLayoutSize(const Children& children) const override;

  // Each side given replaces that side's padding; a side not given keeps its value.
  void setPadding(std::optional<double> left, std::optional<double> top = {}, std::optional<double> right = {},
                  std::optional<double> bottom = {});
  Padding getPadding() const { return padding_; }
  // Both alignments, stored as given (none: unknown, which fails the next update).
  void setAlign(std::optional<Align> horizotalAlign, std::optional<VAlign> verticalAlign);
  std::pair<std::optional<Align>, std::optional<VAlign>> getAlign() const { return {horizotalAlign_, verticalAlign_}; }
  void setGap(double horizotalGap, double verticalGap);
  std::pair<double, double> getGap() const { return {horizotalGap_, verticalGap_}; }
  // "vertical" or "horizotal", stored as given (another name fails the next update; the
  // layout size of such a layout is none).
  void setDirection(const std::string& direction);
  const std::string& getDirection() const { return direction_; }
  // The reference size read from the parameters w and h.
  engine::Vec2 getReferenceSize() const { return {w_, h_}; }

  // The left position of a child (or of the whole row) of that width in a parent of that width;
  // an unknown alignment fails with "Not found direction!".
  engine::Result<double> getChildX(double parentWidth, double childWidth) const;
  // The top position of a child (or of the whole column) of that height.
  engine::Result<double> getChildY(double parentHeight, double childHeight) const;

  // The size a column or a row of the counted children needs.
  engine::Vec2 getVerticalLayoutSize(const Children& children) const;
  engine::Vec2 getHorizotalLayoutSize(const Children& children) const;

protected:
  template <class T>
  static std::shared_ptr<T> makeFrom(const BoxLayoutDef& def) {
    auto layout = std::make_shared<T>();
    layout->apply(def);
    return layout;
  }
  // The one layout algorithm, over either axis: the size of the stack, and its placing.
  engine::Vec2 stackSize(const Children& children, Axis main) const;
  void stack(Group& parent, Axis main);

  std::string direction_ = DIRECTION_VERTICAL;

private:
  // Where a child (or the whole stack) of that length starts on the axis, by its alignment,
  // which must be known.
  double childOffset(Axis axis, double parentLength, double childLength) const;
  double gapAlong(Axis axis) const;
  double paddingAlong(Axis axis) const;

  std::optional<Align> horizotalAlign_ = Align::Left;
  std::optional<VAlign> verticalAlign_ = VAlign::Top;
  double horizotalGap_ = 5;
  double verticalGap_ = 5;
  Padding padding_;
  bool parentResizable_ = true;
  double w_ = 0;
  double h_ = 0;
};

}  // namespace cv
