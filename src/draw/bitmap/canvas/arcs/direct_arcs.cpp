/*
 * Draws outlines, spokes, pies and ring segments by turning offsets from an ellipse's centre into
 * writes through an ArcPen. The arc functions even the ellipse, leave early when nothing can be
 * drawn, and hand walkSector callbacks for rim pixels and rows. Pies and rings share fillSector,
 * where one walk yields both the blended rim and the whole rows, and the caller decides what of a
 * row to keep. A ring adds a second walk round its hole, whose row extents must be stored before
 * any row is filled. The spoke needs no walk and steps along its own slope.
 */
#include "draw/bitmap/canvas/arcs/direct_arcs.h"

#include <algorithm>
#include <cmath>

#include "draw/bitmap/canvas/arcs/arc_edges.h"
#include "draw/bitmap/canvas/arcs/arc_sector.h"
#include "runtime/geometry/slice_holes.h"

namespace kx {
namespace {

constexpr int kWholePercent = 100;
constexpr pxColor kRingColor = 100;

void ignoreRow(const RowCrossing&) {}

// Writes the rim, and calls fillRow(x1, x2, half, distance) for the whole pixels inside it.
template <class FillRow>
void fillSector(const ArcPen& pen, const pxEllipse& ellipse, const ArcSector& sector, FillRow fillRow) {
  const auto writeRim = [&](int x, int y, double area) { pen.pixel(x, y, byteShare(1 - area)); };
  walkSector(ellipse, sector, writeRim, [&](const RowCrossing& row) {
    // The row to fill is the one at distance row.y - 1, which does not exist for the crossing at
    // 0.
    if (row.y == 0) return;
    // Pixel x mirrors to -x - 1, so a crossing at 7.6 fills the columns -7..6.
    const int reach = truncate32(row.x);
    for (const Half half : {kLowerHalf, kUpperHalf}) fillRow(-reach, reach - 1, half, row.y - 1);
  });
}

// The row of a ring segment, on either side of the hole's extent in that row.
void ArcRingSpanAA(const ArcPen& pen, const ArcSector& sector, const RowExtents& hole, int x1, int x2,
                   Half half, int distance) {
  // The hole has an even height and so equal halves: the lower half's row, whose offset is the
  // distance itself, serves for both.
  const RowExtent gap = hole.at(distance);
  ArcSectorSpanAA(pen, sector, x1, std::min(x2, gap.left), half, distance);
  ArcSectorSpanAA(pen, sector, std::max(x1, gap.right), x2, half, distance);
}

// Rounded down to an even size.
int holeSize(int size, int percent) { return mulDiv(size, kWholePercent - percent, kWholePercent) & ~1; }

}  // namespace

void pxImageArcOutline(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, pxDepth depth,
                       bool bandOnly, pxColor color) {
  const pxEllipse even = ellipse.evened();
  if (!even.isDrawable() || angles.isEmpty()) return;
  const auto edges = ArcEdgeInit(even, angles, depth);
  if (!edges) return;
  const ArcPen pen(canvas, even, color);
  const auto writeRim = [&](int x, int y, double) { ArcBandPixel(pen, *edges, x, y, bandOnly, 0); };
  walkSector(even, ArcSectorDescribe(angles), writeRim, ignoreRow);
}

void pxImageArcSpoke(pxImage& canvas, const pxEllipse& ellipse, int angle, int16_t percent, pxColor color) {
  const pxEllipse even = ellipse.evened();
  angle = normalAngle(angle);
  if (!even.isDrawable() || angle % kHalfTurn == 0) return;
  const double a = even.width / 2.0, b = even.height / 2.0;
  const auto radiusSquared = [&](double x, double y) { return x * x / (a * a) + y * y / (b * b); };
  // Level angles have left above, as their tangent of 0 would make this infinite.
  const double inverseSlope = 1 / std::abs(std::tan(radiansOf(angle)));
  const double hole = static_cast<double>(kWholePercent - percent) / kWholePercent;

  // Skips the rows whose pixel corner nearest the centre is still in the hole. In a 20 by 20
  // circle at 45 degrees and 50 percent, this stops at x = y = 4, and the loop below draws the
  // rows 4, 5 and 6.
  int x = 0, y = 0;
  while (y <= b && radiusSquared(x, y) <= hole * hole) x = truncate32(++y * inverseSlope + 0.5);

  const ArcPen pen(canvas, even, color);
  const bool left = angle >= kQuarterTurn && angle < kHalfTurn + kQuarterTurn;
  const Half half = angle < kHalfTurn ? kUpperHalf : kLowerHalf;
  for (; radiusSquared(x + 0.5, y + 0.5) < 1; x = truncate32(++y * inverseSlope)) {
    pen.pixel(left ? -x - 1 : x, rowOf(half, y), 0);
  }
}

void pxImageFilledArcAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, int16_t percent,
                        pxColor color) {
  if (hasHoleWithinRing(percent)) return pxImageRingArcAA(canvas, ellipse, angles, percent, color);
  const pxEllipse even = ellipse.evened();
  if (!even.isDrawable() || angles.isEmpty()) return;
  const ArcPen pen(canvas, even, color);
  const ArcSector sector = ArcSectorDescribe(angles);
  fillSector(pen, even, sector, [&](int x1, int x2, Half half, int distance) {
    ArcSectorSpanAA(pen, sector, x1, x2, half, distance);
  });
}

void pxImageRingArcAA(pxImage& canvas, const pxEllipse& ellipse, pxAngles angles, int16_t percent,
                      pxColor color) {
  const pxEllipse even = ellipse.evened();
  if (!even.isDrawable() || angles.isEmpty()) return;
  // A size of 100 at 33 percent gives 67, then 66: an even hole shares the outer ellipse's centre
  // between pixels.
  const pxEllipse hole = even.resized(holeSize(even.width, percent), holeSize(even.height, percent));
  if (hole.height > 2 * RowExtents::kReach || hole.width > kMaxArcSize) return;

  const ArcPen pen(canvas, even, color);
  const ArcSector sector = ArcSectorDescribe(angles);
  RowExtents extents;
  extents.storeEllipse(hole);
  walkSector(
      hole, sector, [&](int x, int y, double area) { pen.pixel(x, y, byteShare(area)); }, ignoreRow);
  // The hole's rim above takes its inside area as transparency, the reverse of the outer rim that
  // fillSector writes.
  fillSector(pen, even, sector, [&](int x1, int x2, Half half, int distance) {
    ArcRingSpanAA(pen, sector, extents, x1, x2, half, distance);
  });
}

void pxImageRingAA(pxImage& canvas, const pxEllipse& ellipse, int16_t percent) {
  pxImageFilledArcAA(canvas, ellipse, {0, kFullTurn}, percent, kRingColor);
}

}  // namespace kx
