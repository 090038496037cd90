// The statistics of a box plot's group, which its table shows, and the drawing of its box-and-whisker shapes.
#pragma once

#include <cstdint>

#include "charts/series/label_boxes.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

struct GroupStatistics {
  double q1 = 0, median = 0, q3 = 0;
  double lowWhisker = 0;   // The smallest value not below Q1 - 1.5 IQR.
  double highWhisker = 0;  // The largest value not above Q3 + 1.5 IQR.
  double iqr = 0, mean = 0;
  uint16_t count = 0;
};

// Of the values x, which it sorts. No values give a record of zeros.
GroupStatistics ComputeGroupStatistics(Vector<double>& x);

struct Graph;
struct DataAccessor;

// Draws one box-and-whisker shape per group in `plot`, as Hinges2D does, and adds to `lines`, when given,
// the box of each line and edge that the shapes draw in a colour, in virtual units, a line across the value
// axis grown along it by `crossingClear` on each side, and to `pieces`, when given, each filled part of the
// boxes with its fill.
Result DrawHingeShapes(DrawEnv* env, Graph& g, DataAccessor& acc, const Box& plot, bool upright,
                       Vector<ItemMark>* lines, int32_t crossingClear, Vector<FilledPiece>* pieces);

}  // namespace kx
