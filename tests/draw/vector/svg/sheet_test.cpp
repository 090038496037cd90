// A sheet of every shape, fill, dash and text turn, rendered by an independent SVG renderer.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "draw/vector/svg/svg_fixture.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

const VectorColor kBlack = rgba(0, 0, 0), kRed = rgba(1, 0, 0), kBlue = rgba(0, 0, 1);

VectorFill presetFill(int16_t direction, int16_t band) {
  VectorFill fill{};
  fill.kind = KX_VECTOR_FILL_PRESET_GRADIENT;
  fill.payload.preset = {{65535, 65535, 0}, {0, 0, 40000}, {0, 0}, band, direction, 0};
  fill.opacity = 1.0;
  return fill;
}

void drawSheet(SvgWriter& w, const std::string& picturePath) {
  void* c = w.context;
  const auto& s = w.slots;
  s.SetFont(c, "DejaVu Sans", 11, nullptr);
  // Dash styles 0 to 15, scaled by a width of 2, down the left.
  s.BeginObjectGroup(c, 10, 0, 0, nullptr);
  s.pathSetLineWidth(c, 2);
  for (int16_t style = 0; style < 16; ++style) {
    static const std::vector<std::vector<double>> kDashes = {{},
                                                             {18, 6},
                                                             {3, 3},
                                                             {9, 6, 3, 6},
                                                             {9, 3, 3, 3, 3, 3},
                                                             {9, 2},
                                                             {3, 8},
                                                             {30, 10},
                                                             {10, 10},
                                                             {3, 8, 3, 8, 3, 17},
                                                             {12, 8, 12, 8, 3, 8},
                                                             {12, 5, 12, 5, 3, 5, 3, 5},
                                                             {25, 10, 10, 10},
                                                             {25, 5, 8, 5, 8, 5},
                                                             {35, 10, 35, 10, 10, 10},
                                                             {37, 5, 37, 5, 8, 5, 8, 5}};
    std::vector<double> scaled;
    for (const double length : kDashes[style]) scaled.push_back(2 * length);
    s.pathSetDash(c, 0, static_cast<int32_t>(scaled.size()), scaled.data());
    s.pathStartNew(c, &kBlack, nullptr);
    s.pathMoveTo(c, 10, 15 + 12.0 * style);
    s.pathLineTo(c, 150, 15 + 12.0 * style);
    s.pathFinishAndPaint(c, &kBlack, nullptr);
  }
  s.pathSetDash(c, 0, 0, nullptr);
  s.pathSetLineWidth(c, 1);
  // Shapes: a rectangle, an ellipse, a closed path with a curve and an arc.
  const VectorFill blue = solidFill(kBlue), half = solidFill(rgba(0, 0.6, 0), 0.5);
  s.BeginObjectGroup(c, 20, 0, 0, nullptr);
  s.Rectangle(c, 170, 10, 229, 59, &kRed, &blue);
  s.Ellipse(c, 240, 10, 320, 60, &kBlack, &half);
  s.pathStartNew(c, &kBlack, &blue);
  s.pathMoveTo(c, 330, 60);
  s.pathBezierTo(c, 380, 60, 340, 0, 370, 0);
  s.pathArcTo(c, 420, 60, 20, 20, 0, 0, 1);
  s.pathCloseSubpath(c);
  s.pathFinishAndPaint(c, &kBlack, &blue);
  // Hatches 1 to 6, the last without background.
  for (int16_t motif = 1; motif <= 6; ++motif) {
    VectorFill fill{};
    fill.kind = KX_VECTOR_FILL_HATCH;
    fill.payload.hatch = {kRed, rgba(1, 1, 0.6), motif, motif == 6};
    fill.opacity = 1.0;
    s.BeginObjectGroup(c, 30, motif, 0, nullptr);
    s.Rectangle(c, 170 + 45.0 * (motif - 1), 80, 209 + 45.0 * (motif - 1), 119, &kBlack, &fill);
  }
  // Preset gradients: the nine directions, then the four bands.
  for (int16_t direction = 1; direction <= 9; ++direction) {
    const VectorFill fill = presetFill(direction, 1);
    s.BeginObjectGroup(c, 40, direction, 0, nullptr);
    s.Rectangle(c, 170 + 48.0 * (direction - 1), 140, 209 + 48.0 * (direction - 1), 179, nullptr, &fill);
  }
  for (int16_t band = 1; band <= 4; ++band) {
    const VectorFill fill = presetFill(4, band);
    s.BeginObjectGroup(c, 41, band, 0, nullptr);
    s.Rectangle(c, 170 + 60.0 * (band - 1), 190, 219 + 60.0 * (band - 1), 219, nullptr, &fill);
  }
  // Gradient records: between points, at an angle, round a centre; and an angled two-colour gradient.
  VectorFill stops{};
  stops.kind = KX_VECTOR_FILL_STOP_GRADIENT;
  stops.opacity = 1.0;
  GradientRecord& g = stops.payload.gradient;
  g.stopCount = 3;
  g.stops[0] = {{65535, 0, 0}, 255, 0};
  g.stops[1] = {{0, 65535, 0}, 128, 5000};
  g.stops[2] = {{0, 0, 65535}, 255, 10000};
  g.geometry.linear = {{0, 0}, {1, 1}};
  s.BeginObjectGroup(c, 50, 0, 0, nullptr);
  s.Rectangle(c, 430, 190, 479, 239, nullptr, &stops);
  g.kind = KX_GRADIENT_AT_ANGLE;
  g.geometry.angle = 45;
  s.Rectangle(c, 490, 190, 539, 239, nullptr, &stops);
  g.kind = KX_GRADIENT_RADIAL;
  g.geometry.radial = {{0.5, 0.5}, {0.3, 0.3}, 0.5, 0.3};
  s.Ellipse(c, 550, 190, 630, 240, nullptr, &stops);
  VectorFill angled{};
  angled.kind = KX_VECTOR_FILL_ANGLED_GRADIENT;
  angled.payload.angled = {{65535, 0, 0}, {65535, 65535, 65535}, 50, 50, 135, {0, 0}, 1};
  angled.opacity = 1.0;
  s.Rectangle(c, 500, 80, 549, 129, nullptr, &angled);
  // A picture stretched over a rectangle and tiled over another.
  for (const int16_t placement : {0, 4}) {
    VectorFill fill{};
    fill.kind = KX_VECTOR_FILL_PICTURE;
    fill.payload.picture.placement = placement;
    std::strncpy(fill.payload.picture.name, picturePath.c_str(), sizeof fill.payload.picture.name - 1);
    fill.opacity = 1.0;
    s.BeginObjectGroup(c, 60, placement, 0, nullptr);
    s.Rectangle(c, 170 + 70.0 * (placement ? 1 : 0), 240, 229 + 70.0 * (placement ? 1 : 0), 299, &kBlack,
                &fill);
  }
  // Text at five turns, several lines, and every style.
  const double ink[] = {0.1, 0.1, 0.4, 1};
  for (const double angle : {0.0, 45.0, 90.0, 180.0, 270.0}) {
    s.BeginObjectGroup(c, 70, static_cast<int16_t>(angle), 0, nullptr);
    s.drawString(c, "Turned text", 400, 380, 11, angle, nullptr, ink);
  }
  FontInst styled{};
  styled.style = 1 | 2 | 4;
  s.SetFont(c, "DejaVu Serif", 16, &styled);
  s.BeginObjectGroup(c, 71, 0, 0, nullptr);
  s.drawString(c, "Bold & italic <underlined>\nsecond line", 10, 220, 16, 0, nullptr, ink);
}

Image render(const ScratchFolder& folder, const std::string& svg) {
  folder.write("sheet.svg", svg);
  const std::string command =
      "rsvg-convert -b white -o '" + folder.path("sheet.png") + "' '" + folder.path("sheet.svg") + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string png = folder.read("sheet.png");
  return decodeImage(Bytes(png.begin(), png.end()));
}

int channel(Argb color, int shift) { return color >> shift & 0xFF; }

TEST(SvgSheet, EveryPrimitiveRendersAsDrawn) {
  ScratchFolder folder;
  const IndexedImage stripes = makeIndexedImage(8, 8, 2);
  folder.write("tile.png", [&] {
    const Bytes png = encodePng(8, 8, stripes.indexes, {PNG_COLOR_TYPE_PALETTE}, stripes.palette);
    return std::string(png.begin(), png.end());
  }());
  SvgWriter svg;
  const std::string text = svg.document([&](SvgWriter& w) { drawSheet(w, folder.path("tile.png")); });
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error();
  EXPECT_TRUE(document.unresolvedReferences().empty());
  EXPECT_EQ(document.shapes({.object = 10}).size(), 16U);
  EXPECT_EQ(document.shapes({.object = 30}).size(), 6U);
  EXPECT_EQ(document.texts({.object = 70}).size(), 5U);
  // KX_KEEP_SVG_SHEET names a file beside the scratch folder that keeps the sheet, and its rendering in .png.
  const char* keep = std::getenv("KX_KEEP_SVG_SHEET");
  if (keep) folder.write("../" + std::string(keep), text);

  const Image sheet = render(folder, text);
  ASSERT_EQ(sheet.width, 640);
  ASSERT_EQ(sheet.height, 480);
  EXPECT_EQ(sheet.at(200, 35) & 0xFFFFFF, 0x0000FFU);  // inside the blue rectangle
  // Its red outline, a pixel wide about the edge.
  EXPECT_GT(channel(sheet.at(170, 35), 16), 0x70);
  EXPECT_LT(channel(sheet.at(170, 35), 8), 0x40);
  // The solid line is unbroken; dash style 8 (10 on, 10 off, times 2) has gaps.
  int solid = 0, dashed = 0;
  for (int x = 12; x < 148; ++x) {
    solid += channel(sheet.at(x, 15), 0) < 128;
    dashed += channel(sheet.at(x, 15 + 12 * 8), 0) < 128;
  }
  EXPECT_GT(solid, 130);
  EXPECT_GT(dashed, 50);
  EXPECT_LT(dashed, 90);
  // A hatch shows both its colours; the one without background shows the page.
  int red = 0, yellowish = 0, white = 0;
  for (int y = 82; y < 118; ++y) {
    for (int x = 172; x < 208; ++x) {
      const Argb p = sheet.at(x, y) & 0xFFFFFF;
      red += channel(p, 16) > 200 && channel(p, 0) < 0x90;  // thin strokes, so only partly red
      yellowish += p == 0xFFFF99;
    }
    for (int x = 172 + 225; x < 208 + 225; ++x) white += (sheet.at(x, y) & 0xFFFFFF) == 0xFFFFFF;
  }
  EXPECT_GT(red, 20);
  EXPECT_GT(yellowish, 200);
  EXPECT_GT(white, 200);
  // Direction 4 runs from left to right: yellow at the left, blue at the right.
  const Argb left = sheet.at(171 + 48 * 3, 160), right = sheet.at(208 + 48 * 3, 160);
  EXPECT_GT(channel(left, 16), 200);
  EXPECT_GT(channel(right, 0), channel(left, 0) + 100);
  // The angle gradient record is no longer black.
  EXPECT_NE(sheet.at(514, 214) & 0xFFFFFF, 0U);
  // The turned texts leave ink round their anchor.
  int inked = 0;
  for (int y = 280; y < 480; ++y) {
    for (int x = 300; x < 500; ++x) inked += channel(sheet.at(x, y), 16) < 100;
  }
  EXPECT_GT(inked, 200);
  if (keep) folder.write("../" + std::string(keep) + ".png", folder.read("sheet.png"));
}

}  // namespace
}  // namespace kx::test
