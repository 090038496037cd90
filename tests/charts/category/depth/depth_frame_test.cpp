// The depth frame on a recording device: its faces and their shading, the wall grids, the zero line and the
// front pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "axes/axis_space.h"
#include "axes/scale_labels.h"
#include "charts/category/depth/depth_frame.h"
#include "data/chart_data.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/recording_device.h"

namespace kx {
namespace {

constexpr Box kFrame{-8000, 8000, 8000, -8000};
constexpr int16_t kLength = 16000;

constexpr ColorInst plain(uint16_t red, uint16_t green, uint16_t blue) {
  return solidColor({red, green, blue});
}

// The recording device keeps the points in the virtual units that the drawer gave.

struct DepthFrame : ::testing::Test {
  explicit DepthFrame(uint16_t type = KX_TYPE_BARS, int seriesCount = 1)
      : chart(testing::pushedGraph(type, testing::Rows(seriesCount, {10, 20, 40}))) {
    device.measureTextInVirtualUnits(100, 200);
    bound.emplace(*chart);
    Graph& g = *chart;
    int16_t on = 1;
    SetGraphAttr(&g, 1, 1, -3, -3, KX_ATTR_DEPTH_LOOK, &on);
    g.look.boxPlotFrame = kFrame;
    areaSlot(g, AreaSlot::frame).color = plain(60000, 40000, 20000);
    areaSlot(g, AreaSlot::frame).shadow.offsetX = 50;
    lineSlot(g, LineSlot::frame).color = plain(0, 0, 0);

    // Y1 from 0 to 50 by 10 over the frame's height.
    AxisRecord& y1 = g.look.axisY1;
    y1.fScaleMin = 0, y1.fScaleMax = 50, y1.fMajorStep = 10, y1.nMajor = 4, y1.fFrom = 0, y1.fTo = 50;
    y1.major.style = GridStyle::line;
    lineSlot(g, y1.major.lineSlot).color = plain(52428, 52428, 52428);
    InitOrdAxis(&g.look.axisOrd, 0, 3, 0);
    g.look.axisOrd.wFlags = kShowWholeAxis & ~kShowMajorGrid;

    space.plotBox = kFrame;
    space.valueAxis = &y1;
    space.valueData = &g.dataLook.dataY1;
    space.valueLength = kLength;
    space.ordAxis = &g.look.axisOrd;
    space.ordLength = kLength;
  }

  KxResult back() { return ImageFrameCube(chart.get(), device.env(), bound->acc.get(), axes, 1); }
  KxResult front() { return PostImageFrameCube(chart.get(), device.env(), bound->acc.get(), axes, 1); }

  std::vector<test::RecordedCall> callsOf(const std::string& slot, uint16_t object) const {
    std::vector<test::RecordedCall> found;
    for (const test::RecordedCall& call : device.callsTo(slot))
      if (call.object == object) found.push_back(call);
    return found;
  }

  // The y of each horizontal line of the object drawn on face `face`, in drawing order.
  std::vector<int32_t> linesOn(uint16_t object, int face) const {
    std::vector<int32_t> ys;
    for (const test::RecordedCall& call : callsOf("drawLine", object))
      if ((-3 - call.series) / 1000 == face) ys.push_back(call.points[0].y);
    return ys;
  }

  test::RecordingDevice device;
  testing::GraphHandle chart;
  std::optional<testing::Bound> bound;
  AxisSpace space;
  AxisSpace* const axes[4] = {&space, &space, &space, &space};
};

TEST_F(DepthFrame, BackWallIsTheFrameMovedByTheShearAndTheSidesAreShaded) {
  ASSERT_EQ(back(), 0);
  const auto polygons = device.callsTo("drawPolygon");
  ASSERT_EQ(polygons.size(), 3u);  // Back wall, left wall and floor at the default angle of 45 degrees.
  EXPECT_EQ(polygons[0].object, KX_OBJ_PLOT_FRAME);
  EXPECT_EQ(polygons[0].series, -4);
  EXPECT_EQ(polygons[0].points,
            (std::vector<Point>{{-7276, 8724}, {8724, 8724}, {8724, -7276}, {-7276, -7276}}));
  EXPECT_EQ(polygons[1].object, KX_OBJ_NONE);  // Left wall.
  EXPECT_EQ(polygons[1].points,
            (std::vector<Point>{{-8000, 8000}, {-7276, 8724}, {-7276, -7276}, {-8000, -8000}}));
  EXPECT_EQ(polygons[2].series, -8);  // Floor.
  // 100, 80 and 60 percent of the frame's colour, none casting a shadow.
  const uint16_t reds[] = {60000, 48000, 36000};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(polygons[i].area.color.red, reds[i]);
    EXPECT_EQ(polygons[i].area.shadow.offsetX, 0);
  }
  // The look is the graph's own again.
  const AreaInst& area = areaSlot(*chart, AreaSlot::frame);
  EXPECT_EQ(area.color.red, 60000);
  EXPECT_EQ(area.color.colorIndex, KX_COLOR_INDEX_DIRECT);
  EXPECT_EQ(area.shadow.offsetX, 50);
}

TEST_F(DepthFrame, GridLinesLieOnTheBackWallAndRunForwardOnTheLeftWall) {
  ASSERT_EQ(back(), 0);
  // Ticks every 3200 units; the frame's border stands at the first, so the others move up by one.
  const uint16_t grid = chart->look.axisY1.major.objectId;
  EXPECT_EQ(linesOn(grid, 0), (std::vector<int32_t>{-4075, -875, 2325, 5525}));
  const auto calls = callsOf("drawLine", grid);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].points[0], (Point{-7276, -4075}));
  EXPECT_EQ(calls[0].points[1], (Point{8724, -4075}));
  // On the left wall each line starts at the front edge and meets the back wall.
  EXPECT_EQ(linesOn(grid, 1), (std::vector<int32_t>{-4799, -1599, 1601, 4801}));
  for (const test::RecordedCall& call : calls) {
    if ((-3 - call.series) / 1000 != 1) continue;
    EXPECT_EQ(call.points[0].x, -8000);
    const Point from = call.points[0], to = call.points[1];
    EXPECT_EQ((Point{to.x - from.x, to.y - from.y}), (Point{724, 724}));
  }
  EXPECT_TRUE(linesOn(grid, 2).empty());  // The right wall is hidden.
}

TEST_F(DepthFrame, ZeroLineStandsAtItsValueOnADescendingAxis) {
  AxisRecord& y1 = chart->look.axisY1;
  y1.bDescending = 1, y1.fFrom = 50, y1.fTo = 0, y1.baseValue = 10;
  y1.baseLine.show = 1;
  lineSlot(*chart, y1.baseLine.lineSlot).color = plain(0, 0, 0);
  ASSERT_EQ(back(), 0);
  const auto zero = callsOf("drawPolyline", y1.baseLine.objectId);
  ASSERT_EQ(zero.size(), 1u);
  // 10 on an axis from 50 at the bottom to 0 at the top lies four fifths up.
  EXPECT_EQ(zero[0].points, (std::vector<Point>{{-8000, 4800}, {-7276, 5524}, {8724, 5524}}));

  // Off the axis: no zero line, and no failure.
  device.calls.clear();
  y1.baseValue = 60;
  ASSERT_EQ(back(), 0);
  EXPECT_TRUE(callsOf("drawPolyline", y1.baseLine.objectId).empty());
}

TEST_F(DepthFrame, AxesInFrontLeaveTheGridToTheFrontPass) {
  chart->plot.axesInFront = 1;
  ASSERT_EQ(back(), 0);
  const uint16_t grid = chart->look.axisY1.major.objectId;
  EXPECT_TRUE(callsOf("drawLine", grid).empty());
  EXPECT_EQ(device.callsTo("drawPolygon").size(), 3u);  // The faces are still filled.

  device.calls.clear();
  ASSERT_EQ(front(), 0);
  EXPECT_TRUE(device.callsTo("drawPolygon").empty());
  // The front plane's lines are those of the back wall without the shear; the right wall is in front.
  EXPECT_EQ(linesOn(grid, 0), (std::vector<int32_t>{-4799, -1599, 1601, 4801}));
  EXPECT_EQ(linesOn(grid, 1), (std::vector<int32_t>{}));
  EXPECT_EQ(linesOn(grid, 2), (std::vector<int32_t>{-4075, -875, 2325, 5525}));
  const auto edges = callsOf("drawPolyline", KX_OBJ_NONE);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[0].points, (std::vector<Point>{{8000, -8000}, {8000, 8000}, {8724, 8724}}));
  EXPECT_EQ(edges[1].points, (std::vector<Point>{{8000, 8000}, {-8000, 8000}, {-7276, 8724}}));
}

struct DepthLineFrame : DepthFrame {
  DepthLineFrame() : DepthFrame(KX_TYPE_LINES, 6) {}
};

TEST_F(DepthLineFrame, FrontPassOfALineChartStretchesTheDepthForItsEdgesOnly) {
  chart->plot.axesInFront = 1;
  chart->look.axisOrd.major.style = GridStyle::extendedLine;
  ASSERT_EQ(front(), 0);
  // Six series at 100 percent: 300 percent, 2172 units each way.
  const auto edges = callsOf("drawPolyline", KX_OBJ_NONE);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[0].points[2], (Point{8000 + 2172, 8000 + 2172}));
  // The settings and the shear are the graph's own again, so the next drawing starts as this one did.
  EXPECT_EQ(chart->look.depth.percent, 100);
  EXPECT_EQ(chart->look.depth.ptDepthOffset.x, 724);
  EXPECT_EQ(chart->look.depth.ptDepthOffset.y, 724);
  EXPECT_EQ(chart->look.axisOrd.major.style, GridStyle::extendedLine);

  // A stacked line chart keeps its depth.
  device.calls.clear();
  chart->look.type.nRiserLayout = KX_LAYOUT_STACKED;
  ASSERT_EQ(front(), 0);
  EXPECT_EQ(callsOf("drawPolyline", KX_OBJ_NONE)[0].points[2], (Point{8724, 8724}));
}

TEST_F(DepthFrame, FailuresStopTheFacesButNotTheFrontEdges) {
  chart->plot.axesInFront = 1;
  device.drawAnswer = E00_USER_BREAK;
  EXPECT_EQ(back(), E00_USER_BREAK);
  EXPECT_EQ(device.callsTo("drawPolygon").size(), 1u);
  EXPECT_EQ(areaSlot(*chart, AreaSlot::frame).color.red, 60000);

  device.calls.clear();
  EXPECT_EQ(front(), E00_USER_BREAK);
  EXPECT_EQ(callsOf("drawPolyline", KX_OBJ_NONE).size(), 2u);
}

// The frame shades Y1's quality bands when its quality object shows no bar, bands switch or not; a quality
// bar of its own side leaves the frame bare.
TEST_F(DepthFrame, QualityBandsComeWithAQualityObjectThatShowsNoBar) {
  chart->look.axisY1.pfnPos = NumWhereBounds;
  AxisQuality& q = chart->axisQuality[kQualityY1];
  q.enabled = 1;
  q.range1 = 50;
  q.range2 = 0;
  struct Case {
    QualityBarSide side;
    uint16_t bands;
    size_t rects;
  };
  for (const Case& c : {Case{QualityBarSide::none, 0, 1}, Case{QualityBarSide::none, 1, 1},
                        Case{QualityBarSide::low, 1, 0}, Case{QualityBarSide::both, 0, 0}}) {
    q.barSide = c.side;
    q.shadeBands = c.bands;
    device.calls.clear();
    ASSERT_EQ(back(), 0);
    EXPECT_EQ(device.callsTo("drawRect").size(), c.rects) << int(c.side) << " " << c.bands;
  }
  q.enabled = 0;
  q.barSide = QualityBarSide::none;
  device.calls.clear();
  ASSERT_EQ(back(), 0);
  EXPECT_TRUE(device.callsTo("drawRect").empty());
}

// Wall grids whose scale claims more lines than its positions hold, or a spacing that is no distance.
TEST_F(DepthFrame, WallGridCountsStayWithinThePositionsThatAreThere) {
  AxisRecord& y1 = chart->look.axisY1;
  y1.wFlags = kShowWholeAxis;
  y1.minor.show = 1;
  y1.minor.style = GridStyle::line;
  chart->dataLook.dataY1.minorCount = 1;
  struct Case {
    const char* name;
    int16_t listCount, nMajor;
    EndLabels endLabels;
    double majorStep;
    int32_t majors, minors;
  };
  const Case cases[] = {
      {"regular", 7, 4, EndLabels::byStep, 10, 4, 5},
      {"list longer than the ticks", 40, 4, EndLabels::neither, 10, 5, 5},
      {"negative tick count", 7, -5, EndLabels::byStep, 10, 1, 1},
      {"empty list", 0, 4, EndLabels::neither, 10, 0, 0},
      {"no step", 7, 4, EndLabels::byStep, 0, 4, 0},
      {"step not a number", 7, 4, EndLabels::byStep, NAN, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    y1.nMajor = c.nMajor, y1.nEndLabels = c.endLabels, y1.fMajorStep = c.majorStep;
    ScaleLabels* list = CreateScaleLabels(c.listCount);
    ASSERT_NE(list, nullptr);
    const int ticks = std::max<int>(c.nMajor, 0) + 2;
    list->tickPositions = static_cast<int16_t*>(_SDK_AllocPtr(ticks * sizeof(int16_t), nullptr, 0));
    for (int i = 0; i < ticks; ++i) list->tickPositions[i] = int16_t(i * kLength / (ticks - 1));
    WallGridRec grid;
    EXPECT_EQ(AddGrid2Side(chart.get(), device.env(), &grid, list, 0, &space, GridAxisKind::value, 1), 0);
    EXPECT_EQ(grid.majors ? grid.majorCount : 0, c.majors);
    EXPECT_EQ(grid.minors ? grid.minorCount : 0, c.minors);
    DestroyScaleLabels(list);
  }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The segments of a grid block as (x, y) pairs.
std::vector<Point> segmentPoints(const OwnedBlock<Point3D16>& block, int32_t count) {
  std::vector<Point> out;
  for (int32_t i = 0; block && i < 2 * count; ++i) out.push_back({block.get()[i].x, block.get()[i].y});
  return out;
}

struct WallGrid : DepthFrame {
  // One major line at 3200 on a face, its ticks in the given style.
  std::vector<Point> majorsOn(int32_t face, GridStyle style, AxisSide side = AxisSide::both) {
    AxisRecord& y1 = chart->look.axisY1;
    y1.major.style = style;
    y1.side = side;
    y1.nMajor = 0;  // Ticks at 0 and 16000, and no frame border to skip the first.
    lineSlot(*chart, LineSlot::frame).color.opacity = 0;
    ScaleLabels* list = CreateScaleLabels(2);
    list->tickPositions = static_cast<int16_t*>(_SDK_AllocPtr(2 * sizeof(int16_t), nullptr, 0));
    list->tickPositions[0] = 3200, list->tickPositions[1] = 16000;  // A list of two has one line.
    WallGridRec grid;
    EXPECT_EQ(AddGrid2Side(chart.get(), device.env(), &grid, list, face, &space, GridAxisKind::value, 1), 0);
    DestroyScaleLabels(list);
    return segmentPoints(grid.majors, grid.majorCount);
  }
};

TEST_F(WallGrid, StylesShapeTheLinesOfEachFace) {
  // Lines at y = B + 3200 = -4800 in front and -4076 at the back; the shear is (724, 724).
  struct Case {
    const char* name;
    int32_t face;
    GridStyle style;
    AxisSide side;
    std::vector<Point> points;
  };
  const Case cases[] = {
      {"back line", 0, GridStyle::line, AxisSide::low, {{-7276, -4076}, {8724, -4076}}},
      {"back extended past the depth edge",
       0,
       GridStyle::extendedLine,
       AxisSide::low,
       {{-7276, -4076}, {9024, -4076}}},
      {"back inner tick", 0, GridStyle::innerTicks, AxisSide::high, {{8424, -4076}, {8724, -4076}}},
      {"back outer tick", 0, GridStyle::outerTicks, AxisSide::high, {{9024, -4076}, {8724, -4076}}},
      {"back crossing tick", 0, GridStyle::crossingTicks, AxisSide::both, {{8424, -4076}, {9024, -4076}}},
      {"back ticks only on the labelled side", 0, GridStyle::innerTicks, AxisSide::low, {}},
      {"left line", 1, GridStyle::line, AxisSide::low, {{-8000, -4800}, {-7276, -4076}}},
      // Half the full depth at 45 degrees, whatever the depth percent.
      {"left inner tick", 1, GridStyle::innerTicks, AxisSide::low, {{-8000, -4800}, {-7638, -4438}}},
      {"left outer tick", 1, GridStyle::outerTicks, AxisSide::low, {{-8300, -4800}, {-8000, -4800}}},
      {"left extended: the line and a tick out to the left",
       1,
       GridStyle::extendedLine,
       AxisSide::low,
       {{-8000, -4800}, {-7276, -4076}, {-8300, -4800}, {-8000, -4800}}},
      {"left crossing",
       1,
       GridStyle::crossingTicks,
       AxisSide::low,
       {{-8000, -4800}, {-7638, -4438}, {-8300, -4800}, {-8000, -4800}}},
      {"right line", 2, GridStyle::line, AxisSide::low, {{8724, -4076}, {8000, -4800}}},
      {"right wall has no ticks for low labels", 2, GridStyle::innerTicks, AxisSide::low, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart->look.depth.percent = 10;  // Depth ticks keep their length; the shear is set below.
    chart->look.depth.ptDepthOffset = {724, 724};
    EXPECT_EQ(majorsOn(c.face, c.style, c.side), c.points);
  }
}

TEST_F(WallGrid, LogarithmicMinorLinesStandAtTheDigitsOfEachDecade) {
  AxisRecord& y1 = chart->look.axisY1;
  chart->dataLook.dataY1.bLogScale = 1;
  y1.wFlags = kShowWholeAxis;
  y1.minor.show = 1, y1.minor.style = GridStyle::line;
  y1.nMajor = 1, y1.fScaleMin = 0, y1.fScaleMax = 2;  // Two decades of 8000 units each.
  ScaleLabels* list = CreateScaleLabels(4);
  for (bool descending : {false, true}) {
    SCOPED_TRACE(descending);
    y1.bDescending = descending;
    WallGridRec grid;
    ASSERT_EQ(AddGrid2Side(chart.get(), device.env(), &grid, list, 1, &space, GridAxisKind::value, 1), 0);
    ASSERT_EQ(grid.minorCount, 16);
    std::vector<int32_t> places;
    for (const Point& p : segmentPoints(grid.minors, grid.minorCount)) places.push_back(p.y + 8000);
    // log10 of 2 to 9 of each decade, every other point being the back end of its line.
    EXPECT_EQ(places[0], descending ? 5591 : 2408);
    EXPECT_EQ(places[2 * 7], descending ? 366 : 7633);
    EXPECT_EQ(places[2 * 8], descending ? 8000 + 5591 : 8000 + 2408);
  }
  DestroyScaleLabels(list);
}

TEST_F(DepthFrame, HorizontalChartsLayValueLinesOnTheFloorWithTheirOwnIds) {
  space.ordAxis = &chart->look.axisOrd;
  ASSERT_EQ(ImageFrameCube(chart.get(), device.env(), bound->acc.get(), axes, 0), 0);
  const uint16_t grid = chart->look.axisY1.major.objectId;
  std::vector<int16_t> floorSeries, floorGroups;
  for (const test::RecordedCall& call : callsOf("drawLine", grid)) {
    if (call.series > -4003 || call.series <= -5000) continue;
    floorSeries.push_back(call.series);
    floorGroups.push_back(call.group);
    // Vertical lines from the front of the floor to its back.
    EXPECT_EQ(call.points[0].y, -8000);
    EXPECT_EQ(call.points[1].y, -7276);
    EXPECT_EQ(call.points[1].x - call.points[0].x, 724);
  }
  EXPECT_EQ(floorSeries, (std::vector<int16_t>{-4003, -4004, -4005, -4006}));
  EXPECT_EQ(floorGroups, (std::vector<int16_t>{-3, -4, -5, -6}));
}

TEST_F(DepthFrame, DividerOfSplitBands) {
  AxisSpace lower = space;
  lower.plotBox.top = 0;
  space.plotBox.bottom = 0;
  AxisSpace* const split[4] = {&lower, &space, &space, &space};
  AreaInst& area = areaSlot(*chart, AreaSlot::frame);
  area.shadow.offsetX = 0;
  lineSlot(*chart, chart->look.splitLine.lineSlot).color = plain(0, 0, 0);
  chart->look.axisY2.bDescending = 0;
  ASSERT_EQ(ImageDivLine(chart.get(), device.env(), split, 1, nullptr, &area), 0);
  const auto fill = device.callsTo("drawPolygon");
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].area.color.red, 36000);  // 40 percent darker,
  EXPECT_EQ(area.color.red, 60000);          // and given back.
  const auto outline = callsOf("drawPolyline", KX_OBJ_SPLIT_DIVIDER);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].points,
            (std::vector<Point>{{-8000, 0}, {-7276, 724}, {8724, 724}, {8000, 0}, {-8000, 0}}));

  // Under a descending Y2 the divider is an open line of three corners.
  device.calls.clear();
  chart->look.axisY2.bDescending = 1;
  ASSERT_EQ(ImageDivLine(chart.get(), device.env(), split, 1, nullptr, &area), 0);
  EXPECT_TRUE(device.callsTo("drawPolygon").empty());
  ASSERT_EQ(callsOf("drawPolyline", KX_OBJ_SPLIT_DIVIDER).size(), 1u);
  EXPECT_EQ(callsOf("drawPolyline", KX_OBJ_SPLIT_DIVIDER)[0].points.size(), 3u);

  // The plane at a base value: none off the axis.
  device.calls.clear();
  AxisRecord& y1 = chart->look.axisY1;
  y1.baseValue = 25;
  EXPECT_EQ(ImageDivPlane(chart.get(), device.env(), 1, &area, &space, &y1), 0);
  ASSERT_EQ(callsOf("drawPolyline", KX_OBJ_SPLIT_DIVIDER).size(), 1u);
  EXPECT_EQ(callsOf("drawPolyline", KX_OBJ_SPLIT_DIVIDER)[0].points[0], (Point{-8000, 4000}));
  device.calls.clear();
  y1.baseValue = 70;
  EXPECT_EQ(ImageDivPlane(chart.get(), device.env(), 1, &area, &space, &y1), 0);
  EXPECT_TRUE(device.calls.empty());
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(DepthFrame, CategoryInsetComesOffTheCategoryDirectionOnly) {
  for (int16_t g = 0; g < 3; ++g) SetGraphGroupsLabel(chart.get(), g, "Group");
  // The left edge of each first-side category label of a horizontal chart.
  const auto labelEdges = [&](int16_t inset) {
    device.calls.clear();
    chart->plot.categoryInset = inset;
    EXPECT_EQ(ImageFrameCube(chart.get(), device.env(), bound->acc.get(), axes, 0), 0);
    std::vector<int32_t> lefts;
    for (const test::RecordedCall& call : device.callsTo("drawLabel"))
      if (call.object == KX_OBJ_CATEGORY_LABEL) lefts.push_back(call.points[0].x);
    return lefts;
  };
  const std::vector<int32_t> flat = labelEdges(0);
  ASSERT_EQ(flat.size(), 3u);
  EXPECT_EQ(labelEdges(600), flat);
}

// Category labels on both sides: the first side only while nothing is highlighted, the second always, each
// side with its own id.
TEST_F(DepthFrame, AHighlightHidesOnlyTheFirstSideOfTheCategoryLabels) {
  for (int16_t g = 0; g < 3; ++g) SetGraphGroupsLabel(chart.get(), g, "Group");
  chart->look.axisOrd.side = AxisSide::both;
  const auto labels = [&](uint16_t object) {
    size_t n = 0;
    for (const test::RecordedCall& call : device.callsTo("drawLabel")) n += call.object == object;
    return n;
  };
  for (const bool highlighted : {false, true}) {
    if (highlighted) AddHighLight(chart.get(), 0, 0, 286, nullptr, nullptr, nullptr);
    device.calls.clear();
    ASSERT_EQ(back(), 0);
    EXPECT_EQ(labels(KX_OBJ_CATEGORY_LABEL), highlighted ? 0u : 3u) << highlighted;
    EXPECT_EQ(labels(KX_OBJ_CATEGORY2_LABEL), 3u) << highlighted;
    EXPECT_EQ(chart->look.axisOrd.idLabels, KX_OBJ_CATEGORY_LABEL);
  }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(DepthFrame, TheShearChoosesTheFacesAndEachFurtherFaceIsDarker) {
  struct Case {
    int16_t angle;
    uint16_t flatFrame;
    std::vector<int16_t> faces;  // By series id, -4 less the face index.
  };
  const Case cases[] = {
      {45, 0, {-4, -5, -8}},  {135, 0, {-4, -6, -8}},   {225, 0, {-4, -6, -7}},
      {315, 0, {-4, -5, -7}}, {0, 0, {-4, -5, -7, -8}},  // Top and floor lie flat, and both count.
      {45, 1, {-4, -7, -8}},  // A flat frame: the walls vanish, top and floor collapse onto the edges.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    device.calls.clear();
    SetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_DEPTH_ANGLE, const_cast<int16_t*>(&c.angle));
    IgnoreFrameDepth(chart.get(), c.flatFrame);
    const Point16 shear = chart->look.depth.ptDepthOffset;
    ASSERT_EQ(back(), 0);
    std::vector<int16_t> faces;
    const auto polygons = device.callsTo("drawPolygon");
    for (size_t i = 0; i < polygons.size(); ++i) {
      faces.push_back(polygons[i].series);
      EXPECT_EQ(polygons[i].area.color.red, 60000 - 12000 * int(i));
    }
    EXPECT_EQ(faces, c.faces);
    if (c.flatFrame) {
      EXPECT_EQ(polygons[0].points,
                (std::vector<Point>{{-8000, 8000}, {8000, 8000}, {8000, -8000}, {-8000, -8000}}));
    }
    EXPECT_EQ(chart->look.depth.ptDepthOffset.x, shear.x);  // The risers keep the shear.
  }
}

}  // namespace
}  // namespace kx
