#include <atomic>
#include <cstdlib>
#include <limits>

#include "kxsdk/memory.h"

namespace {

struct BlockHeader {
  uint64_t roundedSize;
  uint64_t serial;
};
static_assert(sizeof(BlockHeader) == 16);

constexpr uint64_t kLargestRequest = std::numeric_limits<ptrdiff_t>::max() - 2 * sizeof(BlockHeader);

std::atomic<uint32_t> liveBlocks;
std::atomic<uint64_t> nextSerial;

// Always at least 8 bytes more than was asked for.
constexpr uint64_t roundedSize(uint64_t size) { return (size + 15) & ~uint64_t{7}; }

}  // namespace

void* _SDK_AllocPtr(uint64_t size, const char*, uint32_t) {
  if (size > kLargestRequest) return nullptr;
  auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + roundedSize(size)));
  if (!header) return nullptr;
  *header = {roundedSize(size), nextSerial.fetch_add(1, std::memory_order_relaxed)};
  liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return header + 1;
}

uint32_t _xFreePtr(void* block, const char*, uint32_t) {
  if (!block) return liveBlocks.load(std::memory_order_relaxed);
  std::free(static_cast<BlockHeader*>(block) - 1);
  return liveBlocks.fetch_sub(1, std::memory_order_relaxed) - 1;
}
