/*
 * Builds the console target that joins a line's parts with tabs, and formats numbers for it.
 */
#include "cv/util/Logger.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/core/Log.h"

namespace cv {

Logger::Logger(const engine::Log* console) : console_(console) { logTarget = CONSOLE_TARGET(); }

Logger::Target Logger::CONSOLE_TARGET() const {
  // The lambda captures this copy instead of the logger, so it may outlive the logger but not the
  // log.
  const engine::Log* console = console_;
  return [console](const std::vector<std::string>& parts) {
    std::string line;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i) line += '\t';
      line += parts[i];
    }
    if (console)
      console->write(line);
    else
      std::cerr << line << '\n';
  };
}

std::string Logger::toText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  // Keeps up to 14 significant digits and drops trailing zeros: 60.0 becomes 60.
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

}  // namespace cv
