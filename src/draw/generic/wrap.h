// Splitting a label into lines for the devices that lay out their own text (bitmap and cairo). The device
// measures each character; the splitter breaks at line feeds and, when asked, after blanks.
#pragma once

#include <cstdint>

#include "kxsdk/device_procs.h"
#include "kxsdk/instances.h"
#include "runtime/result.h"

namespace kx {

enum : uint16_t { kWrapUtf8Text = 1, kWrapGlyphIndices = 3 };

// The most characters, and bytes, of a text that are laid out; the rest is left out.
inline constexpr uint32_t kWrapMaxCharacters = 512;
inline constexpr uint32_t kWrapBlockSize = 2048;

// Bits of WrapInfo::charClass.
enum : uint32_t {
  kWrapBlank = 1,
  kWrapLineFeed = 2,
  kWrapBreakAfter = 4,
  kWrapMustEnd = 4 | 8 | 16,
};

struct WrapLineSize {
  int32_t width, height;  // Device units.
};

// Owned by the caller: InitWrapInfo, WrapLabelText, read the lines, FreeWrapInfo. Starts and lengths count
// characters, not bytes.
struct WrapInfo {
  uint32_t maxLines;
  uint32_t lineCount;
  WrapLineSize* lineSizes;
  uint16_t textMode;      // kWrapUtf8Text or kWrapGlyphIndices: what `text` holds.
  uint32_t* lineLengths;  // Optional.
  uint32_t* lineStarts;   // Optional.
  void* text;             // kWrapBlockSize bytes.
  uint32_t* charClass;    // kWrapMaxCharacters entries.
  uint32_t* charOrder;    // Display position to character index.
  uint32_t charCount;
};

// Answers 0, E00_INVALID_NULL_ARG or E00_MEM_ERROR. The context is not read.
Result InitWrapInfo(void* context, WrapInfo* info, uint32_t lineCapacity, uint16_t lineArrays);
void FreeWrapInfo(void* context, WrapInfo* info);

// Splits a text into lines of at most |width| device units; the first kWrapMaxCharacters characters are
// laid out. Answers 0, E00_NOT_IMPLEMENTED on another device, E00_INVALID_NULL_ARG, E00_INVALID_PARAMETER
// for an unknown text mode, E00_MEM_ERROR, or the device's code.
Result WrapLabelText(DrawEnv* env, const char* text, const FontInst* font, int32_t width, uint16_t wrap,
                     int16_t textMode, WrapInfo* info);

// The steps of WrapLabelText: class each character and copy the text into the record (as glyph indices
// when the record's mode asks for them), then break the lines with the device's metrics.
Result PrepareWrapText(DrawEnv* env, WrapInfo& info, const char* text);
void BreakWrapLines(WrapInfo& info, const CharMetrics* metrics, int32_t width, uint16_t wrap);

// 1 when the text holds a line feed, else 0.
uint16_t ContainsNewLine(const char* text);

// ---- What the two devices give the splitter ----

// Whether the bitmap device draws with its font rasteriser, and its current face.
struct BitmapTextState {
  bool rasterises = false;
  const void* face = nullptr;
};
BitmapTextState bitmapTextState(const DrawEnv* env);

}  // namespace kx

// One record for each character of the wrap record's text, at most kWrapMaxCharacters. Answer 0 or a code.
KxResult DevBmp_GetCharMetrics(DrawEnv* env, const FontInst* font, kx::WrapInfo* info, CharMetrics* metrics);
// One glyph index of the face for each character of the text, and its flag (2 for a line feed) when `flags`
// is given; at most 512.
KxResult DevBmp_GetGlyphIndices(DrawEnv* env, const void* face, const char* text, uint32_t* glyphs,
                                uint32_t* flags);
