// The boundaries and steps that the parts of a slice share.
#pragma once

#include "draw/bitmap/canvas/arcs/span_list.h"

namespace kx {

// The two radii of a slice. One of more than half a turn is cut as the inverse of its complement.
class SliceRadii {
 public:
  SliceRadii(const pxEllipse& ellipse, pxAngles angles);

  // Reduces a solid row to what lies between the radii.
  void clip(pxSpanList& list, int y) const;

 private:
  bool reachesRow(int y) const;

  bool wholeTurn_;
  bool inverted_ = false;
  pxEdgeTable start_, end_;
};

// The columns of the ellipse and the rows of its outline.
inline TableArea areaOf(const pxEllipse& ellipse, const pxEdgeTable& outline) {
  return {-ellipse.width / 2, (ellipse.width - 1) / 2, outline.yLow(), outline.yHigh()};
}

// The area and its far copy together.
inline TableArea sweptArea(const TableArea& area, pxDepth depth) {
  return {area.left + std::min(depth.dx, 0), area.right + std::max(depth.dx, 0),
          area.bottom + std::min(depth.up(), 0), area.top + std::max(depth.up(), 0)};
}

// The direction at right angles to the depth, in 0..179.
int perpendicularAngle(pxDepth depth);

// The direction, in 0..179, from the centre to where the rim runs along the depth: the diameter that halves
// every chord along the depth. On a circle it is at right angles to the depth; on a wider ellipse it leans
// towards the long axis.
int silhouetteAngle(const pxEllipse& ellipse, pxDepth depth);

// The columns per row of that diameter.
double silhouetteInverseSlope(const pxEllipse& ellipse, pxDepth depth);

// Whether the angle lies in lo..hi, a range that passes through 0 unless lo is below hi.
constexpr bool inArc(int angle, int lo, int hi) {
  return lo < hi ? lo <= angle && angle <= hi : angle >= lo || angle <= hi;
}

// The line along the depth through a point, for the columns of the ellipse and its far copy. It runs through
// the rows of a concentric ellipse of the given height and of the far copy of that.
pxEdgeTable depthEdge(const pxEllipse& ellipse, int height, pxDepth depth, fPoint2D through, int angle,
                      Side side);

// The canvas pixel that holds a point given from the ellipse's centre, y upwards.
Point canvasPixel(const pxEllipse& centre, fPoint2D point);

// Draws a line with the clip rectangle narrowed to the box, whose edges are included.
void drawLineWithin(pxImage& canvas, const Rect& box, Point from, Point to, pxColor color);

}  // namespace kx
