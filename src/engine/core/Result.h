#pragma once
// The one way an operation that can fail says so. A Result<T> holds either the value or the
// reason it failed, written for the person who has to act on it ("levels/level7.json: line 3:
// expected a number"). Result<> (that is, Result<void>) is for operations with nothing to hand
// back. Results are [[nodiscard]]: a failure cannot be dropped by forgetting to look.
//
//   engine::Result<Config> readConfig(const std::string& path) {
//     if (...) return engine::fail(path + ": no such file");
//     return config;
//   }
//   auto config = readConfig(path);
//   if (!config) log.error("Config", config.error());
//   else use(*config);
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Assert.h"

namespace engine {

// The reason an operation failed; converts to a failed Result of any value type.
struct Failure {
  std::string reason;
};

inline Failure fail(std::string reason) { return Failure{std::move(reason)}; }

template <class T = void>
class [[nodiscard]] Result {
public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: a value is a success
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.reason)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value of a success; asking a failure for its value is the caller's mistake and throws.
  T& value() & { return std::get<0>(checked()); }
  const T& value() const& { return std::get<0>(checked()); }
  T&& value() && { return std::get<0>(std::move(checked())); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The value of a success, or the fallback for a failure.
  T valueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }
  T valueOr(T fallback) && { return ok() ? std::get<0>(std::move(state_)) : std::move(fallback); }

  // Why it failed; empty for a success.
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_);
  }

private:
  std::variant<T, std::string>& checked() {
    require(ok(), "the value of a failed Result was asked for");
    return state_;
  }
  const std::variant<T, std::string>& checked() const {
    require(ok(), "the value of a failed Result was asked for");
    return state_;
  }

  std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
  Result() = default;                                                         // a success
  Result(Failure failure) : ok_(false), error_(std::move(failure.reason)) {}  // NOLINT

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& error() const { return error_; }

private:
  bool ok_ = true;
  std::string error_;
};

}  // namespace engine
