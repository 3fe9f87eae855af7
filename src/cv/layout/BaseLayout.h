#pragma once
// The base of layouts: an object that places the children of a group (usually a component)
// when the group's layout is validated, and may resize the group to fit them; use T::create.
#include <memory>
#include <optional>
#include <vector>

#include "cv/lang/Object.h"
#include "engine/core/Result.h"
#include "engine/core/Types.h"

namespace cv {

class DisplayObject;
class Group;

class BaseLayout : public Object {
public:
  using Children = std::vector<std::shared_ptr<DisplayObject>>;

  ~BaseLayout() override = default;

  // A layout that places nothing.
  static std::shared_ptr<BaseLayout> create() { return std::make_shared<BaseLayout>(); }

  // Lays out the parent's children, or answers why it cannot; nothing in the base.
  virtual engine::Result<> update(Group& parent) { return {}; }
  // The size the children need; none in the base.
  virtual std::optional<engine::Vec2> getLayoutSize(const Children& children) const { return std::nullopt; }

  // Whether a layout places the child: the background shape of a component never, a component
  // only when it asks to be included, anything else always.
  static bool isCounted(const DisplayObject& child);
  // The child's size on each axis: its own size times the absolute value of its scale.
  static engine::Vec2 scaledSize(const DisplayObject& child);
};

}  // namespace cv
