#include "kxsdk/box_constraints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kxsdk/draw_env.h"
#include "support/recording_device.h"

namespace {

void expectBox(const Box& box, Box expected) {
  EXPECT_EQ(box.left, expected.left);
  EXPECT_EQ(box.top, expected.top);
  EXPECT_EQ(box.right, expected.right);
  EXPECT_EQ(box.bottom, expected.bottom);
}

constexpr MarginRecord kNoMargins{};

TEST(BoxConstraints, MarginsMoveEachEdgeByTheirTruncatedShare) {
  struct Case {
    MarginRecord margins;
    Box box, constrained, grownBack;
  } cases[] = {
      {kNoMargins, {0, 500, 1000, -500}, {0, 500, 1000, -500}, {0, 500, 1000, -500}},
      // 29 % of 100 units is 28: the percentage is divided before it multiplies.
      {{0, 0, 0, 29, 0}, {0, 100, 100, 0}, {28, 100, 100, 0}, {8, 100, 100, 0}},
      // Growing back takes the margins of the smaller box: 1000 wide comes back 960 wide.
      {{0, 0, 0, 10, 10}, {0, 100, 1000, 0}, {100, 100, 900, 0}, {20, 100, 980, 0}},
      {{7, 10, 20, 0, 0}, {0, 1000, 10, 0}, {0, 800, 10, 100}, {0, 940, 10, 30}},
      // A negative margin moves its edge outwards.
      {{0, -10, 0, 0, 0}, {0, 100, 10, 0}, {0, 100, 10, -10}, {0, 100, 10, 1}},
  };
  for (const Case& c : cases) {
    Box box = c.box;
    ConstrainBox(&box, &c.margins);
    expectBox(box, c.constrained);
    UnConstrainBox(&box, &c.margins);
    expectBox(box, c.grownBack);
  }
}

TEST(BoxConstraints, AspectFitsTheLargestBoxOfTheRatio) {
  struct Case {
    MarginRecord margins;
    double ratio;
    Box expected;
  } cases[] = {
      {kNoMargins, 1.0, {-500, 500, 500, -500}},
      {kNoMargins, 0.25, {-1000, 250, 1000, -250}},
      // The width from the full height equals the width: the width limits.
      {kNoMargins, 0.5, {-1000, 500, 1000, -500}},
      // Margins of 10 % all round leave 1600 by 800, centred.
      {{0, 10, 10, 10, 10}, 1.0, {-400, 400, 400, -400}},
      // No shape to keep: the whole of what the margins leave.
      {{0, 10, 10, 10, 10}, 0.0, {-800, 400, 800, -400}},
      {{0, 10, 10, 10, 10}, -2.0, {-800, 400, 800, -400}},
      {{0, 10, 10, 10, 10}, std::nan(""), {-800, 400, 800, -400}},
      {{0, 10, 10, 10, 10}, std::numeric_limits<double>::infinity(), {-800, 400, 800, -400}},
  };
  for (const Case& c : cases) {
    Box box{-1000, 500, 1000, -500};
    ConstrainBoxAspect(&box, &c.margins, c.ratio);
    expectBox(box, c.expected);
  }
}

TEST(BoxConstraints, SquaresAreCentredInWhatTheMarginsLeave) {
  Box square{0, 600, 1000, 0};
  const MarginRecord leftHeavy{0, 0, 0, 40, 0};
  ConstrainBoxSquare(&square, &leftHeavy);
  // 600 wide from x 400, 600 high: a square of 600 centred at (700, 300).
  expectBox(square, {400, 600, 1000, 0});

  Box uniform{0, 1000, 1000, 0};
  ConstrainBoxUniform(&uniform, &kNoMargins, 101);
  expectBox(uniform, {450, 550, 550, 450});  // an odd side loses a unit
  const MarginRecord shifted{0, 20, 0, 0, 20};
  uniform = {0, 1000, 1000, 0};
  ConstrainBoxUniform(&uniform, &shifted, 200);
  expectBox(uniform, {300, 700, 500, 500});
}

TEST(BoxConstraints, SizesScaleByTheFractionsAndBack) {
  const MarginRecord margins{0, 10, 10, 25, 25};  // leaves 0.5 of the width and 0.8 of the height
  int16_t width = 1000, height = 1000;
  ConstrainSizes(&width, &height, &margins, 1);
  EXPECT_EQ(width, 500);
  EXPECT_EQ(height, 800);
  UnConstrainSizes(&width, &height, &margins, 1);
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 1000);

  int16_t first = 1000, second = 1000;
  ConstrainSizes(&first, &second, &margins, 0);  // any other mode has the height first
  EXPECT_EQ(first, 800);
  EXPECT_EQ(second, 500);

  ConstrainSizes(&first, &second, &kNoMargins, 1);
  UnConstrainSizes(&first, &second, &kNoMargins, 7);
  EXPECT_EQ(first, 800);
  EXPECT_EQ(second, 500);
}

TEST(BoxConstraints, MarginsThatLeaveNothingLeaveTheSizeAlone) {
  const MarginRecord all{0, 60, 40, 50, 50};   // both fractions 0
  const MarginRecord over{0, 70, 40, 30, 10};  // height fraction below 0, width 0.6
  int16_t width = 300, height = 400;
  UnConstrainSizes(&width, &height, &all, 1);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 400);
  UnConstrainSizes(&width, &height, &over, 1);
  EXPECT_EQ(width, 500);
  EXPECT_EQ(height, 400);
}

TEST(BoxConstraints, DeviceAspectIsTheRatioOfTheScales) {
  kx::test::RecordingDevice device;
  const Rect virt{0, 10000, 10000, 0};
  DESetVirtRect(device.env(), &virt);
  const Rect pixels{0, 0, 150, 240};
  DESetDestRect(device.env(), &pixels);
  EXPECT_DOUBLE_EQ(GetDeviceAspect(device.env()), 1.6);

  // On one pixel, 10,000 of 32,766 virtual units come to nothing.
  const Rect wide{-16383, 16383, 16383, -16383};
  DESetVirtRect(device.env(), &wide);
  for (const Rect flat : {Rect{0, 0, 1, 800}, Rect{0, 0, 800, 1}}) {
    ASSERT_EQ(DESetDestRect(device.env(), &flat), 0);
    EXPECT_EQ(GetDeviceAspect(device.env()), 1.0);
  }
  EXPECT_EQ(GetDeviceAspect(nullptr), 1.0);
}

}  // namespace
