// The frame of a 3D scene: the ranges of the cube's three numeric axes, and the sizes of the cube, its walls,
// its cells and risers, and the scale label lists, which everything later in the scene reads.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "axes/numeric_scale.h"
#include "axes/scale_labels.h"
#include "charts3d/auto_fit.h"
#include "charts3d/scene_stages.h"
#include "charts3d/transform.h"
#include "charts3d/wall_labels.h"
#include "data/access/look_arrays.h"
#include "graph/presets.h"
#include "kxsdk/accessor.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/legend.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The graph types whose risers stand on a margin of one riser height, so that a line or a step of the
// highest value stays inside the cube.
bool hasHeightMargin(uint16_t type) {
  switch (type) {
    case KX_TYPE_3D_COLUMN_LINE:
    case KX_TYPE_3D_COLUMN_STEP:
    case KX_TYPE_3D_CUBE:
    case KX_TYPE_3D_DIAMOND:
    case KX_TYPE_3D_ROW_LINE:
    case KX_TYPE_3D_ROW_STEP:
    case KX_TYPE_3D_FACETED_FLOAT:
    case KX_TYPE_3D_FACETED_RISER:
    case KX_TYPE_3D_XY_COLUMN_LINE:
    case KX_TYPE_3D_XY_ROW_LINE: return true;
    default: return false;
  }
}

// The y percentage that a type takes from the others for the size of its risers.
void deriveHeightPercent(uint16_t type, int16_t (&pct)[3]) {
  switch (type) {
    case KX_TYPE_3D_COLUMN_AREA:
    case KX_TYPE_3D_COLUMN_LINE:
    case KX_TYPE_3D_COLUMN_STEP:
    case KX_TYPE_3D_XY_COLUMN_LINE: pct[1] = pct[0]; break;
    case KX_TYPE_3D_CUBE:
    case KX_TYPE_3D_DIAMOND:
    case KX_TYPE_3D_SCATTER:
    case KX_TYPE_3D_FACETED_FLOAT:
    case KX_TYPE_3D_FACETED_RISER:
      pct[1] = static_cast<int16_t>((std::abs(pct[0]) + std::abs(pct[2])) / 2);
      break;
    case KX_TYPE_3D_ROW_AREA:
    case KX_TYPE_3D_ROW_LINE:
    case KX_TYPE_3D_ROW_STEP:
    case KX_TYPE_3D_XY_ROW_LINE: pct[1] = pct[2]; break;
    default: break;
  }
}

constexpr int kMaxContourLevels = 10;

// The bands take the fills of the first series, one for each level.
Result setUpContour(Graph& graph, const DataAccessor& acc) {
  Look& look = graph.look;
  const int16_t levels = static_cast<int16_t>(std::min(look.axisY1.nMajor + 1, kMaxContourLevels));
  look.contour.nContourLevels = InitSurface(&graph, look.axisY1.fScaleMin, look.axisY1.fScaleMax, levels);
  KX_TRY(BindColors(graph, look.contour.nContourLevels));
  look.axisX.fScaleMin = 0;
  look.axisX.fScaleMax = AccGroupsCount(acc) - 1;
  look.axisZ.fScaleMin = 0;
  look.axisZ.fScaleMax = AccSeriesCount(acc) - 1;
  return E00_OK;
}

int32_t percentOf(int32_t length, int pct) {
  return static_cast<int32_t>(int64_t{length} * std::abs(pct) / 100);
}

CubeRecord& cubeOf(Graph& graph) {
  WorkState& work = graph.work;
  if (!work.pCube) work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
  return *work.pCube;
}

// The depth scale runs from the back, its maximum first, and a regular scale's ticks step from its first
// value: a given step that does not divide the range would count from the maximum, so that 0 to 460 by 100
// read "460 360 260 160 60 0". As on a value axis of that range and step, its ticks stand at whole steps
// from its minimum, and the last gap, short of a step, lies at the maximum: "0 100 200 300 400 460".
void stepFromMinimum(AxisRecord& axis) {
  if (axis.bOddSteps || axis.nMajor < 1 || !(axis.fMajorStep > 0)) return;
  const double range = axis.fScaleMax - axis.fScaleMin;
  const double lastGap = range - axis.nMajor * axis.fMajorStep;
  // A millionth of a step is the sums' rounding, not a gap.
  if (!std::isfinite(lastGap) || std::fabs(lastGap - axis.fMajorStep) <= axis.fMajorStep * 1e-6) return;
  axis.bOddSteps = 1;
  axis.fFirstStep = axis.fMajorStep;
  axis.lastStep = lastGap;
}

}  // namespace

NumericAxes3D NumericAxesOf(uint16_t type) {
  switch (type) {
    case KX_TYPE_3D_SCATTER:
    case KX_TYPE_3D_XYZ_SURFACE: return {.x = true, .z = true};
    case KX_TYPE_3D_XY_COLUMN_LINE: return {.x = true};
    case KX_TYPE_3D_XY_ROW_LINE: return {.z = true};
    default: return {};
  }
}

Result Range3DAxis(Graph& graph, uint16_t axis) {
  Look& look = graph.look;
  DLObj& data = graph.dataLook;
  switch (axis) {
    case kCubeX:
      SetRawRange(&look.axisX, &data.dataX, 0);
      return InitNumAxis(&look.axisX, &data.dataX, 0, 0, 0);
    case kCubeY:
      SetRawRange(&look.axisY1, &data.dataY1, 0);
      return InitNumAxis(&look.axisY1, &data.dataY1, 0, 1, 0);
    default: {
      SetRawRange(&look.axisZ, &data.dataZ, 0);
      look.axisZ.bDescending = 1;  // counted from the back
      const Result r = InitNumAxis(&look.axisZ, &data.dataZ, 0, 0, 0);
      if (r == E00_OK) stepFromMinimum(look.axisZ);
      return r;
    }
  }
}

Result Init3DAxisRanges(Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric) {
  Look& look = graph.look;
  CubeRecord& cube = cubeOf(graph);
  if (numeric.x) {
    KX_TRY(Range3DAxis(graph, kCubeX));
    cube.axisIndexCount[0] = look.axisX.nMajor;
  } else {
    cube.axisIndexCount[0] = static_cast<int16_t>(AccSeriesCount(acc) - 1);
  }
  KX_TRY(Range3DAxis(graph, kCubeY));
  cube.axisIndexCount[1] = look.axisY1.nMajor;
  if (numeric.z) {
    KX_TRY(Range3DAxis(graph, kCubeZ));
    cube.axisIndexCount[2] = look.axisZ.nMajor;
  } else {
    cube.axisIndexCount[2] = static_cast<int16_t>(AccGroupsCount(acc) - 1);
  }
  graph.dataLook.dataY2 = graph.dataLook.dataY1;
  return E00_OK;
}

double axisScaleOf(int32_t length, const AxisRecord& axis) {
  const double range = axis.fScaleMax - axis.fScaleMin;
  if (range != 0 && std::isfinite(range)) return length / range;
  // A scale from near the least double to near the largest spans more than a double holds; its halves do not.
  const double halfRange = axis.fScaleMax / 2 - axis.fScaleMin / 2;
  return halfRange != 0 && std::isfinite(halfRange) ? length / 2.0 / halfRange : 1.0;
}

Result Setup3DCube(Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric) {
  Look& look = graph.look;
  View3D& view = look.view3D;
  CubeRecord& cube = cubeOf(graph);
  const uint16_t type = look.type.nGraphType;
  CubeRecord::SceneCounts& counts = cube.counts;
  counts.storedColorBy = look.colorBy.wColorByMode;
  counts.colorByMode = GetColorByMode(look, graph.dataLook, AccSeriesCount(acc));
  GetSGCount(&graph, 1, &counts.allSeries, &counts.allGroups);
  counts.ready = true;
  int16_t pct[3] = {view.nRiserSizePct[0], view.nRiserSizePct[1], view.nRiserSizePct[2]};
  deriveHeightPercent(type, pct);
  if (type == KX_TYPE_3D_CONTOUR) KX_TRY(setUpContour(graph, acc));

  const Point3D c = view.szCube, w = view.szWall;
  cube.cubeSize = c;
  cube.floorSlab = {c.x, w.y, c.z};
  cube.leftWallSlab = {w.x, c.y - w.y, c.z};
  cube.backWallSlab = {c.x - w.x, c.y - w.y, w.z};
  cube.plotSize = {c.x - w.x, c.y - w.y, c.z - w.z};
  Point3D& plot = cube.plotSize;
  if (!IsScatterGraph(&graph)) {
    // A scene without items never comes here; a count of at least 1 keeps the cell finite if one does.
    const int n = std::max(AccSeriesCount(acc), 1), m = std::max(AccGroupsCount(acc), 1);
    Point3D& cell = cube.cellSize;
    cell.x = plot.x / n;
    cell.z = plot.z / m;
    cell.y = (cell.x + cell.z) / 2;
    Point3D& riser = cube.riserSize;
    if (pct[0] == 0 && pct[2] == 0) {
      const int32_t side = percentOf(std::min(cell.x, cell.z), 100 - look.risers.groupGapPercent);
      riser = {side, side, side};
    } else {
      riser = {percentOf(cell.x, pct[0]), percentOf(cell.y, pct[1]), percentOf(cell.z, pct[2])};
      if (pct[0] < 0 || pct[1] < 0 || pct[2] < 0) riser.x = riser.z = std::min(riser.x, riser.z);
    }
    cube.margin = {0, hasHeightMargin(type) ? riser.y : 0, 0};
  } else {
    cube.cellSize = {plot.x / 10, plot.y / 10, plot.z / 10};
    cube.riserSize = {cube.cellSize.x / 2, cube.cellSize.y / 2, cube.cellSize.z / 2};
    cube.margin = cube.riserSize;
  }
  plot = {plot.x - cube.margin.x, plot.y - cube.margin.y, plot.z - cube.margin.z};
  cube.axisScale[0] = numeric.x ? axisScaleOf(plot.x, look.axisX) : 1.0;
  cube.axisScale[1] = axisScaleOf(plot.y, look.axisY1);
  cube.axisScale[2] = numeric.z ? axisScaleOf(plot.z, look.axisZ) : 1.0;

  for (uint16_t axis = 0; axis < 3; ++axis) {
    DestroyScaleLabels(cube.scaleLabels[axis]);
    cube.scaleLabels[axis] = BuildWallScaleLabels(graph, acc, axis, numeric);
    if (!cube.scaleLabels[axis]) return E00_MEM_ERROR;
  }
  if (!IsScatterGraph(&graph)) {
    // Category positions count from the first label. A numeric axis's labels stand at their values: moved,
    // a scale whose first label is not at the axis's end would put its grid and labels off their values.
    for (const uint16_t axis : {uint16_t{0}, uint16_t{2}}) {
      if (axis == 0 ? numeric.x : numeric.z) continue;
      ScaleLabels& list = *cube.scaleLabels[axis];
      if (list.count < 1 || !list.positions) continue;
      const int16_t first = list.positions[0];
      for (int i = 0; i < list.count - 1; ++i)
        list.positions[i] = static_cast<int16_t>(list.positions[i] - first);
    }
  }
  return E00_OK;
}

Result Draw3DScatterLegend(DrawEnv& env, Graph& graph, DataAccessor& acc) {
  VarArray<uint16_t>& shapes = graph.look.series.awSeriesShape;
  if (graph.look.risers.bOneMarkerShape && !shapes.empty()) {
    const ScopedValue common(shapes[0], graph.look.scatter3D.nCommonShape3D);
    return DoColorLegend(&env, &graph, &acc, 1);
  }
  return DoColorLegend(&env, &graph, &acc, 1);
}

Result Draw3DUserLines(DrawEnv& env, Graph& graph) {
  for (int i = 0; i < kUserLineCount; ++i) {
    const UserLine& u = graph.aUserLine[i];
    if (u.flags == 0 || u.axis != UserLineAxis::y1) continue;
    KX_TRY(Draw3DValueLine(env, graph, u.value, static_cast<uint16_t>(KX_OBJ_USER_LINE1 + i), u.line));
  }
  return E00_OK;
}

LineSegment3D* Alloc3DLineSegment(Point3D start, Point3D delta, uint16_t objectId, int16_t series,
                                  int16_t group) try {
  LineSegment3D* segment = makeOwned<LineSegment3D>().release();
  segment->ptStart = start;
  Add3DVector(segment->ptEnd, start, delta);
  segment->nObjectID = objectId;
  segment->nSeries = series;
  segment->nGroup = group;
  return segment;
} catch (const std::bad_alloc&) {
  return nullptr;
}

Result Draw3DLine(DrawEnv& env, Graph& graph, Point3D from, Point3D to, const LineInst* line,
                  uint16_t objectId, int16_t series, int16_t group) {
  const Point16 a = screenPointOf(graph, from), b = screenPointOf(graph, to);
  if (IsAutoFitMeasuring(graph)) return E00_OK;
  return DrawLine(&env, line, a.x, a.y, b.x, b.y, objectId, series, group, nullptr, 0);
}

Result Draw3DLineSegment(DrawEnv& env, Graph& graph, LineSegment3D* segment) {
  if (!segment) return E00_OK;
  const Owned<LineSegment3D> owned(segment);
  const int slot = GetObjLineAttr(segment->nObjectID);
  const LineInst* line = slot >= 0 ? &lineSlot(graph, static_cast<LineSlot>(slot)) : nullptr;
  // The line's own answer is not the segment's.
  Draw3DLine(env, graph, segment->ptStart, segment->ptEnd, line, segment->nObjectID, segment->nSeries,
             segment->nGroup);
  return E00_OK;
}

}  // namespace kx
