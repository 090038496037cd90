// Series names drawn beside their data.
#include "legend/legend_fixture.h"

namespace kx::test {
namespace {

// The two values are separate bits, so a case can ask for both ends with 3 or for neither with 0.
constexpr uint16_t kFirst = 1, kLast = 2;

struct SeriesNames : ::testing::Test {
  UnitDevice device;

  // Three series of three groups: group 0 is the first, group 2 the last, and group 1 is at
  // neither end.
  static Rows threeByThree() { return Rows(3, std::vector<double>{1, 2, 3}); }
  // Names at the ends that `flags` asks for, with the names' stored size 1000 by 250.
  static void name(LegendGraph& g, uint16_t flags, uint16_t layout = KX_LAYOUT_STACKED) {
    g.graph->labelOptions.seriesNames = flags;
    g.graph->labelOptions.maxNameWidth = 1000;
    g.graph->labelOptions.maxNameHeight = 250;
    g.graph->look.type.nRiserLayout = layout;
  }
  // One item's call, with the item's box as both anchors.
  KxResult item(LegendGraph& g, uint16_t series, uint16_t group, uint32_t direction = 1) {
    // The box spans 100 to 200 across and 300 to 500 in height; the expected positions below are
    // worked out from these numbers.
    return DoSeriesLabelsOnChart(g.graph.get(), device.env(), &g.acc(), direction, 100, 200, 300, 500, 100,
                                 200, 300, 500, series, group, group);
  }
  std::vector<RecordedCall> labels() const { return device.callsTo("drawLabel"); }
};

TEST_F(SeriesNames, EachEndOfASeriesIsNamedByTheCallOfItsGroup) {
  struct Case {
    uint16_t flags;
    uint16_t group;
    size_t count;
    int16_t left;  // of the first label drawn
  };
  // A start name ends 230 before the box, so its left is 100 - 1000 - 230 = -1130; an end name
  // begins 230 after it, at 430. Group 1 draws nothing even with both flags.
  const Case cases[] = {
      {kFirst, 0, 1, 100 - 1000 - 230},
      {kFirst, 2, 0, 0},
      {kLast, 2, 1, 200 + 230},
      {kLast, 0, 0, 0},
      {kFirst | kLast, 1, 0, 0},
      {kFirst | kLast, 0, 1, 100 - 1000 - 230},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    LegendGraph g(KX_TYPE_BARS, threeByThree());
    name(g, c.flags);
    // The device serves every case and keeps its recorded calls, so without this the labels of
    // earlier cases would be counted again.
    device.calls.clear();
    EXPECT_EQ(item(g, 1, c.group), E00_OK);
    const auto drawn = labels();
    ASSERT_EQ(drawn.size(), c.count) << c.flags << " " << c.group;
    if (c.count == 0) continue;
    EXPECT_EQ(drawn[0].text, "S1");
    EXPECT_EQ(drawn[0].object, KX_OBJ_SERIES_LABEL);
    EXPECT_EQ(drawn[0].series, 1);
    EXPECT_EQ(drawn[0].group, int16_t(c.group));
    EXPECT_EQ(drawn[0].points.at(0).x, c.left);
    // Centred on the item's height, two units low: (300 + 500) / 2 + 125 - 2.
    EXPECT_EQ(drawn[0].points.at(0).y, 523);
  }
}

TEST_F(SeriesNames, OneGroupGetsBothNamesFromOneCallAndSideBySideNone) {
  // With a single group, group 0 is both the first and the last, so its one call draws the start
  // name and then the end name.
  LegendGraph one(KX_TYPE_BARS, Rows(2, std::vector<double>{1}));
  name(one, kFirst | kLast, KX_LAYOUT_ABSOLUTE);
  EXPECT_EQ(item(one, 0, 0), E00_OK);
  ASSERT_EQ(labels().size(), 2u);
  // The end label records where it was placed.
  EXPECT_TRUE(labels()[0].extra.empty());
  EXPECT_EQ(labels()[1].extra.size(), sizeof(LabelPlacement));

  LegendGraph sideBySide(KX_TYPE_BARS, threeByThree());
  name(sideBySide, kFirst | kLast, KX_LAYOUT_SIDE_BY_SIDE);
  // Drops the two labels of the first graph, which would otherwise make the check for none fail.
  device.calls.clear();
  EXPECT_EQ(item(sideBySide, 0, 0), E00_OK);
  EXPECT_TRUE(labels().empty());
}

TEST_F(SeriesNames, ReversedGroupsSwapTheEnds) {
  LegendGraph g(KX_TYPE_BARS, threeByThree());
  name(g, kFirst);
  g.graph->dataLook.groupsReversed = 1;
  g.rebind();
  EXPECT_EQ(item(g, 0, 0), E00_OK);
  EXPECT_TRUE(labels().empty());
  EXPECT_EQ(item(g, 0, 2), E00_OK);
  ASSERT_EQ(labels().size(), 1u);
  // Only the start name was asked for, yet it lands at 430, because group 2 now begins the series
  // while its item still lies at the far end.
  EXPECT_EQ(labels()[0].points.at(0).x, 200 + 230);  // the end box
}

TEST_F(SeriesNames, UpTheChartNamesGoAboveAndBelowAtTheirMeasuredSize) {
  LegendGraph one(KX_TYPE_BARS, Rows(1, std::vector<double>{1}));
  name(one, kFirst | kLast);
  // Each character measures 100 by 250, so the name's width comes from its text and not from the
  // stored 1000.
  device.measureTextInVirtualUnits(100, 250);
  EXPECT_EQ(item(one, 0, 0, 0), E00_OK);
  const auto drawn = labels();
  ASSERT_EQ(drawn.size(), 2u);
  // "S0" is 200 wide: centred on 150 with 2 either side; 200 above the start, 200 below the end.
  EXPECT_EQ(drawn[0].points.at(0).x, 150 - 100 - 2);
  EXPECT_EQ(drawn[0].points.at(0).y, 300 + 202 + 250);
  EXPECT_EQ(drawn[1].points.at(0).y, 500 - 200);
}

TEST_F(SeriesNames, TheAbsoluteSeriesIsNamedAndTheCurrentOneKept) {
  LegendGraph g(KX_TYPE_BARS, threeByThree());
  name(g, kFirst);
  g.setSeriesWord(KX_ATTR_SERIES_HIDDEN, 0, 1);
  g.rebind();
  ASSERT_EQ(selectSeries(g.acc(), VisibleSeries(0)), E00_OK);  // series 1
  // Hiding series 0 leaves two visible ones, so 2 can only be meant as an absolute number here.
  EXPECT_EQ(item(g, 2, 0), E00_OK);
  ASSERT_EQ(labels().size(), 1u);
  EXPECT_EQ(labels()[0].text, "S2");
  EXPECT_EQ(labels()[0].series, 2);
  // Naming series 2 must leave the accessor on series 1, as selected above.
  EXPECT_EQ(g.acc().series.value(), 1);
}

}  // namespace
}  // namespace kx::test
