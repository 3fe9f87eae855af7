#pragma once
// A count of the changes that can alter what a deck draws without the props that draw it
// knowing: a deck changed or gone, a texture released or gone. A prop keeps the quad it drew
// last only while this count stands where it stood then. Such changes come with loading and
// unloading, not with play, so keeping one count for all of them costs nothing in a frame.
#include <cstdint>

namespace engine {

class DrawEpoch {
public:
  static std::uint64_t now() { return count_; }
  static void advance() { ++count_; }

private:
  inline static std::uint64_t count_ = 1;
};

}  // namespace engine
