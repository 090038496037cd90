#include "draw/bitmap/canvas/arcs/span_list.h"

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/spans.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// A row of a ring segment seldom has more.
constexpr size_t kUsualSpans = 16;

uint8_t product(int a, int b) { return wrap<uint8_t>((a * b + kFullCoverage / 2) / kFullCoverage); }

}  // namespace

pxSpanList::pxSpanList(int first, int last) : first_(first), last_(last), coverage_(last - first + 1) {
  spans_.reserve(kUsualSpans);
}

void pxSpanList::fill() {
  spans_.clear();
  spans_.push_back({first_, last_, true});
}

size_t pxSpanList::splitAt(int x) {
  size_t index = 0;
  while (index < spans_.size() && spans_[index].x1 < x) ++index;
  if (index == spans_.size() || spans_[index].x0 >= x) return index;
  const pxSpan rest{x, spans_[index].x1, spans_[index].solid};
  spans_[index++].x1 = x - 1;
  spans_.insert(spans_.begin() + index, rest);
  return index;
}

void pxSpanList::cut(int a, int b) {
  if (b < a) return;
  const size_t from = splitAt(a);
  size_t to = from;
  while (to < spans_.size() && spans_[to].x1 <= b) ++to;
  if (to < spans_.size()) spans_[to].x0 = std::max(spans_[to].x0, b + 1);
  spans_.erase(spans_.begin() + from, spans_.begin() + to);
}

void pxSpanList::invert() {
  spare_.clear();
  int next = first_;
  for (const pxSpan& span : spans_) {
    if (next < span.x0) spare_.push_back({next, span.x0 - 1, true});
    next = span.x1 + 1;
    if (span.solid) continue;
    for (int at = span.x0 - first_; at < next - first_; ++at) coverage_[at] ^= kFullCoverage;
    spare_.push_back(span);
  }
  if (next <= last_) spare_.push_back({next, last_, true});
  spans_.swap(spare_);
}

void pxSpanList::weigh(pxSpan& span, const uint8_t* edge, Weight weight) {
  uint8_t* const pixels = &coverage_[span.x0 - first_];
  const int count = span.x1 - span.x0 + 1;
  const bool wasSolid = std::exchange(span.solid, false);
  for (int i = 0; i < count; ++i) {
    const uint8_t old = wasSolid ? kFullCoverage : pixels[i];
    switch (weight) {
      case Weight::Inside: pixels[i] = product(old, edge[i]); break;
      case Weight::Outside: pixels[i] = product(old, kFullCoverage - edge[i]); break;
      case Weight::Full: pixels[i] = kFullCoverage; break;
      case Weight::Unchanged: pixels[i] = old; break;
    }
  }
}

void pxSpanList::combine(const pxEdgeRun& run, int lo, int hi, int dx, Weight weight) {
  const int x0 = run.x0 + dx, x1 = run.x1 + dx;
  if (spans_.empty() || run.isEmpty() || hi < std::max(lo, x0) || x1 < lo) return;
  cut(lo, x0 - 1);
  cut(x1 + 1, hi);
  const size_t from = splitAt(x0), to = splitAt(std::min(x1, hi) + 1);
  for (size_t i = from; i < to; ++i) weigh(spans_[i], run.coverage + (spans_[i].x0 - x0), weight);
}

void pxSpanList::keepRight(const pxEdgeRun& run, int dx, Weight weight) {
  combine(run, std::min(first_, run.x0 + dx), run.x1 + dx, dx, weight);
}

void pxSpanList::keepLeft(const pxEdgeRun& run, int dx, Weight weight) {
  combine(run, run.x0 + dx, std::max(last_, run.x1 + dx), dx, weight);
}

void pxSpanList::keepInside(const pxEdgeTable& table, int y, Weight weight) {
  keepRight(table.run(Side::Left, y), 0, weight);
  keepLeft(table.run(Side::Right, y), 0, weight);
}

void pxSpanList::cutEllipse(const pxEdgeTable& ellipse, int y, int dx) {
  const pxEdgeRun left = ellipse.run(Side::Left, y), right = ellipse.run(Side::Right, y);
  combine(left, left.x0 + dx, dx - 1, dx, Weight::Outside);
  combine(right, dx, right.x1 + dx, dx, Weight::Outside);
}

void pxSpanList::draw(pxImage& canvas, int dx, int row, pxColor color) const {
  for (const pxSpan& span : spans_) {
    if (span.solid) {
      pxImageHLine(canvas, span.x0 + dx, span.x1 + dx, row, color);
      continue;
    }
    for (int x = span.x0; x <= span.x1; ++x) {
      const int coverage = coverage_[x - first_];
      if (coverage != 0) pxImageSetPixelAlpha(canvas, x + dx, row, color, kFullCoverage - coverage);
    }
  }
}

TableArea visiblePart(const pxImage& canvas, const pxEllipse& centre, TableArea area) {
  const auto minus = [](int64_t a, int b) { return saturate<int>(a - b); };
  return {
      std::max(area.left, minus(canvas.cx1, centre.cx)), std::min(area.right, minus(canvas.cx2, centre.cx)),
      std::max(area.bottom, minus(centre.cy, canvas.cy2)), std::min(area.top, minus(centre.cy, canvas.cy1))};
}

}  // namespace kx
