#pragma once
// The base of everything that reports events: listeners per type, ordered by priority.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "cv/event/Event.h"
#include "cv/event/EventCache.h"
#include "cv/event/EventCallback.h"
#include "cv/event/EventListener.h"
#include "cv/event/EventSource.h"
#include "cv/lang/Object.h"

namespace cv {

class EventDispatcher : public Object {
public:
  // A dispatcher without listeners. Dispatches by name recycle events through the cache, when
  // one is given (the framework's), else make a fresh event each time.
  explicit EventDispatcher(EventCache* cache = nullptr);
  ~EventDispatcher() override;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Adds a listener; false (and nothing changes) when one of the same type, callback and source
  // is present. It goes before the first listener of strictly greater priority.
  bool addEventListener(const std::string& type, EventCallback callback, EventSource source = {},
                        double priority = Event::PRIORITY_DEFAULT);
  // Removes the first listener of that type, callback and source; false when there is none.
  bool removeEventListener(const std::string& type, const EventCallback& callback, EventSource source = {});
  // Whether a listener of the type exists (with the callback and source, when either is given).
  bool hasEventListener(const std::string& type, const EventCallback& callback = {}, EventSource source = {}) const;
  // Dispatches an event by name: the recycled event of that name, with data reset to the given
  // value (none when not given, so an earlier dispatch's data never leaks into this one).
  void dispatchEvent(const std::string& type, std::any data = {});
  // Dispatches an event object; data, when given, replaces the event's data.
  void dispatchEvent(Event& event, std::any data = {});
  // Drops every listener.
  void clearEventListeners();

  // The listeners of every type, in call order.
  const std::vector<std::shared_ptr<EventListener>>& eventlisteners() const { return listeners_; }
  // The object named as the target of every event sent; none names the dispatcher itself.
  void setEventTarget(EventDispatcher* target) { eventTarget_ = target; }
  EventDispatcher* eventTarget() const { return eventTarget_; }
  // The cache of recycled events (none for fresh events).
  void setEventCache(EventCache* cache) { cache_ = cache; }
  EventCache* eventCache() const { return cache_; }

private:
  void walk(Event& event);
  void prune();

  std::vector<std::shared_ptr<EventListener>> listeners_;
  EventDispatcher* eventTarget_ = nullptr;
  EventCache* cache_ = nullptr;
  // Cleared by the destructor, so that a dispatch whose listener destroyed the dispatcher ends
  // without touching it again.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cv
