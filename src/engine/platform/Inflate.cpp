#include "engine/platform/Inflate.h"

#include <zlib.h>

#include <climits>

namespace engine {

InflateResult Inflate::inflate(std::string_view compressed, Format format, std::size_t maxOutput) {
  InflateResult result;
  if (compressed.size() > UINT_MAX) {
    result.error = "input too large";
    return result;
  }
  int windowBits = 15;
  switch (format) {
    case Format::Auto: windowBits = 15 + 32; break;
    case Format::Zlib: windowBits = 15; break;
    case Format::Gzip: windowBits = 15 + 16; break;
    case Format::Raw: windowBits = -15; break;
  }
  z_stream zs{};
  if (inflateInit2(&zs, windowBits) != Z_OK) {
    result.error = "cannot start inflating";
    return result;
  }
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
    if (out.size() + produced > maxOutput) {
      inflateEnd(&zs);
      result.error = "output larger than " + std::to_string(maxOutput) + " bytes";
      return result;
    }
    out.append(chunk, produced);
    if (rc == Z_OK && zs.avail_in == 0 && produced == 0) {
      rc = Z_BUF_ERROR;  // input used up before the end of the stream
    }
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) {
    result.error = rc == Z_BUF_ERROR ? "truncated stream" : (zs.msg ? zs.msg : "corrupt stream");
    return result;
  }
  result.data = std::move(out);
  return result;
}

}  // namespace engine
