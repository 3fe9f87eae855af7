#pragma once
// The object a listener was registered with: it identifies the listener together with the
// callback, and a method callback is called on it.
#include <memory>

namespace cv {

class EventSource {
public:
  // No source.
  EventSource() = default;
  EventSource(std::nullptr_t) {}
  // A plain object pointer; the caller removes the listener before the object dies.
  template <class T>
  EventSource(T* p) : ptr_(const_cast<void*>(static_cast<const void*>(p))) {}
  // An owned object, held weakly: once it is gone its listeners are skipped and dropped.
  template <class T>
  EventSource(const std::shared_ptr<T>& p)
      : ptr_(const_cast<void*>(static_cast<const void*>(p.get()))), weak_(p), tracked_(p != nullptr) {}

  // Whether a source is given.
  bool present() const { return ptr_ != nullptr; }
  // The object; none when a tracked source has died.
  void* get() const { return expired() ? nullptr : ptr_; }
  // True when a tracked source has died.
  bool expired() const { return tracked_ && weak_.expired(); }
  // Sources are the same when they name the same object.
  bool operator==(const EventSource& o) const { return ptr_ == o.ptr_; }

private:
  void* ptr_ = nullptr;
  std::weak_ptr<const void> weak_;
  bool tracked_ = false;
};

}  // namespace cv
