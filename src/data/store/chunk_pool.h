// Keeps the cells of all chunks: the most recently used in buffers, the others in the backing store.
#pragma once

#include "data/store/chunk_table.h"

namespace kx {

// Every chunk has its room in the backing store from the start, so no eviction can fail.
class ChunkPool {
 public:
  static constexpr int kBufferCount = 64;

  struct Buffer {
    ChunkCells cells;
    ChunkSlot slot;
    bool dirty;
    int pins;  // A buffer that a visitor is working in is not evicted.
  };

  enum class Settings { Keep, Reset };

  // A chunk of empty records. Throws std::bad_alloc.
  ChunkSlot addChunk();

  Buffer& MakeChunkResident(ChunkSlot slot);
  // As MakeChunkResident, for a caller that may change any cell in place.
  Buffer& expose(ChunkSlot slot);

  // These two reach a run of cells wherever the chunk is, so a sweep over a wide sheet evicts nothing.
  void read(ChunkSlot slot, int first, std::span<VDMCell> cells) const;
  void write(ChunkSlot slot, int first, std::span<const VDMCell> cells);

  // Empties all cells and frees their texts.
  void ClearChunkCells(ChunkSlot slot, Settings settings);

  // True when every cell is known to be the empty record.
  bool isBlank(ChunkSlot slot) const { return chunks_[slot].blank; }

 private:
  static constexpr int8_t kNotResident = -1;

  struct ChunkState {
    int8_t buffer = kNotResident;
    bool blank = true;
    bool mayOwnText = false;
  };

  int AcquireChunkBuffer();

  Vector<ChunkState> chunks_;
  std::array<Buffer, kBufferCount> buffers_{};
  std::array<uint64_t, kBufferCount> stamps_{};  // The clock at each buffer's last use.
  uint64_t clock_ = 0;
  int buffersInUse_ = 0;
};

}  // namespace kx
