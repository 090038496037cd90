// Room for the converted points of one drawing call.
#pragma once

#include <array>
#include <span>

#include "runtime/memory.h"

namespace kx {

// On the stack up to `kInlineCount` elements, which start undefined. Beyond that it allocates, and may throw.
template <class T, size_t kInlineCount = 64>
class ScratchArray : public std::span<T> {
 public:
  explicit ScratchArray(size_t count) : spilled_(count > kInlineCount ? count : 0) {
    std::span<T>::operator=({spilled_.empty() ? inline_.data() : spilled_.data(), count});
  }
  // What `convert` makes of each element of `source`.
  template <class Source, class Convert>
  ScratchArray(std::span<Source> source, Convert convert) : ScratchArray(source.size()) {
    for (size_t i = 0; i < source.size(); ++i) (*this)[i] = convert(source[i]);
  }
  ScratchArray(const ScratchArray&) = delete;
  ScratchArray& operator=(const ScratchArray&) = delete;

 private:
  std::array<T, kInlineCount> inline_;
  Vector<T> spilled_;
};

// The points or path elements of a drawing call; none for a null array or a negative count.
template <class T>
constexpr std::span<const T> passedSpan(const T* elements, int count) {
  return {elements, elements && count > 0 ? static_cast<size_t>(count) : 0};
}

}  // namespace kx
