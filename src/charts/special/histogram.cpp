// The histogram: every value of the graph sorted into equal bins along the numeric X axis, the counts drawn
// as bars from a store of one series with a group for each bin.
#include <new>

#include "axes/axis_position.h"
#include "axes/numeric_scale.h"
#include "charts/special/special_frame.h"
#include "graph/device_binding.h"
#include "kxsdk/accessor.h"
#include "kxsdk/axes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/graph_types.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The bins of one drawing: the bin axis's ends and their counts.
struct Bins {
  double lo = 0, hi = 0;  // At the start and the end of the bin axis.
  Vector<double> counts;
};

// Holds the X axis linear and the data in its own orientation while the bins are built and drawn.
void holdSwitches(Graph& g, LookOverrides& looks) {
  looks.set(g.dataLook.dataX.bLogScale, uint16_t{0});
  looks.set(g.dataLook.seriesInColumns, uint16_t{0});
}

// Scales the bin axis over the data's range in whole steps and counts every present value of the graph.
Result buildBins(Graph& g, DataAccessor& acc, Bins& bins) {
  AxisRecord& axis = g.look.axisX;
  SetRawRange(&axis, &g.dataLook.dataY1, 0);
  KX_TRY(InitNumAxis(&axis, &g.dataLook.dataX, 0, 0, 1));
  const int n = std::clamp<int>(axis.nMajor + 1, 1, TempStore::kMostGroups);
  bins.lo = axis.fFrom;
  bins.hi = axis.fTo;
  bins.counts.assign(static_cast<size_t>(n), 0.0);
  const int series = AccSeriesCount(acc), groups = AccGroupsCount(acc);
  for (int s = 0; s < series; ++s)
    for (int vg = 0; vg < groups; ++vg) {
      double v = 0;
      if (AccSetCurNode(acc, VisibleSeries(s), VisibleGroup(vg)) != E00_OK || !readItemValue(acc, 0, v))
        continue;
      int16_t bin = 0;
      // A value below the lower end or at or beyond the upper one is not counted.
      if (AssignToGroup(v, bins.lo, bins.hi, static_cast<int16_t>(n), &bin) == 0)
        bins.counts[static_cast<size_t>(bin)] += 1;
    }
  return E00_OK;
}

bool sideways(const Graph& g) { return g.look.type.nGraphType == KX_TYPE_H_HISTOGRAM; }

// The bars stand inside the category inset at both ends of the bins' direction, and so does the bin axis's
// scale.
Box binScaleBox(const Graph& g, Box plot, uint16_t upright) {
  const int32_t inset = g.plot.categoryInset;
  int16_t& start = upright ? plot.left : plot.bottom;
  int16_t& end = upright ? plot.right : plot.top;
  start = saturate<int16_t>(start + inset);
  end = saturate<int16_t>(end - inset);
  return plot;
}

Result drawHistogram(DrawEnv* env, Graph& g, DataAccessor& acc, Box plot, uint16_t upright) {
  Look& look = g.look;
  LookOverrides looks;
  holdSwitches(g, looks);
  Bins bins;
  KX_TRY(buildBins(g, acc, bins));
  const int n = static_cast<int>(bins.counts.size());
  TempStore store(g);
  KX_TRY(store.open(KX_TYPE_HISTOGRAM, 1, n, &g.dataLook, &hostOf(acc)));
  for (int b = 0; b < n; ++b) store.setValue(0, b, bins.counts[static_cast<size_t>(b)]);
  KX_TRY(store.findLimits(acc));

  // The bars' category axis shows what the bin axis shows only in the depth frame, which the bars draw.
  const bool depth = look.depth.bDepthLook != 0;
  looks.keep(look.axisOrd);
  if (depth) {
    look.axisOrd.wFlags = look.axisX.wFlags;
    look.axisOrd.major = look.axisX.major;
    look.axisOrd.minor = look.axisX.minor;
    look.axisOrd.labelsOff = look.axisX.labelsOff;
  } else {
    look.axisOrd.wFlags = 0;
  }
  looks.set(look.legend.wLegendFlags, uint16_t{0});
  if (upright == 0) store.accessor().groupsReversed = 1;
  // The bins are bars from now on, and the limit of recorded risers counts the bars drawn, not the values.
  if (DataSerDepLook* first = g.dataLook.series.find(0)) first->riserType = 0;
  DrawEnvCallbacks callbacks{};
  DEGetCallbacks(env, &callbacks);
  looks.set(g.work.bNoItemDetect,
            !callbacks.detNodeFilter && static_cast<uint32_t>(n) > g.editing.nRiserDetLimit);

  KX_TRY(Bars2D(env, &g, &store.accessor(), plot.left, plot.top, plot.right, plot.bottom, upright));
  if (depth) return E00_OK;
  const uint32_t binsRun = upright ? 0 : 1;
  Box scale = binScaleBox(g, plot, upright);
  KX_TRY(DoNumAxis(&acc, env, &g, &look.axisX, &g.dataLook.dataX, &scale, 0, binsRun));
  return DoAxisBodyLine(env, &g, &look.axisX, &plot, static_cast<int32_t>(binsRun));
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult Histogram(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                   int16_t right, int16_t bottom, uint16_t upright) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_OK;
  return drawHistogram(env, *graph, *accessor, Box{left, top, right, bottom}, upright ? kUpright : kSideways);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult GetHistogramDisplayedValues(GraphPtr graph, DataAccessor* accessor, int16_t series, uint16_t group,
                                     double* value) try {
  if (value) *value = 0;
  if (!graph || !accessor) return E00_INVALID_NULL_ARG;
  if (AccSeriesCount(*accessor) < 1 || AccGroupsCount(*accessor) < 1) return E00_NO_DATA;
  LookOverrides looks;
  holdSwitches(*graph, looks);
  Bins bins;
  KX_TRY(buildBins(*graph, *accessor, bins));
  const size_t n = bins.counts.size();
  if (series != 0 || group >= n || !value) return E00_OK;
  *value = bins.counts[sideways(*graph) ? n - 1 - group : group];
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
