/*
 * Every wrapped allocation call first asks refuse(), which numbers it from a shared atomic count
 * and decides between null and the real allocator.
 */
#include "reliability/failing_heap.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __real_env_malloc(size_t size);
void* __real_env_calloc(size_t count, size_t size);
void* __real_env_realloc(void* memory, size_t size);
}

namespace kx::test {
namespace {

std::atomic<uint64_t> requestCount;
std::atomic<uint64_t> refusedFrom;  // 0 while disarmed
std::atomic<bool> refuseAfter, refused;

bool refuse() {
  // fetch_add answers the old count, so numbering starts at 1 and 0 stays free for disarmed.
  const uint64_t n = requestCount.fetch_add(1, std::memory_order_relaxed) + 1;
  const uint64_t from = refusedFrom.load(std::memory_order_relaxed);
  const bool no = from != 0 && (n == from || (n > from && refuseAfter.load(std::memory_order_relaxed)));
  if (no) refused.store(true, std::memory_order_relaxed);
  return no;
}

}  // namespace

void FailingHeap::arm(uint64_t n, bool andAfter) {
  // Cleared first and set last, so refusal is off while the count and flags change.
  refusedFrom = 0;
  requestCount = 0;
  refused = false;
  refuseAfter = andAfter;
  refusedFrom = n;
}

// Leaves `refused` as it was, but zeroes the count, so requests() must be read before this.
void FailingHeap::disarm() {
  refusedFrom = 0;
  requestCount = 0;
}

uint64_t FailingHeap::requests() { return requestCount; }
bool FailingHeap::refusedAny() { return refused; }

}  // namespace kx::test

extern "C" {
void* __wrap_env_malloc(size_t size) { return kx::test::refuse() ? nullptr : __real_env_malloc(size); }
void* __wrap_env_calloc(size_t count, size_t size) {
  return kx::test::refuse() ? nullptr : __real_env_calloc(count, size);
}
// A refusal leaves the old block allocated and still the caller's, as a failed realloc does.
void* __wrap_env_realloc(void* memory, size_t size) {
  return kx::test::refuse() ? nullptr : __real_env_realloc(memory, size);
}
}
