// Turns a polygon into the spans of its scanlines, by the even-odd rule.
#pragma once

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

// The order of a scanline's crossings, ascending: first minus second, wide enough not to overflow.
constexpr int64_t pxCompareInt(int32_t first, int32_t second) { return int64_t{first} - second; }

// For columns, x and y exchange roles throughout. It works in the canvas's scratch: one at a time.
class PolygonScanner {
 public:
  PolygonScanner(pxImage& im, std::span<const pxPoint> points, VertexRule vertexRule,
                 CrossingRule crossingRule, ScanAxis axis = ScanAxis::Rows);
  // A polygon of several closed contours, scanned together: contour i ends before point contourEnds[i].
  PolygonScanner(pxImage& im, std::span<const pxPoint> points, std::span<const size_t> contourEnds,
                 VertexRule vertexRule, CrossingRule crossingRule, ScanAxis axis = ScanAxis::Rows);

  // The polygon's extent on the scan axis, clamped to the canvas.
  int firstLine() const { return first_; }
  int lastLine() const { return last_; }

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
  int first_ = 0, last_ = -1;
  int64_t firstLineOfEnds_ = 0;  // from here on, a vertex counts with the edge that ends in it
};

// Whether pxImageFilledPolygon inks the pixel (x, y) when it fills the polygon, of at most eight corners, on
// a canvas `lines` rows high: the hit tests ask it for the pixels of a small shape that the canvas shows.
bool pxPolygonInks(std::span<const pxPoint> points, int lines, int x, int y);

}  // namespace kx
