// Long series and group labels, cut after a number of characters and ended with a suffix.
#include <algorithm>
#include <cstring>

#include "graph/graph.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/utf8.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

using namespace kx;

namespace {

constexpr uint16_t kShortestLabel = 1;
constexpr uint16_t kLongestLabel = 256;

void setTruncation(LabelTruncation& truncation, uint16_t length, const char* suffix) {
  truncation.length = std::clamp(length, kShortestLabel, kLongestLabel);
  if (suffix) copyText(truncation.suffix, suffix);
  truncation.cutForPlot = 0;  // a length set stands for the next layout too
}

void getTruncation(const LabelTruncation& truncation, uint16_t* length, char* suffix) {
  if (length) *length = truncation.length;
  if (suffix) copyText({suffix, sizeof truncation.suffix}, fieldText(truncation.suffix));
}

}  // namespace

void TruncateString(uint16_t length, char* text, const char* suffix) {
  if (!text) return;
  const std::string_view ending = textOrEmpty(suffix);
  if (std::strlen(text) <= length + ending.size()) return;
  const char* cut = text;
  for (int kept = 0; kept < length && *cut; ++kept) cut = NextUtf8Char(cut);
  if (!*cut) return;
  // A cut within a number would leave another number ("11130000..." of "1113000000.5"): it moves out of
  // the number, and before the blanks that would stand before the suffix.
  const std::string_view whole(text);
  const size_t at = cutOutsideNumbers(whole, static_cast<size_t>(cut - text));
  if (at == whole.size()) return;

  constexpr size_t kLongestText = KX_TEXT_SIZE - 1;
  // A suffix after a whole number stands a blank apart from it, so that it does not read as more of it.
  const size_t blank = markApart(whole.substr(0, at), ending) ? 1 : 0;
  if (at + blank + ending.size() <= kLongestText) {
    // The text is cut in its own buffer, which holds no more than the text: where the cut moved past a
    // number and its suffix would end beyond the text's end, the text stays whole, no longer than its cut.
    if (at + blank + ending.size() > whole.size()) return;
    if (blank) text[at] = ' ';
    if (!ending.empty()) std::memmove(text + at + blank, ending.data(), ending.size());
    text[at + blank + ending.size()] = '\0';
  } else {
    text[cutAtCharacter({text, at}, kLongestText).size()] = '\0';
  }
}

void GetSeriesLabelTruncation(GraphPtr graph, uint16_t* length, char* suffix) {
  if (graph) getTruncation(graph->look.seriesTruncation, length, suffix);
}

void GetGroupLabelTruncation(GraphPtr graph, uint16_t* length, char* suffix) {
  if (graph) getTruncation(graph->look.groupTruncation, length, suffix);
}

void SetSeriesLabelTruncation(GraphPtr graph, uint16_t length, const char* suffix) {
  if (graph) setTruncation(graph->look.seriesTruncation, length, suffix);
}

void SetGroupLabelTruncation(GraphPtr graph, uint16_t length, const char* suffix) {
  if (graph) setTruncation(graph->look.groupTruncation, length, suffix);
}
