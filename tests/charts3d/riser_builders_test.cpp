// Where the riser builders put their solids, seen through the corners of the faces they paint, and how the
// riser matrix walks its cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "charts3d/risers.h"
#include "charts3d/scene_stages.h"
#include "charts3d/view3d_fixture.h"
#include "data/access/look_arrays.h"
#include "support/recording_device.h"

#include "data/chart_data.h"

namespace kx {
namespace {

using testing::Bound;
using testing::pushedGraph;
using testing::Rows;

struct CubeSpec {
  Point3D plot{9000, 4000, 6000};
  Point3D riser{2000, 500, 2000};
  double yMin = -10, yMax = 30;  // with the plot height 4000: 100 units for each data unit
};

// A graph of the type under preset view 1, its cube record written as a scene's set-up would, drawn on a
// recording device.
struct RiserScene {
  testing::GraphHandle graph;
  std::unique_ptr<Bound> bound;
  test::RecordingDevice device;
  std::unique_ptr<test::InScene> scene;

  RiserScene(uint16_t type, const Rows& rows, const CubeSpec& spec = {}) : graph(pushedGraph(type, rows)) {
    View3DState state;
    GetViewAngle3D(&state, 0);
    RestoreMatrix(graph.get(), &state);
    // Items of the XY types carry their positions among their values: two of them, three in a scatter.
    if (type == KX_TYPE_3D_XY_COLUMN_LINE || type == KX_TYPE_3D_XY_ROW_LINE) graph->dataLook.wDataFormat = 1;
    if (type == KX_TYPE_3D_SCATTER) graph->dataLook.wDataFormat = rows.empty() || rows[0].size() % 4 ? 2 : 3;
    graph->look.axisY1.fScaleMin = spec.yMin;
    graph->look.axisY1.fScaleMax = spec.yMax;
    bound = std::make_unique<Bound>(*graph);
    const int n = AccSeriesCount(*bound->acc), m = AccGroupsCount(*bound->acc);
    graph->work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
    CubeRecord& cube = *graph->work.pCube;
    cube.plotSize = spec.plot;
    cube.cellSize = {spec.plot.x / std::max(n, 1), spec.plot.y, spec.plot.z / std::max(m, 1)};
    cube.riserSize = spec.riser;
    cube.axisScale[0] = cube.axisScale[2] = 1;
    cube.axisScale[1] = spec.plot.y / (spec.yMax - spec.yMin);
    if (type == KX_TYPE_3D_SCATTER)
      cube.riserSize = {cube.plotSize.x / 20, cube.plotSize.y / 20, cube.plotSize.z / 20};
    scene = std::make_unique<test::InScene>(*graph);
  }
  DrawEnv& env() { return *device.env(); }
  DataAccessor& acc() { return *bound->acc; }

  std::vector<test::RecordedCall> faces() const { return device.callsTo("drawPolygon"); }

  // Whether some painted face has a corner where the cube point lands.
  bool painted(double x, double y, double z, double tolerance = 2.5) const {
    const test::Screen at = test::handProjection(*graph, x, y, z);
    for (const auto& face : faces())
      for (const Point& p : face.points)
        if (std::fabs(p.x - at.x) <= tolerance && std::fabs(p.y - at.y) <= tolerance) return true;
    return false;
  }
  // Whether one painted face has all four corners of the box's side at z (its near side).
  bool nearSide(double x0, double y0, double x1, double y1, double z) const {
    const test::Screen corners[4] = {
        test::handProjection(*graph, x0, y0, z), test::handProjection(*graph, x1, y0, z),
        test::handProjection(*graph, x1, y1, z), test::handProjection(*graph, x0, y1, z)};
    for (const auto& face : faces()) {
      int found = 0;
      for (const test::Screen& c : corners)
        found += std::any_of(face.points.begin(), face.points.end(), [&](const Point& p) {
          return std::fabs(p.x - c.x) <= 2.5 && std::fabs(p.y - c.y) <= 2.5;
        });
      if (found == 4) return true;
    }
    return false;
  }
};

TEST(ColumnRiser, StandsOnTheZeroLevelOrOnTheFloor) {
  struct Case {
    uint16_t fromMin;
    double bottom, top;
  };
  // Series 1 of 3 in a plot 9000 wide: its 2000-wide column starts at 3000 + 500; the single group's
  // column at (6000 - 2000) / 2. The value 20 over a scale from -10 is 3000 above the floor.
  for (const Case& c : {Case{0, 1000, 3000}, Case{1, 0, 3000}}) {
    RiserScene s(KX_TYPE_3D_BARS, {{5}, {20}, {5}});
    s.graph->look.risers.bRisersFromMin = c.fromMin;
    EXPECT_EQ(Draw3DColumnRiser(s.env(), *s.graph, s.acc(), 1, 0, kBoxShape), E00_OK);
    EXPECT_TRUE(s.nearSide(3500, c.bottom, 5500, c.top, 2000)) << c.fromMin;
    for (const auto& face : s.faces()) {
      EXPECT_EQ(face.series, 1);
      EXPECT_GE(face.object, KX_OBJ_RISER3D_FACE);
      EXPECT_LE(face.object, KX_OBJ_RISER3D_FACE_LAST);
    }
  }
}

TEST(FloatingRiser, SitsWithItsBottomAtTheValue) {
  RiserScene s(KX_TYPE_3D_CUBE, {{5}, {20}, {5}});
  EXPECT_EQ(Draw3DFloatingRiser(s.env(), *s.graph, s.acc(), 1, 0, kBoxShape), E00_OK);
  EXPECT_TRUE(s.nearSide(3500, 3000, 5500, 3500, 2000));
  // A cell without a value draws nothing and is no failure.
  RiserScene empty(KX_TYPE_3D_CUBE, {{5}, {NAN}, {5}});
  EXPECT_EQ(Draw3DFloatingRiser(empty.env(), *empty.graph, empty.acc(), 1, 0, kBoxShape), E00_OK);
  EXPECT_TRUE(empty.faces().empty());
}

// Puts the values of one more page into the graph's storage, laid out as the first page's.
void addPage(Graph& graph, const Rows& rows) {
  const int16_t page = AddPage2Storage(&graph.storage);
  ASSERT_NE(page, 0);
  const Cell first = graph.dataLook.location.dataFirst;
  for (size_t s = 0; s < rows.size(); ++s)
    for (size_t g = 0; g < rows[s].size(); ++g)
      AssignReal(page, int16_t(first.row + s), int16_t(first.column + g), rows[s][g], 0, 0);
  graph.storage.info.nPages = graph.storage.info.nPages + 1;
}

TEST(StackedRiser, StandsEachPageOnThePreviousOne) {
  // Pages of 5, -2 and 4 with 100 units a data unit over a zero level at 1000: up 500, down 200, up 400.
  RiserScene s(KX_TYPE_3D_BARS, {{5}}, {{9000, 4000, 6000}, {2000, 500, 2000}, -10, 30});
  addPage(*s.graph, {{-2}});
  addPage(*s.graph, {{4}});
  s.bound = std::make_unique<Bound>(*s.graph);
  ASSERT_EQ(Draw3DRiserMatrix(s.env(), *s.graph, s.acc()), E00_OK);
  EXPECT_TRUE(s.nearSide(3500, 1000, 5500, 1500, 2000));
  EXPECT_TRUE(s.nearSide(3500, 1500, 5500, 1300, 2000));
  EXPECT_TRUE(s.nearSide(3500, 1300, 5500, 1700, 2000));
  double v = 0;
  ASSERT_EQ(GetCellValue(s.graph.get(), &s.acc(), &v, 0, 0), E00_OK);
  EXPECT_EQ(v, 5);  // the stack leaves the first page current

  // Pyramids never stack: the current page alone is drawn, one face of each kind.
  RiserScene pyramid(KX_TYPE_3D_PYRAMID, {{5}}, {{9000, 4000, 6000}, {2000, 500, 2000}, 0, 40});
  addPage(*pyramid.graph, {{3}});
  pyramid.bound = std::make_unique<Bound>(*pyramid.graph);
  ASSERT_EQ(Draw3DRiserMatrix(pyramid.env(), *pyramid.graph, pyramid.acc()), E00_OK);
  std::vector<int> ids;
  for (const auto& f : pyramid.faces()) ids.push_back(f.object);
  std::sort(ids.begin(), ids.end());
  EXPECT_FALSE(ids.empty());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  EXPECT_TRUE(pyramid.painted(4500, 500, 3000));  // the apex at the first page's value
}

// On a logarithmic height the values stack, not their logarithms: pages of 10, 90 and 900 on a scale of four
// decades over 4000 units stand from the floor to the level of 10 at 1000, on to that of 100 at 2000 and on
// to that of 1000 at 3000. Stacking the logarithms put the second page from 1000 up 1954 and the third past
// the scale's top.
TEST(StackedRiser, OnALogarithmicHeightEachPageEndsAtTheLevelOfTheSum) {
  RiserScene s(KX_TYPE_3D_BARS, {{10}}, {{9000, 4000, 6000}, {2000, 500, 2000}, 0, 4});
  s.graph->dataLook.dataY1.bLogScale = 1;
  addPage(*s.graph, {{90}});
  addPage(*s.graph, {{900}});
  s.bound = std::make_unique<Bound>(*s.graph);
  ASSERT_EQ(Draw3DRiserMatrix(s.env(), *s.graph, s.acc()), E00_OK);
  EXPECT_TRUE(s.nearSide(3500, 0, 5500, 1000, 2000));
  EXPECT_TRUE(s.nearSide(3500, 1000, 5500, 2000, 2000));
  EXPECT_TRUE(s.nearSide(3500, 2000, 5500, 3000, 2000));
}

// In a whole scene, whose frame set-up has asked the colour mode already, each page of a stack still takes
// the colour of its page, the mode that the riser matrix sets while it draws.
TEST(StackedRiser, EachPageOfAWholeSceneTakesTheColourOfItsPage) {
  auto graph = pushedGraph(KX_TYPE_3D_BARS, {{5, 6}});
  addPage(*graph, {{3, 2}});
  test::applyPreset(*graph, 1);
  ASSERT_EQ(BindColors(*graph, 4), E00_OK);
  const uint16_t reds[] = {11000, 22000, 33000, 44000};
  VarArray<AreaPtr>& colors = graph->look.series.apSeriesArea;
  for (size_t i = 0; i < colors.size() && i < std::size(reds); ++i)
    colors[i]->color = {.kind = 0, .colorIndex = 0, .red = reds[i], .green = 0, .blue = 0, .opacity = 255};
  graph->look.view3D.bShadeRisers3D = 0;
  Bound bound(*graph);
  test::RecordingDevice device{};
  ASSERT_EQ(Draw3DGraph(device.env(), graph.get(), bound.acc.get(), 1, 0), E00_OK);
  std::set<uint16_t> painted;
  for (const auto& face : device.callsTo("drawPolygon"))
    if (face.object >= KX_OBJ_RISER3D_FACE && face.object <= KX_OBJ_RISER3D_FACE_LAST)
      painted.insert(face.area.color.red);
  EXPECT_EQ(painted, (std::set<uint16_t>{reds[0], reds[1]}));
  EXPECT_EQ(graph->look.colorBy.wColorByMode, ColorBy::series) << "the look's own mode is back";
}

TEST(RiserMatrix, DataTextOfEachSeriesWhereItsOwnSwitchIsOn) {
  RiserScene s(KX_TYPE_3D_BARS, {{5, 6}, {7, 8}, {9, 10}});
  s.graph->look.view3D.bStandardView = 1;
  s.graph->look.dataLabels.wDataTextShow = kDataTextValue | kDataTextPerSeries;
  ASSERT_GE(s.graph->dataLook.series.size(), 3u);
  s.graph->dataLook.series[1].bSeriesDataText = 1;
  ASSERT_EQ(Draw3DRiserMatrix(s.env(), *s.graph, s.acc()), E00_OK);
  std::vector<std::pair<int, int>> labelled;
  for (const auto& call : s.device.callsTo("drawLabel"))
    if (call.object == KX_OBJ_DATA3D_LABEL) labelled.emplace_back(call.series, call.group);
  std::sort(labelled.begin(), labelled.end());
  EXPECT_EQ(labelled, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));

  // On a logarithmic axis the riser stands at the exponent and the label shows the value.
  RiserScene log(KX_TYPE_3D_BARS, {{100}}, {{9000, 4000, 6000}, {2000, 500, 2000}, 0, 4});
  log.graph->dataLook.dataY1.bLogScale = 1;
  log.graph->look.dataLabels.wDataTextShow = kDataTextValue;
  ASSERT_EQ(Draw3DRiserMatrix(log.env(), *log.graph, log.acc()), E00_OK);
  EXPECT_TRUE(log.nearSide(3500, 0, 5500, 2000, 2000));
  const auto labels = log.device.callsTo("drawLabel");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "100");
}

TEST(ColumnSegment, AnAreaCrossingZeroSplitsAtTheLevel) {
  // Two series 1000 wide; the scale from -5 puts the zero level at 500. A = 3 and B = -1 meet zero a
  // quarter of the way back from B: the first piece is 750 long, the second 250.
  RiserScene s(KX_TYPE_3D_COLUMN_AREA, {{3}, {-1}}, {{2000, 4000, 6000}, {1000, 500, 2000}, -5, 35});
  EXPECT_EQ(Draw3DColSegment(s.env(), *s.graph, s.acc(), 1, 0, kAreaForm), E00_OK);
  EXPECT_TRUE(s.painted(500, 800, 2000));   // A's top at the centre of series 0
  EXPECT_TRUE(s.painted(1250, 500, 2000));  // the crossing
  EXPECT_TRUE(s.painted(1500, 400, 2000));  // B's depth at the centre of series 1
  EXPECT_EQ(Draw3DColSegment(s.env(), *s.graph, s.acc(), 0, 0, kAreaForm), E00_OK);  // no previous series
}

TEST(ColumnSegment, ALineWithDepthIsARibbonUnderTheData) {
  // Heights 300 and 700 above a zero level at 1000; the ribbon is 50 thick.
  RiserScene s(KX_TYPE_3D_COLUMN_LINE, {{3}, {7}}, {{2000, 4000, 6000}, {1000, 50, 200}, -10, 30});
  ASSERT_EQ(Draw3DColSegment(s.env(), *s.graph, s.acc(), 1, 0, kLineForm), E00_OK);
  EXPECT_TRUE(s.painted(500, 1300, 2900));
  EXPECT_TRUE(s.painted(500, 1350, 2900));
  EXPECT_TRUE(s.painted(1500, 1750, 2900));
  EXPECT_FALSE(s.painted(500, 1000, 2900));  // nothing reaches down to the zero level
}

TEST(RowSegment, RunsAlongTheGroupsWithThisCellAtTheFarEnd) {
  // One series, two groups 3000 deep; this cell (group 1) holds 8, the previous one 4.
  RiserScene s(KX_TYPE_3D_ROW_AREA, {{4, 8}}, {{3000, 4000, 6000}, {2000, 500, 2000}, 0, 40});
  ASSERT_EQ(Draw3DRowSegment(s.env(), *s.graph, s.acc(), 0, 1, kAreaForm), E00_OK);
  EXPECT_TRUE(s.painted(500, 400, 1500));  // the previous group's centre at its height
  EXPECT_TRUE(s.painted(500, 800, 4500));  // this group's centre at its height
}

TEST(StepRiser, TheJointReachesFromTheLowerTreadToTheHigherTop) {
  // P = 4 and V = 1 with 100 units a data unit and risers 50 thick: the joint starts at level 100 and
  // is 350 high.
  RiserScene s(KX_TYPE_3D_COLUMN_STEP, {{4}, {1}}, {{2000, 4000, 6000}, {1000, 50, 2000}, 0, 40});
  ASSERT_EQ(Draw3DColStep(s.env(), *s.graph, s.acc(), 1, 0, 0), E00_OK);
  EXPECT_TRUE(s.nearSide(975, 100, 1025, 450, 2000));
  // Series 0 has no previous tread: its tread alone, the cell wide less half a thickness for the next.
  RiserScene first(KX_TYPE_3D_COLUMN_STEP, {{4}, {1}}, {{2000, 4000, 6000}, {1000, 50, 2000}, 0, 40});
  ASSERT_EQ(Draw3DColStep(first.env(), *first.graph, first.acc(), 0, 0, 0), E00_OK);
  EXPECT_TRUE(first.nearSide(0, 400, 975, 450, 2000));
}

TEST(HoneycombCell, DrawsThePanelsWhoseNeighboursHaveValues) {
  struct Case {
    int16_t series, group;
    size_t minFaces;
    bool seriesPanel, groupPanel;
  };
  // Series 0 has no previous series; the last group has no next one; series 1's group 0 lacks a value of
  // the series before it.
  RiserScene s(KX_TYPE_3D_HONEYCOMB, {{NAN, 2}, {3, 4}}, {{2000, 4000, 2000}, {1000, 500, 1000}, 0, 40});
  for (const Case& c :
       {Case{0, 1, 0, false, false}, Case{1, 0, 1, false, true}, Case{1, 1, 1, true, false}}) {
    s.device.calls.clear();
    EXPECT_EQ(Draw3DHoneycombCell(s.env(), *s.graph, s.acc(), c.series, c.group, 0), E00_OK);
    const auto faces = s.faces();
    EXPECT_GE(faces.size(), c.minFaces) << c.series << "," << c.group;
    for (const auto& f : faces)
      EXPECT_EQ(f.object, c.groupPanel ? KX_OBJ_RISER3D_FACE + 1 : KX_OBJ_RISER3D_FACE) << c.series;
  }
}

TEST(HoneycombCell, PanelsThatCrossTheZeroLevelSplitWhereTheyMeetIt) {
  // Cells 1000 wide and deep over a zero level at 1000 (ky 100). Cell (1, 0) holds -2 between 2 in the
  // previous series and 2 in the next group: each panel meets the level half way.
  RiserScene s(KX_TYPE_3D_HONEYCOMB, {{2, 0}, {-2, 2}}, {{2000, 4000, 2000}, {1000, 500, 1000}, -10, 30});
  ASSERT_EQ(Draw3DHoneycombCell(s.env(), *s.graph, s.acc(), 1, 0, 0), E00_OK);
  // In the plane z = 500, from the centre of series 0 at 2 to that of series 1 at -2.
  EXPECT_TRUE(s.painted(500, 1200, 500));
  EXPECT_TRUE(s.painted(1000, 1000, 500));
  EXPECT_TRUE(s.painted(1500, 800, 500));
  // In the plane x = 1500, from the centre of group 0 at -2 to that of group 1 at 2.
  EXPECT_TRUE(s.painted(1500, 1000, 1000));
  EXPECT_TRUE(s.painted(1500, 1200, 1500));
  int seriesPanels = 0, groupPanels = 0;
  for (const auto& f : s.faces()) (f.object == KX_OBJ_RISER3D_FACE ? seriesPanels : groupPanels)++;
  EXPECT_GE(seriesPanels, 2);
  EXPECT_GE(groupPanels, 2);
}

TEST(SurfacePatch, DrawsTrianglesAndTheSkirtsOfTheModel) {
  const Rows rows = {{1, 2, 3}, {2, 3, 4}};
  const CubeSpec spec{{2000, 4000, 3000}, {1000, 500, 1000}, 0, 40};
  {
    RiserScene s(KX_TYPE_3D_SURFACE, rows, spec);
    EXPECT_EQ(Draw3DSurfacePatch(s.env(), *s.graph, s.acc(), 0, 1, kSurfaceForm), E00_OK);
    EXPECT_TRUE(s.faces().empty());  // the first series of two has no patch
    EXPECT_EQ(Draw3DSurfacePatch(s.env(), *s.graph, s.acc(), 1, 1, kSurfaceForm), E00_OK);
    // The corners F (0, 0) and A (1, 1) lie at the cell centres, at their heights.
    EXPECT_TRUE(s.painted(500, 100, 500));
    EXPECT_TRUE(s.painted(1500, 300, 1500));
    for (const auto& f : s.faces())
      EXPECT_TRUE(f.object == KX_OBJ_RISER3D_FACE || f.object == 548) << f.object;
  }
  {
    // The model of the last series closes its x1 edge with a skirt down to the floor.
    RiserScene s(KX_TYPE_3D_MODEL, rows, spec);
    EXPECT_EQ(Draw3DSurfacePatch(s.env(), *s.graph, s.acc(), 1, 1, kModelForm), E00_OK);
    const auto faces = s.faces();
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [](const auto& f) { return f.object == 544; }));
    EXPECT_TRUE(s.painted(1500, 0, 1500) || s.painted(1500, 0, 500));
  }
}

TEST(XYSegments, TakeTheirPositionsFromTheirOwnAxes) {
  // Items of (x, height): the x axis runs from 10 to 30 over 2000 units.
  RiserScene s(KX_TYPE_3D_XY_COLUMN_LINE, {{15, 2}, {25, 6}}, {{2000, 4000, 2000}, {1000, 50, 0}, 0, 40});
  s.graph->look.axisX.fScaleMin = 10;
  s.graph->look.axisX.fScaleMax = 30;
  s.graph->work.pCube->axisScale[0] = 100;
  ASSERT_EQ(AccGroupsCount(s.acc()), 1);
  ASSERT_EQ(Draw3DXYColSegment(s.env(), *s.graph, s.acc(), 1, 0, 0), E00_OK);
  EXPECT_TRUE(s.painted(500, 200, 1000));
  EXPECT_TRUE(s.painted(1500, 600, 1000));
}

TEST(XYSegments, ARowSegmentStartsAtTheNearerItemWithEachEndAtItsOwnHeight) {
  // Items of (height, z) on a z axis from 0 to 20 over 2000, running from the back wall (z = 2000).
  struct Case {
    double previousZ, currentZ;
  };
  for (const Case& c : {Case{5, 15}, Case{15, 5}}) {
    RiserScene s(KX_TYPE_3D_XY_ROW_LINE, {{2, c.previousZ, 6, c.currentZ}},
                 {{1000, 4000, 2000}, {1000, 50, 0}, 0, 40});
    s.graph->look.axisZ.fScaleMin = 0;
    s.graph->look.axisZ.fScaleMax = 20;
    s.graph->work.pCube->axisScale[2] = 100;
    ASSERT_EQ(AccGroupsCount(s.acc()), 2);
    ASSERT_EQ(Draw3DXYRowSegment(s.env(), *s.graph, s.acc(), 0, 1, 0), E00_OK);
    ASSERT_FALSE(s.faces().empty()) << c.currentZ;
    EXPECT_TRUE(s.painted(0, 200, 2000 - c.previousZ * 100)) << c.currentZ;
    EXPECT_TRUE(s.painted(0, 600, 2000 - c.currentZ * 100)) << c.currentZ;
  }
}

TEST(RiserMatrix, NegativeRisersComeFirstThenFarToNear) {
  RiserScene s(KX_TYPE_3D_BARS, {{-5, 5}, {5, 5}});
  s.graph->look.view3D.bStandardView = 0;
  ASSERT_EQ(Draw3DRiserMatrix(s.env(), *s.graph, s.acc()), E00_OK);
  const auto faces = s.faces();
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces.front().series, 0);
  EXPECT_EQ(faces.front().group, 0);
  // After the negative cell each cell is no nearer than the one before it.
  RiserOrder order;
  ASSERT_EQ(Order3DRisers(*s.graph, s.acc(), order), E00_OK);
  std::vector<std::pair<int, int>> painted, expected;
  for (const auto& f : faces)
    if (painted.empty() || painted.back() != std::make_pair<int, int>(f.series, f.group))
      painted.emplace_back(f.series, f.group);
  expected.emplace_back(0, 0);
  for (uint32_t i = 0; i < order.count(); ++i)
    if (!(order[i].series == 0 && order[i].group == 0))
      expected.emplace_back(order[i].series, order[i].group);
  EXPECT_EQ(painted, expected);
}

TEST(RiserMatrix, AKindWithoutABuilderEndsItsPassAndIsAnswered) {
  // Standard view, coloured by series: series 0's cells, then series 1's first cell fails with 792.
  RiserScene s(KX_TYPE_3D_BARS, {{1, 2}, {3, 4}, {5, 6}});
  s.graph->look.view3D.bStandardView = 1;
  s.graph->look.view3D.wRiserKindMode = RiserKindMode::bySeries;
  ASSERT_GE(s.graph->dataLook.series.size(), 3u);
  s.graph->dataLook.series[1].wRiserKind = KX_TYPE_3D_SCATTER;
  EXPECT_EQ(Draw3DRiserMatrix(s.env(), *s.graph, s.acc()), kNoRiserBuilder);
  for (const auto& f : s.faces()) EXPECT_EQ(f.series, 0);
  EXPECT_FALSE(s.faces().empty());

  // A failure among the negative risers is answered even when the positive ones all draw: group 0 takes
  // the kind of record 0, group 1 has none and takes the graph's.
  RiserScene mixed(KX_TYPE_3D_BARS, {{-3, 4}});
  mixed.graph->look.view3D.bStandardView = 1;
  mixed.graph->look.view3D.wRiserKindMode = RiserKindMode::byGroup;
  auto& records = mixed.graph->dataLook.series;
  ASSERT_GE(records.size(), 1u);
  records[0].wRiserKind = KX_TYPE_3D_SCATTER;
  if (records.size() > 1) records[1].wRiserKind = KX_TYPE_3D_BARS;
  EXPECT_EQ(Draw3DRiserMatrix(mixed.env(), *mixed.graph, mixed.acc()), kNoRiserBuilder);
  const auto faces = mixed.faces();
  EXPECT_FALSE(faces.empty());
  for (const auto& f : faces) EXPECT_EQ(f.group, 1);
}

TEST(RiserMatrix, ValuesOffTheScaleAreSkippedOrPinned) {
  struct Case {
    OffScaleMode mode;
    bool drawn;
  };
  for (const Case& c : {Case{OffScaleMode::dropped, false}, Case{OffScaleMode::pinned, true}}) {
    RiserScene s(KX_TYPE_3D_BARS, {{5}, {45}, {5}});
    s.graph->dataLook.dataY1.wOffScaleMode = c.mode;
    s.graph->look.view3D.bStandardView = 1;
    ASSERT_EQ(Draw3DRiserMatrix(s.env(), *s.graph, s.acc()), E00_OK);
    const auto faces = s.faces();
    const bool drawn = std::any_of(faces.begin(), faces.end(), [](const auto& f) { return f.series == 1; });
    EXPECT_EQ(drawn, c.drawn) << int(c.mode);
    // Pinned, the riser reaches exactly the top of the scale.
    if (c.drawn) {
      EXPECT_TRUE(s.nearSide(3500, 1000, 5500, 4000, 2000));
    }
  }
}

TEST(ScatterPoint, MapsEachValueOnItsOwnAxis) {
  struct Case {
    double x, y, z;  // the item's values
    uint16_t logY;
    Result result;
    Point3D point;
  };
  // x from 0 to 10 over 8000, y from 0 to 40 (or 0 to 4 in exponents) over 4000, z from 0 to 6 over 6000
  // from the back wall.
  const Case cases[] = {
      {2.5, 20, 6, 0, E00_OK, {2000, 2000, 0}},
      {10, 0, 0, 0, E00_OK, {8000, 0, 6000}},  // the limits are inside; z at its minimum is on the back wall
      {0.0025, 0.0015, 0.0015, 0, E00_OK, {2, 0, 5998}},  // z is cut after it is taken from the back wall
      {10.5, 20, 3, 0, E00_RANGE_ERROR, {}},
      {5, 41, 3, 0, E00_RANGE_ERROR, {}},
      {5, 100, 3, 1, E00_OK, {4000, 2000, 3000}},
      {5, 0, 3, 1, E00_RANGE_ERROR, {}},   // the logarithm of 0
      {5, -1, 3, 1, E00_RANGE_ERROR, {}},  // and of a negative value
  };
  for (const Case& c : cases) {
    // Items are (z, x, y).
    RiserScene s(KX_TYPE_3D_SCATTER, {{c.z, c.x, c.y}},
                 {{8000, 4000, 6000}, {400, 200, 300}, 0, c.logY ? 4.0 : 40.0});
    s.graph->dataLook.dataY1.bLogScale = c.logY;
    s.graph->look.axisX.fScaleMin = 0, s.graph->look.axisX.fScaleMax = 10;
    s.graph->look.axisZ.fScaleMin = 0, s.graph->look.axisZ.fScaleMax = 6;
    CubeRecord& cube = *s.graph->work.pCube;
    cube.axisScale[0] = 800, cube.axisScale[1] = c.logY ? 1000 : 100, cube.axisScale[2] = 1000;
    ASSERT_EQ(AccGroupsCount(s.acc()), 1);
    Point3D p{-1, -1, -1};
    EXPECT_EQ(Get3DScatterPoint(*s.graph, s.acc(), 0, 0, p), c.result) << c.x << " " << c.y;
    if (c.result != E00_OK) continue;
    EXPECT_EQ(p.x, c.point.x);
    EXPECT_EQ(p.y, c.point.y);
    EXPECT_EQ(p.z, c.point.z);
  }
}

TEST(ScatterChart, DropLinesComeBeforeEveryMarkerAndLabelsNameTheValues) {
  RiserScene s(KX_TYPE_3D_SCATTER, {{1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}},
               {{8000, 4000, 6000}, {400, 200, 300}, 0, 10});
  Graph& graph = *s.graph;
  for (AxisRecord* axis : {&graph.look.axisX, &graph.look.axisZ}) axis->fScaleMin = 0, axis->fScaleMax = 10;
  graph.look.scatter3D.bScatterDrop[1] = 1;
  graph.look.dataLabels.wDataTextShow = kDataTextValue;
  ASSERT_EQ(Draw3DScatter(s.env(), graph, s.acc()), E00_OK);
  EXPECT_EQ(graph.look.scatter3D.nScatterPoints, 4);
  EXPECT_EQ(graph.work.pScatterCentres.size(), 4u);
  size_t lastDrop = 0, firstMarker = SIZE_MAX;
  std::vector<std::string> labels;
  for (size_t i = 0; i < s.device.calls.size(); ++i) {
    const auto& call = s.device.calls[i];
    if (call.object == KX_OBJ_SCATTER3D_DROP_FLOOR) lastDrop = i;
    if (call.object == KX_OBJ_SCATTER3D_MARKER) firstMarker = std::min(firstMarker, i);
    if (call.slot == "drawLabel" && call.object == KX_OBJ_DATA3D_LABEL) labels.push_back(call.text);
  }
  EXPECT_GT(lastDrop, 0u);
  EXPECT_LT(lastDrop, firstMarker);
  // Series 0, item 0 is (z, x, y) = (1, 2, 3): labelled x, y and z in that order.
  EXPECT_NE(std::find(labels.begin(), labels.end(), "(2,3,1)"), labels.end());
  EXPECT_EQ(labels.size(), 4u);

  // A second drawing replaces the centres of the first.
  graph.look.scatter3D.bScatterDrop[1] = 0;
  ASSERT_EQ(Draw3DScatter(s.env(), graph, s.acc()), E00_OK);
  EXPECT_EQ(graph.work.pScatterCentres.size(), 4u);
}

TEST(ScatterChart, AnEmptyTextHasNoLabelAndLeavesTheFontAsItWas) {
  RiserScene s(KX_TYPE_3D_SCATTER, {{1, 2, 3, 0}}, {{8000, 4000, 6000}, {400, 200, 300}, 0, 10});
  Graph& graph = *s.graph;
  const Cell first = graph.dataLook.location.dataFirst;
  AssignString(graph.storage.pageIds[0], first.row, int16_t(first.column + 3), "", 0, 0);
  s.bound = std::make_unique<Bound>(graph);
  for (AxisRecord* axis : {&graph.look.axisX, &graph.look.axisZ}) axis->fScaleMin = 0, axis->fScaleMax = 10;
  graph.look.dataLabels.wDataTextShow = kDataTextName;
  graph.look.dataLabels.bFitTextToBox = 1;
  const int16_t size = graph.look.fonts.fntDataText.size;
  ASSERT_EQ(Draw3DScatter(s.env(), graph, s.acc()), E00_OK);
  EXPECT_FALSE(s.device.callsTo("drawLabel").size());
  EXPECT_EQ(graph.look.fonts.fntDataText.size, size);
}

// The host cancels the markers with the low 16 bits of its answer; the bits above them mean nothing.
TEST(ScatterChart, TheMarkersStopOnlyWhenTheHostCancels) {
  const struct {
    KxCancellationCallback callback;
    KxResult result;
  } cases[] = {
      {[](uint32_t, int16_t) -> int32_t { return 1; }, E00_USER_BREAK},
      {[](uint32_t, int16_t) -> int32_t { return 0x10000; }, E00_OK},
  };
  for (const auto& c : cases) {
    RiserScene s(KX_TYPE_3D_SCATTER, {{1, 2, 3, 4, 5, 6}}, {{8000, 4000, 6000}, {400, 200, 300}, 0, 10});
    for (AxisRecord* axis : {&s.graph->look.axisX, &s.graph->look.axisZ})
      axis->fScaleMin = 0, axis->fScaleMax = 10;
    SetForceCancellationCallBack(c.callback);
    const KxResult result = Draw3DScatter(s.env(), *s.graph, s.acc());
    SetForceCancellationCallBack(nullptr);
    EXPECT_EQ(result, c.result);
    const bool marked = std::ranges::any_of(
        s.device.calls, [](const auto& call) { return call.object == KX_OBJ_SCATTER3D_MARKER; });
    EXPECT_EQ(marked, c.result == E00_OK);
  }
}

TEST(ScatterChart, AnItemsOwnTextIsCutToTheLabelAtACharacter) {
  // One item (z, x, y, text) whose text is 200 two-byte characters.
  RiserScene s(KX_TYPE_3D_SCATTER, {{1, 2, 3, 0}}, {{8000, 4000, 6000}, {400, 200, 300}, 0, 10});
  Graph& graph = *s.graph;
  ASSERT_EQ(graph.dataLook.wDataFormat, 3);
  std::string text;
  for (int i = 0; i < 200; ++i) text += "\xC3\xA9";
  const Cell first = graph.dataLook.location.dataFirst;
  AssignString(graph.storage.pageIds[0], first.row, int16_t(first.column + 3), text.c_str(), 0, 0);
  s.bound = std::make_unique<Bound>(graph);
  for (AxisRecord* axis : {&graph.look.axisX, &graph.look.axisZ}) axis->fScaleMin = 0, axis->fScaleMax = 10;
  graph.look.dataLabels.wDataTextShow = kDataTextName;
  ASSERT_EQ(Draw3DScatter(s.env(), graph, s.acc()), E00_OK);
  const auto labels = s.device.callsTo("drawLabel");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, text.substr(0, 254));
}

// The corners are 0 A (series, group), 1 B (series, group - 1), 2 E (series - 1, group) and 3 F (series - 1,
// group - 1): the top of a whole patch is EFA and BAF, and three corners make the one triangle they span.
TEST(SurfacePatch, TheTopsTrianglesAreThoseOfItsCornersWithValues) {
  using Corners = std::set<std::set<int>>;
  const struct {
    uint8_t present;
    Corners triangles;
  } cases[] = {
      {0b1111, {{2, 3, 0}, {1, 0, 3}}},
      {0b1110, {{1, 2, 3}}},
      {0b1101, {{0, 2, 3}}},
      {0b1011, {{0, 1, 3}}},
      {0b0111, {{0, 1, 2}}},
      {0b0011, {}},
      {0b1001, {}},
      {0, {}},
  };
  for (const auto& c : cases) {
    const PatchTop top = Get3DPatchTop(c.present);
    Corners got;
    for (int k = 0; k < top.count; ++k)
      got.insert(std::set<int>(top.triangles[size_t(k)].begin(), top.triangles[size_t(k)].end()));
    EXPECT_EQ(top.count, int(c.triangles.size())) << int(c.present);
    EXPECT_EQ(got, c.triangles) << int(c.present);
  }
}

}  // namespace
}  // namespace kx
