// The looks that a face of a 3D object is painted with.
#pragma once

#include "charts3d/objects.h"

namespace kx {

// The fill, the line and the detection id of face `face` of the object drawn under `objectId`, at the given
// intensity and riser value. 2 for an object id or colour mode without a rule, the fill left as it was.
Result Choose3DFaceLooks(Graph& graph, DataAccessor& acc, const Object3D& object, uint16_t objectId,
                         int16_t series, int16_t group, int16_t intensity, uint16_t& idOut, AreaInst*& fill,
                         LineInst*& line, uint16_t face, double value);

}  // namespace kx
