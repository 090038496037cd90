// The cells of one page. Nothing here throws: what memory refuses is answered with false.
#pragma once

#include "data/store/locks.h"
#include "data/store/store.h"

namespace kx {

// For use under the page lock. A page that is not live reads as empty and refuses every write.
class Sheet {
 public:
  explicit Sheet(PageId page) : page_(page) {}

  PageId id() const { return page_; }
  // Null unless the page is live. Valid until the next NewPage.
  Page* record() const;
  Page marks() const { return record() ? *record() : Page{}; }
  void raiseMarks(CellPos at) const;

  std::optional<ChunkSlot> findChunk(CellPos at) const;
  // As findChunk, with the caller's own memory of where the chunk found last lies in the table, which threads
  // that read other pages leave alone.
  std::optional<ChunkSlot> findChunk(CellPos at, size_t& hint) const;
  std::optional<ChunkSlot> findOrCreateChunk(CellPos at) const;

  VDMCell read(CellPos at) const;
  // Stores the record as it is, and leaves the text of the old one to the caller.
  bool put(CellPos at, const VDMCell& cell) const;
  // Stores the content with the format, alignment and suppress bytes of `settings`, and frees the old text.
  bool replace(CellPos at, CellContent content, const VDMCell& settings) const;
  // As replace, with the cell's own format and alignment and no suppression.
  bool assign(CellPos at, CellContent content) const;
  bool copyFrom(const Sheet& source, CellPos from, CellPos to) const;
  void clear(ChunkPool::Settings settings) const;

 private:
  std::optional<ChunkSlot> CreateChunk(CellPos at) const;

  PageId page_;
};

// Holds the page lock, and sees all that was queued for the page before.
class LockedSheet : public Sheet {
 public:
  explicit LockedSheet(PageId page);

 private:
  std::lock_guard<PageLock> lock_{pageLock};
};

// The first cells of the page's chunks, row by row and in a row from left to right, with what was queued for
// the page applied. Every cell outside them is empty. Throws std::bad_alloc.
Vector<CellPos> chunkOrigins(PageId page);

}  // namespace kx
