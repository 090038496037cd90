#pragma once

#include <algorithm>

#include "graph/highlight_item.h"

namespace kx {

// A graph's highlights in the order they were added, indexed by series and group.
// The ids of a record must not change once it is in the list.
class HighlightList {
 public:
  static constexpr int kMaxCount = INT16_MAX;
  static constexpr int kNone = -1;

  int count() const noexcept { return records_.count(); }
  bool empty() const noexcept { return records_.empty(); }
  auto begin() noexcept { return records_.begin(); }
  auto end() noexcept { return records_.end(); }
  auto begin() const noexcept { return records_.begin(); }
  auto end() const noexcept { return records_.end(); }
  // The record at an index, or null.
  HiLiteItem* find(int index) noexcept { return records_.find(index); }
  int16_t indexOf(const HiLiteItem& record) const noexcept {
    return static_cast<int16_t>(&record - records_.data());
  }

  // Visits the records of one series and group, the newest first.
  template <class Visit>
  void forEachOf(int16_t series, int16_t group, Visit visit) {
    if (empty()) return;
    for (int index = newest_[bucketOf(series, group)]; index != kNone; index = older_[index]) {
      if (HiLiteItem& record = records_[index]; record.ser == series && record.grp == group) visit(record);
    }
  }

  // Answers the record in its place, or null when the list is full. Without memory it throws and changes
  // nothing.
  HiLiteItem* append(HiLiteItem record);

  // Gives the record at an index other ids, as a document that names its ids after its looks does.
  void setIds(int index, int16_t series, int16_t group) noexcept;

  // Asks about each record once, in order, and while it is still at its old index.
  template <class Predicate>
  void removeIf(Predicate shouldGo) noexcept {
    if (std::erase_if(static_cast<Vector<HiLiteItem>&>(records_), shouldGo) > 0) reindex();
  }

  void clear() noexcept { *this = {}; }

 private:
  size_t bucketOf(int16_t series, int16_t group) const noexcept;
  void link(int index) noexcept;
  void reindex() noexcept;

  VarArray<HiLiteItem> records_;
  // Hash chains. Both have one size, a power of two that is not below the number of records.
  Vector<int16_t> newest_;  // By bucket.
  Vector<int16_t> older_;   // By record.
};

}  // namespace kx
