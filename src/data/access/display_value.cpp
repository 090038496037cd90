// The value that a data label of an item shows, and its share of the group, as the drawers work them out.
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "data/limits/limits.h"
#include "data/stacks/stacking_cursor.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The per-group arrays and waterfall group records of a drawing that may be in progress, kept aside while
// this call makes its own.
struct SetAside {
  // The graph's arrays change places with the empty ones held here, so the call starts from
  // nothing. The destructor swaps again, which brings the drawing's arrays back and leaves those
  // of the call to be freed with this object.
  explicit SetAside(Graph& graph) : work_(graph.work), waterfall_(graph.waterfall.groupSums) { swapAll(); }
  ~SetAside() { swapAll(); }
  // A copy would swap once more in its own destructor and undo the restoring.
  SetAside(const SetAside&) = delete;
  SetAside& operator=(const SetAside&) = delete;

 private:
  void swapAll() {
    for (int split = 0; split < kSplitCount; ++split) {
      std::swap(work_.ahGroupSums[split], sums_[split]);
      std::swap(work_.ahGroupNegSums[split], negSums_[split]);
      std::swap(work_.ahGroupTotals[split], totals_[split]);
      std::swap(work_.ahGroupNegTotals[split], negTotals_[split]);
    }
    std::swap(work_.totalsExponent, totalsExponent_);
    std::swap(waterfall_, waterfallGroups_);
  }

  WorkState& work_;
  VarArray<WaterfallGroupSum>& waterfall_;
  VarArray<WaterfallGroupSum> waterfallGroups_;
  VarArray<double> sums_[kSplitCount], negSums_[kSplitCount], totals_[kSplitCount], negTotals_[kSplitCount];
  int totalsExponent_ = 0;
};

// An item that cannot be selected or read counts as 0.
double itemValue(DataAccessor& acc, int series, int group) {
  double value = 0;
  if (selectItem(acc, VisibleSeries(series), VisibleGroup(group)) == E00_OK) readValue(acc, 0, value);
  return value;
}

Result shownValue(Graph& graph, DataAccessor& acc, int16_t s, int16_t g, uint16_t k, double& value,
                  double& percent) {
  const uint16_t type = graph.look.type.nGraphType;
  const uint16_t layout = graph.look.type.nRiserLayout;
  if (Is2DHistogram(type)) return GetHistogramDisplayedValues(&graph, &acc, s, wrap<uint16_t>(g), &value);
  // The series index one past the last visible series asks for the Pareto values here. The value
  // is a fraction, so 0.25 gives 25 percent.
  if (Is2DPareto(type) && graph.look.type.bDualAxes && s == acc.visibleSeries) {
    const Result found = GetParetoDisplayedValues(&graph, &acc, s, wrap<uint16_t>(g), &value);
    percent = value * 100;
    return found;
  }
  KX_TRY(selectItem(acc, VisibleSeries(s), VisibleGroup(g)));
  KX_TRY(readValue(acc, k, value));
  const bool stacks = layout == KX_LAYOUT_STACKED || layout == KX_LAYOUT_PERCENT;
  // Stacked labels show the running sum unless the look asks for each item's own value.
  const bool runningSum = stacks && !(graph.look.dataLabels.wDataTextShow & kDataTextOwnValue);
  const double own = value;
  if (runningSum) value = GetStackedValue(acc, 0, wrap<uint16_t>(s), wrap<uint16_t>(g), kStackEnd);
  const bool shares = Is2DPie(type) || IsGraphFunnelChart(type);
  // Pies and funnels work with sizes, so the sign is dropped: if the group's total is 10, a value
  // of -3 has a share of 30 percent.
  if (shares) value = std::fabs(value);
  if (shares || layout == KX_LAYOUT_PERCENT) {
    const auto last = wrap<uint16_t>(acc.visibleSeries - 1), group = wrap<uint16_t>(g);
    double part = value, total = GetStackedValue(acc, 0, last, group, kStackSizes);
    // A sum beyond the largest double is worked out in halves, quarters and so on, which leaves the share.
    if (!std::isfinite(part) || !std::isfinite(total)) {
      // With 3 series the exponent is 2, so each value is divided by 4 and three of them cannot
      // pass the largest double. Part and total are scaled alike, so their quotient stays the
      // same.
      const int exponent = std::bit_width(static_cast<unsigned>(std::max<int>(acc.visibleSeries, 1)));
      // Starts from the item's own value or a scaled running sum, because the sum already in value
      // may be infinite.
      part = runningSum ? GetStackedValue(acc, 0, wrap<uint16_t>(s), group, kStackEnd, exponent)
                        : std::ldexp(shares ? std::fabs(own) : own, -exponent);
      total = GetStackedValue(acc, 0, last, group, kStackSizes, exponent);
    }
    // A group whose sizes add up to 0 gets a share of 0 instead of a division by zero.
    percent = total != 0 ? part / total * 100 : 0;
  }
  return E00_OK;
}

}  // namespace

Result FindLimitsAfresh(Graph& graph) {
  // Must be declared first: locals are destroyed in reverse, so DestroyLimits works on this call's
  // arrays before those of the drawing come back.
  const SetAside drawing(graph);
  Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  const ScopeExit unbind([&] {
    DestroyLimits(graph, *acc);
    AccUnBindPath(&graph.look, &graph.dataLook, acc.get(), &graph.storage);
  });
  KX_TRY(AccBindPath(graph.look.type.nGraphType, &graph.look, &graph.dataLook, acc.get(), &graph.storage));
  return FindLimits(&graph, acc.get());
}

}  // namespace kx

using namespace kx;

KxResult GetGraphQDRDisplayValue(GraphPtr graph, int16_t series, int16_t group, double* percent,
                                 double* value, uint16_t k) try {
  if (!graph) return E00_INVALID_NULL_ARG;
  double shown = 0, share = 0;
  // Declared ahead of the other guards, so it runs last and fills the outputs on every return
  // below, with zeros if nothing was found.
  const ScopeExit answer([&] {
    if (value) *value = shown;
    if (percent) *percent = share;
  });
  const SetAside drawing(*graph);
  Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  const ScopeExit unbind([&] {
    DestroyLimits(*graph, *acc);
    AccUnBindPath(&graph->look, &graph->dataLook, acc.get(), &graph->storage);
  });
  KX_TRY(
      AccBindPath(graph->look.type.nGraphType, &graph->look, &graph->dataLook, acc.get(), &graph->storage));
  // A failure here does not stop an ordinary label; only the lipstick difference below hands this
  // result on.
  const Result limits = FindLimits(graph, acc.get());
  // Series -1 stands for the difference between the first two visible series: 8 and 5 show 3. The
  // share stays 0.
  if (typeHasAnyTrait(graph->look.type.nGraphType, trait::kLipstick) && series == -1) {
    shown = itemValue(*acc, 0, group) - itemValue(*acc, 1, group);
    return limits;
  }
  return shownValue(*graph, *acc, series, group, k, shown, share);
} catch (const std::bad_alloc&) {
  // The guards have already run when this handler is entered, so the graph's arrays are back in
  // place.
  return E00_MEM_ERROR;
}
