// The two ways of compressing GIF pixels, and the walk over the pixels that feeds them. Each coder takes
// palette indexes below 2^(initBits - 1) and starts with codes initBits wide.
#pragma once

#include <array>
#include <cstdint>

#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/gif_format.h"

namespace kx::gif {

// The next pixel in the order of the file, or -1 once every pixel has been delivered.
int32_t GIFNextPixel(GifCtx& context, const pxImage& canvas);

// Each answers 0, or E00_FILE_WRITE_ERROR at the first short write, after which nothing more is written.
Result LZWCompress(GifCtx& context, int initBits, const pxImage& canvas, IOStream* stream);
Result RLCompress(GifCtx& context, int initBits, const pxImage& canvas, IOStream* stream);

// Packs codes, lowest bit first, into sub-blocks of a count and at most `blockSize` bytes. After a short
// write it writes nothing more.
class CodeWriter {
 public:
  CodeWriter(IOStream* stream, int blockSize) : stream_(stream), blockSize_(blockSize) {}

  void output(int code, int bits);
  // Writes out the bits and bytes still held, and answers the first failure.
  Result output_flush();
  bool failed() const { return result_ != E00_OK; }

 private:
  void block_out(uint8_t byte);
  void block_flush();
  void write_block();

  IOStream* stream_;
  int blockSize_;
  uint32_t obuf = 0;
  int obits = 0;
  std::array<uint8_t, 1 + kMaxSubBlockSize> oblock{};  // The count of bytes held, then the bytes.
  Result result_ = E00_OK;
};

class LzwCoder {
 public:
  LzwCoder(GifCtx& strings, IOStream* stream, int initBits);

  void add(int pixel);
  Result finish();
  bool failed() const { return writer_.failed(); }

 private:
  int findSlot(int32_t key, int slot) const;
  void output(int code);
  void clear();

  GifCtx& strings_;
  CodeWriter writer_;
  const int g_init_bits;
  const int ClearCode;
  const int EOFCode;
  int n_bits;
  int free_ent = 0;
  int prefix_ = -1;  // The code of the string matched so far; none before the first pixel.
};

// Writes codes that any GIF decoder reads without keeping a string table: straight after a clear code, a run
// of one colour fills the decoder's table with its runs of 2, 3, 4 ... pixels, whose codes are therefore
// known.
class RunLengthCoder {
 public:
  RunLengthCoder(IOStream* stream, int initBits);

  void add(int pixel);
  Result finish();
  bool failed() const { return writer_.failed(); }

 private:
  void did_clear();
  void output(int code) { writer_.output(code, out_bits); }
  void output_plain(int code);
  void output_run(int32_t length);
  void max_out_clear() { out_clear = max_ocodes; }
  void reset_out_clear();
  bool just_cleared() const { return out_count == 0; }
  void rl_flush();
  void rl_flush_fromclear(int32_t count);
  void rl_flush_clearorrep(int32_t count);
  void rl_flush_withtable(int32_t count);

  CodeWriter writer_;
  const int out_bits_init;
  const int code_clear;
  const int code_eof;
  const int rl_basecode;
  const int out_bump_init;
  const int out_clear_init;
  const int max_ocodes;  // As many as the decoder's table has room for.

  int out_bits;
  int out_count = 0;  // Since the last clear code.
  int out_bump = 0;
  int out_clear = 0;

  int rl_pixel = 0;
  int32_t rl_count = 0;
  int rl_table_pixel = 0;
  int32_t rl_table_max = 0;
};

}  // namespace kx::gif
