#pragma once

#include <gtest/gtest.h>

#include "graph/graph.h"

namespace kx {

// Fails the test when more or fewer blocks are live at the end of its scope than at the start.
class LeakCheck {
 public:
  LeakCheck() = default;
  LeakCheck(const LeakCheck&) = delete;
  LeakCheck& operator=(const LeakCheck&) = delete;
  ~LeakCheck() { EXPECT_EQ(blocksInUse(), before_) << "live blocks"; }

 private:
  static uint32_t blocksInUse() {
    DrainGraphPtrCache();
    return liveBlockCount();
  }

  uint32_t before_ = blocksInUse();
};

}  // namespace kx
