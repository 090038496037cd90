#include "draw/bitmap/canvas/codecs/gif_coders.h"

#include <algorithm>

#include "draw/bitmap/canvas/codecs/output.h"

namespace kx::gif {
namespace {

constexpr int kLzwBlockSize = 254;
constexpr int kHashShift = 4;
constexpr int32_t kEmptySlot = -1;

// Codes 2 or 3 bits wide clear later than the rest, and may grow once.
constexpr int kNarrowestInitBits = 3;
constexpr int kNarrowestClearLimit = 9;

// The end code follows the clear code, and the first string of the table follows that.
constexpr int endCode(int clearCode) { return clearCode + 1; }
constexpr int firstStringCode(int clearCode) { return clearCode + 2; }

// The whole square root of `x`, or one less: Newton's steps from a power of two near it, until a step moves
// by less than one. Its callers correct it.
uint32_t isqrt(uint32_t x) {
  if (x < 2) return x;
  uint32_t root = 1;
  for (uint32_t rest = x >> 2; rest != 0; rest >>= 2) root <<= 1;
  for (;;) {
    const uint32_t next = (x / root + root) / 2;
    if (next == root || next == root + 1) return root;
    root = next;
  }
}

// Twice the pixels of runs of 1, 2 ... `runs` pixels.
constexpr int64_t twiceTriangle(int64_t runs) { return runs * (runs + 1); }

// The codes that a run of `count` pixels takes after a clear code, as runs of 1, 2, 3 ... pixels, when the
// decoder's table holds `codes` of them: a full table's worth of runs as often as it fits, then the fewest
// runs of 1, 2 ... k pixels that cover the rest.
int32_t compute_triangle_count(int32_t count, int32_t codes) {
  const int32_t pixelsPerTable = codes * (codes + 1) / 2;
  const int32_t rest = count % pixelsPerTable;
  int32_t lastRun = 0;
  if (rest > 0) {
    auto runs = static_cast<int64_t>(isqrt(static_cast<uint32_t>(rest)));
    while (twiceTriangle(runs) >= 2 * int64_t{rest}) --runs;
    while (twiceTriangle(runs) < 2 * int64_t{rest}) ++runs;
    lastRun = static_cast<int32_t>(runs);
  }
  return count / pixelsPerTable * codes + lastRun;
}

// Feeds the coder every pixel in the order of the file, until a write fails.
Result compress(GifCtx& context, const pxImage& canvas, auto&& coder) {
  for (int32_t pixel = 0; !coder.failed() && (pixel = GIFNextPixel(context, canvas)) >= 0;) coder.add(pixel);
  return coder.finish();
}

}  // namespace

void CodeWriter::output(int code, int bits) {
  obuf |= wrap<uint32_t>(code) << obits;
  for (obits += bits; obits >= 8; obits -= 8) {
    block_out(wrap<uint8_t>(obuf));
    obuf >>= 8;
  }
}

void CodeWriter::block_out(uint8_t byte) {
  oblock[++oblock[0]] = byte;
  if (oblock[0] == blockSize_) write_block();
}

void CodeWriter::write_block() {
  if (!failed()) result_ = writeBytes(stream_, std::span(oblock).first(1 + oblock[0]));
  oblock[0] = 0;
}

void CodeWriter::block_flush() {
  if (oblock[0] > 0) write_block();
}

Result CodeWriter::output_flush() {
  if (obits > 0) block_out(wrap<uint8_t>(obuf));
  block_flush();
  return result_;
}

Result LZWCompress(GifCtx& context, int initBits, const pxImage& canvas, IOStream* stream) {
  return compress(context, canvas, LzwCoder(context, stream, initBits));
}

Result RLCompress(GifCtx& context, int initBits, const pxImage& canvas, IOStream* stream) {
  return compress(context, canvas, RunLengthCoder(stream, initBits));
}

LzwCoder::LzwCoder(GifCtx& strings, IOStream* stream, int initBits)
    : strings_(strings),
      writer_(stream, kLzwBlockSize),
      g_init_bits(initBits),
      ClearCode(1 << (initBits - 1)),
      EOFCode(endCode(ClearCode)),
      n_bits(initBits) {
  clear();
}

void LzwCoder::clear() {
  writer_.output(ClearCode, n_bits);
  strings_.htab.fill(kEmptySlot);
  free_ent = firstStringCode(ClearCode);
  n_bits = g_init_bits;
}

void LzwCoder::output(int code) {
  writer_.output(code, n_bits);
  if (free_ent >= 1 << n_bits && n_bits < kMaxCodeBits) ++n_bits;
}

// The slot that holds the key, or else the one to put it in. Key 0 gives way to another that probes its slot.
int LzwCoder::findSlot(int32_t key, int slot) const {
  if (strings_.htab[slot] == key || strings_.htab[slot] == kEmptySlot) return slot;
  const int step = slot == 0 ? 1 : GifCtx::kSlots - slot;
  do {
    slot -= step;
    if (slot < 0) slot += GifCtx::kSlots;
  } while (strings_.htab[slot] != key && strings_.htab[slot] > 0);
  return slot;
}

void LzwCoder::add(int pixel) {
  if (prefix_ < 0) {
    prefix_ = pixel;
    return;
  }
  const int32_t key = (pixel << kMaxCodeBits) + prefix_;
  const int slot = findSlot(key, (pixel << kHashShift) ^ prefix_);
  if (strings_.htab[slot] == key) {
    prefix_ = strings_.codetab[slot];
    return;
  }
  output(prefix_);
  prefix_ = pixel;
  if (free_ent < kCodeCount) {
    strings_.codetab[slot] = wrap<uint16_t>(free_ent++);
    strings_.htab[slot] = key;
  } else {
    clear();
  }
}

Result LzwCoder::finish() {
  if (prefix_ >= 0) output(prefix_);
  output(EOFCode);
  return writer_.output_flush();
}

RunLengthCoder::RunLengthCoder(IOStream* stream, int initBits)
    : writer_(stream, kMaxSubBlockSize),
      out_bits_init(initBits),
      code_clear(1 << (initBits - 1)),
      code_eof(endCode(code_clear)),
      rl_basecode(firstStringCode(code_clear)),
      out_bump_init(code_clear - 1),
      out_clear_init(initBits <= kNarrowestInitBits ? kNarrowestClearLimit : out_bump_init - 1),
      max_ocodes(kCodeCount - rl_basecode - 1),
      out_bits(initBits) {
  did_clear();
  output(code_clear);
}

void RunLengthCoder::add(int pixel) {
  if (pixel != rl_pixel) {
    rl_flush();
    rl_pixel = pixel;
  }
  ++rl_count;
}

Result RunLengthCoder::finish() {
  rl_flush();
  output(code_eof);
  return writer_.output_flush();
}

void RunLengthCoder::did_clear() {
  out_bits = out_bits_init;
  out_bump = out_bump_init;
  out_clear = out_clear_init;
  out_count = 0;
  rl_table_max = 0;
}

void RunLengthCoder::output_plain(int code) {
  output(code);
  if (++out_count >= out_bump) out_bump += 1 << out_bits++;
  if (out_count >= out_clear) {
    output(code_clear);
    did_clear();
  }
}

// A run of one pixel is the pixel itself; a longer one, the code of the table's run of that length.
void RunLengthCoder::output_run(int32_t length) {
  output_plain(length == 1 ? rl_pixel : rl_basecode + length - 2);
}

void RunLengthCoder::reset_out_clear() {
  out_clear = out_clear_init;
  if (out_count >= out_clear) {
    output(code_clear);
    did_clear();
  }
}

void RunLengthCoder::rl_flush() {
  const int32_t count = std::exchange(rl_count, 0);
  if (count == 0) return;
  if (count == 1) {
    output_run(1);
  } else if (just_cleared()) {
    rl_flush_fromclear(count);
  } else if (rl_table_max < 2 || rl_table_pixel != rl_pixel) {
    rl_flush_clearorrep(count);
  } else {
    rl_flush_withtable(count);
  }
}

void RunLengthCoder::rl_flush_fromclear(int32_t count) {
  max_out_clear();
  rl_table_pixel = rl_pixel;
  while (count > 0) {
    const int32_t run = std::min(++rl_table_max, count);
    count -= run;
    output_run(run);
  }
  reset_out_clear();
}

void RunLengthCoder::rl_flush_clearorrep(int32_t count) {
  if (1 + compute_triangle_count(count, max_ocodes) < count) {
    output(code_clear);
    did_clear();
    rl_flush_fromclear(count);
  } else {
    while (count-- > 0) output_run(1);
  }
}

void RunLengthCoder::rl_flush_withtable(int32_t count) {
  const int32_t longest = rl_table_max;
  int32_t repmax = count / longest;
  int32_t leftover = count % longest;
  int32_t repleft = leftover > 0 ? 1 : 0;
  if (repmax + repleft > max_ocodes - out_count) {
    repmax = max_ocodes - out_count;
    leftover = count - repmax * longest;
    repleft = 1 + compute_triangle_count(leftover, max_ocodes);
  }
  if (1 + compute_triangle_count(count, max_ocodes) < repmax + repleft) {
    output(code_clear);
    did_clear();
    rl_flush_fromclear(count);
    return;
  }
  max_out_clear();
  while (repmax-- > 0) output_run(longest);
  if (leftover > 0) just_cleared() ? rl_flush_fromclear(leftover) : output_run(leftover);
  reset_out_clear();
}

}  // namespace kx::gif
