// How the vector device's shapes become primitive calls.
#pragma once

#include <span>

#include "draw/vector/device.h"

namespace kx {

// A path through the points, with the area's fill and the line's stroke. A closed one ends where it began;
// one whose fill shows is closed too. Answers the code of the primitive that stopped it, or that of
// pathFinishAndPaint.
Result VecEmitPolyPath(DrawEnv& env, VectorDevice& device, std::span<const fPoint2D> points,
                       const LineInst* line, const AreaInst* area, bool close);

// A closed polygon, unless the object is hidden or neither look paints. Answers 0.
Result VecFillPolygon(DrawEnv& env, VectorDevice& device, std::span<const fPoint2D> points,
                      const LineInst* line, const AreaInst* area, uint16_t object);

// The bounds of an ellipse whose box in device units is `box`, on the pixels where the raster devices draw
// it: a fill covers the box's edge rows and columns, and an outline runs through their middles, so that a
// small marker keeps its size and its place on every device.
fRect VecEllipseOnPixels(const fRect& box, bool outlined);

// Whether the table can draw the arcs of slices; if not, they go out as polygons.
bool drawsArcs(const VectorDevice& device);

// An arc from the current point to `to` on the ellipse, by whichever of the two arc primitives the table has.
struct ArcTo {
  fPoint2D to;
  fPoint2D center;
  double radiusX, radiusY;
  double startAngle, endAngle;  // For pathArcTo_Alt.
  bool largeArc;
  bool sweep;     // For pathArcTo.
  int direction;  // For pathArcTo_Alt.
};
void emitArc(const VectorDevice& device, const ArcTo& arc);

}  // namespace kx
