/*
 * Inflates a complete stream in memory, 16 KiB at a time, appending each piece to the result until
 * zlib reports the end of the stream. The size limit is tested on every piece, and no partial
 * output is answered on failure.
 */
#include "engine/platform/Inflate.h"

#include <zlib.h>

#include <climits>

namespace engine {

Result<std::string> Inflate::inflate(std::string_view compressed, Format format, std::size_t maxOutput) {
  // zlib counts input in a uInt, so a larger size would be cut short by the cast below.
  if (compressed.size() > UINT_MAX) return fail("input too large");
  int windowBits = 15;
  // zlib reads the wrapper from this number: 15 is the largest window, adding 32 detects zlib or
  // gzip, adding 16 takes gzip only, and a negative value means no wrapper.
  switch (format) {
    case Format::Auto: windowBits = 15 + 32; break;
    case Format::Zlib: windowBits = 15; break;
    case Format::Gzip: windowBits = 15 + 16; break;
    case Format::Raw: windowBits = -15; break;
  }
  z_stream zs{};
  if (inflateInit2(&zs, windowBits) != Z_OK) return fail("cannot start inflating");
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  zs.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    rc = ::inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    const std::size_t produced = sizeof chunk - zs.avail_out;
    // Tested before appending, so out never grows past maxOutput; output of exactly that size is
    // accepted.
    if (out.size() + produced > maxOutput) {
      inflateEnd(&zs);
      return fail("output larger than " + std::to_string(maxOutput) + " bytes");
    }
    out.append(chunk, produced);
    if (rc == Z_OK && zs.avail_in == 0 && produced == 0) {
      rc = Z_BUF_ERROR;  // input used up before the end of the stream
    }
  }
  inflateEnd(&zs);
  // Only Z_STREAM_END counts as success. Bytes after the end of the stream are ignored.
  if (rc != Z_STREAM_END) return fail(rc == Z_BUF_ERROR ? "truncated stream" : (zs.msg ? zs.msg : "corrupt stream"));
  return out;
}

}  // namespace engine
