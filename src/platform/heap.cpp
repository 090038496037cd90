// The heap layer: the C library's heap, with a shelf of small blocks for each thread.
#include "platform/heap.h"

#include <malloc.h>
#include <pthread.h>

#include <atomic>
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
constexpr size_t kClassCount = kLargestShelved / 16;
// What the C library holds for the blocks on one shelf at most, each block's header included.
constexpr size_t kShelfBytes = size_t{256} << 10;

struct FreeBlock {
  FreeBlock* next;
};

struct Shelf {
  FreeBlock* lists[kClassCount] = {};  // The blocks of 16, 32, ... 1024 bytes.
  size_t bytes = 0;
};

// The multiple of 16 that a request takes: 1 to kClassCount.
constexpr size_t classOf(size_t size) { return size <= 16 ? 1 : (size + 15) / 16; }
// The C library's block for a class, with its header. malloc(16 n) gives a block of 16 n + 8 usable bytes.
constexpr size_t heldBytes(size_t sizeClass) { return sizeClass * 16 + 16; }

// A variable of the initial-exec kind puts all of the library's thread storage in the static block, whose
// room for libraries opened later is small; so the shelf itself lives on the heap and only its pointer and a
// flag are thread storage. Neither needs a guard: the fast path is one load from the thread pointer.
[[gnu::tls_model("initial-exec")]] constinit thread_local Shelf* threadShelf = nullptr;
// Set once the thread's shelf is emptied, or when the thread cannot have one.
[[gnu::tls_model("initial-exec")]] constinit thread_local bool noShelf = false;
constinit std::atomic<bool> shelvesClosed{false};

// Gives the thread's shelf back to the C library; the thread's later blocks go straight there.
void emptyShelf() {
  Shelf* shelf = std::exchange(threadShelf, nullptr);
  noShelf = true;
  if (!shelf) return;
  for (FreeBlock*& list : shelf->lists)
    while (list) std::free(std::exchange(list, list->next));
  std::free(shelf);
}

// A thread's shelf is emptied by the destructor of a key, which runs after the thread's C++ objects have
// gone and again for a shelf made meanwhile. Unlike a thread_local with a destructor, a key leaves the
// library free to be unloaded while threads that used it go on. Unloading empties the shelf of the thread
// that unloads; the shelves of other threads still alive then are lost to the process (256 KiB each at most).
class ShelfKey {
 public:
  ShelfKey() : ready_(pthread_key_create(&key_, [](void*) { emptyShelf(); }) == 0) {
    if (!ready_) shelvesClosed.store(true, std::memory_order_relaxed);
  }
  ShelfKey(const ShelfKey&) = delete;
  ShelfKey& operator=(const ShelfKey&) = delete;
  ~ShelfKey() {
    shelvesClosed.store(true, std::memory_order_relaxed);
    emptyShelf();
    if (ready_) pthread_key_delete(key_);
  }

  bool hold(Shelf* shelf) { return ready_ && pthread_setspecific(key_, shelf) == 0; }

 private:
  pthread_key_t key_{};
  bool ready_;
};

// The thread's shelf, made at its first small request; null once the thread is ending or the library is
// closing. A thread that cannot have one goes without.
Shelf* shelfOfThread() {
  if (threadShelf || noShelf || shelvesClosed.load(std::memory_order_relaxed)) return threadShelf;
  static ShelfKey key;
  noShelf = true;
  void* memory = std::malloc(sizeof(Shelf));
  if (!memory) return nullptr;
  auto* shelf = new (memory) Shelf;
  if (!key.hold(shelf)) {
    std::free(memory);
    return nullptr;
  }
  noShelf = false;
  return threadShelf = shelf;
}

// The thread's shelf when `size` is small enough for one, else null.
Shelf* shelfFor(size_t size) {
  return KX_HEAP_SHELVES && size <= kLargestShelved ? shelfOfThread() : nullptr;
}

// A block of at least `size` bytes off the shelf, or else from the C library. A request that the shelf cannot
// meet takes the whole of its multiple of 16, so that its block comes back to the same list.
void* smallBlock(Shelf& shelf, size_t size) {
  const size_t sizeClass = classOf(size);
  FreeBlock*& list = shelf.lists[sizeClass - 1];
  if (!list) return std::malloc(sizeClass * 16);
  shelf.bytes -= heldBytes(sizeClass);
  return std::exchange(list, list->next);
}

// Puts a freed block on the list of its size, unless it is large or the shelf is full.
bool shelve(void* memory) {
  if (!KX_HEAP_SHELVES) return false;
  const size_t sizeClass = malloc_usable_size(memory) / 16;
  if (sizeClass == 0 || sizeClass > kClassCount) return false;
  Shelf* shelf = shelfOfThread();
  if (!shelf || shelf->bytes + heldBytes(sizeClass) > kShelfBytes) return false;
  FreeBlock*& list = shelf->lists[sizeClass - 1];
  list = new (memory) FreeBlock{list};
  shelf->bytes += heldBytes(sizeClass);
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
  if (size == 0) {
    env_free(memory);
    return nullptr;
  }
  const size_t usable = malloc_usable_size(memory);
  if (!KX_HEAP_SHELVES || usable / 16 > kClassCount || size > kLargestShelved)
    return std::realloc(memory, size);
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
