#pragma once
// Applying parameter tables: each key reaches the object's setter "set" + Key.
#include <span>
#include <string>

#include "cv/lang/Object.h"
#include "cv/lang/ParamTable.h"
#include "cv/lang/Value.h"

namespace cv {

class PropertyUtil {
public:
  // "set" followed by the name with its first letter upper-cased ("touchEnabled" -> "setTouchEnabled").
  static std::string getSetterName(const std::string& name);
  // "get" followed by the name with its first letter upper-cased.
  static std::string getGetterName(const std::string& name);

  // Calls the object's setter for the name; a name without a setter is ignored. With spreading,
  // a plain list is handed over as separate arguments (an empty list as none); any other value
  // (text, number, object, function) is handed over whole. Answers whether a setter ran.
  static bool setProperty(Object& obj, const std::string& name, const Value& value, bool unpackFlag);
  // setProperty for every key of the table.
  static void setProperties(Object& obj, const ParamTable& params, bool unpackFlag);
  // The getter's answer for the name, or none when the object has no getter.
  static Value getProperty(Object& obj, const std::string& name);

  // Applies a table with spreading, the priority keys first, then every other key; the table is
  // left as it was.
  static void copyParams(Object& obj, const ParamTable& params, std::span<const std::string> priorityKeys);
};

}  // namespace cv
