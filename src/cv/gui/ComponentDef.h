#pragma once
// What the framework's own code sets on a component when it makes one, with the defaults of a
// fresh component (a field left alone changes nothing), in the manner of a physics body
// definition. Widgets extend it with their own fields. Construction applies it once the
// children exist, as it does every setter of a table read from outside.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/gui/Theme.h"
#include "engine/core/Types.h"

namespace cv {

class BaseLayout;
class DisplayObject;
class Group;
class Layer;

struct ComponentDef {
  // The group the component joins, and the layer it is drawn on (none: neither).
  std::shared_ptr<Group> parent;
  std::shared_ptr<Layer> layer;
  // The layout that places its children, and the children themselves, in order.
  std::shared_ptr<BaseLayout> layout;
  std::vector<std::shared_ptr<DisplayObject>> children;
  // Size and centre (none: the component's own).
  std::optional<engine::Vec2> size;
  std::optional<engine::Vec2> pos;
  // The theme looked up by name (none: the class's own) and the component's own styles.
  std::optional<std::string> themeName;
  std::optional<WidgetTheme> styles;
  bool enabled = true;
  bool includeLayout = true;
  bool focusEnabled = false;
};

}  // namespace cv
