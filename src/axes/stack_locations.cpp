// Where each item's riser ends along the value axis, and the running sums that stacks grow on.
#include "axes/stack_locations.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "axes/category_placement.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr double kTol = 1e-14;

// The bits of the flags word that act here.
constexpr int16_t kReportExtent = 4;  // *value gets end minus base.
constexpr int16_t kHoldItem = 128;    // The item stands at the running sum and adds nothing.

enum class WaterfallPart : int16_t {
  riser = 0,
  upperRange = 1,
  lowerRange = 2,
  firstSplit = 3,
  lastSplit = 6
};

bool logScale(const AxisSpace& space) { return space.valueData && space.valueData->bLogScale; }

// Value `k` of the item in `group` of the current series.
bool readItem(DataAccessor* acc, int16_t group, uint16_t k, double& value) {
  value = 0;
  if (!acc) return false;
  AccSetCurGroups(*acc, VisibleGroup(group));
  return AccQDItemAsReal(*acc, &value, k) == E00_OK;
}

// Maps `v` (in axis units) into `out`. An automatic axis leaves a value far beyond its end unwritten, so
// `preset` (the end, unless a procedure says otherwise) is written first. Answers the procedure's result;
// nonzero is off the scale.
// A running sum beyond the largest double stands at the end of a scale that reaches it.
int16_t place(const AxisSpace& space, double v, int16_t* out, std::optional<int16_t> preset = {}) {
  *out = preset.value_or(space.valueLength);
  v = std::clamp(v, -DBL_MAX, DBL_MAX);
  const AxisRecord* axis = space.valueAxis;
  if (!axis || !axis->pfnPos) return 1;
  return axis->pfnPos(v, axis->fFrom, axis->fTo, space.valueLength, out);
}

// The lower end of the scale, whichever way the axis runs.
double lowerEnd(const AxisRecord& axis) { return axis.bDescending ? axis.fTo : axis.fFrom; }

// A running sum in axis units: on a logarithmic axis its exponent, with 0 and sums below the scale at the
// minimum.
double sumOnAxis(const AxisSpace& space, double sum) {
  if (!logScale(space)) return sum;
  const double minimum = space.valueAxis->fScaleMin;
  if (sum <= kTol) return minimum;
  return std::max(std::log10(sum), minimum);
}

// Where the sums of `space` cannot be used for `group`.
bool unusable(const DataAccessor* acc, const AxisSpace* space, int16_t group, const double* sums) {
  return !space || !space->valueAxis || !sums || group < 0 || !acc || group >= AccGroupsCount(*acc);
}

int16_t refuse(int16_t* location, bool both) {
  location[0] = 0;
  if (both) location[1] = 0;
  return 0;
}

// The absolute procedures after the read: the log rule, the mapping, and for `both` the base line.
int16_t placeAbsolute(const AxisSpace& space, bool present, double v, int16_t* location, bool both,
                      bool lowerEndTest) {
  const bool onLog = logScale(space);
  if (onLog && !(v > 0)) present = false;
  location[0] = 0;
  int16_t result = 1;
  if (present) {
    const double mapped = onLog ? std::log10(v) : v;
    result = place(space, mapped, &location[0], 0);
    if (onLog && lowerEndTest && mapped < lowerEnd(*space.valueAxis)) present = false;
  }
  space.beyondScale = present && result != 0;
  if (both) GetBaseLoc(&space, &location[1]);
  return present && result == 0;
}

int16_t absolute(DataAccessor* acc, AxisSpace* space, int16_t group, uint16_t k, int16_t* location,
                 double* value, bool both, bool lowerEndTest) {
  if (!space || !space->valueAxis || !location || !value)
    return location ? refuse(location, both) : int16_t{0};
  double v = 0;
  const bool present = readItem(acc, group, k, v);
  *value = v;
  return placeAbsolute(*space, present, v, location, both, lowerEndTest);
}

// The stacked procedures share this: base and end are running sums, mapped in axis units.
int16_t placeStack(const AxisSpace& space, bool present, double base, double end, int16_t* location,
                   bool both) {
  if (both) place(space, sumOnAxis(space, base), &location[1]);
  const int16_t result = place(space, sumOnAxis(space, end), &location[0]);
  space.beyondScale = present && result != 0;
  return present && result == 0;
}

// The stacks of values. The far-end kind is bound only where no value is negative, and keeps a value of 0
// or less on a logarithmic axis in the sum; the "both" kind stacks negative values on their own sums, drops
// such values, and may hold an item at the running sum.
int16_t runningStack(DataAccessor* acc, AxisSpace* space, int16_t group, uint16_t k, int16_t* location,
                     double* value, int16_t flags, bool both) {
  if (!location || !value) return 0;
  if (unusable(acc, space, group, space ? space->pfSums : nullptr)) return refuse(location, both);
  double v = 0;
  bool present = readItem(acc, group, k, v);
  if (logScale(*space) && !(v > 0)) {
    present = false;
    if (both) v = 0;
  }
  double* sums = both && v < -kTol ? space->pfNegSums : space->pfSums;
  if (!sums) return refuse(location, both);
  // The sums are kept times 2^-exponent.
  const int exponent = space->totalsExponent;
  const double base = sums[group];
  const bool hold = both && (flags & kHoldItem);
  const double end = hold ? base : std::ldexp(v, -exponent) + base;
  *value = flags & kReportExtent ? (hold ? 0 : v) : std::ldexp(end, exponent);
  sums[group] = end;
  return placeStack(*space, present, std::ldexp(base, exponent), std::ldexp(end, exponent), location, both);
}

double shareOf(double value, double total) { return total == 0 ? 0 : value / total; }

int16_t percentStack(DataAccessor* acc, AxisSpace* space, int16_t group, uint16_t k, int16_t* location,
                     double* value, int16_t flags, bool both) {
  if (!location || !value) return 0;
  double* sums = space ? space->pfSums : nullptr;
  const double* totals = space ? space->pfTotals : nullptr;
  if (unusable(acc, space, group, sums) || !totals || (both && !space->pfNegTotals))
    return refuse(location, both);
  double v = 0;
  const bool present = readItem(acc, group, k, v);
  const double total = both ? totals[group] + std::fabs(space->pfNegTotals[group]) : totals[group];
  const double share = shareOf(std::ldexp(v, -space->totalsExponent), total);
  if (both && v < -kTol) sums = space->pfNegSums;
  if (!sums) return refuse(location, both);
  const double base = sums[group];
  const double end = share + base;
  *value = flags & kReportExtent ? end - base : end;
  sums[group] = end;
  if (both) place(*space, base, &location[1]);
  const int16_t result = place(*space, end, &location[0]);
  space->beyondScale = present && result != 0;
  return present && result == 0;
}

// One waterfall item, whose range and split objects are read from its graph.
struct WaterfallItem {
  Graph* graph;
  uint16_t series, group;

  bool rangeObject(uint16_t k, double& out) const {
    out = 0;
    return graph && GetWaterFallRangeObjectValue(graph, series, group, &out, k) == 1;
  }
  bool splitObject(uint16_t k, double& out) const {
    out = 0;
    return graph && GetWaterFallSplitObjectValue(graph, series, group, &out, k) == 1;
  }
};

// The upper pair (range objects 0 and 2) reaches from the riser's end, the lower pair (1 and 3) from its
// base. Whether it lies on the scale is judged on its inner end, location[1].
int16_t placeRangePair(const AxisSpace& space, const WaterfallItem& item, bool upper, double base, double end,
                       int16_t* location) {
  double outer = 0, inner = 0;
  const bool present = item.rangeObject(upper ? 0 : 1, outer);
  item.rangeObject(upper ? 2 : 3, inner);
  const double from = upper ? end : base;
  const double outwards = upper ? 1 : -1;
  place(space, from + outwards * (std::fabs(outer) - std::fabs(inner)), &location[0]);
  return present && place(space, from - outwards * std::fabs(inner), &location[1]) == 0;
}

// Split objects cut the riser into segments from its top down, split 0 uppermost; the walk stops once the
// level falls below the base.
int16_t placeSplit(const AxisSpace& space, const WaterfallItem& item, int last, double base, double end,
                   int16_t* location) {
  bool present = false;
  double level = end, top = end;
  for (int j = 0; j <= last; ++j) {
    // Once the cut has passed below the base, the later slices have no room.
    if (level < base) return 0;
    double split = 0;
    present = item.splitObject(static_cast<uint16_t>(j), split);
    if (present) {
      top = level;
      level -= std::fabs(split);
    }
  }
  place(space, top, &location[1]);
  return present && place(space, level, &location[0]) == 0;
}

}  // namespace

// Every space up to the accessor's highest split index (3 for a split chart, else 0) that is there.
template <class Visit>
void forEachSpace(DataAccessor& accessor, AxisSpace* const spaces[4], Visit visit) {
  uint16_t last = 0;
  AccSummaryItemAsInt(accessor, &last, kItemExtraValueAxes);
  for (int i = 0; i <= std::min<int>(last, kSplitCount - 1); ++i)
    if (spaces[i]) visit(i, *spaces[i]);
}

int16_t stackingFlags(uint16_t dataLabelFlags) {
  return static_cast<int16_t>(dataLabelFlags & ~static_cast<uint16_t>(kHoldItem));
}

void InitSums(DataAccessor* accessor, AxisSpace* const spaces[4]) {
  if (!accessor || !spaces) return;
  const int groups = AccGroupsCount(*accessor);
  forEachSpace(*accessor, spaces, [&](int, AxisSpace& space) {
    // A logarithmic axis stacks from 0 like a linear one; its sums are mapped by their exponents.
    double start = 0;
    if (space.sumsStartMode == 1 && space.valueAxis && !logScale(space)) start = space.valueAxis->fScaleMin;
    if (space.riserLayout == KX_LAYOUT_STACKED) start = std::ldexp(start, -space.totalsExponent);
    if (space.pfSums) std::fill_n(space.pfSums, groups, start);
    if (space.pfNegSums) std::fill_n(space.pfNegSums, groups, start);
  });
}

void InitWaterFallSums(GraphPtr graph, DataAccessor* accessor, AxisSpace* const spaces[4]) {
  if (!graph || !accessor || !spaces) return;
  const int groups = AccGroupsCount(*accessor);
  const VarArray<WaterfallGroupSum>& amounts = graph->waterfall.groupSums;
  forEachSpace(*accessor, spaces, [&](int, AxisSpace& space) {
    if (!space.pfSums) return;
    double total = 0;
    for (int g = 0; g < groups; ++g) {
      const int absolute = toAbsolute(*accessor, VisibleGroup(g)).value();
      const WaterfallGroupType type = absolute >= 0 && absolute < WaterfallLook::kTypedGroups
                                          ? graph->waterfall.groupTypes[absolute]
                                          : WaterfallGroupType::continuing;
      const WaterfallGroupSum amount =
          static_cast<size_t>(g) < amounts.size() ? amounts[static_cast<size_t>(g)] : WaterfallGroupSum{};
      if (type == WaterfallGroupType::standalone) {
        space.pfSums[g] = amount.falls ? -amount.magnitude : 0;
        continue;
      }
      if (type == WaterfallGroupType::restart || type == WaterfallGroupType::restartAlias ||
          (g == 0 && type == WaterfallGroupType::continuing))
        total = 0;
      space.pfSums[g] = total;
      // A group with a negative value falls from the running total.
      if (amount.falls) {
        space.pfSums[g] -= amount.magnitude;
        total -= amount.magnitude;
      } else {
        total += amount.magnitude;
      }
    }
    if (space.pfNegSums) std::fill_n(space.pfNegSums, groups, 0.0);
  });
}

void LockSums(DataAccessor* accessor, AxisSpace* const spaces[4], double* const totals[4],
              double* const negTotals[4], double* const sums[4], double* const negSums[4],
              void* const serQDR[4]) {
  if (!accessor || !spaces) return;
  // A null handle leaves the space's own.
  const auto bind = [](auto*& field, auto* const handles[4], int i) {
    if (handles && handles[i]) field = handles[i];
  };
  forEachSpace(*accessor, spaces, [&](int i, AxisSpace& space) {
    bind(space.pfTotals, totals, i);
    bind(space.pfNegTotals, negTotals, i);
    bind(space.pfSums, sums, i);
    bind(space.pfNegSums, negSums, i);
    bind(space.pSerQDR, serQDR, i);
  });
}

void LockGraphSums(Graph& graph, DataAccessor* accessor, AxisSpace* const spaces[4], bool itemBlocks) {
  WorkState& w = graph.work;
  auto first = [](auto& array) { return array.empty() ? nullptr : array.data(); };
  double* totals[kSplitCount];
  double* negTotals[kSplitCount];
  double* sums[kSplitCount];
  double* negSums[kSplitCount];
  void* serQDR[kSplitCount];
  for (int k = 0; k < kSplitCount; ++k) {
    totals[k] = first(w.ahGroupTotals[k]);
    negTotals[k] = first(w.ahGroupNegTotals[k]);
    sums[k] = first(w.ahGroupSums[k]);
    negSums[k] = first(w.ahGroupNegSums[k]);
    serQDR[k] = itemBlocks ? w.ahSerQDR[k].get() : nullptr;
  }
  LockSums(accessor, spaces, totals, negTotals, sums, negSums, serQDR);
  if (accessor)
    forEachSpace(*accessor, spaces, [&](int, AxisSpace& space) { space.totalsExponent = w.totalsExponent; });
}

}  // namespace kx

using namespace kx;

int16_t GetAbsLoc(DataAccessor* accessor, AxisSpace* space, int16_t, int16_t group, uint16_t k,
                  int16_t* location, double* value, int16_t) {
  return absolute(accessor, space, group, k, location, value, false, true);
}

int16_t GetAbsBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t, int16_t group, uint16_t k,
                      int16_t* location, double* value, int16_t) {
  return absolute(accessor, space, group, k, location, value, true, false);
}

int16_t GetAbsLocLipStick(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group, uint16_t k,
                          int16_t* location, double* value, int16_t) {
  if (series != 0) return absolute(accessor, space, group, k, location, value, true, true);
  if (!space || !space->valueAxis || !location || !value || !accessor)
    return location ? refuse(location, true) : int16_t{0};
  // Series 0 is drawn against series 1: its riser reaches the one of the two that lies farther out.
  double b = 0, a = 0;
  AccSetCurSeries(*accessor, VisibleSeries(1));
  readItem(accessor, group, 0, b);
  AccSetCurSeries(*accessor, VisibleSeries(0));
  const bool present = readItem(accessor, group, 0, a);
  const double far = a < 0 ? std::min(a, b) : std::max(a, b);
  *value = a - b;
  return placeAbsolute(*space, present, far, location, true, true);
}

int16_t GetStackFarLoc(DataAccessor* accessor, AxisSpace* space, int16_t, int16_t group, uint16_t k,
                       int16_t* location, double* value, int16_t flags) {
  return runningStack(accessor, space, group, k, location, value, flags, false);
}

int16_t GetStackBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t, int16_t group, uint16_t k,
                        int16_t* location, double* value, int16_t flags) {
  return runningStack(accessor, space, group, k, location, value, flags, true);
}

int16_t GetStackPerFarLoc(DataAccessor* accessor, AxisSpace* space, int16_t, int16_t group, uint16_t k,
                          int16_t* location, double* value, int16_t flags) {
  return percentStack(accessor, space, group, k, location, value, flags, false);
}

int16_t GetStackPerBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t, int16_t group, uint16_t k,
                           int16_t* location, double* value, int16_t flags) {
  return percentStack(accessor, space, group, k, location, value, flags, true);
}

int16_t GetWaterFallStackBothLoc(DataAccessor* accessor, AxisSpace* space, int16_t series, int16_t group,
                                 uint16_t k, int16_t* location, double* value, int16_t flags, int16_t kind,
                                 GraphPtr graph) {
  if (!location || !value) return 0;
  if (unusable(accessor, space, group, space ? space->pfSums : nullptr)) return refuse(location, true);
  double v = 0;
  const bool itemPresent = readItem(accessor, group, k, v);
  double& sum = space->pfSums[group];
  double base = sum;
  double end = flags & kHoldItem ? base : std::fabs(v) + base;
  *value = flags & kReportExtent ? end - base : end;
  sum = end;
  if (!itemPresent) return 0;

  base = sumOnAxis(*space, base);
  end = sumOnAxis(*space, end);
  place(*space, base, &location[1]);
  const int16_t endResult = place(*space, end, &location[0]);
  const auto part = static_cast<WaterfallPart>(kind);
  if (part == WaterfallPart::riser || kind < 0 || kind > static_cast<int16_t>(WaterfallPart::lastSplit))
    return endResult == 0;
  // The host keeps the objects by absolute series and group.
  const WaterfallItem item{graph, wrap<uint16_t>(toAbsolute(*accessor, VisibleSeries(series)).value()),
                           wrap<uint16_t>(toAbsolute(*accessor, VisibleGroup(group)).value())};
  if (part == WaterfallPart::upperRange || part == WaterfallPart::lowerRange)
    return placeRangePair(*space, item, part == WaterfallPart::upperRange, base, end, location);
  return placeSplit(*space, item, kind - static_cast<int16_t>(WaterfallPart::firstSplit), base, end,
                    location);
}
