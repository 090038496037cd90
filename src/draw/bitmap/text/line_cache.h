// The text line cache: what the device measured, so that automatic layout, which measures the same labels
// again and again, finds each answer in one lookup.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "draw/env.h"
#include "kxsdk/instances.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

struct TextLineEntry {
  String text;
  int32_t widthLimit = 0;
  int32_t lineCount = 0;
  bool hasFace = false;
  String faceName;
  int16_t size = 0;
  uint16_t orientation = 0;
  uint16_t style = 0;
  uint16_t frameStyle = 0;
  int16_t wholeLines = 0;
  int32_t width = 0, height = 0;
};

class TextLineCache {
 public:
  friend Result TextLineCacheFind(TextLineCache& cache, const DrawEnv& env, const char* text,
                                  const FontInst& font, int32_t widthLimit, int16_t wholeLines,
                                  int32_t* width, int32_t* height);
  friend Result TextLineCacheAdd(TextLineCache& cache, const DrawEnv& env, const char* text,
                                 const FontInst& font, int32_t widthLimit, int32_t lineCount,
                                 int16_t wholeLines, int32_t width, int32_t height);
  friend void TextLineCacheFree(TextLineCache& cache) {
    while (!cache.entries_.empty()) cache.TextLineFree(cache.entries_.begin());
  }

  size_t size() const { return entries_.size(); }

 private:
  // Pixel sizes hold only for the scale and resolution at which they were measured.
  void forgetOtherScales(const DrawEnv& env);
  static size_t keyOf(const char* text, const FontInst& font, int32_t widthLimit, int16_t wholeLines);

  using Entries = std::unordered_multimap<size_t, TextLineEntry, std::hash<size_t>, std::equal_to<size_t>,
                                          TrackedAllocator<std::pair<const size_t, TextLineEntry>>>;

  // Releases one entry, its text and face name with it.
  void TextLineFree(Entries::const_iterator entry) { entries_.erase(entry); }

  Entries entries_;
  Fixed vdx_ = 0, vdy_ = 0;
  uint16_t dpi_ = 0;
};

// Answers 0 and the size, or E00_NO_DATA. The frame style is the measured font's own.
Result TextLineCacheFind(TextLineCache& cache, const DrawEnv& env, const char* text, const FontInst& font,
                         int32_t widthLimit, int16_t wholeLines, int32_t* width, int32_t* height);
// Answers 0, E00_INVALID_PARAMETER for a null text, or E00_MEM_ERROR leaving the cache as it was.
Result TextLineCacheAdd(TextLineCache& cache, const DrawEnv& env, const char* text, const FontInst& font,
                        int32_t widthLimit, int32_t lineCount, int16_t wholeLines, int32_t width,
                        int32_t height);
// Forgets every measurement.
void TextLineCacheFree(TextLineCache& cache);

}  // namespace kx
