#include "axes/numeric_scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <new>

#include "axes/axis_position.h"
#include "axes/axis_table.h"
#include "data/limits/limits.h"
#include "graph/frame_inset.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"

// Hosts see this record's bytes.
static_assert(sizeof(DetermineScaleRec) == 48 && offsetof(DetermineScaleRec, scaleMode) == 22 &&
              offsetof(DetermineScaleRec, interiorTicks) == 24 &&
              offsetof(DetermineScaleRec, scaleMin) == 32);

namespace kx {
namespace {

constexpr double kTol = kScaleTolerance;

// The largest step count that a label list of 16-bit counts can carry.
constexpr int kMostSteps = 32000;

bool nearZero(double v, double tol = kTol) { return std::fabs(v) <= tol; }

// The exponents of a logarithmic axis stay where their powers of ten are positive doubles: the top decade
// ends at the largest double (its exponent a hair below its logarithm, whose power rounds past it).
constexpr double kLowestExponent = -323;
const double kHighestExponent = std::nextafter(std::log10(DBL_MAX), 0.0);

// The range that an axis without data gets.
struct Range {
  double lo, hi;
};
Range noDataRange(bool logScale) { return logScale ? Range{1, 10} : Range{-5, 5}; }

// Step 1: the candidate range by scale mode.
Range candidateRange(const AxisRecord& axis, const AxisDataRecord& data, ScaleMode mode) {
  const double r0 = axis.fScaleMin, r1 = axis.fScaleMax;
  const bool logScale = data.bLogScale != 0;
  // Day 0 is no date of the data's: an axis of dates or times keeps to their span.
  const bool stretchToZero = !data.excludeZero && !datedScaleOf(data).dated;
  switch (mode) {
    case ScaleMode::manual: return {data.fManualMin, data.fManualMax};
    case ScaleMode::manualMinimum: {
      const double lo = data.fManualMin;
      double hi = r1;
      // Away from zero on both sides of it, so that the host's minimum stays.
      if (lo >= hi) hi = lo == 0 ? 5 : lo + 0.1 * std::fabs(lo);
      return {lo, hi};
    }
    case ScaleMode::manualMaximum: {
      const double hi = data.fManualMax;
      double lo = r0;
      if (!logScale && stretchToZero) lo = std::min(lo, 0.0);
      if (lo >= hi) lo = hi == 0 ? -5 : hi - 0.1 * std::fabs(hi);
      return {lo, hi};
    }
    default: break;
  }
  if (!logScale) {
    if (!stretchToZero) return {r0, r1};
    return {std::min(r0, 0.0), std::max(r1, 0.0)};
  }
  if (!(r1 > 0)) return {1, 10};
  if (r0 > 0) return {r0, r1};
  return {logarithmicFootUnder(r1), r1};
}

// A span beyond the largest double is usable: positions along the axis measure it in halves.
bool finiteRange(Range r) { return std::isfinite(r.lo) && std::isfinite(r.hi); }

// Limits beyond this magnitude are scaled in units of kHugeUnit, so that no step, overshoot or tick of the
// step selection overflows; a power of ten keeps the steps round.
constexpr double kLargestUnscaled = 1e300;
constexpr double kHugeUnit = 1e10;

// A limit that came back from the huge unit within rounding of the one it was scaled from is that one.
double snapped(double value, double original) {
  return std::fabs(value - original) <= std::fabs(original) * 1e-14 ? original : value;
}

// A host's scale mode outside the four counts as automatic.
ScaleMode scaleModeOf(const AxisDataRecord& data) {
  return static_cast<uint16_t>(data.nScaleMode) <= 3 ? data.nScaleMode : ScaleMode::automatic;
}

void divideManually(AxisRecord& axis, double lo, double hi, int intervals) {
  axis.fScaleMin = lo;
  axis.fScaleMax = hi;
  axis.nMajor = saturate<int16_t>(intervals - 1);
  axis.bOddSteps = 0;
  axis.fMajorStep = std::isfinite(hi - lo) ? (hi - lo) / intervals : hi / intervals - lo / intervals;
  axis.fFirstStep = axis.lastStep = 0;
}

// The raw limits that the scale mode reads are finite: a host's or a document's NaN or infinity is no data.
bool rawLimitsFinite(const AxisRecord& axis, ScaleMode mode) {
  const bool readsMinimum = mode == ScaleMode::automatic || mode == ScaleMode::manualMaximum;
  const bool readsMaximum = mode == ScaleMode::automatic || mode == ScaleMode::manualMinimum;
  return (!readsMinimum || std::isfinite(axis.fScaleMin)) && (!readsMaximum || std::isfinite(axis.fScaleMax));
}

struct StartingRange {
  Range range;
  KxResult result;  // 0, or the logarithmic range's code, which still comes with a usable range.
};

// Steps 1 and 2: the candidate range, checked. No data, or limits that are not finite, give the range of an
// axis without data; a logarithmic range at or below zero gives one decade.
StartingRange startingRange(const AxisRecord& axis, const AxisDataRecord& data, ScaleMode mode) {
  const bool logScale = data.bLogScale != 0;
  const Range r = candidateRange(axis, data, mode);
  if (!rawLimitsFinite(axis, mode) || !finiteRange(r)) return {noDataRange(logScale), E00_OK};
  const KxResult result = CheckRange(r.lo, r.hi, data.bLogScale, 0);
  if (result == E00_NO_DATA) return {noDataRange(logScale), E00_OK};
  if (result != E00_OK) return {{1, 5}, result};
  return {r, E00_OK};
}

// Step 3: equal limits grow by half their value each way, or to -5..5 at zero.
Range widenEqualLimits(Range r, bool logScale) {
  const double tol = scaleTolerance(r.lo, r.hi);
  if (std::fabs(r.lo - r.hi) > tol) return r;
  // Limits so near 0 that half of them is nothing are 0.
  const double h = std::fabs(r.hi / 2);
  if (h == 0) return noDataRange(logScale);
  if (nearZero(r.lo, tol)) return {-5, 5};
  const Range widened{r.lo - h, r.hi + h};
  // Widened past the largest double: as no data.
  return finiteRange(widened) ? widened : noDataRange(logScale);
}

struct StepCount {
  bool given;
  int intervals;
};

// Step 4: a negative count means none was given; a huge one is held where a label list can count it. No
// interior tick on a range across zero still makes two intervals, meeting at zero.
StepCount stepCountOf(const AxisDataRecord& data, Range r) {
  const bool given = data.bManualDivisions && data.nManualDivisions >= 0;
  const int steps = given ? std::min<int>(data.nManualDivisions, kMostSteps) : 0;
  const bool acrossZero = (r.hi > 0 && r.lo < 0) || (r.hi < 0 && r.lo > 0);
  return {given, given && steps == 0 && acrossZero ? 2 : steps + 1};
}

// Steps 7 to 10: the minor count, and what the host left open goes back into the data record (as powers of
// ten on a logarithmic axis). A step count stays the host's while the steps-given flag is set, even one that
// counts as none given.
void writeBack(AxisRecord& axis, AxisDataRecord& data, ScaleMode mode) {
  axis.nMinor = data.manualMinor ? data.minorCount : int16_t{0};
  if (!data.bManualDivisions) data.nManualDivisions = axis.nMajor;
  const bool logScale = data.bLogScale != 0;
  const double shownMin = logScale ? std::pow(10.0, axis.fScaleMin) : axis.fScaleMin;
  const double shownMax = logScale ? std::pow(10.0, axis.fScaleMax) : axis.fScaleMax;
  if (mode == ScaleMode::automatic || mode == ScaleMode::manualMinimum) data.fManualMax = shownMax;
  if (mode == ScaleMode::automatic || mode == ScaleMode::manualMaximum) data.fManualMin = shownMin;
  if (!data.manualMinor) data.minorCount = axis.nMinor;
}

// Steps 11 and 12: the values at the two ends in drawing order, and the callback.
void setEnds(AxisRecord& axis, const AxisDataRecord& data) {
  if (axis.bDescending) {
    axis.fFrom = axis.fScaleMax, axis.fTo = axis.fScaleMin;
  } else {
    axis.fFrom = axis.fScaleMin, axis.fTo = axis.fScaleMax;
  }
  SetAxisPosCallBack(&axis, &data);
}

}  // namespace

double scaleTolerance(double lo, double hi) {
  const double span = std::fabs(hi - lo);
  const double size = span > 0 ? span : std::max(std::fabs(lo), std::fabs(hi));
  return kTol * std::min(1.0, std::isfinite(size) ? size : 1.0);
}

void SetRawRange(AxisRecord* axis, const AxisDataRecord* data, uint16_t) {
  if (!axis || !data) return;
  axis->fScaleMin = data->fRawMin;
  axis->fScaleMax = data->fRawMax;
}

void SetRawRangeSplit(AxisRecord* axis, const AxisDataRecord* a, const AxisDataRecord* b, uint16_t) {
  if (!axis || !a || !b) return;
  axis->fScaleMin = a->fRawMin < b->fRawMin ? a->fRawMin : b->fRawMin;
  axis->fScaleMax = a->fRawMax > b->fRawMax ? a->fRawMax : b->fRawMax;
}

void SetBounds(double* minimum, double* maximum, uint16_t zero) {
  if (!minimum || !maximum) return;
  *minimum = zero ? 0 : DBL_MAX;
  *maximum = zero ? 0 : -DBL_MAX;
}

KxResult CheckRange(double minimum, double maximum, uint16_t logScale, uint16_t) {
  KxResult result = E00_OK;
  if (minimum > maximum) result = E00_NO_DATA;
  // Every positive value has a logarithm, however small.
  if (logScale) {
    if (minimum < -kTol || maximum < -kTol) result = E2D_NEGLOG;
    const auto zero = [](double v) { return !(v > 0) && v >= -kTol; };
    if (zero(minimum) || zero(maximum)) result = E2D_ZEROLOG;
  }
  return result;
}

double logarithmicFootUnder(double top) {
  const double e = std::ceil(double{static_cast<float>(std::log10(top))});
  return e == 2 ? 1 : std::pow(10.0, e - 3);
}

void ScaleNumAxisLog(AxisRecord* axis, double lo, double hi) {
  axis->bOddSteps = 0;
  axis->fMajorStep = 1;
  const double minimum = std::clamp(std::floor(double{static_cast<float>(std::log10(lo))}), kLowestExponent,
                                    kHighestExponent - 1);
  // At least one decade, however narrow the range; a last decade that would pass the largest double ends at
  // it, a tick of its own power of ten below it.
  const double maximum = std::min(
      std::max(std::ceil(double{static_cast<float>(std::log10(hi))}), minimum + 1), kHighestExponent);
  axis->fScaleMin = minimum;
  axis->fScaleMax = maximum;
  axis->nMajor = truncate16(std::ceil(maximum - minimum) - 1);
}

KxResult InitNumAxis(AxisRecord* axis, AxisDataRecord* data, uint16_t stacked, uint16_t coarse,
                     uint16_t histogram) {
  if (!axis || !data) return E00_INVALID_NULL_ARG;
  const ScaleMode mode = scaleModeOf(*data);
  const bool logScale = data->bLogScale != 0;

  const StartingRange start = startingRange(*axis, *data, mode);
  const DatedScale dated = logScale ? DatedScale{} : datedScaleOf(*data);
  Range r = start.range;
  if (dated.dated && r.hi - r.lo <= scaleTolerance(r.lo, r.hi)) {
    // One instant: the day round it, or the hour round it on a scale of times.
    const double half = dated.finest < 1 ? 1.0 / 24 : 1;
    r = {r.lo - half, r.hi + half};
  }
  r = widenEqualLimits(r, logScale);
  const StepCount steps = stepCountOf(*data, r);
  const bool exactRange =
      stacked && (std::fabs(r.hi - 1) <= kTol || std::fabs(r.lo + 1) <= kTol) && r.hi - r.lo <= 2;
  // An infinite step would make every tick infinite.
  const int16_t useUserStep = axis->useUserStep && std::isfinite(axis->userStep) ? 1 : 0;

  axis->fFirstStep = axis->lastStep = 0;
  axis->calendarMonths = 0;
  const auto modeWord = static_cast<int16_t>(mode);
  const double unit =
      !logScale && std::max(std::fabs(r.lo), std::fabs(r.hi)) > kLargestUnscaled ? kHugeUnit : 1;
  const double lo = r.lo / unit, hi = r.hi / unit, userStep = axis->userStep / unit;
  if (logScale) {
    ScaleNumAxisLog(axis, r.lo, r.hi);
  } else if (dated.dated && !exactRange && !steps.given && mode == ScaleMode::automatic && !useUserStep) {
    ScaleNumAxisDated(axis, lo, hi, dated.finest);
  } else if (exactRange) {  // NOLINT(bugprone-branch-clone): as without steps, but tested first
    ScaleNumAxisExact(axis, lo, hi, coarse, histogram, useUserStep, userStep);
  } else if (!steps.given && mode != ScaleMode::manual) {
    ScaleNumAxisAuto(axis, lo, hi, coarse, modeWord, histogram, useUserStep, userStep);
  } else if (steps.given && mode != ScaleMode::manual && !useUserStep) {
    ScaleNumAxisFixedCount(axis, lo, hi, static_cast<uint16_t>(steps.intervals), modeWord, histogram);
  } else if (!steps.given) {
    ScaleNumAxisExact(axis, lo, hi, coarse, histogram, useUserStep, userStep);
  } else {
    divideManually(*axis, lo, hi, steps.intervals);
  }
  if (unit != 1) {
    axis->fScaleMin = snapped(axis->fScaleMin * unit, r.lo);
    axis->fScaleMax = snapped(axis->fScaleMax * unit, r.hi);
    axis->fMajorStep *= unit;
    axis->fFirstStep *= unit;
    axis->lastStep *= unit;
  }
  // Steps lost in the magnitude of the limits leave no span, and ends beyond the largest double overflow;
  // the candidate range itself is finite and has a span, in two halves when it is wider than a double.
  const bool usable = axis->fScaleMax > axis->fScaleMin && std::isfinite(axis->fScaleMax) &&
                      std::isfinite(axis->fScaleMin) && std::isfinite(axis->fMajorStep) &&
                      axis->fMajorStep > 0;
  if (!logScale && !usable) divideManually(*axis, r.lo, r.hi, std::isfinite(r.hi - r.lo) ? 1 : 2);

  writeBack(*axis, *data, mode);
  setEnds(*axis, *data);
  return start.result;
}

void ClampNumAxis(AxisRecord* axis, const AxisDataRecord* data, double lo, double hi, uint16_t coarse) {
  if (!axis || !data || data->bLogScale || !(lo < hi)) return;
  Range r{std::clamp(axis->fScaleMin, lo, hi), std::clamp(axis->fScaleMax, lo, hi)};
  if (r.lo == axis->fScaleMin && r.hi == axis->fScaleMax) return;
  if (r.hi - r.lo <= scaleTolerance(lo, hi)) r = {std::min(r.lo, 0.0), std::max(r.hi, 0.0)};
  const int16_t useUserStep = axis->useUserStep && std::isfinite(axis->userStep) ? 1 : 0;
  ScaleNumAxisExact(axis, r.lo, r.hi, coarse, 0, useUserStep, axis->userStep);
  setEnds(*axis, *data);
}

// A vertical chart longer than this along its value axis keeps the finer automatic step.
constexpr int kCoarseStepLength = 10000;

CategoryScaling categoryScaling(const Graph& graph, int k, bool vertical, int valueLength) {
  const GraphTypeBlock& type = graph.look.type;
  const uint16_t automatic = vertical && valueLength > kCoarseStepLength ? 0 : 1;
  const bool dual = type.bDualAxes != 0, split = type.bipolar != 0;
  CategoryScaling s;
  s.stacked = type.nRiserLayout == KX_LAYOUT_STACKED || type.nRiserLayout == KX_LAYOUT_PERCENT ? 1 : 0;
  if (dual && split) {
    s.scaled = true;
    s.coarse = 1;
  } else if (dual) {
    // The third and fourth axes are scaled finely; their series stand on the second.
    s.scaled = true;
    s.coarse = k < 2 ? automatic : 0;
  } else if (split) {
    s.scaled = s.splitRange = k < 2;
    s.coarse = 1;
  } else {
    s.scaled = k == 0;
    s.coarse = automatic;
    s.unitClamp = k == 0 && type.nRiserLayout == KX_LAYOUT_PERCENT;
  }
  return s;
}

DrawnScaling drawnScaling(const Graph& graph, int index) {
  const GraphTypeBlock& type = graph.look.type;
  const uint16_t graphType = type.nGraphType;
  // The category driver's value axes by their numbers here: Y1, Y2, Y3, Y4.
  static constexpr int kDriverAxis[6] = {0, 1, -1, -1, 2, 3};
  DrawnScaling s;
  if (drawnByCategoryDriver(graphType)) {
    if (kDriverAxis[index] < 0) return s;
    // The length that decides the coarse step is that of the plot inside the frame's insets.
    const bool vertical = GetGraphOrientation(&graph) == 1;
    const Box plot = insetFrame(graph, graph.look.boxPlotFrame);
    const CategoryScaling c =
        categoryScaling(graph, kDriverAxis[index], vertical, vertical ? plot.top - plot.bottom : 0);
    s.splitRange = c.scaled && c.splitRange;
    s.unitClamp = c.unitClamp;
    s.linear = index == 0 && type.nRiserLayout == KX_LAYOUT_PERCENT;
    s.stacked = c.stacked;
    s.coarse = c.coarse;
    return s;
  }
  if (Is2DWaterfall(graphType)) {
    // A waterfall's values always stack; split axes take the coarse step, and two axes share the range of
    // both, which holds the running totals of every series.
    const bool split = type.bipolar != 0, dual = type.bDualAxes != 0;
    s.stacked = 1;
    s.coarse = split && (dual || index < 2) ? 1 : 0;
    s.splitRange = (split || dual) && index < 2;
    return s;
  }
  if (graphType == KX_TYPE_CANDLESTICK) {
    s.coarse = index == 1 ? 1 : 0;  // the volume's axis
    return s;
  }
  if (Is2DStockGraph(graphType)) {
    s.coarse = 1;
    return s;
  }
  s.stacked = type.nRiserLayout == KX_LAYOUT_STACKED ? 1 : 0;
  s.coarse = IsBipolar(&graph);
  s.histogram = Is2DHistogram(graphType);
  return s;
}

bool drawnByCategoryDriver(uint16_t type) {
  switch (type) {
    case KX_TYPE_BARS:
    case KX_TYPE_H_BARS:
    case KX_TYPE_LINES:
    case KX_TYPE_H_LINES:
    case KX_TYPE_AREA:
    case KX_TYPE_H_AREA:
    case KX_TYPE_LIPSTICK:
    case KX_TYPE_H_LIPSTICK:
    case KX_TYPE_OVERLAPPING_BARS:
    case KX_TYPE_H_OVERLAPPING_BARS: return true;
    default: return false;
  }
}

}  // namespace kx

using namespace kx;

KxResult DetermineScale(DetermineScaleRec* rec) {
  if (!rec) return E00_INVALID_NULL_ARG;
  AxisDataRecord data{};
  data.nScaleMode = static_cast<ScaleMode>(rec->scaleMode);
  data.bLogScale = rec->logScale;
  data.bManualDivisions = rec->stepsGiven;
  data.nManualDivisions = saturate<int16_t>(std::min<int>(rec->stepCount, kMostSteps));
  data.fManualMin = rec->dataMin;
  data.fManualMax = rec->dataMax;
  AxisRecord axis{};
  axis.fractionalSteps = 0;  // whole automatic steps, whatever a new graph's axes start with
  axis.fScaleMin = rec->dataMin;
  axis.fScaleMax = rec->dataMax;
  const KxResult result = InitNumAxis(&axis, &data, 0, 0, 0);
  rec->scaleMin = axis.fScaleMin;
  rec->scaleMax = axis.fScaleMax;
  rec->interiorTicks = saturate<uint16_t>(axis.nMajor);
  return result;
}

KxResult GetAxisScaleMinMax(GraphPtr graph, int32_t index, double* minimum, double* maximum,
                            uint16_t* interiorTicks) {
  if (!graph) return E00_INVALID_NULL_ARG;
  const int i = index >= 0 && index < 6 ? index : 0;
  // Limits found for another type, before a change of type, are found again for this one, as the next layout
  // or drawing finds them.
  const uint64_t found = graph->work.limitsFoundFor;
  if (found != 0 && found != limitsTypeKey(*graph)) {
    try {
      // A failure leaves the limits that it found, as a drawing's does.
      static_cast<void>(FindLimitsAfresh(*graph));
    } catch (const std::bad_alloc&) {
      return E00_MEM_ERROR;
    }
  }
  const AxisEntry entry = axisEntry(*graph, kNumericAxes[i]);
  AxisRecord axis = *entry.record;
  AxisDataRecord data = *entry.data;
  // Scaled by the rule that its drawer reads, from the graph as it is now: a percent chart's axis answers
  // the linear scale it draws before its first drawing as after it, while the graph keeps its log word.
  const DrawnScaling s = drawnScaling(*graph, i);
  if (s.linear) data.bLogScale = 0;
  if (s.splitRange)
    SetRawRangeSplit(&axis, &graph->dataLook.dataY1, &graph->dataLook.dataY2, 0);
  else
    SetRawRange(&axis, &data, 0);
  const KxResult result = InitNumAxis(&axis, &data, s.stacked, s.coarse, s.histogram);
  if (s.unitClamp) ClampNumAxis(&axis, &data, -1, 1, s.coarse);
  const bool logScale = data.bLogScale != 0;
  if (maximum) *maximum = logScale ? std::pow(10.0, axis.fScaleMax) : axis.fScaleMax;
  if (minimum) *minimum = logScale ? std::pow(10.0, axis.fScaleMin) : axis.fScaleMin;
  if (interiorTicks) *interiorTicks = saturate<uint16_t>(axis.nMajor);
  return result;
}
