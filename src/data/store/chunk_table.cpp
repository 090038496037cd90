/*
 * Keeps the entries of all chunks sorted by key in one vector, so that a page's chunks form one
 * span and a key is found by binary search. Lookups first try the place found last and the one
 * after it. GrowChunkTable must come before insert, which cannot report a failure.
 */
#include "data/store/chunk_table.h"

#include <algorithm>
#include <utility>

#include "data/store/locks.h"

namespace kx {

std::optional<ChunkSlot> ChunkTable::FindChunk(ChunkKey key) {
  const std::lock_guard lock(chunkTableLock);
  return lookUp(key, lastFound_);
}

std::optional<ChunkSlot> ChunkTable::lookUp(ChunkKey key, size_t& hint) const {
  if (!holds(hint, key)) {
    // A walk along a row asks for the next entry.
    const size_t index = holds(hint + 1, key) ? hint + 1 : firstAtOrAfter(key);
    // A miss leaves the hint where it was. A hint of kNoEntry is harmless too, as hint + 1 wraps
    // to 0.
    if (!holds(index, key)) return std::nullopt;
    hint = index;
  }
  return entries_[hint].slot;
}

std::span<const ChunkTable::Entry> ChunkTable::FindPageChunks(PageId page) const {
  const size_t first = firstAtOrAfter({page, {0, 0}});
  return std::span(entries_).subspan(first, firstAtOrAfter({page + 1, {0, 0}}) - first);
}

void ChunkTable::GrowChunkTable() {
  constexpr size_t kStep = 2048;
  const size_t capacity = entries_.capacity();
  if (entries_.size() < capacity) return;
  // Grows by half, rounded up to whole steps: 0 gives 2048, 2048 gives 4096, and 4096 gives 6144.
  entries_.reserve(std::max(kStep, (capacity + capacity / 2 + kStep - 1) / kStep * kStep));
}

void ChunkTable::insert(Entry entry) noexcept {
  size_t at = entries_.size();
  entries_.push_back(entry);
  for (; at > 0 && CompareChunkKeys(entry.key, entries_[at - 1].key) < 0; --at) {
    SwapChunkEntries(at, at - 1);
    lastFound_ = kNoEntry;
  }
}

void ChunkTable::SwapChunkEntries(size_t upper, size_t lower) noexcept {
  std::swap(entries_[upper], entries_[lower]);
}

size_t ChunkTable::firstAtOrAfter(ChunkKey key) const {
  const auto before = [key](const Entry& entry) { return CompareChunkKeys(entry.key, key) < 0; };
  return static_cast<size_t>(std::partition_point(entries_.begin(), entries_.end(), before) -
                             entries_.begin());
}

}  // namespace kx
