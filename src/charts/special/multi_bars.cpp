// The multi-bar chart: a grid of small bar charts, one for each visible series, each titled with its name.
#include <cmath>

#include "charts/category/category_series.h"
#include "data/access/accessor.h"
#include "data/stacks/stacking_cursor.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr double kCellMargin = 0.175;  // of the cell's width or height, on each side
constexpr int16_t kTitleBand = 1200;   // above the shrunk cell

// Shows only `shown` of the absolute series through the accessor, or every series that was visible when
// the drawing began; the hidden words and the series count come back as they were on every way out.
class SeriesNarrowing {
 public:
  SeriesNarrowing(Graph& graph, DataAccessor& acc) : graph_(graph), acc_(acc), count_(acc.absoluteSeries) {
    VarArray<DataSerDepLook>& records = graph.dataLook.series;
    saved_.assign(records.size(), 0);
    for (size_t s = 0; s < records.size(); ++s) saved_[s] = records[s].bSeriesHidden;
  }
  ~SeriesNarrowing() {
    VarArray<DataSerDepLook>& records = graph_.dataLook.series;
    for (size_t s = 0; s < records.size() && s < saved_.size(); ++s) records[s].bSeriesHidden = saved_[s];
    acc_.absoluteSeries = count_;
    InitSeriesCon2Abs(graph_.look, acc_);
  }
  SeriesNarrowing(const SeriesNarrowing&) = delete;
  SeriesNarrowing& operator=(const SeriesNarrowing&) = delete;

  void showOnly(AbsoluteSeries shown) {
    VarArray<DataSerDepLook>& records = graph_.dataLook.series;
    for (size_t s = 0; s < records.size(); ++s)
      records[s].bSeriesHidden = static_cast<int>(s) == shown.value() ? 0 : 1;
    InitSeriesCon2Abs(graph_.look, acc_);
  }

 private:
  Graph& graph_;
  DataAccessor& acc_;
  int16_t count_;
  VarArray<uint16_t> saved_;
};

KxResult drawTitle(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& cell, AbsoluteSeries series) {
  char text[KX_TEXT_SIZE] = {};
  // The cell's series is the only one the accessor shows.
  if (AccSetCurSeries(acc, VisibleSeries(0)) == E00_OK)
    AccSeriesItemAsString(acc, text, kItemLabel, GetGraphLCID(&g));
  Box band{cell.left, saturate<int16_t>(cell.top + kTitleBand), cell.right, cell.top};
  if (hasDepthLook(g)) {
    const Point16 shear = g.look.depth.ptDepthOffset;
    band = {saturate<int16_t>(band.left + shear.x), saturate<int16_t>(band.top + shear.y),
            saturate<int16_t>(band.right + shear.x), saturate<int16_t>(band.bottom + shear.y)};
  }
  return DrawLabel(env, &g.look.fonts.legendFont, &band, text, KX_OBJ_LEGEND_TEXT, series.id(), -3, 0, 0);
}

}  // namespace
}  // namespace kx

using namespace kx;

// The riser layout, the legend switch and the frame box are the cells' for the drawing; the automatic
// column count stays in the look.
KxResult MultiBars2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                     int16_t right, int16_t bottom, uint16_t) try {
  const kx::DeviceBinding binding(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  g.look.nHighlightCursor = 0;
  const int n = AccSeriesCount(acc);
  if (n < 1 || AccGroupsCount(acc) < 1) return E00_OK;

  VarArray<AbsoluteSeries> shown;
  shown.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) shown.push_back(toAbsolute(acc, VisibleSeries(i)));

  int16_t& columnWord = g.look.pie.nPiesPerRow;
  if (columnWord < 1) columnWord = static_cast<int16_t>(std::sqrt(double(n)) + 1.0);
  const int columns = columnWord;
  const int rows = (n + columns - 1) / columns;
  const int cellWidth = (int(right) - int(left)) / columns;
  const int cellHeight = (int(bottom) - int(top)) / rows;  // negative: the cells go down from the top

  const ScopedValue layout(g.look.type.nRiserLayout, uint16_t{KX_LAYOUT_SIDE_BY_SIDE});
  const ScopedValue legend(g.look.legend.wLegendFlags,
                           static_cast<uint16_t>(g.look.legend.wLegendFlags & ~kLegendShown));
  const ScopedValue frame(g.look.boxPlotFrame);
  SeriesNarrowing narrowing(g, acc);

  KxResult result = E00_OK;
  for (int i = 0; i < n && result == E00_OK; ++i) {
    const int column = i % columns, row = i / columns;
    int16_t x0 = saturate<int16_t>(left + column * cellWidth);
    int16_t y0 = saturate<int16_t>(top + row * cellHeight);
    int16_t x1 = saturate<int16_t>(x0 + cellWidth);
    int16_t y1 = saturate<int16_t>(y0 + cellHeight);
    InsetBoxByFraction(&x0, &y0, &x1, &y1, kCellMargin);
    const Box cell{x0, y0, x1, y1};
    narrowing.showOnly(shown[static_cast<size_t>(i)]);
    g.look.boxPlotFrame = cell;
    result = Bars2D(env, graph, accessor, cell.left, cell.top, cell.right, cell.bottom, 1);
    // A title that cannot be drawn does not stop the grid.
    drawTitle(env, g, acc, cell, shown[static_cast<size_t>(i)]);
  }
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
