#pragma once
// Single-use callbacks: a request stores its caller's callback in a field, and the answer calls
// it at most once. The field is cleared before the call, so a callback that makes a new request
// of the same kind keeps the callback that request stores.
#include <functional>
#include <utility>

namespace game {

// Calls the stored callback, if any, with the arguments and leaves the field empty.
template <class... Params, class... Args>
void fireOnce(std::function<void(Params...)>& field, Args&&... args) {
  if (!field) return;
  std::function<void(Params...)> callback = std::move(field);
  field = nullptr;
  callback(std::forward<Args>(args)...);
}

// Calls the callback of the outcome once; the other stays stored.
inline void fireOutcome(bool success, std::function<void()>& onSuccess, std::function<void()>& onFailure) {
  fireOnce(success ? onSuccess : onFailure);
}

}  // namespace game
