/*
 * Draws the quality bands of a value axis on a recording device and checks the rectangles and
 * labels that arrive there. FrameFixture picks its mapping so that a value v on the upright,
 * ascending axis lands at y 1000 + v, and expected corners can be worked out by hand. A test
 * changes the axis or quality settings, calls draw, then reads the recorded calls back. The
 * expected lists are ordered, so the order in which bands are drawn is checked too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "axes/quality_axis.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using test::RecordedCall;
using test::RecordingDevice;
using ::testing::ElementsAre;

// Y1 over 0..9000 in a frame 9000 high from y 1000, so that positions read as values, on a device of one
// pixel for two units (so that even coordinates come back as they went).
struct FrameFixture {
  // graph stays ahead of axis and q, which refer into it: members are initialised in the order of
  // their declaration.
  GraphHandle graph{AllocGraphPtr()};
  RecordingDevice device{true};
  AxisRecord& axis = graph->look.axisY1;
  AxisQuality& q = graph->axisQuality[kQualityY1];

  FrameFixture() {
    axis.fFrom = 0;
    axis.fTo = 9000;
    axis.pfnPos = NumWhereBounds;
    graph->look.boxPlotFrame = {2000, 10000, 9000, 1000};
    const Rect virt{0, 12000, 12000, 0};
    DESetVirtRect(device.env(), &virt);
    const Rect pixels{0, 0, 6000, 6000};
    DESetDestRect(device.env(), &pixels);
    DESetDrawMode(device.env(), 2);
    q.shadeBands = 1;
    q.range1 = 9000;
    q.range2 = 0;
  }
  void allLimits() {
    q.upperOuterOn = q.upperOn = q.lowerOuterOn = q.lowerOn = 1;
    q.upperExplicit = q.lowerExplicit = 1;
    q.upperOuterLimit = 8000;
    q.upperLimit = 6000;
    q.lowerOuterLimit = 1000;
    q.lowerLimit = 3000;
  }
  KxResult draw(int32_t orientation = 1) {
    return DrawQualityFrame(device.env(), graph.get(), &axis, orientation, 0, &q, KX_OBJ_Y1_QUALITY_LABEL);
  }
  // Each band as (object, left, top, right, bottom).
  std::vector<std::vector<int32_t>> bands() const {
    std::vector<std::vector<int32_t>> found;
    for (const RecordedCall& call : device.callsTo("drawRect")) {
      // Virtual y grows upwards, so the larger y is the top. Taking max and min gives the same
      // tuple whichever corner was recorded first.
      const int32_t top = std::max(call.points[0].y, call.points[1].y);
      const int32_t bottom = std::min(call.points[0].y, call.points[1].y);
      found.push_back({call.object, std::min(call.points[0].x, call.points[1].x), top,
                       std::max(call.points[0].x, call.points[1].x), bottom});
    }
    return found;
  }
};

TEST(QualityFrame, BandsLieBetweenTheRangeAndEachLimit) {
  FrameFixture f;
  f.allLimits();
  EXPECT_EQ(f.draw(), 0);
  // Limits 3000 and 6000 become y 4000 and 7000, the edges of band 1. Bands 0 and 2 reach out to
  // the outer limits at 2000 and 9000, and bands 3 and 4 go on to the range ends at 1000 and
  // 10000.
  EXPECT_THAT(f.bands(), ElementsAre(ElementsAre(KX_OBJ_Y1_QUALITY_BAND1, 2002, 7000, 9000, 4000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND2, 2002, 9000, 9000, 7000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND0, 2002, 4000, 9000, 2000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND4, 2002, 10000, 9000, 9000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND3, 2002, 2000, 9000, 1000)));

  // Descending, the upper limits lie towards the start of the axis.
  FrameFixture d;
  d.allLimits();
  d.axis.fFrom = 9000;
  d.axis.fTo = 0;
  d.axis.bDescending = 1;
  d.q.range1 = d.q.range2 = 0;  // the defaults: range 1 at the far end
  EXPECT_EQ(d.draw(), 0);
  // Here y is 1000 + (9000 - v): the upper limit 6000 falls to 4000 and the lower limit 3000 rises
  // to 7000. Band 1 keeps its place, while 0 and 2, and 3 and 4, change sides.
  EXPECT_THAT(d.bands(), ElementsAre(ElementsAre(KX_OBJ_Y1_QUALITY_BAND1, 2002, 7000, 9000, 4000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND2, 2002, 4000, 9000, 2000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND0, 2002, 9000, 9000, 7000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND4, 2002, 2000, 9000, 1000),
                                     ElementsAre(KX_OBJ_Y1_QUALITY_BAND3, 2002, 10000, 9000, 9000)));
}

TEST(QualityFrame, InsetsOrTheDepthOffsetMoveThePlot) {
  FrameFixture f;
  f.graph->plot.frameInset = {500, 1000, 0, 0};  // left, top, right, bottom of an upright chart
  // The top inset leaves a height of 8000, so an axis to 8000 keeps one unit of value at one unit
  // of y. With no limit on, band 1 fills the whole range.
  f.axis.fTo = f.q.range1 = 8000;
  f.draw();
  EXPECT_THAT(f.bands(), ElementsAre(ElementsAre(KX_OBJ_Y1_QUALITY_BAND1, 2502, 9000, 9000, 1000)));

  FrameFixture d;
  d.graph->plot.frameInset = {500, 1000, 0, 0};  // not with the depth look
  d.graph->look.depth.bDepthLook = 1;
  d.graph->look.depth.ptDepthOffset = {120, 80};
  d.draw();
  EXPECT_THAT(d.bands(), ElementsAre(ElementsAre(KX_OBJ_Y1_QUALITY_BAND1, 2122, 10080, 9120, 1080)));
}

TEST(QualityFrame, LabelsFollowTheirDrawnBands) {
  FrameFixture f;
  f.allLimits();
  // Without its outer limit, band 0 runs on to the range end: y 1000 to 4000, hence the middle at
  // 2500.
  f.q.lowerOuterOn = 0;
  for (int band = 0; band < AxisQuality::kBandCount; ++band) {
    f.q.showLabel[band] = 1;
    std::strcpy(f.q.labelText[band], "band");
  }
  EXPECT_EQ(f.draw(), 0);
  std::vector<int16_t> series;
  std::vector<int32_t> middles;
  for (const RecordedCall& call : f.device.callsTo("drawLabel")) {
    series.push_back(call.series);
    middles.push_back((call.points[0].y + call.points[1].y) / 2);
  }
  EXPECT_THAT(series, ElementsAre(1, 0, 2, 4));  // no band 3 without its limit, so no label 3
  EXPECT_THAT(middles, ElementsAre(5500, 2500, 8000, 9500));

  // A horizontal axis gets upright bands; a range off the scale draws nothing.
  FrameFixture h;
  // The frame is 7000 wide, so this axis again has one unit of value to one unit of length.
  h.axis.fTo = 7000;
  h.q.range1 = 7000;
  h.draw(0);
  EXPECT_THAT(h.bands(), ElementsAre(ElementsAre(KX_OBJ_Y1_QUALITY_BAND1, 2002, 10000, 9000, 1000)));
  // The calls of the draw above must go, or the list could not be empty below.
  h.device.calls.clear();
  h.q.range1 = 9000;
  EXPECT_EQ(h.draw(0), 0);
  EXPECT_TRUE(h.device.calls.empty());
}

TEST(QualityFrame, ZoneAndBandIdsComeFromTheAxis) {
  GraphHandle graph{AllocGraphPtr()};
  struct Case {
    AxisRecord* axis;
    int16_t zone;
    uint16_t table, id;
  } cases[] = {
      {&graph->look.axisY1, 0, 0, KX_OBJ_Y1_QUALITY_ZONE0},
      {&graph->look.axisY2, 2, 0, KX_OBJ_Y2_QUALITY_ZONE2},
      {&graph->look.axisX, 4, 0, KX_OBJ_X_QUALITY_ZONE4},
      {&graph->look.axisY2, 6, 0, KX_OBJ_Y2_QUALITY_ZONE1},
      {&graph->look.axisY1, 3, 1, KX_OBJ_Y1_QUALITY_BAND3},
      {&graph->look.axisX, 1, 7, KX_OBJ_X_QUALITY_BAND1},
      {&graph->look.axisY3, 2, 1, KX_OBJ_X_QUALITY_BAND2},
  };
  // Table 0 gives zone ids, while 1 and 7 both give band ids. Y3 answers with the ids of X, and
  // zone 6, past the last zone 4, answers as zone 1.
  for (const Case& c : cases) EXPECT_EQ(GetQualityZoneObjectID(c.axis, c.zone, c.table), c.id);
}

}  // namespace
}  // namespace kx
