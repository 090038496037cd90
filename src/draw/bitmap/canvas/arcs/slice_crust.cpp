#include <cmath>
#include <optional>

#include "draw/bitmap/canvas/arcs/slice_edges.h"
#include "draw/bitmap/canvas/arcs/slices.h"

namespace kx {
namespace {

bool isDrawable(const pxSliceCrust& crust) {
  return crust.ellipse.isDrawable() && !crust.angles.isEmpty() && crust.depth.isDrawable();
}

// The rim of a crust, and the two points at which its band turns out of sight: `turn` and its opposite.
struct Rim {
  explicit Rim(const pxSliceCrust& crust)
      : ellipse(crust.ellipse.evened()),
        depth(crust.depth),
        outer(crust.rim),
        outline(pxEdgeTableEllipse(ellipse.width, ellipse.height)),
        turnAngle(silhouetteAngle(ellipse, depth)),
        turn(pointAt(turnAngle)) {}

  fPoint2D pointAt(int angle) const { return pxEllipsePointAt(ellipse.width, ellipse.height, angle); }
  fPoint2D oppositeTurn() const { return {-turn.x, -turn.y}; }

  pxEdgeTable edgeThrough(fPoint2D point, int angle, Side side) const {
    return depthEdge(ellipse, ellipse.height, depth, point, angle, side);
  }

  // The diameter through the two turns, or its far copy, which hides one half of the rim.
  pxEdgeTable silhouette(bool far) const {
    const fPoint2D through =
        far ? fPoint2D{static_cast<double>(depth.dx), static_cast<double>(depth.up())} : fPoint2D{0, 0};
    return pxEdgeTableLine({through, silhouetteInverseSlope(ellipse, depth), turnAngle}, outline.yMin(),
                           outline.yMax() + depth.up() + 1, ellipse.width / 2 + std::abs(depth.dx) + 1,
                           rightIf(outer ? depth.dx < 0 : depth.dx > 0));
  }

  pxEllipse ellipse;
  pxDepth depth;
  bool outer;
  pxEdgeTable outline;
  int turnAngle;
  fPoint2D turn;
};

// An end that is out of sight, or is that of a whole turn, moves to where the band comes into sight or leaves
// it. Nothing shows of an arc that lies wholly on the hidden half.
std::optional<pxAngles> visibleAngles(const Rim& rim, pxAngles angles) {
  const int first = rim.turnAngle, second = first + kHalfTurn;
  const auto [start, end] = angles.normalised();
  const auto hidden = [&](int angle) {
    return rim.outer ? first < angle && angle < second : angle < first || angle > second;
  };
  const pxAngles limits = rim.outer ? pxAngles{second, first} : pxAngles{first, second};
  if (angles.isWholeTurn()) return limits;
  const int middle = normalAngle(limits.start + kQuarterTurn);
  if (hidden(start) && hidden(end) && !inArc(middle, start, end)) return std::nullopt;
  return pxAngles{hidden(start) ? limits.start : start, hidden(end) ? limits.end : end};
}

// The edges along the depth at which a band starts and ends.
struct BandEnds {
  BandEnds(const Rim& rim, pxAngles visible) {
    const auto [from, to] = visible;
    const bool endsAtTurn =
        !rim.outer && rim.depth.dx > 0 && inArc(to, normalAngle(rim.turnAngle + kHalfTurn), rim.turnAngle);
    start = rim.edgeThrough(rim.pointAt(from), from, rightIf(rim.outer));
    end = rim.edgeThrough(endsAtTurn ? rim.oppositeTurn() : rim.pointAt(to), to, rightIf(!rim.outer));
  }

  pxEdgeTable start, end;
};

// The outer band lies outside the near ellipse and within the far half of the far one.
void shapeOuterBand(const Rim& rim, pxSpanList& list, int y) {
  const int farRow = y - rim.depth.up();
  cutEllipse(list, rim.outline, y);
  if (farRow > rim.turn.y) pxSpanListKeepRight(list, rim.outline, Side::Left, farRow, -rim.depth.dx);
  if (farRow > -rim.turn.y) pxSpanListKeepLeft(list, rim.outline, Side::Right, farRow, -rim.depth.dx);
}

// The wall of a hole lies within the near half of the near ellipse and outside the far one.
void shapeHoleWall(const Rim& rim, pxSpanList& list, int y) {
  if (y < rim.turn.y) pxSpanListKeepRight(list, rim.outline, Side::Left, y);
  if (y < -rim.turn.y) pxSpanListKeepLeft(list, rim.outline, Side::Right, y);
  cutEllipse(list, rim.outline, y - rim.depth.up(), rim.depth.dx);
}

// Neither end pixel is drawn: they belong to the outlines of the two rims.
void drawEndEdge(pxImage& canvas, const pxEllipse& ellipse, pxDepth depth, int angle, pxColor color) {
  const Point near = canvasPixel(ellipse, pxEllipsePointAt(ellipse.width, ellipse.height, angle));
  const Point far{near.x + depth.dx, near.y + depth.dy};
  const Rect clip{std::min(near.x, far.x), std::min(near.y, far.y), std::max(near.x, far.x) - 1,
                  std::max(near.y, far.y) - 1};
  drawLineWithin(canvas, clip, far, near, color);
}

}  // namespace

Result pxImageSliceCrustAA(pxImage& canvas, const pxSliceCrust& crust, pxColor color) try {
  if (!isDrawable(crust)) return E00_OK;
  const Rim rim(crust);
  const std::optional<pxAngles> visible = visibleAngles(rim, crust.angles);
  if (!visible) return E00_OK;
  const BandEnds ends(rim, *visible);
  const pxEdgeTable silhouette = rim.silhouette(!rim.outer);
  const TableArea area = sweptArea(areaOf(rim.ellipse, rim.outline), rim.depth);
  paintRows(canvas, rim.ellipse, area, color, [&](pxSpanList& list, int y) {
    keepInside(list, ends.start, y);
    keepInside(list, ends.end, y);
    keepInside(list, silhouette, y);
    (rim.outer ? shapeOuterBand : shapeHoleWall)(rim, list, y);
  });
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

void pxImageSliceCrustOutline(pxImage& canvas, const pxSliceCrust& crust, pxColor color) {
  if (!crust.ellipse.isDrawable() || !crust.depth.isDrawable()) return;
  pxEllipse ellipse = crust.ellipse.evened();
  const pxDepth depth = crust.depth;
  drawEndEdge(canvas, ellipse, depth, crust.angles.start, color);
  drawEndEdge(canvas, ellipse, depth, crust.angles.end, color);

  // The far rim is the last pixel of the band's depth, so that both have the same anti-aliasing.
  const pxDepth step{depth.dx > 0 ? 1 : -1, depth.dy > 0 ? 1 : -1};
  ellipse.cx += depth.dx - step.dx;
  ellipse.cy += depth.dy - step.dy;
  pxImageSliceCrustAA(canvas, {ellipse, crust.angles.normalised(), step, crust.rim}, color);
}

Result pxImageSliceSweptCrustAA(pxImage& canvas, const pxSliceCrust& crust, pxColor color) try {
  if (!isDrawable(crust)) return E00_OK;
  const Rim rim(crust);
  const SliceRadii radii(rim.ellipse, crust.angles);
  const pxEdgeTable left = rim.edgeThrough(rim.turn, rim.turnAngle, Side::Left);
  const pxEdgeTable right = rim.edgeThrough(rim.oppositeTurn(), rim.turnAngle, Side::Right);
  const pxEdgeTable silhouette = rim.silhouette(false);
  paintRows(canvas, rim.ellipse, areaOf(rim.ellipse, rim.outline), color, [&](pxSpanList& list, int y) {
    radii.clip(list, y);
    keepInside(list, left, y);
    keepInside(list, right, y);
    keepInside(list, rim.outline, y, Weight::Unchanged);
    pxSpanListCut(list, rim.outline.run(Side::Left, y).x1 + 1, rim.outline.run(Side::Right, y).x0 - 1);
    keepInside(list, silhouette, y);
  });
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
