/*
 * Opens and closes the shared store, hands out page ids and counts the changes of pages. The store
 * and its pages are used under the page lock, while the revision counters are atomics outside the
 * store and so outlast it. NewPage gives ids only after InitVirtual has opened the store; an id is
 * the slot index plus 1, and 0 means failure. Disposing a page empties its slot for a later
 * NewPage to use again.
 */
#include "data/store/store.h"

#include <algorithm>
#include <atomic>

#include "data/store/sheet.h"
#include "data/store/write_queue.h"
#include "runtime/numeric.h"
#include "runtime/virtual_store.h"

namespace kx {
namespace {

constinit std::array<std::atomic<uint32_t>, KX_SHEET_MAX + 1> revisions{};

// The mask keeps the index within the array for whatever id is passed.
std::atomic<uint32_t>& revisionOf(PageId page) { return revisions[page & KX_SHEET_MAX]; }

}  // namespace

// Not destroyed at exit, because a host's static objects may still free their graphs then.
constinit Store* openStore = nullptr;

uint32_t pageRevision(PageId page) { return revisionOf(page).load(std::memory_order_relaxed); }

void notePageChanged(PageId page) { revisionOf(page).fetch_add(1, std::memory_order_relaxed); }

}  // namespace kx

using namespace kx;

void InitVirtual() try {
  const std::lock_guard lock(pageLock);
  if (openStore) return;
  Owned<Store> store = makeOwned<Store>();
  if (InitVirtualStore()) openStore = store.release();
} catch (const std::bad_alloc&) {
  // The store stays closed, and NewPage answers 0.
}

void CloseVirtual() {
  const std::lock_guard lock(pageLock);
  if (!openStore) return;
  // The store must still be open here, because DisposePage works through openStore.
  for (PageId page = 1; page <= openStore->pages.count(); ++page) DisposePage(wrap16(page));
  const Owned<Store> closed(std::exchange(openStore, nullptr));
  CloseVirtualStore();
}

int16_t NewPage(void* owner) try {
  const std::lock_guard lock(pageLock);
  if (!openStore) return 0;
  auto& pages = openStore->pages;
  // A reference, so the next search starts where this one ended. Disposing page 3 lowers it to 2,
  // and the next NewPage answers 3.
  int& slot = openStore->lowestFreeSlot;
  while (pages.has(slot) && pages[slot]) ++slot;
  if (slot == KX_SHEET_MAX) return 0;
  if (!pages.has(slot)) pages.emplace_back();
  pages[slot] = Page{.owner = owner};
  return wrap16(slot + 1);
} catch (const std::bad_alloc&) {
  return 0;
}

void DisposePage(int16_t page) {
  const LockedSheet sheet(page);
  if (!sheet.record()) return;
  // Must come before the clearing: draining stores the waiting values into chunks that have to
  // exist still, and their texts are then freed with the other cells.
  closeWriteQueue(page);
  sheet.clear(ChunkPool::Settings::Reset);
  const int slot = page - 1;
  openStore->pages[slot].reset();
  openStore->lowestFreeSlot = std::min(openStore->lowestFreeSlot, slot);
}

void CleanPage(int16_t page) { LockedSheet(page).clear(ChunkPool::Settings::Keep); }

int16_t GetVMax(int16_t page, uint16_t* rows, uint16_t* columns) {
  const Page marks = LockedSheet(page).marks();
  if (rows) *rows = wrap<uint16_t>(marks.rows);
  if (columns) *columns = wrap<uint16_t>(marks.columns);
  return marks.rows != 0 && marks.columns != 0;
}
