/*
 * Turns one SVG into one or more finished pictures. Collecting picks the output sizes, queues a
 * raster for each and remembers which raster belongs to which output; building then converts or
 * copies those rasters, so they must have been made in between.
 */
#include "PictureBuilder.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "AtlasBuilder.h"
#include "Image.h"

namespace fs = std::filesystem;

namespace artpack {

PictureBuilder::PictureBuilder(const PictureSpec& spec, std::string art, std::string cache)
    : spec_(spec), art_(std::move(art)), cache_(std::move(cache)) {}

void PictureBuilder::collect(std::vector<RasterJob>& jobs) {
  const std::string svg = (fs::path(art_) / spec_.source).string();
  int w = 0, h = 0;
  svgSize(svg, w, h);
  const std::string stem = cache_ + "/pictures/" + spec_.output;
  const std::string ext = "." + spec_.format;
  // Queues the raster and records its output together, so the two lists cannot drift apart. The
  // cached raster is a PNG whatever the output format.
  auto add = [&](int width, int height, bool slice, const std::string& file) {
    const std::string raster = stem + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    jobs.push_back(RasterJob{svg, raster, width, height, slice, w, h});
    outputs_.push_back(Output{raster, file});
  };
  auto parse = [&](const std::string& size, int& width, int& height) {
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
      throw std::runtime_error(svg + ": size \"" + size + "\" is not WIDTHxHEIGHT");
    }
  };
  // The first setting present wins: size, then sizes, then suffixes. With none, one picture is
  // made at the SVG's own size.
  if (!spec_.size.empty()) {
    int width = 0, height = 0;
    parse(spec_.size, width, height);
    add(width, height, true, spec_.output + ext);
  } else if (!spec_.sizes.empty()) {
    for (const auto& size : spec_.sizes) {
      int width = 0, height = 0;
      parse(size, width, height);
      add(width, height, true, spec_.output + "-" + size + ext);
    }
  } else if (spec_.suffixes) {
    // Multiples keep the SVG's proportions, so slice stays false, unlike for the exact sizes
    // above.
    for (const auto& r : kResolutions) add(w * r.scale, h * r.scale, false, spec_.output + r.suffix + ext);
  } else {
    add(w, h, false, spec_.output + ext);
  }
}

void PictureBuilder::build(const std::string& root) const {
  for (const auto& o : outputs_) {
    const fs::path file = fs::path(root) / o.file;
    fs::create_directories(file.parent_path());
    if (spec_.format == "jpg") {
      Image::load(o.raster).saveJpg(file.string(), 92);
    } else {
      // Without the overwrite option a second build would throw on the existing file.
      fs::copy_file(o.raster, file, fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace artpack
