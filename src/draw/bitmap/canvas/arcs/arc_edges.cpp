/*
 * Mirrors the rows of a quarter-ellipse walk into a table of row extents, and derives from an
 * arc's angles and depth the lines that bound its wall. storeEllipse passes the walk's rows to
 * ArcEdgeStore, which fills one row on either side of the middle line.
 */
#include "draw/bitmap/canvas/arcs/arc_edges.h"

#include <cmath>

namespace kx {

void ArcEdgeStore(RowExtents& table, int right, int distance, pxDepth movedBy) {
  // Unmoved, distance 0 with right 5 sets rows 0 and -1 to {-6, 5}, which leaves columns -5..4
  // inside. A row beyond the table is dropped.
  for (const int y : {movedBy.dy + distance, movedBy.dy - distance - 1}) {
    if (RowExtents::holds(y))
      table.rows_[y + RowExtents::kReach] = {movedBy.dx - right - 1, movedBy.dx + right};
  }
}

// The last step reaches past the middle line, and leaves the two middle rows as wide as their rim pixels go.
void RowExtents::storeEllipse(const pxEllipse& ellipse, pxDepth movedBy) {
  const auto storeRow = [&](const RowCrossing& row) {
    ArcEdgeStore(*this, truncate32(std::ceil(row.y > 0 ? row.x : row.nextX)), row.y, movedBy);
  };
  walkQuarterEllipse(
      ellipse.width, ellipse.height, [](int, int, double) {}, storeRow);
}

std::optional<ArcEdgeContext> ArcEdgeInit(const pxEllipse& ellipse, pxAngles angles, pxDepth depth) {
  // Tested before the division below: 6 columns over 3 rows give a slope of 2, but 0 rows give
  // none.
  if (depth.dy == 0 || !depth.isDrawable()) return std::nullopt;
  const double w = ellipse.width, h = ellipse.height;
  const double slope = static_cast<double>(depth.dx) / depth.dy;
  const double bandY = std::abs(slope * w * h) / std::sqrt(4 * (h * h + slope * slope * w * w));
  return ArcEdgeContext{depth,
                        slope,
                        pxEllipseRayPoint(ellipse.width, ellipse.height, angles.start),
                        pxEllipseRayPoint(ellipse.width, ellipse.height, angles.end),
                        {slope == 0 ? w / 2 : -bandY / slope, bandY}};
}

}  // namespace kx
