/*
 * Holds one callback for the whole process, which CheckEscKey polls on behalf of long drawing
 * loops; with none set it returns 0.
 */
#include "draw/cancellation.h"

#include <atomic>

#include "draw/env.h"
#include "graph/graph.h"

using namespace kx;

namespace {

std::atomic<KxCancellationCallback> cancellationCallback;

}  // namespace

KxResult SetForceCancellationCallBack(KxCancellationCallback callback) {
  cancellationCallback = callback;
  return E00_OK;
}

int32_t CheckEscKey(DrawEnv* env, int16_t code) {
  // Loaded once, so the test and the call use the same pointer.
  const KxCancellationCallback callback = cancellationCallback;
  if (!callback) return 0;
  const Graph* graph = env ? env->boundGraph : nullptr;
  const void* userData = graph ? graph->storage.info.userData : nullptr;
  return callback(wrap<uint32_t>(reinterpret_cast<uintptr_t>(userData)), code);
}

int32_t CheckEnterKey() { return 0; }
