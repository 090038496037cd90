// The Gantt chart: a task on the vertical category axis for each group, a bar for each series within the
// task's slot, spanning from its start to its start plus its duration along the horizontal value axis.
#include <algorithm>

#include "axes/numeric_scale.h"
#include "charts/category/category_series.h"
#include "charts/series/series_passes.h"
#include "charts/special/depth_order.h"
#include "charts/special/special_frame.h"
#include "data/access/look_arrays.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/depth.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/legend.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr uint16_t kGanttBarObject = 286;
constexpr uint16_t kStart = 0, kDuration = 1;
constexpr int16_t kFaceDarkening = 20;  // percent more for each face already drawn
// The Gantt words that the callbacks read from the axis space.
constexpr int kLabelModeWord = 0, kValueIndexWord = 1;

// Front first, as corner indexes of a bar's box.
constexpr int kFaces[6][4] = {{3, 2, 1, 0}, {0, 1, 5, 4}, {4, 5, 6, 7},
                              {7, 6, 2, 3}, {2, 6, 5, 1}, {0, 4, 7, 3}};

// Whether the value axis places an off-scale value where it falls, to be cut at the plot's edge.
bool cutAtThePlot(const AxisSpace& space) {
  const AxisDataRecord* data = space.valueData;
  return data && (data->wOffScaleMode == OffScaleMode::beyond ||
                  data->wOffScaleMode == OffScaleMode::beyondUnclipped);
}

// Start and end of the current item placed along the value axis over `length`, the lower first; false when
// either value is missing or an end lies off the scale (on a logarithmic axis, at or below 0). Where the
// axis places an off-scale end where it falls, the span is cut at the axis's ends, and a bar wholly beyond
// one end is not drawn: it would otherwise run on past the plot into the page.
bool placeSpan(DataAccessor& acc, const AxisSpace& space, int16_t length, int16_t& low, int16_t& high) {
  double start = 0, duration = 0;
  if (!readItemValue(acc, kStart, start) || !readItemValue(acc, kDuration, duration)) return false;
  int16_t a = 0, b = 0;
  if (!placeAxisValue(start, *space.valueAxis, space.valueData, length, a) ||
      !placeAxisValue(start + duration, *space.valueAxis, space.valueData, length, b))
    return false;
  low = std::min(a, b);
  high = std::max(a, b);
  if (!cutAtThePlot(space)) return true;
  const int16_t lowEnd = std::min<int16_t>(0, length), highEnd = std::max<int16_t>(0, length);
  if (high < lowEnd || low > highEnd) return false;
  low = std::max(low, lowEnd);
  high = std::min(high, highEnd);
  return true;
}

struct Bar {
  DepthBarRec record;
  Point3D16 corners[8];
};

Result drawBars(DrawEnv* env, Graph& g, DataAccessor& acc, AxisSpace& space) {
  KX_TRY(SetIMShear(&g, &space));
  const Point16 shear = g.look.depth.ptDepthOffset;
  const int series = AccSeriesCount(acc), groups = AccGroupsCount(acc);
  const Box& frame = g.look.boxPlotFrame;
  const auto width = saturate<int16_t>(int32_t{frame.right} - frame.left);
  Vector<Bar> bars;
  bars.reserve(static_cast<size_t>(series) * static_cast<size_t>(groups));
  for (int s = 0; s < series; ++s)
    for (int gr = 0; gr < groups; ++gr) {
      if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(gr)) != E00_OK) continue;
      int16_t x0 = 0, x1 = 0;
      if (!placeSpan(acc, space, width, x0, x1)) continue;
      double b0 = 0, b1 = 0;
      NumWhereOrdBar(&space.spacing, static_cast<int16_t>(s), static_cast<int16_t>(gr), 0, &b0, &b1);
      x0 = saturate<int16_t>(x0 + frame.left);
      x1 = saturate<int16_t>(x1 + frame.left);
      const int16_t y0 = truncate16(b0 + frame.bottom), y1 = truncate16(b1 + frame.bottom);
      Bar bar{};
      const Point16 front[4] = {{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
      for (int i = 0; i < 4; ++i) {
        bar.corners[i] = {front[i].x, front[i].y, 0};
        bar.corners[i + 4] = {saturate<int16_t>(front[i].x + shear.x),
                              saturate<int16_t>(front[i].y + shear.y), 0};
      }
      bar.record.series = static_cast<int16_t>(toAbsolute(acc, VisibleSeries(s)).value());
      bar.record.group = static_cast<int16_t>(toAbsolute(acc, VisibleGroup(gr)).value());
      bars.push_back(bar);
    }
  // The records point into the block, which no longer moves.
  for (size_t i = 0; i < bars.size(); ++i) {
    DepthBarRec& r = bars[i].record;
    r.corners = bars[i].corners;
    r.sequence = static_cast<int16_t>(i);
    GetExtents(r.corners, 8, &r.minX, &r.maxX, &r.maxY, &r.minY);
  }
  auto distance = [](const Bar& b) {  // from the page's lower left corner
    const double dx = double(b.corners[0].x) + kPageEdge, dy = double(b.corners[0].y) + kPageEdge;
    return dx * dx + dy * dy;
  };
  std::stable_sort(bars.begin(), bars.end(),
                   [&](const Bar& a, const Bar& b) { return distance(a) < distance(b); });
  Vector<DepthBarRec> order;
  order.reserve(bars.size());
  for (Bar& b : bars) {
    b.record.corners = b.corners;
    order.push_back(b.record);
  }

  const bool flat = shear.x == 0 && shear.y == 0;
  const bool holdShadow = hasDepthLook(g) && g.look.shadow.bDropShadow;
  const bool byGroup = g.dataLook.seriesInColumns != 0;
  // Beyond the graph's riser detection limit the bars are drawn but not recorded.
  const uint16_t object = itemObjectId(g, kGanttBarObject);
  // Flat bars of one plane never hide one another: only extruded ones need the overlap order.
  if (!flat) orderOverlappingBars(&g, order);
  for (const DepthBarRec& r : order) {
    AreaInst* area = GetQDRColor(&g, r.series, r.group);
    LineInst* border = GetQDRBorder(&g, r.series, r.group);
    const int16_t extra = byGroup ? r.group : r.series;
    int drawn = 0;
    for (const auto& face : kFaces) {
      Point16 points[4];
      for (int k = 0; k < 4; ++k) points[k] = {r.corners[face[k]].x, r.corners[face[k]].y};
      // Flat bars have no sides, though their degenerate faces would pass the test.
      if (flat ? drawn > 0 : !FaceVisible(points)) continue;
      DarkenSave save{};
      DropShadowInst shadow{};
      if (area) {
        DarkenColor(&g, &area->color, static_cast<int16_t>(kFaceDarkening * drawn), &save);
        shadow = area->shadow;
        if (holdShadow) area->shadow.offsetX = area->shadow.offsetY = 0;
      }
      // A flat bar is a rectangle, drawn as the other charts draw their bars, so that every device inks the
      // same pixels: as a polygon the bitmap filled its far edges too, a pixel longer and thicker.
      const KxResult result = flat ? DrawRect(env, area, border, points[0].x, points[0].y, points[2].x,
                                              points[2].y, object, r.series, r.group, &extra, sizeof extra)
                                   : DrawPolygon(env, area, border, nullptr, 4, points, object, r.series,
                                                 r.group, &extra, sizeof extra, 0);
      if (area) {
        area->shadow = shadow;
        RestoreDarkenColors(&g, &area->color, &save);
      }
      KX_TRY(result);
      ++drawn;
    }
  }
  return E00_OK;
}

}  // namespace
}  // namespace kx

using namespace kx;

int16_t GANTT_GetQDRPos(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group, int16_t* x,
                        int16_t* y) {
  if (x) *x = 0;
  if (y) *y = 0;
  if (!accessor || !space || !space->valueAxis || !x || !y) return 0;
  if (AccSetCurNode(*accessor, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double value = 0, placed = 0;
  if (!readItemValue(*accessor, static_cast<uint16_t>(space->riserWork[kValueIndexWord]), value) ||
      !axisValueOf(space->valueData, value, placed))
    return 0;
  const Box& plot = space->plotBox;
  const AxisRecord& axis = *space->valueAxis;
  int16_t at = saturate<int16_t>(int32_t{plot.top} - plot.bottom);
  NumWhere(placed, axis.fFrom, axis.fTo, at, &at);
  *y = saturate<int16_t>(at + plot.bottom);
  int16_t across = 0;
  NumWhereOrd(&space->spacing, static_cast<int16_t>(series), static_cast<int16_t>(group), &across);
  *x = saturate<int16_t>(across + plot.left);
  return 1;
}

int16_t GANTT_GetQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                          double* x, double* y) {
  if (x) *x = 0;
  if (y) *y = 0;
  if (!accessor || !space || !x || !y) return 0;
  if (AccSetCurNode(*accessor, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  double value = 0;
  if (!readItemValue(*accessor, static_cast<uint16_t>(space->riserWork[kValueIndexWord]), value)) return 0;
  *y = value;
  *x = group + 1.0;
  return 1;
}

int16_t GANTT_GetDTXTPos(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                         uint16_t group, uint16_t, Box* box, char* text, uint16_t, uint16_t) {
  if (!graph || !accessor || !space || !space->valueAxis || !box) return 0;
  if (space->riserWork[kLabelModeWord] != GanttLook::kLabelDuration) return 0;
  if (AccSetCurNode(*accessor, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  const Box& plot = space->plotBox;
  int16_t low = 0, high = 0;
  if (!placeSpan(*accessor, *space, saturate<int16_t>(int32_t{plot.right} - plot.left), low, high)) return 0;
  double b0 = 0, b1 = 0;
  NumWhereOrdBar(&space->spacing, series, static_cast<int16_t>(group), 0, &b0, &b1);
  *box = {saturate<int16_t>(low + plot.left), truncate16(plot.bottom + b1),
          saturate<int16_t>(high + plot.left), truncate16(plot.bottom + b0)};
  if (text) {
    double duration = 0;
    readItemValue(*accessor, kDuration, duration);
    AxisDataRecord& data = *space->valueData;
    StdFormat(duration, &data.fmtDataText, data.nDataTextFormat, text, GetGraphLCID(graph));
  }
  return 1;
}

// The side-by-side riser layout stays in the graph.
KxResult Gantt2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                 int16_t right, int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const int series = AccSeriesCount(acc), groups = AccGroupsCount(acc);
  if (series < 1 || groups < 1) return E00_OK;
  g.look.type.nRiserLayout = KX_LAYOUT_SIDE_BY_SIDE;
  Box plot{left, top, right, bottom};
  const AxisPair value = valueAxisPair(g, 0), category = categoryAxisPair(g);

  AxisSpace space;
  FillAxisSpace(space, plot, value, category, kSideways);
  SetOrdSpacing(env, graph, accessor, &space.spacing, static_cast<int16_t>(series),
                static_cast<int16_t>(groups), space.ordLength, 1);
  KX_TRY(InitOrdAxis(category.axis, static_cast<int16_t>(space.spacing.areaMode),
                     static_cast<int16_t>(groups), 1));
  SetRawRange(value.axis, value.data, 0);
  KX_TRY(InitNumAxis(value.axis, value.data, 0, 1, 0));
  KX_TRY(BindColors(g, series));

  KX_TRY(DoNumAxis(accessor, env, graph, value.axis, value.data, &plot, 0, 0));
  KX_TRY(DoAxisBodyLine(env, graph, value.axis, &plot, 0));
  KX_TRY(DoOrdAxis(nullptr, env, graph, accessor, category.axis, &plot, 0, 1, 0));
  KX_TRY(DoAxisBodyLine(env, graph, category.axis, &plot, 1));

  space.riserWork[kLabelModeWord] = static_cast<int16_t>(g.look.gantt.labelMode);
  space.riserWork[kValueIndexWord] = static_cast<int16_t>(g.look.gantt.trendValueIndex);
  // The category axis runs up the plot: its placements come first.
  BindDTXTPlace(category.axis, value.axis, &space);
  AxisSpace* axes[4] = {&space, nullptr, nullptr, nullptr};

  KX_TRY(drawBars(env, g, acc, space));
  KX_TRY(DoColorLegend(env, graph, accessor, 1));
  KX_TRY(DoLinRLines(graph, env, accessor, GANTT_GetQDRValue, axes, 0));
  KX_TRY(DoUserLines(graph, env, accessor, axes, 0));
  KX_TRY(DoDataLabels(graph, env, accessor, GANTT_GetDTXTPos, axes, 1));
  return DoOrdLabels(nullptr, env, graph, accessor, category.axis, &plot, 0, 1, 0);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
