// The steps of the cairo device that a host can call on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "cairo_canvas.h"
#include "draw/generic/wrap.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/io.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

// Calls single steps of the cairo device directly, without exporting a chart. The gradient test
// checks records, numbers and a cairo pattern's end points; the tile and label tests draw on a
// CairoCanvas and read pixels back. The path test adds to the canvas's current path and then asks
// about points in it, so its calls depend on their order. The last test needs no canvas, only a
// stream over a small fixed buffer.
TEST(CairoSteps, GradientRecordsAndTheirPatterns) {
  PresetGradient preset{{0, 0, 0}, {65535, 65535, 65535}, {}, 3, 9, 0};
  GradientRecord record{};
  ASSERT_EQ(DevBmc_PresetGradientRecord(&record, &preset, 128), &record);
  EXPECT_EQ(record.kind, KX_GRADIENT_RADIAL);
  EXPECT_EQ(record.geometry.radial.center.x, 0.5);
  ASSERT_EQ(record.stopCount, 3);
  EXPECT_EQ(record.stops[0].opacity, 255);  // There and back starts opaque.
  EXPECT_EQ(record.stops[1].position, 5000);
  EXPECT_EQ(record.stops[2].opacity, 128);

  AngledGradient angled{{0, 0, 0}, {65535, 65535, 65535}, 50, 50, 0, {}, 1};
  ASSERT_EQ(DevBmc_TwoColourGradientRecord(&record, &angled, 255), &record);
  EXPECT_EQ(record.kind, KX_GRADIENT_AT_ANGLE);
  ASSERT_EQ(record.stopCount, 3);
  EXPECT_EQ(record.stops[1].position, 5000);

  // The sign of the offset is dropped. At 0 degrees only the x offset counts, so -0.5 gives 0.5;
  // at 90 only the y offset does, so -0.3 gives 0.3. At 45 degrees (1, 1) gives cos 45 + sin 45,
  // about 1.414.
  EXPECT_DOUBLE_EQ(DevBmc_GradientSplitDistance(0, -0.5, 0.3), 0.5);
  EXPECT_DOUBLE_EQ(DevBmc_GradientSplitDistance(90, 0.5, -0.3), 0.3);
  EXPECT_NEAR(DevBmc_GradientSplitDistance(45, 1, 1), std::sqrt(2.0), 1e-12);

  // At 45 degrees over 100 by 50 the gradient runs from the bottom left to the top right's projection.
  CairoCanvas canvas(100, 50);
  record = {};
  record.kind = KX_GRADIENT_AT_ANGLE;
  record.geometry.angle = 45;
  // The edges are inclusive, so 0 to 99 by 0 to 49 is 100 by 50 pixels.
  const Rect box{0, 0, 99, 49};
  cairo_pattern_t* pattern = DevBmc_CreateAngleGradient(canvas.env(), &record, 0, &box);
  ASSERT_NE(pattern, nullptr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_EQ(cairo_pattern_get_linear_points(pattern, &x0, &y0, &x1, &y1), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(y0, 49);
  // The diagonal (100, 50) projected on the 45 degree direction is (100 + 50) * 0.7071 = 106.07
  // long, which is 75 across and 75 up. From (0, 49) the end is therefore (75, -26), above the
  // box.
  EXPECT_NEAR(x1, 75, 1e-9);
  EXPECT_NEAR(y1, 49 - 75, 1e-9);
  cairo_pattern_destroy(pattern);
  EXPECT_EQ(DevBmc_CreatePointGradient(canvas.env(), nullptr, 0, &box), nullptr);
}

TEST(CairoSteps, APatternTileOwnsItsPixels) {
  LeakCheck leaks;
  CairoCanvas canvas(16, 16);
  const ColorInst blue = plainColor(0, 0, 65535), white = plainColor(65535, 65535, 65535);
  cairo_t* cr = canvas.device().cr();
  // Pattern 2 is a line down the first column of every tile.
  ASSERT_EQ(DevBmc_SetPatternSource(cr, 2, &blue, &white), E00_OK);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);  // The tile and its pixels go with the old source.
  const Image image = canvas.image();
  EXPECT_EQ(image.at(0, 3), argb(0, 0, 255));
  // Tiles repeat every 8 pixels: column 8 starts the second tile across and row 12 lies in the
  // second tile down.
  EXPECT_EQ(image.at(8, 12), argb(0, 0, 255));
  EXPECT_EQ(image.at(1, 3), argb(255, 255, 255));
  EXPECT_EQ(DevBmc_SetPatternSource(nullptr, 2, &blue, &white), E00_INVALID_NULL_ARG);
}

TEST(CairoSteps, PathsAreBuiltStepByStep) {
  CairoCanvas canvas(200, 200);
  // The arc's own point at 0 degrees, 100 + 50 across, so the path starts where the arc does.
  const PathElement start{.kind = KX_PATH_MOVE_TO, .data = {.point = {150, 100}}};
  ASSERT_EQ(DevBmc_BuildPath(canvas.env(), 1, &start, 1), E00_OK);
  const PathArc arc{{100, 100}, 50, 50, 0, 360};
  ASSERT_EQ(DevBmc_PathArc(canvas.env(), &arc, 0, 1), E00_OK);
  const AreaInst area = plainArea(0, 0, 0);
  // 170 is 70 from the centre, beyond the radius of 50.
  const fPoint2D inside{100, 100}, outside{170, 100};
  EXPECT_EQ(DevBmc_PointInFillOrStroke(canvas.env(), &inside, &area, nullptr), E00_OK);
  EXPECT_EQ(DevBmc_PointInFillOrStroke(canvas.env(), &outside, &area, nullptr), EDR_ITEM_NOT_FOUND);
  // The leftmost point of the circle, 100 - 50.
  EXPECT_EQ(canvas.device().bounds.left, 50);
  EXPECT_EQ(DevBmc_PathCurve(canvas.env(), nullptr, 0), E00_INVALID_NULL_ARG);
}

TEST(CairoSteps, OneLineOfASplitLabel) {
  CairoCanvas canvas(200, 200);
  FontInst* font = AllocFontInst();
  font->size = 2400;
  font->hAlign = KX_TEXT_LEFT;
  font->vAlign = KX_TEXT_TOP;
  WrapInfo info{};
  ASSERT_EQ(InitWrapInfo(nullptr, &info, 4, 1), E00_OK);
  ASSERT_EQ(SetFont(canvas.env(), font, 0, 0), E00_OK);
  // With breaking at blanks off, only the line feed splits the text.
  ASSERT_EQ(WrapLabelText(canvas.env(), "ab\ncd", font, 200, 0, kWrapUtf8Text, &info), E00_OK);
  ASSERT_EQ(info.lineCount, 2u);
  const Rect textBox{0, 0, 199, 199};
  const fPoint2D centre{100, 100};
  // Lines are counted from 0, so 1 is "cd".
  EXPECT_EQ(DevBmc_DrawLabelLine(canvas.env(), font, &info, 1, &textBox, &centre), E00_OK);
  // Only the second line is drawn: the first line's band stays empty.
  const Image image = canvas.image();
  const int lineHeight = GetFontMetricHeight(canvas.env());
  int firstBand = 0, secondBand = 0;
  for (int y = 0; y < 2 * lineHeight; ++y) {
    // The conditional picks the counter to add to: rows below lineHeight belong to the first line,
    // the next lineHeight rows to the second.
    for (int x = 0; x < 200; ++x) (y < lineHeight ? firstBand : secondBand) += alphaOf(image.at(x, y)) != 0;
  }
  EXPECT_EQ(firstBand, 0);
  EXPECT_GT(secondBand, 0);
  FreeWrapInfo(nullptr, &info);
  FreeFontInst(font);
}

TEST(CairoSteps, TheWriteCallbackReportsShortWrites) {
  uint8_t room[4] = {};
  RamFile* file = CreateRamFile_FixedBuffer(room, sizeof room);
  IOStream stream{};
  ASSERT_EQ(IOopen(&stream, GetRamFileName(file), 0, KX_IO_WRITE), 0);
  const unsigned char bytes[] = {1, 2, 3};
  EXPECT_EQ(DevBmc_WriteFunc(&stream, bytes, 3), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(DevBmc_WriteFunc(&stream, bytes, 3), CAIRO_STATUS_WRITE_ERROR);  // Only one byte is left.
  // The third byte of the first write, which landed whole.
  EXPECT_EQ(room[2], 3);
  // The stream is closed before the RAM file that it writes to is freed.
  IOclose(&stream);
  FreeRamFile(file);
}

}  // namespace
}  // namespace kx::test
