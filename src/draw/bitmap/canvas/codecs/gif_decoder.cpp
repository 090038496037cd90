#include "draw/bitmap/canvas/codecs/gif_decoder.h"

#include <algorithm>

#include "runtime/numeric.h"

namespace kx::gif {

LzwDecoder::LzwDecoder(std::span<const uint8_t> data, int codeSize)
    : data_(data), codeSize_(codeSize), clearCode_(1 << codeSize) {
  clear();
}

void LzwDecoder::clear() {
  bits_ = codeSize_ + 1;
  freeCode_ = clearCode_ + 2;
  previousCode_ = kNoCode;
}

int LzwDecoder::nextCode() {
  for (; pendingCount_ < bits_; pendingCount_ += 8) {
    if (data_.empty()) return kNoCode;
    pendingBits_ |= uint32_t{data_.front()} << pendingCount_;
    data_ = data_.subspan(1);
  }
  const int code = wrap32(pendingBits_ & ((1U << bits_) - 1));
  pendingBits_ >>= bits_;
  pendingCount_ -= bits_;
  return code;
}

bool LzwDecoder::decodeString() {
  int code = nextCode();
  for (; code == clearCode_; code = nextCode()) clear();
  // The one code that the table may still lack is the previous string followed by its own first pixel.
  const bool isPending = code == freeCode_ && previousCode_ != kNoCode;
  if (code == kNoCode || code == clearCode_ + 1 || (code >= freeCode_ && !isPending)) return false;

  auto start = string_.end();
  if (isPending) *--start = firstPixel_;
  int link = isPending ? previousCode_ : code;
  for (; link > clearCode_; link = prefix_[link]) *--start = suffix_[link];
  *--start = firstPixel_ = wrap<uint8_t>(link);
  unread_ = string_.end() - start;

  if (previousCode_ != kNoCode && freeCode_ < kCodeCount) {
    prefix_[freeCode_] = wrap<uint16_t>(previousCode_);
    suffix_[freeCode_++] = firstPixel_;
  }
  if (freeCode_ >= 1 << bits_ && bits_ < kMaxCodeBits) ++bits_;
  previousCode_ = code;
  return true;
}

size_t LzwDecoder::read(std::span<uint8_t> pixels) {
  size_t stored = 0;
  while (stored < pixels.size() && (unread_ > 0 || decodeString())) {
    const size_t count = std::min(unread_, pixels.size() - stored);
    std::copy_n(string_.end() - unread_, count, pixels.begin() + stored);
    unread_ -= count;
    stored += count;
  }
  return stored;
}

}  // namespace kx::gif
