#pragma once
// Preconditions of the framework: a broken one throws an AssertionError with a fixed text.
#include <stdexcept>
#include <string>

namespace cv {

class AssertionError : public std::logic_error {
public:
  explicit AssertionError(const std::string& what) : std::logic_error(what) {}
};

// Throws AssertionError with the message unless the condition holds.
inline void require(bool condition, const char* message) {
  if (!condition) throw AssertionError(message);
}

}  // namespace cv
