// The solid polygon fills.
#include <algorithm>

#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/canvas/spans.h"
#include "runtime/scope.h"

namespace kx {

void pxImageFilledPolygon(pxImage& im, std::span<const pxPoint> points, pxColor color) {
  PolygonScanner scanner(im, points, VertexRule::Halves, CrossingRule::HalfUp);
  const int last = std::min(scanner.lastLine(), im.cy2);
  if (color == pxAntiAliased) color = im.AA_color;
  const bool repeatable = isPlainColor(color);  // drawing a pixel twice changes nothing
  for (int y = std::max(scanner.firstLine(), im.cy1); y <= last; ++y) {
    int drawnTo = -1;
    scanner.forEachSpan(y, [&](int from, int to) {
      if (std::exchange(drawnTo, to) != to || !repeatable) pxImageHLine(im, from, to, y, color);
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
