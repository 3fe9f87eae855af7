#pragma once
// Whole-file operations. Writes are atomic: a failed write leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace engine {

// Whole-file reads and atomic whole-file writes.
class Files {
public:
  // True when a regular file exists at the path.
  static bool exists(const std::filesystem::path& path);
  // The file's whole content, or none when it cannot be read.
  static std::optional<std::string> readAll(const std::filesystem::path& path);
  // Writes the whole text: to "<file>.tmp" in the same folder, flushed to disk, then renamed over
  // the file. On any failure the old file is untouched, the temporary file removed, and the
  // reason (naming the file) answered.
  static Result<> writeAtomic(const std::filesystem::path& path, const std::string& text);
  // Renames an unreadable file out of the way ("<file>.bad", or "<file>.bad2" ... when taken) and
  // answers the new path, or none when it could not be moved.
  static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);
  // Copies a file that is about to be partly rewritten to the same free name and answers it, or
  // none when it could not be copied. A copy aside that already holds the same bytes is answered
  // in place of a new one.
  static std::optional<std::filesystem::path> copyAside(const std::filesystem::path& path);
};

}  // namespace engine
