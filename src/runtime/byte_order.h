// Integers in the byte order of a file format.
#pragma once

#include <bit>
#include <cstdint>

namespace kx {

constexpr bool IsHostLittleEndian() { return std::endian::native == std::endian::little; }

constexpr uint16_t HostToLE16(uint16_t value) {
  // 0x1234 stays as it is on a little-endian host and becomes 0x3412 on a big-endian one.
  return IsHostLittleEndian() ? value : __builtin_bswap16(value);
}
constexpr uint32_t HostToLE32(uint32_t value) {
  return IsHostLittleEndian() ? value : __builtin_bswap32(value);
}
// On a big-endian host the two swaps cancel out; on a little-endian one only the outer swap
// happens.
constexpr uint16_t HostToBE16(uint16_t value) { return __builtin_bswap16(HostToLE16(value)); }
constexpr uint32_t HostToBE32(uint32_t value) { return __builtin_bswap32(HostToLE32(value)); }

// Swapping twice restores the value, so each conversion is its own inverse.
constexpr uint16_t LEToHost16(uint16_t value) { return HostToLE16(value); }
constexpr uint32_t LEToHost32(uint32_t value) { return HostToLE32(value); }
constexpr uint16_t BEToHost16(uint16_t value) { return HostToBE16(value); }
constexpr uint32_t BEToHost32(uint32_t value) { return HostToBE32(value); }

}  // namespace kx
