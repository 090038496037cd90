/** @file
 * UTF-8 text as the engine reads it, and its conversion to and from UTF-16.
 *
 * A character has one to three bytes, so code points end at U+FFFF. The bytes 0xF0 to 0xFF never
 * start a sequence; overlong forms and encoded surrogates pass as well formed.
 */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** The `native` argument of the UTF-16 conversions. */
enum { KX_UTF16_SWAPPED = 0, KX_UTF16_NATIVE = 1 };

/** Answers the length that a first byte announces: 2 for 0xC0-0xDF, 3 for 0xE0-0xEF, else 1. */
KX_API uint32_t Utf8SequenceLength(uint8_t firstByte);

/**
 * Stores the code point at `text` and answers the bytes it takes, or 0 for a null argument.
 * The first byte of a broken sequence stands for itself, which reads Latin-1 letters; a byte that
 * can start no sequence gives its low seven bits.
 */
KX_API uint32_t DecodeUtf8Char(const char* text, uint32_t* codePoint);

/** Answers the bytes of the character at `text`: 1 for the terminator or a broken sequence, 0 for null. */
KX_API uint32_t GetUtf8CharLength(const char* text);

/** Answers the position after the character at `text` (it also steps over the terminator); null for null. */
KX_API const char* NextUtf8Char(const char* text);

/** Answers the number of characters before the terminator; 0 for null. */
KX_API uint32_t CountUtf8Chars(const char* text);

/** Answers 1 when the text has no broken sequence and no stray continuation byte; else, and for null, 0. */
KX_API uint32_t IsValidUtf8(const char* text);

/**
 * Removes, in place, stray continuation bytes, the first bytes of broken sequences and the bytes
 * 0xF0 to 0xFF. Answers what IsValidUtf8 would have answered before.
 */
KX_API uint32_t StripInvalidUtf8(char* text);

/**
 * Converts terminated UTF-16, byte-swapped unless `native` is nonzero, into at most `outSize` bytes,
 * terminator included, cut at a whole character. Each unit is one character. Answers the bytes
 * written before the terminator.
 */
KX_API uint32_t Utf16ToUtf8(char* out, const uint16_t* in, uint32_t outSize, uint32_t native);

/**
 * Converts UTF-8 into at most `outSize` bytes of terminated UTF-16, byte-swapped unless `native` is
 * nonzero. A byte that can start no sequence becomes U+FFFD. Answers the units written before the
 * terminator.
 */
KX_API uint32_t Utf8ToUtf16(uint16_t* out, const char* in, uint32_t outSize, uint32_t native);

KX_END_DECLS
