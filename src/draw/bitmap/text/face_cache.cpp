// The FreeType library and caches of a bitmap device, the font face list, and the queries on a face.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "draw/bitmap/text/freetype.h"
#include "draw/generic/strict_utf8.h"
#include "draw/generic/wrap.h"
#include "kxsdk/font_aliases.h"
#include "kxsdk/utf8.h"
#include "runtime/refusals.h"
#include "runtime/settings.h"
#include "runtime/text.h"

#include FT_MODULE_H

namespace kx {
namespace {

// Every cache call is bracketed by these; one caller uses a device at a time, so they do nothing.
void pxftLock(const Graph*) {}
void pxftUnlock(const Graph*) {}

struct CacheLock {
  explicit CacheLock(const DrawEnv* env) : graph(env ? env->graph : nullptr) { pxftLock(graph); }
  ~CacheLock() { pxftUnlock(graph); }
  const Graph* graph;
};

FT_Error requestFace(FTC_FaceID id, FT_Library library, FT_Pointer, FT_Face* face) {
  *face = nullptr;
  const auto* entry = static_cast<const FaceEntry*>(id);
  const int32_t first = pxFontLookup(entry->specification.c_str(), library, face);
  if (first == 0) return 0;
  const char* fallback = GloGetDefaultFontName();
  if (fallback && *fallback) return pxFontLookup(fallback, library, face);
  return first;
}

// FreeType's memory, every block cleared: its cache manager leaves the weight that it compares with its limit
// unset, so that without this the manager flushes its glyphs at random or never. A request that the heap
// refuses counts among the thread's refusals, so that a drawing that FreeType went on without answers a lack
// of memory.
void* counted(void* block) {
  if (!block) countRefusedRequest();
  return block;
}
void* clearedBlock(FT_Memory, long size) { return counted(std::calloc(1, size_t(size))); }
void releaseBlock(FT_Memory, void* block) { std::free(block); }
void* resizedBlock(FT_Memory, long oldSize, long newSize, void* block) {
  auto* resized = static_cast<char*>(counted(std::realloc(block, size_t(newSize))));
  if (resized && newSize > oldSize) std::memset(resized + oldSize, 0, size_t(newSize - oldSize));
  return resized;
}
FT_MemoryRec_ clearedMemory{nullptr, clearedBlock, releaseBlock, resizedBlock};

// As FT_Init_FreeType, over the cleared memory. A module that FreeType could not make is left out without a
// word, and a library without it would open no face of its kind ever after: that library is ended again.
FT_Error startLibrary(FT_Library* library) {
  if (const FT_Error error = FT_New_Library(&clearedMemory, library)) return error;
  const RefusalWatch memory;
  FT_Add_Default_Modules(*library);
  FT_Set_Default_Properties(*library);
  if (!memory.refused()) return 0;
  FT_Done_Library(*library);
  *library = nullptr;
  return FT_Err_Out_Of_Memory;
}

// Null, or what failed.
const char* startFreeType(TextMachinery& m) {
  if (!m.ftLibrary && startLibrary(&m.ftLibrary)) return "Failure to initialize font library";
  if (!m.ftCacheManager && FTC_Manager_New(m.ftLibrary, 0, 0, 0, requestFace, nullptr, &m.ftCacheManager))
    return "Failure to initialize font cache_manager";
  if (!m.ftImageCache && FTC_ImageCache_New(m.ftCacheManager, &m.ftImageCache))
    return "Failure to initialize font image_cache";
  if (!m.ftSbitCache && FTC_SBitCache_New(m.ftCacheManager, &m.ftSbitCache))
    return "Failure to initialize font sbits_cache";
  if (!m.ftCmapCache && FTC_CMapCache_New(m.ftCacheManager, &m.ftCmapCache))
    return "Failure to initialize font cmap_cache";
  return nullptr;
}

// The faces that the manager holds were found by the font settings of their time. When those have changed,
// each face is looked for afresh, and what was measured and chosen with the old ones goes.
void followFontSettings(const DrawEnv* env, BitmapDevice& device, TextMachinery& m) {
  const uint32_t now = fontSettingsGeneration();
  if (m.fontGeneration == now) return;
  m.fontGeneration = now;
  {
    const CacheLock lock(env);
    FTC_Manager_Reset(m.ftCacheManager);
  }
  for (const auto& entry : m.faceList) entry->opens = FaceEntry::Opens::untried;
  TextLineCacheFree(m.textLineCache);
  m.selection.valid = false;
  device.text.trueTypeActive = 0;
  device.text.forgetFont();
}

// The cache manager is never asked for a face that its requester cannot open: a request that fails while the
// manager recycles a size frees that size twice. Each entry is tried once under the current font settings,
// outside the manager, and a face that does not open is left to the built-in fonts.
bool opensFace(const DrawEnv* env, TextMachinery& m, const void* face) {
  if (!face) return false;
  const auto& entry = *static_cast<const FaceEntry*>(face);
  if (entry.opens == FaceEntry::Opens::untried) {
    const CacheLock lock(env);
    const FreeTypeWatch watch;
    FT_Face opened = nullptr;
    const bool opens =
        requestFace(const_cast<FaceEntry*>(&entry), m.ftLibrary, nullptr, &opened) == 0 && opened;
    if (opened) FT_Done_Face(opened);
    // A face that failed for want of memory is tried again.
    if (!opens && watch.refused()) return false;
    entry.opens = opens ? FaceEntry::Opens::yes : FaceEntry::Opens::no;
  }
  return entry.opens == FaceEntry::Opens::yes;
}

}  // namespace

Result textResult(const char* failure) {
  if (!failure) return E00_OK;
  return std::strcmp(failure, kFreeTypeOutOfMemory) == 0 ? E00_MEM_ERROR : E00_FATAL_ERROR;
}

TextMachinery::~TextMachinery() {
  if (ftCacheManager) FTC_Manager_Done(ftCacheManager);
  // Not FT_Done_FreeType, which would free the memory record too.
  if (ftLibrary) FT_Done_Library(ftLibrary);
}

void TextMachineryDeleter::operator()(TextMachinery* machinery) const { ObjectDeleter{}(machinery); }

TextMachinery& machineryOf(BitmapDevice& device) {
  if (!device.text.machinery) {
    device.text.machinery.reset(makeOwned<TextMachinery>().release());
    device.text.machinery->fontGeneration = fontSettingsGeneration();
  }
  return *device.text.machinery;
}

uint16_t deviceDpi(const DrawEnv* env) { return env && env->dpi ? env->dpi : 96; }

int32_t pxftEnsureCaches(const DrawEnv* env, TextMachinery& machinery) {
  if (machinery.ftLibrary && machinery.ftCmapCache) return E00_OK;
  CacheLock lock(env);
  const FreeTypeWatch watch;
  return startFreeType(machinery) ? watch.result(E00_FATAL_ERROR) : Result{E00_OK};
}

TextMachinery* readyMachinery(DrawEnv* env) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return nullptr;
  TextMachinery& m = machineryOf(*device);
  if (pxftEnsureCaches(env, m) != 0) return nullptr;
  followFontSettings(env, *device, m);
  return &m;
}

const FaceEntry* DevBmp_FindFace(DrawEnv* env, const char* specification, int32_t style) try {
  BitmapDevice* device = bitmapOf(env);
  if (!device || !specification) return nullptr;
  TextMachinery& m = machineryOf(*device);
  for (const auto& entry : m.faceList)
    if (entry->specification == specification && entry->style == style) return entry.get();
  m.faceList.push_back(makeOwned<FaceEntry>(FaceEntry{specification, style}));
  return m.faceList.back().get();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void pxftSetImageType(FTC_ImageTypeRec& type, const void* face, double points, uint16_t dpi,
                      int16_t smoothing) {
  const auto pixels = static_cast<FT_UInt>(std::trunc((points * dpi + 36) / 72)) & 0xFFFF;
  type.face_id = const_cast<void*>(face);
  type.width = pixels;
  type.height = pixels;
  const bool smooth = smoothing == -1 || (smoothing & 0xFF) != 0;
  type.flags = FT_LOAD_NO_BITMAP | (smooth ? 0 : FT_LOAD_TARGET_MONO);
}

// A face's hinting fits the strokes of a glyph a few pixels tall to the pixel grid by its own rules, and
// below this em it can fill the strokes that tell one digit from another: a "5" of 7 or 8 pixels with its
// lower left inked full height read "6", and a "3", "6" or "9" of 7 pixels, or a "6" of 9, lay nearer an
// "8" than itself (Liberation Sans confuses none from 10 pixels up). Glyphs of such sizes are inked from
// their outlines as the face draws them, which cairo and the SVG keep to at these sizes, stretched onto the
// hinted glyph's box (pxftFitGlyph), so that the ink keeps to the room that the text was measured by. A plain
// one-bit glyph keeps its hinting, without which its thin strokes fall between pixels.
constexpr FT_UInt kLeastHintedPixels = 10;

FTC_ImageTypeRec pxftInkType(const FTC_ImageTypeRec& type) {
  FTC_ImageTypeRec ink = type;
  if (!(type.flags & FT_LOAD_TARGET_MONO) && type.height < kLeastHintedPixels)
    ink.flags |= FT_LOAD_NO_HINTING;
  return ink;
}

FT_Size lookupSize(const DrawEnv* env, TextMachinery& machinery, const FTC_ImageTypeRec& type) {
  if (!opensFace(env, machinery, type.face_id)) return nullptr;
  FTC_ScalerRec scaler{};
  scaler.face_id = type.face_id;
  scaler.width = type.width;
  scaler.height = type.height;
  scaler.pixel = 1;
  FT_Size size = nullptr;
  const CacheLock lock(env);
  const RefusalWatch memory;
  // A size made while the heap refused FreeType may be half made.
  if (FTC_Manager_LookupSize(machinery.ftCacheManager, &scaler, &size) || memory.refused()) return nullptr;
  return size;
}

FT_Glyph cachedGlyph(const DrawEnv* env, TextMachinery& machinery, FTC_ImageTypeRec& type, uint32_t index) {
  if (!opensFace(env, machinery, type.face_id)) return nullptr;
  FT_Glyph glyph = nullptr;
  const CacheLock lock(env);
  return FTC_ImageCache_Lookup(machinery.ftImageCache, &type, index, &glyph, nullptr) ? nullptr : glyph;
}

namespace {

// The open face of an identifier on a bitmap device, opened through the requester when the manager has
// dropped it or never held it; null when FreeType or the face is not to be had.
FT_Face openedFace(DrawEnv* env, const void* face) {
  TextMachinery* m = readyMachinery(env);
  if (!m || !opensFace(env, *m, face)) return nullptr;
  CacheLock lock(env);
  FT_Face opened = nullptr;
  return FTC_Manager_LookupFace(m->ftCacheManager, const_cast<void*>(face), &opened) ? nullptr : opened;
}

}  // namespace

void pxftSetCmapDesc(CmapDesc& descriptor, const void* face) {
  descriptor.face = face;
  descriptor.mapIndex = CmapDesc::kSelectedMap;
}

uint32_t pxftTextToGlyphs(const DrawEnv* env, TextMachinery& machinery, uint32_t* glyphs, uint32_t* flags,
                          int32_t* order, const char* text, const CmapDesc& descriptor) {
  void* const face = const_cast<void*>(descriptor.face);
  const bool opens = opensFace(env, machinery, face);
  const CacheLock lock(env);
  const RefusalWatch memory;
  uint32_t count = 0;
  // The conversion stops where the heap refused FreeType; the caller answers the lack of memory.
  for (const char* p = text; p && *p && count < kMaxGlyphs && !memory.refused(); ++count) {
    if (flags) flags[count] = *p == '\n' ? kGlyphLineFeed : 0;
    if (order) order[count] = int32_t(count);
    uint32_t code = 0;
    const auto lead = static_cast<uint8_t>(*p);
    p += DecodeUtf8Char(p, &code);
    // A byte that starts no character, a stray continuation byte or one of 0xF0 to 0xFF that begin the
    // characters beyond U+FFFF, shows as the replacement character, as cairo and SVG show it, rather than as
    // the letter of its low seven bits: a Latin-1 "25\xB0C" read "250C".
    if (lead >= 0x80 && Utf8SequenceLength(lead) == 1) code = kReplacementCharacter;
    glyphs[count] = opens ? FTC_CMapCache_Lookup(machinery.ftCmapCache, face, descriptor.mapIndex, code) : 0;
  }
  return count;
}

uint16_t pxftGetFontMetrics(DrawEnv* env, const void* face, double points, uint16_t, uint16_t* lineHeight,
                            uint16_t* ascender, uint16_t* descender, char* familyName, size_t familyCapacity,
                            uint32_t* styleFlags) {
  *lineHeight = *ascender = *descender = 0;
  if (familyName && familyCapacity) *familyName = 0;
  const FreeTypeWatch watch;
  TextMachinery* m = readyMachinery(env);
  if (!m) return watch.result(E00_FATAL_ERROR);
  FTC_ImageTypeRec type;
  pxftSetImageType(type, face, points, deviceDpi(env), -1);
  FT_Size size = lookupSize(env, *m, type);
  if (!size) return watch.result(E00_FATAL_ERROR);
  // Whole pixels, rounded down, from the full 26.6 values.
  const int64_t above = size->metrics.ascender >> 6;
  const int64_t below = (-int64_t{size->metrics.descender}) >> 6;
  *ascender = saturate<uint16_t>(above);
  *descender = saturate<uint16_t>(below);
  *lineHeight = saturate<uint16_t>(above + below);
  if (familyName && familyCapacity && size->face->family_name) {
    copyText({familyName, familyCapacity}, size->face->family_name);
  }
  if (styleFlags) *styleFlags = uint32_t(size->face->style_flags);
  return E00_OK;
}

}  // namespace kx

using namespace kx;

KxResult DevBmp_GetGlyphIndices(DrawEnv* env, const void* face, const char* text, uint32_t* glyphs,
                                uint32_t* flags) try {
  CmapDesc descriptor;
  pxftSetCmapDesc(descriptor, face);
  const FreeTypeWatch watch;
  if (!glyphs || !openedFace(env, face)) return watch.result(E00_FATAL_ERROR);
  pxftTextToGlyphs(env, machineryOf(*bitmapOf(env)), glyphs, flags, nullptr, text, descriptor);
  return watch.result(E00_OK);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

uint16_t kx::pxftGetFaceNames(DrawEnv* env, const void* face, char* familyName, uint32_t* styleFlags) try {
  const FreeTypeWatch watch;
  const FT_Face opened = openedFace(env, face);
  if (!opened) return watch.result(E00_FATAL_ERROR);
  if (familyName) {
    copyText({familyName, kFaceNameCharacters + 1}, textOrEmpty(opened->family_name));
  }
  if (styleFlags) *styleFlags = uint32_t(opened->style_flags);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
