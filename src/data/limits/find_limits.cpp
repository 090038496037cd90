// Choosing the limit rule of a chart family, the host's own ranges, and what widens every range.
#include <algorithm>
#include <cfloat>

#include "data/host_callbacks.h"
#include "data/limits/limits.h"

namespace kx {
namespace {

// Indexed by RawLimitId, so the order must follow that enum, in which Y3 and Y4 come after X and
// Z.
constexpr AxisDataRecord DLObj::*kRawRecords[kRawLimitCount] = {
    &DLObj::dataY1, &DLObj::dataY2, &DLObj::dataX, &DLObj::dataZ, &DLObj::dataY3, &DLObj::dataY4};

bool isStackingFamily(uint16_t type) {
  switch (type) {
    case KX_TYPE_AREA:
    case KX_TYPE_BARS:
    case KX_TYPE_H_AREA:
    case KX_TYPE_H_BARS:
    case KX_TYPE_H_LINES:
    case KX_TYPE_LINES:
    case KX_TYPE_RADAR:
    case KX_TYPE_RADAR_AREA:
    case KX_TYPE_MULTI_BAR:
    case KX_TYPE_RADAR_AREA_STACKED:
    case KX_TYPE_BALANCED_SCORECARD: return true;
    default: return false;
  }
}

// With the host's ranges the drawers still need the sums of each group.
Result makeGroupSums(Graph& graph, DataAccessor& acc) {
  const uint16_t type = graph.look.type.nGraphType;
  const uint16_t layout = graph.look.type.nRiserLayout;
  if (graph.look.type.engineClass != KX_ENGINE_2D) return E00_OK;
  if (Is2DWaterfall(type)) return makeWaterfallGroups(graph, acc);
  if (!isStackingFamily(type) && !Is2DPareto(type)) return E00_OK;
  // The false keeps the host's ranges: the percent rule then fills the group totals but does not
  // write its own limits.
  if (layout == KX_LAYOUT_PERCENT && !Is2DPareto(type)) return DataLimPercentY(graph, acc, false);
  if (layout == KX_LAYOUT_STACKED) return DataLimStackedY(graph, acc, false);
  return E00_OK;
}

Result applyRule(Graph& graph, DataAccessor& acc) {
  const uint16_t type = graph.look.type.nGraphType;
  const uint16_t layout = graph.look.type.nRiserLayout;
  // A 3D chart ignores the layout, and only the page count picks its rule.
  if (graph.look.type.engineClass == KX_ENGINE_3D)
    return hostOf(acc).nPages >= 2 ? DataLimScat4D(graph, acc) : DataLimScat(graph, acc);
  if (isStackingFamily(type)) {
    if (layout == KX_LAYOUT_STACKED) return DataLimStackedY(graph, acc, true);
    if (layout == KX_LAYOUT_PERCENT) return DataLimPercentY(graph, acc, true);
    // Any other layout draws each value by itself, so the limits come from single values and not
    // from sums.
    return DataLimScat(graph, acc);
  }
  // A Pareto has no percent rule, so that layout is measured value by value.
  if (Is2DPareto(type))
    return layout == KX_LAYOUT_STACKED ? DataLimStackedY(graph, acc, true) : DataLimScat(graph, acc);
  switch (type) {
    case KX_TYPE_GANTT: return DataLimGantt(graph, acc);
    case KX_TYPE_MULTI_PIE:
    case KX_TYPE_PIE:
    case KX_TYPE_PIE_BAR:
    case KX_TYPE_TABLE: return E00_OK;
    case KX_TYPE_WATERFALL:
    case KX_TYPE_H_WATERFALL: return DataLimWaterFall(graph, acc, true);
    case KX_TYPE_RESOURCE_RETURN: return DataLimResourceReturn(graph, acc);
    case KX_TYPE_CENTROID: return DataLimCentroid(graph, acc);
    default: return DataLimScat(graph, acc);
  }
}

// A logarithmic axis has no place for a value of 0 or below: its limits leave such a value out, as they leave
// out an empty cell, so that the scale holds every value that it can show.
void widenBy(AxisDataRecord& limits, double low, double high) {
  const bool logScale = limits.bLogScale != 0;
  // Each end is tested by itself: on a logarithmic axis a span of -5 to 20 leaves the minimum
  // alone but still raises the maximum to 20.
  if (!logScale || low > 0) limits.fRawMin = std::min(limits.fRawMin, low);
  if (!logScale || high > 0) limits.fRawMax = std::max(limits.fRawMax, high);
}

// Widens only, never narrows, so it must run after the ranges are set by the host or by a rule.
void applyExtras(Graph& graph) {
  DLObj& dataLook = graph.dataLook;
  const ErrorBarReach& bars = graph.work.errorBarReach;
  if (bars.hasY) widenBy(dataLook.dataY1, bars.minY, bars.maxY);
  if (bars.hasX) widenBy(dataLook.dataX, bars.minX, bars.maxX);
  constexpr int kUserLineIds[] = {kRawY1, kRawY2, kRawX, kRawZ};
  for (const UserLine& line : graph.aUserLine) {
    // Unsigned, so that a negative axis becomes a huge number and fails the bound check below.
    const auto axis = static_cast<size_t>(line.axis);
    if (line.flags && axis < std::size(kUserLineIds))
      fold(rawLimits(dataLook, kUserLineIds[axis]), line.value);
  }
  constexpr int kQualityIds[kQualityAxisCount] = {kRawY1, kRawY2, kRawX};
  for (int q = 0; q < kQualityAxisCount; ++q) {
    const AxisQuality& quality = graph.axisQuality[q];
    if (!quality.enabled) continue;
    AxisDataRecord& limits = rawLimits(dataLook, kQualityIds[q]);
    widenBy(limits, quality.lowerLimit, quality.upperLimit);
    // The outer limits count only when they are switched on and also given explicitly, while the
    // inner pair counts whenever quality is enabled.
    if (quality.lowerOuterOn && quality.lowerOuterExplicit) fold(limits, quality.lowerOuterLimit);
    if (quality.upperOuterOn && quality.upperOuterExplicit) fold(limits, quality.upperOuterLimit);
  }
}

// Asks the host for one axis's range.
bool askRange(Graph& graph, DataAccessor& acc, int id) {
  const GraphDataInfo& host = hostOf(acc);
  AxisDataRecord& limits = rawLimits(graph.dataLook, id);
  double low = 0, high = 0;
  // The answer goes through locals, so a host that declines leaves the record untouched. The
  // caller has already made sure that the callback exists.
  if (!host.getRawLimits(static_cast<uint16_t>(id), &low, &high, hostUserData(host))) return false;
  limits.fRawMin = low;
  limits.fRawMax = high;
  return true;
}

}  // namespace

AxisDataRecord& rawLimits(DLObj& dataLook, int id) {
  // An id out of range lands on the nearest end. The -1 that rawIdOf gives for no axis would
  // therefore reach Y1, and callers must sort it out first.
  return dataLook.*kRawRecords[std::clamp(id, 0, kRawLimitCount - 1)];
}

int rawIdOfSplit(int split) {
  constexpr int kIds[kSplitCount] = {kRawY1, kRawY2, kRawY3, kRawY4};
  // Splits are numbered without a gap but ids are not: split 2 is Y3, whose id is 4.
  return kIds[std::clamp(split, 0, kSplitCount - 1)];
}

int rawIdOf(ValueAxis axis, int seriesAxis) {
  switch (axis) {
    case ValueAxis::x: return kRawX;
    case ValueAxis::y: return rawIdOfSplit(seriesAxis);
    case ValueAxis::z: return kRawZ;
    case ValueAxis::y2: return kRawY2;
    case ValueAxis::y3: return kRawY3;
    case ValueAxis::y4: return kRawY4;
    default: return -1;
  }
}

void setForSearch(AxisDataRecord& limits) {
  // The ends start crossed, so the first value folded in becomes both minimum and maximum. If none
  // is folded in, the minimum stays above the maximum.
  limits.fRawMin = DBL_MAX;
  limits.fRawMax = -DBL_MAX;
}

void fold(AxisDataRecord& limits, double value) { widenBy(limits, value, value); }

// True only when the host answers for every axis in use. One refusal rejects them all, though
// ranges already taken stay in the records until FindLimits clears them.
bool RawLimitsValid(Graph& graph, DataAccessor& acc) {
  const GraphDataInfo& host = hostOf(acc);
  if (!isPulled(acc) || !host.getRawLimits) return false;
  const auto values = typeOf(acc).layout.values;
  const uint16_t dual = graph.look.type.bDualAxes;
  for (size_t k = 0; k < values.size(); ++k) {
    if (!acc.available[k]) continue;
    const ValueAxis axis = values[k].axis;
    if (axis == ValueAxis::none) continue;
    // The other axes have one record each, whatever axis the series is on, so the series axis
    // passed here does not matter.
    if (axis != ValueAxis::y) {
      if (!askRange(graph, acc, rawIdOf(axis, 0))) return false;
      continue;
    }
    // A Y value may lie on any of the dual axes, so Y1 is always asked for and the others as their
    // bits are set.
    if (!askRange(graph, acc, kRawY1)) return false;
    if ((dual & KX_DUAL_Y2) && !askRange(graph, acc, kRawY2)) return false;
    if ((dual & KX_DUAL_Y3) && !askRange(graph, acc, kRawY3)) return false;
    if ((dual & KX_DUAL_Y4) && !askRange(graph, acc, kRawY4)) return false;
  }
  return true;
}

uint64_t limitsTypeKey(const Graph& graph) {
  const GraphTypeBlock& type = graph.look.type;
  constexpr uint64_t kFound = uint64_t{1} << 63;
  // Each field has its own place in the key: type 3 with layout 2 and no other settings gives
  // 0x20003 below the top bit. The top bit keeps the key from being 0 when all fields are.
  return kFound | uint64_t{type.nGraphType} | uint64_t{type.nRiserLayout} << 16 |
         uint64_t{type.bDualAxes} << 32 | uint64_t{type.bipolar} << 48;
}

void DestroyLimits(Graph& graph, DataAccessor&) {
  // All splits are emptied, not just those in use now, as the arrays may date from a chart with
  // more axes.
  for (int split = 0; split < kSplitCount; ++split) {
    graph.work.ahGroupSums[split] = {};
    graph.work.ahGroupNegSums[split] = {};
    graph.work.ahGroupTotals[split] = {};
    graph.work.ahGroupNegTotals[split] = {};
  }
  // The exponent tells how far the totals were scaled down, so it goes when they go.
  graph.work.totalsExponent = 0;
}

KxResult GetRawLimits(Graph* graph, uint16_t id, double* minimum, double* maximum) {
  // Tested before the graph, and needed because rawLimits would quietly turn a bad id into the
  // last record.
  if (id >= kRawLimitCount) return E00_RANGE_ERROR;
  if (!graph) return E00_INVALID_NULL_ARG;
  const AxisDataRecord& limits = rawLimits(graph->dataLook, id);
  if (minimum) *minimum = limits.fRawMin;
  if (maximum) *maximum = limits.fRawMax;
  return E00_OK;
}

Result FindQualityObjectQDIndex(Graph& graph) {
  switch (graph.look.type.nGraphType) {
    case KX_TYPE_BOX_PLOT:
    case KX_TYPE_H_BOX_PLOT: graph.work.qualityValueIndex = 5; break;
    case KX_TYPE_BUBBLE:
    case KX_TYPE_PRODUCT_POSITION: graph.work.qualityValueIndex = 3; break;
    case KX_TYPE_H_SCATTER:
    case KX_TYPE_POLAR:
    case KX_TYPE_SCATTER: graph.work.qualityValueIndex = 2; break;
    default: graph.work.qualityValueIndex = 1;
  }
  return E00_OK;
}

}  // namespace kx

using namespace kx;

KxResult FindLimits(GraphPtr graph, DataAccessor* accessor) {
  if (!graph || !accessor) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  g.work.totalsExponent = 0;  // the stacked and percent rules set their own
  g.work.limitsFoundFor = limitsTypeKey(g);
  // The host's ranges win over any rule, and then only the group arrays are still to be made.
  if (RawLimitsValid(g, acc)) {
    const Result sums = makeGroupSums(g, acc);
    // The extras are applied even if the sums failed, and that failure is still returned.
    applyExtras(g);
    return sums;
  }
  // Drops what a host gave before it declined. Pies and tables, whose rule writes nothing, keep
  // this range of 0 to 0 unless an extra widens it.
  for (int id = 0; id < kRawLimitCount; ++id)
    rawLimits(g.dataLook, id).fRawMin = rawLimits(g.dataLook, id).fRawMax = 0;
  const Result result = applyRule(g, acc);
  // Must follow the rule, since the stacked rule resets its records before it searches: with
  // stacks up to 40, a user line at 50 raises the maximum to 50.
  applyExtras(g);
  FindQualityObjectQDIndex(g);
  return result;
}
