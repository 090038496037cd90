// What the legend lists and how each entry is drawn and recorded.
#include <cstring>

#include "legend/legend_fixture.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;

// Five series of two values each, enough that leaving out series 1 and 3 makes a row's place in
// the legend differ from its series number.
const Rows kFive{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};

TEST(LegendEntries, HiddenSeriesAndSeriesHiddenFromTheLegendAreLeftOut) {
  LegendGraph g(KX_TYPE_BARS, kFive);
  g.setSeriesWord(KX_ATTR_SERIES_HIDDEN, 1, 1);
  g.setSeriesWord(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, 3, 1);
  // The fixture bound its accessor in the constructor, before these two words were set, so it has
  // to be bound again before the legend is built.
  g.rebind();
  // Declared after the graph and so destroyed before it: its destructor hands the entries back
  // through a reference to that graph.
  BuiltLegend legend(g);
  ASSERT_EQ(legend.result, E00_OK);
  EXPECT_THAT(textsOf(legend.info), ElementsAre("S0", "S2", "S4"));
  const int absolute[] = {0, 2, 4};
  for (int i = 0; i < 3; ++i) {
    const LegendEntry& entry = legend.info.entries[i];
    // An entry carries the series' number in the graph, not its own row: row 1 is series 2 and row
    // 2 is series 4.
    EXPECT_EQ(entry.series, absolute[i]);
    EXPECT_EQ(entry.group, KX_ALL);
    // The pointers are compared, so the entry must refer to the graph's own area look and not to a
    // copy of it.
    EXPECT_EQ(entry.area, g.graph->look.series.apSeriesArea[absolute[i]].get()) << i;
    EXPECT_EQ(entry.kind, SwatchKind::area);
    EXPECT_EQ(entry.object, KX_OBJ_DATA_ITEM);
    EXPECT_EQ(entry.shape, 1);  // A bar's swatch is a square.
  }
  EXPECT_EQ(legend.info.seriesRows, 3);
}

// With colours by group the two ids swap roles: the row has a group number and KX_ALL as its
// series, where a row by series has the reverse.
TEST(LegendEntries, ColoursByGroupRecordEachRowUnderItsGroup) {
  LegendGraph g(KX_TYPE_BARS, {{1, 2, 3}});
  g.graph->look.colorBy.wColorByMode = ColorBy::group;
  g.rebind();
  BuiltLegend legend(g);
  ASSERT_EQ(legend.info.count, 1);
  EXPECT_EQ(legend.info.entries[0].series, KX_ALL);
  EXPECT_EQ(legend.info.entries[0].group, 0);
  EXPECT_EQ(legend.info.entries[0].area, g.graph->look.series.apSeriesArea[0].get());
}

// An empty legend is a success, not an error. The null entries and list still go through
// FreeLegendEntries when the fixture is destroyed, so freeing has to accept them.
TEST(LegendEntries, NothingToListIsAnEmptyLegendWithoutAList) {
  LegendGraph g(KX_TYPE_BARS, kFive);
  for (int16_t s = 0; s < 5; ++s) g.setSeriesWord(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, s, 1);
  g.rebind();
  BuiltLegend legend(g);
  EXPECT_EQ(legend.result, E00_OK);
  EXPECT_EQ(legend.info.count, 0);
  EXPECT_EQ(legend.info.entries, nullptr);
  EXPECT_EQ(legend.info.list, nullptr);
}

// Two series, one marker and one extra item give four rows: 0 and 1 are the series, 2 the marker,
// 3 the extra item.
TEST(LegendEntries, RowsFollowTheSeriesInTheirOrder) {
  LegendGraph g(KX_TYPE_BARS, {{1}, {2}});
  Graph& graph = *g.graph;
  graph.splitMarkers.labelMode = SplitMarkerLabels::inLegend;
  SplitMarker marker{};
  marker.shape = 7;
  // No terminating zero is left in the field, so a reader that looks for one would run on into
  // whatever follows it.
  std::memset(marker.text, 'm', sizeof marker.text);  // A name that fills its field.
  graph.splitMarkers.items.push_back(marker);
  ExtraLegendItem item;
  item.shape = 9;
  std::strcpy(item.name, "extra");
  graph.legend.extraItems.push_back(item);
  BuiltLegend legend(g);
  ASSERT_EQ(legend.info.count, 4);
  const auto texts = textsOf(legend.info);
  EXPECT_EQ(texts[0], "S0");
  // Read no further than its field, and cut as series labels are.
  EXPECT_LE(texts[2].size(), 258u);
  EXPECT_EQ(texts[2].substr(0, 5), "mmmmm");
  EXPECT_EQ(texts[3], "extra");
  const LegendEntry& markerRow = legend.info.entries[2];
  EXPECT_EQ(markerRow.object, KX_OBJ_SPLIT_MARKER);
  EXPECT_EQ(markerRow.shape, 7);
  EXPECT_EQ(markerRow.series, 0);
  // Marker and extra rows point at looks in the graph's shared qualityInfo, so recolouring one
  // through its entry would change the graph itself.
  EXPECT_EQ(markerRow.area, &graph.qualityInfo.arOutline);
  const LegendEntry& extraRow = legend.info.entries[3];
  EXPECT_EQ(extraRow.object, KX_OBJ_LEGEND_EXTRA_ITEM);
  EXPECT_EQ(extraRow.shape, 9);
  EXPECT_EQ(extraRow.border, &graph.qualityInfo.markerLine);
}

// The host names statistic rows through its value-label callback.
int16_t nameRow(double, char* out, uint16_t size, uint16_t code, uint16_t object, int16_t series, int16_t,
                uint32_t, void*, int32_t*, void*) {
  // Only code 99 gets a name; any other request returns 0 with the buffer untouched. The name
  // spells out the object and series passed in, so the expected texts also check the callback's
  // arguments.
  if (code != 99) return 0;
  snprintf(out, size, "%u:%d", object, series);
  return 1;
}

TEST(LegendEntries, StatisticRowsAreThoseTheHostNames) {
  LegendGraph g(KX_TYPE_BARS, {{1, 2}, {2, 3}, {3, 4}});
  Graph& graph = *g.graph;
  // Three rows qualify: the mean line and exponential fit of series 2, and the user line at index
  // 1.
  graph.legend.listStatisticLines = 1;
  graph.dataLook.series[2].meanLine = 1;
  graph.dataLook.series[2].exponentialFit = 1;
  graph.aUserLine[1].flags = 1;
  g.setSeriesWord(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, 0, 1);
  g.rebind();
  {
    // Without the callback no row is counted or listed.
    BuiltLegend legend(g);
    EXPECT_THAT(textsOf(legend.info), ElementsAre("S1", "S2"));
    EXPECT_EQ(GetTotalStatLineLegendLabels(&graph, &g.acc(), 3), 0);
  }
  graph.storage.info.formatValue = nameRow;
  EXPECT_EQ(GetTotalStatLineLegendLabels(&graph, &g.acc(), 3), 3);
  // "S18:0" is the label "S1" followed by the callback's "8:0". Series rows pass their place among
  // the listed series, so S1 arrives as 0 and S2 as 1 because series 0 is left out. The statistic
  // rows pass the graph's own number, 2, and the user line passes -3.
  BuiltLegend legend(g);
  // The host's name for the series is appended; its statistic rows follow in their order, then user lines.
  EXPECT_THAT(textsOf(legend.info), ElementsAre("S18:0", "S28:1", "269:2", "263:2", "415:-3"));
  const LegendEntry& mean = legend.info.entries[2];
  EXPECT_EQ(mean.kind, SwatchKind::line);
  EXPECT_EQ(mean.object, KX_OBJ_MEAN_LINE);
  EXPECT_EQ(mean.series, 2);
  const LegendEntry& userLine = legend.info.entries[4];
  // Array index 1 goes with the object numbered 2.
  EXPECT_EQ(userLine.object, KX_OBJ_USER_LINE2);
  EXPECT_EQ(userLine.line, &graph.aUserLine[1].line);
}

TEST(LegendEntries, PieTotalsSumTheSeriesRowsOnly) {
  RecordingDevice device;
  struct Case {
    uint16_t type;
    PieTotalMode mode;
    bool total;
  };
  // A total needs both a pie and one of the two named modes: mode 6 gives none on a pie, and bars
  // give none even with a valid mode.
  const Case cases[] = {
      {KX_TYPE_PIE, PieTotalMode::valuesAndPercents, true},
      {KX_TYPE_PIE, PieTotalMode::percents, true},
      {KX_TYPE_PIE, PieTotalMode(6), false},
      {KX_TYPE_BARS, PieTotalMode::valuesAndPercents, false},
  };
  for (const Case& c : cases) {
    LegendGraph g(c.type, {{5}, {-3}});
    g.graph->look.legend.pieTotalMode = c.mode;
    // Set to something other than left, so that the check at the end of the loop can see the build
    // change it.
    g.graph->legend.swatchPosition = SwatchPosition::above;
    ExtraLegendItem item;
    std::strcpy(item.name, "more");
    g.graph->legend.extraItems.push_back(item);
    BuiltLegend legend(g, device.env());
    ASSERT_EQ(legend.result, E00_OK);
    EXPECT_EQ(legend.info.count, 3);
    EXPECT_EQ(legend.info.pieTotal, c.total);
    if (!c.total) continue;
    // Magnitudes are added: 5 and -3 give 8, where a signed sum would give 2. The extra item
    // counts as a row but adds nothing.
    EXPECT_EQ(legend.info.total, 8);
    EXPECT_STREQ(legend.info.totalText, "8");
    EXPECT_STREQ(legend.info.totalLabel, "Total");
    // Building a legend with a total writes to the graph: its swatches are moved to the left.
    EXPECT_EQ(g.graph->legend.swatchPosition, SwatchPosition::left);
  }
}

TEST(LegendEntries, AreaSwatchesFollowTheRiserKind) {
  LegendGraph bars(KX_TYPE_BARS, {{1}});
  struct Case {
    uint16_t type, riser;
    uint16_t area;
  };
  // Riser type 0 follows the chart type: 1 for bars, area and pie, 0 for lines. Riser type 1 turns
  // the area swatch off for both bars and area, and 2 keeps it for bars.
  const Case cases[] = {
      {KX_TYPE_BARS, 0, 1}, {KX_TYPE_BARS, 1, 0},  {KX_TYPE_BARS, 2, 1}, {KX_TYPE_AREA, 0, 1},
      {KX_TYPE_AREA, 1, 0}, {KX_TYPE_LINES, 0, 0}, {KX_TYPE_PIE, 0, 1},
  };
  for (const Case& c : cases) {
    // The type changes in place without a rebind, since the function under test reads the graph
    // and takes no accessor.
    kx::testing::setType(*bars.graph, c.type);
    bars.graph->dataLook.series[0].riserType = c.riser;
    EXPECT_EQ(LegendSeriesUsesAreaSwatch(*bars.graph, 0), c.area) << c.type << " " << c.riser;
  }
}

// A stock legend by group has a row for each group, past the series: each is a swatch of its own colour.
TEST(LegendEntries, RowsPastTheSeriesTakeAColourEach) {
  LegendGraph g(KX_TYPE_STOCK,
                {{4, 5, 6, 5, 4, 5}, {2, 3, 4, 3, 2, 3}, {3, 4, 5, 4, 3, 4}, {3, 4, 5, 4, 3, 4}});
  Graph& graph = *g.graph;
  // Listing groups instead of series gives six rows, one for each of the six values in a series.
  graph.look.legend.listsSeries = 0;
  // Starting without any area looks makes the build supply them, at least one for each of the six
  // rows.
  graph.look.series.apSeriesArea.clear();
  g.rebind();
  BuiltLegend legend(g);
  ASSERT_EQ(legend.result, E00_OK);
  ASSERT_EQ(legend.info.count, 6);
  const int n = AccLegendSeriesCount(g.acc());
  // Keeps the loop below from passing without checking a single row.
  ASSERT_LT(n, 6);
  ASSERT_GE(graph.look.series.apSeriesArea.count(), 6);
  for (int i = n; i < 6; ++i) {
    const LegendEntry& entry = legend.info.entries[i];
    EXPECT_EQ(entry.kind, SwatchKind::area) << i;
    EXPECT_EQ(entry.object, KX_OBJ_DATA_ITEM) << i;
    EXPECT_EQ(entry.series, KX_ALL) << i;
    EXPECT_EQ(entry.group, i);
    EXPECT_EQ(entry.area, graph.look.series.apSeriesArea[i].get()) << i;
    EXPECT_NE(entry.border, nullptr) << i;
  }
}

}  // namespace
}  // namespace kx::test
