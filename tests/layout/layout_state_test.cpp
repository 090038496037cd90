/*
 * Checks how takeRoom moves a graph's plot frame together with the free and committed boxes of a
 * LayoutState. The fixture gives each test a new graph and a state that points at it, so frame()
 * shows at once what a call did to the graph, and state shows what it kept for the next call.
 */
#include "layout/layout_state.h"

#include <gtest/gtest.h>

#include "kxsdk/graph.h"

namespace kx {
namespace {

class LayoutEdgeCommit : public ::testing::Test {
 protected:
  LayoutEdgeCommit() {
    graph->look.boxPlotFrame = {-10000, 10000, 10000, -10000};
    state.graph = graph;
    // Every edge starts 2000 outside the frame's, so an expected value tells which box it came
    // from.
    state.free = state.committed = {-12000, 12000, 12000, -12000};
  }

  const Box& frame() const { return graph->look.boxPlotFrame; }

  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  LayoutState state;
};

TEST_F(LayoutEdgeCommit, RoomTakenMovesTheFrameByTheDifference) {
  takeRoom(state, Side::top, 1500);
  takeRoom(state, Side::left, 700);
  takeRoom(state, Side::right, 300);
  takeRoom(state, Side::bottom, 1000);
  EXPECT_EQ(frame().top, 8500);
  EXPECT_EQ(frame().left, -9300);
  EXPECT_EQ(frame().right, 9700);
  EXPECT_EQ(frame().bottom, -9000);
  EXPECT_EQ(state.committed.top, 10500);
  EXPECT_EQ(state.free.bottom, -11000);
}

TEST_F(LayoutEdgeCommit, TheFrameGrowsOnlyWhenAllowed) {
  // Room given back moves neither the frame nor the committed edge; taken again, only what goes beyond
  // the committed edge moves the frame.
  takeRoom(state, Side::top, -500);
  EXPECT_EQ(frame().top, 10000);
  EXPECT_EQ(state.committed.top, 12000);
  // The 500 given back left the free edge at 12500; taking 800 brings it to 11700, 300 inside the
  // committed 12000, so the frame drops by 300.
  takeRoom(state, Side::top, 800);
  EXPECT_EQ(frame().top, 9700);
  EXPECT_EQ(state.committed.top, 11700);

  state.flags = PDE_GROW_FRAME;
  takeRoom(state, Side::right, -400);
  EXPECT_EQ(frame().right, 10400);
  // The false argument holds the frame still even with PDE_GROW_FRAME set.
  takeRoom(state, Side::left, -400, false);
  EXPECT_EQ(frame().left, -10000);
  EXPECT_EQ(state.committed.left, -12000);
}

}  // namespace
}  // namespace kx
