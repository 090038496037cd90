// A small cache that keeps what was used most recently.
#pragma once

#include <algorithm>
#include <optional>

#include "runtime/memory.h"

namespace kx {

// Data is released by its destructor: when it is pushed out, or with the cache.
template <class Data>
class pxCache {
 public:
  explicit pxCache(size_t size) : size_(std::max<size_t>(size, 1)) {}

  // The data that `test(data)` accepts, else what `fetch()` makes, as a std::optional<Data>. A failed fetch
  // answers null and leaves the cache as it was. The pointer holds until the next call.
  template <class Test, class Fetch>
  Data* get(Test test, Fetch fetch) {
    const auto hit = std::find_if(entries_.rbegin(), entries_.rend(), test);
    if (hit != entries_.rend()) {
      std::rotate(hit.base() - 1, hit.base(), entries_.end());
      return &entries_.back();
    }
    std::optional<Data> fetched = fetch();
    if (!fetched) return nullptr;
    if (entries_.size() == size_) entries_.erase(entries_.begin());
    return &entries_.emplace_back(std::move(*fetched));
  }

 private:
  size_t size_;
  Vector<Data> entries_;  // the most recently used comes last
};

}  // namespace kx
