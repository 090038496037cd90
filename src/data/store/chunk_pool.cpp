/*
 * Moves chunks between a fixed set of buffers and the virtual store. MakeChunkResident loads a
 * chunk and stamps its buffer, and AcquireChunkBuffer finds the room, if need be by evicting the
 * buffer with the oldest stamp. read and write use the buffer if the chunk has one and go straight
 * to the store otherwise, without stamping. A chunk's state and its buffer name each other, so
 * both links must change together. The blank and mayOwnText flags save work when clearing, so
 * whatever changes cells must keep them up to date.
 */
#include "data/store/chunk_pool.h"

#include <algorithm>

#include "data/store/locks.h"
#include "runtime/numeric.h"
#include "runtime/virtual_store.h"

namespace kx {
namespace {

constexpr ChunkCells kBlankChunk = [] {
  ChunkCells cells{};
  cells.fill(kEmptyCell);
  return cells;
}();

uint64_t backingOffset(ChunkSlot slot, int first) {
  // Slot 2, first 5 is cell 2 * 256 + 5 = 517. The slot is widened first so that the product does
  // not overflow 32 bits.
  return (uint64_t{slot} * kChunkCells + static_cast<uint64_t>(first)) * sizeof(VDMCell);
}

void readBacking(ChunkSlot slot, int first, std::span<VDMCell> cells) {
  if (!ReadVirtualStore(cells.data(), cells.size_bytes(), backingOffset(slot, first)))
    std::fill(cells.begin(), cells.end(), kEmptyCell);
}

bool writeBacking(ChunkSlot slot, int first, std::span<const VDMCell> cells) {
  return WriteVirtualStore(cells.data(), cells.size_bytes(), backingOffset(slot, first));
}

}  // namespace

ChunkSlot ChunkPool::addChunk() {
  const auto slot = wrap<ChunkSlot>(chunks_.size());
  // The room is written before the chunk is counted, so after a failure the same slot number is
  // used next time.
  if (!writeBacking(slot, 0, kBlankChunk)) throw std::bad_alloc();
  chunks_.emplace_back();
  return slot;
}

ChunkPool::Buffer& ChunkPool::MakeChunkResident(ChunkSlot slot) {
  ChunkState& chunk = chunks_[slot];
  if (chunk.buffer == kNotResident) {
    const std::lock_guard lock(chunkTableLock);
    chunk.buffer = wrap<int8_t>(AcquireChunkBuffer());
    Buffer& buffer = buffers_[chunk.buffer];
    readBacking(slot, 0, buffer.cells);
    buffer.slot = slot;
    buffer.dirty = false;
  }
  stamps_[chunk.buffer] = ++clock_;
  return buffers_[chunk.buffer];
}

ChunkPool::Buffer& ChunkPool::expose(ChunkSlot slot) {
  Buffer& buffer = MakeChunkResident(slot);
  // The caller's changes go unseen from here on, so the worst is assumed: changed, not blank, and
  // owning texts.
  buffer.dirty = true;
  chunks_[slot].blank = false;
  chunks_[slot].mayOwnText = true;
  return buffer;
}

void ChunkPool::read(ChunkSlot slot, int first, std::span<VDMCell> cells) const {
  const int buffer = chunks_[slot].buffer;
  if (buffer == kNotResident) return readBacking(slot, first, cells);
  std::copy_n(&buffers_[buffer].cells[first], cells.size(), cells.data());
}

void ChunkPool::write(ChunkSlot slot, int first, std::span<const VDMCell> cells) {
  ChunkState& chunk = chunks_[slot];
  chunk.blank = false;
  // Once set, the flag stays until the chunk is cleared, even if the text is overwritten sooner.
  chunk.mayOwnText = chunk.mayOwnText || std::any_of(cells.begin(), cells.end(), ownsText);
  if (chunk.buffer == kNotResident) {
    writeBacking(slot, first, cells);
    return;
  }
  Buffer& buffer = buffers_[chunk.buffer];
  std::copy(cells.begin(), cells.end(), &buffer.cells[first]);
  buffer.dirty = true;
}

void ChunkPool::ClearChunkCells(ChunkSlot slot, Settings settings) {
  ChunkState& chunk = chunks_[slot];
  if (chunk.blank) return;
  if (chunk.mayOwnText || settings == Settings::Keep) {
    ChunkCells cells;
    read(slot, 0, cells);
    // A chunk that is reset is overwritten whole, so only its texts need freeing.
    for (VDMCell& cell : cells)
      if (settings == Settings::Keep || ownsText(cell)) FreeCellStorage(&cell);
    if (settings == Settings::Keep) write(slot, 0, cells);
  }
  if (settings == Settings::Reset) write(slot, 0, kBlankChunk);
  // This has to follow the write, which sets blank to false. With Keep, the emptied cells may
  // still hold settings, so the chunk does not count as blank.
  chunk.blank = settings == Settings::Reset;
  chunk.mayOwnText = false;
}

int ChunkPool::AcquireChunkBuffer() {
  const std::lock_guard lock(bufferPoolLock);
  // Unused buffers are handed out first, in order; once all are in use, each request evicts.
  if (buffersInUse_ < kBufferCount) return buffersInUse_++;

  int oldest = 0;
  uint64_t oldestStamp = UINT64_MAX;
  for (int index = 0; index < kBufferCount; ++index) {
    if (stamps_[index] < oldestStamp && buffers_[index].pins == 0) {
      oldest = index;
      oldestStamp = stamps_[index];
    }
  }
  const Buffer& evicted = buffers_[oldest];
  // A clean buffer matches its room in the store and can simply be dropped.
  if (evicted.dirty) writeBacking(evicted.slot, 0, evicted.cells);
  chunks_[evicted.slot].buffer = kNotResident;
  return oldest;
}

}  // namespace kx
