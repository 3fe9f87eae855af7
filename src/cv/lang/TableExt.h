#pragma once
// List and table helpers the framework uses throughout (positions count from 1, 0 is absent).
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cv/lang/ParamTable.h"

namespace cv::table {

// The first position (from 1) of the value in the list, 0 when absent.
template <class T, class U>
std::size_t indexOf(const std::vector<T>& list, const U& value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == value) return i + 1;
  return 0;
}

// Appends the value unless present; true when it was appended.
template <class T, class U>
bool insertElement(std::vector<T>& list, const U& value) {
  if (indexOf(list, value) != 0) return false;
  list.push_back(value);
  return true;
}

// Removes the first occurrence and answers its former position (from 1), or 0 when absent.
template <class T, class U>
std::size_t removeElement(std::vector<T>& list, const U& value) {
  std::size_t pos = indexOf(list, value);
  if (pos != 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(pos - 1));
  return pos;
}

// Copies every entry of src into dest (equal keys overwritten) and answers dest.
inline ParamTable& copy(const ParamTable& src, ParamTable& dest) {
  for (const auto& [k, v] : src) dest.set(k, v);
  return dest;
}
// A new table holding every entry of src.
inline ParamTable copy(const ParamTable& src) { return src; }

// Some key holding the value, or none when no key does.
inline std::optional<std::string> keyOf(const ParamTable& t, const Value& value) {
  for (const auto& [k, v] : t)
    if (v == value) return k;
  return std::nullopt;
}

// As copy: values hold their lists by value, so a copy shares no nested list with src.
inline ParamTable& deepCopy(const ParamTable& src, ParamTable& dest) { return copy(src, dest); }
// A new table holding a deep copy of every entry of src.
inline ParamTable deepCopy(const ParamTable& src) { return src; }

// Copies every entry of src whose key has no true value in dest.
inline void extend(const ParamTable& src, ParamTable& dest) {
  for (const auto& [k, v] : src)
    if (!dest.get(k).truthy()) dest.set(k, v);
}

// Copies every entry of src into dest; with the flag only keys that already hold a true value in dest.
inline void override(const ParamTable& src, ParamTable& dest, bool onlyExistingKeys = false) {
  for (const auto& [k, v] : src)
    if (!onlyExistingKeys || dest.get(k).truthy()) dest.set(k, v);
}

// Adds every entry of ext that dest lacks; a key dest holds with another value is kept and
// reported on the error stream. Answers false when any key was refused.
inline bool decorate(ParamTable& dest, const ParamTable& ext, std::ostream& err = std::cerr) {
  bool ok = true;
  for (const auto& [k, v] : ext) {
    const Value& cur = dest.get(k);
    if (!cur.truthy()) {
      dest.set(k, v);
    } else if (!(cur == v)) {
      err << "ERROR (table.decorate): Extension failed because key " << k << " exists.\n";
      ok = false;
    }
  }
  return ok;
}

// decorate with one name and value.
inline bool decorate(ParamTable& dest, const std::string& name, const Value& value, std::ostream& err = std::cerr) {
  return decorate(dest, ParamTable{{name, value}}, err);
}

}  // namespace cv::table
