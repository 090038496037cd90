// The wireframe: its bounds and anchors against a projection by hand, its lines on a device, and a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>
#include <utility>

#include "charts3d/view3d_fixture.h"
#include "draw/cairo/cairo_canvas.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using test::handProjection;
using test::presetGraph;
using test::Screen;

// The 17 points as the wireframe defines them: the plot volume's corners, three anchors a tenth beyond it
// on the axes, and the outer corners of the walls.
std::vector<Screen> handWireframe(const Graph& graph) {
  const View3D& v = graph.look.view3D;
  // The inner plot volume is the cube less one wall thickness on each axis. The walls lie outside
  // it, which is why the outer corners below use -tx, -ty and iz + tz.
  const double ix = v.szCube.x - v.szWall.x, iy = v.szCube.y - v.szWall.y, iz = v.szCube.z - v.szWall.z;
  const double tx = v.szWall.x, ty = v.szWall.y, tz = v.szWall.z;
  // The order is a contract: the tests below pick points by index, and the last one reads the
  // wireframe's stored points with the same numbers. Points 4, 5 and 6 are the anchors. Their
  // truncation is towards zero, so an ix of 1005 gives 1105.5 and then 1105, and an iz of 1005
  // gives -100.5 and then -100.
  const double points[17][3] = {{0, 0, iz},
                                {ix, 0, iz},
                                {0, iy, iz},
                                {0, 0, 0},
                                {std::trunc(ix * 1.1), 0, iz},
                                {0, std::trunc(iy * 1.1), iz},
                                {0, 0, std::trunc(-iz * 0.1)},
                                {ix, 0, 0},
                                {ix, iy, iz},
                                {0, iy, 0},
                                {-tx, -ty, iz + tz},
                                {ix, -ty, iz + tz},
                                {ix, -ty, 0},
                                {-tx, -ty, 0},
                                {-tx, iy, iz + tz},
                                {ix, iy, iz + tz},
                                {-tx, iy, 0}};
  std::vector<Screen> out;
  for (const auto& p : points) out.push_back(handProjection(graph, p[0], p[1], p[2]));
  return out;
}

TEST(Wireframe, BoundsAndAnchorsAreWhereTheCornersProject) {
  for (const int16_t preset : {0, 5, 10, 14}) {
    auto graph = presetGraph(preset);
    const std::vector<Screen> hand = handWireframe(*graph);
    // The wireframe truncates its transformed points and shifts its projection down: within a few units.
    Rect bounds{};
    ASSERT_EQ(GetWireFrameBounds(graph.get(), &bounds), 1);
    const auto [left, right] =
        std::minmax_element(hand.begin(), hand.end(), [](auto& a, auto& b) { return a.x < b.x; });
    // The smallest y is the bottom and the largest the top, as virtual y grows upwards. Both
    // results are iterators into hand, which has to outlive them.
    const auto [bottom, top] =
        std::minmax_element(hand.begin(), hand.end(), [](auto& a, auto& b) { return a.y < b.y; });
    EXPECT_NEAR(bounds.left, left->x, 3) << preset;
    EXPECT_NEAR(bounds.right, right->x, 3) << preset;
    EXPECT_NEAR(bounds.top, top->y, 3) << preset;
    EXPECT_NEAR(bounds.bottom, bottom->y, 3) << preset;

    Point seriesEnd{}, common{}, groupEnd{};
    // The three anchors are points 6, 7 and 4 of the hand list: a tenth of the depth behind the
    // origin, the corner at (ix, 0, 0), and a tenth beyond the plot's width at depth iz.
    ASSERT_EQ(GetWireFrameLabelInfo(graph.get(), &seriesEnd, &common, &groupEnd), 1);
    EXPECT_NEAR(seriesEnd.x, hand[6].x, 3);
    EXPECT_NEAR(seriesEnd.y, hand[6].y, 3);
    EXPECT_NEAR(common.x, hand[7].x, 3);
    EXPECT_NEAR(common.y, hand[7].y, 3);
    EXPECT_NEAR(groupEnd.x, hand[4].x, 3);
    EXPECT_NEAR(groupEnd.y, hand[4].y, 3);
  }
}

TEST(Wireframe, BoundsStartFromTheVirtualSquare) {
  auto graph = presetGraph(0);
  graph->look.view3D.ptScreenOffset.x = -31000;  // every point far left of -16383
  Rect bounds{};
  GetWireFrameBounds(graph.get(), &bounds);
  // The right edge keeps its starting value because no point lies further right, while the left
  // edge follows the points below -16383.
  EXPECT_EQ(bounds.right, -16383);
  EXPECT_LT(bounds.left, -16383);
}

TEST(Wireframe, DrawsItsEdgesAndRedrawsTheOldOnesFirstWhileShown) {
  test::RecordingDevice device;
  auto graph = presetGraph(0);
  // With 0 as the last argument only the current edges are drawn, 21 lines in all. The second draw
  // passes 1 and so gives 42, each old edge followed by its new place.
  EXPECT_EQ(DrawWireframe(device.env(), graph.get(), 0), E00_OK);
  const auto first = device.callsTo("drawLine");
  ASSERT_EQ(first.size(), 21u);
  for (const auto& line : first) {
    EXPECT_EQ(line.object, KX_OBJ_NONE);
    EXPECT_EQ(line.series, KX_ALL);
    EXPECT_EQ(line.line.color.red, 0);
    EXPECT_EQ(line.line.color.green, 0);
  }
  EXPECT_EQ(graph->look.view3D.bWireframeShown, 1);

  // While shown, the layout's measures answer what is on the screen, whatever the view says now.
  Rect shown{}, moved{};
  GetWireFrameBounds(graph.get(), &shown);
  // The view changes here, but the bounds still come from the points stored by the last draw, so
  // the left edge stays where it was until ClearWireframe is called.
  Customize3DView(graph.get(), 27, 100);
  GetWireFrameBounds(graph.get(), &moved);
  EXPECT_EQ(moved.left, shown.left);

  // Without this the first 21 lines would be counted with those of the second draw.
  device.calls.clear();
  DrawWireframe(device.env(), graph.get(), 1);
  const auto second = device.callsTo("drawLine");
  ASSERT_EQ(second.size(), 42u);
  for (size_t i = 0; i < 21; ++i) {
    // Call 2i is the old edge i and call 2i + 1 the same edge in the new view: for i = 3 these are
    // calls 6 and 7.
    EXPECT_EQ(second[2 * i].points, first[i].points) << "the old edge goes first";
    EXPECT_NE(second[2 * i + 1].points, first[i].points);
  }
  // Once cleared, the bounds are measured from the changed view again, whose left edge lies
  // further right.
  ClearWireframe(graph.get());
  GetWireFrameBounds(graph.get(), &moved);
  EXPECT_GT(moved.left, shown.left);
}

TEST(Wireframe, GraphsOnOtherThreadsKeepTheirOwnPoints) {
  // Each run has a graph of its own and moves its view 200 times, measuring after each move.
  // Points shared between threads would let one run's bounds show up in the other's result.
  const auto run = [](int16_t preset, Rect* out) {
    auto graph = presetGraph(preset);
    for (int i = 0; i < 200; ++i) {
      Customize3DView(graph.get(), 1, 1);
      GetWireFrameBounds(graph.get(), out);
    }
  };
  Rect alone[2]{}, together[2]{};
  // The runs one after the other give the reference for the two that overlap.
  run(2, &alone[0]);
  run(9, &alone[1]);
  std::thread a(run, int16_t{2}, &together[0]), b(run, int16_t{9}, &together[1]);
  // The rectangles are written on the other threads, so they may be read only after the joins. A
  // std::thread destroyed while still joinable would also end the program.
  a.join();
  b.join();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(together[i].left, alone[i].left);
    EXPECT_EQ(together[i].top, alone[i].top);
  }
}

// A loaded view is not checked: sizes at the ends of the 32-bit range build the points without overflow, and
// the range check refuses them.
TEST(Wireframe, AViewOfExtremeSizesIsRefusedNotOverflowed) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  // In both pairs the cube less the wall leaves the 32-bit range: the first gives -2147483648 -
  // 2147483647 = -4294967295.
  for (const auto& [cube, wall] : {std::pair{kMin, kMax}, std::pair{kMax, kMin}}) {
    auto graph = presetGraph(0);
    View3DState state;
    // Saving first fills the rest of the state from the preset, so that only the sizes are extreme
    // when it is restored.
    SaveMatrix(graph.get(), &state);
    state.cube = {cube, cube, cube};
    state.wall = {wall, wall, wall};
    RestoreMatrix(graph.get(), &state);
    EXPECT_EQ(CheckWireframe(graph.get()), 0);
    Rect bounds{};
    // The check refuses the view, yet the bounds still answer 1 and give a rectangle whose sides
    // are in order.
    EXPECT_EQ(GetWireFrameBounds(graph.get(), &bounds), 1);
    EXPECT_LE(bounds.left, bounds.right);
  }
}

TEST(Wireframe, APictureOfTheCube) {
  test::CairoCanvas canvas(400, 300);
  auto graph = presetGraph(0);
  Customize3DView(graph.get(), 33, 60);  // small enough to leave a margin
  ASSERT_EQ(DrawWireframe(canvas.env(), graph.get(), 0), E00_OK);
  const test::Image image = canvas.image();
  ASSERT_EQ(image.width, 400);
  // The picture is written only when this environment variable names a folder. The checks below do
  // not depend on it.
  if (const char* folder = std::getenv("KX_PICTURES")) {
    test::Bytes rgb;  // on white, to look at
    for (const test::Argb p : image.pixels)
      for (const int shift : {16, 8, 0}) {
        // Each channel is laid over white by its alpha: a fully transparent pixel becomes 255, and
        // black at alpha 128 becomes 127.
        const int a = test::alphaOf(p), c = p >> shift & 0xFF;
        rgb.push_back(static_cast<uint8_t>((c * a + 255 * (255 - a)) / 255));
      }
    const test::Bytes png = test::encodePng(image.width, image.height, rgb, test::PngForm{2});
    std::ofstream(std::string(folder) + "/wireframe.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
  Rect bounds{};
  GetWireFrameBounds(graph.get(), &bounds);
  // From here the bounds are in pixels. The conversion may turn the vertical axis over, so the
  // test below takes the min and max of each pair of sides.
  vdRect(canvas.env(), &bounds);
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Pixels less than half covered are the soft rims of lines and count neither as inside nor
      // as outside.
      if (test::alphaOf(image.at(x, y)) < 128) continue;
      EXPECT_LT(test::redOf(image.at(x, y)), 64);
      // Two pixels of slack leave room for the width of the lines and for rounding.
      const bool in =
          x >= std::min(bounds.left, bounds.right) - 2 && x <= std::max(bounds.left, bounds.right) + 2 &&
          y >= std::min(bounds.top, bounds.bottom) - 2 && y <= std::max(bounds.top, bounds.bottom) + 2;
      (in ? inside : outside)++;
    }
  EXPECT_GT(inside, 300) << "21 edges of ink";
  EXPECT_EQ(outside, 0);
  // Every corner has ink at it; points 4, 5 and 6 are label anchors, on no edge.
  for (int i = 0; i < 17; ++i) {
    if (i >= 4 && i <= 6) continue;
    // These are the points stored by the draw above, still in virtual units, with the indexes of
    // the hand list.
    Point p{graph->work.wireframe.shown[i].x, graph->work.wireframe.shown[i].y};
    vdPoint(canvas.env(), &p);
    bool ink = false;
    // A corner may round to a neighbouring pixel, so the 3 by 3 block around it is searched,
    // skipping what falls off the 400 by 300 image.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (p.x + dx >= 0 && p.x + dx < 400 && p.y + dy >= 0 && p.y + dy < 300)
          ink |= test::alphaOf(image.at(p.x + dx, p.y + dy)) >= 128;
    EXPECT_TRUE(ink) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace kx
