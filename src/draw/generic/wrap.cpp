// The line breaker: one pass over the characters, keeping the line being built, the text after its last
// break chance, and the line as it stood at that chance. It breaks on the nominal measure, and a device's
// own metrics give the lines it breaks their sizes.
#include "draw/generic/wrap.h"

#include "draw/env.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "kxsdk/cairo_device.h"
#include "kxsdk/utf8.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

// A line's size is rounded up, but a fraction below this is dropped.
constexpr double kRoundUp = 0.99999;

struct LineState {
  double ascent = 0, descent = 0, width = 0, pen = 0, pendingBlank = 0;
  uint32_t start = 0;

  bool hasWidth() const { return width > 0; }
  void add(const CharMetrics& m, bool blank) {
    if (blank) {
      if (hasWidth())
        pendingBlank += m.advance;
      else
        ++start;  // Blanks that open a line belong to none.
    } else {
      if (!hasWidth()) pen += m.leadingBearing;
      pen += pendingBlank + m.advance;
      width = pen + m.trailingExtent;
      pendingBlank = 0;
    }
    ascent = std::max(ascent, m.ascent);
    descent = std::max(descent, m.descent);
  }
};

struct Breaker {
  WrapInfo& info;
  const CharMetrics* metrics;
  double limit;
  bool wrapping;
  const CharMetrics* sizing;  // What a line's size is measured by; the breaking metrics when null.

  LineState current;
  LineState candidate;  // Starts after the last break chance, while there is one.
  LineState saved;      // The current line at that chance.
  bool hasCandidate = false;
  bool hasSaved = false;
  uint32_t savedLength = 0;

  // The line's characters laid out again with the sizing metrics.
  LineState sized(const LineState& line, uint32_t length) const {
    LineState again{.start = line.start};
    for (uint32_t i = line.start; i < line.start + length && i < info.charCount; ++i) {
      const uint32_t c = info.charOrder[i];
      if (!(info.charClass[c] & kWrapLineFeed)) again.add(sizing[c], info.charClass[c] & kWrapBlank);
    }
    return again;
  }

  void emit(const LineState& line, uint32_t length) {
    if (info.lineCount >= info.maxLines) return;
    const uint32_t n = info.lineCount++;
    const LineState& size = sizing ? sized(line, length) : line;
    info.lineSizes[n] = {truncate32(size.width + kRoundUp),
                         truncate32(size.ascent + size.descent + kRoundUp)};
    if (info.lineStarts) info.lineStarts[n] = line.start;
    if (info.lineLengths) info.lineLengths[n] = length;
  }
  void restartAt(uint32_t position) {
    current = LineState{.start = position};
    hasCandidate = hasSaved = false;
  }

  void step(uint32_t i) {
    const uint32_t c = info.charOrder[i];
    const uint32_t kind = info.charClass[c];
    const bool mustEnd = (kind & kWrapMustEnd) == kWrapMustEnd;
    if (kind & kWrapLineFeed) {
      if (mustEnd) {
        emit(current, i - current.start);
        restartAt(i + 1);
      } else {
        if (current.start == i) current.start = i + 1;
        if (hasCandidate && candidate.start == i) candidate.start = i + 1;
      }
      return;
    }
    const bool blank = kind & kWrapBlank;
    current.add(metrics[c], blank);
    if (wrapping && hasCandidate) candidate.add(metrics[c], blank);

    if (wrapping && current.width > limit && hasSaved) {
      emit(saved, savedLength);
      current = candidate;
      hasCandidate = hasSaved = false;
      if (!mustEnd) return;
    }
    const bool chance = kind & kWrapMustEnd;
    if (mustEnd || (wrapping && current.width >= limit && chance)) {
      emit(current, i - current.start + 1);
      restartAt(i + 1);
    } else if (wrapping && chance && current.hasWidth() && (!hasCandidate || candidate.hasWidth())) {
      saved = current;
      savedLength = i - current.start + 1;
      candidate = LineState{.start = i + 1};
      hasCandidate = hasSaved = true;
    }
  }
};

// How far the text goes within the limits, in bytes, and how many characters that is.
struct TextSpan {
  size_t bytes;
  uint32_t characters;
};

TextSpan spanOf(const char* text) {
  TextSpan span{0, 0};
  while (text[span.bytes] && span.characters < kWrapMaxCharacters) {
    const size_t length = std::max<size_t>(GetUtf8CharLength(text + span.bytes), 1);
    if (span.bytes + length > kWrapBlockSize - 1) break;
    span.bytes += length;
    ++span.characters;
  }
  return span;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Whether the blank at `p` stands between a word and the cut mark that ends the text: the mark stands a
// blank apart from a number that it follows (withCutMark), and a line broken there would leave the mark on
// a line of its own, which says nothing.
bool holdsCutMark(const char* text, const char* p, const char* end) {
  constexpr std::string_view mark = "...";
  return p > text && !isBlank(p[-1]) && p[-1] != '\n' && std::string_view(p + 1, size_t(end - p - 1)) == mark;
}

void classify(WrapInfo& info, const char* text, TextSpan span) {
  uint32_t* kinds = info.charClass;
  const char* p = text;
  for (uint32_t i = 0; i < span.characters; ++i, p += std::max<size_t>(GetUtf8CharLength(p), 1)) {
    info.charOrder[i] = i;
    kinds[i] = 0;
    if (isBlank(*p) && holdsCutMark(text, p, text + span.bytes)) {
      kinds[i] = kWrapBlank;
    } else if (isBlank(*p)) {
      kinds[i] = kWrapBlank | kWrapBreakAfter;
      if (i > 0) kinds[i - 1] |= kWrapBreakAfter;
    } else if (*p == '\n') {
      kinds[i] = kWrapLineFeed;
      // The line ends after its last visible character; with none, or one that ends a line already, after
      // the line feed itself.
      uint32_t last = i;
      while (last > 0 && (kinds[last - 1] & kWrapBlank)) --last;
      const bool found = last > 0 && (kinds[last - 1] & kWrapMustEnd) != kWrapMustEnd;
      kinds[found ? last - 1 : i] |= kWrapMustEnd;
    }
  }
  info.charCount = span.characters;
}

// The nominal advance of the character at `p`, in thousandths of the font's height: a byte that starts no
// character is drawn as a replacement character, as wide as any other beyond the first 128.
int32_t characterAdvance(const char* p) {
  const auto lead = static_cast<unsigned char>(*p);
  return lead < 0x80 ? nominalAdvance(lead) : nominalAdvance(0xC0);
}

// The least height that the nominal advances are taken at. A font whose size scales to nothing, as a size
// word of 0 does, is still drawn, at each device's least size: its characters keep a width, far too small to
// count in a line's size, so that a line of them is still a line and its blanks are not taken for those that
// open it.
constexpr double kLeastNominalEm = 1e-9;

// Each character's nominal advance, and nothing else: the breaking looks at widths only.
void nominalMetrics(const DrawEnv* env, const FontInst& font, const char* text, uint32_t count,
                    CharMetrics* metrics) {
  const double em = std::max(nominalEm(env, font), kLeastNominalEm);
  const char* p = text;
  for (uint32_t i = 0; i < count; ++i, p += std::max<size_t>(GetUtf8CharLength(p), 1))
    metrics[i] = {em * characterAdvance(p) / 1000, 0, 0, 0, 0};
}

int32_t absoluteWidth(int32_t width) { return width < 0 ? (width == INT32_MIN ? INT32_MAX : -width) : width; }

template <class T>
bool ensureBlock(T*& block) {
  if (!block) block = static_cast<T*>(_SDK_AllocPtrClear(kWrapBlockSize, nullptr, 0));
  return block != nullptr;
}

}  // namespace

Result kx::PrepareWrapText(DrawEnv* env, WrapInfo& info, const char* text) {
  if (!ensureBlock(info.text) || !ensureBlock(info.charClass) || !ensureBlock(info.charOrder))
    return E00_MEM_ERROR;
  const TextSpan span = spanOf(text);
  classify(info, text, span);
  char* copy = static_cast<char*>(info.text);
  std::memcpy(copy, text, span.bytes);
  copy[span.bytes] = '\0';
  if (info.textMode == kWrapGlyphIndices) {
    // The glyph routine reads the text that it then replaces.
    char utf8[kWrapBlockSize];
    std::memcpy(utf8, copy, span.bytes + 1);
    // A face that does not convert leaves the indices as they are; FreeType's lack of memory ends the wrap.
    const KxResult converted = DevBmp_GetGlyphIndices(env, bitmapTextState(env).face, utf8,
                                                      static_cast<uint32_t*>(info.text), nullptr);
    if (converted == E00_MEM_ERROR) return E00_MEM_ERROR;
  }
  return E00_OK;
}

void kx::BreakWrapLines(WrapInfo& info, const CharMetrics* metrics, int32_t width, uint16_t wrap,
                        const CharMetrics* sizing) {
  Breaker breaker{info, metrics, double(width), wrap != 0 && width != 0, sizing};
  for (uint32_t i = 0; i < info.charCount; ++i) breaker.step(i);
  if (breaker.current.hasWidth()) breaker.emit(breaker.current, info.charCount - breaker.current.start);
}

namespace {

template <class T>
void release(T*& block) {
  freeBlock(block);
  block = nullptr;
}

}  // namespace

Result kx::InitWrapInfo(void*, WrapInfo* info, uint32_t lineCapacity, uint16_t lineArrays) {
  if (!info) return E00_INVALID_NULL_ARG;
  const uint32_t lineCount = info->lineCount;
  *info = WrapInfo{};
  info->lineCount = lineCount;
  info->maxLines = lineCapacity;
  if (lineCapacity == 0) return E00_OK;
  const auto allocate = [lineCapacity](size_t each) {
    return _SDK_AllocPtrClear(lineCapacity * each, nullptr, 0);
  };
  info->lineSizes = static_cast<WrapLineSize*>(allocate(sizeof(WrapLineSize)));
  bool done = info->lineSizes != nullptr;
  if (done && lineArrays) {
    info->lineLengths = static_cast<uint32_t*>(allocate(sizeof(uint32_t)));
    info->lineStarts = static_cast<uint32_t*>(allocate(sizeof(uint32_t)));
    done = info->lineLengths && info->lineStarts;
  }
  if (done) return E00_OK;
  FreeWrapInfo(nullptr, info);
  return E00_MEM_ERROR;
}

void kx::FreeWrapInfo(void*, WrapInfo* info) {
  if (!info) return;
  release(info->lineSizes);
  release(info->lineLengths);
  release(info->lineStarts);
  release(info->text);
  release(info->charClass);
  release(info->charOrder);
  info->maxLines = 0;
  info->charCount = 0;
}

uint16_t kx::ContainsNewLine(const char* text) { return text && std::strchr(text, '\n') ? 1 : 0; }

Result kx::WrapLabelText(DrawEnv* env, const char* text, const FontInst* font, int32_t width, uint16_t wrap,
                         int16_t textMode, WrapInfo* info) {
  if (!env) return E00_INVALID_NULL_ARG;
  const bool bitmap = env->kind == DeviceKind::bitmap;
  if ((!bitmap && env->kind != DeviceKind::cairo) || !env->record) return E00_NOT_IMPLEMENTED;
  if (!text || !font || !info) return E00_INVALID_NULL_ARG;
  if (textMode != kWrapUtf8Text && textMode != kWrapGlyphIndices) return E00_INVALID_PARAMETER;
  width = absoluteWidth(width);
  info->textMode = bitmap && bitmapTextState(env).rasterises ? uint16_t(textMode) : uint16_t{kWrapUtf8Text};
  info->lineCount = 0;
  KX_TRY(PrepareWrapText(env, *info, text));

  CharMetrics drawn[kWrapMaxCharacters] = {};
  KX_TRY(bitmap ? DevBmp_GetCharMetrics(env, font, info, drawn)
                : DevBmc_GetCharMetrics(env, font, info, drawn));
  // Broken where every device breaks it, each line then as wide and high as this device draws it.
  CharMetrics nominal[kWrapMaxCharacters] = {};
  nominalMetrics(env, *font, text, info->charCount, nominal);
  BreakWrapLines(*info, nominal, width, wrap, drawn);
  return E00_OK;
}

int32_t kx::NominalLines::widest() const {
  int32_t most = 0;
  for (uint32_t i = 0; i < count; ++i) most = std::max(most, line[i].width);
  return most;
}

kx::NominalLines kx::nominalLabelLines(const DrawEnv* env, const FontInst& font, const char* text,
                                       int32_t width, uint16_t wrap) {
  NominalLines lines;
  if (!text) return lines;
  uint32_t kinds[kWrapMaxCharacters], order[kWrapMaxCharacters];
  WrapLineSize sizes[kNominalLineCapacity];
  uint32_t starts[kNominalLineCapacity], lengths[kNominalLineCapacity];
  WrapInfo info{.maxLines = kNominalLineCapacity,
                .lineCount = 0,
                .lineSizes = sizes,
                .textMode = kWrapUtf8Text,
                .lineLengths = lengths,
                .lineStarts = starts,
                .text = nullptr,
                .charClass = kinds,
                .charOrder = order,
                .charCount = 0};
  const TextSpan span = spanOf(text);
  classify(info, text, span);
  CharMetrics metrics[kWrapMaxCharacters];
  nominalMetrics(env, font, text, info.charCount, metrics);
  BreakWrapLines(info, metrics, absoluteWidth(width), wrap);
  // Characters to bytes.
  uint32_t offsets[kWrapMaxCharacters + 1];
  offsets[0] = 0;
  for (uint32_t i = 0; i < info.charCount; ++i)
    offsets[i + 1] = offsets[i] + uint32_t(std::max<size_t>(GetUtf8CharLength(text + offsets[i]), 1));
  lines.count = info.lineCount;
  for (uint32_t i = 0; i < info.lineCount; ++i) {
    const uint32_t first = std::min(starts[i], info.charCount);
    const uint32_t end = std::min(first + lengths[i], info.charCount);
    uint32_t length = offsets[end] - offsets[first];
    // The blanks that close a line belong to none, as those that open one.
    while (length > 0 && isBlank(text[offsets[first] + length - 1])) --length;
    lines.line[i] = {offsets[first], length, sizes[i].width};
  }
  return lines;
}

kx::String kx::joinedLines(const char* text, const NominalLines& lines) {
  String joined;
  for (uint32_t i = 0; i < lines.count; ++i) {
    if (i > 0) joined += '\n';
    joined.append(text + lines.line[i].offset, lines.line[i].length);
  }
  return joined;
}

int32_t kx::nominalWrappedWidth(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  return std::min(nominalLabelLines(env, font, text, width, 1).widest(), absoluteWidth(width));
}

kx::BrokenExtent kx::brokenLabelExtent(const DrawEnv* env, const FontInst& font, const char* text,
                                       int32_t width, uint16_t wrap) {
  BrokenExtent extent;
  if (!text) return extent;
  const int32_t limit = absoluteWidth(width);
  const NominalLines lines = nominalLabelLines(env, font, text, limit, wrap);
  for (uint32_t i = 0; i < lines.count; ++i) {
    const NominalLine& line = lines.line[i];
    const int32_t length = line.width <= limit
                               ? line.width
                               : faceReach(env, font, String(text + line.offset, line.length).c_str());
    extent.width = std::max(extent.width, length);
  }
  extent.lines = std::max<uint32_t>(lines.count, 1);
  extent.height = int32_t(extent.lines) * nominalLineHeight(env, font);
  return extent;
}

bool kx::staysOnOneLine(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  if (!text) return true;
  const TextSpan span = spanOf(text);
  const double em = nominalEm(env, font);
  LineState line;
  const char* p = text;
  for (uint32_t i = 0; i < span.characters; ++i, p += std::max<size_t>(GetUtf8CharLength(p), 1))
    line.add({em * characterAdvance(p) / 1000, 0, 0, 0, 0}, isBlank(*p));
  return line.width <= double(absoluteWidth(width));
}
