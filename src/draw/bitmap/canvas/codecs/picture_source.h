// Where the picture readers take their bytes from.
#pragma once

#include <cstdint>
#include <cstdio>

namespace kx {

// An open file when `file` is set, else a block of memory. Both stay the caller's.
struct PictureSource {
  std::FILE* file = nullptr;
  const void* data = nullptr;
  int64_t size = 0;
  int64_t pos = 0;

  bool isEmpty() const { return !file && (!data || size <= 0); }
};

enum class ByteOrder { Host = 0, BigEndian = 1, LittleEndian = 2 };

// These answer the number of bytes obtained. A file may give fewer than asked for; memory gives all or none.
int32_t ReadSourceBytes(PictureSource& source, void* destination, int32_t count);
int32_t ReadSourceByte(PictureSource& source, uint8_t& value);
int32_t ReadSource16(PictureSource& source, uint16_t& value, ByteOrder order);
int32_t ReadSource32(PictureSource& source, uint32_t& value, ByteOrder order);

inline bool readExactly(PictureSource& source, void* destination, int32_t count) {
  return ReadSourceBytes(source, destination, count) == count;
}

// Stops at the end of the source. A count below 1 skips nothing.
void skipBytes(PictureSource& source, int64_t count);

// For a source that cannot tell, such as a pipe.
inline constexpr int64_t kUnknownLength = int64_t{1} << 40;

int64_t bytesLeft(const PictureSource& source);

}  // namespace kx
