#pragma once
// An MP3 file held in memory, compressed, and a decoder of it that writes a buffer at a time in
// the mixer's output format. Decoding a whole track ahead takes tens of milliseconds and many
// megabytes; a stream decodes only what the mixer is about to play, on the mixer's own thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

typedef struct mpg123_handle_struct mpg123_handle;
struct _SDL_AudioStream;

namespace engine {

// The output the decoded samples are converted to.
struct AudioFormat {
  int rate = 44100;
  std::uint16_t format = 0;  // an SDL_AudioFormat; 0 is signed 16 bits in the machine's order
  int channels = 2;
};

// The bytes of an MP3 file, shared by every stream that plays it.
class Mp3Data {
public:
  // True when the bytes start as an MP3 file does (an ID3 tag or an MPEG audio frame).
  static bool looksLikeMp3(const std::uint8_t* bytes, std::size_t size);
  // Reads the file and checks that it decodes, or answers why not.
  static Result<std::shared_ptr<const Mp3Data>> load(const std::string& path);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
  std::vector<std::uint8_t> bytes_;
};

// Where a decoder reads: the bytes and its position in them.
struct Mp3Source {
  const std::vector<std::uint8_t>* bytes = nullptr;
  std::size_t cursor = 0;
};

// One play of an MP3: decodes on demand into the output format, from the start again at the end
// when it loops. fill() runs on the mixer's thread; ended() may be read from any thread.
class Mp3Stream {
public:
  // A stream at the start of the data, or why it cannot decode.
  static Result<std::unique_ptr<Mp3Stream>> open(std::shared_ptr<const Mp3Data> data, const AudioFormat& out,
                                                 bool loop);
  ~Mp3Stream();
  Mp3Stream(const Mp3Stream&) = delete;
  Mp3Stream& operator=(const Mp3Stream&) = delete;

  // Writes len bytes of output; past the end of a stream that does not loop, silence.
  void fill(std::uint8_t* out, int len);
  // True once a stream that does not loop has played to its end (or cannot decode further).
  bool ended() const { return ended_.load(std::memory_order_acquire); }
  // The output bytes written so far (what the mixer took, silence past the end excluded).
  std::int64_t bytesPlayed() const { return played_.load(std::memory_order_acquire); }

private:
  Mp3Stream() = default;
  // Decodes the next piece into the converter; false at the end of the data or on an error.
  bool decodeMore();

  std::shared_ptr<const Mp3Data> data_;
  mpg123_handle* decoder_ = nullptr;
  _SDL_AudioStream* convert_ = nullptr;
  Mp3Source source_;
  std::vector<std::uint8_t> pcm_;
  std::uint8_t silence_ = 0;
  bool loop_ = false;
  std::atomic<bool> ended_{false};
  std::atomic<std::int64_t> played_{0};
};

}  // namespace engine
