// The six category drawers. They differ only in the riser procedures of their three kinds and the order in
// which the kinds are painted: areas first, then bars, then lines.
#include "charts/category/category_series.h"
#include "charts/category/depth_risers.h"
#include "charts/category/flat_risers.h"
#include "charts/category/positions.h"
#include "graph/device_binding.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/graph_types.h"

namespace kx {
namespace {

// Routes each drawer call to one run of RunCategoryDrawer with a table of riser procedures. The
// public drawers bind the device and choose a path: a flat chart gets its callbacks from
// flatCallbacks, a depth-look chart from BuildDepthRiserTable, and a 2D drawer whose graph has the
// depth look forwards to its 3D counterpart. The flat table is put together per riser kind, with
// one record for the main layer and one for the shadow layer. In the depth path the riser corner
// table belongs to a local of drawDepth and has to last until the run returns.
struct Layers {
  RiserProcs main, shadow;
};

// Both layers share the begin and riser procedures, so a shadow starts from the same boxes as its
// bar; only the end procedure differs. Segmented bars change the main layer alone.
Layers barRecords(const Graph& g, int32_t orientation, bool negStacked) {
  const bool v = orientation == 1;
  const RiserProc riser =
      negStacked ? (v ? SetBarRiserBothVert : SetBarRiserBothHorz) : (v ? SetBarRiserVert : SetBarRiserHorz);
  const RiserEndSeriesProc end = g.look.risers.segmentedBars ? DrawSegmentedBarSeries : DrawBarSeries;
  return {{BeginBarRisers, nullptr, riser, end, nullptr},
          {BeginBarRisers, nullptr, riser, DrawBarSeriesShadow, nullptr}};
}

// The begin and riser procedures have to be chosen as a pair. BeginBarLinePass leaves the category
// positions unset and the bar-line risers work them out group by group, whereas LineRiserVert and
// LineRiserHorz normally write just the value and rely on the positions BeginLinePass laid out.
Layers lineRecords(int32_t orientation, bool inBarChart) {
  const bool v = orientation == 1;
  if (inBarChart)
    return {{BeginBarLinePass, nullptr, v ? BarLineRiserVert : BarLineRiserHorz, EndLineSeries, nullptr},
            {BeginBarLineShadowPass, nullptr, v ? BarLineRiserVert : BarLineRiserHorz, EndLineShadowSeries,
             nullptr}};
  return {{BeginLinePass, nullptr, v ? LineRiserVert : LineRiserHorz, EndLineSeries, nullptr},
          {BeginLineShadowPass, nullptr, v ? LineRiserVert : LineRiserHorz, EndLineShadowSeries, nullptr}};
}

// Negative stacking swaps the riser procedure in both layers alike, so that an area and its shadow
// keep the same two edges.
Layers areaRecords(int32_t orientation, bool negStacked) {
  const bool v = orientation == 1;
  const RiserProc riser = negStacked ? (v ? SetAreaRiserBothVert : SetAreaRiserBothHorz)
                                     : (v ? SetAreaRiserVert : SetAreaRiserHorz);
  return {{BeginAreaSeries, nullptr, riser, DrawAreaSeries, nullptr},
          {BeginAreaShadow, nullptr, riser, DrawAreaSeriesShadow, nullptr}};
}

// The records of one riser in the chart of `own`.
Layers recordsOf(const Graph& g, Riser riser, Riser own, int32_t orientation, bool negStacked) {
  switch (riser) {
    // A line chart's bars take the riser procedures without negative stacking, whatever the stacking.
    case Riser::bar: return barRecords(g, orientation, negStacked && own != Riser::line);
    // Bar charts draw their line series with the paired-graph begin procedures.
    case Riser::line: return lineRecords(orientation, own == Riser::bar);
    case Riser::area: return areaRecords(orientation, negStacked);
  }
  // Reached only by a value outside the three risers.
  return {};
}

// What each flat drawer puts at its riser kinds 0, 1 and 2, and the order in which it paints the kinds:
// areas first, then bars, then lines. By the drawer's own riser.
struct FlatTable {
  // Indexed by kind number. The drawer's own riser is kind 0 in each row.
  Riser kinds[kRiserKinds];
  // Holds kind numbers, not risers, so it must be read through `kinds`. In the area row, {0, 2, 1}
  // means kind 0 (area), kind 2 (bar), then kind 1 (line).
  uint16_t order[kRiserKinds];
};
// The rows are indexed by the numeric value of Riser, so their order has to follow that
// enumeration.
constexpr FlatTable kFlatTables[] = {
    {{Riser::bar, Riser::line, Riser::area}, {2, 0, 1}},
    {{Riser::line, Riser::bar, Riser::area}, {2, 1, 0}},
    {{Riser::area, Riser::line, Riser::bar}, {0, 2, 1}},
};

RiserCallbacks flatCallbacks(Graph& g, Riser own, int32_t orientation) {
  const bool negStacked = IsNegStacked(&g) != 0;
  const FlatTable& table = kFlatTables[static_cast<int>(own)];
  RiserCallbacks c;
  c.GetDTXTPos = orientation == 1 ? GetDTXTPosVert : GetDTXTPosHorz;
  for (uint16_t kind = 0; kind < kRiserKinds; ++kind) {
    const Layers layers = recordsOf(g, table.kinds[kind], own, orientation, negStacked);
    c.main[kind] = layers.main;
    c.shadow[kind] = layers.shadow;
    c.kindOrder[kind] = table.order[kind];
    // The bar kind moves with the chart: 0 in a bar chart, 1 in a line chart and 2 in an area
    // chart.
    if (table.kinds[kind] == Riser::bar) c.barKind = kind;
  }
  return c;
}

Result drawFlat(DrawEnv* env, Graph* g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                int16_t bottom, uint16_t upright, Riser own) {
  // Tested first because templateSpace and flatCallbacks take the graph by reference.
  if (!env || !g || !acc) return E00_INVALID_NULL_ARG;
  const AxisSpace tmpl = templateSpace(*g, left, top, right, bottom);
  return RunCategoryDrawer(env, g, acc, tmpl, flatCallbacks(*g, own, upright), upright);
}

Result drawDepth(DrawEnv* env, Graph* g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                 int16_t bottom, uint16_t upright, Riser own) {
  if (!env || !g || !acc) return E00_INVALID_NULL_ARG;
  // A chart with no visible series or groups succeeds with nothing drawn, before a corner table is
  // asked for.
  if (AccSeriesCount(*acc) < 1 || AccGroupsCount(*acc) < 1) return E00_OK;
  AxisSpace tmpl = templateSpace(*g, left, top, right, bottom);
  // The counts go into the template before BuildDepthRiserTable receives it.
  tmpl.visibleSeries = static_cast<uint16_t>(AccSeriesCount(*acc));
  tmpl.visibleGroups = static_cast<uint16_t>(AccGroupsCount(*acc));
  // Owns the corners that `tmpl` is given, so it must stay in scope until RunCategoryDrawer has
  // returned.
  DepthRiserTable table;
  KX_TRY(BuildDepthRiserTable(*g, *acc, own, upright, IsNegStacked(g) != 0, tmpl, table));
  return RunCategoryDrawer(env, g, acc, tmpl, table.callbacks, upright);
}

// An area chart of one group is drawn and answers so.
Result singleGroup(DataAccessor* acc, Result drawn) {
  // A failure passes through unchanged. The result is tested first because a null accessor has
  // already been answered with an error, and must not be dereferenced here.
  return drawn == E00_OK && AccGroupsCount(*acc) == 1 ? Result{E00_SINGLE_GROUP} : drawn;
}

}  // namespace

}  // namespace kx

using namespace kx;

KxResult Bars3D(DrawEnv* env, GraphPtr g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  return drawDepth(env, g, acc, left, top, right, bottom, upright, Riser::bar);
}
KxResult Lines3D(DrawEnv* env, GraphPtr g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                 int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  return drawDepth(env, g, acc, left, top, right, bottom, upright, Riser::line);
}
KxResult Area3D(DrawEnv* env, GraphPtr g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  return singleGroup(acc, drawDepth(env, g, acc, left, top, right, bottom, upright, Riser::area));
}

KxResult Bars2D(DrawEnv* env, GraphPtr g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  // hasDepthLook needs a graph, so null is answered here; a null `env` or `acc` is left to
  // drawFlat or drawDepth.
  if (!g) return E00_INVALID_NULL_ARG;
  if (hasDepthLook(*g)) return Bars3D(env, g, acc, left, top, right, bottom, upright);
  return drawFlat(env, g, acc, left, top, right, bottom, upright, Riser::bar);
}

KxResult Lines2D(DrawEnv* env, GraphPtr g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                 int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  if (!g) return E00_INVALID_NULL_ARG;
  // Lipstick and overlapping-bars graphs have no depth look.
  if (hasDepthLook(*g) && !IsLipStickGraph(g) && !IsOverlappingBarsGraph(g))
    return Lines3D(env, g, acc, left, top, right, bottom, upright);
  return drawFlat(env, g, acc, left, top, right, bottom, upright, Riser::line);
}

// Answers 1 only for a vertical or horizontal area chart in which every series has riser type 0.
// One series with another riser type is enough for 0, and a null accessor also gives 0. The loop
// runs over absolute series numbers, not the visible ones.
int16_t UseAreaSpacing(DataAccessor* accessor) {
  if (!accessor || (accessor->type != KX_TYPE_AREA && accessor->type != KX_TYPE_H_AREA)) return 0;
  for (const AbsoluteSeries s : upTo<AbsoluteSeries>(AccSeriesCountAbs(*accessor)))
    if (dataRecordOf(*accessor, s).riserType != 0) return 0;
  return 1;
}

KxResult Area2D(DrawEnv* env, GraphPtr g, DataAccessor* acc, int16_t left, int16_t top, int16_t right,
                int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, g, KX_LAYER_GRAPH);
  if (!g) return E00_INVALID_NULL_ARG;
  // Returned as it is, since Area3D has already put its result through singleGroup.
  if (hasDepthLook(*g)) return Area3D(env, g, acc, left, top, right, bottom, upright);
  return singleGroup(acc, drawFlat(env, g, acc, left, top, right, bottom, upright, Riser::area));
}
