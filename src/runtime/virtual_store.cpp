/*
 * Reads and writes byte ranges of one heap block, addressed by offset; InitVirtualStore creates it
 * and a write past its end enlarges it.
 */
#include "runtime/virtual_store.h"

#include <algorithm>
#include <cstring>

#include "runtime/memory.h"

namespace kx {
namespace {

// The system backs only the pages that have been written, so a generous size costs nothing.
void* store = nullptr;
uint64_t storeSize = 0;

bool resizeStore(uint64_t size) {
  if (!ReAllocHandle(&store, size)) return false;
  storeSize = size;
  return true;
}

char* storeAt(uint64_t offset) { return static_cast<char*>(store) + offset; }

}  // namespace

bool InitVirtualStore() { return store || resizeStore(kInitialVirtualStoreSize); }

int CloseVirtualStore() {
  if (!store) return -1;
  freeBlock(std::exchange(store, nullptr));
  storeSize = 0;
  return 0;
}

bool ReadVirtualStore(void* target, uint64_t count, uint64_t offset) {
  if (offset > storeSize) return false;
  // The check above keeps this subtraction from wrapping.
  const uint64_t inside = std::min(count, storeSize - offset);
  if (inside != 0) std::memcpy(target, storeAt(offset), inside);
  return inside == count;
}

bool WriteVirtualStore(const void* source, uint64_t count, uint64_t offset) {
  uint64_t end = 0;
  if (__builtin_add_overflow(offset, count, &end)) return false;
  // Doubling keeps repeated growth rare; when that much cannot be had, the exact size is tried. In
  // a 64 MiB store, a write ending at 65 MiB asks for 128 MiB, then for 65 MiB.
  if (end > storeSize && !resizeStore(std::max(end, 2 * storeSize)) && !resizeStore(end)) return false;
  if (count != 0) std::memcpy(storeAt(offset), source, count);
  return true;
}

}  // namespace kx
