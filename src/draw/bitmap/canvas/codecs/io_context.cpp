/*
 * Gives codecs one way to read, write, seek and tell over a C file, an IOStream or a growing block
 * of memory. The factories wrap a source in a context, and the byte and word helpers move numbers
 * through its getBuf and putBuf, so they work alike on all three. A context over a file or stream
 * holds a borrowed pointer, which must outlive it; the memory context owns its bytes until
 * pxDPExtractData takes them.
 */
#include "draw/bitmap/canvas/codecs/io_context.h"

#include <algorithm>

#include "runtime/numeric.h"

namespace kx {
namespace {

class FileCtx final : public pxIOCtx {
 public:
  explicit FileCtx(std::FILE* file) : file_(file) {}

  int32_t getBuf(void* buffer, int32_t count) override {
    return saturate<int32_t>(std::fread(buffer, 1, saturate<size_t>(count), file_));
  }
  int32_t putBuf(const void* buffer, int32_t count) override {
    return saturate<int32_t>(std::fwrite(buffer, 1, saturate<size_t>(count), file_));
  }
  bool seek(int32_t position) override { return std::fseek(file_, position, SEEK_SET) == 0; }
  int32_t tell() override { return saturate<int32_t>(std::ftell(file_)); }

 private:
  std::FILE* file_;
};

class StreamCtx final : public pxIOCtx {
 public:
  explicit StreamCtx(IOStream* stream) : stream_(stream) {}

  int32_t getBuf(void* buffer, int32_t count) override { return IOread(stream_, buffer, count); }
  int32_t putBuf(const void* buffer, int32_t count) override { return IOwrite(stream_, buffer, count); }
  bool seek(int32_t position) override { return wrap32(IOseek(stream_, position, SEEK_SET)) != -1; }
  int32_t tell() override { return wrap32(IOtell(stream_)); }

 private:
  IOStream* stream_;
};

// The bytes 0x12 and 0x34 make 0x12 and then 0x1234. When a byte is missing, value keeps what was
// gathered so far, so callers must test the result first.
bool getBigEndian(int32_t& value, int byteCount, pxIOCtx& context) {
  for (value = 0; byteCount > 0; --byteCount) {
    const int32_t byte = pxGetC(context);
    if (byte < 0) return false;
    value = value << 8 | byte;
  }
  return true;
}

// The count drops before the body uses it, so two bytes of 0x1234 shift by 8 and then by 0, and
// send 0x12, 0x34.
void putBigEndian(int32_t value, int byteCount, pxIOCtx& context) {
  while (byteCount-- > 0) pxPutC(value >> 8 * byteCount, context);
}

}  // namespace

// Takes a 64-bit end so that position plus count cannot overflow before the comparison with
// INT32_MAX. dataGood_ is not set back to true anywhere, so one refusal lasts.
bool MemoryCtx::extendTo(int64_t end) try {
  dataGood_ = dataGood_ && end <= INT32_MAX;
  if (dataGood_ && end > std::ssize(data_)) data_.resize(end);
  return dataGood_;
} catch (const std::bad_alloc&) {
  return dataGood_ = false;
}

int32_t MemoryCtx::getBuf(void* buffer, int32_t count) {
  if (count <= 0) return 0;
  if (pos_ >= std::ssize(data_)) return -1;
  // With 10 bytes held and the position at 8, a request for 5 copies 2; the next one answers -1.
  count = std::min(count, saturate<int32_t>(data_.size()) - pos_);
  std::copy_n(data_.begin() + pos_, count, static_cast<uint8_t*>(buffer));
  pos_ += count;
  return count;
}

int32_t MemoryCtx::putBuf(const void* buffer, int32_t count) {
  if (count < 0 || !extendTo(int64_t{pos_} + count)) return -1;
  std::copy_n(static_cast<const uint8_t*>(buffer), count, data_.begin() + pos_);
  pos_ += count;
  return count;
}

bool MemoryCtx::seek(int32_t position) {
  // Growing first keeps pos_ within the data, which getBuf and putBuf rely on when they add it to
  // begin().
  if (position < 0 || !extendTo(position)) return false;
  pos_ = position;
  return true;
}

Vector<uint8_t> pxDPExtractData(MemoryCtx& context) {
  if (!context.dataGood_) context.data_.clear();
  context.pos_ = 0;
  return std::exchange(context.data_, {});
}

Owned<pxIOCtx> pxNewFileCtx(std::FILE* file) try {
  return makeOwned<FileCtx>(file);
} catch (const std::bad_alloc&) {
  return nullptr;
}

Owned<pxIOCtx> pxNewStreamCtx(IOStream* stream) try {
  return makeOwned<StreamCtx>(stream);
} catch (const std::bad_alloc&) {
  return nullptr;
}

Owned<MemoryCtx> pxNewDynamicCtx(int32_t initialSize, const void* data) try {
  if (initialSize < 0) return nullptr;
  Vector<uint8_t> bytes;
  bytes.reserve(initialSize);
  if (const auto* first = static_cast<const uint8_t*>(data)) bytes.assign(first, first + initialSize);
  return makeOwned<MemoryCtx>(std::move(bytes));
} catch (const std::bad_alloc&) {
  return nullptr;
}

int32_t pxGetC(pxIOCtx& context) {
  uint8_t byte = 0;
  // Testing for exactly 1 covers both kinds of end: fread's 0 and the memory context's -1.
  return context.getBuf(&byte, 1) == 1 ? byte : -1;
}

void pxPutC(int32_t byte, pxIOCtx& context) {
  const auto low = wrap<uint8_t>(byte);
  context.putBuf(&low, 1);
}

bool pxGetByte(int32_t& value, pxIOCtx& context) { return getBigEndian(value, 1, context); }
bool pxGetWord(int32_t& value, pxIOCtx& context) { return getBigEndian(value, 2, context); }
bool pxGetInt(int32_t& value, pxIOCtx& context) { return getBigEndian(value, 4, context); }
void pxPutWord(int32_t value, pxIOCtx& context) { putBigEndian(value, 2, context); }
void pxPutInt(int32_t value, pxIOCtx& context) { putBigEndian(value, 4, context); }

void Putword(int32_t value, pxIOCtx& context) {
  const uint8_t bytes[] = {wrap<uint8_t>(value), wrap<uint8_t>(value / 256)};
  context.putBuf(bytes, sizeof bytes);
}

}  // namespace kx
