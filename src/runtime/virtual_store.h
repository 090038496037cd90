// The one large block where the cell store keeps the chunks that are not resident.
// It has no lock: the cell store calls it under its own.
#pragma once

#include <cstdint>

namespace kx {

inline constexpr uint64_t kInitialVirtualStoreSize = uint64_t{64} << 20;

// False when the memory cannot be had.
bool InitVirtualStore();

// Answers 0, or -1 when there was no store.
int CloseVirtualStore();

// False when the range passes the end of the store; the part inside is still copied.
bool ReadVirtualStore(void* target, uint64_t count, uint64_t offset);

// Grows the store as needed. False, with nothing changed, when it cannot.
bool WriteVirtualStore(const void* source, uint64_t count, uint64_t offset);

}  // namespace kx
