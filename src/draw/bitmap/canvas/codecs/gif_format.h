// What the GIF writer and reader both know about the format.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kx::gif {

inline constexpr std::string_view kSignature87 = "GIF87a";
inline constexpr std::string_view kSignature89 = "GIF89a";

inline constexpr uint8_t kExtensionIntroducer = 0x21;
inline constexpr uint8_t kImageSeparator = 0x2C;
inline constexpr uint8_t kTrailer = 0x3B;
inline constexpr uint8_t kGraphicControlLabel = 0xF9;

inline constexpr uint8_t kHasColorMap = 0x80;
inline constexpr uint8_t kInterlaced = 0x40;
inline constexpr uint8_t kColorMapSizeMask = 0x07;
inline constexpr uint8_t kHasTransparentIndex = 0x01;

inline constexpr int kMaxColors = 256;
inline constexpr int kMaxSubBlockSize = 255;
inline constexpr int kMaxCodeBits = 12;
inline constexpr int kCodeCount = 1 << kMaxCodeBits;

// The rows of an interlaced image: every eighth from row 0, every eighth from row 4, every fourth from row 2,
// and every second from row 1.
struct InterlacePass {
  int32_t firstRow, step;
};
inline constexpr InterlacePass kInterlacePasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// Calls `visit` with the number of each row in the order of the file, until it answers false.
void forEachRow(int32_t height, bool interlaced, auto visit) {
  static constexpr InterlacePass kStraight[] = {{0, 1}};
  for (const InterlacePass pass : interlaced ? std::span<const InterlacePass>(kInterlacePasses)
                                             : std::span<const InterlacePass>(kStraight)) {
    for (int32_t y = pass.firstRow; y < height; y += pass.step) {
      if (!visit(y)) return;
    }
  }
}

}  // namespace kx::gif
