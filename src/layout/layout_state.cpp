/*
 * Passes room taken from the free rectangle on to the plot frame: takeRoom shifts a free edge,
 * then commitEdge moves the frame's edge by the difference from the last committed one.
 */
#include "layout/layout_state.h"

#include "runtime/numeric.h"

namespace kx {
namespace {

int16_t& frameEdge(Box& box, Side side) {
  switch (side) {
    case Side::left: return box.left;
    case Side::top: return box.top;
    case Side::right: return box.right;
    default: return box.bottom;
  }
}

}  // namespace

int32_t& LayoutEdges::operator[](Side side) {
  switch (side) {
    case Side::left: return left;
    case Side::top: return top;
    case Side::right: return right;
    default: return bottom;
  }
}

// The cast only reuses the side lookup; the edge is read, not written.
int32_t LayoutEdges::operator[](Side side) const { return const_cast<LayoutEdges&>(*this)[side]; }

void commitEdge(LayoutState& state, Side side, bool mayGrow) {
  const int32_t now = state.free[side];
  int32_t& last = state.committed[side];
  // Positive means inwards on every side: a top going from 900 to 700 gives -200 * -1 = 200.
  const bool inside = (int64_t{now} - last) * inwards(side) > 0;
  if (inside || (mayGrow && state.has(PDE_GROW_FRAME))) {
    int16_t& edge = frameEdge(state.graph->look.boxPlotFrame, side);
    edge = wrap16(int64_t{edge} + now - last);
    last = now;
  }
}

void takeRoom(LayoutState& state, Side side, int32_t room, bool mayGrow) {
  // Negative room moves the edge outwards, which the frame follows only when it may grow.
  state.free[side] = saturate<int32_t>(int64_t{state.free[side]} + int64_t{room} * inwards(side));
  commitEdge(state, side, mayGrow);
}

}  // namespace kx
