// The vector device driving the SVG writer: documents opened as an export opens them, read back with libxml2.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>

#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph.h"
#include "kxsdk/instances.h"
#include "kxsdk/io.h"
#include "kxsdk/results.h"
#include "kxsdk/svg.h"
#include "kxsdk/vector_device.h"
#include "support/device_pictures.h"
#include "support/leak_check.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

// A new device each time: the writer's counters run on from one document to the next.
std::string drawDocument(const std::function<void(DrawEnv*)>& draw) { return svgDrawn(640, 480, draw); }

// Every check here is an EXPECT, so the document is returned even when one fails and the caller's
// own checks still run. The size must match the 640 by 480 that drawDocument opens.
SvgDocument parsed(const std::string& bytes) {
  SvgDocument document(bytes);
  EXPECT_TRUE(document.wellFormed()) << document.error() << "\n" << bytes;
  EXPECT_EQ(document.root().at("width"), "640");
  EXPECT_EQ(document.root().at("height"), "480");
  return document;
}

// The colour channels are full at 65535, but an opacity of 255 is already opaque.
AreaInst solid(uint16_t red, uint16_t green, uint16_t blue, uint16_t opacity = 255) {
  AreaInst area{};
  area.color = {.red = red, .green = green, .blue = blue, .opacity = opacity};
  return area;
}

TEST(VectorSvg, ARectangleWithoutALineIsFilledOnly) {
  // Stands first so that its lifetime encloses everything the test allocates below it.
  const LeakCheck leaks;
  const std::string bytes = drawDocument([](DrawEnv* env) {
    const AreaInst white = solid(65535, 65535, 65535);
    LineInst red{};
    red.color = {.red = 65535, .opacity = 255};
    red.width = 50;
    // The stroked rectangle goes out first, so a stroke still set in the device would show on the
    // second one, which has no line.
    DrawRectDevice(env, &white, &red, 100, 100, 200, 200, 1, 0, 0, nullptr, 0);
    // An opacity of 65535, far above 255, has to count as opaque too: no fill-opacity is expected
    // below.
    const AreaInst blue = solid(0, 0, 65535, 65535);
    DrawRectDevice(env, &blue, nullptr, 10, 20, 30, 25, 7, 3, 4, nullptr, 0);
  });
  const SvgDocument document = parsed(bytes);
  const auto rects = document.shapes({.object = 7, .series = 3, .group = 4});
  ASSERT_EQ(rects.size(), 1u) << bytes;
  const SvgElement& rect = rects[0];
  EXPECT_EQ(rect.name, "rect");
  EXPECT_EQ(rect.number("x"), 10);
  EXPECT_EQ(rect.number("y"), 20);
  // Both edge pixels belong to the rectangle: 10 to 30 is 21 wide, and 20 to 25 is 6 high.
  EXPECT_EQ(rect.number("width"), 21);
  EXPECT_EQ(rect.number("height"), 6);
  EXPECT_EQ(rect["fill"], "#0000ff");
  EXPECT_TRUE(!rect.has("stroke") || rect["stroke"] == "none") << rect["stroke"];
  EXPECT_FALSE(rect.has("fill-opacity"));
}

TEST(VectorSvg, AZeroWidthDashedLineIsDrawnAsSeventyTwoUnits) {
  LineInst line{};
  line.color.opacity = 255;
  line.dashStyle = 8;
  const SvgDocument document = parsed(
      drawDocument([&](DrawEnv* env) { DrawLine(env, &line, 0, 0, 16383, -16383, 1, 0, 0, nullptr, 0); }));
  const auto paths = document.shapes({.object = 1});
  ASSERT_EQ(paths.size(), 1u);
  // The origin falls in the middle of the page and 16383 to the right and down on its last pixel.
  // The numbers are pixels 319,239 and 639,479, each with a half added to reach the pixel's
  // centre.
  EXPECT_THAT(paths[0]["d"], ::testing::HasSubstr("M 319.5000,239.5000 L 639.5000,479.5000"));
  // 72 units, 1.0525 pixels, are stroked as the one whole pixel that the raster devices ink.
  EXPECT_FALSE(paths[0].has("stroke-width"));
  EXPECT_THAT(paths[0]["stroke-dasharray"], ::testing::HasSubstr("10.0000"));
  // The 72 units serve the drawing only; the caller's line keeps its width of 0.
  EXPECT_EQ(line.width, 0);
}

TEST(VectorSvg, HostileLabelsAndFacesInjectNothingAndANullFaceIsArial) {
  // Holds both kinds of quote and a whole tag, so written raw it would end an attribute whichever
  // quote delimits it.
  const char face[] = "Evil' onload='x\"><script>alert(1)</script>";
  // Byte 01 is a control character that XML 1.0 does not allow, and C3 opens a two-byte UTF-8
  // sequence that FF cannot continue. Neither may spoil the document, which parsed checks for
  // being well formed.
  const std::string label = std::string("a & b < c \"q\" \x01 ") + "\xC3" + "\xFF" + " end";
  FontInst font{};
  font.color.opacity = 255;
  font.size = 480;
  font.faceName = const_cast<char*>(face);
  FontInst plain = font;
  plain.faceName = nullptr;
  const Box box{-16000, 16000, 16000, -16000};
  int32_t width = 0, height = 0;
  const SvgDocument document = parsed(drawDocument([&](DrawEnv* env) {
    DrawLabel(env, &font, &box, label.c_str(), 1, 0, 0, nullptr, 0);
    DrawLabel(env, &plain, &box, "after", 2, 0, 0, nullptr, 0);
    // Measuring has to cope with a null face as drawing does, hence the check for a positive width
    // at the end.
    Get2DTextSize(env, &plain, "after", 1000, 0, &width, &height);
  }));
  // Markup that slipped through would come back from the parser as an element or attribute of its
  // own, so the whole document is searched and not just the two texts.
  for (const SvgElement& element : document.elements()) {
    EXPECT_NE(element.name, "script");
    EXPECT_FALSE(element.has("onload")) << element.name;
  }
  const auto first = document.texts({.object = 1});
  ASSERT_EQ(first.size(), 1u);
  // The parser undoes the escaping, so equality with the raw face shows that nothing was lost or
  // altered on the way.
  EXPECT_EQ(first[0]["font-family"], face);
  // The comparison stops short of the control byte and leaves open what becomes of the bytes that
  // cannot be written.
  EXPECT_THAT(first[0].text, ::testing::HasSubstr("a & b < c \"q\""));
  const auto after = document.texts({.object = 2});
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]["font-family"], "Arial");
  EXPECT_GT(width, 0);
}

// The raster devices blend a translucent line or text; an SVG says how much, and nothing of an opaque one.
TEST(VectorSvg, LinesAndTextsKeepTheirOpacity) {
  const LeakCheck leaks;
  struct Case {
    uint8_t opacity;
    const char* written;  // Empty for none.
  };
  // Opacity is written as a share of 255 with two decimals: 128 / 255 is 0.502, written 0.50, and
  // 51 / 255 is 0.20. At 255 the attribute is left out, which reads back as an empty string.
  for (const Case c : {Case{128, "0.50"}, Case{51, "0.20"}, Case{255, ""}}) {
    LineInst line{};
    line.color = {.red = 65535, .opacity = c.opacity};
    line.width = 300;
    FontInst font{};
    font.color = {.blue = 65535, .opacity = c.opacity};
    font.size = 480;
    const Box box{-16000, 16000, 16000, -16000};
    // Each case has a document of its own, so the object numbers 1 and 2 can be used again.
    const SvgDocument document = parsed(drawDocument([&](DrawEnv* env) {
      DrawLine(env, &line, -8000, 0, 8000, 0, 1, 0, 0, nullptr, 0);
      DrawLabel(env, &font, &box, "seen", 2, 0, 0, nullptr, 0);
    }));
    const auto lines = document.shapes({.object = 1});
    const auto texts = document.texts({.object = 2});
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(lines[0]["stroke"], "#ff0000");
    EXPECT_EQ(lines[0]["stroke-opacity"], c.written) << int(c.opacity);
    EXPECT_EQ(texts[0]["fill"], "#0000ff");
    EXPECT_EQ(texts[0]["fill-opacity"], c.written) << int(c.opacity);
  }
}

// What the front-end clips, the document clips: shapes and texts drawn while a clip is set refer to a
// clipPath of its rectangle, and none after the clip is lifted.
TEST(VectorSvg, ShapesAndTextsDrawnUnderAClipAreClippedToIt) {
  const LeakCheck leaks;
  const AreaInst red = solid(65535, 0, 0);
  FontInst font{};
  font.color.opacity = 255;
  font.size = 480;
  const Box box{-16000, 16000, 16000, -16000};
  Rect clip{-8000, 8000, 8000, -8000};
  Rect expected = clip;
  const SvgDocument document = parsed(drawDocument([&](DrawEnv* env) {
    // The conversion needs the device's environment, which exists only inside this callback. It
    // works in place, so it is given a copy and the clip itself stays in chart units.
    vdRect(env, &expected);
    SetClipRect(env, &clip);
    DrawRect(env, &red, nullptr, 0, 0, 639, 479, 1, 0, 0, nullptr, 0);
    DrawLabel(env, &font, &box, "cut", 2, 0, 0, nullptr, 0);
    // Null lifts the clip, so objects 1 and 2 are drawn under it and object 3 is not.
    SetClipRect(env, nullptr);
    DrawRect(env, &red, nullptr, 0, 0, 639, 479, 3, 0, 0, nullptr, 0);
  }));
  EXPECT_THAT(document.unresolvedReferences(), ::testing::IsEmpty());
  const auto clipped = document.shapes({.object = 1});
  const auto text = document.texts({.object = 2});
  const auto open = document.shapes({.object = 3});
  ASSERT_EQ(clipped.size(), 1u);
  ASSERT_EQ(text.size(), 1u);
  ASSERT_EQ(open.size(), 1u);
  const std::string reference = clipped[0]["clip-path"];
  // An ASSERT, because the id is cut out below by fixed offsets that hold only for this form.
  ASSERT_THAT(reference, ::testing::MatchesRegex("url\\(#clip_[0-9]+\\)"));
  // The text refers to the same clipPath as the shape, not to a second one with an equal
  // rectangle.
  EXPECT_EQ(text[0]["clip-path"], reference);
  EXPECT_FALSE(open[0].has("clip-path"));
  // Five characters come before the id and one after it: url(#clip_3) has 12, so 6 are taken from
  // offset 5, which gives clip_3.
  const std::string id = reference.substr(5, reference.size() - 6);
  const auto& all = document.elements();
  const auto path = std::ranges::find_if(all, [&](const SvgElement& e) { return e["id"] == id; });
  ASSERT_NE(path, all.end());
  ASSERT_EQ(path->name, "clipPath");
  // Relies on the elements standing in document order, where a clipPath is followed directly by
  // its first child.
  const SvgElement& rect = *(path + 1);
  EXPECT_EQ(rect.name, "rect");
  // The rectangle in whole device units, within the rounding of the conversion.
  EXPECT_NEAR(rect.number("x"), std::min(expected.left, expected.right), 1);
  // Chart units grow upwards and device units downwards, so the smaller edge is taken, whichever
  // it is called.
  EXPECT_NEAR(rect.number("y"), std::min(expected.top, expected.bottom), 1);
  // One is added because the pixels on both edges lie inside the clip.
  EXPECT_NEAR(rect.number("width"), std::abs(expected.right - expected.left) + 1, 1);
  EXPECT_NEAR(rect.number("height"), std::abs(expected.bottom - expected.top) + 1, 1);
}

// A lone arc is the rim between its two points, as the other devices draw it: one unfilled path from the
// first point round to the second.
TEST(VectorSvg, ALoneArcIsAnUnfilledRimFromItsFirstPointToItsSecond) {
  const LeakCheck leaks;
  LineInst line{};
  line.color = {.green = 65535, .opacity = 255};
  line.width = 150;
  const Rect box{-8000, 8000, 8000, -8000};
  const Point right{8000, 0}, top{0, 8000};
  // Copies, since vdPoint converts in place while DrawArc is given the points in chart units.
  Point from = right, to = top;
  const SvgDocument document = parsed(drawDocument([&](DrawEnv* env) {
    EXPECT_EQ(DrawArc(env, &line, &box, &right, &top, 4, 0, 0, nullptr, 0), E00_OK);
    vdPoint(env, &from);
    vdPoint(env, &to);
  }));
  const auto arcs = document.shapes({.object = 4});
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].name, "path");
  EXPECT_EQ(arcs[0]["fill"], "none");
  EXPECT_EQ(arcs[0]["stroke"], "#00ff00");
  // A quarter turn counter-clockwise, the short way.
  std::smatch m;
  const std::string d = arcs[0]["d"];
  // The two bare zeros are SVG's large-arc and sweep flags: the shorter arc, running
  // counter-clockwise on the screen. The whole path has to match, so a line to the centre or a
  // closing command would fail.
  ASSERT_TRUE(std::regex_match(
      d, m, std::regex(R"( M ([-0-9.]+),([-0-9.]+) A [-0-9.,]+ [-0-9.]+ 0 0 ([-0-9.]+),([-0-9.]+))")))
      << d;
  EXPECT_NEAR(std::stod(m[1]), from.x, 1.5);
  EXPECT_NEAR(std::stod(m[2]), from.y, 1.5);
  EXPECT_NEAR(std::stod(m[3]), to.x, 1.5);
  EXPECT_NEAR(std::stod(m[4]), to.y, 1.5);
}

// A rounded rectangle's corners are quarters of an ellipse of the radii that it is given, in device units and
// at most half its sides, as the raster devices draw them; without a corner it is a rectangle.
TEST(VectorSvg, ARoundedRectangleHasItsCorners) {
  const LeakCheck leaks;
  const AreaInst red = solid(65535, 0, 0);
  LineInst black{};
  black.color.opacity = 255;
  const Rect box{-8000, 8000, 8000, -8000};
  Rect pixels = box;
  const SvgDocument document = parsed(drawDocument([&](DrawEnv* env) {
    vdRect(env, &pixels);
    // The box is about 234 pixels high, so a vertical radius of 500 has to come down to half of
    // that, while the 12 across fits and stays.
    DrawRoundedRect(env, &red, nullptr, &box, 12, 500, 1, 0, 0, nullptr, 0);
    DrawRoundedRect(env, &red, nullptr, &box, 0, 0, 2, 0, 0, nullptr, 0);
    DrawRoundedRect(env, &red, &black, &box, 12, 12, 3, 0, 0, nullptr, 0);
  }));
  // A fill covers its edge pixels whole, so the far sides lie one past the last pixel.
  const double left = std::min(pixels.left, pixels.right), right = std::max(pixels.left, pixels.right) + 1;
  const double top = std::min(pixels.top, pixels.bottom), bottom = std::max(pixels.top, pixels.bottom) + 1;
  const auto rounded = document.shapes({.object = 1});
  ASSERT_EQ(rounded.size(), 1u);
  EXPECT_EQ(rounded[0].name, "path");
  EXPECT_EQ(rounded[0]["fill"], "#ff0000");
  EXPECT_FALSE(rounded[0].has("stroke"));
  const std::string d = rounded[0]["d"];
  // Four quarter arcs, clockwise, their height capped at half the side.
  const std::regex arc(R"(A ([0-9.]+),([0-9.]+) 0\.0000 0 1 )");
  std::vector<std::pair<double, double>> radii;
  for (auto it = std::sregex_iterator(d.begin(), d.end(), arc); it != std::sregex_iterator(); ++it)
    radii.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  ASSERT_EQ(radii.size(), 4u) << d;
  for (const auto& [rx, ry] : radii) {
    EXPECT_DOUBLE_EQ(rx, 12);
    EXPECT_NEAR(ry, (bottom - top) / 2, 1e-4);
  }
  std::smatch start;
  ASSERT_TRUE(std::regex_search(d, start, std::regex(R"(M ([-0-9.]+),([-0-9.]+))")));
  // The outline starts on the top side, just after the top left corner's 12 units.
  EXPECT_NEAR(std::stod(start[1]), left + 12, 1e-4);
  EXPECT_NEAR(std::stod(start[2]), top, 1e-4);
  const auto square = document.shapes({.object = 2});
  ASSERT_EQ(square.size(), 1u);
  EXPECT_EQ(square[0].name, "rect");
  EXPECT_NEAR(square[0].number("width"), right - left, 1e-4);
  // An outline runs along the edge pixels, on their centres, as a rectangle's does on every device.
  const auto outlined = document.shapes({.object = 3});
  ASSERT_EQ(outlined.size(), 1u);
  const std::string path = outlined[0]["d"];
  double lowest = 1e9, highest = -1e9;
  const std::regex point(R"(([-0-9.]+),([-0-9.]+))");
  for (auto it = std::sregex_iterator(path.begin(), path.end(), point); it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]);
    // The radii read as a pair too, 12,12, but the box's left side is near 163, so 100 tells the
    // two apart.
    if (x > 100) highest = std::max(highest, x), lowest = std::min(lowest, x);  // points, not radii
  }
  EXPECT_EQ(lowest, left + 0.5) << path;
  // The right side is one past the last pixel: if that pixel is 476, right is 477 and the line
  // runs at 476.5.
  EXPECT_EQ(highest, right - 1 + 0.5) << path;
}

TEST(VectorSvg, EffectFillsReferOnlyToEarlierDefinitions) {
  EffectBlock twoColour{};
  twoColour.entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
  twoColour.entries[0].settings.preset = {{65535, 0, 0}, {0, 0, 65535}, {}, 1, 2, 0};
  AreaInst gradient = solid(0, 0, 0);
  gradient.color.kind = KX_COLOR_EFFECT;
  // The area holds only a pointer, so the block has to live until the drawing is done.
  gradient.color.effect = &twoColour;
  AreaInst hatched = solid(0, 0, 0);
  hatched.pattern = 3;
  AreaInst sphere = solid(0, 40000, 0);
  sphere.bevel.kind = KX_BEVEL_SPHERE;
  sphere.bevel.intensity = 50;
  const std::string bytes = drawDocument([&](DrawEnv* env) {
    DrawRectDevice(env, &hatched, nullptr, 0, 0, 50, 50, 1, 0, 0, nullptr, 0);
    DrawRectDevice(env, &gradient, nullptr, 60, 0, 110, 50, 2, 0, 0, nullptr, 0);
    const Box box{-4000, 4000, 4000, -4000};
    DrawEllipse(env, &sphere, nullptr, box.left, box.top, box.right, box.bottom, 3, 0, 0, nullptr, 0);
  });
  const SvgDocument document = parsed(bytes);
  // Covers all three shapes, including the sphere, whose fill is not looked at by itself below.
  EXPECT_THAT(document.unresolvedReferences(), ::testing::IsEmpty()) << bytes;
  // A reference with an empty id would mean a fill written without its definition.
  EXPECT_EQ(bytes.find("url(#)"), std::string::npos);
  // With at(0), a shape that was never written ends the test with an exception instead of a read
  // past the end.
  EXPECT_THAT(document.shapes({.object = 1}).at(0)["fill"], ::testing::StartsWith("url(#pattern_"));
  EXPECT_THAT(document.shapes({.object = 2}).at(0)["fill"], ::testing::StartsWith("url(#"));
}

}  // namespace
}  // namespace kx::test
