#pragma once
// Packs one atlas: one layout in @1x units, scaled exactly by 2 and 4 for the other
// resolutions, so every description lists the same frames in the same order with the same UVs.
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "Image.h"
#include "Rasterizer.h"

namespace artpack {

// The resolutions every atlas and suffixed picture is made in.
struct Resolution {
  const char* suffix;
  int scale;
};
inline constexpr Resolution kResolutions[] = {{"@1x", 1}, {"@2x", 2}, {"@4x", 4}};

// One frame as packed, in @1x units.
struct PackedFrame {
  std::string name;
  std::string svg;
  int sourceWidth = 0, sourceHeight = 0;  // untrimmed size
  PixelRect color;                        // trimmed part inside the untrimmed frame
  bool trimmed = false;
  bool rotated = false;
  int x = 0, y = 0;  // top-left of the stored region in the atlas
  int storedWidth() const { return rotated ? color.height : color.width; }
  int storedHeight() const { return rotated ? color.width : color.height; }
};

class AtlasBuilder {
public:
  // art: the folder of the manifest; cache: where rasters are kept between builds.
  AtlasBuilder(const AtlasSpec& spec, std::string art, std::string cache);

  // Lists the frames and the rasters they need (call before rasterising).
  void collect(std::vector<RasterJob>& jobs);
  // Trims, packs and writes the atlas images and descriptions under the resource root.
  void build(const std::string& resourceRoot);

  const std::vector<PackedFrame>& frames() const { return frames_; }
  int width() const { return width_; }
  int height() const { return height_; }

private:
  std::string rasterPath(const PackedFrame& f, int scale) const;
  void trim();
  void pack();
  void write(const std::string& resourceRoot, const Resolution& res) const;

  AtlasSpec spec_;
  std::string art_;
  std::string cache_;
  std::vector<PackedFrame> frames_;
  int width_ = 0, height_ = 0;
};

// The untrimmed size of a frame at a scale.
inline int scaled(int v, int scale) { return v * scale; }

}  // namespace artpack
