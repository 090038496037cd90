// What one run of the automatic layout keeps between its phases: the free room that each element takes its
// place from, and the edges last handed to the plot frame.
#pragma once

#include <array>
#include <cstdint>

#include "graph/graph.h"
#include "kxsdk/accessor.h"
#include "kxsdk/base.h"
#include "kxsdk/layout.h"

namespace kx {

enum class Side : uint8_t { left, top, right, bottom };
inline constexpr std::array<Side, 4> kSides{Side::left, Side::top, Side::right, Side::bottom};

// A rectangle of 32-bit edges in virtual units, y upwards.
struct LayoutEdges {
  int32_t left = 0, top = 0, right = 0, bottom = 0;

  int32_t& operator[](Side side);
  int32_t operator[](Side side) const;
};

// Which way a side moves when room is taken from it: +1 for left and bottom, -1 for top and right.
constexpr int32_t inwards(Side side) { return side == Side::left || side == Side::bottom ? 1 : -1; }

struct LayoutState {
  DrawEnv* env = nullptr;
  Graph* graph = nullptr;
  DataAccessor* accessor = nullptr;  // Bound for the run.
  uint32_t flags = 0;                // PDE_ bits, with the partners the layout adds.
  bool recalculatingLegend = false;  // RecalcLegend asked for the run: a placed legend's texts are aligned.

  // The virtual height and width of the same few device pixels: the unit of every margin.
  int32_t marginHeight = 0, marginWidth = 0;
  LayoutEdges outer;                // Where the layout starts.
  LayoutEdges free;                 // What is left; each element takes its room from one side.
  LayoutEdges committed;            // The free edges as last handed to the plot frame.
  std::array<bool, 4> resetEdge{};  // Frame edges re-based on the outer rectangle before the phases.
  // Room already taken on each side by axis titles and by axis labels, so that a second axis on a side
  // only adds what it needs beyond the first.
  LayoutEdges titleRoom, labelRoom;
  // The width that a radar's value labels in the column at the plot's left were given room for, as far as
  // the farthest device sets the widest of them at the size their font had then.
  int32_t radialColumnLabelWidth = 0;
  int16_t legendSide = 0;
  LayoutEdges afterTitles;  // The free rectangle once the axis titles have their room.

  bool has(uint32_t flag) const { return (flags & flag) != 0; }
};

// Hands a moved free edge to the plot frame: when it now lies inside the committed one, or the frame may grow
// (PDE_GROW_FRAME, unless `mayGrow` is false), the frame's edge moves by the difference and the committed
// edge follows the free one. A free edge that moved outwards otherwise leaves both where they are, so room
// given back and taken again moves the frame only by what is taken beyond the committed edge.
void commitEdge(LayoutState& state, Side side, bool mayGrow = true);

// Takes `room` from a side of the free rectangle and commits that edge.
void takeRoom(LayoutState& state, Side side, int32_t room, bool mayGrow = true);

}  // namespace kx
