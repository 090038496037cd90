// What the cairo device paints, counted in the pixels of its PNG export.
#include <gtest/gtest.h>

#include <cmath>

#include "cairo_canvas.h"
#include "kxsdk/drawing.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/geometry.h"
#include "kxsdk/slices.h"
#include "support/scratch_folder.h"

#include <cstdio>
#include <fstream>

namespace kx::test {
namespace {

TEST(CairoPaint, RectanglesCoverTheirPixels) {
  struct Case {
    // Both corners are inclusive device pixels, so a case paints (right - left + 1) * (bottom -
    // top + 1) of them: 10 to 30 by 20 to 25 is 21 * 6 = 126. The last case hands over the same
    // corners swapped and must paint as many.
    int16_t left, top, right, bottom;
    int painted;
  };
  // A borderless rectangle covers its right column and bottom row, as on the bitmap and SVG devices: a band
  // two pixels wide, which left out its right column, showed one, and a line drawn along its edge hid it.
  const Case cases[] = {{0, 0, 639, 479, 640 * 480},
                        {10, 20, 30, 25, 21 * 6},
                        {0, 0, 639, 478, 640 * 479},
                        {174, 96, 175, 275, 2 * 180},
                        {30, 25, 10, 20, 21 * 6}};
  for (const Case& c : cases) {
    CairoCanvas canvas(640, 480);
    const AreaInst area = plainArea(0, 0, 65535);
    EXPECT_EQ(
        DrawRectDevice(canvas.env(), &area, nullptr, c.left, c.top, c.right, c.bottom, 1, 0, 0, nullptr, 0),
        E00_OK);
    EXPECT_EQ(paintedCount(canvas.image()), c.painted) << c.right << ", " << c.bottom;
  }
}

TEST(CairoPaint, OpacityBecomesAlpha) {
  struct Case {
    uint16_t opacity;
    uint32_t alpha;
  };
  // Opacity runs from 0 to 255 in a 16-bit field, and larger values saturate. Scaling it down from
  // 16 bits instead would turn 255 into an alpha of about 1, which the second case would catch.
  for (const Case c : {Case{65535, 255}, Case{255, 255}, Case{128, 128}}) {
    CairoCanvas canvas(20, 20);
    const AreaInst area = plainArea(65535, 0, 0, c.opacity);
    DrawRectDevice(canvas.env(), &area, nullptr, 0, 0, 19, 19, 1, 0, 0, nullptr, 0);
    EXPECT_EQ(alphaOf(canvas.image().at(10, 10)), c.alpha) << c.opacity;
  }
}

// The rows that a horizontal line of the given device width paints wholly.
std::vector<int> solidRows(int deviceWidth) {
  CairoCanvas canvas(100, 100);
  // Line widths are virtual units, so the loop climbs to the smallest word that scales to the
  // wanted number of pixels. The expectation after it fails if the scale skips that number.
  int16_t word = 0;
  while (vdScaleHeight(canvas.env(), word) < deviceWidth) ++word;
  EXPECT_EQ(vdScaleHeight(canvas.env(), word), deviceWidth);
  const LineInst line = plainLine(word);
  EXPECT_EQ(DrawLine(canvas.env(), &line, -8000, 0, 8000, 0, 1, 0, 0, nullptr, 0), E00_OK);
  const Image image = canvas.image();
  std::vector<int> rows;
  for (int y = 0; y < 100; ++y) {
    // A row counts only at full alpha. A one-pixel line centred on the edge between two rows would
    // give each of them about half, and the list would come back empty.
    if (alphaOf(image.at(50, y)) == 255) rows.push_back(y);
  }
  return rows;
}

TEST(CairoPaint, OddWidthsLieOnPixelCentresAndEvenOnesOnEdges) {
  // The pixel row onto which virtual y = 0 falls. This canvas has the same size as those in
  // solidRows, so their rows can be compared with it.
  Point middle{0, 0};
  {
    CairoCanvas canvas(100, 100);
    vdPoint(canvas.env(), &middle);
  }
  const int y = middle.y;
  // Each width covers exactly its own number of rows, sharp at both edges.
  EXPECT_EQ(solidRows(1), std::vector<int>({y}));
  // An even width is centred on the upper edge of row y, so 2 pixels fill y - 1 and y. An odd
  // width is centred half a pixel lower, in the middle of the row, so 3 pixels fill y - 1 to y +
  // 1.
  EXPECT_EQ(solidRows(2), std::vector<int>({y - 1, y}));
  EXPECT_EQ(solidRows(3), std::vector<int>({y - 1, y, y + 1}));

  // A polyline is stroked only, whatever area it is given.
  CairoCanvas canvas(100, 100);
  const AreaInst area = plainArea(0, 0, 65535);
  const LineInst line = plainLine(0, 65535);
  const Point16 corners[] = {{-8000, -8000}, {8000, -8000}, {8000, 8000}};
  EXPECT_EQ(DrawPolyline(canvas.env(), &area, &line, nullptr, 3, corners, 1, 0, 0, nullptr, 0), E00_OK);
  const Image image = canvas.image();
  int blue = 0;
  // The area is blue and the line is not, so a single pixel with blue in it would show that the
  // space between the three corners had been filled.
  for (const Argb pixel : image.pixels) blue += blueOf(pixel) > 0;
  EXPECT_EQ(blue, 0);
  EXPECT_GT(paintedCount(image), 0);
}

TEST(CairoPaint, InvisibleLooksPaintNothing) {
  CairoCanvas canvas(50, 50);
  AreaInst transparent = plainArea(0, 0, 0, 0);
  AreaInst none = plainArea(0, 0, 0);
  none.color.colorIndex = KX_COLOR_INDEX_NONE;
  // The line has a real width, so its opacity of 0 alone has to keep it off the page. The two
  // areas are hidden in different ways: one by opacity, the other by its colour index.
  LineInst hidden = plainLine(100);
  hidden.color.opacity = 0;
  DrawRectDevice(canvas.env(), &transparent, &hidden, 0, 0, 49, 49, 1, 0, 0, nullptr, 0);
  DrawRectDevice(canvas.env(), &none, nullptr, 0, 0, 49, 49, 1, 0, 0, nullptr, 0);
  EXPECT_EQ(paintedCount(canvas.image()), 0);
  // A cairo context that has met an error ignores further drawing, so an empty page alone could
  // also mean that a call had failed.
  EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
}

// A square device: its virtual square maps onto 401 by 401 pixels.
constexpr Rect kPie{-16000, 16000, 16000, -16000};

// Paints one slice without an outline on a fresh page and returns its area in pixels. Equal angles
// give start and end points that coincide, which stands for the whole turn and not for an empty
// wedge, so the call with 0 and 0 measures the full disc.
double sliceCoverage(double startDegrees, double endDegrees, int16_t fillPercent) {
  CairoCanvas canvas(401, 401);
  const AreaInst area = plainArea(0, 0, 0);
  const Point start = pointAtAngle(kPie, startDegrees), end = pointAtAngle(kPie, endDegrees);
  EXPECT_EQ(DrawSlice(canvas.env(), &area, nullptr, &kPie, &start, &end, fillPercent, 1, 0, 0, nullptr, 0),
            E00_OK);
  return coverage(canvas.image());
}

TEST(CairoPaint, SlicesCoverTheirShareOfTheDisc) {
  const double disc = sliceCoverage(0, 0, KX_SLICE_NO_HOLE);
  // 16000 units at 400 pixels per 32766 units make a radius of 195.3. The expected 195.8 is half a
  // pixel more, a difference of about half a per cent in area, which the tolerance of one per cent
  // takes in.
  EXPECT_NEAR(disc, M_PI * 195.8 * 195.8, disc * 0.01);
  for (const double degrees : {36.0, 72.0, 108.0, 144.0}) {
    // Dividing degrees by 3.6 gives the share in per cent: 36 degrees are 10 and 144 are 40, each
    // within one percentage point of the measured disc.
    EXPECT_NEAR(100 * sliceCoverage(20, 20 + degrees, KX_SLICE_NO_HOLE) / disc, degrees / 3.6, 1) << degrees;
  }
  // Half the radius is a hole of a quarter of the area.
  EXPECT_NEAR(100 * sliceCoverage(0, 0, 50) / disc, 75, 1);
  // A quarter turn of the same ring is 18.75 per cent of the disc, so the hole has to be cut from
  // part slices in the same proportion as from whole ones.
  EXPECT_NEAR(100 * sliceCoverage(90, 180, 50) / disc, 75 / 4.0, 1);
}

TEST(CairoPaint, AHiddenRingPaintsNothingAndTheCrustHangsUnderTheRim) {
  const AreaInst area = plainArea(0, 0, 0);
  const Rect pie{-12000, 12000, 12000, -12000};
  // Angles run anticlockwise from the right, so 200 to 300 degrees is the front of the pie, in the
  // lower half of the page. The wall inside a hole faces away from the viewer there, while the
  // outer wall is in full view.
  const Point start = pointAtAngle(pie, 200), end = pointAtAngle(pie, 300);
  const int16_t depth = 3000;
  {
    CairoCanvas canvas(401, 401);
    EXPECT_EQ(DrawSliceRing(canvas.env(), &area, nullptr, &pie, &start, &end, depth, 50, 1, 0, 0, nullptr, 0),
              E00_OK);
    EXPECT_EQ(paintedCount(canvas.image()), 0);
  }
  CairoCanvas canvas(401, 401);
  EXPECT_EQ(DrawSliceCrust(canvas.env(), &area, nullptr, &pie, &start, &end, depth, 100, 1, 0, 0, nullptr, 0),
            E00_OK);
  const Image image = canvas.image();
  // The rim's lowest point lies near row 347; the band hangs the depth's 37 rows below it, from 200 degrees
  // (0.94 radii left of the centre) to 300 (half a radius right of it).
  const double radius = 12000 * 400.0 / 32766, rows = 3000 * 400.0 / 32766;
  // Row 365 is in the middle of the band below the lowest point. Row 330 lies above the band,
  // inside the pie's face, which the crust leaves alone, and row 60 is near the back of the pie.
  // The last probe is 0.7 radii to the right, past the slice's end at half a radius.
  EXPECT_NE(alphaOf(image.at(200, 365)), 0u);
  EXPECT_EQ(alphaOf(image.at(200, 330)), 0u);
  EXPECT_EQ(alphaOf(image.at(200, 60)), 0u);
  EXPECT_EQ(alphaOf(image.at(200 + static_cast<int>(0.7 * radius), 365)), 0u);
  // A band that hangs straight down has the same height in each column, so its area is its width
  // times the depth, however the rim curves: (0.5 + 0.94) * 146.5 * 36.6 is about 7720 pixels.
  EXPECT_NEAR(coverage(image), (std::cos(M_PI / 3) - std::cos(M_PI * 200 / 180)) * radius * rows,
              0.05 * radius * rows);
}

TEST(CairoPaint, ObliqueWallsMoveAsFarAcrossAsTheFaceAndWholeRingsHaveNoChord) {
  const AreaInst area = plainArea(0, 0, 0);
  // The last two arguments, null and 0 in the other crust call, carry this value. With it the wall
  // runs off diagonally instead of hanging straight down.
  const int16_t oblique = INT16_MIN;
  {
    // A pie three times as wide as high; its wall runs up and to the right by the depth's 37 pixels, that is
    // 26 across, past the rim's rightmost point at column 346.
    CairoCanvas canvas(401, 401);
    const Rect pie{-12000, 4000, 12000, -4000};
    // The slice passes through 0 degrees, so it includes the rim's rightmost point, from which the
    // wall's reach is measured.
    const Point start = pointAtAngle(pie, 300), end = pointAtAngle(pie, 60);
    ASSERT_EQ(DrawSliceCrust(canvas.env(), &area, nullptr, &pie, &start, &end, 3000, 100, 1, 0, 0, &oblique,
                             sizeof oblique),
              E00_OK);
    const Image image = canvas.image();
    const auto paintedInColumn = [&](int x) {
      for (int y = 0; y < image.height; ++y)
        if (alphaOf(image.at(x, y)) != 0) return true;
      return false;
    };
    // The wall ends near column 346.5 + 25.9 = 372. Column 366 is therefore painted and 376 is
    // not; a wall moved across by the full depth would reach column 383 and fail the loop below.
    EXPECT_TRUE(paintedInColumn(366));
    for (int x = 376; x < image.width; ++x) EXPECT_FALSE(paintedInColumn(x)) << x;
  }
  // A whole ring outlined from 180 degrees: its hole's centre stays empty.
  CairoCanvas canvas(401, 401);
  const LineInst line = plainLine(0);
  const Rect ring{-12000, 12000, 12000, -12000};
  const Point from = pointAtAngle(ring, 180);
  // The same point serves as start and end, which makes the ring whole. The line is passed too,
  // since a stray chord would come from the outline.
  ASSERT_EQ(DrawSlice(canvas.env(), &area, &line, &ring, &from, &from, 50, 1, 0, 0, nullptr, 0), E00_OK);
  const Image image = canvas.image();
  EXPECT_EQ(alphaOf(image.at(200, 200)), 0u);
  // Column 60 is 140 pixels left of the centre, between the hole's radius of 73 and the outer one
  // of 146.
  EXPECT_NE(alphaOf(image.at(60, 200)), 0u);
}

TEST(CairoPaint, GradientsPatternsAndDashes) {
  {
    CairoCanvas canvas(401, 40);
    EffectBlock effect{};
    effect.entries[0].kind = KX_EFFECT_STOP_GRADIENT;
    // A reference into the block that the area points to, so the stop count changed below reaches
    // the second draw without setting up the fill again.
    GradientRecord& gradient = effect.entries[0].settings.gradient;
    gradient.kind = KX_GRADIENT_BETWEEN_POINTS;
    gradient.units = KX_GRADIENT_BOX_FRACTIONS;
    gradient.stopCount = 2;
    gradient.stops[0] = {{0, 0, 0}, 255, 0};
    gradient.stops[1] = {{65535, 65535, 65535}, 255, KX_GRADIENT_END_POSITION};
    gradient.geometry.linear = {{0, 0.5}, {1, 0.5}};
    AreaInst area = plainArea(65535, 0, 0);
    area.color.kind = KX_COLOR_EFFECT;
    area.color.effect = &effect;
    DrawRectDevice(canvas.env(), &area, nullptr, 0, 0, 400, 39, 1, 0, 0, nullptr, 0);
    const Image image = canvas.image();
    EXPECT_NEAR(static_cast<double>(redOf(image.at(200, 20))), 128, 2);
    // Grey means that the gradient alone is seen: the area's own colour is pure red and would
    // leave green at 0.
    EXPECT_EQ(greenOf(image.at(200, 20)), redOf(image.at(200, 20)));
    EXPECT_LT(redOf(image.at(5, 20)), 10u);
    EXPECT_GT(redOf(image.at(395, 20)), 245u);
    // A host's count beyond the ten stops draws the ten.
    gradient.stopCount = 300;
    DrawRectDevice(canvas.env(), &area, nullptr, 0, 0, 400, 39, 1, 0, 0, nullptr, 0);
    EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
  }
  {
    CairoCanvas canvas(64, 16);
    AreaInst area = plainArea(0, 0, 65535);
    // A negative pattern number selects a hatch. This one paints one whole column in eight and
    // leaves the other seven transparent.
    area.pattern = -2;
    DrawRectDevice(canvas.env(), &area, nullptr, 0, 0, 63, 15, 1, 0, 0, nullptr, 0);
    const Image image = canvas.image();
    int paintedColumns = 0;
    for (int x = 0; x < 63; ++x) {
      bool whole = true, none = true;
      // An opaque pixel clears none and any other pixel clears whole. A column that mixes the two
      // ends with both flags false and fails the next check.
      for (int y = 0; y < 15; ++y) (alphaOf(image.at(x, y)) == 255 ? none : whole) = false;
      EXPECT_TRUE(whole || none) << "column " << x;
      if (whole) {
        ++paintedColumns;
        EXPECT_EQ(x % 8, 0) << "column " << x;
      }
    }
    // Columns 0, 8 and so on up to 56.
    EXPECT_EQ(paintedColumns, 8);
  }
  for (const uint16_t width : {0, 300, 1000}) {
    CairoCanvas canvas(200, 200);
    LineInst line = plainLine(width);
    line.dashStyle = 8;
    // The line spans the full width of the page, so its first dash starts at the left edge. Column
    // 1 then lies in that dash, and the search below stops at the line's top row.
    DrawLine(canvas.env(), &line, -16383, 0, 16383, 0, 1, 0, 0, nullptr, 0);
    const Image image = canvas.image();
    int row = 0;
    while (row < 199 && alphaOf(image.at(1, row)) < 128) ++row;
    // Dash and gap are 10 pixels whatever the width: the middles of each are wholly on or off, and a row
    // of nine periods is half covered.
    double along = 0;
    for (int x = 0; x < 180; ++x) along += alphaOf(image.at(x, row)) / 255.0;
    // A width of 1000 is about 6 pixels here (1000 * 199 / 32766). Dash ends that stuck out by
    // half of it would make each dash 16 pixels long and the sum 144 instead of 90.
    EXPECT_NEAR(along, 90, 1) << "width " << width;
    for (int x = 5; x < 180; x += 20) {
      EXPECT_GE(alphaOf(image.at(x, row)), 250u) << "width " << width << ", x " << x;
      EXPECT_LE(alphaOf(image.at(x + 10, row)), 5u) << "width " << width << ", x " << x + 10;
    }
  }
}

// Draws a 200 by 20 rectangle with the first effect layer; the image's middle row.
std::vector<Argb> effectRow(const EffectEntry& layer, uint16_t opacity = 255) {
  CairoCanvas canvas(200, 20);
  EffectBlock effect{};
  effect.entries[0] = layer;
  // The area's own colour is red, which the callers' gradients and pictures do not contain, so a
  // layer that is not drawn can be told by argb(255, 0, 0).
  AreaInst area = plainArea(65535, 0, 0, opacity);
  area.color.kind = KX_COLOR_EFFECT;
  area.color.effect = &effect;
  EXPECT_EQ(DrawRectDevice(canvas.env(), &area, nullptr, 0, 0, 199, 19, 1, 0, 0, nullptr, 0), E00_OK);
  EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
  const Image image = canvas.image();
  // Pixels are stored row by row, so row 10 of 200 columns is the range from 2000 up to 2200.
  return {image.pixels.begin() + 10 * 200, image.pixels.begin() + 11 * 200};
}

// Black to white with the other settings at zero, so two of these layers differ in their style
// alone.
EffectEntry angledLayer(int16_t style) {
  EffectEntry layer{};
  layer.kind = KX_EFFECT_ANGLED_GRADIENT;
  layer.settings.angled = {{0, 0, 0}, {65535, 65535, 65535}, 0, 0, 0, {}, style};
  return layer;
}

EffectEntry stopLayer(int32_t units) {
  EffectEntry layer{};
  layer.kind = KX_EFFECT_STOP_GRADIENT;
  GradientRecord& record = layer.settings.gradient;
  record.kind = KX_GRADIENT_BETWEEN_POINTS;
  record.units = units;
  record.stopCount = 2;
  record.stops[0] = {{0, 0, 0}, 255, 0};
  record.stops[1] = {{65535, 65535, 65535}, 255, KX_GRADIENT_END_POSITION};
  // The end points are 200 pixels apart, the width of the rectangle. Read as box fractions they
  // would stretch the gradient over 200 boxes and leave the row almost black, so the units matter
  // to the result.
  record.geometry.linear = {{0, 10}, {200, 10}};
  return layer;
}

TEST(CairoPaint, EffectsOutsideTheirRangesTakeTheNearestMeaning) {
  struct Case {
    EffectEntry odd, meant;
    const char* what;
  };
  const Case cases[] = {
      {angledLayer(99), angledLayer(1), "a two-colour style outside 1 to 14 runs at its angle"},
      {angledLayer(-3), angledLayer(14), "so does a negative one"},
      {stopLayer(7), stopLayer(KX_GRADIENT_DEVICE_UNITS), "unknown units are device units"},
  };
  for (const Case& c : cases) {
    const std::vector<Argb> odd = effectRow(c.odd), meant = effectRow(c.meant);
    EXPECT_EQ(odd, meant) << c.what;
    // The rows would also be equal if both layers had fallen back to flat red. The rise from
    // column 5 to column 195 shows that a gradient was drawn.
    EXPECT_LT(redOf(meant[5]), redOf(meant[195])) << c.what;
  }
  // The device paints nothing for a layer of this kind, so the area's own colour has to show.
  EffectEntry unknown{};
  unknown.kind = KX_EFFECT_STORED_WORDS;
  const std::vector<Argb> plain = effectRow(unknown);
  EXPECT_EQ(plain[100], argb(255, 0, 0));
}

TEST(CairoPaint, PicturesStretchOverTheShape) {
  const ScratchFolder folder;
  // Two columns: black on the left, white on the right.
  const Bytes png = encodePng(2, 1, {0, 0, 0, 255, 255, 255}, {.colorType = 2});
  const std::string path = folder.path("picture.png");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the device reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  EffectEntry layer{};
  layer.kind = KX_EFFECT_PICTURE;
  std::snprintf(layer.settings.picture.name, sizeof layer.settings.picture.name, "%s", path.c_str());
  // Each pixel shows the picture pixel under it, unmixed: its two halves are pure.
  const std::vector<Argb> row = effectRow(layer);
  EXPECT_EQ(redOf(row[50]), 0u);
  EXPECT_EQ(redOf(row[150]), 255u);
  layer.settings.picture.mirror = KX_PICTURE_MIRROR_HORIZONTAL;
  const std::vector<Argb> mirrored = effectRow(layer);
  EXPECT_EQ(redOf(mirrored[50]), 255u);
  EXPECT_EQ(redOf(mirrored[150]), 0u);
  // Opacities above 255 are opaque too; below it the picture lets the page through.
  EXPECT_EQ(alphaOf(effectRow(layer, 65535)[50]), 255u);
  EXPECT_NEAR(alphaOf(effectRow(layer, 128)[50]), 128u, 1);
  std::snprintf(layer.settings.picture.name, sizeof layer.settings.picture.name, "%s",
                "/no/such/picture.png");
  // A picture that cannot be read is no error: the drawing call inside effectRow still succeeds
  // and the area's own red fills the shape.
  EXPECT_EQ(effectRow(layer)[100], argb(255, 0, 0));
}

TEST(CairoPaint, EachExportReadsItsPicturesAgain) {
  const ScratchFolder folder;
  const std::string path = folder.path("picture.png");
  // Replaces the file under the same name with a single pixel. The area and its effect block stay
  // unchanged between the draws, so nothing but reading the file again can change the colour.
  const auto writePicture = [&](uint8_t red) {
    const Bytes png = encodePng(1, 1, {red, 0, 0}, {.colorType = 2});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  };
  CairoCanvas canvas(20, 20);
  EffectBlock effect{};
  effect.entries[0].kind = KX_EFFECT_PICTURE;
  std::snprintf(effect.entries[0].settings.picture.name, sizeof effect.entries[0].settings.picture.name, "%s",
                path.c_str());
  AreaInst area = plainArea(0, 0, 65535);
  area.color.kind = KX_COLOR_EFFECT;
  area.color.effect = &effect;
  writePicture(255);
  ASSERT_EQ(DrawRectDevice(canvas.env(), &area, nullptr, 0, 0, 9, 19, 1, 0, 0, nullptr, 0), E00_OK);
  // An export in between: it draws no graph, and the picture changes after it.
  const std::string image = folder.path("image.png");
  // The export fails, having no graph, yet it must still make the device forget the pictures it
  // has read.
  EXPECT_NE(DevBmc_ExportToFile(nullptr, canvas.env(), image.c_str()), E00_OK);
  writePicture(0);
  ASSERT_EQ(DrawRectDevice(canvas.env(), &area, nullptr, 10, 0, 19, 19, 1, 0, 0, nullptr, 0), E00_OK);
  const Image drawn = canvas.image();
  EXPECT_EQ(drawn.at(5, 10), argb(255, 0, 0));
  // A picture kept by its name from the first draw would make this pixel red, like the left half.
  EXPECT_EQ(drawn.at(15, 10), argb(0, 0, 0));
}

PathElement circle(double cx, double cy, double radius) {
  PathElement arc{};
  arc.kind = KX_PATH_ARC;
  arc.data.arc = {{cx, cy}, radius, radius, 0, 360};
  return arc;
}

TEST(CairoPaint, PathsAreTestedClippedToAndLeftOutOfLaterShapes) {
  CairoCanvas canvas(300, 200);
  const PathElement path[] = {circle(100, 100, 50)};
  const AreaInst area = plainArea(0, 65535, 0);
  EXPECT_EQ(IsPointOnPathDevice(canvas.env(), &area, nullptr, {100, 100}, 1, path, 1, 0, 0), E00_OK);
  EXPECT_EQ(IsPointOnPathDevice(canvas.env(), &area, nullptr, {160, 100}, 1, path, 1, 0, 0),
            EDR_ITEM_NOT_FOUND);
  const LineInst line = plainLine(400);
  // The point lies half a pixel outside the circle's edge at column 150. The outline's width
  // reaches it, so it is a hit with the line alone and a miss with the area alone.
  EXPECT_EQ(IsPointOnPathDevice(canvas.env(), nullptr, &line, {150.5, 100}, 1, path, 1, 0, 0), E00_OK);
  EXPECT_EQ(IsPointOnPathDevice(canvas.env(), &area, nullptr, {150.5, 100}, 1, path, 1, 0, 0),
            EDR_ITEM_NOT_FOUND);
  // The tested path is still cairo's; a face must not fill it.
  const Rect pie{8000, 8000, 16000, 0};
  const Point rim = pointAtAngle(pie, 45);
  DrawSliceFace(canvas.env(), &area, nullptr, &pie, &rim, 1000, 100, 1, 0, 0, nullptr, 0);
  Image image = canvas.image();
  EXPECT_EQ(alphaOf(image.at(100, 100)), 0u);
  EXPECT_GT(paintedCount(image), 0);

  CairoCanvas clipped(300, 200);
  EXPECT_EQ(SetClipPath(clipped.env(), 1, path), E00_OK);
  DrawRectDevice(clipped.env(), &area, nullptr, 0, 0, 299, 199, 1, 0, 0, nullptr, 0);
  // The rectangle covers the page, so what remains is the clip circle: pi * 50 * 50 = 7854 pixels,
  // within one per cent.
  EXPECT_NEAR(coverage(clipped.image()), 7854, 78.54);
  // A clip rectangle replaces the path.
  const Rect right{0, 16383, 16383, -16383};
  EXPECT_EQ(SetClipRect(clipped.env(), &right), E00_OK);
  DrawRectDevice(clipped.env(), &area, nullptr, 0, 0, 299, 199, 1, 0, 0, nullptr, 0);
  image = clipped.image();
  EXPECT_EQ(alphaOf(image.at(10, 10)), 0u);
  // This pixel is outside the circle, so it is painted only if the rectangle has taken the path's
  // place; the overlap of both clips would leave it empty. The next pixel lies left of the
  // rectangle and still shows the earlier draw, since a new clip erases nothing.
  EXPECT_EQ(alphaOf(image.at(200, 10)), 255u);
  EXPECT_EQ(alphaOf(image.at(100, 100)), 255u);
}

TEST(CairoPaint, InputThatCairoWouldRefuseLeavesTheContextWorking) {
  CairoCanvas canvas(100, 100);
  const AreaInst area = plainArea(0, 0, 65535);
  const LineInst line = plainLine(40);
  // A box without width or height would scale the context by zero. Cairo refuses such a matrix,
  // and the error stays with the context.
  EXPECT_EQ(DrawEllipse(canvas.env(), &area, &line, 10, 10, 10, 10, 1, 0, 0, nullptr, 0), E00_OK);
  const Rect flat{-8000, 10, 8000, 10};
  const Point from{8000, 10}, to{-8000, 10};
  EXPECT_EQ(DrawSlice(canvas.env(), &area, &line, &flat, &from, &to, 100, 1, 0, 0, nullptr, 0), E00_OK);
  const Rect thin{0, 16000, 1, -16000};
  EXPECT_EQ(DrawSliceRing(canvas.env(), &area, &line, &thin, &from, &to, 100, 50, 1, 0, 0, nullptr, 0),
            E00_OK);
  PathElement arc = circle(50, 50, 30);
  arc.data.arc.radiusY = 0;
  arc.data.arc.endAngle = 90;
  EXPECT_EQ(DrawPathDevice(canvas.env(), &area, &line, 1, &arc, 1, 0, 0), E00_OK);
  LineInst dashed = line;
  dashed.dashStyle = 400;
  EXPECT_EQ(DrawLine(canvas.env(), &dashed, -16000, 0, 16000, 0, 1, 0, 0, nullptr, 0), E00_OK);
  FontInst* font = AllocFontInst();
  // The font's own name is kept aside and put back before FreeFontInst, which must not be handed
  // the array on the stack that stands in for it below.
  char* const face = font->faceName;
  font->faceName = nullptr;
  const Box box{-16000, 16000, 16000, -16000};
  EXPECT_EQ(DrawLabel(canvas.env(), font, &box, "Axis", 1, 0, 0, nullptr, 0), E00_OK);
  // Cairo treats invalid UTF-8 as an error of the context. The status is read after each text so
  // that a failure points to the one that caused it.
  for (const char* text : {"\xC0\x80", "\xED\xA0\x80", "\xEF\xBF\xBF", "a\xF0", "\xF0\x9F\x98\x80"}) {
    EXPECT_EQ(DrawLabel(canvas.env(), font, &box, text, 1, 0, 0, nullptr, 0), E00_OK);
    EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
  }
  char malformed[] = "\xFF\xFE";
  font->faceName = malformed;
  EXPECT_EQ(DrawLabel(canvas.env(), font, &box, "Axis", 1, 0, 0, nullptr, 0), E00_OK);
  font->faceName = face;
  FreeFontInst(font);
  EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
  // A context in an error state would ignore this plain rectangle, so its blue pixel shows that
  // drawing still works after all the calls above.
  DrawRectDevice(canvas.env(), &area, nullptr, 80, 80, 90, 90, 1, 0, 0, nullptr, 0);
  EXPECT_EQ(canvas.image().at(85, 85), argb(0, 0, 255));
  EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace kx::test
namespace kx::test {
namespace {

// Arcs of any number of turns finish at once and paint like their single turn.
TEST(CairoPaint, ArcsOfManyTurnsDrawTheirOutline) {
  const AreaInst area = plainArea(0, 0, 65535);
  // Taking off one turn at a time would need some 2.8 billion steps for 1e12 degrees and would not
  // end for 1e300, because subtracting 360 leaves so large a double unchanged.
  const double sweeps[][2] = {{0, 360}, {0, 1e12}, {-1e300, 1e300}, {1e15, 1e15 + 360}, {0, -1e12}};
  for (const auto& sweep : sweeps) {
    CairoCanvas canvas(100, 100);
    PathElement arc{};
    // The kind follows the sign of the sweep, so an end below its start is drawn as a falling arc
    // and not taken for a rising one that wraps round.
    arc.kind = sweep[1] < sweep[0] ? KX_PATH_ARC_REVERSED : KX_PATH_ARC;
    arc.data.arc = {{50, 50}, 30, 30, sweep[0], sweep[1]};
    EXPECT_EQ(DrawPathDevice(canvas.env(), &area, nullptr, 1, &arc, 1, 0, 0), E00_OK);
    EXPECT_EQ(canvas.status(), CAIRO_STATUS_SUCCESS) << sweep[0] << " to " << sweep[1];
    EXPECT_EQ(canvas.image().at(50, 50), argb(0, 0, 255)) << sweep[0] << " to " << sweep[1];
  }
}

TEST(CairoPaint, RoundedRectanglesCutTheirCornersByTheRadii) {
  struct Case {
    uint16_t rx, ry;
  };
  for (const Case c : {Case{0, 0}, Case{20, 20}, Case{30, 12}, Case{500, 500}}) {
    SCOPED_TRACE(testing::Message() << c.rx << " by " << c.ry);
    CairoCanvas canvas(200, 200);
    const AreaInst area = plainArea(0, 0, 65535);
    const Rect box{-12000, 12000, 12000, -8000};  // virtual, y upwards
    ASSERT_EQ(DrawRoundedRect(canvas.env(), &area, nullptr, &box, c.rx, c.ry, 1, 0, 0, nullptr, 0), E00_OK);
    Rect pixels = box;
    vdRect(canvas.env(), &pixels);
    const double w = pixels.right - pixels.left, h = pixels.bottom - pixels.top;
    // A radius is limited to half the side, so 500 by 500 turns the box into a full ellipse. At 20
    // by 20 the corners take away (4 - pi) * 400, about 343 pixels.
    const double rx = std::min<double>(c.rx, w / 2), ry = std::min<double>(c.ry, h / 2);
    const Image image = canvas.image();
    // The box less the four corners' shares outside a quarter ellipse each.
    EXPECT_NEAR(coverage(image), w * h - (4 - M_PI) * rx * ry, (w + h) * 0.05 + 2);
    // In each case the radii are both zero or both positive, so rx alone tells whether the corner
    // pixels are cut off.
    const bool round = rx > 0;
    EXPECT_EQ(alphaOf(image.at(pixels.left, pixels.top)) == 0, round);
    EXPECT_EQ(alphaOf(image.at(pixels.right - 1, pixels.bottom - 1)) == 0, round);
    EXPECT_EQ(alphaOf(image.at(pixels.left + int(w / 2), pixels.top + 1)), 255u);
    EXPECT_EQ(alphaOf(image.at(pixels.left + 1, pixels.top + int(h / 2))), 255u);
  }
}

TEST(CairoPaint, ALoneArcIsTheRimBetweenItsPoints) {
  const Rect box{-8000, 8000, 8000, -8000};
  struct Case {
    // Angles run anticlockwise and may pass through 0: 300 to 30 touches the lower right and then
    // the upper right. Equal angles mean the whole circle.
    double from, to;
    bool quadrants[4];  // upper right, upper left, lower left, lower right on the page
  };
  for (const Case c : {Case{0, 90, {true, false, false, false}}, Case{90, 270, {false, true, true, false}},
                       Case{300, 30, {true, false, false, true}}, Case{45, 45, {true, true, true, true}}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    CairoCanvas canvas(200, 200);
    const LineInst line = plainLine(0);
    const Point from = pointAtAngle(box, c.from), to = pointAtAngle(box, c.to);
    ASSERT_EQ(DrawArc(canvas.env(), &line, &box, &from, &to, 1, 0, 0, nullptr, 0), E00_OK);
    Rect pixels = box;
    vdRect(canvas.env(), &pixels);
    // The added halves place the centre in the middle of a pixel, where a thin line runs, and the
    // loop measures from pixel centres in the same way.
    const double cx = (pixels.left + pixels.right) / 2.0 + 0.5, cy = (pixels.top + pixels.bottom) / 2.0 + 0.5;
    const double r = (pixels.right - pixels.left) / 2.0;
    const Image image = canvas.image();
    int off = 0, counts[4] = {};
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        if (alphaOf(image.at(x, y)) < 128) continue;
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        // A chord or a radius drawn along with the rim would leave pixels more than 1.5 away from
        // the circle.
        off += std::abs(std::hypot(dx, dy) - r) > 1.5;
        // Pixels within 3 of an axis are left out, because an arc that ends at 90 or 270 degrees
        // can spill a little into the next quadrant. Rows grow downwards, so a negative dy is the
        // upper half.
        if (std::abs(dx) > 3 && std::abs(dy) > 3) ++counts[dx > 0 ? (dy < 0 ? 0 : 3) : (dy < 0 ? 1 : 2)];
      }
    EXPECT_EQ(off, 0);
    // The shortest stretch is 30 degrees at a radius of about 49 pixels. It is some 25 pixels
    // long, clear of the threshold of 10.
    for (int q = 0; q < 4; ++q) EXPECT_EQ(counts[q] > 10, c.quadrants[q]) << "quadrant " << q;
  }
}

// A fill percentage of 0, as the bands of a classic dial with no ring have, makes the whole wedge, as 100
// does, and not an empty ring that only its outline shows.
TEST(CairoPaint, ASliceOfNoRingIsTheWholeWedge) {
  const Rect box{-8000, 8000, 8000, -8000};
  const AreaInst fill = plainArea(0, 0, 255);
  const Point from = pointAtAngle(box, 30), to = pointAtAngle(box, 120);
  for (const int16_t percent : {int16_t{0}, int16_t{100}}) {
    SCOPED_TRACE(percent);
    CairoCanvas canvas(200, 200);
    ASSERT_EQ(DrawSlice(canvas.env(), &fill, nullptr, &box, &from, &to, percent, 1, 0, 0, nullptr, 0),
              E00_OK);
    const Image image = canvas.image();
    Rect pixels = box;
    vdRect(canvas.env(), &pixels);
    // A quarter of the disc, and the centre of the pie lies in it.
    const double r = (pixels.right - pixels.left) / 2.0;
    EXPECT_NEAR(coverage(image), M_PI * r * r / 4, M_PI * r * r / 100);
    // The point 4 pixels above the centre lies at 90 degrees, inside the wedge of 30 to 120. It
    // would be empty if a hole had been cut or if the ring had no width.
    EXPECT_GT(alphaOf(image.at((pixels.left + pixels.right) / 2, (pixels.top + pixels.bottom) / 2 - 4)),
              128u);
  }
}

}  // namespace
}  // namespace kx::test
