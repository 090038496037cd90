// Placing the axis titles and the room a title line takes, on a device where each byte is 100 units wide
// and a line 100 high, one device unit to a virtual unit.
#include <gtest/gtest.h>

#include "kxsdk/draw_env.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph.h"
#include "layout/driver.h"
#include "support/recording_device.h"

namespace kx {
namespace {

class AxisTitles : public ::testing::Test {
 protected:
  AxisTitles() {
    device.measureTextInVirtualUnits(100, 100);
    graph->look.boxPlotFrame = {-10000, 10000, 10000, -10000};
  }

  test::RecordingDevice device;
  GraphHandle graph{AllocGraphPtr()};
};

// "abcd" measures 400 by 100, so its box is 401 wide and 101 high. Only the placement is moved back onto
// the page; the stored box stays where the offset put it.
TEST_F(AxisTitles, PlacementsStayOnThePageButTheStoredBoxDoesNot) {
  struct Case {
    uint16_t orientation;
    int32_t offset[2];
    Box stored;
    Box placed;  // in virtual units
  };
  const Case cases[] = {
      {0, {100, -200}, {-9900, 9800, -9499, 9699}, {-9900, 9800, -9499, 9699}},
      // 19 beyond the right edge: shifted left.
      {0, {26000, 0}, {16000, 10000, 16401, 9899}, {15981, 10000, 16382, 9899}},
      // 6500 below: its bottom is brought up to the edge.
      {0, {0, -26400}, {-10000, -16400, -9599, -16501}, {-10000, -16281, -9599, -16382}},
      // Turned, the text stands 401 high about its centre at 16250: 68 above the top, so 68 down. Across, its
      // middle stands half the run of its nominal length from the offset, whatever the device measures:
      // "abcd" runs 4 x 0.556 of its height 100, 223 units, and the box 1 more, so the middle stands 112 in
      // and the box's left edge 200 before that.
      {KX_TEXT_TURNED_90, {0, 6300}, {-10000, 16300, -9599, 16199}, {-10088, 16232, -9687, 16131}},
      // Turned, 101 wide about its centre some 16500 across: brought back so that its right edge stands on
      // the page's, although its stored box reaches further.
      {KX_TEXT_TURNED_270, {26400, 0}, {16400, 10000, 16801, 9899}, {16132, 10000, 16533, 9899}},
  };
  for (const Case& c : cases) {
    FontInst font{.size = 100, .orientation = c.orientation};
    Box box{};
    LabelPlacement placement{};
    char text[] = "abcd";
    PlaceAxisTitle(device.env(), graph.get(), &font, &box, text, c.offset, &placement);
    EXPECT_EQ(box.left, c.stored.left) << c.offset[0];
    EXPECT_EQ(box.top, c.stored.top) << c.offset[0];
    EXPECT_EQ(box.right, c.stored.right) << c.offset[0];
    EXPECT_EQ(box.bottom, c.stored.bottom) << c.offset[0];
    Rect placed{c.placed.left, c.placed.top, c.placed.right, c.placed.bottom};
    vdRect(device.env(), &placed);
    Point anchor{c.placed.left + 200, c.placed.top - 50};
    vdPoint(device.env(), &anchor);
    EXPECT_EQ(placement.box.left, placed.left) << c.offset[0];
    EXPECT_EQ(placement.box.top, placed.top) << c.offset[0];
    EXPECT_EQ(placement.box.right, placed.right) << c.offset[0];
    EXPECT_EQ(placement.box.bottom, placed.bottom) << c.offset[0];
    EXPECT_EQ(placement.anchor, anchor) << c.offset[0];
    EXPECT_EQ(placement.wrap, 0);
  }
}

// Across its axis, a title turned by a quarter stands where the layout measured it to stand, whatever length
// the device drawing it measures its text at: level titles start at their offset.
TEST_F(AxisTitles, TurnedTitlesStandAcrossTheirAxesAlikeOnEveryDevice) {
  test::RecordingDevice wider;
  wider.measureTextInVirtualUnits(150, 100);
  for (const uint16_t orientation :
       {uint16_t{0}, uint16_t{KX_TEXT_TURNED_90}, uint16_t{KX_TEXT_TURNED_270}}) {
    FontInst font{.size = 100, .orientation = orientation};
    char text[] = "abcd";
    const int32_t offset[2] = {-500, -3000};
    Box box{};
    LabelPlacement narrow{}, wide{};
    PlaceAxisTitle(device.env(), graph.get(), &font, &box, text, offset, &narrow);
    PlaceAxisTitle(wider.env(), graph.get(), &font, &box, text, offset, &wide);
    EXPECT_EQ(wide.box.right - wide.box.left, 601) << orientation;
    EXPECT_EQ(narrow.box.right - narrow.box.left, 401) << orientation;
    if (orientation == 0) {
      EXPECT_EQ(wide.box.left, narrow.box.left);
      EXPECT_EQ(wide.anchor.x - narrow.anchor.x, 100);
    } else {
      EXPECT_EQ(wide.anchor.x, narrow.anchor.x) << orientation;
      const int32_t centre = (narrow.box.left + narrow.box.right) / 2;
      EXPECT_NEAR(centre, narrow.anchor.x, 1) << orientation;
    }
  }
}

TEST_F(AxisTitles, ALineOfAFramedTitleTakesTheFramesMargin) {
  struct Case {
    uint16_t style;
    int16_t height;
  };
  for (const Case c : {Case{0, 100}, Case{1, 145}, Case{2, 179}, Case{4, 179}, Case{5, 179}}) {
    FontInst font{.size = 100};
    font.fancyBox.style = c.style;
    EXPECT_EQ(GetTitleLineHeight(device.env(), &font), c.height) << c.style;
  }
}

}  // namespace
}  // namespace kx
