#pragma once
// A parameter table: named values that configure an object, each key reaching the setter
// "set" + Key. Keys keep the order they were given in.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cv/lang/Value.h"

namespace cv {

class ParamTable {
public:
  using Entry = std::pair<std::string, Value>;

  ParamTable() = default;
  ParamTable(std::initializer_list<Entry> entries);

  // Sets a key (replacing an earlier value of it).
  void set(const std::string& key, Value value);
  // The value of a key, or none.
  const Value& get(const std::string& key) const;
  // Whether the key is present.
  bool has(const std::string& key) const;
  // Removes a key and answers its value (none when absent).
  Value take(const std::string& key);
  // The number of keys.
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The entries in order.
  const std::vector<Entry>& entries() const { return entries_; }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

private:
  std::vector<Entry> entries_;
};

}  // namespace cv
