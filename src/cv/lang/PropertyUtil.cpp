/*
 * Turns a property key into a setter or getter name and calls the object through that name. Both
 * table-wide calls work on a copy of the table and send each key through setProperty, so one rule
 * decides how a value becomes arguments.
 */
#include "cv/lang/PropertyUtil.h"

#include <algorithm>
#include <cctype>

namespace cv {

namespace {
std::string prefixed(const char* prefix, const std::string& name) {
  std::string out = prefix;
  if (!name.empty()) {
    // toupper is undefined for negative values other than EOF, so a char with its high bit set
    // must become unsigned first.
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    out += name.substr(1);
  }
  return out;
}
}  // namespace

std::string PropertyUtil::getSetterName(const std::string& name) { return prefixed("set", name); }

std::string PropertyUtil::getGetterName(const std::string& name) { return prefixed("get", name); }

bool PropertyUtil::setProperty(Object& obj, const std::string& name, const Value& value, bool unpackFlag) {
  const std::string setter = getSetterName(name);
  if (unpackFlag && value.isList()) {
    const auto& list = value.asList();
    return obj.callSetter(setter, std::span<const Value>(list.data(), list.size()));
  }
  return obj.callSetter(setter, std::span<const Value>(&value, 1));
}

void PropertyUtil::setProperties(Object& obj, const ParamTable& params, bool unpackFlag) {
  // Copy first: a setter may hand the object a table that holds the caller's own.
  const ParamTable copy = params;
  for (const auto& [key, value] : copy) setProperty(obj, key, value, unpackFlag);
}

Value PropertyUtil::getProperty(Object& obj, const std::string& name) {
  Value out;
  obj.callGetter(getGetterName(name), out);
  return out;
}

void PropertyUtil::copyParams(Object& obj, const ParamTable& params, std::span<const std::string> priorityKeys) {
  const ParamTable copy = params;
  // A key repeated in priorityKeys is applied once per repeat.
  for (const auto& key : priorityKeys)
    if (copy.has(key)) setProperty(obj, key, copy.get(key), true);
  for (const auto& [key, value] : copy) {
    // Already applied above; without this skip its setter would run again, after keys that were
    // meant to follow it.
    if (std::find(priorityKeys.begin(), priorityKeys.end(), key) != priorityKeys.end()) continue;
    setProperty(obj, key, value, true);
  }
}

}  // namespace cv
