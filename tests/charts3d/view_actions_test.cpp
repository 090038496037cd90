// The interactive view actions and the range check that undoes a step.
#include <gtest/gtest.h>

#include <cstring>

#include "charts3d/view3d_fixture.h"

namespace kx {
namespace {

using test::presetGraph;

// Sends numeric action codes and amounts to Customize3DView on preset graphs and checks the
// matrix, cube, walls, eye and screen offset that result. Codes 26 and 29 choose the axes for
// later turns and moves, and that choice outlasts the graph, so a test that selects 29 must return
// to 26 before it ends. Turns are compared within a tolerance, while steps that must be refused or
// undone are compared bit for bit.
void expectMatrixNear(const double (&a)[4][3], const double (&b)[4][3], double tolerance) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(a[i][j], b[i][j], tolerance) << i << "," << j;
}

// Both parameters are references to whole arrays, so sizeof covers all twelve doubles. Comparing
// bytes is stricter than comparing values: 0.0 and -0.0 count as different.
bool sameMatrix(const double (&a)[4][3], const double (&b)[4][3]) { return std::memcmp(a, b, sizeof a) == 0; }

// The amount counts half degrees, so 180 is a quarter turn and four of them make 720 half degrees,
// a full circle.
TEST(ViewActions, FourQuarterTurnsBringThePresetBack) {
  for (const int16_t preset : {0, 1})
    for (const uint16_t mode : {26, 29})
      for (const uint16_t action : {0, 1, 2, 3, 4, 5}) {
        auto graph = presetGraph(preset);
        Customize3DView(graph.get(), mode, 0);
        double before[4][3];
        std::memcpy(before, graph->look.view3D.mView, sizeof before);
        for (int i = 0; i < 4; ++i) Customize3DView(graph.get(), action, 180);
        expectMatrixNear(graph->look.view3D.mView, before, 1e-9);
        // Without this fifth turn, an action that did nothing would pass the check above.
        Customize3DView(graph.get(), action, 180);
        EXPECT_FALSE(sameMatrix(graph->look.view3D.mView, before)) << "a quarter turn changes the view";
      }
  Customize3DView(nullptr, 26, 0);  // back to the model axes for the other tests
}

TEST(ViewActions, TurnsAboutViewAxesKeepTheTranslation) {
  auto graph = presetGraph(0);
  Customize3DView(graph.get(), 29, 0);
  const View3D& v = graph->look.view3D;
  // The reference v follows the live view, so the old numbers must be copied before the turn.
  const double t[3] = {v.mView[3][0], v.mView[3][1], v.mView[3][2]};
  const double row0x = v.mView[0][0], row0z = v.mView[0][2];
  Customize3DView(graph.get(), 1, 2);  // about y by +1 degree
  EXPECT_NEAR(v.mView[3][0], t[0], 1e-9);
  EXPECT_NEAR(v.mView[3][1], t[1], 1e-9);
  EXPECT_NEAR(v.mView[3][2], t[2], 1e-9);
  // A turn about the view's y axis mixes x and z within each matrix row: x' = x·c - z·s and z' =
  // x·s + z·c, here for one degree in radians.
  const double c = std::cos(0.017453292519943295), s = std::sin(0.017453292519943295);
  EXPECT_NEAR(v.mView[0][0], row0x * c - row0z * s, 1e-12);
  EXPECT_NEAR(v.mView[0][2], row0x * s + row0z * c, 1e-12);
  Customize3DView(graph.get(), 26, 0);
}

struct SizeCase {
  uint16_t action;
  int16_t amount;
  Point3D cube, wall;  // expected
};

// One unit of amount is 16 on the cube and 8 on a wall. Action 15 by 10 gives 8000 + 160 = 8160,
// and action 21 by 500 would give 500 + 4000 = 4500. The cube step is kept in 16 bits: 3000 · 16 =
// 48000, and -48000 + 65536 = 17536.
TEST(ViewActions, ResizesOfCubeAndWalls) {
  // Preset 0: cube (8000, 5424, 8000), walls (500, 724, 600).
  const SizeCase cases[] = {
      {12, 3000, {8000 + 17536, 5424, 8000}, {500, 724, 600}},  // -48000 wraps to +17536
      {15, 10, {8160, 5424, 8000}, {500, 724, 600}},
      {13, 4, {8000, 5360, 8000}, {500, 724, 600}},
      {14, 463, {8000, 5424, 8000}, {500, 724, 600}},  // 8000 - 7408 = 592 would be thinner than the wall
      {18, 125, {8000, 5424, 8000}, {0, 724, 600}},    // below 0: the wall goes, the cube stays
      {23, 10, {8000, 5424, 8080}, {500, 724, 680}},   // the plot keeps its depth
      {21, 500, {8000, 5424, 8000}, {500, 724, 600}},  // 4500 is too thick
  };
  for (const SizeCase& c : cases) {
    auto graph = presetGraph(0);
    Customize3DView(graph.get(), 35, 0);  // unturned and unscaled, so that a large cube stays in range
    Customize3DView(graph.get(), c.action, c.amount);
    const View3D& v = graph->look.view3D;
    EXPECT_EQ(v.szCube.x, c.cube.x) << c.action;
    EXPECT_EQ(v.szCube.y, c.cube.y) << c.action;
    EXPECT_EQ(v.szCube.z, c.cube.z) << c.action;
    EXPECT_EQ(v.szWall.x, c.wall.x) << c.action;
    EXPECT_EQ(v.szWall.y, c.wall.y) << c.action;
    EXPECT_EQ(v.szWall.z, c.wall.z) << c.action;
  }
}

TEST(ViewActions, EyeDistanceStopsAtItsLimitsAndTakesTheTranslationWithIt) {
  auto graph = presetGraph(0);  // eye z -60680
  View3D& v = graph->look.view3D;
  const double z = v.mView[3][2];
  Customize3DView(graph.get(), 31, 100);
  EXPECT_EQ(v.ptEye.z, -65535);
  EXPECT_DOUBLE_EQ(v.mView[3][2], z * -65535.0 / -60680);
  Customize3DView(graph.get(), 34, 1000);
  EXPECT_EQ(v.ptEye.z, -23169);
  // The first graph already sits at a limit, so the plain step needs a new one. Amount 1 divides
  // by 1.04: -60680 / 1.04 is about -58346.15, cut to -58346.
  auto mid = presetGraph(0);
  Customize3DView(mid.get(), 34, 1);
  EXPECT_EQ(mid->look.view3D.ptEye.z, int32_t(-60680 * (1 / 1.04)));
}

TEST(ViewActions, PansZoomsMovesAndTheReset) {
  auto graph = presetGraph(0);
  View3D& v = graph->look.view3D;
  Customize3DView(graph.get(), 24, 10);
  Customize3DView(graph.get(), 28, 3);
  EXPECT_EQ(v.ptScreenOffset.x, 400 - 80);
  EXPECT_EQ(v.ptScreenOffset.y, 588 + 24);
  // Taken before the zoom, which scales the upper rows by 1 + 10 · 0.008 = 1.08 and leaves the
  // translation row alone.
  const double x = v.mView[0][0], t = v.mView[3][0];
  Customize3DView(graph.get(), 30, 10);
  EXPECT_DOUBLE_EQ(v.mView[0][0], x * 1.08);
  EXPECT_EQ(v.mView[3][0], t);
  Customize3DView(graph.get(), 29, 0);
  Customize3DView(graph.get(), 9, 5);
  EXPECT_EQ(v.mView[3][0], t + 80);
  Customize3DView(graph.get(), 26, 0);
  Customize3DView(graph.get(), 35, 0);
  EXPECT_EQ(v.mView[0][0], 1.0);
  EXPECT_EQ(v.mView[2][1], 0.0);
  EXPECT_EQ(v.mView[3][0], t + 80) << "the cube stays where it was on the screen";
}

// The amount -125 made action 30 zero the matrix and action 33 divide by zero.
TEST(ViewActions, ScalesOfZeroOrInfinityAndUnknownCodesChangeNothing) {
  for (const auto& [action, amount] :
       {std::pair<uint16_t, int16_t>{30, -125}, {33, -125}, {32, 50}, {36, 1}, {uint16_t(-1), 1}}) {
    auto graph = presetGraph(0);
    double before[4][3];
    std::memcpy(before, graph->look.view3D.mView, sizeof before);
    // The parameter is unsigned, so -125 travels as 65411.
    Customize3DView(graph.get(), action, static_cast<uint16_t>(amount));
    EXPECT_TRUE(sameMatrix(graph->look.view3D.mView, before)) << action;
  }
}

TEST(ViewActions, AStepOutOfRangeIsUndoneExactly) {
  auto graph = presetGraph(0);
  View3D& v = graph->look.view3D;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) v.mView[i][j] = i == j ? 8 : 0;
  // The start must be in range itself, or the refusals below would prove nothing about the step.
  ASSERT_EQ(CheckWireframe(graph.get()), 1);
  double before[4][3];
  std::memcpy(before, v.mView, sizeof before);
  const Point3D cube = v.szCube;
  Customize3DView(graph.get(), 30, 100);  // by 1.8, past the range
  EXPECT_TRUE(sameMatrix(v.mView, before));
  Customize3DView(graph.get(), 16, 1500);  // a cube 24000 high
  EXPECT_EQ(v.szCube.y, cube.y);
  // Whether this turn of 45 degrees is kept or undone, the view left behind must be in range.
  Customize3DView(graph.get(), 0, 90);
  EXPECT_EQ(CheckWireframe(graph.get()), 1);
}

}  // namespace
}  // namespace kx
