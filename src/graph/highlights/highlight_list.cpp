/*
 * Keeps highlight records in a flat list with hash chains threaded through index arrays, so a
 * series and group lead to their records without a scan. Appending links a new record at the head
 * of its chain, while growth and removal rebuild the chains. Each chain therefore runs from high
 * index to low, an order setIds preserves.
 */
#include "graph/highlights/highlight_list.h"

#include "runtime/numeric.h"

namespace kx {

HiLiteItem* HighlightList::append(HiLiteItem record) {
  constexpr size_t kFirstRoom = 8;
  if (count() >= kMaxCount) return nullptr;
  if (records_.size() == newest_.size()) {
    const size_t room = std::max(kFirstRoom, 2 * newest_.size());
    // Both tables and the record storage are obtained before the chains change, so a throw leaves
    // the list as it was.
    Vector<int16_t> newest(room), older(room);
    records_.reserve(room);
    newest_.swap(newest);
    older_.swap(older);
    reindex();
  }
  records_.push_back(std::move(record));
  link(count() - 1);
  return &records_.back();
}

void HighlightList::setIds(int index, int16_t series, int16_t group) noexcept {
  HiLiteItem* record = find(index);
  if (!record) return;
  // Out of its old chain, then into the new one at its place by index, since the chains run newest first.
  const auto unlinkFrom = [&](int16_t& head) {
    for (int16_t* at = &head; *at != kNone; at = &older_[*at]) {
      if (*at == index) {
        *at = older_[index];
        return;
      }
    }
  };
  unlinkFrom(newest_[bucketOf(record->ser, record->grp)]);
  record->ser = series;
  record->grp = group;
  int16_t* at = &newest_[bucketOf(series, group)];
  while (*at != kNone && *at > index) at = &older_[*at];
  older_[index] = *at;
  *at = wrap16(index);
}

size_t HighlightList::bucketOf(int16_t series, int16_t group) const noexcept {
  constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  // Unsigned wrapping keeps a negative group, such as -1, from filling the series bits.
  const uint64_t key = uint64_t{wrap<uint16_t>(series)} << 16 | wrap<uint16_t>(group);
  return (key * kGoldenRatio >> 40) & (newest_.size() - 1);
}

void HighlightList::link(int index) noexcept {
  const HiLiteItem& record = records_[index];
  older_[index] = std::exchange(newest_[bucketOf(record.ser, record.grp)], wrap16(index));
}

void HighlightList::reindex() noexcept {
  std::fill(newest_.begin(), newest_.end(), kNone);
  for (int index = 0; index < count(); ++index) link(index);
}

}  // namespace kx
