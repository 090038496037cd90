// A heap in front of the library's heap layer that can refuse a request: this program's link step sends
// env_malloc, env_calloc and env_realloc here (tests/CMakeLists.txt), the library itself is unchanged.
#pragma once

#include <cstdint>

namespace kx::test {

// Counts the requests of every thread. While armed with n, the n-th request from then on is refused, and
// with `andAfter` every one after it too.
class FailingHeap {
 public:
  static void arm(uint64_t n, bool andAfter = false);
  static void disarm();
  // The requests since the last arm or disarm.
  static uint64_t requests();
  // Whether a request was refused since the last arm.
  static bool refusedAny();
};

// Arms the heap for its scope.
class HeapFailure {
 public:
  explicit HeapFailure(uint64_t n, bool andAfter = false) { FailingHeap::arm(n, andAfter); }
  ~HeapFailure() { FailingHeap::disarm(); }
  HeapFailure(const HeapFailure&) = delete;
  HeapFailure& operator=(const HeapFailure&) = delete;
};

}  // namespace kx::test
