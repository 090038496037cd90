// UTF-8 as the strictest readers take it: XML parsers and cairo's text functions.
#pragma once

#include <string_view>

#include "runtime/memory.h"

namespace kx {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

enum class TextReader {
  // XML 1.0: no control characters but tab, line feed and carriage return; no U+FFFE or U+FFFF.
  xml,
  // cairo, measuring what an XML document shows: as xml, and no noncharacters either.
  cairo,
};

// Appends the text to `out`: each malformed byte (a stray continuation, a broken, overlong or surrogate
// sequence, or anything above U+10FFFF) becomes U+FFFD. For XML the characters that it forbids are left out;
// for cairo the noncharacters become U+FFFD as well.
void appendStrictUtf8(String& out, std::string_view text, TextReader reader);

// Whether every byte of the text belongs to a well-formed character.
bool isWellFormedUtf8(std::string_view text);

// Whether cairo's text functions take the text: well formed, and without noncharacters.
bool isCairoUtf8(std::string_view text);

// The same text cut at the last whole character that fits in `limit` bytes, after cleaning.
String strictUtf8(std::string_view text, TextReader reader, size_t limit = String::npos);

}  // namespace kx
