/*
 * Collects invalidated components in two priority queues and empties them once a frame, from a
 * loop started in the constructor. Each flag tells whether its queue has work, so update skips an
 * idle one. Displays are drained before layouts.
 */
#include "cv/manager/LayoutManager.h"

#include <algorithm>
#include <vector>

#include "cv/gui/Component.h"
#include "cv/util/Executors.h"

namespace cv {

namespace {
// Outer components go first: a component goes before every queued one nested more deeply.
int outermostFirst(int levelA, int levelB) { return levelA < levelB ? -1 : (levelA == levelB ? 0 : 1); }
}  // namespace

LayoutManager::LayoutManager(Executors& executors)
    : displayQueue_([](const Entry& a, const Entry& b) { return outermostFirst(a.nestLevel, b.nestLevel); }),
      layoutQueue_([](const Entry& a, const Entry& b) { return outermostFirst(a.nestLevel, b.nestLevel); }) {
  // The callback may outlive the manager, so it checks this handle, which expires with alive_,
  // before touching any member.
  std::weak_ptr<bool> alive = alive_;
  executors.callLoop([this, alive]() {
    if (alive.expired()) return true;  // the manager is gone: the loop ends
    update();
    return false;
  });
}

LayoutManager::~LayoutManager() = default;

int LayoutManager::compareNestLevel(const Component& a, const Component& b) {
  const int la = a.getNestLevel(), lb = b.getNestLevel();
  return la < lb ? 1 : (la == lb ? 0 : -1);
}

LayoutManager::Entry LayoutManager::entryOf(const std::shared_ptr<Component>& component) {
  // The nest level is read at queueing; a later change of depth does not alter this entry.
  return Entry{component, component.get(), component->getNestLevel()};
}

void LayoutManager::invalidateDisplay(const std::shared_ptr<Component>& component) {
  if (!component) return;
  displayFlag_ = true;
  displayQueue_.push(entryOf(component));
}

void LayoutManager::invalidateLayout(const std::shared_ptr<Component>& component) {
  if (!component) return;
  layoutFlag_ = true;
  layoutQueue_.push(entryOf(component));
}

bool LayoutManager::drain(PriorityQueue<Entry>& queue, void (Component::*validate)(bool)) {
  std::vector<const Component*> done;
  std::vector<Entry> again;
  while (auto entry = queue.poll()) {
    if (std::find(done.begin(), done.end(), entry->key) != done.end()) {
      // Set aside until the queue is empty: pushed back at once, it would be polled again without
      // end.
      again.push_back(*entry);
      continue;
    }
    done.push_back(entry->key);
    if (auto c = entry->component.lock()) (c.get()->*validate)(false);
  }
  for (const Entry& e : again) queue.push(e);
  return !again.empty();
}

void LayoutManager::update() {
  // Overwriting the flag loses nothing, since entries added during the drain were handled or
  // reported by it. A display queued by the layout step sets the flag after this line.
  if (displayFlag_) displayFlag_ = drain(displayQueue_, &Component::validateDisplay);
  if (layoutFlag_) layoutFlag_ = drain(layoutQueue_, &Component::validateLayout);
}

}  // namespace cv
