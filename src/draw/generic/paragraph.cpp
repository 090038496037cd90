#include "draw/generic/paragraph.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "draw/generic/wrap.h"
#include "draw/nominal_text.h"
#include "kxsdk/drawing.h"
#include "kxsdk/utf8.h"

namespace kx {
namespace {

ParagraphLine measured(DrawEnv& env, const FontInst& font, String text) {
  uint16_t w = 10000, h = 10000;
  GetStringDimensions(&env, &font, text.c_str(), &w, &h);
  return {std::move(text), w, h};
}

// Where a line is full is decided on the nominal measure of the text that every device shares, so that
// every device puts the same characters on each line; each line is then measured by the device.
int32_t nominalWidth(const DrawEnv& env, const FontInst& font, const String& text) {
  return nominalTextExtent(&env, font, text.c_str()).width;
}

}  // namespace

Vector<ParagraphLine> layOutParagraph(DrawEnv& env, const FontInst& font, const char* text, int32_t width,
                                      int maxLines) {
  Vector<ParagraphLine> lines;
  if (!text || !*text || maxLines < 1) return lines;
  const int32_t W = std::abs(width);
  if (!ContainsNewLine(text) && nominalWidth(env, font, String(text)) <= W) {
    lines.push_back(measured(env, font, String(text)));
    return lines;
  }
  const std::string_view all(text);
  size_t i = 0;
  String U;
  Vector<size_t> starts;  // Byte offset in U of each character.
  const auto endLine = [&](String V) {
    lines.push_back(measured(env, font, std::move(V)));
    U.clear();
    starts.clear();
  };
  while (i < all.size() && std::ssize(lines) < maxLines) {
    if (all[i] == '\n') {
      // A line feed ends its line and is not drawn.
      endLine(U);
      ++i;
      continue;
    }
    const size_t length = std::max<size_t>(1, GetUtf8CharLength(text + i));
    starts.push_back(U.size());
    U.append(all.substr(i, length));
    if (starts.size() > 1 && nominalWidth(env, font, U) > W) {
      // Full: the newest character, at byte k of U, starts the next line.
      const size_t k = starts.back();
      size_t keep = k;
      if (lines.empty()) {
        // The first line gives its last word to the next when that word fits there with the character that
        // did not fit; a line that is full at a blank keeps its words.
        const size_t space = U.rfind(' ', k);
        if (space != String::npos && space != 0 && space != k &&
            nominalWidth(env, font, U.substr(space + 1)) <= W) {
          i -= k - (space + 1);
          keep = space + 1;
        }
      }
      endLine(U.substr(0, keep));
      continue;
    }
    i += length;
  }
  if (!U.empty() && std::ssize(lines) < maxLines) lines.push_back(measured(env, font, U));
  return lines;
}

Point paragraphLineStart(const FontInst& font, const Rect& r, const ParagraphLine& line, size_t index,
                         int32_t lineHeight) {
  int32_t x = r.left;
  if (font.hAlign == KX_TEXT_CENTER) x = (r.left + r.right) / 2 - line.width / 2;
  if (font.hAlign == KX_TEXT_RIGHT) x = r.right - line.width;
  const int32_t step = std::max(line.height, lineHeight);
  return {x, r.top + static_cast<int32_t>(index + 1) * step};
}

}  // namespace kx
