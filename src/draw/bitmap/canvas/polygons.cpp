// The solid polygon fills.
#include <algorithm>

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

// The outlines of the contours, one pixel wide and smooth, in the fill's colour.
void smoothOutlines(pxImage& im, std::span<const pxPoint> points, std::span<const size_t> contourEnds,
                    pxColor color) {
  if (color == pxTiled || color == pxFilled) return;
  const ScopedValue thin(im.thick, 1);
  const ScopedValue outlineColor(im.AA_color);
  pxImageSetAntiAliased(im, color);
  size_t begin = 0;
  for (const size_t end : contourEnds) {
    const size_t stop = std::clamp(end, begin, points.size());
    pxImagePolygon(im, points.subspan(begin, stop - begin), pxAntiAliased);
    begin = stop;
  }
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
