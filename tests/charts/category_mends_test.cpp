// Category charts at their edges: empty data, odd segment sizes, paired graphs, insets and split axes.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "charts/category/category_series.h"
#include "charts/category/flat_risers.h"
#include "charts/category/positions.h"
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
// leaves each bar whole. Each bar casts one drop shadow, in the shadow layer; its pieces cast none.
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
  const DropShadowInst shadow{150, 150, 0x3030, 0x3030, 0x3030, 0, 255, 0, 0};
  ASSERT_EQ(chart.set(KX_ATTR_AREA_SHADOW_FULL, shadow, KX_OBJ_DATA_ITEM, 0), 1);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  size_t pieces[2] = {};
  for (const RecordedCall& call : drawing.of("drawRect", kBar))
    if (call.group >= 0 && call.group < 2) ++pieces[call.group];
  EXPECT_EQ(pieces[0], GetParam().first);
  EXPECT_EQ(pieces[1], GetParam().second);
  EXPECT_EQ(drawing.of("drawRect", KX_OBJ_NONE).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Units, SegmentedBars,
                         ::testing::Values(Segments{5, 2, 4}, Segments{4, 3, 5}, Segments{-5, 2, 4},
                                           Segments{std::numeric_limits<double>::quiet_NaN(), 1, 1},
                                           Segments{std::numeric_limits<double>::infinity(), 1, 1},
                                           Segments{1e-9, 1, 1}));

// The rectangles of a segmented bar end where the bar ends, so that a device that cannot clip shows the
// bar's own length; upright and lying, growing either way.
TEST(SegmentedBars, PiecesStayWithinTheirBar) {
  struct Case {
    int16_t variant;
    uint16_t descending;
  };
  for (const Case& c : {Case{14, 0}, Case{14, 1}, Case{21, 0}, Case{21, 1}}) {
    std::vector<RecordedCall> drawn[2];
    for (const uint16_t segmented : {uint16_t{0}, uint16_t{1}}) {
      Chart chart(c.variant, {{12, -7}});
      chart.hideLegend();
      chart.valueRange(-20, 50);
      chart.set(KX_ATTR_Y1_DESCENDING, c.descending);
      chart.set(KX_ATTR_BARS_SEGMENTED, segmented);
      chart.set(KX_ATTR_BAR_SEGMENT_VALUE_GIVEN, uint16_t{1});
      chart.set(KX_ATTR_BAR_SEGMENT_VALUE, 5.0);
      const Recorded drawing(chart);
      ASSERT_EQ(drawing.result, E00_OK);
      drawn[segmented] = drawing.of("drawRect", kBar);
    }
    ASSERT_EQ(drawn[0].size(), 2u);
    for (const RecordedCall& bar : drawn[0]) {
      int low = INT32_MAX, high = INT32_MIN, pieces = 0;
      for (const RecordedCall& piece : drawn[1]) {
        if (piece.group != bar.group) continue;
        ++pieces;
        for (const Point& p : piece.points) {
          low = std::min(low, c.variant == 14 ? p.y : p.x);
          high = std::max(high, c.variant == 14 ? p.y : p.x);
        }
      }
      const int barLow = c.variant == 14 ? std::min(bar.points[0].y, bar.points[1].y)
                                         : std::min(bar.points[0].x, bar.points[1].x);
      const int barHigh = c.variant == 14 ? std::max(bar.points[0].y, bar.points[1].y)
                                          : std::max(bar.points[0].x, bar.points[1].x);
      EXPECT_EQ(pieces, bar.group == 0 ? 3 : 2) << c.variant << " " << c.descending;
      EXPECT_EQ(low, barLow) << c.variant << " " << c.descending << " group " << bar.group;
      EXPECT_EQ(high, barHigh) << c.variant << " " << c.descending << " group " << bar.group;
    }
  }
}

// The pieces of a segmented bar are rectangles even when bars are drawn as markers or take other shapes;
// only the bevelled shapes 40, 41, 53 and 54 make marker pieces.
TEST(SegmentedBars, PiecesAreRectanglesUnlessTheShapeIsAMarkerShape) {
  struct Case {
    uint16_t shape;
    uint16_t asMarkers;
    size_t rects;
  };
  for (const Case& c : {Case{4, 1, 3}, Case{4, 0, 3}}) {
    Chart chart(14, {{10, 20}});
    chart.hideLegend();
    chart.valueRange(0, 50);
    chart.set(KX_ATTR_BARS_SEGMENTED, uint16_t{1});
    chart.set(KX_ATTR_BAR_SEGMENT_VALUE_GIVEN, uint16_t{1});
    chart.set(KX_ATTR_BAR_SEGMENT_VALUE, 10.0);
    chart.set(KX_ATTR_RISERS_AS_MARKERS, c.asMarkers);
    chart.set(KX_ATTR_ALTERNATE_3D_OBJECTS, uint16_t{1});
    ASSERT_EQ(chart.set(KX_ATTR_SERIES_SHAPE, c.shape, KX_OBJ_DATA_ITEM, 0), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    EXPECT_EQ(drawing.of("drawRect", kBar).size(), c.rects) << c.asMarkers;
    EXPECT_TRUE(drawing.of("drawEllipse", kBar).empty()) << c.asMarkers;
  }
}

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

// On a logarithmic axis a lipstick pair with a value of 0 or less gets no pair bar.
TEST(PairedGraphs, LipstickSkipsPairsOffALogarithmicScale) {
  Chart chart(14, {{3, -1, 4, 6}, {1, 5, 0, 2}});
  ASSERT_EQ(SetGraphPresetType(chart.get(), KX_PRESET_SPECIAL, KX_ENTRY_LIPSTICK), 1);
  chart.set(KX_ATTR_PLOT_FRAME_BOX, kFrame);
  EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  std::vector<int16_t> groups;
  for (const RecordedCall& call : drawing.of("drawRect", kBar))
    if (call.series == -1) groups.push_back(call.group);
  EXPECT_THAT(groups, ::testing::ElementsAre(0, 3));
}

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

// The middles of the flat bars along the category direction, in virtual units.
std::vector<int32_t> flatBarMiddles(const Recorded& drawing, bool vertical) {
  std::vector<int32_t> middles;
  for (const RecordedCall& c : drawing.of("drawRect", kBar)) {
    // A rectangle reaches the device in its units.
    Rect r{c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y};
    dvRect(drawing.device.env(), &r);
    middles.push_back(vertical ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2);
  }
  return middles;
}

// The category labels stand at their groups' risers, which the inset moves in from both ends; with the
// depth look the frame draws them, once.
// Names beside a horizontal bar chart stand against the axis, a name broken over lines as well as one on a
// single line: the last pixel of ink of every line of the names stands at the same distance from the plot,
// on every device and page size. The breaking name's "Services" stood left-aligned under "Mental Health
// Inpatient and Community" at 1600 by 1200, 40 pixels further off the axis than the other names.
TEST(HorizontalBars, NamesBrokenOverLinesStandAgainstTheAxis) {
  const Rgb kFill{226 * 257, 238 * 257, 65535};
  const char* const names[] = {"Mental Health Inpatient and Community Services",
                               "Renal Dialysis Network (three satellite sites)", "Pharmacy", "Maternity"};
  Chart chart(KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, {{1.2e9, 0.5e9, 0.3e9, 0.36e9}});
  for (int16_t g = 0; g < 4; ++g) ASSERT_EQ(SetGraphGroupsLabel(chart.get(), g, names[g]), 1);
  chart.hideLegend();
  chart.color(0, kRed);
  chart.set(KX_ATTR_AREA_COLOR, kFill, KX_OBJ_PLOT_FRAME);
  bool broken = false;
  for (const auto& [width, height] : {std::pair{320, 240}, {480, 360}, {800, 600}, {1600, 1200}}) {
    ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F, 0, uint16_t(width), uint16_t(height)), E00_OK);
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(std::to_string(width) + " on " + nameOf(device));
      const Image image = devicePicture(chart.get(), device, width, height, true, true, PageGround::opaque);
      // The plot: its fill and the bars over it.
      const PixelBox fill = pixelsOf(image, kFill.argb()), bars = pixelsOf(image, kRed.argb());
      ASSERT_GT(fill.count, 0);
      ASSERT_GT(bars.count, 0);
      const PixelBox plot{std::min(fill.left, bars.left), std::min(fill.top, bars.top),
                          std::max(fill.right, bars.right), std::max(fill.bottom, bars.bottom)};
      // The lines of ink left of the plot, each as far right as its ink reaches.
      std::vector<int> ends;
      int end = -1;
      for (int y = plot.top; y <= plot.bottom + 1; ++y) {
        int row = -1;
        for (int x = 0; x < plot.left - 3 && y <= plot.bottom; ++x)
          if (const Argb p = image.at(x, y); std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}) < 200)
            row = x;
        if (row >= 0) {
          end = std::max(end, row);
        } else if (end >= 0) {
          ends.push_back(end);
          end = -1;
        }
      }
      ASSERT_GE(ends.size(), 4u);
      broken = broken || ends.size() > 4;
      const auto [nearest, farthest] = std::minmax_element(ends.begin(), ends.end());
      EXPECT_LE(*farthest - *nearest, 3) << testing::PrintToString(ends);
    }
  }
  EXPECT_TRUE(broken) << "no size broke the long name over lines";
}

TEST(CategoryInset, LabelsStandAtTheirGroups) {
  const std::pair<int16_t, uint16_t> cases[] = {{14, 0}, {21, 0}, {28, 0}, {14, 1}, {21, 1}};
  for (const auto& [variant, depth] : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << variant << ", depth " << depth);
    Chart chart(variant, {{10, 20, 40}});
    chart.hideLegend();
    chart.valueRange(0, 50);
    chart.set(KX_ATTR_DEPTH_LOOK, depth);
    chart.set(KX_ATTR_CATEGORY_INSET, int16_t{2000});
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const bool vertical = variant != 21;
    std::vector<int32_t> risers = flatBarMiddles(drawing, vertical), labels;
    // A depth-look bar's front face, 30 units into its slot.
    for (const RecordedCall& c : drawing.of("drawPolygon", kBar)) {
      const auto [low, high] =
          std::ranges::minmax(c.points, {}, [&](const Point& p) { return vertical ? p.x : p.y; });
      risers.push_back(vertical ? (low.x + high.x) / 2 : (low.y + high.y) / 2);
    }
    for (const RecordedCall& c : drawing.of("drawPolyline", kDataLine))
      for (const Point& p : c.points) risers.push_back(p.x);
    for (const RecordedCall& c : drawing.device.calls)
      if (c.object == KX_OBJ_CATEGORY_LABEL && !c.points.empty())
        labels.push_back(vertical ? (c.points[0].x + c.points[1].x) / 2
                                  : (c.points[0].y + c.points[1].y) / 2);
    ASSERT_EQ(risers.size(), 3u);
    ASSERT_EQ(labels.size(), 3u);
    std::ranges::sort(risers);
    std::ranges::sort(labels);
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_NEAR(labels[i], risers[i], 60) << "label " << i;
  }
}

// The variants of the grid tests, vertical and horizontal bars, with the axes behind or in front.
constexpr std::pair<int16_t, uint16_t> kGridCases[] = {{14, 0}, {21, 0}, {14, 1}, {21, 1}};

// Three groups without a legend, the inset set, and the category axis with its line, labels and major grid
// lines of `style`.
void insetWithGrid(Chart& chart, int16_t style, uint16_t inFront) {
  chart.hideLegend();
  chart.valueRange(0, 50);
  chart.set(KX_ATTR_CATEGORY_INSET, int16_t{2000});
  chart.set(KX_ATTR_CATEGORY_FLAGS, uint16_t{7});
  chart.set(KX_ATTR_CATEGORY_GRID, CategoryGridValue{style, 0, 0, 0, 0});
  chart.set(KX_ATTR_AXES_IN_FRONT, inFront);
}

// With the depth look the category grid lines stand at their groups, which the inset moves in from both
// ends: on the floor of a vertical chart and on the left wall of a horizontal one, or with the axes in
// front on the front plane, each line starts at the front below or beside the middle of its group's bar.
TEST(CategoryInset, DepthGridLinesStandAtTheirGroups) {
  for (const auto& [variant, inFront] : kGridCases) {
    SCOPED_TRACE(testing::Message() << "variant " << variant << ", axes in front " << inFront);
    Chart chart(variant, {{10, 20, 40}});
    chart.set(KX_ATTR_DEPTH_LOOK, uint16_t{1});
    insetWithGrid(chart, 1, inFront);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const bool vertical = variant != 21;
    std::vector<int32_t> risers, lines;
    for (const RecordedCall& c : drawing.of("drawPolygon", kBar)) {
      const auto [low, high] =
          std::ranges::minmax(c.points, {}, [&](const Point& p) { return vertical ? p.x : p.y; });
      risers.push_back(vertical ? (low.x + high.x) / 2 : (low.y + high.y) / 2);
    }
    for (const RecordedCall& c : drawing.of("drawLine", KX_OBJ_CATEGORY_MAJOR_GRID)) {
      const Point& front = c.points[0];
      if (vertical ? front.y == kFrame.bottom : front.x == kFrame.left)
        lines.push_back(vertical ? front.x : front.y);
    }
    ASSERT_EQ(risers.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    std::ranges::sort(risers);
    std::ranges::sort(lines);
    for (size_t g = 0; g < 3; ++g) EXPECT_NEAR(lines[g], risers[g], 60) << "group " << g;
  }
}

// Flat, the category grid lines and their ticks stand at their groups, which the inset moves in from both
// ends, drawn behind the risers or with the axes in front; the axis line still runs the whole frame.
TEST(CategoryInset, FlatGridLinesStandAtTheirGroups) {
  for (const auto& [variant, inFront] : kGridCases) {
    SCOPED_TRACE(testing::Message() << "variant " << variant << ", axes in front " << inFront);
    Chart chart(variant, {{10, 20, 40}});
    insetWithGrid(chart, 2, inFront);  // lines lengthened by their ticks
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const bool vertical = variant != 21;
    const auto along = [&](const Point& p) { return vertical ? p.x : p.y; };
    std::vector<int32_t> risers = flatBarMiddles(drawing, vertical), lines;
    // A line, lengthened by its tick, goes across the axis at one place along it.
    for (const RecordedCall& c : drawing.of("drawLine", KX_OBJ_CATEGORY_MAJOR_GRID)) {
      EXPECT_EQ(along(c.points[0]), along(c.points[1]));
      lines.push_back(along(c.points[0]));
    }
    ASSERT_EQ(risers.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    std::ranges::sort(risers);
    std::ranges::sort(lines);
    for (size_t g = 0; g < 3; ++g) EXPECT_NEAR(lines[g], risers[g], 30) << "group " << g;
    const std::vector<RecordedCall> axis = drawing.of("drawLine", KX_OBJ_CATEGORY_AXIS_LINE);
    ASSERT_EQ(axis.size(), 1u);
    const auto [low, high] = std::minmax({along(axis[0].points[0]), along(axis[0].points[1])});
    EXPECT_EQ(low, vertical ? kFrame.left : kFrame.bottom);
    EXPECT_EQ(high, vertical ? kFrame.right : kFrame.top);
  }
}

// Lipstick and overlapping-bars graphs stand their groups inside the inset: each group's category grid line
// (with its tick), its label, its markers and a lipstick graph's pair bar stand together, within a pixel or
// so.
TEST(CategoryInset, PairedGraphsStandAtTheirGroups) {
  for (const uint16_t entry :
       {KX_ENTRY_LIPSTICK, KX_ENTRY_H_LIPSTICK, KX_ENTRY_OVERLAPPING_BARS, KX_ENTRY_H_OVERLAPPING_BARS}) {
    SCOPED_TRACE(testing::Message() << "entry " << entry);
    Chart chart(14, {{10, 20, 40}, {30, 15, 25}});
    ASSERT_EQ(SetGraphPresetType(chart.get(), KX_PRESET_SPECIAL, entry), 1);
    chart.set(KX_ATTR_PLOT_FRAME_BOX, kFrame);
    insetWithGrid(chart, 2, 0);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const bool vertical = entry == KX_ENTRY_LIPSTICK || entry == KX_ENTRY_OVERLAPPING_BARS;
    const bool lipstick = entry == KX_ENTRY_LIPSTICK || entry == KX_ENTRY_H_LIPSTICK;
    const auto along = [&](const Point& p) { return vertical ? p.x : p.y; };
    const auto middle = [&](const RecordedCall& c) {
      const auto [low, high] = std::ranges::minmax(c.points, {}, along);
      return (along(low) + along(high)) / 2;
    };
    std::vector<int32_t> markers, lines, labels;
    for (const RecordedCall& c : drawing.of("drawRect", kDataMarker)) {
      if (c.series != 0) continue;
      Rect r{c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y};
      dvRect(drawing.device.env(), &r);
      markers.push_back(vertical ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2);
    }
    for (const RecordedCall& c : drawing.of("drawLine", KX_OBJ_CATEGORY_MAJOR_GRID))
      lines.push_back(middle(c));
    for (const RecordedCall& c : drawing.device.calls)
      if (c.object == KX_OBJ_CATEGORY_LABEL && !c.points.empty()) labels.push_back(middle(c));
    std::vector<int32_t> pairs = flatBarMiddles(drawing, vertical);
    for (auto* places : {&markers, &lines, &labels, &pairs}) std::ranges::sort(*places);
    ASSERT_EQ(markers.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(labels.size(), 3u);
    ASSERT_EQ(pairs.size(), lipstick ? 3u : 0u);
    for (size_t g = 0; g < 3; ++g) {
      EXPECT_NEAR(lines[g], markers[g], 60) << "grid line of group " << g;
      EXPECT_NEAR(labels[g], markers[g], 60) << "label of group " << g;
      if (lipstick) {
        EXPECT_NEAR(pairs[g], markers[g], 60) << "pair bar of group " << g;
      }
    }
  }
}

// The one of `places` nearest to `at`.
int32_t nearestOf(const std::vector<int32_t>& places, int32_t at) {
  return std::ranges::min(places, {}, [&](int32_t p) { return std::abs(p - at); });
}

// The corners of a front face, a rectangle: two places across and two along. The top and side faces of a
// depth-look bar are sheared.
bool isUpright(const std::vector<Point>& corners) {
  std::set<int32_t> xs, ys;
  for (const Point& p : corners) xs.insert(p.x), ys.insert(p.y);
  return corners.size() == 4 && xs.size() == 2 && ys.size() == 2;
}

// A histogram measures its bin edges where its bars stand, inside the inset: each bar's first edge has a
// bin label and a grid line at it, flat or with the depth look (whose grid lines start at the front), where
// the frame draws each label once. The labels name the bins of the bars they
// stand at, sideways too, where the bins count from the bottom: a bar is as long as the count of the values
// from its label up to the next bin edge says, in one unit for every bar.
TEST(CategoryInset, HistogramStandsAtItsBins) {
  const std::vector<double> values = {10, 20, 40, 12, 14, 22, 23, 24, 27, 31, 33, 38};
  const std::pair<int16_t, uint16_t> cases[] = {{KX_VARIANT_VERTICAL_HISTOGRAM, 0},
                                                {KX_VARIANT_HORIZONTAL_HISTOGRAM, 0},
                                                {KX_VARIANT_VERTICAL_HISTOGRAM, 1},
                                                {KX_VARIANT_HORIZONTAL_HISTOGRAM, 1}};
  for (const auto& [variant, depth] : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << variant << ", depth " << depth);
    Chart chart(variant, {values});
    chart.set(KX_ATTR_DEPTH_LOOK, depth);
    chart.set(KX_ATTR_CATEGORY_INSET, int16_t{2000});
    chart.set(KX_ATTR_X_FLAGS, uint16_t{7});  // line, labels and major grid
    chart.set(KX_ATTR_X_DIVISIONS, DivisionsValue{0, 0, 0, 1, 0, 0, 0});
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const bool vertical = variant == KX_VARIANT_VERTICAL_HISTOGRAM;
    const auto along = [&](const Point& p) { return vertical ? p.x : p.y; };
    std::vector<int32_t> labels, lines, edges;
    std::vector<std::pair<int32_t, double>> named;  // Where a label stands, and the number it shows.
    for (const RecordedCall& c : drawing.device.calls)
      if ((c.object == KX_OBJ_X_LABEL || c.object == KX_OBJ_CATEGORY_LABEL) && !c.points.empty()) {
        labels.push_back((along(c.points[0]) + along(c.points[1])) / 2);
        named.emplace_back(labels.back(), std::stod(c.text));
      }
    for (const RecordedCall& c : drawing.of("drawLine", KX_OBJ_X_MAJOR_GRID)) {
      const Point& front = c.points[0];
      if (!depth || (vertical ? front.y == kFrame.bottom : front.x == kFrame.left))
        lines.push_back(along(front));
    }
    // A flat bar's left or bottom edge, and a depth-look bar's front one, away from the shear: bin edges.
    // Each bar's first edge with its length, from the flat bar or the front face.
    std::vector<std::pair<int32_t, int32_t>> bars;
    for (const RecordedCall& c : drawing.of("drawRect", kBar)) {
      Rect r{c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y};
      dvRect(drawing.device.env(), &r);
      edges.push_back(vertical ? std::min(r.left, r.right) : std::min(r.top, r.bottom));
      bars.emplace_back(edges.back(), vertical ? std::abs(r.top - r.bottom) : std::abs(r.right - r.left));
    }
    const auto across = [&](const Point& p) { return vertical ? p.y : p.x; };
    for (const RecordedCall& c : drawing.of("drawPolygon", kBar)) {
      edges.push_back(along(std::ranges::min(c.points, {}, along)));
      if (!isUpright(c.points)) continue;
      const auto [low, high] = std::ranges::minmax(c.points, {}, across);
      bars.emplace_back(edges.back(), across(high) - across(low));
    }
    ASSERT_GE(labels.size(), 4u);
    ASSERT_FALSE(lines.empty());
    ASSERT_FALSE(edges.empty());
    for (const int32_t edge : edges) {
      EXPECT_NEAR(nearestOf(lines, edge), edge, 60) << "grid at " << edge;
      EXPECT_NEAR(nearestOf(labels, edge), edge, 60) << "label at " << edge;
    }
    std::set<double> shown;
    for (const auto& label : named) shown.insert(label.second);
    ASSERT_GE(shown.size(), 2u);
    const double step = *std::next(shown.begin()) - *shown.begin();
    ASSERT_GE(bars.size(), 2u);
    double unit = 0;  // Length of one value, from the first full bin named.
    for (const auto& [edge, length] : bars)
      for (const auto& [at, low] : named) {
        if (std::abs(at - edge) > 60) continue;
        const auto count =
            std::ranges::count_if(values, [&](double v) { return v >= low && v < low + step; });
        if (unit == 0 && count > 0) unit = double(length) / double(count);
        EXPECT_NEAR(length, unit * double(count), 0.02 * unit + 1) << "label " << low << " at " << at;
      }
    EXPECT_GT(unit, 0);
    std::ranges::sort(labels);
    for (size_t i = 0; i + 1 < labels.size(); ++i) EXPECT_GT(labels[i + 1] - labels[i], 60) << "label " << i;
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

// Far beyond a manual range, a riser drawn where its value falls is cut at the plot's edge instead of
// wrapping round to the other side; a line point there is no missing point.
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
    // Device rows run downwards: the high bar reaches the frame's top, the low one, below the range's
    // bottom at the base, is cut to nothing there.
    const std::vector<RecordedCall> frames = drawing.of("drawRect", KX_OBJ_PLOT_FRAME);
    ASSERT_FALSE(frames.empty());
    const int32_t top = std::min(frames[0].points[0].y, frames[0].points[1].y);
    const int32_t base = std::max(rects[0].points[0].y, rects[0].points[1].y);
    EXPECT_NEAR(std::min(rects[1].points[0].y, rects[1].points[1].y), top, 1) << mode;
    EXPECT_EQ(std::max(rects[2].points[0].y, rects[2].points[1].y), base) << mode;
    EXPECT_EQ(std::min(rects[2].points[0].y, rects[2].points[1].y), base) << mode;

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

// The divider of a split chart runs across the plot where the lower band ends and the upper begins, whichever
// axis has the upper one.
TEST(SplitAxes, DividerStandsBetweenTheBands) {
  for (const bool firstAxisBelow : {false, true}) {
    Chart chart(101, {{1, 2, 3}, {3, 2, 1}});
    chart.hideLegend();
    if (firstAxisBelow) {
      AxisPanesValue panes{};
      panes.pane[0] = {0, 60};
      panes.pane[1] = {60, 100};
      panes.y2 = 1;
      ASSERT_EQ(chart.set(KX_ATTR_Y_AXIS_PANES, panes), 1);
    } else {
      chart.set(KX_ATTR_Y_SPLIT_POSITION, int16_t{40});
    }
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    const std::vector<RecordedCall> dividers = drawing.of("drawLine", 261);
    ASSERT_EQ(dividers.size(), 1u) << firstAxisBelow;
    // Lines reach the device in virtual units, y upwards.
    EXPECT_EQ(dividers[0].points[0].y, dividers[0].points[1].y);
    EXPECT_NEAR(double(dividers[0].points[0].y - kFrame.bottom) / (kFrame.top - kFrame.bottom),
                firstAxisBelow ? 0.6 : 0.4, 0.01);
  }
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
  // At the edge of the coordinates a tread stops short of the missing mark.
  const Point2D edge[] = {{32000, 10}, {32700, 20}};
  ASSERT_EQ(buildStaircase(edge, true, out), 4u);
  EXPECT_EQ(out[3], (Point2D{32766, 20}));
}

// A broken line stops at its first run that fails to draw, and answers that failure.
TEST(SeriesPolyline, FirstFailedRunIsTheAnswer) {
  const Point2D points[] = {{0, 0}, {100, 100}, {200, 32767}, {300, 300}, {400, 400}};
  for (const bool steps : {false, true}) {
    RecordingDevice device;
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    device.drawAnswer = E00_USER_BREAK;
    const LineInst line{};
    EXPECT_EQ(DrawSeriesPolyline(device.env(), &line, points, kDataLine, 0, -3, nullptr, 0, steps, true),
              E00_USER_BREAK);
    EXPECT_EQ(device.callsTo("drawPolyline").size(), 1u) << steps;
  }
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

// The accessor of a graph bound as a drawer gets it, its first visible series current, and a space over the
// frame on the first value axis.
struct BoundItems {
  Graph& g;
  DataAccessor acc{};
  AxisSpace space;
  explicit BoundItems(Chart& chart) : g(*chart.get()) {
    AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
    space = templateSpace(g, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
    space.valueLength = kFrame.top - kFrame.bottom;
    space.bothLoc = GetAbsBothLoc;
    AccSetCurSeries(acc, VisibleSeries(0));
  }
  ~BoundItems() { AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage); }
};

// Behind a hidden group, a data label takes the format highlighted for its own group.
TEST(DataTextBox, TextTakesItsOwnGroupsHighlightedFormat) {
  Chart chart(14, {{2.5, 2.5, 2.5}});
  chart.valueRange(0, 10);
  kx_FreeDevice(ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight));  // scales the value axis
  chart.set(KX_ATTR_GROUP_HIDDEN, SeriesWordValue{0, 1});
  AddHighLight(chart.get(), 0, 1, KX_OBJ_DATA_LABEL, nullptr, nullptr, nullptr);
  ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FORMAT_CODE, uint16_t{4}, KX_OBJ_DATA_LABEL, 0, 1), 1);
  BoundItems items(chart);
  ASSERT_EQ(AccGroupsCount(items.acc), 2);
  std::string texts[2];
  for (uint16_t group = 0; group < 2; ++group) {
    char text[KX_TEXT_SIZE] = {};
    Box box{};
    EXPECT_NE(GetDTXTPosVert(&items.g, &items.acc, &items.space, 0, group, 0, &box, text, 0, 0), 0);
    texts[group] = text;
  }
  EXPECT_NE(texts[0], texts[1]);
  EXPECT_EQ(texts[0], "2.50");
}

// Behind a hidden series, the data label of a line point in a bar chart gets a box of its own series'
// marker: a square of half the marker size.
TEST(DataTextBox, PointBoxTakesItsOwnSeriesMarker) {
  Chart chart(14, {{1, 2, 3}, {2, 3, 4}});
  chart.valueRange(0, 10);
  EXPECT_EQ(chart.set(KX_ATTR_SERIES_RISER_KIND, uint16_t{1}, KX_OBJ_DATA_ITEM, 1), 1);
  EXPECT_EQ(chart.set(KX_ATTR_SERIES_MARKER_SIZE, SeriesWordValue{0, 400}), 1);
  EXPECT_EQ(chart.set(KX_ATTR_SERIES_MARKER_SIZE, SeriesWordValue{1, 800}), 1);
  kx_FreeDevice(ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight));  // scales the value axis
  chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1});
  BoundItems items(chart);
  ASSERT_EQ(AccSeriesCount(items.acc), 1);
  Box box{};
  EXPECT_NE(GetDTXTPosVert(&items.g, &items.acc, &items.space, 0, 1, 0, &box, nullptr, 0, 0), 0);
  EXPECT_EQ(box.right - box.left, 400);
  EXPECT_EQ(box.top - box.bottom, 400);
}

// A line series whose markers cast a drop shadow gets each marker once in its colour and once, in the
// shadow layer, in the shadow's colour where the shadow line runs: no second marker in full colour.
TEST(LineChart, ShadowLayerDrawsMarkersInTheShadowColour) {
  Chart chart(28, {{2, 4, 3}});
  chart.hideLegend();
  chart.color(0, kRed);
  chart.seriesLine(0, kBlue);
  const DropShadowInst shadow{150, 150, 0x8080, 0x8080, 0x8080, 0, 255, 0, 0};
  ASSERT_EQ(chart.set(KX_ATTR_AREA_SHADOW_FULL, shadow, KX_OBJ_DATA_ITEM, 0), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  int red = 0, grey = 0;
  for (const RecordedCall& call : drawing.device.calls) {
    if (call.object != kDataMarker || !call.hasArea) continue;
    red += call.area.color.red == 65535 && call.area.color.green == 0 ? 1 : 0;
    grey += call.area.color.red == 0x8080 && call.area.color.green == 0x8080 ? 1 : 0;
  }
  EXPECT_EQ(red, 3);
  EXPECT_EQ(grey, 3);
}

// On a logarithmic value axis an automatic range over data reaching below zero starts at 1 and is no
// failure; a manual minimum below zero answers the range check's code, and its scale of one decade leaves
// out the bars of 50 and 100 beyond it, as a given range does, while -5 keeps its riser of no length.
TEST(LogarithmicAxis, ChartAnswersTheRangeCheck) {
  for (const bool manual : {false, true}) {
    Chart chart(14, {{-5, 50, 100}});
    chart.hideLegend();
    chart.color(0, kRed);
    EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    if (manual) chart.valueRange(-5, 100);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, manual ? E2D_NEGLOG : E00_OK);
    EXPECT_THAT(drawing.of("drawRect", kBar), ::testing::SizeIs(manual ? 1 : 3)) << manual;
  }
}

// With the axes in front, the axes drawn over the risers keep the scale that placed them: the same value
// labels at the same places as without, flat or with the depth look, whose front pass draws them again.
TEST(AxesInFront, LabelsKeepTheScaleOfTheRisers) {
  using Labels = std::set<std::pair<std::string, int32_t>>;
  for (const int16_t variant : {int16_t{14}, int16_t{21}}) {
    for (const uint16_t depth : {uint16_t{0}, uint16_t{1}}) {
      std::vector<Labels> seen;
      for (const uint16_t inFront : {uint16_t{0}, uint16_t{1}}) {
        Chart chart(variant, {{20, 35, 30, 45, 40}});
        chart.hideLegend();
        chart.set(KX_ATTR_DEPTH_LOOK, depth);
        chart.set(KX_ATTR_AXES_IN_FRONT, inFront);
        const Recorded drawing(chart);
        ASSERT_EQ(drawing.result, E00_OK);
        Labels labels;
        for (const RecordedCall& c : drawing.of("drawLabel", KX_OBJ_Y1_LABEL))
          labels.insert(
              {c.text, variant == 21 ? c.points[0].x + c.points[1].x : c.points[0].y + c.points[1].y});
        seen.push_back(labels);
      }
      EXPECT_GE(seen[0].size(), 3u);
      EXPECT_EQ(seen[1], seen[0]) << "variant " << variant << ", depth " << depth;
    }
  }
}

}  // namespace
}  // namespace kx::test
