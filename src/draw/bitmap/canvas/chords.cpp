// Elliptic arcs as chords of one degree each.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "runtime/geometry/shapes.h"

namespace kx {
namespace {

constexpr int kSineScale = 1024;

int64_t withinTurn(int64_t degrees) { return (degrees % kFullTurn + kFullTurn) % kFullTurn; }

int64_t scaledSine(int64_t degrees) {
  static const auto kSines = [] {
    // Keeps the exact values, such as a half, from being truncated to one less.
    constexpr double kNudge = 1 + 1e-12;
    std::array<int16_t, kFullTurn> sines{};
    for (int i = 0; i < kFullTurn; ++i) sines[i] = truncate16(std::sin(radiansOf(i)) * kSineScale * kNudge);
    return sines;
  }();
  return kSines[withinTurn(degrees)];
}

// The radii are in halves of a pixel.
template <class Visit>
void forEachChord(pxPoint center, int64_t radiusX, int64_t radiusY, int start, int end, Visit visit) {
  const auto pointAt = [&](int64_t degrees) {
    return pxPoint{saturate<int32_t>(center.x + scaledSine(degrees + kQuarterTurn) * radiusX /
                                                    (int64_t{2} * kSineScale)),
                   saturate<int32_t>(center.y + scaledSine(degrees) * radiusY / (int64_t{2} * kSineScale))};
  };
  int64_t sweep = int64_t{end} - start;
  if (sweep < 0) sweep = withinTurn(sweep);
  // Further turns would only draw over the same chords.
  if (sweep > int64_t{2} * kFullTurn) sweep = kFullTurn + withinTurn(sweep);
  pxPoint previous = pointAt(start);
  for (int64_t step = 1; step <= sweep; ++step) {
    const pxPoint point = pointAt(start + step);
    visit(previous, point);
    previous = point;
  }
}

}  // namespace

void pxImageArc(pxImage& im, int cx, int cy, int w, int h, int start, int end, pxColor color) {
  if (color == pxAntiAliased) color = im.AA_color;
  // The outline has whole radii.
  forEachChord({cx, cy}, int64_t{w / 2} * 2, int64_t{h / 2} * 2, start, end,
               [&](pxPoint from, pxPoint to) { pxImageLine(im, from.x, from.y, to.x, to.y, color); });
}

void pxImageEllipse(pxImage& im, int cx, int cy, int w, int h, pxColor color) {
  pxImageArc(im, cx, cy, w, h, 0, kFullTurn, color);
}

void pxImageFilledArc(pxImage& im, int cx, int cy, int w, int h, int start, int end, pxColor color) {
  if (color == pxAntiAliased) color = im.AA_color;
  bool afterEmpty = false;
  forEachChord({cx, cy}, w, h, start, end, [&](pxPoint from, pxPoint to) {
    // A small disc, such as the cap of a line, has mostly chords of no length. After the first, each
    // fills the same pixels again.
    const bool empty = from.x == to.x && from.y == to.y;
    if (std::exchange(afterEmpty, empty) && empty && isPlainColor(color)) return;
    const pxPoint triangle[] = {from, to, {cx, cy}};
    pxImageFilledPolygon(im, triangle, color);
  });
}

bool pxImageFilledArcInks(int cx, int cy, int w, int h, int start, int end, int lines, int x, int y) {
  // No chord reaches farther from the centre than the radius.
  if (std::abs(int64_t{x} - cx) > std::abs(int64_t{w}) / 2 + 1 ||
      std::abs(int64_t{y} - cy) > std::abs(int64_t{h}) / 2 + 1)
    return false;
  bool inked = false;
  forEachChord({cx, cy}, w, h, start, end, [&](pxPoint from, pxPoint to) {
    const pxPoint triangle[] = {from, to, {cx, cy}};
    inked = inked || pxPolygonInks(triangle, lines, x, y, kOpaqueFillScan);
  });
  return inked;
}

pxStyledFill pxImageStyledFilledArcInks(int cx, int cy, int w, int h, int start, int end, int lines,
                                        const Rect& clip, const pxStyleRuns& style, uint64_t entry, int x,
                                        int y) {
  pxStyledFill fill{false, entry};
  forEachChord({cx, cy}, w, h, start, end, [&](pxPoint from, pxPoint to) {
    const std::array<pxPoint, 3> triangle{from, to, pxPoint{cx, cy}};
    const auto [top, bottom] = std::minmax({from.y, to.y, cy});
    const int last = std::min(bottom, clip.bottom);
    for (int row = std::max(top, clip.top); row <= last; ++row) {
      pxTriangleRowSpans(triangle, lines, row, [&](int64_t first, int64_t final) {
        const int64_t left = std::max<int64_t>(first, clip.left),
                      right = std::min<int64_t>(final, clip.right);
        if (right < left) return;
        if (row == y && left <= x && x <= right)
          fill.inked = fill.inked || style.isOnAt(fill.next + static_cast<uint64_t>(x - left));
        fill.next += static_cast<uint64_t>(right - left + 1);
      });
    }
  });
  return fill;
}

}  // namespace kx
