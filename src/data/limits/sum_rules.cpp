// The rules of stacked and percent charts, which also leave the sums of each group for the drawers.
#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <new>
#include <span>

#include "data/limits/limits.h"

namespace kx {
namespace {

using GroupArray = VarArray<double>;

// Replaces the four per-group arrays of one split with cleared ones.
Result makeGroupArrays(WorkState& work, int split, int groups) {
  try {
    for (GroupArray* array : {&work.ahGroupSums[split], &work.ahGroupNegSums[split],
                              &work.ahGroupTotals[split], &work.ahGroupNegTotals[split]})
      array->assign(static_cast<size_t>(groups), 0.0);
  } catch (const std::bad_alloc&) {
    for (GroupArray* array : {&work.ahGroupSums[split], &work.ahGroupNegSums[split],
                              &work.ahGroupTotals[split], &work.ahGroupNegTotals[split]})
      *array = {};
    return E00_MEM_ERROR;
  }
  return E00_OK;
}

Result makeAllGroupArrays(Graph& graph, const DataAccessor& acc) {
  for (int split = 0; split < splitCount(acc); ++split)
    KX_TRY(makeGroupArrays(graph.work, split, acc.visibleGroups));
  return E00_OK;
}

// The sums of one emphasis class of a split.
struct ClassSums {
  GroupArray positive, negative;
};

}  // namespace

namespace {

// Adds each visible value, times 2^-exponent, to the totals of its group and sign. Answers whether a value is
// negative.
bool sumPercentTotals(Graph& graph, DataAccessor& acc, int exponent) {
  bool negative = false;
  forEachItem(acc, [&](int, int g) {
    double value = 0;
    if (readValue(acc, 0, value) != E00_OK) return;
    const int split = std::min(seriesAxisOf(acc, acc.series), splitCount(acc) - 1);
    (value >= 0 ? graph.work.ahGroupTotals : graph.work.ahGroupNegTotals)[split][static_cast<size_t>(g)] +=
        std::ldexp(value, -exponent);
    negative |= value < 0;
  });
  return negative;
}

bool totalsFinite(const WorkState& work, int splits) {
  for (int split = 0; split < splits; ++split)
    for (size_t g = 0; g < work.ahGroupTotals[split].size(); ++g)
      if (!std::isfinite(work.ahGroupTotals[split][g] - work.ahGroupNegTotals[split][g])) return false;
  return true;
}

}  // namespace

// Totals that would pass the largest double are kept as halves, quarters and so on, which leaves every share.
Result DataLimPercentY(Graph& graph, DataAccessor& acc, bool setLimits) {
  KX_TRY(makeAllGroupArrays(graph, acc));
  graph.work.totalsExponent = 0;
  bool negative = sumPercentTotals(graph, acc, 0);
  if (!totalsFinite(graph.work, splitCount(acc))) {
    KX_TRY(makeAllGroupArrays(graph, acc));
    // No sum of the magnitudes of n values, each at most the largest double, passes it once halved
    // log2(n) times.
    graph.work.totalsExponent = std::bit_width(static_cast<unsigned>(std::max<int>(acc.visibleSeries, 1)));
    negative = sumPercentTotals(graph, acc, graph.work.totalsExponent);
  }
  if (!setLimits) return E00_OK;
  for (const int id : {kRawY1, kRawY2, kRawY3, kRawY4}) {
    rawLimits(graph.dataLook, id).fRawMax = 1.0;
    rawLimits(graph.dataLook, id).fRawMin = negative ? -1.0 : 0.0;
  }
  return E00_OK;
}

namespace {

// What the stacked rule gathers for one split, beside the graph's plain sums.
struct SplitStack {
  ClassSums emphasis, otherEmphasis;
  bool hasNegative = false;
  int firstSeries = -1;
  double smallestFirst = DBL_MAX;  // of the first series' values that are not negative
};

// Adds every visible value, times 2^-exponent, to the sums of its split and emphasis class.
void sumByClass(Graph& graph, DataAccessor& acc, std::span<SplitStack> stacks, int exponent) {
  WorkState& work = graph.work;
  forEachItem(acc, [&](int s, int g) {
    const auto c = static_cast<size_t>(std::min<int>(seriesAxisOf(acc, acc.series), int(stacks.size()) - 1));
    SplitStack& stack = stacks[c];
    double value = 0;
    const bool read = readValue(acc, 0, value) == E00_OK;
    if (value < 0) {
      stack.hasNegative = true;
    } else {
      if (stack.firstSeries < 0) stack.firstSeries = s;
      if (s == stack.firstSeries) stack.smallestFirst = std::min(stack.smallestFirst, value);
    }
    if (!read) return;
    const int emphasisClass = dataRecordOf(acc, acc.series).riserType;
    GroupArray& positive = emphasisClass == 0   ? work.ahGroupSums[c]
                           : emphasisClass == 1 ? stack.otherEmphasis.positive
                                                : stack.emphasis.positive;
    GroupArray& negative = emphasisClass == 0   ? work.ahGroupNegSums[c]
                           : emphasisClass == 1 ? stack.otherEmphasis.negative
                                                : stack.emphasis.negative;
    (value >= 0 ? positive : negative)[static_cast<size_t>(g)] += std::ldexp(value, -exponent);
  });
}

bool sumsFinite(const WorkState& work, std::span<const SplitStack> stacks) {
  for (size_t c = 0; c < stacks.size(); ++c)
    for (const GroupArray* sums :
         {&work.ahGroupSums[c], &work.ahGroupNegSums[c], &stacks[c].emphasis.positive,
          &stacks[c].emphasis.negative, &stacks[c].otherEmphasis.positive, &stacks[c].otherEmphasis.negative})
      for (const double sum : *sums)
        if (!std::isfinite(sum)) return false;
  return true;
}

// The tallest and deepest stack of each group bound the split's range.
void setStackRange(Graph& graph, int split, const SplitStack& stack) {
  WorkState& work = graph.work;
  const int exponent = work.totalsExponent;
  const auto c = static_cast<size_t>(split);
  AxisDataRecord& limits = rawLimits(graph.dataLook, rawIdOfSplit(split));
  const size_t groups = work.ahGroupSums[c].size();
  for (size_t g = 0; g < groups; ++g) {
    const double top =
        std::max({work.ahGroupSums[c][g], stack.emphasis.positive[g], stack.otherEmphasis.positive[g]});
    // A stack that passes the largest double reaches the end of a scale that ends there.
    limits.fRawMax = std::max(limits.fRawMax, std::min(std::ldexp(top, exponent), DBL_MAX));
    work.ahGroupTotals[c][g] = top;
  }
  const double floor = stack.smallestFirst - (limits.fRawMax - stack.smallestFirst) / 10;
  for (size_t g = 0; g < groups; ++g) {
    const double bottom =
        std::min({work.ahGroupNegSums[c][g], stack.emphasis.negative[g], stack.otherEmphasis.negative[g]});
    limits.fRawMin = std::min(limits.fRawMin, std::max(std::ldexp(bottom, exponent), -DBL_MAX));
    if (!stack.hasNegative && floor > std::ldexp(bottom, exponent) && !limits.bLogScale)
      limits.fRawMin = floor;
    work.ahGroupNegTotals[c][g] = bottom;
  }
}

}  // namespace

// An all-positive stack on a linear axis starts a tenth of its spread below its first series' smallest value.
// Sums that would pass the largest double are kept as halves, quarters and so on, as the totals of the
// percent layout are.
Result DataLimStackedY(Graph& graph, DataAccessor& acc, bool setLimits) try {
  graph.work.totalsExponent = 0;
  KX_TRY(makeAllGroupArrays(graph, acc));
  if (!setLimits) return E00_OK;
  const auto groups = static_cast<size_t>(acc.visibleGroups);
  std::array<SplitStack, kSplitCount> all;
  const std::span<SplitStack> stacks(all.data(), static_cast<size_t>(splitCount(acc)));
  const auto gather = [&](int exponent) {
    KX_TRY(makeAllGroupArrays(graph, acc));
    for (SplitStack& stack : stacks) {
      stack = SplitStack{};
      for (ClassSums* sums : {&stack.emphasis, &stack.otherEmphasis}) {
        sums->positive.assign(groups, 0.0);
        sums->negative.assign(groups, 0.0);
      }
    }
    sumByClass(graph, acc, stacks, exponent);
    return Result(E00_OK);
  };
  KX_TRY(gather(0));
  if (!sumsFinite(graph.work, stacks)) {
    graph.work.totalsExponent = std::bit_width(static_cast<unsigned>(std::max<int>(acc.visibleSeries, 1)));
    KX_TRY(gather(graph.work.totalsExponent));
  }
  for (const int id : {kRawY1, kRawY2, kRawY3, kRawY4}) setForSearch(rawLimits(graph.dataLook, id));
  for (size_t split = 0; split < stacks.size(); ++split) setStackRange(graph, int(split), stacks[split]);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
