// The axis space: a drawer's working copy of one value axis with the category axis beside it, one for each
// split (up to four per drawer). The scale code, the category drawers, the shared per-item passes and the
// layout all read it; no host sees it.
#pragma once

#include <cstdint>

#include "graph/axis_record.h"
#include "kxsdk/base.h"

namespace kx {

struct AxisSpace;
struct DataAccessor;

// Where an item ends (and, for the "both" kind, where it starts) along the value axis. location[0] gets the
// far end, location[1] the base; `value` the value the item ends at. Answers nonzero when the current
// series' value exists and lies on the scale. `flags` is the graph's data-text flags word.
using LocationProc = int16_t (*)(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                                 uint16_t valueIndex, int16_t* location, double* value, int16_t flags);

// Radar and polar spaces place a point themselves. Answers nonzero when (x, y) lies on the plot.
using PointLocationProc = int16_t (*)(AxisSpace* space, double x, double y, int16_t* first, int16_t* second);

// Group and riser slot geometry along a category axis, in virtual units.
struct OrdSpacingRecord {
  uint16_t areaMode = 0;   // 1: points sit on slot boundaries, and group gap and pitch hold their distance.
  double startOffset = 0;  // From the axis start to the first bar of the first group.
  double barWidth = 0;     // Of one riser.
  double groupGap = 0;     // Between the last bar of a group and the first of the next.
  double groupPitch = 0;   // Between the same points of adjacent groups.
  double seriesPitch = 0;  // Between adjacent series' bars in a group; 0 when they do not stand side by side.
  int16_t axisLength = 0;
  int32_t reverse = 0;  // 1: positions are measured from the far end.
};

struct AxisSpace {
  void* riserCorners = nullptr;  // Depth-look drawers: one corner block per absolute series.
  uint32_t sumsStartMode = 0;    // 1 starts the group sums and the riser base at the axis minimum.
  uint16_t riserLayout = 0;      // 0 absolute, 1 stacked, 2 side by side, 3 percent.
  Box plotBox{};                 // Of this space, in virtual units with y upwards.
  // Where the drawer cuts what it draws beyond a scale (a value drawn where it falls past a host's range):
  // the whole plot of a split chart, across its bands. Empty: the plot box.
  Box cutBox{};

  AxisRecord* valueAxis = nullptr;
  AxisDataRecord* valueData = nullptr;  // Its limits and log-scale flag.
  int16_t valueLength = 0;              // Of the plot box along the value direction.

  // The category axis of a category chart, or the numeric X axis of a scatter-type chart.
  AxisRecord* ordAxis = nullptr;
  AxisDataRecord* ordData = nullptr;  // Null on a category axis, which is then linear.
  int16_t ordLength = 0;  // Along the category direction, less twice the ordinal inset in the passes.
  OrdSpacingRecord spacing;
  // Word 0 while the first category label is shown, word 1 while the last is; the grid pass reads them.
  uint16_t edgeLabels[2] = {1, 1};

  uint16_t visibleSeries = 0, visibleGroups = 0;  // Depth-look drawers.
  int16_t dataTextPlace[2] = {};                  // Placement codes of the vertical and horizontal direction.
  // Box plots: how far a data label stands off its item's point along the value direction, two pixels more,
  // in virtual units (0: where its placement code sets it about the item), so that it keeps a space of its
  // font from the cap or the edge that the shape draws across the point, which would read with it as a "1"
  // ("11290000001.12").
  int32_t labelReach = 0;

  LocationProc farLoc = nullptr;  // Gives the far end only.
  // Set by each call of the value location procedures: whether the item's value exists but maps off the
  // scale (a value beyond a host's range that the off-scale mode does not show).
  mutable bool beyondScale = false;
  LocationProc bothLoc = nullptr;  // Gives the far end and the base.
  PointLocationProc pointLoc = nullptr;

  // Group sums of the stacked layouts, indexed by visible group.
  double* pfSums = nullptr;
  double* pfNegSums = nullptr;  // May be null.
  double* pfTotals = nullptr;
  double* pfNegTotals = nullptr;
  // The stacked layout's sums and totals, and the percent layout's totals, are the true ones times
  // 2^-totalsExponent.
  int totalsExponent = 0;
  void* pSerQDR = nullptr;  // The drawer's per-split item-position block.

  int16_t riserWork[10] = {};  // Kept by the riser procedures of the record being drawn.
  uint16_t dualStack = 0;      // Spaces 1 to 3 of stacked dual axes without split: stacks stand beside.
  int16_t depthStepX = 0, depthStepY = 0, depthOffsetX = 0, depthOffsetY = 0;

  // Radar and polar spaces: the start angle in 1/1024 turns, 1 for straight edges between the spokes, the
  // direction and the number of spokes.
  int16_t startAngle = 0;
  uint16_t polygonMode = 0;
  uint16_t clockwise = 0;
  int16_t spokeCount = 0;
};

}  // namespace kx
