#pragma once
// Action groups: children that run together; the group ends when the last of them has ended.
#include <memory>

#include "engine/action/Action.h"

namespace engine {

// A container whose children run side by side. It finishes on the first step at which it has no
// children left (an empty group finishes on its first step). It can be started again and refilled.
class ActionGroup : public Action {
public:
  // An empty group.
  static std::shared_ptr<ActionGroup> create();

  // Attaches an action as a child of this group.
  void add(const std::shared_ptr<Action>& action);

protected:
  ActionGroup() = default;
  bool isBusy() const override { return !children().empty(); }
};

}  // namespace engine
