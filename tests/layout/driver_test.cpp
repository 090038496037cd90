// Drawing a whole graph: the layers, the graph layer's answers, error-bar reach and the frame's limits.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "support/scratch_folder.h"

#include "data/access/look_arrays.h"
#include "data/chart_data.h"
#include "data/limits/limits.h"
#include "draw/text_sizes.h"
#include "graph/detection/det_list.h"
#include "kxsdk/kxsdk.h"
#include "layout/detection_boxes.h"
#include "layout/driver.h"
#include "support/image_files.h"

namespace kx {
namespace {

using testing::GraphHandle;
using testing::pushedGraph;
using testing::Rows;

struct Device {
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_BITMAP);
  Device(uint16_t width = 400, uint16_t height = 300) { kx_SetSize(env, width, height); }
  ~Device() { kx_FreeDevice(env); }
};

bool found(Graph* graph, uint16_t object) {
  DetNodeRef ref{};
  return GetDetNode(graph, object, -3, -3, 0, &ref) == 1;
}

uint32_t usedBytes(Graph* graph, int layer) {
  const DetList* list = graph->editing.detLists[layer];
  return list ? list->header().next : 0;
}

void hideEverySeries(Graph* graph) {
  struct {
    int16_t series;
    uint16_t value;
  } hidden{KX_INDEX_EVERY, 1};
  ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, -3, KX_ATTR_SERIES_HIDDEN, &hidden), 1);
  int16_t series = 0, groups = 0;
  GetSGCount(graph, 0, &series, &groups);
  ASSERT_EQ(series, 0) << "every series is hidden";
}

TEST(DrawTheGraph, WithEverySeriesHiddenDrawsFrameAndTitlesAndAnswersNoData) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2, 3}, {4, 5, 6}});
  SetGraphTitle(graph.get(), "Sales");
  Device device;
  DryRunTheGraph(device.env, graph.get(), 1, 1, 1);  // gives each series its records
  hideEverySeries(graph.get());
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_NO_DATA);
  EXPECT_TRUE(found(graph.get(), KX_OBJ_PLOT_FRAME));
  EXPECT_TRUE(found(graph.get(), KX_OBJ_TITLE));
  const uint32_t first = usedBytes(graph.get(), KX_LAYER_GRAPH);
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_NO_DATA);
  EXPECT_EQ(usedBytes(graph.get(), KX_LAYER_GRAPH), first);
}

// No drawer runs without data; the frame and the titles are still drawn.
TEST(DrawTheGraph, WithoutDataDrawsFrameAndTitlesAndAnswersNoData) {
  GraphHandle graph(AllocGraphPtr());
  Device device;
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_NO_DATA);
  EXPECT_TRUE(found(graph.get(), KX_OBJ_PLOT_FRAME));
  const uint32_t first = usedBytes(graph.get(), KX_LAYER_GRAPH);
  EXPECT_GT(first, 0u);
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_NO_DATA);
  EXPECT_EQ(usedBytes(graph.get(), KX_LAYER_GRAPH), first);
  uint16_t mode = 0;
  DEGetDrawMode(device.env, &mode);
  EXPECT_EQ(mode, KX_MODE_DRAW_AND_DETECT) << "a dry run gives the device its mode back";
}

TEST(DrawTheGraph, RefusesTooManyGroupsAndTypesWithoutADrawer) {
  Device device;
  struct Case {
    int groups;
    KxResult expected;
    bool titled;
  };
  // A pie's drawer cannot fail the pass with an ordinary code, so only the count decides.
  for (const Case c : {Case{16001, E00_RANGE_ERROR, false}, Case{16000, E00_OK, true}}) {
    GraphHandle graph = pushedGraph(KX_TYPE_PIE, {Rows::value_type(size_t(c.groups), 1.0)});
    SetGraphTitle(graph.get(), "T");
    EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 0, 1), c.expected) << c.groups;
    EXPECT_EQ(found(graph.get(), KX_OBJ_TITLE), c.titled) << c.groups;
  }
  GraphHandle contour = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
  SetGraphPresetType(contour.get(), 5, 7);
  SetGraphTitle(contour.get(), "T");
  EXPECT_EQ(DryRunTheGraph(device.env, contour.get(), 1, 1, 1), E00_FATAL_ERROR);
  EXPECT_TRUE(found(contour.get(), KX_OBJ_PLOT_FRAME));
  EXPECT_FALSE(found(contour.get(), KX_OBJ_TITLE)) << "no title after a failing drawer";
}

// The drawing reads every cell of the data range: one that would hold more than 16,000 series or groups, or
// more than 4,194,304 cells, is refused by its setter with nothing changed; more series or groups, set where
// nothing checks them, are refused by the drawing before any cell is read.
TEST(DrawTheGraph, RefusesDataRangesOfMoreSeriesOrGroupsThanItDraws) {
  struct Case {
    int16_t firstRow, firstColumn, lastRow, lastColumn;
    KxResult expected;
  };
  const Case cases[] = {
      {-32768, -8658, -11, 3, E00_RANGE_ERROR},
      {4, 7, 17482, 16000, E00_RANGE_ERROR},
      {5, 3, 16004, 6, E00_OK},
      {5, 3, 16005, 6, E00_RANGE_ERROR},
      {5, 3, 7, 16002, E00_OK},
      {5, 3, 7, 16003, E00_RANGE_ERROR},
      {9, 9, 1, 1, E00_OK},
      // Within the counts, but a hundred million cells each, of which the drawing reads every one.
      {0, -12029, 9033, -272, E00_RANGE_ERROR},
      {7196, 17436, 19270, 26977, E00_RANGE_ERROR},
      {5, 3, 4100, 1026, E00_OK},
      {5, 3, 4100, 1027, E00_RANGE_ERROR},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    EXPECT_EQ(SetDataRange(graph.get(), &c.firstRow, &c.firstColumn, &c.lastRow, &c.lastColumn), c.expected)
        << c.firstRow << "," << c.firstColumn << " to " << c.lastRow << "," << c.lastColumn;
    int16_t range[4] = {};
    GetDataRange(graph.get(), &range[0], &range[1], &range[2], &range[3]);
    const int16_t kept[4] = {5, 3, 7, 6}, given[4] = {c.firstRow, c.firstColumn, c.lastRow, c.lastColumn};
    EXPECT_EQ(std::memcmp(range, c.expected == E00_OK ? given : kept, sizeof range), 0);
  }
  // A range whose cells reach row 16,006 gives 16,002 series however it is ended at the cells.
  Device device;
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
  ASSERT_EQ(AssignReal(static_cast<int16_t>(graph->storage.pageIds[0]), 16006, 4, 1.0, 0, 0), 1);
  DLSetDataRange(graph.get(), 3, 5, 4, 16005);
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_RANGE_ERROR);
}

// The data range as DLGetDataRange gives it: first column and row, last column and row.
std::array<int16_t, 4> rangeOf(GraphPtr graph) {
  std::array<int16_t, 4> range{};
  DLGetDataRange(graph, &range[0], &range[1], &range[2], &range[3]);
  return range;
}

// The drawing reads every cell of the data range, which DLSetDataRange or a document may make the sheet's
// whole square or its whole columns: a range of more cells than the drawing reads, or of more series or
// groups than it draws, ends where the cells that hold something end, so that the chart draws as its cells
// stand (a document of whole columns drew nothing), where one export of such a range took from 9 to 50
// seconds (make bench holds the cost of a range of the sheet's whole square to that of a smaller one,
// "data-range"); one that still holds too many, as one over rows that no sheet has, is refused with
// E00_RANGE_ERROR before a cell is read.
TEST(DrawTheGraph, ClampsADataRangeOfMoreCellsThanItReadsToTheCellsWhereverTheRangeCameFrom) {
  struct Case {
    uint16_t type;
    std::array<int16_t, 4> range;  // First column and row, last column and row.
    KxResult expected;
    std::array<int16_t, 4> clamped;
  };
  // Within 16,000 series and groups each, but from 4.8 million cells to 283 million; then whole columns and
  // whole rows, of few cells but more series or groups than are drawn. The data stands in columns 3 to 5 of
  // rows 5 and 6, the labels and titles before them.
  const Case cases[] = {{KX_TYPE_BARS, {0, 0, 15999, 15999}, E00_OK, {0, 0, 5, 6}},
                        {KX_TYPE_BARS, {3, 5, 16002, 304}, E00_OK, {3, 5, 5, 6}},
                        {KX_TYPE_BARS, {3, 5, 5, 32767}, E00_OK, {3, 5, 5, 6}},
                        {KX_TYPE_BARS, {3, 5, 32767, 6}, E00_OK, {3, 5, 5, 6}},
                        {KX_TYPE_BUBBLE, {-8658, -32768, 3, -11}, E00_RANGE_ERROR, {-8658, -32768, 3, -11}}};
  const auto exportAtOnce = [](GraphPtr graph, KxResult expected) {
    void* png = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(ExportPNGToMemory(graph, &png, &size, 400, 300, 0, nullptr), expected);
    EXPECT_EQ(png != nullptr, expected == E00_OK);
    std::string bytes(static_cast<const char*>(png), png ? size : 0);
    if (png) DevBmp_FreeMemory(png);
    return bytes;
  };
  const test::ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range[3]);
    GraphHandle graph = pushedGraph(c.type, {{1, 2, 3}, {3, 4, 5}});
    const std::string asPushed = exportAtOnce(graph.get(), E00_OK);
    const auto [firstColumn, firstRow, lastColumn, lastRow] = c.range;
    const auto setRange = [&](GraphPtr g) { DLSetDataRange(g, firstColumn, firstRow, lastColumn, lastRow); };
    setRange(graph.get());
    EXPECT_EQ(rangeOf(graph.get()), c.range);
    const std::string drawn = exportAtOnce(graph.get(), c.expected);
    EXPECT_EQ(rangeOf(graph.get()), c.clamped);
    // A range that starts where the data starts draws the chart as the pushed data drew it.
    if (c.range[0] == 3) {
      EXPECT_TRUE(drawn == asPushed);
    }

    // A document keeps the range as it was given, and a graph that loads it draws it as well. Saving writes
    // every row of the range, so the smallest square and the whole columns stand for the rest.
    if (lastRow == 304 || lastRow == 32767) {
      setRange(graph.get());
      const std::string path = folder.path("huge.chart");
      ASSERT_EQ(Save_TIFFGraph(graph.get(), KX_LOAD_WHOLE, 1, 1, path.c_str()), E00_OK);
      GraphHandle loaded = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
      EXPECT_EQ(Load_TIFFGraph(loaded.get(), KX_LOAD_WHOLE, path.c_str()), E00_OK);
      EXPECT_TRUE(exportAtOnce(loaded.get(), E00_OK) == asPushed);
      EXPECT_EQ(rangeOf(loaded.get()), c.clamped);
    }

    setRange(graph.get());
    Device device;
    EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), c.expected);
    setRange(graph.get());
    EXPECT_EQ(PlaceDefaultElements(device.env, graph.get(), PDE_LEGEND | PDE_TITLE, PDE_SIDE_RIGHT),
              c.expected);
    setRange(graph.get());
    RecalcLegend(device.env, graph.get());
  }
}

// A document keeps the counts of its range as a sheet holds them: a bubble chart over whole rows, whose
// 10,922 items of three columns the drawing takes, loads and draws as the graph that saved it drew, where the
// count of its 32,768 columns wrapped to -32,768 and every layout and export of the loaded graph answered
// E00_RANGE_ERROR.
TEST(DrawTheGraph, ADocumentOfARangeOverWholeRowsDrawsAsItsGraphDrew) {
  const test::ScratchFolder folder;
  const std::string path = folder.path("rows.chart");
  for (const int16_t firstColumn : {0, 2, 3}) {
    SCOPED_TRACE(firstColumn);
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2, 3, 2, 3, 4}, {3, 1, 2, 4, 2, 1}});
    CreateRisers(graph.get(), 2);
    ASSERT_EQ(ChangeGraphType(graph.get(), KX_VARIANT_BUBBLE), 1);
    DLSetDataRange(graph.get(), firstColumn, 5, KX_SHEET_MAX, 6);
    void* png = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(ExportPNGToMemory(graph.get(), &png, &size, 400, 300, 0, nullptr), E00_OK);
    const std::string saved(static_cast<const char*>(png), size);
    DevBmp_FreeMemory(png);
    ASSERT_EQ(Save_TIFFGraph(graph.get(), KX_LOAD_WHOLE, 1, 1, path.c_str()), E00_OK);
    GraphHandle loaded = pushedGraph(KX_TYPE_BARS, {{1}});
    ASSERT_EQ(Load_TIFFGraph(loaded.get(), KX_LOAD_WHOLE, path.c_str()), E00_OK);
    png = nullptr;
    EXPECT_EQ(ExportPNGToMemory(loaded.get(), &png, &size, 400, 300, 0, nullptr), E00_OK);
    EXPECT_TRUE(png && std::string(static_cast<const char*>(png), size) == saved);
    if (png) DevBmp_FreeMemory(png);
  }
}

// A pie's drawer answers nothing that fails the pass; pies have no axis titles.
TEST(DrawTheGraph, PiesGetChartTitlesButNoAxisTitles) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  SetGraphTitle(graph.get(), "Share");
  SetGraphGroupsTitle(graph.get(), "Groups");
  Device device;
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_OK);
  EXPECT_TRUE(found(graph.get(), KX_OBJ_TITLE));
  EXPECT_FALSE(found(graph.get(), KX_OBJ_X_TITLE));
  EXPECT_TRUE(found(graph.get(), KX_OBJ_BACKGROUND));
}

TEST(DrawTheGraph, ADeviceGetsTheGraphsResolutionOr96) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{1}});
  Device device;
  EXPECT_EQ(DrawTheGraph(device.env, graph.get(), 0, 1, 0), E00_OK);
  EXPECT_EQ(device.env->dpi, 96);
  EXPECT_EQ(graph->document.dpi, 0) << "the stored word stays";
  graph->document.dpi = 300;
  DrawTheGraph(device.env, graph.get(), 0, 1, 0);
  EXPECT_EQ(device.env->dpi, 300);
}

TEST(DrawTheGraph, ADrawOnlyDeviceLeavesTheListsAlone) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{3, 1}});
  Device device;
  ASSERT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_OK);
  const uint32_t background = usedBytes(graph.get(), KX_LAYER_BACKGROUND);
  const uint32_t plot = usedBytes(graph.get(), KX_LAYER_GRAPH);
  DESetDrawMode(device.env, KX_MODE_DRAW);
  EXPECT_EQ(DrawTheGraph(device.env, graph.get(), 1, 1, 1), E00_OK);
  EXPECT_EQ(usedBytes(graph.get(), KX_LAYER_BACKGROUND), background);
  EXPECT_EQ(usedBytes(graph.get(), KX_LAYER_GRAPH), plot);
}

// A drawing that leaves the graph layer out empties that layer's list only on a detecting device, and only
// when the stored reset word asks for it.
TEST(DrawTheGraph, WithoutTheGraphLayerEmptiesItsListOnlyWhenAsked) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{3, 1}});
  Device device;
  ASSERT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_OK);
  ASSERT_NE(graph->editing.detLists[KX_LAYER_GRAPH], nullptr);
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 0, 0, 0), E00_OK);
  EXPECT_NE(graph->editing.detLists[KX_LAYER_GRAPH], nullptr) << "no reset word";
  graph->equalizer.storedWords[0] = 1;
  DESetDrawMode(device.env, KX_MODE_DRAW);
  EXPECT_EQ(DrawTheGraph(device.env, graph.get(), 0, 0, 0), E00_OK);
  EXPECT_NE(graph->editing.detLists[KX_LAYER_GRAPH], nullptr) << "a draw-only device";
  EXPECT_EQ(DryRunTheGraph(device.env, graph.get(), 0, 0, 0), E00_OK);
  EXPECT_EQ(graph->editing.detLists[KX_LAYER_GRAPH], nullptr);
  // The device holds none of the graph's lists beyond the drawing.
  EXPECT_EQ(device.env->detListSlot, nullptr);
}

// Gradients turn with a chart that has changed orientation since the switch was set.
TEST(DrawTheGraph, TellsTheDeviceWhenTheChartHasTurned) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}});
  Device device;
  SetGradientOrientationFlag(graph.get(), 1);
  DrawTheGraph(device.env, graph.get(), 0, 0, 0);
  EXPECT_EQ(device.env->orientationSwap, 0);
  SetGraphType(graph.get(), KX_TYPE_H_BARS, "HBars");
  DrawTheGraph(device.env, graph.get(), 0, 0, 0);
  EXPECT_EQ(device.env->orientationSwap, 1);
  SetGradientOrientationFlag(graph.get(), 0);
  DrawTheGraph(device.env, graph.get(), 0, 0, 0);
  EXPECT_EQ(device.env->orientationSwap, 0);
}

TEST(IsGraphBackgroundVisible, AnswersWhetherThePageLeavesAMark) {
  struct Case {
    uint16_t colorIndex, opacity, kind;
    uint16_t visible;
  };
  const Case cases[] = {
      {5, 255, KX_COLOR_PLAIN, 1},
      {5, 0, KX_COLOR_PLAIN, 0},
      {KX_COLOR_INDEX_NONE, 255, KX_COLOR_PLAIN, 0},
      {KX_COLOR_INDEX_NONE, 255, KX_COLOR_EFFECT, 1},
  };
  GraphHandle graph(AllocGraphPtr());
  EXPECT_EQ(IsGraphBackgroundVisible(graph.get()), 0) << "a page without a look";
  for (const Case& c : cases) {
    AreaInst& page = areaSlot(*graph, AreaSlot::background);
    page.color.colorIndex = c.colorIndex;
    page.color.opacity = c.opacity;
    page.color.kind = c.kind;
    EXPECT_EQ(IsGraphBackgroundVisible(graph.get()), c.visible) << c.colorIndex << " " << c.opacity;
  }
}

TEST(SwapDetListHandle, TakesTheLayerByItsRemainderAndRefusesNegativeOnes) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{3, 1}});
  Device device;
  DryRunTheGraph(device.env, graph.get(), 1, 1, 0);
  DetList* plot = graph->editing.detLists[KX_LAYER_GRAPH];
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(SwapDetListHandle(graph.get(), -1, nullptr), nullptr);
  EXPECT_EQ(graph->editing.detLists[KX_LAYER_GRAPH], plot);
  EXPECT_EQ(SwapDetListHandle(graph.get(), 4, nullptr), plot);
  EXPECT_EQ(graph->editing.detLists[KX_LAYER_GRAPH], nullptr);
  EXPECT_EQ(SwapDetListHandle(graph.get(), 1, plot), nullptr);
}

void giveErrorBars(Graph* graph, uint16_t kind, double amount, uint16_t multiple) {
  uint16_t on = 1;
  ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, 0, -3, -3, KX_ATTR_Y_ERROR_BARS_SHOWN, &on), 1);
  ASSERT_EQ(BindSerDepLook(graph->look, 1), E00_OK);
  LookSerDepLook& series = graph->look.series.records[0];
  series.showYErrorBars = 1;
  series.yErrorBar.kind = static_cast<ErrorBarKind>(kind);
  series.yErrorBar.plus = amount;
  series.yErrorBar.deviationMultiple = multiple;
}

TEST(PreCalcErrorBars, ReachWidensTheRawLimits) {
  struct Case {
    uint16_t kind;
    double amount;
    uint16_t multiple;
    std::vector<double> values;
    double low, high;
    bool ofBarsAlone = false;  // the ends are those of the bars, inside the data's own
  };
  const double gap = std::nan("");
  const Case cases[] = {
      // Mean 5, population deviation 2: every item reaches 5 +- 3 x 2.
      {5, 0, 3, {2, 4, 4, 4, 5, 5, 7, 9}, -1, 11},
      {0, 2, 1, {1, 5, 3}, -1, 7},
      // Half of a negative value turns the bar over.
      {1, 50, 1, {-10, -4}, -15, -2},
      // Cells without a value have no bar and take no part in the statistics: sample deviation sqrt(5 / 3)
      // about 101.5, and bars of 5 to 7 and 9 to 11 with nothing about 0.
      {2, 0, 1, {100, gap, 101, 102, gap, 103}, 101.5 - std::sqrt(5.0 / 3), 101.5 + std::sqrt(5.0 / 3), true},
      {0, 1, 1, {gap, 6, gap, 10}, 5, 11},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {c.values});
    giveErrorBars(graph.get(), c.kind, c.amount, c.multiple);
    testing::Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK);
    EXPECT_EQ(PreCalcErrorBars(graph.get(), bound.acc.get()), E00_OK);
    const ErrorBarReach& reach = graph->work.errorBarReach;
    EXPECT_EQ(reach.hasY, 1);
    ASSERT_EQ(FindLimits(graph.get(), bound.acc.get()), E00_OK);
    const AxisDataRecord& y1 = graph->dataLook.dataY1;
    EXPECT_DOUBLE_EQ(c.ofBarsAlone ? reach.minY : y1.fRawMin, c.low) << c.kind;
    EXPECT_DOUBLE_EQ(c.ofBarsAlone ? reach.maxY : y1.fRawMax, c.high) << c.kind;
    DestroyLimits(*graph, *bound.acc);
  }
}

// Value 0 of a scatter item is its X value, in either orientation. Two items fill four sheet columns; the
// two groups without data have no bars.
TEST(PreCalcErrorBars, ScatterChartsTakeYFromTheSecondValue) {
  for (const uint16_t type : {KX_TYPE_SCATTER, KX_TYPE_H_SCATTER}) {
    GraphHandle graph = pushedGraph(type, {{100, 1, 200, 3}});
    giveErrorBars(graph.get(), 0, 1, 1);
    testing::Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK);
    PreCalcErrorBars(graph.get(), bound.acc.get());
    EXPECT_DOUBLE_EQ(graph->work.errorBarReach.minY, 0) << type;
    EXPECT_DOUBLE_EQ(graph->work.errorBarReach.maxY, 4) << type;
  }
}

TEST(ConstrainFrameToSuperFrame, PullsEdgesInButNeverTurnsTheFrameInsideOut) {
  struct Case {
    Rect bounds;
    Box frame;
    Box expected;
  };
  const Rect limits{-15800, 15500, 15900, -15500};
  const Case cases[] = {
      {{-15000, 15000, 16400, -15000}, {-10000, 10000, 10000, -10000}, {-10000, 10000, 9500, -10000}},
      // The bottom measured far below: it may move up only to 3000 short of the top.
      {{-15000, 15000, 15000, -40000}, {-10000, 10000, 10000, -10000}, {-10000, 10000, 10000, 7000}},
      // A frame already smaller than that keeps the edge.
      {{-40000, 15000, 15000, -15000}, {-1000, 10000, 1000, -10000}, {-1000, 10000, 1000, -10000}},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}});
    graph->look.boxPlotFrame = c.frame;
    Rect bounds = c.bounds;
    EXPECT_EQ(ConstrainFrameToSuperFrame(graph.get(), &bounds, &limits), 1);
    const Box& f = graph->look.boxPlotFrame;
    EXPECT_EQ(f.left, c.expected.left);
    EXPECT_EQ(f.top, c.expected.top);
    EXPECT_EQ(f.right, c.expected.right);
    EXPECT_EQ(f.bottom, c.expected.bottom);
  }
}

// Before any label is found, the frame alone is measured; a bottom below -16000 counts 1000 lower.
TEST(AdjustToKeepChartOnScreen, PullsTheFrameInsideTheSuperFrame) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{3, 1}});
  graph->look.boxPlotFrame = {-15000, 15000, 15000, -16200};
  graph->look.fonts.fntCategoryLabel.orientation = KX_TEXT_TURNED_45;
  graph->look.fonts.fntCategoryLabel.hAlign = KX_TEXT_CENTER;
  Device device;
  Rect bounds{};
  EXPECT_EQ(GetSuperFrameBounds(graph.get(), device.env, &bounds), 0);
  EXPECT_EQ(bounds.bottom, -16200);
  EXPECT_EQ(AdjustToKeepChartOnScreen(device.env, graph.get()), 1);
  EXPECT_EQ(graph->look.boxPlotFrame.bottom, -16200 + 1700);
  EXPECT_EQ(graph->look.boxPlotFrame.top, 15000);
  EXPECT_EQ(graph->look.fonts.fntCategoryLabel.hAlign, KX_TEXT_CENTER);
  EXPECT_EQ(AdjustToKeepChartOnScreen(device.env, graph.get()), 0);
}

TEST(DrawTimeSeriesBands, NeedTwoGroupsAndAForecastThatRunsForwards) {
  struct Case {
    Rows rows;
    int16_t range[4];
    bool history, forecast;
  };
  const Case cases[] = {
      {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {0, 4, 5, 9}, true, true},
      {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {0, 4, 9, 5}, true, false},
      {{{1}}, {0, 0, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_TIME_SERIES, c.rows);
    graph->timeSeries.showHistory = graph->timeSeries.showForecast = 1;
    graph->dataLook.timeSeries = {c.range[0], c.range[1], c.range[2], c.range[3]};
    Device device;
    DESetDrawMode(device.env, KX_MODE_DETECT);
    DESetDetList(device.env, &graph->editing.detLists[KX_LAYER_GRAPH]);
    EXPECT_EQ(DrawTimeSeriesBands(graph.get(), device.env), E00_OK);
    EXPECT_EQ(found(graph.get(), KX_OBJ_HISTORY_BAND), c.history);
    EXPECT_EQ(found(graph.get(), KX_OBJ_FORECAST_BAND), c.forecast);
  }
}

TEST(PlaceAxisTitleAtAxisTop, FillsEveryFieldOfThePlacement) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}});
  Device device;
  LabelPlacement placement;
  std::memset(&placement, 0xAB, sizeof placement);
  const Box area{-10000, 10000, 10000, -10000};
  graph->look.axisY1.bandEnd = 50;
  PlaceAxisTitleAtAxisTop(device.env, graph.get(), &graph->look.axisY1, &graph->look.fonts.y1TitleFont,
                          &placement, &area);
  EXPECT_EQ(placement.wrap, 0);
  EXPECT_EQ(placement.linePitch, 0);
  Point middle{0, 0};
  vdPoint(device.env, &middle);
  EXPECT_EQ(placement.box.top, middle.y) << "half way up the plot";
}

// A Y1 title level above its axis takes its line from the top of a plot that has no other value axis; where
// other value axes share the plot, the plot keeps its top and the axis tops are only lent while it draws.
TEST(DrawTheGraph, AY1TitleAboveItsAxisTakesRoomFromThePlotOfOneAxisOnly) {
  for (const uint16_t dual : {0, int{KX_DUAL_Y2}}) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2, 3}, {4, 5, 6}});
    SetGraphY1AxisTitle(graph.get(), "Units");
    graph->look.type.bDualAxes = dual;
    graph->look.axisY1.titleAtTop = 1;
    FontInst& font = graph->look.fonts.y1TitleFont;
    font.orientation = KX_TEXT_TURNED_90;
    Device device;
    ASSERT_EQ(DryRunTheGraph(device.env, graph.get(), 1, 1, 1), E00_OK) << dual;
    const int16_t line = GetTitleLineHeight(device.env, &font);
    ASSERT_GT(line, 400);
    const Box& frame = graph->look.boxPlotFrame;
    Rect axis{};
    ASSERT_EQ(GetObjectDetBox(graph.get(), device.env, &axis, KX_OBJ_Y1_AXIS_LINE), 1) << dual;
    const int expectedTop = dual ? frame.top : frame.top - line;
    EXPECT_NEAR(axis.top, expectedTop, 100) << dual;
    Rect title{};
    ASSERT_EQ(GetObjectDetBox(graph.get(), device.env, &title, KX_OBJ_Y1_TITLE), 1) << dual;
    EXPECT_NEAR(title.top, frame.top, 100) << "level with the top as it was";
    EXPECT_EQ(font.orientation, KX_TEXT_TURNED_90);
    EXPECT_EQ(graph->look.axisY1.bandEnd, 100);
  }
}

// Only the page, the frame and the titles: a chart type whose drawer draws nothing that fails the pass.
TEST(DrawTheGraph, PaintsThePageTheFrameAndTheTitles) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  SetGraphTitle(graph.get(), "Quarterly results");
  SetGraphSubTitle(graph.get(), "Subtitle under it");
  SetGraphFootNote(graph.get(), "Footnote");
  AreaInst& page = areaSlot(*graph, AreaSlot::background);
  page.color = solidColor({65535, 65535, 52000});
  AreaInst& frame = areaSlot(*graph, AreaSlot::frame);
  frame.color = solidColor({52000, 60000, 65535});
  const test::ScratchFolder folder;
  const std::string path = folder.path("page.png");
  ASSERT_EQ(ExportPNG(graph.get(), path.c_str(), 400, 300, 0, nullptr), E00_OK);
  const std::string bytes = folder.read("page.png");
  const test::Image image = test::decodeImage(test::Bytes(bytes.begin(), bytes.end()));
  ASSERT_EQ(image.width, 400);
  // Page colour at the edge, frame colour in the middle.
  EXPECT_EQ(image.at(2, 150), test::argb(255, 255, 52000 >> 8));
  EXPECT_EQ(image.at(200, 150), test::argb(52000 >> 8, 60000 >> 8, 255));
}

// A drawing measures each text once for each way it is measured; the picture is that of a drawing that
// measures every text afresh.
TEST(DrawTheGraph, TextsMeasuredOnceDrawTheSamePicture) {
  const auto picture = [](bool reuse) {
    GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{3, 1, 2}, {2, 2, 1}});
    // A new graph's series colours are random: both pictures take the same.
    CreateRisers(graph.get(), 2);
    for (int16_t s = 0; s < 2; ++s) {
      SeriesColorValue colour{s, uint16_t(20000 * s), 30000, 40000};
      SetGraphAttr(graph.get(), 1, 1, -3, -3, KX_ATTR_SERIES_COLOR, &colour);
    }
    SetGraphTitle(graph.get(), "Quarterly results by region and by product line");
    SetGraphSubTitle(graph.get(), "Subtitle under it");
    SetGraphFootNote(graph.get(), "Footnote");
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
    kx_SetSize(device, 400, 300);
    kx_DrawBegin(device);
    // A store put in place first, which keeps nothing, leaves every measurement to the device.
    std::optional<TextSizeScope> afresh;
    if (!reuse) afresh.emplace(device, 0);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(DevBmc_ExportToMemory(graph.get(), device, &buffer, &size), E00_OK);
    const test::Bytes png(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    DevBmc_FreeMemory(buffer);
    afresh.reset();
    kx_DrawEnd(device);
    kx_FreeDevice(device);
    return test::decodeImage(png);
  };
  const test::Image afresh = picture(false), reused = picture(true);
  ASSERT_EQ(afresh.width, 400);
  const auto inked = std::count_if(afresh.pixels.begin(), afresh.pixels.end(), [](test::Argb p) {
    return (p >> 24) != 0 && ((p >> 16) & 255) < 100 && ((p >> 8) & 255) < 100 && (p & 255) < 100;
  });
  EXPECT_GT(inked, 100) << "the titles are drawn";
  EXPECT_TRUE(afresh.pixels == reused.pixels);
}

}  // namespace
}  // namespace kx
