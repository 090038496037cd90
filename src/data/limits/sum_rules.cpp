// The rules of stacked and percent charts, which also leave the sums of each group for the drawers.
#include <algorithm>
#include <array>
#include <cfloat>
#include <new>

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

Result DataLimPercentY(Graph& graph, DataAccessor& acc, bool setLimits) {
  KX_TRY(makeAllGroupArrays(graph, acc));
  bool negative = false;
  forEachItem(acc, [&](int, int g) {
    double value = 0;
    if (readValue(acc, 0, value) != E00_OK) return;
    const int split = std::min(seriesAxisOf(acc, acc.series), splitCount(acc) - 1);
    (value >= 0 ? graph.work.ahGroupTotals : graph.work.ahGroupNegTotals)[split][static_cast<size_t>(g)] +=
        value;
    negative |= value < 0;
  });
  if (!setLimits) return E00_OK;
  for (const int id : {kRawY1, kRawY2, kRawY3, kRawY4}) {
    rawLimits(graph.dataLook, id).fRawMax = 1.0;
    rawLimits(graph.dataLook, id).fRawMin = negative ? -1.0 : 0.0;
  }
  return E00_OK;
}

// An all-positive stack on a linear axis starts a tenth of its spread below its first series' smallest value.
Result DataLimStackedY(Graph& graph, DataAccessor& acc, bool setLimits) try {
  KX_TRY(makeAllGroupArrays(graph, acc));
  if (!setLimits) return E00_OK;
  const int splits = splitCount(acc);
  const auto groups = static_cast<size_t>(acc.visibleGroups);
  std::array<ClassSums, kSplitCount> emphasis, otherEmphasis;
  for (int c = 0; c < splits; ++c) {
    for (ClassSums* sums : {&emphasis[static_cast<size_t>(c)], &otherEmphasis[static_cast<size_t>(c)]}) {
      sums->positive.assign(groups, 0.0);
      sums->negative.assign(groups, 0.0);
    }
  }
  for (const int id : {kRawY1, kRawY2, kRawY3, kRawY4}) setForSearch(rawLimits(graph.dataLook, id));
  std::array<bool, kSplitCount> hasNegative{};
  std::array<int, kSplitCount> firstSeries{-1, -1, -1, -1};
  std::array<double, kSplitCount> smallestFirst{DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};
  WorkState& work = graph.work;
  forEachItem(acc, [&](int s, int g) {
    const auto c = static_cast<size_t>(std::min(seriesAxisOf(acc, acc.series), splits - 1));
    double value = 0;
    const bool read = readValue(acc, 0, value) == E00_OK;
    if (value < 0) {
      hasNegative[c] = true;
    } else {
      if (firstSeries[c] < 0) firstSeries[c] = s;
      if (s == firstSeries[c]) smallestFirst[c] = std::min(smallestFirst[c], value);
    }
    if (!read) return;
    const int emphasisClass = dataRecordOf(acc, acc.series).riserType;
    const auto gi = static_cast<size_t>(g);
    GroupArray& positive = emphasisClass == 0   ? work.ahGroupSums[c]
                           : emphasisClass == 1 ? otherEmphasis[c].positive
                                                : emphasis[c].positive;
    GroupArray& negative = emphasisClass == 0   ? work.ahGroupNegSums[c]
                           : emphasisClass == 1 ? otherEmphasis[c].negative
                                                : emphasis[c].negative;
    (value >= 0 ? positive : negative)[gi] += value;
  });
  for (int split = 0; split < splits; ++split) {
    const auto c = static_cast<size_t>(split);
    AxisDataRecord& limits = rawLimits(graph.dataLook, rawIdOfSplit(split));
    for (size_t g = 0; g < groups; ++g) {
      const double top =
          std::max({work.ahGroupSums[c][g], emphasis[c].positive[g], otherEmphasis[c].positive[g]});
      limits.fRawMax = std::max(limits.fRawMax, top);
      work.ahGroupTotals[c][g] = top;
    }
    const double floor = smallestFirst[c] - (limits.fRawMax - smallestFirst[c]) / 10;
    for (size_t g = 0; g < groups; ++g) {
      const double bottom =
          std::min({work.ahGroupNegSums[c][g], emphasis[c].negative[g], otherEmphasis[c].negative[g]});
      limits.fRawMin = std::min(limits.fRawMin, bottom);
      if (!hasNegative[c] && floor > bottom && !limits.bLogScale) limits.fRawMin = floor;
      work.ahGroupNegTotals[c][g] = bottom;
    }
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
