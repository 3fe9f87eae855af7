// Image files from outside: only sane PNG and JPEG files reach a decoder.
#include "engine/gfx/ImageFile.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"
#include "support/TestEnv.h"

using engine::ImageFile;

namespace {

const std::filesystem::path kData = std::filesystem::path(BW_TEST_DATA_DIR) / "textures";

// A 3 by 2 opaque image written by SDL_image in the given format.
std::string writeImage(const std::filesystem::path& path, bool jpeg) {
  std::uint8_t px[3 * 2 * 4];
  // Every pixel gets the same four bytes: i % 4 runs 0, 1, 2, 3, giving red 0, green 40, blue 80
  // and alpha 255.
  for (std::size_t i = 0; i < sizeof px; ++i) px[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(40 * (i % 4));
  // The pitch of 12 is 3 pixels of 4 bytes. The surface borrows px instead of copying it, so px
  // has to outlive s.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px, 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
  EXPECT_NE(s, nullptr);
  const int saved = jpeg ? IMG_SaveJPG(s, path.string().c_str(), 90) : IMG_SavePNG(s, path.string().c_str());
  EXPECT_EQ(saved, 0) << IMG_GetError();
  SDL_FreeSurface(s);
  // A failed read turns into an empty string, which the callers' own checks then have to catch.
  return engine::Files::readAll(path).value_or("");
}

// Writes a big-endian number of `bytes` bytes at `at`.
void putBE(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
  // The highest byte goes first: 9000 is 0x2328, so with two bytes 0x23 lands at `at` and 0x28
  // after it. The string is overwritten, not grown, so at + bytes must stay within its length.
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((v >> (8 * (bytes - 1 - i))) & 0xFF);
}

}  // namespace

TEST(ImageFile, DecodesThePngAndJpegTheGameShips) {
  testenv::TempDir dir;
  for (const bool jpeg : {false, true}) {
    const auto path = dir / (jpeg ? "three.jpg" : "three.png");
    const std::string bytes = writeImage(path, jpeg);
    const auto header = ImageFile::inspect(bytes);
    ASSERT_TRUE(header.ok()) << header.error;
    EXPECT_EQ(header.format, jpeg ? engine::ImageHeader::Format::Jpeg : engine::ImageHeader::Format::Png);
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    const auto image = ImageFile::load(path.string());
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->rgba.size(), 3u * 2u * 4u);
  }
}

TEST(ImageFile, HostileFilesAreRefusedBeforeDecoding) {
  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"png-oversized-bKGD-hang.png", "cut short"},       {"png-truncated-after-chunk-hang.png", "cut short"},
      {"gif-bad-free.gif", "not a PNG or JPEG"},          {"gif-39-bytes-huge-canvas-oom.gif", "not a PNG or JPEG"},
      {"gif-51-bytes-oom-kill.gif", "not a PNG or JPEG"}, {"svg-leak.svg", "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    const auto image = ImageFile::load((kData / c.file).string());
    EXPECT_FALSE(image) << c.file;
    // The message has to name the file as well as the reason.
    EXPECT_NE(image.error().find(c.file), std::string::npos) << image.error();
    EXPECT_NE(image.error().find(c.says), std::string::npos) << image.error();
  }
}

TEST(ImageFile, DeclaredSizesAndChunksAreCheckedFirst) {
  testenv::TempDir dir;
  const std::string png = writeImage(dir / "p.png", false);
  const std::string jpeg = writeImage(dir / "j.jpg", true);
  // Offsets of the declared size: IHDR's width and height; the JPEG frame header's height and width.
  const std::size_t pngWidth = 16;
  // Skips the two-byte start-of-image marker, so sof stands on the first segment's marker.
  std::size_t sof = 2;
  // Steps from segment to segment until a frame header, C0 to C2. A segment's length counts its
  // own two bytes but not the marker, hence the extra 2: a length of 16 at offset 2 leads to
  // offset 20.
  while (!(static_cast<std::uint8_t>(jpeg[sof + 1]) >= 0xC0 && static_cast<std::uint8_t>(jpeg[sof + 1]) <= 0xC2))
    sof += 2 + ((static_cast<std::uint8_t>(jpeg[sof + 2]) << 8) | static_cast<std::uint8_t>(jpeg[sof + 3]));
  // Takes the string by value, so each case damages its own copy.
  auto patched = [](std::string b, std::size_t at, std::uint32_t v, int bytes) {
    putBE(b, at, v, bytes);
    return b;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  // Size patches leave IHDR's checksum stale, yet the size must be what is reported. Offset 33 is
  // the length of the chunk after IHDR (8 signature bytes plus 25), and 28 is IHDR's last data
  // byte, covered by its checksum. Dropping 6 bytes cuts into the 12-byte IEND chunk. In a JPEG,
  // offset 4 holds the first segment's length.
  const Case cases[] = {
      {"PngTooWide", patched(png, pngWidth, 8193, 4), "more than 8192"},
      {"PngTooTall", patched(png, pngWidth + 4, 70000, 4), "more than 8192"},
      {"PngEmpty", patched(png, pngWidth, 0, 4), "empty"},
      {"PngChunkPastTheEnd", patched(png, 33, 0x7FFFFFFF, 4), "runs past the end"},
      {"PngCutShort", png.substr(0, png.size() - 6), "cut short"},
      {"PngDamagedHeader", patched(png, 28, 1, 1), "checksum does not match"},
      {"JpegTooTall", patched(jpeg, sof + 5, 9000, 2), "more than 8192"},
      {"JpegTooWide", patched(jpeg, sof + 7, 65535, 2), "more than 8192"},
      {"JpegSegmentPastTheEnd", patched(jpeg, 4, 0xFFFF, 2), "runs past the end"},
      {"JpegCutBeforeItsFrame", jpeg.substr(0, sof), "cut short"},
  };
  for (const Case& c : cases) {
    const auto image = ImageFile::decode(c.bytes, c.name);
    EXPECT_FALSE(image) << c.name;
    EXPECT_NE(image.error().find(c.says), std::string::npos) << c.name << ": " << image.error();
  }
}
