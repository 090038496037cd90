// A small cache that keeps what was used most recently.
#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>

#include "runtime/memory.h"

namespace kx {

template <class Data, class Key>
struct pxCache;

// Releases every data with `release`, most recent first, and forgets it; the cache can be used again.
template <class Data, class Key>
void pxCacheDelete(pxCache<Data, Key>& cache);

// Up to `size` data. `test(data, key)` tells whether kept data is the key's, `fetch(key)` makes the data of a
// key that none is, or nothing, and `release(data)` ends data that the cache lets go: when it is pushed out,
// and when the cache is deleted. Without a release the data's destructor is all its end needs.
template <class Data, class Key>
struct pxCache {
  using Test = bool (*)(const Data& cached, const Key& key);
  using Fetch = std::optional<Data> (*)(const Key& key);
  using Release = void (*)(Data& data);

  pxCache(size_t most, Test accepts, Fetch makes, Release ends)
      : size(std::max<size_t>(most, 1)), test(accepts), fetch(makes), release(ends) {}
  pxCache(const pxCache&) = delete;
  pxCache& operator=(const pxCache&) = delete;
  ~pxCache() { pxCacheDelete(*this); }

  size_t size;
  Test test;
  Fetch fetch;
  Release release;
  Vector<Data> entries;  // the most recently used comes last
};

template <class Data, class Key>
pxCache<Data, Key> pxCacheCreate(size_t size, bool (*test)(const Data&, const Key&),
                                 std::optional<Data> (*fetch)(const Key&),
                                 std::type_identity_t<void (*)(Data&)> release) {
  return pxCache<Data, Key>(size, test, fetch, release);
}

// The key's data: kept, or else fetched and kept in place of the data used longest ago. A failed fetch
// answers null and leaves the cache as it was. The pointer holds until the next call.
template <class Data, class Key>
Data* pxCacheGet(pxCache<Data, Key>& cache, const Key& key) {
  auto& entries = cache.entries;
  const auto hit = std::find_if(entries.rbegin(), entries.rend(),
                                [&](const Data& cached) { return cache.test(cached, key); });
  if (hit != entries.rend()) {
    std::rotate(hit.base() - 1, hit.base(), entries.end());
    return &entries.back();
  }
  std::optional<Data> fetched = cache.fetch(key);
  if (!fetched) return nullptr;
  if (entries.size() >= cache.size) {
    if (cache.release) cache.release(entries.front());
    entries.erase(entries.begin());
  }
  return &entries.emplace_back(std::move(*fetched));
}

template <class Data, class Key>
void pxCacheDelete(pxCache<Data, Key>& cache) {
  auto& entries = cache.entries;
  while (!entries.empty()) {
    if (cache.release) cache.release(entries.back());
    entries.pop_back();
  }
}

}  // namespace kx
