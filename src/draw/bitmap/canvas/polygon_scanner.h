// Turns a polygon into the spans of its scanlines, by the even-odd rule.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

enum class ScanAxis { Rows, Columns };

// Which edges a scanline through a vertex crosses. Both rules fill a convex polygon's first and last line.
enum class VertexRule {
  Halves,    // those that start there in the first half of the range, those that end there in the second
  LastLine,  // those that start there, but on the polygon's last line those that end there
};

enum class CrossingRule {
  HalfUp,         // x + 0.5, truncated
  AwayFromStart,  // to the nearest, with halves away from the x of the edge's start
};

// The rules by which a fill scans a polygon: an opaque fill by halves, a blended one by its last line.
struct ScanRules {
  VertexRule vertex;
  CrossingRule crossing;
};
inline constexpr ScanRules kOpaqueFillScan{VertexRule::Halves, CrossingRule::HalfUp};
inline constexpr ScanRules kBlendedFillScan{VertexRule::LastLine, CrossingRule::AwayFromStart};

// The order of a scanline's crossings, ascending: first minus second, wide enough not to overflow.
constexpr int64_t pxCompareInt(int32_t first, int32_t second) { return int64_t{first} - second; }

// The lines that a scan covers: the polygon's extent on the scan axis, from `top` to `bottom`, clamped to a
// canvas `lines` long, and the line from which a vertex counts with the edge that ends in it.
struct ScanLines {
  int first = 0, last = -1;
  int64_t firstLineOfEnds = 0;
  bool endsCount(int line) const { return line >= firstLineOfEnds; }
};
ScanLines scanLinesOf(int top, int bottom, int lines, VertexRule vertexRule);

// The edge between two corners, its first end the one with the smaller y; none for a level edge, which no
// scanline crosses.
constexpr std::optional<PolygonEdge> scannedEdge(pxPoint from, pxPoint to) {
  if (from.y < to.y) return PolygonEdge{from.x, from.y, to.x, to.y};
  if (from.y > to.y) return PolygonEdge{to.x, to.y, from.x, from.y};
  return std::nullopt;
}

// Whether a scanline through one of an edge's ends crosses the edge: where ends count, the edge that ends
// on the line does and the one that starts there does not; elsewhere the other way round.
constexpr bool crossesAt(const PolygonEdge& edge, int line, bool endsCount) {
  return line != (endsCount ? edge.ya : edge.yb);
}

// Where the edge crosses the scanline.
int32_t crossingOf(const PolygonEdge& edge, int line, CrossingRule rule);

// For columns, x and y exchange roles throughout. It works in the canvas's scratch: one at a time.
class PolygonScanner {
 public:
  PolygonScanner(pxImage& im, std::span<const pxPoint> points, VertexRule vertexRule,
                 CrossingRule crossingRule, ScanAxis axis = ScanAxis::Rows);
  // A polygon of several closed contours, scanned together: contour i ends before point contourEnds[i].
  PolygonScanner(pxImage& im, std::span<const pxPoint> points, std::span<const size_t> contourEnds,
                 VertexRule vertexRule, CrossingRule crossingRule, ScanAxis axis = ScanAxis::Rows);

  // The polygon's extent on the scan axis, clamped to the canvas.
  int firstLine() const { return lines_.first; }
  int lastLine() const { return lines_.last; }

  // Calls draw(from, to) for each span of the line, left to right. Lines must be asked for in rising order.
  template <class Draw>
  void forEachSpan(int line, Draw draw) {
    const std::span<const int32_t> crossings = crossingsOf(line);
    for (size_t i = 1; i < crossings.size(); i += 2) draw(crossings[i - 1], crossings[i]);
  }

 private:
  std::span<const int32_t> crossingsOf(int line);
  void sortCrossings(std::span<int32_t> crossings);
  int32_t crossing(const PolygonEdge& edge, int line) const;

  // Sorted by their start: first those passed, then the active ones, then those not yet reached.
  Vector<PolygonEdge>& edges_;
  size_t activeBegin_ = 0, activeEnd_ = 0;
  Vector<int32_t>& crossings_;
  Vector<uint32_t> tally_;  // how often each pixel is crossed
  CrossingRule crossingRule_;
  ScanLines lines_;
};

// How the crossings of a row lie about a pixel of it. The row's spans pair its crossings in ascending order,
// first with second and so on: the pixel lies in one when an odd number of crossings lies left of it and
// another follows, or when a span starts at it.
struct CrossingsAbout {
  int x;
  size_t crossings = 0, left = 0, at = 0;

  void add(int32_t crossing) {
    ++crossings;
    left += crossing < x;
    at += crossing == x;
  }
  bool inSpan() const { return left % 2 == 1 ? left < crossings : at > 0 && left + 1 < crossings; }
};

// The rows from a polygon's top to its bottom.
struct RowExtent {
  int top, bottom;
};
// Calls crossed(edge, crossing) for each edge of the polygon of `count` corners, corner i being cornerAt(i),
// that meets row y, ends included, with where it crosses the row by `rule`, and answers the polygon's rows,
// none (the top below the bottom) for a polygon of no corners.
// The hit tests ask it for one row in one pass over the corners, with no memory; the fill's scanner keeps a
// table of the edges that meet each row in turn, which crossesAt and crossingOf serve alike.
template <class CornerAt, class Crossed>
RowExtent pxRowCrossings(size_t count, CornerAt cornerAt, int y, CrossingRule rule, Crossed crossed) {
  if (count == 0) return {0, -1};
  pxPoint previous = cornerAt(count - 1);
  RowExtent extent{previous.y, previous.y};
  for (size_t i = 0; i < count; ++i) {
    const pxPoint corner = cornerAt(i);
    extent.top = std::min(extent.top, corner.y);
    extent.bottom = std::max(extent.bottom, corner.y);
    const std::optional<PolygonEdge> edge = scannedEdge(previous, corner);
    previous = corner;
    if (edge && edge->ya <= y && y <= edge->yb) crossed(*edge, crossingOf(*edge, y, rule));
  }
  return extent;
}

// Whether a fill that scans by `rules` inks the pixel (x, y) when it fills the polygon of `count` corners,
// corner i being cornerAt(i), on a canvas `lines` rows high: the hit tests ask it for the pixels that the
// canvas shows. The crossings are counted under both turns of the vertex rule, since the polygon's extent,
// which picks one, is known only at the end.
template <class CornerAt>
bool pxPolygonInks(size_t count, CornerAt cornerAt, int lines, int x, int y, ScanRules rules) {
  if (count == 0 || lines <= 0) return false;
  CrossingsAbout whereStartsCount{x}, whereEndsCount{x};
  const RowExtent extent =
      pxRowCrossings(count, cornerAt, y, rules.crossing, [&](const PolygonEdge& edge, int32_t crossing) {
        if (crossesAt(edge, y, false)) whereStartsCount.add(crossing);
        if (crossesAt(edge, y, true)) whereEndsCount.add(crossing);
      });
  const ScanLines scan = scanLinesOf(extent.top, extent.bottom, lines, rules.vertex);
  if (y < scan.first || y > scan.last) return false;
  return (scan.endsCount(y) ? whereEndsCount : whereStartsCount).inSpan();
}

// Calls span(from, to) for each span, left to right and ends included, that pxImageFilledPolygon fills on
// row y of the triangle on a canvas `lines` rows high, the triangle inside the clip: the hit tests step a
// style over them as the canvas does.
template <class Span>
void pxTriangleRowSpans(std::span<const pxPoint, 3> corners, int lines, int y, Span span) {
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  const ScanLines scan = scanLinesOf(top, bottom, lines, kOpaqueFillScan.vertex);
  if (y < scan.first || y > scan.last) return;
  std::array<int32_t, 3> crossings{};
  size_t count = 0;
  pxRowCrossings(
      corners.size(), [&](size_t i) { return corners[i]; }, y, kOpaqueFillScan.crossing,
      [&](const PolygonEdge& edge, int32_t crossing) {
        if (!crossesAt(edge, y, scan.endsCount(y))) return;
        // Kept in order as they come: there are at most three.
        size_t i = count++;
        for (; i > 0 && crossings[i - 1] > crossing; --i) crossings[i] = crossings[i - 1];
        crossings[i] = crossing;
      });
  for (size_t i = 1; i < count; i += 2) span(crossings[i - 1], crossings[i]);
}

inline bool pxPolygonInks(std::span<const pxPoint> points, int lines, int x, int y, ScanRules rules) {
  return pxPolygonInks(
      points.size(), [points](size_t i) { return points[i]; }, lines, x, y, rules);
}

}  // namespace kx
