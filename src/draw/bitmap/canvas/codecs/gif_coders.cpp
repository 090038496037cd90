#include "draw/bitmap/canvas/codecs/gif_coders.h"

#include <algorithm>

#include "draw/bitmap/canvas/codecs/output.h"

namespace kx::gif {
namespace {

constexpr int kLzwBlockSize = 254;
constexpr int kHashShift = 4;
constexpr int32_t kEmptySlot = -1;

// The end code follows the clear code, and the first string of the table follows that.
constexpr int endCode(int clearCode) { return clearCode + 1; }
constexpr int firstStringCode(int clearCode) { return clearCode + 2; }

// The run-length coder clears before its codes grow wider, except the narrowest, which may grow once.
constexpr int usualClearLimit(int codeSize) {
  constexpr int kForNarrowestCodes = 9;
  return codeSize <= 2 ? kForNarrowestCodes : (1 << codeSize) - 2;
}

}  // namespace

void CodeWriter::put(int code, int bits) {
  pendingBits_ |= wrap<uint32_t>(code) << pendingCount_;
  for (pendingCount_ += bits; pendingCount_ >= 8; pendingCount_ -= 8) putByte();
}

void CodeWriter::putByte() {
  block_[++block_[0]] = wrap<uint8_t>(pendingBits_);
  pendingBits_ >>= 8;
  if (block_[0] == blockSize_) writeBlock();
}

void CodeWriter::writeBlock() {
  if (!failed()) result_ = writeBytes(stream_, std::span(block_).first(1 + block_[0]));
  block_[0] = 0;
}

Result CodeWriter::finish() {
  if (pendingCount_ > 0) putByte();
  if (block_[0] > 0) writeBlock();
  return result_;
}

LzwCoder::LzwCoder(GifCtx& strings, IOStream* stream, int codeSize)
    : strings_(strings),
      writer_(stream, kLzwBlockSize),
      initialBits_(codeSize + 1),
      clearCode_(1 << codeSize),
      bits_(initialBits_) {
  clear();
}

void LzwCoder::clear() {
  writer_.put(clearCode_, bits_);
  GIFEncoderInit(strings_);
  freeCode_ = firstStringCode(clearCode_);
  bits_ = initialBits_;
}

void LzwCoder::put(int code) {
  writer_.put(code, bits_);
  if (freeCode_ >= 1 << bits_ && bits_ < kMaxCodeBits) ++bits_;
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

void LzwCoder::add(std::span<const uint8_t> pixels) {
  int prefix = prefix_;
  if (prefix < 0 && !pixels.empty()) {
    prefix = pixels.front();
    pixels = pixels.subspan(1);
  }
  for (const int pixel : pixels) {
    const int32_t key = (pixel << kMaxCodeBits) + prefix;
    const int slot = findSlot(key, (pixel << kHashShift) ^ prefix);
    if (strings_.htab[slot] == key) {
      prefix = strings_.codetab[slot];
      continue;
    }
    put(prefix);
    prefix = pixel;
    if (freeCode_ < kCodeCount) {
      strings_.codetab[slot] = wrap<uint16_t>(freeCode_++);
      strings_.htab[slot] = key;
    } else {
      clear();
    }
  }
  prefix_ = prefix;
}

Result LzwCoder::finish() {
  if (prefix_ >= 0) put(prefix_);
  put(endCode(clearCode_));
  return writer_.finish();
}

RunLengthCoder::RunLengthCoder(IOStream* stream, int codeSize)
    : writer_(stream, kMaxSubBlockSize),
      initialBits_(codeSize + 1),
      clearCode_(1 << codeSize),
      usualClearLimit_(usualClearLimit(codeSize)),
      maxCodes_(kCodeCount - firstStringCode(clearCode_) - 1),
      bits_(initialBits_) {
  clear();
}

void RunLengthCoder::add(std::span<const uint8_t> pixels) {
  for (const int pixel : pixels) {
    if (pixel != runPixel_) {
      flushRun();
      runPixel_ = pixel;
    }
    ++runLength_;
  }
}

Result RunLengthCoder::finish() {
  flushRun();
  writer_.put(endCode(clearCode_), bits_);
  return writer_.finish();
}

// The codes that a run takes as a clear code and runs of 1, 2, 3 ... pixels.
int32_t RunLengthCoder::costFromClear(int32_t length) const {
  const int32_t pixelsPerTable = maxCodes_ * (maxCodes_ + 1) / 2;
  int32_t lastRun = 0;
  for (int32_t rest = length % pixelsPerTable; rest > 0; rest -= lastRun) ++lastRun;
  return 1 + length / pixelsPerTable * maxCodes_ + lastRun;
}

void RunLengthCoder::clear() {
  writer_.put(clearCode_, bits_);
  bits_ = initialBits_;
  widenAt_ = clearCode_ - 1;
  clearLimit_ = usualClearLimit_;
  codeCount_ = 0;
  longestTableRun_ = 0;
}

void RunLengthCoder::putCode(int code) {
  writer_.put(code, bits_);
  if (++codeCount_ >= widenAt_) widenAt_ += 1 << bits_++;
  if (codeCount_ >= clearLimit_) clear();
}

void RunLengthCoder::putRun(int32_t length) {
  putCode(length == 1 ? runPixel_ : firstStringCode(clearCode_) + length - 2);
}

void RunLengthCoder::restoreClearLimit() {
  clearLimit_ = usualClearLimit_;
  if (codeCount_ >= clearLimit_) clear();
}

void RunLengthCoder::flushRun() {
  const int32_t length = std::exchange(runLength_, 0);
  if (length == 0) return;
  if (length == 1) {
    putRun(1);
  } else if (codeCount_ == 0) {
    flushFromClear(length);
  } else if (longestTableRun_ < 2 || tablePixel_ != runPixel_) {
    flushWithoutTable(length);
  } else {
    flushWithTable(length);
  }
}

void RunLengthCoder::flushFromClear(int32_t length) {
  clearLimit_ = maxCodes_;
  tablePixel_ = runPixel_;
  while (length > 0) {
    const int32_t run = std::min(++longestTableRun_, length);
    length -= run;
    putRun(run);
  }
  restoreClearLimit();
}

void RunLengthCoder::flushWithoutTable(int32_t length) {
  if (costFromClear(length) < length) {
    clear();
    flushFromClear(length);
  } else {
    while (length-- > 0) putRun(1);
  }
}

void RunLengthCoder::flushWithTable(int32_t length) {
  const int32_t longest = longestTableRun_;
  int32_t repeats = length / longest;
  int32_t rest = length % longest;
  int32_t restCost = rest > 0 ? 1 : 0;
  if (repeats + restCost > maxCodes_ - codeCount_) {
    repeats = maxCodes_ - codeCount_;
    rest = length - repeats * longest;
    restCost = costFromClear(rest);
  }
  if (costFromClear(length) < repeats + restCost) {
    clear();
    flushFromClear(length);
    return;
  }
  clearLimit_ = maxCodes_;
  while (repeats-- > 0) putRun(longest);
  if (rest > 0) codeCount_ == 0 ? flushFromClear(rest) : putRun(rest);
  restoreClearLimit();
}

}  // namespace kx::gif

void kx::GIFEncoderInit(GifCtx& context) { context.htab.fill(gif::kEmptySlot); }
