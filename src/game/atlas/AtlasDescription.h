#pragma once
// The description of a texture atlas: where each frame lies in the atlas image and how it was
// trimmed and turned. Read from JSON as data.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Types.h"

namespace game {

// One frame record of a description. Pixel values are those of the description's resolution.
struct AtlasFrame {
  std::string name;
  int colorX = 0, colorY = 0, colorWidth = 0, colorHeight = 0;  // trimmed part inside the frame
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;                        // stored region in the image, v growing downwards
  int sourceWidth = 0, sourceHeight = 0;                        // untrimmed size
  bool trimmed = false;
  bool rotated = false;  // stored a quarter turn clockwise

  // The texture corners of the frame as shown, in the order top-left, top-right,
  // bottom-right, bottom-left.
  std::array<engine::Vec2, 4> shownQuad() const;
  // The frame's geometry in model units, y up, centred on the untrimmed frame.
  engine::Rect geometry() const;
};

struct AtlasDescription {
  std::string texture;
  std::vector<AtlasFrame> frames;

  // Parses a description; a fault is answered with a text naming `source` and what is wrong (a
  // missing key, a wrong type, a repeated frame name).
  static engine::Result<AtlasDescription> parse(const std::string& text, const std::string& source);
  // Reads and parses a description file; a missing file is an error naming it.
  static engine::Result<AtlasDescription> load(const std::string& path);

  // The frame of that name, or null.
  const AtlasFrame* find(const std::string& name) const;
};

}  // namespace game
