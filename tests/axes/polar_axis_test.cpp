// The polar grid and the dividers of a plot shared by several value axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_settings.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using Points = std::vector<Point>;

// Draws the grid of a newly allocated graph into a box from -10000 to 10000 both ways, so the
// centre is 0, 0. A test sets graph->look, calls draw() and reads the result through drawn() or
// labels().
class PolarGrid : public ::testing::Test {
 protected:
  KxResult draw() { return DoPolarAxis(device.env(), graph.get(), nullptr, -10000, 10000, 10000, -10000); }

  // Leaves out the calls marked as detected, so counts and indices in the tests refer to drawing
  // alone.
  std::vector<test::RecordedCall> drawn(const std::string& slot) const {
    std::vector<test::RecordedCall> out;
    for (const auto& call : device.callsTo(slot))
      if (!call.detected) out.push_back(call);
    return out;
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> texts;
    for (const auto& call : drawn("drawLabel")) texts.push_back(call.text);
    return texts;
  }

  // Members are destroyed in reverse order, so this one, declared first, outlives the device and
  // the graph.
  LeakCheck leaks;
  test::RecordingDevice device;
  GraphHandle graph{AllocGraphPtr()};
};

TEST_F(PolarGrid, DefaultsGiveThreeRingsAndFourDiametersWithTheirAngles) {
  ASSERT_EQ(draw(), 0);
  // The grid keeps 1500 inside the box; ring i is i sixths of the width further in.
  const auto rings = drawn("drawEllipse");
  ASSERT_EQ(rings.size(), 3u);
  EXPECT_EQ(rings[0].points, (Points{{-8500, 8500}, {8500, -8500}}));
  // A sixth of the 17000 width is 2833 with the fraction dropped, giving 8500 - 2833 = 5667. Two
  // sixths are 5666, giving 2834 for the next ring; rounding to the nearest would give 2833.
  EXPECT_EQ(rings[1].points, (Points{{-5667, 5667}, {5667, -5667}}));
  EXPECT_EQ(rings[2].points, (Points{{-2834, 2834}, {2834, -2834}}));
  EXPECT_EQ(rings[0].object, 346);

  const auto spokes = drawn("drawLine");
  ASSERT_EQ(spokes.size(), 4u);
  EXPECT_EQ(spokes[0].points, (Points{{8500, 0}, {-8500, 0}}));
  EXPECT_EQ(spokes[2].points, (Points{{0, 8500}, {0, -8500}}));
  EXPECT_EQ(spokes[1].points[0], (Point{6010, 6010}));  // 8500 cos 45, on the circle.
  EXPECT_EQ(spokes[0].object, 349);

  // Both ends of a diameter are labelled before the next one, so boxes[4] and boxes[5] below
  // belong to 90 and 270.
  EXPECT_EQ(labels(), (std::vector<std::string>{"0", "180", "45", "225", "90", "270", "135", "315"}));
  const auto boxes = drawn("drawLabel");
  // Beside the ends, 300 away as the label distances say; below a spoke end the box hangs from end + 300.
  EXPECT_EQ(boxes[0].points, (Points{{8800, 1500}, {10300, 0}}));
  EXPECT_EQ(boxes[1].points, (Points{{-10300, 1500}, {-8800, 0}}));
  EXPECT_EQ(boxes[4].points, (Points{{0, 10300}, {1500, 8800}}));
  EXPECT_EQ(boxes[5].points, (Points{{0, -8200}, {1500, -9700}}));
  EXPECT_EQ(boxes[0].object, 347);
}

TEST_F(PolarGrid, StepAndRingCountChooseWhatIsDrawn) {
  struct Case {
    int16_t rings, step;
    size_t ellipses, spokes;
  };
  // The sign of the step does not count: -45 gives 180 / 45 = 4 diameters. Step 0 gives none,
  // while 200 still leaves the one at 0 degrees.
  for (const Case c : {Case{3, -45, 3, 4}, Case{2, 0, 2, 0}, Case{0, 90, 0, 2}, Case{1, 200, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.rings << " rings, step " << c.step);
    device.calls.clear();
    graph->look.polar.ringCount = c.rings;
    graph->look.polar.spokeStepDegrees = c.step;
    ASSERT_EQ(draw(), 0);
    EXPECT_EQ(drawn("drawEllipse").size(), c.ellipses);
    EXPECT_EQ(drawn("drawLine").size(), c.spokes);
    EXPECT_EQ(drawn("drawLabel").size(), 2 * c.spokes);
  }
}

TEST_F(PolarGrid, ADrawingFailureStopsTheGrid) {
  // The first ellipse is recorded before its error comes back; no second ring and no spoke may
  // follow.
  device.drawAnswer = E00_RANGE_ERROR;
  EXPECT_EQ(draw(), E00_RANGE_ERROR);
  EXPECT_EQ(drawn("drawEllipse").size(), 1u);
  EXPECT_TRUE(drawn("drawLine").empty());
}

TEST(MultiAxisDividers, ShownAxesInUseGetALineAtTheirLowerEnd) {
  LeakCheck leaks;
  test::RecordingDevice device;
  GraphHandle graph{AllocGraphPtr()};
  graph->look.type.bDualAxes = KX_DUAL_Y2 | KX_DUAL_Y3;
  graph->plot.showDivider[0] = 1;  // Y2
  graph->plot.showDivider[1] = 3;  // Y3: the lowest bit counts.
  graph->plot.showDivider[2] = 1;  // Y4 is not in use.
  graph->look.axisY2.bandStart = 50;
  graph->look.axisY3.bandStart = 25;
  // The box is 4000 high from -1000, so a band start of 50 lies at -1000 + 2000 = 1000, and 25
  // lies at 0.
  Box box{-1000, 3000, 1000, -1000};
  ASSERT_EQ(DoMultiYOrdAxis(device.env(), graph.get(), &box, 0), 0);
  auto lines = device.callsTo("drawLine");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (Points{{1000, 1000}, {-1000, 1000}}));
  EXPECT_EQ(lines[0].object, 1304);
  EXPECT_EQ(lines[1].points, (Points{{1000, 0}, {-1000, 0}}));
  EXPECT_EQ(lines[1].object, 1305);

  device.calls.clear();
  ASSERT_EQ(DoMultiYOrdAxis(device.env(), graph.get(), &box, 1), 0);
  lines = device.callsTo("drawLine");
  ASSERT_EQ(lines.size(), 2u);
  // With a last argument of 1 the band start counts along x: half of the 2000 width from -1000 is
  // 0.
  EXPECT_EQ(lines[0].points, (Points{{0, -1000}, {0, 3000}}));

  // 2 has its lowest bit clear, so neither axis gets a line although both are still in use.
  graph->plot.showDivider[0] = graph->plot.showDivider[1] = 2;
  device.calls.clear();
  EXPECT_EQ(DoMultiYOrdAxis(device.env(), graph.get(), &box, 0), 0);
  EXPECT_TRUE(device.callsTo("drawLine").empty());
}

}  // namespace
}  // namespace kx
