/*
 * Reads and writes the cells of one page by position, on top of the chunk table and the pool.
 * Writes pass from assign through replace to put: assign keeps the old format and alignment,
 * replace frees the text it displaces, and put stores the record, making a chunk if needed. The
 * page's record is looked up anew each time, so a page without one reads as empty and refuses
 * writes.
 */
#include "data/store/sheet.h"

#include <algorithm>

#include "data/store/write_queue.h"
#include "runtime/text.h"

namespace kx {

LockedSheet::LockedSheet(PageId page) : Sheet(page) { applyWriteQueue(page); }

Page* Sheet::record() const {
  // Page ids count from 1, so page 1 is at index 0.
  std::optional<Page>* slot = openStore ? openStore->pages.find(ptrdiff_t{page_} - 1) : nullptr;
  return slot && *slot ? &**slot : nullptr;
}

void Sheet::raiseMarks(CellPos at) const {
  // Needs an existing page, which put ensures by finding a slot first. The marks are counts, so
  // row 9 makes rows at least 10, and emptying cells does not lower them.
  Page& page = *record();
  page.rows = std::max(page.rows, at.row + 1);
  page.columns = std::max(page.columns, at.column + 1);
}

std::optional<ChunkSlot> Sheet::findChunk(CellPos at) const {
  if (!record() || !at.onSheet()) return std::nullopt;
  return openStore->table.FindChunk({page_, at});
}

std::optional<ChunkSlot> Sheet::findChunk(CellPos at, size_t& hint) const {
  if (!record() || !at.onSheet()) return std::nullopt;
  return openStore->table.lookUp({page_, at}, hint);
}

std::optional<ChunkSlot> Sheet::findOrCreateChunk(CellPos at) const {
  if (const auto slot = findChunk(at)) return slot;
  return record() && at.onSheet() ? CreateChunk(at) : std::nullopt;
}

std::optional<ChunkSlot> Sheet::CreateChunk(CellPos at) const try {
  const std::lock_guard lock(chunkTableLock);
  // Room in the table comes first: once the pool has added the chunk, nothing may fail, or the
  // slot would have no entry.
  openStore->table.GrowChunkTable();
  const ChunkSlot slot = openStore->pool.addChunk();
  openStore->table.insert({{page_, at}, slot});
  return slot;
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

// Copies the one cell from wherever its chunk is: bringing the chunk into a buffer would cost an eviction for
// each chunk of a long run of labels.
VDMCell Sheet::read(CellPos at) const {
  VDMCell cell = kEmptyCell;
  if (const auto slot = findChunk(at)) openStore->pool.read(*slot, indexInChunk(at), {&cell, 1});
  return cell;
}

bool Sheet::put(CellPos at, const VDMCell& cell) const {
  const bool empty = cell.type == EmptyC;
  const auto slot = empty ? findChunk(at) : findOrCreateChunk(at);
  // Emptying a cell that has no chunk succeeds without storing anything, provided the position is
  // on an existing page.
  if (!slot) return empty && record() && at.onSheet();
  openStore->pool.MakeChunkResident(*slot);
  openStore->pool.write(*slot, indexInChunk(at), {&cell, 1});
  if (!empty) raiseMarks(at);
  notePageChanged(page_);
  return true;
}

bool Sheet::replace(CellPos at, CellContent content, const VDMCell& settings) const {
  VDMCell old = read(at);
  if (!put(at, {content.type(), settings.format, settings.alignment, settings.suppress, content.value()}))
    return false;
  // Only now does the cell own the new text. The old one is freed last, so a failed put leaves the
  // old cell whole.
  content.release();
  FreeCellStorage(&old);
  return true;
}

bool Sheet::assign(CellPos at, CellContent content) const {
  VDMCell settings = read(at);
  settings.suppress = 0;
  return replace(at, std::move(content), settings);
}

bool Sheet::copyFrom(const Sheet& source, CellPos from, CellPos to) const try {
  const VDMCell cell = source.read(from);
  switch (cell.type) {
    case EmptyC:
    case LongC:
    case RealC:
    case ColDataC: return replace(to, {cell.type, cell.value}, cell);
    // The target gets its own copy, since each cell frees its own text. Copying a cell onto itself
    // works because the copy is made before the old text is freed.
    case TextC: return replace(to, CellContent::text(textOrEmpty(cell.value.text)), cell);
    default: return false;
  }
} catch (const std::bad_alloc&) {
  return false;
}

void Sheet::clear(ChunkPool::Settings settings) const {
  Page* page = record();
  if (!page) return;
  for (const auto& chunk : openStore->table.FindPageChunks(page_))
    openStore->pool.ClearChunkCells(chunk.slot, settings);
  page->rows = page->columns = 0;
  notePageChanged(page_);
}

}  // namespace kx
