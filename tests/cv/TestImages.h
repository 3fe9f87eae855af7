/*
 * Each row is laid out as raw bytes, all rows are compressed together, and the result is wrapped
 * in the three chunks a PNG needs: header, data and end.
 */
#pragma once
// Writes small solid-colour PNG files for texture tests (stored through zlib, no image library).
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cvtest {

// A PNG whose pixel (x, y) has the colour rgbaAt(x, y) (0xRRGGBBAA).
template <class RgbaAt>
inline void writePngOf(const std::filesystem::path& file, int w, int h, RgbaAt rgbaAt) {
  // PNG stores its integers with the highest byte first, whatever the machine's own order.
  auto be32 = [](std::vector<unsigned char>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
  };
  // The length counts the data alone, while the checksum covers type and data.
  auto chunk = [&](std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    be32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
  };
  std::vector<unsigned char> raw;
  for (int y = 0; y < h; ++y) {
    // Every row opens with its filter number, 0 for none, so a 2 x 2 image takes 2 * (1 + 2 * 4) =
    // 18 raw bytes.
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t rgba = rgbaAt(x, y);
      for (int s = 24; s >= 0; s -= 8) raw.push_back(static_cast<unsigned char>(rgba >> s));
    }
  }
  // An upper bound; compress overwrites len with the size used, and z is cut to it.
  uLongf len = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> z(len);
  compress(z.data(), &len, raw.data(), static_cast<uLong>(raw.size()));
  z.resize(len);
  std::vector<unsigned char> ihdr;
  be32(ihdr, static_cast<std::uint32_t>(w));
  be32(ihdr, static_cast<std::uint32_t>(h));
  // 8 bits a channel and colour type 6, RGBA, matching the four bytes written per pixel.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  std::vector<unsigned char> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

inline void writePng(const std::filesystem::path& file, int w, int h, std::uint32_t rgba = 0xff0000ff) {
  writePngOf(file, w, h, [rgba](int, int) { return rgba; });
}

}  // namespace cvtest
