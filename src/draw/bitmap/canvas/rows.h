// Pixel memory: the rows of an image, one after the other without padding.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/heap.h"
#include "runtime/memory.h"

namespace kx {

// The raster code's memory comes straight from the process heap, which zeroes a large block without touching
// its pages. Each answers null when the heap refuses; a refused pxRealloc leaves the block as it was.
inline void* pxMalloc(size_t size) { return env_malloc(size); }
inline void* pxCalloc(size_t count, size_t size) { return env_calloc(count, size); }
inline void* pxRealloc(void* block, size_t size) { return env_realloc(block, size); }
inline void pxFree(void* block) { env_free(block); }
// Releases the pixel memory of rows that pxAllocRows made.
inline void pxFreeRows(uint8_t* rows) { pxFree(rows); }

class PixelRows {
 public:
  PixelRows() = default;
  // Over memory that stays the caller's.
  PixelRows(uint8_t* first, size_t stride) : first_(first), stride_(stride) {}
  PixelRows(CHandle<uint8_t, pxFreeRows> block, size_t stride)
      : block_(std::move(block)), first_(block_.get()), stride_(stride) {}

  explicit operator bool() const { return first_ != nullptr; }
  uint8_t* operator[](ptrdiff_t y) { return first_ + y * static_cast<ptrdiff_t>(stride_); }
  const uint8_t* operator[](ptrdiff_t y) const { return first_ + y * static_cast<ptrdiff_t>(stride_); }
  size_t stride() const { return stride_; }

 private:
  CHandle<uint8_t, pxFreeRows> block_;
  uint8_t* first_ = nullptr;
  size_t stride_ = 0;
};

// Whether both sides are at least 1 and the pixels take at most 2^31 - 1 bytes.
constexpr bool isValidImageSize(int64_t width, int64_t height, int bytesPerPixel) {
  return width >= 1 && height >= 1 && width <= INT32_MAX / bytesPerPixel / height;
}

// Zero-filled rows; empty when the size is not valid or the heap refuses.
PixelRows pxAllocRows(int64_t width, int64_t height, int bytesPerPixel) noexcept;

}  // namespace kx
