// One process-wide block of bytes that grows as it is written. The cell store keeps its chunks there.
#pragma once

#include <cstdint>

namespace kx {

// Answers 1, or 0 without memory.
int16_t InitVirtualStore();
// Answers 0, or -1 when there is no store.
int16_t CloseVirtualStore();
// Answers 1, or 0 when the bytes pass the end.
int16_t ReadVirtualStore(void* target, uint32_t count, uint64_t offset);
// Answers 1, or 0 with nothing changed when the store cannot grow.
int16_t WriteVirtualStore(const void* source, uint32_t count, uint64_t offset);

}  // namespace kx
