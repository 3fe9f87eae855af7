/*
 * Plays MP3 bytes held in memory by pulling them through mpg123 and an SDL audio stream into the
 * mixer's format. Mp3Data::load and Mp3Stream::open both go through openDecoder, which reads the
 * bytes by way of readSource and seekSource; load discards its decoder once the format is found,
 * open keeps it. From then on fill drains the converter and calls decodeMore whenever that runs
 * dry, so decoding keeps pace with playback. Only ended_ and played_ are atomic, so the rest of a
 * stream's state belongs to the thread running fill.
 */
#include "engine/audio/Mp3Stream.h"

#include <SDL.h>
#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

void startLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

mpg123_ssize_t readSource(void* handle, void* out, size_t n) {
  auto* s = static_cast<Mp3Source*>(handle);
  // Clamping the cursor keeps the unsigned subtraction from wrapping. With 1000 bytes and the
  // cursor at 900, a request for 4096 yields 100, and the next yields 0, which mpg123 takes as the
  // end.
  const std::size_t left = s->bytes->size() - std::min(s->cursor, s->bytes->size());
  const std::size_t take = std::min(left, n);
  if (take) std::memcpy(out, s->bytes->data() + s->cursor, take);
  s->cursor += take;
  return static_cast<mpg123_ssize_t>(take);
}

off_t seekSource(void* handle, off_t offset, int whence) {
  auto* s = static_cast<Mp3Source*>(handle);
  const off_t size = static_cast<off_t>(s->bytes->size());
  off_t at = offset;
  if (whence == SEEK_CUR)
    at += static_cast<off_t>(s->cursor);
  else if (whence == SEEK_END)
    at += size;
  // A position equal to the size is valid and makes the next read return 0; a refused seek leaves
  // the cursor where it was.
  if (at < 0 || at > size) return -1;
  s->cursor = static_cast<std::size_t>(at);
  return at;
}

// A decoder reading through the source (which must outlive it), giving signed 16-bit samples
// at the file's own rate; answers its rate and channels, or why it cannot decode.
Result<mpg123_handle*> openDecoder(Mp3Source* source, long* rate, int* channels) {
  startLibrary();
  int err = MPG123_OK;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) return fail(std::string("cannot start the MP3 decoder: ") + mpg123_plain_strerror(err));
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  // Clearing the formats and then allowing only signed 16-bit ones matters because open tells the
  // converter its input is AUDIO_S16SYS.
  mpg123_format_none(mh);
  const long* rates = nullptr;
  std::size_t count = 0;
  mpg123_rates(&rates, &count);
  for (std::size_t i = 0; i < count; ++i)
    mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  source->cursor = 0;
  if (mpg123_replace_reader_handle(mh, readSource, seekSource, nullptr) != MPG123_OK ||
      mpg123_open_handle(mh, source) != MPG123_OK) {
    std::string why = mpg123_strerror(mh);
    mpg123_delete(mh);
    return fail("not an MP3 file: " + why);
  }
  int encoding = 0;
  if (mpg123_getformat(mh, rate, channels, &encoding) != MPG123_OK || *rate <= 0 || *channels <= 0) {
    mpg123_delete(mh);
    return fail("not an MP3 file: no audio frame found");
  }
  mpg123_format_none(mh);  // the format stays as found for the whole file
  mpg123_format(mh, *rate, *channels, MPG123_ENC_SIGNED_16);
  return mh;
}

}  // namespace

// Only the first bytes are examined: FF FB passes (FB & 06 is 02), while FF F1 fails because its
// layer bits are zero.
bool Mp3Data::looksLikeMp3(const std::uint8_t* b, std::size_t size) {
  if (size >= 3 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') return true;
  // An MPEG audio frame header: eleven sync bits, a layer other than the reserved one.
  return size >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0 && (b[1] & 0x06) != 0;
}

Result<std::shared_ptr<const Mp3Data>> Mp3Data::load(const std::string& path) {
  auto data = std::make_shared<Mp3Data>();
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return fail(std::string("cannot open: ") + SDL_GetError());
  const Sint64 size = SDL_RWsize(file);
  if (size > 0) {
    data->bytes_.resize(static_cast<std::size_t>(size));
    const std::size_t got = SDL_RWread(file, data->bytes_.data(), 1, data->bytes_.size());
    data->bytes_.resize(got);
  }
  SDL_RWclose(file);
  Mp3Source source{&data->bytes_};
  long rate = 0;
  int channels = 0;
  auto decoder = openDecoder(&source, &rate, &channels);
  if (!decoder) return fail(decoder.error());
  mpg123_delete(*decoder);
  return std::shared_ptr<const Mp3Data>(std::move(data));
}

Result<std::unique_ptr<Mp3Stream>> Mp3Stream::open(std::shared_ptr<const Mp3Data> data, const AudioFormat& out,
                                                   bool loop) {
  std::unique_ptr<Mp3Stream> s(new Mp3Stream());
  s->data_ = std::move(data);
  s->loop_ = loop;
  long rate = 0;
  int channels = 0;
  // The source points into data_, and the decoder keeps the address of source_; both stay put
  // because the stream lives on the heap and shares ownership of the data.
  s->source_.bytes = &s->data_->bytes();
  auto decoder = openDecoder(&s->source_, &rate, &channels);
  if (!decoder) return fail(decoder.error());
  s->decoder_ = *decoder;
  const SDL_AudioFormat format = out.format ? out.format : AUDIO_S16SYS;
  s->convert_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate), format,
                                   static_cast<Uint8>(out.channels), out.rate);
  if (!s->convert_) return fail(std::string("cannot convert the MP3's samples: ") + SDL_GetError());
  s->silence_ = format == AUDIO_U8 ? 0x80 : 0;
  s->pcm_.resize(16 * 1024);
  return s;
}

Mp3Stream::~Mp3Stream() {
  if (decoder_) mpg123_delete(decoder_);
  if (convert_) SDL_FreeAudioStream(convert_);
}

bool Mp3Stream::decodeMore() {
  std::size_t done = 0;
  const int rc = mpg123_read(decoder_, pcm_.data(), pcm_.size(), &done);
  // Samples can arrive together with the end or an error, so they are queued before the result is
  // judged.
  if (done > 0) SDL_AudioStreamPut(convert_, pcm_.data(), static_cast<int>(done));
  if (rc == MPG123_OK || rc == MPG123_NEW_FORMAT) return true;
  return done > 0 && rc != MPG123_DONE;
}

void Mp3Stream::fill(std::uint8_t* out, int len) {
  int written = 0;
  bool rewound = false;  // one rewind per buffer, so a file with no audio cannot spin here
  while (written < len && !ended_.load(std::memory_order_relaxed)) {
    const int got = SDL_AudioStreamGet(convert_, out + written, len - written);
    if (got > 0) {
      written += got;
      rewound = false;
      continue;
    }
    if (decodeMore()) continue;
    // The converter is not flushed on a rewind, so the last samples of one pass run straight into
    // the first of the next.
    if (loop_ && !rewound && mpg123_seek(decoder_, 0, SEEK_SET) >= 0) {
      rewound = true;
      continue;
    }
    // The end: what the converter still holds, then silence.
    SDL_AudioStreamFlush(convert_);
    const int rest = SDL_AudioStreamGet(convert_, out + written, len - written);
    if (rest > 0) written += rest;
    // If the flushed tail is larger than the space left, the stream is not yet ended and the next
    // call drains more.
    if (SDL_AudioStreamAvailable(convert_) == 0) ended_.store(true, std::memory_order_release);
    break;
  }
  played_.fetch_add(written, std::memory_order_acq_rel);
  if (written < len) std::memset(out + written, silence_, static_cast<std::size_t>(len - written));
}

}  // namespace engine
