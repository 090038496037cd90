/*
 * Checks that a box and a point read correctly along and across an axis in either orientation, and
 * that the same map rebuilds them from those readings.
 */
#include "axes/along_across.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

TEST(AlongAcross, MapsBothWaysForEachOrientation) {
  // Left, top, right, bottom: four different values, so a mixed-up edge shows.
  const Box plot{100, 900, 700, 200};  // Virtual units, y upwards.
  const AlongAcross horizontal = AlongAcross::of(0);
  const AlongAcross vertical = AlongAcross::of(1);

  EXPECT_EQ(horizontal.alongStart(plot), 100);
  EXPECT_EQ(horizontal.alongEnd(plot), 700);
  EXPECT_EQ(horizontal.acrossLow(plot), 200);
  EXPECT_EQ(horizontal.acrossHigh(plot), 900);
  EXPECT_EQ(vertical.alongStart(plot), 200);
  EXPECT_EQ(vertical.alongEnd(plot), 900);
  EXPECT_EQ(vertical.acrossLow(plot), 100);
  EXPECT_EQ(vertical.acrossHigh(plot), 700);

  for (const AlongAcross map : {horizontal, vertical}) {
    const Box again =
        map.box(map.alongStart(plot), map.alongEnd(plot), map.acrossLow(plot), map.acrossHigh(plot));
    EXPECT_EQ(again.left, plot.left);
    EXPECT_EQ(again.top, plot.top);
    EXPECT_EQ(again.right, plot.right);
    EXPECT_EQ(again.bottom, plot.bottom);
    const Point p = map.point(300, 50);
    EXPECT_EQ(map.along(p), 300);
    EXPECT_EQ(map.across(p), 50);
  }
  // The round trip would also pass if both directions swapped x and y alike, so x itself is pinned
  // here.
  EXPECT_EQ(vertical.point(300, 50).x, 50);
  EXPECT_EQ(horizontal.point(300, 50).x, 300);
}

}  // namespace
}  // namespace kx
