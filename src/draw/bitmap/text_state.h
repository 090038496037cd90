// What the bitmap device keeps of its fonts between two labels and between two exports.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "kxsdk/instances.h"

namespace kx {

// The FreeType objects, the font face list and the text line cache, made on first use.
struct TextMachinery;
struct TextMachineryDeleter {
  void operator()(TextMachinery* machinery) const;
};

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
  std::unique_ptr<TextMachinery, TextMachineryDeleter> machinery;
  uint16_t smoothing = 1;  // Of the drawing target: raw RGBA targets draw anti-aliased text unless 0.
  void* textCallbackContext = nullptr;
  void* textCallback = nullptr;

  // A drawing starts without a current font.
  void forgetFont() { lastFont.reset(); }
};

}  // namespace kx
