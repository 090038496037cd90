// The locks of the cell store. They nest only in this order.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace kx {

// A recursive lock whose holders stay inside for a few microseconds at most: a thread that finds it taken
// tries again for about as long before it sleeps, since waking a sleeper costs more than the wait.
class PageLock {
 public:
  void lock() {
    const std::thread::id self = std::this_thread::get_id();
    if (owner_.load(std::memory_order_relaxed) == self) {
      ++depth_;
      return;
    }
    if (!spinToLock()) mutex_.lock();
    owner_.store(self, std::memory_order_relaxed);
    depth_ = 1;
  }

  void unlock() {
    if (--depth_ != 0) return;
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    mutex_.unlock();
  }

 private:
  static constexpr int kTries = 200;

  bool spinToLock() {
    for (int tries = 0; tries < kTries; ++tries) {
      if (mutex_.try_lock()) return true;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    return false;
  }

  std::mutex mutex_;
  std::atomic<std::thread::id> owner_;  // Only the owner stores its own id, so its own test is never stale.
  int depth_ = 0;
};

inline PageLock pageLock;
inline std::recursive_mutex chunkTableLock;
inline std::recursive_mutex bufferPoolLock;

}  // namespace kx
