/*
 * Looks up one field of a JSON record and hands it out only if it has the expected type. The
 * readers share field() for the lookup and fold "missing" and "wrong type" into one empty answer;
 * wrongKind tells the two apart for the log.
 */
#include "vnk/data/RecordFields.h"

namespace vnk {

namespace {

// The answer points into the record, so it holds only while the record lives and is not changed.
// Anything but an object has no fields and gives null.
const engine::Json* field(const engine::Json& record, std::string_view key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

}  // namespace

// Whole numbers count too and are converted: 3 reads as 3.0, while the text "3" reads as none.
std::optional<double> readNumber(const engine::Json& record, std::string_view key) {
  const engine::Json* v = field(record, key);
  if (v == nullptr || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

std::optional<bool> readBool(const engine::Json& record, std::string_view key) {
  const engine::Json* v = field(record, key);
  if (v == nullptr || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

std::optional<std::string> readText(const engine::Json& record, std::string_view key) {
  const engine::Json* v = field(record, key);
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// Hands out the nested record in place, without a copy, so the outer record must outlive its use.
const engine::Json* readRecord(const engine::Json& record, std::string_view key) {
  const engine::Json* v = field(record, key);
  return v != nullptr && v->is_object() ? v : nullptr;
}

const engine::Json* readList(const engine::Json& record, std::string_view key) {
  const engine::Json* v = field(record, key);
  return v != nullptr && v->is_array() ? v : nullptr;
}

std::optional<std::string> wrongKind(const engine::Json& record, std::string_view key, FieldKind kind) {
  const engine::Json* v = field(record, key);
  // Absent is fine, but a field that holds an explicit JSON null is present and gets reported.
  if (v == nullptr) return std::nullopt;
  const std::string name = "\"" + std::string(key) + "\"";
  switch (kind) {
    case FieldKind::Number:
      if (v->is_number()) return std::nullopt;
      return name + " is not a number";
    case FieldKind::Bool:
      if (v->is_boolean()) return std::nullopt;
      return name + " is not true or false";
    case FieldKind::Text:
      if (v->is_string()) return std::nullopt;
      return name + " is not a text";
  }
  return std::nullopt;
}

}  // namespace vnk
