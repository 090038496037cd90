// The settings of pie, multi-pie, pie-bar and funnel charts.
#pragma once

#include "graph/instances.h"
#include "runtime/memory.h"

namespace kx {

// Where slice labels go. When either kind of label has a place from `fittedInside` on, both avoid collisions.
enum class PieLabelPlace : int16_t {
  asOther = -1,
  inside = 0,  // mid-ring on a ring; 1 to 3 are inside too
  outside = 4,
  columns = 5,
  fittedInside = 6,
  fittedOutside = 7,
  fittedColumns = 8,
};

struct PieLook {
  int16_t nPieTilt = 0;        // degrees, 0 to 89. Funnel: the height of the rim
  int16_t nPieStartAngle = 0;  // counter-clockwise from 3 o'clock. Funnel: neck height in thousandths
  int16_t nPieDepth = 200;     // of the side band, in tenths. Funnel: neck width in 6000ths
  int16_t nPiesPerRow = 0;     // also of the multi-bar and gauge grids; 0 lets the drawer choose
  int16_t wPieReserved1 = 1;
  int16_t bPieClockwise = 1;
  int16_t nRingHole = 25;      // percent of the radius
  int16_t bGroupTitle = 1;     // the group label is the title; a shaded dial leaves room for it
  int16_t bPieTotalLabel = 0;  // in the hole of a ring
  int16_t bPieAspectFit = 1;   // round on the device and then tilted; else square, without tilt
  PieLabelPlace nValuePlace = PieLabelPlace::inside;
  PieLabelPlace nNamePlace = PieLabelPlace::inside;
  int16_t nBreakoutSlice = 0;

  // The rules of the label placement that avoids collisions.
  int16_t nFitFontSteps = 8;  // font sizes tried, each 10 % smaller
  int16_t wPieReserved2 = 0;
  int16_t nWrapFromStep = 0;  // the font step from which outside names may be cut
  int16_t nLabelReach = 5;    // stored only
  int16_t bSortSlices = 0;    // the smallest and the largest slices alternate
  int16_t wPieReserved3 = 1;
  int16_t bShrinkPieFirst = 1;  // before the font
  int16_t nLabelSpacing = 3;    // padding factor of outside labels
  int16_t bKeepInside = 1;      // inside labels never move out and the pie never shrinks

  int16_t bFeelerWedge = 0;
  int16_t bOthersDetail = 1;  // the label of the others slice lists its members
  char szOthersLabel[KX_TEXT_SIZE] = "Others Legend";
  double fOthersThreshold = -1000.0;  // slices under this percentage merge into the others slice
  uint16_t bTotalIsFirstValue = 0;    // the ring shows the value of series 0, not the sum

  MarginRecord rcPieMargins{0, 30, 25, 25, 25};
  MarginRecord rcTitleMargins{1, 10, 80, 35, 35};  // the title's box in the cell; autofit fits its font
  MarginRecord rcPieSpare{1, 10, 10, 10, 10};

  // Written while a pie-bar chart draws.
  Rect rcPieBar{};
  int16_t bPieBarMode = 0;
  int16_t nPieBarSeries = 0;  // the bar's colours start here

  FontInst afntLabelPart[4]{};  // scratch for the parts of a label; they own nothing
};

struct GroupPieFlags {
  uint16_t stored = 0;
  uint16_t drawnAsBar = 0;
};

// What InitPie leaves alone.
struct PieExtras {
  uint16_t bObliqueDepth = 0;  // the depth runs up and right, and there is no tilt
  uint16_t stored = 1;
  VarArray<GroupPieFlags> aGroupPieFlags;  // only a document fills it
};

}  // namespace kx
