#include "engine/gfx/ImageFile.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/platform/Files.h"

namespace engine {

namespace {

std::uint32_t be32(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

std::uint32_t be16(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 8) | std::uint32_t(std::uint8_t(b[at + 1]));
}

ImageHeader refuse(ImageHeader::Format format, std::string why) {
  ImageHeader h;
  h.format = format;
  h.error = std::move(why);
  return h;
}

ImageHeader sized(ImageHeader::Format format, std::uint32_t w, std::uint32_t h) {
  if (w == 0 || h == 0) return refuse(format, "declares an empty image");
  if (w > ImageFile::kMaxSide || h > ImageFile::kMaxSide) {
    return refuse(format, "declares " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
                              std::to_string(ImageFile::kMaxSide) + " a side");
  }
  ImageHeader header;
  header.format = format;
  header.width = static_cast<int>(w);
  header.height = static_cast<int>(h);
  return header;
}

// The PNG decoder does not notice a chunk running past the end of its input and reads on without
// end, so every chunk must be seen to fit before it runs. The critical chunks' checksums are
// checked here too, so that a damaged file is refused when it is loaded rather than when its
// pixels are first decoded.
ImageHeader inspectPng(std::string_view b) {
  constexpr auto png = ImageHeader::Format::Png;
  constexpr std::size_t kSignature = 8;
  if (b.size() < kSignature + 25 || be32(b, kSignature) != 13 || b.substr(kSignature + 4, 4) != "IHDR")
    return refuse(png, "has no PNG header");
  const ImageHeader header = sized(png, be32(b, kSignature + 8), be32(b, kSignature + 12));
  if (!header.ok()) return header;
  std::size_t at = kSignature;
  std::string damaged;
  while (at + 12 <= b.size()) {
    const std::uint64_t length = be32(b, at);
    const std::string_view type = b.substr(at + 4, 4);
    if (length > b.size() - at - 12) return refuse(png, "has a chunk " + std::string(type) + " that runs past the end");
    const bool critical = (type[0] & 0x20) == 0;  // an upper-case first letter
    const auto* bytes = reinterpret_cast<const Bytef*>(b.data() + at + 4);
    if (critical && damaged.empty() && crc32(0, bytes, static_cast<uInt>(length + 4)) != be32(b, at + 8 + length))
      damaged = "has a damaged chunk " + std::string(type) + " (its checksum does not match)";
    at += 12 + static_cast<std::size_t>(length);
    if (type == "IEND") return damaged.empty() ? header : refuse(png, damaged);
  }
  return refuse(png, "is cut short (no IEND chunk)");
}

bool isJpegFrame(std::uint8_t marker) {
  // SOF0 to SOF15 except DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageHeader inspectJpeg(std::string_view b) {
  constexpr auto jpeg = ImageHeader::Format::Jpeg;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (std::uint8_t(b[at]) != 0xFF) return refuse(jpeg, "has a damaged segment");
    const std::uint8_t marker = std::uint8_t(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // segments without a length
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return refuse(jpeg, "has no frame header before its image data");
    const std::size_t length = be16(b, at + 2);
    if (length < 2 || length > b.size() - at - 2) return refuse(jpeg, "has a segment that runs past the end");
    if (isJpegFrame(marker)) {
      if (length < 7) return refuse(jpeg, "has a damaged frame header");
      return sized(jpeg, be16(b, at + 7), be16(b, at + 5));
    }
    at += 2 + length;
  }
  return refuse(jpeg, "is cut short");
}

// The decoders write each row straight into the image's own buffer in RGBA, so no second copy of
// the pixels exists while an image is read. Both libraries report errors by longjmp: the functions
// they leave that way hold nothing that needs a destructor.

struct PngSource {
  std::string_view bytes;
  std::size_t at = 0;
  char error[256] = {};
};

void pngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (n > source->bytes.size() - source->at) png_error(png, "the file is cut short");
  std::memcpy(out, source->bytes.data() + source->at, n);
  source->at += n;
}

void pngFail(png_structp png, png_const_charp message) {
  std::snprintf(static_cast<PngSource*>(png_get_error_ptr(png))->error, sizeof PngSource::error, "%s", message);
  png_longjmp(png, 1);
}

void pngWarn(png_structp, png_const_charp) {}

// Where the rows go: into the image's buffer, which holds `group` rows at a time (all of them when
// group is 0); each time it fills, and at the end, sink (when given) gets the rows it holds.
struct RowTarget {
  int group = 0;
  const ImageFile::RowSink* sink = nullptr;
  DecodedImage* image = nullptr;

  // Sizes the buffer for an image of w by h; answers the rows it holds.
  std::size_t start(std::size_t w, std::size_t h, bool wholeImage) const {
    const std::size_t rows = group <= 0 || wholeImage ? h : std::min<std::size_t>(std::size_t(group), h);
    image->rgba = PixelBuffer(w * rows * 4);
    image->width = static_cast<int>(w);
    image->height = static_cast<int>(h);
    return rows;
  }
  std::uint8_t* row(std::size_t y, std::size_t rows) const {
    return image->rgba.data() + (y % rows) * image->width * 4;
  }
  // Row y is complete: hands over the buffer's rows when it is full or y is the last row.
  void done(std::size_t y, std::size_t rows) const {
    const std::size_t h = static_cast<std::size_t>(image->height);
    if (!sink || ((y + 1) % rows != 0 && y + 1 != h)) return;
    const std::size_t first = y / rows * rows, count = y + 1 - first;
    (*sink)(ImageFile::Rows{static_cast<int>(first), static_cast<int>(count), image->width,
                            image->rgba.bytes().first(count * image->width * 4)});
  }
};

bool readPng(png_structp png, png_infop info, const RowTarget* target) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const png_byte type = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, a transparent colour to alpha
  if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != w * 4) png_error(png, "its pixels are laid out in a way that cannot be read");
  // An interlaced image's rows are complete only after its last pass.
  const std::size_t rows = target->start(w, h, passes > 1);
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t y = 0; y < h; ++y) {
      png_read_row(png, target->row(y, rows), nullptr);
      if (pass == passes - 1) target->done(y, rows);
    }
  }
  return true;
}

bool decodePng(std::string_view bytes, const RowTarget& target, std::string& why) {
  PngSource source{bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngFail, pngWarn);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  struct Free {
    png_structp& png;
    png_infop& info;
    ~Free() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  } free{png, info};
  if (!info) {
    why = "out of memory";
    return false;
  }
  png_set_read_fn(png, &source, pngRead);
  if (readPng(png, info, &target)) return true;
  why = source.error;
  return false;
}

struct JpegErrors {
  jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
  std::jmp_buf jump;
  char error[JMSG_LENGTH_MAX] = {};
};

void jpegFail(j_common_ptr jpeg) {
  auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
  errors->manager.format_message(jpeg, errors->error);
  std::longjmp(errors->jump, 1);
}

void jpegWarn(j_common_ptr) {}

bool readJpeg(jpeg_decompress_struct* jpeg, JpegErrors* errors, std::string_view bytes, const RowTarget* target) {
  if (setjmp(errors->jump)) return false;
  jpeg_create_decompress(jpeg);
  jpeg_mem_src(jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(jpeg, TRUE);
  jpeg->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(jpeg);
  const std::size_t h = jpeg->output_height;
  const std::size_t rows = target->start(jpeg->output_width, h, false);
  while (jpeg->output_scanline < h) {
    const std::size_t y = jpeg->output_scanline;
    JSAMPROW row = target->row(y, rows);
    jpeg_read_scanlines(jpeg, &row, 1);
    target->done(y, rows);
  }
  jpeg_finish_decompress(jpeg);
  return true;
}

bool decodeJpeg(std::string_view bytes, const RowTarget& target, std::string& why) {
  jpeg_decompress_struct jpeg{};
  JpegErrors errors;
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFail;
  errors.manager.output_message = jpegWarn;
  struct Free {
    jpeg_decompress_struct& jpeg;
    ~Free() { jpeg_destroy_decompress(&jpeg); }
  } free{jpeg};
  if (readJpeg(&jpeg, &errors, bytes, &target)) return true;
  why = errors.error;
  return false;
}

// Decodes into target after the checks; name begins every error.
Result<> decodeInto(std::string_view bytes, const std::string& name, const RowTarget& target) {
  const auto header = ImageFile::check(bytes, name);
  if (!header) return fail(header.error());
  std::string why;
  const bool read =
      header->format == ImageHeader::Format::Png ? decodePng(bytes, target, why) : decodeJpeg(bytes, target, why);
  if (!read) return fail("cannot load image \"" + name + "\": " + why);
  return {};
}

}  // namespace

ImageHeader ImageFile::inspect(std::string_view bytes) {
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return inspectPng(bytes);
  if (bytes.size() >= 3 && std::uint8_t(bytes[0]) == 0xFF && std::uint8_t(bytes[1]) == 0xD8 &&
      std::uint8_t(bytes[2]) == 0xFF) {
    return inspectJpeg(bytes);
  }
  return refuse(ImageHeader::Format::None, "is not a PNG or JPEG image");
}

Result<ImageHeader> ImageFile::check(std::string_view bytes, const std::string& name) {
  ImageHeader header = inspect(bytes);
  if (!header.ok()) return fail("cannot load image \"" + name + "\": it " + header.error);
  return header;
}

Result<std::string> ImageFile::read(const std::string& path) {
  auto bytes = Files::readAll(path);
  if (!bytes) return fail("cannot load image \"" + path + "\": the file cannot be read");
  return std::move(*bytes);
}

Result<DecodedImage> ImageFile::decode(std::string_view bytes, const std::string& name) {
  DecodedImage image;
  if (auto done = decodeInto(bytes, name, RowTarget{0, nullptr, &image}); !done) return fail(done.error());
  return image;
}

Result<> ImageFile::decodeRows(std::string_view bytes, const std::string& name, int rows, const RowSink& sink) {
  DecodedImage buffer;
  return decodeInto(bytes, name, RowTarget{rows > 0 ? rows : 1, &sink, &buffer});
}

Result<DecodedImage> ImageFile::load(const std::string& path) {
  const auto bytes = read(path);
  if (!bytes) return fail(bytes.error());
  return decode(*bytes, path);
}

}  // namespace engine
