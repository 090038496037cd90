// What the writers share: gathering a header, writing it or a row at once, and where the file goes.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "kxsdk/io.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/result.h"
#include "runtime/streams.h"

namespace kx {

// Stores each field in as many bytes as its type has, and answers where the next would go.
uint8_t* storeLittleEndian(uint8_t* target, std::integral auto... fields) {
  const auto store = [&target](auto field) {
    for (size_t byte = 0; byte < sizeof field; ++byte) *target++ = wrap<uint8_t>(field >> 8 * byte);
  };
  (store(fields), ...);
  return target;
}

inline Result writeBytes(IOStream* stream, std::span<const uint8_t> bytes) {
  const auto written = IOwrite(stream, bytes.data(), saturate<int32_t>(bytes.size()));
  return std::cmp_equal(written, bytes.size()) ? E00_OK : E00_FILE_WRITE_ERROR;
}

// Runs `write` on a stream into a block for the host. The outputs are set only on success.
Result writeToNewBuffer(void** buffer, uint32_t* size, auto write) {
  const RefusalWatch memory;
  CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
  if (!file) return E00_MEM_ERROR;
  {
    OpenStream stream(GetRamFileName(file.get()), KX_IO_WRITE);
    if (!stream) return E00_FILE_WRITE_ERROR;
    KX_TRY(writtenToMemory(write(stream.get()), memory));
  }
  FreeRamFilePreservingBuffer(file.release(), buffer, size);
  return E00_OK;
}

}  // namespace kx
