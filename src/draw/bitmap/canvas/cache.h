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

  template <class D, class Test, class Fetch>
  friend D* pxCacheGet(pxCache<D>& cache, Test test, Fetch fetch);

 private:
  size_t size_;
  Vector<Data> entries_;  // the most recently used comes last
};

// The data that `test(data)` accepts, else what `fetch()` makes, as a std::optional<Data>. A failed fetch
// answers null and leaves the cache as it was. The pointer holds until the next call.
template <class Data, class Test, class Fetch>
Data* pxCacheGet(pxCache<Data>& cache, Test test, Fetch fetch) {
  auto& entries = cache.entries_;
  const auto hit = std::find_if(entries.rbegin(), entries.rend(), test);
  if (hit != entries.rend()) {
    std::rotate(hit.base() - 1, hit.base(), entries.end());
    return &entries.back();
  }
  std::optional<Data> fetched = fetch();
  if (!fetched) return nullptr;
  if (entries.size() == cache.size_) entries.erase(entries.begin());
  return &entries.emplace_back(std::move(*fetched));
}

}  // namespace kx
