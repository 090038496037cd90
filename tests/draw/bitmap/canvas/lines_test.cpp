/*
 * Draws lines, polygons and ellipses on small in-memory canvases and compares the pixels with
 * expected character art, or with a second way of working out the same shape. A test first puts
 * thickness, smooth colour, style, brush and clip on the canvas and then draws, because colours
 * such as pxStyled and pxAntiAliased take their look from that state at the time of the call. The
 * style position belongs to the canvas too and runs on from one call to the next. The randomised
 * tests seed their generators with constants, so a failure can be repeated.
 */
#include "draw/bitmap/canvas/lines.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "draw/bitmap/canvas/copy.h"
#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/spans.h"
#include "support/canvas_art.h"

namespace kx::test {
namespace {

// Even widths put their extra pixel on the side of the smaller coordinate: thickness 4 at y = 2
// covers rows 0 to 3. A line of zero length is one pixel at any thickness, here 9. The line from
// (-4, -2) to (8, 4) must ink the same pixels as its visible part in the first case. The last case
// has its centre at x = -1, so it draws nothing, although a width of 3 would reach column 0.
TEST(Lines, ThicknessIsMeasuredAcrossTheLine) {
  const struct {
    int thickness, x1, y1, x2, y2;
    Art expected;
  } cases[] = {
      {1, 4, 2, 0, 0, {"1....", ".11..", "...11", "....."}},
      {1, 0, 3, 1, 0, {".1...", ".1...", "1....", "1...."}},
      {3, 2, 1, 2, 2, {".....", ".111.", ".111.", "....."}},
      {4, 1, 2, 2, 2, {".11..", ".11..", ".11..", ".11.."}},
      {2, 1, 1, 3, 3, {".1...", ".11..", "..11.", "...1."}},
      {9, 2, 2, 2, 2, {".....", ".....", "..1..", "....."}},
      {1, -4, -2, 8, 4, {"1....", ".11..", "...11", "....."}},
      {3, -1, 0, -1, 3, {".....", ".....", ".....", "....."}},
  };
  for (const auto& line : cases) {
    auto im = artCanvas(5, 4);
    pxImageSetThickness(*im, line.thickness);
    pxImageLine(*im, line.x1, line.y1, line.x2, line.y2, 1);
    EXPECT_EQ(artOf(*im), line.expected);
  }
}

TEST(Lines, ADashCoversTheWholeCrossSectionAndRunsOn) {
  auto im = artCanvas(9, 3);
  pxImageSetThickness(*im, 3);
  // Scale 2 turns the runs {2, 1} into four entries on and two off.
  pxImageSetStyle(*im, 2, std::array<int8_t, 2>{2, 1}, 1, pxTransparent);
  pxImageLine(*im, 0, 1, 2, 1, pxStyled);
  // The first line used entries 0 to 2, so this one begins at entry 3, the last of the dash. Had
  // the style restarted, the row would read 1111111.. instead.
  pxImageLine(*im, 3, 1, 8, 1, pxStyled);
  EXPECT_EQ(artOf(*im), Art(3, "1111..111"));
}

TEST(Lines, SmoothLinesShareTheirCoverageBetweenTwoPixels) {
  // At x = 1 the exact height is 0.25, so row 0 gets three quarters of colour 9, cut to 6, and row
  // 1 gets a quarter, cut to 2. The ends were given right to left, which must not matter.
  auto im = artCanvas(5, 2, kTrueColorMode);
  pxImageSetAntiAliased(*im, 9);
  pxImageLine(*im, 4, 1, 0, 0, pxAntiAliased);
  EXPECT_EQ(artOf(*im), (Art{"9642.", ".2469"}));

  im = artCanvas(5, 5, kTrueColorMode);
  pxImageSetAntiAliased(*im, 9);
  pxImageSetThickness(*im, 2);
  // Along an axis a wide smooth line has full coverage on both its rows and no soft fringe.
  pxImageLine(*im, 1, 2, 3, 2, pxAntiAliased);
  EXPECT_EQ(artOf(*im), (Art{".....", ".999.", ".999.", ".....", "....."}));
}

// A wide smooth line takes, step by step, the cross-section of a plain line of its thickness, so it is as
// wide as that one at every angle: near the horizontal as much as at 45 degrees.
TEST(Lines, WideSmoothLinesAreAsWideAsPlainOnesAtEveryAngle) {
  const auto pixelsOf = [](const pxImage& im) {
    int n = 0;
    for (int y = 0; y < im.sy; ++y) {
      // Counts faintly covered pixels like full ones, which is why the comparison below needs some
      // tolerance.
      for (int x = 0; x < im.sx; ++x) n += im.colorAt(x, y) != 0;
    }
    return n;
  };
  for (const int thickness : {2, 3, 5}) {
    for (const int degrees : {0, 5, 20, 45, 70, 90}) {
      const double angle = degrees * std::numbers::pi / 180;
      const int x2 = 10 + static_cast<int>(std::lround(100 * std::cos(angle)));
      // y grows downwards, so the sine is subtracted to make the line rise. A length of 100 from
      // (10, 110) keeps each end at least 9 pixels inside the canvas, so no width is cut off.
      const int y2 = 110 - static_cast<int>(std::lround(100 * std::sin(angle)));
      auto smooth = artCanvas(120, 120, kTrueColorMode), plain = artCanvas(120, 120, kTrueColorMode);
      pxImageSetAntiAliased(*smooth, 9);
      for (pxImage* im : {smooth.get(), plain.get()}) pxImageSetThickness(*im, thickness);
      pxImageLine(*smooth, 10, 110, x2, y2, pxAntiAliased);
      pxImageLine(*plain, 10, 110, x2, y2, 9);
      EXPECT_NEAR(pixelsOf(*smooth), pixelsOf(*plain), 2 * thickness) << thickness << " at " << degrees;
    }
  }
}

// A wide smooth line is the polygon of its two end cross-sections, filled across its major axis; its
// width is the cross-section of a plain line of its thickness, read here off such a line drawn elsewhere.
TEST(Lines, WideSmoothLinesFillTheQuadrilateralOfTheirEndCrossSections) {
  constexpr int kSide = 48;
  std::mt19937 random(5);
  // Plain modulo instead of a standard distribution: the output of mt19937 is fixed by the
  // standard, whereas distributions may differ between libraries.
  const auto inside = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  for (int i = 0; i < 1500; ++i) {
    const int thickness = inside(2, 7);
    // Half the lines end inside a clip rectangle that their width overhangs; the others reach the canvas's
    // edges.
    const bool clipped = i % 2 == 0;
    const int low = clipped ? 10 : 0, high = clipped ? kSide - 11 : kSide - 1;
    const int x1 = inside(low, high), y1 = inside(low, high), x2 = inside(low, high), y2 = inside(low, high);
    // Without a length there is no direction, hence no cross-section to build a polygon from.
    if (x1 == x2 && y1 == y2) continue;
    // An exact diagonal counts as shallow, so its width is measured down a column.
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);

    // The offsets are at most 47 either way, so around (200, 200) the measured line lies far from
    // every edge and its width is complete.
    auto measure = artCanvas(400, 400, kTrueColorMode);
    pxImageSetThickness(*measure, thickness);
    pxImageLine(*measure, 200, 200, 200 + x2 - x1, 200 + y2 - y1, 1);
    int width = 0;
    const int middleX = 200 + (x2 - x1) / 2, middleY = 200 + (y2 - y1) / 2;
    for (int k = 0; k < 400; ++k) width += measure->colorAt(steep ? k : middleX, steep ? middleY : k) != 0;
    // With a width of 1, from and to would both be 0 and the four corners would enclose no area.
    if (width < 2) continue;

    auto smooth = artCanvas(kSide, kSide, kTrueColorMode), polygon = artCanvas(kSide, kSide, kTrueColorMode);
    for (pxImage* im : {smooth.get(), polygon.get()}) {
      if (clipped) pxImageSetClip(*im, low, low, high, high);
      pxImageSetThickness(*im, thickness);
      pxImageSetAntiAliased(*im, 9);
    }
    pxImageLine(*smooth, x1, y1, x2, y2, pxAntiAliased);
    // Splits the width as plain lines do: 4 gives -2 to 1, and 5 gives -2 to 2.
    const int from = -(width / 2), to = from + width - 1;
    const auto beside = [&](int x, int y, int offset) {
      return steep ? pxPoint{x + offset, y} : pxPoint{x, y + offset};
    };
    // The corners go round the outline. Swapping the last two would make the sides cross.
    const pxPoint corners[] = {beside(x1, y1, from), beside(x1, y1, to), beside(x2, y2, to),
                               beside(x2, y2, from)};
    // In a steep line each row is one cross-section, so it is scanned by rows, and a shallow one
    // by columns.
    pxImageFilledPolygonByAxis(*polygon, corners, 9, steep ? ScanAxis::Rows : ScanAxis::Columns);
    ASSERT_EQ(artOf(*smooth), artOf(*polygon))
        << thickness << ": " << x1 << "," << y1 << " to " << x2 << "," << y2 << (clipped ? " clipped" : "");
  }
}

// The hit tests' account of a dashed polyline, which takes each segment from its end with the smaller
// coordinate along its longer axis and runs its style on from one segment to the next, names the very pixels
// that the canvas draws, at every thickness and whichever way the segments run.
TEST(Lines, AStyledPolylineInksThePixelsThatItsStyleNames) {
  constexpr int kSide = 40;
  const std::array<int8_t, 2> dashDot{3, 2};
  const std::array<int8_t, 6> dashDotDot{9, 3, 3, 3, 3, 3};
  const std::span<const int8_t> patterns[] = {dashDot, dashDotDot};
  std::mt19937 random(11);
  const auto inside = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  int gaps = 0;
  for (int i = 0; i < 300; ++i) {
    const int thickness = inside(1, 5);
    const pxStyleRuns style(thickness, patterns[i % 2]);
    std::vector<pxPoint> points(size_t(inside(2, 5)));
    for (pxPoint& point : points) point = {inside(0, kSide - 1), inside(0, kSide - 1)};
    auto im = artCanvas(kSide, kSide);
    pxImageSetThickness(*im, thickness);
    // Set once before the segments, so that the style position carries over from each to the next.
    pxImageSetStyle(*im, style, 1, pxTransparent);
    for (size_t k = 1; k < points.size(); ++k)
      pxImageLine(*im, points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, pxStyled);
    Art told(kSide, std::string(kSide, '.'));
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // Starts again for each pixel, because the prediction walks the polyline from its first
        // point.
        uint64_t entry = 0;
        for (size_t k = 1; k < points.size() && told[y][x] == '.'; ++k) {
          const pxPoint a = points[k - 1], b = points[k];
          if (pxImageStyledLineInks(a.x, a.y, b.x, b.y, thickness, style, entry, x, y)) told[y][x] = '1';
          // A segment uses up its entries whether or not it inks this pixel. Without this the
          // later segments would be predicted out of phase.
          entry += pxImageLineStyleEntries(a.x, a.y, b.x, b.y);
        }
        // Counts the pixels that a solid line would ink but the style leaves out. If both sides
        // ignored the style they would still agree, and only this count would show it.
        gaps += told[y][x] == '.' && [&] {
          for (size_t k = 1; k < points.size(); ++k)
            if (pxImageLineInks(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, thickness, x, y))
              return true;
          return false;
        }();
      }
    ASSERT_EQ(artOf(*im), told) << i << ": thickness " << thickness << ", " << points.size() << " points";
  }
  // The style leaves pixels of the solid line undrawn.
  EXPECT_GT(gaps, 1000);
}

TEST(Lines, DashedLinesStartWithAShortDash) {
  auto im = artCanvas(12, 1);
  // Although drawn from right to left, the pattern starts at the smaller x: three pixels on, then
  // four off and four on.
  pxImageDashedLine(*im, 11, 0, 0, 0, 1);
  EXPECT_EQ(artOf(*im), Art{"111....1111."});
}

TEST(Lines, ClippingDoesNotMoveThinLines) {
  std::mt19937 random(2);
  const auto anywhere = [&] { return static_cast<int>(random() % 40); };
  for (int i = 0; i < 300; ++i) {
    auto whole = artCanvas(40, 40), clipped = artCanvas(40, 40);
    pxImageSetClip(*clipped, 12, 15, 27, 24);
    const int x1 = anywhere(), y1 = anywhere(), x2 = anywhere(), y2 = anywhere();
    for (pxImage* im : {whole.get(), clipped.get()}) {
      // Gaps get colour 2 instead of staying clear, so a shifted style shows up as a changed
      // pixel.
      pxImageSetStyle(*im, 1, std::array<int8_t, 2>{3, 2}, 1, 2);
      pxImageDashedLine(*im, x1, y1, x2, y2, pxStyled);
      pxImageLineBlend(*im, x1, y2, x2, y1, pxStyled, 255);
    }
    // Only the 16 by 10 clip area is copied onto a blank canvas, so the comparison also catches
    // ink outside the clip.
    auto expected = artCanvas(40, 40);
    pxImageCopy(*expected, *whole, 12, 15, 12, 15, 16, 10);
    ASSERT_EQ(artOf(*clipped), artOf(*expected));
    // Pixels that were clipped away must still use up style entries, or the next styled line would
    // begin elsewhere.
    ASSERT_EQ(clipped->stylePos, whole->stylePos);
  }
}

TEST(Lines, AnEllipseTouchesItsBox) {
  auto im = artCanvas(7, 5);
  // The halves are cut to whole pixels: 7 / 2 reaches columns 0 and 6 from x = 3, and 4 / 2
  // reaches rows 0 and 4 from y = 2.
  pxImageEllipse(*im, 3, 2, 7, 4, 1);
  const Art art = artOf(*im);
  EXPECT_EQ(art[0], "...1...");
  EXPECT_EQ(art[2], "11...11");
  EXPECT_EQ(art[4], "...1...");
}

// The sanitisers watch this one for overflow, and the clock for walks to the far ends.
TEST(Lines, ExtremeCoordinatesStayInsideTheClipRectangle) {
  // INT32_MIN has no positive counterpart in an int, so negating it or taking its absolute value
  // overflows. The list also supplies zero and negative thicknesses and sizes.
  constexpr int kValues[] = {INT32_MIN, -70000, -1, 0, 3, 5, 70000, INT32_MAX};
  constexpr pxColor kColors[] = {1, pxStyled, pxAntiAliased, pxStyledBrushed};
  std::mt19937 random(3);
  const auto any = [&] { return kValues[random() % std::size(kValues)]; };
  const auto brush = canvasOf({"11", "11"});
  for (int i = 0; i < 400; ++i) {
    auto im = artCanvas(8, 8, i % 2 ? kPaletteMode : kTrueColorMode);
    pxImageSetClip(*im, 1, 1, 6, 6);
    pxImageSetThickness(*im, any());
    pxImageSetAntiAliased(*im, 2);
    pxImageSetBrush(*im, brush.get());
    pxImageSetStyle(*im, 1, std::array<int8_t, 2>{3, 2}, 1, pxTransparent);
    // Dividing by 2 first pairs each colour with both canvas modes. With i % 4 the parity would
    // tie each colour to one mode.
    const pxColor color = kColors[i / 2 % std::size(kColors)];
    const pxPoint points[] = {{any(), any()}, {any(), any()}, {any(), any()}};
    pxImagePolygon(*im, points, color);
    pxImageFilledPolygonAA(*im, points, color);
    pxImageFilledPolygonBlend(*im, points, color, 100);
    pxImageFilledPolygonByLines(*im, points, color);
    pxImageDashedLine(*im, any(), any(), any(), any(), color);
    pxImageFilledRectangle(*im, any(), any(), any(), any(), color);
    pxImageFilledRectangleGradient(*im, any(), any(), any(), any(), {}, {9, 999, 9999}, i % 9);
    pxImageArc(*im, any(), any(), any(), any(), any(), any(), color);
    pxImageCopy(*im, *brush, any(), any(), any(), any(), any(), any());
    pxImageCopyResized(*im, *brush, any(), any(), any(), any(), any(), any(), any(), any());
    for (int k = 0; k < 8; ++k) {
      // The clip leaves a frame one pixel wide, and OR-ing its four sides is zero only when all
      // are untouched.
      ASSERT_EQ(im->colorAt(k, 0) | im->colorAt(k, 7) | im->colorAt(0, k) | im->colorAt(7, k), 0) << i;
    }
  }
}

}  // namespace
}  // namespace kx::test
