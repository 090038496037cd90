// The plot background of a flat 2D chart: grid bands over every other major step of one axis, then the
// host's user areas.
#include <algorithm>
#include <cmath>

#include "axes/numeric_scale.h"
#include "charts/category/shared_passes.h"
#include "charts/series/user_marks.h"
#include "draw/draw.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The values at coordinate 0 and at the far end of one direction of the plot.
struct Range {
  double start = 0, end = 1;
};
constexpr Range kFractions{0, 1};

// A value axis and the category axis of a vertical chart run from their start values; the X axis of a
// horizontal chart is placed from its minimum and then turned to run down from the top of the plot.
Range valueRange(const AxisRecord& axis) { return {axis.fFrom, axis.fTo}; }
Range xRange(const AxisRecord& axis, uint32_t direction) {
  return direction == 1 ? valueRange(axis) : Range{axis.fScaleMin, axis.fScaleMax};
}

struct Edges {
  double x1, x2, y1, y2;
};

// The rectangle of the edges in the plot box, moved by the depth shear with the depth look. False when an
// edge lies off its range.
bool placeRectangle(const Graph& g, const AxisSpace& space, uint32_t direction, Range xr, Range yr,
                    const Edges& e, Box& rect) {
  const Box& box = space.plotBox;
  const bool vertical = direction == 1;
  const int32_t yLength = vertical ? xHeightOfBox(&box) : xWidthOfBox(&box);
  const int32_t xLength = vertical ? xWidthOfBox(&box) : xHeightOfBox(&box);
  int16_t ly1 = 0, ly2 = 0, lx1 = 0, lx2 = 0;
  if (!placeBetween(e.y1, yr.start, yr.end, yLength, ly1) ||
      !placeBetween(e.y2, yr.start, yr.end, yLength, ly2) ||
      !placeBetween(e.x1, xr.start, xr.end, xLength, lx1) ||
      !placeBetween(e.x2, xr.start, xr.end, xLength, lx2))
    return false;
  int32_t left, right, top, bottom;
  if (vertical) {
    left = box.left + lx1, right = box.left + lx2, bottom = box.bottom + ly1, top = box.bottom + ly2;
  } else {
    left = box.left + ly1, right = box.left + ly2, top = box.top - lx1, bottom = box.top - lx2;
  }
  int32_t dx = 0, dy = 0;
  if (hasDepthLook(g)) dx = g.look.depth.ptDepthOffset.x, dy = g.look.depth.ptDepthOffset.y;
  rect = {coordAt(left, dx), coordAt(top, dy), coordAt(right, dx), coordAt(bottom, dy)};
  return true;
}

}  // namespace

Result DrawGridBands(Graph* graph, DrawEnv* env, AxisSpace* space, uint32_t direction, AxisRecord* xAxis,
                     AxisRecord* valueAxis, AxisDataRecord* valueData) {
  if (!graph || !env || !space || !xAxis || !valueAxis) return E00_OK;
  Graph& g = *graph;
  const GridBandMode mode = g.gridBands.mode;
  if (isRadialChart(g) || (mode != GridBandMode::alongY1 && mode != GridBandMode::alongX)) return E00_OK;
  const bool alongX = mode == GridBandMode::alongX;
  if (!alongX && valueData && valueData->bLogScale) return E00_OK;

  const AxisRecord& axis = alongX ? *xAxis : *valueAxis;
  const double low = axis.fScaleMin, high = axis.fScaleMax, step = axis.fMajorStep;
  const bool vertical = direction == 1;
  const Box& box = space->plotBox;
  const int32_t length = alongX == vertical ? xWidthOfBox(&box) : xHeightOfBox(&box);
  // A step shorter than a virtual unit would draw nothing but cost a loop over it.
  if (axis.nMajor == 0 || !std::isfinite(step) || !(step > 0) || !(high > low) ||
      step * length / (high - low) < 1)
    return E00_OK;

  LineInst& frameLine = lineSlot(g, LineSlot::frame);
  const ScopedValue<uint16_t> noOutline(frameLine.color.colorIndex, KX_COLOR_INDEX_NONE);
  const Range bandRange = alongX ? xRange(*xAxis, direction) : valueRange(*valueAxis);
  const double slack = step * 1e-9;  // so that rounding keeps a band that ends at the maximum
  // A scale stepped by whole months has its ticks on the first of a month.
  const auto tick = [&](int i) { return axis.calendarMonths != 0 ? calendarTick(axis, i) : low + i * step; };
  for (int n = 0;; ++n) {
    const double start = tick(2 * n);
    double end = tick(2 * n + 1);
    if (end > high + slack) break;
    end = std::min(end, high);
    const Edges edges = alongX ? Edges{start, end, 0, 1} : Edges{0, 1, start, end};
    Box rect{};
    if (!placeRectangle(g, *space, direction, alongX ? bandRange : kFractions,
                        alongX ? kFractions : bandRange, edges, rect))
      continue;
    KX_TRY(drawRect(*env, &g.gridBands.area, &frameLine, rect, {KX_OBJ_GRID_BAND, n, -3}));
  }
  return E00_OK;
}

KxResult DoUserAreas(Graph* graph, DrawEnv* env, AxisSpace* space, uint32_t direction, AxisRecord* xAxis,
                     AxisRecord* valueAxis, AxisDataRecord* valueData) {
  if (!graph || !env || !space || !xAxis || !valueAxis) return E00_OK;
  Graph& g = *graph;
  if (isRadialChart(g)) return E00_OK;
  KX_TRY(DrawGridBands(graph, env, space, direction, xAxis, valueAxis, valueData));
  const bool logY = valueData && valueData->bLogScale;
  for (int i = 0; i < kUserAreaCount; ++i) {
    UserArea& area = g.userAreas[i];
    if (area.shown == 0) continue;
    Edges e{area.x1, area.x2, area.y1, area.y2};
    Range yr = kFractions, xr = kFractions;
    if (area.yAsFractions == 0) {
      const double low = valueAxis->fScaleMin, high = valueAxis->fScaleMax;
      if (logY) {
        // A logarithmic axis holds no edge of 0 or less: such an edge lies at the minimum.
        e.y1 = e.y1 > 0 ? std::log10(e.y1) : low;
        e.y2 = e.y2 > 0 ? std::log10(e.y2) : low;
      }
      e.y1 = std::max(e.y1, low), e.y2 = std::min(e.y2, high);
      yr = valueRange(*valueAxis);
    }
    if (area.xAsFractions == 0) {
      e.x1 = std::max(e.x1, xAxis->fScaleMin), e.x2 = std::min(e.x2, xAxis->fScaleMax);
      xr = xRange(*xAxis, direction);
    }
    Box rect{};
    if (!placeRectangle(g, *space, direction, xr, yr, e, rect)) continue;
    KX_TRY(drawRect(*env, &area.area, &area.line, rect, {KX_OBJ_USER_AREA, i, -3}));
  }
  return E00_OK;
}

}  // namespace kx
