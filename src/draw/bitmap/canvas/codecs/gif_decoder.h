#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/bitmap/canvas/codecs/gif_format.h"

namespace kx::gif {

// Expands the LZW codes of one image.
class LzwDecoder {
 public:
  static constexpr int kMinCodeSize = 1;
  static constexpr int kMaxCodeSize = 8;

  // `data` is the sub-blocks joined, and must outlive the decoder.
  LzwDecoder(std::span<const uint8_t> data, int codeSize);

  // Answers the number of pixels stored: fewer than there is room for once the data has ended or proved bad.
  size_t read(std::span<uint8_t> pixels);

 private:
  static constexpr int kNoCode = -1;

  void clear();
  int nextCode();
  bool decodeString();

  std::span<const uint8_t> data_;
  uint32_t pendingBits_ = 0;
  int pendingCount_ = 0;

  const int codeSize_;
  const int clearCode_;
  int bits_ = 0;
  int freeCode_ = 0;
  int previousCode_ = kNoCode;
  uint8_t firstPixel_ = 0;  // Of the previous code's string.

  // A string's prefix always has a lower code, so no string is longer than the table.
  std::array<uint16_t, kCodeCount> prefix_;
  std::array<uint8_t, kCodeCount> suffix_;
  std::array<uint8_t, kCodeCount> string_;  // Filled from its end.
  size_t unread_ = 0;                       // How many pixels at the end of `string_` are still to deliver.
};

}  // namespace kx::gif
