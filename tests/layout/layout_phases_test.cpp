// Single phases of the automatic layout on a device of one virtual unit to a device unit.
#include <cmath>

#include "kxsdk/library.h"
#include "legend/legend_fixture.h"

namespace kx::test {
namespace {

struct LayoutPhases : ::testing::Test {
  UnitDevice device;
  static Rows series(int n) { return Rows(size_t(n), std::vector<double>{1.0, 2.0}); }
};

TEST_F(LayoutPhases, AnEmptyFittedTitleIsCentredOnTheFreeRoomAndOneFontHigh) {
  LegendGraph g(KX_TYPE_BARS, series(1));
  Graph& graph = *g.graph;
  SetGraphTitle(&graph, "");
  g.rebind();
  const int16_t size = graph.look.fonts.titleFont.size;
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_TITLE | PDE_FIT_TITLE_WIDTH, 0), E00_OK);
  const Box& title = graph.look.titles.title.box;
  const Box& frame = graph.look.boxPlotFrame;
  // 14000 left and 14001 right of the middle, then centred over the frame with a pixel and 2 to spare.
  EXPECT_EQ(title.right - title.left, 28001 + 2);
  EXPECT_EQ(title.left, frame.left + (frame.right - frame.left) / 2 - 28001 / 2 + 1);
  EXPECT_EQ(title.top, graph.layout.superFrame.top);
  EXPECT_EQ(title.top - title.bottom, std::abs(size));
  // The subtitle comes with the title, two and a half margins (400 here) below it.
  EXPECT_EQ(graph.look.titles.subtitle.box.top, title.bottom - 5 * 400 / 2);
}

TEST_F(LayoutPhases, AHiddenTitleTakesNoRoomAndTheSubtitleStartsAtTheSameTop) {
  LegendGraph g(KX_TYPE_BARS, series(1));
  Graph& graph = *g.graph;
  graph.look.titles.title.show = 0;
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_TITLE, 0), E00_OK);
  EXPECT_EQ(graph.look.titles.subtitle.box.top, graph.look.titles.title.box.top);
}

TEST_F(LayoutPhases, ALowSuperFrameLeavesTheOuterRectangleToTheMargins) {
  LegendGraph g(KX_TYPE_BARS, series(1));
  Graph& graph = *g.graph;
  graph.layout.superFrame.top = 12000;
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_FOOTNOTE | PDE_TITLE, 0), E00_OK);
  // Margins of 400: two of them from the top, one and a half from the bottom.
  EXPECT_EQ(graph.look.titles.title.box.top, 16383 - 800);
  EXPECT_EQ(graph.look.titles.footnote.box.bottom, 600 - 16383);
  EXPECT_EQ(graph.layout.superFrame.top, 12000);
}

TEST_F(LayoutPhases, TheDeviceMeasuresAtTheGraphsResolutionOr96) {
  for (const uint16_t dpi : {uint16_t{0}, uint16_t{150}}) {
    LegendGraph g(KX_TYPE_BARS, series(1));
    Graph& graph = *g.graph;
    graph.document.dpi = dpi;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_TITLE, 0), E00_OK);
    EXPECT_EQ(device.env()->dpi, dpi == 0 ? 96 : dpi);
    EXPECT_EQ(graph.document.dpi, dpi);
  }
}

TEST_F(LayoutPhases, ABindingThatFailsIsTheAnswer) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, Rows(16001, std::vector<double>{1.0}));
  const Box frame = graph->look.boxPlotFrame;
  EXPECT_EQ(PlaceDefaultElements(device.env(), graph.get(), PDE_TITLE | PDE_Y1_LABELS, 0), E00_RANGE_ERROR);
  EXPECT_EQ(graph->look.boxPlotFrame.left, frame.left);
  EXPECT_EQ(graph->look.boxPlotFrame.top, frame.top);
}

TEST_F(LayoutPhases, AHistogramKeepsItsFractionalLimits) {
  LegendGraph g(KX_TYPE_HISTOGRAM, Rows{{0.1, 0.5, 0.9}});
  Graph& graph = *g.graph;
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_Y1_LABELS | PDE_X_LABELS, 0), E00_OK);
  EXPECT_DOUBLE_EQ(graph.dataLook.dataY1.fRawMin, 0.1);
  EXPECT_DOUBLE_EQ(graph.dataLook.dataY1.fRawMax, 0.9);
  // The X axis spans the values, not the whole numbers they would round to.
  EXPECT_LT(graph.look.axisX.fScaleMin, 0.1 + 1e-9);
  EXPECT_GT(graph.look.axisX.fScaleMax, 0.9 - 1e-9);
  EXPECT_LE(graph.look.axisX.fScaleMax, 1.0 + 1e-9);
}

TEST_F(LayoutPhases, DataLabelsOfSideBySideHorizontalBarsGoBeyondBarsThinnerThanTheText) {
  // Labels 250 high; a frame about 30000 high over 2 groups, gap 30: about 10500 of bars a group.
  struct Case {
    int series;
    DataLabelPlacement placement;
  };
  for (const Case c : {Case{4, DataLabelPlacement::insideEnd}, Case{100, DataLabelPlacement::beyondEnd}}) {
    LegendGraph g(KX_TYPE_H_BARS, series(c.series));
    Graph& graph = *g.graph;
    graph.look.type.nRiserLayout = KX_LAYOUT_SIDE_BY_SIDE;
    graph.look.risers.groupGapPercent = 30;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_DATA_LABELS, 0), E00_OK);
    const int32_t frameHeight = int32_t{graph.look.boxPlotFrame.top} - graph.look.boxPlotFrame.bottom;
    const int32_t bar = frameHeight / 2 * 70 / 100 / c.series;
    ASSERT_EQ(int32_t(1.5 * bar) < 250, c.placement == DataLabelPlacement::beyondEnd) << bar;
    for (const AxisRecord* axis :
         {&graph.look.axisY1, &graph.look.axisY2, &graph.look.axisY3, &graph.look.axisY4})
      EXPECT_EQ(axis->dataLabelPlacement, c.placement) << c.series;
  }
}

TEST(SetAxisLabelDecimals, TheStepGivesTheDecimalsInPlaceOfTheLastOnes) {
  struct Case {
    double step;
    uint16_t before, after;
  };
  const Case cases[] = {
      {0.25, 0x0001, 0x8201}, {0.1234, 0x0001, 0x8301}, {5, 0x0001, 0x8001},
      {0.5, 0x8201, 0x8101},  {0.25, 0x8F01, 0x8201},   {0.25, 60, 60},  // a host's format is left alone
  };
  for (const Case& c : cases) {
    AxisRecord axis;
    AxisDataRecord data;
    axis.fMajorStep = c.step;
    data.nLabelFormat = c.before;
    data.labelFormat.category = 1;
    SetAxisLabelDecimals(&axis, &data);
    EXPECT_EQ(data.nLabelFormat, c.after) << c.step << " over " << c.before;
    if (c.before < 60) {
      EXPECT_EQ(data.labelFormat.decimals, uint32_t((c.after >> 8) & 0xF)) << c.step;
    }
  }
}

// A scientific code counts its decimals from each label's leading digit: the ticks of a logarithmic scale
// are powers of ten and need none, where its exponents -13 to 3 judged as values ("-1e+01" four times)
// took one; a linear scale of 0 to 1e-10 by 1e-11 keeps the step's three, and 1000 to 1000.004 by 0.001
// takes the six that tell "1.000001e+03" from "1.000002e+03".
TEST(SetAxisLabelDecimals, AScientificCodeCountsFromTheLeadingDigit) {
  struct Case {
    double low, high, step;
    bool log;
    uint16_t after;
  };
  const Case cases[] = {
      {-13, 3, 1, true, 0x8011}, {0, 1e-10, 1e-11, false, 0x8311}, {1000, 1000.004, 0.001, false, 0x8611}};
  for (const Case& c : cases) {
    AxisRecord axis;
    AxisDataRecord data;
    axis.fScaleMin = c.low;
    axis.fScaleMax = c.high;
    axis.fMajorStep = c.step;
    axis.nMajor = static_cast<int16_t>(std::lround((c.high - c.low) / c.step) - 1);
    data.bLogScale = c.log ? 1 : 0;
    data.nLabelFormat = 17;
    SetAxisLabelDecimals(&axis, &data);
    EXPECT_EQ(data.nLabelFormat, c.after) << c.low << " to " << c.high;
  }
}

TEST(GetFrameInsetBox, TheInsetsTurnWithTheChart) {
  for (const uint16_t type : {KX_TYPE_BARS, KX_TYPE_H_BARS}) {
    GraphHandle graph = pushedGraph(type, Rows{{1.0, 2.0}});
    graph->look.boxPlotFrame = {-10000, 10000, 10000, -10000};
    graph->plot.frameInset = {100, 200, 300, 400};
    Box inset{};
    GetFrameInsetBox(graph.get(), &inset);
    const bool upright = type == KX_TYPE_BARS;
    EXPECT_EQ(inset.left, upright ? -9900 : -9600) << type;
    EXPECT_EQ(inset.top, upright ? 9800 : 9700) << type;
    EXPECT_EQ(inset.right, upright ? 9700 : 9800) << type;
    EXPECT_EQ(inset.bottom, upright ? -9600 : -9900) << type;
  }
}

TEST_F(LayoutPhases, TheFrameIsNeverSmallerThanTheLeast) {
  LegendGraph g(KX_TYPE_BARS, series(1));
  Graph& graph = *g.graph;
  graph.look.boxPlotFrame = {0, 100, 200, 0};
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, 0, 0), E00_OK);
  EXPECT_EQ(graph.look.boxPlotFrame.bottom, 100 - 3000);
  EXPECT_EQ(graph.look.boxPlotFrame.right, 3000);
}

TEST_F(LayoutPhases, TheLegendOfADualAxisParetoListsTheCumulativeSeries) {
  for (const uint16_t dual : {0, 1}) {
    LegendGraph g(KX_TYPE_PARETO, series(2));
    Graph& graph = *g.graph;
    graph.look.type.bDualAxes = dual;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_LEGEND, 0), E00_OK);
    EXPECT_EQ(graph.legend.rows, 2 + dual) << dual;
  }
}

// Below the frame come, from the bottom up: the footnote, the legend, the X title and the labels.
TEST_F(LayoutPhases, ALegendAtTheBottomStandsOverTheFootnote) {
  for (const uint16_t xTitle : {0, 1}) {
    LegendGraph g(KX_TYPE_BARS, series(2));
    Graph& graph = *g.graph;
    graph.look.titles.x.show = xTitle;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_LEGEND, 2), E00_OK);
    const Box& legend = graph.look.legend.boxLegend;
    const Box& footnote = graph.look.titles.footnote.box;
    EXPECT_EQ(legend.bottom, footnote.top + 3 * 400 / 2) << xTitle;
    EXPECT_LE(legend.top + (xTitle ? 2 : 3) * 400, graph.look.boxPlotFrame.bottom) << xTitle;
  }
}

TEST_F(LayoutPhases, LabelDistancesGrowWithTheLabelFontToAPoint) {
  struct Case {
    uint16_t points;
    int32_t pixels;
  };
  for (const Case c : {Case{1200, 6}, Case{2400, 8}, Case{600, 4}, Case{300, 3}}) {
    LegendGraph g(KX_TYPE_BARS, series(1));
    Graph& graph = *g.graph;
    graph.layout.labelPoints = c.points;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_Y1_LABELS | PDE_RESET_FONTS, 0), E00_OK);
    EXPECT_EQ(graph.look.fonts.y1LabelFont.pointSize, c.points);
    const Rect d = GetLabelsDistance(&graph);
    EXPECT_EQ(d.left, c.pixels) << c.points;
    EXPECT_EQ(d.right, c.pixels) << c.points;
    EXPECT_EQ(d.top, 300) << c.points;
  }
}

// Side 3 keeps the side on which the legend box stands against the frame as the layout finds them, also when
// the frame's edges are then re-based on the page.
TEST_F(LayoutPhases, SideThreeKeepsTheSideOfTheLegendAsTheLayoutFindsIt) {
  struct Case {
    Box legend;
    LegendSide side;
  };
  // The frame's centre is (-1000, 0); below (0 + -8000) / 2 a legend counts as standing under it.
  for (const Case c : {Case{{-15000, 2000, -12000, 0}, LegendSide::left},
                       Case{{-4000, -6000, 2000, -7000}, LegendSide::bottom},
                       Case{{10000, 3000, 14000, 1000}, LegendSide::right}}) {
    LegendGraph g(KX_TYPE_BARS, series(2));
    Graph& graph = *g.graph;
    graph.look.boxPlotFrame = {-10000, 8000, 8000, -8000};
    graph.look.legend.boxLegend = c.legend;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_LEGEND | PDE_FRAME | PDE_GROW_FRAME, 3), E00_OK);
    EXPECT_EQ(graph.legend.nLegendLayout, c.side) << c.legend.left;
  }
}

TEST_F(LayoutPhases, TheTableBoxGrowsWithGroupsAndSeriesWithinItsLimits) {
  struct Case {
    int series, groups;
    int16_t width, height;
  };
  for (const Case c : {Case{1, 1, 6000, 4000}, Case{3, 5, 11500, 5800}, Case{12, 20, 30000, 14000}}) {
    LegendGraph g(KX_TYPE_BARS, Rows(size_t(c.series), std::vector<double>(size_t(c.groups), 1.0)));
    Graph& graph = *g.graph;
    graph.layout.showTableBox = 1;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_TABLE_BOX, 0), E00_OK);
    const Box& box = graph.layout.tableBox;
    EXPECT_EQ(box.right - box.left, c.width) << c.groups;
    EXPECT_EQ(box.left, -c.width / 2) << c.groups;
    EXPECT_EQ(box.bottom, -15500) << c.series;
    EXPECT_EQ(box.top - box.bottom, c.height) << c.series;
  }
}

// A bar wider than 4800 widens the gap between the groups until it is not.
TEST_F(LayoutPhases, BarsWiderThanTheWidestWidenTheGap) {
  struct Case {
    int16_t frameWidth, gap;
  };
  for (const Case c : {Case{10000, 52}, Case{8000, 40}}) {
    LegendGraph g(KX_TYPE_BARS, Rows(1, std::vector<double>{1.0}));
    Graph& graph = *g.graph;
    graph.look.boxPlotFrame = {-5000, 5000, int16_t(c.frameWidth - 5000), -5000};
    graph.look.risers.groupGapPercent = 40;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_SERIES_SIZES, 0), E00_OK);
    EXPECT_EQ(graph.look.risers.groupGapPercent, c.gap) << c.frameWidth;
  }
}

// The depth look's offsets move the frame only where the flags let the frame follow.
TEST_F(LayoutPhases, TheDepthOffsetsMoveTheFrameOnlyWithTheFrameFlag) {
  for (const uint32_t flags : {0u, uint32_t(PDE_FRAME)}) {
    LegendGraph g(KX_TYPE_BARS, series(2));
    Graph& graph = *g.graph;
    graph.look.boxPlotFrame = {-8000, 8000, 8000, -8000};
    graph.look.depth.bDepthLook = 1;
    graph.look.depth.percent = 100;
    graph.look.depth.angle = 45;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, flags, 0), E00_OK);
    // 1023.9375 x cos 45 degrees, and as much up.
    const int16_t shear = flags ? 724 : 0;
    EXPECT_EQ(graph.look.boxPlotFrame.right, 8000 - shear) << flags;
    EXPECT_EQ(graph.look.boxPlotFrame.top, 8000 - shear) << flags;
    EXPECT_EQ(graph.look.boxPlotFrame.left, -8000) << flags;
    EXPECT_EQ(graph.look.boxPlotFrame.bottom, -8000) << flags;
  }
}

}  // namespace
}  // namespace kx::test
