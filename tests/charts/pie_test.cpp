// Pies, multi-pies, pie-bar charts and funnels, built and drawn as a host does.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "charts/chart_fixture.h"
#include "data/access/accessor.h"
#include "graph/graph.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;

constexpr uint16_t kTop = KX_OBJ_PIE_SLICE, kSection = KX_OBJ_BAR;
constexpr double kTwoPi = 2 * 3.14159265358979323846;

// Every slice of one series with its label flags off, a legend hidden and no depth: only the slices show.
void plain(Chart& chart) {
  chart.hideLegend();
  chart.set(KX_ATTR_PIE_DEPTH, int16_t{0});
  chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 0}, KX_OBJ_PIE_SLICE);
  chart.set(KX_ATTR_PIE_TITLE_SHOWN, int16_t{0});
}

std::vector<std::vector<double>> column(const std::vector<double>& values) {
  std::vector<std::vector<double>> rows;
  for (double v : values) rows.push_back({v});
  return rows;
}

// The arc of a recorded slice, counter-clockwise from its start, in turns; the recording device keeps
// virtual units, y upward.
struct Arc {
  double start, sweep;
};
Arc arcOf(const RecordedCall& call) {
  const double cx = (call.points[0].x + call.points[1].x) / 2.0,
               cy = (call.points[0].y + call.points[1].y) / 2.0;
  const double rx = (call.points[1].x - call.points[0].x) / 2.0,
               ry = (call.points[0].y - call.points[1].y) / 2.0;
  auto angle = [&](const Point& p) {
    double a = std::atan2((p.y - cy) / ry, (p.x - cx) / rx) / kTwoPi;
    return a < 0 ? a + 1 : a;
  };
  const double s = angle(call.points[2]), e = angle(call.points[3]);
  double sweep = e - s;
  if (sweep <= 0) sweep += 1;
  return {s, sweep};
}

TEST(Pie, FlatSharesClockwiseFromThreeOclockWithoutLayout) {
  Chart chart(KX_VARIANT_PIE, column({1, 2, 3, 4}));
  plain(chart);
  const Rgb colours[] = {kRed, kGreen, kBlue, {65535, 65535, 0}};
  for (int16_t s = 0; s < 4; ++s) chart.color(s, colours[s]);
  const Image image = chart.png();
  std::map<Argb, int> counts;
  int minX = image.width, maxX = 0, minY = image.height, maxY = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (const Rgb& c : colours)
        if (image.at(x, y) == c.argb()) {
          ++counts[c.argb()];
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
          maxY = std::max(maxY, y);
        }
  int total = 0;
  for (const auto& [colour, n] : counts) total += n;
  ASSERT_GT(total, 1000);
  for (int s = 0; s < 4; ++s)
    EXPECT_NEAR(100.0 * counts[colours[s].argb()] / total, 10.0 * (s + 1), 1.0) << s;
  // Clockwise from 3 o'clock: just below the rightmost point lies the first slice, just above it the last.
  const int cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  const double rx = (maxX - minX) / 2.0, ry = (maxY - minY) / 2.0;
  auto at = [&](double turns) {
    const double a = turns * kTwoPi;
    return image.at(int(cx + 0.6 * rx * std::cos(a)), int(cy - 0.6 * ry * std::sin(a)));
  };
  EXPECT_EQ(at(-0.05), kRed.argb());
  EXPECT_EQ(at(-0.2), kGreen.argb());
  EXPECT_EQ(at(0.05), colours[3].argb());
}

TEST(Pie, RingWithHalfHoleCoversThreeQuartersOfTheDisc) {
  Chart chart(KX_VARIANT_RING_PIE, column({1, 1}));
  plain(chart);
  chart.set(KX_ATTR_PIE_RING_HOLE, int16_t{50});
  chart.color(0, kRed);
  chart.color(1, kBlue);
  const Image image = chart.png();
  int filled = 0, minX = image.width, maxX = 0, minY = image.height, maxY = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) == kRed.argb() || image.at(x, y) == kBlue.argb()) {
        ++filled;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
      }
  const double disc = 3.14159265358979 * (maxX - minX + 1) * (maxY - minY + 1) / 4;
  EXPECT_NEAR(filled / disc, 0.75, 0.03);
}

// The share of its disc that a ring covers, on every device at a small and a large size: a hole of 100
// leaves a ring of no width, which every device fills as the whole slice, as it does a hole of 0. On a clear
// page the hole shows the page through it, not a fill of the page's colour.
TEST(Pie, EveryDeviceCoversTheShareOfTheDiscThatTheRingHoleLeaves) {
  const struct {
    int16_t hole;
    double share;
  } cases[] = {{0, 1.0}, {50, 0.75}, {100, 1.0}};
  for (const auto& c : cases) {
    Chart chart(KX_VARIANT_RING_PIE, column({1, 1}));
    plain(chart);
    chart.set(KX_ATTR_PIE_RING_HOLE, c.hole);
    chart.color(0, kRed);
    chart.color(1, kBlue);
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}})
      for (const PictureDevice device : kPictureDevices)
        for (const bool smooth : {false, true})
          for (const PageGround page : {PageGround::asNewDevice, PageGround::transparentWithAlpha}) {
            if (smooth && device != PictureDevice::bitmap) continue;
            const bool clear = page == PageGround::transparentWithAlpha;
            const Image image = devicePicture(chart.get(), device, width, height, smooth, clear, page);
            const PixelBox red = pixelsOf(image, kRed.argb()), blue = pixelsOf(image, kBlue.argb());
            ASSERT_GT(red.count, 0);
            ASSERT_GT(blue.count, 0);
            const double across = std::max(red.right, blue.right) - std::min(red.left, blue.left) + 1,
                         down = std::max(red.bottom, blue.bottom) - std::min(red.top, blue.top) + 1;
            const double disc = std::numbers::pi * across * down / 4;
            const std::string where = "hole " + std::to_string(c.hole) + " at " + std::to_string(width) +
                                      " on " + nameOf(device) + (smooth ? " smoothed" : "") + " on " +
                                      pageName(page);
            EXPECT_NEAR((red.count + blue.count) / disc, c.share, 0.1) << where;
            if (!clear || c.share == 1.0) continue;
            // The hole's middle, a fifth of the disc across, is the clear page's.
            const int cx = (std::max(red.right, blue.right) + std::min(red.left, blue.left)) / 2,
                      cy = (std::max(red.bottom, blue.bottom) + std::min(red.top, blue.top)) / 2;
            int filled = 0;
            for (int y = cy - int(down / 10); y <= cy + int(down / 10); ++y)
              for (int x = cx - int(across / 10); x <= cx + int(across / 10); ++x)
                filled += isPage(image.at(x, y), page) ? 0 : 1;
            EXPECT_EQ(filled, 0) << where << ": pixels of the hole that hide the page";
          }
  }
}

// Sound pictures and a result of 0 for data that has no sensible pie: the count of whole-pie tops shows
// what was painted.
struct OddData {
  const char* name;
  std::vector<double> values;
  int wholeTops;  // tops drawn as one full ellipse
  int slices;     // tops in all
};

class PieOddData : public ::testing::TestWithParam<OddData> {};

TEST_P(PieOddData, DrawsSoundly) {
  const OddData& c = GetParam();
  Chart chart(KX_VARIANT_PIE, column(c.values));
  plain(chart);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> tops = drawing.of("drawSlice", kTop);
  int whole = 0;
  for (const RecordedCall& t : tops) whole += t.points[2] == t.points[3];
  EXPECT_EQ(whole, c.wholeTops);
  EXPECT_EQ(int(tops.size()), c.slices);
}

const double kNaN = std::nan("");
INSTANTIATE_TEST_SUITE_P(Cases, PieOddData,
                         ::testing::Values(OddData{"AllZero", {0, 0, 0}, 1, 1},
                                           OddData{"AllMissing", {kNaN, kNaN}, 1, 1},
                                           OddData{"SingleSlice", {7}, 1, 1},
                                           OddData{"OneWholeAmongZeros", {0, 100, 0}, 1, 1},
                                           OddData{"NegativeBySize", {-1, 1}, 0, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Pie, NegativeValueIsDrawnByItsSize) {
  Chart chart(KX_VARIANT_PIE, column({-1, 3}));
  plain(chart);
  const Recorded drawing(chart);
  const std::vector<RecordedCall> tops = drawing.of("drawSlice", kTop);
  ASSERT_EQ(tops.size(), 2u);
  std::map<int16_t, double> sweep;
  for (const RecordedCall& t : tops) sweep[t.series] = arcOf(t).sweep;
  EXPECT_NEAR(sweep[0], 0.25, 0.01);
  EXPECT_NEAR(sweep[1], 0.75, 0.01);
}

// How a pie's cost grows with its slices is timed in make bench ("slices").
TEST(Pie, AThousandSlicesAllDraw) {
  std::vector<double> values(1000, 1.0);
  Chart chart(KX_VARIANT_PIE, column(values));
  plain(chart);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  // A sliver too thin for a top shows as its edge.
  EXPECT_GT(drawing.of("drawSlice", kTop).size() + drawing.of("drawSliceFace", KX_OBJ_PIE_SIDE).size(), 999u);
}

TEST(Pie, TiltHalvesTheHeightAndDetachmentMovesAlongTheMiddleAngle) {
  auto draw = [](int16_t tilt) {
    Chart chart(KX_VARIANT_PIE, column({1, 1, 2}));
    plain(chart);
    chart.set(KX_ATTR_PIE_TILT, tilt);
    chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{0, 25}, KX_OBJ_PIE_SLICE, 0);
    const Recorded drawing(chart);
    std::map<int16_t, RecordedCall> bySeries;
    for (const RecordedCall& t : drawing.of("drawSlice", kTop)) bySeries[t.series] = t;
    return bySeries;
  };
  auto round = draw(0), tilted = draw(45);
  ASSERT_EQ(tilted.size(), 3u);
  auto height = [](const RecordedCall& c) { return double(c.points[0].y - c.points[1].y); };
  auto width = [](const RecordedCall& c) { return double(c.points[1].x - c.points[0].x); };
  EXPECT_NEAR(height(tilted[1]) / width(tilted[1]), 0.5 * height(round[1]) / width(round[1]), 0.01);
  // Slice 0 covers 0 to -90 degrees: its middle is at -45 degrees, and it moves a quarter of the radii.
  const RecordedCall& moved = tilted[0];
  const RecordedCall& still = tilted[1];
  const double rx = width(still) / 2, ry = height(still) / 2;
  EXPECT_NEAR(moved.points[0].x - still.points[0].x, 0.25 * rx * std::cos(kTwoPi / 8), 2);
  EXPECT_NEAR(moved.points[0].y - still.points[0].y, -0.25 * ry * std::sin(kTwoPi / 8), 2);
}

TEST(Pie, HitTestInsideEachSliceFindsItsTop) {
  Chart chart(KX_VARIANT_PIE, column({1, 1, 2}));
  plain(chart);
  chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{2, 20}, KX_OBJ_PIE_SLICE, 2);
  const Recorded drawing(chart);
  std::map<int16_t, RecordedCall> bySeries;
  for (const RecordedCall& t : drawing.of("drawSlice", kTop)) bySeries[t.series] = t;
  ASSERT_EQ(bySeries.size(), 3u);
  DrawEnv* device = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(device, nullptr);
  for (const auto& [series, top] : bySeries) {
    const Arc arc = arcOf(top);
    const double mid = (arc.start + arc.sweep / 2) * kTwoPi;
    const double cx = (top.points[0].x + top.points[1].x) / 2.0,
                 cy = (top.points[0].y + top.points[1].y) / 2.0;
    const double rx = (top.points[1].x - top.points[0].x) / 2.0,
                 ry = (top.points[0].y - top.points[1].y) / 2.0;
    Point at{int32_t(cx + 0.5 * rx * std::cos(mid)), int32_t(cy + 0.5 * ry * std::sin(mid))};
    DetNodeRef ref{};
    ASSERT_EQ(FindDetNode(device, chart.get(), &at, &ref), 1) << series;
    const DetNode* node = LockDetNodeRef(&ref);
    EXPECT_EQ(node->objectID, kTop);
    EXPECT_EQ(node->seriesID, series);
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(device);
}

TEST(Pie, DepthPiecesAreDarkenedCopiesAndTheShadowComesFirstOffset) {
  Chart chart(KX_VARIANT_PIE, column({1, 3}));
  chart.hideLegend();
  chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 0}, KX_OBJ_PIE_SLICE);
  chart.color(0, {40000, 20000, 10000});
  chart.color(1, {10000, 50000, 30000});
  chart.set(KX_ATTR_SHADOW_SHOWN, uint16_t{1});
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> tops = drawing.of("drawSlice", kTop);
  ASSERT_EQ(tops.size(), 4u);
  // The shadow pass, 2000 units right and up, and then the pie.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(tops[size_t(i)].points[0].x - tops[size_t(i + 2)].points[0].x, 2000) << i;
    EXPECT_EQ(tops[size_t(i)].points[0].y - tops[size_t(i + 2)].points[0].y, 2000) << i;
  }
  // The default depth shows a crust 22 percent darker than the top, whose colour stays.
  const std::vector<RecordedCall> crusts = drawing.of("drawSliceCrust", KX_OBJ_PIE_CRUST);
  ASSERT_FALSE(crusts.empty());
  int checked = 0;
  for (const RecordedCall& crust : crusts) {
    const RecordedCall* top = nullptr;
    for (size_t i = 2; i < tops.size(); ++i)
      if (tops[i].series == crust.series && tops[i].points[0] == crust.points[0]) top = &tops[i];
    if (!top) continue;  // of the shadow
    ++checked;
    EXPECT_EQ(top->area.color.red, crust.series == 0 ? 40000 : 10000);
    EXPECT_EQ(crust.area.color.red, top->area.color.red - top->area.color.red * 22 / 100);
    EXPECT_EQ(crust.area.color.green, top->area.color.green - top->area.color.green * 22 / 100);
  }
  EXPECT_GE(checked, 1);
}

// Tilted up and to the right, a wide pie turns out of sight where its rim on the device runs along the depth,
// later than on a round one: the crusts cover the rim up to there, and the walls of the hole the rest.
TEST(Pie, ObliqueCrustsAndWallsReachWhereTheRimTurns) {
  for (const int count : {6, 12}) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(10 + (i * 7) % 23);
    Chart chart(KX_VARIANT_RING_PIE, column(values));
    chart.hideLegend();
    chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 0}, KX_OBJ_PIE_SLICE);
    chart.set(KX_ATTR_PIE_RING_HOLE, int16_t{45});
    chart.set(KX_ATTR_PIE_DEPTH, int16_t{25});
    chart.set(KX_ATTR_PIE_OBLIQUE_DEPTH, uint16_t{1});
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const auto arcs = [&](const char* slot) {
      std::vector<std::pair<double, double>> found;
      for (const RecordedCall& call : drawing.device.callsTo(slot)) {
        if (call.detected || call.points[2] == call.points[3]) continue;
        const Rect box{call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y};
        const double from = xPt2Degrees(&call.points[2], &box), to = xPt2Degrees(&call.points[3], &box);
        found.emplace_back(from, to > from ? to : to + 360);
      }
      return found;
    };
    const auto crusts = arcs("drawSliceCrust"), walls = arcs("drawSliceRing");
    ASSERT_FALSE(crusts.empty());
    const RecordedCall first = drawing.device.callsTo("drawSliceCrust").front();
    const auto device = [&](int32_t from, int32_t to, int16_t (*scale)(const DrawEnv*, int16_t)) {
      return std::abs(scale(drawing.device.env(), saturate<int16_t>((to - from) / 2)));
    };
    const double a = device(first.points[0].x, first.points[1].x, vdScaleWidth);
    const double b = device(first.points[1].y, first.points[0].y, vdScaleHeight);
    ASSERT_GT(a, 1.2 * b);
    const auto covered = [](const std::vector<std::pair<double, double>>& found, double t) {
      for (const auto& [from, to] : found)
        for (const double turn : {0.0, 360.0})
          if (t + turn >= from - 1 && t + turn <= to + 1) return true;
      return false;
    };
    for (int t = 0; t < 360; ++t) {
      // The outward normal at the rim point against the depth, 45 degrees up and to the right on the device.
      const double radians = t * std::numbers::pi / 180;
      const double facing = (b * std::cos(radians) + a * std::sin(radians)) / std::hypot(a, b);
      if (facing > 0.03) {
        EXPECT_TRUE(covered(crusts, t)) << count << " slices, crust at " << t;
      } else if (facing < -0.03) {
        EXPECT_TRUE(covered(walls, t)) << count << " slices, wall at " << t;
      }
    }
  }
}

// A sliver whose rim points meet would be a full turn to the primitives: it shows only its edge.
TEST(Pie, SliverWithMeetingRimPointsShowsOnlyItsEdge) {
  Chart chart(KX_VARIANT_PIE, column({1000000, 1}));
  chart.hideLegend();
  chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 0}, KX_OBJ_PIE_SLICE);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  for (const char* slot : {"drawSlice", "drawSliceCrust", "drawSliceRing"})
    for (const RecordedCall& call : drawing.device.callsTo(slot))
      EXPECT_FALSE(call.series == 1 && call.points[2] == call.points[3]) << slot;
  size_t edges = 0;
  for (const RecordedCall& call : drawing.device.callsTo("drawSliceFace")) edges += call.series == 1;
  EXPECT_GE(edges, 1u);
}

// The arcs of a pie of one group with an others slice at 5 percent, by the series that each slice is drawn
// as.
std::map<int16_t, Arc> othersPie(const std::vector<double>& values, int16_t sortSlices) {
  Chart chart(KX_VARIANT_PIE, column(values));
  plain(chart);
  chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, int16_t{7});
  chart.set(KX_ATTR_PIE_NAME_PLACEMENT, int16_t{7});
  chart.set(KX_ATTR_PIE_OTHERS_THRESHOLD, 5.0, KX_OBJ_PIE_SLICE);
  setPieLabelPlacementRules(chart.get(), 8, 0, 5, 1, 3, sortSlices, 1);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  std::map<int16_t, Arc> arc;
  for (const RecordedCall& t : drawing.of("drawSlice", kTop)) arc[t.series] = arcOf(t);
  return arc;
}

// Each member of the others slice gives way in turn to the first normal slice behind it, the others slice
// included, and the others slice takes the series of the member that then lies first behind it.
TEST(Pie, OthersSliceSortedSlicesAndLegendColours) {
  // Sorted, the slices stand 2, 50, 3, 30, 15: 50, 30 and 15 in their own series' colours, then the others
  // slice as the series of 3.
  std::map<int16_t, Arc> arc = othersPie({15, 50, 3, 30, 2}, 1);
  ASSERT_EQ(arc.size(), 4u);
  EXPECT_NEAR(arc[1].sweep, 0.50, 0.01);
  EXPECT_NEAR(arc[3].sweep, 0.30, 0.01);
  EXPECT_NEAR(arc[0].sweep, 0.15, 0.01);
  EXPECT_NEAR(arc[2].sweep, 0.05, 0.01);
  EXPECT_EQ(arc.count(4), 0u);
  // Clockwise in that order: each slice starts where the one before it ends, counter-clockwise.
  auto follows = [&](int16_t a, int16_t b) {
    return std::fmod(arc[b].start + arc[b].sweep + 1, 1.0) - arc[a].start;
  };
  EXPECT_NEAR(follows(1, 3), 0, 0.01);
  EXPECT_NEAR(follows(3, 0), 0, 0.01);
  EXPECT_NEAR(follows(0, 2), 0, 0.01);

  // Unsorted, the members 1 and 2 end in the order 2, 1: the others slice is drawn as series 3.
  arc = othersPie({50, 1, 50, 2}, 0);
  ASSERT_EQ(arc.size(), 3u);
  EXPECT_NEAR(arc[0].sweep, 50 / 103.0, 0.01);
  EXPECT_NEAR(arc[2].sweep, 50 / 103.0, 0.01);
  EXPECT_NEAR(arc[3].sweep, 3 / 103.0, 0.01);
  EXPECT_EQ(arc.count(1), 0u);
}

TEST(Pie, SortedSlicesAlternateSmallestAndLargest) {
  Chart chart(KX_VARIANT_PIE, column({5, 0, 3}));
  plain(chart);
  chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, int16_t{7});
  setPieLabelPlacementRules(chart.get(), 8, 0, 5, 1, 3, 1, 1);
  const Recorded drawing(chart);
  std::vector<int16_t> order;
  for (const RecordedCall& t : drawing.of("drawSlice", kTop)) order.push_back(t.series);
  // The order 1, 0, 2: the empty one paints nothing, and 5 comes before 3 clockwise.
  ASSERT_EQ(order.size(), 2u);
  std::map<int16_t, Arc> arc;
  for (const RecordedCall& t : drawing.of("drawSlice", kTop)) arc[t.series] = arcOf(t);
  EXPECT_NEAR(std::fmod(arc[2].start + arc[2].sweep, 1.0), arc[0].start, 0.01);
}

TEST(MultiPie, ProportionalRadiiEmptyGroupAndSixteenPies) {
  // Both engines: the second once divided by the radii of the empty pie.
  for (int16_t place : {0, 7}) {
    std::vector<std::vector<double>> rows = {{60, 30, 0}, {40, 20, 0}};
    Chart chart(KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES, rows);
    chart.hideLegend();
    chart.set(KX_ATTR_PIE_DEPTH, int16_t{0});
    chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 0}, KX_OBJ_PIE_SLICE);
    chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, place);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    std::map<int16_t, double> width;
    for (const RecordedCall& t : drawing.of("drawSlice", kTop))
      width[t.group] = t.points[1].x - t.points[0].x;
    ASSERT_EQ(width.size(), 2u) << place;  // the group of sum 0 has its title only
    EXPECT_NEAR(width[0] / width[1], 2.0, 0.05) << place;
    EXPECT_EQ(drawing.of("drawLabel", KX_OBJ_PIE_TITLE).size(), 3u) << place;
  }

  std::vector<std::vector<double>> many = {std::vector<double>(17, 1.0), std::vector<double>(17, 2.0)};
  Chart grid(KX_VARIANT_MULTIPLE_PIES, many);
  plain(grid);
  const Recorded all(grid);
  std::map<int16_t, int> groups;
  for (const RecordedCall& t : all.of("drawSlice", kTop)) ++groups[t.group];
  EXPECT_EQ(groups.size(), 16u);
}

TEST(PieBar, BarFollowsTheDetachedSeriesAndTheGraphComesBack) {
  // Three slices and a totals series; three groups and a totals group.
  std::vector<std::vector<double>> rows = {{1, 1, 1, 3}, {10, 30, 60, 100}, {2, 2, 2, 6}, {13, 33, 63, 109}};
  Chart chart(KX_VARIANT_PIE_BAR, rows);
  chart.hideLegend();
  chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{1, 10}, KX_OBJ_PIE_SLICE, 1);
  uint16_t typeBefore = GetGraphTypeIndex(chart.get());
  const uint16_t layoutBefore = GetGraphSubType(chart.get());
  const DataLocation rangeBefore = chart.get()->dataLook.location;
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  std::vector<double> heights;
  for (const RecordedCall& call : drawing.device.calls)
    if ((call.slot == "drawRect" || call.slot == "drawPolygon") && call.object == kSection &&
        !call.points.empty())
      heights.push_back(std::abs(double(call.points.back().y) - call.points.front().y));
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_NEAR(heights[1] / heights[0], 3.0, 0.1);
  EXPECT_NEAR(heights[2] / heights[0], 6.0, 0.2);
  EXPECT_EQ(GetGraphTypeIndex(chart.get()), typeBefore);
  EXPECT_EQ(GetGraphSubType(chart.get()), layoutBefore);
  EXPECT_EQ(chart.get()->dataLook.location.dataFirst, rangeBefore.dataFirst);
  EXPECT_EQ(chart.get()->dataLook.location.dataLast, rangeBefore.dataLast);
  EXPECT_EQ(chart.get()->dataLook.seriesInColumns, 0);
  EXPECT_EQ(drawing.of("drawLine", KX_OBJ_CONNECTOR).size(), 2u);

  // Twenty groups overran the value table once.
  std::vector<std::vector<double>> wide(4, std::vector<double>(20, 2.0));
  Chart twenty(KX_VARIANT_PIE_BAR, wide);
  const Recorded again(twenty);
  EXPECT_EQ(again.result, E00_OK);
}

int32_t alwaysCancel(uint32_t, int16_t) { return 1; }

// A host that cancels in the legend gets 11 and its graph and accessor back as they were.
TEST(PieBar, CancelledInTheLegendPutsEverythingBack) {
  Chart chart(KX_VARIANT_PIE_BAR, {{1, 1, 2}, {10, 30, 40}, {11, 31, 42}});
  Graph& g = *chart.get();
  const uint16_t type = GetGraphTypeIndex(&g), layout = GetGraphSubType(&g);
  const DataLocation range = g.dataLook.location;
  const int16_t depthLook = g.look.depth.bDepthLook;
  DataAccessor* acc = AllocDataAccessor();
  AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, acc, &g.storage);
  const int series = AccSeriesCount(*acc), groups = AccGroupsCount(*acc), legend = AccLegendSeriesCount(*acc);
  RecordingDevice device;
  const Rect pixels{0, 0, kWidth, kHeight};
  DESetDestRect(device.env(), &pixels);
  SetForceCancellationCallBack(alwaysCancel);
  const KxResult result =
      PieBarDraw(device.env(), &g, acc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  SetForceCancellationCallBack(nullptr);
  EXPECT_EQ(result, E00_USER_BREAK);
  EXPECT_EQ(AccSeriesCount(*acc), series);
  EXPECT_EQ(AccGroupsCount(*acc), groups);
  EXPECT_EQ(AccLegendSeriesCount(*acc), legend);
  AccUnBindPath(&g.look, &g.dataLook, acc, &g.storage);
  FreeDataAccessor(acc);
  EXPECT_EQ(GetGraphTypeIndex(&g), type);
  EXPECT_EQ(GetGraphSubType(&g), layout);
  EXPECT_EQ(g.dataLook.location.dataFirst, range.dataFirst);
  EXPECT_EQ(g.dataLook.location.dataLast, range.dataLast);
  EXPECT_EQ(g.look.depth.bDepthLook, depthLook);
  EXPECT_EQ(g.look.pie.bPieBarMode, 0);
}

// The totals series is no slice, so the legend lists the slices only, and a slice hidden from the legend
// stays out of it; a totals series that is itself hidden from the legend takes no slice's entry with it.
TEST(PieBar, LegendListsTheSlicesWithoutTheTotals) {
  struct Case {
    const char* name;
    int16_t hiddenInLegend;
    std::vector<int16_t> listed;
  };
  const Case cases[] = {{"every series shown", -1, {0, 1, 2}},
                        {"a slice hidden from the legend", 1, {0, 2}},
                        {"the totals hidden from the legend", 3, {0, 1, 2}}};
  for (const Case& c : cases) {
    Chart chart(KX_VARIANT_PIE_BAR, {{1, 1, 2}, {10, 30, 40}, {2, 2, 4}, {13, 33, 46}});
    if (c.hiddenInLegend >= 0) {
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, SeriesWordValue{KX_INDEX_ADDRESSED, 1},
                          KX_OBJ_DATA_ITEM, c.hiddenInLegend, KX_ALL),
                1);
    }
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK) << c.name;
    std::vector<int16_t> listed;
    for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_LEGEND_TEXT))
      listed.push_back(call.series);
    EXPECT_EQ(listed, c.listed) << c.name;
  }
}

// Slices are drawn by magnitude, so the turn toward the bar counts a negative value by its size too.
TEST(PieBar, DetachedSliceFacesTheBarBesideANegativeValue) {
  for (double first : {2.0, -2.0}) {
    Chart chart(KX_VARIANT_PIE_BAR, {{first, first}, {1, 1}, {3, 3}, {6, 6}});
    chart.hideLegend();
    chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{1, 10}, KX_OBJ_PIE_SLICE, 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    bool found = false;
    for (const RecordedCall& t : drawing.of("drawSlice", kTop)) {
      if (t.series != 1) continue;
      found = true;
      const Arc arc = arcOf(t);
      const double middle = std::fmod(arc.start + arc.sweep / 2, 1.0);
      EXPECT_NEAR(std::min(middle, 1 - middle), 0, 0.01) << first;
      EXPECT_NEAR(arc.sweep, 1 / 6.0, 0.01) << first;
    }
    EXPECT_TRUE(found) << first;
  }
}

TEST(Funnel, SectionHeightsFollowTheSharesAndTheWidthNeverGrowsDownwards) {
  Chart chart(KX_VARIANT_FUNNEL, column({4, 3, 2, 1}));
  chart.hideLegend();
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  std::map<int16_t, RecordedCall> sections;
  for (const RecordedCall& call : drawing.of("drawPolygon", kSection)) sections[call.series] = call;
  ASSERT_EQ(sections.size(), 4u);
  auto extent = [](const RecordedCall& c, bool vertical) {
    int lo = INT32_MAX, hi = INT32_MIN;
    for (const Point& p : c.points)
      lo = std::min(lo, vertical ? p.y : p.x), hi = std::max(hi, vertical ? p.y : p.x);
    return double(hi - lo);
  };
  double total = 0;
  for (const auto& [s, c] : sections) total += extent(c, true);
  for (int16_t s = 0; s < 4; ++s) EXPECT_NEAR(extent(sections[s], true) / total, (4 - s) / 10.0, 0.01) << s;
  for (int16_t s = 1; s < 4; ++s) EXPECT_LE(extent(sections[s], false), extent(sections[s - 1], false) + 1);
}

// Looks, ids and gaps follow the series a slice shows, in both engines, with a series left out.
TEST(Pie, HiddenSeriesAndHiddenSliceKeepTheirOwnColoursAndGaps) {
  for (int16_t place : {0, 7}) {
    Chart chart(KX_VARIANT_PIE, column({1, 2, 3, 4}));
    plain(chart);
    chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, place);
    chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1}, KX_OBJ_PIE_SLICE, 0);
    chart.set(KX_ATTR_SLICE_HIDDEN, SeriesWordValue{2, 1}, KX_OBJ_PIE_SLICE, 2);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    std::map<int16_t, double> sweep;
    for (const RecordedCall& t : drawing.of("drawSlice", kTop)) sweep[t.series] = arcOf(t).sweep;
    ASSERT_EQ(sweep.size(), 2u) << place;
    EXPECT_NEAR(sweep[1], 2 / 9.0, 0.01) << place;
    EXPECT_NEAR(sweep[3], 4 / 9.0, 0.01) << place;
  }
}

// Gaps that leave no height, and a group without a total, give the funnel's title alone.
TEST(Funnel, NoRoomOrNoTotalDrawsOnlyTheTitle) {
  struct Case {
    std::vector<double> values;
    int32_t explode;
    size_t sections;
  };
  for (const Case& c : {Case{{1, 1, 1}, 30000, 3}, Case{{0, 0}, 0, 0}}) {
    Chart chart(KX_VARIANT_FUNNEL, column(c.values));
    chart.hideLegend();
    chart.set(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{0, uint16_t(std::min(c.explode, 65535))},
              KX_OBJ_PIE_SLICE, 0);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    size_t drawn = 0;
    for (const RecordedCall& call : drawing.of("drawPolygon", kSection)) {
      int lo = INT32_MAX, hi = INT32_MIN;
      for (const Point& p : call.points) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
      drawn += hi - lo > 1000;  // a third of the height each
    }
    EXPECT_EQ(drawn, c.sections);
    EXPECT_EQ(drawing.of("drawLabel", KX_OBJ_PIE_TITLE).size(), 1u);
  }
}

// Labels beside the funnel, the name above the value of each section, each tied by a feeler from the
// middle of the section's right side; labels on the sections have none.
TEST(Funnel, LabelsBesideTheFunnelStackAndGetFeelers) {
  for (const int16_t place : {int16_t{4}, int16_t{0}}) {
    Chart chart(KX_VARIANT_FUNNEL, column({4, 3, 2, 1}));
    chart.hideLegend();
    for (int16_t s = 0; s < 4; ++s)
      chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{s, 3}, KX_OBJ_PIE_SLICE, s);
    chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, place);
    chart.set(KX_ATTR_PIE_NAME_PLACEMENT, place);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    const std::vector<RecordedCall> values = drawing.of("drawLabel", KX_OBJ_PIE_VALUE_LABEL);
    const std::vector<RecordedCall> names = drawing.of("drawLabel", KX_OBJ_PIE_NAME_LABEL);
    const std::vector<RecordedCall> feelers = drawing.of("drawLine", KX_OBJ_CONNECTOR);
    ASSERT_EQ(values.size(), 4u) << place;
    ASSERT_EQ(names.size(), 4u) << place;
    EXPECT_EQ(feelers.size(), place == 4 ? 8u : 0u) << place;
    for (size_t i = 0; i < 4 && place == 4; ++i) {
      const auto low = [](const RecordedCall& c) { return std::min(c.points[0].y, c.points[1].y); };
      const auto high = [](const RecordedCall& c) { return std::max(c.points[0].y, c.points[1].y); };
      EXPECT_GE(low(names[i]), high(values[i])) << i;
    }
  }
}

// Values on the sections of a funnel whose lowest sections are thin: on a small page a label that would cover
// the label of another section gives way to the label of the taller section, the same ones on every device,
// and those shown keep their digits apart; on a large page every label shows. A section's own value and name,
// both centred, print over one another as they always did: neither gives way to the other.
TEST(Funnel, LabelsOnThinSectionsGiveWayToTallerOnes) {
  const char* const names[] = {"Visits", "Product page", "Basket", "Checkout", "Order"};
  Chart chart(KX_VARIANT_FUNNEL, column({12000, 7400, 3100, 1900, 1250}));
  for (int16_t s = 0; s < 5; ++s) SetGraphSeriesLabel(chart.get(), s, names[s]);
  chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, int16_t{0});
  chart.set(KX_ATTR_PIE_NAME_PLACEMENT, int16_t{0});
  for (const uint16_t flags : {uint16_t{1}, uint16_t{3}}) {
    for (int16_t s = 0; s < 5; ++s)
      chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{s, flags}, KX_OBJ_PIE_SLICE, s);
    for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{320, 240}, {1600, 1200}}) {
      layOut(chart, width, height);
      std::set<std::pair<int, int>> first;
      for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
        const std::vector<DetectedNode> labels =
            detectedOn(chart.get(), kind, width, height, {KX_OBJ_PIE_VALUE_LABEL, KX_OBJ_PIE_NAME_LABEL});
        const std::string where = "flags " + std::to_string(flags) + ", device " + std::to_string(kind) +
                                  " at " + std::to_string(width);
        std::set<std::pair<int, int>> shown;
        for (const DetectedNode& label : labels) shown.insert({label.object, label.series});
        if (kind == KX_DEVICE_BITMAP) first = shown;
        EXPECT_EQ(shown, first) << where;
        const size_t all = flags == 3 ? 10 : 5;
        if (width == 1600) {
          EXPECT_EQ(shown.size(), all) << where;
        } else {
          EXPECT_LT(shown.size(), all) << where;
        }
        for (int s = 0; s < 3; ++s)
          EXPECT_TRUE(shown.contains({KX_OBJ_PIE_VALUE_LABEL, s})) << where << " " << s;
        // The digits and capitals fill about the middle two thirds of a line's height.
        for (size_t i = 0; i < labels.size(); ++i)
          for (size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[i].series == labels[j].series) continue;
            const Rect &a = labels[i].bounds, &b = labels[j].bounds;
            const int lineHeight = std::abs(a.top - a.bottom);
            const int overlap = std::min(std::max(a.top, a.bottom), std::max(b.top, b.bottom)) -
                                std::max(std::min(a.top, a.bottom), std::min(b.top, b.bottom));
            EXPECT_LE(3 * overlap, lineHeight)
                << where << ": " << labels[i].series << " and " << labels[j].series;
          }
      }
    }
  }
}

// The order funnel of a web shop, its names and values beside the funnel (placement code 4) and its legend
// at the right, as a host lays it out for a page of the size.
void besideFunnel(Chart& chart, uint16_t width, uint16_t height) {
  const char* const names[] = {"Visits", "Product page", "Basket", "Checkout", "Order"};
  for (int16_t s = 0; s < 5; ++s) SetGraphSeriesLabel(chart.get(), s, names[s]);
  chart.set(KX_ATTR_PIE_TILT, int16_t{10});
  chart.set(KX_ATTR_PIE_START_ANGLE, int16_t{200});
  chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, int16_t{4});
  chart.set(KX_ATTR_PIE_NAME_PLACEMENT, int16_t{4});
  chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 3}, KX_OBJ_PIE_SLICE);
  layOut(chart, width, height);
}

// A small page leaves less room beside the funnel than its labels need: the funnel is drawn narrower and its
// labels end short of the legend, its frame, swatches and texts, and within the page, on every device; no
// two of them cover one another, and every device shows the same ones, however high it measures a line. A
// large page keeps the funnel as wide as before.
TEST(Funnel, LabelsBesideTheFunnelKeepOffTheLegend) {
  for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{320, 240}, {480, 360}, {800, 600}}) {
    Chart chart(KX_VARIANT_FUNNEL, column({12000, 7400, 3100, 1900, 1250}));
    besideFunnel(chart, width, height);
    std::set<std::pair<int, int>> first;
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      const std::string where = "device " + std::to_string(kind) + " at " + std::to_string(width);
      const std::vector<DetectedNode> labels =
          detectedOn(chart.get(), kind, width, height, {KX_OBJ_PIE_VALUE_LABEL, KX_OBJ_PIE_NAME_LABEL});
      std::set<std::pair<int, int>> shown;
      for (const DetectedNode& label : labels) shown.insert({label.object, label.series});
      if (kind == KX_DEVICE_BITMAP) first = shown;
      EXPECT_EQ(shown, first) << where;
      const std::vector<DetectedNode> legend =
          detectedOn(chart.get(), kind, width, height, {KX_OBJ_LEGEND, KX_OBJ_DATA_ITEM, KX_OBJ_LEGEND_TEXT});
      ASSERT_GE(labels.size(), 4u) << where;
      ASSERT_EQ(legend.size(), 11u) << where;
      const auto covers = [](const Rect& a, const Rect& b) {
        return std::min(a.left, a.right) < std::max(b.left, b.right) &&
               std::min(b.left, b.right) < std::max(a.left, a.right) &&
               std::min(a.top, a.bottom) < std::max(b.top, b.bottom) &&
               std::min(b.top, b.bottom) < std::max(a.top, a.bottom);
      };
      for (size_t i = 0; i < labels.size(); ++i) {
        const Rect& label = labels[i].bounds;
        EXPECT_LE(std::max(label.left, label.right), 16000) << where;
        for (const DetectedNode& part : legend)
          EXPECT_FALSE(covers(label, part.bounds))
              << where << ": label " << labels[i].object << " of series " << labels[i].series
              << " and legend object " << part.object << " of series " << part.series;
        for (size_t j = i + 1; j < labels.size(); ++j)
          EXPECT_FALSE(covers(label, labels[j].bounds)) << where << ": labels " << i << " and " << j;
      }
      if (width == 800) {
        // As wide as the box the plot leaves it: wider than the labels' column.
        const std::vector<DetectedNode> sections = detectedOn(chart.get(), kind, width, height, {KX_OBJ_BAR});
        ASSERT_FALSE(sections.empty()) << where;
        const Rect& top = sections.front().bounds;
        EXPECT_GT(std::abs(top.right - top.left), 12000) << where;
      }
    }
  }
}

// Values on the sections of a funnel laid out for one page and drawn on a smaller picture, as a report
// scales it: two shown labels of different sections stand nearly a line apart (the digits fill some two
// thirds of a line), so the digits of one keep clear of the other's where a raster font's letters stand
// taller than their nominal height; the same labels show on every device.
TEST(Funnel, LabelsOnSectionsKeepApartOnASmallerPicture) {
  struct Case {
    uint16_t layoutWidth, layoutHeight, width, height;
  };
  for (const Case& c : {Case{480, 360, 288, 216}, Case{800, 600, 480, 360}, Case{320, 240, 320, 240}}) {
    Chart chart(KX_VARIANT_FUNNEL, column({12000, 7400, 3100, 1900, 1250}));
    chart.set(KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{-11, 1}, KX_OBJ_PIE_SLICE);
    layOut(chart, c.layoutWidth, c.layoutHeight);
    std::set<int> first;
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      const std::string where = "device " + std::to_string(kind) + " at " + std::to_string(c.width);
      const std::vector<DetectedNode> labels =
          detectedOn(chart.get(), kind, c.width, c.height, {KX_OBJ_PIE_VALUE_LABEL});
      std::set<int> shown;
      for (const DetectedNode& label : labels) shown.insert(label.series);
      if (kind == KX_DEVICE_BITMAP) first = shown;
      EXPECT_EQ(shown, first) << where;
      EXPECT_GE(shown.size(), 3u) << where;
      for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
          const Rect &a = labels[i].bounds, &b = labels[j].bounds;
          const int line = std::min(std::abs(a.top - a.bottom), std::abs(b.top - b.bottom));
          const int apart = std::abs((a.top + a.bottom) / 2 - (b.top + b.bottom) / 2);
          EXPECT_GE(100 * apart, 85 * line)
              << where << ": " << labels[i].series << " and " << labels[j].series;
        }
    }
  }
}

// A neck of a quarter of the height: the section that crosses the neck top stands on the neck up to that
// height, whichever section it is, and its sides slant from there.
TEST(Funnel, NeckEndsAtItsOwnHeightInsideTheCrossingSection) {
  for (const std::vector<double>& values : {std::vector<double>{5, 4, 3, 2, 1}, {1, 1, 2}}) {
    Chart chart(KX_VARIANT_FUNNEL, column(values));
    chart.hideLegend();
    chart.set(KX_ATTR_PIE_START_ANGLE, int16_t{250});
    const Recorded drawing(chart);
    const std::vector<RecordedCall> sections = drawing.of("drawPolygon", kSection);
    ASSERT_EQ(sections.size(), values.size());
    int bottom = INT32_MAX, top = INT32_MIN;
    for (const RecordedCall& c : sections)
      for (const Point& p : c.points) bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    int crossing = 0;
    for (const RecordedCall& c : sections) {
      if (c.points.size() != 6) continue;
      ++crossing;
      // Corners: the top two, then down the right side to the neck top, the bottom two, the left neck top.
      EXPECT_NEAR(double(c.points[2].y - bottom) / (top - bottom), 0.25, 0.01) << values.size();
      EXPECT_EQ(c.points[5].y, c.points[2].y);
      EXPECT_LT(c.points[2].y, c.points[0].y);
    }
    EXPECT_EQ(crossing, 1);
  }
}

using Drawer = KxResult (*)(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t);

// One exported drawer called as a host calls it: with its own accessor and device. By default the
// two-group pie-bar, which only a host draws.
struct VantelDrawing {
  RecordingDevice device;
  KxResult result = E00_OK;
  explicit VantelDrawing(Chart& chart, Drawer drawer = VantelPieBarDraw) {
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    Graph* g = chart.get();
    DataAccessor* acc = AllocDataAccessor();
    AccBindPath(g->look.type.nGraphType, &g->look, &g->dataLook, acc, &g->storage);
    result = drawer(device.env(), g, acc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
    AccUnBindPath(&g->look, &g->dataLook, acc, &g->storage);
    FreeDataAccessor(acc);
  }
  std::vector<RecordedCall> of(const std::string& slot, uint16_t object) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : device.callsTo(slot))
      if (call.object == object) found.push_back(call);
    return found;
  }
};

TEST(VantelPieBar, LeftPieJoinsTheRightBarWhoseSegmentsTakeLaterLooks) {
  Chart chart(KX_VARIANT_PIE_BAR, {{1, 10}, {2, 20}, {3, 30}});
  chart.hideLegend();
  // Only a document fills the group flags; a new graph has none, which draws pies.
  chart.get()->pieExtras.aGroupPieFlags.push_back({});
  chart.get()->pieExtras.aGroupPieFlags.push_back({});
  EXPECT_EQ(chart.set(KX_ATTR_PIE_GROUP_AS_BAR, SeriesWordValue{1, 1}), 1);
  chart.set(KX_ATTR_PIE_BREAKOUT_SLICE, int16_t{9}, KX_OBJ_PIE_SLICE);  // out of range: slice 0
  const VantelDrawing drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawSlice", kTop).size(), 3u);
  std::vector<int16_t> segments;
  for (const RecordedCall& call : drawing.device.calls)
    if (call.slot == "drawRect" && call.object == kSection) segments.push_back(call.series);
  EXPECT_THAT(segments, ElementsAre(3, 4, 5));
  const std::vector<RecordedCall> lines = drawing.of("drawLine", KX_OBJ_CONNECTOR);
  std::vector<int16_t> connectors;
  for (const RecordedCall& line : lines)
    if (line.series < 0) connectors.push_back(line.series);
  EXPECT_THAT(connectors, ElementsAre(-4, -5));

  Chart single(KX_VARIANT_PIE_BAR, {{1}, {2}, {3}});
  const VantelDrawing one(single);
  EXPECT_EQ(one.result, E00_OK);
  EXPECT_EQ(one.of("drawSlice", kTop).size(), 3u);
  EXPECT_TRUE(one.of("drawLine", KX_OBJ_CONNECTOR).empty());
}

// A bar without a total records no rectangle, so no connector may run to it.
TEST(VantelPieBar, NoConnectorsToABarWithoutATotal) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
    bool leftBar;
    size_t connectors;
  };
  const Case cases[] = {{"both bars", {{1, 10}, {2, 20}}, true, 2},
                        {"empty left bar", {{0, 10}, {0, 20}}, true, 0},
                        {"empty right bar", {{1, 0}, {2, 0}}, true, 0},
                        {"pie and empty right bar", {{1, 0}, {2, 0}}, false, 0}};
  for (const Case& c : cases) {
    Chart chart(KX_VARIANT_PIE_BAR, c.rows);
    chart.hideLegend();
    chart.get()->pieExtras.aGroupPieFlags.push_back({});
    chart.get()->pieExtras.aGroupPieFlags.push_back({});
    if (c.leftBar) chart.set(KX_ATTR_PIE_GROUP_AS_BAR, SeriesWordValue{0, 1});
    chart.set(KX_ATTR_PIE_GROUP_AS_BAR, SeriesWordValue{1, 1});
    const VantelDrawing drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK) << c.name;
    size_t connectors = 0;
    for (const RecordedCall& line : drawing.of("drawLine", KX_OBJ_CONNECTOR)) connectors += line.series < 0;
    EXPECT_EQ(connectors, c.connectors) << c.name;
  }
}

// Without series or without groups there is no pie to draw: every drawer draws nothing and answers 0.
TEST(PieDrawers, NoSeriesOrNoGroupsDrawNothing) {
  struct Case {
    const char* name;
    int16_t variant;
    Drawer drawer;
  };
  const Case drawers[] = {{"pie", KX_VARIANT_PIE, PieDraw},
                          {"multi-pie", KX_VARIANT_MULTIPLE_PIES, MPieDraw},
                          {"pie-bar", KX_VARIANT_PIE_BAR, PieBarDraw},
                          {"two-group pie-bar", KX_VARIANT_PIE_BAR, VantelPieBarDraw},
                          {"funnel", KX_VARIANT_FUNNEL, PieDraw}};
  for (const Case& c : drawers) {
    // Every series hidden, and every group hidden.
    for (uint16_t hide : {KX_ATTR_SERIES_HIDDEN, KX_ATTR_GROUP_HIDDEN}) {
      Chart chart(c.variant, {{1, 2, 3}, {4, 5, 6}});
      kx_FreeDevice(ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight));  // binds the group flags
      for (int16_t i = 0; i < 3; ++i) chart.set(hide, SeriesWordValue{i, 1});
      const VantelDrawing drawing(chart, c.drawer);
      EXPECT_EQ(drawing.result, E00_OK) << c.name << ' ' << hide;
      EXPECT_TRUE(drawing.device.calls.empty()) << c.name << ' ' << hide;
    }
  }
}

// Before the new engine runs, the two codes are made new codes (1 and 3 stay) and 7 wins over 8, and the rule
// words are clamped; the drawing leaves both in the pie look. Classic codes are not touched.
TEST(PieCodes, DrawingNormalisesTheCodesAndClampsTheRules) {
  struct Case {
    int16_t value, name, valueAfter, nameAfter;
  };
  const Case cases[] = {{7, 0, 7, 6}, {8, 7, 7, 7}, {-1, 8, 8, 8}, {7, -1, 7, 7},
                        {6, 4, 6, 7}, {7, 3, 7, 3}, {2, 4, 2, 4},  {-1, 1, -1, 1}};
  for (const Case& c : cases) {
    Chart chart(KX_VARIANT_PIE, column({1, 2, 3}));
    chart.set(KX_ATTR_PIE_VALUE_PLACEMENT, c.value);
    chart.set(KX_ATTR_PIE_NAME_PLACEMENT, c.name);
    PieLook& pie = chart.get()->look.pie;
    setPieLabelPlacementRules(chart.get(), 0, 0, 5, 1, 3, 0, 1);
    pie.wPieReserved2 = 9;
    pie.wPieReserved3 = 7;
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    EXPECT_EQ(static_cast<int16_t>(pie.nValuePlace), c.valueAfter) << c.value << ' ' << c.name;
    EXPECT_EQ(static_cast<int16_t>(pie.nNamePlace), c.nameAfter) << c.value << ' ' << c.name;
    const bool newEngine = c.valueAfter >= 6 || c.nameAfter >= 6;
    EXPECT_EQ(pie.nFitFontSteps, newEngine ? 1 : 0) << c.value << ' ' << c.name;
    EXPECT_EQ(pie.wPieReserved2, newEngine ? 3 : 9) << c.value << ' ' << c.name;
    EXPECT_EQ(pie.wPieReserved3, 7);
  }
  Chart many(KX_VARIANT_PIE, column({1, 2, 3}));
  many.set(KX_ATTR_PIE_VALUE_PLACEMENT, int16_t{7});
  setPieLabelPlacementRules(many.get(), 20, 0, 5, 1, 3, 0, 1);
  const Recorded drawing(many);
  EXPECT_EQ(many.get()->look.pie.nFitFontSteps, 10);
}

TEST(PieCodes, ConversionsBetweenClassicAndNewCodes) {
  struct Case {
    int16_t in, toNew, toOld;
  };
  const Case cases[] = {{-1, 7, -1}, {0, 6, 0}, {1, 7, 1}, {3, 6, 3}, {4, 7, 4},
                        {5, 8, 5},   {6, 6, 0}, {7, 7, 4}, {8, 8, 5}, {9, 9, 4}};
  for (const Case& c : cases) {
    int16_t a = c.in, b = c.in;
    EXPECT_EQ(ConvertOldPieLabelToNew(&a), c.toNew) << c.in;
    EXPECT_EQ(a, c.toNew);
    ConvertNewPieLabelToOld(&b);
    EXPECT_EQ(b, c.toOld) << c.in;
    EXPECT_EQ(ValueIsNewEngine(c.in), c.in >= 6 && c.in <= 8 ? 1 : 0);
  }
}

}  // namespace
}  // namespace kx::test
