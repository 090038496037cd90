#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/bitmap/canvas/codecs/gif_format.h"

namespace kx::gif {

// The state of the LZW decoder of one image, and its reading.
class LzwState {
 public:
  static constexpr int kMinCodeSize = 1;
  static constexpr int kMaxCodeSize = 8;
  // What LWZReadByte answers instead of a pixel.
  static constexpr int kBadData = -1;
  static constexpr int kEndCode = -2;

  // `data` is the sub-blocks joined, and must outlive the decoder. `minCodeSize` is the image's.
  LzwState(std::span<const uint8_t> data, int minCodeSize);

  // The next pixel value, kEndCode at the end code, or kBadData for a bad code or data that end before it.
  int LWZReadByte();
  // Answers the number of pixels stored: fewer than there is room for once the data has ended or proved bad.
  size_t read(std::span<uint8_t> pixels);

 private:
  static constexpr int kNoCode = -1;

  void clear();
  int GetCode();
  int decodeString();

  std::span<const uint8_t> data_;
  uint32_t pendingBits_ = 0;
  int pendingCount_ = 0;

  const int set_code_size;
  const int clear_code;
  const int end_code;
  int code_size = 0;  // The width of the next code.
  int max_code = 0;   // The next entry of the table.
  int previousCode_ = kNoCode;
  uint8_t firstPixel_ = 0;  // Of the previous code's string.

  // A string's prefix always has a lower code, so no string is longer than the table.
  std::array<uint16_t, kCodeCount> prefix_;
  std::array<uint8_t, kCodeCount> suffix_;
  std::array<uint8_t, kCodeCount> string_;  // Filled from its end.
  size_t unread_ = 0;                       // How many pixels at the end of `string_` are still to deliver.
};

}  // namespace kx::gif
