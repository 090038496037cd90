// The rasterisers against the geometry that they stand for.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <tuple>

#include "draw/bitmap/canvas/arcs/arc_pen.h"
#include "draw/bitmap/canvas/arcs/arc_sector.h"
#include "draw/bitmap/canvas/arcs/direct_arcs.h"
#include "draw/bitmap/canvas/arcs/slice_edges.h"
#include "draw/bitmap/canvas/arcs/slices.h"
#include "draw/bitmap/canvas/arcs/span_list.h"
#include "support/canvas_art.h"

namespace kx::test {
namespace {

// Paints ellipses, slices, faces and crusts on black canvases and holds the pixels against
// formulas for the same shapes. Most tests paint in kInk, so that inkedArea() can add up the
// coverages, inkedBox() find their extent and compare() set each pixel beside a sampled Shape. Two
// rasterisers are tested, often side by side: the span one behind pxImageFilledSliceAA and the
// direct one behind pxImageFilledArcAA, whose centres lie one row apart. The edge tables, sectors
// and span lists are also tested alone, with values small enough to follow by hand.
constexpr pxColor kInk = 255;  // over black, a pixel's value is its coverage
constexpr int kSide = 72, kMiddle = kSide / 2;
constexpr pxEllipse kCircle{kMiddle, kMiddle, 48, 48}, kOval{kMiddle, kMiddle, 48, 32};
constexpr pxDepth kDepth{10, -10};
constexpr pxEllipse kLarge{105, 105, 200, 200};

// Whether a point, from the centre and with y upwards, is inside.
using Shape = std::function<bool(double x, double y)>;

Owned<pxImage> blackCanvas(int side = kSide) { return pxImageCreate(side, side, kTrueColorMode); }

// Partly covered pixels count by their share, so two pixels at about half coverage add up to one.
// This holds only for canvases painted in kInk over black; redArea() below serves the others.
double inkedArea(const pxImage& im) {
  double area = 0;
  for (int i = 0; i < im.sx * im.sy; ++i) area += im.colorAt(i % im.sx, i / im.sx) / double{kInk};
  return area;
}

// The first and last column and row with ink.
std::array<int, 4> inkedBox(const pxImage& im) {
  // The start values are an inverted box, so a canvas without ink answers -1 for the last column
  // and row, which callers can test. The scan goes row by row downwards, so the latest inked y is
  // already the largest and needs no max.
  std::array box{im.sx, im.sy, -1, -1};
  for (int i = 0; i < im.sx * im.sy; ++i) {
    const int x = i % im.sx, y = i / im.sx;
    if (im.colorAt(x, y) != 0) box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), y};
  }
  return box;
}

std::array<int, 4> edgesOf(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Width and height are whole diameters, hence the factor 4. The comparison is strict, so a point
// exactly on the rim is outside.
bool inEllipse(const pxEllipse& ellipse, double x, double y) {
  return 4 * x * x / (ellipse.width * ellipse.width) + 4 * y * y / (ellipse.height * ellipse.height) < 1;
}

// Measures a point's angle anticlockwise from the start and keeps it while it is below the sweep.
// For 300 to 60 the sweep is 120: a point at 30 degrees gives 30 + 720 - 300 = 450, so 90, and is
// inside; one at 90 degrees gives 150 and is outside. The 720 keeps the dividend of fmod positive
// for starts up to 420 and beyond. A whole turn is handled apart, because its two ends are the
// same direction.
Shape sliceShape(const pxRing& ring, pxAngles angles) {
  const int sweep = angles.isWholeTurn() ? 360 : normalAngle(angles.end - angles.start);
  return [=](double x, double y) {
    return inEllipse(ring.outer, x, y) && !(ring.hasHole() && inEllipse(ring.hole(), x, y)) &&
           std::fmod(degreesOf(std::atan2(y, x)) + 720 - angles.start, 360) < sweep;
  };
}

struct Mismatch {
  double worst = 0, total = 0;  // in pixels of area
};

// The span rasteriser's centre is the bottom left corner of the centre pixel, the direct one's the top left.
constexpr int kSpanCentreRow = kMiddle + 1, kDirectCentreRow = kMiddle;

// Estimates each pixel's true coverage from 16 sample points and sets it against the painted one.
// `worst` catches a single bad pixel, `total` an error spread over many. It walks kSide by kSide
// pixels, so it takes only canvases of the default size, and `centreRow` must match the rasteriser
// that painted.
Mismatch compare(const pxImage& im, const Shape& shape, int centreRow = kSpanCentreRow) {
  constexpr int kSamples = 4;
  Mismatch mismatch;
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide, y = i / kSide;
    double covered = 0;
    for (int k = 0; k < kSamples * kSamples; ++k) {
      const int across = k % kSamples, down = k / kSamples;
      // The samples sit at 0.4 of a step across but 0.5 down, so none lies exactly on a 45 degree
      // line through the centre, where the answer would hang on rounding.
      covered += shape(x - kMiddle + (across + 0.4) / kSamples, centreRow - y - (down + 0.5) / kSamples);
    }
    const double error = std::abs(covered / (kSamples * kSamples) - im.colorAt(x, y) / double{kInk});
    mismatch = {std::max(mismatch.worst, error), mismatch.total + error};
  }
  return mismatch;
}

// An end below its start runs on through 0: 270 to 90 is the right half, and 10 to 0 is 350
// degrees. 300 to 420 checks an end beyond a full turn.
constexpr pxAngles kSlices[] = {{0, 360},  {0, 90},    {30, 60},   {0, 180},   {180, 360}, {90, 270},
                                {270, 90}, {300, 420}, {60, 30},   {135, 315}, {200, 340}, {180, 200},
                                {95, 180}, {340, 360}, {170, 190}, {180, 170}, {10, 0},    {260, 250}};

TEST(EdgeTable, TheFirstCoverageOfAPixelStays) {
  pxEdgeTable table;
  ASSERT_EQ(pxEdgeTableInit(table, 0, 1), E00_OK);
  // Column 5 keeps its 1 although 2 is added later. Adding column 11 also fills the gap from 6 to
  // 10 with 3, and adding column 3 fills column 4 with 4, so the run has no holes and goes from 3
  // to 11.
  for (const auto& [x, coverage] : {std::pair{5, 1}, {5, 2}, {11, 3}, {3, 4}}) {
    pxEdgeTableAdd(table, Side::Left, x, 0, wrap<uint8_t>(coverage));
  }
  EXPECT_EQ(pxEdgeTableAdd(table, Side::Left, 0, 2, 9), E00_RANGE_ERROR);
  const pxEdgeRun run = table.run(Side::Left, 0);
  EXPECT_EQ(run.x0, 3);
  EXPECT_THAT(std::vector(run.coverage, run.coverage + run.x1 - run.x0 + 1),
              testing::ElementsAre(4, 4, 1, 3, 3, 3, 3, 3, 3));
  // Row 1 belongs to the table but never got a pixel, and row 2 was refused, so the highest row
  // answered is 0.
  EXPECT_EQ(table.yHigh(), 0);
}

// A table asked for rows that run backwards answers so and keeps none, not even those it had, and no row of
// it is painted; so too the table of a line over such rows.
TEST(EdgeTable, RowsThatRunBackwardsAreRefused) {
  pxEdgeTable table;
  ASSERT_EQ(pxEdgeTableInit(table, -2, 2), E00_OK);
  ASSERT_EQ(pxEdgeTableAdd(table, Side::Right, 4, 0, kFullCoverage), E00_OK);
  EXPECT_EQ(pxEdgeTableInit(table, 2, -2), E00_INVALID_PARAMETER);
  EXPECT_TRUE(table.run(Side::Right, 0).isEmpty());
  EXPECT_EQ(pxEdgeTableAdd(table, Side::Right, 4, 0, kFullCoverage), E00_RANGE_ERROR);

  for (const pxEdgeTable& refused : {table, pxEdgeTableLine({}, 3, 1, kMiddle, Side::Left)}) {
    EXPECT_FALSE(refused.holdsRow(0));
    auto im = blackCanvas();
    paintRows(*im, kCircle, areaOf(kCircle, refused), kInk,
              [&](pxSpanList& list, int y) { keepInside(list, refused, y); });
    EXPECT_EQ(inkedArea(*im), 0);
  }
}

// A freed run starts afresh, where a kept one would keep its first coverages, and gives its room back without
// touching the runs placed before it. A freed table holds no rows and none of its memory, and can start
// again.
TEST(EdgeTable, FreedRunsStartAfreshAndAFreedTableHoldsNoRows) {
  pxEdgeTable table;
  ASSERT_EQ(pxEdgeTableInit(table, -2, 2), E00_OK);
  pxEdgeTableAdd(table, Side::Left, 0, 0, 1);
  for (const int x : {3, 4, 5}) pxEdgeTableAdd(table, Side::Left, x, -1, 7);
  for (const int x : {2, 3}) pxEdgeTableAdd(table, Side::Right, x, 1, 9);
  // Row 3 lies outside the table's -2 to 2: freeing it must do no harm, and its run reads as
  // empty.
  for (const auto& [side, y] : {std::pair{Side::Right, 1}, {Side::Left, 0}, {Side::Right, 3}}) {
    pxEdgeRunFree(table, side, y);
    EXPECT_TRUE(table.run(side, y).isEmpty());
  }
  // Column 3 held 9 before its run was freed. It must now read 30, and the run must start at 3 and
  // not at the old column 2. Ten columns also need more room than the two that were given back.
  for (int x = 3; x <= 12; ++x) pxEdgeTableAdd(table, Side::Right, x, 1, wrap<uint8_t>(x * 10));
  const auto coverages = [&](Side side, int y) {
    const pxEdgeRun run = table.run(side, y);
    return std::vector(run.coverage, run.coverage + (run.x1 - run.x0 + 1));
  };
  EXPECT_THAT(coverages(Side::Right, 1), testing::ElementsAre(30, 40, 50, 60, 70, 80, 90, 100, 110, 120));
  EXPECT_THAT(coverages(Side::Left, -1), testing::ElementsAre(7, 7, 7));

  const uint32_t live = liveBlockCount();
  // The second round frees a table that is already free: the count must stay two below the first,
  // so nothing is released twice.
  for (int i = 0; i < 2; ++i) {
    pxEdgeTableFree(table);
    EXPECT_EQ(liveBlockCount(), live - 2);  // the runs and their coverages
    for (int y = -2; y <= 2; ++y) EXPECT_FALSE(table.holdsRow(y));
    EXPECT_TRUE(table.run(Side::Left, -1).isEmpty());
  }
  ASSERT_EQ(pxEdgeTableInit(table, 0, 0), E00_OK);
  EXPECT_EQ(pxEdgeTableAdd(table, Side::Left, 1, 0, 5), E00_OK);
  EXPECT_THAT(coverages(Side::Left, 0), testing::ElementsAre(5));
}

// Worked by hand: 30 to 60 keeps in the upper right quadrant what rises between tan 30 and tan 60, and 300 to
// 60 what rises less than tan 60 there and in the lower right; the depth never changes the answer.
TEST(ArcSector, KeepsThePixelsBetweenItsEdges) {
  // x and y are distances from the centre within the quadrant, both counted from 0 upwards. At 10,
  // 6 the slope is 0.6, just over tan 30 (0.577), so the pixel is in; for 300 to 60, 10, 17 has
  // 1.7, just under tan 60 (1.732), and 10, 18 has 1.8, just over it.
  const struct {
    pxAngles angles;
    Quadrant quadrant;
    int x, y;
    bool inside;
  } cases[] = {{{30, 60}, kUpperRight, 10, 10, true},   {{30, 60}, kUpperRight, 10, 2, false},
               {{30, 60}, kUpperRight, 1, 10, false},   {{30, 60}, kUpperLeft, 3, 3, false},
               {{30, 60}, kUpperRight, 10, 6, true},    {{300, 60}, kUpperRight, 1, 10, false},
               {{300, 60}, kUpperRight, 10, 10, true},  {{300, 60}, kLowerRight, 10, 17, true},
               {{300, 60}, kLowerRight, 10, 18, false}, {{300, 60}, kLowerLeft, 0, 0, false},
               {{90, 270}, kLowerLeft, 5, 500, true},   {{90, 270}, kLowerRight, 5, 500, false}};
  const std::pair<int, int> depths[] = {{0, 0}, {5, -7}, {INT_MIN, INT_MAX}};
  for (const auto& test : cases) {
    const ArcSector sector = ArcSectorDescribe(test.angles);
    const auto where = testing::Message() << test.angles.start << " to " << test.angles.end << " in "
                                          << test.quadrant << " at " << test.x << ", " << test.y;
    EXPECT_EQ(ArcSectorContains(sector, test.quadrant, test.x, test.y), test.inside) << where;
    for (const auto& [dx, dy] : depths)
      EXPECT_EQ(ArcSectorContainsEx(sector, test.quadrant, test.x, test.y, dx, dy), test.inside) << where;
  }
}

// A flat ellipse's walk overestimates the last pixel of its middle rows, and on an ellipse 2 high it would
// turn a corner below the middle line, past the end of the row.
TEST(EdgeTable, FlatEllipsesEndWhereTheirRowsDo) {
  // On the ellipses 2 high the boundary fills the whole row, from column 0 to half the width less
  // one: to 19 for a width of 40 and to 2 for a width of 6.
  const struct {
    int width, height;
    int x0, x1, first, last;  // the right boundary in row 0
  } cases[] = {{16, 4, 6, 6, 255, 255}, {40, 2, 0, 19, 254, 39}, {6, 2, 0, 2, 247, 95}};
  for (const auto& test : cases) {
    const pxEdgeTable table = pxEdgeTableEllipse(test.width, test.height);
    const pxEdgeRun run = table.run(Side::Right, 0);
    EXPECT_EQ(run.x0, test.x0) << test.width;
    EXPECT_EQ(run.x1, test.x1) << test.width;
    EXPECT_EQ(int{run.coverage[0]}, test.first) << test.width;
    EXPECT_EQ(int{run.coverage[run.x1 - run.x0]}, test.last) << test.width;
    EXPECT_EQ(table.yLow(), -test.height / 2) << test.width;
  }
}

TEST(SpanList, CoveragesMultiplyAndInvert) {
  // Row 0 crosses columns 1 and 2 at 100 and 128, row 1 column 1 at 100, and row 2 column 3 at 100.
  pxEdgeTable table;
  ASSERT_EQ(pxEdgeTableInit(table, 0, 2), E00_OK);
  for (const auto& [side, x, y, coverage] : {std::tuple{Side::Left, 1, 0, 100},
                                             {Side::Left, 2, 0, 128},
                                             {Side::Left, 1, 1, 100},
                                             {Side::Right, 3, 2, 100}}) {
    pxEdgeTableAdd(table, side, x, y, wrap<uint8_t>(coverage));
  }
  pxSpanList list(0, 5);
  // Each call paints on a fresh canvas, so the row read back is the list's coverage and nothing is
  // mixed in from an earlier call.
  const auto painted = [&] {
    auto im = blackCanvas(6);
    pxSpanListDraw(*im, list, 0, 0, kInk);
    std::vector<int> row;
    for (int x = 0; x < 6; ++x) row.push_back(im->colorAt(x, 0));
    return row;
  };
  // Three clips on a solid row. The first leaves 0, 100, 128 and then 255. The second multiplies
  // column 1 again, 100 * 100 / 255 = 39. In the third, the -1 brings the boundary from column 3
  // to column 4, and Weight::Outside counts what lies beyond its coverage, 255 - 100 = 155; column
  // 5 is dropped.
  const auto shaped = [&] {
    pxSpanListStart(list);
    pxSpanListKeepRight(list, table, Side::Left, 0);
    pxSpanListKeepRight(list, table, Side::Left, 1);
    pxSpanListKeepLeft(list, table, Side::Right, 2, -1, Weight::Outside);
  };
  shaped();
  EXPECT_THAT(painted(), testing::ElementsAre(0, 39, 128, 255, 155, 0));
  // A row that the table does not hold clips nothing.
  EXPECT_EQ(pxSpanListKeepRight(list, table, Side::Left, 3), E00_INVALID_PARAMETER);
  // Row -1 is not in the table either: the call is refused and the list stays as it was, as the
  // next check shows.
  EXPECT_EQ(pxSpanListCombine(list, table, Side::Right, -1, 0, 5, 0, Weight::Full), E00_INVALID_PARAMETER);
  EXPECT_THAT(painted(), testing::ElementsAre(0, 39, 128, 255, 155, 0));

  // Inverting turns a coverage v into 255 - v between both ends, inclusive: 39 becomes 216 and 128
  // becomes 127. Ends beyond the row are cut to it, as -9 to 9 gives the same as 0 to 5, and a
  // range that runs backwards, 3 to 2, changes nothing.
  const struct {
    int a, b;
    bool whole;  // inverts a row that starts solid
    std::vector<int> row;
  } inversions[] = {
      {0, 5, false, {255, 216, 127, 0, 100, 255}}, {2, 5, false, {0, 39, 127, 0, 100, 255}},
      {0, 0, false, {255, 39, 128, 255, 155, 0}},  {-9, 9, false, {255, 216, 127, 0, 100, 255}},
      {2, 3, true, {255, 255, 0, 0, 255, 255}},    {3, 2, true, {255, 255, 255, 255, 255, 255}}};
  for (const auto& test : inversions) {
    if (test.whole) {
      pxSpanListStart(list);
    } else {
      shaped();
    }
    pxSpanListInvert(list, test.a, test.b);
    EXPECT_EQ(painted(), test.row) << test.a << ".." << test.b;
  }
}

TEST(Slices, EllipsesAndRingsHaveTheirArea) {
  // The areas are pi times the half axes, such as pi * 100 * 50 = 15,708. The ring 199 wide is
  // expected to cover that of 200, pi * (100 * 100 - 50 * 50) = 23,562, as odd sizes grow to the
  // next even one; a true 199 would fall short by more than the 1% allowed. The flat ellipses have
  // so few pixels that their tolerance must be wider.
  const struct {
    int width, height, hole;
    double area, tolerance;
  } cases[] = {{200, 100, 0, 15708, 0.01},
               {199, 199, 100, 23562, 0.01},
               {16, 4, 0, 50.3, 0.15},
               {40, 2, 0, 62.8, 0.4}};
  for (const auto& test : cases) {
    auto spans = blackCanvas(210), direct = blackCanvas(210);
    const pxEllipse ellipse{105, 105, test.width, test.height};
    pxImageFilledSliceAA(*spans, {ellipse, test.hole, test.hole}, {}, kInk);
    // The direct function takes a thickness in percent of the radius, not a hole's size: 50 leaves
    // the hole of 100 in the ellipse of 200.
    pxImageFilledArcAA(*direct, ellipse, {}, test.hole ? 50 : 0, kInk);
    EXPECT_NEAR(inkedArea(*spans), test.area, test.area * test.tolerance) << test.width;
    EXPECT_NEAR(inkedArea(*direct), test.area, test.area * test.tolerance) << test.width;
  }
}

TEST(Slices, EachSliceOfALargeCircleCoversItsShareOfTheDisc) {
  const double disc = std::numbers::pi * 100 * 100;
  const pxAngles slices[] = {{0, 90},   {30, 60},   {90, 270},  {300, 60}, {0, 250},
                             {10, 350}, {135, 315}, {200, 201}, {359, 1},  {45, 225}};
  for (const pxAngles angles : slices) {
    // Shares are in percent of the disc, and the tolerance is one such point. The slice from 200
    // to 201 has a share of only 0.28, so there the check mainly rules out that the other 359
    // degrees were painted.
    const double share = 100.0 * normalAngle(angles.end - angles.start) / 360;
    auto spans = blackCanvas(210), direct = blackCanvas(210);
    pxImageFilledSliceAA(*spans, {kLarge}, angles, kInk);
    pxImageFilledArcAA(*direct, kLarge, angles, 0, kInk);
    EXPECT_NEAR(100 * inkedArea(*spans) / disc, share, 1) << angles.start << ".." << angles.end;
    EXPECT_NEAR(100 * inkedArea(*direct) / disc, share, 1) << angles.start << ".." << angles.end;
  }
}

// A palette canvas mixes its grey levels from the palette, and a white tile paints what white ink does.
TEST(Slices, PaletteCanvasesAndTilesCoverTheSameArea) {
  const auto tile = canvasOf({"..", ".."}, kTrueColorMode);
  tile->setColorAt(0, 0, packColor(255, 255, 255));
  tile->setColorAt(1, 1, packColor(255, 255, 255));
  // Goes through channelsOf, so that a palette canvas, whose pixels hold indexes, and a true
  // colour one are measured alike.
  const auto redArea = [](const pxImage& im) {
    double area = 0;
    for (int i = 0; i < im.sx * im.sy; ++i) area += im.channelsOf(im.colorAt(i % im.sx, i / im.sx)).red;
    return area / kChannelMax;
  };
  const std::function<void(pxImage&, pxColor)> draws[] = {
      [](pxImage& im, pxColor ink) { pxImageFilledSliceAA(im, pxRing{kLarge.resized(200, 100)}, {}, ink); },
      [](pxImage& im, pxColor ink) {
        pxImageFilledSliceAA(im, {kLarge, 100, 100}, {}, ink);
      },
      [](pxImage& im, pxColor ink) {
        pxImageFilledSliceAA(im, {kLarge}, {30, 100}, ink);
      },
      [](pxImage& im, pxColor ink) {
        pxImageFilledArcAA(im, kLarge, {100, 30}, 0, ink);
      },
      [](pxImage& im, pxColor ink) {
        pxImageFilledArcAA(im, kLarge, {0, 360}, 50, ink);
      },
      [](pxImage& im, pxColor ink) {
        pxImageSliceCrustAA(im, {kLarge, {315, 135}, kDepth}, ink);
      },
      [](pxImage& im, pxColor ink) {
        pxImageSliceFaceAA(im, {{kLarge, 100, 100}, 200, kDepth}, ink);
      }};
  for (size_t i = 0; i < std::size(draws); ++i) {
    auto reference = blackCanvas(210), palette = artCanvas(210, 210), tiled = blackCanvas(210);
    draws[i](*reference, packColor(255, 255, 255));
    draws[i](*palette, pxImageColorAllocate(*palette, 255, 255, 255));
    pxImageSetTile(*tiled, tile.get());
    draws[i](*tiled, pxTiled);
    // The tile has white on one diagonal only, which is half of its pixels, so the tiled area is
    // doubled before it is compared. The lower limit of 200 keeps the comparisons from passing on
    // canvases that are all empty.
    const double area = redArea(*reference);
    EXPECT_GT(area, 200) << i;
    EXPECT_NEAR(redArea(*palette), area, 0.01 * area) << i;
    EXPECT_NEAR(2 * redArea(*tiled), area, 0.01 * area) << i;
  }
}

TEST(Slices, EveryPixelShowsTheShareThatIsCovered) {
  for (const pxAngles angles : kSlices) {
    for (const pxRing ring : {pxRing{kCircle}, pxRing{kOval, 24, 16}}) {
      SCOPED_TRACE(testing::Message() << angles.start << ".." << angles.end << " hole " << ring.innerWidth);
      auto spans = blackCanvas(), direct = blackCanvas();
      pxImageFilledSliceAA(*spans, ring, angles, kInk);
      // The span rasteriser is held to every single pixel, the direct one only to the sum of its
      // errors over the canvas. A hole of 24 by 16 in the oval of 48 by 32 is the direct
      // function's thickness of 50.
      EXPECT_LT(compare(*spans, sliceShape(ring, angles)).worst, 0.4);
      pxImageFilledArcAA(*direct, ring.outer, angles, ring.hasHole() ? 50 : 0, kInk);
      EXPECT_LT(compare(*direct, sliceShape(ring, angles), kDirectCentreRow).total, 60);
    }
  }
}

TEST(Slices, EmptyRangesAndShapesDrawNothing) {
  auto im = blackCanvas();
  // Two equal ends are an empty range, and so is 360 to 0, although 0 to 360 is the whole turn.
  for (const pxAngles angles : {pxAngles{40, 40}, {360, 0}}) {
    pxImageFilledSliceAA(*im, {kCircle}, angles, kInk);
    pxImageSliceCrustAA(*im, {kCircle, angles, kDepth}, kInk);
    pxImageFilledArcAA(*im, kCircle, angles, 0, kInk);
  }
  pxImageSliceOutlineAA(*im, {kCircle.resized(2, 40)}, {0, 90}, kInk, false);
  pxImageSliceFaceAA(*im, {{kCircle}, 90, {}}, kInk);
  pxImageArcOutline(*im, kCircle, {}, {5, 0}, false, kInk);
  pxImageArcSpoke(*im, kCircle, 180, 100, kInk);
  pxImageArcSpoke(*im, kCircle, 90, 0, kInk);
  pxImageArcDepthAA(*im, kCircle.resized(48, 2000), {315, 135}, {600, -600}, true, kInk);
  pxImageRingArcAA(*im, kCircle.resized(48, 6000), {}, 50, kInk);
  // All the calls above share this canvas, so a failure says that one of them left ink but not
  // which one.
  EXPECT_EQ(inkedArea(*im), 0);
}

TEST(Slices, AnOutlineIsTwoBandsAndTwoRadii) {
  const pxRing ring{kCircle, 24, 24};
  auto arcs = blackCanvas(), whole = blackCanvas();
  pxImageSliceOutlineAA(*arcs, ring, {0, 90}, kInk, true);
  // Both bands are one pixel wide: the outer lies between the diameters 46 and 48, inside the rim,
  // and the inner between 24 and 26, outside the hole.
  const Shape outer = sliceShape({kCircle, 46, 46}, {0, 90}),
              inner = sliceShape({kCircle.resized(26, 26), 24, 24}, {0, 90});
  EXPECT_LT(compare(*arcs, [&](double x, double y) { return outer(x, y) || inner(x, y); }).worst, 0.4);
  pxImageSliceOutlineAA(*whole, ring, {0, 90}, kInk, false);
  // With the last argument false the two radii are drawn too. The hole's radius is 12, so distance
  // 5 is blank and 18 lies on a radius, along the row for 0 degrees and up the column for 90.
  for (const int distance : {5, 18}) {
    EXPECT_EQ(whole->colorAt(kMiddle + distance, kMiddle), distance > 12 ? kInk : 0);
    EXPECT_EQ(whole->colorAt(kMiddle, kMiddle - distance), distance > 12 ? kInk : 0);
  }
}

TEST(Slices, RadiiAndSpokesRunFromTheHoleToTheRim) {
  auto radius = blackCanvas(), spoke = blackCanvas();
  pxImageSliceRadiusAA(*radius, {kCircle, 24, 24}, 90, kInk);
  // Both lines reach the rim, 24 above their own centre: the radius ends at row 37 - 24 = 13 and
  // the spoke, from the direct rasteriser, at row 36 - 24 = 12.
  EXPECT_THAT(inkedBox(*radius), testing::ElementsAre(kMiddle, kMiddle - 23, kMiddle, kMiddle - 11));
  pxImageArcSpoke(*spoke, kCircle, 90, 50, kInk);
  EXPECT_THAT(inkedBox(*spoke), testing::ElementsAre(kMiddle - 1, kMiddle - 24, kMiddle - 1, kMiddle - 14));
}

TEST(Slices, TheDirectPieKeepsEvenSizesAndTheRingItsOwnColour) {
  // An odd size is drawn as the next even one, about the top left corner of the centre pixel.
  auto odd = blackCanvas();
  pxImageFilledArcAA(*odd, kCircle.resized(11, 11), {0, 360}, 0, kInk);
  EXPECT_THAT(inkedBox(*odd), testing::ElementsAre(kMiddle - 6, kMiddle - 6, kMiddle + 5, kMiddle + 5));

  // A thickness outside 1 to 99 leaves no hole.
  auto thin = blackCanvas(), full = blackCanvas();
  pxImageFilledArcAA(*thin, kOval, {30, 300}, 0, kInk);
  pxImageFilledArcAA(*full, kOval, {30, 300}, 100, kInk);
  for (int i = 0; i < kSide * kSide; ++i)
    ASSERT_EQ(thin->colorAt(i % kSide, i / kSide), full->colorAt(i % kSide, i / kSide));

  // The whole ring is painted in colour 100, whatever the canvas holds, around an empty hole.
  auto ring = blackCanvas();
  pxImageRingAA(*ring, kCircle, 50);
  EXPECT_EQ(ring->colorAt(kMiddle + 20, kMiddle), 100u);
  EXPECT_EQ(ring->colorAt(kMiddle, kMiddle), 0u);
  EXPECT_EQ(ring->colorAt(kMiddle + 9, kMiddle), 0u);
}

TEST(SliceDepth, AFaceIsItsRadiusSweptAlongTheDepth) {
  // 45 and 225 degrees are left out on purpose: there the radius runs along the depth, the face
  // has no area and the formula below divides by cosine - sine = 0.
  for (const int angle : {0, 10, 70, 90, 135, 170, 180, 190, 250, 270, 300, 355}) {
    for (const int hole : {0, 24}) {
      SCOPED_TRACE(testing::Message() << angle << " hole " << hole);
      const pxSliceFace face{{kCircle, hole, hole}, angle, kDepth};
      const double cosine = std::cos(radiansOf(angle)), sine = std::sin(radiansOf(angle));
      auto im = blackCanvas();
      pxImageSliceFaceAA(*im, face, kInk);
      // A point of the face is a step along the radius plus a step `deep` both right and up, so x
      // - y no longer holds the depth and yields the radius. At 90 degrees, the point 5, 17 gives
      // a radius of (5 - 17) / (0 - 1) = 12 and a depth of 5: inside without a hole, but outside
      // with the hole of 24, whose edge is at 12.
      const Mismatch mismatch = compare(*im, [&](double x, double y) {
        const double radius = (x - y) / (cosine - sine), deep = x - radius * cosine;
        return radius > hole / 2.0 && radius < 24 && deep > 0 && deep < kDepth.dx;
      });
      EXPECT_LT(mismatch.total, 16);

      im = blackCanvas();
      pxImageSliceFaceOutline(*im, face, kInk);
      const auto ink = inkedBox(*im), bounds = edgesOf(pxSliceFaceBounds(face));
      for (int edge = 0; edge < 4; ++edge) EXPECT_NEAR(ink[edge], bounds[edge], 2);
    }
  }
}

// What the arc passes over on its way along the depth.
Shape bandShape(pxAngles angles) {
  // Turns the axes by 45 degrees, so that the depth runs along one of them. Each line along the
  // depth meets the circle twice; from a meeting point whose angle is within the range, the band
  // reaches hypot(10, 10) = 14.1 further. With `across` 0 the points are at 45 and 225 degrees,
  // and their bands go from 24 to 38.1 and from -24 to -9.9. The radius 24 and the depth are fixed
  // here, so the shape fits only kCircle with kDepth.
  return [=](double x, double y) {
    const double across = (x - y) / std::sqrt(2), along = (x + y) / std::sqrt(2);
    if (std::abs(across) >= 24) return false;
    for (const int sign : {1, -1}) {
      const double rim = sign * std::sqrt(24 * 24 - across * across);
      const double angle = std::fmod(degreesOf(std::atan2(-across, rim)) + 45 + 720 - angles.start, 360);
      if (angle < normalAngle(angles.end - angles.start) && along > rim && along < rim + std::hypot(10, 10))
        return true;
    }
    return false;
  };
}

TEST(SliceDepth, ACrustIsTheVisiblePartOfItsArcSweptAlongTheDepth) {
  // The depth points to 45 degrees, so on a circle the rim shows from 315 to 135 and the wall of
  // the hole from 135 to 315. `visible` is the part of the given range within that half: 200 to 20
  // leaves 315 to 20 for the rim, and 180 to 200 leaves nothing. {0, 0} has a sweep of 0, so
  // bandShape() then holds no point.
  const struct {
    pxAngles given;
    bool rim;
    pxAngles visible;  // {0, 0}: nothing shows
  } cases[] = {
      {{315, 135}, true, {315, 135}},  {{0, 90}, true, {0, 90}},        {{30, 200}, true, {30, 135}},
      {{200, 20}, true, {315, 20}},    {{180, 200}, true, {0, 0}},      {{0, 360}, true, {315, 135}},
      {{135, 315}, false, {135, 315}}, {{180, 270}, false, {180, 270}}, {{90, 200}, false, {135, 200}},
      {{250, 20}, false, {250, 315}},  {{0, 360}, false, {135, 315}},   {{0, 60}, false, {0, 0}},
      {{100, 60}, false, {135, 315}}};
  for (const auto& test : cases) {
    auto im = blackCanvas();
    pxImageSliceCrustAA(*im, {kCircle, test.given, kDepth, test.rim}, kInk);
    const Mismatch mismatch = compare(*im, bandShape(test.visible));
    EXPECT_LT(mismatch.total, 16) << test.given.start << ".." << test.given.end << ' ' << test.rim;
  }
}

// With the depth of the device, the outer rim's band shows beyond the near ellipse, up and to the right,
// and the wall of a hole within it, down and to the left.
TEST(SliceDepth, TheRimWordChoosesTheSideOfTheBand) {
  static constexpr pxEllipse kCentred{150, 150, 200, 200};
  // Reads the pixel that holds the point at this angle and radius; the 1 added to the centre row
  // is the span rasteriser's centre, and floor picks the pixel also where the value is not whole.
  const auto inkAt = [](const pxImage& im, int degrees, double radius) {
    const double x = kCentred.cx + radius * std::cos(radiansOf(degrees));
    const double y = kCentred.cy + 1 - radius * std::sin(radiansOf(degrees));
    return im.colorAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
  };
  const struct {
    pxAngles angles;
    bool rim;
    int inkedAt;       // degrees
    double radius[2];  // inked there, and not at the other
  } cases[] = {{{315, 135}, true, 45, {106, 96}}, {{135, 315}, false, 225, {94, 104}}};
  // The circle's radius is 100 and the band 14.1 deep. At 45 degrees the rim's band covers 100 to
  // 114, so 106 is inked and 96 is not; at 225 the same sweep leads inwards, from 100 to 86, so 94
  // is inked and 104 is not.
  for (const auto& test : cases) {
    auto im = blackCanvas(300);
    pxImageSliceCrustAA(*im, {kCentred, test.angles, kDepth, test.rim}, kInk);
    SCOPED_TRACE(test.rim);
    EXPECT_EQ(inkAt(*im, test.inkedAt, test.radius[0]), kInk);
    EXPECT_EQ(inkAt(*im, test.inkedAt, test.radius[1]), 0);
    for (const double radius : {90.0, 95.0, 100.0, 105.0, 110.0})
      EXPECT_EQ(inkAt(*im, test.inkedAt + 180, radius), 0) << radius;
  }
}

// On a wide ellipse the rim turns out of sight where it runs along the depth, which is not at right angles
// to it: a band must not spill past those turns along its end edges.
TEST(SliceDepth, BandsOfAWideEllipseStayWithinWhatItSweeps) {
  constexpr int kCanvas = 240;
  constexpr pxEllipse kWide{110, 130, 174, 120};
  constexpr pxDepth kDeep{25, -25};
  const double a = kWide.width / 2.0, b = kWide.height / 2.0;
  // Whether the ellipse covers the point somewhere on its way: the point is moved back along the
  // depth in 100 steps, each about a third of a pixel, and tested against the ellipse at rest.
  const auto swept = [&](double x, double y) {
    for (int step = 0; step <= 100; ++step) {
      const double along = step / 100.0, u = x - along * kDeep.dx, v = y - along * kDeep.up();
      if (u * u / (a * a) + v * v / (b * b) <= 1) return true;
    }
    return false;
  };
  // Seen from the centre, this rim runs along the depth at about 335 and 155 degrees, not at 315
  // and 135 as a circle's would. Some of the ranges end at these turns and some reach across them.
  const struct {
    pxAngles angles;
    bool rim;
  } cases[] = {{{315, 320}, true}, {{320, 335}, true},  {{335, 350}, true},  {{300, 20}, true},
               {{100, 140}, true}, {{135, 160}, false}, {{140, 170}, false}, {{300, 330}, false}};
  for (const auto& test : cases) {
    auto im = blackCanvas(kCanvas);
    pxImageSliceCrustAA(*im, {kWide, test.angles, kDeep, test.rim}, kInk);
    // Ink above a quarter counts as stray when its pixel's centre, drawn in slightly towards the
    // middle, is still outside the swept area.
    int stray = 0;
    for (int i = 0; i < kCanvas * kCanvas; ++i) {
      const int x = i % kCanvas, y = i / kCanvas;
      const double cx = x - kWide.cx + 0.5, cy = kWide.cy + 1 - y - 0.5;
      // A pixel more for the smooth edge.
      if (im->colorAt(x, y) > kInk / 4 && !swept(cx * a / (a + 1.5), cy * b / (b + 1.5))) ++stray;
    }
    EXPECT_EQ(stray, 0) << test.angles.start << ".." << test.angles.end << ' ' << test.rim;
  }
}

TEST(SliceDepth, TheDirectWallsCoverTheSameBands) {
  for (const bool band : {true, false}) {
    // Both ranges lie wholly within the half that shows, so the expected band needs no trimming
    // and bandShape() can take them as they are.
    const pxAngles angles = band ? pxAngles{330, 120} : pxAngles{150, 300};
    auto im = blackCanvas();
    pxImageArcDepthAA(*im, kCircle, angles, kDepth, band, kInk);
    EXPECT_LT(compare(*im, bandShape(angles), kDirectCentreRow).total, 0.15 * inkedArea(*im)) << band;
  }
}

TEST(SliceDepth, TheDirectWallsStayWithinTheirTwoEllipses) {
  constexpr pxEllipse kEllipse{60, 60, 48, 32};
  for (const pxDepth depth : {pxDepth{0, 20}, {10, 20}, {-10, 15}, {10, -10}}) {
    for (const pxAngles angles : {pxAngles{180, 360}, {330, 120}, {150, 300}}) {
      for (const bool band : {true, false}) {
        auto im = blackCanvas(120);
        pxImageArcDepthAA(*im, kEllipse, angles, depth, band, kInk);
        const auto [left, top, right, bottom] = inkedBox(*im);
        // An empty canvas has no edges to hold against the limits, so a combination that draws
        // nothing passes.
        if (right < 0) continue;
        SCOPED_TRACE(testing::Message() << depth.dx << ',' << depth.dy << ' ' << angles.start << ' ' << band);
        // The ellipse takes the columns 36 to 83 and the rows 44 to 75. Each limit moves out by
        // the depth only on the side to which the depth points, plus one pixel for the smooth
        // edge.
        EXPECT_GE(left, kEllipse.cx - 24 + std::min(depth.dx, 0) - 1);
        EXPECT_LE(right, kEllipse.cx + 23 + std::max(depth.dx, 0) + 1);
        EXPECT_GE(top, kEllipse.cy - 16 + std::min(depth.dy, 0) - 1);
        EXPECT_LE(bottom, kEllipse.cy + 15 + std::max(depth.dy, 0) + 1);
      }
    }
  }
}

TEST(SliceDepth, ACrustOutlineKeepsToTheClipRectangle) {
  auto im = blackCanvas();
  const pxSliceCrust crust{kCircle, {0, 90}, kDepth};
  pxImageSliceCrustOutline(*im, crust, kInk);
  for (int step = 0; step < 10; ++step) {
    // The rim's last column is kMiddle + 23, so step 0 is still blank, and the edge along the
    // depth is solid from step 1 on.
    EXPECT_EQ(im->colorAt(kMiddle + 24 + step, kMiddle - step), step > 0 ? kInk : 0) << step;
  }
  EXPECT_GT(im->colorAt(kMiddle + 26, kMiddle - 26), kInk / 2);  // the far rim

  im = blackCanvas();
  // The far corner given is one past the canvas, and the clip read back ends at kSide - 1. The
  // last check also shows that drawing the outline leaves the caller's clip as it was.
  pxImageSetClip(*im, 0, kMiddle - 3, kSide, kSide);
  pxImageSliceCrustOutline(*im, crust, kInk);
  EXPECT_EQ(inkedBox(*im)[1], kMiddle - 3);
  EXPECT_THAT(edgesOf(pxImageGetClip(*im)), testing::ElementsAre(0, kMiddle - 3, kSide - 1, kSide - 1));
}

TEST(SliceDepth, ASweptCrustIsTheRimOnOneHalf) {
  auto im = blackCanvas();
  pxImageSliceSweptCrustAA(*im, {kCircle, {0, 90}, kDepth}, kInk);
  EXPECT_THAT(inkedBox(*im), testing::ElementsAre(kMiddle, kMiddle - 23, kMiddle + 23, kMiddle));
  // A quarter circle of radius 24 passes through 24 columns and 24 rows, which makes 24 + 24 - 1 =
  // 47 pixels.
  EXPECT_NEAR(inkedArea(*im), 47, 4);  // the pixels that a quarter circle crosses
}

TEST(ArcBounds, HoldTheExtremesThatTheArcPasses) {
  constexpr pxEllipse kEllipse{200, 100, 99, 60};
  // The width 99 counts as 100, so the ellipse spans 150 to 250 by 70 to 130, and the box is one
  // pixel wider on each side.
  EXPECT_THAT(edgesOf(pxArcBounds(kEllipse, {0, 360})), testing::ElementsAre(149, 69, 251, 131));
  // The right edge is that of the whole ellipse, as the arc passes 0 degrees, though neither end
  // reaches so far. The left edge, 199, comes from the centre, which this box takes in; the box
  // with depth does not, and starts at 215, where the arc does at 300 degrees.
  EXPECT_THAT(edgesOf(pxArcBounds(kEllipse, {300, 30})), testing::ElementsAre(199, 79, 251, 128));
  EXPECT_THAT(edgesOf(pxArcBoundsDepth(kEllipse, {300, 30}, kDepth)),
              testing::ElementsAre(215, 69, 261, 128));
}

TEST(ArcSpans, TheEndsAreWeightedByWhatTheyCover) {
  auto im = blackCanvas(8);
  // Column 2 is covered from 2.25 on, three quarters, and gets 192. The end counts one pixel
  // further than it says: 5.5 fills column 5 and half of column 6, which gets 128.
  pxImageSpanAA(*im, 2.25, 5.5, 0, kInk);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(im->colorAt(x, 0), (std::array{0, 0, 192, 255, 255, 255, 128, 0})[x]);
}

// The sanitisers watch this one.
TEST(Slices, AnyArgumentsStayInsideTheClipRectangle) {
  // The extremes of the type stand beside small sizes and quadrant angles, so that sums and
  // products of the arguments would overflow if they were worked out in 32 bits unchecked.
  constexpr int kValues[] = {INT32_MIN, -3000, -10, -1, 0,   1,   2,   3,    7,
                             10,        16,    45,  90, 180, 315, 360, 3000, INT32_MAX};
  std::mt19937 random(5);
  const auto any = [&] { return kValues[random() % std::size(kValues)]; };
  const auto tile = canvasOf({"12", "34"}, kTrueColorMode);
  for (int i = 0; i < 400; ++i) {
    // The canvas mode, the colour and the rim change every 2, 3 and 5 rounds, periods without a
    // common factor, so that every mix of them comes up within 30 rounds.
    auto im = artCanvas(20, 20, i % 2 ? kPaletteMode : kTrueColorMode);
    pxImageSetClip(*im, 1, 1, 18, 18);
    pxImageSetTile(*im, tile.get());
    const pxColor color = i % 3 ? 1 : pxTiled;
    const pxRing ring{{any(), any(), any(), any()}, any(), any()};
    const pxAngles angles{any(), any()};
    const pxSliceCrust crust{ring.outer, angles, {any(), any()}, i % 5 < 2};
    const pxSliceFace face{ring, any(), crust.depth};
    pxImageFilledSliceAA(*im, ring, angles, color);
    pxImageSliceOutlineAA(*im, ring, angles, color, false);
    pxImageSliceRadiusAA(*im, ring, any(), color);
    pxImageSliceFaceAA(*im, face, color);
    pxImageSliceFaceOutline(*im, face, color);
    pxImageSliceCrustAA(*im, crust, color);
    pxImageSliceCrustOutline(*im, crust, color);
    pxImageSliceSweptCrustAA(*im, crust, color);
    pxImageFilledArcAA(*im, ring.outer, angles, wrap16(any()), color);
    pxImageRingArcAA(*im, ring.outer, angles, wrap16(any()), color);
    pxImageArcOutline(*im, ring.outer, angles, crust.depth, crust.rim, color);
    pxImageArcSpoke(*im, ring.outer, any(), wrap16(any()), color);
    pxImageArcDepthAA(*im, ring.outer, angles, crust.depth, crust.rim, color);
    for (int k = 0; k < 20; ++k) {
      // The clip of 1 to 18 leaves a border one pixel wide on each side; the four reads are joined
      // with OR, so ink on any side fails.
      ASSERT_EQ(im->colorAt(k, 0) | im->colorAt(k, 19) | im->colorAt(0, k) | im->colorAt(19, k), 0) << i;
    }
  }
}

}  // namespace
}  // namespace kx::test
