#include "data/store/cell_reader.h"

#include "data/store/sheet.h"

namespace kx {
namespace {

// Fewer reads in one row may be just the values of one item.
constexpr uint32_t kReadsAlongRow = 8;

// Copies the row from chunk after chunk, up to a gap, and answers the number of cells.
int copyRow(const Sheet& sheet, CellPos first, ChunkCells& cells, size_t& hint) {
  int count = 0;
  for (; count < kChunkCells; count += kChunkSide) {
    const auto slot = sheet.findChunk({first.row, first.column + count}, hint);
    if (!slot) break;
    openStore->pool.read(*slot, indexInChunk(first), {&cells[count], kChunkSide});
  }
  return count;
}

void copyChunk(const Sheet& sheet, CellPos at, ChunkCells& cells, size_t& hint) {
  if (const auto slot = sheet.findChunk(at, hint))
    openStore->pool.read(*slot, 0, cells);
  else
    cells.fill(kEmptyCell);
}

}  // namespace

void CellReader::moveTo(PageId page, CellPos at) {
  for (current_ = 0; current_ < kWindowCount; ++current_)
    if (windows_[current_].holds(page, at)) return;

  current_ = std::exchange(oldest_, (oldest_ + 1) % kWindowCount);
  const LockedSheet sheet(page);
  CellPos first{at.row, chunkBase(at.column)};
  CellPos size{1, readsInRow_ >= kReadsAlongRow ? copyRow(sheet, first, cells_[current_], chunkHint_) : 0};
  if (size.column == 0) {
    copyChunk(sheet, at, cells_[current_], chunkHint_);
    first.row = chunkBase(at.row);
    size = {kChunkSide, kChunkSide};
  }
  windows_[current_] = {page, pageRevision(page), first, {first.row + size.row, first.column + size.column}};
}

}  // namespace kx
