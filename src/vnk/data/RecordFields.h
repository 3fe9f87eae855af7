#pragma once
// Typed reads of saved-record fields: a field that is missing or holds a value of another type
// reads as absent, so a hand-edited or older file never breaks a reader.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace vnk {

// The number a field holds; none when absent or not a number.
std::optional<double> readNumber(const engine::Json& record, std::string_view key);
// The boolean a field holds; none when absent or not a boolean.
std::optional<bool> readBool(const engine::Json& record, std::string_view key);
// The text a field holds; none when absent or not a text.
std::optional<std::string> readText(const engine::Json& record, std::string_view key);
// The nested record a field holds; null when absent or not a record.
const engine::Json* readRecord(const engine::Json& record, std::string_view key);
// The list a field holds; null when absent or not a list.
const engine::Json* readList(const engine::Json& record, std::string_view key);

enum class FieldKind { Number, Bool, Text };
// What is wrong with a field that is there but holds another kind of value, for the log
// ("\"key\" is not a number"); none when the field is absent or of its kind.
std::optional<std::string> wrongKind(const engine::Json& record, std::string_view key, FieldKind kind);

}  // namespace vnk
