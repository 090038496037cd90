// What the pie drawers, the slice painter and the funnel share inside the pie folder.
#pragma once

#include <cstdint>
#include "charts/pie/pie_state.h"
#include "draw/label_placement.h"
#include "runtime/memory.h"

namespace kx {

// At most this many pies are drawn.
inline constexpr int kMaxPies = 16;

// What DrawOnePie does with its search.
enum class PieMode : int16_t {
  draw = 1,           // search and draw
  reportMargins = 2,  // search, and report the pie margins
  reportFont = 3,     // search the font step with given margins, and report it
  drawGiven = 4,      // draw with the given margins and font step
};

// How much darker than its top a slice paints its ring, crust and side faces, in percent.
inline constexpr int16_t kDarkenRing = 37;
inline constexpr int16_t kDarkenCrust = 22;
inline constexpr int16_t kDarkenFace = 37;

// The number of rows of pies: 1 for one group; below one pie a row, trunc(sqrt(groups) + 1) a row.
int pieRowCount(const Graph& graph, int groups);
// The number of groups drawn as pies: the accessor's, at most kMaxPies.
int drawnPieGroups(const DataAccessor& acc);

// Fits the group-title font to the cells when the title font is to be fitted.
void LayoutPie(PieDrawing& drawing, int16_t cellHeight, int16_t cellWidth, int16_t groupCount);

struct OnePieArgs {
  int16_t top = 0, left = 0, bottom = 0, right = 0;
  int16_t group = 1;  // counted from 1
  double scale = 1.0;
  int16_t noScale = 1;
  const double* values = nullptr;  // by visible series x the accessor's group count + group
  int16_t brokenSlice = 0;
  bool pieBelow = false;  // a pie of the grid stands in the cell beneath
  int16_t titleRoom = 0;  // how far the classic pie's area stands off the box's foot for its title
  PieMode mode = PieMode::draw;
  int16_t* fontStep = nullptr;
  int16_t* marginX = nullptr;
  int16_t* marginY = nullptr;
};

// How far a classic pie's area stands off the foot of its cell, the box of `args`, to leave its title room
// under the pie and within the cell (virtual units); the pies of a grid share it.
int classicTitleRoom(PieDrawing& drawing, const OnePieArgs& args);

// The one size of the classic titles of a grid of pies in the cells of `cells`, each `cellWidth` wide
// (virtual units): the largest, no larger than the title font, at which every title stands within its
// cell, and no smaller than the least readable size.
int16_t classicGridTitleSize(PieDrawing& drawing, const Vector<OnePieArgs>& cells, int cellWidth);

// Draws one pie of one group into a box with its labels, title and ring total.
KxResult DrawOnePie(PieDrawing& drawing, PieCursor& cursor, const OnePieArgs& args);

// Turns the values of visible group `group` into slices and paints them (draw 1) or only measures them into
// the records (draw 0). `map`, when given, holds the visible series of each slice position.
KxResult DrawPieSlices(PieDrawing& drawing, PieSliceLabel* records, VisibleGroup group, int16_t cx,
                       int16_t cy, int16_t rx, int16_t ry, PieCursor& cursor, bool shadow,
                       const double* values, int16_t broken, bool draw, const int16_t* map);

// Whether a funnel of a grid has another funnel beside it in its row, on its left and on its right.
struct FunnelNeighbours {
  bool left = false, right = false;
};

// The funnel of visible group `group` in `rect`, which grows by a tenth on each side. Answers 0.
// A funnel of a grid is drawn no wider than `widthCap` where it is not 0, which FunnelWidthCap answers for
// each funnel of the grid; the labels beside it end short of the cell of a funnel on its right, and its
// group title stands within its own cell on each side where another funnel stands.
KxResult DrawFunnel(PieDrawing& drawing, Rect& rect, VisibleGroup group, int widthCap = 0,
                    FunnelNeighbours neighbours = {});
// The widest box that the funnel of visible group `group` in `rect` may take so that its labels beside it
// end short of the legend, within the page and short of the cell of a funnel on its right; 0 where it draws
// no section.
int FunnelWidthCap(PieDrawing& drawing, const Rect& rect, VisibleGroup group, FunnelNeighbours neighbours);
// The group title of a funnel or a Vantel bar in the box; 0 when titles are off.
KxResult DrawFunnelGroupTitle(PieDrawing& drawing, VisibleGroup group, int16_t top, int16_t left,
                              int16_t bottom, int16_t right);

// The detection extra data of a title: the box's centre and the box in device units, then `flag`.
LabelPlacement titlePlacement(DrawEnv* env, const Box& box, uint16_t flag);

// Sums the values of visible group `group` (from the table when one is given) and turns the pie so that the
// middle of slice k points right, counter-clockwise.
void RotatePieToSlice(Graph& graph, DataAccessor& acc, int16_t slice, const double* values,
                      VisibleGroup group);

}  // namespace kx
