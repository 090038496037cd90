// The size of a legend's cells, how many columns and rows it has, and where the grid lies in its box.
#include "kxsdk/library.h"
#include "legend/legend_fixture.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

struct LegendLayout : ::testing::Test {
  UnitDevice device;
  static Rows series(int n) { return Rows(size_t(n), std::vector<double>{1.0}); }
};

TEST_F(LegendLayout, TheSwatchPositionShapesTheCell) {
  struct Case {
    uint16_t position;
    int16_t width, height;
  };
  // Short texts: a cell of 1000 x 300 before the swatch. The swatch is 0.8 of the line height, below 0.8
  // of the font size: 200 x 200.
  const Case cases[] = {
      {0, 1000 + 8 * 200 / 3, 300}, {1, 1533, 300}, {2, 1020, 306},
      {3, 1020, 303 + 5 * 200 / 3}, {4, 1020, 636}, {7, 1533, 300},  // outside the table: as 0
  };
  LegendGraph g(KX_TYPE_BARS, series(2));
  g.graph->look.fonts.legendFont.size = 1000;
  for (const Case& c : cases) {
    g.graph->legend.swatchPosition = SwatchPosition(c.position);
    BuiltLegend legend(g, device.env());
    int16_t w = 0, h = 0;
    ASSERT_EQ(MeasureLegendCell(*g.graph, device.env(), legend.info, &w, &h), E00_OK);
    EXPECT_EQ(w, c.width) << c.position;
    EXPECT_EQ(h, c.height) << c.position;
    EXPECT_EQ(legend.info.swatchHeight, 200);
  }
  // A large font's swatch stops at 950 units.
  g.graph->look.fonts.legendFont.size = 2000;
  g.graph->legend.swatchPosition = SwatchPosition::left;
  BuiltLegend legend(g, device.env());
  int16_t w = 0, h = 0;
  MeasureLegendCellForWidth(*g.graph, device.env(), legend.info, &w, &h, 5000);
  EXPECT_EQ(legend.info.swatchHeight, 950);
}

TEST_F(LegendLayout, TheGridTakesTheColumnsAskedForAndTheRowsTheyNeed) {
  struct Case {
    int16_t entries, columnsAsked;
    int16_t columns, rows;
  };
  const Case cases[] = {{7, 3, 3, 3}, {4, 10, 4, 1}, {5, 1, 1, 5}};
  for (const Case& c : cases) {
    LegendGraph g(KX_TYPE_BARS, series(c.entries));
    BuiltLegend legend(g, device.env());
    int16_t columns = c.columnsAsked, rows = 0;
    uint32_t w = 0, h = 0;
    ASSERT_EQ(MeasureLegendGrid(device.env(), *g.graph, g.acc(), legend.info, 30000, 30000, &columns, &rows,
                                &w, &h),
              E00_OK);
    EXPECT_EQ(columns, c.columns) << c.entries;
    EXPECT_EQ(rows, c.rows) << c.entries;
    const int16_t cellW = g.graph->legend.cellWidth, cellH = g.graph->legend.cellHeight;
    EXPECT_EQ(w, uint32_t(columns * cellW + 2 * 7 + 85 * columns + 75));
    EXPECT_EQ(h, uint32_t(rows * cellH + 14 + rows / 2 + 50));
  }
}

TEST_F(LegendLayout, APieTotalLegendHasOneColumn) {
  LegendGraph g(KX_TYPE_PIE, series(4));
  g.graph->look.legend.pieTotalMode = PieTotalMode::valuesAndPercents;
  BuiltLegend legend(g, device.env());
  int16_t columns = 4, rows = 0;
  uint32_t w = 0, h = 0;
  MeasureLegendGrid(device.env(), *g.graph, g.acc(), legend.info, 30000, 30000, &columns, &rows, &w, &h);
  EXPECT_EQ(columns, 1);
  EXPECT_EQ(rows, 4);
}

TEST_F(LegendLayout, ABoxWithoutRoomStillGetsOneRowAndColumn) {
  LegendGraph g(KX_TYPE_BARS, series(3));
  device.lineHeight = 600;
  BuiltLegend legend(g, device.env());
  // A new graph's legend box: 200 high, less than a cell of 600 and its margins.
  Box box{-16283, -15983, 16283, -16183};
  LegendGrid grid;
  EXPECT_EQ(FitLegendGridToBox(device.env(), *g.graph, g.acc(), legend.info, box, grid), 0);
  EXPECT_EQ(grid.rows, 1);
  EXPECT_GE(grid.columns, 1);
  // The box grows by a cell and its margins, above the lowest edge.
  EXPECT_EQ(box.bottom, -16000);
  EXPECT_EQ(box.top, -16000 + 600 + 14);

  // Stored cell sizes of 0 or less do not count.
  g.graph->legend.cellWidth = -5;
  g.graph->legend.cellHeight = 40;
  g.graph->legend.rows = -2;
  g.graph->look.legend.columns = 0;
  ASSERT_EQ(FitLegendGridToStoredLayout(device.env(), *g.graph, g.acc(), legend.info, grid), E00_OK);
  EXPECT_EQ(grid.cellWidth, 1000 + 8 * legend.info.swatchWidth / 3);
  EXPECT_EQ(grid.rows, 1);
  EXPECT_EQ(grid.columns, 1);
}

TEST_F(LegendLayout, FittingToContentKeepsTheBoxOnThePage) {
  LegendGraph g(KX_TYPE_BARS, series(2));
  Graph& graph = *g.graph;
  graph.look.legend.boxLegend = {15000, 0, 16000, -2000};
  graph.look.legend.columns = 1;
  BuiltLegend legend(g, device.env());
  EXPECT_EQ(AdjustLegendRatio(device.env(), &graph, &g.acc(), &legend.info), E00_OK);
  const Box& box = graph.look.legend.boxLegend;
  // The full width, moved left from the right edge.
  EXPECT_EQ(box.right, 16382);
  EXPECT_EQ(box.right - box.left, graph.legend.cellWidth + 14 + 85 + 75);
  EXPECT_EQ(box.top, 0);
}

int32_t cancelAll(uint32_t, int16_t) { return 1; }
// Only the low 16 bits of the host's answer count.
int32_t answerAboveTheLowBits(uint32_t, int16_t) { return 0x10000; }

TEST_F(LegendLayout, ACancelledMeasureStopsTheLayout) {
  for (const KxCancellationCallback callback : {cancelAll, answerAboveTheLowBits}) {
    const bool cancels = callback == cancelAll;
    LegendGraph g(KX_TYPE_BARS, series(2));
    BuiltLegend legend(g, device.env());
    SetForceCancellationCallBack(callback);
    int16_t columns = 1, rows = 0;
    uint32_t w = 5, h = 5;
    const KxResult result = MeasureLegendGrid(device.env(), *g.graph, g.acc(), legend.info, 30000, 30000,
                                              &columns, &rows, &w, &h);
    SetForceCancellationCallBack(nullptr);
    EXPECT_EQ(result, cancels ? E00_USER_BREAK : E00_OK);
    EXPECT_EQ(w == 0 && h == 0, cancels);
    if (cancels) {
      EXPECT_EQ(columns, 1);
    }
  }
}

// Laid out in a box of the host's, a legend gives its cell, margins and origin; one with nothing to list
// gives an empty grid, and never leaves the host's outputs as they were.
TEST_F(LegendLayout, TheLayoutInformationOfALegendIsAlwaysWritten) {
  for (const bool empty : {false, true}) {
    LegendGraph g(KX_TYPE_BARS, series(2));
    if (empty)
      for (int16_t s = 0; s < 2; ++s) g.setSeriesWord(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, s, 1);
    Box box{-5000, 5000, 5000, -5000};
    int16_t cellW = 12345, cellH = 12345, marginW = 12345, marginH = 12345;
    Point origin{12345, 12345};
    const KxResult result = GetLegendLayoutInformation(device.env(), g.graph.get(), &box, &cellW, &cellH,
                                                       &marginW, &marginH, &origin);
    EXPECT_EQ(result, empty ? 0 : 1) << empty;
    EXPECT_EQ(marginW, 6) << empty;
    EXPECT_EQ(marginH, 6) << empty;
    EXPECT_EQ(origin.x, -5000 + 7) << empty;
    if (empty) {
      EXPECT_EQ(cellW, 0);
      EXPECT_EQ(cellH, 0);
      EXPECT_EQ(origin.y, 5000 - 7);
    } else {
      EXPECT_GE(cellW, 1000);
      EXPECT_GE(cellH, 300);
    }
  }
}

}  // namespace
}  // namespace kx::test
