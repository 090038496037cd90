// The bitmap device's FreeType objects: the library, its caches, the font face list, and the font lookup that
// turns a face list entry into an open face.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CACHE_H
#include FT_GLYPH_H

#include <cstdint>

#include "draw/bitmap/device.h"
#include "draw/bitmap/text/line_cache.h"
#include "runtime/refusals.h"

namespace kx {

// An entry of the font face list; its address is the FreeType face identifier.
struct FaceEntry {
  String specification;
  int32_t style = 0;
  // Whether the face can be opened, as tried under the font settings of the device's machinery.
  enum class Opens : uint8_t { untried, yes, no };
  mutable Opens opens = Opens::untried;
};

// The most characters converted to glyphs by one call.
inline constexpr uint32_t kMaxGlyphs = 512;
inline constexpr uint32_t kGlyphLineFeed = 2;

// What the last SetFont read, by value.
struct FontSelection {
  bool valid = false;
  String faceName;
  int16_t size = 0, angle = 0;
  uint16_t orientation = 0, style = 0, family = 0, charSet = 0, frameStyle = 0;
  Fixed vdy = 0;
  uint16_t dpi = 0, trueTypeMode = 0;
  String file;  // That the font aliases gave; empty for none.
};

struct TextMachinery {
  FT_Library ftLibrary = nullptr;
  FTC_Manager ftCacheManager = nullptr;
  FTC_ImageCache ftImageCache = nullptr;
  FTC_SBitCache ftSbitCache = nullptr;
  FTC_CMapCache ftCmapCache = nullptr;
  Vector<Owned<FaceEntry>> faceList;  // In order of creation; never shrinks.
  TextLineCache textLineCache;
  FontSelection selection;
  uint32_t fontGeneration = 0;  // Of the font settings that the faces were found by.
  ~TextMachinery();
};

TextMachinery& machineryOf(BitmapDevice& device);

// What a text routine answers when FreeType was refused memory: the text of an out-of-memory result.
inline constexpr const char* kFreeTypeOutOfMemory = "WARNING: out of memory";

// Watches the thread's refused requests from its start, so that a text routine answers a lack of memory for a
// failure, a glyph gone without or a face not opened while the heap refused FreeType, whatever FreeType
// answered: FreeType makes do without some blocks (a module it leaves out, a glyph its cache does not
// deliver).
class FreeTypeWatch {
 public:
  bool refused() const { return heap_.refused(); }
  // The routine's answer, a failure text or null, or the out-of-memory text.
  const char* answer(const char* failure) const { return refused() ? kFreeTypeOutOfMemory : failure; }
  Result result(Result code) const { return refused() ? Result{E00_MEM_ERROR} : code; }

 private:
  RefusalWatch heap_;
};

// The result code of a text routine's answer: 0 for none, 8 for the out-of-memory text, else 2.
Result textResult(const char* failure);

// Opens the first font file that a list of alternatives names ("a.ttf;b.ttc,1") and selects its Unicode map.
// Answers 0, 1 when no file is found, 64 without memory, 150 without a usable map, or FreeType's code.
int32_t pxFontLookup(const char* specification, FT_Library library, FT_Face* face);

// Makes the FreeType objects on first use; answers 0, 2, or 8 when the heap refused FreeType.
int32_t pxftEnsureCaches(const DrawEnv* env, TextMachinery& machinery);
// The FreeType objects of a bitmap device, made on first use; null on another device or when FreeType does
// not start.
TextMachinery* readyMachinery(DrawEnv* env);

// The entry for (specification, style), appended when missing; null without memory.
const FaceEntry* DevBmp_FindFace(DrawEnv* env, const char* specification, int32_t style);

// The DPI as the device reads it: 0 counts as 96.
uint16_t deviceDpi(const DrawEnv* env);

// The image type for a face at a size in points; smoothing -1 or a non-zero low byte is on.
void pxftSetImageType(FTC_ImageTypeRec& type, const void* face, double points, uint16_t dpi,
                      int16_t smoothing);
// The image type whose outlines a glyph of the type is inked from: the type itself, or for a smoothed em
// below 10 pixels the type without the face's hinting. Advances and boxes keep the type's own values.
FTC_ImageTypeRec pxftInkType(const FTC_ImageTypeRec& type);

// The key of the character-map cache: a face, whose Unicode map is the one selected when it was opened.
struct CmapDesc {
  static constexpr FT_Int kSelectedMap = -1;

  const void* face = nullptr;
  FT_Int mapIndex = kSelectedMap;
};
void pxftSetCmapDesc(CmapDesc& descriptor, const void* face);

// Converts at most kMaxGlyphs characters of UTF-8 text; answers how many.
uint32_t pxftTextToGlyphs(const DrawEnv* env, TextMachinery& machinery, uint32_t* glyphs, uint32_t* flags,
                          int32_t* order, const char* text, const CmapDesc& descriptor);

// Whole-pixel metrics of a face at a size; 0, 2, or 8 when FreeType lacked memory.
uint16_t pxftGetFontMetrics(DrawEnv* env, const void* face, double points, uint16_t style,
                            uint16_t* lineHeight, uint16_t* ascender, uint16_t* descender, char* familyName,
                            size_t familyCapacity, uint32_t* styleFlags);

// The family name (kFaceNameCharacters at most, then a NUL) and style flags of a face; 0, 2 or 8.
inline constexpr size_t kFaceNameCharacters = 127;
uint16_t pxftGetFaceNames(DrawEnv* env, const void* face, char* familyName, uint32_t* styleFlags);

// The drawing target of the device: its canvas, or a host's RGBA pixels.
struct RawRGBABuffer {
  uint8_t* data;
  int32_t width, height;
};
struct DrawTarget {
  CanvasKind kind;
  void* pointer;
};

// Draws (or, with a null target, measures) a UTF-8 text or a run of glyphs at a baseline origin. Null, or
// what failed.
const char* pxftDrawText(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color, const void* face,
                         double points, double angle, int32_t x, int32_t y, const FontInst* font,
                         const char* text);
const char* pxftDrawGlyphRun(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color,
                             const void* face, double points, double angle, int32_t x, int32_t y,
                             const FontInst* font, const uint32_t* glyphs, uint32_t count,
                             const int32_t* order, const uint32_t* flags);
const char* pxftDrawStackedText(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color,
                                const void* face, double points, double angle, int32_t x, int32_t y,
                                const FontInst* font, const char* text);

// The face and size for an image type, or null.
FT_Size lookupSize(const DrawEnv* env, TextMachinery& machinery, const FTC_ImageTypeRec& type);
// The cached outline of a glyph, or null; it is the cache's, and may go at the cache's next lookup.
FT_Glyph cachedGlyph(const DrawEnv* env, TextMachinery& machinery, FTC_ImageTypeRec& type, uint32_t index);

}  // namespace kx
