// The way of drawing calls to the two tables of a device, and the effects that the front-end adds.
#include <gmock/gmock.h>

#include "kxsdk/drawing.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests share this pen. Width 3 is the one field it sets, so a test that needs another width
// or dash style has to pass it in the call.
const LineInst kLine{.width = 3};

// Both tables can answer a call, and the caller gets one result. With both modes on, detection
// runs first and answers 10, then drawing answers 20, and 20 is returned. Modes 0 and 4 select
// neither table, so nothing is recorded and the answer is 0, not an error.
TEST(FrontEnd, DrawModeChoosesTheTablesAndTheDrawAnswerWins) {
  struct Case {
    uint16_t mode;
    std::vector<std::string> slots;
    KxResult answer;
  };
  const Case cases[] = {
      {KX_MODE_DRAW, {"drawLine"}, 20},
      {KX_MODE_DETECT, {"detect:drawLine"}, 10},
      {KX_MODE_DRAW_AND_DETECT, {"detect:drawLine", "drawLine"}, 20},
      {0, {}, 0},
      {4, {}, 0},
  };
  for (const Case& c : cases) {
    RecordingDevice device(true);
    device.detectAnswer = 10;
    device.drawAnswer = 20;
    DESetDrawMode(device.env(), c.mode);
    EXPECT_EQ(DrawLine(device.env(), &kLine, 1, 2, 3, 4, 7, 1, 2, nullptr, 0), c.answer) << c.mode;
    EXPECT_EQ(device.slots(), c.slots) << c.mode;
  }
}

// Each shape has to appear twice in a row, first in the detect table and then in the draw table. A
// new shape in the front-end needs its own call and its own pair of names here.
TEST(FrontEnd, EveryFilledShapeReachesBothTables) {
  RecordingDevice device(true);
  DrawEnv* env = device.env();
  const AreaInst area{};
  const Point16 triangle[] = {{0, 0}, {100, 0}, {0, 100}};
  const Rect pie{-100, 100, 100, -100};
  const Point from{100, 0}, to{0, 100};
  // The points of both elements stay at zero. The test looks at the slots reached, not at the
  // geometry.
  const PathElement path[] = {{.kind = KX_PATH_MOVE_TO}, {.kind = KX_PATH_LINE_TO}};
  DrawRect(env, &area, nullptr, 0, 0, 10, 10, 1, 0, 0, nullptr, 0);
  DrawEllipse(env, &area, nullptr, 0, 0, 10, 10, 1, 0, 0, nullptr, 0);
  DrawSlice(env, &area, nullptr, &pie, &from, &to, 100, 1, 0, 0, nullptr, 0);
  DrawPolygon(env, &area, nullptr, nullptr, 3, triangle, 1, 0, 0, nullptr, 0, 0);
  DrawPolyline(env, nullptr, &kLine, nullptr, 3, triangle, 1, 0, 0, nullptr, 0);
  DrawPath(env, &area, nullptr, 2, path, 1, 0, 0);
  EXPECT_THAT(device.slots(),
              ElementsAre("detect:drawRect", "drawRect", "detect:drawEllipse", "drawEllipse",
                          "detect:drawSlice", "drawSlice", "detect:drawPolygon", "drawPolygon",
                          "detect:drawPolyline", "drawPolyline", "detect:drawPath", "drawPath"));
}

// The two tables get different units for the same rectangle. For drawing, 0 lies in the middle of
// -16383 to 16383 and so becomes 320 of 640 and 240 of 480, with y turned to run downwards.
// Detection gets the corners as the caller gave them.
TEST(FrontEnd, RectanglesReachTheDetectTableInVirtualUnits) {
  RecordingDevice device(true);
  const Rect pixels{0, 0, 640, 480};
  DESetDestRect(device.env(), &pixels);
  DrawRect(device.env(), nullptr, &kLine, -16383, 16383, 0, 0, 1, 0, 0, nullptr, 0);
  ASSERT_EQ(device.calls.size(), 2u);
  EXPECT_EQ(device.calls[1].points, (std::vector<Point>{{0, 0}, {320, 240}}));
  EXPECT_EQ(device.calls[0].points, (std::vector<Point>{{-16383, 16383}, {0, 0}}));
}

// One virtual unit is about 0.02 pixels here: 100 lies at 321.95 across and 101 at 321.97. Plain
// conversion would give both corners the same pixel and the rectangle would vanish, so the second
// corner is moved on by one. Corners that were equal from the start stay equal.
TEST(FrontEnd, ThinRectanglesKeepAUnitOnTheDevice) {
  RecordingDevice device;
  const Rect pixels{0, 0, 640, 480};
  DESetDestRect(device.env(), &pixels);
  // 100 and 101 fall on the same column and row.
  DrawRect(device.env(), nullptr, &kLine, 100, 100, 101, 101, 1, 0, 0, nullptr, 0);
  DrawRect(device.env(), nullptr, &kLine, 100, 100, 100, 100, 1, 0, 0, nullptr, 0);
  const auto drawn = device.callsTo("drawRect");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].points[1].x - drawn[0].points[0].x, 1);
  EXPECT_EQ(drawn[0].points[1].y - drawn[0].points[0].y, 1);
  EXPECT_EQ(drawn[1].points[0], drawn[1].points[1]);
}

// An offset of 0 both ways means no shadow, even at full opacity. With one, the order is the
// shape's detection, the shadow through both tables, then the shape's drawing, so that the shape
// covers its shadow.
TEST(FrontEnd, ShadowComesFirstAndIsNeverDetected) {
  struct Case {
    int16_t dx, dy;
    std::vector<std::string> slots;
  };
  const Case cases[] = {
      {0, 0, {"detect:drawPolygon", "drawPolygon"}},
      {50, 0, {"detect:drawPolygon", "detect:drawPolygon", "drawPolygon", "drawPolygon"}},
  };
  for (const Case& c : cases) {
    RecordingDevice device(true);
    AreaInst area{};
    area.shadow = {.offsetX = c.dx, .offsetY = c.dy, .opacity = 255};
    const Point16 triangle[] = {{0, 0}, {100, 0}, {100, 100}};
    DrawPolygon(device.env(), &area, nullptr, nullptr, 3, triangle, 7, 0, 0, nullptr, 0, 1);
    EXPECT_EQ(device.slots(), c.slots) << c.dx;
    if (c.dx == 0) continue;
    // After the shape's detection, the shadow under KX_OBJ_NONE, which the detect device skips, then the
    // shape.
    for (const int i : {1, 2}) {
      const RecordedCall& shadow = device.calls[i];
      EXPECT_EQ(shadow.object, KX_OBJ_NONE);
      EXPECT_EQ(shadow.points, (std::vector<Point>{{50, 0}, {150, 0}, {150, 100}}));
      EXPECT_FALSE(shadow.hasLine);
    }
    // The last call is the shape itself, under the caller's object again.
    EXPECT_EQ(device.calls[3].object, 7);
  }
}

// Virtual y runs upwards, so an offset of 20 down takes 20 from y: (0, 0) goes to (30, -20).
// Polygon and line points reach the device in virtual units even with a destination set, while the
// rectangle here is already in pixels.
TEST(FrontEnd, ShadowOffsetsMoveRightAndDown) {
  RecordingDevice device;
  const Rect pixels{0, 0, 640, 480};
  DESetDestRect(device.env(), &pixels);
  const DropShadowInst shadow{.offsetX = 30, .offsetY = 20, .opacity = 255};
  const Point16 triangle[] = {{0, 0}, {100, 0}, {100, 100}};
  DrawPolygonShadow(device.env(), &shadow, 3, triangle);
  // For a device rectangle the offset itself is converted: 1000 units are 19.5 pixels across and
  // 14.6 down, rounded to 20 and 15. The corner (10, 10) therefore lands on (30, 25).
  const DropShadowInst wide{.offsetX = 1000, .offsetY = 1000, .opacity = 255};
  DrawRectDeviceShadow(device.env(), &wide, 10, 10, 20, 20);
  DrawLineShadow(device.env(), &shadow, 0, 0, 100, 100, 5, 2);
  ASSERT_EQ(device.calls.size(), 3u);
  EXPECT_EQ(device.calls[0].points, (std::vector<Point>{{30, -20}, {130, -20}, {130, 80}}));
  EXPECT_EQ(device.calls[1].points, (std::vector<Point>{{30, 25}, {40, 35}}));
  // The line's shadow keeps the caller's width and dash style.
  const RecordedCall& line = device.calls[2];
  EXPECT_EQ(line.points, (std::vector<Point>{{30, -20}, {130, 80}}));
  EXPECT_EQ(line.line.width, 5);
  EXPECT_EQ(line.line.dashStyle, 2);
  EXPECT_EQ(line.object, KX_OBJ_NONE);
  // A null shadow and one without an offset are both answered with 0 and draw nothing, which the
  // unchanged count of three calls confirms.
  EXPECT_EQ(DrawPolygonShadow(device.env(), nullptr, 3, triangle), 0);
  const DropShadowInst none{.offsetX = 0, .offsetY = 0, .opacity = 255};
  EXPECT_EQ(DrawLineShadow(device.env(), &none, 0, 0, 100, 100, 5, 2), 0);
  EXPECT_EQ(device.calls.size(), 3u);
}

// The device is handed an area without a bevel kind, but the caller's own area must still say
// sphere afterwards. Otherwise a second draw with the same area would lose the effect.
TEST(FrontEnd, BevelKindIsTakenOffForTheDeviceAndKept) {
  RecordingDevice device;
  AreaInst area{};
  area.bevel = {.lightAngle = 0, .intensity = 50, .depth = 50, .kind = KX_BEVEL_SPHERE};
  const Point16 triangle[] = {{0, 0}, {100, 0}, {100, 100}};
  DrawPolygon(device.env(), &area, nullptr, nullptr, 3, triangle, 7, 0, 0, nullptr, 0, 1);
  ASSERT_FALSE(device.calls.empty());
  EXPECT_EQ(device.calls[0].area.bevel.kind, KX_BEVEL_NONE);
  EXPECT_EQ(area.bevel.kind, KX_BEVEL_SPHERE);
}

TEST(FrontEnd, DeviceWithoutProceduresAnswersItsDefaults) {
  DrawEnv* env = DevGen_AllocDevice(DevGen_GetEmptyProcs());
  DESetDrawMode(env, KX_MODE_DRAW);
  FontInst font{.size = 240};
  // The sizes start at 9, so the zeros below show that the front-end writes them itself when the
  // device has no procedure to do it.
  uint16_t width = 9, height = 9;
  int32_t textWidth = 9, textHeight = 9;
  EXPECT_EQ(SetFont(env, &font, 0, 0), 0);
  EXPECT_EQ(GetStringDimensions(env, &font, "abc", &width, &height), 0);
  EXPECT_EQ(Get2DTextSize(env, &font, "abc", 100, 0, &textWidth, &textHeight), 0);
  EXPECT_EQ(width + height + textWidth + textHeight, 0);
  EXPECT_EQ(GetFontMetricHeight(env) + GetFontMetricAscender(env) + GetFontMetricDescender(env), 0);
  // Unlike the calls around it, the path test answers with an error code, so a caller can tell a
  // missing procedure from a point that is off the path.
  EXPECT_EQ(IsPointOnPathDevice(env, nullptr, nullptr, {0, 0}, 0, nullptr, 0, 0, 0), E00_NOT_IMPLEMENTED);
  EXPECT_EQ(DrawLine(env, &kLine, 0, 0, 1, 1, 1, 0, 0, nullptr, 0), 0);
  DevGen_FreeDevice(env);
}

// A null device is reported before anything else can matter: SetFont gets a null font as well and
// still answers with the same code.
TEST(FrontEnd, NullDeviceAnswersNullArgument) {
  const Point16 point{};
  EXPECT_EQ(DrawLine(nullptr, &kLine, 0, 0, 1, 1, 1, 0, 0, nullptr, 0), E00_INVALID_NULL_ARG);
  EXPECT_EQ(DrawRect(nullptr, nullptr, &kLine, 0, 0, 1, 1, 1, 0, 0, nullptr, 0), E00_INVALID_NULL_ARG);
  EXPECT_EQ(DrawPolygon(nullptr, nullptr, &kLine, nullptr, 1, &point, 1, 0, 0, nullptr, 0, 0),
            E00_INVALID_NULL_ARG);
  EXPECT_EQ(SetFont(nullptr, nullptr, 0, 0), E00_INVALID_NULL_ARG);
}

// Both functions reach the same device slot, and the recorded number is the flag that tells them
// apart: 1 for the usual size, 0 for the exact one. Four letters of 5 units give the width of 20,
// on one line of 12.
TEST(FrontEnd, ExactSizeDiffersOnlyInTheLineBasedFlag) {
  RecordingDevice device;
  device.charWidth = 5;
  device.lineHeight = 12;
  const FontInst font{.size = 240};
  int32_t width = 0, height = 0;
  Get2DTextSize(device.env(), &font, "abcd", 100, 1, &width, &height);
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 12);
  Get2DTextExactSize(device.env(), &font, "abcd", 100, 1, &width, &height);
  const auto asked = device.callsTo("get2DTextSize");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].number, 1);
  EXPECT_EQ(asked[1].number, 0);
  // A null string has no width and is not an error.
  EXPECT_EQ(GetStringWidth(device.env(), &font, nullptr, 0), 0);
  EXPECT_EQ(GetStringHeight(device.env(), &font, "x"), 12);
}

// The text is 400 by 60 in a box of 1000 by 100. Centred, it leaves (1000 - 400) / 2 = 300 on
// either side and 20 above and below. KX_TEXT_TOP keeps the box's bottom edge and KX_TEXT_BOTTOM
// its top edge. An alignment of 7 matches no case and leaves the box as it was.
TEST(FrontEnd, FitRectangleToTextByAlignment) {
  struct Case {
    uint16_t hAlign, vAlign;
    Box expected;
  };
  const Case cases[] = {
      {KX_TEXT_CENTER, KX_TEXT_MIDDLE, {300, 80, 700, 20}},
      {KX_TEXT_LEFT, KX_TEXT_TOP, {0, 60, 400, 0}},
      {KX_TEXT_RIGHT, KX_TEXT_BOTTOM, {600, 100, 1000, 40}},
      {7, 7, {0, 100, 1000, 0}},
  };
  for (const Case& c : cases) {
    FontInst font{};
    font.hAlign = c.hAlign;
    font.vAlign = c.vAlign;
    Box box{0, 100, 1000, 0};
    FitRectangleToText(&font, &box, 400, 60);
    EXPECT_EQ(std::tie(box.left, box.top, box.right, box.bottom),
              std::tie(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom))
        << c.hAlign;
  }
}

// A pixel of this device is about 51 virtual units wide and 68 high, so a circle that looks round
// is not square in virtual units. The box is therefore converted back to pixels before its sides
// are compared. The shorter side decides: 52 gives a circle of 50.
TEST(FrontEnd, PerfectCircleIsSquareOnTheDevice) {
  RecordingDevice device;
  const Rect pixels{0, 0, 640, 480};
  DESetDestRect(device.env(), &pixels);
  Rect wide{100, 100, 202, 152};  // 102 by 52 device units.
  dvRect(device.env(), &wide);
  const Box circle = PerfectCircle(
      device.env(), {wrap16(wide.left), wrap16(wide.top), wrap16(wide.right), wrap16(wide.bottom)});
  Rect shown{circle.left, circle.top, circle.right, circle.bottom};
  vdRect(device.env(), &shown);
  EXPECT_EQ(shown.right - shown.left, 50);
  EXPECT_EQ(shown.bottom - shown.top, 50);
}

// These answers need no graph or device. GetRiserBounds also clears the rectangle when it has no
// graph, so the caller does not read old bounds.
TEST(FrontEnd, SmallAnswersOfTheFrontEnd) {
  EXPECT_EQ(GetParaHeight(nullptr, nullptr, nullptr, 0), 500);
  EXPECT_EQ(FancyBoxMarginFactor(KX_FRAME_RAISED), 0.79);
  EXPECT_EQ(FancyBoxMarginFactor(KX_FRAME_PLAIN), 0.45);
  Rect bounds{1, 2, 3, 4};
  EXPECT_EQ(GetRiserBounds(nullptr, 0, &bounds), 0);
  EXPECT_EQ(bounds.right, 0);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// On a bitmap device the effect is made of further polygons, hence more than one drawPolygon call
// for one shape. Drawing alone is switched on, and the kind in the caller's area has to survive
// here too.
TEST(FrontEnd, BitmapDevicesDrawDonutsAndSpheresOverThePlainShape) {
  for (const uint32_t kind : {uint32_t{KX_BEVEL_DONUT}, uint32_t{KX_BEVEL_SPHERE}}) {
    RecordingDevice device;
    device.env()->kind = DeviceKind::bitmap;
    device.drawAnswer = 0;
    AreaInst area{};
    area.bevel.kind = kind;
    const Point16 triangle[] = {{0, 0}, {100, 0}, {100, 100}};
    DESetDrawMode(device.env(), KX_MODE_DRAW);
    EXPECT_EQ(DrawPolygon(device.env(), &area, nullptr, nullptr, 3, triangle, 7, 0, 0, nullptr, 0, 1), 0);
    EXPECT_GT(device.callsTo("drawPolygon").size(), 1u) << kind;
    EXPECT_EQ(area.bevel.kind, kind);
  }
}

// The frame may add calls of its own, but the text must arrive whole in the last drawLabel, with
// the caller's box and series 3. It goes under KX_OBJ_NONE and not under the object passed in. The
// font's size must read 300 afterwards, and a null frame is refused.
TEST(FrontEnd, FancyBoxLabelIsOneTextNode) {
  RecordingDevice device(true);
  FontInst font{.size = 300};
  const Box box{0, 1000, 2000, 0};
  const FancyBoxInfo frame{KX_OUTLINE_ROUNDED, KX_FRAME_PLAIN};
  DrawFancyBoxLabel(device.env(), nullptr, &font, &box, "framed", wrap<uint16_t>(-70), 3, 4, nullptr, nullptr,
                    &frame);
  const auto labels = device.callsTo("drawLabel");
  ASSERT_FALSE(labels.empty());
  const RecordedCall& label = labels.back();
  EXPECT_EQ(label.object, KX_OBJ_NONE);
  EXPECT_EQ(label.series, 3);
  EXPECT_EQ(label.text, "framed");
  EXPECT_EQ(label.points, (std::vector<Point>{{0, 1000}, {2000, 0}}));
  EXPECT_EQ(font.size, 300);
  EXPECT_EQ(DrawFancyBoxLabel(device.env(), nullptr, &font, &box, "x", 1, 0, 0, nullptr, nullptr, nullptr),
            E00_INVALID_NULL_ARG);
}

}  // namespace
}  // namespace kx::test
