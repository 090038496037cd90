/*
 * Remembers measured text sizes in a hash multimap, keyed by text, font traits, width limit and
 * whole-line count. Finding and adding build the key with the same function, and both first drop
 * all entries if the environment's scale or resolution differs from the one last seen. Since a key
 * is only a hash, a lookup compares the fields of each candidate before it answers from it.
 */
#include "draw/bitmap/text/line_cache.h"

#include <cstring>
#include <functional>
#include <new>
#include <string_view>

namespace kx {
namespace {

constexpr uint16_t kLowStyles = KX_FONT_BOLD | KX_FONT_ITALIC;

bool isStacked(uint16_t orientation) { return (orientation & KX_TEXT_STACKED) != 0; }

// A null face name matches only entries stored without one. The flag is needed because a null name
// is stored as an empty string, which alone would look like an empty name.
bool sameFace(const TextLineEntry& entry, const FontInst& font) {
  if (!font.faceName) return !entry.hasFace;
  return entry.hasFace && entry.faceName == font.faceName;
}

}  // namespace

// Each trait is reduced here just as the lookup compares it: style to bold and italic, orientation
// to stacked or not, frame to present or not. If the key told apart more than the comparison does,
// equal measurements would land under different keys and be missed.
size_t TextLineCache::keyOf(const char* text, const FontInst& font, int32_t widthLimit, int16_t wholeLines) {
  size_t key = std::hash<std::string_view>{}(text);
  const auto mix = [&key](size_t value) { key ^= value + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2); };
  mix(font.faceName ? std::hash<std::string_view>{}(font.faceName) : 0);
  mix(uint16_t(font.size));
  mix(font.style & kLowStyles);
  mix(isStacked(font.orientation));
  mix(font.fancyBox.style != 0);
  mix(uint16_t(wholeLines));
  mix(uint32_t(widthLimit));
  return key;
}

void TextLineCache::forgetOtherScales(const DrawEnv& env) {
  if (env.vdx == vdx_ && env.vdy == vdy_ && env.dpi == dpi_) return;
  TextLineCacheFree(*this);
  vdx_ = env.vdx;
  vdy_ = env.vdy;
  dpi_ = env.dpi;
}

Result TextLineCacheFind(TextLineCache& cache, const DrawEnv& env, const char* text, const FontInst& font,
                         int32_t widthLimit, int16_t wholeLines, int32_t* width, int32_t* height) {
  cache.forgetOtherScales(env);
  if (!text) return E00_NO_DATA;
  auto [first, last] = cache.entries_.equal_range(TextLineCache::keyOf(text, font, widthLimit, wholeLines));
  for (auto it = first; it != last; ++it) {
    const TextLineEntry& e = it->second;
    // The exclusive or leaves the style bits that differ, and the mask drops those outside bold
    // and italic, so an underlined text finds the size measured without the underline.
    if (e.text != text || !sameFace(e, font) || ((e.style ^ font.style) & kLowStyles) ||
        e.size != font.size || e.wholeLines != wholeLines ||
        isStacked(e.orientation) != isStacked(font.orientation) ||
        (e.frameStyle != 0) != (font.fancyBox.style != 0))
      continue;
    // Only the limit it was measured at: a wrapped measure of a text on one line answers at least the
    // nominal width within the limit, so that a wider limit may answer more than a narrower one did.
    if (e.widthLimit != widthLimit) continue;
    if (width) *width = e.width;
    if (height) *height = e.height;
    return E00_OK;
  }
  return E00_NO_DATA;
}

Result TextLineCacheAdd(TextLineCache& cache, const DrawEnv& env, const char* text, const FontInst& font,
                        int32_t widthLimit, int32_t lineCount, int16_t wholeLines, int32_t width,
                        int32_t height) try {
  if (!text) return E00_INVALID_PARAMETER;
  cache.forgetOtherScales(env);
  TextLineEntry entry{.text = text,
                      .widthLimit = widthLimit,
                      .lineCount = lineCount,
                      .hasFace = font.faceName != nullptr,
                      .faceName = font.faceName ? font.faceName : "",
                      .size = font.size,
                      .orientation = font.orientation,
                      .style = font.style,
                      .frameStyle = font.fancyBox.style,
                      .wholeLines = wholeLines,
                      .width = width,
                      .height = height};
  // A multimap takes equal keys, so texts whose hashes collide are kept side by side.
  cache.entries_.emplace(TextLineCache::keyOf(text, font, widthLimit, wholeLines), std::move(entry));
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
