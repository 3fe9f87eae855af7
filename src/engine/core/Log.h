#pragma once
// The engine's log output: lines go to one replaceable sink (the console by default).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Receives every whole log line, without a trailing newline.
using LogSink = std::function<void(std::string_view line)>;

// Where log lines go. Lines read as the framework's logger writes them: a prefix
// ("[info]", "[warn]", "[error]", "[debug]") then each part, all separated by tabs.
class Log {
public:
  // A log that prints to the console (standard error).
  Log();

  // Replaces the sink; an empty function restores the console sink.
  void setSink(LogSink sink);
  // The console sink: prints the line and a newline to standard error.
  static LogSink consoleSink();

  // Hands one whole line to the sink.
  void write(std::string_view line) const;
  // Joins the parts with tabs and writes the line.
  void writeParts(std::initializer_list<std::string_view> parts) const;

  // Writes "[info]", tag and message, tab-separated.
  void info(std::string_view tag, std::string_view message) const;
  // Writes "[warn]", tag and message, tab-separated.
  void warn(std::string_view tag, std::string_view message) const;
  // Writes "[error]", tag and message, tab-separated.
  void error(std::string_view tag, std::string_view message) const;
  // Writes "[debug]", tag and message, tab-separated.
  void debug(std::string_view tag, std::string_view message) const;

  // Joins parts with tabs, as every log line is laid out.
  static std::string join(std::initializer_list<std::string_view> parts);

private:
  LogSink sink_;
};

}  // namespace engine
