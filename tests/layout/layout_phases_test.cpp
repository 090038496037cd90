// Single phases of the automatic layout on a device of one virtual unit to a device unit.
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

}  // namespace
}  // namespace kx::test
