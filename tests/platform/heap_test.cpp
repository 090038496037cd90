// The heap layer: what any heap must do, then the shelf of small blocks that each thread keeps.
#include "platform/heap.h"

#include <gmock/gmock.h>

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace kx {
namespace {

// Each test runs on a thread of its own, whose shelf starts empty.
template <class Test>
void onNewThread(Test test) {
  std::thread(test).join();
}

// Every block has room for what was asked, the first time and when it comes round again.
TEST(Heap, GivesBlocksOfTheSizeAsked) {
  onNewThread([] {
    for (int round = 0; round < 2; ++round) {
      for (size_t size = 0; size <= 1100; ++size) {
        void* block = env_malloc(size);
        void* cleared = env_calloc(1, size);
        ASSERT_GE(malloc_usable_size(block), size);
        ASSERT_GE(malloc_usable_size(cleared), size);
        void* grown = env_realloc(block, size + 9);
        ASSERT_GE(malloc_usable_size(grown), size + 9);
        env_free(grown);
        env_free(cleared);
      }
    }
    EXPECT_EQ(env_calloc(SIZE_MAX / 2, 3), nullptr);
  });
}

TEST(Heap, ResizedBlocksKeepTheirBytes) {
  onNewThread([] {
    for (const auto& [from, to] : {std::pair<size_t, size_t>{10, 20},
                                   {100, 40},
                                   {100, 130},
                                   {100, 900},
                                   {900, 5000},
                                   {5000, 40},
                                   {5000, 9000},
                                   {1024, 1025}}) {
      auto* block = static_cast<unsigned char*>(env_malloc(from));
      for (size_t i = 0; i < from; ++i) block[i] = static_cast<unsigned char>(i % 251);
      auto* resized = static_cast<unsigned char*>(env_realloc(block, to));
      ASSERT_NE(resized, nullptr);
      EXPECT_GE(malloc_usable_size(resized), to);
      for (size_t i = 0; i < std::min(from, to); ++i) {
        ASSERT_EQ(resized[i], i % 251) << from << " to " << to << " at " << i;
      }
      if (KX_HEAP_SHELVES && to < from && from <= 1024) {
        EXPECT_EQ(resized, block) << "a small block shrinks in place";
      }
      env_free(resized);
    }
    EXPECT_EQ(env_realloc(env_malloc(10), 0), nullptr);
    EXPECT_EQ(env_realloc(env_malloc(5000), 0), nullptr);
  });
}

// Sanitizer builds give every block straight back to the C library.
#if KX_HEAP_SHELVES

std::vector<void*> blocksOf(size_t count, size_t size) {
  std::vector<void*> blocks(count);
  for (void*& block : blocks) block = env_malloc(size);
  return blocks;
}

void freeAll(const std::vector<void*>& blocks) {
  for (void* block : blocks) env_free(block);
}

// The same requests, made again once their blocks are free, get those blocks back.
std::vector<void*> requestsOfAChart() {
  std::vector<void*> blocks = blocksOf(20, 500);
  for (const size_t size : {0, 1, 16, 17, 24, 24, 100, 500, 1000, 1024}) blocks.push_back(env_malloc(size));
  return blocks;
}

TEST(Heap, HandsTheSameBlocksToTheSameRequests) {
  onNewThread([] {
    const std::vector<void*> first = requestsOfAChart();
    freeAll(first);
    // Without the shelf the C library would make this larger block out of the freed ones.
    void* between = env_malloc(600);
    const std::vector<void*> again = requestsOfAChart();
    EXPECT_THAT(again, testing::UnorderedElementsAreArray(first));
    freeAll(again);
    env_free(between);
  });
}

TEST(Heap, ClearsABlockThatItHandsOutAgain) {
  onNewThread([] {
    void* used = env_malloc(200);
    std::memset(used, 0xAB, 200);
    env_free(used);
    auto* cleared = static_cast<unsigned char*>(env_calloc(25, 8));
    EXPECT_EQ(cleared, used);
    EXPECT_TRUE(std::all_of(cleared, cleared + 200, [](unsigned char byte) { return byte == 0; }));
    env_free(cleared);
    EXPECT_EQ(env_calloc(SIZE_MAX / 2, 3), nullptr);
  });
}

// mallinfo2 counts the blocks in use in every arena of the process.
size_t heapInUse() { return mallinfo2().uordblks; }

TEST(Heap, KeepsABoundedShelfAndEmptiesItWhenTheThreadEnds) {
  for (const size_t size : {1, 100, 1024}) {
    const size_t before = heapInUse();
    size_t whileShelved = 0;
    onNewThread([&] {
      std::vector<void*> blocks = blocksOf((1u << 20) / size, size);
      freeAll(blocks);
      std::vector<void*>().swap(blocks);
      whileShelved = heapInUse();
    });
    EXPECT_LT(whileShelved, before + (300u << 10)) << size;
    EXPECT_LT(heapInUse(), before + (64u << 10)) << size;
  }
}

// A thread whose first blocks come in the destructors of its keys, after its C++ objects have gone.
TEST(Heap, EmptiesAShelfMadeAsTheThreadEnds) {
  const size_t before = heapInUse();
  pthread_key_t key{};
  ASSERT_EQ(pthread_key_create(&key,
                               [](void*) {
                                 for (int i = 0; i < 2000; ++i) env_free(env_malloc(100));
                                 freeAll(blocksOf(2000, 100));
                               }),
            0);
  onNewThread([key] { pthread_setspecific(key, &key); });
  pthread_key_delete(key);
  EXPECT_LT(heapInUse(), before + (64u << 10));
}

#endif

}  // namespace
}  // namespace kx
