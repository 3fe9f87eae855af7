/*
 * Lends out one reusable event per type name, making one when the name has no entry.
 */
#include "cv/event/EventCache.h"

namespace cv {

std::unique_ptr<Event> EventCache::take(const std::string& type) {
  auto it = events_.find(type);
  if (it == events_.end()) return std::make_unique<Event>(type);
  // Ownership moves out first, because erase destroys whatever the entry still holds.
  std::unique_ptr<Event> e = std::move(it->second);
  events_.erase(it);
  return e;
}

void EventCache::put(std::unique_ptr<Event> event) {
  if (!event) return;
  std::string type = event->type();
  events_[type] = std::move(event);
}

const Event* EventCache::peek(const std::string& type) const {
  auto it = events_.find(type);
  return it == events_.end() ? nullptr : it->second.get();
}

}  // namespace cv
