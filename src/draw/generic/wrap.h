// Splitting a label into lines. Where a line breaks, at line feeds and, when asked, after blanks, is decided
// on the nominal measure of the text that every device shares, so that every device puts the same words on
// the same lines; the devices that lay out their own text (bitmap and cairo) then measure each line with
// their own metrics, and the vector device measures its lines through its primitives.
#pragma once

#include <array>
#include <cstdint>

#include "kxsdk/device_procs.h"
#include "kxsdk/instances.h"
#include "runtime/memory.h"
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
// when the record's mode asks for them), then break the lines by `metrics`; each line's size is that of its
// characters by `sizing` when given, else by `metrics`. WrapLabelText breaks by the nominal measure and sizes
// by the device's.
Result PrepareWrapText(DrawEnv* env, WrapInfo& info, const char* text);
void BreakWrapLines(WrapInfo& info, const CharMetrics* metrics, int32_t width, uint16_t wrap,
                    const CharMetrics* sizing = nullptr);

// 1 when the text holds a line feed, else 0.
uint16_t ContainsNewLine(const char* text);

// ---- The lines every device draws ----

// A line of a label: its bytes of the text, without the blanks that open or close it, and its width by the
// nominal measure in device units.
struct NominalLine {
  uint32_t offset = 0, length = 0;
  int32_t width = 0;
};
inline constexpr uint32_t kNominalLineCapacity = 64;
struct NominalLines {
  uint32_t count = 0;
  std::array<NominalLine, kNominalLineCapacity> line{};
  int32_t widest() const;
};

// The lines of a label of at most kWrapMaxCharacters characters, as WrapLabelText breaks it on every device:
// at line feeds and, when `wrap` is set and `width` is not 0, after the blanks that keep each line within
// |width| device units by the nominal measure (a word wider than that ends its line at its next blank).
// Further lines than the capacity are left out.
NominalLines nominalLabelLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width,
                               uint16_t wrap);

// The lines of `text` that nominalLabelLines found, joined by line feeds: the text that every device draws
// on those lines and no others.
String joinedLines(const char* text, const NominalLines& lines);

// How wide a box must be, at most |width|, for the lines that the text breaks into there to stand on the same
// lines when the box is wrapped at its own width: the widest of them by the nominal measure, within the
// width. A device answers at least this for a text it measures wrapped.
int32_t nominalWrappedWidth(const DrawEnv* env, const FontInst& font, const char* text, int32_t width);

// The width and height of a label as every device breaks it within |width| (nominalLabelLines, at line feeds
// alone when `wrap` is 0) and sets it, in device units: its widest line, by the splitter's measure where the
// line keeps within the width, else by the faces' reach (faceReach), as a word longer than the width stands
// on a line of its own; and a line's height (nominalLineHeight) for each line. A label keeps within a box
// where both keep within it, the same on every device, and a box as wide and high holds it so.
struct BrokenExtent {
  int32_t width = 0, height = 0;
  uint32_t lines = 1;
};
BrokenExtent brokenLabelExtent(const DrawEnv* env, const FontInst& font, const char* text, int32_t width,
                               uint16_t wrap);

// Whether a text without a line feed stays on one line when wrapped at |width|: its nominal width, as the
// splitter counts it, is within the width.
bool staysOnOneLine(const DrawEnv* env, const FontInst& font, const char* text, int32_t width);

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
