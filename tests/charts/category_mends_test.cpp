// Category charts at their edges: empty data, odd segment sizes, paired graphs, insets and split axes.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "charts/category/staircase.h"
#include "charts/chart_fixture.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "support/recording_device.h"

inline bool operator==(Point16 a, Point16 b) { return a.x == b.x && a.y == b.y; }

namespace kx::test {
namespace {

constexpr uint16_t kBar = 286, kDataLine = 258, kDataMarker = 259;

using Drawer = KxResult (*)(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t, uint16_t);

// Called without a visible series or group, a drawer, flat or with the depth look, draws nothing and
// answers 0.
TEST(CategoryDrawers, DrawNothingWithoutVisibleSeriesOrGroups) {
  const Drawer drawers[] = {Bars2D, Lines2D, Area2D};
  for (const auto& [hideSeries, depth] : {std::pair{true, 0}, {false, 0}, {true, 1}, {false, 1}}) {
    for (const Drawer draw : drawers) {
      Chart chart(14, {{1, 2, 3}, {4, 5, 6}});
      chart.set(KX_ATTR_DEPTH_LOOK, static_cast<uint16_t>(depth));
      kx_FreeDevice(ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight));  // binds the group flags
      for (int16_t i = 0; i < 3; ++i)
        chart.set(hideSeries ? KX_ATTR_SERIES_HIDDEN : KX_ATTR_GROUP_HIDDEN, SeriesWordValue{i, 1});
      Graph& g = *chart.get();
      DataAccessor acc{};
      AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
      ASSERT_EQ(hideSeries ? AccSeriesCount(acc) : AccGroupsCount(acc), 0);
      RecordingDevice device;
      EXPECT_EQ(draw(device.env(), &g, &acc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom, 1),
                E00_OK);
      EXPECT_TRUE(device.calls.empty());
      AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
    }
  }
}

TEST(CategoryDrawers, RefuseNullArguments) {
  Chart chart(14, {{1, 2}});
  RecordingDevice device;
  for (const Drawer draw : {Bars2D, Lines2D, Area2D}) {
    EXPECT_EQ(draw(nullptr, chart.get(), nullptr, 0, 100, 100, 0, 1), E00_INVALID_NULL_ARG);
    EXPECT_EQ(draw(device.env(), nullptr, nullptr, 0, 100, 100, 0, 1), E00_INVALID_NULL_ARG);
  }
}

// An area chart of one group is drawn, and says so.
TEST(AreaChart, OneGroupAnswersSingleGroup) {
  for (const int16_t variant : {int16_t{0}, int16_t{7}}) {
    Chart chart(variant, {{3}, {4}});
    chart.hideLegend();
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_SINGLE_GROUP);
    EXPECT_EQ(drawing.of("drawPolygon", 256).size(), 2u);
  }
}

// Bars of 10 and 20 on a fixed scale 0..50 cut into pieces of a given size; a size that is no length
// leaves each bar whole.
struct Segments {
  double unit;
  size_t first, second;
};

class SegmentedBars : public ::testing::TestWithParam<Segments> {};

TEST_P(SegmentedBars, CutEachBarIntoPiecesOfTheUnit) {
  Chart chart(14, {{10, 20}});
  chart.hideLegend();
  chart.valueRange(0, 50);
  chart.set(KX_ATTR_BARS_SEGMENTED, uint16_t{1});
  chart.set(KX_ATTR_BAR_SEGMENT_VALUE_GIVEN, uint16_t{1});
  chart.set(KX_ATTR_BAR_SEGMENT_VALUE, GetParam().unit);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  size_t pieces[2] = {};
  for (const RecordedCall& call : drawing.of("drawRect", kBar))
    if (call.group >= 0 && call.group < 2) ++pieces[call.group];
  EXPECT_EQ(pieces[0], GetParam().first);
  EXPECT_EQ(pieces[1], GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Units, SegmentedBars,
                         ::testing::Values(Segments{5, 2, 4}, Segments{4, 3, 5}, Segments{-5, 2, 4},
                                           Segments{std::numeric_limits<double>::quiet_NaN(), 1, 1},
                                           Segments{std::numeric_limits<double>::infinity(), 1, 1},
                                           Segments{1e-9, 1, 1}));

// A line series of a bar chart casts no second line in the shadow layer.
TEST(BarChart, LineSeriesIsDrawnOnceWithShadows) {
  Chart chart(14, {{1, 2, 3}, {2, 3, 4}});
  chart.hideLegend();
  chart.set(KX_ATTR_SERIES_RISER_KIND, uint16_t{1}, KX_OBJ_DATA_ITEM, 1);
  chart.seriesLine(1, kBlue);
  chart.set(KX_ATTR_SHADOW_SHOWN, uint16_t{1});
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> lines = drawing.of("drawPolyline", kDataLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].series, 1);
  EXPECT_EQ(lines[0].points.size(), 3u);
  EXPECT_EQ(drawing.of("drawRect", kBar).size(), 3u) << "series 0's bars";
}

// Lipstick and overlapping-bars graphs have no depth look, and with one series no pair bar: their series
// stay flat lines.
struct Paired {
  uint16_t entry;
  int16_t series;
  int16_t depth;
};

class PairedGraphs : public ::testing::TestWithParam<Paired> {};

TEST_P(PairedGraphs, DrawFlatBars) {
  const Paired p = GetParam();
  std::vector<std::vector<double>> rows{{3, 1, 4}, {1, 5, 2}};
  rows.resize(static_cast<size_t>(p.series));
  Chart chart(14, rows);
  ASSERT_EQ(SetGraphPresetType(chart.get(), KX_PRESET_SPECIAL, p.entry), 1);
  chart.set(KX_ATTR_PLOT_FRAME_BOX, kFrame);
  chart.set(KX_ATTR_DEPTH_LOOK, p.depth);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawPolyline", kDataLine).size(), size_t(p.series));
  int pairBars = 0;
  for (const RecordedCall& call : drawing.of("drawRect", kBar)) pairBars += call.series == -1 ? 1 : 0;
  EXPECT_EQ(pairBars, p.entry == KX_ENTRY_LIPSTICK && p.series == 2 ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PairedGraphs,
                         ::testing::Values(Paired{KX_ENTRY_LIPSTICK, 2, 0}, Paired{KX_ENTRY_LIPSTICK, 2, 1},
                                           Paired{KX_ENTRY_LIPSTICK, 1, 0},
                                           Paired{KX_ENTRY_OVERLAPPING_BARS, 2, 1},
                                           Paired{KX_ENTRY_OVERLAPPING_BARS, 1, 0}));

// Segmented bars of an overlapping-bars graph take their slots as whole bars do.
TEST(PairedGraphs, SegmentedOverlappingBarsHaveTheirSlots) {
  Chart chart(14, {{10, 20}, {20, 40}});
  ASSERT_EQ(SetGraphPresetType(chart.get(), KX_PRESET_SPECIAL, KX_ENTRY_OVERLAPPING_BARS), 1);
  chart.set(KX_ATTR_PLOT_FRAME_BOX, kFrame);
  chart.hideLegend();
  chart.valueRange(0, 50);
  for (const int16_t s : {int16_t{0}, int16_t{1}})
    chart.set(KX_ATTR_SERIES_RISER_KIND, uint16_t{1}, KX_OBJ_DATA_ITEM, s);
  const Recorded whole(chart);
  chart.set(KX_ATTR_BARS_SEGMENTED, uint16_t{1});
  chart.set(KX_ATTR_BAR_SEGMENT_VALUE_GIVEN, uint16_t{1});
  chart.set(KX_ATTR_BAR_SEGMENT_VALUE, 5.0);
  const Recorded segmented(chart);
  EXPECT_EQ(segmented.result, E00_OK);
  const std::vector<RecordedCall> bars = whole.of("drawRect", kBar);
  ASSERT_EQ(bars.size(), 4u);
  for (const RecordedCall& bar : bars) {
    size_t pieces = 0;
    for (const RecordedCall& piece : segmented.of("drawRect", kBar)) {
      if (piece.series != bar.series || piece.group != bar.group) continue;
      ++pieces;
      EXPECT_EQ(std::min(piece.points[0].x, piece.points[1].x), std::min(bar.points[0].x, bar.points[1].x));
      EXPECT_EQ(std::max(piece.points[0].x, piece.points[1].x), std::max(bar.points[0].x, bar.points[1].x));
    }
    EXPECT_GE(pieces, 2u) << bar.series << "/" << bar.group;
  }
}

// The category inset narrows the category direction only: horizontal bars keep their lengths.
TEST(HorizontalBars, CategoryInsetLeavesTheValuesAlone) {
  std::vector<std::vector<RecordedCall>> bars;
  for (const int16_t inset : {int16_t{0}, int16_t{2000}}) {
    Chart chart(21, {{10, 20, 40}});
    chart.hideLegend();
    chart.valueRange(0, 50);
    chart.set(KX_ATTR_CATEGORY_INSET, inset);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    bars.push_back(drawing.of("drawRect", kBar));
  }
  ASSERT_EQ(bars[0].size(), 3u);
  ASSERT_EQ(bars[1].size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bars[1][i].points[0].x, bars[0][i].points[0].x);
    EXPECT_EQ(bars[1][i].points[1].x, bars[0][i].points[1].x);
    EXPECT_NE(bars[1][i].points[0].y, bars[0][i].points[0].y);
  }
}

// A split chart without dual axes plots a series given the third axis on the second.
TEST(SplitAxes, ThirdAxisSeriesIsDrawnOnTheSecond) {
  Chart chart(101, {{1, 2, 3}, {3, 2, 1}, {2, 2, 2}});
  chart.hideLegend();
  ASSERT_EQ(chart.set(KX_ATTR_SERIES_AXIS_BY_INDEX, SeriesWordValue{2, 2}), 1);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  int third = 0;
  for (const RecordedCall& call : drawing.of("drawRect", kBar)) third += call.series == 2 ? 1 : 0;
  EXPECT_EQ(third, 3);
}

// Far beyond a manual range, a riser drawn where its value falls stops at the edge of the coordinates
// instead of wrapping round to the other side; a line point there is no missing point.
TEST(OffScale, RisersSaturateInsteadOfWrapping) {
  for (const uint16_t mode : {uint16_t{2}, uint16_t{3}}) {
    // A frame above the middle, where 16 bits would wrap the far end round.
    Chart bars(14, {{5, 1e6, -1e6}});
    bars.set(KX_ATTR_PLOT_FRAME_BOX, Box{-12000, 9000, 12000, 2000});
    bars.hideLegend();
    bars.valueRange(0, 10);
    bars.set(KX_ATTR_Y1_OFF_SCALE_MODE, mode);
    const Recorded drawing(bars);
    EXPECT_EQ(drawing.result, E00_OK);
    const std::vector<RecordedCall> rects = drawing.of("drawRect", kBar);
    ASSERT_EQ(rects.size(), 3u);
    // Device rows run downwards: the high bar reaches above the base, the low one below it.
    const int32_t base = std::max(rects[0].points[0].y, rects[0].points[1].y);
    EXPECT_LT(std::min(rects[1].points[0].y, rects[1].points[1].y), base - 300) << mode;
    EXPECT_GT(std::max(rects[2].points[0].y, rects[2].points[1].y), base) << mode;

    // A frame whose bottom would put the far point on the missing mark.
    Chart line(28, {{5, 1e6, 5}});
    line.set(KX_ATTR_PLOT_FRAME_BOX, Box{-12000, 9000, 12000, 1});
    line.hideLegend();
    line.seriesLine(0, kBlue);
    line.valueRange(0, 10);
    line.set(KX_ATTR_Y1_OFF_SCALE_MODE, mode);
    const Recorded lines(line);
    const std::vector<RecordedCall> polylines = lines.of("drawPolyline", kDataLine);
    ASSERT_EQ(polylines.size(), 1u) << mode;
    EXPECT_EQ(polylines[0].points.size(), 3u);
  }
}

// The divider of a split chart runs across the plot where the first axis' band meets the second's.
TEST(SplitAxes, DividerStandsBetweenTheBands) {
  Chart chart(101, {{1, 2, 3}, {3, 2, 1}});
  chart.hideLegend();
  chart.set(KX_ATTR_Y_SPLIT_POSITION, int16_t{40});
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> dividers = drawing.of("drawLine", 261);
  ASSERT_EQ(dividers.size(), 1u);
  // Lines reach the device in virtual units, y upwards.
  EXPECT_EQ(dividers[0].points[0].y, dividers[0].points[1].y);
  EXPECT_NEAR(double(dividers[0].points[0].y - kFrame.bottom) / (kFrame.top - kFrame.bottom), 0.4, 0.01);
}

// A side-by-side line chart keeps a slot for each of its bar series, so no bar runs into the next group.
TEST(LineChart, SideBySideBarSeriesStayInTheirGroup) {
  Chart chart(28, {{3, 5, 2}, {4, 2, 5}, {1, 2, 3}});
  ASSERT_EQ(SetGraphPresetType(chart.get(), KX_PRESET_LINE, KX_ENTRY_SIDE_BY_SIDE), 1);
  chart.set(KX_ATTR_PLOT_FRAME_BOX, kFrame);
  chart.hideLegend();
  for (const int16_t s : {int16_t{0}, int16_t{1}})
    chart.set(KX_ATTR_SERIES_RISER_KIND, uint16_t{1}, KX_OBJ_DATA_ITEM, s);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> frames = drawing.of("drawRect", KX_OBJ_PLOT_FRAME);
  ASSERT_FALSE(frames.empty());
  const double left = std::min(frames[0].points[0].x, frames[0].points[1].x);
  const double width = std::abs(frames[0].points[1].x - frames[0].points[0].x);
  const std::vector<RecordedCall> bars = drawing.of("drawRect", kBar);
  ASSERT_EQ(bars.size(), 6u);
  for (const RecordedCall& bar : bars) {
    const double a = std::min(bar.points[0].x, bar.points[1].x),
                 b = std::max(bar.points[0].x, bar.points[1].x);
    EXPECT_GE(a, left + width * bar.group / 3 - 1) << bar.series << "/" << bar.group;
    EXPECT_LE(b, left + width * (bar.group + 1) / 3 + 1) << bar.series << "/" << bar.group;
  }
}

// Steps: treads along the category direction, each from half a group before its point; a run of one point
// has no step width.
TEST(Staircase, TreadsRunAlongTheCategories) {
  const Point2D run[] = {{0, 10}, {100, 20}, {200, 5}};
  Point2D out[staircaseCapacity(3)];
  ASSERT_EQ(buildStaircase(run, true, out), 6u);
  EXPECT_THAT(std::vector<Point2D>(out, out + 6),
              ::testing::ElementsAre(Point2D{-50, 10}, Point2D{50, 10}, Point2D{50, 20}, Point2D{150, 20},
                                     Point2D{150, 5}, Point2D{250, 5}));
  // Horizontal charts: the groups advance along y, downwards from the first on top.
  const Point2D across[] = {{10, 200}, {20, 100}, {5, 0}};
  ASSERT_EQ(buildStaircase(across, false, out), 6u);
  EXPECT_THAT(std::vector<Point2D>(out, out + 6),
              ::testing::ElementsAre(Point2D{10, 250}, Point2D{10, 150}, Point2D{20, 150}, Point2D{20, 50},
                                     Point2D{5, 50}, Point2D{5, -50}));
  EXPECT_EQ(buildStaircase(std::span(run, 1), true, out), 0u);
}

// Area spacing suits an area chart whose every series is an area, hidden ones included.
TEST(UseAreaSpacing, OnlyForPureAreaCharts) {
  struct Case {
    int16_t variant;
    int16_t lineSeries;  // given riser kind 1, or -1
    bool hideIt;
    int16_t expected;
  };
  const Case cases[] = {
      {0, -1, false, 1}, {7, -1, false, 1}, {0, 1, false, 0}, {0, 1, true, 0}, {14, -1, false, 0}};
  for (const Case& c : cases) {
    Chart chart(c.variant, {{1, 2, 3}, {2, 3, 4}});
    if (c.lineSeries >= 0) chart.set(KX_ATTR_SERIES_RISER_KIND, uint16_t{1}, KX_OBJ_DATA_ITEM, c.lineSeries);
    kx_FreeDevice(ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight));
    if (c.hideIt) chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{c.lineSeries, 1});
    Graph& g = *chart.get();
    DataAccessor acc{};
    AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
    EXPECT_EQ(UseAreaSpacing(&acc), c.expected) << c.variant << " " << c.lineSeries << " " << c.hideIt;
    AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
  }
}

// A detected bar's rectangle grows by the offsets of its fill's effect layers.
TEST(PadRect, WidensByTheEffectLayersOffsets) {
  Chart chart(14, {{10, 20}});
  EffectDescriptor gradient{};
  gradient.kind = KX_EFFECT_PRESET_GRADIENT;
  gradient.settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 1, 1, 0};
  ASSERT_EQ(chart.set(KX_ATTR_AREA_EFFECT, gradient, KX_OBJ_DATA_ITEM, 0), 1);
  DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  DetNodeRef ref{};
  ASSERT_EQ(GetDetNode(chart.get(), kBar, 0, 0, 0, &ref), 1);
  const DetNode* node = LockDetNodeRef(&ref);
  ASSERT_TRUE(node && node->area && node->area->color.effect);
  EffectBlock& block = *node->area->color.effect;
  const int16_t offsets[][2] = {{-30, 40}, {50, -20}};
  for (int i = 0; i < 2; ++i) {
    block.entries[i + 1].storedLayerWords[0] = static_cast<uint16_t>(offsets[i][0]);
    block.entries[i + 1].storedLayerWords[1] = static_cast<uint16_t>(offsets[i][1]);
  }
  UnlockDetNodeRef(&ref);
  Rect rect{0, 100, 100, 0};
  EXPECT_EQ(SFX_PadRect(&rect, &ref), E00_OK);
  EXPECT_EQ(rect.left, -30);
  EXPECT_EQ(rect.right, 150);
  EXPECT_EQ(rect.top, 120);
  EXPECT_EQ(rect.bottom, -40);
  const DetNodeRef empty{};
  Rect unchanged{1, 2, 3, 4};
  EXPECT_EQ(SFX_PadRect(&unchanged, &empty), E00_OK);
  EXPECT_EQ(unchanged.left, 1);
  EXPECT_EQ(unchanged.bottom, 4);
  kx_FreeDevice(detect);
}

}  // namespace
}  // namespace kx::test
