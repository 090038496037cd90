// Paths as polylines, for the devices that draw, clip or test a path by its straight pieces.
#pragma once

#include <span>

#include "kxsdk/geometry.h"
#include "runtime/memory.h"

namespace kx {

// A path turned into polylines, in the units of its elements.
struct FlatPath {
  // One polyline: points [begin, end) of `points`, at least two of them. A closed one also runs from its
  // last point back to its first.
  struct Piece {
    size_t begin = 0, end = 0;
    bool closed = false;
  };

  Vector<fPoint2D> points;
  Vector<Piece> pieces;

  std::span<const fPoint2D> pointsOf(const Piece& piece) const {
    return std::span<const fPoint2D>(points).subspan(piece.begin, piece.end - piece.begin);
  }
  // Whether a fill covers the point, by the even-odd rule; a fill closes every piece.
  bool encloses(fPoint2D point) const;
  // How far the point lies from the nearest of the lines that a stroke draws; infinity without a piece.
  double distanceTo(fPoint2D point) const;
};

// Turns a path's elements into polylines that stay within `tolerance` of its arcs and curves, as the
// elements say (PathElement): a line or a curve without a current point starts where it is, an arc with one
// is joined to it by a straight line, a close leaves the current point at the piece's start, and other
// kinds, and arcs whose numbers are not finite, are passed over. Angles are degrees that grow clockwise on
// the device, y downwards: the point at angle a is (x + rx cos a, y + ry sin a). An arc runs up from its
// start angle to its end angle (KX_PATH_ARC) or down to it (KX_PATH_ARC_REVERSED), a whole turn at most.
// Throws std::bad_alloc.
FlatPath flattenPath(std::span<const PathElement> elements, double tolerance);

}  // namespace kx
