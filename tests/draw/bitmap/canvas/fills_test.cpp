#include "draw/bitmap/canvas/fills.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <vector>

#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "support/canvas_art.h"

namespace kx::test {
namespace {

constexpr RGB16 kBlack{}, kBlue8{0, 0, 8 << 8};

// Tests every edge on every row.
Art fillSlowly(const std::vector<pxPoint>& points, int side) {
  Art art(side, std::string(side, '.'));
  const auto [top, bottom] = std::ranges::minmax(points, {}, &pxPoint::y);
  const int first = std::clamp(top.y, 0, side - 1), last = std::clamp(bottom.y, 0, side - 1);
  for (int y = first; y <= last; ++y) {
    std::vector<int> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto [a, b] = std::ranges::minmax(points[i], points[(i + 1) % points.size()], {}, &pxPoint::y);
      if (y < (first + last) / 2 ? a.y <= y && y < b.y : a.y < y && y <= b.y) {
        crossings.push_back(static_cast<int>(1.0 * (y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x + 0.5));
      }
    }
    std::ranges::sort(crossings);
    for (size_t i = 0; i < crossings.size(); i += 2) {
      for (int x = std::max(crossings[i], 0); x <= std::min(crossings[i + 1], side - 1); ++x) art[y][x] = '1';
    }
  }
  return art;
}

TEST(Fills, PolygonsAgreeWithASlowScan) {
  std::mt19937 random(4);
  for (int i = 0; i < 500; ++i) {
    std::vector<pxPoint> points(1 + i % 12);
    for (pxPoint& point : points)
      point = {static_cast<int>(random() % 30) - 5, static_cast<int>(random() % 30) - 5};
    auto im = artCanvas(20, 20);
    pxImageFilledPolygon(*im, points, 1);
    ASSERT_EQ(artOf(*im), fillSlowly(points, 20));
  }
}

// A polygon of any number of corners, partly off the canvas, and an area's outline of many days, whose
// corners stand in nearly every column and whose rows meet its edges many times: the pixels that the fill
// paints are those that the hit tests are told it inks, for the opaque fill and for the one that mixes a
// see-through colour in, which scan by different rules.
TEST(Fills, APolygonInksThePixelsThatItsFillPaints) {
  using Fill = void (*)(pxImage&, std::span<const pxPoint>, pxColor);
  const Fill blend = [](pxImage& im, auto points, pxColor color) {
    pxImageFilledPolygonBlend(im, points, color, 255);
  };
  const std::pair<Fill, ScanRules> fills[] = {{pxImageFilledPolygon, kOpaqueFillScan},
                                              {blend, kBlendedFillScan}};
  constexpr int kWidth = 47, kHeight = 31;
  std::mt19937 random(7);
  const auto inside = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  for (int i = 0; i < 400; ++i) {
    std::vector<pxPoint> points;
    if (i % 2 == 0) {
      points.resize(size_t(inside(1, 400)));
      for (pxPoint& point : points) point = {inside(-8, kWidth + 8), inside(-8, kHeight + 8)};
    } else {
      // Its top at a corner a column or less apart, its bottom straight or stepped as the area below's top.
      const int days = inside(2, 300), base = inside(-4, kHeight + 4);
      for (int day = 0; day < days; ++day) points.push_back({day * kWidth / days, inside(-4, kHeight + 4)});
      for (int day = days - 1; day >= 0; --day)
        points.push_back({day * kWidth / days, i % 4 == 1 ? base : inside(base, kHeight + 4)});
    }
    for (const auto& [fill, rules] : fills) {
      auto im = artCanvas(kWidth, kHeight);
      fill(*im, points, 1);
      Art told(kHeight, std::string(kWidth, '.'));
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          if (pxPolygonInks(points, kHeight, x, y, rules)) told[y][x] = '1';
      ASSERT_EQ(artOf(*im), told) << i << ": " << points.size() << " corners, fill " << (fill == blend);
    }
  }
}

// A polygon of no corners crosses no row and has no rows, and no corner of it is read.
TEST(Fills, APolygonOfNoCornersCrossesNoRow) {
  int read = 0, crossed = 0;
  const auto cornerAt = [&](size_t) {
    ++read;
    return pxPoint{0, 0};
  };
  const auto cross = [&](const PolygonEdge&, int32_t) { ++crossed; };
  const RowExtent extent = pxRowCrossings(0, cornerAt, 0, kOpaqueFillScan.crossing, cross);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(crossed, 0);
  EXPECT_GT(extent.top, extent.bottom);
}

TEST(Fills, EveryPolygonFillCoversTheTopAndBottomRows) {
  const std::vector<pxPoint> triangle{{2, 0}, {4, 2}, {0, 2}};
  using Fill = void (*)(pxImage&, std::span<const pxPoint>, pxColor);
  const Fill blend = [](pxImage& im, auto points, pxColor color) {
    pxImageFilledPolygonBlend(im, points, color, 255);
  };
  for (const Fill fill : {pxImageFilledPolygon, pxImageFilledPolygonAA, pxImageFilledPolygonByLines, blend}) {
    for (const int mode : {kPaletteMode, kTrueColorMode}) {
      auto im = artCanvas(5, 4, mode);
      pxImageSetAntiAliased(*im, 1);
      fill(*im, {}, 2);
      pxImagePolygon(*im, {}, 2);
      fill(*im, triangle, pxAntiAliased);
      EXPECT_EQ(artOf(*im), (Art{"..1..", ".111.", "11111", "....."}));
    }
  }
}

TEST(Fills, BlendedPolygonsRoundOutwardsAndReachTheCanvasEdge) {
  auto im = artCanvas(7, 3);
  pxImageFilledPolygonBlend(*im, std::to_array<pxPoint>({{3, 0}, {6, 2}, {6, 9}, {0, 9}, {0, 2}}), 1, 255);
  EXPECT_EQ(artOf(*im), (Art{"...1...", ".11111.", "1111111"}));
}

TEST(Fills, AFilledArcRunsTowardsTheBottom) {
  auto im = artCanvas(101, 101);
  pxImageFilledArc(*im, 50, 50, 100, 100, 360, 90, 1);
  for (int y = 0; y <= 100; ++y) {
    for (int x = 0; x <= 100; ++x) {
      const double radius = std::hypot(x - 50, y - 50);
      if (x < 50 || y < 50 || radius > 50.5) {
        ASSERT_EQ(im->colorAt(x, y), 0) << x << ' ' << y;
      } else if (radius < 48 && y > 50) {  // the flat triangles along row 50 cross no scanline there
        ASSERT_EQ(im->colorAt(x, y), 1) << x << ' ' << y;
      }
    }
  }
}

// The hit tests' account of a dashed disc, such as the round end of a wide dashed line, names the very pixels
// that the canvas inks and the entry of the style that the canvas takes up next, at widths of 1 to 12, from
// any entry, and whole on the canvas or cut by the clip.
TEST(Fills, AStyledDiscInksThePixelsThatItsStyleNames) {
  constexpr int kSide = 24;
  // A dash and a gap, and dashes of three lengths.
  const std::vector<std::vector<int8_t>> patterns = {{3, 2}, {9, 3, 5, 2, 1, 4}};
  std::mt19937 random(5);
  int gaps = 0;
  for (int i = 0; i < 48; ++i) {
    const int width = 1 + i % 12, unit = 1 + static_cast<int>(random() % 4);
    const pxStyleRuns style(unit, patterns[size_t(i / 12) % patterns.size()]);
    const int cx = width / 2 + 1 + static_cast<int>(random() % (kSide - width - 2)),
              cy = width / 2 + 1 + static_cast<int>(random() % (kSide - width - 2));
    const uint64_t entry = random() % style.length();
    const auto cut = [&] { return static_cast<int>(random() % uint32_t(width / 2 + 2)); };
    const Rect clip =
        i % 2 == 0 ? Rect{0, 0, kSide - 1, kSide - 1} : Rect{cx - cut(), cy - cut(), cx + cut(), cy + cut()};
    auto im = artCanvas(kSide, kSide);
    pxImageSetClip(*im, clip.left, clip.top, clip.right, clip.bottom);
    pxImageSetStyle(*im, style, 1, pxTransparent);
    im->stylePos = entry;
    pxImageFilledArc(*im, cx, cy, width, width, 0, 360, pxStyled);
    Art told(kSide, std::string(kSide, '.'));
    uint64_t next = 0;
    // Around the disc: the canvas inks nothing farther out, which the pictures' comparison sees.
    for (int y = cy - width / 2 - 1; y <= cy + width / 2 + 1; ++y)
      for (int x = cx - width / 2 - 1; x <= cx + width / 2 + 1; ++x) {
        const pxStyledFill fill =
            pxImageStyledFilledArcInks(cx, cy, width, width, 0, 360, kSide, clip, style, entry, x, y);
        if (fill.inked) told[y][x] = '1';
        gaps += !fill.inked && i % 2 == 0 && pxImageFilledArcInks(cx, cy, width, width, 0, 360, kSide, x, y);
        next = fill.next;
      }
    ASSERT_EQ(artOf(*im), told) << i << ": width " << width << ", unit " << unit << ", from entry " << entry
                                << (i % 2 ? ", cut" : "");
    EXPECT_EQ(next % style.length(), im->stylePos) << i << ": width " << width;
  }
  // The style leaves pixels of the plain disc undrawn.
  EXPECT_GT(gaps, 40);
}

TEST(Fills, GradientsFollowTheirDirection) {
  const Art downwards{"...", "444", "888"};
  // The gradient image runs the slanting codes from corner to corner; the rectangle fill takes them as 7.
  struct Case {
    int direction;
    Art image, rectangle;
  };
  const Case cases[] = {{2, {"888", "444", "..."}, {"888", "444", "..."}},
                        {4, Art(3, ".48"), Art(3, ".48")},
                        {5, Art(3, "84."), Art(3, "84.")},
                        {7, downwards, downwards},
                        {1, {"468", "246", ".24"}, downwards},
                        {3, {"864", "642", "42."}, downwards},
                        {6, {".24", "246", "468"}, downwards},
                        {8, {"42.", "642", "864"}, downwards},
                        {9, downwards, downwards}};
  for (const Case& c : cases) {
    auto rows = artCanvas(3, 3, kTrueColorMode), im = artCanvas(3, 3);
    pxImageGradientRect(rows->pixels, 0, 0, 2, 2, kBlack, kBlue8, c.direction);
    pxImageFilledRectangleGradient(*im, 0, 0, 2, 2, kBlack, kBlue8, c.direction);
    EXPECT_EQ(artOf(*rows), c.image) << c.direction;
    EXPECT_EQ(artOf(*im), c.rectangle) << c.direction;
  }
  auto im = artCanvas(4, 3);
  pxImageGradientPolygon(*im, std::to_array<pxPoint>({{0, 0}, {3, 0}, {3, 1}, {0, 1}}), kBlack, kBlue8, 180);
  EXPECT_EQ(artOf(*im), (Art{"8642", "8642", "...."}));
}

TEST(Fills, GradientsSpareThePalette) {
  auto im = pxImageCreate(1, 500, kPaletteMode);
  pxImageFilledRectangleGradient(*im, 0, 0, 0, 499, kBlack, {0xFFFF, 0, 0}, 7);
  // Every 499 / 32 = 15 lines: the start and 33 more; the last at line 495, 255 * 495 / 499.
  EXPECT_EQ(im->colorsTotal, 34);
  EXPECT_EQ(im->red[im->colorAt(0, 14)], 0);
  EXPECT_EQ(im->red[im->colorAt(0, 15)], 7);
  EXPECT_EQ(im->red[im->colorAt(0, 499)], 252);
}

}  // namespace
}  // namespace kx::test
