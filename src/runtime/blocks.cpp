// The tracked allocator. Threads that allocate at once share neither a lock nor a cache line.
#include <atomic>
#include <cstring>
#include <limits>

#include "platform/heap.h"
#include "runtime/memory.h"
#include "runtime/refusals.h"

namespace kx {
namespace {

struct BlockHeader {
  uint64_t roundedSize;
  uint64_t serial;
};
static_assert(sizeof(BlockHeader) == 16);

constexpr uint64_t kLargestRequest = std::numeric_limits<ptrdiff_t>::max() - 2 * sizeof(BlockHeader);
constexpr size_t kCacheLineSize = 64;
constexpr uint32_t kTallyCount = 32;
constexpr uint64_t kSerialsPerBatch = 4096;

// A share of the live block count. Blocks change threads, so a share may wrap; only the sum has a meaning.
struct alignas(kCacheLineSize) Tally {
  std::atomic<uint32_t> blocks;
};

constinit Tally tallies[kTallyCount];
constinit std::atomic<uint32_t> threadsSeen;
constinit std::atomic<uint64_t> serialsHandedOut;

class ThreadLedger {
 public:
  uint64_t enterBlock() {
    tally().fetch_add(1, std::memory_order_relaxed);
    if (nextSerial_ % kSerialsPerBatch == 0)
      nextSerial_ = serialsHandedOut.fetch_add(kSerialsPerBatch, std::memory_order_relaxed);
    return nextSerial_++;
  }

  void strikeBlock() { tally().fetch_sub(1, std::memory_order_relaxed); }

  void refusal() { ++refused_; }
  uint64_t refused() const { return refused_; }

 private:
  std::atomic<uint32_t>& tally() {
    if (!tally_) tally_ = &tallies[threadsSeen.fetch_add(1, std::memory_order_relaxed) % kTallyCount];
    return tally_->blocks;
  }

  Tally* tally_ = nullptr;
  uint64_t nextSerial_ = 0;
  uint64_t refused_ = 0;
};

// Every block passes through here, so the ledger sits in the static thread storage: one load from the thread
// pointer rather than a call to __tls_get_addr. Such a variable puts all of the library's thread storage in
// the little room that the C library keeps for libraries opened later: keep that storage small.
[[gnu::tls_model("initial-exec")]] constinit thread_local ThreadLedger ledger;

enum class Fill { None, Zero };

// Always at least 8 bytes more than was asked for.
constexpr uint64_t roundedSize(uint64_t size) { return (size + 15) & ~uint64_t{7}; }
constexpr uint64_t heapSize(uint64_t size) { return sizeof(BlockHeader) + roundedSize(size); }

BlockHeader* headerOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void* allocate(uint64_t size, Fill fill) {
  if (size > kLargestRequest) return nullptr;
  void* memory = fill == Fill::Zero ? env_calloc(1, heapSize(size)) : env_malloc(heapSize(size));
  if (!memory) {
    ledger.refusal();
    return nullptr;
  }
  return new (memory) BlockHeader{roundedSize(size), ledger.enterBlock()} + 1;
}

void* resize(void* block, uint64_t size, Fill fill) {
  if (!block) return allocate(size, fill);
  if (size == 0) {
    freeBlock(block);
    return nullptr;
  }
  if (size > kLargestRequest) return nullptr;
  auto* header = static_cast<BlockHeader*>(env_realloc(headerOf(block), heapSize(size)));
  if (!header) {
    ledger.refusal();
    return nullptr;
  }
  const uint64_t oldSize = std::exchange(header->roundedSize, roundedSize(size));
  auto* bytes = reinterpret_cast<char*>(header + 1);
  if (fill == Fill::Zero && header->roundedSize > oldSize)
    std::memset(bytes + oldSize, 0, header->roundedSize - oldSize);
  return bytes;
}

}  // namespace

void freeBlock(void* block) noexcept {
  if (!block) return;
  env_free(headerOf(block));
  ledger.strikeBlock();
}

uint64_t refusedRequests() noexcept { return ledger.refused(); }

void countRefusedRequest() noexcept { ledger.refusal(); }

uint32_t liveBlockCount() noexcept {
  uint32_t sum = 0;
  for (const Tally& tally : tallies) sum += tally.blocks.load(std::memory_order_relaxed);
  return sum;
}

}  // namespace kx

using namespace kx;

void* _SDK_AllocPtr(uint64_t size, const char*, uint32_t) { return allocate(size, Fill::None); }
void* _SDK_AllocPtrClear(uint64_t size, const char*, uint32_t) { return allocate(size, Fill::Zero); }

void* _SDK_ReAllocPtr(void* block, uint64_t size, const char*, uint32_t) {
  return resize(block, size, Fill::None);
}

void* _SDK_ReAllocPtrClear(void* block, uint64_t size, const char*, uint32_t) {
  return resize(block, size, Fill::Zero);
}

uint32_t _xFreePtr(void* block, const char*, uint32_t) {
  freeBlock(block);
  return liveBlockCount();
}

uint64_t SizeOfPtr(const void* block) {
  return block ? (static_cast<const BlockHeader*>(block) - 1)->roundedSize : 0;
}

void DumpStdMemDiags() {}
void _CheckHandleLockCount(void*, int32_t, const char*, uint32_t) {}
int32_t env_CompactMem(uint64_t) { return 0; }
void DumpFreeList() {}
int32_t ValidateFreeList() { return 0; }
