#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

void put32(std::ofstream& out, uint32_t v) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  out.write(b, 4);
}
void put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

namespace {

void writeWavTo(const Audio& audio, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  const uint32_t rate = static_cast<uint32_t>(audio.rate);
  const uint16_t channels = static_cast<uint16_t>(audio.channels);
  const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
  out.write("RIFF", 4);
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * channels * 2);
  put16(out, static_cast<uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  Noise dither(12345);
  for (double s : audio.samples) {
    const double d = (dither.next() + dither.next()) * 0.5;  // triangular, one step wide
    const long v = std::lround(std::clamp(s * 32767.0 + d, -32768.0, 32767.0));
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// The file is written beside the target and renamed over it, so a failed write (a full disk)
// never leaves a cut-off WAV that the build would take for finished.
void writeWav(const Audio& audio, const std::string& path) {
  const std::string part = path + ".part";
  try {
    writeWavTo(audio, part);
    std::filesystem::rename(part, path);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    throw;
  }
}

}  // namespace synth
