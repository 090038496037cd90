// Streams and whole files, for the library's own use.
#pragma once

#include <span>

#include "kxsdk/io.h"
#include "platform/replacement.h"
#include "runtime/memory.h"
#include "runtime/ram_file.h"
#include "runtime/refusals.h"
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

// A stream to a named disk file or RAM file that takes the place of the file of that name only once it is
// whole: a disk file is written beside it and renamed over it, a RAM file is built apart and then copied
// in. On every other way out nothing of it stays and an earlier file is as it was.
class ReplacingStream {
 public:
  explicit ReplacingStream(const char* name);
  ReplacingStream(const ReplacingStream&) = delete;
  ReplacingStream& operator=(const ReplacingStream&) = delete;
  ~ReplacingStream();

  explicit operator bool() const { return open_; }
  IOStream* get() { return &stream_; }

  // Why it did not open: a file that may not be written, a full disk, else `otherwise`.
  Result openFailure(Result otherwise = E00_FILE_WRITE_ERROR) const;
  // Puts the file in place when `written` is E00_OK, else drops it. Answers the first failure, a write that
  // met a full disk or a refused block as E00_DISK_FULL or E00_MEM_ERROR.
  Result finish(Result written);

 private:
  void abandon();

  IOStream stream_{};
  FileReplacement disk_;
  RamFile* target_ = nullptr;
  CHandle<RamFile, FreeRamFile> built_;
  RefusalWatch memory_;
  bool open_ = false;
};

// Runs `write` on a ReplacingStream of `name`: a failure leaves the file of that name as it was.
Result writeReplacing(const char* name, auto write) {
  ReplacingStream stream(name);
  if (!stream) return stream.openFailure();
  return stream.finish(write(stream.get()));
}

// The answer of a write into the library's own RAM file: E00_MEM_ERROR for one that failed because the
// heap refused the file room.
inline Result writtenToMemory(Result written, const RefusalWatch& memory) {
  return written == E00_FILE_WRITE_ERROR && memory.refused() ? Result{E00_MEM_ERROR} : written;
}

// The errno of the last disk write on this thread that fell short, or 0.
int lastShortWriteError();

// Writes the path's name and extension, cut to fit.
Result GetFileNameFromPath(std::span<char> name, const char* path);

// Skips `skip` bytes, then reads the file's size less `skip` into a new tracked block.
Result ReadFileToMemory(void** block, uint32_t* size, FILE* file, uint32_t skip);

}  // namespace kx
