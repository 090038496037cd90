// Visible series and groups, the legend's series, and the maps from them to the lines of the data.
#include <span>

#include "data/access/accessor.h"

namespace kx {
namespace {

// A stack class other than 1 and 2 counts as 0.
int stackClassOf(const DataSerDepLook& record) {
  return record.stackClass == 1 || record.stackClass == 2 ? record.stackClass : 0;
}

// An index outside the map comes back as it was.
template <class Index>
Index mapped(const VarArray<uint16_t>& map, int index) {
  const uint16_t* entry = map.find(index);
  return Index(entry ? *entry : index);
}

// The procedures of the index maps. Without a map nothing is hidden, and an index is its own absolute index.
AbsoluteSeries Con2AbsNull(int index) { return AbsoluteSeries(index); }
AbsoluteGroup GroupCon2AbsNull(int index) { return AbsoluteGroup(index); }
AbsoluteSeries Con2AbsWithArray(const DataAccessor& acc, int index) {
  return mapped<AbsoluteSeries>(acc.seriesMap, index);
}
AbsoluteGroup GroupCon2AbsWithArray(const DataAccessor& acc, int index) {
  return mapped<AbsoluteGroup>(acc.groupMap, index);
}
AbsoluteSeries LegendCon2AbsWithArray(const DataAccessor& acc, int index) {
  return mapped<AbsoluteSeries>(acc.legendMap, index);
}

}  // namespace

const DataSerDepLook& dataRecordOf(const DataAccessor& acc, AbsoluteSeries series) {
  static const DataSerDepLook kDefault{};
  const DataSerDepLook* record = acc.dataLook ? acc.dataLook->series.find(series.value()) : nullptr;
  return record ? *record : kDefault;
}

const LookSerDepLook& lookRecordOf(const DataAccessor& acc, AbsoluteSeries series) {
  static const LookSerDepLook kDefault{};
  const LookSerDepLook* record = acc.look ? acc.look->series.records.find(series.value()) : nullptr;
  return record ? *record : kDefault;
}

uint16_t groupFlagOf(const DataAccessor& acc, AbsoluteGroup group) {
  const uint16_t* flag = acc.dataLook ? acc.dataLook->groupHidden.find(group.value()) : nullptr;
  return flag ? *flag : 0;
}

AbsoluteSeries toAbsolute(const DataAccessor& acc, VisibleSeries series) {
  return acc.seriesMap.empty() ? Con2AbsNull(series.value()) : Con2AbsWithArray(acc, series.value());
}

AbsoluteGroup toAbsolute(const DataAccessor& acc, VisibleGroup group) {
  return acc.groupMap.empty() ? GroupCon2AbsNull(group.value()) : GroupCon2AbsWithArray(acc, group.value());
}

// Without a legend map the legend shows every visible series.
AbsoluteSeries legendToAbsolute(const DataAccessor& acc, int entry) {
  if (acc.legendMap.empty()) return toAbsolute(acc, VisibleSeries(entry));
  return LegendCon2AbsWithArray(acc, entry);
}

int seriesAxisOf(const DataAccessor& acc, AbsoluteSeries series) {
  const int axis = dataRecordOf(acc, series).yAxis;
  return acc.split && axis >= 1 && axis <= 3 ? axis : 0;
}

Result InitSeriesCon2Abs(const Look& look, DataAccessor& acc) {
  FreeSeriesCon2Abs(acc);
  const int count = acc.absoluteSeries;
  int hidden = 0, stacked = 0, offLegend = 0;
  for (int s = 0; s < count; ++s) {
    const DataSerDepLook& record = dataRecordOf(acc, AbsoluteSeries(s));
    hidden += record.bSeriesHidden != 0;
    stacked += stackClassOf(record) != 0;
    offLegend += !record.bSeriesHidden && record.hiddenInLegend;
  }
  const bool byClass =
      (hidden || stacked) && Is2DBarGraph(acc.type) && look.type.nRiserLayout == KX_LAYOUT_STACKED;
  if (hidden || stacked) {
    acc.seriesMap.reserve(static_cast<size_t>(count - hidden));
    // Stacked bars show class 2 first, then 0, then 1; -1 takes every series in order.
    static constexpr int kByClass[] = {2, 0, 1};
    static constexpr int kInOrder[] = {-1};
    for (const int stackClass : byClass ? std::span<const int>(kByClass) : std::span<const int>(kInOrder))
      for (int s = 0; s < count; ++s) {
        const DataSerDepLook& record = dataRecordOf(acc, AbsoluteSeries(s));
        if (!record.bSeriesHidden && (stackClass < 0 || stackClassOf(record) == stackClass))
          acc.seriesMap.push_back(static_cast<uint16_t>(s));
      }
  }
  acc.visibleSeries = static_cast<int16_t>(count - hidden);
  // The legend lists its series in the order of the data, also while stacked bars draw them by class.
  if (offLegend || byClass)
    for (int s = 0; s < count; ++s) {
      const DataSerDepLook& record = dataRecordOf(acc, AbsoluteSeries(s));
      if (!record.bSeriesHidden && !record.hiddenInLegend) acc.legendMap.push_back(static_cast<uint16_t>(s));
    }
  acc.legendCount = static_cast<int16_t>(acc.visibleSeries - offLegend);
  return E00_OK;
}

void FreeSeriesCon2Abs(DataAccessor& acc) {
  acc.seriesMap = {};
  acc.legendMap = {};
}

Result InitGroupsCon2Abs(DataAccessor& acc) {
  acc.groupMap = {};
  acc.allGroups = acc.visibleGroups;
  int hidden = 0;
  for (int g = 0; g < acc.allGroups; ++g) hidden += groupFlagOf(acc, AbsoluteGroup(g)) != 0;
  if (!hidden) return E00_OK;
  acc.groupMap.reserve(static_cast<size_t>(acc.allGroups - hidden));
  for (int g = 0; g < acc.allGroups; ++g)
    if (!groupFlagOf(acc, AbsoluteGroup(g))) acc.groupMap.push_back(static_cast<uint16_t>(g));
  acc.visibleGroups = static_cast<int16_t>(acc.allGroups - hidden);
  return E00_OK;
}

int AccSeriesCount(const DataAccessor& acc) { return acc.visibleSeries; }
int AccSeriesCountAbs(const DataAccessor& acc) { return acc.absoluteSeries; }
int AccGroupsCount(const DataAccessor& acc) { return acc.visibleGroups; }
int AccLegendSeriesCount(const DataAccessor& acc) { return acc.legendCount; }

// The answers of these three are absolute indexes; an index outside a map comes back as it was.
AbsoluteSeries AccSeriesCon2Abs(const DataAccessor& acc, VisibleSeries series) {
  return toAbsolute(acc, series);
}
AbsoluteGroup AccGroupsCon2Abs(const DataAccessor& acc, VisibleGroup group) { return toAbsolute(acc, group); }
AbsoluteSeries AccLegendSeriesCon2Abs(const DataAccessor& acc, int entry) {
  return legendToAbsolute(acc, entry);
}

}  // namespace kx
