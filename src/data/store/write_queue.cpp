#include "data/store/write_queue.h"

#include <algorithm>
#include <atomic>
#include <bitset>

#include "data/store/sheet.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr size_t kQueueCount = 64;
constexpr size_t kQueueLength = 1024;
constexpr size_t kCacheLine = 64;
constexpr size_t kChunksInRow = (KX_SHEET_MAX + 1) / kChunkSide;

struct Assignment {
  int16_t row, column;
  uint8_t type;
  VDMValue value;

  CellPos at() const { return {row, column}; }
};

// Stores assignments that all fall into one chunk, moving only the stretch of cells that they span.
void applyToChunk(const Sheet& sheet, std::span<const Assignment> assignments, size_t& hint) {
  int first = kChunkCells, last = 0;
  CellPos corner{0, 0};
  for (const Assignment& assignment : assignments) {
    const CellPos at = assignment.at();
    first = std::min(first, indexInChunk(at));
    last = std::max(last, indexInChunk(at));
    corner = {std::max(corner.row, at.row), std::max(corner.column, at.column)};
  }

  const ChunkSlot slot = *sheet.findChunk(corner, hint);
  ChunkCells cells;
  const std::span stretch(&cells[first], &cells[last] + 1);
  openStore->pool.read(slot, first, stretch);
  for (const Assignment& assignment : assignments) {
    VDMCell& cell = cells[indexInChunk(assignment.at())];
    if (ownsText(cell)) FreeCellStorage(&cell);
    cell.type = assignment.type;
    cell.suppress = 0;
    cell.value = assignment.value;
  }
  openStore->pool.write(slot, first, stretch);
  sheet.raiseMarks(corner);
}

// Serves one live page at a time. Its lock nests directly inside the page lock.
class alignas(kCacheLine) WriteQueue {
 public:
  // Needs no page lock, and declines unless there is room and the cell's chunk is known to exist.
  bool tryAppend(PageId page, CellPos at, CellContent& content) {
    const std::lock_guard lock(mutex_);
    if (page != page_ || length() == kQueueLength || chunkBase(at.row) != knownRow_ ||
        !knownChunks_[at.column / kChunkSide])
      return false;
    append(at, content);
    return true;
  }

  bool prepareAndAppend(PageId page, CellPos at, CellContent& content) {
    if (!Sheet(page).findOrCreateChunk(at)) return false;
    const std::lock_guard lock(mutex_);
    if (page != page_ || length() == kQueueLength) drain();
    if (page != page_ || chunkBase(at.row) != knownRow_) knownChunks_.reset();
    page_ = page;
    knownRow_ = chunkBase(at.row);
    learnChunksFrom(at);
    append(at, content);
    return true;
  }

  void apply(PageId page) {
    if (length() == 0) return;
    const std::lock_guard lock(mutex_);
    if (page == page_) drain();
  }

  void close(PageId page) {
    const std::lock_guard lock(mutex_);
    if (page != page_) return;
    drain();
    knownChunks_.reset();
    page_ = 0;
  }

 private:
  size_t length() const { return length_.load(std::memory_order_relaxed); }

  void append(CellPos at, CellContent& content) {
    const size_t index = length();
    // One notice covers the whole queue: whoever reads the page in between empties it.
    if (index == 0) notePageChanged(page_);
    waiting_[index] = {wrap16(at.row), wrap16(at.column), content.type(), content.value()};
    content.release();
    length_.store(index + 1, std::memory_order_relaxed);
  }

  // A page id that is used again has its chunks already, so one look at the table serves many cells.
  void learnChunksFrom(CellPos at) {
    constexpr int kLookAhead = 32;
    // Only a writer that goes along a row has a use for the chunks to the right.
    const bool alongRow = knownChunks_.any();
    knownChunks_[at.column / kChunkSide] = true;
    for (int step = 0; alongRow && step < kLookAhead; ++step) {
      at.column += kChunkSide;
      if (!Sheet(page_).findChunk(at, chunkHint_)) break;
      knownChunks_[at.column / kChunkSide] = true;
    }
  }

  void drain() {
    const Sheet sheet(page_);
    std::span<const Assignment> rest(waiting_.data(), length());
    while (!rest.empty()) {
      const ChunkKey chunk(page_, rest.front().at());
      size_t count = 1;
      while (count < rest.size() && ChunkKey(page_, rest[count].at()) == chunk) ++count;
      applyToChunk(sheet, rest.first(count), chunkHint_);
      rest = rest.subspan(count);
    }
    length_.store(0, std::memory_order_relaxed);
  }

  std::mutex mutex_;
  PageId page_ = 0;
  std::atomic<size_t> length_ = 0;
  // Which chunks of the page, among those that begin at this row, are known to exist.
  int knownRow_ = 0;
  std::bitset<kChunksInRow> knownChunks_;
  size_t chunkHint_ = 0;  // where in the chunk table the last chunk of the page was found
  std::array<Assignment, kQueueLength> waiting_{};
};

// Page ids are handed out from the lowest, so pages in use together seldom share a queue.
WriteQueue& queueOf(PageId page) {
  static constinit std::array<WriteQueue, kQueueCount> queues;
  return queues[static_cast<size_t>(page) % kQueueCount];
}

}  // namespace

bool queueAssignment(PageId page, CellPos at, CellContent content) {
  if (!at.onSheet()) return false;
  WriteQueue& queue = queueOf(page);
  if (queue.tryAppend(page, at, content)) return true;
  const std::lock_guard lock(pageLock);
  return queue.prepareAndAppend(page, at, content);
}

void applyWriteQueue(PageId page) { queueOf(page).apply(page); }

void closeWriteQueue(PageId page) { queueOf(page).close(page); }

}  // namespace kx
