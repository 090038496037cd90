// Ownership over the tracked allocator. Everything here throws std::bad_alloc when the heap refuses.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kxsdk/memory.h"

namespace kx {

inline void* allocateBlock(size_t size) {
  void* block = _SDK_AllocPtr(size, nullptr, 0);
  if (!block) throw std::bad_alloc();
  return block;
}

// Quicker than _xFreePtr, which must add up the counts of all threads for its answer.
void freeBlock(void* block) noexcept;

uint32_t liveBlockCount() noexcept;

template <class T>
struct TrackedAllocator {
  using value_type = T;

  TrackedAllocator() = default;
  template <class U>
  constexpr TrackedAllocator(const TrackedAllocator<U>&) noexcept {}

  T* allocate(size_t count) {
    size_t size = 0;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may themselves be pointers.
    if (__builtin_mul_overflow(count, sizeof(T), &size)) throw std::bad_alloc();
    return static_cast<T*>(allocateBlock(size));
  }
  void deallocate(T* elements, size_t) noexcept { freeBlock(elements); }
  friend bool operator==(TrackedAllocator, TrackedAllocator) noexcept { return true; }
};

template <class T>
using Vector = std::vector<T, TrackedAllocator<T>>;
using String = std::basic_string<char, std::char_traits<char>, TrackedAllocator<char>>;

// An array whose indexes come from hosts and documents, and so may be anything.
template <class T>
class VarArray : public Vector<T> {
 public:
  using Vector<T>::Vector;

  int count() const noexcept { return static_cast<int>(this->size()); }
  bool has(ptrdiff_t index) const noexcept { return static_cast<size_t>(index) < this->size(); }
  // The element, or null outside the array.
  T* find(ptrdiff_t index) noexcept { return has(index) ? this->data() + index : nullptr; }
  const T* find(ptrdiff_t index) const noexcept { return has(index) ? this->data() + index : nullptr; }
};

// An array that was never grown counts none.
template <class T>
int GetVarArrayCount(const VarArray<T>& array) noexcept {
  return array.count();
}

// Makes room for `more` elements, at least doubling the capacity when it must grow, so that the pushes that
// follow cannot throw and a run of them copies each element a bounded number of times.
template <class T>
void reserveFor(Vector<T>& elements, size_t more) {
  const size_t needed = elements.size() + more;
  if (needed > elements.capacity()) elements.reserve(std::max(needed, 2 * elements.capacity()));
}

struct BlockDeleter {
  void operator()(void* block) const noexcept { freeBlock(block); }
};

// A block of raw bytes or plain elements, such as one on its way to the host.
template <class T = void>
using OwnedBlock = std::unique_ptr<T, BlockDeleter>;

struct ObjectDeleter {
  template <class T>
  void operator()(T* object) const noexcept {
    void* block = object;
    if constexpr (std::is_polymorphic_v<T>) block = dynamic_cast<void*>(object);
    object->~T();
    freeBlock(block);
  }
};

// One object in a block of its own.
template <class T>
using Owned = std::unique_ptr<T, ObjectDeleter>;

template <class T, class... Args>
Owned<T> makeOwned(Args&&... args) {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  OwnedBlock<> block(allocateBlock(sizeof(T)));
  Owned<T> object(new (block.get()) T(std::forward<Args>(args)...));
  static_cast<void>(block.release());
  return object;
}

// An object of a C library, released by that library's function: `CHandle<cairo_t, cairo_destroy>`.
template <auto release>
struct ReleaseWith {
  template <class T>
  void operator()(T* object) const noexcept {
    release(object);
  }
};
template <class T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace kx
