#pragma once
// Pixel bytes in whole pages of their own, taken from the system rather than the heap: an image
// of tens of megabytes given back (all of it, or the part already uploaded) lowers the process's
// memory at once instead of leaving a hole in the heap that nothing else may fill.
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class PixelBuffer {
public:
  PixelBuffer() = default;
  // size zero bytes; throws std::bad_alloc when the system has no memory for them.
  explicit PixelBuffer(std::size_t size);
  ~PixelBuffer();
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint8_t& operator[](std::size_t i) { return data_[i]; }
  const std::uint8_t& operator[](std::size_t i) const { return data_[i]; }
  std::span<std::uint8_t> bytes() { return {data_, size_}; }
  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

  // Gives the whole pages within [begin, end) back to the system; their bytes read as zero from
  // then on. For a buffer whose bytes are done with from the front, as an upload goes.
  void discard(std::size_t begin, std::size_t end);

private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
