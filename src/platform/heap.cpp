// The heap layer: the C library's heap, with a shelf of small blocks for each thread.
#include "platform/heap.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace kx {
namespace {

// Each thread keeps the small blocks that it frees on a shelf of its own, one list for each multiple of 16
// bytes, and hands them out again before it asks the C library for more. A chart makes the same requests
// as the one before it, so after the first few charts every small request finds the block that the last
// chart freed, and the heap's layout, and with it the resident size of the process, stays as it was. (The
// C library's own caches let the layout wander and the resident size creep a page at a time.)
constexpr size_t kLargestShelved = 1024;
constexpr size_t kShelfBytes = size_t{256} << 10;
constexpr size_t kClassCount = kLargestShelved / 16 + 1;

struct FreeBlock {
  FreeBlock* next;
};

struct Shelf {
  FreeBlock* lists[kClassCount] = {};
  size_t bytes = 0;
};

constexpr size_t classOf(size_t size) { return (size + 15) / 16; }

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Under a sanitizer every block goes back at once, so that a use after the free is still seen.
constexpr bool kShelving = false;
#else
constexpr bool kShelving = true;
#endif

// Only the pointer to the thread's shelf and a flag sit in the static thread storage, which must leave room
// for libraries opened later, and neither needs a guard: the fast path is one load from the thread pointer.
[[gnu::tls_model("initial-exec")]] constinit thread_local Shelf* threadShelf = nullptr;
[[gnu::tls_model("initial-exec")]] constinit thread_local bool threadEnding = false;

void emptyShelf() {
  Shelf* shelf = std::exchange(threadShelf, nullptr);
  threadEnding = true;
  if (!shelf) return;
  for (FreeBlock*& list : shelf->lists)
    while (list) std::free(std::exchange(list, list->next));
  std::free(shelf);
}

// Gives the blocks on the shelf back when the thread ends.
struct ShelfReturn {
  ShelfReturn() = default;
  ShelfReturn(const ShelfReturn&) = delete;
  ShelfReturn& operator=(const ShelfReturn&) = delete;
  ~ShelfReturn() { emptyShelf(); }
};

// The thread's shelf, made at its first small request; null once the thread is ending or when no shelf
// could be made.
Shelf* shelfOfThread() {
  if (threadShelf || threadEnding) return threadShelf;
  thread_local ShelfReturn onThreadEnd;
  void* memory = std::malloc(sizeof(Shelf));
  if (memory) threadShelf = new (memory) Shelf;
  return threadShelf;
}

// The thread's shelf when `size` is small enough for one, else null.
Shelf* shelfFor(size_t size) { return kShelving && size <= kLargestShelved ? shelfOfThread() : nullptr; }

// A block of at least `size` bytes off the shelf, or else from the C library. A request that the shelf cannot
// meet takes the whole of its multiple of 16, so that its block comes back to the same list.
void* smallBlock(Shelf& shelf, size_t size) {
  const size_t type = classOf(size);
  FreeBlock* block = shelf.lists[type];
  if (!block) return std::malloc(type * 16);
  shelf.lists[type] = block->next;
  shelf.bytes -= type * 16;
  return block;
}

// Puts a freed block on the shelf of its size, unless it is large or the shelf is full.
bool shelve(void* memory) {
  if (!kShelving) return false;
  const size_t type = malloc_usable_size(memory) / 16;
  if (type == 0 || type >= kClassCount) return false;
  Shelf* shelf = shelfOfThread();
  if (!shelf || shelf->bytes + type * 16 > kShelfBytes) return false;
  shelf->lists[type] = new (memory) FreeBlock{shelf->lists[type]};
  shelf->bytes += type * 16;
  return true;
}

}  // namespace

void* env_malloc(size_t size) {
  if (Shelf* shelf = shelfFor(size)) return smallBlock(*shelf, size);
  return std::malloc(size);
}

void* env_calloc(size_t count, size_t size) {
  size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) return nullptr;
  Shelf* shelf = shelfFor(bytes);
  if (!shelf) return std::calloc(count, size);
  void* block = smallBlock(*shelf, bytes);
  return block ? std::memset(block, 0, bytes) : nullptr;
}

// A small block keeps its place while it is large enough, and moves to another small block when it is not;
// the C library resizes the others.
void* env_realloc(void* memory, size_t size) {
  if (!memory) return env_malloc(size);
  const size_t usable = malloc_usable_size(memory);
  if (!kShelving || usable / 16 >= kClassCount || size > kLargestShelved) return std::realloc(memory, size);
  if (size <= usable) return memory;
  void* block = env_malloc(size);
  if (!block) return nullptr;
  std::memcpy(block, memory, usable);
  env_free(memory);
  return block;
}

void env_free(void* memory) {
  if (memory && !shelve(memory)) std::free(memory);
}

char* env_strdup(const char* text) {
  if (!text) return nullptr;
  const size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(env_malloc(size));
  return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

}  // namespace kx
