// The built-in formats that codes and indexes stand for.
#pragma once

#include <cstdint>

#include "kxsdk/format.h"

namespace kx {

// A format code taken apart: its format, and the decimals it carries (0 when it carries none).
struct CodeParts {
  // A code that carries its own decimals keeps its format in the low byte and the decimals above it.
  static constexpr uint16_t kIndexBits = 0x00FF;
  static constexpr int kDecimalsShift = 8;
  static constexpr uint16_t kDecimalsBits = 0x0F;

  bool ownDecimals;
  uint16_t index;
  int decimals;
};

constexpr CodeParts partsOf(uint16_t code) {
  const bool ownDecimals = (code & KX_FORMAT_CODE_HAS_DECIMALS) != 0;
  return {ownDecimals, ownDecimals ? static_cast<uint16_t>(code & CodeParts::kIndexBits) : code,
          ownDecimals ? code >> CodeParts::kDecimalsShift & CodeParts::kDecimalsBits : 0};
}

inline constexpr int kLastBuiltInFormat = 54;

// Older hosts put the index of a date format where the category belongs. This puts the category there.
void correctDateCategory(AdvFormatStruct& record);

}  // namespace kx
