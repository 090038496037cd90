// The two ways of compressing GIF pixels. Each takes rows of palette indexes below 2^codeSize.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/gif_format.h"

namespace kx::gif {

// Packs codes, lowest bit first, into sub-blocks. After a short write it writes nothing more.
class CodeWriter {
 public:
  CodeWriter(IOStream* stream, int blockSize) : stream_(stream), blockSize_(blockSize) {}

  void put(int code, int bits);
  Result finish();
  bool failed() const { return result_ != E00_OK; }

 private:
  void putByte();
  void writeBlock();

  IOStream* stream_;
  int blockSize_;
  uint32_t pendingBits_ = 0;
  int pendingCount_ = 0;
  std::array<uint8_t, 1 + kMaxSubBlockSize> block_{};  // The count, then the bytes.
  Result result_ = E00_OK;
};

class LzwCoder {
 public:
  LzwCoder(GifCtx& strings, IOStream* stream, int codeSize);

  void add(std::span<const uint8_t> pixels);
  Result finish();
  bool failed() const { return writer_.failed(); }

 private:
  int findSlot(int32_t key, int slot) const;
  void put(int code);
  void clear();

  GifCtx& strings_;
  CodeWriter writer_;
  const int initialBits_;
  const int clearCode_;
  int bits_;
  int freeCode_ = 0;
  int prefix_ = -1;  // The code of the string matched so far; none before the first pixel.
};

// Writes codes that any GIF decoder reads without keeping a string table: straight after a clear code, a run
// of one colour fills the decoder's table with its runs of 2, 3, 4 ... pixels, whose codes are therefore
// known.
class RunLengthCoder {
 public:
  RunLengthCoder(IOStream* stream, int codeSize);

  void add(std::span<const uint8_t> pixels);
  Result finish();
  bool failed() const { return writer_.failed(); }

 private:
  int32_t costFromClear(int32_t length) const;
  void clear();
  void putCode(int code);
  void putRun(int32_t length);
  void restoreClearLimit();
  void flushRun();
  void flushFromClear(int32_t length);
  void flushWithoutTable(int32_t length);
  void flushWithTable(int32_t length);

  CodeWriter writer_;
  const int initialBits_;
  const int clearCode_;
  const int usualClearLimit_;
  const int maxCodes_;  // As many as the decoder's table has room for.

  int bits_;
  int codeCount_ = 0;  // Since the last clear code.
  int widenAt_ = 0;
  int clearLimit_ = 0;

  int runPixel_ = 0;
  int32_t runLength_ = 0;
  int tablePixel_ = 0;
  int32_t longestTableRun_ = 0;
};

}  // namespace kx::gif
