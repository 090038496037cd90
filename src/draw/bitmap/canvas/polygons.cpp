// The solid polygon fills.
#include <algorithm>
#include <new>
#include <tuple>

#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/canvas/spans.h"
#include "runtime/scope.h"

namespace kx {

namespace {

void fillScanned(pxImage& im, PolygonScanner& scanner, pxColor color, ScanAxis axis) {
  const bool rows = axis == ScanAxis::Rows;
  const int last = std::min(scanner.lastLine(), rows ? im.cy2 : im.cx2);
  if (color == pxAntiAliased) color = im.AA_color;
  const bool repeatable = isPlainColor(color);  // drawing a pixel twice changes nothing
  for (int line = std::max(scanner.firstLine(), rows ? im.cy1 : im.cx1); line <= last; ++line) {
    int drawnTo = -1;
    scanner.forEachSpan(line, [&](int from, int to) {
      if (std::exchange(drawnTo, to) == to && repeatable) return;
      if (rows) {
        pxImageHLine(im, from, to, line, color);
      } else {
        pxImageVLine(im, line, from, to, color);
      }
    });
  }
}

void blendScanned(pxImage& im, PolygonScanner& scanner, pxColor color, int opacity) {
  for (int y = scanner.firstLine(); y <= scanner.lastLine(); ++y) {
    scanner.forEachSpan(y, [&](int from, int to) { pxImageLineBlend(im, from, y, to, y, color, opacity); });
  }
}

// A level or upright edge of the contours, from one corner to the next.
struct StraightEdge {
  pxPoint from, to;
  auto key() const { return std::tuple(from.x, from.y, to.x, to.y); }
  bool operator<(const StraightEdge& other) const { return key() < other.key(); }
};

// Calls edge(from, to) for each edge of the contours, a contour's closing edge first.
template <class Edge>
void forEachEdge(std::span<const pxPoint> points, std::span<const size_t> contourEnds, Edge edge) {
  size_t begin = 0;
  for (const size_t end : contourEnds) {
    const size_t stop = std::clamp(end, begin, points.size());
    const std::span<const pxPoint> contour = points.subspan(begin, stop - begin);
    begin = stop;
    if (contour.empty()) continue;
    edge(contour.front(), contour.back());
    for (size_t i = 1; i < contour.size(); ++i) edge(contour[i - 1], contour[i]);
  }
}

// The outlines of the contours, one pixel wide and smooth, in the fill's colour. A level or upright edge
// that another edge runs back along encloses nothing, as where an area's run of zeros goes out along its
// base and comes back, and an edge of no length is a corner that its neighbours draw: neither is outlined,
// so that a shape of no width inks no line.
void smoothOutlines(pxImage& im, std::span<const pxPoint> points, std::span<const size_t> contourEnds,
                    pxColor color) {
  if (color == pxTiled || color == pxFilled) return;
  const ScopedValue thin(im.thick, 1);
  const ScopedValue outlineColor(im.AA_color);
  pxImageSetAntiAliased(im, color);
  const auto straight = [](pxPoint from, pxPoint to) { return from.x == to.x || from.y == to.y; };
  Vector<StraightEdge> straightEdges;
  try {
    forEachEdge(points, contourEnds, [&](pxPoint from, pxPoint to) {
      if (straight(from, to)) straightEdges.push_back({from, to});
    });
  } catch (const std::bad_alloc&) {
    straightEdges.clear();  // outlined as they come, retraced or not
  }
  std::sort(straightEdges.begin(), straightEdges.end());
  forEachEdge(points, contourEnds, [&](pxPoint from, pxPoint to) {
    if (from.x == to.x && from.y == to.y) return;
    if (straight(from, to) &&
        std::binary_search(straightEdges.begin(), straightEdges.end(), StraightEdge{to, from}))
      return;
    pxImageLine(im, from.x, from.y, to.x, to.y, pxAntiAliased);
  });
}

}  // namespace

void pxImageFilledPolygon(pxImage& im, std::span<const pxPoint> points, pxColor color) {
  pxImageFilledPolygonByAxis(im, points, color, ScanAxis::Rows);
}

void pxImageFilledPolygonByAxis(pxImage& im, std::span<const pxPoint> points, pxColor color, ScanAxis axis) {
  PolygonScanner scanner(im, points, kOpaqueFillScan.vertex, kOpaqueFillScan.crossing, axis);
  fillScanned(im, scanner, color, axis);
}

void pxImageFilledPolygonAA(pxImage& im, std::span<const pxPoint> points, pxColor color) {
  const size_t whole = points.size();
  pxImageFilledContoursAA(im, points, {&whole, 1}, color);
}

void pxImageFilledPolygonBlend(pxImage& im, std::span<const pxPoint> points, pxColor color, int opacity) {
  PolygonScanner scanner(im, points, kBlendedFillScan.vertex, kBlendedFillScan.crossing);
  blendScanned(im, scanner, color, opacity);
}

void pxImageFilledContours(pxImage& im, std::span<const pxPoint> points, std::span<const size_t> contourEnds,
                           pxColor color) {
  PolygonScanner scanner(im, points, contourEnds, kOpaqueFillScan.vertex, kOpaqueFillScan.crossing);
  fillScanned(im, scanner, color, ScanAxis::Rows);
}

void pxImageFilledContoursAA(pxImage& im, std::span<const pxPoint> points,
                             std::span<const size_t> contourEnds, pxColor color) {
  pxImageFilledContours(im, points, contourEnds, color);
  smoothOutlines(im, points, contourEnds, color);
}

void pxImageFilledContoursBlend(pxImage& im, std::span<const pxPoint> points,
                                std::span<const size_t> contourEnds, pxColor color, int opacity) {
  PolygonScanner scanner(im, points, contourEnds, kBlendedFillScan.vertex, kBlendedFillScan.crossing);
  blendScanned(im, scanner, color, opacity);
}

void pxImageFilledPolygonByLines(pxImage& im, std::span<const pxPoint> points, pxColor color) {
  // A thick smooth line is a polygon itself and would take over the scanner's scratch.
  Vector<Rect> spans;
  PolygonScanner scanner(im, points, VertexRule::LastLine, CrossingRule::HalfUp);
  for (int y = scanner.firstLine(); y <= scanner.lastLine(); ++y) {
    scanner.forEachSpan(y, [&](int from, int to) { spans.push_back({from, y, to, y}); });
  }
  for (const Rect& span : spans) pxImageLine(im, span.left, span.top, span.right, span.bottom, color);
}

}  // namespace kx
