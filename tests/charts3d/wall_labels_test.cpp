// The scale labels of a 3D scene on a recording device, with a cube record of known sizes and the face-on
// view of a new graph, and the turning of 16-bit points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "charts3d/auto_fit.h"
#include "charts3d/scene_stages.h"
#include "charts3d/view3d_fixture.h"
#include "charts3d/wall_labels.h"
#include "draw/label_placement.h"
#include "kxsdk/objects.h"
#include "support/recording_device.h"

#include "data/chart_data.h"

namespace kx {
namespace {

constexpr int32_t kByteWidth = 100, kLineHeight = 200;  // virtual units of measured text

struct LabelScene {
  testing::GraphHandle graph;
  std::unique_ptr<testing::Bound> bound;
  std::unique_ptr<test::InScene> scene;
  test::RecordingDevice device;
  CubeRecord* cube = nullptr;
  NumericAxes3D numeric;

  LabelScene(uint16_t type, int series, int groups) {
    graph = testing::pushedGraph(type, testing::Rows(series, std::vector<double>(groups, 1.0)));
    for (int s = 0; s < series; ++s) SetGraphSeriesLabel(graph.get(), s, ("S" + std::to_string(s)).c_str());
    for (int g = 0; g < groups; ++g) SetGraphGroupsLabel(graph.get(), g, ("G" + std::to_string(g)).c_str());
    bound = std::make_unique<testing::Bound>(*graph);
    graph->work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
    cube = graph->work.pCube.get();
    const View3D& v = graph->look.view3D;
    cube->plotSize = {v.szCube.x - v.szWall.x, v.szCube.y - v.szWall.y, v.szCube.z - v.szWall.z};
    cube->axisIndexCount[kCubeX] = static_cast<int16_t>(series - 1);
    cube->axisIndexCount[kCubeZ] = static_cast<int16_t>(groups - 1);
    scene = std::make_unique<test::InScene>(*graph);
    device.measureTextInVirtualUnits(kByteWidth, kLineHeight);
    // Only the record under test is shown.
    for (WallLabelRec& record : graph->look.aWallLabel) record.bShow = 0;
  }
  std::vector<test::RecordedCall> labels(uint16_t object) {
    std::vector<test::RecordedCall> found;
    for (const auto& call : device.callsTo("drawLabel"))
      if (call.object == object) found.push_back(call);
    return found;
  }
  Result draw(uint16_t side) {
    ShownLabels shown;
    const FloorCorner corner = Find3DFloorCorner(*device.env(), *graph, *bound->acc, numeric, shown);
    return Draw3DWallLabels(*device.env(), *graph, *bound->acc, side, numeric, corner, shown);
  }
};

TEST(WallLabels, AFlatEdgeCentresEachLabelOnItsSlotBelowTheEdge) {
  LabelScene s(KX_TYPE_3D_BARS, 3, 2);
  WallLabelRec& record = s.graph->look.aWallLabel[kSeriesWallLabels];
  record.bShow = 1;
  record.nOffset = 2;
  ASSERT_EQ(s.draw(0), E00_OK);
  const auto drawn = s.labels(KX_OBJ_AXIS3D_X_LABEL);
  ASSERT_EQ(drawn.size(), 3u);
  const View3D& v = s.graph->look.view3D;
  const int32_t slot = s.cube->plotSize.x / 3;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].text, "S" + std::to_string(i));
    EXPECT_EQ(drawn[i].series, i);
    EXPECT_EQ(drawn[i].group, KX_ALL);
    const test::Screen a = test::handProjection(*s.graph, slot * i, -v.szWall.y, 0);
    const test::Screen b = test::handProjection(*s.graph, slot * (i + 1), -v.szWall.y, 0);
    // Two bytes, and the label's one unit of slack each way.
    const double width = 2 * kByteWidth + 2;
    EXPECT_NEAR((drawn[i].points[0].x + drawn[i].points[1].x) / 2.0, (a.x + b.x) / 2, 2);
    EXPECT_NEAR(drawn[i].points[1].x - drawn[i].points[0].x, width, 2);
    // Its top stands 20 units a step below the edge.
    EXPECT_NEAR(drawn[i].points[0].y, a.y - 20 * record.nOffset, 2);
  }

  // The scene's own lists, whose category positions count from the first label, place them alike.
  s.device.calls.clear();
  const Point3D plot = s.cube->plotSize, margin = s.cube->margin;
  ASSERT_EQ(Setup3DCube(*s.graph, *s.bound->acc, s.numeric), E00_OK);
  s.cube->plotSize = plot;
  s.cube->margin = margin;
  ASSERT_EQ(s.draw(0), E00_OK);
  const auto again = s.labels(KX_OBJ_AXIS3D_X_LABEL);
  ASSERT_EQ(again.size(), 3u);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(again[i].points[k].x, drawn[i].points[k].x, 1) << i;
      EXPECT_NEAR(again[i].points[k].y, drawn[i].points[k].y, 1) << i;
    }
  for (ScaleLabels*& list : s.cube->scaleLabels) {
    DestroyScaleLabels(list);
    list = nullptr;
  }
}

TEST(WallLabels, TheLabelStepThinsByGroupAndAHiddenRecordDrawsNothing) {
  LabelScene s(KX_TYPE_3D_BARS, 2, 8);
  // A slanted view, where the groups' edge is not seen end on.
  View3DState state;
  GetViewAngle3D(&state, 0);
  RestoreMatrix(s.graph.get(), &state);
  s.scene->rebuild();
  s.graph->look.axisZ.nLabelStep = 3;
  s.graph->look.aWallLabel[kGroupWallLabels].bShow = 1;
  ASSERT_EQ(s.draw(1), E00_OK);
  std::vector<int> groups;
  for (const auto& call : s.labels(KX_OBJ_AXIS3D_Z_LABEL)) groups.push_back(call.group);
  EXPECT_EQ(groups, (std::vector<int>{0, 3, 6}));
  EXPECT_TRUE(s.labels(KX_OBJ_AXIS3D_Y_RIGHT_LABEL).empty());
}

TEST(WallLabels, AMarkedLabelIsRedAndItsNeighbourKeepsTheRecordsColour) {
  LabelScene s(KX_TYPE_3D_BARS, 3, 2);
  SetGraphSeriesLabel(s.graph.get(), 1, "|12");
  WallLabelRec& record = s.graph->look.aWallLabel[kSeriesWallLabels];
  record.bShow = 1;
  record.font.color.red = record.font.color.green = record.font.color.blue = 4000;
  ASSERT_EQ(s.draw(0), E00_OK);
  const auto drawn = s.labels(KX_OBJ_AXIS3D_X_LABEL);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].text, "12");
  EXPECT_EQ(drawn[1].fontColor.red, 65535);
  EXPECT_EQ(drawn[1].fontColor.green, 0);
  EXPECT_EQ(drawn[2].fontColor.red, 4000);
  EXPECT_EQ(drawn[2].fontColor.green, 4000);
  EXPECT_EQ(record.font.color.red, 4000);
}

// Texts measured as they are drawn, growing with their font: a label fitted to its slot takes the room of a
// text of its size. The series edge runs six times as far as the cube of the view, so that the short names,
// fitted to their slots, stand apart from one another, and the long name, fitted to the room beside the
// page's edge, comes out smaller than they do and smaller than a common size may be.
TEST(WallLabels, ACommonSizeIsTheSmallestFittedOneWithinItsBounds) {
  LabelScene s(KX_TYPE_3D_BARS, 3, 2);
  // Slanted edges leave room in both directions.
  View3DState state;
  GetViewAngle3D(&state, 0);
  RestoreMatrix(s.graph.get(), &state);
  s.scene->rebuild();
  s.cube->plotSize.x *= 6;
  SetGraphSeriesLabel(s.graph.get(), 0, "A much longer name");
  s.device.measureTextInVirtualUnits(556, 1150);
  s.device.measuresByFontSize = true;
  WallLabelRec& record = s.graph->look.aWallLabel[kSeriesWallLabels];
  record.bShow = 1;
  record.font.size = 1000;
  record.bAutoSize = 1;
  // Each alone, without the common size.
  ASSERT_EQ(s.draw(0), E00_OK);
  std::vector<int16_t> alone;
  for (const auto& call : s.labels(KX_OBJ_AXIS3D_X_LABEL)) alone.push_back(call.fontSize);
  ASSERT_EQ(alone.size(), 3u);
  EXPECT_LT(alone[0], 850) << "the long name has to be smaller than the least common size";
  EXPECT_GT(alone[1], 1000) << alone[2];
  EXPECT_EQ(record.font.size, 1000);  // a fitted size lasts for its label only

  s.device.calls.clear();
  record.bCommonSize = 1;
  ASSERT_EQ(s.draw(0), E00_OK);
  const int16_t common = std::clamp<int16_t>(*std::min_element(alone.begin(), alone.end()), 850, 1800);
  EXPECT_EQ(record.nFittedSize, common);
  const auto drawn = s.labels(KX_OBJ_AXIS3D_X_LABEL);
  // The long name, which this device does not break over lines, is too long for the page at the common size
  // and is left out; the others take that size.
  ASSERT_GE(drawn.size(), 2u);
  for (const auto& call : drawn) EXPECT_EQ(call.fontSize, common) << call.text;
}

TEST(WallLabels, WhileMeasuringOnlyTheFittedBoxGrows) {
  LabelScene s(KX_TYPE_3D_BARS, 3, 2);
  s.graph->look.aWallLabel[kSeriesWallLabels].bShow = 1;
  s.graph->look.view3D.bAutoFit3D = 1;
  ASSERT_EQ(AllocAutoFit(s.graph->work.pAutoFit), E00_OK);
  ResetAutoFitBounds(*s.graph);
  ASSERT_EQ(s.draw(0), E00_OK);
  EXPECT_TRUE(s.device.callsTo("drawLabel").empty());
  const Rect& box = s.graph->work.pAutoFit->measured;
  const test::Screen start = test::handProjection(*s.graph, 0, -s.graph->look.view3D.szWall.y, 0);
  EXPECT_LT(box.left, box.right);
  EXPECT_NEAR(box.top, start.y, 2);  // the labels hang from the edge
  EXPECT_LT(box.bottom, box.top);
}

// Edges that project to a point: more groups than the plot has units, and an axis seen end on. The labels
// that would stand on the first give way to it. Labels on a numeric axis take their own index whatever the
// series are.
TEST(WallLabels, DegenerateSlotsAndNumericIndexesStayInTheirBounds) {
  LabelScene s(KX_TYPE_3D_BARS, 2, 3);
  s.cube->plotSize.z = 2;
  s.cube->axisIndexCount[kCubeZ] = 2;
  s.graph->look.aWallLabel[kGroupWallLabels].bShow = 1;
  ASSERT_EQ(s.draw(1), E00_OK);
  const auto drawn = s.labels(KX_OBJ_AXIS3D_Z_LABEL);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].group, 0);
  const View3D& v = s.graph->look.view3D;
  for (const auto& call : drawn) {
    // The label hangs from the start of its slot, which is the start of the edge.
    const test::Screen start = test::handProjection(*s.graph, v.szCube.x - v.szWall.x, -v.szWall.y, 0);
    double nearest = 1e9;
    for (const int32_t x : {call.points[0].x, call.points[1].x})
      for (const int32_t y : {call.points[0].y, call.points[1].y})
        nearest = std::min(nearest, std::hypot(x - start.x, y - start.y));
    EXPECT_LE(nearest, 3) << call.group;
  }

  LabelScene numeric(KX_TYPE_3D_XY_COLUMN_LINE, 2, 4);
  numeric.numeric.x = true;
  numeric.graph->look.aWallLabel[kSeriesWallLabels].bShow = 1;
  // A font as high as the measured lines.
  numeric.graph->look.aWallLabel[kSeriesWallLabels].font.size = kLineHeight;
  numeric.cube->axisIndexCount[kCubeX] = 4;
  AxisDataRecord& x = numeric.graph->dataLook.dataX;
  x.nScaleMode = ScaleMode::manual, x.fManualMin = 0, x.fManualMax = 50;
  numeric.graph->look.axisX.fScaleMin = 0, numeric.graph->look.axisX.fScaleMax = 50;
  numeric.graph->look.axisX.nMajor = 4;
  numeric.graph->look.axisX.fFrom = 0, numeric.graph->look.axisX.fTo = 50;
  numeric.graph->look.axisX.fMajorStep = 12.5;
  ASSERT_EQ(numeric.draw(0), E00_OK);
  const auto marks = numeric.labels(KX_OBJ_AXIS3D_X_LABEL);
  // Those that stand clear of the labels before them, evenly stepped: of "0", "12.5" and "37.5", which stand
  // clear, "12.5" gives way, as the three would read as a scale of two steps.
  const std::string texts[] = {"0", "12.5", "25", "37.5", "50"};
  ASSERT_GE(marks.size(), 2u);
  std::vector<int> indexes;
  for (const auto& mark : marks) {
    ASSERT_GE(mark.series, 0);
    ASSERT_LT(mark.series, 5);
    EXPECT_EQ(mark.text, texts[mark.series]);
    indexes.push_back(mark.series);
  }
  std::ranges::sort(indexes);
  EXPECT_GE(indexes.back(), 2) << "an index past the two series";
  for (size_t i = 2; i < indexes.size(); ++i)
    EXPECT_EQ(indexes[i] - indexes[i - 1], indexes[1] - indexes[0]) << "stepped unevenly";
}

TEST(WallTitles, EachShownTitleInItsBoxInTheirOrder) {
  LabelScene s(KX_TYPE_3D_BARS, 2, 2);
  SetGraphSeriesTitle(s.graph.get(), "Regions");
  SetGraphGroupsTitle(s.graph.get(), "Quarters");
  SetGraphY1AxisTitle(s.graph.get(), "Revenue");
  ASSERT_EQ(s.bound->bind(), E00_OK);
  WallLabelRec* records = s.graph->look.aWallLabel;
  for (const int r : {kSeriesWallTitle, kGroupWallTitle, kLeftValueWallTitle}) records[r].bShow = 1;
  ASSERT_EQ(Draw3DWallTitles(*s.device.env(), *s.graph, *s.bound->acc), E00_OK);
  const auto drawn = s.device.callsTo("drawLabel");
  ASSERT_EQ(drawn.size(), 3u);
  const std::pair<uint16_t, std::string> expected[] = {{KX_OBJ_AXIS3D_Z_TITLE, "Quarters"},
                                                       {KX_OBJ_AXIS3D_X_TITLE, "Regions"},
                                                       {KX_OBJ_AXIS3D_Y_LEFT_TITLE, "Revenue"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[i].object, expected[i].first);
    EXPECT_EQ(drawn[i].text, expected[i].second);
    EXPECT_EQ(drawn[i].series, KX_ALL);
    EXPECT_EQ(drawn[i].extra.size(), sizeof(LabelPlacement));
  }
  // The groups' title in the box of attribute 285, taken to device units.
  LabelPlacement placement;
  std::memcpy(&placement, drawn[0].extra.data(), sizeof placement);
  const Box& box = s.graph->look.view3D.aTitleBox3D[0];
  Rect device{box.left, box.top, box.right, box.bottom};
  vdRect(s.device.env(), &device);
  EXPECT_EQ(placement.box.left, device.left);
  EXPECT_EQ(placement.box.bottom, device.bottom);
  EXPECT_EQ(placement.anchor.x, device.left);
  EXPECT_EQ(placement.wrap, 1);
}

TEST(WallLabels, RotationTurnsAboutTheCentre) {
  Point16 p{10, 0};
  const Point16 origin{0, 0};
  RotatePoint(&p, &origin, 1, 0);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, -10);
  Point16 quad[4] = {{110, 100}, {100, 110}, {90, 100}, {100, 90}};
  const Point16 centre{100, 100};
  RotatePoly(quad, &centre, -1, 0);
  EXPECT_EQ(quad[0].x, 100);
  EXPECT_EQ(quad[0].y, 110);
  EXPECT_EQ(quad[1].x, 90);
  EXPECT_EQ(quad[1].y, 100);
}

}  // namespace
}  // namespace kx
