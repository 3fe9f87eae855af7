#pragma once
// JSON reading and writing. Nothing here throws into callers: a bad text is an error value naming
// its source and the reason.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

// A JSON value (object, array, number, text, boolean or null).
using Json = nlohmann::json;

// Parses text as JSON; sourceName (a file name) prefixes any error ("<source>: <reason>").
Result<Json> parseJson(std::string_view text, std::string_view sourceName);
// Reads and parses a JSON file; a missing file is an error naming it.
Result<Json> loadJsonFile(const std::filesystem::path& path);
// The JSON text of a value: compact when indent is negative, else pretty with that indent.
// Numbers that are not finite are written as null instead of failing.
std::string dumpJson(const Json& value, int indent = -1);

}  // namespace engine
