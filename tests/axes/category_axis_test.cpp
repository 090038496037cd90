// The grid lines of a category axis, from label lists laid out as the builders lay them out.
#include <gtest/gtest.h>

#include <vector>

#include "axes/category_axis.h"
#include "data/chart_data.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using Places = std::vector<int>;

class CategoryGrid : public ::testing::Test {
 protected:
  // A chart of `groups` groups with one series.
  void groups(int n) {
    chart = testing::pushedGraph(KX_TYPE_BARS, {std::vector<double>(n, 1.0)});
    bound.emplace(*chart);
    axis = &chart->look.axisOrd;
    axis->major.style = GridStyle::line;
    axis->minor.style = GridStyle::line;
    axis->super.style = GridStyle::line;
  }

  // The lines drawn with a grid record, by place along the axis.
  Places linesOf(const GridLineRecord& grid, bool vertical = false) const {
    Places at;
    for (const auto& call : device.callsTo("drawLine"))
      if (!call.detected && call.object == grid.objectId)
        at.push_back(vertical ? call.points[0].y : call.points[0].x);
    return at;
  }

  // Draws the grid of a list with these positions; the label count is what the axis drawers store.
  KxResult draw(const std::vector<int16_t>& positions, int32_t orientation = 0, int16_t length = 900,
                const uint16_t* edgeLabels = nullptr) {
    ScaleLabels* list = CreateScaleLabels(static_cast<int16_t>(positions.size()));
    for (size_t i = 0; i < positions.size(); ++i) list->positions[i] = positions[i];
    axis->nMajor = static_cast<int16_t>(positions.size() - 1);
    const KxResult r = DoOrdGridLines(edgeLabels, device.env(), chart.get(), bound->acc.get(), axis, list, 0,
                                      orientation, 1, 0, 500, 0, length);
    DestroyScaleLabels(list);
    return r;
  }

  test::RecordingDevice device;
  testing::GraphHandle chart;
  std::optional<testing::Bound> bound;
  AxisRecord* axis = nullptr;
};

TEST_F(CategoryGrid, MajorLinesStandAtTheCategoriesButNotAtTheAxisStart) {
  groups(10);
  axis->wFlags = kShowMajorGrid;
  axis->spacingMode = CategorySpacing::edgeToEdge;
  ASSERT_EQ(draw({0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}), 0);
  EXPECT_EQ(linesOf(axis->major), (Places{100, 200, 300, 400, 500, 600, 700, 800, 900}));
}

TEST_F(CategoryGrid, PlacementsEdgesAndSuperLines) {
  groups(4);
  const std::vector<int16_t> centred{100, 300, 500, 700, 900};  // 4 groups on 800.
  struct Case {
    const char* name;
    uint32_t flags;
    GridPlacement placement;
    int16_t superInterval;
    std::vector<uint16_t> edges;  // Empty for none given.
    Places major, super;
  };
  const Case cases[] = {
      {"at", kShowMajorGrid, GridPlacement::atCategories, 0, {}, {100, 300, 500, 700}, {}},
      {"between", kShowMajorGrid, GridPlacement::betweenCategories, 0, {}, {200, 400, 600}, {}},
      {"first hidden", kShowMajorGrid, GridPlacement::automatic, 0, {0, 1}, {300, 500, 700}, {}},
      {"last hidden", kShowMajorGrid, GridPlacement::automatic, 0, {1, 0}, {100, 300, 500}, {}},
      {"every other", kShowMajorGrid | kShowSuperGrid, GridPlacement::automatic, 1, {}, {}, {300, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.calls.clear();
    axis->wFlags = c.flags;
    axis->majorPlacement = c.placement;
    axis->superInterval = c.superInterval;
    ASSERT_EQ(draw(centred, 0, 800, c.edges.empty() ? nullptr : c.edges.data()), 0);
    EXPECT_EQ(linesOf(axis->major), c.major);
    EXPECT_EQ(linesOf(axis->super), c.super);
  }
}

TEST_F(CategoryGrid, MinorLinesSpreadBetweenMajorLinesSkipEveryFourth) {
  groups(4);
  axis->wFlags = kShowMajorGrid | kShowMinorGrid;
  axis->nMinor = 3;
  axis->minorPlacement = GridPlacement::automatic;
  ASSERT_EQ(draw({100, 200, 300, 400, 500}, 0, 400), 0);
  EXPECT_EQ(linesOf(axis->major), (Places{100, 200, 300, 400}));
  // Down from the first major line to above 1, then up while below 4 pitches and the length.
  EXPECT_EQ(linesOf(axis->minor), (Places{75, 50, 25, 125, 150, 175, 225, 250, 275, 325, 350, 375}));
}

TEST_F(CategoryGrid, ASingleLabelTakesItsPitchFromTheAxisOnAVerticalAxis) {
  // Four groups on 800 with every fourth labelled: one label, the first category, at the top.
  groups(4);
  axis->wFlags = kShowMinorGrid;
  axis->nLabelLayout = LabelLayout::manualStep;
  axis->nLabelStep = 4;
  axis->nMinor = 1;
  axis->minorPlacement = GridPlacement::atCategories;
  // The label mirrored to 700; the position after it is the builder's next one, not mirrored.
  ASSERT_EQ(draw({700, 900}, 1, 800), 0);
  EXPECT_EQ(linesOf(axis->minor, true), (Places{700, 500, 300, 100}));
}

TEST_F(CategoryGrid, StartDropsCountAsTheBuilderClampsThem) {
  groups(6);
  axis->wFlags = kShowMajorGrid;
  axis->nLabelLayout = LabelLayout::manualStep;
  axis->nLabelStep = 2;
  // A start drop as large as the step is reset to 0 by the builder: groups 0, 2 and 4 are labelled.
  axis->nSkipFirst = 2;
  ASSERT_EQ(draw({50, 250, 450, 650}, 0, 600), 0);
  EXPECT_EQ(linesOf(axis->major), (Places{50, 250, 450}));

  // A start drop of 1 under step 3 labels groups 1 and 4, and the grid follows them.
  device.calls.clear();
  axis->nLabelStep = 3;
  axis->nSkipFirst = 1;
  ASSERT_EQ(draw({150, 450, 750}, 0, 600), 0);
  EXPECT_EQ(linesOf(axis->major), (Places{150, 450}));
}

TEST_F(CategoryGrid, OneCategoryHasNoGridAndAFailureStopsTheLines) {
  groups(1);
  axis->wFlags = kShowMajorGrid;
  ASSERT_EQ(draw({450, 900}), 0);
  EXPECT_TRUE(device.callsTo("drawLine").empty());

  groups(5);
  axis->wFlags = kShowMajorGrid;
  device.drawAnswer = E00_RANGE_ERROR;
  EXPECT_EQ(draw({90, 270, 450, 630, 810, 990}), E00_RANGE_ERROR);
  EXPECT_EQ(linesOf(axis->major), (Places{90}));
}

}  // namespace
}  // namespace kx
