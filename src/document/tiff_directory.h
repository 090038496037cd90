// The reader of TIFF headers and directories, and the writer of a header, data blocks and one directory.
#pragma once

#include "kxsdk/documents.h"
#include "runtime/memory.h"

namespace kx {

struct TiffInputInfo {
  IOStream* stream = nullptr;  // The caller's.
  uint16_t headerRead = 0;     // 1 once every directory was read.
  uint16_t swap = 0;           // The file's byte order is not the host's.
  uint16_t byteOrder = 0;
  uint16_t magic = 0;
  uint32_t firstDirectory = 0;
  Vector<TiffDirEntry> entries;  // Of all directories, in host byte order, sorted by tag.
};

struct TiffOutputInfo {
  static constexpr uint32_t kNoDirectory = 0xFFFFFFFF;

  IOStream* stream = nullptr;  // The caller's.
  uint32_t headerPosition = 0;
  uint32_t dataPosition = 0;  // Where the next data block goes.
  uint16_t byteOrder = 0;
  uint16_t magic = 42;
  uint32_t firstDirectory = kNoDirectory;
  Vector<TiffDirEntry> entries;
};

}  // namespace kx
