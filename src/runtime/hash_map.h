// Hashed containers over the tracked allocator.
#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "runtime/memory.h"

namespace kx {

// Hashes the characters through a view, so a String and a literal with the same text hash alike.
struct StringHash {
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Maps keyed by String name StringHash as the third argument. Lookups still take a Key, as
// std::equal_to<Key> compares nothing else.
template <class Key, class Value, class Hash = std::hash<Key>>
using HashMap =
    std::unordered_map<Key, Value, Hash, std::equal_to<Key>, TrackedAllocator<std::pair<const Key, Value>>>;

template <class Key, class Hash = std::hash<Key>>
using HashSet = std::unordered_set<Key, Hash, std::equal_to<Key>, TrackedAllocator<Key>>;

}  // namespace kx
