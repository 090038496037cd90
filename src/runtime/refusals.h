// What the heap refused on this thread.
#pragma once

#include <cstdint>

#include "kxsdk/results.h"

namespace kx {

// The requests for blocks that the heap refused on this thread so far.
uint64_t refusedRequests() noexcept;
// Counts a request refused to memory that the tracked blocks do not hold, such as the raster code's.
void countRefusedRequest() noexcept;

// Tells whether the heap refused a block on this thread while the watch lived. A step that meets a refusal
// and goes on, as a text measured as empty does, has not done what it was asked: the exported call that
// holds the watch answers a lack of memory in place of its success.
class RefusalWatch {
 public:
  bool refused() const noexcept { return refusedRequests() != before_; }
  KxResult answer(KxResult code) const noexcept {
    if (code == E00_OK && refused()) return E00_MEM_ERROR;
    return code;
  }

 private:
  uint64_t before_ = refusedRequests();
};

}  // namespace kx
