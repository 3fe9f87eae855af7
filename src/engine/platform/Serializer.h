#pragma once
// The serialiser of saved records: a record (text-keyed fields of numbers, texts, booleans, nested
// records and lists) becomes JSON text, and JSON text is read back as data only.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {

// Writes records as text and reads them back.
class Serializer {
public:
  // The file extension of serialised records.
  static constexpr const char* kExtension = ".json";

  // The text of a record.
  static std::string toText(const Json& record);
  // The record a text holds; anything that is not one JSON object is an error.
  static Result<Json> fromText(std::string_view text, std::string_view sourceName);
  // Writes a record to a file atomically.
  static Result<> save(const Json& record, const std::filesystem::path& path);
  // Reads a record from a file; a missing, unreadable or non-record file is an error.
  static Result<Json> load(const std::filesystem::path& path);
};

}  // namespace engine
