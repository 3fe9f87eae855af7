#pragma once
// A dynamically typed value of a parameter table: nothing, a boolean, a number, a text, a plain
// list, a framework object, or any other opaque value (a texture, a function, ...).
#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "cv/lang/Object.h"

namespace cv {

class Value {
public:
  using List = std::vector<Value>;

  // Nothing.
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(long long n) : v_(static_cast<double>(n)) {}
  Value(unsigned n) : v_(static_cast<double>(n)) {}
  Value(unsigned long n) : v_(static_cast<double>(n)) {}
  Value(unsigned long long n) : v_(static_cast<double>(n)) {}
  Value(double n) : v_(n) {}
  Value(float n) : v_(static_cast<double>(n)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  // A plain list: spread over a setter's arguments when the setter is called with spreading.
  Value(List list) : v_(std::move(list)) {}
  // An object handed over whole: framework objects keep their class, anything else is opaque.
  template <class T>
  Value(std::shared_ptr<T> p) {
    if constexpr (std::is_base_of_v<Object, T>) {
      if (p) v_ = std::static_pointer_cast<Object>(std::move(p));
    } else {
      if (p) v_ = std::any(std::move(p));
    }
  }

  // A plain list of the given elements.
  static Value list(std::initializer_list<Value> items) { return Value(List(items)); }
  // An opaque value (a function, a record, ...), handed over whole.
  static Value opaque(std::any a) {
    Value v;
    v.v_ = std::move(a);
    return v;
  }

  bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  // True for a plain list (not an object).
  bool isList() const { return std::holds_alternative<List>(v_); }
  bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }
  bool isOpaque() const { return std::holds_alternative<std::any>(v_); }

  // The value as a boolean: false for nothing and false, true otherwise (as a condition reads it).
  bool truthy() const { return !isNone() && !(isBool() && !std::get<bool>(v_)); }
  bool asBool() const { return isBool() ? std::get<bool>(v_) : truthy(); }
  // The number; 0 when the value is not a number.
  double asNumber() const { return isNumber() ? std::get<double>(v_) : 0.0; }
  // The text; empty when the value is not a text.
  const std::string& asString() const;
  // The list; empty when the value is not a list.
  const List& asList() const;
  // The framework object, or none.
  std::shared_ptr<Object> asObjectBase() const { return isObject() ? std::get<std::shared_ptr<Object>>(v_) : nullptr; }

  // The value as a shared pointer of the given type, or none when it holds something else.
  template <class T>
  std::shared_ptr<T> asObject() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return std::dynamic_pointer_cast<T>(asObjectBase());
    } else {
      if (!isOpaque()) return nullptr;
      if (auto* p = std::any_cast<std::shared_ptr<T>>(&std::get<std::any>(v_))) return *p;
      return nullptr;
    }
  }
  // The opaque value as T, or none.
  template <class T>
  std::optional<T> asOpaque() const {
    if (!isOpaque()) return std::nullopt;
    if (auto* p = std::any_cast<T>(&std::get<std::any>(v_))) return *p;
    return std::nullopt;
  }

  // Equality: numbers, texts, booleans and lists by value; objects by identity; opaque values never equal.
  bool operator==(const Value& o) const;

private:
  std::variant<std::monostate, bool, double, std::string, List, std::shared_ptr<Object>, std::any> v_;
};

// The argument at position i of a setter call, or none when the call has fewer arguments.
inline const Value& argAt(std::span<const Value> args, std::size_t i) {
  static const Value none;
  return i < args.size() ? args[i] : none;
}
// The argument at position i as a number, or none when missing or not a number.
inline std::optional<double> optNumber(std::span<const Value> args, std::size_t i) {
  const Value& v = argAt(args, i);
  if (!v.isNumber()) return std::nullopt;
  return v.asNumber();
}

}  // namespace cv
