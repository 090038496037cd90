// Walks over the chunks of a page.
#include <algorithm>

#include "data/store/sheet.h"
#include "data/store/write_queue.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

// Extends `last` over the cells of a chunk, and answers whether any of them counts.
bool extendOverChunk(const ChunkTable::Entry& chunk, CellPos& last) {
  ChunkCells cells;
  // Copying the cells out leaves the buffers alone, so scanning a large page evicts nothing.
  openStore->pool.read(chunk.slot, 0, cells);
  const CellPos origin = chunk.key.origin();
  bool found = false;
  for (int index = 0; index < kChunkCells; ++index) {
    if (cells[index].type == EmptyC || cells[index].type == ColDataC) continue;
    const int row = origin.row + index / kChunkSide;
    last.row = std::max(last.row, row);
    // Row 0 counts as content but does not widen the page: a lone cell at row 0, column 5 gives
    // true with last row 0 and last column 0. In a chunk that starts at row 16, column 32, index
    // 37 is row 18, column 37.
    if (row > 0) last.column = std::max(last.column, origin.column + index % kChunkSide);
    found = true;
  }
  return found;
}

void visitWithinChunk(const Sheet& sheet, CellPos first, CellPos last, VDMCellVisitor visit) {
  for (int row = first.row; row <= last.row; ++row) {
    for (int column = first.column; column <= last.column; ++column) {
      // The visitor may have done anything to the store since the last cell.
      const CellPos at{row, column};
      // The slot is looked up again for each cell, and a missing chunk ends the walk over this
      // part, so the visitor is not called for positions without a chunk.
      const auto slot = sheet.findChunk(at);
      if (!slot) return;
      applyWriteQueue(sheet.id());
      ChunkPool::Buffer& buffer = openStore->pool.expose(*slot);
      // The pin keeps the visitor's pointer good even if the visitor reads enough other chunks to
      // need this buffer.
      ++buffer.pins;
      // The visitor is given offsets within the chunk, not positions on the sheet: row 18 arrives
      // as 2.
      visit(wrap<uint16_t>(chunkOffset(row)), wrap<uint16_t>(chunkOffset(column)),
            &buffer.cells[indexInChunk(at)]);
      // The visitor may have closed the store, and the buffer with it.
      if (openStore) --buffer.pins;
      notePageChanged(sheet.id());
    }
  }
}

}  // namespace

Vector<CellPos> kx::chunkOrigins(PageId page) {
  const LockedSheet sheet(page);
  Vector<CellPos> origins;
  if (!sheet.record()) return origins;
  const auto chunks = openStore->table.FindPageChunks(page);
  origins.reserve(chunks.size());
  for (const auto& chunk : chunks) origins.push_back(chunk.key.origin());
  return origins;
}

int16_t ScanVMax(int16_t page, int16_t* lastRow, int16_t* lastColumn) {
  const LockedSheet sheet(page);
  CellPos last{0, 0};
  bool found = false;
  if (sheet.record()) {
    const auto chunks = openStore->table.FindPageChunks(page);
    // Going backwards meets the lowest rows first, so that many earlier chunks need no reading.
    // With the last cell at row 40, column 20, the chunk at 0, 0 reaches only 15, 15 and is
    // skipped, while the one at 16, 16 reaches column 31 and is read.
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) {
      const CellPos origin = chunk->key.origin();
      const bool reachesFurther =
          lastInChunk(origin.row) > last.row || lastInChunk(origin.column) > last.column;
      if (reachesFurther && !openStore->pool.isBlank(chunk->slot)) found |= extendOverChunk(*chunk, last);
    }
  }
  if (lastRow) *lastRow = wrap16(last.row);
  if (lastColumn) *lastColumn = wrap16(last.column);
  return found;
}

void DoEachCell(int16_t page, int16_t firstRow, int16_t firstColumn, int16_t lastRow, int16_t lastColumn,
                VDMCellVisitor visit) {
  const LockedSheet sheet(page);
  if (!visit || !sheet.record()) return;
  // Each step goes to the start of the next chunk: from row 5 to 16, then to 32.
  for (int row = std::max<int>(firstRow, 0); row <= lastRow; row = lastInChunk(row) + 1) {
    for (int column = std::max<int>(firstColumn, 0); column <= lastColumn; column = lastInChunk(column) + 1) {
      const CellPos last{std::min<int>(lastInChunk(row), lastRow),
                         std::min<int>(lastInChunk(column), lastColumn)};
      visitWithinChunk(sheet, {row, column}, last, visit);
    }
  }
}
