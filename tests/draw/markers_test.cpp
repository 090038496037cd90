// Markers of every shape, seen through a device that records its calls.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using ::testing::ElementsAreArray;

constexpr uint16_t kObject = 259;

// One device unit to a virtual unit.
struct UnitDevice : RecordingDevice {
  UnitDevice() {
    const Rect pixels{0, 0, 32766, 32766};
    DESetDestRect(env(), &pixels);
  }
};

class Markers : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CreateRisers(graph, 3), E00_OK); }

  KxResult draw(uint16_t shape, Box box = {1000, 3000, 2000, 2000}, int16_t series = 1) {
    device.calls.clear();
    return DrawMarker(device.env(), graph, nullptr, shape, &area, &line, &box, kObject, series, 4, nullptr,
                      0);
  }
  // The slots called, with the hidden ones marked.
  std::vector<std::string> slots() const {
    std::vector<std::string> out;
    for (const RecordedCall& c : device.calls) {
      if (c.detected || !c.slot.starts_with("draw")) continue;
      out.push_back(c.slot + (c.object == KX_OBJ_NONE ? "*" : ""));
    }
    return out;
  }

  UnitDevice device;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  AreaInst area = solidArea({1000, 20000, 40000});
  LineInst line = thinLine();
};

TEST_F(Markers, EveryShapeMakesTheCallsOfItsKind) {
  const std::vector<std::string> polygon{"drawPolygon"}, rect{"drawRect"}, ellipse{"drawEllipse"},
      line1{"drawLine"}, line2{"drawLine", "drawLine"}, fancy{"drawFancyBox"};
  const std::vector<std::string> rectPolygon{"drawRect", "drawPolygon"};
  const std::vector<std::string> rectLines{"drawRect", "drawLine", "drawLine"};
  struct Case {
    std::vector<uint16_t> shapes;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {{0, 1, 24}, rect},
      {{2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,   20,
        21, 22, 25, 26, 27, 28, 32, 33, 34, 35, 36, 37, 38, 39, 48, 58, 65535},
       polygon},
      {{4, 23}, ellipse},
      {{29}, {"drawLabel"}},
      {{30, 31}, rectPolygon},
      {{42, 43}, line1},
      {{44, 46}, line2},
      {{45, 47}, rectLines},
      {{50}, {"drawLine*", "drawLine*", "drawRect"}},
      {{51}, {"drawLine*", "drawEllipse"}},
      {{52}, {"drawPolygon", "drawLine*", "drawPolyline*"}},
      {{55}, {"drawRect*", "drawRect*"}},
      {{56}, {"drawPolygon*", "drawLine*"}},
      {{57}, {"drawPolyline*"}},
  };
  for (const Case& c : cases) {
    for (const uint16_t shape : c.shapes) {
      EXPECT_EQ(draw(shape), E00_OK) << shape;
      EXPECT_EQ(slots(), c.calls) << shape;
    }
  }
  // The fancy frames go through the fancy-box drawing, which draws at least one shape.
  for (const uint16_t shape : {40, 41, 49, 53, 54}) {
    EXPECT_EQ(draw(shape), E00_OK) << shape;
    EXPECT_FALSE(slots().empty()) << shape;
  }
}

// Vertices worked out by hand from the fractions of the box: cx + a hw, cy + b hh.
TEST_F(Markers, OutlinesStandWhereTheirFractionsPutThem) {
  struct Case {
    uint16_t shape;
    Box box;
    std::vector<Point> vertices;  // without the closing one
  };
  const Box square{0, 1200, 1200, 0};
  const Case cases[] = {
      {8, square, {{0, 0}, {600, 1200}, {1200, 0}}},
      {3,
       square,
       {{400, 1200},
        {800, 1200},
        {800, 800},
        {1200, 800},
        {1200, 400},
        {800, 400},
        {800, 0},
        {400, 0},
        {400, 400},
        {0, 400},
        {0, 800},
        {400, 800}}},
      {25, square, {{1200, 600}, {900, 0}, {300, 0}, {0, 600}, {300, 1200}, {900, 1200}}},
      // A lying bar in a tall box is as thick as a quarter of the half width on either side.
      {35, {0, 2400, 400, 0}, {{0, 1250}, {400, 1250}, {400, 1150}, {0, 1150}}},
      {37,
       {0, 200, 200, 0},
       {{5, 131},
        {83, 131},
        {100, 200},
        {117, 131},
        {195, 131},
        {127, 91},
        {159, 19},
        {100, 72},
        {41, 19},
        {73, 91}}},
  };
  for (const Case& c : cases) {
    draw(c.shape, c.box);
    const auto polygons = device.callsTo("drawPolygon");
    ASSERT_EQ(polygons.size(), 1u) << c.shape;
    const std::vector<Point>& drawn = polygons[0].points;
    ASSERT_EQ(drawn.size(), c.vertices.size() + 1) << c.shape;
    for (size_t i = 0; i < c.vertices.size(); ++i) {
      EXPECT_NEAR(drawn[i].x, c.vertices[i].x, 1) << c.shape << " vertex " << i;
      EXPECT_NEAR(drawn[i].y, c.vertices[i].y, 1) << c.shape << " vertex " << i;
    }
  }
}

TEST_F(Markers, PolygonsAreClosedAndStayInTheirBox) {
  for (uint16_t shape = 0; shape <= 57; ++shape) {
    if (shape == 5 || shape == 52 || shape >= 55) continue;  // the device diamond, the notch and the icons
    draw(shape);
    for (const RecordedCall& c : device.callsTo("drawPolygon")) {
      ASSERT_GE(c.points.size(), 4u) << shape;
      EXPECT_EQ(c.points.front(), c.points.back()) << shape;
      for (const Point& p : c.points) {
        EXPECT_TRUE(p.x >= 1000 && p.x <= 2000) << shape << " " << p;
        EXPECT_TRUE(p.y >= 2000 && p.y <= 3000) << shape << " " << p;
      }
    }
  }
}

TEST_F(Markers, UnknownShapesDrawThePlus) {
  draw(3);
  const auto plus = device.callsTo("drawPolygon").at(0).points;
  for (const uint16_t shape : {58, 999, 65535}) {
    draw(shape);
    EXPECT_THAT(device.callsTo("drawPolygon").at(0).points, ElementsAreArray(plus)) << shape;
  }
}

TEST_F(Markers, ShapeZeroIsAnInvisibleHitRectangle) {
  area.color.colorIndex = 7;
  draw(0);
  const auto rects = device.callsTo("drawRect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].area.color.colorIndex, KX_COLOR_INDEX_NONE);
  EXPECT_FALSE(rects[0].hasLine);
  EXPECT_EQ(area.color.colorIndex, 7);
}

TEST_F(Markers, TheDiamondAndTheSquareAreSquareOnTheDevice) {
  const Box wide{1000, 3000, 3000, 2000};
  draw(5, wide);
  const auto diamond = device.callsTo("drawPolygon").at(0).points;
  int32_t minX = 99999, maxX = -99999, minY = 99999, maxY = -99999;
  for (const Point& p : diamond) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(maxX - minX, 2000, 2);
  EXPECT_NEAR(maxY - minY, 2000, 2);
  draw(24, wide);
  const auto square = device.callsTo("drawRect").at(0).points;
  EXPECT_NEAR(std::abs(square[1].x - square[0].x), 1000, 2);
  EXPECT_NEAR(std::abs(square[1].y - square[0].y), 1000, 2);
}

TEST_F(Markers, SquareMarkersAreSquareOnAWideDevice) {
  const Rect pixels{0, 0, 32766, 16383};  // a device unit is one virtual unit across and two upwards
  DESetDestRect(device.env(), &pixels);
  const Box box{1000, 3000, 3000, 1000};
  device.calls.clear();
  EXPECT_EQ(DrawMarkerSquare(device.env(), graph, 1, &area, &line, &box, kObject, 0, 0, nullptr, 0), E00_OK);
  const auto rects = device.callsTo("drawRect");
  ASSERT_EQ(rects.size(), 1u);
  const auto& corners = rects[0].points;
  EXPECT_NEAR(std::abs(corners[1].x - corners[0].x), 1000, 2);
  EXPECT_NEAR(std::abs(corners[1].y - corners[0].y), 1000, 2);
  // Centred in the given box.
  EXPECT_NEAR((corners[0].x + corners[1].x) / 2, 2000 + 16383, 2);
}

TEST_F(Markers, ABoxGivenBottomUpFlipsTheShape) {
  draw(8);
  const auto up = device.callsTo("drawPolygon").at(0).points;
  draw(8, {1000, 2000, 2000, 3000});
  const auto down = device.callsTo("drawPolygon").at(0).points;
  ASSERT_EQ(up.size(), down.size());
  for (size_t i = 0; i < up.size(); ++i) {
    EXPECT_EQ(up[i].x, down[i].x);
    EXPECT_NEAR(up[i].y + down[i].y, 2 * 2500, 1);
  }
}

TEST_F(Markers, TheCharacterMarkerShowsTheSeriesSymbolInItsFillColour) {
  device.measureTextInVirtualUnits(100, 250);
  EXPECT_EQ(draw(29, {1000, 3000, 2000, 2000}, 1), E00_OK);
  const auto labels = device.callsTo("drawLabel");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "A");
  EXPECT_EQ(labels[0].fontColor.blue, graph->look.series.apSeriesArea[1]->color.blue);
  EXPECT_EQ(labels[0].fontColor.kind, KX_COLOR_PLAIN);

  // Past the symbols the letter A; past the colours the font's own colour.
  graph->look.series.awSeriesSymbol.assign(1, 'Q');
  graph->look.series.apSeriesArea.resize(1);
  FontInst& font = *graph->look.series.records[2].font;
  font.color.red = 4321;
  EXPECT_EQ(draw(29, {1000, 3000, 2000, 2000}, 2), E00_OK);
  EXPECT_EQ(device.callsTo("drawLabel").at(0).text, "A");
  EXPECT_EQ(device.callsTo("drawLabel").at(0).fontColor.red, 4321);
  EXPECT_EQ(draw(29, {1000, 3000, 2000, 2000}, 0), E00_OK);
  EXPECT_EQ(device.callsTo("drawLabel").at(0).text, "Q");

  for (const int16_t series : {3, 40, -1}) {
    EXPECT_EQ(draw(29, {1000, 3000, 2000, 2000}, series), E00_RANGE_ERROR) << series;
    EXPECT_TRUE(device.calls.empty()) << series;
  }
}

TEST_F(Markers, IconsReachBeyondTheBoxAndAreNeverHit) {
  for (const uint16_t shape : {55, 56, 57}) {
    draw(shape);
    int32_t minX = 99999, maxX = -99999;
    for (const RecordedCall& c : device.calls) {
      EXPECT_EQ(c.object, KX_OBJ_NONE) << shape;
      for (Point p : c.points) {
        if (c.slot == "drawRect") dvPoint(device.env(), &p);  // rectangles reach the device in its units
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      }
    }
    EXPECT_LT(minX, 1000) << shape;
    EXPECT_GT(maxX, 2000) << shape;
  }
}

TEST_F(Markers, MissingLooksAreTheShadowLooks) {
  const Box box{1000, 3000, 2000, 2000};
  areaSlot(*graph, AreaSlot::shadow).color.green = 777;
  DrawMarker(device.env(), graph, nullptr, 1, nullptr, &line, &box, kObject, 0, 0, nullptr, 0);
  EXPECT_EQ(device.callsTo("drawRect").at(0).area.color.green, 777);
}

TEST_F(Markers, ExtrudedOutlinesPaintFarFacesFirst) {
  const Point16 square[] = {{0, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 100}};
  EXPECT_EQ(ExtrudeMarker(graph, device.env(), &area, &line, nullptr, 5, square, kObject, 0, 0, nullptr, 0, 1,
                          1, 0),
            E00_OK);
  EXPECT_TRUE(device.calls.empty());  // no depth look

  graph->look.depth.bDepthLook = 1;
  graph->look.depth.ptDepthOffset = {10, 10};
  EXPECT_EQ(ExtrudeMarker(graph, device.env(), &area, &line, nullptr, 1, square, kObject, 0, 0, nullptr, 0, 1,
                          1, 0),
            E00_OK);
  EXPECT_TRUE(device.calls.empty());  // one point has no edge

  // Each face's first corner: the faces away from the shear come first, read first along the axis of the
  // larger shear, x when both are as large.
  const Point left{0, 0}, top{0, 100}, right{100, 100}, bottom{100, 0};
  struct Case {
    Point16 shear;
    std::vector<Point> firsts;
  };
  const Case cases[] = {{{10, 10}, {left, bottom, top, right}},  {{-10, -10}, {right, top, bottom, left}},
                        {{-10, -5}, {right, top, bottom, left}}, {{-5, -10}, {top, right, left, bottom}},
                        {{-10, 5}, {right, bottom, top, left}},  {{-5, 10}, {bottom, right, left, top}},
                        {{10, -5}, {left, top, bottom, right}},  {{5, -10}, {top, left, right, bottom}},
                        {{10, 5}, {left, bottom, top, right}},   {{5, 10}, {bottom, left, right, top}},
                        {{-10, 0}, {right, top, bottom, left}},  {{10, 0}, {left, bottom, top, right}},
                        {{0, -10}, {top, left, right, bottom}},  {{0, 10}, {bottom, left, right, top}}};
  const uint16_t red = area.color.red;
  for (const Case& c : cases) {
    graph->look.depth.ptDepthOffset = c.shear;
    device.calls.clear();
    EXPECT_EQ(ExtrudeMarker(graph, device.env(), &area, &line, nullptr, 5, square, kObject, 0, 0, nullptr, 0,
                            1, 1, 0),
              E00_OK);
    const auto faces = device.callsTo("drawPolygon");
    ASSERT_EQ(faces.size(), 4u);
    for (size_t i = 0; i < faces.size(); ++i) {
      EXPECT_EQ(faces[i].points[0], c.firsts[i]) << i;
      EXPECT_EQ(faces[i].points[2].x - faces[i].points[1].x, c.shear.x) << i;
      EXPECT_EQ(faces[i].object, KX_OBJ_NONE);
      EXPECT_LT(faces[i].area.color.red, red);
    }
  }
  EXPECT_EQ(area.color.red, red);

  device.calls.clear();
  ExtrudeMarker(graph, device.env(), &area, &line, nullptr, 5, square, kObject, 2, 0, nullptr, 0, 1, 1, 1);
  const auto numbered = device.callsTo("drawPolygon");
  ASSERT_EQ(numbered.size(), 4u);
  for (size_t i = 0; i < numbered.size(); ++i) {
    EXPECT_EQ(numbered[i].object, kObject);
    EXPECT_EQ(numbered[i].group, static_cast<int16_t>(i));
    EXPECT_EQ(numbered[i].area.color.red, red);
  }
}

TEST_F(Markers, SymbolFontsAreFittedOnlyWhenTheMarginsAskForIt) {
  FontInst font = *graph->look.series.records[0].font;
  font.hAlign = font.vAlign = KX_TEXT_LEFT;
  const int16_t size = font.size;
  const MarginRecord off{0, 10, 10, 10, 10};
  EXPECT_EQ(SizeSymbolFont(device.env(), graph, &font, &off, 2000), E00_OK);
  EXPECT_EQ(font.size, size);
  EXPECT_EQ(font.hAlign, KX_TEXT_LEFT);

  const MarginRecord on{1, 10, 10, 10, 10};
  EXPECT_EQ(SizeSymbolFont(device.env(), graph, &font, &on, 2000), E00_OK);
  EXPECT_NE(font.size, size);
  EXPECT_EQ(font.hAlign, KX_TEXT_CENTER);
  EXPECT_EQ(font.vAlign, KX_TEXT_MIDDLE);
}

TEST(MarkerCorners, OrderCornersGivesLeftTopAndRightBottom) {
  int16_t x1 = 10, y1 = -5, x2 = -10, y2 = 5;
  OrderCorners(&x1, &y1, &x2, &y2);
  EXPECT_EQ((std::vector<int16_t>{x1, y1, x2, y2}), (std::vector<int16_t>{-10, 5, 10, -5}));
}

}  // namespace
}  // namespace kx::test
