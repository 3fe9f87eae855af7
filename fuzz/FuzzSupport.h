#pragma once
// What the fuzz targets share: a log that keeps quiet (every refused input would otherwise print
// a line), a scratch folder of the process for readers that only take files, and the input as text.
// The targets drop what the readers answer, with (void): a refusal is as good an end as a success,
// and only what happens on the way (a crash, a leak, a hang) is looked at.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// A log whose lines go nowhere.
const engine::Log& quietLog();
// A folder of this process, made on first use and emptied at exit.
const std::filesystem::path& scratchFolder();
// Writes the bytes to a file of that name in the scratch folder and answers its path.
std::filesystem::path writeScratch(const std::string& name, std::string_view bytes);
// The fuzzer's input as a view of characters.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
