/*
 * Builds one atlas in two phases around an outside rasterising step. The first phase orders the
 * frames and queues a raster of each at every scale; the second reads those files back to trim,
 * pack and write. The frame list carries the state between them, and positions and sizes stay in
 * @1x units until they are multiplied on writing. The rasters must therefore exist on disk before
 * the second phase starts.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

namespace fs = std::filesystem;

namespace artpack {

namespace {

// Empty @1x pixels kept around every stored region; half of it is filled with the region's
// own edge pixels so that linear filtering never picks up a neighbour.
constexpr int kPadding = 2;

// Values below 1 are off by at most 0.0000005, about 0.004 pixel across 8192 pixels, so rounding
// still recovers the exact pixel edge.
double sixDigits(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return std::strtod(buf, nullptr);
}

bool anyMatch(const std::string& name, const std::vector<std::string>& patterns) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return matchesPattern(name, p); });
}

}  // namespace

AtlasBuilder::AtlasBuilder(const AtlasSpec& spec, std::string art, std::string cache)
    : spec_(spec), art_(std::move(art)), cache_(std::move(cache)) {}

// Drops the four characters of ".png" and puts the pixel size into the name, so the scales never
// share a file: a 100x50 "cannon.png" at scale 2 becomes "cannon-200x100.png".
std::string AtlasBuilder::rasterPath(const PackedFrame& f, int scale) const {
  return cache_ + "/" + spec_.id + "/" + f.name.substr(0, f.name.size() - 4) + "-" +
         std::to_string(f.sourceWidth * scale) + "x" + std::to_string(f.sourceHeight * scale) + ".png";
}

void AtlasBuilder::collect(std::vector<RasterJob>& jobs) {
  const fs::path dir = fs::path(art_) / spec_.source;
  if (!fs::is_directory(dir)) throw std::runtime_error(dir.string() + ": atlas folder missing");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() == ".svg") names.push_back(e.path().stem().string() + ".png");
  }
  // Directory iteration has no set order; sorting keeps the layout and the description the same
  // from run to run.
  std::sort(names.begin(), names.end());
  std::vector<std::string> ordered;
  for (const auto& f : spec_.first) {
    if (std::find(names.begin(), names.end(), f) == names.end()) {
      throw std::runtime_error(dir.string() + ": frame " + f + " is listed first but has no SVG");
    }
    ordered.push_back(f);
  }
  // The remaining frames follow in sorted order, skipping those already placed by the manifest.
  for (const auto& n : names)
    if (std::find(ordered.begin(), ordered.end(), n) == ordered.end()) ordered.push_back(n);

  for (const auto& name : ordered) {
    PackedFrame f;
    f.name = name;
    f.svg = (dir / (name.substr(0, name.size() - 4) + ".svg")).string();
    svgSize(f.svg, f.sourceWidth, f.sourceHeight);
    // Starts as the whole frame, which is what frames matching keepWhole keep, with trimmed left
    // false.
    f.color = PixelRect{0, 0, f.sourceWidth, f.sourceHeight};
    f.rotated = anyMatch(name, spec_.rotate);
    frames_.push_back(f);
    for (const auto& r : kResolutions) {
      jobs.push_back(RasterJob{f.svg, rasterPath(f, r.scale), f.sourceWidth * r.scale, f.sourceHeight * r.scale, false,
                               f.sourceWidth, f.sourceHeight});
    }
  }
}

void AtlasBuilder::trim() {
  for (auto& f : frames_) {
    if (anyMatch(f.name, spec_.keepWhole)) continue;
    // Bounds come from the finest raster, rounded outwards to whole @1x pixels, so that
    // no resolution loses a pixel of the drawing.
    const Image big = Image::load(rasterPath(f, 4));
    const PixelRect b = big.opaqueBounds(0);
    // A fully transparent frame still gets one pixel, so it has a region to pack and an entry in
    // the description.
    if (b.width == 0) {
      f.color = PixelRect{0, 0, 1, 1};
    } else {
      // With b.x 5 and b.width 6, x0 is 1 and x1 is (11 + 3) / 4 = 3, so the kept part spans fine
      // pixels 4 to 11 and holds 5 to 10.
      const int x0 = b.x / 4, y0 = b.y / 4;
      const int x1 = (b.x + b.width + 3) / 4, y1 = (b.y + b.height + 3) / 4;
      f.color = PixelRect{x0, y0, x1 - x0, y1 - y0};
    }
    f.trimmed = f.color.x != 0 || f.color.y != 0 || f.color.width != f.sourceWidth || f.color.height != f.sourceHeight;
  }
}

// Tries the sizes from small to large and keeps the first that takes every frame. Positions are
// stored only after a full success, so a failed attempt leaves the frames untouched. Trimming has
// to come first, because the stored sizes derive from the trimmed rectangle.
void AtlasBuilder::pack() {
  static const int sizes[][2] = {{64, 64},   {128, 64},   {128, 128},   {256, 128},   {256, 256},  {512, 256},
                                 {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}};
  for (const auto& size : sizes) {
    std::vector<stbrp_rect> rects(frames_.size());
    for (size_t i = 0; i < frames_.size(); ++i) {
      // The id carries the frame's index, which leads each position back to its frame below.
      rects[i].id = static_cast<int>(i);
      rects[i].w = frames_[i].storedWidth() + kPadding;
      rects[i].h = frames_[i].storedHeight() + kPadding;
    }
    // The packer's area starts one padding in, so every region has padding on all sides.
    const int w = size[0] - kPadding, h = size[1] - kPadding;
    // One node per unit of width lets the packer work at full precision without rounding widths
    // up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(w));
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), w);
    stbrp_setup_heuristic(&ctx, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) continue;
    for (const auto& r : rects) {
      frames_[static_cast<size_t>(r.id)].x = r.x + kPadding;
      frames_[static_cast<size_t>(r.id)].y = r.y + kPadding;
    }
    width_ = size[0];
    height_ = size[1];
    return;
  }
  throw std::runtime_error(spec_.id + ": frames do not fit in a 2048 x 2048 (@1x) atlas");
}

void AtlasBuilder::write(const std::string& root, const Resolution& res) const {
  const int s = res.scale;
  Image atlas(width_ * s, height_ * s);
  nlohmann::json frames = nlohmann::json::array();
  for (const auto& f : frames_) {
    Image part = Image::load(rasterPath(f, s))
                     .crop(PixelRect{f.color.x * s, f.color.y * s, f.color.width * s, f.color.height * s});
    // Must come before the copy: the packed slot has the turned shape, with width and height
    // swapped.
    if (f.rotated) part = part.rotatedClockwise();
    atlas.blit(part, f.x * s, f.y * s);
    // Spreads the edge by s pixels, one @1x pixel. Regions lie at least two apart, so the borders
    // of neighbours never overlap.
    atlas.extrude(PixelRect{f.x * s, f.y * s, part.width(), part.height()}, s * kPadding / 2);
    nlohmann::json fr;
    fr["name"] = f.name;
    fr["spriteColorRect"] = {
        {"x", f.color.x * s}, {"y", f.color.y * s}, {"width", f.color.width * s}, {"height", f.color.height * s}};
    // Computed from the @1x layout and not from s, so the numbers are identical in all
    // resolutions, while the pixel rectangles around them scale.
    fr["uvRect"] = {{"u0", sixDigits(double(f.x) / width_)},
                    {"v0", sixDigits(double(f.y) / height_)},
                    {"u1", sixDigits(double(f.x + f.storedWidth()) / width_)},
                    {"v1", sixDigits(double(f.y + f.storedHeight()) / height_)}};
    fr["spriteSourceSize"] = {{"width", f.sourceWidth * s}, {"height", f.sourceHeight * s}};
    fr["spriteTrimmed"] = f.trimmed;
    fr["textureRotated"] = f.rotated;
    frames.push_back(fr);
  }
  const fs::path base = fs::path(root) / (spec_.image + res.suffix);
  fs::create_directories(base.parent_path());
  atlas.savePng(base.string() + ".png");
  nlohmann::json desc;
  desc["texture"] = spec_.texture + res.suffix + ".png";
  desc["frames"] = frames;
  std::ofstream out(base.string() + ".json");
  out << desc.dump(1) << "\n";
  // A failed open also leaves the stream in a failed state, so this one test covers opening and
  // writing.
  if (!out) throw std::runtime_error(base.string() + ".json: cannot write");
}

void AtlasBuilder::build(const std::string& root) {
  trim();
  pack();
  for (const auto& r : kResolutions) write(root, r);
}

}  // namespace artpack
