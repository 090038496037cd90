/*
 * Walks text one decoded character at a time, either building a cleaned copy or testing it as it
 * stands. The loops all rest on decode, which reads the front of the view and reports how many
 * bytes to drop; that count is at least 1, so they end on malformed input too. The tests stop at
 * the first character they refuse, while the cleaning goes on to the end of the text.
 */
#include "draw/generic/strict_utf8.h"

#include <cstdint>

#include "runtime/text.h"

namespace kx {
namespace {

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The character at the start of a nonempty text and its length; kNoCharacter with length 1 when malformed.
std::pair<char32_t, size_t> decode(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t value = 0, smallest = 0;
  // C0 and C1 could only begin overlong forms, and F5 and above only values past U+10FFFF, so
  // neither range is a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return {kNoCharacter, 1};
  }
  // Length 1 makes the caller resume at the next byte: a text ending in E2 82 yields two malformed
  // bytes, not one.
  if (text.size() < length) return {kNoCharacter, 1};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {kNoCharacter, 1};
    value = value << 6 | (byte(i) & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // E0 80 80 has the right shape but decodes to 0, below 0x800, and F4 90 80 80 gives 0x110000.
  if (value < smallest || surrogate || value > 0x10FFFF) return {kNoCharacter, 1};
  return {value, length};
}

bool xmlForbids(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
}

// The mask drops the plane, so U+1FFFF gives 0xFFFE just as U+FFFF does.
bool isNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

void appendCharacter(String& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void appendStrictUtf8(String& out, std::string_view text, TextReader reader) {
  while (!text.empty()) {
    const auto [c, length] = decode(text);
    const bool undecodable = c == kNoCharacter;
    if (!undecodable && xmlForbids(c)) {
      // Left out.
    } else if (undecodable || (reader == TextReader::cairo && isNoncharacter(c))) {
      appendCharacter(out, kReplacementCharacter);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

bool isWellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto [c, length] = decode(text);
    if (c == kNoCharacter) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool isCairoUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto [c, length] = decode(text);
    if (c == kNoCharacter || isNoncharacter(c)) return false;
    text.remove_prefix(length);
  }
  return true;
}

String strictUtf8(std::string_view text, TextReader reader, size_t limit) {
  String out;
  appendStrictUtf8(out, text, reader);
  // Cutting comes after cleaning because one malformed byte grows to the three bytes of U+FFFD.
  if (out.size() > limit) out.resize(cutAtCharacter(out, limit).size());
  return out;
}

}  // namespace kx
