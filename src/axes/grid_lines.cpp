/*
 * Draws the straight lines that belong to an axis: its body line on the plot's edges, and each
 * grid line with its ticks. DrawNumGridLine turns a grid's style into up to three segments between
 * the plot edges e0 and e1, with tick ends from GetGridTickEnds. Those segments and the body lines
 * of DoAxisBodyLine go through ImageFrameLine, which derives the recorded codes, applies
 * highlighting and calls DrawLine. Line looks are found by slot in the graph's look, so nothing
 * here owns a LineInst.
 */
#include "axes/grid_lines.h"

#include <new>

#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Half the length of a tick, in virtual units.
constexpr int kTickHalfLength = 300;
constexpr int kMinorTickHalfLength = 200;

// Extent across the plot only; the place along the axis is passed separately as `position`.
struct Segment {
  int16_t from, to;
};

// Side codes are 0 for low, 1 for high and 2 for both. With another value neither test holds, so
// no ticks are drawn and an extended line keeps to e0..e1.
bool onLowSide(int16_t frameSide) { return frameSide == 0 || frameSide == 2; }
bool onHighSide(int16_t frameSide) { return frameSide == 1 || frameSide == 2; }

// The tick segments of styles 3 to 5 (and of 6 to 8 after their line), at the sides that have a frame.
int tickSegments(GridStyle style, int16_t frameSide, int16_t e0, int16_t e1, const int16_t low[2],
                 const int16_t high[2], Segment* out) {
  // At most one segment per side is written, so `out` needs room for two.
  int n = 0;
  const bool lowSide = onLowSide(frameSide), highSide = onHighSide(frameSide);
  switch (style) {
    case GridStyle::innerTicks:
    case GridStyle::lineAndInnerTicks:
      if (lowSide) out[n++] = {e0, low[0]};
      if (highSide) out[n++] = {high[0], e1};
      break;
    case GridStyle::outerTicks:
    case GridStyle::lineAndOuterTicks:
      if (lowSide) out[n++] = {low[1], e0};
      if (highSide) out[n++] = {e1, high[1]};
      break;
    case GridStyle::crossingTicks:
    case GridStyle::lineAndCrossingTicks:
      if (lowSide) out[n++] = {low[0], low[1]};
      if (highSide) out[n++] = {high[0], high[1]};
      break;
    default: break;
  }
  return n;
}

LineInst* lineOf(GraphPtr graph, LineSlot slot) { return &lineSlot(graph->look, slot); }

}  // namespace

uint16_t IsMinorGridObject(uint16_t objectId) {
  return objectId == KX_OBJ_X_MINOR_GRID || objectId == KX_OBJ_Y1_MINOR_GRID ||
         objectId == KX_OBJ_Y2_MINOR_GRID;
}

// Index 0 is the end inside the plot and index 1 the end outside, which assumes e0 is below e1.
// For a major grid with e0 = 1000 and e1 = 9000, low becomes {1300, 700} and high {8700, 9300}. A
// null grid gets the major length.
void GetGridTickEnds(const GridLineRecord* grid, int16_t e0, int16_t e1, int16_t low[2], int16_t high[2]) {
  const int half = grid && IsMinorGridObject(grid->objectId) ? kMinorTickHalfLength : kTickHalfLength;
  low[0] = saturate<int16_t>(e0 + half);
  low[1] = saturate<int16_t>(e0 - half);
  high[0] = saturate<int16_t>(e1 - half);
  high[1] = saturate<int16_t>(e1 + half);
}

KxResult ImageFrameLine(GraphPtr graph, DrawEnv* env, LineInst* look, int16_t position, int16_t from,
                        int16_t to, int32_t horizontal, uint16_t objectId, int16_t index, int16_t group) {
  // Index 0 is recorded as series -3, index 4 as -7.
  const int16_t series = saturate<int16_t>(-3 - index);
  // The 3D engine's numbering, which hosts of 3D charts expect of 2D grids too.
  const int16_t recordedGroup = GetAlt3DObjectFlag(graph) ? series : group;
  // The highlight is looked up with the caller's group, even where the recorded one differs.
  LineInst* line = FixupIfLineWasHilited(graph, static_cast<int16_t>(objectId), series, group, look);
  if (horizontal == 1)
    return DrawLine(env, line, from, position, to, position, objectId, series, recordedGroup, nullptr, 0);
  return DrawLine(env, line, position, from, position, to, objectId, series, recordedGroup, nullptr, 0);
}

KxResult DrawNumGridLine(DrawEnv* env, GraphPtr graph, GridLineRecord* grid, int16_t frameSide,
                         int16_t position, int16_t e0, int16_t e1, int32_t orientation, int16_t index,
                         int16_t group) {
  if (!grid || !graph) return E00_OK;
  int16_t low[2], high[2];
  GetGridTickEnds(grid, e0, e1, low, high);
  const GridStyle style = grid->style;
  // A range test, so the three line-with-ticks styles must stay adjacent in GridStyle.
  const bool withLine = style >= GridStyle::lineAndInnerTicks && style <= GridStyle::lineAndCrossingTicks;

  KxResult result = E00_OK;
  try {
    const auto draw = [&](LineSlot slot, uint16_t objectId, Segment segment) {
      // Every segment is drawn; the last one answers.
      result = ImageFrameLine(graph, env, lineOf(graph, slot), position, segment.from, segment.to,
                              orientation, objectId, index, group);
    };
    // The full line comes before its ticks. With lineAndInnerTicks, both sides framed and the
    // edges above, the segments are 1000..9000, 1000..1300 and 8700..9000.
    if (style == GridStyle::line || withLine) draw(grid->lineSlot, grid->objectId, {e0, e1});
    if (style == GridStyle::extendedLine) {
      draw(grid->lineSlot, grid->objectId,
           {onLowSide(frameSide) ? low[1] : e0, onHighSide(frameSide) ? high[1] : e1});
    }
    Segment ticks[2];
    const int n = tickSegments(style, frameSide, e0, e1, low, high, ticks);
    for (int i = 0; i < n; ++i) {
      // Ticks that accompany a line have their own look and object id; ticks alone use the grid
      // line's.
      if (withLine) {
        draw(grid->tickLineSlot, grid->tickObjectId, ticks[i]);
      } else {
        draw(grid->lineSlot, grid->objectId, ticks[i]);
      }
    }
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  return result;
}

const char* GetMinorLogStr(const AxisRecord* axis) {
  // The scale limits are read as powers of ten, and a part decade is dropped: a span of 3.9 counts
  // as 3 and gives "2468". A null axis gets all eight digits.
  const int decades = axis ? truncate16(axis->fScaleMax - axis->fScaleMin) : 0;
  // Fewer digits as the decades grow, so that minor lines never crowd.
  if (decades >= 6) return "3";
  if (decades >= 4) return "25";
  if (decades == 3) return "2468";
  return "23456789";
}

}  // namespace kx

KxResult DoAxisBodyLine(DrawEnv* env, GraphPtr graph, AxisRecord* axis, Box* plotBox,
                        int32_t orientation) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  using namespace kx;
  if (!graph || !axis || !plotBox) return E00_INVALID_NULL_ARG;
  if (!(axis->wFlags & kShowAxisLine)) return E00_OK;
  // Orientation describes the axis here, so the body line is horizontal when it is not 1. Grid
  // lines run across the axis, which is why DrawNumGridLine passes the same value on unchanged.
  const bool vertical = orientation == 1;
  const int16_t from = vertical ? plotBox->bottom : plotBox->left;
  const int16_t to = vertical ? plotBox->top : plotBox->right;
  const int16_t e0 = vertical ? plotBox->left : plotBox->bottom;
  const int16_t e1 = vertical ? plotBox->right : plotBox->top;
  const int16_t side = static_cast<int16_t>(axis->side);
  LineInst* look = &lineSlot(graph->look, axis->nAxisLineSlot);
  KxResult result = E00_OK;
  if (side == 0 || side == 2)
    result = ImageFrameLine(graph, env, look, e0, from, to, !vertical, axis->idAxisLine, 0, 0);
  // Unlike grid segments, a failure on the low side stops the high side and is the result
  // returned.
  if (result == E00_OK && (side == 1 || side == 2)) {
    result = ImageFrameLine(graph, env, look, e1, from, to, !vertical, axis->idAxisLine, 0, 0);
  }
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
