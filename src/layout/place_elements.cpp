// The automatic layout: the room of the page is shared out among titles, legend, axis titles and labels,
// and what is left becomes the plot frame. Each element takes its room from one side of a free rectangle.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "charts/special/pareto.h"
#include "data/access/look_arrays.h"
#include "data/limits/limits.h"
#include "data/sheet/graph_sheet.h"
#include "draw/env.h"
#include "graph/device_binding.h"
#include "graph/drawing_guard.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/layout.h"
#include "kxsdk/locales.h"
#include "layout/layout_phases.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"
#include "runtime/refusals.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Fonts are chosen by resolution, so a graph that names none is laid out for a common screen.
constexpr uint16_t kDefaultDpi = 96;
// A super-frame whose top lies at or below this leaves the outer rectangle to the device's margins.
constexpr int16_t kLowSuperFrameTop = 12300;
// The edges that a laid-out 2D frame is clamped to.
constexpr int32_t kFrameLimit = 16000;

// Shared by the whole process and atomic, so it may be flipped while another thread lays out. At
// 0, placeDefaultElements still binds the device, sets its resolution and clears the font slot,
// but places nothing and answers success.
std::atomic<uint16_t> layoutSwitch = 1;
std::atomic<uint16_t> fourDFlag = 0;

// The labels and title of an axis share one edge, so asking for either brings in the other:
// markEdges raises the whole pair in the flags.
constexpr uint32_t kXPair = PDE_X_LABELS | PDE_X_TITLE;
constexpr uint32_t kY1Pair = PDE_Y1_LABELS | PDE_Y1_TITLE;
constexpr uint32_t kY2Pair = PDE_Y2_LABELS | PDE_Y2_TITLE;
constexpr uint32_t kTitlePair = PDE_TITLE | PDE_SUBTITLE;

// Turns 400 virtual units into pixels both ways, keeps the smaller count and turns it back per
// direction. With 9 pixels down and 7 across, both margins become 7 pixels, so they look equal on
// a page whose units are not square.
void marginUnit(LayoutRun& run) {
  const int16_t pixels = std::min(vdScaleHeight(run.env, 400), vdScaleWidth(run.env, 400));
  run.marginHeight = dvScaleHeight(run.env, pixels);
  run.marginWidth = dvScaleWidth(run.env, pixels);
}

// Needs the units from marginUnit. The graph's own super-frame is used only when its top lies
// above the threshold and the chart is neither of the two kinds tested below.
void outerRectangle(LayoutRun& run) {
  Graph& graph = *run.graph;
  const Box& super = graph.layout.superFrame;
  const int32_t mh = run.marginHeight, mw = run.marginWidth;
  if (super.top <= kLowSuperFrameTop) {
    // Two margin units on the left, top and right, one and a half at the bottom: with units of
    // 400, that is 800 and 600 in from the page's edges. A 2D pie gets the missing half unit back,
    // 800 all round.
    run.outer = {2 * mw - kPageEdge, kPageEdge - 2 * mh, kPageEdge - 2 * mw, 3 * mh / 2 - kPageEdge};
    if (run.g.pie2D) run.outer.bottom += mh / 2;
  } else if (IsLipStickGraph(&graph) || IsOverlappingBarsGraph(&graph)) {
    // Five device pixels from every edge of the page.
    const Rect& v = run.env->virtualRect;
    const Rect& d = run.env->destRect;
    // Whole virtual units per device pixel: 32000 units over 640 pixels give 50, so five pixels
    // take 250. The divisor is at least 1, which keeps an empty device rectangle from dividing by
    // zero, and the 64-bit differences cannot overflow.
    const auto ratio = [](int64_t virt, int64_t dev) {
      return int32_t(std::abs(virt / std::max<int64_t>(1, std::abs(dev))));
    };
    const int32_t u = ratio(int64_t{v.right} - v.left, int64_t{d.right} - d.left);
    const int32_t w = ratio(int64_t{v.top} - v.bottom, int64_t{d.top} - d.bottom);
    run.outer = {5 * u - kPageEdge, kPageEdge - 5 * w, kPageEdge - 5 * u, 5 * w - kPageEdge};
  } else {
    run.outer = {super.left, super.top, super.right, super.bottom};
  }
}

// Each element's fonts, with the default size they are reset to.
enum class Default { title, subtitle, footnote, labels, other };

uint16_t defaultPoints(const Graph& graph, Default which) {
  const LayoutSettings& d = graph.layout;
  switch (which) {
    case Default::title: return d.titlePoints;
    case Default::subtitle: return d.subtitlePoints;
    case Default::footnote: return d.footnotePoints;
    case Default::labels: return d.labelPoints;
    default: return d.otherPoints;
  }
}

// The virtual size is renewed along with the points. Where the document does not keep its sizes in
// points, the layout next derives points from virtual sizes, and a stale one would undo the reset.
void resetFont(LayoutRun& run, FontInst& font, Default which) {
  font.pointSize = defaultPoints(*run.graph, which);
  FontMapPointToVirtual(run.graph, &font, run.env, 0);
}

// Runs before markEdges completes the flags, so just the elements that the caller named are reset;
// a partner brought in later keeps its font size.
void resetFonts(LayoutRun& run) {
  Graph& g = *run.graph;
  TextFonts& f = g.look.fonts;
  auto wall = [&](int k) -> FontInst& { return g.look.aWallLabel[k].font; };
  const auto reset = [&](uint32_t flag, Default which, std::initializer_list<FontInst*> fonts) {
    if (!run.has(flag)) return;
    for (FontInst* font : fonts) resetFont(run, *font, which);
  };
  reset(PDE_TITLE, Default::title, {&f.titleFont});
  reset(PDE_SUBTITLE, Default::subtitle, {&f.subtitleFont});
  reset(PDE_FOOTNOTE, Default::footnote, {&f.footnoteFont});
  reset(PDE_LEGEND, Default::labels, {&f.legendFont, &wall(kSeriesWallLabels)});
  reset(PDE_Y1_TITLE, Default::other,
        {&f.y1TitleFont, &f.y3TitleFont, &wall(kLeftValueWallTitle), &wall(kRightValueWallTitle),
         &g.alerts.fonts[0], &g.alerts.fonts[1], &g.alerts.fonts[2], &g.axisQuality[kQualityY1].labelFont,
         &g.axisQuality[kQualityY2].labelFont, &g.axisQuality[kQualityX].labelFont});
  reset(PDE_Y2_TITLE, Default::other, {&f.y2TitleFont, &f.y4TitleFont});
  reset(PDE_X_TITLE, Default::other, {&f.xTitleFont});
  // The titles on the group and series walls go with the X title but take the labels' size, hence
  // a second call for the same flag.
  reset(PDE_X_TITLE, Default::labels, {&wall(kGroupWallTitle), &wall(kSeriesWallTitle)});
  reset(PDE_Y1_LABELS, Default::labels,
        {&f.y1LabelFont, &f.y3LabelFont, &wall(kLeftValueWallLabels), &wall(kRightValueWallLabels)});
  reset(PDE_Y2_LABELS, Default::labels, {&f.y2LabelFont, &f.y4LabelFont});
  reset(PDE_X_LABELS, Default::labels,
        {&f.fntCategoryLabel, &f.xLabelFont, &f.fntGroupTitle, &wall(kGroupWallLabels)});
  // A level of the axis may have no font of its own; such levels are passed over.
  if (run.has(PDE_X_LABELS))
    for (FontPtr& level : g.levelAxis.fonts)
      if (level) resetFont(run, *level, Default::labels);
  reset(PDE_DATA_LABELS, Default::other, {&f.fntDataText});
  // Must follow the X label reset above: when both flags are set on a 2D pie, this later call wins
  // and the font ends at the size for other texts.
  if (run.g.pie2D) reset(PDE_DATA_LABELS, Default::other, {&f.xLabelFont});
  if (run.has(PDE_DATA_LABELS))
    for (LookSerDepLook& record : g.look.series.records)
      if (record.font) resetFont(run, *record.font, Default::labels);
  // The quality labels' fonts were reset under this same flag. Labels in the middle of their zone
  // also get their direction back: level for the X axis, turned for the two Y axes.
  if (run.has(PDE_Y1_TITLE)) {
    for (const int k : {kQualityY1, kQualityY2, kQualityX}) {
      AxisQuality& q = g.axisQuality[k];
      if (q.labelPosition == QualityLabelPosition::midZone)
        q.labelFont.orientation = k == kQualityX ? 0 : KX_TEXT_TURNED_90;
    }
  }
}

// Marks edges of the frame to re-base on the outer rectangle and completes the flags with the partners
// that the chosen elements need.
void markEdges(LayoutRun& run, int16_t legendSide) {
  const LayoutGraph& g = run.g;
  // A reference to the run's own flags, so each flag raised below is already seen by the tests
  // after it.
  uint32_t& f = run.flags;
  auto mark = [&](Side side) { run.resetEdge[size_t(side)] = true; };
  auto markAll = [&] { run.resetEdge = {true, true, true, true}; };
  if ((run.has(PDE_3D_CUBE) || run.has(PDE_3D_VIEW)) && g.threeD) markAll();
  if ((run.has(PDE_PIE_FRAME) || run.has(PDE_PIE)) && g.pie2D) markAll();
  if (run.has(PDE_FRAME) && (g.polar || run.has(PDE_GROW_FRAME))) markAll();
  // A radar chart re-bases all four edges whatever was asked for, which is why the axis tests
  // below can leave it out.
  if (g.radar) markAll();
  if (run.has(kTitlePair)) mark(Side::top);
  if (run.has(PDE_FOOTNOTE)) mark(Side::bottom);
  if (!g.gauge && !g.radar) {
    // In a horizontal chart the categories stand at the left, the first value axis at the bottom
    // and the second at the top.
    if (!g.vertical) {
      if (run.has(kXPair)) mark(Side::left);
      if (run.has(kY1Pair)) {
        mark(Side::bottom);
        // With a legend shown, the value axis alone does not move the right edge; it is marked
        // here only where no legend can be standing there.
        if (!(run.graph->look.legend.wLegendFlags & kLegendShown) || g.legendless) mark(Side::right);
      }
      if (run.has(kY2Pair)) mark(Side::top);
      // Axis texts and footnote both take room at the bottom. Re-basing that edge gives up the
      // room of both, so both must be laid out again: asking for the footnote alone on a
      // horizontal bar chart also brings in the first value axis's labels and title.
      if (run.has(kY1Pair | PDE_FOOTNOTE)) f |= kY1Pair | PDE_FOOTNOTE;
    } else {
      if (run.has(kXPair)) {
        // A side that is neither high nor low fails both exclusions, so its top and bottom edges
        // are both re-based.
        const AxisSide side = run.graph->look.axisOrd.side;
        if (side != AxisSide::high) mark(Side::bottom);
        if (side != AxisSide::low) mark(Side::top);
      }
      if (run.has(kY1Pair)) mark(Side::left);
      if (run.has(kY2Pair)) mark(Side::right);
      if (run.has(kXPair | PDE_FOOTNOTE)) f |= kXPair | PDE_FOOTNOTE;
    }
  }
  if (run.has(kXPair)) f |= kXPair;
  if (run.has(kY1Pair)) f |= kY1Pair;
  if (run.has(kY2Pair)) f |= kY2Pair;
  if (run.has(kTitlePair)) f |= kTitlePair;
  if (g.radar && run.has(PDE_X_LABELS)) f |= kTitlePair | kY1Pair | PDE_LEGEND;
  // Comes last because the flags are complete only now; a radar chart may just have gained the
  // legend's.
  resolveLegendSide(run, legendSide);
}

// Unmarked edges keep the place they had. The free and committed rectangles start from the whole
// outer rectangle in any case, so the phases that follow always share out the full room.
void rebaseMarkedEdges(LayoutRun& run) {
  Box& frame = run.frame();
  const auto set = [&](Side side, int16_t& edge) {
    if (run.resetEdge[size_t(side)]) edge = saturate<int16_t>(run.outer[side]);
  };
  set(Side::left, frame.left);
  set(Side::top, frame.top);
  set(Side::right, frame.right);
  set(Side::bottom, frame.bottom);
  run.free = run.committed = run.outer;
}

// A 2D frame is kept on the page and never smaller than the least frame.
void clampFrame(LayoutRun& run) {
  // An edge moves inwards by as much as the committed room oversteps the limit: a committed top of
  // 16300 lowers the frame's top by 300.
  Box& f = run.frame();
  const LayoutEdges& k = run.committed;
  if (k.top > kFrameLimit) f.top = wrap16(f.top + kFrameLimit - k.top);
  if (k.bottom < -kFrameLimit) f.bottom = wrap16(f.bottom - kFrameLimit - k.bottom);
  if (k.right > kFrameLimit) f.right = wrap16(f.right + kFrameLimit - k.right);
  if (k.left < -kFrameLimit) f.left = wrap16(f.left - kFrameLimit - k.left);
  // Tested after the shifts, since they can bring opposite edges too close or even past each
  // other. The top and left edges hold; the bottom and right ones give way.
  if (f.bottom > f.top - kLeastFrame) f.bottom = saturate<int16_t>(f.top - kLeastFrame);
  if (f.right < f.left + kLeastFrame) f.right = saturate<int16_t>(f.left + kLeastFrame);
}

// Gathers the chart's traits once for all phases. The counts of series and groups are not filled
// here, as they need the bound accessor; runPhases sets them first thing.
LayoutGraph readGraph(Graph& graph) {
  LayoutGraph g;
  g.type = graph.look.type.nGraphType;
  // The Gantt chart's tasks stand along a vertical category axis and its values run across, as in a
  // horizontal bar chart.
  g.vertical = GetGraphOrientation(&graph) == 1 && g.type != KX_TYPE_GANTT;
  g.threeD = graph.look.type.engineClass == KX_ENGINE_3D;
  // Relies on threeD having been set just above.
  g.pie2D = !g.threeD && Is2DPie(g.type);
  g.polar = g.type == KX_TYPE_POLAR || g.type == KX_TYPE_RADAR || g.type == KX_TYPE_RADAR_AREA ||
            g.type == KX_TYPE_RADAR_AREA_STACKED;
  g.radar = IsRadarChart(g.type) != 0;
  g.gauge = IsGaugeChart(g.type) != 0;
  g.stock = Is2DStockGraph(g.type) != 0;
  g.boxTable = g.type == KX_TYPE_BOX_PLOT_TABLE || g.type == KX_TYPE_H_BOX_PLOT_TABLE;
  g.legendless = g.boxTable || g.type == KX_TYPE_BOX_PLOT || g.type == KX_TYPE_H_BOX_PLOT ||
                 g.type == KX_TYPE_TABLE || g.type == KX_TYPE_MULTI_BAR;
  g.lcid = GetGraphLCID(&graph);
  return g;
}

// The accessor must be bound by the caller. Each phase works on the room left by those before it,
// so their order decides which element gets its room first. A failing phase ends the run, and what
// earlier phases wrote to the graph stays.
Result runPhases(LayoutRun& run, int16_t legendSide) {
  Graph& graph = *run.graph;
  DataAccessor& acc = *run.accessor;
  run.g.series = AccSeriesCount(acc);
  run.g.groups = AccGroupsCount(acc);
  KX_TRY(checkDrawableCounts(graph, run.g.groups));
  // Counts one more series for a Pareto chart with two axes, and does so before the binding, whose
  // size depends on it.
  if (Is2DPareto(run.g.type) && graph.look.type.bDualAxes) ++run.g.series;
  // Binds for 16 series at the least: 3 series ask for 16, 20 ask for 20.
  KX_TRY(PerformBind(graph, acc, uint32_t(std::max(run.g.series, 16))));
  // A Pareto chart's drawing sets its value range: the room is kept for the labels of that range.
  if (Is2DPareto(run.g.type) && graph.look.type.bDualAxes) KX_TRY(SetParetoValueRange(graph, acc));
  FindLimits(&graph, &acc);
  // Set up as soon as the limits are found, so that each early return below also releases them.
  const ScopeExit limits([&] { DestroyLimits(graph, acc); });

  if (run.has(PDE_3D_VIEW)) setDefault3DView(run);
  setLabelDistances(run);
  // The marks must be complete before rebaseMarkedEdges reads them, and the free rectangle it sets
  // must stand before the titles take their share.
  markEdges(run, legendSide);
  rebaseMarkedEdges(run);

  setSeriesSizes(run);
  setLabelDecimals(run);
  layOutTitles(run);
  KX_TRY(layOutLegend(run));
  layOutPieGrid(run);
  layOutGauges(run);
  layOutTableBox(run);
  layOutDepth(run);
  clearSideLegend(run);
  fit3DCube(run);
  set3DLabelSkips(run);
  KX_TRY(makeRoomForAxisTitles(run));
  // Keeps the room as the titles and legend left it. Committed restarts from there, and clampFrame
  // later judges the frame by it.
  run.afterTitles = run.free;
  run.committed = run.free;
  makeRoomForValueLabels(run);
  fitCategoryLabels(run);
  KX_TRY(makeRoomForNumericXLabels(run));
  keepSplitTitlesApart(run);
  centreLegend(run);
  placeDataText(run);
  if (!run.g.threeD) {
    clampFrame(run);
    placeAxisTitleOffsets(run);
  }
  centreTitles(run);
  setTurnedLabelGap(run);
  capBarWidth(run);
  return E00_OK;
}

}  // namespace

// These four clamp to 16 bits before scaling, so 40000 is scaled as 32767 instead of wrapping to a
// negative length.
int16_t LayoutRun::vdW(int32_t v) const { return vdScaleWidth(env, saturate<int16_t>(v)); }
int16_t LayoutRun::vdH(int32_t v) const { return vdScaleHeight(env, saturate<int16_t>(v)); }
int16_t LayoutRun::dvW(int32_t v) const { return dvScaleWidth(env, saturate<int16_t>(v)); }
int16_t LayoutRun::dvH(int32_t v) const { return dvScaleHeight(env, saturate<int16_t>(v)); }

// Answers false for an empty text as well as for a failed call, so a caller reserves no room for
// nothing. The buffer is ended first and reads as empty if the call writes nothing.
bool LayoutRun::summaryText(uint16_t item, char* text) const {
  text[0] = '\0';
  return AccSummaryItemAsString(*accessor, text, item, g.lcid) == E00_OK && text[0] != '\0';
}

// Measures in virtual units. The limit is clamped to 16 unsigned bits: a negative one becomes 0,
// one above 65535 becomes 65535.
TextSize measureText(const LayoutRun& run, const FontInst& font, const char* text, int32_t widthLimit,
                     bool wrap) {
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(run.env, &font, text, saturate<uint16_t>(widthLimit), wrap ? 1 : 0, &w, &h);
  return {w, h};
}

// The counterpart of measureText in device units, with 32-bit sizes and the wrap mode passed on as
// it is.
TextSize measureTextOnDevice(const LayoutRun& run, const FontInst& font, const char* text, int32_t limit,
                             uint16_t wrap) {
  int32_t w = 0, h = 0;
  Get2DTextSize(run.env, &font, text, saturate<uint32_t>(limit), wrap, &w, &h);
  return {w, h};
}

}  // namespace kx

using namespace kx;

KxResult PlaceDefaultElements(DrawEnv* env, GraphPtr graph, uint32_t flags, int16_t legendSide) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph) return E00_INVALID_NULL_ARG;
  // Tested before the drawing scope below is opened, so a refused call leaves the graph's state
  // alone.
  if (refusedWhileDrawn(graph)) return kBusyGraph;
  // A layout that measured every text as taking no room would leave the graph laid out for no picture.
  if (!env->measuresTexts()) return E00_FATAL_ERROR;
  const DrawingScope laying(graph);
  return placeDefaultElements(env, *graph, flags, legendSide, false);
}

// The try block spans the whole function: an allocation failing in any phase is answered as a
// memory error, after the accessor has been unbound and freed. Font sizes already reset stay
// reset.
KxResult kx::placeDefaultElements(DrawEnv* env, Graph& g, uint32_t flags, int16_t legendSide,
                                  bool recalculatingLegend) try {
  GraphPtr graph = &g;
  const DeviceBinding binding(env, graph, KX_LAYER_GRAPH);
  env->dpi = g.document.dpi != 0 ? g.document.dpi : kDefaultDpi;
  DEClearFontSlot(env);
  if (layoutSwitch == 0) return E00_OK;

  const RefusalWatch memory;
  LayoutRun run;
  run.env = env;
  run.graph = graph;
  run.flags = flags;
  run.recalculatingLegend = recalculatingLegend;
  run.g = readGraph(g);
  marginUnit(run);
  outerRectangle(run);
  if (run.has(PDE_RESET_HIGHLIGHTS | PDE_FREE_HIGHLIGHTS)) FreeAllHighLights(graph);
  // Has to precede the conversion below, which then carries the reset sizes over to the other
  // unit.
  if (run.has(PDE_RESET_FONTS)) resetFonts(run);
  if (g.document.sizesInPoints)
    ConvertPointSizesToVirtual(graph, env);
  else
    ConvertVirtualSizesToPoint(graph, env);

  const Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  KX_TRY(AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, acc.get(), &g.storage));
  // Declared after the accessor and so run before it is freed. A failed binding returns above and
  // is not unbound.
  const ScopeExit unbind([&] { AccUnBindPath(&g.look, &g.dataLook, acc.get(), &g.storage); });
  run.accessor = acc.get();
  return memory.answer(runPhases(run, legendSide));
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Answers the former setting, so that a caller can switch the layout off and later put back what
// it found.
uint16_t EnablePlaceDefaultElements(uint16_t on) { return layoutSwitch.exchange(on); }

uint16_t GetPDE_ExternalFlag(GraphPtr graph) { return graph ? graph->layout.externalFlag : 0; }

GraphPtr SetPDE_ExternalFlag(GraphPtr graph, uint16_t value) {
  if (graph) graph->layout.externalFlag = value;
  return graph;
}

// Only the value 1 counts as on; 2 answers 0. The override is for the two bar types and any 3D
// chart, and only while the graph's switch is set.
uint16_t GroupsColorOverrideApplies(GraphPtr graph, uint16_t on) {
  if (!graph || graph->riserOptions.groupColorSwitch == 0 || on != 1) return 0;
  const uint16_t type = graph->look.type.nGraphType;
  return type == KX_TYPE_BARS || type == KX_TYPE_H_BARS || graph->look.type.engineClass == KX_ENGINE_3D;
}

// Stores what applies, not what was asked: 1 on a 2D chart other than those bars is kept and
// answered as 0.
uint16_t SetGraphGroupsColorOverride(GraphPtr graph, uint16_t on) {
  const uint16_t applies = GroupsColorOverrideApplies(graph, on);
  if (graph) graph->riserOptions.groupColorOverride = applies;
  return applies;
}

// A failed exchange reloads the current value, so the loop always flips the latest one. The answer
// is the value this call stored, even when threads toggle at once.
uint16_t Toggle4DFlag(void) {
  uint16_t now = fourDFlag;
  while (!fourDFlag.compare_exchange_weak(now, now == 0 ? 1 : 0)) {
  }
  return now == 0 ? 1 : 0;
}
