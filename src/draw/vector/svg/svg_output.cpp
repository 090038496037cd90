#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "draw/generic/strict_utf8.h"
#include "draw/vector/svg/svg_context.h"
#include "kxsdk/utf8.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr int kIndentPiece = 256;
constexpr size_t kEscapeFlush = 1000;
constexpr size_t kUtf16ConversionSize = 768;
constexpr size_t kPathPiece = 8192;

// Room for a sign, 16 integer digits, the point and the most decimals that the short path takes.
constexpr size_t kShortFixedSize = 32;
constexpr std::array<double, 10> kDecimalScales{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Writes the decimal digits of n so that they end at `end`, two at a time, zero-padded to at least `least`
// digits; answers where they begin.
template <typename Unsigned>
char* writeDigits(char* end, Unsigned n, int least) {
  constexpr std::string_view kPairs =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* first = end;
  while (n >= 100 || end - first < least - 1) {
    const auto pair = static_cast<size_t>(n % 100) * 2;
    n /= 100;
    first -= 2;
    first[0] = kPairs[pair];
    first[1] = kPairs[pair + 1];
  }
  // Below 100 is left, and all but one of the least digits are written.
  if (n >= 10) {
    first -= 2;
    first[0] = kPairs[n * 2];
    first[1] = kPairs[n * 2 + 1];
  } else if (n > 0 || end - first < least) {
    *--first = static_cast<char>('0' + n);
  }
  return first;
}

// The value as "%.*f" writes it, at the end of `buffer`; empty when the value is not finite or too large for
// this path. A drawing writes hundreds of thousands of coordinates and the general formatter costs several
// hundred instructions each; here the value times 10^decimals is split into a double and its exact rounding
// error, so that the rounding to a whole number (half to even, on the exact product) stays exact.
std::string_view writeShortFixed(std::array<char, kShortFixedSize>& buffer, double value, int decimals) {
  if (decimals < 0 || decimals >= std::ssize(kDecimalScales)) return {};
  const double scale = kDecimalScales[decimals];
  const double magnitude = std::fabs(value);
  const double scaled = magnitude * scale;
  // Below 2^52 doubles lie at most one half apart, so a whole number plus one half is one of them.
  if (!(scaled < 0x1p52)) return {};
  const double error = std::fma(magnitude, scale, -scaled);     // scaled + error is the exact product
  auto units = static_cast<uint64_t>(scaled);                   // the whole part, as scaled is not negative
  const double fraction = scaled - static_cast<double>(units);  // exact
  const bool tie = fraction == 0.5 && error == 0;
  if (fraction > 0.5 || (fraction == 0.5 && error > 0) || (tie && units % 2 != 0)) ++units;

  // All digits, at least one more than the decimals, then the whole part moved aside for the point.
  char* const end = buffer.data() + buffer.size();
  // Most coordinates fit in 32 bits, whose divisions by 100 are cheaper.
  char* first = units <= UINT32_MAX ? writeDigits(end, static_cast<uint32_t>(units), decimals + 1)
                                    : writeDigits(end, units, decimals + 1);
  if (decimals > 0) {
    const auto whole = static_cast<size_t>(end - first - decimals);
    std::memmove(first - 1, first, whole);
    --first;
    first[whole] = '.';
  }
  if (std::signbit(value)) *--first = '-';
  return {first, static_cast<size_t>(end - first)};
}

Result writeStream(SvgContext& context, std::string_view bytes) {
  if (context.writeFailed || !context.stream) {
    context.writeFailed = true;
    return E00_FILE_WRITE_ERROR;
  }
  while (!bytes.empty()) {
    const auto piece =
        static_cast<int32_t>(std::min<size_t>(bytes.size(), std::numeric_limits<int32_t>::max()));
    if (IOwrite(context.stream, bytes.data(), piece) != piece) {
      context.writeFailed = true;
      return E00_FILE_WRITE_ERROR;
    }
    bytes.remove_prefix(piece);
  }
  return E00_OK;
}

// What a path has not yet written goes first.
Result writeBytes(SvgContext& context, std::string_view bytes) {
  if (!context.pathText.empty()) {
    const Result path = writeStream(context, context.pathText);
    context.pathText.clear();
    KX_TRY(path);
  }
  return writeStream(context, bytes);
}

void appendIndentation(String& out, const SvgContext& context) {
  out.append(static_cast<size_t>(std::max<int16_t>(context.indentation, 0)), ' ');
}

void addToLevel(SvgContext& context, int delta) { context.indentation = wrap16(context.indentation + delta); }

// Writes the text with &, < and > as entities, in pieces of about kEscapeFlush bytes, after `prefix`.
// A renderer drops the spaces that start or end a text and keeps one of a run, where the raster devices draw
// every space: those spaces go out as no-break spaces, which are as wide.
bool spaceARendererDrops(std::string_view text, size_t at) {
  return text[at] == ' ' && (at == 0 || at + 1 == text.size() || text[at - 1] == ' ');
}

Result writeEscaped(SvgContext& context, String staged, std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    switch (c) {
      case '&': staged += "&amp;"; break;
      case '<': staged += "&lt;"; break;
      case '>': staged += "&gt;"; break;
      default: staged += spaceARendererDrops(text, at) ? std::string_view("&#160;") : std::string_view(&c, 1);
    }
    if (staged.size() > kEscapeFlush) {
      KX_TRY(writeBytes(context, staged));
      staged.clear();
    }
  }
  return writeBytes(context, staged);
}

}  // namespace

String nextDefinitionId(SvgContext& context, std::string_view prefix) {
  String id(prefix);
  id += '_';
  id.append(NumberText(context.definitionCounter).view());
  // Outside a document nothing is defined, so that the next document numbers its definitions as it would
  // have without that drawing.
  if (context.stream) context.definitionCounter = wrap32(int64_t{context.definitionCounter} + 1);
  return id;
}

String svgSlotText(const SvgContext& context, const void* text, size_t limit, bool* wellFormed) {
  std::array<char, kUtf16ConversionSize> converted;
  std::string_view utf8 = textOrEmpty(static_cast<const char*>(text));
  if (text && takesUtf16(context)) {
    utf8 = {converted.data(),
            Utf16ToUtf8(converted.data(), static_cast<const uint16_t*>(text), converted.size(), 1)};
  }
  if (wellFormed) *wellFormed = isWellFormedUtf8(utf8);
  return strictUtf8(utf8, TextReader::xml, limit);
}

void svgBindGraph(void* context, GraphPtr graph) {
  if (!context) return;
  // The pictures of one graph are not those of another.
  svgContext(context)->graph = graph;
  svgContext(context)->pictures.clear();
}

Result appendPathText(SvgContext& context, std::string_view text, bool last) {
  if (context.writeFailed) return E00_FILE_WRITE_ERROR;
  context.pathText << text;
  if (!last && context.pathText.size() < kPathPiece) return E00_OK;
  return writeBytes(context, {});
}

void appendIndented(String& block, SvgContext& context, std::string_view text, int delta) {
  if (delta < 0) addToLevel(context, delta);
  appendIndentation(block, context);
  block.append(text);
  if (delta > 0) addToLevel(context, delta);
}

Result SvgWriteIndent(SvgContext* context) {
  if (!context) return E00_FATAL_ERROR;
  if (context->indentation < 1) return E00_OK;
  String spaces;
  appendIndentation(spaces, *context);
  for (std::string_view rest = spaces; !rest.empty();
       rest.remove_prefix(std::min<size_t>(rest.size(), kIndentPiece))) {
    KX_TRY(writeBytes(*context, rest.substr(0, kIndentPiece)));
  }
  return E00_OK;
}

Result SvgWriteText(SvgContext* context, std::string_view text, int delta) {
  if (!context) return E00_FATAL_ERROR;
  addToLevel(*context, delta);
  return writeBytes(*context, text);
}

Result SvgWriteIndented(SvgContext* context, std::string_view text, int delta) {
  if (!context) return E00_FATAL_ERROR;
  String line;
  line.reserve(static_cast<size_t>(std::max<int16_t>(context->indentation, 0)) + text.size());
  appendIndented(line, *context, text, delta);
  return writeBytes(*context, line);
}

Result SvgWriteEscaped(SvgContext* context, std::string_view text, int delta) {
  if (!context) return E00_FATAL_ERROR;
  addToLevel(*context, delta);
  return writeEscaped(*context, String(), text);
}

Result SvgWriteEscapedIndented(SvgContext* context, std::string_view text, int delta) {
  if (!context) return E00_FATAL_ERROR;
  if (delta < 0) addToLevel(*context, delta);
  String indentation;
  appendIndentation(indentation, *context);
  const Result result = writeEscaped(*context, std::move(indentation), text);
  if (delta > 0) addToLevel(*context, delta);
  return result;
}

SvgLine& SvgLine::fixed(double value, int decimals) {
  std::array<char, kShortFixedSize> buffer;
  if (const std::string_view digits = writeShortFixed(buffer, value, decimals); !digits.empty())
    return *this << digits;
  return *this << NumberText(value, std::chars_format::fixed, decimals).view();
}

SvgLine& SvgLine::padded(double value, int width, int decimals) {
  const size_t start = text_.size();
  fixed(value, decimals);
  const size_t length = text_.size() - start;
  if (std::cmp_less(length, width)) text_.insert(start, width - length, ' ');
  return *this;
}

SvgLine& SvgLine::integer(int64_t value) { return *this << NumberText(value).view(); }

SvgLine& SvgLine::hexByte(uint8_t byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  text_ += kDigits[byte >> 4];
  text_ += kDigits[byte & 0xF];
  return *this;
}

SvgLine& SvgLine::color(const double* rgb) {
  text_ += '#';
  // Out-of-range channels wrap as their integer part does: 1.2 gives 306, which is 0x32.
  for (int i = 0; i < 3; ++i) hexByte(static_cast<uint8_t>(saturate<int64_t>(rgb[i] * 255) & 0xFF));
  return *this;
}

SvgLine& SvgLine::color(const RGB16& rgb) {
  text_ += '#';
  return hexByte(rgb.red >> 8).hexByte(rgb.green >> 8).hexByte(rgb.blue >> 8);
}

SvgLine& SvgLine::escaped(std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': text_ += "&amp;"; break;
      case '<': text_ += "&lt;"; break;
      case '>': text_ += "&gt;"; break;
      case '\'': text_ += "&apos;"; break;
      case '"': text_ += "&quot;"; break;
      default: text_ += c;
    }
  }
  return *this;
}

}  // namespace kx
