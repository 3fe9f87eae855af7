#pragma once
// A credential that must never reach a log, a screen or a test report: it prints as a fixed
// mark, and only a bridge call reads its value.
#include <ostream>
#include <string>
#include <utility>

namespace game {

class Secret {
public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}

  // The value, for handing to the service that issued it; never for output.
  const std::string& reveal() const { return value_; }
  bool empty() const { return value_.empty(); }

  bool operator==(const Secret& other) const { return value_ == other.value_; }

  // Streams print the mark, never the value (this also covers test failure messages).
  friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << kMark; }

  static constexpr const char* kMark = "<secret>";

private:
  std::string value_;
};

}  // namespace game
