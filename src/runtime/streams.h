// Streams and whole files, for the library's own use.
#pragma once

#include <span>

#include "kxsdk/io.h"
#include "runtime/result.h"

namespace kx {

// A stream that is closed on every way out.
class OpenStream {
 public:
  // `mode` is KX_IO_READ or KX_IO_WRITE.
  OpenStream(const char* name, uint16_t mode) : open_(IOopen(&stream_, name, 0, mode) == 0) {}
  OpenStream(const OpenStream&) = delete;
  OpenStream& operator=(const OpenStream&) = delete;
  ~OpenStream() { close(); }

  explicit operator bool() const { return open_; }
  IOStream* get() { return &stream_; }

  // A writer must ask: the last bytes reach the disk only now.
  bool close() {
    const bool closed = open_ && IOclose(&stream_) == 0;
    open_ = false;
    return closed;
  }

 private:
  IOStream stream_;
  bool open_;
};

// Writes the path's name and extension, cut to fit.
Result GetFileNameFromPath(std::span<char> name, const char* path);

// Skips `skip` bytes, then reads the file's size less `skip` into a new tracked block.
Result ReadFileToMemory(void** block, uint32_t* size, FILE* file, uint32_t skip);

}  // namespace kx
