#pragma once
// Preconditions of the maker's library: a broken one raises an error with a fixed text, in
// every build, so a caller's mistake never turns into corrupted state.
#include <stdexcept>
#include <string>

namespace vnk {

// The error a broken precondition raises.
class AssertionError : public std::logic_error {
public:
  explicit AssertionError(const std::string& text) : std::logic_error(text) {}
};

// Raises AssertionError with `text` unless `condition` holds.
inline void vnkAssert(bool condition, const char* text) {
  if (!condition) throw AssertionError(text);
}

}  // namespace vnk
