// Arrays grown to hold the index that a document or a host names, their new elements value-initialised (the
// plain records zero-filled). A heap that refuses throws std::bad_alloc and leaves the array as it was.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/memory.h"

namespace kx {

// Makes a table without a count of its own, such as the font master's, hold entry `index`: a shorter table
// grows to index + 1 entries, its entries kept; a long enough one stays as it is.
template <class T>
void EnsureFlatArray(Vector<T>& block, int16_t index) {
  const size_t needed = static_cast<size_t>(index) + 1;
  if (block.size() < needed) block.resize(needed);
}

// The same for a counted array, whose count is its size: afterwards it holds at least index + 1 elements.
template <class T>
void EnsureCountedArray(VarArray<T>& block, int16_t index) {
  EnsureFlatArray<T>(block, index);
}

}  // namespace kx
