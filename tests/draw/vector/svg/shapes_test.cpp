// Shapes, paths and their paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <map>
#include <vector>

#include "draw/vector/svg/svg_fixture.h"
#include "kxsdk/results.h"
#include "support/comma_locale.h"

namespace kx::test {
namespace {

// The one shape of a document.
SvgElement onlyShape(const std::string& text) {
  const SvgDocument document(text);
  EXPECT_TRUE(document.wellFormed()) << document.error();
  const auto shapes = document.shapes();
  // A wrong count is recorded without stopping, because a fatal assertion cannot be used in a
  // function that returns a value. The empty element then lets the caller's checks fail instead of
  // reading past an empty list.
  EXPECT_EQ(shapes.size(), 1U) << text;
  return shapes.empty() ? SvgElement{} : shapes[0];
}

TEST(SvgShapes, ARectangleCoversBothEdgesAndTakesItsOwnPaintOnly) {
  SvgWriter svg;
  const VectorColor red = rgba(1, 0, 0);
  const VectorFill blue = solidFill(rgba(0, 0, 1));
  const std::string text = svg.document([&](SvgWriter& w) {
    // This rectangle comes first and has a stroke, so a line colour left over from it would show
    // up on the second one, which has none.
    w.rectangle(50, 50, 60, 60, &red, &blue, 5, 1, 1);
    w.rectangle(10, 20, 30, 25, nullptr, &blue, 7, 2, 3);
  });
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error();
  const auto shapes = document.shapes({.object = 7, .series = 2, .group = 3});
  ASSERT_EQ(shapes.size(), 1U);
  const SvgElement& rect = shapes[0];
  EXPECT_EQ(rect.name, "rect");
  EXPECT_EQ(rect["x"], "10.0000");
  EXPECT_EQ(rect["y"], "20.0000");
  // Both edges count when there is no stroke: 30 - 10 + 1 = 21 wide and 25 - 20 + 1 = 6 high.
  EXPECT_EQ(rect["width"], "21.0000");
  EXPECT_EQ(rect["height"], "6.0000");
  EXPECT_EQ(rect["fill"], "#0000ff");
  // An absent line writes no attribute, since SVG strokes nothing by default, and a fully opaque
  // fill likewise needs no fill-opacity.
  EXPECT_FALSE(rect.has("stroke"));
  EXPECT_FALSE(rect.has("fill-opacity"));
  EXPECT_EQ(document.shapes({.object = 5})[0]["stroke"], "#ff0000");
}

// One ellipse's paint and the attributes it should give. An empty optional is passed to the slot
// as a null pointer, which is not the same as a colour with zero alpha.
struct PaintCase {
  const char* name;
  std::optional<VectorColor> line;
  std::optional<VectorFill> fill;
  double width = 1.0;
  std::vector<double> dashes;
  int dashOffset = 0;
  std::map<std::string, std::string> expected;  // an empty value: absent
};

TEST(SvgShapes, PaintAttributesFollowTheLineAndTheFill) {
  const std::vector<double> twenty(20, 2.5);
  // Values that equal SVG's defaults are left out: black fill, no stroke, width 1. Of twenty
  // dashes sixteen are kept, and the offset 40 comes out as 15, one less than that count. Channels
  // are scaled by 255, truncated and cut to a byte: 1.2 gives 306, less 256 is 50 or 0x32, and 0.5
  // gives 127 or 0x7f.
  const PaintCase cases[] = {
      {"black fill, no line",
       std::nullopt,
       solidFill(rgba(0, 0, 0)),
       1.0,
       {},
       0,
       {{"fill", ""}, {"stroke", ""}, {"fill-opacity", ""}, {"stroke-width", ""}}},
      {"transparent fill",
       std::nullopt,
       solidFill(rgba(0, 1, 0, 0)),
       1.0,
       {},
       0,
       {{"fill", "none"}, {"fill-opacity", "0.00"}}},
      {"half opacity",
       std::nullopt,
       solidFill(rgba(0, 1, 0), 0.5),
       1.0,
       {},
       0,
       {{"fill", "#00ff00"}, {"fill-opacity", "0.50"}}},
      {"invisible line, wide",
       rgba(1, 0, 0, 0),
       std::nullopt,
       2.0,
       {},
       0,
       {{"stroke", ""}, {"stroke-width", "2.0000"}, {"fill", ""}}},
      {"twenty dashes",
       rgba(0, 0, 0),
       std::nullopt,
       1.0,
       twenty,
       40,
       {{"stroke", "#000000"},
        {"stroke-dasharray",
         "2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,2.5000,"
         "2.5000,"
         "2.5000"},
        {"stroke-dashoffset", "15"}}},
      {"channels wrap", rgba(1.2, 0.5, 0), std::nullopt, 1.0, {}, 0, {{"stroke", "#327f00"}}},
  };
  for (const PaintCase& c : cases) {
    // A new writer for each case keeps the width and dashes of one case from reaching the next.
    SvgWriter svg;
    const std::string text = svg.document([&](SvgWriter& w) {
      // Width and dashes are state of the context, so they are set before the shape; Ellipse
      // itself takes only the line and the fill.
      w.slots.pathSetLineWidth(w.context, c.width);
      w.slots.pathSetDash(w.context, c.dashOffset, static_cast<int32_t>(c.dashes.size()), c.dashes.data());
      w.slots.Ellipse(w.context, 0, 0, 10, 20, c.line ? &*c.line : nullptr, c.fill ? &*c.fill : nullptr);
    });
    const SvgElement shape = onlyShape(text);
    // The ellipse is half its box, 10 / 2 across and centred at 20 / 2 down, with no extra pixel
    // for the far edge as an unstroked rectangle has. This holds with and without a line.
    EXPECT_EQ(shape["rx"], "5.0000") << c.name;
    EXPECT_EQ(shape["cy"], "10.0000") << c.name;
    for (const auto& [attribute, value] : c.expected) {
      if (value.empty()) {
        EXPECT_FALSE(shape.has(attribute)) << c.name << ": " << attribute;
      } else {
        EXPECT_EQ(shape[attribute], value) << c.name << ": " << attribute;
      }
    }
  }
}

TEST(SvgShapes, APathIsOneElementWhoseSegmentsKeepTheirOrder) {
  SvgWriter svg;
  const VectorFill black = solidFill(rgba(0, 0, 0));
  const std::string text = svg.document([&](SvgWriter& w) {
    w.slots.pathStartNew(w.context, nullptr, &black);
    w.slots.pathMoveTo(w.context, 0, 0);
    w.slots.pathLineTo(w.context, 10, 0);
    // The slot takes the end point first and the two control points after it, while SVG wants the
    // end point last, so the writer has to reorder them.
    w.slots.pathBezierTo(w.context, 5, 5, 1, 2, 3, 4);
    // The end point comes first here too and is written last. The large-arc argument counts as
    // true for any nonzero value tried here: 5 is written as 1.
    w.slots.pathArcTo(w.context, 7, 8, 2, 3, 0, 5, 0);
    w.slots.pathCloseSubpath(w.context);
    EXPECT_EQ(w.slots.pathFinishAndPaint(w.context, nullptr, &black), 0);
  });
  EXPECT_EQ(onlyShape(text)["d"],
            " M 0.0000,0.0000 L 10.0000,0.0000 C 1.0000,2.0000 3.0000,4.0000 5.0000,5.0000"
            " A 2.0000,3.0000 0.0000 1 0 7.0000,8.0000 Z");
}

// The raster devices ink a line of an odd number of pixels on the pixels that its rounded points name, one of
// an even number across their edges; a fill without a stroke keeps its points as they are.
TEST(SvgShapes, AStrokeLiesOnThePixelsThatTheRasterDevicesInk) {
  struct Case {
    const char* name;
    bool stroked;
    double width;
    const char* path;                         // of M 10.3,20.7 L 30.2,20.7 L 30.2,40.6
    std::map<std::string, std::string> rect;  // of (10.3, 20.7) to (30.2, 40.6)
  };
  // With a stroke the width is rounded to whole pixels, at least one: 0.4 and 1.0054 give 1, 2.01
  // gives 2, 2.6 gives 3. Points are then rounded, and an odd width adds a half: 20.7 becomes 21
  // and then 21.5, but stays 21 for width 2.
  const Case cases[] = {
      {"fill only",
       false,
       1,
       " M 10.3000,20.7000 L 30.2000,20.7000 L 30.2000,40.6000",
       {{"x", "10.3000"}, {"y", "20.7000"}, {"width", "20.9000"}, {"height", "20.9000"}}},
      {"thinner than a pixel",
       true,
       0.4,
       " M 10.5000,21.5000 L 30.5000,21.5000 L 30.5000,41.5000",
       {{"x", "10.5000"}, {"y", "21.5000"}, {"width", "20.0000"}, {"height", "20.0000"}}},
      {"one pixel",
       true,
       1.0054,
       " M 10.5000,21.5000 L 30.5000,21.5000 L 30.5000,41.5000",
       {{"x", "10.5000"}, {"y", "21.5000"}, {"width", "20.0000"}, {"height", "20.0000"}}},
      {"two pixels",
       true,
       2.01,
       " M 10.0000,21.0000 L 30.0000,21.0000 L 30.0000,41.0000",
       {{"x", "10.0000"}, {"y", "21.0000"}, {"width", "20.0000"}, {"height", "20.0000"}}},
      {"three pixels",
       true,
       2.6,
       " M 10.5000,21.5000 L 30.5000,21.5000 L 30.5000,41.5000",
       {{"x", "10.5000"}, {"y", "21.5000"}, {"width", "20.0000"}, {"height", "20.0000"}}},
  };
  for (const Case& c : cases) {
    SvgWriter svg;
    const VectorColor red = rgba(1, 0, 0);
    const VectorFill blue = solidFill(rgba(0, 0, 1));
    const VectorColor* line = c.stroked ? &red : nullptr;
    const std::string text = svg.document([&](SvgWriter& w) {
      // Where the points go depends on the width, so it is set before the path starts, and the
      // same line is given at the start and at the finish.
      w.slots.pathSetLineWidth(w.context, c.width);
      w.slots.pathStartNew(w.context, line, &blue);
      w.slots.pathMoveTo(w.context, 10.3, 20.7);
      w.slots.pathLineTo(w.context, 30.2, 20.7);
      w.slots.pathLineTo(w.context, 30.2, 40.6);
      w.slots.pathFinishAndPaint(w.context, line, &blue);
      // The same corners as the path. Without a stroke the far edge adds a pixel, 30.2 - 10.3 + 1
      // = 20.9; with one the size is the distance between the moved corners, 30.5 - 10.5 = 20.
      w.slots.Rectangle(w.context, 10.3, 20.7, 30.2, 40.6, line, &blue);
    });
    const SvgDocument document(text);
    ASSERT_TRUE(document.wellFormed()) << document.error();
    const auto shapes = document.shapes();
    ASSERT_EQ(shapes.size(), 2U) << c.name;
    EXPECT_EQ(shapes[0]["d"], c.path) << c.name;
    for (const auto& [name, value] : c.rect) EXPECT_EQ(shapes[1][name], value) << c.name << " " << name;
  }
}

// A circle stroked as two half arcs from a point that the grid moves keeps its half circles: the arcs move
// with it, where ends put on the grid apart would leave a chord shorter than the diameter, and the arc over
// it would bulge out by pixels.
TEST(SvgShapes, AHalfArcStaysAHalfArcOnThePixels) {
  SvgWriter svg;
  const VectorColor black = rgba(0, 0, 0);
  // The start moves from 80.8558 to 81.5, by 0.6442, and the right end goes with it from 280.1426
  // to 280.7868. Rounded on its own it would land on 280.5, a chord of 199 for a diameter of
  // 199.2868.
  constexpr double kRadius = 99.6434, kLeft = 80.8558, kRight = kLeft + 2 * kRadius, kY = 177.4899;
  const std::string text = svg.document([&](SvgWriter& w) {
    w.slots.pathStartNew(w.context, &black, nullptr);
    w.slots.pathMoveTo(w.context, kLeft, kY);
    w.slots.pathArcTo(w.context, kRight, kY, kRadius, kRadius, 0, 0, 0);
    w.slots.pathArcTo(w.context, kLeft, kY, kRadius, kRadius, 0, 0, 0);
    w.slots.pathCloseSubpath(w.context);
    w.slots.pathFinishAndPaint(w.context, &black, nullptr);
  });
  const std::string d = onlyShape(text)["d"];
  double left = 0, y = 0, rx1 = 0, ry1 = 0, right = 0, y2 = 0, rx2 = 0, ry2 = 0, back = 0, y3 = 0;
  // The rotation and the two flags of each arc are read but not stored, so they do not count
  // towards the ten results.
  ASSERT_EQ(std::sscanf(d.c_str(), " M %lf,%lf A %lf,%lf %*f %*d %*d %lf,%lf A %lf,%lf %*f %*d %*d %lf,%lf",
                        &left, &y, &rx1, &ry1, &right, &y2, &rx2, &ry2, &back, &y3),
            10)
      << d;
  EXPECT_EQ(left, 81.5);
  EXPECT_EQ(y, 177.5);
  // The second arc must return to the very start, not merely near it, or closing the subpath would
  // add a short extra line.
  EXPECT_EQ(back, left);
  for (const double at : {y2, y3}) EXPECT_EQ(at, y) << d;
  // The tolerance covers coordinates and radii that are each written to four decimals.
  for (const double radius : {rx1, ry1, rx2, ry2}) EXPECT_NEAR(radius, (right - left) / 2, 1e-3) << d;
  // Nor does an arc over a short chord, the rim of a slice of nearly the whole pie, change its radius.
  const std::string rim = svg.document([&](SvgWriter& w) {
    w.slots.pathStartNew(w.context, &black, nullptr);
    w.slots.pathMoveTo(w.context, 100.3, 100.3);
    w.slots.pathArcTo(w.context, 103.2, 100.3, 50, 50, 0, 1, 0);
    w.slots.pathFinishAndPaint(w.context, &black, nullptr);
  });
  // The start moves by 0.2 and so does the end, to 103.4; rounding the end separately would give
  // 103.5 and stretch the chord of 2.9.
  EXPECT_EQ(onlyShape(rim)["d"], " M 100.5000,100.5000 A 50.0000,50.0000 0.0000 1 0 103.4000,100.5000");
}

TEST(SvgShapes, ALongPathStaysOneElement) {
  SvgWriter svg;
  const VectorColor black = rgba(0, 0, 0);
  constexpr int kPoints = 5000;
  const std::string text = svg.document([&](SvgWriter& w) {
    w.slots.pathStartNew(w.context, &black, nullptr);
    w.slots.pathMoveTo(w.context, 0, 0);
    // The remainders keep the points within 640 by 480. The last one, i = 4999, gives 519 and 199,
    // which the one-pixel stroke moves to 519.5 and 199.5.
    for (int i = 1; i < kPoints; ++i) w.slots.pathLineTo(w.context, i % 640, i % 480);
    w.slots.pathFinishAndPaint(w.context, &black, nullptr);
    // A shape after the path shows that the long element was closed and that output goes on
    // normally.
    w.slots.Ellipse(w.context, 0, 0, 2, 2, &black, nullptr);
  });
  const SvgDocument document(text);
  ASSERT_TRUE(document.wellFormed()) << document.error();
  const auto shapes = document.shapes();
  ASSERT_EQ(shapes.size(), 2U);
  const std::string d = shapes[0]["d"];
  // The first point is the M, so there is one L fewer than there are points.
  EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), kPoints - 1);
  EXPECT_TRUE(d.ends_with(" L 519.5000,199.5000")) << d.substr(d.size() - 40);
  EXPECT_EQ(shapes[1].name, "ellipse");
}

TEST(SvgShapes, ADashedLineIsWrittenWithItsScaledDashes) {
  // What the vector device hands over for a line of width 0 (taken as 72) and dash style 8 on 640 by 480.
  SvgWriter svg;
  const VectorColor black = rgba(0, 0, 0);
  // Ten times the line width of 1.05249, so they must shrink by the same factor when the width is
  // rounded to 1.
  const double dashes[] = {10.5249, 10.5249};
  const std::string text = svg.document([&](SvgWriter& w) {
    w.slots.pathSetLineWidth(w.context, 1.05249);
    w.slots.pathSetDash(w.context, 0, 2, dashes);
    w.slots.pathStartNew(w.context, &black, nullptr);
    w.slots.pathMoveTo(w.context, 319.48051948, 239.48541);
    w.slots.pathLineTo(w.context, 638.96103896, 478.97083);
    w.slots.pathFinishAndPaint(w.context, &black, nullptr);
  });
  const SvgElement line = onlyShape(text);
  // Both ends are rounded and then moved by half a pixel: 319.48 to 319.5 and 638.96, by way of
  // 639, to 639.5.
  EXPECT_EQ(line["d"], " M 319.5000,239.5000 L 639.5000,479.5000");
  // Stroked as many whole pixels wide as the raster devices ink it, one, its dashes of ten widths with it.
  EXPECT_FALSE(line.has("stroke-width"));
  EXPECT_EQ(line["stroke-dasharray"], "10.0000,10.0000");
  EXPECT_FALSE(line.has("stroke-dashoffset"));
}

TEST(SvgShapes, NumbersIgnoreTheProcessLocale) {
  std::string text;
  {
    // The locale holds until the end of this block, so the whole document is written under it and
    // the checks below run after it is gone.
    const CommaLocale comma;
    // Without this check the test would pass without proving anything wherever the locale could
    // not be made.
    ASSERT_TRUE(comma.active()) << "a locale with a decimal comma could not be made";
    SvgWriter svg;
    const VectorFill fill = solidFill(rgba(0, 0, 1), 0.25);
    text = svg.document([&](SvgWriter& w) { w.rectangle(0.5, 1.25, 2, 3, nullptr, &fill); });
  }
  const SvgElement rect = onlyShape(text);
  // A decimal comma would do more than look odd: SVG separates numbers with commas, so 0,5000
  // would read as two of them.
  EXPECT_EQ(rect["x"], "0.5000");
  EXPECT_EQ(rect["fill-opacity"], "0.25");
}

}  // namespace
}  // namespace kx::test
