#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "axes/quality_axis.h"
#include "graph/graph.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using test::RecordedCall;
using test::RecordingDevice;

// A bar's zone labels on a device whose text is 8 pixels a byte and 12 a line.
struct LabelFixture {
  GraphHandle graph{AllocGraphPtr()};
  RecordingDevice device{true};
  AxisRecord& axis = graph->look.axisY1;
  AxisQuality& q = graph->axisQuality[kQualityY1];

  explicit LabelFixture(double aspect = 1.0) {
    device.charWidth = 8;
    device.lineHeight = 12;
    const Rect virt{0, 10000, 10000, 0};
    DESetVirtRect(device.env(), &virt);
    const Rect pixels{0, 0, 1000, static_cast<int32_t>(1000 * aspect)};
    DESetDestRect(device.env(), &pixels);
    DESetDrawMode(device.env(), 2);
    q.labelFont.orientation = 0;
    for (int zone = 0; zone < 3; ++zone) {
      q.showLabel[zone] = 1;
      std::strcpy(q.labelText[zone], zone == 0 ? "low" : zone == 1 ? "mid" : "high");
    }
  }
  // The label's measured size with its margin of 2 units, as the drawing measures it.
  std::pair<int32_t, int32_t> sizeOf(const char* text) {
    uint16_t w = 0, h = 0;
    Get2DTextSizeVirtual(device.env(), &q.labelFont, text, 32000, 0, &w, &h);
    return {w + 4, h + 4};
  }
  // Draws one zone's label on a bar and answers the centre of the box it was drawn in.
  Point centreOf(int zone, int32_t orientation, Box bar, int16_t pA, int16_t pB, bool onA, bool onB,
                 uint16_t side = 0) {
    device.calls.clear();
    using Label = KxResult (*)(DrawEnv*, GraphPtr, int32_t, uint16_t, AxisRecord*, AxisQuality*, int16_t,
                               int16_t, int16_t, int16_t, int16_t, int16_t, uint16_t, uint16_t);
    constexpr Label kLabels[] = {DrawQualityZone0Label, DrawQualityZone1Label, DrawQualityZone2Label};
    EXPECT_EQ(kLabels[zone](device.env(), graph.get(), orientation, side, &axis, &q, bar.left, bar.right,
                            bar.top, bar.bottom, pA, pB, onA, onB),
              0);
    const auto labels = device.callsTo("drawLabel");
    if (labels.size() != 1) return {-1, -1};
    EXPECT_EQ(labels[0].object, KX_OBJ_Y1_QUALITY_LABEL);
    EXPECT_EQ(labels[0].series, zone);
    const auto& box = labels[0].points;
    return {(box[0].x + box[1].x) / 2, (box[0].y + box[1].y) / 2};
  }
};

constexpr Box kBar{1000, 8000, 2000, 3200};

TEST(QualityLabels, ZoneLabelsStandInTheMiddleOfTheirZones) {
  struct Case {
    int16_t descending;
    int zone;
    bool onA, onB;
    int32_t y;
  } cases[] = {
      {0, 0, true, false, 3950},
      {0, 1, true, true, 5500},
      {0, 2, true, true, 7150},
      {1, 0, true, true, 6350},
      {1, 2, true, true, 4750},
      // Zone 1 between the one limit drawn and the far end of the bar, or in the bar's middle.
      {0, 1, true, false, 6350},
      {0, 1, false, true, 4750},
      {0, 1, false, false, 5600},
      {1, 1, true, false, 3950},
  };
  for (const Case& c : cases) {
    LabelFixture f;
    f.axis.bDescending = c.descending;
    EXPECT_EQ(f.centreOf(c.zone, 1, kBar, 4700, 6300, c.onA, c.onB).y, c.y)
        << "zone " << c.zone << (c.descending ? " descending" : "");
  }
}

TEST(QualityLabels, EndLabelsStandInsideOrBeyondTheirEnds) {
  LabelFixture f(1.6);
  f.q.barWidth = 310;
  f.q.arrowLow = 1;
  f.q.labelPosition = QualityLabelPosition::insideEnd;
  const auto [w, h] = f.sizeOf("low");
  // Inside the pointed low end: past half the label, the gap and the head of 2t / aspect.
  EXPECT_EQ(f.centreOf(0, 1, kBar, 4700, 6300, true, true).y, 3200 + h / 2 + 100 + 387);
  f.q.arrowLow = 0;
  EXPECT_EQ(f.centreOf(0, 1, kBar, 4700, 6300, true, true).y, 3200 + h / 2 + 100);

  // Beyond the ends of a horizontal bar.
  f.q.labelPosition = QualityLabelPosition::beyondEnd;
  const Box flat{3200, 2000, 8000, 1000};
  EXPECT_EQ(f.centreOf(0, 0, flat, 4700, 6300, true, true).x, 3200 - w / 2 - 100);
  const auto high = f.sizeOf("high");
  EXPECT_EQ(f.centreOf(2, 0, flat, 4700, 6300, true, true).x, 8000 + high.first / 2 + 100);
  EXPECT_EQ(f.centreOf(2, 0, flat, 4700, 6300, true, true).y, 1500);
}

TEST(QualityLabels, TheSideModePlacesLabelsTowardsOrAwayFromThePlot) {
  const Box bar{1011, 8000, 2033, 3200};
  struct Case {
    uint16_t side;
    QualityLabelSide mode;
    int sign;  // beyond the right (+1) or the left (-1) of the bar, or on it (0)
  } cases[] = {
      {0, QualityLabelSide::towardsPlot, +1}, {0, QualityLabelSide::awayFromPlot, -1},
      {1, QualityLabelSide::towardsPlot, -1}, {1, QualityLabelSide::awayFromPlot, +1},
      {0, QualityLabelSide::onBar, 0},
  };
  for (const Case& c : cases) {
    LabelFixture f;
    f.q.labelSide = c.mode;
    const int32_t ex = f.sizeOf("mid").first + 1;
    const int32_t expected = c.sign > 0 ? 2033 + ex / 2 + 100 : c.sign < 0 ? 1011 - ex / 2 - 100 : 1522;
    EXPECT_EQ(f.centreOf(1, 1, bar, 0, 0, false, false, c.side).x, expected);
  }
  // A quarter-turned font reaches across by its height on the device.
  LabelFixture f(1.6);
  f.q.labelFont.orientation = KX_TEXT_TURNED_90;
  f.q.labelSide = QualityLabelSide::towardsPlot;
  const int32_t h = f.sizeOf("mid").second;
  EXPECT_EQ(f.centreOf(1, 1, bar, 0, 0, false, false).x,
            2033 + static_cast<int32_t>((h + 1) * 1.6) / 2 + 100);
}

TEST(QualityLabels, HiddenEmptyOrUndrawnLabelsDrawNothing) {
  LabelFixture f;
  f.q.showLabel[0] = 0;
  EXPECT_EQ(f.centreOf(0, 1, kBar, 4700, 6300, true, true).y, -1);
  f.q.labelText[1][0] = 0;
  EXPECT_EQ(f.centreOf(1, 1, kBar, 4700, 6300, true, true).y, -1);
  // The upper limit is not drawn: no zone 2 label.
  EXPECT_EQ(f.centreOf(2, 1, kBar, 4700, 6300, true, false).y, -1);
}

}  // namespace
}  // namespace kx
