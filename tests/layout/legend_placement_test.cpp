// Placing the legend beside the plot frame, and fitting it again on request.
#include <cmath>
#include <cstring>

#include "kxsdk/library.h"
#include "legend/legend_fixture.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

struct LegendPlacement : ::testing::Test {
  UnitDevice device;
  ~LegendPlacement() override { PDE_SetLegendLabelPermissions(1, 1, 1); }
  static Rows series(int n) { return Rows(size_t(n), std::vector<double>{1.0}); }
};

TEST_F(LegendPlacement, ASideLegendStandsAtTheOuterEdgeCentredOnTheFrame) {
  device.lineHeight = 1000;
  LegendGraph g(KX_TYPE_BARS, series(3));
  Graph& graph = *g.graph;
  graph.look.boxPlotFrame = {-10000, 4000, 8000, 3000};  // 1000 high
  for (const int16_t side : {0, 1}) {
    ASSERT_EQ(PlaceDefaultLegend(device.env(), &graph, &g.acc(), side), E00_OK);
    const Box& box = graph.look.legend.boxLegend;
    const int height = box.top - box.bottom;
    EXPECT_GT(height, 3000);
    // Centred on the frame's height.
    EXPECT_EQ(box.top, 4000 - int(std::floor((1000 - height) / 2.0))) << side;
    EXPECT_EQ(side == 0 ? box.right : box.left,
              side == 0 ? graph.layout.superFrame.right : graph.layout.superFrame.left);
    EXPECT_EQ(graph.look.legend.columns, 1);
    EXPECT_EQ(graph.legend.nLegendLayout, side == 0 ? LegendSide::right : LegendSide::left);
    EXPECT_EQ(graph.legend.laidOut, 1);
  }
  ASSERT_EQ(PlaceDefaultLegend(device.env(), &graph, &g.acc(), 2), E00_OK);
  const Box& box = graph.look.legend.boxLegend;
  EXPECT_EQ(box.bottom, graph.layout.superFrame.bottom);
  const int width = box.right - box.left;
  EXPECT_EQ(box.left, -10000 + int(std::floor((18000 - width) / 2.0)));  // centred on the frame's width
  EXPECT_EQ(graph.look.legend.columns, 3);
  EXPECT_EQ(graph.legend.nLegendLayout, LegendSide::bottom);
}

TEST_F(LegendPlacement, ATallLegendShrinksItsFontNoFurtherThanTheLeast) {
  // 40 entries of one line each 960 high: 20 rows fit in 20000.
  device.lineHeight = 960;
  struct Case {
    uint16_t shrink;
    uint16_t points;
  };
  for (const Case c : {Case{1, 800}, Case{0, 1000}}) {
    LegendGraph g(KX_TYPE_BARS, series(40));
    FontInst& font = g.graph->look.fonts.legendFont;
    font.pointSize = 1000;
    PDE_SetLegendLabelPermissions(0, 1, c.shrink);
    ASSERT_EQ(PlaceDefaultLegend(device.env(), g.graph.get(), &g.acc(), 0), E00_OK);
    EXPECT_EQ(font.pointSize, c.points) << c.shrink;  // max(8, 10 x 20 / 42) points
  }
}

TEST_F(LegendPlacement, WideLabelsAreCutToAtLeastThreeCharacters) {
  // The device sets each character 4000 wide, so the names are too wide for the side; the cut counts "a" as
  // the faces advance it, 4003 in a font 7200 high: 15000 of room holds 3 characters, less the suffix "..."
  // leaves 0, taken as 3.
  device.charWidth = 4000;
  for (const uint16_t truncate : {1, 0}) {
    LegendGraph g(KX_TYPE_BARS, series(2));
    g.graph->look.fonts.legendFont.size = 7200;
    SetSeriesLabelTruncation(g.graph.get(), 40, "...");
    g.rebind();
    PDE_SetLegendLabelPermissions(truncate, 1, 0);
    ASSERT_EQ(PlaceDefaultLegend(device.env(), g.graph.get(), &g.acc(), 0), E00_OK);
    uint16_t length = 0;
    char suffix[16];
    GetSeriesLabelTruncation(g.graph.get(), &length, suffix);
    EXPECT_EQ(length, truncate ? 3 : 40);
    EXPECT_EQ(g.acc().seriesTruncation.length, length);
  }
}

TEST_F(LegendPlacement, NothingToListOrACancelLeavesTheBox) {
  LegendGraph g(KX_TYPE_BARS, series(2));
  Graph& graph = *g.graph;
  const Box before = graph.look.legend.boxLegend;
  const auto unchanged = [&] {
    return std::memcmp(&graph.look.legend.boxLegend, &before, sizeof before) == 0;
  };
  SetForceCancellationCallBack([](uint32_t, int16_t) -> int32_t { return 1; });
  EXPECT_EQ(PlaceDefaultLegend(device.env(), &graph, &g.acc(), 0), E00_USER_BREAK);
  SetForceCancellationCallBack(nullptr);
  EXPECT_TRUE(unchanged());
  EXPECT_EQ(graph.legend.laidOut, 1);

  for (int16_t s = 0; s < 2; ++s) g.setSeriesWord(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, s, 1);
  g.rebind();
  EXPECT_EQ(PlaceDefaultLegend(device.env(), &graph, &g.acc(), 0), E00_OK);
  EXPECT_TRUE(unchanged());
}

TEST_F(LegendPlacement, ALegendNeverPlacedIsRefitWhereItStands) {
  LegendGraph g(KX_TYPE_BARS, series(3));
  Graph& graph = *g.graph;
  graph.look.legend.boxLegend = {2000, 5000, 2100, 4900};
  graph.legend.laidOut = 0;
  RecalcLegend(device.env(), &graph);
  const Box& box = graph.look.legend.boxLegend;
  EXPECT_EQ(box.left, 2000);
  EXPECT_EQ(box.top, 5000);
  EXPECT_GT(box.right, 2100);
  EXPECT_LT(box.bottom, 4900);
  EXPECT_EQ(graph.legend.laidOut, 1);
}

// A recalculated legend's texts lean towards their swatch; a recalculation that places no legend leaves them.
TEST_F(LegendPlacement, RecalculatingAlignsTheTextsOfTheLegendItPlaces) {
  for (const uint16_t shown : {1, 0}) {
    LegendGraph g(KX_TYPE_BARS, series(3));
    Graph& graph = *g.graph;
    graph.look.legend.wLegendFlags = shown;
    graph.legend.nLegendLayout = LegendSide::right;
    graph.legend.swatchPosition = SwatchPosition::right;
    graph.look.fonts.legendFont.hAlign = KX_TEXT_CENTER;
    RecalcLegend(device.env(), &graph);
    EXPECT_EQ(graph.look.fonts.legendFont.hAlign, shown ? KX_TEXT_RIGHT : KX_TEXT_CENTER) << shown;
    // A layout that the host asks for leaves them as they are.
    graph.look.fonts.legendFont.hAlign = KX_TEXT_CENTER;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_LEGEND, 0), E00_OK);
    EXPECT_EQ(graph.look.fonts.legendFont.hAlign, KX_TEXT_CENTER) << shown;
  }
}

}  // namespace
}  // namespace kx::test
