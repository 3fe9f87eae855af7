#pragma once
// A listener's callback with an identity, so that the same callback can be found again for
// removal: free functions and methods are identified by their address, other callables by the
// callback object they were wrapped in (copies share it).
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "cv/core/Assert.h"

namespace cv {

class Event;

class EventCallback {
public:
  // No callback.
  EventCallback() = default;
  EventCallback(std::nullptr_t) {}

  // A free function, called with the event alone.
  EventCallback(void (*fn)(Event&)) {
    if (!fn) return;
    fn_ = [fn](void*, Event& e) { fn(e); };
    setKey(&typeid(fn), &fn, sizeof fn);
  }

  // A free function taking the listener's source first.
  EventCallback(void (*fn)(void* source, Event&)) {
    if (!fn) return;
    fn_ = [fn](void* s, Event& e) { fn(s, e); };
    withSource_ = true;
    setKey(&typeid(fn), &fn, sizeof fn);
  }

  // A method: called on the listener's source, which must be an object of class T.
  template <class T>
  EventCallback(void (T::*method)(Event&)) {
    fn_ = [method](void* s, Event& e) { (static_cast<T*>(s)->*method)(e); };
    withSource_ = true;
    needsSource_ = true;
    setKey(&typeid(method), &method, sizeof method);
  }

  // Any other callable taking the event; it gets an identity of its own, shared by copies.
  template <class F, class = std::enable_if_t<!std::is_convertible_v<F, void (*)(Event&)> &&
                                              !std::is_same_v<std::decay_t<F>, EventCallback> &&
                                              std::is_invocable_v<F&, Event&>>>
  EventCallback(F&& f) {
    fn_ = [g = std::forward<F>(f)](void*, Event& e) mutable { g(e); };
    std::uint64_t id = nextId();
    setKey(&typeid(EventCallback), &id, sizeof id);
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  // Whether the callback receives the source (as a method or as its first argument).
  bool takesSource() const { return withSource_; }
  // Whether the callback cannot run without a source (a method).
  bool needsSource() const { return needsSource_; }
  // Calls the callback; source is the listener's source (or none).
  void operator()(void* source, Event& e) const { fn_(source, e); }

  // Same identity.
  bool operator==(const EventCallback& o) const {
    return sameType(o) && keyLen_ == o.keyLen_ && std::memcmp(key_.data(), o.key_.data(), keyLen_) == 0;
  }

private:
  // One counter for every callable type, so that no two wrapped callables share an identity.
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  bool sameType(const EventCallback& o) const {
    if (!keyType_ || !o.keyType_) return keyType_ == o.keyType_;
    return *keyType_ == *o.keyType_;
  }
  void setKey(const std::type_info* type, const void* bytes, std::size_t len) {
    require(len <= key_.size(), "callback key too large");
    keyType_ = type;
    keyLen_ = len;
    std::memcpy(key_.data(), bytes, len);
  }

  std::function<void(void*, Event&)> fn_;
  const std::type_info* keyType_ = nullptr;
  std::array<unsigned char, 32> key_{};
  std::size_t keyLen_ = 0;
  bool withSource_ = false;
  bool needsSource_ = false;
};

}  // namespace cv
