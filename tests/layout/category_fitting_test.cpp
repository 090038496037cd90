// How the automatic layout fits category labels across a chart, as far as the process's permissions allow.
#include "kxsdk/library.h"
#include "legend/legend_fixture.h"

namespace kx::test {
namespace {

struct CategoryFitting : ::testing::Test {
  UnitDevice device;
  ~CategoryFitting() override { PDE_SetGroupLabelPermissionsEx(1, 1, 1, 1, 1, 1, 0, 0); }

  // One series of `groups` groups labelled with 11 characters and no space: 1100 wide, 250 high.
  static void label(LegendGraph& g, int groups) {
    for (int k = 0; k < groups; ++k) {
      char text[32];
      snprintf(text, sizeof text, "Groupname%02d", k);
      SetGraphGroupsLabel(g.graph.get(), int16_t(k), text);
    }
  }
};

TEST_F(CategoryFitting, EachTrialInTurnAsThePermissionsAllow) {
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
    int16_t skip;
  };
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
  PDE_SetGroupLabelPermissionsEx(1, 1, 1, 1, 1, 1, 0, 1);
  LegendGraph g(KX_TYPE_BARS, Rows(1, std::vector<double>(40, 1.0)));
  label(g, 40);
  Graph& graph = *g.graph;
  graph.look.fonts.fntCategoryLabel.orientation = KX_TEXT_TURNED_90;
  ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_X_LABELS, 0), E00_OK);
  EXPECT_EQ(graph.look.fonts.fntCategoryLabel.orientation, KX_TEXT_TURNED_90);
  EXPECT_EQ(graph.look.axisOrd.staggerRows, 0);
}

TEST_F(CategoryFitting, BesideAHorizontalChartOnlyCrowdedLabelsAreSkipped) {
  // Labels 3500 high, in slots of about 2400: more than 12 groups are skipped.
  device.lineHeight = 3500;
  for (const int groups : {13, 12}) {
    LegendGraph g(KX_TYPE_H_BARS, Rows(1, std::vector<double>(size_t(groups), 1.0)));
    label(g, groups);
    Graph& graph = *g.graph;
    graph.look.titles.x.show = 0;  // else its turned text takes room first
    ASSERT_EQ(PlaceDefaultElements(device.env(), &graph, PDE_X_LABELS, 0), E00_OK);
    const AxisRecord& axis = graph.look.axisOrd;
    EXPECT_EQ(axis.nLabelLayout, groups > 12 ? LabelLayout::manualStep : LabelLayout::plain) << groups;
    EXPECT_EQ(axis.nLabelStep, groups > 12 ? 2 : 0) << groups;
    // The labels' width and a margin stand left of the frame.
    EXPECT_EQ(graph.look.boxPlotFrame.left, graph.layout.superFrame.left + 1100 + 400) << groups;
  }
}

}  // namespace
}  // namespace kx::test
