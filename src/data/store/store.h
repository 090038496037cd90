// The one store that all graphs of the process share.
#pragma once

#include "data/store/chunk_pool.h"
#include "data/store/chunk_table.h"

namespace kx {

struct Page {
  // The high-water marks: counts that writing raises and that only edits of the sheet lower.
  int rows = 0;
  int columns = 0;
  void* owner = nullptr;
};

struct Store {
  VarArray<std::optional<Page>> pages;  // Page id minus 1.
  int lowestFreeSlot = 0;
  ChunkTable table;
  ChunkPool pool;
};

// Null while the store is closed. Guarded by the page lock.
extern Store* openStore;

// Grows whenever a cell of the page may have changed. Neither call needs a lock.
uint32_t pageRevision(PageId page);
void notePageChanged(PageId page);

}  // namespace kx
