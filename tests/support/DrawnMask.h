#pragma once
// The pixels a group of objects draws on a frame: those that change when the group is hidden.
// Two groups drawn over one another share pixels; two that lie apart share none.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testenv {

struct DrawnMask {
  int w = 0, h = 0;
  std::vector<bool> on;

  // The pixels that differ between two frames of w x h RGBA pixels (rows from the top).
  static DrawnMask between(const std::vector<std::uint8_t>& with, const std::vector<std::uint8_t>& without, int w,
                           int h) {
    DrawnMask m{w, h, std::vector<bool>(static_cast<std::size_t>(w) * h)};
    for (std::size_t i = 0; i < m.on.size() && i * 4 + 3 < with.size() && i * 4 + 3 < without.size(); ++i) {
      int d = 0;
      for (int c = 0; c < 3; ++c) d += std::abs(int(with[i * 4 + c]) - int(without[i * 4 + c]));
      m.on[i] = d > 24;
    }
    return m;
  }
  int count() const { return static_cast<int>(std::count(on.begin(), on.end(), true)); }
  bool at(int x, int y) const { return on[static_cast<std::size_t>(y) * w + x]; }
  int overlap(const DrawnMask& o) const {
    int n = 0;
    for (std::size_t i = 0; i < on.size() && i < o.on.size(); ++i) n += on[i] && o.on[i];
    return n;
  }
  // The first and last rows and columns holding a pixel of the mask (-1 when it is empty).
  int top() const {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (at(x, y)) return y;
    return -1;
  }
  int bottom() const {
    for (int y = h - 1; y >= 0; --y)
      for (int x = 0; x < w; ++x)
        if (at(x, y)) return y;
    return -1;
  }
  int left() const {
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (at(x, y)) return x;
    return -1;
  }
  int right() const {
    for (int x = w - 1; x >= 0; --x)
      for (int y = 0; y < h; ++y)
        if (at(x, y)) return x;
    return -1;
  }
  // Pixels of the mask lying outside the rectangle [x0, x1] x [y0, y1].
  int outside(double x0, double y0, double x1, double y1) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (at(x, y) && (x < x0 || x > x1 || y < y0 || y > y1)) ++n;
    return n;
  }
};

}  // namespace testenv
