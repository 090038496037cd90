/*
 * Checks how a quality axis is drawn: its bar cut into zones at the limits, the arrow ends, the
 * bands and lines across the plot, the labels and the zone gradients. Apart from the gradient
 * test, the tests build a QualityFixture, set fields of q, call draw() and compare the calls kept
 * by the RecordingDevice. Expected positions come from a value's share of the axis: 50 on a scale
 * of 0 to 100 lies at 1000 + 4000 on a bar of 8000 that starts at 1000. Drawing also writes into
 * q, and the device goes on collecting calls until device.calls is cleared.
 */
#include "axes/quality_axis.h"

#include "axes/numeric_scale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using test::RecordedCall;
using test::RecordingDevice;
using ::testing::ElementsAre;

struct Extent {
  int32_t low, high;
};
// Along y (vertical) or x of a recorded shape.
Extent extentOf(const RecordedCall& call, bool vertical) {
  // The bounds start inverted so that the first point replaces both. A shape without points keeps
  // them, with low above high.
  Extent e{INT32_MAX, INT32_MIN};
  for (const Point& p : call.points) {
    e.low = std::min(e.low, vertical ? p.y : p.x);
    e.high = std::max(e.high, vertical ? p.y : p.x);
  }
  return e;
}

// callsTo() returns detected and drawn calls of a slot together. They are split here because the
// two can differ in look and number, as the blended zones show.
std::vector<RecordedCall> detected(const RecordingDevice& device, const std::string& slot) {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : device.callsTo(slot))
    if (call.detected) found.push_back(call);
  return found;
}
std::vector<RecordedCall> drawn(const RecordingDevice& device, const std::string& slot) {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : device.callsTo(slot))
    if (!call.detected) found.push_back(call);
  return found;
}
// Keeps the order of the calls, so a comparison with ElementsAre also fixes the sequence in which
// the pieces appear.
std::vector<uint16_t> objectsOf(const std::vector<RecordedCall>& calls) {
  std::vector<uint16_t> ids;
  for (const RecordedCall& call : calls) ids.push_back(call.object);
  return ids;
}

// Y1 of a new graph over `from`..`to`, and its quality object, drawn and detected on one device.
struct QualityFixture {
  GraphHandle graph{AllocGraphPtr()};
  RecordingDevice device{true};
  // Both references are bound from graph, so graph has to be declared before them: members are
  // initialised in the order of declaration.
  AxisRecord& axis = graph->look.axisY1;
  AxisQuality& q = graph->axisQuality[kQualityY1];

  // Sets the ends, the direction and the position function directly, so the ends stay exactly as
  // given. scaleFromData() goes through InitNumAxis() instead, which may widen them, as 0 to 87
  // becomes 0 to 100.
  QualityFixture(double from, double to) {
    axis.fFrom = from;
    axis.fTo = to;
    axis.bDescending = from > to;
    axis.pfnPos = NumWhereBounds;
    q.enabled = 1;
    q.labelFont.orientation = 0;
    DESetDrawMode(env(), 3);
    setAspect(1.0);
  }
  DrawEnv* env() const { return device.env(); }
  // The device's aspect, on a virtual square of 10,000.
  void setAspect(double aspect) {
    const Rect virt{0, 10000, 10000, 0};
    DESetVirtRect(env(), &virt);
    // The aspect is height over width in pixels: 1.6 gives 150 by 240. The virtual area stays
    // square, so equal virtual lengths along x and y differ on the device.
    const Rect pixels{0, 0, 150, static_cast<int32_t>(150 * aspect)};
    DESetDestRect(env(), &pixels);
  }
  KxResult draw(int32_t orientation, Box bar, uint16_t side = 0) {
    return DrawQualityAxis(env(), graph.get(), &axis, orientation, side, &q, KX_OBJ_Y1_QUALITY_LABEL,
                           bar.left, bar.top, bar.right, bar.bottom);
  }
};

// Scales Y1 as a drawer does, from raw data limits.
void scaleFromData(QualityFixture& f, double rawMin, double rawMax, bool log) {
  // A fatal assertion in here returns from this helper alone, not from the test. The callers
  // therefore assert the resulting ends of the axis before they go on.
  AxisDataRecord& data = f.graph->dataLook.dataY1;
  data.fRawMin = rawMin;
  data.fRawMax = rawMax;
  data.bLogScale = log;
  SetRawRange(&f.axis, &data, 0);
  ASSERT_EQ(InitNumAxis(&f.axis, &data, 0, 0, 0), 0);
}

constexpr Box kVerticalBar{1000, 9000, 2000, 1000};    // 8000 along y from 1000
constexpr Box kHorizontalBar{1000, 2000, 9000, 1000};  // 8000 along x from 1000

TEST(QualityAxis, ExplicitLimitsCutTheZonesWhereTheyLie) {
  // Both bars run over 8000 from 1000, one along y and one along x, so the same expected numbers
  // hold for either orientation.
  for (const int32_t orientation : {1, 0}) {
    QualityFixture f(0, 0);
    scaleFromData(f, 0, 87, false);
    ASSERT_EQ(f.axis.fFrom, 0);
    ASSERT_EQ(f.axis.fTo, 100);
    f.q.lowerOn = f.q.upperOn = f.q.lowerExplicit = f.q.upperExplicit = 1;
    f.q.lowerLimit = 50;
    f.q.upperLimit = 70;
    const bool vertical = orientation == 1;
    EXPECT_EQ(f.draw(orientation, vertical ? kVerticalBar : kHorizontalBar), 0);

    // Zone 2 towards the maximum, zone 0 towards the minimum, zone 1 between: they meet at 50 % and 70 %.
    const auto zones = detected(f.device, "drawPolygon");
    ASSERT_THAT(objectsOf(zones),
                ElementsAre(KX_OBJ_Y1_QUALITY_ZONE2, KX_OBJ_Y1_QUALITY_ZONE0, KX_OBJ_Y1_QUALITY_ZONE1));
    // Zone 2 starts at the upper limit: 70 of 100 is 5600 of the 8000. The three extents together
    // cover the bar from 1000 to 9000 with no gap or overlap.
    EXPECT_EQ(extentOf(zones[0], vertical).low, 1000 + 5600);
    EXPECT_EQ(extentOf(zones[0], vertical).high, 9000);
    EXPECT_EQ(extentOf(zones[1], vertical).low, 1000);
    EXPECT_EQ(extentOf(zones[1], vertical).high, 1000 + 4000);
    EXPECT_EQ(extentOf(zones[2], vertical).low, 1000 + 4000);
    EXPECT_EQ(extentOf(zones[2], vertical).high, 1000 + 5600);
    // The pieces are recorded with their zone's own look and no outline; the outline follows on its own.
    EXPECT_EQ(zones[0].area.color.red, 65535);
    EXPECT_EQ(zones[0].area.color.green, 0);
    EXPECT_EQ(zones[1].area.color.green, 65535);
    EXPECT_EQ(zones[1].area.color.red, 0);
    for (const RecordedCall& zone : zones) EXPECT_FALSE(zone.hasLine);
    const auto outline = drawn(f.device, "drawPolyline");
    ASSERT_EQ(outline.size(), 1u);
    // The ten outline points and the first one again: a polyline does not close itself, whereas
    // the single polygon of an uncut bar needs just ten.
    EXPECT_EQ(outline[0].points.size(), 11u);
    EXPECT_EQ(outline[0].points.front(), outline[0].points.back());
    // Explicit limits are kept as given.
    EXPECT_EQ(f.q.lowerLimit, 50);
    EXPECT_EQ(f.q.upperLimit, 70);
  }
}

TEST(QualityAxis, AnExplicitLimitOnALogarithmicAxisLiesAtItsLogarithm) {
  QualityFixture f(0, 0);
  scaleFromData(f, 3, 870, true);  // 1 to 1000, in exponents
  ASSERT_EQ(f.axis.fFrom, 0);
  ASSERT_EQ(f.axis.fTo, 3);
  f.q.upperOn = f.q.upperExplicit = 1;
  f.q.upperLimit = 100;
  f.q.shadeBands = 1;
  // The frame has the same lower and upper end as the bar, 1000 and 7000, so a band edge and a
  // zone edge at the same limit must have the same y.
  f.graph->look.boxPlotFrame = {3000, 7000, 9000, 1000};
  EXPECT_EQ(f.draw(1, Box{1000, 7000, 2000, 1000}), 0);

  // The bar: zone 2 from two thirds of the 6000 up, zone 1 below.
  const auto zones = detected(f.device, "drawPolygon");
  ASSERT_THAT(objectsOf(zones), ElementsAre(KX_OBJ_Y1_QUALITY_ZONE2, KX_OBJ_Y1_QUALITY_ZONE1));
  // log10 of 100 is 2, on an axis from 0 to 3: 1000 + 6000 * 2 / 3 = 5000. Taken as it stands, 100
  // would lie far beyond the end.
  EXPECT_EQ(extentOf(zones[0], true).low, 5000);
  EXPECT_EQ(extentOf(zones[1], true).high, 5000);
  // The bands across the plot meet there too.
  const auto bands = detected(f.device, "drawRect");
  ASSERT_THAT(objectsOf(bands), ElementsAre(KX_OBJ_Y1_QUALITY_BAND1, KX_OBJ_Y1_QUALITY_BAND2));
  EXPECT_EQ(extentOf(bands[0], true).high, 5000);
  EXPECT_EQ(extentOf(bands[1], true).low, 5000);
  // And the scale label reads 100 at two thirds of the axis.
  ScaleLabels* labels = BuildQualityScaleLabels(f.graph.get(), nullptr, &f.axis, 6000, 1, 0, nullptr, 1);
  ASSERT_NE(labels, nullptr);
  // The labels are the lower end, the limit and the upper end; the fourth entry has no text.
  // Positions count from the start of the axis, so the limit is at 4000 here and not at 5000 as on
  // the bar.
  ASSERT_EQ(labels->count, 4);
  EXPECT_STREQ(labels->texts[0], "1");
  EXPECT_STREQ(labels->texts[1], "100");
  EXPECT_STREQ(labels->texts[2], "1000");
  EXPECT_EQ(labels->texts[3], nullptr);
  EXPECT_EQ(labels->positions[1], 4000);
  EXPECT_EQ(labels->positions[2], 6000);
  DestroyScaleLabels(labels);
  EXPECT_EQ(f.q.upperLimit, 100);  // the logarithm is never stored

  // A limit of 0 or less has no place on a logarithmic scale: the bar stays whole.
  f.device.calls.clear();
  f.q.upperLimit = 0;
  EXPECT_EQ(f.draw(1, Box{1000, 7000, 2000, 1000}), 0);
  EXPECT_THAT(objectsOf(detected(f.device, "drawPolygon")), ElementsAre(KX_OBJ_Y1_QUALITY_ZONE1));
}

TEST(QualityAxis, DrawingStoresTheRangeDefaultsAndTheComputedLimits) {
  struct Case {
    double from, to;
    // No explicit flag is set in these cases, so drawing computes the limits. One limit halves the
    // range: 0 to 90 gives 45. Two limits cut it in thirds: 30 to 90 gives 30 + 20 = 50 and 30 +
    // 40 = 70.
    uint16_t lowerOn, upperOn;
    double lower, upper;  // stored after drawing; 0 where the limit is off
  } cases[] = {
      {0, 90, 1, 0, 45, 0},
      {0, 90, 0, 1, 0, 45},
      {30, 90, 1, 1, 50, 70},
      {90, 30, 1, 1, 50, 70},  // descending: the limits still count from the lower end
  };
  for (const Case& c : cases) {
    QualityFixture f(c.from, c.to);
    f.q.lowerOn = c.lowerOn;
    f.q.upperOn = c.upperOn;
    f.draw(1, kVerticalBar);
    EXPECT_EQ(f.q.lowerLimit, c.lower);
    EXPECT_EQ(f.q.upperLimit, c.upper);
    // The ranges follow the axis ends and not the size of the values: the descending case stores
    // 30 in range1 and 90 in range2.
    EXPECT_EQ(f.q.range1, c.to);
    EXPECT_EQ(f.q.range2, c.from);
  }
  // A range that is set stays.
  QualityFixture f(0, 100);
  // The bar then ends at 80 of 100, which is 6400 of the 8000, although the axis itself goes on to
  // 100.
  f.q.range1 = 80;
  f.draw(1, kVerticalBar);
  EXPECT_EQ(f.q.range1, 80);
  EXPECT_EQ(f.q.range2, 0);
  EXPECT_EQ(extentOf(detected(f.device, "drawPolygon").at(0), true).high, 1000 + 6400);
}

TEST(QualityAxis, WithoutLimitsTheBarIsOnePolygonWithItsOutline) {
  QualityFixture f(0, 100);
  // Blending needs a neighbouring zone. With no limit there is one zone, so the switch must leave
  // its colour plain.
  f.q.blendZones = 1;
  EXPECT_EQ(f.draw(1, kVerticalBar), 0);
  const auto zones = detected(f.device, "drawPolygon");
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0].object, KX_OBJ_Y1_QUALITY_ZONE1);
  EXPECT_EQ(zones[0].points.size(), 10u);
  EXPECT_TRUE(zones[0].hasLine);
  EXPECT_EQ(drawn(f.device, "drawPolygon").at(0).area.color.kind, KX_COLOR_PLAIN);
  EXPECT_TRUE(f.device.callsTo("drawPolyline").empty());

  // Band side 3 draws no bar: only the bands, when they are switched on.
  f.device.calls.clear();
  f.q.barSide = QualityBarSide::none;
  EXPECT_EQ(f.draw(1, kVerticalBar), 0);
  EXPECT_TRUE(f.device.calls.empty());
  f.q.shadeBands = 1;
  EXPECT_EQ(f.draw(1, kVerticalBar), 0);
  EXPECT_THAT(f.device.slots(), ElementsAre("detect:drawRect", "drawRect"));
}

TEST(QualityAxis, EndsArePointedByTheArrowWordOfTheirValues) {
  // The outline has ten points whether an end is pointed or flat. It runs clockwise with y
  // upwards, from the middle of the top end on a vertical bar and from the middle of the left end
  // on a horizontal one. At a flat end the corners of the head fall on the corners of the bar, as
  // {2000, 9000} does in the second case.
  struct Case {
    double from, to;
    uint16_t arrowLow, arrowHigh;
    int32_t orientation;
    std::vector<Point> outline;  // Q0 to Q9
  } cases[] = {
      // Width 310 on aspect 1.6: heads 387 long and 155 wide on a vertical bar, 620 and 96 on a horizontal.
      {0,
       100,
       0,
       1,
       1,
       {{1500, 9000},
        {2155, 8613},
        {2000, 8613},
        {2000, 1387},
        {2000, 1000},
        {1500, 1000},
        {1000, 1000},
        {1000, 1387},
        {1000, 8613},
        {845, 8613}}},
      // Descending, the high values lie at the bottom.
      {100,
       0,
       0,
       1,
       1,
       {{1500, 9000},
        {2000, 9000},
        {2000, 8613},
        {2000, 1387},
        {2155, 1387},
        {1500, 1000},
        {845, 1387},
        {1000, 1387},
        {1000, 8613},
        {1000, 9000}}},
      {0,
       100,
       1,
       0,
       0,
       {{1000, 1500},
        {1620, 2096},
        {1620, 2000},
        {8380, 2000},
        {9000, 2000},
        {9000, 1500},
        {9000, 1000},
        {8380, 1000},
        {1620, 1000},
        {1620, 904}}},
  };
  for (const Case& c : cases) {
    QualityFixture f(c.from, c.to);
    f.setAspect(1.6);
    ASSERT_DOUBLE_EQ(GetDeviceAspect(f.env()), 1.6);
    // This width sizes the heads; the body keeps the 1000 of the box passed to draw(). The numbers
    // fit a head of twice the width, 620, by half of it, 155, with lengths along y divided by the
    // aspect: 620 / 1.6 = 387 and 155 / 1.6 = 96, fractions dropped.
    f.q.barWidth = 310;
    f.q.arrowLow = c.arrowLow;
    f.q.arrowHigh = c.arrowHigh;
    f.draw(c.orientation, c.orientation == 1 ? kVerticalBar : kHorizontalBar);
    EXPECT_EQ(detected(f.device, "drawPolygon").at(0).points, c.outline);
  }
}

TEST(QualityAxis, BlendedZonesAreDrawnWithGradientsAndRecordedWithTheirOwnLooks) {
  QualityFixture f(0, 100);
  f.q.lowerOn = f.q.upperOn = 1;
  f.q.blendZones = 1;
  EXPECT_EQ(f.draw(1, kVerticalBar), 0);
  EXPECT_THAT(objectsOf(detected(f.device, "drawPolygon")),
              ElementsAre(KX_OBJ_Y1_QUALITY_ZONE2, KX_OBJ_Y1_QUALITY_ZONE0, KX_OBJ_Y1_QUALITY_ZONE1));
  for (const RecordedCall& zone : detected(f.device, "drawPolygon"))
    EXPECT_EQ(zone.area.color.kind, KX_COLOR_PLAIN);
  // The middle is drawn plain, then as two blended halves that nothing records.
  const auto pieces = drawn(f.device, "drawPolygon");
  // Five pieces are drawn but three are detected: the two blended halves carry KX_OBJ_NONE, so the
  // middle zone is still found once, by its plain polygon.
  std::vector<uint16_t> kinds;
  for (const RecordedCall& piece : pieces) kinds.push_back(piece.area.color.kind);
  EXPECT_THAT(
      kinds, ElementsAre(KX_COLOR_EFFECT, KX_COLOR_EFFECT, KX_COLOR_PLAIN, KX_COLOR_EFFECT, KX_COLOR_EFFECT));
  EXPECT_THAT(objectsOf(pieces), ElementsAre(KX_OBJ_Y1_QUALITY_ZONE2, KX_OBJ_Y1_QUALITY_ZONE0,
                                             KX_OBJ_Y1_QUALITY_ZONE1, KX_OBJ_NONE, KX_OBJ_NONE));
  // The gradients must not stay behind in the stored looks, or the next drawing would start from
  // blended colours.
  for (const OwnedArea& zone : f.q.zoneArea) {
    EXPECT_EQ(zone.color.kind, KX_COLOR_PLAIN);
    EXPECT_EQ(zone.color.effect, nullptr);
  }
}

TEST(QualityAxis, ZoneGradientsBlendTheTwoColoursByMode) {
  const AreaInst from{.color = {.red = 900, .green = 0, .blue = 65535}};
  const AreaInst to{.color = {.red = 0, .green = 900, .blue = 3}};
  // Modes 0 and 1 are the two halves of a blend that meets at the mean. Modes 2 to 5 meet at a
  // third or two thirds: blue two thirds of the way is 65535 - 43688 = 21847. For the mean, 65535
  // + 3 exceeds 16 bits, so the sum needs a wider type to give 32769.
  struct Case {
    int16_t mode;
    RGB16 first, second;
  } cases[] = {
      {0, {900, 0, 65535}, {450, 450, 32769}}, {1, {450, 450, 32769}, {0, 900, 3}},
      {2, {900, 0, 65535}, {300, 600, 21847}}, {3, {600, 300, 43691}, {0, 900, 3}},
      {4, {300, 600, 21847}, {0, 900, 3}},     {5, {900, 0, 65535}, {600, 300, 43691}},
  };
  for (const Case& c : cases) {
    for (const int32_t orientation : {1, 0}) {
      OwnedArea target;
      // The first call uses orientation 0, direction 4. When the second is vertical, direction 7
      // in entry 0 shows that the old gradient was replaced and not kept in front of the new one.
      SetQualityZoneGradient(&target, &from, &to, c.mode, 0);
      SetQualityZoneGradient(&target, &from, &to, c.mode, orientation);  // replaces the first
      ASSERT_EQ(target.color.kind, KX_COLOR_EFFECT);
      ASSERT_NE(target.color.effect, nullptr);
      const EffectBlock& block = *target.color.effect;
      EXPECT_EQ(block.headerKind, 1);
      const EffectEntry& entry = block.entries[0];
      EXPECT_EQ(entry.kind, KX_EFFECT_PRESET_GRADIENT);
      const PresetGradient& g = entry.settings.preset;
      EXPECT_EQ(g.direction, orientation == 1 ? 7 : 4);
      EXPECT_EQ(g.stored[0], 1);
      EXPECT_EQ(
          std::vector<uint16_t>({g.from.red, g.from.green, g.from.blue, g.to.red, g.to.green, g.to.blue}),
          std::vector<uint16_t>(
              {c.first.red, c.first.green, c.first.blue, c.second.red, c.second.green, c.second.blue}))
          << "mode " << c.mode;
    }
  }
}

TEST(QualityAxis, LimitsOnlyDrawsLinesAcrossTheFrameAtTheLimits) {
  QualityFixture f(0, 100);
  f.graph->look.boxPlotFrame = {3000, 9000, 12000, 1000};
  f.q.limitsOnly = 1;
  f.axis.wFlags = kShowWholeAxis;
  f.draw(1, kVerticalBar);
  auto lines = detected(f.device, "drawLine");
  ASSERT_EQ(lines.size(), 1u);  // no limit: one line at the middle of the bar
  EXPECT_EQ(lines[0].object, KX_OBJ_Y1_MAJOR_GRID);
  EXPECT_EQ(lines[0].series, -5000);
  EXPECT_EQ(lines[0].group, 1);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{3000, 5000}, {12000, 5000}}));

  f.device.calls.clear();
  f.q.lowerOn = f.q.upperOn = f.q.lowerExplicit = f.q.upperExplicit = 1;
  f.q.lowerLimit = 25;
  // The lower limit of 25 lies at 1000 + 2000 = 3000 and gives the one line. It is also the one
  // cut, which leaves two polygons.
  f.q.upperLimit = 150;  // off the scale: no line and no cut there
  f.draw(1, kVerticalBar);
  lines = detected(f.device, "drawLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].group, 0);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{3000, 3000}, {12000, 3000}}));
  EXPECT_EQ(detected(f.device, "drawPolygon").size(), 2u);

  f.device.calls.clear();
  // The lower limit is still on, so it is the missing grid flag that takes the line away.
  f.axis.wFlags = kShowWholeAxis & ~kShowMajorGrid;
  f.draw(1, kVerticalBar);
  EXPECT_TRUE(detected(f.device, "drawLine").empty());
}

TEST(QualityAxis, AFailedDrawingStopsTheLabelsAndIsTheAnswer) {
  QualityFixture f(0, 100);
  f.q.showLabel[1] = 1;
  std::strcpy(f.q.labelText[1], "ok");
  f.device.drawAnswer = E00_MEM_ERROR;
  f.device.detectAnswer = E00_MEM_ERROR;
  EXPECT_EQ(f.draw(1, kVerticalBar), E00_MEM_ERROR);
  EXPECT_TRUE(f.device.callsTo("drawLabel").empty());

  f.device.drawAnswer = f.device.detectAnswer = 0;
  EXPECT_EQ(f.draw(1, kVerticalBar), 0);
  // The calls were not cleared after the failed drawing. The count of 2 still holds because that
  // drawing recorded no label.
  EXPECT_EQ(f.device.callsTo("drawLabel").size(), 2u);  // detected and drawn
  EXPECT_EQ(DrawQualityAxis(nullptr, f.graph.get(), &f.axis, 1, 0, &f.q, 0, 0, 0, 0, 0),
            E00_INVALID_NULL_ARG);
  EXPECT_EQ(DrawQualityAxis(f.env(), f.graph.get(), &f.axis, 1, 0, nullptr, 0, 0, 0, 0, 0),
            E00_INVALID_NULL_ARG);
}

TEST(QualityAxis, AnAxisOffItsScaleDrawsNoBar) {
  QualityFixture f(0, 100);
  // The answer is 0, not an error: a range outside the axis means that nothing is drawn.
  f.q.range1 = 120;  // beyond the end
  f.q.range2 = 10;
  EXPECT_EQ(f.draw(1, kVerticalBar), 0);
  EXPECT_TRUE(f.device.calls.empty());
  f.axis.pfnPos = nullptr;  // never scaled
  // With 10 to 90 the range fits the axis again, so the missing position function alone accounts
  // for the empty drawing.
  f.q.range1 = 90;
  EXPECT_EQ(f.draw(1, kVerticalBar), 0);
  EXPECT_TRUE(f.device.calls.empty());
}

}  // namespace
}  // namespace kx
