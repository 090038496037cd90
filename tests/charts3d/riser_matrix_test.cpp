// The cell values of 3D charts, the order in which the cells are painted and the kind each cell takes.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "charts3d/risers.h"
#include "charts3d/view3d_fixture.h"

#include "data/chart_data.h"

namespace kx {
namespace {

using testing::Bound;
using testing::pushedGraph;

// Small graphs are built in memory and the 3D cell functions are called on them directly, without
// drawing a chart. Each test fills a graph with pushedGraph, one row per series and one column per
// group, adjusts its look, and binds a data accessor to it through Bound. The calls then go
// through that accessor, and the results are compared with tables or, for the view-dependent
// order, with distances computed in the test. Both painting-order tests read the order through
// orderOf. Hiding a line changes what the accessor counts, so that test binds again before it
// asks.
TEST(CellValue, FollowsTheLogarithmAndTheOffScaleRule) {
  struct Case {
    double raw;
    uint16_t log;
    OffScaleMode mode;
    Result result;
    double value;
  };
  // The scale runs from -10 to 30, or from 0 to 3 in exponents.
  const Case cases[] = {
      {20, 0, OffScaleMode::dropped, E00_OK, 20},
      {30, 0, OffScaleMode::dropped, E00_OK, 30},  // a limit stays
      {31, 0, OffScaleMode::dropped, E00_RANGE_ERROR, 0},
      {-11, 0, OffScaleMode::dropped, E00_RANGE_ERROR, 0},
      {31, 0, OffScaleMode::pinned, E00_OK, 30},
      {-11, 0, OffScaleMode::beyond, E00_OK, -10},
      {31, 0, OffScaleMode::beyondUnclipped, E00_OK, 31},
      {100, 1, OffScaleMode::dropped, E00_OK, 2},
      {1e4, 1, OffScaleMode::pinned, E00_OK, 3},
      // The logarithm of 0 is below every limit; that of a negative value is no number at all.
      {0, 1, OffScaleMode::dropped, E00_RANGE_ERROR, 0},
      {0, 1, OffScaleMode::pinned, E00_OK, 0},
      {0, 1, OffScaleMode::beyondUnclipped, E00_RANGE_ERROR, 0},
      {-5, 1, OffScaleMode::pinned, E00_RANGE_ERROR, 0},
      {-5, 1, OffScaleMode::beyondUnclipped, E00_RANGE_ERROR, 0},
  };
  for (const Case& c : cases) {
    auto graph = pushedGraph(KX_TYPE_3D_BARS, {{c.raw, 1}});
    // With a logarithm the limits are exponents: 100 becomes 2, inside 0 to 3, while 1e4 becomes 4
    // and is pinned to 3.
    graph->look.axisY1.fScaleMin = c.log ? 0 : -10;
    graph->look.axisY1.fScaleMax = c.log ? 3 : 30;
    graph->dataLook.dataY1.bLogScale = c.log;
    graph->dataLook.dataY1.wOffScaleMode = c.mode;
    Bound bound(*graph);
    // No case expects -99, so a call that reports success without writing a value fails the
    // comparison below.
    double v = -99;
    EXPECT_EQ(GetCellValue(graph.get(), bound.acc.get(), &v, 0, 0), c.result) << c.raw << " " << int(c.mode);
    if (c.result == E00_OK) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.raw;
    }
  }
}

TEST(CellValue, CellsOutsideTheDataAndEmptyCellsHaveNone) {
  auto graph = pushedGraph(KX_TYPE_3D_BARS, {{1, NAN}, {3, 4}});
  graph->look.axisY1.fScaleMax = 10;
  Bound bound(*graph);
  double v = 0;
  // Two series have the indices 0 and 1, so 2 is one past the end; the next call goes one before
  // the first group.
  EXPECT_EQ(GetCellValue(graph.get(), bound.acc.get(), &v, 2, 0), E00_RANGE_ERROR);
  EXPECT_EQ(GetCellValue(graph.get(), bound.acc.get(), &v, 0, -1), E00_RANGE_ERROR);
  // For an empty cell the test fixes only that the call fails, not which code it returns.
  EXPECT_NE(GetCellValue(graph.get(), bound.acc.get(), &v, 0, 1), E00_OK);
  EXPECT_EQ(GetCellValue(graph.get(), bound.acc.get(), &v, 1, 1), E00_OK);
  EXPECT_EQ(v, 4);
  EXPECT_EQ(GetCellValue(nullptr, bound.acc.get(), &v, 1, 1), E00_INVALID_NULL_ARG);
}

TEST(CellValue, TheHeightOfAnXyzSurfaceIsItsThirdValue) {
  // The three numbers form one item, so cell (0, 0) must give 7 and not the 1 that stands first in
  // the row.
  auto graph = pushedGraph(KX_TYPE_3D_XYZ_SURFACE, {{1, 2, 7}});
  graph->look.axisY1.fScaleMax = 10;
  Bound bound(*graph);
  double v = 0;
  ASSERT_EQ(GetCellValue(graph.get(), bound.acc.get(), &v, 0, 0), E00_OK);
  EXPECT_EQ(v, 7);
}

using Order = std::vector<std::pair<int, int>>;

// Turns the order into (series, group) pairs that compare with ==. It returns a value, so it can't
// use ASSERT_EQ: after a failed call the test goes on with whatever the order holds.
Order orderOf(Graph& graph, DataAccessor& acc) {
  RiserOrder order;
  EXPECT_EQ(Order3DRisers(graph, acc, order), E00_OK);
  Order out;
  for (uint32_t i = 0; i < order.count(); ++i) out.emplace_back(order[i].series, order[i].group);
  return out;
}

TEST(RiserOrder, TheStandardViewWalksTheCellsInAFixedOrder) {
  struct Case {
    uint16_t type;
    ColorBy colorBy;
    RiserKindMode kindMode;
    Order order;
  };
  // Three walks over 3 series and 2 groups: by group from the last, series ascending within it; by
  // series, groups descending; by series, groups ascending. Colouring or choosing kinds by group
  // moves bars from the second walk to the first.
  const Case cases[] = {
      {KX_TYPE_3D_COLUMN_AREA,
       ColorBy::series,
       RiserKindMode::graphType,
       {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}},
      {KX_TYPE_3D_BARS,
       ColorBy::series,
       RiserKindMode::graphType,
       {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}},
      {KX_TYPE_3D_XY_ROW_LINE,
       ColorBy::series,
       RiserKindMode::graphType,
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
      {KX_TYPE_3D_BARS,
       ColorBy::group,
       RiserKindMode::graphType,
       {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}},
      {KX_TYPE_3D_BARS,
       ColorBy::series,
       RiserKindMode::byGroup,
       {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    auto graph = pushedGraph(c.type, {{1, 2}, {1, 2}, {1, 2}});
    graph->look.colorBy.wColorByMode = c.colorBy;
    graph->look.view3D.wRiserKindMode = c.kindMode;
    graph->look.view3D.bStandardView = 1;
    Bound bound(*graph);
    ASSERT_EQ(AccSeriesCount(*bound.acc), 3);
    ASSERT_EQ(AccGroupsCount(*bound.acc), 2) << c.type;
    EXPECT_EQ(orderOf(*graph, *bound.acc), c.order) << c.type;
  }
}

TEST(RiserOrder, AnyOtherViewPaintsTheFarthestCellFirst) {
  for (const int16_t preset : {0, 5, 11}) {
    auto graph = pushedGraph(KX_TYPE_3D_BARS, {{1, 2, 3}, {1, 2, 3}});
    View3DState state;
    GetViewAngle3D(&state, preset);
    RestoreMatrix(graph.get(), &state);
    graph->work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
    // The distances below use the same 3000 and 2000 for a cell's width and depth, so these
    // numbers must change together.
    graph->work.pCube->cellSize = {3000, 1000, 2000};
    Bound bound(*graph);
    test::InScene scene(*graph);
    const Order order = orderOf(*graph, *bound.acc);
    // The loop below would also pass on an order that lacks cells, so the count of 2 by 3 is
    // checked first.
    ASSERT_EQ(order.size(), 6u);
    // Each cell's distance from the eye, worked out in doubles, never grows along the order.
    double last = INFINITY;
    for (const auto& [s, g] : order) {
      // The middle of the cell at height 0: series 1, group 2 gives x 4500 and z 5000.
      Point3D p{s * 3000 + 1500, 0, g * 2000 + 1000};
      Transform3DPointExact(*graph, p);
      const Point3D& eye = graph->look.view3D.ptEye;
      const double d = std::hypot(double(p.x) - eye.x, double(p.y) - eye.y, double(p.z) - eye.z);
      // The factor tolerates near ties: after a cell at 10,000 one at 10,005 passes, one at 10,020
      // fails.
      EXPECT_LE(d, last * 1.001) << preset << ": " << s << "," << g;
      last = d;
    }
  }
}

TEST(RiserKind, ComesFromTheTypeTheSeriesOrTheGroup) {
  auto graph = pushedGraph(KX_TYPE_3D_BARS, {{1, 2, 3}, {1, 2, 3}});
  Bound bound(*graph);
  ASSERT_GE(graph->dataLook.series.size(), 2u);
  // One list of records serves both modes, indexed by series in mode 1 and by group in mode 2. So
  // series 0, group 1 is a pyramid by series but a cube by group.
  graph->dataLook.series[0].wRiserKind = KX_TYPE_3D_PYRAMID;
  graph->dataLook.series[1].wRiserKind = KX_TYPE_3D_CUBE;
  // Taken from the list because the assertion promises only at least two records; used as a group,
  // it is the first index past the end.
  const size_t records = graph->dataLook.series.size();
  struct Case {
    uint16_t mode;
    int16_t series, group;
    uint16_t kind;
  };
  const Case cases[] = {
      {0, 1, 0, KX_TYPE_3D_BARS},
      {1, 1, 0, KX_TYPE_3D_CUBE},
      {1, 0, 2, KX_TYPE_3D_PYRAMID},
      {2, 0, 1, KX_TYPE_3D_CUBE},
      {2, 1, int16_t(records), KX_TYPE_3D_BARS},  // a group without a record
      {7, 1, 0, KX_TYPE_3D_BARS},                 // a mode outside the three
  };
  for (const Case& c : cases) {
    graph->look.view3D.wRiserKindMode = RiserKindMode(c.mode);
    EXPECT_EQ(Get3DRiserKind(*graph, bound.acc.get(), c.series, c.group), c.kind) << c.mode << " " << c.group;
  }
}

// The cells are counted among the shown lines, the records among all of them.
TEST(RiserKind, AHiddenLineKeepsItsRecord) {
  auto graph = pushedGraph(KX_TYPE_3D_BARS, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
  Bound bound(*graph);
  ASSERT_GE(graph->dataLook.series.size(), 3u);
  ASSERT_GE(graph->dataLook.groupHidden.size(), 1u);
  graph->dataLook.series[0].wRiserKind = KX_TYPE_3D_PYRAMID;
  graph->dataLook.series[1].wRiserKind = KX_TYPE_3D_CUBE;
  graph->dataLook.series[2].wRiserKind = KX_TYPE_3D_OCTAGON;
  graph->dataLook.series[0].bSeriesHidden = 1;
  graph->dataLook.groupHidden[0] = 1;
  // The accessor was bound before the lines were hidden; the counts of 2 below are those after
  // binding again.
  ASSERT_EQ(bound.bind(), E00_OK);
  ASSERT_EQ(AccSeriesCount(*bound.acc), 2);
  ASSERT_EQ(AccGroupsCount(*bound.acc), 2);
  graph->look.view3D.wRiserKindMode = RiserKindMode::bySeries;
  // Shown series 0 is series 1 of the data, so it takes record 1, the cube, and not the hidden
  // pyramid of record 0.
  EXPECT_EQ(Get3DRiserKind(*graph, bound.acc.get(), 0, 0), KX_TYPE_3D_CUBE);
  EXPECT_EQ(Get3DRiserKind(*graph, bound.acc.get(), 1, 0), KX_TYPE_3D_OCTAGON);
  EXPECT_EQ(Get3DItemShape(*graph, bound.acc.get(), 1, 0), kOctagonShape);
  graph->look.view3D.wRiserKindMode = RiserKindMode::byGroup;
  // Both calls keep series 0, so only the group can change the kind: shown groups 0 and 1 are
  // groups 1 and 2 of the data.
  EXPECT_EQ(Get3DRiserKind(*graph, bound.acc.get(), 0, 0), KX_TYPE_3D_CUBE);
  EXPECT_EQ(Get3DRiserKind(*graph, bound.acc.get(), 0, 1), KX_TYPE_3D_OCTAGON);
}

}  // namespace
}  // namespace kx
