/*
 * Builds a table of a polygon's edges, sorted by the line where they start, and answers for one
 * scanline after another where the active edges cross it, in ascending order for forEachSpan to
 * pair. The table and the crossings live in the canvas, so a second scanner overwrites those of
 * the first. The header's hit tests share crossingOf and scanLinesOf, so a change of rounding or
 * range reaches them as well.
 */
#include "draw/bitmap/canvas/polygon_scanner.h"

#include <algorithm>

namespace kx {

int32_t crossingOf(const PolygonEdge& edge, int line, CrossingRule rule) {
  const int64_t height = int64_t{edge.yb} - edge.ya;
  const int64_t width = int64_t{edge.xb} - edge.xa;
  const int64_t descent = int64_t{line} - edge.ya;
  if (rule == CrossingRule::HalfUp) {
    return truncate32(static_cast<double>(descent) * static_cast<double>(width) /
                          static_cast<double>(height) +
                      edge.xa + 0.5);
  }
  // Both factors are below 2^32, so the unsigned product and the added half fit.
  const uint64_t travelled = static_cast<uint64_t>(descent) * std::abs(width);
  const auto offset = static_cast<int64_t>((travelled + height / 2) / height);
  return wrap32(width < 0 ? edge.xa - offset : edge.xa + offset);
}

ScanLines scanLinesOf(int top, int bottom, int lines, VertexRule vertexRule) {
  ScanLines scan;
  scan.first = std::clamp(top, 0, lines - 1);
  scan.last = std::clamp(bottom, 0, lines - 1);
  scan.firstLineOfEnds = vertexRule == VertexRule::Halves ? (int64_t{scan.first} + scan.last) / 2 : bottom;
  return scan;
}

PolygonScanner::PolygonScanner(pxImage& im, std::span<const pxPoint> points, VertexRule vertexRule,
                               CrossingRule crossingRule, ScanAxis axis)
    : PolygonScanner(im, points, std::span<const size_t>(), vertexRule, crossingRule, axis) {}

PolygonScanner::PolygonScanner(pxImage& im, std::span<const pxPoint> points,
                               std::span<const size_t> contourEnds, VertexRule vertexRule,
                               CrossingRule crossingRule, ScanAxis axis)
    : edges_(im.polyEdges), crossings_(im.polyInts), crossingRule_(crossingRule) {
  edges_.clear();
  if (points.empty()) return;
  const auto oriented = [axis](pxPoint point) {
    return axis == ScanAxis::Rows ? point : pxPoint{point.y, point.x};
  };
  int top = oriented(points[0]).y, bottom = top;
  const size_t whole = points.size();
  const std::span<const size_t> ends = contourEnds.empty() ? std::span<const size_t>(&whole, 1) : contourEnds;
  size_t begin = 0;
  for (const size_t end : ends) {
    // Ends out of order or too large give short or empty contours: 4, 3, 9 over 7 points give
    // points 0 to 3, none, and 4 to 6.
    const size_t stop = std::clamp(end, begin, points.size());
    const std::span<const pxPoint> contour = points.subspan(begin, stop - begin);
    begin = stop;
    if (contour.empty()) continue;
    // Starting from the last corner closes the contour.
    pxPoint previous = oriented(contour.back());
    for (const pxPoint vertex : contour) {
      const pxPoint point = oriented(vertex);
      if (const std::optional<PolygonEdge> edge = scannedEdge(previous, point)) edges_.push_back(*edge);
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
      previous = point;
    }
  }
  std::sort(edges_.begin(), edges_.end(),
            [](const PolygonEdge& a, const PolygonEdge& b) { return a.ya < b.ya; });
  // An edge crosses a line at most once, so one slot for each suffices.
  if (crossings_.size() < edges_.size()) crossings_.resize(edges_.size());

  lines_ = scanLinesOf(top, bottom, axis == ScanAxis::Rows ? im.sy : im.sx, vertexRule);
}

int32_t PolygonScanner::crossing(const PolygonEdge& edge, int line) const {
  return crossingOf(edge, line, crossingRule_);
}

// Into pxCompareInt's order. A dense area chart crosses a line more often than the line has pixels: then
// counting beats comparing.
void PolygonScanner::sortCrossings(std::span<int32_t> crossings) {
  constexpr int64_t kPixelsPerCrossing = 8;
  const auto [least, most] = std::minmax_element(crossings.begin(), crossings.end());
  const int64_t first = *least, range = *most - first + 1;
  // Counting is kept to ranges of at most 8 pixels per crossing, which also bounds the tally: 100
  // crossings are counted up to a range of 800.
  if (range > kPixelsPerCrossing * std::ssize(crossings)) {
    return std::sort(crossings.begin(), crossings.end(),
                     [](int32_t a, int32_t b) { return pxCompareInt(a, b) < 0; });
  }
  tally_.assign(range, 0);
  for (const int32_t x : crossings) ++tally_[x - first];
  auto out = crossings.begin();
  for (int64_t offset = 0; offset < range; ++offset)
    out = std::fill_n(out, tally_[offset], wrap32(first + offset));
}

std::span<const int32_t> PolygonScanner::crossingsOf(int line) {
  while (activeEnd_ < edges_.size() && edges_[activeEnd_].ya <= line) ++activeEnd_;
  const bool endsCount = lines_.endsCount(line);
  size_t count = 0;
  for (size_t i = activeBegin_; i < activeEnd_; ++i) {
    const PolygonEdge edge = edges_[i];
    if (edge.yb < line) {
      // The first active edge, already visited in this pass, moves into the slot of the ended one,
      // and the window shrinks from the front. The ended edge is lost, so earlier lines cannot be
      // asked for again.
      edges_[i] = edges_[activeBegin_++];
    } else if (crossesAt(edge, line, endsCount)) {
      crossings_[count++] = crossing(edge, line);
    }
  }
  const std::span<int32_t> crossings(crossings_.data(), count);
  if (count > 2) {
    sortCrossings(crossings);
  } else if (count == 2 && pxCompareInt(crossings[0], crossings[1]) > 0) {
    std::swap(crossings[0], crossings[1]);
  }
  // A view of the canvas's scratch, overwritten by the next call.
  return crossings;
}

}  // namespace kx
