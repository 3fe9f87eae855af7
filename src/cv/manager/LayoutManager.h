#pragma once
// Deferred validation of components: a change queues the component, and once per frame the
// manager validates every queued display, then every queued layout. However often a component
// is queued within a frame, it is validated once per kind. Outer components come first.
#include <memory>

#include "cv/util/PriorityQueue.h"

namespace cv {

class Component;
class Executors;

class LayoutManager {
public:
  // Starts the per-frame loop in the executors' action tree; it runs for the manager's life.
  explicit LayoutManager(Executors& executors);
  ~LayoutManager();
  LayoutManager(const LayoutManager&) = delete;
  LayoutManager& operator=(const LayoutManager&) = delete;

  // Sets the display flag and queues the component for display validation.
  void invalidateDisplay(const std::shared_ptr<Component>& component);
  // Sets the layout flag and queues the component for layout validation.
  void invalidateLayout(const std::shared_ptr<Component>& component);

  // One frame's pass: every queued display (components queued meanwhile included), then every
  // queued layout. A component is validated at most once per kind in a pass: one queued again
  // after its validation in this pass (two components that keep resizing each other, say), and
  // a display invalidated during the layout step, wait for the next pass. So a pass always ends.
  void update();

  // The nest-level comparison: 1 when a is less deeply nested than b, 0 when equally deep, -1
  // otherwise.
  static int compareNestLevel(const Component& a, const Component& b);

  // The numbers of queued components (for inspection).
  std::size_t displayQueueSize() const { return displayQueue_.size(); }
  std::size_t layoutQueueSize() const { return layoutQueue_.size(); }

private:
  // A weak handle that compares by the object it was made from, so a queued component that has
  // died is skipped and never kept alive by the queue.
  struct Entry {
    std::weak_ptr<Component> component;
    const Component* key = nullptr;
    int nestLevel = 1;
    bool operator==(const Entry& o) const { return key == o.key; }
  };
  static Entry entryOf(const std::shared_ptr<Component>& component);
  // Validates what the queue holds, each component once; answers whether some were queued
  // again after their validation (they stay queued for the next pass).
  static bool drain(PriorityQueue<Entry>& queue, void (Component::*validate)(bool));

  PriorityQueue<Entry> displayQueue_;
  PriorityQueue<Entry> layoutQueue_;
  bool displayFlag_ = false;
  bool layoutFlag_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cv
