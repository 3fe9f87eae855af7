#pragma once
// An image held in premultiplied RGBA, drawn with linear filtering.
#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/gfx/PixelBuffer.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class WorkNotes;

// A texture is created from a PNG/JPEG file or from pixels, which a back end uploads when it first
// draws it. One read from a file is checked when loaded but decoded only when its pixels are
// needed: an upload decodes it a strip at a time straight into the back end's copy (the one that
// counts), and pixels asked for are decoded into memory and let go again after the next upload.
// One made from pixels, one patched with updatePixels, or one told to keep them keeps them.
// release() frees everything; the object stays valid, keeps its size and draws nothing from then on.
class Texture {
public:
  // How many bits per pixel a loaded image keeps.
  enum class Depth {
    Full,         // the file's own depth, 8 bits per channel
    Quantized16,  // 16 bits per pixel: 4 bits per channel, for devices short of texture memory
  };

  // Loads a PNG or JPEG file, or says why it cannot be read.
  static Result<std::shared_ptr<Texture>> load(const std::string& path, Depth depth = Depth::Full);
  // A texture of w by h pixels from straight (not premultiplied) RGBA bytes, row by row.
  static std::shared_ptr<Texture> fromRgba(int w, int h, const std::vector<std::uint8_t>& rgba, std::string name = {});
  // A texture from RGBA bytes that are already premultiplied.
  static std::shared_ptr<Texture> fromPremultiplied(int w, int h, std::vector<std::uint8_t> rgba,
                                                    std::string name = {});

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Width and height in pixels (kept after release).
  int width() const { return width_; }
  int height() const { return height_; }
  // The file it came from, or the name it was given.
  const std::string& path() const { return path_; }
  // Frees the pixels and any uploaded copy; drawing it afterwards draws nothing. Idempotent.
  void release();
  // True once released.
  bool isReleased() const { return released_; }
  // The premultiplied RGBA bytes (empty after release), read from the file again when let go.
  std::span<const std::uint8_t> pixels() const;
  // Keeps the pixels in memory after upload (or lets them go again, when they can be read back).
  void setKeepPixels(bool keep);
  // Starts decoding the file's pixels on a worker thread, so that the first upload takes them from
  // memory instead of decoding in the frame that first draws the texture; they go again after
  // that upload, as decoded ones do. Nothing for a texture not read from a file, released, or
  // whose pixels are in memory or being decoded already.
  void decodeAhead();
  // True while the pixels are held in memory.
  bool hasPixelsInMemory() const { return !pixels_.empty(); }
  // The premultiplied RGBA of one pixel as 0xRRGGBBAA (0 outside or after release).
  std::uint32_t pixelAt(int x, int y) const;
  // Replaces a rectangle of pixels (premultiplied RGBA) and marks the uploaded copy stale.
  void updatePixels(int x, int y, int w, int h, const std::uint8_t* rgba);

  // The back end's copy for the given SDL renderer, uploaded on first use (SDL back end only);
  // null after release or when the upload fails. The decode and upload are noted in the notes
  // when some are given.
  SDL_Texture* sdlTexture(SDL_Renderer* renderer, WorkNotes* notes = nullptr);
  // True when an uploaded copy exists for the renderer.
  bool isUploadedTo(const SDL_Renderer* renderer) const { return uploaded_ && uploadedFor_ == renderer; }
  // Destroys the uploaded copy (the back end calls it before its SDL renderer goes away).
  void dropUploaded();
  // True when every texel of the rectangle [x0, x1) x [y0, y1) is opaque, as far as the last
  // upload showed (false before one). Only long runs of opaque texels are remembered, so a
  // narrow rectangle may answer false although it is opaque.
  bool isOpaque(int x0, int y0, int x1, int y1) const;
  // Why the file could not be decoded at its first upload (it is not tried again), handed out
  // once so that whoever draws can report it; none when nothing new went wrong.
  std::optional<std::string> takeUploadFailure();

private:
  Texture() = default;
  // A texture holding a copy of w by h pixels (missing ones transparent).
  static std::shared_ptr<Texture> fromBytes(int w, int h, std::span<const std::uint8_t> rgba, std::string name);
  // The file's pixels, premultiplied at the texture's depth, or why they cannot be had.
  Result<PixelBuffer> decodeFile() const;
  // Premultiplies straight RGBA read from the file, and quantises it when the depth asks.
  void finish(std::span<std::uint8_t> rgba) const;
  // Hands the pixels in memory to the uploaded copy; false when the back end refuses them.
  bool upload();
  // Decodes the file into the uploaded copy; false when it cannot be read or is refused.
  bool uploadFromFile();
  // Reads the pixels from the file again when they were let go (noted in the notes when some are
  // given); false when they cannot be had.
  bool ensurePixels(WorkNotes* notes = nullptr) const;
  // Takes the pixels decoded ahead, waiting for the worker when it is not done.
  void takeDecodedAhead() const;
  // True when the pixels can be let go after upload.
  bool dropsPixels() const { return !keepPixels_ && fileDepth_.has_value(); }
  // Frees the pixels when they can be read from the file again.
  void letPixelsGo();
  // Notes the runs of opaque texels of rows handed to the uploaded copy, from the top down.
  void noteOpaqueRows(int y, int rows, const std::uint8_t* rgba);

  int width_ = 0;
  int height_ = 0;
  std::string path_;
  mutable PixelBuffer pixels_;
  std::optional<Depth> fileDepth_;  // set when the pixels came from path_ at that depth
  bool keepPixels_ = false;
  mutable bool unreadable_ = false;                   // the file failed to decode since it was loaded: not tried again
  mutable std::optional<std::string> uploadFailure_;  // why, until handed out
  bool released_ = false;
  bool stale_ = true;
  SDL_Texture* uploaded_ = nullptr;
  SDL_Renderer* uploadedFor_ = nullptr;
  // The uploaded rows' runs of opaque texels ([first, end) in texels), row after row; a row's
  // runs start at opaqueRowStart_[row] (height + 1 entries once every row was noted).
  std::vector<std::pair<std::uint16_t, std::uint16_t>> opaqueRuns_;
  std::vector<std::uint32_t> opaqueRowStart_;
  // The last rectangle asked about and its answer.
  mutable std::array<int, 4> opaqueAsked_{};
  mutable bool opaqueAnswer_ = false;
  // The worker decoding ahead; last, so that it is waited for before what it reads goes.
  mutable std::future<Result<PixelBuffer>> ahead_;
};

}  // namespace engine
