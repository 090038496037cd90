// The frame of a 3D scene, the data text of risers, the line segments and the user lines in 3D.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "axes/scale_labels.h"
#include "charts3d/auto_fit.h"
#include "charts3d/scene_stages.h"
#include "charts3d/view3d_fixture.h"
#include "charts3d/wall_labels.h"
#include "data/access/look_arrays.h"
#include "support/recording_device.h"

#include "data/chart_data.h"

namespace kx {
namespace {

using testing::Bound;
using testing::pushedGraph;
using testing::Rows;

// 4 series of 5 groups in a cube whose plot, walls excluded, is 8000 by 4000 by 10000.
GraphHandle fourByFive(uint16_t type) {
  // Each of the four series holds the same five rising values, so a bar chart divides x by 4
  // series and z by 5 groups: 8000 / 4 and 10000 / 5 both give a cell of 2000.
  auto graph = pushedGraph(type, Rows(4, std::vector<double>{1, 2, 3, 4, 5}));
  View3D& view = graph->look.view3D;
  // The plot is what remains of the cube after the walls, so their thickness is added here.
  // Without it the round sizes that the cases expect would shift with the wall settings.
  view.szCube = {8000 + view.szWall.x, 4000 + view.szWall.y, 10000 + view.szWall.z};
  return graph;
}

// Sizes copied out of the graph's CubeRecord, so a case can compare them after the label lists are
// gone.
struct Frame {
  Point3D cell, riser, margin, plot;
};

// The scene frees the label lists; here the test does.
void releaseLabels(Graph& graph) {
  // The loop variable is a reference to the pointer, so the null lands in the record itself and no
  // freed list stays reachable through pCube.
  for (ScaleLabels*& list : graph.work.pCube->scaleLabels) {
    DestroyScaleLabels(list);
    list = nullptr;
  }
}

// Runs the axis ranges and then the cube, as the numeric axes ask. It checks with EXPECT because
// ASSERT cannot be used in a function that returns a value. A caller that passes keepLabels has to
// call releaseLabels once it has read the lists.
Frame setUp(Graph& graph, const NumericAxes3D& numeric = {}, bool keepLabels = false) {
  Bound bound(graph);
  EXPECT_EQ(Init3DAxisRanges(graph, *bound.acc, numeric), E00_OK);
  EXPECT_EQ(Setup3DCube(graph, *bound.acc, numeric), E00_OK);
  const CubeRecord& cube = *graph.work.pCube;
  const Frame frame{cube.cellSize, cube.riserSize, cube.margin, cube.plotSize};
  if (!keepLabels) releaseLabels(graph);
  return frame;
}

// A failure is reported at a line inside this helper whatever the case, so the message carries the
// line of the table row that supplied the numbers.
void expectPoint(const Point3D& got, const Point3D& want, const char* what, int line) {
  EXPECT_EQ(got.x, want.x) << what << " x, case at line " << line;
  EXPECT_EQ(got.y, want.y) << what << " y, case at line " << line;
  EXPECT_EQ(got.z, want.z) << what << " z, case at line " << line;
}

TEST(Setup3DCube, SizesCellsAndRisersByTypePercentagesAndGap) {
  struct Case {
    int line;
    uint16_t type;
    int16_t pct[3];
    int16_t gap;
    Point3D riser, margin;
  };
  // Percentages stand in the order x, y, z and apply to a cell of 2000. A gap of 20 with zero x
  // and z leaves 80 percent, 1600; 50 and 25 give a foot of 1000 by 500. For the cube the mean of
  // 50 and 25 is cut to 37, hence 740. With -50 both sides take 50 percent, 1000, and the 80 given
  // for z has no effect.
  const Case cases[] = {
      {__LINE__, KX_TYPE_3D_BARS, {0, 100, 0}, 20, {1600, 1600, 1600}, {0, 0, 0}},
      {__LINE__, KX_TYPE_3D_BARS, {50, 0, 25}, 0, {1000, 0, 500}, {0, 0, 0}},
      // A cube takes the mean of the x and z percentages for its height, and stands on a margin of it.
      {__LINE__, KX_TYPE_3D_CUBE, {50, 0, 25}, 0, {1000, 740, 500}, {0, 740, 0}},
      // A negative percentage makes the foot square.
      {__LINE__, KX_TYPE_3D_BARS, {-50, 0, 80}, 0, {1000, 0, 1000}, {0, 0, 0}},
      // A column line takes the x percentage for its height and keeps a margin of it.
      {__LINE__, KX_TYPE_3D_COLUMN_LINE, {50, 0, 25}, 0, {1000, 1000, 500}, {0, 1000, 0}},
      {__LINE__, KX_TYPE_3D_ROW_AREA, {50, 0, 25}, 0, {1000, 500, 500}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto graph = fourByFive(c.type);
    std::copy(c.pct, c.pct + 3, graph->look.view3D.nRiserSizePct);
    graph->look.risers.groupGapPercent = c.gap;
    const Frame f = setUp(*graph);
    expectPoint(f.cell, {2000, 2000, 2000}, "cell", c.line);
    expectPoint(f.riser, c.riser, "riser", c.line);
    expectPoint(f.margin, c.margin, "margin", c.line);
    // The margin comes off the plot, not off the cell: the cube type keeps cells of 2000 while its
    // plot height falls to 4000 - 740 = 3260.
    expectPoint(f.plot, {8000 - c.margin.x, 4000 - c.margin.y, 10000 - c.margin.z}, "plot", c.line);
    // The input must survive the setup unchanged, the sign of -50 included, or a second setup of
    // the same graph would start from other percentages.
    EXPECT_TRUE(std::equal(c.pct, c.pct + 3, graph->look.view3D.nRiserSizePct)) << "put back";
  }
}

TEST(Setup3DCube, TheScatterChartHasTenCellsAlongEachAxis) {
  auto graph = pushedGraph(KX_TYPE_3D_SCATTER, {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}});
  graph->look.view3D.szCube = {2100, 2200, 4100};
  const Frame f = setUp(*graph, {.x = true, .z = true});
  // Margin and plot together make 2000 by 2000 by 4000. A tenth of that is a cell of 200 by 200 by
  // 400, and riser and margin are each half a cell.
  expectPoint(f.riser, {100, 100, 200}, "riser", __LINE__);
  expectPoint(f.margin, {100, 100, 200}, "margin", __LINE__);
  expectPoint(f.plot, {1900, 1900, 3800}, "plot", __LINE__);
  const CubeRecord& cube = *graph->work.pCube;
  const AxisRecord& x = graph->look.axisX;
  // The scale is cube units per unit of axis value: over a range of 10, for instance, 1900 would
  // give 190.
  EXPECT_DOUBLE_EQ(cube.axisScale[0], 1900 / (x.fScaleMax - x.fScaleMin));
  EXPECT_EQ(graph->look.axisZ.bDescending, 1);
}

TEST(Setup3DCube, CategoryLabelsCountFromTheFirstAndTheValueAxisIsShared) {
  auto graph = fourByFive(KX_TYPE_3D_BARS);
  setUp(*graph, {}, true);
  const CubeRecord& cube = *graph->work.pCube;
  // Axis 1 is left out because it carries values; only x and z are category axes here.
  for (const int axis : {0, 2}) {
    ASSERT_TRUE(cube.scaleLabels[axis]);
    EXPECT_EQ(cube.scaleLabels[axis]->positions[0], 0) << axis;
  }
  // The count is the last index, not the number of labels: 4 series run from 0 to 3 and 5 groups
  // from 0 to 4.
  EXPECT_EQ(cube.axisIndexCount[0], 3);
  EXPECT_EQ(cube.axisIndexCount[2], 4);
  EXPECT_EQ(cube.axisIndexCount[1], graph->look.axisY1.nMajor);
  EXPECT_EQ(graph->dataLook.dataY2.fRawMax, graph->dataLook.dataY1.fRawMax);
  releaseLabels(*graph);
}

// Only the category lists count from their first label: a numeric axis's labels stand at their values, so a
// thinned scale that does not begin at the axis's end keeps its places.
TEST(Setup3DCube, NumericDepthLabelsKeepTheirPlaces) {
  auto graph =
      pushedGraph(KX_TYPE_3D_XY_ROW_LINE, Rows(3, std::vector<double>{0, 10, 250, 20, 500, 30, 1000, 40}));
  graph->look.axisZ.nSkipFirst = 1;
  const NumericAxes3D numeric{.z = true};
  setUp(*graph, numeric, true);
  const ScaleLabels* scene = graph->work.pCube->scaleLabels[2];
  ASSERT_TRUE(scene);
  Bound bound(*graph);
  // A second list built straight from the same axis serves as the reference. It belongs to the
  // test, not to the cube record, so releaseLabels does not reach it and it is destroyed
  // separately.
  ScaleLabels* own = BuildWallScaleLabels(*graph, *bound.acc, 2, numeric);
  ASSERT_TRUE(own);
  ASSERT_EQ(scene->count, own->count);
  // Were the first position 0, moving the whole list back by it would change nothing, and the
  // comparison below would pass even if the setup treated this axis as a category axis.
  EXPECT_NE(own->positions[0], 0) << "the case needs a scale whose first label is not at its end";
  for (int i = 0; i + 1 < own->count; ++i) EXPECT_EQ(scene->positions[i], own->positions[i]) << i;
  DestroyScaleLabels(own);
  releaseLabels(*graph);
}

TEST(Setup3DCube, AContourChartHasAtMostTenLevels) {
  // Levels are one more than the major divisions, up to ten: 3 gives 4, while 14 would give 15 and
  // is held at 10.
  for (const auto& [major, levels] : {std::pair{14, 10}, std::pair{3, 4}}) {
    auto graph = fourByFive(KX_TYPE_3D_CONTOUR);
    graph->look.axisY1.nMajor = static_cast<int16_t>(major);
    Bound bound(*graph);
    // Called directly instead of through setUp, so Init3DAxisRanges does not run in this case and
    // the lists have to be released at the end of each pass.
    ASSERT_EQ(Setup3DCube(*graph, *bound.acc, {}), E00_OK);
    EXPECT_EQ(graph->look.contour.nContourLevels, levels) << major;
    // A contour chart lays the groups along x and the series along z, the reverse of the bar
    // chart, whose x index ends at 3 for the same data.
    EXPECT_EQ(graph->look.axisX.fScaleMax, 4) << "the groups less one";
    EXPECT_EQ(graph->look.axisZ.fScaleMax, 3) << "the series less one";
    releaseLabels(*graph);
  }
}

// A bar graph in preset view 1 with its fixed matrix in force, drawn on a recording device.
struct Scene {
  GraphHandle graph = fourByFive(KX_TYPE_3D_BARS);
  Bound bound{*graph};
  test::RecordingDevice device{};
  // Held by pointer so that it can be made after the preset is applied. As the last member it is
  // destroyed first, while the graph it refers to still exists.
  std::unique_ptr<test::InScene> scene;
  Scene() {
    test::applyPreset(*graph, 1);
    scene = std::make_unique<test::InScene>(*graph);
  }
};

TEST(RiserLabel, StandsOverTheAnchorCornerOfItsType) {
  Scene s;
  struct Case {
    uint16_t type;
    int16_t group;
    int corner;  // -1: the highest on the page; -2: none
  };
  const Case cases[] = {{KX_TYPE_3D_BARS, 1, -1},       {KX_TYPE_3D_PYRAMID, 0, -1},
                        {KX_TYPE_3D_COLUMN_LINE, 0, 7}, {KX_TYPE_3D_ROW_LINE, 1, 7},
                        {KX_TYPE_3D_ROW_LINE, 0, 3},    {KX_TYPE_3D_HONEYCOMB, 1, -2}};
  for (const Case& c : cases) {
    s.graph->look.type.nGraphType = c.type;
    Object3D* box = Build3DObject(*s.graph, kBoxShape, {500, 0, 500}, {400, 900, 400}, 1, c.group, 540);
    ASSERT_TRUE(box);
    std::vector<Point16> corners;
    for (int i = 0; i < 8; ++i) {
      Point3D p = box->pModel[i];
      // The model's corners are relative to the box's position, so its x and z of 500 are added
      // back before projecting; its y is 0.
      corners.push_back(s.scene->project({p.x + 500, p.y, p.z + 500}));
    }
    // Filled with ones so that the zeros expected with the answer 795 prove that the call emptied
    // the box.
    Box label{1, 1, 1, 1};
    const Result answer = Get3DRiserLabelBox(*s.graph, *box, label, 301, 120);
    // The box is freed before the checks because a failing ASSERT leaves the test at once.
    Free3DObject(box);
    if (c.corner == -2) {
      EXPECT_EQ(answer, 795);
      EXPECT_EQ(label.left | label.top | label.right | label.bottom, 0);
      continue;
    }
    ASSERT_EQ(answer, E00_OK) << c.type;
    // Page y grows upwards, so the highest corner is the one with the greatest y.
    const Point16 anchor = c.corner >= 0 ? corners[c.corner]
                                         : *std::max_element(corners.begin(), corners.end(),
                                                             [](Point16 a, Point16 b) { return a.y < b.y; });
    EXPECT_EQ(label.bottom, anchor.y + 100) << c.type;
    EXPECT_EQ(label.top, label.bottom + 120) << c.type;
    // Half the width is cut to a whole number on both sides: 301 / 2 = 150, so the label's box is
    // 300 wide.
    EXPECT_EQ(label.left, anchor.x - 150) << c.type;
    EXPECT_EQ(label.right, anchor.x + 150) << c.type;
  }
}

TEST(RiserLabel, IsMeasuredButNotDrawnWhileTheAutoFitMeasures) {
  Scene s;
  s.device.measureTextInVirtualUnits(100, 200);
  s.graph->look.view3D.bAutoFit3D = 1;
  ASSERT_EQ(AllocAutoFit(s.graph->work.pAutoFit), E00_OK);
  const auto label = [&] {
    Object3D* box = Build3DObject(*s.graph, kBoxShape, {500, 0, 500}, {400, 900, 400}, 1, 1, 540);
    return Draw3DRiserLabel(*s.device.env(), *s.graph, *s.bound.acc, box, 42);
  };
  ResetAutoFitBounds(*s.graph);
  // Taken after the reset, so a different right edge later can only come from the label.
  const Rect before = s.graph->work.pAutoFit->measured;
  ASSERT_EQ(label(), E00_OK);
  EXPECT_TRUE(s.device.callsTo("drawLabel").empty());
  const Rect measured = s.graph->work.pAutoFit->measured;
  EXPECT_NE(measured.right, before.right);
  EXPECT_GE(measured.top - measured.bottom, 200) << "the text's height is in the box";

  // With measuring off, the same call that only widened the bounds above now reaches the device.
  s.graph->work.pAutoFit->measuring = 0;
  ASSERT_EQ(label(), E00_OK);
  const auto drawn = s.device.callsTo("drawLabel");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].object, KX_OBJ_DATA3D_LABEL);
  EXPECT_EQ(drawn[0].text, "42");
  // No object means nothing to label, which counts as success.
  EXPECT_EQ(Draw3DRiserLabel(*s.device.env(), *s.graph, *s.bound.acc, nullptr, 1), E00_OK);
}

TEST(LineSegment3D, RunsFromItsStartByItsDeltaInTheLookOfItsId) {
  Scene s;
  LineSegment3D* segment = Alloc3DLineSegment({100, 200, 300}, {10, -20, 30}, KX_OBJ_SCATTER3D_LINE, 2, 3);
  ASSERT_TRUE(segment);
  EXPECT_EQ(segment->ptEnd.x, 110);
  EXPECT_EQ(segment->ptEnd.y, 180);
  EXPECT_EQ(segment->ptEnd.z, 330);
  // An unusual width set on the feeler slot alone shows which line look the segment's id selects.
  lineSlot(*s.graph, LineSlot::feeler).width = 77;
  const Point16 a = s.scene->project({100, 200, 300}), b = s.scene->project({110, 180, 330});
  ASSERT_EQ(Draw3DLineSegment(*s.device.env(), *s.graph, segment), E00_OK);
  const auto lines = s.device.callsTo("drawLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].object, KX_OBJ_SCATTER3D_LINE);
  // Series 2 and group 3 were given only to Alloc3DLineSegment, so the segment itself must carry
  // them to the device.
  EXPECT_EQ(lines[0].series, 2);
  EXPECT_EQ(lines[0].group, 3);
  EXPECT_EQ(lines[0].line.width, 77);
  ASSERT_EQ(lines[0].points.size(), 2u);
  EXPECT_EQ(lines[0].points[0], (Point{a.x, a.y}));
  EXPECT_EQ(lines[0].points[1], (Point{b.x, b.y}));
  EXPECT_EQ(Draw3DLineSegment(*s.device.env(), *s.graph, nullptr), E00_OK);
}

// With one marker shape for every item, the legend shows the graph-wide 3D shape, and the first series's
// own shape is back afterwards.
TEST(ScatterLegend3D, ShowsTheCommonShapeWhenEveryItemTakesIt) {
  // What the legend put on the device: each call's slot and its corners.
  const auto drawn = [](uint16_t common, uint16_t first) {
    auto graph = pushedGraph(KX_TYPE_3D_SCATTER, Rows(2, std::vector<double>{1, 2, 3, 4, 5, 6}));
    Bound bound(*graph);
    graph->look.legend.boxLegend = {8000, 8000, 15000, -8000};
    graph->look.risers.bOneMarkerShape = 1;
    graph->look.scatter3D.nCommonShape3D = common;
    EXPECT_EQ(BindColors(*graph, 2), E00_OK);
    EXPECT_EQ(BindShapes(*graph, 2), E00_OK);
    graph->look.series.awSeriesShape[0] = first;
    test::RecordingDevice device;
    // A picture large enough for a legend marker to show its shape.
    const Rect pixels{0, 0, 800, 600};
    DESetDestRect(device.env(), &pixels);
    EXPECT_EQ(Draw3DScatterLegend(*device.env(), *graph, *bound.acc), E00_OK);
    // The common shape may stand in the first series's slot only while the legend draws.
    EXPECT_EQ(graph->look.series.awSeriesShape[0], first);
    std::vector<std::pair<std::string, std::vector<Point>>> calls;
    for (const test::RecordedCall& c : device.calls) calls.emplace_back(c.slot, c.points);
    return calls;
  };
  constexpr uint16_t kSquare = 1, kTriangle = 3;
  // With triangle as the common shape, a first series of its own square must draw the same calls
  // as one of its own triangle.
  const auto common = drawn(kTriangle, kSquare);
  EXPECT_EQ(common, drawn(kTriangle, kTriangle));
  EXPECT_NE(common, drawn(kSquare, kSquare)) << "the two shapes must draw apart for the case to tell";
}

TEST(UserLines3D, OnlyShownLinesOfTheValueAxisAreDrawn) {
  Scene s;
  s.graph->look.axisY1.fScaleMax = 10;
  // Of the four lines only the first passes both tests: the second and third are shown but belong
  // to y2 and x, and the fourth belongs to y1 but has its flag at 0.
  const UserLineAxis axes[] = {UserLineAxis::y1, UserLineAxis::y2, UserLineAxis::x, UserLineAxis::y1};
  const uint16_t shown[] = {1, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    s.graph->aUserLine[i].axis = axes[i];
    s.graph->aUserLine[i].flags = shown[i];
    s.graph->aUserLine[i].value = 5;
  }
  ASSERT_EQ(Draw3DUserLines(*s.device.env(), *s.graph), E00_OK);
  const auto lines = s.device.callsTo("drawLine");
  ASSERT_EQ(lines.size(), 2u) << "one line across two walls";
  for (const auto& l : lines) EXPECT_EQ(l.object, KX_OBJ_USER_LINE1);

  // A failure of the device must come back as the answer of the drawing call, not be swallowed.
  s.device.drawAnswer = E00_MEM_ERROR;
  EXPECT_EQ(Draw3DUserLines(*s.device.env(), *s.graph), E00_MEM_ERROR);
}

}  // namespace
}  // namespace kx
