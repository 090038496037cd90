// Which parts of an ellipse a range of angles keeps.
#pragma once

#include <array>

#include "draw/bitmap/canvas/arcs/arc_pen.h"
#include "draw/bitmap/canvas/arcs/quarter_walk.h"

namespace kx {

// In the order of their angles.
enum Quadrant { kUpperRight, kUpperLeft, kLowerLeft, kLowerRight };
enum Half { kUpperHalf, kLowerHalf };

// A quadrant's first edge is the one that keeps what is steeper than itself, the second what is flatter.
enum class QuadrantKind { Outside, Inside, FirstEdge, SecondEdge, BetweenEdges, BeyondEdges };

// What the edges leave of a row.
enum class HalfCode { Nothing, Whole, BoundedRight, BoundedLeft, BetweenBounds, TwoPieces };

struct ArcSector {
  std::array<QuadrantKind, 4> quadrantKind{};
  std::array<double, 4> firstTan{}, secondTan{};  // absolute
  std::array<HalfCode, 2> halfCode{};
  // At the distance r from the middle line, a row's bounds are -r * leftSlope and r * rightSlope.
  std::array<double, 2> leftSlope{}, rightSlope{};
};

// Equal angles are a whole turn.
ArcSector ArcSectorDescribe(pxAngles angles);

// For the pixel x columns and y rows away from the centre. The edges themselves are inside.
bool ArcSectorContains(const ArcSector& sector, Quadrant quadrant, int x, int y);
// The same test, asked for a wall between an arc and its copy moved by the depth (dx, dy), which does not
// change the answer.
inline bool ArcSectorContainsEx(const ArcSector& sector, Quadrant quadrant, int x, int y, int /*dx*/,
                                int /*dy*/) {
  return ArcSectorContains(sector, quadrant, x, y);
}

// The row `distance` rows away from the middle line, as an offset from the centre.
constexpr int rowOf(Half half, int distance) { return half == kUpperHalf ? -distance - 1 : distance; }

// Fills what the sector keeps of the columns x1..x2 in that row.
void ArcSectorSpanAA(const ArcPen& pen, const ArcSector& sector, int x1, int x2, Half half, int distance);

// Walks the whole rim, calling onPixel(x, y, area inside) with offsets from the centre, y downwards, for the
// pixels in the sector, and onRow(RowCrossing) once for each pair of rows.
template <class OnPixel, class OnRow>
void walkSector(const pxEllipse& ellipse, const ArcSector& sector, OnPixel onPixel, OnRow onRow) {
  const auto mirror = [&](int x, int y, double area) {
    if (ArcSectorContains(sector, kLowerRight, x, y)) onPixel(x, y, area);
    if (ArcSectorContains(sector, kLowerLeft, x, y)) onPixel(-x - 1, y, area);
    if (ArcSectorContains(sector, kUpperLeft, x, y)) onPixel(-x - 1, -y - 1, area);
    if (ArcSectorContains(sector, kUpperRight, x, y)) onPixel(x, -y - 1, area);
  };
  walkQuarterEllipse(ellipse.width, ellipse.height, mirror, onRow);
}

}  // namespace kx
