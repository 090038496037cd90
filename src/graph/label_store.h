// The texts that a host's label callbacks gave, kept so that a graph can draw them without the host.
#pragma once

#include "kxsdk/data_info.h"
#include "runtime/hash_map.h"

#include <utility>

namespace kx {

// What the host's value-label callback answered.
struct StoredValueLabel {
  int16_t series = 0, group = 0, object = 0;
  uint32_t item = 0;
  char text[KX_TEXT_SIZE] = {};
};

// What the host's level callback answered.
struct StoredLevelLabels {
  uint16_t group = 0;
  GroupLevelInfo info{};
};

// Records in the order they were added, indexed by a key that several of them may share.
template <class Record, auto keyOf>
class KeyedRecords {
 public:
  using Key = decltype(keyOf(std::declval<const Record&>()));

  int count() const noexcept { return records_.count(); }
  bool empty() const noexcept { return records_.empty(); }
  auto begin() const noexcept { return records_.begin(); }
  auto end() const noexcept { return records_.end(); }
  const Record& operator[](int index) const noexcept { return records_[index]; }
  Record& operator[](int index) noexcept { return records_[index]; }

  // The first record with the key that also satisfies the test, or -1.
  template <class Test>
  int findFirst(Key key, Test test) const {
    const auto found = index_.find(key);
    if (found == index_.end()) return -1;
    for (int index : found->second) {
      if (test(records_[index])) return index;
    }
    return -1;
  }
  int findFirst(Key key) const {
    return findFirst(key, [](const Record&) { return true; });
  }

  // Without memory it throws and changes nothing.
  void append(const Record& record) {
    Vector<int>& indexes = index_[keyOf(record)];
    reserveFor(indexes, 1);
    records_.push_back(record);
    indexes.push_back(count() - 1);
  }

  // Puts a record in the place of another, keeping the order.
  void replace(int index, const Record& record) noexcept {
    records_[index] = record;
    reindex();
  }

  void remove(int index) noexcept {
    records_.erase(records_.begin() + index);
    reindex();
  }

  void clear() noexcept {
    records_ = {};
    index_ = {};
  }

 private:
  void reindex() noexcept {
    for (auto& [key, indexes] : index_) indexes.clear();
    for (int index = 0; index < count(); ++index) index_[keyOf(records_[index])].push_back(index);
    std::erase_if(index_, [](const auto& entry) { return entry.second.empty(); });
  }

  VarArray<Record> records_;
  HashMap<Key, Vector<int>> index_;
};

constexpr uint64_t valueLabelKey(const StoredValueLabel& record) {
  return uint64_t{static_cast<uint16_t>(record.series)} << 32 |
         uint64_t{static_cast<uint16_t>(record.group)} << 16 | static_cast<uint16_t>(record.object);
}
constexpr uint16_t levelLabelKey(const StoredLevelLabels& record) { return record.group; }

using ValueLabelStore = KeyedRecords<StoredValueLabel, valueLabelKey>;
using LevelLabelStore = KeyedRecords<StoredLevelLabels, levelLabelKey>;

}  // namespace kx
