/*
 * Joins a level, a tag and a message into one tab-separated line and hands it to the current sink,
 * by default one that writes to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

Log::Log() : sink_(consoleSink()) {}

// An empty sink restores the console one, so logging cannot be switched off by passing none.
void Log::setSink(LogSink sink) { sink_ = sink ? std::move(sink) : consoleSink(); }

LogSink Log::consoleSink() {
  return [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  };
}

void Log::write(std::string_view line) const {
  if (sink_) sink_(line);
}

void Log::writeParts(std::initializer_list<std::string_view> parts) const { write(join(parts)); }

void Log::info(std::string_view tag, std::string_view message) const { writeParts({"[info]", tag, message}); }
void Log::warn(std::string_view tag, std::string_view message) const { writeParts({"[warn]", tag, message}); }
void Log::error(std::string_view tag, std::string_view message) const { writeParts({"[error]", tag, message}); }
void Log::debug(std::string_view tag, std::string_view message) const { writeParts({"[debug]", tag, message}); }

// Empty parts keep their tab, so an empty tag gives [info], two tabs, then the message.
std::string Log::join(std::initializer_list<std::string_view> parts) {
  std::string line;
  bool first = true;
  for (std::string_view part : parts) {
    if (!first) line += '\t';
    line += part;
    first = false;
  }
  return line;
}

}  // namespace engine
