#pragma once
// What every tile-map record shares: the XML attributes of its element as read (a text that
// reads as a number stored as that number, so a record can carry fields the editor adds) and
// its custom properties (name to text).
#include <map>
#include <optional>
#include <string>

#include "cv/lang/Value.h"

namespace cv {

using TMXProperties = std::map<std::string, std::string>;

struct TMXRecord {
  std::map<std::string, Value> attributes;
  TMXProperties properties;

  // The custom property of the name, or none.
  std::optional<std::string> getProperty(const std::string& key) const {
    auto it = properties.find(key);
    if (it == properties.end()) return std::nullopt;
    return it->second;
  }
  // The attribute of the name (none when absent).
  const Value& attribute(const std::string& name) const {
    static const Value none;
    auto it = attributes.find(name);
    return it == attributes.end() ? none : it->second;
  }
};

}  // namespace cv
