// A label wrapped over a few lines inside a width, with "..." when the lines run out.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/utf8.h"
#include "runtime/memory.h"
#include "runtime/number_text.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

int16_t widthOf(DrawEnv* env, const FontInst* font, const char* text) {
  int16_t width = 16000, height = 16000;
  Get1LabelDimensions(env, text, font, &width, &height);
  return width;
}

struct Wrapped {
  String text;  // The lines, each but the last followed by a line feed.
  int lines = 1;
  bool cut = false;  // The lines ran out before the text did.
};

// Where a line break before byte `at` of the text would fall once it is moved out of a number written
// there: before the number's word (its signs and brackets with it) where the break would split it, so that
// "12.5 MW" is never read as "12" and ".5 MW"; `at` itself where it splits none. Answers `lineStart` where
// the number's word starts the line, and no break keeps it whole.
size_t breakOutsideNumbers(std::string_view text, const Vector<bool>& inNumber, size_t lineStart, size_t at) {
  if (at == 0 || at >= text.size()) return at;
  size_t start = at;
  while (start < text.size() && !inNumber[start] && standsAgainstANumber(text[start])) ++start;
  if (start >= text.size() || !inNumber[start]) return at;
  while (start > 0 && inNumber[start - 1]) --start;
  const size_t word = numberWordStart(text, start);
  if (word >= at) return at;
  return std::max(word, lineStart);
}

// Walks the text by whole characters, breaking a line before the character that makes it wider than
// `widthLimit`. On the first line only, the break moves back behind a space when the rest fits by itself;
// a break that would split a number moves back before the number (breakOutsideNumbers), unless the number
// starts its line and is wider than it: that breaks where the line is full. With `stopAtLimit` no line
// beyond `lineLimit` is started.
Wrapped wrapText(DrawEnv* env, const FontInst* font, const char* text, int widthLimit, int lineLimit,
                 bool stopAtLimit) {
  Wrapped out;
  String line;
  const std::string_view whole(text);
  const Vector<bool> inNumber = numberCharacters(whole);
  const char* at = text;
  while (*at && out.lines <= lineLimit) {
    const char* next = NextUtf8Char(at);
    if (!next || next <= at) break;
    const size_t before = line.size();
    line.append(at, next);
    if (widthOf(env, font, line.c_str()) <= widthLimit || before == 0) {
      at = next;
      continue;
    }
    // Too wide: the character at `at` starts the next line, unless a space lets a word move down whole.
    size_t keep = before;
    if (out.lines == 1) {
      const size_t space = line.rfind(' ', line.size() - 1);
      if (space != String::npos && space != 0 && space + 1 < line.size() &&
          widthOf(env, font, line.c_str() + space + 1) <= widthLimit) {
        keep = space + 1;
        at = text + (at - text) - (before - keep);
      }
    }
    // The last line that the limit allows ends in dots, which the cut moves out of a number itself.
    if (keep == before && !(stopAtLimit && out.lines == lineLimit)) {
      const size_t lineStart = size_t(at - text) - before;
      const size_t cut = breakOutsideNumbers(whole, inNumber, lineStart, size_t(at - text));
      // A number wider than a whole line, which no break keeps whole, breaks where the line is full.
      if (cut != lineStart) {
        keep = cut - lineStart;
        at = text + cut;
      }
    }
    line.resize(keep);
    out.text += line;
    line.clear();
    if (stopAtLimit && out.lines == lineLimit) {
      out.cut = true;
      ++out.lines;
      break;
    }
    out.text += '\n';
    ++out.lines;
  }
  out.text += line;
  if (*at && out.lines > lineLimit) out.cut = true;
  out.lines = std::min(out.lines, lineLimit);
  return out;
}

// The last three printable single-byte characters become dots; the first character is left alone. Answers
// where the first dot stands, the end of the text where none does.
size_t endInEllipsis(String& text) {
  int dots = 0;
  size_t first = text.size();
  for (size_t i = text.size(); i-- > 1 && dots < 3;) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c <= 127) {
      text[i] = '.';
      first = i;
      ++dots;
    }
  }
  return first;
}

// The lines of `text` that ran out, ended with dots where `dotted`: where they end within a number of the
// text, with more of its digits left out ("Freight 1,250,000 t" in lines ending "250,0", whose dots read
// "25..."), they end before that number and the blanks and line breaks before it, so that no part of a number
// stands for it, and the dots follow there; nothing is left where nothing stands before the number's word.
String endOutsideNumbers(const char* text, const String& wrapped, bool dotted) {
  String shown = wrapped;
  const size_t end = dotted ? endInEllipsis(shown) : shown.size();
  // The wrapped lines are the text with line feeds put in: where each of their bytes stands in the text.
  const std::string_view whole(text);
  Vector<size_t> from(wrapped.size() + 1, whole.size());
  size_t j = 0;
  for (size_t i = 0; i < wrapped.size(); ++i) {
    from[i] = j;
    if (j < whole.size() && wrapped[i] == whole[j]) ++j;
  }
  from[wrapped.size()] = j;
  const Vector<bool> inNumber = numberCharacters(whole);
  const size_t at = from[end];
  if (at == 0 || at >= whole.size() || !inNumber[at]) return shown;
  size_t start = at;
  while (start > 0 && inNumber[start - 1]) --start;
  // Within the number, or between it and a sign or bracket written against it ("(..." of "(211,000").
  if (numberWordStart(whole, start) >= at) return shown;
  size_t kept = end;
  while (kept > 0 && from[kept - 1] >= start) --kept;
  // A sign or a bracket written against the number goes with it, to the blank before its word.
  while (kept > 0 && standsAgainstANumber(wrapped[kept - 1])) --kept;
  while (kept > 0 && (wrapped[kept - 1] == ' ' || wrapped[kept - 1] == '\n')) --kept;
  if (kept == 0) return String();
  return wrapped.substr(0, kept) + (dotted ? "..." : "");
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult CalcMultiLineLabelInfo(DrawEnv* env, const FontInst* font, const char* text, int16_t widthLimit,
                                int16_t lineLimit, uint16_t* lines, uint16_t* width) try {
  if (!env || !font || !text) return E00_INVALID_NULL_ARG;
  const int limit = std::max<int>(lineLimit, 1);
  const int16_t whole = widthOf(env, font, text);
  uint16_t count = 1, taken = static_cast<uint16_t>(std::max<int16_t>(whole, 0));
  if (whole > widthLimit) {
    count = static_cast<uint16_t>(wrapText(env, font, text, widthLimit, limit, false).lines);
    taken = static_cast<uint16_t>(widthLimit);
  }
  if (lines) *lines = count;
  if (width) *width = taken;
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DrawMultiLineLabel(DrawEnv* env, const FontInst* font, Box* box, const char* text, uint16_t object,
                            uint16_t series, uint16_t group, int16_t lineLimit, uint16_t* lines) try {
  if (!env || !font || !box || !text) return E00_INVALID_NULL_ARG;
  const int limit = std::max<int>(lineLimit, 1);
  const int boxWidth = std::abs(box->right - box->left);
  int16_t width = 16000, height = 16000;
  Get1LabelDimensions(env, text, font, &width, &height);
  uint16_t count = 1;
  KxResult r;
  if (width > boxWidth) {
    Wrapped wrapped = wrapText(env, font, text, boxWidth, limit, true);
    const int16_t advance = truncate16(std::abs(font->size) * 1.6);
    box->bottom = truncate16(box->bottom - double(advance) * (wrapped.lines - 1));
    if (wrapped.cut) wrapped.text = endOutsideNumbers(text, wrapped.text, wrapped.text.size() > 8);
    count = static_cast<uint16_t>(wrapped.lines);
    r = DrawPara(env, font, nullptr, nullptr, box, wrapped.text.c_str(), object, wrap16(series),
                 wrap16(group), nullptr, 0);
  } else {
    box->bottom = std::min<int16_t>(box->bottom, truncate16(double(box->top) - height - 30));
    r = DrawPara(env, font, nullptr, nullptr, box, text, object, wrap16(series), wrap16(group), nullptr, 0);
  }
  if (lines) *lines = count;
  return r;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
