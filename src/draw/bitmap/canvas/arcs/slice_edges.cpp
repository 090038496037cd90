/*
 * Turns the angles, sizes and depth of a slice into the straight edges that cut its rows, and maps
 * points to canvas pixels. The two radii are built once, then applied to one row's span list at a
 * time. Geometry here has y upwards from the ellipse's centre; canvasPixel turns it back to canvas
 * rows.
 */
#include "draw/bitmap/canvas/arcs/slice_edges.h"

#include <cmath>

#include "draw/bitmap/canvas/lines.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {

SliceRadii::SliceRadii(const pxEllipse& ellipse, pxAngles angles) : wholeTurn_(angles.isWholeTurn()) {
  if (wholeTurn_) return;
  auto [start, end] = angles.normalised();
  // From 0 to 270 is over half a turn, so the radii swap and bound the quarter from 270 to 0; from
  // 350 to 10 is only 20 degrees and stays.
  inverted_ = start < end ? end - start > kHalfTurn : start - end <= kHalfTurn;
  if (inverted_) std::swap(start, end);
  start_ = pxEdgeTableRadius(ellipse.width, ellipse.height, start, rightIf(start <= kHalfTurn));
  end_ = pxEdgeTableRadius(ellipse.width, ellipse.height, end, rightIf(end > kHalfTurn));
}

// Beyond both radii a row belongs to the slice only when that passes through the top or the bottom.
bool SliceRadii::reachesRow(int y) const {
  if (y < start_.yLow() && y < end_.yLow()) return !start_.openAbove && !end_.openAbove;
  if (y > start_.yHigh() && y > end_.yHigh()) return start_.openAbove && end_.openAbove;
  return true;
}

void SliceRadii::clip(pxSpanList& list, int y) const {
  if (wholeTurn_) return;
  if (!reachesRow(y)) pxSpanListFree(list);
  keepInside(list, start_, y);
  keepInside(list, end_, y);
  // Must come last: a row that the complement does not reach was emptied above, and becomes a
  // whole row here.
  if (inverted_) pxSpanListInvert(list, list.first, list.last);
}

int perpendicularAngle(pxDepth depth) {
  if (depth.dx == 0) return 0;
  const double slope = static_cast<double>(depth.up()) / depth.dx;
  return truncate32(degreesOf(std::atan(slope)) + 0.5 + kQuarterTurn) % kHalfTurn;
}

int silhouetteAngle(const pxEllipse& ellipse, pxDepth depth) {
  if (depth.dx == 0) return perpendicularAngle(depth);
  const double w = ellipse.width, h = ellipse.height;
  // With a depth of 10 right and 10 down, a circle gives 45; an ellipse 200 by 100 gives
  // atan(1/4), so 14.
  double angle = degreesOf(std::atan2(depth.dx * h * h, -depth.up() * w * w));
  if (angle < 0) angle += kHalfTurn;
  // Rounding can reach 180, which is the same diameter as 0.
  return truncate32(angle + 0.5) % kHalfTurn;
}

double silhouetteInverseSlope(const pxEllipse& ellipse, pxDepth depth) {
  if (depth.dx == 0) return 0;
  const double w = ellipse.width, h = ellipse.height;
  return -depth.up() * w * w / (depth.dx * h * h);
}

pxEdgeTable depthEdge(const pxEllipse& ellipse, int height, pxDepth depth, fPoint2D through, int angle,
                      Side side) {
  // Columns per row upwards: dx 6 and dy -3 give 2. A level depth has no finite value.
  const double inverseSlope = depth.dy == 0 ? 0 : static_cast<double>(depth.dx) / depth.up();
  return pxEdgeTableLine({through, inverseSlope, angle}, -height / 2, (height - 1) / 2 + depth.up() + 1,
                         ellipse.width / 2 + std::abs(depth.dx) + 1, side);
}

Point canvasPixel(const pxEllipse& centre, fPoint2D point) {
  // Floor, not truncation, keeps -0.5 and 0.5 in different pixels.
  return {truncate32(centre.cx + std::floor(point.x)), truncate32(centre.cy - std::floor(point.y))};
}

void drawLineWithin(pxImage& canvas, const Rect& box, Point from, Point to, pxColor color) {
  const ScopedValue left(canvas.cx1, std::max(canvas.cx1, box.left));
  const ScopedValue top(canvas.cy1, std::max(canvas.cy1, box.top));
  const ScopedValue right(canvas.cx2, std::min(canvas.cx2, box.right));
  const ScopedValue bottom(canvas.cy2, std::min(canvas.cy2, box.bottom));
  if (canvas.cx1 > canvas.cx2 || canvas.cy1 > canvas.cy2) return;
  pxImageLine(canvas, from.x, from.y, to.x, to.y, color);
}

}  // namespace kx
