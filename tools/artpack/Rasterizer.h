#pragma once
// Turns SVG files into PNG files with rsvg-convert, many at once, skipping up-to-date ones.
#include <string>
#include <vector>

namespace artpack {

// One PNG to make from one SVG. With slice set, the drawing is scaled uniformly to cover the
// whole width x height and centred, its overflow cut away; otherwise it is scaled to fit exactly.
struct RasterJob {
  std::string svg;
  std::string png;
  int width = 0;
  int height = 0;
  bool slice = false;
  int svgWidth = 0;
  int svgHeight = 0;
};

// The width and height attributes of an SVG file's root element, in pixels; throws
// std::runtime_error naming the file when they are missing or not whole numbers.
void svgSize(const std::string& svg, int& width, int& height);

// Runs every job whose PNG is missing or older than its SVG, on up to `threads` workers.
// Throws std::runtime_error naming the first SVG that rsvg-convert could not turn into a PNG.
void rasterize(const std::vector<RasterJob>& jobs, unsigned threads);

}  // namespace artpack
