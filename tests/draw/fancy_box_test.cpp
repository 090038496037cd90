// Frames drawn through the front-end behind legends and labels, and the shading of colours they use.
#include <gmock/gmock.h>

#include <cstring>

#include "kxsdk/draw_env.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/instances.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One device unit is one virtual unit, so that insets of 6 pixels are 6 units. Device y runs downwards.
struct FancyBoxTest : ::testing::Test {
  RecordingDevice device{true};
  AreaInst fill{};
  LineInst border{};
  GraphPtr graph = AllocGraphPtr();

  // The destination spans 32766 units each way to get the one-to-one scale. The fill's channels
  // are round numbers, so the percentages tested below come out whole: 15 percent off 40000 is
  // 34000, 35 percent off is 26000.
  FancyBoxTest() {
    const Rect pixels{0, 0, 32766, 32766};
    DESetDestRect(device.env(), &pixels);
    fill.color = {KX_COLOR_PLAIN, nullptr, KX_SHADE_NONE, KX_COLOR_INDEX_DIRECT, 40000, 20000, 10000, 255};
    border.color = {KX_COLOR_PLAIN, nullptr, KX_SHADE_NONE, KX_COLOR_INDEX_BLACK, 0, 0, 0, 255};
  }
  ~FancyBoxTest() override { FreeGraphPtr(graph); }

  // Sets the mode anew before drawing, so a mode left by an earlier call in the same test has no
  // effect. The box is taken by value, so a test's own box stays as it was. The 6 is what the
  // cases below expect as the object of a frame's first detected piece; later pieces carry
  // KX_OBJ_NONE.
  KxResult draw(Box box, int16_t outline, int16_t style, uint16_t mode = KX_MODE_DRAW_AND_DETECT) {
    DESetDrawMode(device.env(), mode);
    return DrawFancyBox(device.env(), graph, &fill, &border, &box, 6, -3, -3, outline, style);
  }
  // What reached the detect table: the slot and object of each call, in order.
  std::vector<std::pair<std::string, uint16_t>> detected() const {
    std::vector<std::pair<std::string, uint16_t>> out;
    for (const RecordedCall& call : device.calls)
      if (call.detected) out.emplace_back(call.slot, call.object);
    return out;
  }
  // The other half of the same list: a piece that is both drawn and detected is recorded twice,
  // once for each. The result is a copy, so a test may erase from it and still find the full list
  // in device.calls.
  std::vector<RecordedCall> drawn() const {
    std::vector<RecordedCall> out;
    for (const RecordedCall& call : device.calls)
      if (!call.detected) out.push_back(call);
    return out;
  }
};

using Slots = std::vector<std::pair<std::string, uint16_t>>;
// Left, top, right, bottom, with y running upwards here: the top, 500, is the larger. An inset of
// 6 therefore lowers the top to 494 and raises the bottom to -494.
const Box kBox{-1000, 500, 1000, -500};

TEST_F(FancyBoxTest, EachOutlineAndStyleDrawsItsPieces) {
  const std::pair<std::string, uint16_t> rect6{"drawRect", 6}, rectNone{"drawRect", KX_OBJ_NONE},
      poly6{"drawPolygon", 6}, polyNone{"drawPolygon", KX_OBJ_NONE};
  struct Case {
    int16_t outline, style;
    Slots pieces;
  };
  // An empty list marks a pair of outline and style that draws nothing; the call still returns
  // E00_OK for it.
  const Case cases[] = {
      {0, 0, {rect6}},
      {0, 1, {rect6}},
      {0, 2, {rect6, rectNone}},
      {0, 3, {rect6, polyNone, rectNone}},
      {0, 5, {rect6, polyNone, rectNone}},
      {0, 6, {rect6, polyNone, rectNone}},
      {0, 8, {rect6, polyNone, rectNone}},
      {0, 9, {}},
      {1, 0, {rect6}},
      {1, 1, {poly6}},
      {1, 2, {poly6, polyNone}},
      {1, 3, {poly6}},
      {1, 4, {poly6, polyNone, polyNone}},
      {1, 6, {}},
      {2, 7, {poly6, polyNone, polyNone}},
      {2, 6, {}},
      {2, -1, {}},
      {3, 1, {}},
  };
  for (const Case& c : cases) {
    device.calls.clear();
    EXPECT_EQ(draw(kBox, c.outline, c.style), E00_OK);
    EXPECT_EQ(detected(), c.pieces) << c.outline << "/" << c.style;
    // Style 0 is a hit area: it reaches the detect table only.
    EXPECT_EQ(drawn().size(), c.style == 0 ? 0u : c.pieces.size()) << c.outline << "/" << c.style;
  }
  uint16_t mode = 0;
  DEGetDrawMode(device.env(), &mode);
  EXPECT_EQ(mode, KX_MODE_DRAW_AND_DETECT);
}

TEST_F(FancyBoxTest, AHitAreaOnADrawingThatDetectsNothingDoesNothing) {
  EXPECT_EQ(draw(kBox, 0, 0, KX_MODE_DRAW), E00_OK);
  EXPECT_EQ(draw(kBox, 2, 0, KX_MODE_DRAW), E00_OK);
  EXPECT_THAT(device.calls, IsEmpty());
  uint16_t mode = 0;
  DEGetDrawMode(device.env(), &mode);
  EXPECT_EQ(mode, KX_MODE_DRAW);
}

TEST_F(FancyBoxTest, ARaisedRectangleShadesItsPiecesAndGivesTheLooksBack) {
  fill.shadow.offsetX = 50;
  // Copied after the shadow offset is set, so the comparison at the end also shows that the
  // offset, taken away for the band and the face, has come back.
  const AreaInst fillBefore = fill;
  const LineInst borderBefore = border;
  draw(kBox, 0, KX_FRAME_RAISED);
  auto calls = drawn();
  // Only the box casts the fill's shadow, which the front-end draws first.
  ASSERT_EQ(calls.size(), 4u);
  // With the shadow's call gone, indexes 0, 1 and 2 are the box, the band and the face.
  calls.erase(calls.begin());
  // The box 15 percent darker with the border; the band 35 percent darker without border or shadow; the face
  // in the fill's own colour.
  EXPECT_EQ(calls[0].area.color.red, 34000);
  EXPECT_EQ(calls[0].line.color.colorIndex, KX_COLOR_INDEX_BLACK);
  EXPECT_EQ(calls[0].area.shadow.offsetX, 50);
  EXPECT_EQ(calls[1].area.color.red, 26000);
  EXPECT_EQ(calls[1].area.color.blue, 6500);
  EXPECT_EQ(calls[1].line.color.colorIndex, KX_COLOR_INDEX_NONE);
  EXPECT_EQ(calls[1].area.shadow.offsetX, 0);
  EXPECT_EQ(calls[2].area.color.red, 40000);
  EXPECT_EQ(calls[2].area.shadow.offsetX, 0);
  // The band runs from the inner top-right corner round the outer lower-right edges; the inner rectangle lies
  // 6 units inside the box.
  const auto detectedBand = device.callsTo("drawPolygon")[0];
  ASSERT_TRUE(detectedBand.detected);
  // Seven points: the last repeats the first and closes the band.
  EXPECT_THAT(detectedBand.points,
              ElementsAre(Point{994, 494}, Point{1000, 500}, Point{1000, -500}, Point{-1000, -500},
                          Point{-994, -494}, Point{994, -494}, Point{994, 494}));
  // Compared byte for byte, so a field left changed by the shading would show even if no line here
  // names it.
  EXPECT_EQ(std::memcmp(&fill, &fillBefore, sizeof fill), 0);
  EXPECT_EQ(std::memcmp(&border, &borderBefore, sizeof border), 0);

  // Sunken: the box 35 percent darker, the band 15.
  device.calls.clear();
  draw(kBox, 0, KX_FRAME_SUNKEN);
  // The shadow's call is still at index 0 here, so the box is at 1 and the band at 2.
  EXPECT_EQ(drawn()[1].area.color.red, 26000);
  EXPECT_EQ(drawn()[2].area.color.red, 34000);
}

TEST_F(FancyBoxTest, ANarrowRectangleCollapsesItsInnerRectangle) {
  // The box is 10 wide, so insets of 6 would put the left edge at 1 and the right one at -1, past
  // each other. Both are expected at the middle, 0, while the height, with room to spare, keeps
  // its insets.
  draw({-5, 500, 5, -500}, 0, KX_FRAME_RAISED);
  const auto band = device.callsTo("drawPolygon")[0];
  EXPECT_EQ(band.points[0], (Point{0, 494}));
  EXPECT_EQ(band.points[4], (Point{0, -494}));
}

// The inner margins are scaled by the box's width, which may be 0.
TEST_F(FancyBoxTest, ABoxWithoutWidthGetsEveryFrameWithoutInnerMargins) {
  for (const int16_t outline : {KX_OUTLINE_ROUNDED, KX_OUTLINE_OCTAGON})
    for (const int16_t style : {KX_FRAME_DOUBLE, KX_FRAME_RAISED, KX_FRAME_SUNKEN})
      EXPECT_EQ(draw({0, 500, 0, -500}, outline, style), E00_OK) << outline << " " << style;
  EXPECT_FALSE(drawn().empty());
  using Band = Point* (*)(const DrawEnv*, uint16_t, const Rect*, uint16_t*);
  // Each band has two points more than the full outline of its shape in the bevelled test below:
  // 67 against 65, and 11 against 9.
  const std::pair<Band, uint16_t> bands[] = {{AllocateUpperLeftRoundedBevelRectPolygon, 67},
                                             {AllocateLowerRightRoundedBevelRectPolygon, 67},
                                             {AllocateUpperLeftOctagonPolygon, 11},
                                             {AllocateLowerRightOctagonPolygon, 11}};
  const Rect thin{0, 0, 0, 500};
  for (const auto& [band, points] : bands) {
    uint16_t count = 0;
    Point* outline = band(device.env(), 20, &thin, &count);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(count, points);
    // The caller owns the returned points and has to free them.
    _xFreePtr(outline, nullptr, 0);
  }
}

TEST_F(FancyBoxTest, BevelSettingsSetTheBandsOfStylesSevenAndEight) {
  // h = 200: the insets are 200 x 0.2 and 200 x 0.2 x 0.2, exchanged on a horizontal graph.
  const Box box{0, 400, 1000, 0};
  SetGraphType(graph, KX_TYPE_BARS, "Bars");
  draw(box, 0, KX_FRAME_BEVEL_RAISED);
  // The insets are 40 and 8. Here 40 comes off the right edge and 8 off the top: 1000 - 40 = 960
  // and 400 - 8 = 392.
  EXPECT_EQ(device.callsTo("drawPolygon")[0].points[0], (Point{960, 392}));
  device.calls.clear();
  SetGraphType(graph, KX_TYPE_H_BARS, "HBars");
  draw(box, 0, KX_FRAME_BEVEL_SUNKEN);
  // Exchanged: 1000 - 8 = 992 and 400 - 40 = 360.
  EXPECT_EQ(device.callsTo("drawPolygon")[0].points[0], (Point{992, 360}));
}

TEST_F(FancyBoxTest, BevelledOutlinesTintTheirBandsWithoutABorder) {
  draw(kBox, KX_OUTLINE_ROUNDED, KX_FRAME_RAISED);
  const auto calls = drawn();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].points.size(), 65u);
  for (const RecordedCall& call : calls) EXPECT_EQ(call.line.color.colorIndex, KX_COLOR_INDEX_NONE);
  EXPECT_EQ(calls[0].area.color.red, 40000);
  // 40000 + (65535 - 40000) / 2 is 52767.5, cut to 52767.
  EXPECT_EQ(calls[1].area.color.red, 52767);  // Half way to white.
  EXPECT_EQ(calls[2].area.color.red, 24000);  // 40 percent darker.
  EXPECT_EQ(fill.color.red, 40000);
  EXPECT_EQ(border.color.colorIndex, KX_COLOR_INDEX_BLACK);

  device.calls.clear();
  draw(kBox, KX_OUTLINE_OCTAGON, KX_FRAME_BEVEL_SUNKEN);
  ASSERT_EQ(drawn().size(), 3u);
  EXPECT_EQ(drawn()[0].points.size(), 9u);
  // Sunken exchanges the two tints: the first band is now the darker one.
  EXPECT_EQ(drawn()[1].area.color.red, 24000);
  EXPECT_EQ(drawn()[2].area.color.red, 52767);
}

TEST_F(FancyBoxTest, ADoubleOutlineTooSmallForASecondOneDrawsOne) {
  draw(kBox, KX_OUTLINE_OCTAGON, KX_FRAME_DOUBLE);
  EXPECT_EQ(drawn().size(), 2u);
  device.calls.clear();
  // The box measures 10 each way, less than the 12 that an inset of 6 on both sides takes.
  draw({0, 5, 10, -5}, KX_OUTLINE_ROUNDED, KX_FRAME_DOUBLE);
  EXPECT_EQ(detected(), (Slots{{"drawPolygon", 6}}));
}

TEST_F(FancyBoxTest, SchemeColoursAreResolvedAndTheRestIsGivenBack) {
  ColorInst scheme[KX_COLOR_SCHEME_SIZE]{};
  scheme[3].red = 777;
  // The env keeps a pointer to this local array, so it may be drawn with only inside this test.
  device.env()->colorScheme = scheme;
  fill.color.colorIndex = KX_COLOR_INDEX_SCHEME + 3;
  draw(kBox, 0, KX_FRAME_DOUBLE);
  // The resolved channel stays in the caller's fill, while the index still names the scheme's
  // entry.
  EXPECT_EQ(fill.color.red, 777);
  EXPECT_EQ(fill.color.colorIndex, KX_COLOR_INDEX_SCHEME + 3);
  // The inner rectangle is drawn unfilled.
  EXPECT_EQ(drawn()[1].area.color.colorIndex, KX_COLOR_INDEX_NONE);
}

TEST_F(FancyBoxTest, OnlyFramesWithABandInsetTheirText) {
  const FancyBoxInfo frames[] = {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {0, 4}, {2, 5}, {0, 6}, {0, 7}, {1, 8}};
  for (const FancyBoxInfo& frame : frames) {
    Box inner{};
    EXPECT_EQ(InsetForFancyBox(device.env(), &kBox, &inner, &frame), E00_OK);
    // The outline plays no part: {1, 3} keeps the whole box, {1, 8} is inset.
    const bool insets = frame.style == 2 || frame.style == 4 || frame.style == 5 || frame.style >= 7;
    const Box expected = insets ? Box{-994, 494, 994, -494} : kBox;
    EXPECT_EQ(std::memcmp(&inner, &expected, sizeof inner), 0) << frame.style;
  }
}

TEST(ColorShading, DarkensLightensAndRestoresExactly) {
  struct Case {
    int16_t percent;
    RGB16 from, to;
    uint16_t state, index;
  };
  // Fractions are cut off: half of 101 gives 50. A negative percentage goes towards white: 200 +
  // (65535 - 200) / 2 gives 32867. Zero leaves channels and index alone but still changes the
  // state, which the restore has to undo.
  const Case cases[] = {
      {50, {200, 101, 0}, {100, 50, 0}, KX_SHADE_APPLIED, KX_COLOR_INDEX_COMPUTED},
      {-50, {200, 101, 0}, {32867, 32818, 32767}, KX_SHADE_APPLIED, KX_COLOR_INDEX_COMPUTED},
      {0, {200, 101, 0}, {200, 101, 0}, KX_SHADE_LOCKED, KX_COLOR_INDEX_DIRECT},
  };
  for (const Case& c : cases) {
    ColorInst color{KX_COLOR_PLAIN, nullptr,      KX_SHADE_NONE, KX_COLOR_INDEX_DIRECT,
                    c.from.red,     c.from.green, c.from.blue,   255};
    const ColorInst before = color;
    DarkenSave save;
    DarkenColor(nullptr, &color, c.percent, &save);
    EXPECT_EQ(color.red, c.to.red) << c.percent;
    EXPECT_EQ(color.green, c.to.green) << c.percent;
    EXPECT_EQ(color.blue, c.to.blue) << c.percent;
    EXPECT_EQ(color.shadeState, c.state);
    EXPECT_EQ(color.colorIndex, c.index);
    // The old channels must come from the save, since they can't be worked back from the shade: 50
    // doubled is 100, not 101.
    RestoreDarkenColors(nullptr, &color, &save);
    EXPECT_EQ(std::memcmp(&color, &before, sizeof color), 0);
  }
  // A colour with the index for none has nothing to shade, so even its unused channels stay at
  // 200.
  ColorInst none{KX_COLOR_PLAIN, nullptr, KX_SHADE_NONE, KX_COLOR_INDEX_NONE, 200, 200, 200, 255};
  DarkenSave save;
  DarkenColor(nullptr, &none, 50, &save);
  EXPECT_EQ(none.red, 200);
  EXPECT_EQ(none.colorIndex, KX_COLOR_INDEX_NONE);
}

}  // namespace
}  // namespace kx::test
