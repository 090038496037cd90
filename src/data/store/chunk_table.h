// Finds the 16 by 16 chunk that holds a cell.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "data/cell.h"
#include "runtime/memory.h"

namespace kx {

inline constexpr int kChunkSide = 16;
inline constexpr int kChunkCells = kChunkSide * kChunkSide;

// Row after row.
using ChunkCells = std::array<VDMCell, kChunkCells>;

// A chunk's number in order of creation, which is also its place in the backing store.
using ChunkSlot = uint32_t;

constexpr int chunkBase(int line) { return line & ~(kChunkSide - 1); }
constexpr int lastInChunk(int line) { return chunkBase(line) + kChunkSide - 1; }
constexpr int chunkOffset(int line) { return line & (kChunkSide - 1); }
constexpr int indexInChunk(CellPos at) { return chunkOffset(at.row) * kChunkSide + chunkOffset(at.column); }

// Sorts by page, then row, then column, so the chunks of a page are neighbours.
class ChunkKey {
 public:
  constexpr ChunkKey(PageId page, CellPos at)
      : bits_(int64_t{page} << 2 * kFieldBits | int64_t{chunkBase(at.row)} << kFieldBits |
              chunkBase(at.column)) {}

  // The chunk's first cell.
  constexpr CellPos origin() const {
    return {static_cast<uint16_t>(bits_ >> kFieldBits), static_cast<uint16_t>(bits_)};
  }
  constexpr auto operator<=>(const ChunkKey&) const = default;

 private:
  static constexpr int kFieldBits = 16;

  int64_t bits_;
};

// 1 when key a sorts after key b, -1 when before it, 0 for the same chunk.
constexpr int CompareChunkKeys(ChunkKey a, ChunkKey b) {
  const auto order = a <=> b;
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Chunks are never removed: those of a disposed page serve the next page that gets its id.
class ChunkTable {
 public:
  struct Entry {
    ChunkKey key;
    ChunkSlot slot;
  };

  ChunkTable() { GrowChunkTable(); }

  std::optional<ChunkSlot> FindChunk(ChunkKey key);
  // As FindChunk, with the caller's memory of the place found last; it changes nothing.
  std::optional<ChunkSlot> lookUp(ChunkKey key, size_t& hint) const;
  // Valid until the next insertion.
  std::span<const Entry> FindPageChunks(PageId page) const;
  // Makes room for one insertion, or throws std::bad_alloc.
  void GrowChunkTable();
  // Appends the entry and moves it down into its place by neighbour exchanges, so that chunks made in key
  // order cost none. Needs the room GrowChunkTable makes.
  void insert(Entry entry) noexcept;
  // Exchanges the entries at upper and lower = upper - 1 whole. The buffers know their chunks by slot,
  // which moves with its key, so they hold nothing to renumber.
  void SwapChunkEntries(size_t upper, size_t lower) noexcept;

 private:
  size_t firstAtOrAfter(ChunkKey key) const;
  bool holds(size_t index, ChunkKey key) const {
    return index < entries_.size() && entries_[index].key == key;
  }

  Vector<Entry> entries_;
  size_t lastFound_ = kNoEntry;  // Where the last lookup found its key; kNoEntry when the cache is empty.

  static constexpr size_t kNoEntry = SIZE_MAX;
};

}  // namespace kx
