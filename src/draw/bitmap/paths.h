// The path slots of the bitmap device, and the shapes that it draws as paths: lone arcs and rounded corners.
#pragma once

#include <span>

#include "draw/bitmap/device.h"
#include "kxsdk/geometry.h"

namespace kx {

// The slots of the procedures table, in device pixels. A path is filled by the even-odd rule and each of
// its pieces outlined.
KxResult bmpDrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                     const PathElement* elements, uint16_t object, int16_t series, int16_t group);
// No elements lift the clip. A path replaces the clip rectangle, and a clip rectangle replaces it.
KxResult bmpSetClipPath(DrawEnv* env, uint16_t count, const PathElement* elements);
// E00_OK when the point lies in the fill (an area given) or on the outline (a line given), else
// EDR_ITEM_NOT_FOUND.
KxResult bmpIsPointOnPath(DrawEnv* env, const AreaInst* area, const LineInst* line, const fPoint2D* point,
                          uint16_t count, const PathElement* elements, uint16_t object, int16_t series,
                          int16_t group);

// A path already in pixels, for the shapes that the device draws as paths.
Result bmpPaintPath(DrawEnv* env, const AreaInst* area, const LineInst* line,
                    std::span<const PathElement> path, uint16_t object);

// Gives back what the drawing since the clip path was set painted outside it, and forgets the path.
void bmpLiftClipPath(BitmapDevice& device);

}  // namespace kx
