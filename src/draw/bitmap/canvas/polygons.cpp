// The solid polygon fills.
#include <algorithm>

#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/canvas/spans.h"
#include "runtime/scope.h"

namespace kx {

void pxImageFilledPolygon(pxImage& im, std::span<const pxPoint> points, pxColor color) {
  pxImageFilledPolygonByAxis(im, points, color, ScanAxis::Rows);
}

void pxImageFilledPolygonByAxis(pxImage& im, std::span<const pxPoint> points, pxColor color, ScanAxis axis) {
  PolygonScanner scanner(im, points, VertexRule::Halves, CrossingRule::HalfUp, axis);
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

void pxImageFilledPolygonAA(pxImage& im, std::span<const pxPoint> points, pxColor color) {
  pxImageFilledPolygon(im, points, color);
  if (color == pxTiled || color == pxFilled) return;
  const ScopedValue thin(im.thick, 1);
  const ScopedValue outlineColor(im.AA_color);
  pxImageSetAntiAliased(im, color);
  pxImagePolygon(im, points, pxAntiAliased);
}

void pxImageFilledPolygonBlend(pxImage& im, std::span<const pxPoint> points, pxColor color, int opacity) {
  PolygonScanner scanner(im, points, VertexRule::LastLine, CrossingRule::AwayFromStart);
  for (int y = scanner.firstLine(); y <= scanner.lastLine(); ++y) {
    scanner.forEachSpan(y, [&](int from, int to) { pxImageLineBlend(im, from, y, to, y, color, opacity); });
  }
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
