// What the fuzz targets share: the library started once for the process, and a reader that takes numbers
// and byte runs off the front of an input, answering zeros once it is used up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kxsdk/kxsdk.h"

namespace kx::fuzz {

// Starts the library with the font that the examples use; call it from LLVMFuzzerInitialize.
inline int startLibrary() {
  if (InitQRVLIB() != 0) return 1;
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  return 0;
}

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  size_t remaining() const { return size_ - at_; }

  template <class T>
  T take() {
    T value{};
    bytes(&value, sizeof value);
    return value;
  }
  // A number in [0, count), count > 0.
  uint32_t below(uint32_t count) { return take<uint32_t>() % count; }
  // Copies up to `size` bytes into `target` and zeros the rest; answers how many came from the input.
  size_t bytes(void* target, size_t size) {
    const size_t n = size < remaining() ? size : remaining();
    if (n) std::memcpy(target, data_ + at_, n);
    if (n < size) std::memset(static_cast<uint8_t*>(target) + n, 0, size - n);
    at_ += n;
    return n;
  }
  // The next `size` bytes in place, fewer at the end.
  const uint8_t* run(size_t& size) {
    if (size > remaining()) size = remaining();
    const uint8_t* start = data_ + at_;
    at_ += size;
    return start;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace kx::fuzz
