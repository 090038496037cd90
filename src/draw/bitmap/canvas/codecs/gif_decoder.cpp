/*
 * Turns the joined sub-blocks of one GIF image back into palette indexes. LWZReadByte hands out
 * pixels of the string decoded last and, when none is left, has decodeString fetch a code, unpack
 * its string and add a table entry. Strings run on from one call of read to the next, so one
 * decoder must serve all rows of an image, in file order.
 */
#include "draw/bitmap/canvas/codecs/gif_decoder.h"

#include "runtime/numeric.h"

namespace kx::gif {

LzwState::LzwState(std::span<const uint8_t> data, int minCodeSize)
    : data_(data), set_code_size(minCodeSize), clear_code(1 << minCodeSize), end_code(clear_code + 1) {
  clear();
}

void LzwState::clear() {
  code_size = set_code_size + 1;
  // The old entries are not wiped: lowering max_code is what puts them out of reach.
  max_code = clear_code + 2;
  previousCode_ = kNoCode;
}

int LzwState::GetCode() {
  for (; pendingCount_ < code_size; pendingCount_ += 8) {
    if (data_.empty()) return kNoCode;
    pendingBits_ |= uint32_t{data_.front()} << pendingCount_;
    data_ = data_.subspan(1);
  }
  const int code = wrap32(pendingBits_ & ((1U << code_size) - 1));
  pendingBits_ >>= code_size;
  pendingCount_ -= code_size;
  return code;
}

// Fills `string_` with the pixels of the next code; answers 0, kEndCode or kBadData.
int LzwState::decodeString() {
  int code = GetCode();
  for (; code == clear_code; code = GetCode()) clear();
  if (code == end_code) return kEndCode;
  // The one code that the table may still lack is the previous string followed by its own first pixel.
  const bool isPending = code == max_code && previousCode_ != kNoCode;
  if (code == kNoCode || (code >= max_code && !isPending)) return kBadData;

  auto start = string_.end();
  // With clear code 4, the codes 4, 1, 6 give pixel 1 and then 1 1: entry 6 is not stored yet, so
  // it is the previous string plus its first pixel.
  if (isPending) *--start = firstPixel_;
  int link = isPending ? previousCode_ : code;
  for (; link > clear_code; link = prefix_[link]) *--start = suffix_[link];
  *--start = firstPixel_ = wrap<uint8_t>(link);
  unread_ = string_.end() - start;

  // The first code after a clear has no predecessor and adds nothing. A full table stays as it is
  // until the next clear code.
  if (previousCode_ != kNoCode && max_code < kCodeCount) {
    prefix_[max_code] = wrap<uint16_t>(previousCode_);
    suffix_[max_code++] = firstPixel_;
  }
  if (max_code >= 1 << code_size && code_size < kMaxCodeBits) ++code_size;
  previousCode_ = code;
  return 0;
}

int LzwState::LWZReadByte() {
  if (unread_ == 0) {
    const int status = decodeString();
    if (status != 0) return status;
  }
  return *(string_.end() - unread_--);
}

size_t LzwState::read(std::span<uint8_t> pixels) {
  size_t stored = 0;
  for (int value = 0; stored < pixels.size() && (value = LWZReadByte()) >= 0;) {
    pixels[stored++] = wrap<uint8_t>(value);
  }
  return stored;
}

}  // namespace kx::gif
