/*
 * Holds the table of view sizes and searches it by exact size, with no nearest match. One
 * landscape table serves both orientations, because a portrait lookup swaps the sides of each row.
 */
#include "vnk/ViewClass.h"

#include <array>

namespace vnk {

namespace {

constexpr std::array<ViewClass, 9> kClasses{{
    {480, 320, 1.0, "@1x", "-480x320", "-320x480"},
    {960, 640, 0.5, "@2x", "-960x640", "-640x960"},
    {1136, 640, 0.5, "@2x", "-1136x640", "-640x1136"},
    {1024, 768, 1.0, "@2x", "-1024x768", "-768x1024"},
    {2048, 1536, 0.5, "@4x", "-2048x1536", "-1536x2048"},
    // The 16:9 classes use the 16:10 backgrounds; there are none of their own size.
    {1280, 720, 1.0, "@2x", "-1280x800", "-800x1280"},
    {1280, 800, 1.0, "@2x", "-1280x800", "-800x1280"},
    {2560, 1440, 0.5, "@4x", "-2560x1600", "-1600x2560"},
    {2560, 1600, 0.5, "@4x", "-2560x1600", "-1600x2560"},
}};

// Kept out of kClasses, so findViewClass cannot answer it and the list of accepted sizes does not
// name it.
constexpr ViewClass kUnmatched{0, 0, 1.0, "@1x", "-480x320", "-320x480"};

}  // namespace

std::span<const ViewClass> viewClasses() { return kClasses; }

// The pointer leads into the static table, so it stays valid and the caller must not free it.
// 640x960 matches the second row only when landscape is false.
const ViewClass* findViewClass(int width, int height, bool landscape) {
  for (const ViewClass& c : kClasses) {
    const int w = landscape ? c.width : c.height;
    const int h = landscape ? c.height : c.width;
    if (w == width && h == height) return &c;
  }
  return nullptr;
}

const ViewClass& unmatchedViewClass() { return kUnmatched; }

std::optional<std::string> checkLogicalResolution(int width, int height) {
  // Only landscape order is accepted: 768x1024 gets the message, 1024x768 does not.
  if (findViewClass(width, height, true) != nullptr) return std::nullopt;
  std::string msg = "the screen size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is not a view class the game has art for; choose one of";
  const char* sep = " ";
  for (const ViewClass& c : kClasses) {
    msg += sep + std::to_string(c.width) + "x" + std::to_string(c.height);
    sep = ", ";
  }
  return msg;
}

}  // namespace vnk
