// The growth steps that the locators and record readers of a load share, besides the arrays grown to hold an
// index: tables and lists got or appended to. Every new element is value-initialised, which zero-fills the
// plain records; a heap that refuses throws std::bad_alloc and leaves the container as it was.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/array_growth.h"

namespace kx::doc {

// Entry `index` of a table that records fill one entry each, the empty entries up to it appended first.
template <class T>
T& GetOrCreateTableEntry(VarArray<T>& table, int16_t index) {
  EnsureCountedArray(table, index);
  return table[static_cast<size_t>(index)];
}

// The node at `position` of a list kept in order, or, when the list has fewer nodes, one empty node appended
// after its last, whatever the position.
template <class T>
T& GetOrAppendListNode(VarArray<T>& list, int16_t position) {
  if (T* node = list.find(position)) return *node;
  return list.emplace_back();
}

}  // namespace kx::doc
