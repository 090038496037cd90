// The graph layer: binds the data and the looks, draws the frame, hands the plot to the type's drawer and
// puts the axis and chart titles round it.
#include <algorithm>

#include "data/access/look_arrays.h"
#include "data/limits/limits.h"
#include "data/sheet/graph_sheet.h"
#include "graph/frame_inset.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/detect_device.h"
#include "kxsdk/detection.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/locales.h"
#include "kxsdk/objects.h"
#include "layout/chart_dispatch.h"
#include "layout/driver.h"
#include "runtime/errors.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Series names on the chart are measured at most this wide.
constexpr uint16_t kSeriesNameWidthLimit = 8000;

constexpr uint16_t kAnyDualAxis = KX_DUAL_Y2 | KX_DUAL_Y3 | KX_DUAL_Y4;

struct ChartTitleRow {
  TitlePlace TitleLook::*place;
  OwnedFont TextFonts::*font;
  uint16_t text;
  uint16_t object;
};
constexpr ChartTitleRow kChartTitles[] = {
    {&TitleLook::title, &TextFonts::titleFont, kItemTitle, KX_OBJ_TITLE},
    {&TitleLook::subtitle, &TextFonts::subtitleFont, kItemSubtitle, KX_OBJ_SUBTITLE},
    {&TitleLook::footnote, &TextFonts::footnoteFont, kItemFootnote, KX_OBJ_FOOTNOTE},
};

bool isRoundChart(uint16_t type) {
  return type == KX_TYPE_POLAR || type == KX_TYPE_RADAR || type == KX_TYPE_RADAR_AREA ||
         type == KX_TYPE_RADAR_AREA_STACKED;
}
bool is2DPieType(uint16_t type) {
  return type == KX_TYPE_MULTI_PIE || type == KX_TYPE_PIE || type == KX_TYPE_PIE_BAR;
}

// One pass over the graph, with what its steps share.
struct GraphPass {
  DrawEnv* env;
  Graph& graph;
  DataAccessor& acc;
  uint16_t type;
  uint16_t orientation;
  uint32_t lcid;
  Result result = E00_OK;
  bool titlesAfter = true;
  Box plotBox{};
  Box rect{};               // the plot rectangle
  int16_t y1TopBefore = 0;  // the plot top before room was made for a Y1 title at the axis top
  // The top of each Y axis as it was before room was made for its title, while it is reduced.
  int16_t savedAxisTop[4]{};
  bool axisTopReduced[4]{};
  char text[KX_TEXT_SIZE]{};

  Look& look() const { return graph.look; }
  bool depthLook() const { return graph.look.depth.bDepthLook != 0; }
  uint16_t dualAxes() const { return graph.look.type.bDualAxes; }

  // Fetches a summary text into `text`; false when it is empty.
  bool fetch(uint16_t item) {
    text[0] = '\0';
    return AccSummaryItemAsString(acc, text, item, lcid) == E00_OK && text[0] != '\0';
  }

  AxisRecord& axisOf(const AxisTitleRow& row) const { return graph.look.*row.axis; }
  bool standsAtTop(const AxisTitleRow& row) const { return standsAtAxisTop(graph, row); }
};

Result bindLooks(GraphPass& p, int series, int allSeries, int groups) {
  Graph& g = p.graph;
  int colors = allSeries;
  if (g.look.type.engineClass == KX_ENGINE_3D)
    colors = std::max({allSeries, groups, int{g.look.colorBy.nColorLevels}});
  else if (colorsGoByGroup(g.look, g.dataLook, series))
    colors = groups;
  else if (p.dualAxes() && Is2DPareto(p.type))
    colors = allSeries + 1;  // the cumulative series
  KX_TRY(BindColors(g, colors));
  KX_TRY(BindBorders(g, 2 * allSeries));
  KX_TRY(BindShapes(g, allSeries));
  KX_TRY(BindMarkerSymbols(g, groups + 1));
  return BindMDLabelFonts(g);
}

// Beyond the limit, risers are drawn but not recorded, unless the device's filter decides node by node.
void chooseRiserDetection(GraphPass& p, int series, int groups) {
  const bool filtered = p.env->callbacks.detNodeFilter != nullptr;
  const uint32_t items = static_cast<uint32_t>(series) * static_cast<uint32_t>(groups);
  p.graph.work.bNoItemDetect = !filtered && items > p.graph.editing.nRiserDetLimit;
}

// The frame of a polar or radar chart stays selectable as its box but shows as a circle or a polygon.
Result drawRoundFrame(GraphPass& p, AreaInst& area, LineInst& line) {
  const Box frame = p.look().boxPlotFrame;
  {
    const ScopedValue hideArea(area.color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
    const ScopedValue clearArea(area.color.opacity, uint16_t{0});
    const ScopedValue hideLine(line.color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
    const ScopedValue clearLine(line.color.opacity, uint16_t{0});
    DrawRect(p.env, &area, &line, frame.left, frame.top, frame.right, frame.bottom, KX_OBJ_PLOT_FRAME, -3, -3,
             nullptr, 0);
  }
  p.plotBox = PerfectCircle(p.env, frame);
  const Box& c = p.plotBox;
  if (p.look().polar.bPolyGrid == 0)
    return DrawEllipse(p.env, &area, &line, c.left, c.top, c.right, c.bottom, KX_OBJ_NONE, -3, -3, nullptr,
                       0);
  return DrawRadialFrame(p.env, &p.graph, &p.acc, &p.plotBox);
}

Result drawFrame(GraphPass& p) {
  AreaInst& area = areaSlot(p.graph, AreaSlot::frame);
  LineInst& line = lineSlot(p.graph, LineSlot::frame);
  p.plotBox = p.look().boxPlotFrame;
  if (isRoundChart(p.type)) return drawRoundFrame(p, area, line);
  if (p.type == KX_TYPE_TABLE || p.type == KX_TYPE_TEXT) return E00_OK;
  // The depth-look drawers draw their own frame.
  if (p.depthLook() && GraphCanDoFake3D(&p.graph)) return E00_OK;
  const Box& f = p.plotBox;
  return DrawRect(p.env, &area, &line, f.left, f.top, f.right, f.bottom, KX_OBJ_PLOT_FRAME, -3, -3, nullptr,
                  0);
}

void insetPlot(GraphPass& p) {
  if (p.depthLook() || is2DPieType(p.type)) return;
  p.rect = insetFrame(p.graph, p.rect);
}

// A Y title that stands level above its axis takes the room from the plot's top, or, where other value axes
// share the plot, from its own axis's top.
void makeRoomForTopTitles(GraphPass& p) {
  p.y1TopBefore = p.rect.top;
  for (int k = 0; k < 4; ++k) {
    const AxisTitleRow& row = kYTitles[k];
    if (!(p.look().titles.*row.place).show || p.result != E00_OK || !p.standsAtTop(row)) continue;
    if (!p.fetch(row.text)) continue;
    const int h = GetTitleLineHeight(p.env, &(p.look().fonts.*row.font));
    AxisRecord& axis = p.axisOf(row);
    p.savedAxisTop[k] = axis.bandEnd;
    p.axisTopReduced[k] = true;
    if (k == 0 && (p.dualAxes() & kAnyDualAxis) == 0) {
      p.rect.top = saturate<int16_t>(p.rect.top - h);
      continue;
    }
    const int height = p.rect.top - p.rect.bottom;
    if (height != 0) axis.bandEnd = saturate<int16_t>(std::max(0, axis.bandEnd - h * 100 / height));
  }
}

void restoreAxisTops(GraphPass& p) {
  for (int k = 0; k < 4; ++k)
    if (p.axisTopReduced[k]) {
      p.axisOf(kYTitles[k]).bandEnd = p.savedAxisTop[k];
      p.axisTopReduced[k] = false;
    }
}

void callDrawer(GraphPass& p, bool hasData) {
  const DrawerRow* row = findDrawer(p.type);
  if (!row) {
    // A type that the graph layer does not draw, such as the 2D contour chart, which hosts draw with
    // Contour2DChart: the host hears why its drawing failed.
    p.result = E00_FATAL_ERROR;
    reportError(&p.graph, EAC_NOTIMPLEMENTED, KX_SEVERITY_FATAL);
    return;
  }
  if (!row->titlesAfter) p.titlesAfter = false;
  // Without series or groups the drawers have nothing to divide by.
  if (!hasData) return;
  const DrawerCall call{p.env, &p.graph, &p.acc, p.rect, p.plotBox};
  const Result code = row->draw(call, row->upright);
  if (row->result == DrawerResult::used || code == E00_MEM_ERROR || code == E00_USER_BREAK) p.result = code;
}

void drawPlot(GraphPass& p, bool hasData) {
  p.result = drawFrame(p);
  p.rect = p.plotBox;
  if (IsGraphTimeSeries(p.type)) p.result = DrawTimeSeriesBands(&p.graph, p.env);
  insetPlot(p);
  makeRoomForTopTitles(p);
  callDrawer(p, hasData);
}

Result drawAxisTitle(GraphPass& p, const AxisTitleRow& row, int k) {
  TitlePlace& place = p.look().titles.*row.place;
  FontInst& font = p.look().fonts.*row.font;
  LabelPlacement placement{};
  if (p.standsAtTop(row)) {
    if (p.axisTopReduced[k]) {
      p.axisOf(row).bandEnd = p.savedAxisTop[k];
      p.axisTopReduced[k] = false;
    }
    const ScopedValue level(font.orientation, uint16_t{0});
    const Box area{p.rect.left, k == 0 ? p.y1TopBefore : p.rect.top, p.rect.right, p.rect.bottom};
    PlaceAxisTitleAtAxisTop(p.env, &p.graph, &p.axisOf(row), &font, &placement, &area);
    return DrawLabel(p.env, &font, &place.box, p.text, row.object, -3, -3, &placement, sizeof placement);
  }
  const int32_t offset[2] = {place.offsetX, place.offsetY};
  PlaceAxisTitle(p.env, &p.graph, &font, &place.box, p.text, offset, &placement);
  return DrawLabel(p.env, &font, &place.box, p.text, row.object, -3, -3, &placement, sizeof placement);
}

void drawAxisTitles(GraphPass& p) {
  auto draw = [&](const AxisTitleRow& row, int k) {
    if (!axisTitleShown(p.graph, row) || !p.fetch(row.text) || p.result != E00_OK) return;
    p.result = drawAxisTitle(p, row, k);
  };
  draw(kXTitle, -1);
  for (int k = 0; k < 4; ++k) draw(kYTitles[k], k);
}

// An empty title is drawn too: its box is refitted all the same.
void drawChartTitles(GraphPass& p) {
  for (const ChartTitleRow& row : kChartTitles) {
    TitlePlace& place = p.look().titles.*row.place;
    if (!place.show) continue;
    p.fetch(row.text);
    if (p.result != E00_OK) continue;
    p.result =
        DrawGraphTitle(p.env, &p.graph, &(p.look().fonts.*row.font), &place.box, p.text, row.object, -3, -3);
  }
}

Result runPass(DrawEnv* env, Graph& graph, DataAccessor& acc) {
  GraphPass p{env, graph, acc, graph.look.type.nGraphType, GetGraphOrientation(&graph), GetGraphLCID(&graph)};
  const int series = AccSeriesCount(acc), allSeries = AccSeriesCountAbs(acc), groups = AccGroupsCount(acc);
  const bool hasData = series > 0 && groups > 0;
  KX_TRY(checkDrawableCounts(graph, groups));
  // Refused before anything reads the items, whose count such a range can take into the hundreds of millions.
  if (allSeries > kMostDrawnLines) return E00_RANGE_ERROR;
  KX_TRY(PreCalcErrorBars(&graph, &acc));
  if (!isPulled(acc) && graph.storage.pageCount == 0) return E00_OK;
  KX_TRY(FindLimits(&graph, &acc));
  const ScopeExit limits([&] { DestroyLimits(graph, acc); });
  KX_TRY(bindLooks(p, series, allSeries, groups));
  chooseRiserDetection(p, series, groups);
  graph.work.pScatterCentres = {};
  graph.look.view3D.bWireframeShown = 0;
  CalcSeriesLabelsMaximumDimensions(env, &graph, &acc);
  AdjustSeriesLineAndLegendHighLights(&graph);

  const ScopeExit axisTops([&] { restoreAxisTops(p); });
  const bool flat = graph.look.type.engineClass == KX_ENGINE_2D;
  if (flat) drawPlot(p, hasData);
  if (graph.look.type.engineClass == KX_ENGINE_3D && hasData) p.result = Draw3DGraph(env, &graph, &acc, 1, 1);
  if (flat && p.titlesAfter) drawAxisTitles(p);
  drawChartTitles(p);
  return p.result == E00_OK && !hasData ? Result{E00_NO_DATA} : p.result;
}

}  // namespace

Result DrawGraphLayer(DrawEnv* env, Graph* graph) {
  const bool detecting = DEIsDetecting(env) != 0;
  if (detecting) FreeDetListHandle(&graph->editing.detLists[KX_LAYER_GRAPH]);
  DESetDetList(env, &graph->editing.detLists[KX_LAYER_GRAPH]);
  if (graph->look.depth.bDepthLook) graph->look.risers.segmentedBars = 0;
  Reset3DLineCounter();
  Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  KX_TRY(
      AccBindPath(graph->look.type.nGraphType, &graph->look, &graph->dataLook, acc.get(), &graph->storage));
  const ScopeExit unbind([&] { AccUnBindPath(&graph->look, &graph->dataLook, acc.get(), &graph->storage); });
  const ItemLookScope itemLooks(*graph);
  return runPass(env, *graph, *acc);
}

Result CalcSeriesLabelsMaximumDimensions(DrawEnv* env, Graph* graph, DataAccessor* acc) {
  LabelOptions& labels = graph->labelOptions;
  if (!labels.seriesNames && !IsWaterFallChart(graph)) return E00_OK;
  const uint32_t lcid = GetGraphLCID(graph);
  uint16_t widest = 0, tallest = 0;
  char name[KX_TEXT_SIZE];
  for (int entry = 0; entry < AccLegendSeriesCount(*acc); ++entry) {
    // The legend's rows name absolute series, and the name is that series' own.
    if (selectAbsoluteSeries(*acc, AccLegendSeriesCon2Abs(*acc, entry)) != E00_OK) continue;
    if (AccSeriesItemAsString(*acc, name, kItemLabel, lcid) != E00_OK) continue;
    uint16_t width = 0, height = 0;
    Get2DTextSizeVirtual(env, &graph->look.fonts.legendFont, name, kSeriesNameWidthLimit, 1, &width, &height);
    widest = std::max(widest, width);
    tallest = std::max(tallest, height);
  }
  labels.maxNameWidth = saturate<int16_t>(widest);
  labels.maxNameHeight = saturate<int16_t>(tallest);
  return E00_OK;
}

}  // namespace kx
