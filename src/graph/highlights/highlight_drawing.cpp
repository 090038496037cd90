// Labels that a host draws itself, in the look that their highlight records give them.
#include <optional>
#include <string_view>

#include "graph/device_binding.h"
#include "graph/graph.h"
#include "graph/highlights/highlights.h"
#include "kxsdk/drawing.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr size_t kLongestParagraph = 255;
constexpr int16_t kNoWidthYet = -16000;

// The font with the record's size, style and area colour, or nothing when the element has no record.
std::optional<OwnedFont> adjustedFont(GraphPtr graph, const FontInst* font, ElementId element) {
  // Callers take the empty result as a sign to draw with the font they were given.
  HiLiteItem* record = graph && font ? findHighlight(*graph, element) : nullptr;
  if (!record) return std::nullopt;
  // Works on a copy, so the host's font keeps its own size, style and colour.
  std::optional<OwnedFont> adjusted(std::in_place, *font);
  adjusted->size = static_cast<int16_t>(-record->nFontSize);
  adjusted->style = record->nShape;
  if (record->pArea) copyLook(adjusted->color, record->pArea->color);
  return adjusted;
}

// Visits empty lines too. Since start may equal the size, "a\n" gives "a" and then an empty line,
// and an empty text gives one empty line. After the last line, start is the size plus one, which
// ends the loop.
template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DrawHighLightedLabel(DrawEnv* env, GraphPtr graph, FontInst* font, const Box* box, const char* text,
                              int16_t objectId, int16_t series, int16_t group) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  const auto adjusted = adjustedFont(graph, font, {objectId, series, group});
  return DrawLabel(env, adjusted ? &*adjusted : font, box, text, static_cast<uint16_t>(objectId), series,
                   group, nullptr, 0);
}

KxResult DrawHLPara(DrawEnv* env, GraphPtr graph, FontInst* font, AreaInst* area, LineInst* line,
                    const Box* box, const char* text, int16_t objectId, int16_t series, int16_t group) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  const auto adjusted = adjustedFont(graph, font, {objectId, series, group});
  // Without a record or a box, the text goes on as it came, neither cut nor fitted.
  if (!adjusted || !box) {
    return DrawPara(env, font, area, line, box, text, static_cast<uint16_t>(objectId), series, group, nullptr,
                    0);
  }
  char cut[kLongestParagraph + 1];
  copyText(cut, cutAtCharacter(textOrEmpty(text), kLongestParagraph));
  int16_t widest = kNoWidthYet, lineHeight = 0, lineCount = 0;
  forEachLine(cut, [&](std::string_view one) {
    // A line is never longer than the cut text it comes from, so a buffer of the same size always
    // holds it.
    char part[kLongestParagraph + 1];
    copyText(part, one);
    int16_t width = 0, height = 0;
    Get1LabelDimensions(env, part, &*adjusted, &width, &height);
    widest = std::max(widest, width);
    // The last line's height stands for all of them: three lines, the last 200 high, make a
    // paragraph of 600.
    lineHeight = height;
    ++lineCount;
  });
  // No line has any width, so there is nothing to draw, and this counts as success.
  if (widest < 1) return 0;
  Box fitted = *box;
  FitRectangleToText(&*adjusted, &fitted, static_cast<uint16_t>(widest),
                     static_cast<uint16_t>(lineHeight * lineCount));
  return DrawPara(env, &*adjusted, area, line, &fitted, cut, static_cast<uint16_t>(objectId), series, group,
                  nullptr, 0);
}

// The lines are drawn as no object, so that they leave no detection nodes.
KxResult DrawHLMetaPara(DrawEnv* env, GraphPtr graph, FontInst* font, const Box* box,
                        const char* const* lines, int16_t objectId, int16_t first, int16_t series,
                        int16_t group, int16_t, int16_t, int16_t count) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!box || !lines || count <= 0) return 0;
  const auto adjusted = adjustedFont(graph, font, {objectId, series, group});
  const FontInst* shown = adjusted ? &*adjusted : font;
  // The box is shared out evenly, with y growing upwards. The division drops the remainder: a
  // height of 1000 for three lines gives bands of 333 and leaves 1 at the bottom.
  const int16_t band = static_cast<int16_t>((box->top - box->bottom) / count);
  for (int16_t i = 0; i < count; ++i) {
    const char* one = lines[first + i];
    // A null ends the list early, while an empty text only leaves its place blank, because places
    // follow from i and not from the lines drawn.
    if (!one) break;
    if (!*one) continue;
    Box place = *box;
    // The record's font need not suit the even bands, so its lines are stacked from the top by
    // their own measured height: at a height of 200, the third line starts 400 below the top.
    if (adjusted) {
      int16_t width = 0, height = 0;
      Get1LabelDimensions(env, one, shown, &width, &height);
      place.top = static_cast<int16_t>(box->top - i * height);
      place.bottom = static_cast<int16_t>(place.top - height);
      FitRectangleToText(shown, &place, static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    } else {
      place.top = static_cast<int16_t>(box->top - i * band);
      place.bottom = static_cast<int16_t>(place.top - band);
    }
    // A result other than 0 stops the loop at once; the lines before it stay drawn.
    if (const KxResult result = DrawLabel(env, shown, &place, one, KX_OBJ_NONE,
                                          static_cast<int16_t>(-4 - first), group, nullptr, 0)) {
      return result;
    }
  }
  return 0;
}

// Only a negative sizeLimit is a limit here, and its magnitude is the largest size allowed. With
// -500, a size of 700 becomes 500 and the answer is 1, while 500 stays and the answer is 0.
uint16_t DoFontSizeLimit(int16_t* size, const FontInst* font) {
  if (!size || !font || font->sizeLimit >= 0 || *size <= -font->sizeLimit) return 0;
  *size = static_cast<int16_t>(-font->sizeLimit);
  return 1;
}
