// The locks of the cell store. They nest only in this order.
#pragma once

#include <mutex>

namespace kx {

inline std::recursive_mutex pageLock;
inline std::recursive_mutex chunkTableLock;
inline std::recursive_mutex bufferPoolLock;

}  // namespace kx
