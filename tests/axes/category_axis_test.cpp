// The grid lines of a category axis, from label lists laid out as the builders lay them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "axes/category_axis.h"
#include "data/chart_data.h"
#include "draw/text_sizes.h"
#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "kxsdk/axes.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/geometry.h"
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

TEST_F(CategoryGrid, SpreadMinorLinesCloserThanOneUnitAreLeftOut) {
  groups(4);
  axis->wFlags = kShowMajorGrid | kShowMinorGrid;
  axis->minorPlacement = GridPlacement::automatic;
  struct Case {
    int16_t count;
    size_t minors;
  };
  // Major lines 100 apart. 99 minor lines a unit apart: 98 below the first major line (above 1), and 297
  // above it below 400 but for those at 200 and 300. One more brings them closer than a unit.
  const Case cases[] = {{3, 12}, {99, 98 + 297}, {100, 0}, {32767, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    device.calls.clear();
    axis->nMinor = c.count;
    ASSERT_EQ(draw({100, 200, 300, 400, 500}, 0, 400), 0);
    EXPECT_EQ(linesOf(axis->major), (Places{100, 200, 300, 400}));
    EXPECT_EQ(linesOf(axis->minor).size(), c.minors);
  }
}

TEST_F(CategoryGrid, SpreadMinorLinesOfAVerticalAxisEnd) {
  // Positions fall down a vertical axis: the gap between the first two major lines is taken as a distance.
  groups(4);
  axis->wFlags = kShowMajorGrid | kShowMinorGrid;
  axis->nMinor = 1;
  axis->minorPlacement = GridPlacement::automatic;
  ASSERT_EQ(draw({350, 250, 150, 50, -50}, 1, 400), 0);
  EXPECT_EQ(linesOf(axis->major, true), (Places{350, 250, 150, 50}));
  // Down from the first (top) major line while above 1; up from it nothing lies below the length.
  EXPECT_EQ(linesOf(axis->minor, true), (Places{300, 200, 100}));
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

namespace kx {
namespace {

// Whole category axes: labels built from the graph's groups and drawn beside the plot.
class CategoryAxis : public ::testing::Test {
 protected:
  CategoryAxis() { device.measureTextInVirtualUnits(100, 200); }

  void groups(int n) {
    chart = testing::pushedGraph(KX_TYPE_BARS, {std::vector<double>(n, 1.0)});
    for (int g = 0; g < n; ++g)
      SetGraphGroupsLabel(chart.get(), int16_t(g), ("G" + std::to_string(g)).c_str());
    bound.emplace(*chart);
    axis = &chart->look.axisOrd;
  }

  void set(uint16_t code, int16_t value) {
    ASSERT_EQ(SetGraphAttr(chart.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, code, &value), 1)
        << code;
  }

  KxResult labels(int32_t orientation = 0) {
    Box box = plot;
    return DoOrdLabels(nullptr, device.env(), chart.get(), bound->acc.get(), axis, &box, 0, orientation, 0);
  }
  KxResult lines(int32_t orientation = 0) {
    Box box = plot;
    return DoOrdAxis(nullptr, device.env(), chart.get(), bound->acc.get(), axis, &box, 0, orientation, 0);
  }

  struct Drawn {
    std::string text;
    uint16_t object;
    Point anchor;  // Virtual units.
  };
  std::vector<Drawn> drawnLabels() const {
    std::vector<Drawn> out;
    for (const auto& call : device.callsTo("drawLabel")) {
      if (call.detected) continue;
      LabelPlacement placement{};
      if (call.extra.size() == sizeof placement) std::memcpy(&placement, call.extra.data(), sizeof placement);
      dvPoint(device.env(), &placement.anchor);
      out.push_back({call.text, call.object, placement.anchor});
    }
    return out;
  }

  test::RecordingDevice device;
  testing::GraphHandle chart;
  std::optional<testing::Bound> bound;
  AxisRecord* axis = nullptr;
  Box plot{-8000, 8000, 8000, -8000};
};

TEST_F(CategoryAxis, LabelsAreCentredOnTheirGroupsAndTheFirstIsOnTopOfAVerticalAxis) {
  groups(4);
  ASSERT_EQ(labels(), 0);
  auto drawn = drawnLabels();
  ASSERT_EQ(drawn.size(), 4u);
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(drawn[g].text, "G" + std::to_string(g));
    EXPECT_NEAR(drawn[g].anchor.x, -8000 + (g + 0.5) / 4 * 16000, 2);
  }
  device.calls.clear();
  ASSERT_EQ(labels(1), 0);
  drawn = drawnLabels();
  ASSERT_EQ(drawn.size(), 4u);
  for (int g = 0; g < 4; ++g) EXPECT_NEAR(drawn[g].anchor.y, 8000 - (g + 0.5) / 4 * 16000, 2);
  EXPECT_EQ(axis->nMajor, 4) << "the label count is stored";
}

TEST_F(CategoryAxis, HowManyLabelsAreDrawn) {
  struct Case {
    int groups;
    int16_t layout, skip, endDrop;
    size_t labels;
  };
  const Case cases[] = {
      {256, 1, 0, 0, 0},    // 256 labels or more: none.
      {256, 2, 10, 0, 26},  // Every tenth of 256.
      {10, 2, 0, 3, 7},     // The last three left out.
      {10, 2, 2, 3, 4},     // 0, 2, 4 and 6: below 10 - 3.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.groups << " groups, layout " << c.layout << " skip " << c.skip
                                      << " drop " << c.endDrop);
    groups(c.groups);
    set(KX_ATTR_CATEGORY_LABEL_LAYOUT, c.layout);
    set(KX_ATTR_CATEGORY_LABEL_SKIP, c.skip);
    set(KX_ATTR_CATEGORY_LABEL_DROP_END, c.endDrop);
    device.calls.clear();
    ASSERT_EQ(labels(), 0);
    EXPECT_EQ(drawnLabels().size(), c.labels);
  }
}

TEST_F(CategoryAxis, TooManyLabelsLeaveOnlyTheAxisLines) {
  groups(256);
  axis->major.style = GridStyle::line;
  axis->side = AxisSide::both;
  ASSERT_EQ(lines(), 0);
  const auto drawn = device.callsTo("drawLine");
  ASSERT_EQ(std::count_if(drawn.begin(), drawn.end(), [](auto& c) { return !c.detected; }), 2);
  EXPECT_EQ(drawn.front().object, axis->idAxisLine);
}

TEST_F(CategoryAxis, BothSidesDrawTwoRowsTheSecondAsTheSecondAxissLabels) {
  groups(3);
  axis->side = AxisSide::both;
  ASSERT_EQ(labels(), 0);
  const auto drawn = drawnLabels();
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0].object, KX_OBJ_CATEGORY_LABEL);
  EXPECT_EQ(drawn[3].object, KX_OBJ_CATEGORY2_LABEL);
  EXPECT_LT(drawn[0].anchor.y, plot.bottom);
  EXPECT_GT(drawn[3].anchor.y, plot.top);
  EXPECT_EQ(axis->idLabels, KX_OBJ_CATEGORY_LABEL);
}

TEST_F(CategoryAxis, AnAutomaticSkipIsStoredBeforeTheLabelsAreDrawn) {
  groups(40);
  for (int g = 0; g < 40; ++g) SetGraphGroupsLabel(chart.get(), int16_t(g), "a long label of a group");
  set(KX_ATTR_CATEGORY_LABEL_LAYOUT, 3);
  ASSERT_EQ(labels(), 0);
  EXPECT_GT(axis->nLabelStep, 1);
  const size_t drawn = drawnLabels().size();
  EXPECT_EQ(drawn, size_t((40 + axis->nLabelStep - 1) / axis->nLabelStep));
}

TEST_F(CategoryAxis, TextsMeasuredTheSameWayAreMeasuredOnceAndDrawnAlike) {
  groups(12);
  for (int g = 0; g < 12; ++g)
    SetGraphGroupsLabel(chart.get(), int16_t(g), std::string(size_t(2 + g % 5), char('a' + g)).c_str());
  set(KX_ATTR_CATEGORY_LABEL_LAYOUT, 3);
  axis->side = AxisSide::both;
  const auto run = [&](bool reuse) {
    device.calls.clear();
    axis->pFont->size = 300;
    // A store that keeps nothing, put in place first, leaves every measurement to the device.
    std::optional<TextSizeScope> afresh;
    if (!reuse) afresh.emplace(device.env(), 0);
    EXPECT_EQ(labels(), 0);
    return device.calls;
  };
  const std::vector<test::RecordedCall> measuredAfresh = run(false), reused = run(true);
  const auto measurements = [](const std::vector<test::RecordedCall>& calls) {
    return std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.slot == "get2DTextSize"; });
  };
  // What reaches the device, but for measuring and choosing fonts, is the same call for call.
  const auto drawn = [](const std::vector<test::RecordedCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.slot == "get2DTextSize" || c.slot == "setFont") continue;
      std::ostringstream line;
      line << c.slot << c.detected << ' ' << c.object << ' ' << c.series << ' ' << c.group << ' ' << c.text
           << ' ' << c.fontSize << ' ' << c.number;
      for (const Point& p : c.points) line << ' ' << p;
      for (uint8_t b : c.extra) line << ' ' << int(b);
      out.push_back(line.str());
    }
    return out;
  };
  const auto labelsDrawn = std::count_if(reused.begin(), reused.end(),
                                         [](auto& c) { return c.slot == "drawLabel" && !c.detected; });
  ASSERT_EQ(labelsDrawn, 2 * (12 + axis->nLabelStep - 1) / axis->nLabelStep);
  EXPECT_EQ(drawn(reused), drawn(measuredAfresh));
  // The far side's labels at least are not measured again.
  EXPECT_LE(measurements(reused) + labelsDrawn / 2, measurements(measuredAfresh))
      << measurements(reused) << " of " << measurements(measuredAfresh);

  // In one drawing the grid's automatic skip has measured every label as the labels' skip does.
  const TextSizeScope drawing(device.env());
  device.calls.clear();
  axis->pFont->size = 300;
  ASSERT_EQ(lines(), 0);
  const auto skipMeasurements = measurements(device.calls);
  EXPECT_EQ(skipMeasurements, 12);
  const std::vector<test::RecordedCall> afterGrid = run(true);
  EXPECT_EQ(measurements(afterGrid), measurements(reused) - skipMeasurements);
  EXPECT_EQ(drawn(afterGrid), drawn(reused));
}

TEST_F(CategoryAxis, AHistogramLabelsItsCategoryAxisWithTheXScale) {
  groups(4);
  testing::setType(*chart, KX_TYPE_HISTOGRAM);
  AxisRecord& x = chart->look.axisX;
  x.fScaleMin = 0, x.fScaleMax = 100, x.fMajorStep = 25, x.nMajor = 3;
  x.fFrom = 0, x.fTo = 100;
  ASSERT_EQ(labels(), 0);
  auto drawn = drawnLabels();
  ASSERT_EQ(drawn.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(drawn[i].text, std::to_string(25 * i));
    EXPECT_NEAR(drawn[i].anchor.x, -8000 + 4000 * i, 2);
  }
  EXPECT_EQ(axis->nMajor, 5);
  // Upright, the scale runs up from the bottom as a sideways histogram's bins do, not down as categories do.
  // Beside the axis the labels stand whole where their font's advances fit the room, whatever this device's
  // measure: at a size, not fitted, whose "100" fits it.
  device.calls.clear();
  axis->labelFit.autofit = 0;
  axis->pFont->size = 150;
  ASSERT_EQ(labels(1), 0);
  drawn = drawnLabels();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].text, "0");
  EXPECT_NEAR(drawn[0].anchor.y, -8000, 2);
  EXPECT_NEAR(drawn[4].anchor.y, 8000, 2);
}

TEST_F(CategoryAxis, AHiddenAxisDrawsNothing) {
  groups(4);
  axis->wFlags = 0;
  EXPECT_EQ(labels(), 0);
  EXPECT_EQ(lines(), 0);
  EXPECT_TRUE(device.calls.empty());
  Box box = plot;
  EXPECT_EQ(DoOrdAxis(nullptr, device.env(), chart.get(), nullptr, axis, &box, 0, 0, 0),
            E00_INVALID_NULL_ARG);
}

}  // namespace
}  // namespace kx
