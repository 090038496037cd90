// Reads many cells for few locks, so that threads that draw different graphs hardly meet.
#pragma once

#include "data/store/store.h"

namespace kx {

// Keeps copies of the last few parts of sheets that it was asked about, and notices when their pages change.
// It is cheap to make, allocates nothing, and is quick along rows and down columns alike. For one thread.
class CellReader {
 public:
  CellReader() {}  // Unlike a defaulted one, it never clears the cells.

  // As GetCellRecord: a text is shared, and lasts until its cell is next written.
  VDMCell read(PageId page, CellPos at) {
    readsInRow_ = at.row == lastRow_ ? readsInRow_ + 1 : 0;
    lastRow_ = at.row;
    if (!windows_[current_].holds(page, at)) {
      if (!at.onSheet()) return kEmptyCell;
      moveTo(page, at);
    }
    return cells_[current_][windows_[current_].indexOf(at)];
  }

 private:
  static constexpr size_t kWindowCount = 4;

  // A whole chunk, or one row of several chunks.
  struct Window {
    PageId page = 0;
    uint32_t revision = 0;
    CellPos first{}, end{};

    bool holds(PageId wanted, CellPos at) const {
      return wanted == page && at.row >= first.row && at.row < end.row && at.column >= first.column &&
             at.column < end.column && revision == pageRevision(page);
    }
    int indexOf(CellPos at) const { return (at.row - first.row) * kChunkSide + at.column - first.column; }
  };

  void moveTo(PageId page, CellPos at);

  std::array<Window, kWindowCount> windows_{};
  size_t current_ = 0, oldest_ = 0;
  int lastRow_ = 0;
  uint32_t readsInRow_ = 0;
  size_t chunkHint_ = 0;                        // where in the chunk table the last chunk was found
  std::array<ChunkCells, kWindowCount> cells_;  // Unset until their window is filled.
};

}  // namespace kx
