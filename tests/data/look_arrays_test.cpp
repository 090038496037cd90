/*
 * Checks how the arrays of per-series looks and data records grow when a graph is bound, and how
 * they shrink when trimmed for a save. The tests build a small graph, empty an array or change a
 * mode, bind, and read the counts and contents back. Binding happens either through one function
 * for one array or through Bound, whose result has to be E00_OK before the counts mean anything.
 */
#include <gmock/gmock.h>

#include "chart_data.h"
#include "data/access/look_arrays.h"

namespace {

using namespace kx;
using namespace kx::testing;

std::array<uint16_t, 3> colorOf(const Graph& graph, int i) {
  const RGB16 c = rgbOf(graph.look.series.apSeriesArea[size_t(i)]->color);
  return {c.red, c.green, c.blue};
}

TEST(LookArrays, GrowByRepeatingOrFromNothing) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}});
  SeriesLooks& series = graph->look.series;
  series.apSeriesArea.clear();
  ASSERT_EQ(BindColors(*graph, 3), E00_OK);
  for (const AreaPtr& area : series.apSeriesArea) ASSERT_TRUE(area);
  const RGB16 colors[] = {kRed, kGreen, {0, 0, kFullChannel}};
  for (int i = 0; i < 3; ++i) setRgb(series.apSeriesArea[size_t(i)]->color, colors[i]);
  const auto channels = [&](int i) {
    return std::array<uint16_t, 3>{colors[i].red, colors[i].green, colors[i].blue};
  };
  ASSERT_EQ(BindColors(*graph, 7), E00_OK);
  // Entries 3 to 6 repeat the first three in turn: 3 is red, 4 green, 5 blue and 6 red again,
  // since 6 % 3 = 0.
  for (int i = 3; i < 7; ++i) EXPECT_EQ(colorOf(*graph, i), channels(i % 3)) << i;
  // A repeated entry is an object of its own, so recolouring series 3 leaves series 0 alone.
  EXPECT_NE(series.apSeriesArea[3].get(), series.apSeriesArea[0].get());

  series.records.clear();
  ASSERT_EQ(BindSerDepLook(graph->look, 2), E00_OK);
  for (const LookSerDepLook& record : series.records) EXPECT_TRUE(record.trendLine && record.font);
  EXPECT_NE(series.records[0].font.get(), series.records[1].font.get());

  series.awSeriesSymbol = {1, 2};
  ASSERT_EQ(BindMarkerSymbols(*graph, 5), E00_OK);
  // Symbols do not repeat as colours do: the two that exist stay, and the new places are filled
  // with 65.
  EXPECT_THAT(series.awSeriesSymbol, ::testing::ElementsAre(1, 2, 65, 65, 65));
}

TEST(LookArrays, DataRecordsCoverTheGroupsWhenLooksGoByGroup) {
  struct Case {
    const char* name;
    uint16_t type, engine;
    ColorBy colorBy;
    RiserKindMode riserKinds;
    int records;
  };
  // The data is 2 series of 5 groups, so 2 records means one for each series and 5 one for each
  // group. In 2D colorBy decides, except for lines; in 3D wRiserKindMode does.
  const Case cases[] = {
      {"2D by series", KX_TYPE_BARS, KX_ENGINE_2D, ColorBy::series, RiserKindMode::byGroup, 2},
      {"2D by group", KX_TYPE_BARS, KX_ENGINE_2D, ColorBy::group, RiserKindMode::graphType, 5},
      {"lines go by series", KX_TYPE_LINES, KX_ENGINE_2D, ColorBy::group, RiserKindMode::graphType, 2},
      {"3D risers by series", KX_TYPE_3D_BARS, KX_ENGINE_3D, ColorBy::series, RiserKindMode::bySeries, 2},
      {"3D risers by group", KX_TYPE_3D_BARS, KX_ENGINE_3D, ColorBy::series, RiserKindMode::byGroup, 5},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(c.type, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    graph->look.type.engineClass = c.engine;
    graph->look.colorBy.wColorByMode = c.colorBy;
    graph->look.view3D.wRiserKindMode = c.riserKinds;
    graph->dataLook.series.clear();
    Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK) << c.name;
    EXPECT_EQ(graph->dataLook.series.count(), c.records) << c.name;
  }
}

TEST(LookArrays, BindingSizesThemAndASaveTrims) {
  GraphHandle graph = pushedGraph(KX_TYPE_LINES, {{1}, {2}, {3}});
  Bound bound(*graph);
  EXPECT_EQ(PerformBind(*graph, *bound.acc, 16001), E00_RANGE_ERROR);
  ASSERT_EQ(CreateRisers(graph.get(), 20), E00_OK);
  EXPECT_GE(graph->look.series.apSeriesArea.count(), 20);
  EXPECT_GE(graph->look.series.lines.count(), 40);
  ASSERT_EQ(TrimVARARRAYS(*graph), E00_OK);
  EXPECT_EQ(GetSeriesMemoryObjectCount(*graph), 16);
  EXPECT_EQ(graph->look.series.lines.count(), 17);
  EXPECT_TRUE(IsMemoryArrayIndexValid(*graph, 15));
  EXPECT_FALSE(IsMemoryArrayIndexValid(*graph, 16));

  // This range belongs to no graph, so the old one is kept here and put back for the tests that
  // follow. Setting 0 and -5 reads back as 1 and 1.
  uint16_t low = 0, high = 0;
  GetSaveSeriesMinMax(&low, &high);
  SetSaveSeriesMinMax(0, -5);
  uint16_t newLow = 0, newHigh = 0;
  GetSaveSeriesMinMax(&newLow, &newHigh);
  SetSaveSeriesMinMax(int16_t(low), int16_t(high));
  EXPECT_EQ(newLow, 1);
  EXPECT_EQ(newHigh, 1);
}

}  // namespace
