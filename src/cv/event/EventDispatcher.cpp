#include "cv/event/EventDispatcher.h"

#include <algorithm>

#include "cv/core/Assert.h"

namespace cv {

EventDispatcher::EventDispatcher(EventCache* cache) : cache_(cache) {}

EventDispatcher::~EventDispatcher() { *alive_ = false; }

void EventDispatcher::prune() {
  std::erase_if(listeners_, [](const auto& l) { return l->source.expired(); });
}

bool EventDispatcher::addEventListener(const std::string& type, EventCallback callback, EventSource source,
                                       double priority) {
  require(!type.empty(), "type is nil!");
  require(static_cast<bool>(callback), "callback is nil!");
  require(!callback.needsSource() || source.present(), "source is nil!");
  prune();
  for (const auto& l : listeners_)
    if (l->type == type && l->callback == callback && l->source == source) return false;
  auto pos = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->priority > priority; });
  listeners_.insert(pos, std::make_shared<EventListener>(type, std::move(callback), std::move(source), priority));
  return true;
}

bool EventDispatcher::removeEventListener(const std::string& type, const EventCallback& callback, EventSource source) {
  require(!type.empty(), "type is nil!");
  require(static_cast<bool>(callback), "callback is nil!");
  prune();
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) {
    return l->type == type && l->callback == callback && l->source == source;
  });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

bool EventDispatcher::hasEventListener(const std::string& type, const EventCallback& callback,
                                       EventSource source) const {
  require(!type.empty(), "type is nil!");
  const bool any = !callback && !source.present();
  for (const auto& l : listeners_) {
    if (l->type != type || l->source.expired()) continue;
    if (any || (l->callback == callback && l->source == source)) return true;
  }
  return false;
}

void EventDispatcher::dispatchEvent(const std::string& type, std::any data) {
  require(!type.empty(), "type is nil!");
  if (!cache_) {
    Event event(type);
    event.data = std::move(data);
    walk(event);
    return;
  }
  // The event is out of the cache while it runs; a nested dispatch of the name makes its own.
  EventCache* cache = cache_;
  std::unique_ptr<Event> event = cache->take(type);
  event->data = std::move(data);
  walk(*event);
  event->setListener(nullptr);
  cache->put(std::move(event));
}

void EventDispatcher::dispatchEvent(Event& event, std::any data) {
  require(!event.type().empty(), "type is nil!");
  if (data.has_value()) event.data = std::move(data);
  walk(event);
}

void EventDispatcher::walk(Event& event) {
  event.stoped = false;
  event.target = eventTarget_ ? eventTarget_ : this;
  std::shared_ptr<bool> alive = alive_;
  // The live list is walked by position; after each call the position is found again from the
  // listener just called, so a listener that removes itself (or one before it) skips nothing.
  std::size_t i = 0;
  while (i < listeners_.size()) {
    std::shared_ptr<EventListener> current = listeners_[i];
    if (current->type != event.type() || current->source.expired()) {
      ++i;
      continue;
    }
    event.setListener(current.get());
    current->call(event);
    if (!*alive) {
      // The listener destroyed this dispatcher, and its listener records with it.
      event.setListener(nullptr);
      return;
    }
    if (event.stoped) break;
    if (i < listeners_.size() && listeners_[i] == current) {
      ++i;
    } else {
      auto it = std::find(listeners_.begin(), listeners_.end(), current);
      if (it != listeners_.end()) i = static_cast<std::size_t>(it - listeners_.begin()) + 1;
      // else: it removed itself; the listener now at i is the next one
    }
  }
  event.setListener(nullptr);
}

void EventDispatcher::clearEventListeners() { listeners_.clear(); }

}  // namespace cv
