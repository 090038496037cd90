// The riser passes of the category charts: which records run in which order, the record passes that walk
// series and groups, the lipstick pair bars, and the shared passes after the risers.
#include <cmath>
#include <initializer_list>
#include <span>

#include "axes/category_placement.h"
#include "axes/stack_locations.h"
#include "charts/category/category_series.h"
#include "charts/category/positions.h"
#include "charts/category/shared_passes.h"
#include "charts/series/series_passes.h"
#include "kxsdk/attributes.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/errors.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int16_t kLipStickPairSeries = -1;  // 65535 as a series id
// Given to drawnItemFill in the place of a group id to choose a pair bar's fill: kPairAbove when
// series 0's value is greater than series 1's, kPairNotAbove otherwise, equal values included. The
// cast to int16_t turns them into -1 and -2.
constexpr uint16_t kPairAbove = 65535, kPairNotAbove = 65534;

int16_t locationFlags(const Graph& g) { return stackingFlags(g.look.dataLabels.wDataTextShow); }

// Counts the value axes beyond the first, so 0 still means one space and callers must loop up to
// and including the result.
uint16_t splitCount(DataAccessor& acc) {
  uint16_t splits = 0;
  AccSummaryItemAsInt(acc, &splits, kItemExtraValueAxes);
  return splits;
}

// The space of the current series, or null (reported) for an axis word outside 0 to 3.
AxisSpace* spaceOfCurrent(DataAccessor& acc, AxisSpace* const axes[4]) {
  uint16_t split = 0;
  AccSeriesItemAsInt(acc, &split, kItemValueAxis);
  // The word is unsigned, so one bound is enough. An in-range split whose entry in `axes` is null
  // is reported in the same way, and callers then skip the series and go on.
  AxisSpace* space = split < kSplitCount ? axes[split] : nullptr;
  if (!space) _FailNIL(nullptr, "pSpace = pAxes[nSplit]", __FILE__, __LINE__);
  return space;
}

// Some series of the graph, hidden ones included, is drawn as another riser than the chart's own.
bool kindsOccurring(DataAccessor& acc, bool occurs[kRiserKinds]) {
  bool mixed = false;
  for (int k = 0; k < kRiserKinds; ++k) occurs[k] = false;
  for (const AbsoluteSeries s : upTo<AbsoluteSeries>(AccSeriesCountAbs(acc))) {
    const uint16_t kind = dataRecordOf(acc, s).riserType;
    // A kind of 3 or more marks no entry but still makes the chart mixed. Kinds 0, 0, 2 give
    // occurs = {true, false, true} and answer true.
    if (kind < kRiserKinds) occurs[kind] = true;
    mixed = mixed || kind != 0;
  }
  return mixed;
}

// What stays the same through all the passes of one drawer call. The pointers are borrowed, and
// `cut.series` may be null, in which case no cutting by series takes place.
struct PassSetup {
  DrawEnv* env;
  Graph* g;
  AxisSpace* const* axes;
  DataAccessor* acc;
  int32_t orientation;
  CategoryCut cut;

  // Cuts what follows as a series of `space` is cut.
  void follow(const AxisSpace* space) const {
    if (cut.series && space) cut.series->follow(*space);
  }
};

Result beginAll(const PassSetup& p, RiserInfo& info, const RiserProcs& procs) {
  const uint16_t splits = splitCount(*p.acc);
  const int16_t groups = static_cast<int16_t>(AccGroupsCount(*p.acc));
  const uint16_t absCount = static_cast<uint16_t>(AccSeriesCountAbs(*p.acc));
  // With one extra axis, begin runs for axes[0] and axes[1]. `info.split` is set before each call
  // so that the procedure can tell which space it is being given.
  for (uint16_t k = 0; k <= splits && k < kSplitCount; ++k) {
    info.split = k;
    KX_TRY(procs.begin(p.g, p.env, &info, p.axes[k], p.orientation, absCount, groups));
  }
  return E00_OK;
}

// Walks the groups of the current series `series` in `space` and ends it.
Result drawSeries(const PassSetup& p, RiserInfo& info, const RiserProcs& procs, AxisSpace* space, int series,
                  int16_t ordinal) {
  // The caller must already have made `series` the accessor's current series and set
  // `info.absSeries`; this function fills in the rest of the bookkeeping.
  const int groups = AccGroupsCount(*p.acc);
  const int16_t flags = locationFlags(*p.g);
  info.space = space;
  info.series = static_cast<int16_t>(series);
  info.groupsCount = static_cast<int16_t>(groups);
  for (int g = 0; g < groups; ++g) {
    info.group = static_cast<int16_t>(g);
    // Has to come before the riser call, which reads location and present from `info`. The riser
    // is called for a group that is not present too, and has to look at `info.present` itself.
    info.present = space->farLoc(p.acc, space, static_cast<int16_t>(series), static_cast<int16_t>(g), 0,
                                 info.location, &info.value, flags);
    // If only series 0 and 2 pass an unstacked pass's filter, series 2 is handed over as 1 to a
    // procedure that takes the ordinal, and as 2 to the others. In a stacked pass both numbers are
    // the same.
    const int16_t riserSeries = procs.riserTakesOrdinal ? ordinal : static_cast<int16_t>(series);
    KX_TRY(procs.riser(p.g, p.env, &info, space, p.orientation, riserSeries, static_cast<int16_t>(g)));
  }
  return procs.endSeries(p.g, p.env, &info, p.acc, space, p.orientation, static_cast<int16_t>(series),
                         static_cast<int16_t>(groups), ordinal);
}

// The record pass of both layouts. The stacked one starts fresh sums, so that each riser kind forms its own
// stacks, and has no overlapping-bars exchange, pair bars, riser-kind reset or per-series depth slot; its
// series ordinal is the series index.
enum class PassKind { unstacked, stacked };

// `main` is false for the shadow layer, which leaves the lipstick pair bars to the main layer.
Result riserRecordPass(const PassSetup& p, const RiserProcs& procs, uint16_t filter, PassKind kind,
                       bool main) {
  // A kind whose record is left empty in the table is no error: the pass succeeds without touching
  // the sums or calling a procedure.
  if (!procs.complete()) return E00_OK;
  Graph& g = *p.g;
  DataAccessor& acc = *p.acc;
  if (kind == PassKind::stacked) InitSums(p.acc, p.axes);
  RiserInfo info;
  info.seriesCount = static_cast<int16_t>(AccSeriesCount(acc));
  KX_TRY(beginAll(p, info, procs));
  const int visible = AccSeriesCount(acc);
  // A lipstick or overlapping-bars graph pairs series 0 and 1 only when both are shown.
  const bool paired = visible >= 2 && kind == PassKind::unstacked;
  const bool sideBySideDepth = hasDepthLook(g) && g.look.type.nRiserLayout == KX_LAYOUT_SIDE_BY_SIDE;
  int16_t drawn = 0;
  AxisSpace* last = nullptr;
  for (int s = 0; s < visible; ++s) {
    int eff = s;
    // Overlapping bars are painted in the order 1, 0, 2, 3 and so on, so series 0 lands on top of
    // series 1. From here on `eff` is the series, and `s` only counts the steps.
    if (paired && IsOverlappingBarsGraph(&g) && s < 2) eff = 1 - s;
    // The pair bars go in when series 1's turn comes, thus over series 0's risers and under those
    // of series 1. The test stands before the kind filter, so it does not depend on series 1's own
    // kind.
    if (paired && main && IsLipStickGraph(&g) && eff == 1) {
      // The pair bars are placed in axes[0], while the cut may still be that of the previous
      // series' space.
      p.follow(p.axes[0]);
      KX_TRY(DrawLipStickPairBars(p.env, p.g, p.acc, p.axes[0]));
    }
    // Must follow the pair bars, which move the accessor's current node. The kind filter and
    // spaceOfCurrent below take no series argument and read whichever series is current.
    AccSetCurSeries(acc, VisibleSeries(eff));
    const AbsoluteSeries abs = AccSeriesCon2Abs(acc, VisibleSeries(eff));
    info.absSeries = abs.id();
    if (!IsSeriesOfKind(p.acc, filter)) continue;
    AxisSpace* space = spaceOfCurrent(acc, p.axes);
    if (!space) continue;
    if (kind == PassKind::unstacked) {
      // This writes to the graph itself: a series with a look record of its own is reset to riser
      // kind 0 and stays so for the passes that follow. A series without a record is left alone.
      if (sideBySideDepth)
        if (DataSerDepLook* record = g.dataLook.series.find(abs.value())) record->riserType = 0;
      SetSpaceDepthSlot(p.g, space, abs.value(), g.look.type.nRiserLayout != KX_LAYOUT_SIDE_BY_SIDE,
                        AccSeriesCountAbs(acc));
    }
    // With kinds 0, 1, 0 and filter 0, the third series gets ordinal 1 when unstacked, as one
    // series was drawn before it, and 2 when stacked, its index.
    const int16_t ordinal = kind == PassKind::unstacked ? drawn : static_cast<int16_t>(s);
    p.follow(space);
    KX_TRY(drawSeries(p, info, procs, space, eff, ordinal));
    ++drawn;
    last = space;
  }
  // `last` is not null once a series has been drawn, so the closing procedure has a space to work
  // in. A pass whose filter matched nothing skips it.
  if (procs.endPass && drawn > 0) {
    p.follow(last);
    const int16_t ordinal = kind == PassKind::unstacked ? drawn : static_cast<int16_t>(visible);
    return procs.endPass(p.g, p.env, &info, p.acc, last, p.orientation, static_cast<int16_t>(visible),
                         static_cast<int16_t>(AccGroupsCount(acc)), ordinal);
  }
  return E00_OK;
}

// The record pass of the absolute and side-by-side layouts.
Result DrawRiserRecord(const PassSetup& p, const RiserProcs& procs, uint16_t filter, bool main = true) {
  return riserRecordPass(p, procs, filter, PassKind::unstacked, main);
}

// The record pass of the stacked and percent layouts.
Result DrawStackedRiserRecord(const PassSetup& p, const RiserProcs& procs, uint16_t filter) {
  return riserRecordPass(p, procs, filter, PassKind::stacked, true);
}

// Depth look, absolute layout, mixed kinds: series keep their order, each drawn by its kind's record.
Result DrawRisersBySeriesKind(const PassSetup& p, const RiserCallbacks& callbacks) {
  DataAccessor& acc = *p.acc;
  const int visible = AccSeriesCount(acc);
  const RiserProcs* lastProcs = nullptr;
  AxisSpace* last = nullptr;
  RiserInfo info;
  info.seriesCount = static_cast<int16_t>(visible);
  int16_t drawn = 0;
  for (int s = 0; s < visible; ++s) {
    AccSetCurSeries(acc, VisibleSeries(s));
    info.absSeries = AccSeriesCon2Abs(acc, VisibleSeries(s)).id();
    const uint16_t kind = currentRiserKind(acc);
    // A kind outside the table is drawn with the chart's own riser. Only main records are used on
    // this path; it has no shadow layer.
    const RiserProcs& procs = callbacks.main[kind < kRiserKinds ? kind : 0];
    if (!procs.complete()) continue;
    AxisSpace* space = spaceOfCurrent(acc, p.axes);
    if (!space) continue;
    // Neighbouring series may belong to different records that share the one `info.area`, so begin
    // runs again before each series, and only for that series' space, not for every split.
    KX_TRY(procs.begin(p.g, p.env, &info, space, p.orientation, static_cast<uint16_t>(AccSeriesCountAbs(acc)),
                       static_cast<int16_t>(AccGroupsCount(acc))));
    // The slot comes from the absolute index and count, so a hidden series keeps its place in the
    // depth and the others do not shift.
    SetSpaceDepthSlot(p.g, space, info.absSeries, true, AccSeriesCountAbs(acc));
    p.follow(space);
    KX_TRY(drawSeries(p, info, procs, space, s, drawn));
    ++drawn;
    lastProcs = &procs;
    last = space;
  }
  // Only the record of the last series drawn is closed, and its ordinal counts the drawn series of
  // all kinds.
  if (lastProcs && lastProcs->endPass) {
    p.follow(last);
    return lastProcs->endPass(p.g, p.env, &info, p.acc, last, p.orientation, static_cast<int16_t>(visible),
                              static_cast<int16_t>(AccGroupsCount(acc)), drawn);
  }
  return E00_OK;
}

// With the depth look the shadow layer runs only when drop shadows are asked for.
bool shadowLayerRuns(const Graph& g) { return !hasDepthLook(g) || g.look.shadow.bDropShadow != 0; }

// The statistic, series and trend lines of one series of a stacked chart, in their order; each only when
// its flag is on.
Result drawStackedSeriesLines(const PassSetup& p, const DataSerDepLook& r, int16_t counter, uint16_t abs,
                              ItemPosProc position, AxisSpace* space) {
  const uint32_t o = static_cast<uint32_t>(p.orientation);
  struct Line {
    bool on;
    SeriesLineProc draw;
  };
  // Draws the lines whose flag is on in list order and stops at the first failure, so later lines
  // are not attempted.
  auto each = [&](std::initializer_list<Line> lines) -> Result {
    for (const Line& line : lines)
      if (line.on) KX_TRY(line.draw(p.g, p.env, p.acc, counter, abs, GetStackQDRValueVert, space, o));
    return E00_OK;
  };
  KX_TRY(each({{r.meanLine != 0, MeanLine},
               {r.deviationLines != 0, StandardDeviation},
               {r.minimumLine != 0, MinLine},
               {r.maximumLine != 0, MaxLine}}));
  // Moving average and connecting line stand outside the lists because their calls differ: one
  // takes a period, the other takes points from `position` instead of axis values.
  if (r.movingAverage)
    KX_TRY(MovAvg(p.g, p.env, p.acc, counter, abs, GetStackQDRValueVert, space, o,
                  p.g->look.trend.nMovAvgPeriod));
  if (r.connectLine)
    KX_TRY(Connected(p.g, p.env, p.acc, counter, abs, position, space, o, static_cast<uint16_t>(counter)));
  // One word holds a bit for each of these fits, so several can be on together; with the quadratic
  // and rational bits set, both curves are drawn, in that order.
  const uint16_t fits = r.curveFits;
  return each({{r.linearFit != 0, LinearRegress},
               {r.naturalLogFit != 0, DoLinRNaturalLog},
               {r.polynomialFit != 0, DoLinRNPoly},
               {r.exponentialFit != 0, DoLinRExp},
               {r.powerFit != 0, DoLinRLog},
               {(fits & kFitQuadratic) != 0, QuadraticRegress},
               {(fits & kFitModifiedHyperbolic) != 0, ModifiedHyperbolic},
               {(fits & kFitRational) != 0, Rational},
               {(fits & kFitLogQuadratic) != 0, LogQuadraticRegress},
               {(fits & kFitHyperbolic) != 0, Hyperbolic},
               {(fits & kFitModifiedExponential) != 0, ModifiedExponential}});
}

// The stacked counterpart of the series-line and trend passes.
Result DoStackedSeriesLines(const PassSetup& p, ItemPosProc position) {
  Graph& g = *p.g;
  DataAccessor& acc = *p.acc;
  const int groups = AccGroupsCount(acc);
  // The riser passes have already run over the sums; without a fresh start the locations below
  // would build on their totals.
  InitSums(p.acc, p.axes);
  // The default is stored in the graph, so it remains in force after this call.
  if (g.look.trend.sampleCount < 1) g.look.trend.sampleCount = 100;
  const int16_t flags = locationFlags(g);
  const bool connectable = isStackedLayout(g.look.type.nRiserLayout) &&
                           Is2DBarGraph(g.look.type.nGraphType) &&
                           !(g.look.type.bDualAxes && !g.look.type.bipolar) && g.riserOptions.stackConnectors;
  // Counts the series of a kind other than 0 handled so far. Kinds 0, 1, 0, 2 are drawn with
  // counters 0, 0, 1, 1.
  int16_t counter = 0;
  for (int s = 0; s < AccSeriesCount(acc); ++s) {
    AccSetCurSeries(acc, VisibleSeries(s));
    AxisSpace* space = spaceOfCurrent(acc, p.axes);
    if (!space) continue;
    const uint16_t kind = currentRiserKind(acc);
    const AbsoluteSeries absolute = AccSeriesCon2Abs(acc, VisibleSeries(s));
    const uint16_t abs = static_cast<uint16_t>(absolute.value());
    p.follow(space);
    // The working array is the channel to the position callbacks: GetStackQDRPosHorz and
    // GetStackQDRPosVert read `words`, GetStackQDRValueVert reads `values`. It holds one series at
    // a time, so it must be filled before that series' lines are drawn and is overwritten by the
    // next.
    auto* words = static_cast<int16_t*>(space->pSerQDR);
    double* values = serQDRValues(*space, groups);
    for (int gr = 0; gr < groups && words; ++gr) {
      int16_t location[2] = {};
      double value = 0;
      // Series of the chart's own kind are located by the space's stacking procedure; the others
      // go through GetAbsLoc, the call that places unstacked items.
      if (kind == 0)
        space->farLoc(p.acc, space, static_cast<int16_t>(s), static_cast<int16_t>(gr), 0, location, &value,
                      flags);
      else
        GetAbsLoc(p.acc, space, static_cast<int16_t>(s), static_cast<int16_t>(gr), 0, location, &value, 0);
      words[gr] = location[0];
      values[gr] = value;
    }
    if (connectable && kind == 0)
      KX_TRY(StackConnected(p.g, p.env, p.acc, counter, abs, position, space,
                            static_cast<uint32_t>(p.orientation), static_cast<uint16_t>(counter)));
    KX_TRY(drawStackedSeriesLines(p, dataRecordOf(acc, absolute), counter, abs, position, space));
    if (kind != 0) ++counter;
  }
  return E00_OK;
}

}  // namespace

// Splits the depth shear into equal slots. With shear.x = 60 and three slots the step is 20, and
// index 0 gets offset 40, index 1 gets 20 and index 2 gets 0. Without slots the whole shear is the
// step, and index and count are not used.
void SetSpaceDepthSlot(Graph* graph, AxisSpace* space, int index, bool perSlot, int slotCount) {
  const Point16 shear = graph->look.depth.ptDepthOffset;
  if (perSlot) {
    // Keeps the divisions below from dividing by zero when there are no series. They drop the
    // remainder: a shear of 50 over 4 slots gives steps of 12.
    const int n = std::max(slotCount, 1);
    space->depthStepX = static_cast<int16_t>(shear.x / n);
    space->depthStepY = static_cast<int16_t>(shear.y / n);
    space->depthOffsetX = clampCoord((n - 1 - index) * space->depthStepX);
    space->depthOffsetY = clampCoord((n - 1 - index) * space->depthStepY);
  } else {
    space->depthStepX = shear.x;
    space->depthStepY = shear.y;
    space->depthOffsetX = 0;
    space->depthOffsetY = 0;
  }
}

Result DrawUnstackedSeries(DrawEnv* env, Graph* graph, AxisSpace* const axes[4], DataAccessor* accessor,
                           const RiserCallbacks& callbacks, int32_t orientation, const CategoryCut& cut) {
  Graph& g = *graph;
  const PassSetup p{env, graph, axes, accessor, orientation, cut};
  bool occurs[kRiserKinds];
  const bool depth = hasDepthLook(g);
  // The side-by-side depth look counts as unmixed, because its record pass resets the series to
  // kind 0 and draws them all in one run.
  const bool mixed =
      kindsOccurring(*accessor, occurs) && !(depth && g.look.type.nRiserLayout == KX_LAYOUT_SIDE_BY_SIDE);
  Result r = E00_OK;
  if (mixed && !(depth && g.look.type.nRiserLayout == KX_LAYOUT_ABSOLUTE)) {
    // The shadows of all kinds are finished before the first main record, so no shadow covers a
    // riser of another kind.
    if (g.look.shadow.bDropShadow && DEIsDrawing(env))
      for (const uint16_t kind : callbacks.kindOrder)
        if (r == E00_OK) r = DrawRiserRecord(p, callbacks.shadow[kind], kind, false);
    for (const uint16_t kind : callbacks.kindOrder)
      if (r == E00_OK) r = DrawRiserRecord(p, callbacks.main[kind], kind);
  } else if (mixed) {
    r = DrawRisersBySeriesKind(p, callbacks);
  } else {
    if (shadowLayerRuns(g)) r = DrawRiserRecord(p, callbacks.shadow[0], kEverySeries, false);
    if (r == E00_OK) r = DrawRiserRecord(p, callbacks.main[0], kEverySeries);
  }
  const bool vertical = orientation == 1;
  const uint32_t o = static_cast<uint32_t>(orientation);
  if (r == E00_OK)
    r = DoSeriesLines(graph, env, accessor, vertical ? GetQDRPosVert : GetQDRPosHorz, axes, o, cut.series);
  if (r == E00_OK)
    r = DoErrorBars(graph, env, accessor, vertical ? GetERRBPosVert : GetERRBPosHorz, axes, o, 0, cut.series);
  // The fit works in axis values, category place and value, so one callback serves both
  // orientations and `o` alone tells them apart.
  if (r == E00_OK) r = DoLinRLines(graph, env, accessor, GetQDRValueVert, axes, o, cut.series);
  // Undoes the narrowing to the last series' space before the user lines, which are given no
  // series cut. It runs even when an earlier step failed, so the cut is not left narrowed.
  if (cut.series) cut.series->cutTo(cut.chart);
  if (r == E00_OK) r = DoUserLines(graph, env, accessor, axes, o);
  if (r == E00_OK) r = DoDataLabels(graph, env, accessor, callbacks.GetDTXTPos, axes, 1, cut.series);
  return r;
}

Result DrawStackedSeries(DrawEnv* env, Graph* graph, AxisSpace* const axes[4], DataAccessor* accessor,
                         const RiserCallbacks& callbacks, int32_t orientation, const CategoryCut& cut) {
  Graph& g = *graph;
  const PassSetup p{env, graph, axes, accessor, orientation, cut};
  bool occurs[kRiserKinds];
  kindsOccurring(*accessor, occurs);
  const ItemPosProc position = orientation == 1 ? GetStackQDRPosVert : GetStackQDRPosHorz;
  const int absCount = AccSeriesCountAbs(*accessor);
  Result r = E00_OK;
  if (!occurs[1] && !occurs[2]) {
    // All four spaces are written to, whichever of them the series use, so none of the entries may
    // be null here.
    for (int k = 0; k < 4; ++k) SetSpaceDepthSlot(graph, axes[k], absCount, false, absCount);
    if (shadowLayerRuns(g)) r = DrawStackedRiserRecord(p, callbacks.shadow[0], kEverySeries);
    if (r == E00_OK) r = DrawStackedRiserRecord(p, callbacks.main[0], kEverySeries);
  } else {
    // Depth is shared out among the kinds that occur, not among the series: with bars and lines
    // only, each kind takes half of the shear.
    const int present = int{occurs[0]} + int{occurs[1]} + int{occurs[2]};
    int index = 0;
    for (const uint16_t kind : callbacks.kindOrder) {
      if (r != E00_OK || kind >= kRiserKinds) break;
      for (int k = 0; k < 4; ++k) SetSpaceDepthSlot(graph, axes[k], index, true, present);
      // Here each kind's shadow comes just before its own main layer, so the shadow of a later
      // kind can fall on the risers of an earlier one.
      if (g.look.shadow.bDropShadow && !hasDepthLook(g))
        r = DrawStackedRiserRecord(p, callbacks.shadow[kind], kind);
      if (r == E00_OK) r = DrawStackedRiserRecord(p, callbacks.main[kind], kind);
      // A kind that does not occur uses up no slot: if the order is 2, 0, 1 and only 2 and 1
      // occur, they get slots 0 and 1.
      if (occurs[kind]) ++index;
    }
  }
  const uint32_t o = static_cast<uint32_t>(orientation);
  if (cut.series) cut.series->cutTo(cut.chart);
  if (r == E00_OK) r = DoUserLines(graph, env, accessor, axes, o);
  InitSums(accessor, axes);
  if (r == E00_OK && g.look.pie.bPieBarMode == 0) r = DoStackedSeriesLines(p, position);
  // The data labels locate the stacked items once more and must start from empty sums, not from
  // those the series lines left.
  InitSums(accessor, axes);
  if (r == E00_OK) r = DoDataLabels(graph, env, accessor, callbacks.GetDTXTPos, axes, 1, cut.series);
  return r;
}

// Draws for each group a bar from series 0's value to series 1's. It leaves the accessor on the
// last node it read, so a caller must select its series again afterwards.
Result DrawLipStickPairBars(DrawEnv* env, Graph* graph, DataAccessor* accessor, AxisSpace* space) {
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  if (AccSeriesCount(acc) < 2) return E00_OK;
  const bool log = g.dataLook.dataY1.bLogScale != 0;
  const AxisRecord& axis = *space->valueAxis;
  if (!axis.pfnPos) return E00_OK;
  const Box& frame = g.look.boxPlotFrame;
  const int32_t inset = g.plot.categoryInset;
  const bool vertical = GetGraphOrientation(graph) == 1;
  const double length = vertical ? std::abs(frame.top - frame.bottom) : std::abs(frame.right - frame.left);
  const AbsoluteSeries first = AccSeriesCon2Abs(acc, VisibleSeries(0));
  LineInst* border = GetQDRBorder(graph, first.id(), 0);
  const uint16_t extra = kPairAbove;  // the pair bar's series id
  for (const VisibleGroup group : upTo<VisibleGroup>(AccGroupsCount(acc))) {
    double v[2] = {};
    bool present = true;
    for (int s = 0; s < 2; ++s) {
      AccSetCurNode(acc, VisibleSeries(s), group);
      present = present && AccQDItemAsReal(acc, &v[s], 0) == E00_OK;
    }
    if (!present) continue;
    if (log) {
      // A logarithm needs a positive value, so a group with a zero or negative one gets no bar.
      // After this step the values are exponents: 1000 becomes 3.
      if (v[0] <= 0 || v[1] <= 0) continue;
      v[0] = std::log10(v[0]);
      v[1] = std::log10(v[1]);
    }
    AreaInst* fill =
        drawnItemFill(g, first.id(), static_cast<int16_t>(v[0] > v[1] ? kPairAbove : kPairNotAbove));
    double lo = 0, hi = 0;
    NumWhereOrdBar(&space->spacing, 0, group.id(), 0, &lo, &hi);
    int16_t at[2] = {};
    // Both ends must be placeable; if the position procedure refuses either one, the group is
    // skipped and not drawn in part.
    if (axis.pfnPos(v[0], axis.fFrom, axis.fTo, length, &at[0]) != 0 ||
        axis.pfnPos(v[1], axis.fFrom, axis.fTo, length, &at[1]) != 0)
      continue;
    // The groups stand inside the category inset, as the series' risers do.
    const int32_t a = truncate16((3 * lo + hi) / 4) + inset, b = truncate16((lo + 3 * hi) / 4) + inset;
    // The value edges follow the series order and are not sorted: at[0] belongs to series 0 and
    // at[1] to series 1, whichever is greater. Across them the bar takes the middle half of the
    // slot: edges 100 and 180 give 120 and 160 before the inset.
    Box box{};
    if (vertical)
      box = {clampCoord(frame.left + a), clampCoord(frame.bottom + at[0]), clampCoord(frame.left + b),
             clampCoord(frame.bottom + at[1])};
    else
      box = {clampCoord(frame.left + at[0]), clampCoord(frame.bottom + b), clampCoord(frame.left + at[1]),
             clampCoord(frame.bottom + a)};
    // The bar carries the pair's own series id but the group's absolute id, so it is told apart
    // from the risers of both series.
    KX_TRY(DrawRect(env, fill, border, box.left, box.top, box.right, box.bottom, KX_OBJ_BAR,
                    kLipStickPairSeries, AccGroupsCon2Abs(acc, group).id(), &extra, sizeof extra));
  }
  return E00_OK;
}

}  // namespace kx
