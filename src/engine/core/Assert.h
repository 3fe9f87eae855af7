#pragma once
// The one precondition check of the whole system: a broken precondition throws an
// AssertionError with a fixed text, in every build (unlike assert, which NDEBUG removes), so a
// caller's mistake never turns into a hang, a wrong number or corrupted state.
#include <stdexcept>
#include <string>

namespace engine {

class AssertionError : public std::logic_error {
public:
  explicit AssertionError(const std::string& what) : std::logic_error(what) {}
};

// Throws AssertionError with the message unless the condition holds.
inline void require(bool condition, const char* message) {
  if (!condition) throw AssertionError(message);
}
// The same where the text names what the caller got wrong.
inline void require(bool condition, const std::string& message) {
  if (!condition) throw AssertionError(message);
}

}  // namespace engine
