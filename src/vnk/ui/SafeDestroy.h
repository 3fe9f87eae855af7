#pragma once
// Destruction that accepts anything: none, a live object, or one already destroyed.
#include <memory>

namespace engine {
class Prop;
}

namespace vnk {

// Does nothing for none; disposes a display object (leaving its group and layer); takes a plain
// prop off its layer. Calling it again on the same object does nothing.
void safeDestroy(const std::shared_ptr<engine::Prop>& prop);

}  // namespace vnk
