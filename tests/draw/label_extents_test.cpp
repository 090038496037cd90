// The spokes of polar and radar charts, and the least sizes of the largest labels.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "data/chart_data.h"
#include "graph/axis_identity.h"
#include "kxsdk/layout_utilities.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using kx::testing::Bound;
using kx::testing::Rows;

// The result is kept beside a copy of the points, so a test can check both after the library's
// array has been freed.
struct Spokes {
  KxResult result;
  std::vector<Point16> points;
};

// The frame reaches 1000 units from its centre on each side, so a fraction of 1 gives spokes of
// 1000 and 0.5 gives 500. GetSpokePolygon allocates the array and the caller has to free it, which
// is why the points are copied first.
Spokes spokesOf(Graph& graph, double fraction = 1) {
  Bound bound(graph);
  const int16_t frame[] = {-1000, 1000, 1000, -1000};
  Point16* points = nullptr;
  uint16_t count = 0;
  Spokes spokes{GetSpokePolygon(&graph, bound.acc.get(), frame, fraction, &points, &count), {}};
  if (points) spokes.points.assign(points, points + count);
  _xFreePtr(points, nullptr, 0);
  return spokes;
}

// Where a spoke at the angle ends on a circle of the radius, y upwards.
Point16 onCircle(double degrees, double radius) {
  // The expected point is rounded to the nearest unit. The library may round differently, so tests
  // compare it through expectNear, which allows one unit each way.
  const double radians = degrees * std::numbers::pi / 180;
  return {static_cast<int16_t>(std::lround(radius * std::cos(radians))),
          static_cast<int16_t>(std::lround(radius * std::sin(radians)))};
}

void expectNear(Point16 actual, Point16 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1);
  EXPECT_NEAR(actual.y, expected.y, 1);
}

// Five groups lie 360 / 5 = 72 degrees apart, starting at 90. The sixth point repeats the first
// exactly, without the tolerance, so that the outline closes.
TEST(SpokePolygon, RadarHasAPointForEachGroupAndClosesItself) {
  auto graph = testing::pushedGraph(KX_TYPE_RADAR, Rows{{1, 2, 3, 4, 5}});
  graph->look.polar.nStartAngle = 90;
  const Spokes spokes = spokesOf(*graph, 0.5);
  ASSERT_EQ(spokes.result, 0);
  ASSERT_EQ(spokes.points.size(), 6u);
  for (int i = 0; i < 5; ++i) expectNear(spokes.points[i], onCircle(90 + i * 72, 500));
  EXPECT_EQ(spokes.points[5].x, spokes.points[0].x);
  EXPECT_EQ(spokes.points[5].y, spokes.points[0].y);
}

// Six divisions give seven spokes, and the closing point makes eight.
TEST(SpokePolygon, PolarTakesItsIntervalsAndNegativeStartAngles) {
  auto graph = testing::pushedGraph(KX_TYPE_POLAR, Rows{{1, 2}});
  axisData(graph->dataLook, AxisId::x)->nManualDivisions = 6;
  graph->look.polar.nStartAngle = -90;
  const Spokes spokes = spokesOf(*graph);
  ASSERT_EQ(spokes.points.size(), 8u);
  // In whole degrees, the halves taken toward zero: the first spoke lies at 271 degrees.
  for (int i = 0; i < 7; ++i)
    expectNear(spokes.points[i], onCircle(std::trunc(-90 + i * 360.0 / 7 + 0.5), 1000));
  // The cosine of 271 degrees times 1000 is 17.45. A first spoke left at -90 degrees would give 0,
  // so this value pins the rounding: -90 + 0.5 = -89.5, cut to -89.
  EXPECT_EQ(spokes.points[0].x, 17);
}

// With no groups, or a negative number of intervals, one spoke and its closing point remain. Both
// must hold the point at angle 0, so a caller that draws the array never meets an unset entry.
TEST(SpokePolygon, AtLeastTwoPointsBothSet) {
  struct Case {
    uint16_t type;
    int16_t intervals;
  };
  for (const Case c : {Case{KX_TYPE_RADAR, 0}, Case{KX_TYPE_POLAR, -5}}) {
    auto graph = testing::pushedGraph(c.type, c.type == KX_TYPE_RADAR ? Rows{} : Rows{{1}});
    axisData(graph->dataLook, AxisId::x)->nManualDivisions = c.intervals;
    graph->look.polar.nStartAngle = 0;
    const Spokes spokes = spokesOf(*graph);
    ASSERT_EQ(spokes.points.size(), 2u) << c.type;
    expectNear(spokes.points[0], {1000, 0});
    expectNear(spokes.points[1], {1000, 0});
  }
}

// The pointer stays null on refusal, so there is nothing to free.
TEST(SpokePolygon, RefusesNullArguments) {
  auto graph = testing::pushedGraph(KX_TYPE_RADAR, Rows{{1, 2, 3}});
  const int16_t frame[] = {0, 10, 10, 0};
  Point16* points = nullptr;
  uint16_t count = 0;
  EXPECT_EQ(GetSpokePolygon(graph.get(), nullptr, frame, 1, &points, &count), E00_INVALID_NULL_ARG);
  EXPECT_EQ(points, nullptr);
}

// Each function has its own least width: 100 for categories, 1000 for series and 10 for levels.
// The least height is 40 for all three.
TEST(LargestLabels, EmptyDataGivesTheLeastSizes) {
  auto graph = testing::pushedGraph(KX_TYPE_BARS, Rows{});
  Bound bound(*graph);
  DrawEnv* env = DevGen_AllocDevice(nullptr);
  int16_t width = 500, height = 0;
  GetMaxOrdLabelVirtualSize(graph.get(), env, &graph->look.fonts.fntCategoryLabel, bound.acc.get(), &width,
                            &height, 1, 0);
  EXPECT_EQ(width, 100);  // A given width is a limit, not a size.
  EXPECT_EQ(height, 40);
  GetMaxSeriesLabelVirtualSize(graph.get(), env, bound.acc.get(), &width, &height, 0, 0);
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 40);
  // Outside the 32 levels, or without level fonts, nothing is read.
  for (const int16_t level : {int16_t{-1}, int16_t{32}, int16_t{0}}) {
    GetMaxMDLabelVirtualSize(graph.get(), env, bound.acc.get(), &width, &height, 0, 0, level);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(height, 40);
  }
  DevGen_FreeDevice(env);
}

// Level 0 of group g is "g", level 31 is one character longer for each group.
int16_t levelLabels(uint16_t group, GroupLevelInfo* record, void*, void*) {
  *record = {};
  // The record was cleared just before, so both texts end in a zero without one being written
  // here.
  record->levels[0].text[0] = static_cast<char>('0' + group);
  // Group 0 gets three letters and group 3 gets six, so the widest label belongs to the last group
  // and is found only if all groups are measured.
  std::memset(record->levels[31].text, 'w', group + 3u);
  return 1;
}

TEST(LargestLabels, LevelLabelsAreMeasuredOnlyForARealLevelWithAFont) {
  auto graph = testing::pushedGraph(KX_TYPE_BARS, Rows{{1, 2, 3, 4}});
  graph->storage.info.levelInfo = levelLabels;
  graph->storage.info.levelCount = 2;
  RecordingDevice device;
  device.charWidth = 100;
  device.lineHeight = 60;
  // The destination is as large as the virtual range, so one device unit is one virtual unit and
  // the recorder's letter sizes come back unscaled.
  const Rect oneToOne{0, 0, 32766, 32766};
  DESetDestRect(device.env(), &oneToOne);
  const auto measure = [&](int16_t level) {
    Bound bound(*graph);
    int16_t width = 0, height = 0;
    GetMaxMDLabelVirtualSize(graph.get(), device.env(), bound.acc.get(), &width, &height, 0, 0, level);
    return std::pair{width, height};
  };
  // Without a level font nothing is measured.
  EXPECT_EQ(measure(31), (std::pair<int16_t, int16_t>{10, 40}));
  // A single font is enough for level 31 as well. Its longest label has 6 letters of 100 units,
  // hence 600 by 60, while level 0 has one letter and gives 100 by 60. Levels 32, -1 and INT16_MAX
  // must be turned away before they index the 32 levels.
  graph->levelAxis.fonts.push_back(newFont());
  const struct {
    int16_t level;
    std::pair<int16_t, int16_t> size;
  } cases[] = {{0, {100, 60}}, {31, {600, 60}}, {32, {10, 40}}, {-1, {10, 40}}, {INT16_MAX, {10, 40}}};
  for (const auto& c : cases) EXPECT_EQ(measure(c.level), c.size) << c.level;
}

}  // namespace
}  // namespace kx::test
