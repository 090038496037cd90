// Two-colour gradients along one axis, over rectangles and polygons.
#include <algorithm>

#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/canvas/spans.h"
#include "draw/generic/gradient_direction.h"
#include "runtime/geometry/shapes.h"

namespace kx {
namespace {

struct Ramp {
  Ramp(RGB16 from, RGB16 to, int angle) {
    const int quarter = angle % kQuarterTurn == 0 ? angle / kQuarterTurn & 3 : 1;
    if (quarter >= 2) std::swap(from, to);
    axis = quarter % 2 == 1 ? ScanAxis::Rows : ScanAxis::Columns;
    start = makeRgba(from.red >> 8, from.green >> 8, from.blue >> 8);
    end = makeRgba(to.red >> 8, to.green >> 8, to.blue >> 8);
  }

  template <class Mix>
  Rgba mixed(Mix mix) const {
    return {mix(start.red, end.red), mix(start.green, end.green), mix(start.blue, end.blue), 0};
  }
  // The colour after k of n steps: rectangles truncate each share, polygons round the sum.
  Rgba truncatedAt(int64_t k, int64_t n) const {
    return mixed([=](int from, int to) { return wrap<uint8_t>(from * (n - k) / n + to * k / n); });
  }
  Rgba roundedAt(double k, double n) const {
    return mixed([=](int from, int to) { return saturate<uint8_t>(from * (n - k) / n + to * k / n + 0.5); });
  }

  ScanAxis axis;
  Rgba start, end;
};

// The last line up to line k on which the colour changes. To spare a palette, the colour is held for
// n / 32 lines at a time, so it changes about 32 times in all.
int64_t lineOfColor(const pxImage& im, int64_t k, int64_t n) {
  const int64_t held = im.isTrueColor() ? 1 : n / kPaletteSteps;
  return held > 1 ? k / held * held : k;
}

void drawAcross(pxImage& im, ScanAxis axis, int line, int from, int to, pxColor color) {
  if (axis == ScanAxis::Rows) {
    pxImageHLine(im, from, to, line, color);
  } else {
    pxImageVLine(im, line, from, to, color);
  }
}

int64_t stepsBetween(int first, int last) { return std::max<int64_t>(int64_t{last} - first, 1); }

// For a palette: the middle line of the n / 32 lines around line k, which all take its colour.
int64_t middleOfStep(int64_t k, int64_t n) {
  const int64_t held = n / kPaletteSteps;
  return held > 1 ? std::min(k / held * held + held / 2, n) : k;
}

// From the corner that the angle leaves to the one it reaches, y downwards: a pixel's share of the way is
// the mean of its shares of the box's width and height, as a gradient across the box's diagonal runs in
// the box's own units, so that the other two corners take the mean of the two colours.
void diagonalGradientRect(PixelRows& rows, int x1, int y1, int x2, int y2, RGB16 from, RGB16 to, int angle,
                          bool stepped) {
  const Ramp ramp(from, to, kQuarterTurn);  // from the first colour to the second
  const bool rightwards = angle < kQuarterTurn || angle > 3 * kQuarterTurn,
             downwards = angle < 2 * kQuarterTurn;
  const int64_t across = stepsBetween(x1, x2), down = stepsBetween(y1, y2), n = 2 * across * down;
  for (int y = y1; y <= y2; ++y) {
    uint8_t* row = rows[y] + x1 * sizeof(Rgba);
    const int64_t alongY = (downwards ? y - y1 : y2 - y) * across;
    for (int x = x1; x <= x2; ++x) {
      const int64_t k = (rightwards ? x - x1 : x2 - x) * down + alongY;
      storePixel(row + (x - x1) * sizeof(Rgba), ramp.truncatedAt(stepped ? middleOfStep(k, n) : k, n));
    }
  }
}

}  // namespace

void pxImageGradientPolygon(pxImage& im, std::span<const pxPoint> points, RGB16 from, RGB16 to, int angle) {
  const Ramp ramp(from, to, angle);
  PolygonScanner scanner(im, points, kOpaqueFillScan.vertex, kOpaqueFillScan.crossing, ramp.axis);
  const int range = scanner.lastLine() - scanner.firstLine() + 1;
  for (int k = 0; k < range; ++k) {
    const int line = scanner.firstLine() + k;
    const pxColor color =
        pxImageColorObtain(im, ramp.roundedAt(static_cast<double>(lineOfColor(im, k, range)), range));
    scanner.forEachSpan(line,
                        [&](int first, int last) { drawAcross(im, ramp.axis, line, first, last, color); });
  }
}

void pxImageGradientRect(PixelRows& rows, int x1, int y1, int x2, int y2, RGB16 from, RGB16 to, int direction,
                         bool stepped) {
  if (x1 > x2 || y1 > y2) return;
  const int angle = GetGradientAngle(direction);
  if (angle % kQuarterTurn != 0) return diagonalGradientRect(rows, x1, y1, x2, y2, from, to, angle, stepped);
  const Ramp ramp(from, to, angle);
  const size_t offset = x1 * sizeof(Rgba);
  const int width = x2 - x1 + 1;
  const auto colorAt = [&](int64_t k, int64_t n) {
    return ramp.truncatedAt(stepped ? middleOfStep(k, n) : k, n);
  };
  for (int y = y1; y <= y2; ++y) {
    uint8_t* row = rows[y] + offset;
    if (ramp.axis == ScanAxis::Rows) {
      fillPixels(row, width, colorAt(y - y1, stepsBetween(y1, y2)));
    } else if (y == y1) {
      for (int k = 0; k < width; ++k) storePixel(row + k * sizeof(Rgba), colorAt(k, stepsBetween(x1, x2)));
    } else {
      std::memcpy(row, rows[y1] + offset, width * sizeof(Rgba));
    }
  }
}

void pxImageFilledRectangleGradient(pxImage& im, int x1, int y1, int x2, int y2, RGB16 from, RGB16 to,
                                    int direction) {
  const Ramp ramp(from, to, GetGradientAngle(direction));
  const bool byRows = ramp.axis == ScanAxis::Rows;
  if (!byRows) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  const int64_t steps = stepsBetween(y1, y2);
  const int last = std::min(y2, byRows ? im.cy2 : im.cx2);
  for (int line = std::max(y1, byRows ? im.cy1 : im.cx1); line <= last; ++line) {
    const Rgba color = ramp.truncatedAt(lineOfColor(im, int64_t{line} - y1, steps), steps);
    drawAcross(im, ramp.axis, line, x1, x2, pxImageColorObtain(im, color));
  }
}

}  // namespace kx
