// The pages that a graph owns.
#include <algorithm>
#include <span>

#include "data/sheet/graph_sheet.h"
#include "data/store/sheet.h"
#include "kxsdk/errors.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Keeps the list of page ids that a graph's storage owns, and the graph's current page.
// InitStorage must run before anything else here, since the other functions trust the list pointer
// and the counts. ensurePage adds a first page on demand through AddPage2Storage, makes it current
// and moves unset places to their standard cells. FreeStoragePages disposes the pages and then the
// list, and leaves the storage ready for use again.
std::span<uint16_t> pagesOf(const Storage& storage) {
  return {storage.pageIds, storage.pageIds ? saturate<size_t>(storage.pageCount) : 0};
}

// The list always keeps a spare entry.
void makeRoomForPage(Storage& storage) {
  constexpr int kStep = 4;
  // Room is needed for the new id and one spare: with a capacity of 4, a count of 2 still fits,
  // while a count of 3 makes the list grow to 8.
  if (storage.pageIds && storage.pageCount + 1 < storage.pageCapacity) return;
  const std::span old = pagesOf(storage);
  const int capacity = std::max<int>(storage.pageCapacity, wrap32(old.size())) + kStep;
  // Allocated before the storage is touched, so a refusal leaves the old list in place.
  auto* ids = static_cast<uint16_t*>(allocateBlock(static_cast<size_t>(capacity) * sizeof(uint16_t)));
  std::fill(std::copy(old.begin(), old.end(), ids), ids + capacity, 0);
  // Takes over the former block, to which old still points; after this only the size of old is
  // used.
  const OwnedBlock<uint16_t> replaced(std::exchange(storage.pageIds, ids));
  // A count that stood beside a null list becomes 0 here.
  storage.pageCount = wrap16(old.size());
  storage.pageCapacity = saturate<int16_t>(capacity);
}

// Those still at their defaults would be read from cells that the standard layout uses for other things.
void moveUnsetPlaces(Graph& graph) {
  using L = DataLocation;
  constexpr DataLocation kUnset;
  for (const Place place :
       {&L::title, &L::subtitle, &L::footnote, &L::seriesTitle, &L::groupsTitle, &L::y1Title, &L::y2Title,
        &L::y3Title, &L::y4Title, &L::seriesLabels, &L::groupLabels})
    if (graph.dataLook.location.*place == kUnset.*place) useStandardCell(graph, place);
}

}  // namespace

bool ensurePage(Graph& graph) {
  if (hasPage(&graph)) return true;
  const LockedSheet sheet(AddPage2Storage(&graph.storage));
  // AddPage2Storage answers 0 when it fails, so the record is tested before the page gets an owner
  // and becomes current.
  if (!sheet.record()) return false;
  sheet.record()->owner = &graph;
  graph.host.currentPage = wrap<uint16_t>(sheet.id());
  moveUnsetPlaces(graph);
  return true;
}

}  // namespace kx

using namespace kx;

Storage* InitStorage(Storage* storage) {
  if (!storage) return nullptr;
  storage->pageCount = storage->pageCapacity = 0;
  // The pointer is overwritten without freeing, so this is for new storage or storage already
  // emptied by FreeStoragePages.
  storage->pageIds = nullptr;
  storage->info.nPages = storage->info.groupCount = storage->info.seriesCount = 0;
  storage->info.userData = nullptr;
  return storage;
}

int16_t AddPage2Storage(Storage* storage) try {
  if (!storage || storage->pageCount == KX_SHEET_MAX) return 0;
  // Room comes first, so that a page, once made, has an entry to be owned by.
  makeRoomForPage(*storage);
  const int16_t page = NewPage(nullptr);
  if (page != 0) storage->pageIds[storage->pageCount++] = wrap<uint16_t>(page);
  return page;
} catch (const std::bad_alloc&) {
  // Only the longer list of ids can have been refused: NewPage answers its own lack of memory.
  _FailNIL(nullptr, "pNewPages = AllocPtrClear(wantBytes)", __FILE__, __LINE__);
  return 0;
}

void FreeStoragePages(Storage* storage) {
  if (!storage) return;
  // The pages go before the list, because the loop reads their ids from it.
  for (const uint16_t page : pagesOf(*storage)) DisposePage(wrap16(page));
  const OwnedBlock<uint16_t> list(std::exchange(storage->pageIds, nullptr));
  storage->pageCount = storage->pageCapacity = 0;
}

int16_t GetVDMPageFromIndex(GraphPtr graph, int16_t index) {
  constexpr int16_t kNone = -1;
  if (!graph || index < 0 || index >= std::ssize(pagesOf(graph->storage))) return kNone;
  return wrap16(graph->storage.pageIds[index]);
}

int16_t GetCurrentPage(GraphPtr graph) { return wrap16(currentPage(graph)); }

int16_t SetCurrentPage(GraphPtr graph, int16_t page) {
  if (!graph) return 0;
  // The first entry follows the current page, so FreeStoragePages will dispose the page given
  // here.
  if (const std::span pages = pagesOf(graph->storage); !pages.empty()) pages.front() = wrap<uint16_t>(page);
  return wrap16(std::exchange(graph->host.currentPage, wrap<uint16_t>(page)));
}
