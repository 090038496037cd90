// Label frames and the outlines that they are made of.
#include <gmock/gmock.h>

#include "graph/instances.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using Builder = Point* (*)(const DrawEnv*, uint16_t, const Rect*, uint16_t*);

// Copies the points so that the block which the builder allocates can be freed here, which lets
// the tests compare plain vectors. The builders get no device, and the box is passed by value, so
// the address given to them is that of a local copy.
std::vector<Point> outlineOf(Builder build, uint16_t margin, Rect box) {
  uint16_t count = 0;
  Point* points = build(nullptr, margin, &box, &count);
  std::vector<Point> copy(points, points + count);
  _xFreePtr(points, nullptr, 0);
  return copy;
}

TEST(FrameOutlines, RoundedAndOctagonalOutlinesOfABox) {
  const Rect box{0, 0, 100, 40};
  const auto rounded = outlineOf(AllocateRoundedRectPolygon, 5, box);
  // Four corners of 16 points each, and a last point that repeats the first: 4 x 16 + 1 = 65.
  ASSERT_EQ(rounded.size(), 65u);
  // With a margin of 5 the corners have a radius of 15, three times the margin. The first arc runs
  // from the right edge at (100, 15) to the top edge at (100 - 15, 0), and the second starts at
  // (15, 0).
  EXPECT_EQ(rounded[0], (Point{100, 15}));
  EXPECT_EQ(rounded[15], (Point{85, 0}));
  EXPECT_EQ(rounded[16], (Point{15, 0}));
  EXPECT_EQ(rounded[64], rounded[0]);
  const auto octagon = outlineOf(AllocateOctagonPolygon, 5, box);
  // Two points for each cut corner and the closing one. The cut is twice the margin, 10 units
  // along each edge.
  ASSERT_EQ(octagon.size(), 9u);
  EXPECT_EQ(octagon[0], (Point{100, 10}));
  EXPECT_EQ(octagon[1], (Point{90, 0}));
  EXPECT_EQ(octagon[8], octagon[0]);
  // Every arc point lies on its circle, within the rounding.
  for (int i = 0; i < 16; ++i) {
    // The first arc turns about (100 - 15, 15). Rounding both coordinates to whole units moves a
    // point by at most the root of 0.5, about 0.71, which the tolerance of 0.75 just covers.
    const double dx = rounded[i].x - 85.0, dy = rounded[i].y - 15.0;
    EXPECT_NEAR(std::hypot(dx, dy), 15, 0.75) << i;
  }
}

TEST(FrameOutlines, MarginZeroSitsOnTheCorners) {
  const Rect box{10, 20, 110, 60};
  for (const Point& p : outlineOf(AllocateRoundedRectPolygon, 0, box)) {
    // The two checks together leave only the four corners: a radius of 0 puts every arc point on
    // the centre of its arc, and that centre is then the corner itself.
    EXPECT_TRUE(p.x == 10 || p.x == 110) << p;
    EXPECT_TRUE(p.y == 20 || p.y == 60) << p;
  }
  const auto octagon = outlineOf(AllocateOctagonPolygon, 0, box);
  EXPECT_EQ(octagon[0], (Point{110, 20}));
  // A cut of 0 still gives two points for each corner, so they coincide and the indexes keep their
  // meaning: 0 and 1 are the upper right corner, 4 is the lower left one.
  EXPECT_EQ(octagon[1], (Point{110, 20}));
  EXPECT_EQ(octagon[4], (Point{10, 60}));
}

TEST(FrameOutlines, BandsShareTheirEndsOnTheDiagonals) {
  const Rect box{0, 0, 100, 40};
  const auto upper = outlineOf(AllocateUpperLeftRoundedBevelRectPolygon, 5, box);
  const auto lower = outlineOf(AllocateLowerRightRoundedBevelRectPolygon, 5, box);
  // Each band covers half of the outline. Steps of 6 degrees give 9 + 16 + 8 = 33 points from one
  // diagonal to the other; the outer outline takes indexes 0 to 32, the inner one goes back over
  // 33 to 65, and one more point makes 67.
  ASSERT_EQ(upper.size(), 67u);
  ASSERT_EQ(lower.size(), 67u);
  // The ends must agree exactly, since the two bands are drawn as separate polygons and a
  // difference would leave a gap or an overlap on the diagonal.
  EXPECT_EQ(upper[0], lower[0]);    // 48 degrees on the outer outline.
  EXPECT_EQ(upper[32], lower[32]);  // 228 degrees on the outer outline.
  EXPECT_EQ(upper[33], lower[33]);  // 228 degrees on the inner outline.
  EXPECT_EQ(upper[65], lower[65]);  // 48 degrees on the inner outline.
  // The inner outline is that of the box inset by 5, with corners scaled by 90 / 100.
  EXPECT_EQ(upper[57], (Point{5 + 12, 5}));

  const auto upperCut = outlineOf(AllocateUpperLeftOctagonPolygon, 5, box);
  const auto lowerCut = outlineOf(AllocateLowerRightOctagonPolygon, 5, box);
  // Five points on the outer outline, five on the inner one and one more.
  ASSERT_EQ(upperCut.size(), 11u);
  ASSERT_EQ(lowerCut.size(), 11u);
  EXPECT_EQ(upperCut[0], lowerCut[0]);
  EXPECT_EQ(upperCut[4], lowerCut[4]);
  // First inner point, at the lower left: the inset box ends at y = 40 - 5, and the cut is twice
  // the scaled margin of 4.
  EXPECT_EQ(upperCut[5], (Point{5 + 8, 35}));

  // A box without width gives bands without inner corners, and no fault.
  const auto thin = outlineOf(AllocateUpperLeftOctagonPolygon, 5, Rect{50, 0, 50, 40});
  // With a width of 0 there is nothing to scale the corners by, so the cut is 0 and the point is
  // the bare inset corner: 50 + 5 and 40 - 5.
  EXPECT_EQ(thin[5], (Point{55, 35}));
}

class FancyFrames : public testing::Test {
 protected:
  FancyFrames() {
    const Rect pixels{0, 0, 640, 480};
    DESetDestRect(device.env(), &pixels);
    device.lineHeight = 30;  // Frames 5 units wide.
    font.background = {.color = solidColor(kBlack)};
    // The border is a visible one, so a piece recorded without a line has had it taken away by the
    // drawing.
    font.border = thinLine(kRed);
  }

  KxResult frame(int16_t outline, int16_t style, int16_t object = 7) {
    // The point (150, 120) is the centre of the default box, about which turned labels turn their
    // frame.
    return DevGen_DrawFancyBox(device.env(), &font.background, &font.border, &font, &box, {150, 120}, object,
                               1, 2, outline, style);
  }
  std::vector<RecordedCall> polygons() const { return device.callsTo("drawPolygon"); }

  RecordingDevice device;
  FontInst font = smallFont();
  Rect box{100, 100, 200, 140};
};

TEST_F(FancyFrames, RaisedRectangleTintsItsBand) {
  struct Case {
    RGB16 fill;
    uint16_t outer, band;
  };
  // The first piece is lightened by half of the way to white, the band darkened to 60 percent:
  // black gives 65535 / 2 = 32767 and 0, white stays at 65535 and gives 65535 x 0.6 = 39321. Black
  // and white are the ends where one of the two tints can change nothing.
  for (const Case c : {Case{kBlack, 32767, 0}, Case{kWhite, 65535, 39321}}) {
    device.calls.clear();
    setRgb(font.background.color, c.fill);
    frame(KX_OUTLINE_RECTANGLE, KX_FRAME_RAISED);
    const auto drawn = polygons();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].object, 7);
    EXPECT_EQ(drawn[0].area.color.red, c.outer);
    EXPECT_EQ(drawn[1].points.size(), 7u);
    // Only the first piece carries the object, so that the frame is not recorded several times
    // under the same one.
    EXPECT_EQ(drawn[1].object, KX_OBJ_NONE);
    EXPECT_EQ(drawn[1].area.color.red, c.band);
    EXPECT_EQ(drawn[2].area.color.red, c.fill.red);
    for (const RecordedCall& piece : drawn) EXPECT_EQ(piece.line.color.colorIndex, KX_COLOR_INDEX_NONE);
    // The tints and the hidden border belong to the drawn pieces. The caller's font must come back
    // with its own colours, or the next label drawn with it would inherit them.
    EXPECT_EQ(font.background.color.red, c.fill.red);
    EXPECT_NE(font.border.color.colorIndex, KX_COLOR_INDEX_NONE);
  }
}

TEST_F(FancyFrames, PiecesByOutlineAndStyle) {
  struct Case {
    int16_t outline, style;
    std::vector<size_t> points;
  };
  // Each number is the point count of one polygon, in drawing order: 65 and 9 are whole outlines,
  // 67 and 11 are bands. The style and the outline numbered 3 draw no polygon at all.
  const Case cases[] = {
      {KX_OUTLINE_RECTANGLE, KX_FRAME_NONE, {}},
      {KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN, {4}},
      {KX_OUTLINE_RECTANGLE, KX_FRAME_DOUBLE, {4, 4}},
      {KX_OUTLINE_RECTANGLE, 3, {}},
      {KX_OUTLINE_ROUNDED, KX_FRAME_PLAIN, {65}},
      {KX_OUTLINE_ROUNDED, KX_FRAME_DOUBLE, {65, 65}},
      {KX_OUTLINE_ROUNDED, KX_FRAME_SUNKEN, {65, 67, 67}},
      {KX_OUTLINE_OCTAGON, KX_FRAME_RAISED, {9, 11, 11}},
      {3, KX_FRAME_PLAIN, {}},
  };
  for (const Case& c : cases) {
    device.calls.clear();
    frame(c.outline, c.style);
    std::vector<size_t> counts;
    for (const RecordedCall& piece : polygons()) counts.push_back(piece.points.size());
    EXPECT_EQ(counts, c.points) << c.outline << "/" << c.style;
  }
}

TEST_F(FancyFrames, DoubleFramesHideTheirInnerPieceAndKeepNoFill) {
  frame(KX_OUTLINE_RECTANGLE, KX_FRAME_DOUBLE);
  const auto drawn = polygons();
  ASSERT_EQ(drawn.size(), 2u);
  // The inner piece is a line only; with an area it would paint over the fill of the outer one.
  EXPECT_FALSE(drawn[1].hasArea);
  EXPECT_EQ(drawn[1].object, KX_OBJ_NONE);
  // A box without width keeps its inner outline without corners.
  device.calls.clear();
  box = {100, 100, 100, 140};
  frame(KX_OUTLINE_ROUNDED, KX_FRAME_DOUBLE);
  EXPECT_EQ(polygons().size(), 2u);
}

TEST_F(FancyFrames, SchemeColoursAreResolvedAndIndexesGivenBack) {
  ColorInst scheme[KX_COLOR_SCHEME_SIZE] = {};
  scheme[3] = solidColor({100, 200, 300});
  device.env()->colorScheme = scheme;
  font.background.color.colorIndex = KX_COLOR_INDEX_SCHEME + 3;
  frame(KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN);
  ASSERT_EQ(polygons().size(), 1u);
  // The device gets the colour already looked up, marked as computed, so it has no need of the
  // scheme.
  EXPECT_EQ(polygons()[0].area.color.colorIndex, KX_COLOR_INDEX_COMPUTED);
  EXPECT_EQ(polygons()[0].area.color.blue, 300);
  EXPECT_EQ(font.background.color.colorIndex, KX_COLOR_INDEX_SCHEME + 3);
  // Only the index is given back. The red, green and blue that the scheme supplied stay in the
  // caller's font.
  EXPECT_EQ(font.background.color.blue, 300);

  device.calls.clear();
  font.background.color.colorIndex = KX_COLOR_INDEX_NONE;
  frame(KX_OUTLINE_OCTAGON, KX_FRAME_RAISED);
  // A fill without colour is not tinted: the outline and both bands stay without colour too.
  for (const RecordedCall& piece : polygons()) EXPECT_EQ(piece.area.color.colorIndex, KX_COLOR_INDEX_NONE);
}

TEST_F(FancyFrames, TurnedLabelsTurnTheirFrameAboutTheCentre) {
  // A quarter turn counter-clockwise on the device, where y runs down: (dx, dy) becomes (dy, -dx).
  font.orientation = KX_TEXT_TURNED_90;
  frame(KX_OUTLINE_RECTANGLE, KX_FRAME_PLAIN);
  const auto drawn = polygons();
  ASSERT_EQ(drawn.size(), 1u);
  const Point corners[] = {{100, 100}, {200, 100}, {200, 140}, {100, 140}};
  ASSERT_EQ(drawn[0].points.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Recorded points are in virtual units and vdPoint converts in place, hence the copy. The
    // corner (100, 100) lies at (-50, -20) from the centre and must show at (130, 170); the
    // tolerance of 1 allows for the conversion.
    Point shown = drawn[0].points[i];
    vdPoint(device.env(), &shown);
    EXPECT_NEAR(shown.x, 150 + (corners[i].y - 120), 1) << i;
    EXPECT_NEAR(shown.y, 120 - (corners[i].x - 150), 1) << i;
  }
}

TEST_F(FancyFrames, BevelledFillGetsAPlainBox) {
  font.background.bevel = {.lightAngle = 0, .intensity = 50, .depth = 50, .kind = KX_BEVEL_FLAT_FACES};
  frame(KX_OUTLINE_ROUNDED, KX_FRAME_DOUBLE);
  ASSERT_FALSE(device.calls.empty());
  // A bevelled fill overrides the rounded double frame that was asked for. Upright, it is drawn as
  // a rectangle.
  EXPECT_EQ(device.calls[0].slot, "drawRect");
  device.calls.clear();
  font.orientation = KX_TEXT_TURNED_90;
  frame(KX_OUTLINE_ROUNDED, KX_FRAME_DOUBLE);
  ASSERT_FALSE(device.calls.empty());
  // A turned box cannot be drawn as an upright rectangle, so the same fill goes out as a polygon
  // of four corners, still with the object.
  EXPECT_EQ(device.calls[0].slot, "drawPolygon");
  EXPECT_EQ(device.calls[0].points.size(), 4u);
  EXPECT_EQ(device.calls[0].object, 7);
  EXPECT_EQ(font.background.bevel.kind, KX_BEVEL_FLAT_FACES);
}

}  // namespace
}  // namespace kx::test
