// The outlines of slices and crusts on the device, written into room that the caller gives.
#pragma once

#include <span>

#include "kxsdk/slices.h"

namespace kx {

// The points that AllocSlicePoints (AllocCrustPoints) answers, written into `room`; their number, 0 when they
// do not fit.
uint16_t slicePointsInto(const SliceInfo& slice, std::span<Point> room);
uint16_t crustPointsInto(const CrustInfo& crust, std::span<Point> room);

// Below this x radius an arc gets a point for every column or two; from it on, one for each degree.
inline constexpr int kSmallestSteppedRadius = 400;

// The point of an ellipse's rim at a whole degree that AllocSlicefPoints puts in an outline: the exact one
// below the stepped radius, from it on the sine table's.
fPoint2D slicefRimPoint(const fEllipseInfo& ellipse, int degrees);

// A point of the outline of a slice of the ellipse put on its pixel, as SlicefPointsToPoints puts it: rounded
// about the ellipse's centre, which keeps a symmetrical outline symmetrical.
Point pointOnPixelAbout(const fEllipseInfo& ellipse, fPoint2D point);

// Room enough for the outline of any slice or crust: a walked arc takes up to four points for each pixel of
// its x radius and four more, a ring two arcs and two points, a band two edges.
inline constexpr size_t kOutlineRoom = 2 * (4 * kSmallestSteppedRadius + 4) + 2;

}  // namespace kx
