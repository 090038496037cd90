// The category axis of nested groups: three years of four quarters of three months.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "axes/level_axis.h"
#include "data/chart_data.h"
#include "draw/bitmap/export.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "support/image_files.h"
#include "support/recording_device.h"

namespace kx {
namespace {

constexpr int kGroups = 36;
using Points = std::vector<Point>;

struct Calendar;
struct CalendarHost : testing::Host {
  Calendar* calendar = nullptr;
};

struct Calendar {
  int16_t monthMembers = 3;  // What the host says of each level.
  uint16_t levelCount = 3;
  int silentGroup = -1;  // Gives no record.
  bool overfull = false;
  int asked = 0;

  static int16_t info(uint16_t group, GroupLevelInfo* record, void* user, void*) {
    Calendar& host = *static_cast<CalendarHost*>(static_cast<testing::Host*>(user))->calendar;
    ++host.asked;
    if (group == host.silentGroup) return 0;
    if (host.overfull) {
      // More levels than a record holds, each one member of the next, and texts that fill their bytes.
      record->count = 200;
      for (GroupLevelLabel& level : record->levels) {
        level.word = 1;
        std::memset(level.text, 'x', sizeof level.text);
      }
      return 1;
    }
    record->count = host.levelCount;
    record->levels[0].word = static_cast<uint16_t>(host.monthMembers);
    std::snprintf(record->levels[0].text, KX_TEXT_SIZE, "M%d", group % 3 + 1);
    record->levels[1].word = 4;
    std::snprintf(record->levels[1].text, KX_TEXT_SIZE, "Q%d", group / 3 % 4 + 1);
    record->levels[2].word = 3;
    std::snprintf(record->levels[2].text, KX_TEXT_SIZE, "Y%d", group / 12 + 1);
    return 1;
  }
};

struct Label {
  std::string text;
  uint16_t object;
  int16_t series, group;
  Box box;
  int centre() const { return (box.left + box.right) / 2; }
  int middle() const { return (box.top + box.bottom) / 2; }
};

class LevelAxis : public ::testing::Test {
 protected:
  LevelAxis() {
    host.rows = {std::vector<double>(kGroups, 1.0)};
    host.calendar = &calendar;
    chart = testing::pulledGraph(KX_TYPE_BARS, host);
    chart->storage.info.levelCount = 3;
    chart->storage.info.levelInfo = Calendar::info;
    bound.emplace(*chart);
    axis = &chart->look.axisOrd;
    axis->major.style = GridStyle::line;
    device.measureTextInVirtualUnits(100, 200);
  }

  KxResult draw(int32_t orientation = 0) {
    Box box = plot;
    const KxResult r =
        DoTesmarMDOrdAxis(device.env(), chart.get(), bound->acc.get(), axis, &box, 0, orientation, 0);
    EXPECT_EQ(box.left, plot.left) << "the caller's box is left alone";
    EXPECT_EQ(box.bottom, plot.bottom);
    return r;
  }

  std::vector<Label> labels(uint16_t object) const {
    std::vector<Label> out;
    for (const auto& call : device.callsTo("drawLabel")) {
      if (call.detected || call.object != object) continue;
      const Box box{int16_t(call.points[0].x), int16_t(call.points[0].y), int16_t(call.points[1].x),
                    int16_t(call.points[1].y)};
      out.push_back({call.text, call.object, call.series, call.group, box});
    }
    return out;
  }

  Calendar calendar;
  CalendarHost host;
  testing::GraphHandle chart;
  std::optional<testing::Bound> bound;
  AxisRecord* axis = nullptr;
  test::RecordingDevice device;
  Box plot{-14400, 10000, 14400, -8000};  // 800 for each month.
};

TEST_F(LevelAxis, HigherMembersStandBetweenTheirFirstAndLastChildren) {
  const uint16_t labelId = axis->idLabels;
  ASSERT_EQ(draw(), 0);
  EXPECT_EQ(axis->idLabels, labelId) << "restored after the level labels";
  EXPECT_EQ(calendar.asked, kGroups) << "each group's record once";

  const auto months = labels(364), quarters = labels(365), years = labels(366);
  ASSERT_EQ(months.size(), 36u);
  ASSERT_EQ(quarters.size(), 12u);
  ASSERT_EQ(years.size(), 3u);
  for (int g = 0; g < kGroups; ++g) {
    EXPECT_EQ(months[g].series, -4 - g);
    EXPECT_EQ(months[g].group, g);
    // Centred on its slot, below the axis.
    EXPECT_NEAR(months[g].centre(), -14400 + 400 + 800 * g, 1);
    EXPECT_LT(months[g].box.top, plot.bottom);
  }
  for (int q = 0; q < 12; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(quarters[q].text, "Q" + std::to_string(q % 4 + 1));
    EXPECT_EQ(quarters[q].group, q) << "the level's own serial number";
    EXPECT_NEAR(quarters[q].centre(), (months[3 * q].centre() + months[3 * q + 2].centre()) / 2, 1);
    EXPECT_LT(quarters[q].box.top, months[3 * q].box.top) << "further from the plot";
  }
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(years[y].text, "Y" + std::to_string(y + 1));
    EXPECT_NEAR(years[y].centre(), (quarters[4 * y].centre() + quarters[4 * y + 3].centre()) / 2, 1);
    EXPECT_LT(years[y].box.top, quarters[4 * y].box.top);
  }
  // The grid lines and the axis line come first.
  EXPECT_FALSE(device.callsTo("drawLine").empty());
}

TEST_F(LevelAxis, SeparatorsRunFromTheFirstAndLastChildToTheLabelsSides) {
  chart->levelAxis.flags = LevelAxisLook::kSeparators;
  ASSERT_EQ(draw(), 0);
  const auto months = labels(364), quarters = labels(365), years = labels(366);
  ASSERT_EQ(quarters.size(), 12u);
  ASSERT_EQ(years.size(), 3u);
  std::vector<Points> lines;
  for (const auto& call : device.callsTo("drawPolyline"))
    if (!call.detected) lines.push_back(call.points);
  ASSERT_EQ(lines.size(), 2u * (12 + 3)) << "two for each higher label";
  const int two = dvScaleWidth(device.env(), 2), three = dvScaleWidth(device.env(), 3);
  // Down from the centre of a child to the label's middle, then across to just short of the label.
  const auto expectPair = [&](const Label& label, const Label& first, const Label& last, int previousBottom) {
    SCOPED_TRACE(label.text);
    const auto from = [&](int x) {
      return std::find_if(lines.begin(), lines.end(), [&](const Points& p) { return p[0].x == x; });
    };
    const auto left = from(first.centre()), right = from(last.centre());
    ASSERT_NE(left, lines.end());
    ASSERT_NE(right, lines.end());
    const int mid = (*left)[1].y;
    EXPECT_LT(mid, previousBottom);
    EXPECT_GT(mid, label.box.bottom - 100);
    EXPECT_EQ((*left)[1].x, first.centre());
    EXPECT_EQ((*left)[2], (Point{label.box.left - two, mid}));
    EXPECT_EQ((*right)[1], (Point{last.centre(), mid}));
    EXPECT_EQ((*right)[2], (Point{label.box.right + three, mid}));
    lines.erase(left < right ? right : left);
    lines.erase(left < right ? left : right);
  };
  for (int q = 0; q < 12; ++q)
    expectPair(quarters[q], months[3 * q], months[3 * q + 2], months[3 * q].box.bottom);
  for (int y = 0; y < 3; ++y)
    expectPair(years[y], quarters[4 * y], quarters[4 * y + 3], quarters[4 * y].box.bottom);
}

TEST_F(LevelAxis, AVerticalAxisPutsTheFirstMonthOnTopAndTheLevelsInColumns) {
  plot = {-8000, 14400, 10000, -14400};
  ASSERT_EQ(draw(1), 0);
  const auto months = labels(364), quarters = labels(365);
  ASSERT_EQ(months.size(), 36u);
  ASSERT_EQ(quarters.size(), 12u);
  EXPECT_GT(months[0].middle(), months[35].middle());
  EXPECT_NEAR(months[0].middle(), 14400 - 400, 2);
  EXPECT_LT(months[0].box.right, plot.left);
  EXPECT_LT(quarters[0].box.right, months[0].box.left) << "a column further out";
  EXPECT_NEAR(quarters[0].middle(), (months[0].middle() + months[2].middle()) / 2, 2);
}

TEST_F(LevelAxis, BaseLabelsStandAtTheBuildersRoundedPositions) {
  // 28,810 units for 36 months: each slot is 800.28 wide, and every third centre has a fraction above one
  // half, which rounds up.
  plot = {-14400, 10000, 14410, -8000};
  ASSERT_EQ(draw(), 0);
  const auto across = labels(364);
  ASSERT_EQ(across.size(), 36u);
  for (int g = 0; g < kGroups; ++g)
    EXPECT_EQ(across[g].centre(), -14400 + std::lround((g + 0.5) * 28810 / 36)) << g;

  // Up a vertical axis the first month is on top: length less its position.
  device.calls.clear();
  plot = {-8000, 14410, 10000, -14400};
  ASSERT_EQ(draw(1), 0);
  const auto up = labels(364);
  ASSERT_EQ(up.size(), 36u);
  for (int g = 0; g < kGroups; ++g)
    EXPECT_EQ(up[g].middle(), -14400 + 28810 - std::lround((g + 0.5) * 28810 / 36)) << g;
}

TEST_F(LevelAxis, GridLinesMeetTheBaseLabelsOnAVerticalAxis) {
  plot = {-8000, 14400, 10000, -14400};
  for (const CategorySpacing spacing : {CategorySpacing::centered, CategorySpacing::atSlotStarts}) {
    SCOPED_TRACE(static_cast<int>(spacing));
    device.calls.clear();
    axis->spacingMode = spacing;
    ASSERT_EQ(draw(1), 0);
    std::vector<int> across;  // The heights of the lines across the plot.
    for (const auto& call : device.callsTo("drawLine"))
      if (!call.detected && call.points[0].y == call.points[1].y && call.points[0].x != call.points[1].x)
        across.push_back(call.points[0].y);
    const auto months = labels(364);
    ASSERT_EQ(months.size(), 36u);
    for (const Label& month : months)
      EXPECT_NE(std::find(across.begin(), across.end(), month.middle()), across.end()) << month.group;
  }
}

TEST_F(LevelAxis, GroupsWithoutARecordAndMemberCountsOfZero) {
  calendar.silentGroup = 4;
  calendar.monthMembers = 0;  // Counts as 1: every month closes a quarter.
  ASSERT_EQ(draw(), 0);
  const auto months = labels(364);
  ASSERT_EQ(months.size(), 35u);
  // Group 5 keeps its own place though group 4 has no label.
  EXPECT_EQ(months[4].group, 5);
  EXPECT_NEAR(months[4].centre(), -14400 + 400 + 800 * 5, 1);
  EXPECT_EQ(labels(365).size(), 35u);
}

TEST_F(LevelAxis, AHostsRecordIsReadWithinItsThirtyTwoLevelsAndItsTexts) {
  calendar.overfull = true;
  // The labels at the font's own size, whose rows, as high as every device sets a line, all stand on the
  // page: a fitted font grows by 15 percent a level.
  axis->labelFit.autofit = 0;
  chart->storage.info.levelCount = 200;
  for (const uint16_t flags : {0, int{LevelAxisLook::kBanded}}) {
    SCOPED_TRACE(flags);
    device.calls.clear();
    chart->levelAxis.flags = flags;
    ASSERT_EQ(draw(), 0);
    // Every group closes a member of each of the 32 levels.
    EXPECT_EQ(labels(364 + 31).size(), 36u);
    EXPECT_TRUE(labels(364 + 32).empty());
    for (const Label& label : labels(364)) EXPECT_LE(label.text.size(), 255u);
  }
}

TEST_F(LevelAxis, ABandKeepsItsGroupsSlotsWhenAnEarlierGroupHasNoRecord) {
  calendar.silentGroup = 4;
  chart->levelAxis.flags = LevelAxisLook::kBanded;
  for (const int32_t orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    device.calls.clear();
    if (orientation == 1) plot = {-8000, 14400, 10000, -14400};
    ASSERT_EQ(draw(orientation), 0);
    const auto months = labels(364);
    ASSERT_EQ(months.size(), 35u);
    // Group 5 is drawn fifth, in its own slot of 800, as are the groups after it.
    for (const size_t i : {size_t{3}, size_t{4}, size_t{34}}) {
      const int group = i < 4 ? int(i) : int(i) + 1;
      if (orientation == 0) {
        EXPECT_EQ(months[i].box.left, -14400 + 800 * group) << i;
      } else {
        EXPECT_EQ(months[i].box.top, 14400 - 800 * group) << i;
      }
    }
  }
}

TEST_F(LevelAxis, BaseLabelsListTheGroupsWithATextAtTheFirstPlaces) {
  calendar.silentGroup = 1;
  ScaleLabels* list = BuildTesmarMDOrdScaleLabelsExact(bound->acc.get(), 0, 3600, 0, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, kGroups);  // 35 labels and the slot after them.
  EXPECT_STREQ(list->texts[0], "M1");
  EXPECT_STREQ(list->texts[1], "M3");
  EXPECT_EQ(list->positions[0], 50);
  EXPECT_EQ(list->positions[1], 150);
  DestroyScaleLabels(list);
  // Spread from end to end, a single label stands at the start.
  host.rows = {{1.0}};
  chart->storage.info.groupCount = 1;
  testing::Bound one(*chart);
  list = BuildTesmarMDOrdScaleLabelsExact(one.acc.get(), 1, 3600, 0, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, 2);
  EXPECT_EQ(list->positions[0], 0);
  DestroyScaleLabels(list);
}

TEST_F(LevelAxis, ARecordOfOneLevelDrawsOnlyTheBaseLabels) {
  calendar.levelCount = 1;
  ASSERT_EQ(draw(), 0);
  EXPECT_EQ(labels(364).size(), 36u);
  EXPECT_TRUE(labels(365).empty());
  EXPECT_TRUE(labels(366).empty());
}

TEST_F(LevelAxis, TheDepthLookLeavesOutTheLinesButNotTheLabels) {
  chart->look.depth.bDepthLook = 1;
  ASSERT_EQ(draw(), 0);
  EXPECT_TRUE(device.callsTo("drawLine").empty());
  EXPECT_EQ(labels(364).size(), 36u);
}

TEST_F(LevelAxis, ARotatedBaseFontSwitchesStaggeringOff) {
  axis->staggerRows = 2;
  chart->look.fonts.fntCategoryLabel.orientation = 8;
  ASSERT_EQ(draw(), 0);
  EXPECT_EQ(axis->staggerRows, 0);
}

TEST_F(LevelAxis, CategoryLabelsOfNestedGroupsAreTheLevelAxis) {
  Box box = plot;
  ASSERT_EQ(DoOrdLabels(nullptr, device.env(), chart.get(), bound->acc.get(), axis, &box, 0, 0, 0), 0);
  EXPECT_EQ(labels(364).size(), 36u);
  axis->wFlags = 0;
  device.calls.clear();
  ASSERT_EQ(DoOrdLabels(nullptr, device.env(), chart.get(), bound->acc.get(), axis, &box, 0, 0, 0), 0);
  EXPECT_TRUE(device.calls.empty()) << "a hidden axis draws nothing";
}

TEST_F(LevelAxis, BandsStackOneRowForEachLevel) {
  chart->levelAxis.flags = LevelAxisLook::kBanded;
  ASSERT_EQ(draw(), 0);
  const auto months = labels(364), quarters = labels(365), years = labels(366);
  ASSERT_EQ(months.size(), 36u);
  ASSERT_EQ(quarters.size(), 12u);
  ASSERT_EQ(years.size(), 3u);
  // Full width: a quarter spans its three month slots, a year its twelve.
  EXPECT_EQ(quarters[1].box.left, months[3].box.left);
  EXPECT_EQ(quarters[1].box.right, months[5].box.right);
  EXPECT_EQ(years[2].box.right, months[35].box.right);
  EXPECT_EQ(quarters[1].series, 3 * 256 + 5) << "first group and last group";
  EXPECT_EQ(quarters[1].group, 1);
  EXPECT_LT(years[0].box.top, quarters[0].box.bottom + 1);

  // With separators a quarter runs from the centre of its first month to that of its last, and a year from
  // the centre of its first quarter to that of its fourth.
  device.calls.clear();
  chart->levelAxis.flags = LevelAxisLook::kBanded | LevelAxisLook::kSeparators;
  ASSERT_EQ(draw(), 0);
  const auto q = labels(365), y = labels(366);
  ASSERT_EQ(q.size(), 12u);
  ASSERT_EQ(y.size(), 3u);
  EXPECT_EQ(q[4].box.left, months[12].centre());
  EXPECT_EQ(q[4].box.right, months[14].centre());
  EXPECT_EQ(y[1].box.left, q[4].centre());
  EXPECT_EQ(y[1].box.right, q[7].centre());
  EXPECT_FALSE(device.callsTo("drawPolyline").empty());

  // On the high side alone the bands draw no labels.
  device.calls.clear();
  axis->side = AxisSide::high;
  ASSERT_EQ(draw(), 0);
  EXPECT_TRUE(device.callsTo("drawLabel").empty());
  EXPECT_FALSE(device.callsTo("drawLine").empty());
}

// The runs of consecutive indexes at which `inked` holds, as (first, last) pairs; a run ends at a gap wider
// than `gap`.
std::vector<std::pair<int, int>> runsOf(int count, int gap, const std::function<bool(int)>& inked) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < count; ++i) {
    if (!inked(i)) continue;
    if (!runs.empty() && i - runs.back().second <= gap + 1)
      runs.back().second = i;
    else
      runs.push_back({i, i});
  }
  return runs;
}

TEST_F(LevelAxis, OnTheBitmapDeviceEachLevelIsARowOfItsOwnBelowThePlot) {
  constexpr int kWidth = 600, kHeight = 300;
  // Labels about 7 pixels high, as the rows are laid out by the size every device sets a font at.
  chart->look.fonts.fntCategoryLabel.size = 800;
  DrawEnv* bitmap = DevBmp_AllocDevice();
  DevBmp_SetSize(bitmap, kWidth, kHeight);
  DevBmp_SetUseRGBpalette(bitmap, 1);
  DevBmp_SetOutputFormat(bitmap, KX_OUTPUT_PNG);
  DESetDrawMode(bitmap, KX_MODE_DRAW);
  void* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(
      exportBitmapToMemory(chart.get(), bitmap, &buffer, &size,
                           [&](DrawEnv& env, Graph* g, bool) {
                             Box box = plot;
                             return Result{DoTesmarMDOrdAxis(&env, g, bound->acc.get(), axis, &box, 0, 0, 0)};
                           }),
      0);
  const test::Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  DevBmp_FreeMemory(buffer);
  // To look at it: KX_SHEET_FOLDER=/tmp/sheet ctest ...
  if (const char* keep = std::getenv("KX_SHEET_FOLDER"))
    std::ofstream(std::string(keep) + "/nested_groups.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const test::Image image = test::decodeImage(bytes);
  Point plotBottom{0, plot.bottom};
  vdPoint(bitmap, &plotBottom);
  DevBmp_FreeDevice(bitmap);

  const auto dark = [&](int x, int y) { return (image.at(x, y) & 0xFF) < 128; };
  std::vector<int> inkedRows;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (dark(x, y)) {
        inkedRows.push_back(y);
        break;
      }
  ASSERT_GE(inkedRows.size(), 9u);
  EXPECT_GT(inkedRows.front(), plotBottom.y) << "all of it below the plot";
  // The words along three rows of pixels from `top` down: runs of ink parted by more than 4 pixels.
  const auto wordsFrom = [&](int top) {
    return runsOf(kWidth, 4, [&](int x) { return dark(x, top) || dark(x, top + 1) || dark(x, top + 2); })
        .size();
  };
  // The months next to the axis; below a blank line the quarters, and at the bottom the years, whose
  // rows may touch the quarters' as the level boxes overlap.
  const auto blank =
      std::adjacent_find(inkedRows.begin(), inkedRows.end(), [](int a, int b) { return b > a + 1; });
  ASSERT_NE(blank, inkedRows.end());
  EXPECT_EQ(wordsFrom(inkedRows.front()), 36u);
  EXPECT_EQ(wordsFrom(*(blank + 1)), 12u);
  EXPECT_EQ(wordsFrom(inkedRows.back() - 2), 3u);
}

}  // namespace
}  // namespace kx
