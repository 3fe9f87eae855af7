#pragma once
// Single pictures: splash pictures of exact sizes, suffixed textures and plain skins.
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "Rasterizer.h"

namespace artpack {

class PictureBuilder {
public:
  PictureBuilder(const PictureSpec& spec, std::string art, std::string cache);

  // Lists the rasters the picture needs.
  void collect(std::vector<RasterJob>& jobs);
  // Writes every output file under the resource root.
  void build(const std::string& resourceRoot) const;

private:
  struct Output {
    std::string raster;
    std::string file;  // relative to the resource root
  };
  PictureSpec spec_;
  std::string art_;
  std::string cache_;
  std::vector<Output> outputs_;
};

}  // namespace artpack
