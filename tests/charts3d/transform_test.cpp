// The road from the cube to the screen: sines, the fixed-point transform against its double twin, the
// projection, the range check and the face test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "charts3d/auto_fit.h"
#include "charts3d/transform.h"
#include "charts3d/view3d_fixture.h"

namespace kx {
namespace {

using test::GraphHandle;
using test::handProjection;
using test::InScene;
using test::presetGraph;
using test::Screen;

TEST(DegreeSine, WholeDegreesAreExactAndOthersComeFromTheRuntime) {
  EXPECT_EQ(SinDegrees(450), 1.0);
  EXPECT_EQ(SinDegrees(90), 1.0);
  EXPECT_EQ(CosDegrees(-90), 0.0);
  EXPECT_EQ(CosDegrees(90), 0.0);
  EXPECT_EQ(CosDegrees(180), -1.0);
  EXPECT_EQ(SinDegrees(-30), -SinDegrees(30));
  EXPECT_EQ(SinDegrees(210), -SinDegrees(30));
  EXPECT_EQ(CosDegrees(300), SinDegrees(30));
  EXPECT_EQ(SinDegrees(30.5), std::sin(30.5 * 0.017453292519943295));
  EXPECT_EQ(CosDegrees(1e300), std::cos(1e300 * 0.017453292519943295));
}

TEST(Transform, PresetViewPutsEveryCornerWhereTheArithmeticDoes) {
  auto graph = presetGraph(0);
  InScene scene(*graph);
  const Screen floorCorner = handProjection(*graph, 7500, 0, 0);
  EXPECT_NEAR(floorCorner.x, 792, 5);
  EXPECT_NEAR(floorCorner.y, -11279, 5);
  const Point16 drawn = scene.project({7500, 0, 0});
  EXPECT_NEAR(drawn.x, 792, 5);
  EXPECT_NEAR(drawn.y, -11279, 5);
  for (const Point3D p : {Point3D{7500, 0, 0}, Point3D{0, 0, 0}, Point3D{7500, 4700, 7400},
                          Point3D{-500, -724, 8000}, Point3D{3000, 2000, 1000}}) {
    const Point16 s = scene.project(p);
    const Screen want = handProjection(*graph, p.x, p.y, p.z);
    // Within the fixed form's rounding, carried through the perspective.
    EXPECT_NEAR(s.x, want.x, 2.5) << p.x << " " << p.y << " " << p.z;
    EXPECT_NEAR(s.y, want.y, 2.5) << p.x << " " << p.y << " " << p.z;
  }
}

// The fixed form rounds its matrix to 1/32768, truncates its translation and shifts its sums down: together
// less than two units and a rounding step per matrix term.
TEST(Transform, FixedFormAgreesWithTheDoubleForm) {
  for (int16_t preset = 0; preset < 16; ++preset) {
    auto graph = presetGraph(preset);
    InScene scene(*graph);
    const View3D& v = graph->look.view3D;
    for (int i = 0; i <= 4; ++i)
      for (int k = 0; k <= 4; ++k) {
        Point3D p{v.szCube.x * i / 4, v.szCube.y * k / 4, v.szCube.z * (4 - i) / 4};
        const double c[3] = {double(p.x) - v.szCube.x / 2 + v.szWall.x,
                             double(p.y) - v.szCube.y / 2 + v.szWall.y, double(p.z) - v.szCube.z / 2};
        const double tolerance = 2 + (std::abs(c[0]) + std::abs(c[1]) + std::abs(c[2])) / 65536;
        Transform3DPoint(*graph, p);
        const int32_t got[3] = {p.x, p.y, p.z};
        for (int j = 0; j < 3; ++j) {
          const double exact =
              c[0] * v.mView[0][j] + c[1] * v.mView[1][j] + c[2] * v.mView[2][j] + v.mView[3][j];
          EXPECT_NEAR(got[j], exact, tolerance) << "preset " << preset << " column " << j;
        }
      }
  }
}

// The layout's eye at -512000 made a 32-bit perspective factor wrap: the chart came out tiny and upside down.
TEST(Transform, AFarEyeKeepsAPositiveFactorAndTheRightWayUp) {
  auto graph = presetGraph(0);
  graph->look.view3D.ptEye.z = -512000;
  InScene scene(*graph);
  const Point16 low = scene.project({4000, 0, 4000});
  EXPECT_GT(graph->look.view3D.nPerspective, 15000);
  const Point16 high = scene.project({4000, 4000, 4000});
  EXPECT_GT(high.y, low.y);
  const Screen want = handProjection(*graph, 4000, 4000, 4000);
  EXPECT_NEAR(high.x, want.x, 2.5);
  EXPECT_NEAR(high.y, want.y, 2.5);
}

// A view read from a file is not checked: the three products of a far point under a steep matrix pass
// 64 bits, and their sum must stop at the end of the range on its own side, not wrap to the other.
TEST(Transform, AnUncheckedViewStopsAtTheRangeInsteadOfWrapping) {
  GraphHandle graph(AllocGraphPtr());
  View3D& v = graph->look.view3D;
  v.szCube = {0, 0, 0};
  v.szWall = {0, 0, 0};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) v.mView[i][j] = i < 3 ? 1e6 : 0;  // rows 0 to 2 saturate in Q15
  InScene scene(*graph);
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  for (const int32_t end : {kMax, kMin}) {
    Point3D p{end, end, end};
    Transform3DPoint(*graph, p);
    EXPECT_EQ(p.x, end);
    EXPECT_EQ(p.y, end);
    EXPECT_EQ(p.z, end);
  }
}

TEST(Projection, NearPointsMoveToTheNearestDepthAndCoordinatesStopAtTheLimit) {
  auto graph = presetGraph(0);
  View3D& v = graph->look.view3D;
  v.ptEye = {0, 0, -1000};
  v.ptScreenOffset = {10, 20};
  Point3D p{100, 100, -5000};
  Point16 s{};
  Project3DPoint(*graph, p, s);
  EXPECT_EQ(p.z, -600);
  EXPECT_EQ(v.nPerspective, -1000 * 16384 / (-1000 + 600));
  EXPECT_EQ(s.x, 10 + (100 * v.nPerspective >> 14));

  Point3D far{40000, -40000, 0};
  Project3DPoint(*graph, far, s);
  EXPECT_EQ(s.x, 32000);
  EXPECT_EQ(s.y, -32000);
}

TEST(Projection, AtTheFarLimitEveryPointSharesTheStoredFactor) {
  auto graph = presetGraph(0);
  View3D& v = graph->look.view3D;
  v.ptEye = {0, 0, View3D::kFrozenPerspectiveEye};
  v.nPerspective = 8192;
  v.ptScreenOffset = {};
  for (const int32_t z : {0, 30000, -20000}) {
    Point3D p{1000, 2000, z};
    Point16 s{};
    Project3DPoint(*graph, p, s);
    EXPECT_EQ(s.x, 500);
    EXPECT_EQ(s.y, 1000);
  }
  EXPECT_EQ(v.nPerspective, 8192);
}

TEST(RangeCheck, PassesTheCubeAndRefusesOverflowNaNAndTheEyesDepth) {
  auto graph = presetGraph(0);
  Point3D corner{7500, 4700, 7400};
  EXPECT_TRUE(Check3DPointRange(*graph, corner));
  Point3D exact{7500, 4700, 7400};
  Transform3DPointExact(*graph, exact);
  EXPECT_EQ(corner.x, exact.x) << "a passing point is left transformed";

  View3D& v = graph->look.view3D;
  v.mView[0][0] = 1e6;
  Point3D big{7500, 0, 0};
  EXPECT_FALSE(Check3DPointRange(*graph, big));
  v.mView[0][0] = std::numeric_limits<double>::quiet_NaN();
  Point3D any{1, 1, 1};
  EXPECT_FALSE(Check3DPointRange(*graph, any));

  // A view whose translation puts the centre exactly at the eye's depth.
  auto flat = presetGraph(0);
  View3D& f = flat->look.view3D;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) f.mView[i][j] = i == j;
  f.mView[3][0] = f.mView[3][1] = 0;
  f.mView[3][2] = f.ptEye.z;
  Point3D centre{f.szCube.x / 2 - f.szWall.x, f.szCube.y / 2 - f.szWall.y, f.szCube.z / 2};
  EXPECT_FALSE(Check3DPointRange(*flat, centre));
}

TEST(FaceVisibility, TakesTheFirstThreeDistinctCornersAndTheEyesSide) {
  auto graph = presetGraph(0);
  graph->look.view3D.ptEye = {0, 0, -1000};
  // Counter-clockwise seen from the eye at negative z: the normal points away, so d is positive.
  const Point3D facing[] = {{0, 0, 0}, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  const Point3D away[] = {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}};
  EXPECT_EQ(Get3DFaceVisibility(*graph, facing, false, false),
            -Get3DFaceVisibility(*graph, away, false, false));
  EXPECT_EQ(std::abs(Get3DFaceVisibility(*graph, facing, false, false)), 1);
  EXPECT_EQ(Get3DFaceVisibility(*graph, facing, true, false),
            -Get3DFaceVisibility(*graph, facing, false, false));
  const Point3D twoCorners[] = {{0, 0, 0}, {5, 5, 5}, {0, 0, 0}, {5, 5, 5}};
  EXPECT_EQ(Get3DFaceVisibility(*graph, twoCorners, false, false), 0);
  EXPECT_EQ(Get3DFaceVisibility(*graph, std::span<const Point3D>(facing, 2), false, false), 0);

  // Square on to the eye the measure is 256; edge on it is 0.
  EXPECT_EQ(std::abs(Get3DFaceVisibility(*graph, away, false, true)), 256);
  const Point3D edgeOn[] = {{0, 0, 0}, {0, 0, 100}, {0, 100, 100}};
  EXPECT_EQ(Get3DFaceVisibility(*graph, edgeOn, false, true), 0);

  const Point3D a{0, 0, 0}, b{0, 100, 0}, c{100, 100, 0};
  EXPECT_NE(Is3DPatchVisible(graph.get(), &a, &b, &c), Is3DPatchVisible(graph.get(), &a, &c, &b));
}

TEST(DepthOrder, DivisorBringsTheSceneInto16BitsAndTheFarthestSortsFirst) {
  auto graph = presetGraph(0);
  InScene scene(*graph);
  const uint32_t divisor = Get3DDistanceDivisor(*graph);
  Point3D corner = graph->look.view3D.szCube;
  EXPECT_LE(Get3DEyeDistance(*graph, corner) / divisor, 65535.0 * 4);
  const RiserOrderEntry nearer{0, 0, 10}, farther{1, 0, 20};
  EXPECT_EQ(Compare3DDistanceKeys(nearer, farther), 1);
  EXPECT_EQ(Compare3DDistanceKeys(farther, nearer), -1);
  EXPECT_EQ(Compare3DDistanceKeys(farther, farther), 0);
}

TEST(UpdateMask, EveryMaskAsksForEverything) {
  GraphHandle graph(AllocGraphPtr());
  graph->anodeMaster.wUpdateMask3D = 0;
  SetUpdate(graph.get(), 0);
  EXPECT_EQ(graph->anodeMaster.wUpdateMask3D, 0xFFFF);
  graph->anodeMaster.wUpdateMask3D = 1;
  AddUpdate(graph.get(), 2);
  EXPECT_EQ(graph->anodeMaster.wUpdateMask3D, 0xFFFF);
  EXPECT_TRUE(Is3DUpdateNeeded(*graph, 0));
}

}  // namespace
}  // namespace kx
