#pragma once
// The by-name setters of one class: what a parameter table's keys reach.
#include <functional>
#include <span>
#include <string>
#include <unordered_map>

#include "cv/lang/Value.h"

namespace cv {

// A table from setter name to a function on objects of class T. A class's callSetter looks in
// its own table first and then asks its base, so every inherited setter stays reachable.
template <class T>
class SetterTable {
public:
  using Fn = std::function<void(T&, std::span<const Value>)>;

  // Registers a setter under its full name ("setSize").
  SetterTable& add(const std::string& name, Fn fn) {
    fns_[name] = std::move(fn);
    return *this;
  }
  // Calls the named setter and answers true, or answers false when this table has none.
  bool call(T& obj, const std::string& name, std::span<const Value> args) const {
    auto it = fns_.find(name);
    if (it == fns_.end()) return false;
    it->second(obj, args);
    return true;
  }

private:
  std::unordered_map<std::string, Fn> fns_;
};

}  // namespace cv
