/*
 * Walks UTF-8 text one sequence at a time and converts it to and from UTF-16, with sequences of at
 * most three bytes. The UTF-8 walks rest on completeLength, which answers 0 for a broken sequence;
 * the public functions then step over just one byte, so they pick up again at the next byte and do
 * not pass the terminator. Code points above 0xFFFF have no form here: bytes from 0xF0 up count as
 * single bytes, and UTF-16 units are converted one by one.
 */
#include "kxsdk/utf8.h"

#include <cstring>

namespace {

constexpr uint16_t kReplacementCharacter = 0xFFFD;
constexpr unsigned kBitsPerContinuation = 6;
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationBits = 0x3F;
constexpr unsigned kFirstByteMarks[] = {0, 0x00, 0xC0, 0xE0};  // by the length of the sequence

uint8_t byteAt(const char* text, uint32_t index = 0) { return static_cast<uint8_t>(text[index]); }

bool isAscii(uint32_t value) { return value < 0x80; }

bool isContinuation(uint8_t byte) { return (byte & ~kContinuationBits) == kContinuationMark; }

uint32_t announcedLength(uint8_t first) {
  if (first < 0xC0 || first >= 0xF0) return 1;
  return first < 0xE0 ? 2 : 3;
}

// A continuation byte, or one of 0xF0 to 0xFF.
bool startsNothing(uint8_t byte) { return !isAscii(byte) && announcedLength(byte) == 1; }

// The announced length, or 0 when a continuation byte is missing.
uint32_t completeLength(const char* text) {
  const uint32_t length = announcedLength(byteAt(text));
  for (uint32_t i = 1; i < length; ++i) {
    // A terminator is no continuation byte, so a sequence cut off by the end of the text stops
    // here before anything behind it is read.
    if (!isContinuation(byteAt(text, i))) return 0;
  }
  return length;
}

bool isMalformed(const char* text) { return isContinuation(byteAt(text)) || completeLength(text) == 0; }

uint32_t encodedLength(uint16_t unit) {
  if (isAscii(unit)) return 1;
  return unit < 0x800 ? 2 : 3;
}

void encode(char* out, unsigned codePoint, uint32_t length) {
  // Fills from the last byte back, six bits at a time: 0x20AC with length 3 gives 0xAC, then 0x82,
  // and the remaining 2 joins the mark 0xE0 as 0xE2.
  for (uint32_t i = length - 1; i > 0; --i) {
    out[i] = static_cast<char>(kContinuationMark | (codePoint & kContinuationBits));
    codePoint >>= kBitsPerContinuation;
  }
  out[0] = static_cast<char>(kFirstByteMarks[length] | codePoint);
}

uint16_t inByteOrder(uint16_t unit, uint32_t native) { return native ? unit : __builtin_bswap16(unit); }

}  // namespace

uint32_t Utf8SequenceLength(uint8_t firstByte) { return announcedLength(firstByte); }

uint32_t DecodeUtf8Char(const char* text, uint32_t* codePoint) {
  if (!text || !codePoint) return 0;
  const uint32_t length = completeLength(text);
  *codePoint = byteAt(text);
  // A broken sequence yields its first byte unmasked, so 0xC3 before a space decodes as 0xC3 and
  // only that byte is consumed.
  if (length == 0) return 1;
  *codePoint &= 0xFFu >> length;
  for (uint32_t i = 1; i < length; ++i) {
    *codePoint = *codePoint << kBitsPerContinuation | (byteAt(text, i) & kContinuationBits);
  }
  return length;
}

uint32_t GetUtf8CharLength(const char* text) {
  if (!text) return 0;
  const uint32_t length = completeLength(text);
  return length == 0 ? 1 : length;
}

const char* NextUtf8Char(const char* text) { return text ? text + GetUtf8CharLength(text) : nullptr; }

uint32_t CountUtf8Chars(const char* text) {
  uint32_t count = 0;
  for (; text && *text; text = NextUtf8Char(text)) ++count;
  return count;
}

uint32_t IsValidUtf8(const char* text) {
  if (!text) return 0;
  for (; *text; text = NextUtf8Char(text)) {
    if (isMalformed(text)) return 0;
  }
  return 1;
}

uint32_t StripInvalidUtf8(char* text) {
  if (!text) return 0;
  bool wasValid = true;
  char* kept = text;
  while (*text) {
    const uint32_t length = GetUtf8CharLength(text);
    if (isMalformed(text)) {
      wasValid = false;
    } else if (!startsNothing(byteAt(text))) {
      // The kept text never runs ahead of the reading position, but the two can overlap, hence
      // memmove.
      std::memmove(kept, text, length);
      kept += length;
    }
    text += length;
  }
  *kept = '\0';
  return wasValid;
}

uint32_t Utf16ToUtf8(char* out, const uint16_t* in, uint32_t outSize, uint32_t native) {
  if (!out || outSize == 0) return 0;
  uint32_t written = 0;
  for (; in && *in; ++in) {
    const uint16_t unit = inByteOrder(*in, native);
    const uint32_t length = encodedLength(unit);
    // Equality also stops, which keeps a byte for the terminator and written below outSize, so the
    // subtraction cannot wrap. With outSize 4, one three-byte character fits and nothing after it.
    if (length >= outSize - written) break;
    encode(out + written, unit, length);
    written += length;
  }
  out[written] = '\0';
  return written;
}

uint32_t Utf8ToUtf16(uint16_t* out, const char* in, uint32_t outSize, uint32_t native) {
  if (!out || outSize < sizeof *out) return 0;
  // outSize counts bytes, not units: 10 bytes leave room for 4 units and the terminator.
  const uint32_t room = outSize / sizeof *out - 1;
  uint32_t written = 0;
  while (in && *in && written < room) {
    // A stray byte's low seven bits could be a terminator, a control character or markup.
    const bool stray = startsNothing(byteAt(in));
    uint32_t codePoint = 0;
    in += DecodeUtf8Char(in, &codePoint);
    out[written++] = inByteOrder(stray ? kReplacementCharacter : static_cast<uint16_t>(codePoint), native);
  }
  out[written] = 0;
  return written;
}
