// What the bitmap device keeps of its fonts between two labels and between two exports.
#pragma once

#include <cstdint>
#include <optional>

#include "kxsdk/instances.h"

namespace kx {

struct BitmapText {
  const void* builtinFont = nullptr;  // Chosen by the last SetFont when TrueType is not in use.
  const void* faceKey = nullptr;      // The entry of the face list of the current TrueType face.
  double pointSize = 0;
  double textAngle = 0;  // Radians, counter-clockwise.
  uint16_t trueTypeActive = 0;
  std::optional<FontInst> lastFont;  // Of the last SetFont; a borrowed copy, only compared.
  uint16_t lineHeight = 0;           // Pixels, as the ascender and descender.
  uint16_t descender = 0;
  uint16_t ascender = 0;
  char familyName[64] = {};
  uint32_t styleFlags = 0;
  void* textLineCache = nullptr;
  void* faceList = nullptr;
  void* textCallbackContext = nullptr;
  void* textCallback = nullptr;

  // A drawing starts without a current font.
  void forgetFont() { lastFont.reset(); }
};

}  // namespace kx
