// The stages that a 3D scene runs between its walls: the frame, the solids, the risers and the labels.
#pragma once

#include <span>

#include "charts3d/cube_record.h"
#include "data/access/accessor.h"
#include "draw/env.h"

namespace kx {

// A small polyhedron placed in the cube: a wall slab, a riser, a surface cell or a marker.
struct Object3D;

// Shape types of the shape table.
inline constexpr uint16_t kBoxShape = 1;

// Box faces: the z-min side, the x-min side, the top, the z-max side, the x-max side, the bottom.
enum BoxFace : uint16_t { kFaceNear, kFaceLeft, kFaceTop, kFaceFar, kFaceRight, kFaceBottom };

Result Setup3DCube(Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric);
Object3D* Build3DObject(Graph& graph, uint16_t shape, Point3D origin, Point3D size, int16_t series,
                        int16_t group, uint16_t objectId);
Result Free3DObject(Object3D* object);
// Draws the object's faces and frees it.
Result Draw3DObject(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object, double value);
// The visibility of one face of the object, its vertices brought to view space first.
int32_t Get3DFaceVisibility(Graph& graph, Object3D* object, uint16_t face);
// Side 0 draws the series and the left value labels, side 1 the group and the right value labels.
Result Draw3DWallLabels(DrawEnv& env, Graph& graph, DataAccessor& acc, uint16_t side,
                        const NumericAxes3D& numeric);
Result Draw3DWallTitles(DrawEnv& env, Graph& graph, DataAccessor& acc);
Result Draw3DRiserMatrix(DrawEnv& env, Graph& graph, DataAccessor& acc);
Result Draw3DScatter(DrawEnv& env, Graph& graph, DataAccessor& acc);
Result Draw3DScatterLegend(DrawEnv& env, Graph& graph, DataAccessor& acc);
Result Draw3DUserLines(DrawEnv& env, Graph& graph);

// One value line across the left and the back wall.
Result Draw3DValueLine(DrawEnv& env, Graph& graph, double value, uint16_t objectId, const LineInst& line);

}  // namespace kx
