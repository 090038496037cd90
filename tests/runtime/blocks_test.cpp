/*
 * Exercises the runtime's memory layer from the bottom up: raw blocks first, then the counted
 * arrays, linked lists, tables, in-memory files and virtual store. The tests work on raw pointers
 * and handles, and a handle's address has to be read again after a call that may move its block.
 * Many of them pair a successful call with one that must be refused, then check that the earlier
 * state survived. The last test needs real memory exhaustion, so it runs in a child process with a
 * lowered address space limit.
 */
#include <gmock/gmock.h>

#include <span>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "runtime/ram_file.h"
#include "runtime/variable_table.h"
#include "runtime/virtual_store.h"
#include "support/leak_check.h"

namespace kx {
namespace {

using testing::Each;
using testing::ElementsAre;

void* allocate(uint64_t size) { return _SDK_AllocPtr(size, nullptr, 0); }
// The serial sits in the eight bytes just before the address that the caller holds.
uint64_t serialOf(const void* block) { return static_cast<const uint64_t*>(block)[-1]; }
std::span<char> bytesOf(void* block) { return {static_cast<char*>(block), SizeOfPtr(block)}; }

// The reported size is the request rounded up to a multiple of 8, plus 8: 9 becomes 16, then 24.
TEST(Blocks, RoundTheirSizeAndAreCounted) {
  // Freeing null releases nothing and answers the number of live blocks, which gives the baseline.
  const uint32_t before = _xFreePtr(nullptr, nullptr, 0);
  for (const auto& [request, size] : {std::pair{0u, 8u}, {1, 16}, {8, 16}, {9, 24}, {16, 24}}) {
    void* block = allocate(request);
    EXPECT_EQ(SizeOfPtr(block), size);
    EXPECT_EQ(liveBlockCount(), before + 1);
    EXPECT_EQ(_xFreePtr(block, nullptr, 0), before);
  }
  EXPECT_EQ(SizeOfPtr(nullptr), 0u);
}

// A thread takes its serials in batches, so they run on unbroken only while no other thread takes a batch:
// the test has a thread of its own, the only one to allocate while it runs.
TEST(Blocks, HaveConsecutiveSerials) {
  std::thread([] {
    const OwnedBlock<> first(allocate(1));
    // Each temporary block is freed at the end of its assertion, yet the serials keep rising: a
    // freed serial is not handed out again.
    for (uint64_t i = 1; i < 10000; ++i)
      ASSERT_EQ(serialOf(OwnedBlock<>(allocate(1)).get()), serialOf(first.get()) + i);
  }).join();
}

TEST(Blocks, KeepContentsAndSerialWhenResized) {
  const LeakCheck leaks;
  void* block = nullptr;
  ASSERT_TRUE(ReAllocHandle(&block, 10));
  const uint64_t serial = serialOf(block);
  std::ranges::fill(bytesOf(block), 'x');
  ASSERT_TRUE(ReAllocHandleClear(&block, 40));
  // The request for 10 bytes gave 24 and the one for 40 gives 48, so 24 bytes are kept and the 24
  // added ones are zero.
  EXPECT_EQ(std::string(bytesOf(block).data(), SizeOfPtr(block)), std::string(24, 'x') + std::string(24, 0));
  EXPECT_EQ(serialOf(block), serial);
  EXPECT_EQ(ReAllocHandle(&block, 0), nullptr);
  EXPECT_EQ(block, nullptr);
}

TEST(Blocks, RefuseRequestsThatWouldWrap) {
  const OwnedBlock<> block(allocate(1));
  // UINT64_MAX - 15 is 2^64 - 16, already a multiple of 8; the extra 8 and the serial's 8 bring it
  // to 2^64, which wraps to 0.
  for (const uint64_t size : {UINT64_MAX, UINT64_MAX - 15, UINT64_MAX - 30}) {
    void* handle = block.get();
    EXPECT_EQ(allocate(size), nullptr);
    EXPECT_EQ(_SDK_AllocPtrClear(size, nullptr, 0), nullptr);
    EXPECT_EQ(ReAllocHandleClear(&handle, size), nullptr);
    EXPECT_EQ(handle, block.get());
    // Unlike a refused resize, a refused copy sets the handle to null. The handle is only a local
    // duplicate here, so the block still belongs to its owner.
    EXPECT_EQ(Ptr2Handle("", &handle, size), 0);
    EXPECT_EQ(handle, nullptr);
  }
  EXPECT_EQ(SizeOfPtr(block.get()), 16u);
}

TEST(Blocks, AreCopied) {
  const LeakCheck leaks;
  const OwnedBlock<char> original(AllocCloneStr("seven.."));
  void* copy = original.get();
  ASSERT_EQ(ClonePtr(&copy), 1);
  // The clone requests the 16 bytes that the original reports, not the 8 of its text, and so comes
  // out at 24.
  EXPECT_EQ(SizeOfPtr(copy), 24u);
  EXPECT_STREQ(static_cast<char*>(copy), "seven..");
  const std::string longer(100, 'y');
  ASSERT_EQ(Ptr2XHandle(longer.c_str(), &copy, longer.size() + 1), 1);
  EXPECT_EQ(static_cast<char*>(copy), longer);
  EXPECT_EQ(Ptr2XHandle("", &copy, 0), 1);
  EXPECT_EQ(AllocCloneStr(nullptr), nullptr);

  // A source inside the block itself is read where the block has moved to.
  void* shifted = AllocCloneStr("header:the rest of the text");
  // The source starts after the 7 characters of "header:", and 21 counts the 20 characters of the
  // rest and the terminator.
  ASSERT_EQ(Ptr2XHandle(static_cast<char*>(shifted) + 7, &shifted, 21), 1);
  EXPECT_STREQ(static_cast<char*>(shifted), "the rest of the text");
  freeBlock(shifted);
}

TEST(CountedArray, KeepsOldElementsAndZeroesNewOnes) {
  void* handle = nullptr;
  void* data = nullptr;
  // Count and data address are read afresh on each use, since a resize may change both.
  const auto elements = [&] { return std::span(static_cast<char*>(data), *static_cast<int32_t*>(handle)); };
  ASSERT_EQ(SetvarHdlSize(&handle, &data, 1, 3), E00_OK);
  EXPECT_EQ(data, static_cast<char*>(handle) + 8);
  std::ranges::fill(elements(), 7);
  EXPECT_EQ(SetvarHdlSize(&handle, &data, 1, -1), E00_RANGE_ERROR);
  EXPECT_EQ(SetvarHdlSize(&handle, &data, -1, 1), E00_RANGE_ERROR);
  EXPECT_THAT(elements(), ElementsAre(7, 7, 7));
  // Shrinking to 1 and growing to 5 shows that the old sevens do not reappear: what lies beyond
  // the count is zeroed.
  SetvarHdlSize(&handle, &data, 1, 1);
  SetvarHdlSize(&handle, &data, 1, 5);
  EXPECT_THAT(elements(), ElementsAre(7, 0, 0, 0, 0));
  freeBlock(handle);
}

TEST(LinkedList, HoldsItsItemsNewestFirst) {
  struct Owner : LLList {
    int cleanUps;
  };
  const LeakCheck leaks;
  LLList* list =
      LL_AllocList([](LLList* self, void*) -> int16_t { return self->count < 3; },
                   [](LLList* self, void*) { ++static_cast<Owner*>(self)->cleanUps; }, sizeof(Owner));
  // A braced list is evaluated from left to right, so items[0] is the oldest. The first callback
  // then refuses a fourth item, because the count is no longer below 3.
  void* items[] = {LL_AllocItem(list, 0), LL_AllocItem(list, 16), LL_AllocItem(list, 16)};
  EXPECT_EQ(LL_AllocItem(list, 16), nullptr);
  LL_FreeItem(list, items[1]);
  LLItem stranger{};
  LL_FreeItem(list, &stranger);
  EXPECT_EQ(static_cast<Owner*>(list)->cleanUps, 2);
  EXPECT_EQ(list->count, 2);
  EXPECT_EQ(list->head, items[2]);
  EXPECT_EQ(list->head->next, items[0]);
  LL_FreeList(list);
}

// Spans the capacity rather than the count, so that the unused entries behind the header can be
// checked too.
std::span<int32_t> roomOf(VTAB* table) { return {reinterpret_cast<int32_t*>(table + 1), table->capacity}; }

TEST(VariableTable, GrowsInStepsAndKeepsUnusedEntriesZero) {
  VTAB* table = xVTAB_AllocTable(sizeof(int32_t), 4, 8, nullptr, 0);
  auto* entries = static_cast<int32_t*>(VTAB_AppendEntries(&table, 5));
  for (int i = 0; i < 5; ++i) entries[i] = i + 1;
  // Removes 2 and 3 and closes the gap; the table does not move, so entries stays valid until the
  // next append.
  EXPECT_EQ(VTAB_DeleteEntry(&table, 1, 2), E00_OK);
  EXPECT_THAT(roomOf(table), ElementsAre(1, 4, 5, 0, 0, 0, 0, 0));
  EXPECT_EQ(VTAB_GetEntry(table, 2), entries + 2);
  EXPECT_EQ(VTAB_GetEntry(table, 3), nullptr);
  VTAB_AppendEntries(&table, 6);
  EXPECT_EQ(VTAB_GetEntryCount(table), 9u);
  EXPECT_EQ(VTAB_ReAllocTable(&table, 0), E00_OK);
  // Nine entries took two steps of 8, and emptying the table keeps that room.
  EXPECT_EQ(table->capacity, 16u);
  EXPECT_THAT(roomOf(table), Each(0));
  VTAB_FreeTable(&table);
  EXPECT_EQ(table, nullptr);
}

TEST(VariableTable, RefusesWhatWouldWrap) {
  EXPECT_EQ(xVTAB_AllocTable(0x10000, 0x10000, 1, nullptr, 0), nullptr);
  VTAB* table = xVTAB_AllocTable(4, 0, 0, nullptr, 0);
  EXPECT_EQ(VTAB_ReAllocTable(&table, 3), E00_OK);
  // Times 4 bytes this is 0x100000004, which would pass for 4 in 32 bits.
  EXPECT_EQ(VTAB_ReAllocTable(&table, 0x40000001), E00_MEM_ERROR);
  EXPECT_EQ(VTAB_AppendEntries(&table, UINT32_MAX), nullptr);
  // With three entries, 2 + 2 runs past the end, and UINT32_MAX + 2 wraps to 1, which would look
  // in range.
  for (const auto& [index, count] : {std::pair{0u, 0u}, {2, 2}, {UINT32_MAX, 2}})
    EXPECT_EQ(VTAB_DeleteEntry(&table, index, count), E00_RANGE_ERROR);
  EXPECT_EQ(table->count, 3u);
  EXPECT_EQ(table->capacity, 3u);
  VTAB_FreeTable(&table);
}

TEST(VirtualStore, GrowsOnWritingAndCutsReadsAtItsEnd) {
  constexpr uint64_t kEnd = kInitialVirtualStoreSize;
  const LeakCheck leaks;
  char text[] = "......";
  ASSERT_TRUE(InitVirtualStore());
  EXPECT_TRUE(WriteVirtualStore("abc", 3, kEnd - 3));
  // Only three bytes lie before the end: they are copied, the rest of the buffer is untouched and
  // the answer is false.
  EXPECT_FALSE(ReadVirtualStore(text, 6, kEnd - 3));
  EXPECT_STREQ(text, "abc...");
  EXPECT_FALSE(WriteVirtualStore("xyz", 3, UINT64_MAX - 1));
  EXPECT_TRUE(WriteVirtualStore("def", 3, kEnd));
  EXPECT_TRUE(ReadVirtualStore(text, 6, kEnd - 3));
  EXPECT_STREQ(text, "abcdef");
  EXPECT_EQ(CloseVirtualStore(), 0);
  EXPECT_EQ(CloseVirtualStore(), -1);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The address space of a process that may take only 256 MiB more than it has.
void limitAddressSpace() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  // Lowers the hard limit as well, so an ordinary process cannot raise it again.
  const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (rlim_t{256} << 20);
  const rlimit space{limit, limit};
  if (setrlimit(RLIMIT_AS, &space) != 0) _exit(99);
}

bool hasCapacityOf(RamFile* file, uint32_t capacity) {
  // A seek may reach the capacity but not pass it, which reveals the capacity without writing.
  return RFseek(file, capacity + 1, KX_SEEK_START) == KX_IO_FAILED &&
         RFseek(file, capacity, KX_SEEK_START) == capacity;
}

// Each answer is a bit of the exit code: 0 when all are as they should be.
int refuseWhatTheHeapCannotGive() {
  limitAddressSpace();
  int faults = 0;
  void* handle = nullptr;
  void* data = nullptr;
  if (SetvarHdlSize(&handle, &data, 16, 3) != E00_OK) return 1;
  void* const block = handle;
  // The product is 1,073,676,289 bytes, far above the 256 MiB allowed.
  faults |= (SetvarHdlSize(&handle, &data, 32767, 32767) != E00_MEM_ERROR) << 1;
  faults |= (handle != block || data != static_cast<char*>(block) + 8 || *static_cast<int32_t*>(block) != 3)
            << 2;

  RamFile* file = AllocRamFile(1);
  const std::string bulk(100, 'x');
  RFwrite(file, bulk.data(), 100);
  // The source holds only 100 bytes, so the growth must fail before any copying starts.
  faults |= (RFwrite(file, bulk.data(), INT32_MAX) != KX_IO_FAILED) << 3;
  faults |= (RFseek(file, 0, KX_SEEK_END) != 100 || !hasCapacityOf(file, 4096)) << 4;
  faults |= (AllocRamFile(1u << 30) != nullptr) << 5;
  // An exit code of 12, for example, is 4 + 8: the array changed on refusal, and the huge write
  // was not refused.
  return faults;
}

TEST(BlocksDeathTest, AreRefusedWithNothingChanged) {
  // The statement runs in a child process, so the limit does not reach the other tests.
  EXPECT_EXIT(_exit(refuseWhatTheHeapCannotGive()), testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace kx
