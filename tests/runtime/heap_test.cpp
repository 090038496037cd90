#include <gmock/gmock.h>

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/heap.h"

namespace kx {
namespace {

// Under the sanitizers every block goes straight back to the C library, so that a use after a free is seen.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

TEST(Heap, HandsTheSameBlocksToTheSameRequests) {
  const std::vector<size_t> sizes{1, 16, 17, 24, 24, 100, 500, 1000, 1024};
  std::vector<void*> first, again;
  for (const size_t size : sizes) first.push_back(env_malloc(size));
  for (void* block : first) env_free(block);
  for (const size_t size : sizes) again.push_back(env_malloc(size));
  EXPECT_THAT(again, testing::UnorderedElementsAreArray(first));
  for (void* block : again) env_free(block);
}

TEST(Heap, ClearsABlockThatItHandsOutAgain) {
  void* used = env_malloc(200);
  std::memset(used, 0xAB, 200);
  env_free(used);
  auto* cleared = static_cast<unsigned char*>(env_calloc(25, 8));
  EXPECT_EQ(cleared, used);
  EXPECT_TRUE(std::all_of(cleared, cleared + 200, [](unsigned char byte) { return byte == 0; }));
  env_free(cleared);
  EXPECT_EQ(env_calloc(SIZE_MAX / 2, 3), nullptr);
}

TEST(Heap, ResizedBlocksKeepTheirBytes) {
  for (const auto& [from, to] : {std::pair<size_t, size_t>{10, 20},
                                 {100, 40},
                                 {100, 900},
                                 {900, 5000},
                                 {5000, 40},
                                 {5000, 9000},
                                 {1024, 1025}}) {
    auto* block = static_cast<unsigned char*>(env_malloc(from));
    for (size_t i = 0; i < from; ++i) block[i] = static_cast<unsigned char>(i % 251);
    auto* resized = static_cast<unsigned char*>(env_realloc(block, to));
    ASSERT_NE(resized, nullptr);
    for (size_t i = 0; i < std::min(from, to); ++i) {
      ASSERT_EQ(resized[i], i % 251) << from << " to " << to << " at " << i;
    }
    if (to < from && from <= 1024) {
      EXPECT_EQ(resized, block) << "a small block shrinks in place";
    }
    env_free(resized);
  }
}

// mallinfo2 counts the blocks in use in every arena of the process.
size_t heapInUse() { return mallinfo2().uordblks; }

TEST(Heap, KeepsABoundedShelfAndEmptiesItWhenTheThreadEnds) {
  const size_t before = heapInUse();
  size_t whileShelved = 0;
  std::thread([&] {
    std::vector<void*> blocks(20000);  // 2.2 MB of small blocks
    for (void*& block : blocks) block = env_malloc(100);
    for (void* block : blocks) env_free(block);
    std::vector<void*>().swap(blocks);
    whileShelved = heapInUse();
  }).join();
  EXPECT_LT(whileShelved, before + (320u << 10));
  EXPECT_LT(heapInUse(), before + (64u << 10));
}

#endif

}  // namespace
}  // namespace kx
