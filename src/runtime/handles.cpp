// What hosts build on tracked blocks: handles, copies, counted arrays and cloned texts.
#include <cstring>
#include <optional>

#include "runtime/memory.h"
#include "runtime/result.h"

using namespace kx;

namespace {

constexpr size_t kArrayHeaderSize = 8;

void* resizeHeld(void** handle, uint64_t size, decltype(_SDK_ReAllocPtr)& resize) {
  if (!handle) return nullptr;
  void* block = resize(*handle, size, nullptr, 0);
  if (block || size == 0) *handle = block;
  return block;
}

// Where `source` lies in the held block, if it does: the resized block keeps those bytes at the same offset.
std::optional<uint64_t> offsetInBlock(const void* source, const void* block) {
  const auto from = reinterpret_cast<uintptr_t>(source), start = reinterpret_cast<uintptr_t>(block);
  if (!block || from < start || from - start >= SizeOfPtr(block)) return std::nullopt;
  return from - start;
}

}  // namespace

void* _SDK_AllocHandle(uint64_t size, const char* file, uint32_t line) {
  return _SDK_AllocPtr(size, file, line);
}

void* _SDK_AllocHandleClear(uint64_t size, const char* file, uint32_t line) {
  return _SDK_AllocPtrClear(size, file, line);
}

uint32_t _xFreeHandle(void* handle, const char* file, uint32_t line) { return _xFreePtr(handle, file, line); }
uint64_t SizeOfHandle(const void* handle) { return SizeOfPtr(handle); }
void* LockHandle(void* handle) { return handle; }
void UnlockHandle(void*) {}

void* ReAllocHandle(void** handle, uint64_t size) { return resizeHeld(handle, size, _SDK_ReAllocPtr); }
void* ReAllocHandleClear(void** handle, uint64_t size) {
  return resizeHeld(handle, size, _SDK_ReAllocPtrClear);
}

int16_t Ptr2XHandle(const void* source, void** handle, uint64_t size) {
  if (!handle || (!source && size != 0)) return 0;
  const bool releases = *handle && size == 0;
  const std::optional<uint64_t> inside = offsetInBlock(source, *handle);
  *handle = _SDK_ReAllocPtr(*handle, size, nullptr, 0);
  auto* bytes = static_cast<char*>(*handle);
  // At offset 0 of the block the bytes are already in place.
  if (bytes && size != 0 && inside != 0) std::memmove(bytes, inside ? bytes + *inside : source, size);
  return *handle || releases;
}

int16_t Ptr2Handle(const void* source, void** handle, uint64_t size) {
  if (handle) *handle = nullptr;
  return Ptr2XHandle(source, handle, size);
}

int16_t ClonePtr(void** block) { return block && *block && Ptr2Handle(*block, block, SizeOfPtr(*block)); }
int16_t CloneHandle(void** handle) { return ClonePtr(handle); }

KxResult SetvarHdlSize(void** handle, void** data, int16_t elementSize, int16_t count) {
  if (!handle || !data) return E00_INVALID_NULL_ARG;
  if (elementSize < 0 || count < 0) return E00_RANGE_ERROR;
  const int32_t countWord = count;
  const size_t elementBytes = static_cast<size_t>(elementSize) * count;
  // The allocator's rounding makes room for the rest of the header.
  auto* block = static_cast<char*>(ReAllocHandleClear(handle, elementBytes + sizeof countWord));
  if (!block) return E00_MEM_ERROR;
  // What a shrunk array leaves in the slack must not come back in a later element.
  const size_t end = kArrayHeaderSize + elementBytes;
  std::memset(block + end, 0, SizeOfPtr(block) - end);
  std::memcpy(block, &countWord, sizeof countWord);
  *data = block + kArrayHeaderSize;
  return E00_OK;
}

char* AllocCloneStr(const char* text) {
  void* clone = nullptr;
  if (text) Ptr2Handle(text, &clone, std::strlen(text) + 1);
  return static_cast<char*>(clone);
}

void FreeCloneStr(char* text) { freeBlock(text); }
