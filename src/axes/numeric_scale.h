// Scaling a numeric axis from its raw limits, and choosing its steps.
#pragma once

#include <cstdint>

#include "graph/axis_record.h"
#include "kxsdk/axes.h"
#include "kxsdk/base.h"

namespace kx {

struct Graph;

// The scale code's tolerance: reals within it of each other are equal. It is absolute for data of a span of
// 1 or more and shrinks with smaller spans, so that data of any magnitude scale as themselves.
inline constexpr double kScaleTolerance = 1e-14;
// The tolerance for a range from lo to hi: kScaleTolerance times the smaller of 1 and its span, or of its
// magnitude when it has no span.
double scaleTolerance(double lo, double hi);

// Copies the data record's raw limits into the axis record, ready for InitNumAxis.
void SetRawRange(AxisRecord* axis, const AxisDataRecord* data, uint16_t stacked);
// The smaller raw minimum (b's when equal) and the larger raw maximum of two stacks on one axis.
void SetRawRangeSplit(AxisRecord* axis, const AxisDataRecord* a, const AxisDataRecord* b, uint16_t stacked);
// Readies a minimum and maximum for a search: both 0 with `zero`, else an empty range.
void SetBounds(double* minimum, double* maximum, uint16_t zero);

// 0, E00_NO_DATA for min > max, E2D_NEGLOG or E2D_ZEROLOG for a logarithmic range below or at 0.
KxResult CheckRange(double minimum, double maximum, uint16_t logScale, uint16_t unused);
// The foot that a logarithmic axis takes under data reaching down to 0 or below, for a positive top: three
// decades under the top's, 1 for a top in the second decade.
double logarithmicFootUnder(double top);

// Scales the axis from the raw limits in its record: stacked for stacked or percent risers, coarse doubles
// the automatic step, histogram for an axis of bins. Answers a result code; the axis is usable after any.
KxResult InitNumAxis(AxisRecord* axis, AxisDataRecord* data, uint16_t stacked, uint16_t coarse,
                     uint16_t histogram);

// Holds a scaled linear axis within lo..hi. A scale that reaches past them is divided afresh over the part
// that lies within (stretched to 0 when nothing does), so that its ticks and labels end where the axis ends.
void ClampNumAxis(AxisRecord* axis, const AxisDataRecord* data, double lo, double hi, uint16_t coarse);

// How the category driver (bar, line and area charts) scales value axis `k` (0 Y1, 1 Y2, 2 Y3, 3 Y4) of a
// graph whose plot is `valueLength` long along its values: whether it scales the axis at all, from the raw
// limits of Y1 and Y2 together (split axes), with which stacked and coarse-step words, and whether it then
// holds the axis within -1..1 (a percent chart's one axis).
struct CategoryScaling {
  bool scaled = false, splitRange = false, unitClamp = false;
  uint16_t stacked = 0, coarse = 0;
};
CategoryScaling categoryScaling(const Graph& graph, int k, bool vertical, int valueLength);
// The types that the category driver draws.
bool drawnByCategoryDriver(uint16_t type);

// How the drawer of the graph's type scales numeric axis `index` (0 Y1, 1 Y2, 2 X, 3 auxiliary, 4 Y3, 5 Y4):
// the words it hands InitNumAxis, from the graph as it is now. The category driver, the stock, candlestick
// and waterfall drawers read it, and GetAxisScaleMinMax answers by it. `linear`: the drawer scales the axis
// linear whatever its log word says (a percent chart's shares, whose drawing turns the word off).
struct DrawnScaling {
  bool splitRange = false, unitClamp = false, linear = false;
  uint16_t stacked = 0, coarse = 0, histogram = 0;
};
DrawnScaling drawnScaling(const Graph& graph, int index);

// The step procedures write the axis's limits, step, tick count, odd-steps flag and end gaps.
void ScaleNumAxisLog(AxisRecord* axis, double lo, double hi);
void ScaleNumAxisAuto(AxisRecord* axis, double lo, double hi, uint16_t coarse, int16_t scaleMode,
                      int16_t histogram, int16_t useUserStep, double userStep);
void ScaleNumAxisFixedCount(AxisRecord* axis, double lo, double hi, uint16_t intervals, int16_t scaleMode,
                            int16_t histogram);
void ScaleNumAxisExact(AxisRecord* axis, double lo, double hi, uint16_t coarse, int16_t histogram,
                       int16_t useUserStep, double userStep);
// An axis whose labels are dates or times: its finest step, in days (a day, a minute or a second), so that
// no two of its ticks read alike.
struct DatedScale {
  bool dated = false;
  double finest = 1;
};
DatedScale datedScaleOf(const AxisDataRecord& data);
// Scales lo..hi in whole steps of seconds, minutes, hours, days, weeks, months or years, at least `finest`;
// steps of months or years start at the first of a month (see AxisRecord::calendarMonths).
void ScaleNumAxisDated(AxisRecord* axis, double lo, double hi, double finest);
// The value of major tick i of a scale stepped by whole months, counted from its minimum.
double calendarTick(const AxisRecord& axis, int i);
// The value of minor line k (1 to count) in major interval i of such a scale: on the first of a month where
// count + 1 lines split the step into whole months, else an even share of the interval's own length. A line
// of an interval that starts between two whole steps may stand at or before that start.
double calendarMinorTick(const AxisRecord& axis, int i, int k, int count);
// 1 and a multiple of `step` in low..high (the one above the middle first), else 0 with `out` untouched.
uint16_t PickTickInRange(double low, double high, double step, double* out);
// 1 when 0 < step < |b - a| <= 30 steps.
uint16_t IsUserStepUsable(double a, double b, double step);

// InitOrdAxis is exported (kxsdk/axes.h); drawers inside the library call it by this name too.
using ::InitOrdAxis;

}  // namespace kx
