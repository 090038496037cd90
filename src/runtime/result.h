#pragma once

#include "kxsdk/results.h"

namespace kx {

using Result = KxResult;

// For steps that all run whatever becomes of the others: the first failure is the answer.
constexpr void keepFirstFailure(Result& answer, Result next) {
  if (answer == E00_OK) answer = next;
}

}  // namespace kx

// Leaves the function with the code of a step that fails.
#define KX_TRY(...)                                                   \
  do {                                                                \
    if (const ::kx::Result failure_ = (__VA_ARGS__)) return failure_; \
  } while (false)
