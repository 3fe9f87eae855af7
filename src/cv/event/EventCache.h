#pragma once
// The recycled events of dispatches by name: one event object per type name.
#include <memory>
#include <string>
#include <unordered_map>

#include "cv/event/Event.h"

namespace cv {

class EventCache {
public:
  // Takes the cached event of the name out of the cache, or makes a new one; the name has no
  // entry while the caller holds it, so a nested dispatch of the same name gets its own event.
  std::unique_ptr<Event> take(const std::string& type);
  // Puts an event back under its name, replacing what is there.
  void put(std::unique_ptr<Event> event);
  // The number of cached names.
  std::size_t size() const { return events_.size(); }
  // The event cached under the name, or none (for inspection).
  const Event* peek(const std::string& type) const;

private:
  std::unordered_map<std::string, std::unique_ptr<Event>> events_;
};

}  // namespace cv
