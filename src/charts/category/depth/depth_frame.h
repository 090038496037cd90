// The frame of the depth look: an open box whose back wall is the plot frame moved by the shear, with its
// side walls, top and floor, the grid lines of every axis on them, zero lines, the divider of split bands
// and the axis labels. The back pass draws behind the risers; with axes in front, the front pass draws the
// grid lines on the viewer's side and the front edges after them.
#pragma once

#include <cstdint>

#include "kxsdk/base.h"
#include "kxsdk/depth.h"
#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

struct AxisRecord;
struct AxisSpace;
struct DataAccessor;
struct ScaleLabels;

// The faces of the box, in drawing order; the index is also the side a wall grid is built for.
enum class FrameFace : int16_t { back = 0, left = 1, right = 2, top = 3, floor = 4 };
inline constexpr int kFrameFaces = 5;

// The grid lines that one axis lays on one face, as segments of two points each. The frame owns the blocks
// and frees them once the face is drawn.
struct WallGridRec {
  OwnedBlock<Point3D16> majors;
  int32_t majorCount = 0;  // Set even when no block is built; readers test the pointer.
  OwnedBlock<Point3D16> minors;
  int32_t minorCount = 0;
  AxisRecord* axis = nullptr;  // Whose looks and ids the segments take.

  void release() {
    majors.reset();
    minors.reset();
  }
};

// Which kind of axis a wall grid is built for.
enum class GridAxisKind : uint16_t { value = 0, category = 1 };

// Adds one axis's major and then minor lines on one face. `linesHorizontal` is 1 for an axis that runs
// along y. Answers 0, or E00_MEM_ERROR when a point block cannot be had.
KxResult AddGrid2Side(GraphPtr graph, DrawEnv* env, WallGridRec* grid, ScaleLabels* labels, int32_t face,
                      AxisSpace* space, GridAxisKind kind, int32_t linesHorizontal);

// Draws the segments of one wall grid, majors then minors. Answers the first failure.
KxResult ImageSideLines(GraphPtr graph, DrawEnv* env, WallGridRec* grid, int16_t face);

// Draws the box behind the risers. `axes` holds the spaces of Y1 to Y4; `orientation` 1 is a vertical chart.
KxResult ImageFrameCube(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                        int32_t orientation);

// With axes in front: the grid lines of the front plane and of the faces on the viewer's side, the first
// value axis's labels and the front edges, after the risers.
KxResult PostImageFrameCube(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* const* axes,
                            int32_t orientation);

// The divider plane between the two bands of a split chart, from the first two spaces.
KxResult ImageDivLine(GraphPtr graph, DrawEnv* env, AxisSpace* const* axes, int32_t orientation,
                      AxisRecord* axis, AreaInst* area);

}  // namespace kx
