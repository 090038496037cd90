// The figures of annotations, seen through a device that records its calls.
#include <gmock/gmock.h>

#include <cstring>

#include "kxsdk/figures.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using Points = std::vector<Point>;

TEST(Figures, ArrowOutlineFollowsItsDimensions) {
  RecordingDevice device;
  DrawAnArrow(device.env(), nullptr, nullptr, 0, 0, 1000, 0, 200, 100, 50, 40, 0, 40, 1025, 4, -3, nullptr,
              0);
  const auto polygons = device.callsTo("drawPolygon");
  ASSERT_EQ(polygons.size(), 1u);
  // The barbs lie 200 behind the tip and 100 to each side. The shaft meets the head 50 further
  // back, at 1000 - 200 - 50 = 750, and is 40 wide on each side of the axis. The outline ends
  // where it began.
  EXPECT_EQ(
      polygons[0].points,
      (Points{
          {1000, 0}, {800, 100}, {750, 40}, {0, 40}, {0, 0}, {0, -40}, {750, -40}, {800, -100}, {1000, 0}}));
  EXPECT_EQ(polygons[0].object, 1025);
}

TEST(Figures, ArrowHeadTakesTheLinesColourAndIsNotDetected) {
  RecordingDevice device;
  LineInst line{};
  line.color.red = 1234;
  DrawArrowHead(device.env(), &line, 0, 0, 1000, 0, 100, 1025, 4, -3, nullptr, 0);
  const auto polygons = device.callsTo("drawPolygon");
  ASSERT_EQ(polygons.size(), 1u);
  // Each side of the head is about 100 long: 92 back from the tip and 39 to the side.
  EXPECT_EQ(polygons[0].points, (Points{{1000, 0}, {908, 39}, {908, -39}, {1000, 0}}));
  // The object passed in is 1025, but the head is recorded without one.
  EXPECT_EQ(polygons[0].object, KX_OBJ_NONE);
  EXPECT_EQ(polygons[0].area.color.red, 1234);
}

TEST(Figures, TextBoxesCentreTheirParagraph) {
  struct Case {
    int16_t top, bottom;
    Point centred;  // Top and bottom of the paragraph.
  };
  // The paragraph is 500 high here. In a box from 900 to 0 the spare 400 is split, 200 above and
  // 200 below, which gives 700 and 200; a box of exactly 500 is left as it is.
  const Case cases[] = {{100, 0, {-100, 200}}, {900, 0, {700, 200}}, {500, 0, {500, 0}}};
  for (const Case& c : cases) {
    RecordingDevice device;
    const FontInst font{.size = 240};
    DrawTxt(device.env(), nullptr, nullptr, &font, 0, c.top, 1000, c.bottom, 0, 0, "a", 1041, 4, -3, nullptr,
            0);
    const auto paragraphs = device.callsTo("drawPara");
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].points[0].y, c.centred.x) << c.top;
    EXPECT_EQ(paragraphs[0].points[1].y, c.centred.y) << c.top;
  }
}

TEST(Figures, BoxWithDepthWithoutTextDrawsNoParagraph) {
  RecordingDevice device;
  const FontInst font{.size = 240};
  Draw3DTBox(device.env(), nullptr, nullptr, &font, nullptr, nullptr, 0, 1000, 1000, 0, 0, 0, nullptr, 10, 10,
             10, 10, 100, 1044, 4, -3, nullptr, 0);
  // The order matters: the body that shows the depth comes first, so that the front face is
  // painted over it.
  EXPECT_THAT(device.slots(), testing::ElementsAre("drawPolygon", "drawLine", "drawRect"));
  // The depth of 100 is taken out of the box, not added to it. The front face spans 0 to 900
  // across and 1000 down to 100, the back is shifted by (100, -100), and the six corners are the
  // outline of both together.
  EXPECT_EQ(device.calls[0].points,
            (Points{{900, 1000}, {1000, 900}, {1000, 0}, {100, 0}, {0, 100}, {0, 1000}, {900, 1000}}));
  EXPECT_EQ(device.calls[0].object, 1045);
  EXPECT_EQ(device.calls[1].object, KX_OBJ_NONE);
}

TEST(Figures, BalloonTailLeavesTheLowerRightCorner) {
  RecordingDevice device;
  // A page on which the balloon's body, 1000 by 500 units, holds its text in the font, 35 pixels high.
  const Rect pixels{0, 0, 4800, 4800};
  DESetDestRect(device.env(), &pixels);
  const FontInst font{.size = 240};
  DrawBalloon(device.env(), nullptr, nullptr, &font, 0, 1000, 2000, -1000, 0, 0, "hi", 0, 0, 0, 0, 50, 25, 30,
              1042, 4, -3, nullptr, 0);
  const auto polygons = device.callsTo("drawPolygon");
  ASSERT_EQ(polygons.size(), 1u);
  // The body takes 50 percent of the width of 2000 and 25 percent of the height of 2000, so it
  // ends at (1000, 500). The tail starts 30 from that corner on either edge, and its tip is the
  // lower right corner of the whole box.
  EXPECT_EQ(polygons[0].points,
            (Points{{0, 1000}, {1000, 1000}, {1000, 530}, {2000, -1000}, {970, 500}, {0, 500}, {0, 1000}}));
  // The text has an object of its own, apart from the 1042 passed for the balloon.
  EXPECT_EQ(device.callsTo("drawPara").at(0).object, 1027);
}

struct ListCase {
  int32_t deviceLineHeight;  // 0: the device gives no metrics.
  int32_t expectedStep;      // Virtual units from one line to the next.
};

TEST(Figures, ListsStepByTheFontsLineHeightAndLeaveTheTextAlone) {
  // Without metrics the step falls back to the size of the font, 300.
  const ListCase cases[] = {{0, 300}, {48, 3277}};  // 48 x 32766 / 480 = 3276.6
  for (const ListCase& c : cases) {
    RecordingDevice device;
    const Rect pixels{0, 0, 480, 480};
    DESetDestRect(device.env(), &pixels);
    device.lineHeight = c.deviceLineHeight;
    const FontInst font{.size = 300};
    // The list is split at the slashes without writing terminators into the caller's text, which
    // is compared again after the drawing.
    char text[] = "one/two/three";
    DrawTChart(device.env(), nullptr, nullptr, nullptr, &font, nullptr, nullptr, 0, 10000, 10000, 0, 0, 0,
               text, 100, 0, 0, 50, 1, 1043, 4, -3, nullptr, 0);
    EXPECT_STREQ(text, "one/two/three");
    const auto paragraphs = device.callsTo("drawPara");
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].text, "one");
    EXPECT_EQ(paragraphs[2].text, "three");
    for (size_t i = 0; i < paragraphs.size(); ++i) {
      // The first line starts 100 below the top of 10000, and each line ends where the next
      // begins. With a step of 3277 the second runs from 6623 to 3346.
      EXPECT_EQ(paragraphs[i].points[0].y, 9900 - static_cast<int32_t>(i) * c.expectedStep) << i;
      EXPECT_EQ(paragraphs[i].points[1].y, 9900 - static_cast<int32_t>(i + 1) * c.expectedStep) << i;
      EXPECT_EQ(paragraphs[i].object, 1040);
      // The marker is as high as the font, without an offset.
      EXPECT_EQ(paragraphs[i].points[0].x, 100 + 300 + 50);
    }
  }
}

TEST(Figures, ListsStopBelowTheVirtualSquare) {
  RecordingDevice device;
  const FontInst font{.size = 4000};
  std::string text;
  for (int i = 0; i < 40; ++i) text += "x/";
  DrawTChart(device.env(), nullptr, nullptr, nullptr, &font, nullptr, nullptr, 0, 16000, 10000, -16000, 0, 0,
             text.c_str(), 0, 0, 0, 0, 1, 1043, 4, -3, nullptr, 0);
  const auto paragraphs = device.callsTo("drawPara");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(paragraphs.empty());
  // Forty items, and an empty one after the last slash, would make 41; fewer shows that the
  // drawing stopped early.
  EXPECT_LT(paragraphs.size(), 41u);
  for (const RecordedCall& paragraph : paragraphs) EXPECT_GE(paragraph.points[0].y, -KX_VIRTUAL_MAX);
}

TEST(Figures, TextBoxHandsItsBoxOnAsPlacement) {
  RecordingDevice device;
  const Rect pixels{0, 0, 640, 480};
  DESetDestRect(device.env(), &pixels);
  const FontInst font{.size = 240};
  DrawTBox(device.env(), nullptr, nullptr, nullptr, &font, -16383, 16383, 0, 0, 0, 0, "text", 0, 0, 0, 0,
           1042, 4, -3);
  const auto labels = device.callsTo("drawLabel");
  ASSERT_EQ(labels.size(), 1u);
  // The placement travels as raw bytes, so its size is checked before it is copied out. Copying
  // also avoids reading it from a buffer that need not be aligned for the struct.
  ASSERT_EQ(labels[0].extra.size(), sizeof(LabelPlacement));
  LabelPlacement placement;
  std::memcpy(&placement, labels[0].extra.data(), sizeof placement);
  EXPECT_EQ(placement.anchor.x, 0);
  EXPECT_EQ(placement.anchor.y, 0);
  // Virtual 0 is the middle of the page, so the right edge falls on 640 / 2. The bottom would be
  // at 240 without the fitting.
  EXPECT_EQ(placement.box.right, 320);
  // The box was fitted to the height of the one line of text.
  EXPECT_NEAR(placement.box.bottom, device.lineHeight, 1);
  EXPECT_EQ(placement.wrap, 1);
}

TEST(Figures, NullDeviceDrawsNothing) {
  // No device is not an error: the calls return 0 and need no other drawing argument.
  const FontInst font{};
  EXPECT_EQ(DrawTChart(nullptr, nullptr, nullptr, nullptr, &font, nullptr, nullptr, 0, 0, 0, 0, 0, 0, "a", 0,
                       0, 0, 0, 0, 1, 0, 0, nullptr, 0),
            0);
  EXPECT_EQ(DrawAnArrow(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, nullptr, 0), 0);
}

}  // namespace
}  // namespace kx::test
