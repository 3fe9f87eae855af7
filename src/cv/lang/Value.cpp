/*
 * Reads a value's text or list without throwing on a type mismatch, and compares two values.
 */
#include "cv/lang/Value.h"

namespace cv {

const std::string& Value::asString() const {
  static const std::string empty;
  return isString() ? std::get<std::string>(v_) : empty;
}

const Value::List& Value::asList() const {
  static const List empty;
  return isList() ? std::get<List>(v_) : empty;
}

bool Value::operator==(const Value& o) const {
  // Values of different kinds are unequal, so the number 1 differs from true; the std::get calls
  // below rely on this check.
  if (v_.index() != o.v_.index()) return false;
  if (isNone()) return true;
  if (isBool()) return std::get<bool>(v_) == std::get<bool>(o.v_);
  if (isNumber()) return std::get<double>(v_) == std::get<double>(o.v_);
  if (isString()) return std::get<std::string>(v_) == std::get<std::string>(o.v_);
  // Recurses through this operator, so a list holding an opaque value does not even equal itself.
  if (isList()) return std::get<List>(v_) == std::get<List>(o.v_);
  if (isObject()) return std::get<std::shared_ptr<Object>>(v_) == std::get<std::shared_ptr<Object>>(o.v_);
  return false;  // opaque values have no equality
}

}  // namespace cv
