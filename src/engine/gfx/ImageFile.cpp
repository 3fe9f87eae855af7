#include "engine/gfx/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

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
// end, so every chunk must be seen to fit before it runs.
ImageHeader inspectPng(std::string_view b) {
  constexpr auto png = ImageHeader::Format::Png;
  constexpr std::size_t kSignature = 8;
  if (b.size() < kSignature + 25 || be32(b, kSignature) != 13 || b.substr(kSignature + 4, 4) != "IHDR")
    return refuse(png, "has no PNG header");
  const ImageHeader header = sized(png, be32(b, kSignature + 8), be32(b, kSignature + 12));
  if (!header.ok()) return header;
  std::size_t at = kSignature;
  while (at + 12 <= b.size()) {
    const std::uint64_t length = be32(b, at);
    const std::string_view type = b.substr(at + 4, 4);
    if (length > b.size() - at - 12) return refuse(png, "has a chunk " + std::string(type) + " that runs past the end");
    at += 12 + static_cast<std::size_t>(length);
    if (type == "IEND") return header;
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

DecodedImage ImageFile::decode(std::string_view bytes, const std::string& name) {
  DecodedImage image;
  const ImageHeader header = inspect(bytes);
  if (!header.ok()) {
    image.error = "cannot load image \"" + name + "\": it " + header.error;
    return image;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = nullptr;
  if (rw) {
    loaded = header.format == ImageHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
  }
  if (!loaded) {
    image.error = "cannot load image \"" + name + "\": " + IMG_GetError();
    return image;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    image.error = "cannot convert image \"" + name + "\": " + SDL_GetError();
    return image;
  }
  image.width = rgba->w;
  image.height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  image.rgba.resize(row * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

DecodedImage ImageFile::load(const std::string& path) {
  const auto bytes = Files::readAll(path);
  if (!bytes) {
    DecodedImage image;
    image.error = "cannot load image \"" + path + "\": the file cannot be read";
    return image;
  }
  return decode(*bytes, path);
}

}  // namespace engine
