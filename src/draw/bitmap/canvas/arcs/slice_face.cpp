#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "draw/bitmap/canvas/arcs/slice_edges.h"
#include "draw/bitmap/canvas/arcs/slices.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The near edge of a face: the radius from the hole's rim, or from the centre, to the outer rim.
struct NearEdge {
  explicit NearEdge(const pxSliceFace& face) : ring(face.ring.evened()), angle(normalAngle(face.angle)) {
    if (!ring.hasHole()) ring.innerWidth = ring.innerHeight = 0;
    outer = pxEllipsePointAt(ring.outer.width, ring.outer.height, angle);
    inner = pxEllipsePointAt(ring.innerWidth, ring.innerHeight, angle);
    box = {std::min(outer.x, inner.x), std::max(outer.y, inner.y), std::max(outer.x, inner.x),
           std::min(outer.y, inner.y)};
  }

  pxRing ring;
  int angle;
  fPoint2D outer{}, inner{};
  fRect box{};
};

bool isDrawable(const pxSliceFace& face) { return face.ring.outer.isDrawable() && face.depth.isDrawable(); }

// The side of the face that its near edge is on.
Side nearEdgeSide(int angle, int depthAngle) {
  // The pixels of a level radius lie above it, so the one that points left acts as if it pointed a little
  // upwards.
  return rightIf(angle != kHalfTurn && inArc(angle % kHalfTurn, 0, depthAngle % kHalfTurn - 1));
}

// The outline leaves out the outermost column at each end of a flat face, and the outermost row of a steep
// one.
Rect outlineClip(int angle, Point inner, Point outer, pxDepth depth) {
  constexpr int kAll = std::numeric_limits<int>::max();
  const auto low = [](int a, int b, int sweep) { return std::min(a, b) + std::min(sweep, 0) + 1; };
  const auto high = [](int a, int b, int sweep) { return std::max(a, b) + std::max(sweep, 0) - 1; };
  if ((angle + kQuarterTurn / 2) % kHalfTurn < kQuarterTurn) {
    return {low(inner.x, outer.x, depth.dx), 0, high(inner.x, outer.x, depth.dx), kAll};
  }
  return {0, low(inner.y, outer.y, depth.dy), kAll, high(inner.y, outer.y, depth.dy)};
}

// Shapes the face's rows within the clip, from the top down, and hands each to visitRow(list, canvas row),
// which answers whether to go on.
template <class VisitRow>
void shapeFaceRows(const Rect& clip, const pxSliceFace& face, VisitRow visitRow) {
  if (!isDrawable(face)) return;
  const NearEdge edge(face);
  const pxEllipse& ellipse = edge.ring.outer;
  const pxDepth depth = face.depth;
  const int depthAngle = perpendicularAngle(depth) + kQuarterTurn;
  const Side outerSide =
      rightIf(inArc(edge.angle, normalAngle(depthAngle), normalAngle(depthAngle + kHalfTurn - 1)));

  const pxEdgeTable radius =
      pxEdgeTableRadius(ellipse.width, ellipse.height, edge.angle, nearEdgeSide(edge.angle, depthAngle));
  const pxEdgeTable outerEnd = depthEdge(ellipse, ellipse.height, depth, edge.outer, edge.angle, outerSide);
  const pxEdgeTable innerEnd =
      depthEdge(ellipse, edge.ring.innerHeight, depth, edge.inner, edge.angle, opposite(outerSide));

  TableArea area =
      sweptArea({truncate32(std::ceil(edge.box.left)), truncate32(std::floor(edge.box.right)) - 1,
                 std::max(truncate32(std::floor(edge.box.bottom)), radius.yLow()),
                 std::min(truncate32(std::floor(edge.box.top)), radius.yHigh())},
                depth);
  area.bottom = std::max(area.bottom, std::min(outerEnd.yLow(), innerEnd.yLow()));
  area.top = std::min(area.top, std::max(outerEnd.yHigh(), innerEnd.yHigh()));
  shapeRows(
      clip, ellipse, area,
      [&](pxSpanList& list, int y) {
        keepInside(list, radius, y);
        pxSpanListKeepRight(list, radius, Side::Right, y - depth.up(), -depth.dx, Weight::Outside);
        pxSpanListKeepLeft(list, radius, Side::Left, y - depth.up(), -depth.dx, Weight::Outside);
        keepInside(list, outerEnd, y);
        keepInside(list, innerEnd, y);
      },
      visitRow);
}

// The four edges that the outline goes round, and the clip that leaves out its end columns or rows.
struct FaceOutline {
  std::array<Point, 5> path;
  Rect clip;
};

FaceOutline faceOutlineOf(const pxSliceFace& face) {
  const NearEdge edge(face);
  const auto [dx, dy] = face.depth;
  const Point inner = canvasPixel(edge.ring.outer, edge.inner),
              outer = canvasPixel(edge.ring.outer, edge.outer);
  return {{inner, outer, {outer.x + dx, outer.y + dy}, {inner.x + dx, inner.y + dy}, inner},
          outlineClip(edge.angle, inner, outer, face.depth)};
}

}  // namespace

Result pxSliceFaceFill(pxImage& canvas, const pxSliceFace& face, pxColor color) try {
  shapeFaceRows(pxImageGetClip(canvas), face, [&](const pxSpanList& list, int row) {
    pxSpanListDraw(canvas, list, face.ring.outer.cx, row, color);
    return true;
  });
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

bool pxSliceFaceFillPaints(const Rect& clip, const pxSliceFace& face, Point pixel) try {
  if (pixel.x < clip.left || pixel.x > clip.right || pixel.y < clip.top || pixel.y > clip.bottom)
    return false;
  // Each row is shaped on its own: the pixel's row alone is.
  bool painted = false;
  shapeFaceRows({clip.left, pixel.y, clip.right, pixel.y}, face, [&](const pxSpanList& list, int) {
    painted = pxSpanListPaintedTo(list, pixel.x - face.ring.outer.cx).at;
    return false;
  });
  return painted;
} catch (const std::bad_alloc&) {
  return false;
}

// A face that runs out of memory keeps the rows that it painted.
void pxImageSliceFaceAA(pxImage& canvas, const pxSliceFace& face, pxColor color) {
  pxSliceFaceFill(canvas, face, color);
}

Rect pxSliceFaceBounds(const pxSliceFace& face) {
  if (!isDrawable(face)) return {};
  const fRect box = NearEdge(face).box;
  const TableArea area = sweptArea(
      {truncate32(box.left), truncate32(box.right), truncate32(box.bottom), truncate32(box.top)}, face.depth);
  const pxEllipse& centre = face.ring.outer;
  return {centre.cx + area.left, centre.cy - area.top, centre.cx + area.right, centre.cy - area.bottom};
}

void pxImageSliceFaceOutline(pxImage& canvas, const pxSliceFace& face, pxColor color) {
  if (!isDrawable(face)) return;
  const auto [path, clip] = faceOutlineOf(face);
  for (size_t i = 1; i < path.size(); ++i) drawLineWithin(canvas, clip, path[i - 1], path[i], color);
}

std::optional<pxSliceFaceOutline> pxSliceFaceOutlineOf(const pxSliceFace& face) {
  if (!isDrawable(face)) return std::nullopt;
  const auto [path, clip] = faceOutlineOf(face);
  pxSliceFaceOutline outline{{}, clip};
  std::ranges::copy(path.begin(), path.begin() + 4, outline.corners.begin());
  return outline;
}

}  // namespace kx
