#pragma once
// The art manifest (assets/art/art.json): which SVG folders become which atlases, and which
// SVG files become single pictures. Read as data only.
#include <string>
#include <vector>

namespace artpack {

// One texture atlas: every SVG file of `source` is one frame, named after the file with ".png".
struct AtlasSpec {
  std::string id;
  std::string source;                  // folder of frame SVGs, relative to the manifest
  std::string image;                   // output path without suffix and extension, relative to the resource root
  std::string texture;                 // packed image name written into the description, without suffix
  std::vector<std::string> first;      // frames listed first, in this order
  std::vector<std::string> keepWhole;  // patterns of frames stored untrimmed ("5-*", "cannon.png")
  std::vector<std::string> rotate;     // frames stored a quarter turn clockwise
};

// One single picture made from one SVG file.
struct PictureSpec {
  std::string source;  // SVG, relative to the manifest
  std::string output;  // path without extension, relative to the resource root
  std::string format = "png";
  bool suffixes = false;           // write output + "@1x" / "@2x" / "@4x"
  std::vector<std::string> sizes;  // or write output + "-WxH" for each, covering the size
  std::string size;                // or write output alone at this "WxH", covering it
};

struct ArtManifest {
  std::vector<AtlasSpec> atlases;
  std::vector<PictureSpec> pictures;

  // Reads the manifest; throws std::runtime_error naming the file and the fault.
  static ArtManifest load(const std::string& path);
};

// Whether a frame name matches a pattern with at most one '*' standing for any text.
bool matchesPattern(const std::string& name, const std::string& pattern);

}  // namespace artpack
