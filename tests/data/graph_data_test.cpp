/*
 * Checks how numbers, labels and titles travel between a host and a graph's sheet, and what
 * editing the sheet does to them. Values are pushed by setters once InitSendData has made a page,
 * pulled from callbacks by InitCB2VDM, or read live from the callbacks through a bound accessor;
 * DataRoutes demands the same reading from all three. Series s and group g lie at row 5 + s,
 * column 3 + g, with series labels in column 2 and group labels in row 4, and the literal cell
 * numbers rest on that. The later tests cover deletion, page ownership and large sheets filled on
 * several threads.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "data/access/accessor.h"
#include "data/sheet/cell_text.h"
#include "data/sheet/graph_sheet.h"
#include "data/sheet/setting_lists.h"
#include "data/store/cell_reader.h"
#include "kxsdk/graph_settings.h"

namespace {

using namespace kx;
using GraphHandle = CHandle<Graph, FreeGraphPtr>;

// Sets the counts directly and makes no page, so a test can look at the graph before InitSendData
// or InitCB2VDM.
GraphHandle graphOf(int16_t series, int16_t groups) {
  InitVirtual();
  GraphHandle graph(AllocGraphPtr());
  graph->storage.info.seriesCount = series;
  graph->storage.info.groupCount = groups;
  return graph;
}

class GraphData : public testing::Test {
 protected:
  std::string textAt(int16_t row, int16_t column) const {
    // The starting text tells a call that wrote nothing from one that found an empty cell and
    // answered "".
    char text[KX_TEXT_SIZE] = "untouched";
    GetVDMString(graph, row, column, text);
    return text;
  }
  // First row, first column, last row, last column, both ends included.
  std::array<int16_t, 4> range() const {
    std::array<int16_t, 4> r;
    GetDataRange(graph, &r[0], &r[1], &r[2], &r[3]);
    return r;
  }

  // The order matters: graph and info are initialized from owner. The pointer is const, but the
  // graph behind it may be changed.
  const GraphHandle owner = graphOf(3, 4);
  Graph* const graph = owner.get();
  GraphDataInfo& info = graph->storage.info;
};

TEST_F(GraphData, PushedValuesAndLabelsLandInTheirCells) {
  // Without a page there is no cell to write to, so the setter answers 0.
  EXPECT_EQ(SetGraphRowColData(graph, 0, 0, 1), 0);
  EXPECT_EQ(GoodDLObj(graph), 0);
  const int16_t page = InitSendData(graph);
  EXPECT_EQ(GoodDLObj(graph), 1);
  // Three series and four groups: rows 5 to 5 + 3 - 1 = 7, columns 3 to 3 + 4 - 1 = 6.
  EXPECT_THAT(range(), testing::ElementsAre(5, 3, 7, 6));

  // Puts format 11 on the cell of series 1, group 2 beforehand. The push that follows must replace
  // the value and keep the format, which is why 0.25 reads as 25%.
  AssignLong(page, 6, 5, 0, 11, 0);
  EXPECT_EQ(SetGraphRowColData(graph, 1, 2, 0.25), 1);
  SetGraphRowColString(graph, 0, 0, "n/a");
  SetGraphSeriesLabel(graph, 2, "North");
  SetGraphGroupsLabel(graph, 1, "May");
  EXPECT_EQ(textAt(6, 5) + textAt(5, 3) + textAt(7, 2) + textAt(4, 4), "25%n/aNorthMay");
  EXPECT_EQ(GetCellType(graph, 1, 2), KX_ITEM_REAL);
  EXPECT_EQ(GetCellType(graph, 0, 0), KX_ITEM_TEXT);
  // An infinite value is refused, but it still empties the cell, so the earlier 0.25 does not
  // linger as if it were current.
  EXPECT_EQ(SetGraphRowColData(graph, 1, 2, INFINITY), 0);
  EXPECT_EQ(GetVDMEmptyCell(graph, 6, 5), 1);

  // SetDataRange takes the range as given, even a single cell away from the data; the next pushed
  // value sets it back to what the counts say.
  const int16_t moved = 9;
  SetDataRange(graph, &moved, &moved, &moved, &moved);
  EXPECT_THAT(range(), testing::Each(9));
  SetGraphRowColData(graph, 0, 0, 1);
  EXPECT_THAT(range(), testing::ElementsAre(5, 3, 7, 6));
}

TEST_F(GraphData, IndexesAndCountsMustFitTheSheet) {
  // Indexes start at 0, so KX_LAST_SERIES + 1 is the largest count that fits and + 2 the first
  // that does not. Neither route may leave a page behind for a bad count.
  for (const int16_t count : {-1, KX_LAST_SERIES + 2}) {
    info.seriesCount = count;
    EXPECT_EQ(InitSendData(graph) + InitCB2VDM(graph) + GetCurrentPage(graph), 0);
  }
  info.seriesCount = KX_LAST_SERIES + 1;
  ASSERT_NE(InitSendData(graph), 0);
  EXPECT_EQ(SetGraphRowColData(graph, -1, 0, 1), 0);
  EXPECT_EQ(SetGraphRowColString(graph, 0, KX_LAST_GROUP + 1, "x"), 0);
  EXPECT_EQ(SetGraphSeriesLabel(graph, KX_LAST_SERIES + 1, "x"), 0);
  EXPECT_EQ(SetGraphGroupsLabel(graph, -1, "x"), 0);
  // The mark still being 0 shows that the refused calls wrote no cell at all.
  EXPECT_EQ(GetVDMHighWaterMark(graph, nullptr, nullptr), 0);
  // The limit is the sheet's and not the graph's own count: the last group is accepted though the
  // fixture has four.
  EXPECT_EQ(SetGraphRowColData(graph, KX_LAST_SERIES, KX_LAST_GROUP, 1), 1);
}

TEST_F(GraphData, TitlesHaveTheirOwnCells) {
  const struct {
    int16_t (*set)(GraphPtr, const char*);
    int16_t (*get)(GraphPtr, char*);
    int16_t row, column;
  } titles[] = {{SetGraphTitle, GetGraphTitle, 1, 1},
                {SetGraphSubTitle, GetGraphSubTitle, 2, 1},
                {SetGraphFootNote, GetGraphFootNote, 3, 1},
                {SetGraphSeriesTitle, GetGraphSeriesTitle, 4, 2},
                {SetGraphGroupsTitle, GetGraphGroupsTitle, 5, 1},
                {SetGraphY1AxisTitle, GetGraphY1AxisTitle, 2, 2},
                {SetGraphY2AxisTitle, GetGraphY2AxisTitle, 3, 2},
                {SetGraphY3AxisTitle, GetGraphY3AxisTitle, 2, 3},
                {SetGraphY4AxisTitle, GetGraphY4AxisTitle, 3, 3}};
  for (const auto& title : titles) {  // before the graph has a page, and without a graph or a buffer
    char text[KX_TEXT_SIZE] = "kept";
    EXPECT_EQ(title.set(graph, "text"), 0);
    // A getter that fails must leave the caller's buffer as it was.
    EXPECT_EQ(title.get(graph, text) + title.get(nullptr, text) + title.get(graph, nullptr), 0);
    EXPECT_STREQ(text, "kept");
  }
  InitSendData(graph);
  // Title cells stay where they are when the series run in columns.
  graph->dataLook.seriesInColumns = 1;
  for (const auto& title : titles) {
    char text[KX_TEXT_SIZE];
    // Both calls answer 1 on success, hence 2.
    EXPECT_EQ(title.set(graph, "text") + title.get(graph, text), 2);
    EXPECT_EQ(text + textAt(title.row, title.column), "texttext");
    // A null text empties the cell rather than storing an empty string in it.
    title.set(graph, nullptr);
    EXPECT_EQ(GetVDMEmptyCell(graph, title.row, title.column), 1);
  }
}

TEST_F(GraphData, PullsEverythingThroughTheCallbacks) {
  double base = 100;
  // Two ways to say that a value is missing: group 2 answers yes with NaN, group 3 answers no.
  // Both must end as empty cells.
  info.getValue = [](uint16_t series, uint16_t group, double* value, void* user) -> int16_t {
    *value = group == 2 ? NAN : *static_cast<double*>(user) + series * 10 + group;
    return group != 3;
  };
  info.getLabel = [](uint16_t group, uint16_t series, char* text, uint16_t size, void*) -> int16_t {
    // Fills the whole buffer without a terminator, so the caller has to cut the text to 255
    // characters. For series 1 the buffer is filled as well, but the answer is no and the text
    // must be dropped.
    std::memset(text, group == KX_NO_INDEX ? 's' : 'g', size);
    return series != 1;
  };
  info.getString = [](uint16_t id, char* text, uint16_t size, void*) -> int16_t {
    return std::snprintf(text, size, "id%d", id) > 0;
  };
  char label[KX_TEXT_SIZE];
  // There is no page yet, so this label comes straight from the callback.
  EXPECT_EQ(GetGraphGroupsLabel(graph, 0, label), 1);
  EXPECT_EQ(label, std::string(255, 'g'));

  // As while labels are recorded.
  graph->host.callbackMode = CallbackStorageMode::record;
  // In this mode info.userData holds the graph, and the host's own pointer waits in savedInfo. The
  // value callback reads its user pointer as a double, so it gives the right numbers only if it is
  // handed the saved one.
  graph->host.savedInfo.userData = &base;
  info.userData = graph;
  InitSendData(graph);
  // A cell far outside the data, to show that pulling clears the page before filling it.
  SetVDMString(graph, 50, 50, "stale");
  EXPECT_EQ(InitCB2VDM(graph), GetCurrentPage(graph));
  EXPECT_EQ(info.sendFlag, 1);
  // Series 2, group 1 gives 100 + 2 * 10 + 1 = 121; the two missing groups and the stale cell add
  // nothing to the text.
  EXPECT_EQ(textAt(7, 4) + textAt(7, 5) + textAt(7, 6) + textAt(50, 50), "121");
  EXPECT_EQ(textAt(5, 2) + textAt(6, 2), std::string(255, 's'));
  EXPECT_EQ(textAt(1, 1) + textAt(5, 1) + textAt(4, 2) + textAt(3, 3), "id0id3id5id10");
  EXPECT_EQ(SetGraphData(graph), 0);
}

// The host's data for the three routes below.
double hostValue(uint16_t series, uint16_t group) { return series * 100 + group + 0.25; }
// KX_NO_INDEX in place of the group asks for a series label; otherwise the label is the group's.
std::string hostLabel(uint16_t group, uint16_t series) {
  return group == KX_NO_INDEX ? "series " + std::to_string(series) : "group " + std::to_string(group);
}
std::string hostString(uint16_t id) { return "string " + std::to_string(id); }

// What a chart reads: every item's value, then the labels.
std::string readThroughAccessor(Graph* graph) {
  DataAccessor accessor;
  AccBindPath(graph->look.type.nGraphType, &graph->look, &graph->dataLook, &accessor, &graph->storage);
  // The visible counts are filled in by the binding, so they can't be read before it.
  std::string seen = std::to_string(accessor.visibleSeries) + "x" + std::to_string(accessor.visibleGroups);
  char text[KX_TEXT_SIZE];
  for (int series = 0; series < accessor.visibleSeries; ++series) {
    for (int group = 0; group < accessor.visibleGroups; ++group) {
      // A read that fails leaves -1 in the text, which hostValue never gives.
      double value = -1;
      selectItem(accessor, VisibleSeries(series), VisibleGroup(group));
      AccQDItemAsReal(accessor, &value, 0);
      seen += " " + std::to_string(value);
    }
    // Reads the label of the selected item's series, so it relies on the selection that the inner
    // loop leaves behind.
    AccSeriesItemAsString(accessor, text, 0, GetGraphLCID(graph));
    seen += " " + std::string(text);
  }
  for (int group = 0; group < accessor.visibleGroups; ++group) {
    selectItem(accessor, VisibleSeries(0), VisibleGroup(group));
    AccGroupsItemAsString(accessor, text, 0, GetGraphLCID(graph));
    seen += " " + std::string(text);
  }
  // The accessor is a local, so it has to be unbound before it goes out of scope.
  AccUnBindPath(&graph->look, &graph->dataLook, &accessor, &graph->storage);
  return seen;
}

TEST(DataRoutes, PushedPulledAndLiveGiveTheSameSheet) {
  constexpr int16_t kSeries = 4, kGroups = 20;
  const GraphHandle pushed = graphOf(kSeries, kGroups), pulled = graphOf(kSeries, kGroups),
                    live = graphOf(kSeries, kGroups);
  // Both get the same callbacks. What sets them apart is that InitCB2VDM is later called for
  // pulled, while live never gets a page.
  for (Graph* graph : {pulled.get(), live.get()}) {
    graph->storage.info.getValue = [](uint16_t series, uint16_t group, double* value, void*) -> int16_t {
      *value = hostValue(series, group);
      return 1;
    };
    graph->storage.info.getLabel = [](uint16_t group, uint16_t series, char* text, uint16_t size,
                                      void*) -> int16_t {
      return std::snprintf(text, size, "%s", hostLabel(group, series).c_str()) > 0;
    };
    graph->storage.info.getString = [](uint16_t id, char* text, uint16_t size, void*) -> int16_t {
      // One title is declined on purpose, to compare a string that the host doesn't have with one
      // pushed as empty.
      return id != KX_STRING_X_TITLE && std::snprintf(text, size, "%s", hostString(id).c_str()) > 0;
    };
  }

  ASSERT_NE(InitSendData(pushed.get()), 0);
  for (const auto& [id, set] : std::initializer_list<std::pair<uint16_t, int16_t (*)(GraphPtr, const char*)>>{
           {KX_STRING_TITLE, SetGraphTitle},
           {KX_STRING_SUBTITLE, SetGraphSubTitle},
           {KX_STRING_FOOTNOTE, SetGraphFootNote},
           {KX_STRING_SERIES_TITLE, SetGraphSeriesTitle},
           {KX_STRING_Y1_TITLE, SetGraphY1AxisTitle},
           {KX_STRING_Y2_TITLE, SetGraphY2AxisTitle},
           {KX_STRING_Y3_TITLE, SetGraphY3AxisTitle},
           {KX_STRING_Y4_TITLE, SetGraphY4AxisTitle}})
    EXPECT_EQ(set(pushed.get(), hostString(id).c_str()), 1);
  // The counterpart of the declined KX_STRING_X_TITLE: an empty text must leave the same cell type
  // as no answer.
  SetGraphGroupsTitle(pushed.get(), "");
  for (int16_t series = 0; series < kSeries; ++series) {
    SetGraphSeriesLabel(pushed.get(), series, hostLabel(KX_NO_INDEX, series).c_str());
    for (int16_t group = 0; group < kGroups; ++group)
      SetGraphRowColData(pushed.get(), series, group, hostValue(series, group));
  }
  for (int16_t group = 0; group < kGroups; ++group)
    SetGraphGroupsLabel(pushed.get(), group, hostLabel(group, KX_NO_INDEX).c_str());
  ASSERT_NE(InitCB2VDM(pulled.get()), 0);

  const auto textOf = [](Graph* graph, int16_t row, int16_t column) {
    char text[KX_TEXT_SIZE] = "";
    GetVDMString(graph, row, column, text);
    return std::string(text);
  };
  // The data end at row 8 and column 22, so the scan also takes in three lines beyond them on
  // either side, where stray cells would show.
  for (int16_t row = 0; row < kSeries + 8; ++row) {
    for (int16_t column = 0; column < kGroups + 6; ++column) {
      VDMCell a, b;
      GetCellRecord(GetCurrentPage(pushed.get()), row, column, &a);
      GetCellRecord(GetCurrentPage(pulled.get()), row, column, &b);
      // The type is compared as well, since an empty cell and a cell with an empty text would read
      // the same.
      EXPECT_EQ(a.type, b.type) << row << " " << column;
      EXPECT_EQ(textOf(pushed.get(), row, column), textOf(pulled.get(), row, column)) << row << " " << column;
    }
  }
  EXPECT_EQ(std::memcmp(&pushed->dataLook.location, &pulled->dataLook.location, sizeof(DataLocation)), 0);

  // Built in the order in which readThroughAccessor reads: the counts, each series' values
  // followed by its label, then the group labels.
  std::string expected = std::to_string(kSeries) + "x" + std::to_string(kGroups);
  for (uint16_t series = 0; series < kSeries; ++series) {
    for (uint16_t group = 0; group < kGroups; ++group)
      expected += " " + std::to_string(hostValue(series, group));
    expected += " " + hostLabel(KX_NO_INDEX, series);
  }
  for (uint16_t group = 0; group < kGroups; ++group) expected += " " + hostLabel(group, KX_NO_INDEX);
  // Marks the values as being on the page. InitCB2VDM sets this flag itself, as the callback test
  // above checks, but here the pushed graph gets it by hand.
  pushed->storage.info.sendFlag = 1;
  EXPECT_EQ(readThroughAccessor(pushed.get()), expected);
  EXPECT_EQ(readThroughAccessor(pulled.get()), expected);
  EXPECT_EQ(readThroughAccessor(live.get()), expected);

  // Without a page the labels come straight from the callback.
  for (int16_t series = 0; series < kSeries; ++series) {
    char fromPage[KX_TEXT_SIZE], fromHost[KX_TEXT_SIZE];
    GetGraphSeriesLabel(pulled.get(), series, fromPage);
    EXPECT_EQ(GetGraphSeriesLabel(live.get(), series, fromHost), 1);
    EXPECT_STREQ(fromPage, fromHost);
  }
  for (int16_t group = 0; group < kGroups; ++group) {
    char fromPage[KX_TEXT_SIZE], fromHost[KX_TEXT_SIZE];
    GetGraphGroupsLabel(pulled.get(), group, fromPage);
    EXPECT_EQ(GetGraphGroupsLabel(live.get(), group, fromHost), 1);
    EXPECT_STREQ(fromPage, fromHost);
  }
}

TEST_F(GraphData, LocatesTheLabelsOfNestedGroups) {
  // Members count from 1, and level 1 is the innermost.
  uint16_t sizes[KX_MAX_GROUP_LEVELS] = {3, 2, 4}, members[KX_MAX_GROUP_LEVELS] = {2, 2, 3};
  int16_t row, column;
  const auto locate = [&](int16_t level) {
    // Packs the cell into one number, row * 100 + column, so 419 is row 4, column 19.
    return LocateVDMCellFromMDData(graph, level, members, &row, &column) ? row * 100 + column : -1;
  };
  info.levelCount = 3;
  // Three levels are announced but there is no array of sizes yet, so nothing can be located.
  EXPECT_EQ(locate(1), -1);
  info.levelSizes = sizes;
  // Level n has row 5 - n, and its column is 3 plus the member's position among all members of
  // that level. Level 3: 3 - 1 = 2, column 5. Level 2: 2 * 2 + (2 - 1) = 5, column 8. Level 1: 5 *
  // 3 + (2 - 1) = 16, column 19. Levels 0 and 6 don't exist here.
  EXPECT_THAT((std::array{locate(0), locate(1), locate(2), locate(3), locate(6)}),
              testing::ElementsAre(-1, 419, 308, 205, -1));
  InitSendData(graph);
  SetGraphMDGroupsLabel(graph, 2, members, "Q2");
  EXPECT_EQ(textAt(3, 8), "Q2");
  // Chosen to wrap: the position becomes (2 * 2 + 0) * 32768 + 1 = 131073, and in 16 bits that
  // would be 1, a believable column 4. It must be refused instead.
  sizes[0] = 32768;
  members[1] = 1;
  EXPECT_EQ(locate(1), -1);
}

TEST_F(GraphData, CellsWithoutSettingsTakeThoseOfTheLists) {
  const int16_t page = InitSendData(graph);
  CellSettingList& formats = graph->dataLook.formatList;
  VDM_FormatClear(formats);
  VDM_AlignClear(graph->dataLook.alignmentList);
  // Covers rows and columns 2 to 4, so the cell at row 5, column 3 misses it and takes format 11
  // from the larger block below.
  VDM_FormatAdd(formats, 5, {2, 2, 4, 4});
  VDM_FormatAdd(formats, 11, {1, 1, 10, 10});
  EXPECT_EQ(formats.size(), 2u);

  SetGraphRowColData(graph, 0, 0, 0.5);
  char text[KX_TEXT_SIZE];
  // The list counts only where it is passed in: the same cell reads as 50% here and as plain 0.5
  // through GetVDMString.
  GetCellAsFormattedString(&formats, page, 5, 3, text, KX_LOCALE_UNSET);
  EXPECT_EQ(text + textAt(5, 3), "50%0.5");
  // Copies the list's format into the cells themselves, after which GetVDMString shows it too. The
  // corners are given in reverse and reach below 0, and the block must still be covered.
  VDM_Cell_FormatCellAssign(graph, 99, 99, -5, 0);
  EXPECT_EQ(textAt(5, 3), "50%");
  VDM_Cell_FormatCellClear(graph, 5, 3, 5, 3);
  EXPECT_EQ(textAt(5, 3), "0.5");

  SetGraphTitle(graph, "text");
  // A number, a text and an empty cell. The empty one has no justification to give, so the
  // caller's 7 stays, while the alignment is written for all three.
  for (const auto [row, column, expected] : {std::array<int16_t, 3>{5, 3, 34}, {1, 1, 32}, {2, 2, 7}}) {
    uint16_t alignment, justification = 7;
    VDM_Cell_GetCellAlign(graph, row, column, &alignment, &justification);
    EXPECT_EQ(alignment, KX_CELL_ALIGN_AUTO);
    EXPECT_EQ(justification, expected);
  }
}

TEST_F(GraphData, DeletingColumnsMovesCellsAndListEntries) {
  const int16_t page = InitSendData(graph);
  CellSettingList& formats = graph->dataLook.formatList;
  VDM_FormatInitialize(formats);
  // A Rect is left, top, right, bottom. Appended entries come out in reverse order, ahead of the
  // whole-sheet entry that VDM_FormatInitialize leaves at the end.
  for (const Rect cells : {Rect{6, 1, 8, 1}, {4, 2, 6, 2}, {1, 3, 3, 3}}) VDM_FormatAppend(formats, 1, cells);
  for (int16_t column = 0; column < 9; ++column) AssignLong(page, 1, column, column, 0, 0);

  // The first column lies after the last, so this deletes nothing.
  VDM_Cell_Delete_Columns(graph, 4, 3);
  VDM_Cell_Delete_Columns(graph, 3, 4);
  std::string row, entries;
  for (int16_t column = 0; column < 9; ++column) row += textAt(1, column);
  for (const CellSetting& entry : formats)
    entries += std::to_string(entry.cells.left) + "-" + std::to_string(entry.cells.right) + " ";
  EXPECT_EQ(row, "0125678");
  // With columns 3 and 4 gone, 1-3 loses its end and becomes 1-2, 4-6 loses its first column and
  // moves to 3-4, and 6-8 moves to 4-6. The whole-sheet entry keeps its size.
  EXPECT_EQ(entries, "1-2 3-4 4-6 1-16000 ");

  // Seven columns are left, 0 to 6, so the block reaches past the last one. The count drops to 5,
  // where the block starts, and not by the block's full width of three.
  VDM_Cell_Delete_Columns(graph, 5, 7);
  uint16_t columns;
  GetVMax(page, nullptr, &columns);
  EXPECT_EQ(columns, 5);
}

TEST(DeletingRows, LeavesBadBlocksAloneAndKeepsUsedRows) {
  // A block that is reversed or starts below 0 is ignored as a whole, not clipped. One that runs
  // past the used rows takes only those that exist: 5 to 20 leaves five rows. An entry that lies
  // wholly inside a deleted block stays in the list with its top after its bottom, as 6-8 becomes
  // 5-4.
  const struct {
    int16_t first, last;
    const char* column;  // what rows 0 to 8 hold afterwards
    int mark;
    const char* entries;
  } cases[] = {
      {4, 3, "012345678", 9, "6-8 4-6 1-3 3-5 1-16000 "},
      {-1, 2, "012345678", 9, "6-8 4-6 1-3 3-5 1-16000 "},
      {3, 4, "0125678..", 7, "4-6 3-4 1-2 3-3 1-16000 "},
      {8, 8, "01234567.", 8, "6-7 4-6 1-3 3-5 1-16000 "},
      {5, 20, "01234....", 5, "5-4 4-4 1-3 3-4 1-16000 "},
      {10, 12, "012345678", 9, "6-8 4-6 1-3 3-5 1-16000 "},
  };
  for (const auto& c : cases) {
    const GraphHandle graph = graphOf(1, 1);
    const int16_t page = InitSendData(graph.get());
    CellSettingList& formats = graph->dataLook.formatList;
    VDM_FormatInitialize(formats);
    for (const Rect cells : {Rect{1, 3, 1, 5}, {1, 1, 1, 3}, {1, 4, 1, 6}, {1, 6, 1, 8}})
      VDM_FormatAppend(formats, 1, cells);
    for (int16_t row = 0; row < 9; ++row) AssignLong(page, row, 1, row, 0, 0);

    VDM_Cell_Delete_Rows(graph.get(), c.first, c.last);
    std::string column, entries;
    for (int16_t row = 0; row < 9; ++row) {
      VDMCell cell;
      GetCellRecord(page, row, 1, &cell);
      // Each row holds its own number, so the string shows which rows survived and where they
      // went; a dot is a row without a number.
      column += cell.type == LongC ? char('0' + cell.value.integer) : '.';
    }
    for (const CellSetting& entry : formats)
      entries += std::to_string(entry.cells.top) + "-" + std::to_string(entry.cells.bottom) + " ";
    uint16_t rows;
    GetVMax(page, &rows, nullptr);
    EXPECT_EQ(column, c.column) << c.first << " " << c.last;
    EXPECT_EQ(rows, c.mark) << c.first << " " << c.last;
    EXPECT_EQ(entries, c.entries) << c.first << " " << c.last;
  }
}

TEST(DeletingRows, MovesCellsAcrossChunksIntoRowsThatHeldNone) {
  // Rows 40 to 45 and 60 of four columns hold cells, some of them on either side of a chunk's edge; the
  // deletions move them into chunks that held nothing, and empty what they leave.
  const int16_t columns[] = {0, 15, 16, 40};
  // Unique for every cell, as the columns stay below 100, so a misplaced cell can't pass for the
  // right one.
  const auto value = [](int row, int column) { return row * 100 + column; };
  struct Case {
    bool byColumns;
    int16_t first, last;
  } cases[] = {{false, 0, 30}, {false, 3, 3}, {false, 41, 44}, {false, 50, 100}, {true, 1, 15}};
  for (const Case& c : cases) {
    const GraphHandle graph = graphOf(1, 1);
    const int16_t page = InitSendData(graph.get());
    std::vector<int> rows = {40, 41, 42, 43, 44, 45, 60};
    for (const int row : rows)
      for (const int16_t column : columns)
        AssignLong(page, static_cast<int16_t>(row), column, value(row, column), 0, 0);
    // The marks may reach the sheet's far corner; that costs the deletion nothing.
    SetVDMHighWaterMark(graph.get(), 20000, 20000);
    uint16_t markRows, markColumns;
    GetVMax(page, &markRows, &markColumns);
    // Takes the marks as read back from the page, not the 20000 asked for.
    const int n = c.last - c.first + 1, count = c.byColumns ? markColumns : markRows;
    if (c.byColumns)
      VDM_Cell_Delete_Columns(graph.get(), c.first, c.last);
    else
      VDM_Cell_Delete_Rows(graph.get(), c.first, c.last);
    // A cell at `line` now holds what the cell n lines on held, or nothing past the mark.
    const auto held = [&](int row, int column) {
      // Judges by the layout before the deletion; -1 stands for an empty cell, a value that no
      // cell holds.
      const bool cell = std::find(rows.begin(), rows.end(), row) != rows.end() &&
                        std::find(std::begin(columns), std::end(columns), column) != std::end(columns);
      return cell ? value(row, column) : -1;
    };
    // Reaches beyond the last filled row 60 and column 40, so cells left behind at their old
    // places are found as well.
    for (int row = 0; row < 70; ++row)
      for (int column = 0; column < 50; ++column) {
        int expected;
        const int line = c.byColumns ? column : row;
        // Deleting rows 0 to 30 makes n 31, so row 9 must hold what row 40 held and row 40 must be
        // empty. Deleting columns 1 to 15 brings column 16 to 1 and 40 to 25, while column 0
        // stays.
        if (line < c.first)
          expected = held(row, column);
        else if (line + n > count)
          expected = -1;
        else
          expected = c.byColumns ? held(row, column + n) : held(row + n, column);
        VDMCell cell;
        GetCellRecord(page, static_cast<int16_t>(row), static_cast<int16_t>(column), &cell);
        const int found = cell.type == LongC ? cell.value.integer : -1;
        ASSERT_EQ(found, expected) << c.first << "-" << c.last << (c.byColumns ? " columns" : " rows")
                                   << " at " << row << ", " << column;
      }
  }
}

// As signed bytes 1 - 1 - 2 = -2, which is 0xFFFE in 16 bits; unsigned bytes would give 1 + 255 +
// 254 = 0x1FE.
TEST(CheckSum, TakesBytesAsSigned) { EXPECT_EQ(CheckSum("\x01\xFF\xFE", 3), 0xFFFE); }

TEST_F(GraphData, ListsItsPages) {
  const int16_t first = InitSendData(graph);
  for (int16_t index = 1; index < 10; ++index) {
    const int16_t page = AddPage2Storage(&graph->storage);
    EXPECT_EQ(GetVDMPageFromIndex(graph, index), page);
  }
  EXPECT_EQ(GetVDMPageFromIndex(graph, 10), -1);
  // Made without a storage, so it belongs to none until it becomes the current page.
  const int16_t other = NewPage(nullptr);
  // The new page takes the old one's place in the storage, and the old one is handed back to the
  // caller.
  EXPECT_EQ(SetCurrentPage(graph, other), first);
  FreeStoragePages(&graph->storage);
  // Freeing the storage's pages disposes of the page swapped in, so writing to it fails, while the
  // one handed back still works and has to be disposed of by hand.
  EXPECT_EQ(AssignLong(other, 1, 1, 1, 0, 0), 0);
  EXPECT_EQ(AssignLong(first, 1, 1, 1, 0, 0), 1);
  DisposePage(first);
}

// Answers how many values of a new graph were there before, or did not come back.
int wrongValues(int16_t seriesCount, int16_t groupCount, double seed) {
  // Starts with no counts and no page; SetGraphDataInfo with sendFlag set is what must make the
  // page.
  const GraphHandle graph = graphOf(0, 0);
  GraphDataInfo info{};
  info.seriesCount = seriesCount;
  info.groupCount = groupCount;
  info.sendFlag = 1;
  SetGraphDataInfo(graph.get(), &info);
  const int16_t page = GetCurrentPage(graph.get());
  // A new page has a mark of 0. Anything else means that cells of an earlier graph are still on
  // it, and is counted as wrong.
  int wrong = (page == 0) + GetVDMHighWaterMark(graph.get(), nullptr, nullptr);
  for (int16_t series = 0; series < seriesCount; ++series)
    for (int16_t group = 0; group < groupCount; ++group)
      wrong += !SetGraphRowColData(graph.get(), series, group, seed + series * 1e5 + group);
  CellReader reader;
  // Reads column by column although the values were written series by series, and goes to the page
  // directly instead of through the graph. The steps of 1e5 per series exceed the largest group
  // count used here, 16000, so no two cells hold the same number.
  for (int group = 0; group < groupCount; ++group)
    for (int series = 0; series < seriesCount; ++series)
      wrong += reader.read(page, {series + 5, group + 3}).value.real != seed + series * 1e5 + group;
  return wrong;
}

// 300 * 16000 makes 4.8 million cells on one page.
TEST(LargeSheets, OutgrowTheFirstBackingStore) { EXPECT_EQ(wrongValues(300, 16000, 0.5), 0); }

// The seeds differ by eighths and stay below 1, while the values within a graph differ by whole
// numbers, so a cell from another thread's graph can't match. Every round frees its graph and
// makes a new one while the other threads do the same. The jthreads join when the vector is
// destroyed, so the test waits for them all.
TEST(LargeSheets, EightThreadsKeepTheirGraphsApart) {
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 8; ++thread)
    threads.emplace_back([thread] {
      for (int round = 0; round < 3; ++round) EXPECT_EQ(wrongValues(20, 300, thread / 8.0), 0);
    });
}

}  // namespace
