/*
 * Turns a pair of angles into tests for single pixels and clipping bounds for whole rows.
 * ArcSectorDescribe prepares both forms once: tangents for each quadrant, which ArcSectorContains
 * compares, and columns per row for each half, by which ArcSectorSpanAA cuts a span. A sector
 * whose start is greater than its end runs through angle 0.
 */
#include "draw/bitmap/canvas/arcs/arc_sector.h"

#include <algorithm>
#include <cmath>

namespace kx {
namespace {

double tangentOf(int angle) { return std::tan(radiansOf(angle)); }

void describeQuadrant(ArcSector& sector, int quadrant, pxAngles angles) {
  const auto [start, end] = angles;
  const int low = quadrant * kQuarterTurn, high = low + kQuarterTurn;
  // Steepness grows with the angle in even quadrants and falls in odd ones, so the roles of start
  // and end alternate. The first edge is thus the one that the sector is steeper than, and the
  // second the one it is flatter than.
  const int first = quadrant % 2 == 0 ? start : end, second = quadrant % 2 == 0 ? end : start;
  const bool hasFirst = low < first && first < high, hasSecond = low < second && second < high;
  if (hasFirst) sector.firstTan[quadrant] = std::abs(tangentOf(first));
  if (hasSecond) sector.secondTan[quadrant] = std::abs(tangentOf(second));

  QuadrantKind& kind = sector.quadrantKind[quadrant];
  if (hasFirst && hasSecond) {
    // With both edges in one quadrant, start < end keeps the wedge between them; otherwise the
    // sector goes round and leaves out only that wedge.
    kind = start < end ? QuadrantKind::BetweenEdges : QuadrantKind::BeyondEdges;
  } else if (hasFirst || hasSecond) {
    kind = hasFirst ? QuadrantKind::FirstEdge : QuadrantKind::SecondEdge;
  } else if (start < end ? start <= low && high <= end : start <= low || high <= end) {
    kind = QuadrantKind::Inside;
  }
}

void describeHalf(ArcSector& sector, Half half, pxAngles angles) {
  const auto [start, end] = angles;
  const int low = half * kHalfTurn, high = low + kHalfTurn;
  const int right = half == kUpperHalf ? start : end, left = half == kUpperHalf ? end : start;
  // The strict limits keep out horizontal edges, whose tangent of 0 could not be divided by below.
  const bool hasRight = low < right && right < high, hasLeft = low < left && left < high;
  const double upwards = half == kUpperHalf ? 1 : -1;
  if (hasRight) sector.rightSlope[half] = upwards / tangentOf(right);
  if (hasLeft) sector.leftSlope[half] = -upwards / tangentOf(left);

  HalfCode& code = sector.halfCode[half];
  if (hasRight && hasLeft) {
    code = start < end ? HalfCode::BetweenBounds : HalfCode::TwoPieces;
  } else if (hasRight || hasLeft) {
    // With no edge inside the half, its two quadrants are both in or both out, so the first
    // answers for both. The quadrants must therefore be described before the halves.
    code = hasRight ? HalfCode::BoundedRight : HalfCode::BoundedLeft;
  } else if (sector.quadrantKind[size_t{2} * half] == QuadrantKind::Inside) {
    code = HalfCode::Whole;
  }
}

}  // namespace

ArcSector ArcSectorDescribe(pxAngles angles) {
  angles = angles.normalised();
  ArcSector sector;
  // Equal angles mean the full ellipse, not an empty sector.
  if (angles.start == angles.end) {
    sector.quadrantKind.fill(QuadrantKind::Inside);
    sector.halfCode.fill(HalfCode::Whole);
    return sector;
  }
  for (int quadrant = kUpperRight; quadrant <= kLowerRight; ++quadrant)
    describeQuadrant(sector, quadrant, angles);
  describeHalf(sector, kUpperHalf, angles);
  describeHalf(sector, kLowerHalf, angles);
  return sector;
}

bool ArcSectorContains(const ArcSector& sector, Quadrant quadrant, int x, int y) {
  // The tangents are absolute values, so x and y must be distances from the centre within the
  // quadrant. A pixel exactly on an edge is inside.
  const bool steepEnough = y >= x * sector.firstTan[quadrant];
  const bool flatEnough = x * sector.secondTan[quadrant] >= y;
  switch (sector.quadrantKind[quadrant]) {
    case QuadrantKind::Outside: return false;
    case QuadrantKind::Inside: return true;
    case QuadrantKind::FirstEdge: return steepEnough;
    case QuadrantKind::SecondEdge: return flatEnough;
    case QuadrantKind::BetweenEdges: return steepEnough && flatEnough;
    case QuadrantKind::BeyondEdges: return steepEnough || flatEnough;
  }
  return false;
}

void ArcSectorSpanAA(const ArcPen& pen, const ArcSector& sector, int x1, int x2, Half half, int distance) {
  if (x2 < x1) return;
  // The bounds are taken at the middle of the row. For a sector from an eighth to three eighths of
  // a turn both slopes are 1, so distance 3 keeps -3.5..3.5.
  const double middle = distance + 0.5;
  const double right = middle * sector.rightSlope[half], left = -middle * sector.leftSlope[half];
  const auto keep = [&](double from, double to) {
    if (x1 <= to && from <= x2)
      ArcSpanAA(pen, std::max<double>(x1, from), std::min<double>(x2, to), rowOf(half, distance));
  };
  switch (sector.halfCode[half]) {
    case HalfCode::Nothing: return;
    case HalfCode::Whole: return pen.solidSpan(x1, x2, rowOf(half, distance));
    case HalfCode::BoundedRight: return keep(x1, right);
    case HalfCode::BoundedLeft: return keep(left, x2);
    case HalfCode::BetweenBounds: return keep(left, right);
    // The gap lies between the bounds, so each piece is clipped separately and may vanish.
    case HalfCode::TwoPieces: keep(x1, right); return keep(left, x2);
  }
}

}  // namespace kx
