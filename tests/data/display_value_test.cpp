/*
 * Checks the value and percentage that GetGraphQDRDisplayValue gives for an item, then the
 * accessor's arithmetic on nested group levels and its list of entries. The graphs come from
 * pushedGraph with their values already on a page, and the tests then change the look, the sums or
 * the level arrays directly. The level and entry tests read through a Bound, which is declared
 * after its graph so that it unbinds before the graph is freed.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <string>

#include "chart_data.h"

namespace {

using namespace kx;
using namespace kx::testing;

TEST(DisplayValue, ShowsStackPositionsAndShares) {
  struct Case {
    uint16_t type, layout;
    Rows rows;
    // With -1 no single series is meant: the lipstick case then gives the distance between its
    // two, 7 - 3 = 4.
    int16_t series;
    double value, percent;
    uint16_t dataText = 0;
  };
  // Positive and negative values stack apart, and shares are taken of the summed magnitudes. In
  // the first case the total is 1 + 3 + 4 = 8 and series 1 ends at 1 + 3 = 4, hence 50; with
  // kDataTextOwnValue it counts as 3 of 8, hence 37.5. In the first pie -5 shows as 5, and 5 of 20
  // is 25.
  const Case cases[] = {
      {KX_TYPE_BARS, KX_LAYOUT_PERCENT, {{1}, {3}, {-4}}, 1, 4, 50},
      {KX_TYPE_BARS, KX_LAYOUT_PERCENT, {{1}, {3}, {-4}}, 1, 3, 37.5, kDataTextOwnValue},
      {KX_TYPE_BARS, KX_LAYOUT_STACKED, {{1}, {3}, {-4}}, 2, -4, 0},
      {KX_TYPE_BARS, KX_LAYOUT_ABSOLUTE, {{1}, {3}, {-4}}, 1, 3, 0},
      {KX_TYPE_PIE, KX_LAYOUT_ABSOLUTE, {{-5}, {15}}, 0, 5, 25},
      {KX_TYPE_LIPSTICK, KX_LAYOUT_ABSOLUTE, {{7}, {3}}, -1, 4, 0},
      // shares of a total beyond the largest double
      {KX_TYPE_BARS, KX_LAYOUT_PERCENT, {{1e308}, {1e308}}, 0, 1e308, 50},
      {KX_TYPE_BARS, KX_LAYOUT_PERCENT, {{1e308}, {1e308}}, 1, INFINITY, 100},
      {KX_TYPE_BARS, KX_LAYOUT_PERCENT, {{1e308}, {1e308}}, 1, 1e308, 50, kDataTextOwnValue},
      {KX_TYPE_PIE, KX_LAYOUT_ABSOLUTE, {{1e308}, {-1e308}}, 1, 1e308, 50},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(c.type, c.rows);
    graph->look.type.nRiserLayout = c.layout;
    graph->look.dataLabels.wDataTextShow = c.dataText;
    // No case expects -1, so an output left unwritten fails.
    double value = -1, percent = -1;
    EXPECT_EQ(GetGraphQDRDisplayValue(graph.get(), c.series, 0, &percent, &value, 0), E00_OK);
    EXPECT_EQ(value, c.value) << c.type << "/" << c.layout;
    EXPECT_EQ(percent, c.percent) << c.type << "/" << c.layout;
  }
}

TEST(DisplayValue, LeavesTheSumsOfADrawingInProgress) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2}, {3, 4}});
  graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
  // A total that the data cannot yield: the query must find 2 + 4 = 6 by itself and leave this one
  // alone.
  graph->work.ahGroupTotals[0] = {42};
  double value = 0, percent = 0;
  EXPECT_EQ(GetGraphQDRDisplayValue(graph.get(), 1, 1, &percent, &value, 0), E00_OK);
  EXPECT_EQ(value, 6);
  EXPECT_THAT(graph->work.ahGroupTotals[0], ::testing::ElementsAre(42));
  EXPECT_EQ(GetGraphQDRDisplayValue(graph.get(), 5, 0, &percent, &value, 0), EAC_INVALIDSERIES);

  GraphHandle waterfall = pushedGraph(KX_TYPE_WATERFALL, {{1, -2, 3}});
  waterfall->waterfall.groupSums = {{.magnitude = 9}};
  // The address is kept too, since a rebuilt array could hold an equal record elsewhere.
  const WaterfallGroupSum* drawn = waterfall->waterfall.groupSums.data();
  EXPECT_EQ(GetGraphQDRDisplayValue(waterfall.get(), 0, 1, &percent, &value, 0), E00_OK);
  // The item's own step, not the running level 1 - 2 = -1.
  EXPECT_EQ(value, -2);
  ASSERT_EQ(waterfall->waterfall.groupSums.data(), drawn);
  EXPECT_EQ(waterfall->waterfall.groupSums.count(), 1);
  EXPECT_EQ(drawn->magnitude, 9);
}

struct Levels : ::testing::Test {
  static int16_t info(uint16_t group, GroupLevelInfo* record, void* user, void*) {
    *static_cast<int*>(user) = group;
    std::memset(record, 'x', sizeof *record);  // the whole record, unterminated
    return 1;
  }

  Levels() {
    std::copy(std::begin(kSizes), std::end(kSizes), sizes);
    graph->storage.info.levelSizes = sizes;
    graph->storage.info.currentMembers = members;
    graph->storage.info.levelCount = 3;
  }

  static constexpr uint16_t kSizes[3] = {2, 4, 3};
  // Full length, because a levelCount of 400 still lets KX_MAX_GROUP_LEVELS levels count.
  uint16_t sizes[KX_MAX_GROUP_LEVELS] = {};
  uint16_t members[KX_MAX_GROUP_LEVELS] = {2, 3, 1};
  // Declared last, so it exists before the constructor's body runs and is freed before the arrays
  // it points to.
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, 2, 3, 4, 5, 6}});
};

TEST_F(Levels, CountMembersAcrossLevels) {
  Bound bound(*graph);
  DataAccessor& acc = *bound.acc;
  EXPECT_EQ(AccGetCurDimSize(acc), 0);
  AccSetCurDim(acc, 1);
  // Members count from 1 and level 1 varies fastest: 2 + (3 - 1) * 2 + (1 - 1) * 8 = 6.
  EXPECT_EQ(AccMDMemberIndex(acc), 6);
  EXPECT_EQ(SumDims(acc, 3, 1), 24);
  // A range that runs backwards holds no level and gives the empty product, 1.
  EXPECT_EQ(SumDims(acc, 1, 3), 1);
  EXPECT_EQ(AccMDProductBelow(acc), 24);
  graph->storage.info.levelCount = 400;  // from a file: only the levels that an array can have count
  EXPECT_EQ(AccNumDims(acc), KX_MAX_GROUP_LEVELS);
  EXPECT_EQ(AccGetDimSize(acc, 33), 0);
  EXPECT_EQ(AccGetDimSize(acc, 0), 0);
  graph->storage.info.levelSizes = nullptr;
  EXPECT_EQ(AccGetDimSize(acc, 1), 0);
}

TEST_F(Levels, TheHostNamesAGroupByItsLineAndWritesAWholeRecord) {
  int group = -1;
  graph->storage.info.levelInfo = info;
  graph->storage.info.userData = &group;
  Bound bound(*graph);
  ASSERT_EQ(selectItem(*bound.acc, VisibleSeries(0), VisibleGroup(4)), E00_OK);
  // The zeroed spare bytes make a missing terminator show up as a longer string instead of a read
  // past the buffer.
  char text[KX_TEXT_SIZE + 8];
  std::memset(text, 0, sizeof text);
  ASSERT_EQ(AccTesmarMDBaseGroupsItemAsString(*bound.acc, text, 0, nullptr), E00_OK);
  EXPECT_EQ(group, 4);
  EXPECT_EQ(std::strlen(text), KX_TEXT_SIZE - 1u);
  EXPECT_TRUE(IsTesmarMDData(*bound.acc));
}

TEST(Entries, CountTheirPages) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}});
  Bound bound(*graph);
  ASSERT_EQ(AccAddEntry(*bound.acc), E00_OK);
  EXPECT_EQ(AccEntryCount(*bound.acc), 1);
  EXPECT_EQ(AccSetCurEntry(*bound.acc, 0), E00_OK);
  // The lambda captures nothing, so its text has to leave through a static.
  static std::string source;
  SetErrorCallBack([](void*, uint16_t code, uint16_t severity, uint32_t, const char* file, uint16_t) {
    source = std::to_string(code) + " " + std::to_string(severity) + " " + file;
  });
  EXPECT_EQ(AccSetCurEntry(*bound.acc, 1), EAC_INVALIDENTRY);
  SetErrorCallBack(nullptr);
  EXPECT_EQ(source, "1539 2 svm_eacc");
}

}  // namespace
