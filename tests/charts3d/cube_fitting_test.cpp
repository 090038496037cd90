// Fitting a laid-out cube and its labels into the layout's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Before the chart data, whose kx::testing would hide the test framework's namespace from it.
#include "charts3d/cube_fitting.h"
#include "charts3d/view3d_fixture.h"
#include "support/recording_device.h"

#include "data/chart_data.h"

namespace kx {
namespace {

// Text is 100 units a byte and 300 high.
struct Fitting {
  test::RecordingDevice device;
  testing::GraphHandle graph;

  explicit Fitting(int groups) : graph(chart(groups)) {
    device.measureTextInVirtualUnits(100, 300);
    View3DState state;
    GetViewAngle3D(&state, 0);
    RestoreMatrix(graph.get(), &state);
  }
  static testing::GraphHandle chart(int groups) {
    testing::Rows rows(3, std::vector<double>(groups, 0));
    for (int s = 0; s < 3; ++s)
      for (int g = 0; g < groups; ++g) rows[s][g] = 10 + s * g;
    auto graph = testing::pushedGraph(KX_TYPE_3D_BARS, rows);
    for (int g = 0; g < groups; ++g)
      SetGraphGroupsLabel(graph.get(), int16_t(g), g == 1 ? "Second group" : "Grp");
    for (int s = 0; s < 3; ++s) SetGraphSeriesLabel(graph.get(), int16_t(s), "Series");
    return graph;
  }
  Rect outline() {
    Rect b{};
    GetWireFrameBounds(graph.get(), &b);
    return b;
  }
  uint16_t adjust(Rect target) {
    testing::Bound b(*graph);
    return Adjust3DCube(graph.get(), device.env(), b.acc.get(), &target);
  }
};

bool sameMatrix(const Graph& a, const double (&m)[4][3]) {
  return std::memcmp(a.look.view3D.mView, m, sizeof m) == 0;
}

TEST(CubeFitting, AFittingCubeIsLeftAlone) {
  Fitting f(4);
  const Point16 offset = f.graph->look.view3D.ptScreenOffset;
  EXPECT_EQ(f.adjust({-30000, 30000, 30000, -30000}), 0);
  EXPECT_EQ(f.graph->look.view3D.ptScreenOffset.x, offset.x);
}

TEST(CubeFitting, AnOverflowOnOneSideMovesTheViewWithoutShrinking) {
  Fitting f(4);
  double before[4][3];
  std::memcpy(before, f.graph->look.view3D.mView, sizeof before);
  const Rect b = f.outline();
  EXPECT_EQ(f.adjust({b.left + 2000, 16383, 30000, -16383}), 1);
  EXPECT_TRUE(sameMatrix(*f.graph, before));
  const int32_t moved = f.outline().left - b.left;
  EXPECT_GE(moved, 2000);
  EXPECT_EQ(moved % 80, 0) << "moves of 8 units by 10";
  EXPECT_LE(moved, 50 * 80);
}

TEST(CubeFitting, AnOverflowOnBothSidesShrinksTheView) {
  for (const uint16_t shown : {0, 1}) {
    Fitting f(4);
    const Rect b = f.outline();
    if (shown) {
      // A wireframe left on the screen must not freeze the outline that the fitting measures.
      DrawWireframe(f.device.env(), f.graph.get(), 0);
      ASSERT_EQ(f.graph->look.view3D.bWireframeShown, 1);
    }
    const Rect target{b.left + 3000, 16383, b.right - 3000, -16383};
    EXPECT_EQ(f.adjust(target), 1);
    const Rect after = f.outline();
    EXPECT_LT(after.right - after.left, b.right - b.left - 6000);
    EXPECT_GE(after.left, target.left - 200) << shown;
    EXPECT_LE(after.right, target.right + 200) << shown;
  }
}

// The labelled cube must fit the room's height too: a cube that is too tall is lowered, down to three
// quarters of its height, then the view shrinks; a cube that is only too high or too low moves.
TEST(CubeFitting, ACubeTallerThanTheRoomIsLoweredThenShrunkAndMovedIntoIt) {
  struct Case {
    int32_t cut;    // taken off the outline's height
    int32_t shift;  // of the room's middle
    bool lowered, shrunk;
  };
  for (const Case c : {Case{3000, 0, true, false}, Case{0, -2500, false, false}, Case{0, 2500, false, false},
                       Case{-1, 0, true, true}}) {
    Fitting f(4);
    const Rect b = f.outline();
    const int32_t cubeHeight = f.graph->look.view3D.szCube.y;
    double before[4][3];
    std::memcpy(before, f.graph->look.view3D.mView, sizeof before);
    // The labels add to the outline: leave them room below and above it.
    const int32_t middle = (b.top + b.bottom) / 2 + c.shift;
    const int32_t half = c.cut < 0 ? 4000 : (b.top - b.bottom - c.cut) / 2 + 1500;
    const Rect target{-30000, middle + half, 30000, middle - half};
    EXPECT_EQ(f.adjust(target), 1) << c.cut << " " << c.shift;
    const Rect after = f.outline();
    EXPECT_LE(after.top, target.top) << c.cut << " " << c.shift;
    EXPECT_GE(after.bottom, target.bottom) << c.cut << " " << c.shift;
    const int32_t height = f.graph->look.view3D.szCube.y;
    EXPECT_EQ(height < cubeHeight, c.lowered) << c.cut << " " << c.shift;
    EXPECT_GE(height, cubeHeight * 3 / 4);
    EXPECT_EQ(!sameMatrix(*f.graph, before), c.shrunk) << c.cut << " " << c.shift;
  }
}

// The labels are measured as every device lays them out, whatever the device's own measure: in a font 1000
// units high on a page of one device unit a virtual unit, each character as wide as the common sans faces
// advance it, in thousandths of the height, and a line 1.15 heights high.
void sizeWallFonts(Graph& graph, int16_t size) {
  for (WallLabelRec& record : graph.look.aWallLabel) record.font.size = size;
}

TEST(CubeFitting, GroupLabelsReachBeyondTheCubeByTheirWidthLessTheirPlace) {
  Fitting f(4);
  sizeWallFonts(*f.graph, 1000);
  testing::Bound bound(*f.graph);
  Point seriesEnd{}, common{}, groupEnd{};
  GetWireFrameLabelInfo(f.graph.get(), &seriesEnd, &common, &groupEnd);
  const int32_t pitch = std::abs(groupEnd.x - common.x) / 4;
  int16_t width = 12000, height = 0;
  Measure3DGroupLabels(f.graph.get(), f.device.env(), bound.acc.get(), &width, &height, 1, 1);
  // "Second group" is 667 + 556 + 500 + 556 + 556 + 556 + 278 + 556 + 333 + 556 + 556 + 556 = 6226 wide and
  // two pitches from the far end; "Grp" is 778 + 333 + 556 = 1667, the last of them at the far end.
  EXPECT_EQ(width, std::max(6226 - 2 * pitch, 1667));
  EXPECT_EQ(height, 1150);
}

// The limits of a logarithmic axis are exponents: the labels that the fitting measures are their powers of
// ten, so a chart up to 1000000 reserves room for "1000000", 7 x 556 = 3892 wide, not for "6": beside a
// room that leaves the labelled outline 3000 units on the left, where the series names reach 2834 - 200 and
// "6" 556 + 400, the view moves.
TEST(CubeFitting, ALogarithmicAxisMeasuresTheValuesItsLabelsShow) {
  for (const bool logarithmic : {true, false}) {
    Fitting f(4);
    sizeWallFonts(*f.graph, 1000);
    testing::Bound bound(*f.graph);
    AxisDataRecord& values = f.graph->dataLook.dataY1;
    values.bLogScale = logarithmic ? 1 : 0;
    values.fRawMax = logarithmic ? 1000000 : 6;
    values.fRawMin = logarithmic ? 10 : 1;
    const Rect b = f.outline();
    Rect target{b.left - 3000, 30000, 30000, -30000};
    EXPECT_EQ(Adjust3DCube(f.graph.get(), f.device.env(), bound.acc.get(), &target), logarithmic ? 1 : 0)
        << logarithmic;
  }
}

// A host that offers no series and no groups leaves the pitch of the labels nothing to divide by.
TEST(CubeFitting, AGraphWithoutDataMeasuresNoLabels) {
  test::RecordingDevice device;
  device.measureTextInVirtualUnits(100, 300);
  testing::Host host;
  auto graph = testing::pulledGraph(KX_TYPE_3D_BARS, host);
  testing::Bound bound(*graph);
  int16_t width = 12000, height = 7;
  Measure3DGroupLabels(graph.get(), device.env(), bound.acc.get(), &width, &height, 1, 1);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  Measure3DSeriesLabels(graph.get(), device.env(), bound.acc.get(), &width, &height, 1, 1);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

}  // namespace
}  // namespace kx
