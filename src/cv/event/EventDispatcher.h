#pragma once
// The base of everything that reports events: listeners per type, ordered by priority.
#include <any>
#include <memory>
#include <string>
#include <type_traits>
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
  // Adds a method of class T called on the source; the source is converted to T first, so a
  // method of a base class finds its part of the object.
  template <class T, class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  bool addEventListener(const std::string& type, void (T::*method)(Event&), U* source,
                        double priority = Event::PRIORITY_DEFAULT) {
    return addEventListener(type, EventCallback(method), EventSource(static_cast<T*>(source)), priority);
  }
  // The same with an owned source, held weakly.
  template <class T, class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  bool addEventListener(const std::string& type, void (T::*method)(Event&), const std::shared_ptr<U>& source,
                        double priority = Event::PRIORITY_DEFAULT) {
    return addEventListener(type, EventCallback(method), EventSource(std::static_pointer_cast<T>(source)), priority);
  }
  // Removes a method listener added with the typed form above.
  template <class T, class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  bool removeEventListener(const std::string& type, void (T::*method)(Event&), U* source) {
    return removeEventListener(type, EventCallback(method), EventSource(static_cast<T*>(source)));
  }
  // Whether a method listener added with the typed form is present.
  template <class T, class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  bool hasEventListener(const std::string& type, void (T::*method)(Event&), U* source) const {
    return hasEventListener(type, EventCallback(method), EventSource(static_cast<T*>(source)));
  }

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
