/*
 * Puts spans and single pixels on the canvas, with the pen adding the ellipse's centre to offsets.
 */
#include "draw/bitmap/canvas/arcs/arc_pen.h"

#include <algorithm>
#include <cmath>

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/spans.h"

namespace kx {

void pxImageSpanAA(pxImage& canvas, double x1, double x2, int y, pxColor color) {
  const auto cover = [&](double x, double part) {
    pxImageSetPixelAlpha(canvas, truncate32(x), y, color, truncate32(kChannelMax - kChannelMax * part));
  };
  // From 2.25 to 4.5 the end is 5.5: pixel 2 is covered by 0.75, pixel 5 by 0.5, and 3..4 are
  // solid. A span within one pixel is covered once, as first has then passed last.
  const double end = x2 + 1, last = std::floor(end);
  double first = std::floor(x1);
  if (x1 != first) {
    cover(first, std::min(first + 1, end) - x1);
    ++first;
  }
  if (end != last && last >= first) cover(last, end - last);
  if (first < last) pxImageHLine(canvas, truncate32(first), truncate32(last - 1), y, color);
}

void ArcPen::pixel(int x, int y, int transparency) const {
  pxImageSetPixelAlpha(canvas_, cx_ + x, cy_ + y, color_, transparency);
}

void ArcPen::solidSpan(double x1, double x2, int y) const {
  // Truncated before the centre is added, so that offsets round towards the centre: -2.5 at centre
  // 10 gives column 8, not 7.
  pxImageHLine(canvas_, truncate32(cx_ + std::trunc(x1)), truncate32(cx_ + std::trunc(x2)), cy_ + y, color_);
}

}  // namespace kx
