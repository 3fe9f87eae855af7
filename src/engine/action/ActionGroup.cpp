/*
 * Creates groups and fills them through attach, which needs the group held by a shared_ptr.
 */
#include "engine/action/ActionGroup.h"

namespace engine {

std::shared_ptr<ActionGroup> ActionGroup::create() { return std::shared_ptr<ActionGroup>(new ActionGroup()); }

void ActionGroup::add(const std::shared_ptr<Action>& action) {
  if (action) action->attach(shared_from_this());
}

}  // namespace engine
