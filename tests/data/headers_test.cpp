/*
 * Checks where series and group headers stand in the data grid and which text they show as the
 * layout flags change. A helper sets the series and group counts before InitSendData runs; the
 * tests then alter the returned graph and query it. The last test asks the graph and an accessor
 * bound to it the same question and expects one answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "graph/graph.h"
#include "kxsdk/cells.h"
#include "kxsdk/graph_data.h"

namespace {

using GraphHandle = kx::CHandle<kx::Graph, FreeGraphPtr>;

GraphHandle graphWithLabels(int16_t series, int16_t groups) {
  InitVirtual();
  GraphHandle graph(AllocGraphPtr());
  graph->storage.info.seriesCount = series;
  graph->storage.info.groupCount = groups;
  InitSendData(graph.get());
  return graph;
}

// Series labels run down column 2 from row 5 and group labels along row 4 from column 3;
// seriesInColumns swaps the two. Where an item's three values lie along the run of labels, the
// step is three: series 3 stands at row 5 + 3 * 3 = 14 with valuesInRows, at row 8 without.
// Reversing counts from the far end, so group 0 of four lands at column 3 + 3 * 3 = 12.
TEST(HeaderPositions, FollowTheLayoutOfItems) {
  const struct {
    uint16_t valuesInRows, seriesInColumns, seriesReversed, groupsReversed;
    bool series;
    uint16_t index, row, column;
  } cases[] = {
      {0, 0, 0, 0, true, 3, 8, 2},  {1, 0, 0, 0, true, 3, 14, 2}, {0, 0, 0, 0, false, 1, 4, 6},
      {1, 0, 0, 0, false, 1, 4, 4}, {0, 0, 1, 0, true, 0, 8, 2},  {0, 0, 0, 1, false, 0, 4, 12},
      {0, 1, 0, 0, true, 2, 4, 9},  {0, 1, 0, 0, false, 2, 7, 2}, {1, 1, 0, 0, false, 2, 11, 2},
  };
  for (const auto& c : cases) {
    // Four series and four groups of three values each, whichever way the values lie.
    const GraphHandle graph = graphWithLabels(c.valuesInRows ? 12 : 4, c.valuesInRows ? 4 : 12);
    kx::DLObj& look = graph->dataLook;
    look.wDataFormat = 2;
    look.valuesInRows = c.valuesInRows;
    look.seriesInColumns = c.seriesInColumns;
    look.seriesReversed = c.seriesReversed;
    look.groupsReversed = c.groupsReversed;
    uint16_t row = 0, column = 0;
    EXPECT_EQ((c.series ? GetSeriesHeaderPos : GetGroupHeaderPos)(graph.get(), c.index, &row, &column), 0);
    EXPECT_EQ(std::pair(row, column), std::pair(c.row, c.column))
        << c.valuesInRows << c.seriesInColumns << c.seriesReversed << c.groupsReversed << c.series << c.index;
  }
}

TEST(HeaderStrings, AreTheVisibleLabelsCut) {
  const GraphHandle graph = graphWithLabels(3, 3);
  const char* names[] = {"North", "Centre", "South"};
  for (int16_t line = 0; line < 3; ++line) {
    SetGraphSeriesLabel(graph.get(), line, names[line]);
    SetGraphGroupsLabel(graph.get(), line, names[2 - line]);
    for (int16_t group = 0; group < 3; ++group) SetGraphRowColData(graph.get(), line, group, 1);
  }
  graph->storage.info.sendFlag = 1;
  // The cut applies to series labels alone: South is longer than 3 plus the suffix and becomes
  // Sou~, while the group label South stays whole.
  SetSeriesLabelTruncation(graph.get(), 3, "~");
  ASSERT_EQ(CreateRisers(graph.get(), 3), 0);
  // With Centre hidden, South moves up to index 1, and index 2 has no label left: that still
  // returns 0, with empty text.
  graph->dataLook.series[1].bSeriesHidden = 1;

  char text[KX_TEXT_SIZE];
  EXPECT_EQ(GetSeriesHeaderString(graph.get(), 1, text), 0);
  EXPECT_STREQ(text, "Sou~");
  EXPECT_EQ(GetGroupHeaderString(graph.get(), 0, text), 0);
  EXPECT_STREQ(text, "South");
  EXPECT_EQ(GetSeriesHeaderString(graph.get(), 2, text), 0);
  EXPECT_STREQ(text, "");

  graph->look.type.nGraphType = 999;
  EXPECT_NE(GetSeriesHeaderString(graph.get(), 0, text), 0);
  EXPECT_STREQ(text, "");
}

}  // namespace

namespace {

TEST(NestedGroupLabels, AreFoundAlikeThroughTheGraphAndItsAccessor) {
  const GraphHandle graph = graphWithLabels(2, 6);
  uint16_t sizes[KX_MAX_GROUP_LEVELS] = {3, 2}, members[KX_MAX_GROUP_LEVELS] = {2, 2};
  graph->storage.info.levelCount = 2;
  graph->storage.info.levelSizes = sizes;
  DataAccessor* accessor = AllocDataAccessor();
  AccBindPath(graph->look.type.nGraphType, &graph->look, &graph->dataLook, accessor, &graph->storage);
  // Only level 1 is held to a fixed cell; for the others the two calls just have to agree.
  for (const int16_t level : {0, 1, 2, 6, 33}) {
    int16_t row = 0, column = 0, accessorRow = 0, accessorColumn = 0;
    const int16_t found = LocateVDMCellFromMDData(graph.get(), level, members, &row, &column);
    EXPECT_EQ(AccLocateVDMCellFromMDData(accessor, level, members, &accessorRow, &accessorColumn), found);
    EXPECT_EQ(std::pair(row, column), std::pair(accessorRow, accessorColumn)) << level;
    if (level == 1) {
      EXPECT_EQ(std::pair(row, column), (std::pair<int16_t, int16_t>(4, 7)));
    }
  }
  EXPECT_EQ(AccLocateVDMCellFromMDData(nullptr, 1, members, nullptr, nullptr), 0);
  AccUnBindPath(&graph->look, &graph->dataLook, accessor, &graph->storage);
  FreeDataAccessor(accessor);
}

}  // namespace
