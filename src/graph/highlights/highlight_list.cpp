#include "graph/highlights/highlight_list.h"

#include "runtime/numeric.h"

namespace kx {

HiLiteItem* HighlightList::append(HiLiteItem record) {
  constexpr size_t kFirstRoom = 8;
  if (count() >= kMaxCount) return nullptr;
  if (records_.size() == newest_.size()) {
    const size_t room = std::max(kFirstRoom, 2 * newest_.size());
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

size_t HighlightList::bucketOf(int16_t series, int16_t group) const noexcept {
  constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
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
