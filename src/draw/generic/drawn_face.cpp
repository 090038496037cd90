#include "draw/generic/drawn_face.h"

#include <string_view>

#include "draw/bitmap/text/builtin_fonts.h"
#include "draw/bitmap/text/face_family.h"
#include "draw/generic/strict_utf8.h"
#include "kxsdk/settings.h"
#include "runtime/settings.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr const char* kFallbackFace = "Arial";

// A face name that cairo could not take would spoil every later measure: "Arial" stands in for it.
const char* usableFaceName(const char* name) {
  const std::string_view given = textOrEmpty(name);
  return !given.empty() && strictUtf8(given, TextReader::cairo) == given ? name : kFallbackFace;
}

// Whether the raster device sets the look in its built-in font: TrueType is off, the look asks for it, or
// no face file that opens is found for it.
bool drawnBuiltin(const FontInst& font) {
  const char* file = fontFileOf(font);
  return !file || fontFileFamily(file).empty();
}

String findDrawnFace(const FontInst& font) {
  FontInst named = font;
  named.faceName = const_cast<char*>(usableFaceName(font.faceName));
  const String family = fontFileFamily(fontFileOf(named));
  return family.empty() || strictUtf8(family, TextReader::cairo) != family ? String(named.faceName) : family;
}

}  // namespace

const String& DrawnFace::of(const FontInst& font) {
  const uint32_t generation = fontSettingsGeneration();
  const std::string_view face = textOrEmpty(font.faceName);
  const uint16_t trueTypeMode = GloGetTrueTypeMode();
  if (!valid_ || generation_ != generation || trueTypeMode_ != trueTypeMode || lookFace_ != face ||
      style_ != font.style || family_ != font.family || charSet_ != font.charSet) {
    drawn_ = findDrawnFace(font);
    builtin_ = drawnBuiltin(font);
    valid_ = true;
    generation_ = generation;
    lookFace_.assign(face);
    style_ = font.style;
    family_ = font.family;
    charSet_ = font.charSet;
    trueTypeMode_ = trueTypeMode;
  }
  return drawn_;
}

int32_t DrawnFace::builtinEm(const FontInst& font) {
  of(font);
  return builtin_ ? builtinFontForSize(font.size)->em : 0;
}

}  // namespace kx
