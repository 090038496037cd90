/*
 * Reads bytes and words from an open file or a block of memory. A file keeps its own position,
 * while a block is followed by `pos`, which moves only after a whole read. The word readers share
 * `readWord`, which draws on `ReadSourceBytes`, and `bytesLeft` bounds reads and skips within a
 * block.
 */
#include "draw/bitmap/canvas/codecs/picture_source.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "runtime/byte_order.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The buffer starts as zeros, so a short read still sets `value`; the count alone tells it from a
// full one.
template <class Word>
int32_t readWord(PictureSource& source, Word& value, ByteOrder order) {
  constexpr ByteOrder kForeignOrder = IsHostLittleEndian() ? ByteOrder::BigEndian : ByteOrder::LittleEndian;
  std::array<uint8_t, sizeof(Word)> bytes{};
  const int32_t count = ReadSourceBytes(source, bytes.data(), sizeof(Word));
  // On a little-endian host the big-endian bytes 12 34 become 34 12, which is 0x1234. `Host` is
  // never the foreign order.
  if (order == kForeignOrder) std::reverse(bytes.begin(), bytes.end());
  value = std::bit_cast<Word>(bytes);
  return count;
}

}  // namespace

int32_t ReadSourceBytes(PictureSource& source, void* destination, int32_t count) {
  if (count <= 0) return 0;
  if (source.file) return saturate<int32_t>(std::fread(destination, 1, count, source.file));
  if (count > bytesLeft(source)) return 0;
  std::memcpy(destination, static_cast<const uint8_t*>(source.data) + source.pos, count);
  source.pos += count;
  return count;
}

int32_t ReadSourceByte(PictureSource& source, uint8_t& value) {
  return readWord(source, value, ByteOrder::Host);
}

int32_t ReadSource16(PictureSource& source, uint16_t& value, ByteOrder order) {
  return readWord(source, value, order);
}

int32_t ReadSource32(PictureSource& source, uint32_t& value, ByteOrder order) {
  return readWord(source, value, order);
}

void skipBytes(PictureSource& source, int64_t count) {
  if (source.file) {
    while (count-- > 0 && std::fgetc(source.file) != EOF) continue;
  } else {
    source.pos += std::clamp<int64_t>(count, 0, bytesLeft(source));
  }
}

// Measures a file by seeking to its end and back. `kUnknownLength` lets a source without a length
// pass the checks on it.
int64_t bytesLeft(const PictureSource& source) {
  if (!source.file) return source.isEmpty() ? 0 : source.size - source.pos;
  const long position = std::ftell(source.file);
  if (position < 0 || std::fseek(source.file, 0, SEEK_END) != 0) return kUnknownLength;
  const long end = std::ftell(source.file);
  if (std::fseek(source.file, position, SEEK_SET) != 0) return 0;
  return std::clamp<int64_t>(end - position, 0, kUnknownLength);
}

}  // namespace kx
