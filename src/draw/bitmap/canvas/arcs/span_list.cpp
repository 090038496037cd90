/*
 * Holds one row of a shape as sorted spans of columns and narrows it boundary by boundary. A row
 * starts as one solid span; combining it with an edge table's run cuts whole columns away and
 * weights those that the run covers. Coverage lies in one array by column, so cutting and
 * splitting edit just the spans, and an entry counts only while a span that is not solid lies over
 * it. Painting and counting judge a pixel alike, so the count matches what was painted.
 */
#include "draw/bitmap/canvas/arcs/span_list.h"

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/spans.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// A row of a ring segment seldom has more.
constexpr size_t kUsualSpans = 16;

// Rounds to the nearest step; a factor of kFullCoverage leaves the other factor as it is.
uint8_t product(int a, int b) { return wrap<uint8_t>((a * b + kFullCoverage / 2) / kFullCoverage); }

// The index of the first span that starts at or after x, once a span across x is split there.
size_t splitAt(pxSpanList& list, int x) {
  auto& spans = list.spans;
  size_t index = 0;
  while (index < spans.size() && spans[index].x1 < x) ++index;
  if (index == spans.size() || spans[index].x0 >= x) return index;
  // Coverage is kept by column, so a split moves none of it: 3..9 split at 5 becomes 3..4 and
  // 5..9, and the answer is the index of 5..9.
  const pxSpan rest{x, spans[index].x1, spans[index].solid};
  spans[index++].x1 = x - 1;
  spans.insert(spans.begin() + index, rest);
  return index;
}

// Cuts a..b out of the span at the index, which starts at or before b and ends at or after a. Answers the
// index of the next span that may reach into a..b.
size_t pxSpanCut(pxSpanList& list, size_t index, int a, int b) {
  auto& spans = list.spans;
  pxSpan& span = spans[index];
  if (span.x0 >= a && span.x1 <= b) {
    spans.erase(spans.begin() + index);
    return index;
  }
  if (span.x0 < a && span.x1 > b) {
    // The far part is copied and the near part shortened before the insert, which may move the
    // storage and leave the reference dangling.
    const pxSpan rest{b + 1, span.x1, span.solid};
    span.x1 = a - 1;
    spans.insert(spans.begin() + index + 1, rest);
    return index + 2;
  }
  if (span.x0 < a) {
    span.x1 = a - 1;
  } else {
    span.x0 = b + 1;
  }
  return index + 1;
}

// A solid span takes a coverage for each of its columns, all whole.
void pxSpanMakePixels(pxSpanList& list, pxSpan& span) {
  // The entries under a solid span may be left over from an earlier row, so they are filled before
  // anything reads them.
  std::fill_n(&list.coverage[span.x0 - list.first], span.x1 - span.x0 + 1, pxSpanPixel{kFullCoverage});
  span.solid = false;
}

void weigh(pxSpanList& list, pxSpan& span, const uint8_t* edge, Weight weight) {
  if (span.solid) pxSpanMakePixels(list, span);
  pxSpanPixel* const pixels = &list.coverage[span.x0 - list.first];
  const int count = span.x1 - span.x0 + 1;
  for (int i = 0; i < count; ++i) {
    switch (weight) {
      case Weight::Inside: pixels[i] = product(pixels[i], edge[i]); break;
      case Weight::Outside: pixels[i] = product(pixels[i], kFullCoverage - edge[i]); break;
      case Weight::Full: pixels[i] = kFullCoverage; break;
      case Weight::Unchanged: break;
    }
  }
}

}  // namespace

pxSpanList::pxSpanList(int firstColumn, int lastColumn)
    : first(firstColumn), last(lastColumn), coverage(lastColumn - firstColumn + 1) {
  spans.reserve(kUsualSpans);
}

void pxSpanListCut(pxSpanList& list, int a, int b) {
  // Keeps a reversed range from doubling columns: 5..2 on a span 0..9 would leave 0..4 and 3..9.
  if (b < a) return;
  size_t index = 0;
  while (index < list.spans.size() && list.spans[index].x1 < a) ++index;
  while (index < list.spans.size() && list.spans[index].x0 <= b) index = pxSpanCut(list, index, a, b);
}

void pxSpanListInvert(pxSpanList& list, int a, int b) {
  a = std::max(a, list.first);
  b = std::min(b, list.last);
  if (b < a) return;
  // The split at a comes first, since the one at b + 1 inserts behind it and leaves its index
  // right. Iterators are taken after both, as an insert can invalidate them.
  const auto first = static_cast<ptrdiff_t>(splitAt(list, a));
  const auto last = static_cast<ptrdiff_t>(splitAt(list, b + 1));
  const auto from = list.spans.begin() + first, to = list.spans.begin() + last;
  list.spare.assign(list.spans.begin(), from);
  int next = a;
  // Gaps become solid and solid spans become gaps: a solid 3..5 inverted over 0..9 leaves 0..2 and
  // 6..9. Spans with coverage stay listed, complemented in place.
  for (auto span = from; span != to; ++span) {
    if (next < span->x0) list.spare.push_back(pxSpanNewSolid(next, span->x0 - 1));
    next = span->x1 + 1;
    if (span->solid) continue;
    for (int at = span->x0 - list.first; at < next - list.first; ++at) list.coverage[at] ^= kFullCoverage;
    list.spare.push_back(*span);
  }
  if (next <= b) list.spare.push_back(pxSpanNewSolid(next, b));
  list.spare.insert(list.spare.end(), to, list.spans.end());
  list.spans.swap(list.spare);
}

Result pxSpanListCombine(pxSpanList& list, const pxEdgeTable& table, Side side, int y, int lo, int hi,
                         int shift, Weight weight) {
  if (!table.holdsRow(y)) return E00_INVALID_PARAMETER;
  const pxEdgeRun run = table.run(side, y);
  const int x0 = run.x0 - shift, x1 = run.x1 - shift;
  if (list.spans.empty() || run.isEmpty() || hi < std::max(lo, x0) || x1 < lo) return E00_OK;
  // For a solid row 0..20, a run at 5..7, lo 0 and hi 12, the cuts take 0..4 and 8..12, the run
  // weights 5..7, and 13..20 stays solid.
  pxSpanListCut(list, lo, x0 - 1);
  pxSpanListCut(list, x1 + 1, hi);
  const size_t from = splitAt(list, x0), to = splitAt(list, std::min(x1, hi) + 1);
  for (size_t i = from; i < to; ++i) {
    pxSpan& span = list.spans[i];
    weigh(list, span, run.coverage + (span.x0 - x0), weight);
  }
  return E00_OK;
}

Result pxSpanListKeepRight(pxSpanList& list, const pxEdgeTable& table, Side side, int y, int shift,
                           Weight weight) {
  const pxEdgeRun run = table.run(side, y);
  // With lo at or before the first column, a run wholly right of the list empties it.
  return pxSpanListCombine(list, table, side, y, std::min(list.first, run.x0 - shift), run.x1 - shift, shift,
                           weight);
}

Result pxSpanListKeepLeft(pxSpanList& list, const pxEdgeTable& table, Side side, int y, int shift,
                          Weight weight) {
  const pxEdgeRun run = table.run(side, y);
  return pxSpanListCombine(list, table, side, y, run.x0 - shift, std::max(list.last, run.x1 - shift), shift,
                           weight);
}

// A row outside the table is not clipped by it.
void keepInside(pxSpanList& list, const pxEdgeTable& table, int y, Weight weight) {
  pxSpanListKeepRight(list, table, Side::Left, y, 0, weight);
  pxSpanListKeepLeft(list, table, Side::Right, y, 0, weight);
}

void cutEllipse(pxSpanList& list, const pxEdgeTable& ellipse, int y, int dx) {
  const pxEdgeRun left = ellipse.run(Side::Left, y), right = ellipse.run(Side::Right, y);
  // The left boundary cuts up to column dx - 1 and the right one from dx on. With dx 10 and runs
  // at -8..-7 and 7..8, columns 4..16 go, and 2..3 and 17..18 are weighted.
  pxSpanListCombine(list, ellipse, Side::Left, y, left.x0 + dx, dx - 1, -dx, Weight::Outside);
  pxSpanListCombine(list, ellipse, Side::Right, y, dx, right.x1 + dx, -dx, Weight::Outside);
}

void pxSpanListDraw(pxImage& canvas, const pxSpanList& list, int dx, int row, pxColor color) {
  for (const pxSpan& span : list.spans) {
    if (span.solid) {
      pxImageHLine(canvas, span.x0 + dx, span.x1 + dx, row, color);
      continue;
    }
    for (int x = span.x0; x <= span.x1; ++x) {
      const int coverage = list.coverage[x - list.first];
      if (coverage != 0) pxImageSetPixelAlpha(canvas, x + dx, row, color, kFullCoverage - coverage);
    }
  }
}

TableArea visiblePart(const Rect& clip, const pxEllipse& centre, TableArea area) {
  // Table rows count upwards and canvas rows downwards, so the clip's bottom gives the lowest row:
  // centre row 100 and clip rows 0..149 give -49..100. The subtraction is made in 64 bits and then
  // saturated, so far-off centres do not overflow.
  const auto minus = [](int64_t a, int b) { return saturate<int>(a - b); };
  return {
      std::max(area.left, minus(clip.left, centre.cx)), std::min(area.right, minus(clip.right, centre.cx)),
      std::max(area.bottom, minus(centre.cy, clip.bottom)), std::min(area.top, minus(centre.cy, clip.top))};
}

pxSpanListPainted pxSpanListPaintedTo(const pxSpanList& list, int column) {
  pxSpanListPainted painted{0, false};
  for (const pxSpan& span : list.spans) {
    if (span.x0 > column) break;
    // Counts stop short of the column itself: for a solid 2..5 and column 4, before grows by 2 and
    // at becomes true.
    const int last = std::min(span.x1, column - 1);
    if (span.solid) {
      painted.before += uint64_t(std::max(last - span.x0 + 1, 0));
      painted.at = painted.at || span.x1 >= column;
      continue;
    }
    for (int at = span.x0; at <= last; ++at) painted.before += list.coverage[at - list.first] != 0;
    if (span.x1 >= column) painted.at = list.coverage[column - list.first] != 0;
  }
  return painted;
}

}  // namespace kx
