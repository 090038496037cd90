// Bars, lines and areas with the depth look, drawn through the public calls on a device that records them.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "charts/chart_fixture.h"
#include "graph/graph.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

constexpr int16_t kSideBySideBars = 14, kStackedBars = 15, kLines = 28, kStackedAreas = 1;
constexpr uint16_t kFront = 286, kRightSide = 396, kOtherSide = 397, kRibbon = 258, kMarker = 259;
constexpr uint16_t kArea = 256, kShadow = 287;
constexpr double kGap = NAN;

struct DepthChart : Chart {
  DepthChart(int16_t variant, const std::vector<std::vector<double>>& rows) : Chart(variant, rows) {
    EXPECT_EQ(set(KX_ATTR_DEPTH_LOOK, uint16_t{1}), 1);
    const Rgb colors[] = {kRed, kGreen, kBlue};
    for (size_t s = 0; s < rows.size() && s < 3; ++s) color(static_cast<int16_t>(s), colors[s]);
  }
  // A word of one series, addressed as a data item's.
  void seriesWord(uint16_t code, int16_t series, uint16_t value) {
    EXPECT_EQ(set(code, value, KX_OBJ_DATA_ITEM, series), 1) << code;
  }
};

// The drawing calls of one drawing, 800 by 600 device units.
struct Drawing : Recorded {
  using Recorded::Recorded;

  // The polygons of an object, of one series or of all.
  std::vector<RecordedCall> polygons(uint16_t object, int16_t series = -99) const {
    std::vector<RecordedCall> found = of("drawPolygon", object);
    if (series != -99) std::erase_if(found, [&](const RecordedCall& c) { return c.series != series; });
    return found;
  }
  size_t count(const std::string& slot, uint16_t object) const { return of(slot, object).size(); }
};

TEST(DepthBars, EachBarIsThreeFacesAtFullFourFifthsAndThreeFifthsOfItsColour) {
  DepthChart chart(kSideBySideBars, {{10, 20, 40}, {15, 30, 20}});
  const Drawing drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Point16 shear = chart.get()->look.depth.ptDepthOffset;
  ASSERT_GT(shear.x, 0);
  ASSERT_GT(shear.y, 0);
  for (int16_t s = 0; s < 2; ++s) {
    std::map<int16_t, std::vector<RecordedCall>> byGroup;
    for (const uint16_t object : {kFront, kRightSide, kOtherSide})
      for (const RecordedCall& c : drawing.polygons(object, s)) byGroup[c.group].push_back(c);
    ASSERT_EQ(byGroup.size(), 3u) << s;
    for (auto& [group, faces] : byGroup) {
      ASSERT_EQ(faces.size(), 3u) << s << "," << group;
      std::vector<uint16_t> shades;
      for (const RecordedCall& f : faces) shades.push_back(s == 0 ? f.area.color.red : f.area.color.green);
      std::ranges::sort(shades, std::greater<>());
      EXPECT_NEAR(shades[0], 65535, 1);
      EXPECT_NEAR(shades[1], 65535 * 0.8, 2);
      EXPECT_NEAR(shades[2], 65535 * 0.6, 2);
    }
  }
  // Side by side every bar takes the whole depth, short of its front and back by 30 units each.
  const RecordedCall side = drawing.polygons(kRightSide, 0).at(0);
  EXPECT_EQ(side.points[2].x - side.points[1].x, shear.x - 60);
  EXPECT_EQ(side.points[2].y - side.points[1].y, shear.y - 60);
}

// The depth frame labels the categories once: bars, lines and areas draw each label a single time, with
// and without a highlight.
TEST(DepthRisers, EachCategoryLabelIsDrawnOnce) {
  for (const int16_t variant : {kSideBySideBars, kLines, kStackedAreas}) {
    for (const bool highlighted : {false, true}) {
      DepthChart chart(variant, {{1, 2, 3}, {2, 3, 1}});
      for (int16_t g = 0; g < 3; ++g)
        SetGraphGroupsLabel(chart.get(), g, ("Group " + std::to_string(g)).c_str());
      if (highlighted) AddHighLight(chart.get(), 0, 0, kFront, nullptr, nullptr, nullptr);
      const Drawing drawing(chart);
      std::map<std::string, int> times;
      for (const RecordedCall& call : drawing.device.calls)
        if (call.object == KX_OBJ_CATEGORY_LABEL && !call.text.empty()) ++times[call.text];
      EXPECT_EQ(times.size(), 3u) << variant << " " << highlighted;
      for (const auto& [text, n] : times) EXPECT_EQ(n, 1) << variant << " " << highlighted << " " << text;
    }
  }
}

// The shear decides which side shows, and far groups are painted first.
TEST(DepthBars, TheShearChoosesTheSideAndTheOrderOfGroups) {
  struct Case {
    int16_t angle;
    size_t rightSides, otherFaces;  // the left side and the top are one object
    std::vector<int16_t> groups;    // of the front faces, in painting order
  };
  const Case cases[] = {{45, 3, 3, {0, 1, 2}}, {135, 0, 6, {2, 1, 0}}};
  for (const Case& c : cases) {
    DepthChart chart(kSideBySideBars, {{10, 20, 40}});
    EXPECT_EQ(chart.set(KX_ATTR_DEPTH_ANGLE, c.angle), 1);
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    std::vector<int16_t> fronts;
    for (const RecordedCall& f : drawing.polygons(kFront, 0)) fronts.push_back(f.group);
    EXPECT_EQ(fronts, c.groups) << c.angle;
    EXPECT_EQ(drawing.polygons(kRightSide, 0).size(), c.rightSides) << c.angle;
    EXPECT_EQ(drawing.polygons(kOtherSide, 0).size(), c.otherFaces) << c.angle;
  }
}

TEST(DepthBars, ShadowsOnlyWhenAskedAndInTheShadowLooks) {
  DepthChart chart(kStackedBars, {{10, 20}, {15, 30}});
  EXPECT_EQ(Drawing(chart).count("drawPolygon", kShadow), 0u);
  EXPECT_EQ(chart.set(KX_ATTR_SHADOW_SHOWN, uint16_t{1}), 1);
  areaSlot(*chart.get(), AreaSlot::shadow).color.blue = 4444;
  const Drawing shadowed(chart);
  ASSERT_EQ(shadowed.result, E00_OK);
  // Shadows keep the faces' ids; their looks are the shadow slot's.
  size_t shadows = 0;
  for (const RecordedCall& c : shadowed.device.callsTo("drawPolygon")) shadows += c.area.color.blue == 4444;
  EXPECT_EQ(shadows, 2u * 2u * 3u);
}

TEST(DepthBars, StacksArePaintedFromTheBottomSegmentUp) {
  DepthChart chart(kStackedBars, {{10}, {15}, {5}});
  const Drawing drawing(chart);
  std::vector<int16_t> order;
  for (const RecordedCall& c : drawing.device.callsTo("drawPolygon"))
    if (c.object == kFront) order.push_back(c.series);
  EXPECT_EQ(order, (std::vector<int16_t>{0, 1, 2}));
}

TEST(DepthBars, MissingAndFlatBarsPaintNothing) {
  for (const int16_t variant : {kSideBySideBars, int16_t{21}}) {
    DepthChart chart(variant, {{10, kGap, 0, 5}});
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    std::vector<int16_t> groups;
    for (const RecordedCall& f : drawing.polygons(kFront, 0)) groups.push_back(f.group);
    std::ranges::sort(groups);
    // A horizontal bar of zero length keeps its face.
    const std::vector<int16_t> painted =
        variant == kSideBySideBars ? std::vector<int16_t>{0, 3} : std::vector<int16_t>{0, 2, 3};
    EXPECT_EQ(groups, painted) << variant;
  }
}

// Past 666 risers in one painting call only the first group's faces can be hit.
TEST(DepthBars, CrowdedChartsRecordOnlyTheFirstGroup) {
  const std::vector<std::vector<double>> rows(30, std::vector<double>(30, 5));
  DepthChart chart(kSideBySideBars, rows);
  const Drawing drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> fronts = drawing.polygons(kFront);
  EXPECT_EQ(fronts.size(), 30u);
  EXPECT_TRUE(std::ranges::all_of(fronts, [](const RecordedCall& c) { return c.group == 0; }));
  const std::vector<RecordedCall> unrecorded = drawing.polygons(KX_OBJ_NONE);
  EXPECT_EQ(
      std::ranges::count_if(unrecorded, [](const RecordedCall& c) { return c.group > 0 && c.group < 30; }),
      29 * 30 * 3);
}

// With series 0 and group 1 hidden, a chart whose series share the depth shows what one built without them
// shows, in the same colours.
TEST(DepthRisers, HiddenDataDrawsAsTheDataWithoutIt) {
  const Rgb colors[] = {kRed, kGreen, kBlue};
  const auto build = [&](Chart& chart, std::initializer_list<int> shown) {
    int16_t i = 0;
    for (const int s : shown) chart.color(i++, colors[s]);
    chart.set(KX_ATTR_DEPTH_LOOK, uint16_t{1});
    chart.set(KX_ATTR_SERIES_LABELS_ON_CHART, uint16_t{3});
  };
  for (const int16_t variant : {kSideBySideBars, kStackedBars, kStackedAreas, int16_t{22}}) {
    Chart full(variant, {{1, 2, 3}, {4, 5, 6}, {2, 3, 1}});
    build(full, {0, 1, 2});
    EXPECT_EQ(full.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1}), 1);
    EXPECT_EQ(full.set(KX_ATTR_GROUP_HIDDEN, SeriesWordValue{1, 1}), 1);
    Chart reduced(variant, {{4, 6}, {2, 1}});
    build(reduced, {1, 2});
    const Image a = full.png(), b = reduced.png();
    EXPECT_EQ(largestDifference(a, b), 0) << variant;
    EXPECT_GT(pixelsOf(a, kGreen.argb()).count, 0) << variant;
    EXPECT_EQ(pixelsOf(a, kRed.argb()).count, 0) << variant;
  }
}

// Far beyond a manual range a bar stops at the edge of the coordinates instead of wrapping round, in both
// directions and both orientations.
TEST(DepthBars, OffScaleBarsSaturateInsteadOfWrapping) {
  for (const int16_t variant : {kSideBySideBars, int16_t{21}}) {
    for (const uint16_t mode : {uint16_t{2}, uint16_t{3}}) {
      DepthChart chart(variant, {{5, 1e6, -1e6}});
      // Right of and above the middle, where 16 bits would wrap the far end round.
      chart.set(KX_ATTR_PLOT_FRAME_BOX, Box{2000, 9000, 12000, 2000});
      chart.hideLegend();
      chart.valueRange(0, 10);
      chart.set(KX_ATTR_Y1_OFF_SCALE_MODE, mode);
      const Drawing drawing(chart);
      ASSERT_EQ(drawing.result, E00_OK);
      std::map<int16_t, std::pair<int32_t, int32_t>> along;  // The value extent of each group's front.
      const bool vertical = variant == kSideBySideBars;
      for (const RecordedCall& f : drawing.polygons(kFront, 0)) {
        auto [low, high] = std::pair{INT32_MAX, INT32_MIN};
        for (const Point& p : f.points)
          low = std::min(low, vertical ? p.y : p.x), high = std::max(high, vertical ? p.y : p.x);
        along[f.group] = {low, high};
      }
      ASSERT_EQ(along.size(), 3u) << variant << " " << mode;
      const int32_t base = along[0].first;
      EXPECT_EQ(along[1].first, base) << variant << " " << mode;
      EXPECT_GT(along[1].second, base + 15000) << variant << " " << mode;
      EXPECT_LT(along[2].first, base - 15000) << variant << " " << mode;
      EXPECT_EQ(along[2].second, base) << variant << " " << mode;
    }
  }
}

TEST(DepthLines, ARibbonOfNGroupsIsNMinusOneFacesAndNothingMore) {
  DepthChart chart(kLines, {{1, 3, 2, 5, 4}, {2, 2, 2, 2, 2}});
  const Drawing drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.polygons(kRibbon, 0).size(), 4u);
  EXPECT_EQ(drawing.polygons(kRibbon, 1).size(), 4u);
  EXPECT_EQ(drawing.count("drawPolyline", kRibbon), 0u);
  EXPECT_EQ(drawing.count("drawPolygon", kMarker) + drawing.count("drawRect", kMarker), 0u);
  // In the absolute layout each ribbon takes its own row of the depth, series 0 at the back, short of the
  // row's front and back by 30 units each.
  const Point16 shear = chart.get()->look.depth.ptDepthOffset;
  const RecordedCall back = drawing.polygons(kRibbon, 0).at(0), front = drawing.polygons(kRibbon, 1).at(0);
  EXPECT_EQ(back.points[0].x - back.points[3].x, shear.x / 2 - 60);
  EXPECT_EQ(back.points[3].x - front.points[3].x, shear.x / 2);
  // With the back up and to the right, a level or falling ribbon shows its upper side in the series'
  // colour, and one that rises more steeply than the shear shows its underside, 30 % darker.
  for (const RecordedCall& f : drawing.polygons(kRibbon, 1)) EXPECT_EQ(f.area.color.green, 65535);
  const std::vector<RecordedCall> faces = drawing.polygons(kRibbon, 0);
  EXPECT_NEAR(faces[0].area.color.red, 65535 * 0.7, 2);
  EXPECT_EQ(faces[1].area.color.red, 65535);
}

// Display modes 2 and 3 draw the line, so they draw the ribbon; markers alone and any other mode draw none.
TEST(DepthLines, OnlyTheModesWithALineDrawARibbon) {
  const std::pair<uint16_t, size_t> cases[] = {{1, 0}, {2, 2}, {3, 2}, {6, 0}, {7, 0}};
  for (const auto& [mode, faces] : cases) {
    DepthChart chart(kLines, {{1, 3, 2}});
    EXPECT_EQ(chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{0, mode}), 1) << mode;
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    EXPECT_EQ(drawing.polygons(kRibbon, 0).size(), faces) << mode;
  }
}

TEST(DepthLines, MissingPointsAndStepsMakeOneRibbonPerRun) {
  struct Case {
    bool steps;
    size_t faces;
  };
  for (const Case c : {Case{false, 2}, Case{true, 6}}) {
    DepthChart chart(kLines, {{1, 2, kGap, 4, 5}});
    chart.seriesWord(KX_ATTR_SERIES_STEP_LINE, 0, c.steps);
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const std::vector<RecordedCall> faces = drawing.polygons(kRibbon, 0);
    EXPECT_EQ(faces.size(), c.faces) << c.steps;
    for (const RecordedCall& f : faces)
      for (const Point& p : f.points) EXPECT_TRUE(std::abs(p.x) < 14000 && std::abs(p.y) < 11000) << p;
  }
}

// Straight ribbons are polygons a segment, curved ones one path a run.
TEST(DepthLines, AShadowRibbonTakesTheShadowLooks) {
  for (const bool curved : {false, true}) {
    const std::string slot = curved ? "drawPath" : "drawPolygon";
    DepthChart chart(kLines, {{1, 3, 2}});
    if (curved) chart.seriesWord(KX_ATTR_SERIES_CURVED, 0, 1);
    EXPECT_EQ(Drawing(chart).count(slot, kShadow), 0u) << curved;
    EXPECT_EQ(chart.set(KX_ATTR_SHADOW_SHOWN, uint16_t{1}), 1);
    areaSlot(*chart.get(), AreaSlot::shadow).color.green = 3333;
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const std::vector<RecordedCall> shadows = drawing.of(slot, kShadow);
    ASSERT_EQ(shadows.size(), curved ? 1u : 2u) << curved;
    for (const RecordedCall& c : shadows) EXPECT_EQ(c.area.color.green, 3333) << curved;
    // The ribbon itself keeps the series' colour.
    for (const RecordedCall& c : drawing.of(slot, kRibbon)) EXPECT_EQ(c.area.color.green, 0) << curved;
  }
}

// The first failing face, ribbon or slab ends the drawing, and its code is the answer.
TEST(DepthRisers, TheFirstFailureEndsThePainting) {
  struct Case {
    int16_t variant;
    bool curved;
    uint16_t object;
    const char* slot;
  };
  const Case cases[] = {
      {kSideBySideBars, false, kFront, "drawPolygon"}, {kStackedBars, false, kFront, "drawPolygon"},
      {kLines, false, kRibbon, "drawPolygon"},         {kLines, true, kRibbon, "drawPath"},
      {kStackedAreas, false, kArea, "drawPolygon"},    {kStackedAreas, true, kArea, "drawPath"},
      {int16_t{0}, false, kArea, "drawPolygon"},
  };
  for (const Case& c : cases) {
    DepthChart chart(c.variant, {{1, 3, 2}, {2, 1, 3}});
    if (c.curved) {
      EXPECT_EQ(chart.set(KX_ATTR_SMOOTH_CURVES, uint16_t{1}), 1);
    }
    RecordingDevice device;
    device.drawAnswer = E00_USER_BREAK;
    device.failingObject = c.object;
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    EXPECT_EQ(DrawTheGraph(device.env(), chart.get(), 1, 1, 1), E00_USER_BREAK) << c.variant << c.curved;
    size_t calls = 0;
    for (const RecordedCall& call : device.callsTo(c.slot)) calls += call.object == c.object;
    EXPECT_EQ(calls, 1u) << c.variant << c.curved;
  }
}

TEST(DepthAreas, AHiddenTopSeriesLeavesTheValueFacesToTheTopShownOne) {
  for (const bool hideTop : {false, true}) {
    DepthChart chart(kStackedAreas, {{1, 2, 3}, {2, 2, 2}, {1, 1, 1}});
    if (hideTop) {
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{KX_INDEX_ADDRESSED, 1}, KX_OBJ_DATA_ITEM, 2),
                1);
    }
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const int16_t top = hideTop ? 1 : 2;
    EXPECT_TRUE(drawing.polygons(kArea, 2).empty() == hideTop);
    // The back lies up and to the right. The top slab shows its two value faces, its right end and its
    // front; every slab below it only its right end and its front.
    EXPECT_EQ(drawing.polygons(kArea, top).size(), 4u) << hideTop;
    EXPECT_EQ(drawing.polygons(kArea, 0).size(), 2u) << hideTop;
  }
}

// The lowest shown slab shows its base when the back lies below, the highest its top when it lies above,
// whatever the order in which the slabs are painted.
TEST(DepthAreas, TheLowestAndHighestShownSlabsShowTheirBaseAndTop) {
  struct Case {
    int16_t angle;
    bool hideBottom;
    std::vector<size_t> faces;  // by series
  };
  const Case cases[] = {
      {45, false, {2, 2, 4}},
      {315, false, {4, 2, 2}},
      {315, true, {0, 4, 2}},
  };
  for (const Case& c : cases) {
    DepthChart chart(kStackedAreas, {{1, 2, 3}, {2, 2, 2}, {1, 1, 1}});
    EXPECT_EQ(chart.set(KX_ATTR_DEPTH_ANGLE, c.angle), 1);
    if (c.hideBottom) {
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{KX_INDEX_ADDRESSED, 1}, KX_OBJ_DATA_ITEM, 0),
                1);
    }
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    for (int16_t s = 0; s < 3; ++s)
      EXPECT_EQ(drawing.polygons(kArea, s).size(), c.faces[static_cast<size_t>(s)])
          << c.angle << (c.hideBottom ? " hidden " : " ") << s;
  }
}

// One group shrinks a slab to its end: the end that faces the viewer and a front of two points.
// An area of the absolute layouts meets its base line at a group without a value, as a missing bar has no
// length, also where the axis starts below the base line.
TEST(DepthAreas, AMissingValueLiesOnTheBaseLine) {
  for (const int16_t variant : {int16_t{0}, int16_t{7}}) {
    DepthChart chart(variant, {{10, kGap, 20}});
    chart.valueRange(-10, 30);
    const Drawing drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const std::vector<RecordedCall> faces = drawing.polygons(kArea, 0);
    const auto outline =
        std::ranges::find_if(faces, [](const RecordedCall& f) { return f.points.size() == 6; });
    ASSERT_NE(outline, faces.end()) << variant;
    // Points 0 to 2 the value edge, 3 to 5 the base edge back; along the values is y, or x when horizontal.
    const auto along = [&](const Point& p) { return variant == 0 ? p.y : p.x; };
    const std::vector<Point>& p = outline->points;
    EXPECT_EQ(along(p[1]), along(p[4])) << variant;
    EXPECT_EQ(along(p[4]), along(p[3])) << variant;
    EXPECT_NE(along(p[0]), along(p[5])) << variant;
  }
}

TEST(DepthAreas, OneGroupIsAnEndAndAnEdge) {
  DepthChart chart(kStackedAreas, {{3}});
  const Drawing drawing(chart);
  EXPECT_EQ(drawing.result, E00_SINGLE_GROUP);
  const std::vector<RecordedCall> faces = drawing.polygons(kArea, 0);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].points.size(), 4u);
  EXPECT_EQ(faces[1].points.size(), 2u);
}

}  // namespace
}  // namespace kx::test
