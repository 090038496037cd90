#pragma once

#include <cstdint>

#include "kxsdk/io.h"
#include "runtime/memory.h"

namespace kx {

// A file in memory. It can be found by its name for exactly as long as it lives.
struct RamFile {
 public:
  // Over the caller's buffer, which cannot grow.
  RamFile(void* buffer, uint32_t capacity);
  // Over a buffer of its own. Throws std::bad_alloc.
  explicit RamFile(uint32_t capacity);
  RamFile(const RamFile&) = delete;
  RamFile& operator=(const RamFile&) = delete;
  ~RamFile();

  static RamFile* find(const char* name);

  const char* name() const { return name_; }
  uint8_t* data() const { return start_; }
  uint32_t size() const { return size_; }
  void setSize(uint32_t size);

  // Answers how many bytes came.
  uint32_t read(void* target, uint32_t count);
  // All or nothing.
  bool write(const void* source, uint32_t count);
  // The new position, or KX_IO_FAILED.
  uint32_t seek(int32_t offset, int32_t origin);

  // Gives up the contents. An owned buffer is cut to their size and passes to the caller.
  void* releaseContents();

 private:
  bool grow(uint32_t count);
  bool resizeBuffer(uint64_t size);

  OwnedBlock<uint8_t> owned_;  // May be larger than the capacity, so that growing seldom copies.
  uint8_t* start_;
  uint32_t capacity_;
  uint32_t size_ = 0;
  uint32_t position_ = 0;  // Up to the capacity, so it may lie beyond the size.
  char name_[32];
  RamFile* nextRegistered_;
};

}  // namespace kx
