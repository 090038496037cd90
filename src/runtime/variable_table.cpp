/*
 * Keeps a growable array of equally sized entries in a single block, straight after its VTAB
 * header. Appending and deleting both go through VTAB_ReAllocTable, which sets the count. Bytes
 * beyond the count are kept zero, which is what lets an appended entry come out zeroed. Growing
 * can move the block, so callers pass the address of their pointer.
 */
#include "runtime/variable_table.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "platform/heap.h"
#include "runtime/result.h"

using namespace kx;

namespace {

static_assert(sizeof(VTAB) == 16);

constexpr size_t kSpareBytes = 4;

// None when it would not fit 32 bits.
std::optional<size_t> blockSize(uint32_t entrySize, uint64_t capacity) {
  if (capacity > UINT32_MAX) return std::nullopt;
  // Cannot wrap: even two factors of UINT32_MAX plus the header and spare bytes stay below 2^64.
  const uint64_t size = sizeof(VTAB) + capacity * entrySize + kSpareBytes;
  return size <= UINT32_MAX ? std::optional(size) : std::nullopt;
}

char* entryAt(VTAB& table, size_t index) {
  return reinterpret_cast<char*>(&table + 1) + index * table.entrySize;
}

bool grow(VTAB*& table, uint32_t count) {
  const uint64_t step = table->growthStep;
  // Rounds up to a whole number of steps: 11 entries with a step of 4 give 12. xVTAB_AllocTable
  // makes the step at least 1, so the division holds.
  const uint64_t capacity = (count + step - 1) / step * step;
  const auto size = blockSize(table->entrySize, capacity);
  void* block = size ? env_realloc(table, *size) : nullptr;
  if (!block) return false;
  table = static_cast<VTAB*>(block);
  std::fill(entryAt(*table, table->capacity), entryAt(*table, capacity) + kSpareBytes, 0);
  table->capacity = static_cast<uint32_t>(capacity);
  return true;
}

}  // namespace

VTAB* xVTAB_AllocTable(uint32_t entrySize, uint32_t capacity, uint32_t growthStep, const char*, uint32_t) {
  const auto size = blockSize(entrySize, capacity);
  void* block = size ? env_calloc(1, *size) : nullptr;
  return block ? new (block) VTAB{entrySize, std::max(growthStep, 1u), capacity} : nullptr;
}

void VTAB_FreeTable(VTAB** table) {
  if (table) env_free(std::exchange(*table, nullptr));
}

uint32_t VTAB_GetEntryCount(const VTAB* table) { return table ? table->count : 0; }
uint32_t VTAB_GetEntrySize(const VTAB* table) { return table ? table->entrySize : 0; }

KxResult VTAB_ReAllocTable(VTAB** table, uint32_t count) {
  if (!table || !*table) return E00_INVALID_NULL_ARG;
  if (count > (*table)->capacity && !grow(*table, count)) return E00_MEM_ERROR;
  VTAB& head = **table;
  // Clears the dropped entries while the old count is still known; otherwise a later growth within
  // the capacity would bring them back.
  if (count < head.count) std::fill(entryAt(head, count), entryAt(head, head.count), 0);
  head.count = count;
  return E00_OK;
}

KxResult VTAB_DeleteEntry(VTAB** table, uint32_t index, uint32_t count) {
  if (!table || !*table) return E00_INVALID_NULL_ARG;
  VTAB& head = **table;
  const uint64_t end = uint64_t{index} + count;
  if (count == 0 || end > head.count) return E00_RANGE_ERROR;
  // Deleting 2 of 5 entries at index 1 moves entries 3 and 4 to 1 and 2; the call below then
  // clears the two left at the end.
  std::copy(entryAt(head, end), entryAt(head, head.count), entryAt(head, index));
  return VTAB_ReAllocTable(table, head.count - count);
}

void* kx::VTAB_GetEntry(VTAB* table, uint32_t index) {
  return index < VTAB_GetEntryCount(table) ? entryAt(*table, index) : nullptr;
}

void* kx::VTAB_AppendEntries(VTAB** table, uint32_t count) {
  const uint32_t first = table ? VTAB_GetEntryCount(*table) : 0;
  if (count > UINT32_MAX - first || VTAB_ReAllocTable(table, first + count) != E00_OK) return nullptr;
  return entryAt(**table, first);
}
