// The cell measures that every riser builder shares, and the solid risers: columns, stacks of one solid
// per data page, and solids that float at their value.
#include <algorithm>
#include <cmath>

#include "charts3d/objects.h"
#include "charts3d/risers.h"
#include "charts3d/scene_stages.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"

namespace kx {
CellGeometry Get3DCellGeometry(const Graph& graph, const DataAccessor& acc) {
  CellGeometry c;
  c.n = std::max(AccSeriesCount(acc), 1);
  c.m = std::max(AccGroupsCount(acc), 1);
  if (const CubeRecord* cube = graph.work.pCube.get()) {
    c.plot = cube->plotSize;
    c.cell = cube->cellSize;
    c.riser = cube->riserSize;
    c.kx = cube->axisScale[0];
    c.ky = cube->axisScale[1];
    c.kz = cube->axisScale[2];
  }
  c.w = double(c.plot.x) / c.n;
  c.d = double(c.plot.z) / c.m;
  c.min = graph.look.axisY1.fScaleMin;
  c.y0 = saturate<int32_t>(-c.min * c.ky);
  return c;
}

namespace {
// Whether a riser stands on the floor rather than on the level of 0: as the host asks, or always on a
// logarithmic height, whose 0 is the level of the value 1 and whose floor is its lowest power, so that a
// value below 1 is a short riser above the floor, as a 2D bar is, not a solid hanging below the level of 1.
bool risesFromFloor(const Graph& graph) {
  return graph.look.risers.bRisersFromMin == 1 || graph.dataLook.dataY1.bLogScale;
}

// The level of a running sum on a logarithmic height: its logarithm's, and the floor for a sum under the
// lowest power, as a 2D stack places its sums.
int32_t levelOfSum(const CellGeometry& c, double sum) {
  return sum > 0 ? std::max(c.level(std::log10(sum)), 0) : 0;
}
}  // namespace

Object3D* Build3DColumnBox(Graph& graph, const DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t shape, double v) {
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  Point3D origin{c.seriesStart(series), c.y0, c.groupStart(group)};
  Point3D size{c.riser.x, c.height(v), c.riser.z};
  // From the floor to the value's level.
  if (risesFromFloor(graph)) {
    size.y = saturate<int32_t>(int64_t(size.y) + c.y0);
    origin.y = 0;
  }
  const bool revolved = shape == kRevolvedBarShape || shape == kRevolvedFloatShape;
  return Build3DObject(graph, shape, origin, size, series, group,
                       revolved ? KX_OBJ_RISER3D_ROUND : KX_OBJ_RISER3D_FACE);
}

Result Draw3DColumnRiser(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                         uint16_t shape) {
  double v = 0;
  if (GetCellValue(&graph, &acc, &v, series, group) != E00_OK) return E00_OK;
  Object3D* riser = Build3DColumnBox(graph, acc, series, group, shape, v);
  if (!riser) return E00_MEM_ERROR;
  return Draw3DObject(env, graph, acc, riser, v);
}

Result Draw3DStackedRiser(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                          uint16_t shape) {
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  const int pages = graph.storage.info.nPages;
  // The stack always leaves the accessor on the first page.
  const ScopeExit backToFirstPage([&] { AccSetCurPage(acc, 0); });
  Result answer = E00_OK;
  const bool logHeight = graph.dataLook.dataY1.bLogScale != 0;
  int32_t base = c.y0, previousHeight = 0;
  double sum = 0;  // of the pages' values so far, on a logarithmic height
  for (int p = 0; p < pages; ++p) {
    double v = 0;
    if (AccSetCurPage(acc, int16_t(p)) != E00_OK) break;
    if (GetCellValue(&graph, &acc, &v, series, group) != E00_OK) break;
    Point3D origin{series * c.cell.x + (c.cell.x - c.riser.x) / 2, base,
                   group * c.cell.z + (c.cell.z - c.riser.z) / 2};
    Point3D size{c.riser.x, c.height(v), c.riser.z};
    if (logHeight) {
      // The values stack, not their logarithms: each solid spans from the level of the sum of the pages
      // below it to the level of the sum with it, so that 90 on 10 ends at the level of 100. The value is the
      // host's, or the scale's end where the off-scale rule set its logarithm there.
      double value = 0;
      if (AccQDItemAsReal(acc, &value, 0) != E00_OK || std::log10(value) != v) value = std::pow(10.0, v);
      origin.y = levelOfSum(c, sum);
      sum += value;
      size.y = saturate<int32_t>(int64_t(levelOfSum(c, sum)) - origin.y);
    } else {
      // Each solid stands where the last one ended, downward for a negative value.
      if (p > 0) base = saturate<int32_t>(int64_t(base) + previousHeight);
      origin.y = base;
      if (p == 0 && risesFromFloor(graph)) {
        size.y = saturate<int32_t>(int64_t(size.y) + base);
        base = origin.y = 0;
      }
    }
    Object3D* solid = Build3DObject(graph, shape, origin, size, series, group, KX_OBJ_RISER3D_FACE);
    if (!solid) {
      keepFirstFailure(answer, E00_MEM_ERROR);
      return answer;
    }
    solid->nColorIndex = uint16_t(p);
    keepFirstFailure(answer, Draw3DObject(env, graph, acc, solid, v));
    previousHeight = size.y;
  }
  return answer;
}

Result Draw3DFloatingRiser(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t shape) {
  double v = 0;
  if (GetCellValue(&graph, &acc, &v, series, group) != E00_OK) return E00_OK;
  const CellGeometry c = Get3DCellGeometry(graph, acc);
  const Point3D origin{c.seriesStart(series), c.level(v), c.groupStart(group)};
  Object3D* solid = Build3DObject(graph, shape, origin, c.riser, series, group,
                                  shape == kRevolvedFloatShape ? KX_OBJ_RISER3D_ROUND : KX_OBJ_RISER3D_FACE);
  if (!solid) return E00_MEM_ERROR;
  return Draw3DObject(env, graph, acc, solid, v);
}

}  // namespace kx
