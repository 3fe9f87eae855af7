#pragma once
// The view classes: the design resolutions the game lays itself out in, with the global scale
// and the art and background suffixes that follow from each.
#include <optional>
#include <span>
#include <string>

namespace vnk {

// One row of the view-class table. Sizes are given in landscape order; the portrait view of a
// class is the same size with its sides swapped.
struct ViewClass {
  int width;                // landscape width of the view
  int height;               // landscape height of the view
  double globalScale;       // world units per view pixel
  const char* assetSuffix;  // "@1x", "@2x" or "@4x"
  const char* bgLandscape;  // size variant of background names in landscape
  const char* bgPortrait;   // the same in portrait
};

// Every view class, in the order of the table (480x320 first, 2560x1600 last).
std::span<const ViewClass> viewClasses();

// The class whose view (in the order the orientation gives) is exactly width x height, or none.
const ViewClass* findViewClass(int width, int height, bool landscape);

// The answers for a view that matches no class: scale 1, "@1x", "-480x320" / "-320x480".
const ViewClass& unmatchedViewClass();

// Checks a logical screen chosen on the desktop: the game has art only for the view classes, so
// any other size answers a message that names the size and lists the accepted ones.
std::optional<std::string> checkLogicalResolution(int width, int height);

}  // namespace vnk
