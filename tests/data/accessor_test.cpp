/*
 * Checks how an accessor is bound to a graph's data and what it then counts, selects, reads,
 * writes and reports, both for data sent into the graph's own sheet and for data pulled from a
 * host through callbacks. A test sets up the graph first and then makes a Bound, because binding
 * works out the cell steps, the counts and the maps from visible to absolute indexes; hidden flags
 * changed later take effect at the next bind(). Selecting a series, group or item sets the
 * accessor's current cell, and the item calls that follow work on that cell. In the sent graphs
 * the values start at row 5 and column 3, and several tests use those cell numbers directly.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <numeric>
#include <string>
#include <tuple>

#include "chart_data.h"
#include "data/access/item_at.h"

namespace {

using namespace kx;
using namespace kx::testing;
using ::testing::ElementsAre;

// Turns positions 0 to count - 1 into absolute series, through the legend's map or the plot's. The
// caller has to pass the right count, as a position past the map comes back unchanged and would
// look like a real series.
std::vector<int> seriesMapOf(const DataAccessor& acc, int count, bool legend = false) {
  std::vector<int> map;
  for (int i = 0; i < count; ++i)
    map.push_back(legend ? legendToAbsolute(acc, i).value() : toAbsolute(acc, VisibleSeries(i)).value());
  return map;
}

TEST(Binding, PlacesTheValuesOfAnItemBesideOrBelowEachOther) {
  struct Case {
    uint16_t valuesInRows;
    Rows rows;
    ValuePlace place2;
    int linesPerSeries, linesPerGroup;
  };
  // Both cases hold the same twelve numbers. In the first an item's three values lie side by side,
  // so value 2 is two columns on and a group takes three columns; in the second they lie below
  // each other, so it is two rows down and a series takes three rows.
  const Case cases[] = {
      {0, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, {0, 2}, 1, 3},
      {1, {{1, 4}, {2, 5}, {3, 6}, {7, 10}, {8, 11}, {9, 12}}, {2, 0}, 3, 1},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BUBBLE, c.rows);
    graph->dataLook.valuesInRows = c.valuesInRows;
    graph->dataLook.wDataFormat = 2;  // the three values; the data range is counted by the row alone
    Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK);
    EXPECT_EQ(bound.acc->places[2].row, c.place2.row);
    EXPECT_EQ(bound.acc->places[2].column, c.place2.column);
    EXPECT_EQ(bound.acc->linesPerSeries, c.linesPerSeries);
    EXPECT_EQ(bound.acc->linesPerGroup, c.linesPerGroup);
    EXPECT_EQ(bound.acc->valuesPerItem, 3);
    EXPECT_EQ(AccSeriesCountAbs(*bound.acc), 2);
    // Side by side this is row 1, column 1 * 3 + 2 = 5 of the rows above; below each other it is
    // row 1 * 3 + 2 = 5, column 1. Both hold 12.
    EXPECT_EQ(bound.value(1, 1, 2), 12);
    EXPECT_EQ(bound.value(0, 1, 0), 4);
  }
}

TEST(Binding, AFormatRowOutsideTheTableCountsAsRowZero) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2, 3}, {4, 5, 6}});
  // Row 40 lies outside the format table, so items are counted with one value each, which gives
  // the two series and three groups of the plain rows.
  graph->dataLook.wDataFormat = 40;
  int16_t series = 0, groups = 0;
  GetSGCount(graph.get(), 1, &series, &groups);
  EXPECT_EQ(series, 2);
  EXPECT_EQ(groups, 3);
  EXPECT_EQ(GetDataPointFormat(graph.get(), 1), KX_VALUE_ABSENT);
  // The item is suppressed before the binding, and the flag has to land on the same cell that the
  // accessor reads, even with the odd format row.
  EXPECT_EQ(SetSupressFlag(graph.get(), 0, 0, 1), 0);
  Bound bound(*graph);
  EXPECT_EQ(bound.acc->valuesPerItem, 1);
  EXPECT_TRUE(std::isnan(bound.value(0, 0)));  // suppressed
  EXPECT_EQ(bound.value(1, 2), 6);
  graph->dataLook.wDataFormat = 1;
  EXPECT_EQ(GetDataPointFormat(graph.get(), 1), KX_VALUE_TEXT);
  EXPECT_EQ(GetNbDataPointFormat(graph.get()), 5);
}

TEST(Binding, PulledDataAsksTheHostWithLabelPositions) {
  Host host{{{1, 2}, {3, 4}, {5, 6}}};
  GraphHandle graph = pulledGraph(KX_TYPE_BARS, host);
  {
    Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK);
    EXPECT_EQ(AccSeriesCount(*bound.acc), 3);
    EXPECT_EQ(AccGroupsCount(*bound.acc), 2);
    EXPECT_EQ(bound.value(2, 1), 6);
    char text[KX_TEXT_SIZE];
    // The value read just above left series 2 and group 1 selected. A series label is asked for
    // with that series and no group, a group label with that group and no series, and the host
    // keeps the last request.
    ASSERT_EQ(AccSeriesItemAsString(*bound.acc, text, 0, 0), E00_OK);
    EXPECT_EQ(host.lastLabelGroup, KX_NO_INDEX);
    EXPECT_EQ(host.lastLabelSeries, 2);
    EXPECT_EQ(host.lastLabelSize, KX_TEXT_SIZE);
    ASSERT_EQ(AccGroupsItemAsString(*bound.acc, text, 0, 0), E00_OK);
    EXPECT_EQ(host.lastLabelGroup, 1);
    EXPECT_EQ(host.lastLabelSeries, KX_NO_INDEX);
  }
  // With the series in columns the host's rows become groups, so there are two series of three
  // groups and value(1, 2) is the host's row 2, column 1, which is 6. A series label is now asked
  // for by the host's group position.
  graph->dataLook.seriesInColumns = 1;
  Bound exchanged(*graph);
  EXPECT_EQ(AccSeriesCountAbs(*exchanged.acc), 2);
  EXPECT_EQ(AccGroupsCount(*exchanged.acc), 3);
  EXPECT_EQ(exchanged.value(1, 2), 6);
  char text[KX_TEXT_SIZE];
  AccSeriesItemAsString(*exchanged.acc, text, 0, 0);
  EXPECT_EQ(host.lastLabelGroup, 1);
  EXPECT_EQ(host.lastLabelSeries, KX_NO_INDEX);
}

TEST(Binding, XyyDataSharesTheFirstColumn) {
  Host host{{{10, 1, 2, 3}, {20, 4, 5, 6}}};
  GraphHandle pulled = pulledGraph(KX_TYPE_SCATTER, host);
  pulled->dataLook.xyy = 1;
  Bound bound(*pulled);
  // Four columns, one of them the shared X, leave three groups.
  EXPECT_EQ(AccGroupsCount(*bound.acc), 3);

  GraphHandle pushed = pushedGraph(KX_TYPE_SCATTER, host.rows);
  pushed->dataLook.xyy = 1;
  pushed->dataLook.wDataFormat = 0;
  Bound sent(*pushed);
  EXPECT_EQ(AccGroupsCount(*sent.acc), 3);
  EXPECT_EQ(sent.value(1, 2, 0), 20);  // X from the first data column of the series' row
}

TEST(Binding, FailsCleanlyAndUnbindsTwice) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
  {
    Bound bound(*graph);
    // Hiding a group is what makes the binding build a group map, so there is something for the
    // failed binding below to clear.
    graph->dataLook.groupHidden = {0, 1};
    EXPECT_EQ(bound.bind(), E00_OK);
    EXPECT_FALSE(bound.acc->groupMap.empty());
    // KX_TYPE_COUNT is no chart type. The refused binding must not leave the old map behind, where
    // later reads would still go through it.
    EXPECT_EQ(AccBindPath(KX_TYPE_COUNT, &graph->look, &graph->dataLook, bound.acc.get(), &graph->storage),
              EAC_UNKNOWNCHART);
    EXPECT_TRUE(bound.acc->groupMap.empty());
    // Unbinding needs no more than the accessor and can be repeated. The accessor can then be
    // bound again and reads as before.
    EXPECT_EQ(AccUnBindPath(nullptr, nullptr, bound.acc.get(), nullptr), E00_OK);
    EXPECT_EQ(AccUnBindPath(nullptr, nullptr, bound.acc.get(), nullptr), E00_OK);
    EXPECT_EQ(bound.bind(), E00_OK);
    EXPECT_EQ(bound.value(1, 0), 3);
  }
  graph->look.type.nGraphType = KX_TYPE_COUNT;
  EXPECT_EQ(AccGraphDataStatus(graph.get()), EAC_UNKNOWNCHART);
  double value = 1, percent = 1;
  // The value starts at 1, so the 0 found afterwards shows that the failing call has reset it.
  EXPECT_EQ(GetGraphQDRDisplayValue(graph.get(), 0, 0, &percent, &value, 0), EAC_UNKNOWNCHART);
  EXPECT_EQ(value, 0);
}

// A report writes its code and severity into the accessor's first words, and a host may read them there.
TEST(Binding, AReportLeavesTheAccessorWhole) {
  Host host{{{1, 2}, {3, 4}}};
  GraphHandle graph = pulledGraph(KX_TYPE_BARS, host);
  // With no records in the look, the integer item read further down has to give its default of 0
  // instead of reading past the end of an empty list.
  graph->look.series.records.clear();
  Bound bound(*graph);
  ASSERT_EQ(bound.result, E00_OK);
  DataAccessor& acc = *bound.acc;
  // Copies the accessor's first two 16-bit words, where a report leaves its code and then its
  // severity. Going through memcpy avoids reading the object through a pointer of another type.
  const auto reported = [&] {
    uint16_t words[2];
    std::memcpy(words, &acc, sizeof words);
    return std::vector<int>{words[0], words[1]};
  };
  ASSERT_EQ(selectSeries(acc, VisibleSeries(0)), E00_OK);
  // Only two series exist, so 9 is refused and reported. The counts, the value and the label read
  // at the end show that the report has overwritten nothing the accessor still needs.
  EXPECT_EQ(selectSeries(acc, VisibleSeries(9)), EAC_INVALIDSERIES);
  EXPECT_THAT(reported(), ElementsAre(EAC_INVALIDSERIES, 2));
  EXPECT_EQ(AccClearNode(acc), EAC_NOTIMPLEMENTED);
  EXPECT_EQ(AccSetCurEntry(acc, 0), EAC_INVALIDENTRY);
  EXPECT_THAT(reported(), ElementsAre(EAC_INVALIDENTRY, 2));
  // The 9 is a marker: it has to be replaced by the call.
  uint16_t shown = 9;
  ASSERT_EQ(AccSeriesItemAsInt(acc, &shown, 3), E00_OK);  // through the look's records
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(AccGroupsCount(acc), 2);
  EXPECT_EQ(bound.value(1, 1), 4);
  char text[KX_TEXT_SIZE];
  EXPECT_EQ(AccSeriesItemAsString(acc, text, 0, 0), E00_OK);
}

TEST(Binding, SummaryItemsTellSplitsAndLabelsFromValues) {
  struct Case {
    uint16_t dualAxes, format, dataText;
    uint16_t splits, labelValue;
  };
  // Item 9 gives 3 for the dual axis case and 0 for the others. Item 10 is 1 only in the second
  // case, where format row 1 and the name text come together; the third has the name text without
  // that format and the fourth the format without the name text.
  const Case cases[] = {{0, 0, 0, 0, 0},
                        {KX_DUAL_Y2, 1, kDataTextName, 3, 1},
                        {0, 0, kDataTextName, 0, 0},
                        {0, 1, kDataTextOwnValue, 0, 0}};
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
    graph->look.type.bDualAxes = c.dualAxes;
    graph->dataLook.wDataFormat = c.format;
    graph->look.dataLabels.wDataTextShow = c.dataText;
    Bound bound(*graph);
    uint16_t splits = 9, labelValue = 9;
    ASSERT_EQ(AccSummaryItemAsInt(*bound.acc, &splits, 9), E00_OK);
    ASSERT_EQ(AccSummaryItemAsInt(*bound.acc, &labelValue, 10), E00_OK);
    EXPECT_EQ(splits, c.splits) << c.dualAxes;
    EXPECT_EQ(labelValue, c.labelValue) << c.format << " " << c.dataText;
    EXPECT_EQ(AccSummaryItemAsInt(*bound.acc, &splits, 11), EAC_INVALIDITEM);
  }
}

TEST(Counts, NeverGoNegativeNorPastTheSheet) {
  struct Case {
    int16_t hostSeries, hostGroups;
    uint16_t xyy;
    int16_t series, groups;
  };
  // A negative count from the host becomes zero, and four columns make two groups of this scatter
  // chart. In the last two cases the shared X column is taken off a count of 0 or -1, and the
  // result still has to be 0 groups.
  const Case pulled[] = {{-5, 4, 0, 0, 2}, {4, -7, 0, 4, 0}, {2, 0, 1, 2, 0}, {2, -1, 1, 2, 0}};
  for (const Case& c : pulled) {
    Host host;
    GraphHandle graph = pulledGraph(KX_TYPE_SCATTER, host);
    graph->storage.info.seriesCount = c.hostSeries;
    graph->storage.info.groupCount = c.hostGroups;
    graph->dataLook.xyy = c.xyy;
    int16_t s = -1, g = -1;
    GetSGCount(graph.get(), 1, &s, &g);
    EXPECT_EQ(s, c.xyy ? c.hostSeries : c.series);
    Bound bound(*graph);
    EXPECT_EQ(AccSeriesCountAbs(*bound.acc), c.series) << c.hostSeries;
    EXPECT_EQ(AccGroupsCount(*bound.acc), c.groups) << c.hostGroups;
  }

  struct Range {
    Cell first, last;
    int16_t series, groups;
  };
  // The sheet's whole square holds more cells than a drawing reads: it ends at the last row and column that
  // hold a cell, here the one value at row 5 and column 3.
  const Range ranges[] = {{{5, 3}, {2, 1}, 1, 1}, {{5, 3}, {4, 2}, 1, 1}, {{0, 0}, {32767, 32767}, 6, 4}};
  for (const Range& r : ranges) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}});
    graph->dataLook.location.dataFirst = r.first;
    graph->dataLook.location.dataLast = r.last;
    int16_t s = -1, g = -1;
    GetSGCount(graph.get(), 1, &s, &g);
    EXPECT_EQ(s, r.series);
    EXPECT_EQ(g, r.groups);
  }
}

TEST(IndexMaps, HiddenReversedGroupsReadTheirOwnColumns) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{0, 1, 2, 3}});
  // The hidden flags count in the drawn order, not that of the sheet. Reversed, the values run 3,
  // 2, 1, 0; flag 1 takes out the 2, and 3, 1, 0 remain.
  graph->dataLook.groupHidden = {0, 1, 0, 0};
  graph->dataLook.groupsReversed = 1;
  Bound bound(*graph);
  ASSERT_EQ(AccGroupsCount(*bound.acc), 3);
  EXPECT_EQ(bound.value(0, 0), 3);
  EXPECT_EQ(bound.value(0, 1), 1);
  EXPECT_EQ(bound.value(0, 2), 0);
  // With a map, an index past it is refused, and the maps hand it back unchanged.
  EXPECT_EQ(selectGroup(*bound.acc, VisibleGroup(3)), EAC_INVALIDGROUPS);
  EXPECT_EQ(AccGroupsCon2Abs(*bound.acc, VisibleGroup(7)).value(), 7);
}

TEST(IndexMaps, SentDataWithoutAMapTakesAnyGroup) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}});
  Bound bound(*graph);
  // The row has two groups, so index 2 is one past the end. Sent data without a group map accepts
  // it, while pulled data checks against the count and refuses.
  EXPECT_EQ(selectGroup(*bound.acc, VisibleGroup(2)), E00_OK);
  Host host{{{1, 2}}};
  GraphHandle pulled = pulledGraph(KX_TYPE_BARS, host);
  Bound asked(*pulled);
  EXPECT_EQ(selectGroup(*asked.acc, VisibleGroup(2)), EAC_INVALIDGROUPS);
}

TEST(IndexMaps, LegendListsAbsoluteSeries) {
  GraphHandle graph = pushedGraph(KX_TYPE_LINES, {{0}, {1}, {2}, {3}, {4}});
  graph->dataLook.series.resize(5);
  graph->dataLook.series[1].bSeriesHidden = graph->dataLook.series[3].bSeriesHidden = 1;
  Bound bound(*graph);
  EXPECT_EQ(AccSeriesCount(*bound.acc), 3);
  EXPECT_THAT(seriesMapOf(*bound.acc, 3), ElementsAre(0, 2, 4));
  EXPECT_THAT(seriesMapOf(*bound.acc, 3, true), ElementsAre(0, 2, 4));
  // Three series are visible, so position 3 is past the map. Selecting it fails, whereas the bare
  // conversion on the next line hands the 3 back without an error.
  EXPECT_EQ(selectSeries(*bound.acc, VisibleSeries(3)), EAC_INVALIDSERIES);
  EXPECT_EQ(AccSeriesCon2Abs(*bound.acc, VisibleSeries(3)).value(), 3);
  // Visible position 2 is absolute series 4, whose only value is 4.
  EXPECT_EQ(bound.value(2, 0), 4);

  // This flag takes the series out of the legend alone. The maps are built while binding, so the
  // accessor has to be bound again to see it.
  graph->dataLook.series[4].hiddenInLegend = 1;
  ASSERT_EQ(bound.bind(), E00_OK);
  EXPECT_EQ(AccLegendSeriesCount(*bound.acc), 2);
  EXPECT_THAT(seriesMapOf(*bound.acc, 2, true), ElementsAre(0, 2));
  // Selecting by absolute index goes round the visible map: series 3 is hidden, yet its own row is
  // selected.
  ASSERT_EQ(selectAbsoluteSeries(*bound.acc, AbsoluteSeries(3)), E00_OK);
  EXPECT_EQ(bound.acc->row, 5 + 3);
}

TEST(IndexMaps, StackedBarsDrawByStackClass) {
  struct Case {
    std::vector<int16_t> classes;
    std::vector<int> map;
  };
  // The order of the classes is not numeric. In the first case series 2 of class 2 leads, series 0
  // and 3 of class 0 follow in the order of the data, and series 1 of class 1 comes last. In the
  // second case class 2 goes before class 7.
  const Case cases[] = {{{0, 1, 2, 0}, {2, 0, 3, 1}}, {{7, 2}, {1, 0}}};
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, Rows(c.classes.size(), {1.0}));
    graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
    graph->dataLook.series.resize(c.classes.size());
    for (size_t s = 0; s < c.classes.size(); ++s) graph->dataLook.series[s].stackClass = c.classes[s];
    Bound bound(*graph);
    EXPECT_EQ(seriesMapOf(*bound.acc, int(c.map.size())), c.map);
    // The legend keeps the order of the data, with or without a hidden series.
    std::vector<int> inOrder(c.map.size());
    // The legend is expected to read 0, 1, 2 and so on, and once series 0 is hidden the same list
    // without its first entry.
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(seriesMapOf(*bound.acc, AccLegendSeriesCount(*bound.acc), true), inOrder);
    graph->dataLook.series[0].bSeriesHidden = 1;
    ASSERT_EQ(bound.bind(), E00_OK);
    inOrder.erase(inOrder.begin());
    EXPECT_EQ(seriesMapOf(*bound.acc, AccLegendSeriesCount(*bound.acc), true), inOrder);
  }
}

TEST(Selection, ReversedSeriesCountFromTheLast) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}, {2}, {3}});
  graph->dataLook.seriesReversed = 1;
  Bound bound(*graph);
  ASSERT_EQ(selectSeries(*bound.acc, VisibleSeries(0)), E00_OK);
  // The first visible series of three is the last one sent, two rows below the first data row.
  EXPECT_EQ(bound.acc->row, 5 + 2);
}

TEST(Selection, ArraysAreReachedThroughTheirOwners) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}, {2}});
  graph->dataLook.series.resize(2);
  graph->dataLook.series[1].bSeriesHidden = 1;
  // This accessor is bound before the records grow. It has to find them through the data look at
  // each read, because a pointer kept from the binding would be left dangling.
  Bound first(*graph);
  graph->storage.info.seriesCount = 60;
  InitSendData(graph.get());
  {
    Bound second(*graph);  // grows, and so moves, the per-series records
    EXPECT_GE(graph->dataLook.series.count(), 60);
  }
  // Written after the growth, so the 2 can be read through the first accessor only if it reaches
  // the records where they are now.
  graph->dataLook.series[0].riserType = 2;
  ASSERT_EQ(selectSeries(*first.acc, VisibleSeries(0)), E00_OK);
  uint16_t item = 0;
  ASSERT_EQ(AccSeriesItemAsInt(*first.acc, &item, 2), E00_OK);
  EXPECT_EQ(item, 2);
  EXPECT_EQ(AccSeriesItemAsInt(*first.acc, &item, 13), EAC_INVALIDITEM);

  // An added series joins the map and reads as a default record.
  graph->dataLook.series.resize(1);
  // Series 1 was hidden at the binding, so the map held only series 0. The added series is
  // absolute 2 and takes visible position 1; with the list cut to one record it has none of its
  // own and reads as 0.
  ASSERT_EQ(AccAddSeries(*first.acc), E00_OK);
  ASSERT_EQ(selectSeries(*first.acc, VisibleSeries(1)), E00_OK);
  EXPECT_EQ(first.acc->series.value(), 2);
  ASSERT_EQ(AccSeriesItemAsInt(*first.acc, &item, 2), E00_OK);
  EXPECT_EQ(item, 0);
}

TEST(ItemReads, MissingValuesReadAsZero) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1.5, NAN, 3, 4}});
  const int16_t page = graph->storage.pageIds[0];
  // Columns 3 to 6 hold groups 0 to 3. Group 3 becomes a text, group 2 the whole number 7 and
  // group 0 is suppressed, while group 1 was never a number. Only group 2 can still be read as a
  // value.
  AssignString(page, 5, 6, "text", 2, 0);
  AssignLong(page, 5, 5, 7, 0, 0);
  SuppressCell(page, 5, 3, 1);
  graph->storage.info.nPages = 2;
  Bound bound(*graph);
  // Starting from -1 shows that a read which finds nothing writes a 0 and does not leave the
  // variable as it was.
  double value = -1;
  struct Case {
    int group;
    Result result;
    double value;
  };
  for (const Case& c :
       {Case{0, EAC_NULLITEM, 0}, Case{1, EAC_NULLITEM, 0}, Case{2, E00_OK, 7}, Case{3, EAC_NULLITEM, 0}}) {
    ASSERT_EQ(selectItem(*bound.acc, VisibleSeries(0), VisibleGroup(c.group)), E00_OK);
    EXPECT_EQ(AccQDItemAsReal(*bound.acc, &value, 0), c.result) << c.group;
    EXPECT_EQ(value, c.value);
  }
  // The item has no value number 7. The read answers as for a missing value, and the availability
  // flag goes from 1 to 0.
  EXPECT_EQ(AccQDItemAsReal(*bound.acc, &value, 7), EAC_NULLITEM);
  uint16_t flag = 1;
  AccQDItemAsAvailable(*bound.acc, &flag, 7);
  EXPECT_EQ(flag, 0);
  uint32_t axis = 1;
  AccQDItemAsNumAxis(*bound.acc, &axis, 9);
  EXPECT_EQ(axis, 0);
  // A page that the host offers but the storage lacks.
  EXPECT_EQ(AccSetCurPage(*bound.acc, 2), EAC_INVALIDPAGE);
  // Page 1 lies within the two pages announced, so it can be selected, but reading from it finds
  // nothing. Page 2 is already past the announced count.
  ASSERT_EQ(AccSetCurPage(*bound.acc, 1), E00_OK);
  ASSERT_EQ(selectItem(*bound.acc, VisibleSeries(0), VisibleGroup(2)), E00_OK);
  EXPECT_EQ(AccQDItemAsReal(*bound.acc, &value, 0), EAC_NULLITEM);

  Host host{{{NAN, 2}}};
  GraphHandle pulled = pulledGraph(KX_TYPE_BARS, host);
  Bound asked(*pulled);
  // The fixture's value() gives a missing value as NaN, where AccQDItemAsReal gives 0 and a result
  // code.
  EXPECT_TRUE(std::isnan(asked.value(0, 0)));
  EXPECT_EQ(asked.value(0, 1), 2);
}

// The same rows three ways: pulled from a host, sent by rows, and sent by columns.
struct ThreeWays {
  ThreeWays(uint16_t type, const Rows& rows)
      : host{rows}, pulled(pulledGraph(type, host)), pushed(pushedGraph(type, rows)) {
    // The table is turned over, so series s and group g of the rows stand at row g, column s. The
    // width is taken from the first row, and a longer row after it would be written past the end.
    Rows columns(rows.empty() ? 0 : rows[0].size(), std::vector<double>(rows.size()));
    for (size_t s = 0; s < rows.size(); ++s)
      for (size_t g = 0; g < rows[s].size(); ++g) columns[g][s] = rows[s][g];
    exchanged = pushedGraph(type, columns);
    exchanged->dataLook.seriesInColumns = 1;
  }
  std::array<Graph*, 3> graphs() const { return {pulled.get(), pushed.get(), exchanged.get()}; }
  // The host has to stay above the graphs: members are made in the order of their declaration, and
  // the pulled graph is built from it. They are destroyed in reverse, so the host also outlives
  // that graph.
  Host host;
  GraphHandle pulled, pushed, exchanged;
};

// Asking for another item's value leaves the current item selected, with its labels, in sent data (by rows
// and by columns) and pulled data alike, and tells a missing value as a read of it does.
TEST(ItemReads, AskingAboutAnItemLeavesTheCurrentOne) {
  ThreeWays data(KX_TYPE_PIE, {{1, NAN, 3}, {4, 5, 6}});
  for (Graph* graph : data.graphs()) {
    Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK);
    DataAccessor& acc = *bound.acc;
    ASSERT_EQ(selectItem(acc, VisibleSeries(1), VisibleGroup(2)), E00_OK);
    // The snapshot covers the selected cell, the series and group, and the cells of both labels,
    // since a lookup that restored only the cell would leave the labels of the other item behind.
    const auto current = [](const AccessorFields& a) {
      return std::make_tuple(a.row, a.column, a.series.value(), a.group.value(), a.seriesLabel.row,
                             a.seriesLabel.column, a.groupLabel.row, a.groupLabel.column);
    };
    const auto before = current(acc);
    double value = -1;
    EXPECT_EQ(readValueAt(acc, VisibleSeries(0), VisibleGroup(1), 0, value), EAC_NULLITEM);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(readValueAt(acc, VisibleSeries(0), VisibleGroup(2), 0, value), E00_OK);
    EXPECT_EQ(value, 3);
    // There is no series 5. The test asks only that the call fails and sets the value to 0, not
    // for a certain code.
    EXPECT_NE(readValueAt(acc, VisibleSeries(5), VisibleGroup(0), 0, value), E00_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(current(acc), before);
    // Read without selecting again: the current item is still series 1, group 2, which holds 6.
    EXPECT_EQ(AccQDItemAsReal(acc, &value, 0), E00_OK);
    EXPECT_EQ(value, 6);
  }
}

TEST(ItemReads, AMissingCallbackDeclines) {
  Host host{{{1, 2}}};
  GraphHandle graph = pulledGraph(KX_TYPE_BARS, host);
  GraphDataInfo& info = graph->storage.info;
  info.getValue = nullptr;
  info.getLabel = nullptr;
  info.getString = nullptr;
  info.selectPage = nullptr;
  // With two pages announced, page 1 is in range, so its refusal at the end comes from the missing
  // callback and not from the count.
  info.nPages = 2;
  Bound bound(*graph);
  ASSERT_EQ(AccGroupsCount(*bound.acc), 2);
  EXPECT_TRUE(std::isnan(bound.value(0, 1)));
  // The old text has to be gone after a declined read, so that a caller who ignores the result
  // code shows an empty string and not the label read before.
  char text[KX_TEXT_SIZE] = "old";
  EXPECT_EQ(AccSeriesItemAsString(*bound.acc, text, 0, 0), EAC_NULLITEM);
  EXPECT_STREQ(text, "");
  std::strcpy(text, "old");
  EXPECT_EQ(AccQDItemAsString(*bound.acc, text, 0, 0), EAC_NULLITEM);
  EXPECT_STREQ(text, "");
  std::strcpy(text, "old");
  EXPECT_EQ(AccSummaryItemAsString(*bound.acc, text, 0, 0), EAC_NULLITEM);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(AccSetCurPage(*bound.acc, 1), EAC_INVALIDPAGE);
}

TEST(ItemReads, PushedAndPulledDataReadAlike) {
  ThreeWays data(KX_TYPE_LINES, {{1, -2, 3.5}, {4, 0, 6}, {7, 8, 9}});
  // The list is shorter than the three series: the second record hides series 1, and series 2 has
  // no record and stays visible. Visible position 1 is therefore series 2, and value(1, 2) is 9.
  for (Graph* graph : data.graphs()) graph->dataLook.series = {DataSerDepLook{}, {.bSeriesHidden = 1}};
  Bound a(*data.pulled), b(*data.pushed), c(*data.exchanged);
  for (Bound* bound : {&a, &b, &c}) ASSERT_EQ(AccSeriesCount(*bound->acc), 2);
  for (int s = 0; s < 2; ++s)
    for (int g = 0; g < 3; ++g) {
      EXPECT_EQ(a.value(s, g), b.value(s, g)) << s << g;
      EXPECT_EQ(c.value(s, g), b.value(s, g)) << s << g;
    }
  EXPECT_EQ(b.value(1, 2), 9);
}

TEST(ItemWrites, AnswerWhatTheStoreDid) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}});
  Bound bound(*graph);
  ASSERT_EQ(selectItem(*bound.acc, VisibleSeries(0), VisibleGroup(1)), E00_OK);
  // The write goes to the current item, which is the one selected just above.
  EXPECT_EQ(AccSetQDItemAsReal(*bound.acc, 9.5, 0), E00_OK);
  EXPECT_EQ(bound.value(0, 1), 9.5);
  // Writing NaN empties the item, which reads as missing afterwards.
  EXPECT_EQ(AccSetQDItemAsReal(*bound.acc, NAN, 0), E00_OK);
  EXPECT_TRUE(std::isnan(bound.value(0, 1)));
  // The id is kept and put back, so that only the one write in between meets a page that does not
  // exist. Its failure has to come back as a result code.
  const uint16_t page = graph->storage.pageIds[0];
  graph->storage.pageIds[0] = 32000;  // no such page
  EXPECT_EQ(AccSetQDItemAsReal(*bound.acc, 1, 0), EAC_PUTSTORAGE);
  graph->storage.pageIds[0] = page;

  Host host{{{1}}};
  GraphHandle pulled = pulledGraph(KX_TYPE_BARS, host);
  Bound asked(*pulled);
  // Pulled data belongs to the host, and the accessor has no way to write there. Both calls say so
  // without an item having been selected.
  EXPECT_EQ(AccSetQDItemAsReal(*asked.acc, 1, 0), EAC_NOTIMPLEMENTED);
  EXPECT_EQ(AccClearNode(*asked.acc), EAC_NOTIMPLEMENTED);
}

TEST(ItemWrites, ClearingAnItemClearsEveryValueItHas) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2, 3, 4, 5, 6}});
  graph->dataLook.wDataFormat = 5;  // values 0, 2 and 3
  Bound bound(*graph);
  // Three values an item turn the six columns into two groups. The first item takes columns 3 to
  // 5, which must all be emptied, and column 6 is the first value of the next item and must stay.
  ASSERT_EQ(AccGroupsCount(*bound.acc), 2);
  ASSERT_EQ(selectItem(*bound.acc, VisibleSeries(0), VisibleGroup(0)), E00_OK);
  ASSERT_EQ(AccClearNode(*bound.acc), E00_OK);
  for (int16_t column = 3; column < 6; ++column)
    EXPECT_EQ(GetVDMEmptyCell(graph.get(), 5, column), 1) << column;
  EXPECT_EQ(GetVDMEmptyCell(graph.get(), 5, 6), 0);
}

TEST(ItemWrites, SuppressionCoversWhatItIsAskedFor) {
  struct Case {
    int16_t series, group;
    std::vector<bool> suppressed;  // items by series, then group
  };
  // An index of -3 takes in all series or all groups: {1, -3} covers the whole of series 1, and
  // {-3, 0} the first group of both series. An index past the data suppresses nothing, though the
  // call still returns 0.
  const Case cases[] = {{1, -3, {false, false, true, true}},
                        {-3, 0, {true, false, true, false}},
                        {-3, -3, {true, true, true, true}},
                        {2, 0, {false, false, false, false}},
                        {0, 5, {false, false, false, false}}};
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
    EXPECT_EQ(SetSupressFlag(graph.get(), c.series, c.group, 1), 0);
    Bound bound(*graph);
    std::vector<bool> seen;
    for (int s = 0; s < 2; ++s)
      for (int g = 0; g < 2; ++g) seen.push_back(std::isnan(bound.value(s, g)));
    EXPECT_EQ(seen, c.suppressed) << c.series << "," << c.group;
  }
  Host host{{{1}}};
  GraphHandle pulled = pulledGraph(KX_TYPE_BARS, host);
  EXPECT_EQ(SetSupressFlag(pulled.get(), -3, -3, 1), 0);
}

TEST(DataStatus, FindsWhatCannotBeDrawn) {
  struct Case {
    uint16_t type;
    Rows rows;
    uint16_t logY1;
    Result status;
  };
  // On a logarithmic axis a negative value outweighs a zero, as the row {0, -2} shows. A row with
  // nothing but missing values is no data, and an area chart needs more than the single group it
  // has here.
  const Case cases[] = {{KX_TYPE_BARS, {{1, 2}}, 0, E00_OK},
                        {KX_TYPE_BARS, {{0, 2}}, 1, EAC_ZERO_LOG},
                        {KX_TYPE_BARS, {{0, -2}}, 1, EAC_NEG_LOG},
                        {KX_TYPE_BARS, {{NAN, NAN}}, 0, EAC_NO_DATA},
                        {KX_TYPE_AREA, {{1}, {2}}, 0, EAC_TOOFEW_GROUPS}};
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(c.type, c.rows);
    graph->dataLook.dataY1.bLogScale = c.logY1;
    EXPECT_EQ(AccGraphDataStatus(graph.get()), c.status) << c.type;
  }
  // With dual axes a value counts on its series' axis: the second series, which holds the 0, goes to Y2.
  for (const bool logY2 : {false, true}) {
    // The first series stays on Y1 and the second goes to Y2, so the 0 matters only when Y2 is
    // logarithmic. On Y1 it is no obstacle, because that axis carries just 1 and 2.
    GraphHandle dual = pushedGraph(KX_TYPE_BARS, {{1, 2}, {0, 3}});
    dual->look.type.bDualAxes = KX_DUAL_Y2;
    (logY2 ? dual->dataLook.dataY2 : dual->dataLook.dataY1).bLogScale = 1;
    EXPECT_EQ(AccGraphDataStatus(dual.get()), logY2 ? EAC_ZERO_LOG : E00_OK) << logY2;
  }
  GraphHandle empty = pushedGraph(KX_TYPE_BARS, {{1}});
  // A first and last row of -1 stand for no data range, which is told apart from a range whose
  // cells are empty.
  empty->dataLook.location.dataFirst.row = empty->dataLook.location.dataLast.row = -1;
  EXPECT_EQ(AccGraphDataStatus(empty.get()), EAC_NULL_DATARANGE);
}

TEST(DualAxes, TheSecondHalfGoesToY2) {
  DLObj dataLook;
  dataLook.series.resize(5);
  EXPECT_EQ(AssignDualY(5, dataLook), E00_OK);
  std::vector<int> axes;
  for (const DataSerDepLook& s : dataLook.series) axes.push_back(s.yAxis);
  // With an odd count the smaller half stays on the first axis: 5 / 2 = 2 series there and three
  // on the second. A single series cannot be split and gets a result code of its own.
  EXPECT_THAT(axes, ElementsAre(0, 0, 1, 1, 1));
  EXPECT_EQ(AssignDualY(1, dataLook), E00_SINGLE_SERIES);
}

}  // namespace

namespace {

// Gives a summary item as a string and drops the result code, so it relies on the call filling the
// buffer with a terminated text.
std::string summaryText(kx::DataAccessor& acc, uint16_t item) {
  char text[KX_TEXT_SIZE];
  kx::AccSummaryItemAsString(acc, text, item, 0);
  return text;
}

TEST(ItemReads, TitlesAndLabelsOfSentData) {
  using namespace kx::testing;
  for (const uint16_t exchanged : {0, 1}) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
    SetGraphSeriesTitle(graph.get(), "Regions");
    SetGraphGroupsTitle(graph.get(), "Months");
    SetGraphSeriesLabel(graph.get(), 1, "North");
    SetGraphGroupsLabel(graph.get(), 0, "May");
    // The texts stay on the rows and columns they were set for. Only their roles change: with the
    // series in columns, the months become the series and the regions the groups.
    graph->dataLook.seriesInColumns = exchanged;
    Bound bound(*graph);
    const std::string series = exchanged ? "Months" : "Regions", groups = exchanged ? "Regions" : "Months";
    EXPECT_EQ(summaryText(*bound.acc, 3), series);
    EXPECT_EQ(summaryText(*bound.acc, 4), groups);
    EXPECT_EQ(summaryText(*bound.acc, 5), groups);
    // Only a 3D scatter chart reads this one, and only there does it follow the orientation.
    EXPECT_EQ(summaryText(*bound.acc, 8), "Regions");
    char text[KX_TEXT_SIZE];
    // "North" belongs to row 1 and "May" to column 0. That cell is series 1, group 0 by rows and
    // series 0, group 1 by columns, so both passes select the same cell and swap the two labels.
    ASSERT_EQ(
        kx::selectItem(*bound.acc, kx::VisibleSeries(exchanged ? 0 : 1), kx::VisibleGroup(exchanged ? 1 : 0)),
        E00_OK);
    kx::AccSeriesItemAsString(*bound.acc, text, 0, 0);
    EXPECT_STREQ(text, exchanged ? "May" : "North");
    kx::AccGroupsItemAsString(*bound.acc, text, 0, 0);
    EXPECT_STREQ(text, exchanged ? "North" : "May");
  }
}

TEST(ItemReads, TheGroupWallTitleOfA3DScatterFollowsTheOrientation) {
  using namespace kx::testing;
  for (const uint16_t exchanged : {0, 1}) {
    GraphHandle graph = pushedGraph(KX_TYPE_3D_SCATTER, {{1, 2, 3}, {4, 5, 6}});
    SetGraphSeriesTitle(graph.get(), "Regions");
    SetGraphGroupsTitle(graph.get(), "Months");
    graph->dataLook.seriesInColumns = exchanged;
    Bound bound(*graph);
    // In the bar chart of the test before, this item stayed "Regions" in both orientations. In the
    // 3D scatter chart it changes with the exchange, so the chart type has to be part of how it is
    // chosen.
    EXPECT_EQ(summaryText(*bound.acc, 8), exchanged ? "Months" : "Regions");
  }
}

// Labels come through the accessor's copy of the cells, which must follow every later write to the sheet.
TEST(ItemReads, LabelsReadAfterTheyChangeAreTheNewOnes) {
  constexpr int kGroups = 40;
  GraphHandle graph = pushedGraph(KX_TYPE_LINES, {std::vector<double>(kGroups, 1.0)});
  const auto label = [](const char* prefix, int g) { return prefix + std::to_string(g); };
  for (int g = 0; g < kGroups; ++g)
    SetGraphGroupsLabel(graph.get(), static_cast<int16_t>(g), label("G", g).c_str());
  SetGraphSeriesLabel(graph.get(), 0, "North");
  // Bound once and never again, so the changed labels further down have to reach the reader
  // without a new binding.
  Bound bound(*graph);
  const auto groupLabel = [&](int g) {
    char text[KX_TEXT_SIZE] = "";
    EXPECT_EQ(selectItem(*bound.acc, VisibleSeries(0), VisibleGroup(g)), E00_OK);
    AccGroupsItemAsString(*bound.acc, text, 0, 0);
    return std::string(text);
  };
  // This first pass reads all 40 labels through the copy before any of them changes. Without it
  // the later reads might fetch the new texts for the first time and would prove nothing about
  // stale ones.
  for (int g = 0; g < kGroups; ++g) ASSERT_EQ(groupLabel(g), label("G", g));
  // The first, an inner and the last group change. The rest must keep their texts, so the loop
  // below checks both that the new labels arrive and that the others are not disturbed.
  for (const int g : {0, 17, 39})
    SetGraphGroupsLabel(graph.get(), static_cast<int16_t>(g), label("New ", g).c_str());
  SetGraphSeriesLabel(graph.get(), 0, "South");
  for (int g = 0; g < kGroups; ++g)
    EXPECT_EQ(groupLabel(g), label(g == 0 || g == 17 || g == 39 ? "New " : "G", g));
  char text[KX_TEXT_SIZE] = "";
  AccSeriesItemAsString(*bound.acc, text, 0, 0);
  EXPECT_STREQ(text, "South");
}

}  // namespace
