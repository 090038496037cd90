// The auto-fit, the value lines, the type questions and what a 3D drawing does without data.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "charts3d/auto_fit.h"
#include "charts3d/line_counter.h"
#include "charts3d/scene_stages.h"
#include "charts3d/transform.h"
#include "charts3d/view3d_fixture.h"
#include "support/recording_device.h"

#include "data/chart_data.h"

namespace kx {
namespace {

using test::handProjection;
using test::presetGraph;
using testing::setType;

// The cube's corners, walls included, projected.
Rect projectCube(test::InScene& scene) {
  // Screen y grows upward here, so top collects the largest y and bottom the smallest. Each side
  // starts at the opposite end of the 16-bit range, so the first corner replaces all four.
  const View3D& v = scene.graph.look.view3D;
  Rect box{32767, -32768, -32768, 32767};
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the far end in x, y and z, so 0 to 7 covers each corner once. For
    // i = 5 that is far x, low y, far z. In x and y the walls shift both ends by their thickness;
    // z runs from 0 to the full depth.
    const Point16 s = scene.project({i & 1 ? v.szCube.x - v.szWall.x : -v.szWall.x,
                                     i & 2 ? v.szCube.y - v.szWall.y : -v.szWall.y, i & 4 ? v.szCube.z : 0});
    box = {std::min<int32_t>(box.left, s.x), std::max<int32_t>(box.top, s.y),
           std::max<int32_t>(box.right, s.x), std::min<int32_t>(box.bottom, s.y)};
  }
  return box;
}

// Goes through both passes by hand: measure the projected corners, compute scale and offset from
// them, then project again with the fit applied.
TEST(AutoFit, TheDrawingPassFillsThePageLessItsMargin) {
  test::RecordingDevice device;
  for (const int16_t preset : {0, 3, 7, 12}) {
    auto graph = presetGraph(preset);
    graph->look.view3D.bAutoFit3D = 1;
    ASSERT_EQ(AllocAutoFit(graph->work.pAutoFit), E00_OK);
    test::InScene scene(*graph);
    const Point16 origin = ResetAutoFitBounds(*graph);
    EXPECT_TRUE(IsAutoFitMeasuring(*graph));
    // The returned box is dropped; the call is here so that the corners are projected while
    // measuring is on, between the reset and the computation that uses the bounds.
    projectCube(scene);
    ComputeAutoFit(*device.env(), *graph, origin);
    // Measuring has to end before the rebuild, so that the second projection is a drawing pass
    // that uses the fit.
    graph->work.pAutoFit->measuring = 0;
    scene.rebuild();
    const Rect box = projectCube(scene);
    // The page spans -16383 to 16383, and 16283 leaves a margin of 100 on each side. The slack is
    // about 328 units, one percent of the page.
    const double page = 2 * 16383, slack = page / 100;
    EXPECT_NEAR(box.left, -16283, slack) << preset;
    EXPECT_NEAR(box.right, 16283, slack) << preset;
    EXPECT_NEAR(box.top, 16283, slack) << preset;
    EXPECT_NEAR(box.bottom, -16283, slack) << preset;
  }
}

TEST(AutoFit, TheBoxGrowsByEveryPointAndAnEmptyDirectionStaysAsItWas) {
  AutoFitRecord record;
  // An inverted box stands for "no points yet": the first point, (0, 0), sets all four sides, and
  // (20, -20) then moves only right and bottom.
  record.measured = {32767, -32768, -32768, 32767};
  for (const int16_t x : {0, 10, 20}) GrowAutoFitBounds(record, x, static_cast<int16_t>(-x));
  EXPECT_EQ(record.measured.left, 0);
  EXPECT_EQ(record.measured.right, 20);
  EXPECT_EQ(record.measured.top, 0);
  EXPECT_EQ(record.measured.bottom, -20);

  test::RecordingDevice device;
  auto graph = presetGraph(0);
  graph->look.view3D.bAutoFit3D = 1;
  ASSERT_EQ(AllocAutoFit(graph->work.pAutoFit), E00_OK);
  const Point16 offset = graph->look.view3D.ptScreenOffset;
  Point16 origin = ResetAutoFitBounds(*graph);
  ComputeAutoFit(*device.env(), *graph, origin);  // nothing measured
  EXPECT_EQ(graph->work.pAutoFit->xScale, 1.0);
  EXPECT_EQ(graph->work.pAutoFit->yScale, 1.0);
  EXPECT_EQ(graph->look.view3D.ptScreenOffset.x, offset.x);
  EXPECT_EQ(graph->look.view3D.ptScreenOffset.y, offset.y);

  origin = ResetAutoFitBounds(*graph);
  // Both points share x = 50, so the box has height 400 but width 0. Only y can be scaled, to
  // 32566 / 400 = 81.415; x keeps scale 1 and its offset, and the record still counts as fitted.
  for (const int16_t y : {-100, 300}) GrowAutoFitBounds(*graph->work.pAutoFit, 50, y);  // no width
  ComputeAutoFit(*device.env(), *graph, origin);
  EXPECT_EQ(graph->work.pAutoFit->xScale, 1.0);
  EXPECT_EQ(graph->look.view3D.ptScreenOffset.x, offset.x);
  EXPECT_DOUBLE_EQ(graph->work.pAutoFit->yScale, (16283.0 + 16283) / 400);
  EXPECT_TRUE(graph->work.pAutoFit->fitted);
}

TEST(ValueLine, RunsAlongTheLeftAndTheBackWallAtItsHeight) {
  struct Case {
    double value;
    uint16_t log;
    double height;  // in the cube, before the floor's thickness; NaN: no line
  };
  // On the 0 to 100 axis 50 lands halfway, while -5 and 500 are held at the floor and the top. On
  // the log axis 1000 has exponent 3 of 4, so three quarters up; 0 has no logarithm and gives no
  // line, yet the call still returns E00_OK.
  const Case cases[] = {
      {50, 0, 5424 / 2}, {-5, 0, 0}, {500, 0, 5424}, {1000, 1, 5424 * 3 / 4.0}, {0, 1, NAN}};
  for (const Case& c : cases) {
    test::RecordingDevice device;
    auto graph = presetGraph(0);
    graph->look.axisY1.fScaleMin = 0;
    // With a log scale the axis limits are exponents, so 4 means 10,000.
    graph->look.axisY1.fScaleMax = c.log ? 4 : 100;
    graph->dataLook.dataY1.bLogScale = c.log;
    test::InScene scene(*graph);
    LineInst line = thinLine(kBlack);
    EXPECT_EQ(Draw3DValueLine(*device.env(), *graph, c.value, KX_OBJ_USER_LINE2, line), E00_OK);
    const auto lines = device.callsTo("drawLine");
    if (std::isnan(c.height)) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 2u) << c.value;
    const View3D& v = graph->look.view3D;
    // Cube heights are counted from the floor's underside at -szWall.y, hence the subtraction.
    const double h = c.height - v.szWall.y, ix = v.szCube.x - v.szWall.x, iz = v.szCube.z - v.szWall.z;
    const test::Screen corner = handProjection(*graph, ix, h, 0), left = handProjection(*graph, 0, h, 0),
                       back = handProjection(*graph, ix, h, iz);
    // Both pieces start at the corner where the walls meet; group 0 is the one along the left wall
    // and group 1 the one along the back.
    const test::Screen ends[2][2] = {{corner, left}, {corner, back}};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(lines[k].object, KX_OBJ_USER_LINE2);
      EXPECT_EQ(lines[k].group, k);
      ASSERT_EQ(lines[k].points.size(), 2u);
      for (int e = 0; e < 2; ++e) {
        EXPECT_NEAR(lines[k].points[e].x, ends[k][e].x, 3) << c.value;
        EXPECT_NEAR(lines[k].points[e].y, ends[k][e].y, 3) << c.value;
      }
    }
  }
}

TEST(TypeQuestions, ScatterStackedAndObjectKinds) {
  using testing::pushedGraph;
  auto bars = pushedGraph(KX_TYPE_3D_BARS, {{1, 2}});
  EXPECT_EQ(IsStacked3DGraph(bars.get()), 0);
  bars->storage.info.nPages = 2;
  EXPECT_EQ(IsStacked3DGraph(bars.get()), 1);
  auto pyramids = pushedGraph(KX_TYPE_3D_PYRAMID, {{1, 2}});
  // Several pages make bars stacked but not pyramids, so the page count alone doesn't decide.
  pyramids->storage.info.nPages = 2;
  EXPECT_EQ(IsStacked3DGraph(pyramids.get()), 0);
  auto scatter = pushedGraph(KX_TYPE_3D_SCATTER, {{1, 2, 3}});
  EXPECT_EQ(IsScatterGraph(scatter.get()), 1);
  EXPECT_EQ(IsScatterGraph(bars.get()), 0);

  // The ids sit on both sides of each change of kind, such as 520 and 521 or 539 and 540, so a
  // range that is off by one fails here.
  const struct {
    uint16_t id, kind;
  } ids[] = {{520, 0}, {521, 1}, {523, 1}, {524, 0}, {527, 2}, {528, 1}, {530, 1}, {531, 0},
             {537, 1}, {539, 1}, {540, 2}, {548, 2}, {549, 0}, {568, 2}, {569, 0}, {9999, 0}};
  for (const auto& c : ids) EXPECT_EQ(Categorize3DObject(c.id), c.kind) << c.id;
}

// With no series or no groups the cell size would divide by zero.
TEST(Draw3DGraph, WithoutSeriesOrGroupsDrawsNothing) {
  auto graph = presetGraph(0);
  setType(*graph, KX_TYPE_3D_BARS);
  const Owned<DataAccessor> empty = makeOwned<DataAccessor>();  // bound to nothing: no series, no groups
  ASSERT_EQ(AccSeriesCount(*empty), 0);
  test::RecordingDevice device;
  EXPECT_EQ(Draw3DGraph(device.env(), graph.get(), empty.get(), 1, 1), E00_OK);
  EXPECT_TRUE(device.calls.empty());
  // A null cube shows that the early return comes before any set-up, not merely before the first
  // device call.
  EXPECT_FALSE(graph->work.pCube) << "nothing was set up";
}

TEST(LineCounter, EachThreadCountsItsOwnDrawing) {
  // Numbers already taken on this thread by earlier drawing would otherwise shift the expected
  // values; after a reset the first number is 1001.
  Reset3DLineCounter();
  EXPECT_EQ(Next3DLineNumber(), 1001);
  EXPECT_EQ(Next3DLineNumber(), 1002);
  uint16_t other = 0;
  // The join comes before other is read, so the lambda's write through its reference is complete
  // by then.
  std::thread([&] {
    Reset3DLineCounter();
    other = Next3DLineNumber();
  }).join();
  EXPECT_EQ(other, 1001);
  // A counter shared between threads would have been reset by the other one and given 1002 here.
  EXPECT_EQ(Next3DLineNumber(), 1003);
}

}  // namespace
}  // namespace kx
