/*
 * Owns one private memory mapping, released by exactly one buffer because moving leaves the source
 * null and empty; pages can also be given back early while the address range stays mapped.
 */
#include "engine/gfx/PixelBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace engine {

namespace {
std::size_t pageSize() {
  static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return page;
}
}  // namespace

PixelBuffer::PixelBuffer(std::size_t size) {
  // mmap refuses a zero length, so an empty buffer keeps its null pointer.
  if (size == 0) return;
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<std::uint8_t*>(p);
  size_ = size;
}

PixelBuffer::~PixelBuffer() {
  if (data_) munmap(data_, size_);
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this != &other) {
    if (data_) munmap(data_, size_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void PixelBuffer::discard(std::size_t begin, std::size_t end) {
  if (end > size_) end = size_;
  const std::size_t page = pageSize();
  // The mapping starts on a page, so offsets round to pages the same way addresses do.
  const std::size_t first = (begin + page - 1) / page * page;
  // With 4096-byte pages, discard(100, 10000) on 20000 bytes gives back 4096 to 8191. When end is
  // the buffer's size, the partly used last page goes too, as madvise rounds the length up.
  const std::size_t last = end == size_ ? end : end / page * page;
  if (first < last) madvise(data_ + first, last - first, MADV_DONTNEED);
}

}  // namespace engine
