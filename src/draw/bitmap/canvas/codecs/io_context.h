// One face for the three places that a codec can read from and write to: a file, memory and an IO stream.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kxsdk/io.h"
#include "runtime/memory.h"

namespace kx {

class pxIOCtx {
 public:
  virtual ~pxIOCtx() = default;

  // Answers the count read; 0 or -1 at the end.
  virtual int32_t getBuf(void* buffer, int32_t count) = 0;
  // Answers the count written, or -1.
  virtual int32_t putBuf(const void* buffer, int32_t count) = 0;
  // The position counts from the start.
  virtual bool seek(int32_t position) = 0;
  virtual int32_t tell() = 0;
};

// A growing buffer. Once it has failed to grow, every write and seek fails.
class MemoryCtx final : public pxIOCtx {
 public:
  explicit MemoryCtx(Vector<uint8_t> data) : data_(std::move(data)) {}

  int32_t getBuf(void* buffer, int32_t count) override;
  int32_t putBuf(const void* buffer, int32_t count) override;
  bool seek(int32_t position) override;
  int32_t tell() override { return pos_; }

  friend Vector<uint8_t> pxDPExtractData(MemoryCtx& context);

 private:
  bool extendTo(int64_t end);

  Vector<uint8_t> data_;
  int32_t pos_ = 0;
  bool dataGood_ = true;
};

// These answer null when memory runs out. The file and the stream stay the caller's, and stay open.
Owned<pxIOCtx> pxNewFileCtx(std::FILE* file);
Owned<pxIOCtx> pxNewStreamCtx(IOStream* stream);
// Starts with a copy of `initialSize` bytes of `data`; when that is null, empty and with room for as many.
Owned<MemoryCtx> pxNewDynamicCtx(int32_t initialSize, const void* data);

// Hands out the contents and leaves the context empty. Nothing after a failed write.
Vector<uint8_t> pxDPExtractData(MemoryCtx& context);

inline int32_t pxGetBuf(void* buffer, int32_t count, pxIOCtx& context) {
  return context.getBuf(buffer, count);
}
inline int32_t pxPutBuf(const void* buffer, int32_t count, pxIOCtx& context) {
  return context.putBuf(buffer, count);
}
inline bool pxSeek(int32_t position, pxIOCtx& context) { return context.seek(position); }
inline int32_t pxTell(pxIOCtx& context) { return context.tell(); }

// The next byte, or -1 at the end.
int32_t pxGetC(pxIOCtx& context);
void pxPutC(int32_t byte, pxIOCtx& context);

// Numbers of one, two and four bytes, the highest byte first. The readers answer false when a byte is
// missing.
bool pxGetByte(int32_t& value, pxIOCtx& context);
bool pxGetWord(int32_t& value, pxIOCtx& context);
bool pxGetInt(int32_t& value, pxIOCtx& context);
void pxPutWord(int32_t value, pxIOCtx& context);
void pxPutInt(int32_t value, pxIOCtx& context);

// One byte, and two with the lowest first.
inline void Putchar(int32_t byte, pxIOCtx& context) { pxPutC(byte, context); }
void Putword(int32_t value, pxIOCtx& context);

}  // namespace kx
