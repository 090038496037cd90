// The looks that a face of a 3D object is painted with.
#pragma once

#include "charts3d/objects.h"

namespace kx {

// The fill, the line and the detection id of one face: 0, or 2 for an object id that has no looks here.
// `id` is 9999 for an item that hit tests do not record.
Result Choose3DFaceLooks(Graph& graph, DataAccessor* acc, Object3D& object, uint16_t objectId, int16_t series,
                         int16_t group, int32_t intensity, uint16_t& id, AreaInst*& fill, LineInst*& line,
                         uint16_t face, double value);

// Faces that meet edge to edge, as a surface's or a contour's patches do, show a hairline of what lies behind
// them between them on a device that smooths each edge on its own. Where a face of one plain opaque colour
// has no outline, an outline in its own colour closes the seam: the outline that `fill` is drawn with, `line`
// or `seam` made into it. Over a gradient, a picture, a pattern or a translucent face the outline would show.
const LineInst* seamClosingOutline(const AreaInst* fill, const LineInst* line, LineInst& seam);

}  // namespace kx
