#pragma once
// The base of layouts: an object that places the children of a group (usually a component)
// when the group's layout is validated, and may resize the group to fit them. Configured from a
// parameter table like display objects; use T::create.
#include <memory>
#include <optional>
#include <vector>

#include "cv/lang/Object.h"
#include "cv/lang/ParamTable.h"
#include "engine/core/Types.h"

namespace cv {

class DisplayObject;
class Group;

class BaseLayout : public Object {
public:
  using Children = std::vector<std::shared_ptr<DisplayObject>>;

  ~BaseLayout() override = default;

  // Builds a layout of class T: initInternal with the table, then the table through the setters.
  template <class T>
  static std::shared_ptr<T> make(const ParamTable& params) {
    auto layout = std::make_shared<T>();
    BaseLayout& base = *layout;
    base.initInternal(params);
    base.copyParams(params);
    return layout;
  }
  // A layout that places nothing.
  static std::shared_ptr<BaseLayout> create(const ParamTable& params = {}) { return make<BaseLayout>(params); }

  // Lays out the parent's children; nothing in the base.
  virtual void update(Group& parent) {}
  // The size the children need; none in the base.
  virtual std::optional<engine::Vec2> getLayoutSize(const Children& children) const { return std::nullopt; }

  // Whether a layout places the child: the background shape of a component never, a component
  // only when it asks to be included, anything else always.
  static bool isCounted(const DisplayObject& child);
  // The child's size on each axis: its own size times the absolute value of its scale.
  static engine::Vec2 scaledSize(const DisplayObject& child);

  // Applies the table through the setters (spreading lists over arguments).
  void copyParams(const ParamTable& params);

protected:
  // Reads what the construction takes directly from the table; nothing in the base.
  virtual void initInternal(const ParamTable& params) {}
};

}  // namespace cv
