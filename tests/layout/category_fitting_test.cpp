// How the automatic layout fits category labels across a chart, as far as the process's permissions allow.
#include "data/access/look_arrays.h"
#include "kxsdk/library.h"
#include "legend/legend_fixture.h"

namespace kx::test {
namespace {

// The label permissions belong to the process, not to a graph, so the destructor puts them back
// after each test; otherwise a fixed orientation or a refused trial would carry over into the next
// one. The device is new for each test, so a changed line height needs no such care.
struct CategoryFitting : ::testing::Test {
  UnitDevice device;
  ~CategoryFitting() override { PDE_SetGroupLabelPermissionsEx(1, 1, 1, 1, 1, 1, 0, 0); }

  // One series of `groups` groups labelled with 11 characters and no space: 1100 wide, 250 high.
  static void label(LegendGraph& g, int groups) {
    for (int k = 0; k < groups; ++k) {
      char text[32];
      // Two digits keep the text at 11 characters only up to group 99; a longer number would widen
      // the label beyond the 1100 that the tests count on.
      snprintf(text, sizeof text, "Groupname%02d", k);
      SetGraphGroupsLabel(g.graph.get(), int16_t(k), text);
    }
  }
};

TEST_F(CategoryFitting, EachTrialInTurnAsThePermissionsAllow) {
  // Filled by position in the table below, in the order in which the setter takes its arguments.
  struct Permissions {
    uint16_t rotate45, rotate90, stagger, skip, truncate, wrap;
  };
  struct Case {
    const char* name;
    int groups;
    Permissions allowed;
    uint16_t orientation;
    int16_t staggerRows;
    LabelLayout layout;
    // The expected label step, 0 where no label is skipped; `allowed.skip` is the permission for
    // it.
    int16_t skip;
  };
  // Ten labels need 10 x 1100 = 11000 in one row, 40 need 44000, which two rows or a step of 2
  // bring down to 22000. Each later row withdraws the answer of the one before: staggering is
  // taken before a turn by 45, that before a turn by 90, and skipping only when all three are
  // refused. With nothing allowed, the crowded labels stay plain.
  const Case cases[] = {
      {"plain", 10, {1, 1, 1, 1, 1, 1}, 0, 0, LabelLayout::plain, 0},
      {"staggered", 40, {1, 1, 1, 1, 1, 1}, 0, 2, LabelLayout::plain, 0},
      {"turned by 45", 40, {1, 1, 0, 1, 1, 1}, KX_TEXT_TURNED_45, 0, LabelLayout::plain, 0},
      {"turned by 90", 40, {0, 1, 0, 1, 1, 1}, KX_TEXT_TURNED_90, 0, LabelLayout::plain, 0},
      {"skipped", 40, {0, 0, 0, 1, 0, 0}, 0, 0, LabelLayout::manualStep, 2},
      {"nothing allowed", 40, {0, 0, 0, 0, 0, 0}, 0, 0, LabelLayout::plain, 0},
  };
  for (const Case& c : cases) {
    const Permissions& p = c.allowed;
    PDE_SetGroupLabelPermissions(p.rotate45, p.rotate90, p.stagger, p.skip, p.truncate, p.wrap);
    // A new graph for each case, since the layout writes its answer into the look and the next
    // case would start from it.
    LegendGraph g(KX_TYPE_BARS, Rows(1, std::vector<double>(size_t(c.groups), 1.0)));
    label(g, c.groups);
    Graph& graph = *g.graph;
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_X_LABELS, 0), E00_OK) << c.name;
    const AxisRecord& axis = graph.look.axisOrd;
    EXPECT_EQ(graph.look.fonts.fntCategoryLabel.orientation, c.orientation) << c.name;
    EXPECT_EQ(axis.staggerRows, c.staggerRows) << c.name;
    EXPECT_EQ(axis.nLabelLayout, c.layout) << c.name;
    EXPECT_EQ(axis.nLabelStep, c.skip) << c.name;
    // The labels get their room below the frame.
    EXPECT_GT(graph.look.boxPlotFrame.bottom, -15500 + 250) << c.name;
  }
}

TEST_F(CategoryFitting, AFixedOrientationKeepsTheLabelsAsTheyAre) {
  // The last argument fixes the orientation. All six trials stay allowed, so 40 labels would
  // otherwise be staggered in two rows and not turned, as in the table above.
  PDE_SetGroupLabelPermissionsEx(1, 1, 1, 1, 1, 1, 0, 1);
  LegendGraph g(KX_TYPE_BARS, Rows(1, std::vector<double>(40, 1.0)));
  label(g, 40);
  Graph& graph = *g.graph;
  graph.look.fonts.fntCategoryLabel.orientation = KX_TEXT_TURNED_90;
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_X_LABELS, 0), E00_OK);
  EXPECT_EQ(graph.look.fonts.fntCategoryLabel.orientation, KX_TEXT_TURNED_90);
  EXPECT_EQ(graph.look.axisOrd.staggerRows, 0);
}

// Two levels of labels: the group's number over its half of the year.
int16_t twoLevels(uint16_t group, GroupLevelInfo* record, void*, void*) {
  *record = {};
  snprintf(record->levels[0].text, sizeof record->levels[0].text, "G%u", unsigned(group));
  // Groups 0 and 1 fall under H1, 2 and 3 under H2.
  snprintf(record->levels[1].text, sizeof record->levels[1].text, "%s", group < 2 ? "H1" : "H2");
  return 1;
}

TEST_F(CategoryFitting, NestedLabelsStartFromOnePlainRow) {
  LegendGraph g(KX_TYPE_BARS, Rows(1, std::vector<double>(4, 1.0)));
  Graph& graph = *g.graph;
  graph.storage.info.levelInfo = twoLevels;
  // Matches the two level texts that the callback writes.
  graph.storage.info.levelCount = 2;
  // What an earlier layout of single-level labels may have left.
  AxisRecord& axis = graph.look.axisOrd;
  // None of these three is the plain value, so each check below fails if the layout leaves its
  // field alone.
  axis.nLabelLayout = LabelLayout::manualStep;
  axis.nLabelStep = 5;
  axis.staggerRows = 2;
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_X_LABELS, 0), E00_OK);
  EXPECT_EQ(axis.nLabelLayout, LabelLayout::plain);
  EXPECT_EQ(axis.nLabelStep, 0);
  EXPECT_EQ(axis.staggerRows, 0);
}

TEST_F(CategoryFitting, GroupLabelsAreMeasuredOnTheDevice) {
  LegendGraph g(KX_TYPE_BARS, Rows(1, std::vector<double>(30, 1.0)));
  label(g, 30);
  // Set after `label`, which would overwrite it. Its 24 characters at 100 each give the width of
  // 2400.
  SetGraphGroupsLabel(g.graph.get(), 29, "A much longer group name");  // past the 26th, but longer
  uint16_t width = 32000;
  int16_t height = 0;
  MeasureGroupLabelsDevice(g.graph.get(), device.env(), &g.acc(), &width, &height, 1, 0);
  EXPECT_EQ(width, 2400);
  EXPECT_EQ(height, 250);
  // Without labels the answer is still at least one pixel.
  LegendGraph none(KX_TYPE_BARS, Rows{});
  // Width and height still hold 2400 and 250 here, so the answers of 1 show that both are written
  // even without groups.
  MeasureGroupLabelsDevice(none.graph.get(), device.env(), &none.acc(), &width, &height, 0, 0);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
}

TEST_F(CategoryFitting, NestedLabelFontsGrowLevelByLevelWhenEachHasItsOwn) {
  LegendGraph g(KX_TYPE_BARS, Rows(1, std::vector<double>(4, 1.0)));
  Graph& graph = *g.graph;
  graph.storage.info.levelCount = 3;
  // Comes after the level count is set and before any sizing, as the loop reads the fonts of three
  // levels.
  ASSERT_EQ(BindMDLabelFonts(graph), E00_OK);
  for (const uint32_t flags : {0u, LevelAxisLook::kFontPerLevel}) {
    graph.levelAxis.flags = flags;
    SetMDLevelFontSizes(device.env(), &graph, 1000);
    const auto& fonts = graph.levelAxis.fonts;
    ASSERT_GE(fonts.size(), 3u);
    EXPECT_EQ(fonts[0]->pointSize, 1000);
    // With a font per level each is 1.2 times the one before: 1000, 1200, 1440. Without the flag
    // all levels share the base size.
    EXPECT_EQ(fonts[1]->pointSize, flags ? 1200 : 1000);
    EXPECT_EQ(fonts[2]->pointSize, flags ? 1440 : 1000);
  }
}

TEST_F(CategoryFitting, BesideAHorizontalChartOnlyCrowdedLabelsAreSkipped) {
  // Labels 3500 high, in slots of about 2400: more than 12 groups are skipped.
  device.lineHeight = 3500;
  // The two sides of the limit. Twelve slots are only about 2600 high, still less than a label's
  // 3500, yet nothing is skipped: the number of groups decides too.
  for (const int groups : {13, 12}) {
    LegendGraph g(KX_TYPE_H_BARS, Rows(1, std::vector<double>(size_t(groups), 1.0)));
    label(g, groups);
    Graph& graph = *g.graph;
    graph.look.titles.x.show = 0;  // else its turned text takes room first
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_X_LABELS, 0), E00_OK);
    const AxisRecord& axis = graph.look.axisOrd;
    EXPECT_EQ(axis.nLabelLayout, groups > 12 ? LabelLayout::manualStep : LabelLayout::plain) << groups;
    // The same for both counts: skipping labels does not narrow the room kept for their width.
    EXPECT_EQ(axis.nLabelStep, groups > 12 ? 2 : 0) << groups;
    // The labels' width and a margin stand left of the frame.
    EXPECT_EQ(graph.look.boxPlotFrame.left, graph.layout.superFrame.left + 1100 + 400) << groups;
  }
}

}  // namespace
}  // namespace kx::test
