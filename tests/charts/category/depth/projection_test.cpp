// The shear of the depth look, face tests, extents, the order of extruded bars and the point projections.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "data/chart_data.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"

namespace kx {
namespace {

using testing::GraphHandle;

GraphHandle newGraph() {
  InitVirtual();
  return GraphHandle(AllocGraphPtr());
}

Point16 shearAfter(Graph& graph, int16_t flag, int16_t angle, int16_t percent) {
  // Each setter recomputes the shear from the three settings.
  SetGraphAttr(&graph, 1, 1, -3, -3, KX_ATTR_DEPTH_ANGLE, &angle);
  SetGraphAttr(&graph, 1, 1, -3, -3, KX_ATTR_DEPTH_PERCENT, &percent);
  SetGraphAttr(&graph, 1, 1, -3, -3, KX_ATTR_DEPTH_LOOK, &flag);
  return graph.look.depth.ptDepthOffset;
}

TEST(DepthShear, FollowsTheFlagTheAngleAndThePercent) {
  struct Case {
    int16_t flag, angle, percent, dx, dy;
  };
  const Case cases[] = {
      {1, 45, 100, 724, 724},    {1, 0, 100, 1023, 0},     {1, 90, 100, 0, 1023}, {1, 180, 100, -1023, 0},
      {1, 270, 100, 0, -1023},   {1, -45, 100, 724, -724}, {1, 30, 50, 443, 255}, {1, 45, 200, 1448, 1448},
      {1, 45, -100, -724, -724}, {0, 45, 100, 0, 0},       {0, 30, 200, 0, 0},    {1, 45, 0, 0, 0},
      {2, 45, 100, 724, 724},  // Any nonzero flag is the depth look.
  };
  GraphHandle graph = newGraph();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::array{c.flag, c.angle, c.percent}));
    const Point16 shear = shearAfter(*graph, c.flag, c.angle, c.percent);
    EXPECT_EQ(shear.x, c.dx);
    EXPECT_EQ(shear.y, c.dy);
  }
  // The setter's answer is always 0, and a null graph is no failure.
  EXPECT_EQ(SetIMShear(graph.get(), 0), 0);
  EXPECT_EQ(SetIMShear(nullptr, 0), 0);
}

TEST(FaceTests, ClockwiseOrCollinearFacesAreVisible) {
  struct Case {
    std::array<Point2D, 3> corners;
    uint16_t visible;
  };
  const Case cases[] = {
      {{{{0, 0}, {0, 10}, {10, 10}}}, 1},
      {{{{0, 0}, {10, 10}, {0, 10}}}, 0},
      {{{{5, 5}, {5, 5}, {10, 10}}}, 0},  // The first two corners coincide.
      {{{{0, 0}, {5, 5}, {10, 10}}}, 1},  // On one line.
      {{{{0, 0}, {10, 0}, {10, -10}}}, 1},
      {{{{0, 0}, {10, 0}, {10, 10}}}, 0},
      // Near the ends of the range the products pass 32 bits.
      {{{{-32766, -32766}, {-32766, 32766}, {32766, 32766}}}, 1},
      {{{{-32766, -32766}, {32766, 32766}, {-32766, 32766}}}, 0},
  };
  for (const Case& c : cases) {
    std::array<Point3D16, 3> in3;
    for (size_t i = 0; i < 3; ++i) in3[i] = {c.corners[i].x, c.corners[i].y, 7};
    EXPECT_EQ(FaceVisible(c.corners.data()), c.visible);
    EXPECT_EQ(FaceVisible3D(in3.data()), c.visible);
  }
}

TEST(FaceTests, ExtentsOfPointsAndOfNone) {
  const Point3D16 points[] = {{3, -4, 0}, {-7, 9, 100}, {5, 2, -100}};
  int16_t minX, maxX, maxY, minY;
  GetExtents(points, 3, &minX, &maxX, &maxY, &minY);
  EXPECT_EQ((std::array{minX, maxX, maxY, minY}), (std::array<int16_t, 4>{-7, 5, 9, -4}));
  GetExtents(points, 0, &minX, &maxX, &maxY, &minY);
  EXPECT_EQ((std::array{minX, maxX, maxY, minY}), (std::array<int16_t, 4>{32767, -32768, -32768, 32767}));
}

// A bar of the given front face, extruded by the shear.
struct Bar {
  std::array<Point3D16, 8> corners;
  DepthBarRec record;

  Bar(int16_t left, int16_t bottom, int16_t right, int16_t top, Point16 shear, int16_t id) {
    corners = {Point3D16{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
    for (int i = 0; i < 4; ++i)
      corners[4 + i] = {int16_t(corners[i].x + shear.x), int16_t(corners[i].y + shear.y), 0};
    record = {corners.data(), id, 0, 0, 0, 0, 0, id};
    GetExtents(corners.data(), 8, &record.minX, &record.maxX, &record.maxY, &record.minY);
  }
};

TEST(BarOrder, BarsFurtherAlongTheDepthComeLater) {
  GraphHandle graph = newGraph();
  const Point16 shear = shearAfter(*graph, 1, 45, 100);  // (724, 724): up and to the right.
  Bar low(0, 0, 1000, 1000, shear, 0);
  Bar right(1200, 0, 2200, 1000, shear, 1);   // Its front covers the first bar's extrusion.
  Bar above(0, 1200, 1000, 2200, shear, 2);   // Likewise, from above.
  Bar far(5000, 5000, 6000, 6000, shear, 3);  // Apart from all others.
  Bar empty(500, 500, 500, 500, {0, 0}, 4);   // No extent at all.
  EXPECT_EQ(BarConflictIM(graph.get(), &right.record, &low.record), 1);
  EXPECT_EQ(BarConflictIM(graph.get(), &low.record, &right.record), 0);
  EXPECT_EQ(BarConflictIM(graph.get(), &above.record, &low.record), 1);
  EXPECT_EQ(BarConflictIM(graph.get(), &low.record, &above.record), 0);
  EXPECT_EQ(BarConflictIM(graph.get(), &low.record, &low.record), 0);
  EXPECT_EQ(BarConflictIM(graph.get(), &far.record, &low.record), 0);
  EXPECT_EQ(BarConflictIM(graph.get(), &empty.record, &low.record), 0);

  // Bars given back to front come out in the order they must be drawn, records whole.
  std::vector<DepthBarRec> bars = {right.record, above.record, low.record, far.record};
  for (int32_t k = 0; k < 4; ++k) CheckOrder(graph.get(), bars.data(), 4, k);
  std::vector<int16_t> order;
  for (const DepthBarRec& bar : bars) order.push_back(bar.sequence);
  EXPECT_EQ(order, (std::vector<int16_t>{0, 2, 1, 3}));  // The lowest first; the others do not meet.
  EXPECT_EQ(bars[0].corners, low.corners.data());
  EXPECT_EQ(bars[0].group, 0);
  std::vector<DepthBarRec> last = bars;
  CheckOrder(graph.get(), bars.data(), 4, 3);  // The last position compares the last bar with itself.
  EXPECT_EQ(bars[3].sequence, last[3].sequence);
  CheckOrder(graph.get(), bars.data(), 4, 4);  // Past the end: nothing.
  CheckOrder(graph.get(), nullptr, 4, 0);
}

TEST(PointProjection, ProjectsTowardsTheEyeAndKeepsPointsLevelWithIt) {
  // X = 150, Z = 0: x = 100 + (1000 - 500) * 150 / 1000 = 175.
  std::array<Point3D16, 3> points = {Point3D16{200, 100, 0}, {200, 300, 200}, {150, 150, 666}};
  ProjectPointArray(points.data(), 3, 100, 100, 1000, 500);
  EXPECT_EQ(points[0].x, 175);
  EXPECT_EQ(points[0].y, 100);
  // Z = 300: x = 100 + 500 * 150 / 700 = 207, y = 100 + 500 * 300 / 700 = 314.
  EXPECT_EQ(points[1].x, 207);
  EXPECT_EQ(points[1].y, 314);
  EXPECT_EQ(points[1].z, 200);
  // 666 * 3 / 2 = 999: divides by 1, far off the range, and stops at its end.
  EXPECT_EQ(points[2].x, 32767);
  std::array<Point3D16, 1> level = {Point3D16{50, -60, 0}};
  ProjectPointArray(level.data(), 1, 0, 0, 0, 10);  // Eye distance 0 with z 0: no image.
  EXPECT_EQ(level[0].x, 50);
  EXPECT_EQ(level[0].y, -60);
}

TEST(PointProjection, RotationsTurnAboutEachAxis) {
  struct Case {
    void (*rotate)(Point3D16*, int32_t, int16_t);
    int16_t degrees;
    Point3D16 in, out;
  };
  const Case cases[] = {
      {RotatePointArrayZ, 90, {1000, 0, 5}, {0, 1000, 5}},
      {RotatePointArrayZ, 30, {1000, 0, 0}, {866, 499, 0}},  // 500 less a rounding error, truncated.
      {RotatePointArrayX, 90, {5, 1000, 0}, {5, 0, 1000}},
      {RotatePointArrayY, 90, {1000, 5, 0}, {0, 5, -1000}},
      {RotatePointArrayY, 90, {0, 5, 1000}, {1000, 5, 0}},
  };
  for (const Case& c : cases) {
    Point3D16 p = c.in;
    c.rotate(&p, 1, c.degrees);
    EXPECT_EQ(p.x, c.out.x);
    EXPECT_EQ(p.y, c.out.y);
    EXPECT_EQ(p.z, c.out.z);
  }
}

TEST(Shading, PercentsBeyondAHundredStopAtBlackAndWhite) {
  ColorInst color{.kind = KX_COLOR_PLAIN,
                  .colorIndex = KX_COLOR_INDEX_DIRECT,
                  .red = 200,
                  .green = 101,
                  .blue = 60000,
                  .opacity = 255};
  DarkenSave save;
  for (int16_t percent : {int16_t{100}, int16_t{250}, int16_t{32767}}) {
    DarkenColor(nullptr, &color, percent, &save);
    EXPECT_EQ(color.red + color.green + color.blue, 0);
    RestoreDarkenColors(nullptr, &color, &save);
  }
  for (int16_t percent : {int16_t{-100}, int16_t{-250}, int16_t{-32768}}) {
    DarkenColor(nullptr, &color, percent, &save);
    EXPECT_EQ(color.red, 65535);
    EXPECT_EQ(color.blue, 65535);
    RestoreDarkenColors(nullptr, &color, &save);
  }
  EXPECT_EQ(color.red, 200);
  EXPECT_EQ(color.green, 101);
}

// A scheme colour is shaded from the scheme's entry; of the effects only a first two-colour gradient follows.
TEST(Shading, SchemeColoursAndAFirstGradientAreShadedToo) {
  GraphHandle graph = newGraph();
  graph->aColorScheme[3].red = 1000, graph->aColorScheme[3].green = 2000, graph->aColorScheme[3].blue = 3000;
  EffectBlock block{};
  ColorInst color{.kind = KX_COLOR_EFFECT,
                  .effect = &block,
                  .shadeState = KX_SHADE_NONE,
                  .colorIndex = 1003,
                  .red = 50000,
                  .green = 50000,
                  .blue = 50000,
                  .opacity = 255};
  for (const bool first : {true, false}) {
    block = {};
    block.entryCount = 2;
    EffectEntry& gradient = block.entries[first ? 0 : 1];
    gradient.kind = KX_EFFECT_ANGLED_GRADIENT;
    gradient.settings.angled.from = {400, 600, 800};
    gradient.settings.angled.to = {65535, 0, 65535};
    const ColorInst before = color;
    DarkenSave save;
    DarkenColor(graph.get(), &color, 50, &save);
    EXPECT_EQ((std::array{color.red, color.green, color.blue}), (std::array<uint16_t, 3>{500, 1000, 1500}));
    EXPECT_EQ(color.colorIndex, KX_COLOR_INDEX_COMPUTED);
    EXPECT_EQ(color.shadeState, KX_SHADE_APPLIED);
    const AngledGradient& shaded = gradient.settings.angled;
    EXPECT_EQ(shaded.from.red, first ? 200 : 400) << first;
    EXPECT_EQ(shaded.to.blue, first ? 32767 : 65535) << first;
    RestoreDarkenColors(graph.get(), &color, &save);
    EXPECT_EQ(std::memcmp(&color, &before, sizeof color), 0);
    EXPECT_EQ(shaded.from.red, 400);
    EXPECT_EQ(shaded.to.blue, 65535);
  }
}

}  // namespace
}  // namespace kx
