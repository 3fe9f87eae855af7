#pragma once
// Levelled log lines: a fixed prefix per level, then each argument, all separated by tabs.
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Log;
}

namespace cv {

class Logger {
public:
  static constexpr int LEVEL_NONE = 0;
  static constexpr int LEVEL_INFO = 1;
  static constexpr int LEVEL_WARN = 2;
  static constexpr int LEVEL_ERROR = 3;
  static constexpr int LEVEL_DEBUG = 4;

  // Receives every line as its parts: the prefix, then each argument as text.
  using Target = std::function<void(const std::vector<std::string>& parts)>;

  // A logger whose console target writes to the engine's log (or standard error when none).
  explicit Logger(const engine::Log* console = nullptr);

  // The console target: joins the parts with tabs and prints the line.
  Target CONSOLE_TARGET() const;

  // Whether lines of the level are printed (true for levels 1 to 4 at start).
  std::array<bool, 5> selector{false, true, true, true, true};
  // Where every line goes; the console target at start. An empty target drops lines.
  Target logTarget;

  template <class... A>
  void info(const A&... args) {
    log(LEVEL_INFO, "[info]", args...);
  }
  template <class... A>
  void warn(const A&... args) {
    log(LEVEL_WARN, "[warn]", args...);
  }
  template <class... A>
  void error(const A&... args) {
    log(LEVEL_ERROR, "[error]", args...);
  }
  template <class... A>
  void debug(const A&... args) {
    log(LEVEL_DEBUG, "[debug]", args...);
  }

  // Prints the arguments on the console, separated by tabs, with no prefix (what a plain print
  // does); neither the selector nor the log target applies.
  template <class... A>
  void print(const A&... args) {
    std::vector<std::string> parts;
    (parts.push_back(toText(args)), ...);
    CONSOLE_TARGET()(parts);
  }

  // One argument as the console shows it: whole numbers without a fraction, booleans as
  // "true"/"false", texts as they are.
  static std::string toText(double v);
  static std::string toText(bool v) { return v ? "true" : "false"; }
  static std::string toText(const std::string& v) { return v; }
  static std::string toText(const char* v) { return v ? v : "nil"; }
  template <class T>
  static std::string toText(const T& v) {
    if constexpr (std::is_arithmetic_v<T>) {
      return toText(static_cast<double>(v));
    } else {
      std::ostringstream os;
      os << v;
      return os.str();
    }
  }

private:
  template <class... A>
  void log(int level, const char* prefix, const A&... args) {
    if (!selector[static_cast<std::size_t>(level)] || !logTarget) return;
    std::vector<std::string> parts{prefix};
    (parts.push_back(toText(args)), ...);
    Target target = logTarget;  // the target may replace itself
    target(parts);
  }

  const engine::Log* console_;
};

}  // namespace cv
