#include "data/host_callbacks.h"

#include <cstddef>

#include "graph/graph.h"

// The graph has no virtual bases, so the offsets of its members are fixed.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace kx {

void* hostUserData(const GraphDataInfo& info) {
  // The user data may be anything, and is followed only when it is the graph that holds this very record.
  const uintptr_t holder = reinterpret_cast<uintptr_t>(&info) - offsetof(Graph, storage.info);
  if (reinterpret_cast<uintptr_t>(info.userData) != holder) return info.userData;
  const HostLink& host = static_cast<const Graph*>(info.userData)->host;
  return host.callbackMode == CallbackStorageMode::off ? info.userData : host.savedInfo.userData;
}

}  // namespace kx
