#include "draw/generic/word_breaks.h"

#include <algorithm>
#include <cstdlib>

#include "kxsdk/drawing.h"
#include "kxsdk/utf8.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

bool endsWord(char c) { return c == ' ' || c == '\t' || c == '\n'; }

using Fits = std::function<bool(std::string_view)>;

struct Measure {
  DrawEnv* env;
  const FontInst* font;
  int32_t width;

  // Whether the text stands on one line of the width, as the device measures a line.
  bool fits(std::string_view piece) const {
    const String text(piece);
    int32_t w = 0, h = 0;
    Get2DTextSize(env, font, text.c_str(), 0, 0, &w, &h);
    return w <= width;
  }
  // Whether no word of the text is wider than the width: the text wrapped at blanks stays within it.
  bool wrapsWithin(const char* text) const {
    int32_t w = 0, h = 0;
    Get2DTextSize(env, font, text, saturate<uint32_t>(width), 1, &w, &h);
    return w <= width;
  }
};

// Where the first piece of a word ends that fits the line: after the most characters that do, at least one.
size_t fittingEnd(const Fits& fits, std::string_view word) {
  Vector<size_t> ends;  // Where each character ends.
  for (size_t at = 0; at < word.size();) {
    at = std::min(word.size(), at + std::max<size_t>(GetUtf8CharLength(word.data() + at), 1));
    ends.push_back(at);
  }
  // By halves between a piece that fits (or the first character, which stands alone however wide) and the
  // whole word, which does not.
  size_t good = 0, bad = ends.size() - 1;
  while (bad - good > 1) {
    const size_t middle = good + (bad - good) / 2;
    (fits(word.substr(0, ends[middle])) ? good : bad) = middle;
  }
  return ends[good];
}

}  // namespace

String breakLongWords(DrawEnv* env, const FontInst* font, std::string_view text, int32_t width) {
  const Measure measure{env, font, std::abs(width)};
  if (!env || !font || measure.width == 0 || measure.wrapsWithin(String(text).c_str())) return String(text);
  return breakLongWords(text, [&](std::string_view piece) { return measure.fits(piece); });
}

String breakLongWords(std::string_view text, const Fits& fits) {
  String broken;
  for (size_t p = 0; p < text.size();) {
    if (endsWord(text[p])) {
      broken += text[p++];
      continue;
    }
    size_t end = p;
    while (end < text.size() && !endsWord(text[end])) ++end;
    std::string_view word = text.substr(p, end - p);
    while (!word.empty() && !fits(word)) {
      const size_t piece = fittingEnd(fits, word);
      broken.append(word.substr(0, piece));
      broken += '\n';
      word.remove_prefix(piece);
    }
    broken.append(word);
    p = end;
  }
  return broken;
}

}  // namespace kx
