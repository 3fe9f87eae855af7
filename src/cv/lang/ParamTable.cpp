/*
 * Keeps named values in a list searched from the front. set overwrites a key it finds, so a key
 * repeated in the initialiser keeps its first place but takes its last value.
 */
#include "cv/lang/ParamTable.h"

namespace cv {

ParamTable::ParamTable(std::initializer_list<Entry> entries) {
  for (const auto& e : entries) set(e.first, e.second);
}

void ParamTable::set(const std::string& key, Value value) {
  for (auto& e : entries_) {
    if (e.first == key) {
      e.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(key, std::move(value));
}

const Value& ParamTable::get(const std::string& key) const {
  // Static, so the reference returned for a missing key stays valid after the call.
  static const Value none;
  for (const auto& e : entries_)
    if (e.first == key) return e.second;
  return none;
}

bool ParamTable::has(const std::string& key) const {
  for (const auto& e : entries_)
    if (e.first == key) return true;
  return false;
}

Value ParamTable::take(const std::string& key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      // Moved out first, because erase destroys the entry.
      Value v = std::move(it->second);
      entries_.erase(it);
      return v;
    }
  }
  return {};
}

}  // namespace cv
