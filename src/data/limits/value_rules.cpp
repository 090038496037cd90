// The rules that fold plain values into the axes: scatter-like charts, layered 3D charts, pie bars, Gantt
// charts, resource-return and centroid charts.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "data/limits/limits.h"
#include "graph/riser_effects.h"
#include "kxsdk/graph_types.h"

namespace kx {
namespace {

constexpr int kSearchedIds[] = {kRawY1, kRawY2, kRawX, kRawZ, kRawY3, kRawY4};

void setForSearch(DLObj& dataLook, std::initializer_list<int> ids) {
  for (const int id : ids) setForSearch(rawLimits(dataLook, id));
}

// The present values that lie on an axis.
template <class Visit>
void forEachAxisValue(const DataAccessor& acc, Visit visit) {
  const auto values = typeOf(acc).layout.values;
  for (size_t k = 0; k < values.size(); ++k)
    if (acc.available[k] && values[k].axis != ValueAxis::none) visit(static_cast<int>(k), values[k].axis);
}

// Room above the risers for their data labels.
void addHeadroom(Graph& graph) {
  const uint16_t type = graph.look.type.nGraphType;
  const bool vertical = GetGraphOrientation(&graph) == KX_VERTICAL;
  const bool family = typeHasAnyTrait(type, trait::kLipstick | trait::kOverlappingBars | trait::kAreaBarLine);
  if (!vertical || !family || !IsAnySeriesDependentDataTextVisible(&graph) ||
      graph.look.axisY1.dataLabelPlacement != DataLabelPlacement::beyondEnd)
    return;
  AxisDataRecord& y1 = graph.dataLook.dataY1;
  const bool fromMinimum = y1.excludeZero != 0;
  double& lo = y1.fRawMin;
  double& hi = y1.fRawMax;
  if (lo >= 0 && hi >= 0) {
    hi += 0.05 * (fromMinimum ? hi - lo : hi);
  } else if (lo < 0 && hi < 0) {
    lo -= 0.05 * ((fromMinimum ? hi : 0) - lo);
  } else {
    hi += 0.01 * hi;
    lo -= 0.05 * (0 - lo);
  }
}

// While the process-wide switch is on, a riser that a host suppressed by less than 100 percent is no point.
bool leftOut(const Graph& graph, const DataAccessor& acc) {
  return ignoresSuppressedRisers() && suppressionPercent(graph, static_cast<int16_t>(acc.series.value()),
                                                         static_cast<int16_t>(acc.group.value())) < 100;
}

}  // namespace

Result DataLimScat(Graph& graph, DataAccessor& acc) {
  for (const int id : kSearchedIds) setForSearch(rawLimits(graph.dataLook, id));
  forEachAxisValue(acc, [&](int k, ValueAxis axis) {
    forEachItem(acc, [&](int, int) {
      double value = 0;
      if (!leftOut(graph, acc) && readValue(acc, k, value) == E00_OK)
        fold(rawLimits(graph.dataLook, rawIdOf(axis, seriesAxisOf(acc, acc.series))), value);
    });
  });
  addHeadroom(graph);
  return E00_OK;
}

// Each layer's value stands on the positive values of the layers below it. Layers are chosen as the drawing
// chooses them, so that a host that offers its data is told which layer to answer from.
Result DataLimScat4D(Graph& graph, DataAccessor& acc) {
  setForSearch(graph.dataLook, {kRawY1, kRawY2, kRawX, kRawZ});
  const int layers = std::max<int>(hostOf(acc).nPages, 1);
  forEachAxisValue(acc, [&](int k, ValueAxis axis) {
    forEachItem(acc, [&](int, int) {
      double sum = 0;
      for (int layer = 0; layer < layers; ++layer) {
        double value = 0;
        if (AccSetCurPage(acc, static_cast<int16_t>(layer)) != E00_OK || readValue(acc, k, value) != E00_OK)
          continue;
        if (value > 0) sum += value;
        fold(rawLimits(graph.dataLook, rawIdOf(axis, seriesAxisOf(acc, acc.series))), sum);
      }
      AccSetCurPage(acc, 0);
    });
  });
  return E00_OK;
}

Result DataLimAbsoluteY(Graph& graph, DataAccessor& acc) {
  setForSearch(graph.dataLook, {kRawY1, kRawY2, kRawY3, kRawY4});
  forEachItem(acc, [&](int, int) {
    double value = 0;
    if (readValue(acc, 0, value) == E00_OK)
      fold(rawLimits(graph.dataLook, rawIdOfSplit(seriesAxisOf(acc, acc.series))), value);
  });
  return E00_OK;
}

// A task spans its start to its start plus its duration.
Result DataLimGantt(Graph& graph, DataAccessor& acc) {
  setForSearch(graph.dataLook, {kRawY1, kRawY2, kRawX, kRawZ});
  forEachItem(acc, [&](int, int) {
    double start = 0, duration = 0;
    if (readValue(acc, 0, start) != E00_OK || readValue(acc, 1, duration) != E00_OK) return;
    AxisDataRecord& limits = rawLimits(graph.dataLook, rawIdOfSplit(seriesAxisOf(acc, acc.series)));
    limits.fRawMin = std::min(limits.fRawMin, start);
    limits.fRawMax = std::max(limits.fRawMax, start + duration);
  });
  return E00_OK;
}

// Group 0 alone: widths along X, heights on Y1.
Result DataLimResourceReturn(Graph& graph, DataAccessor& acc) {
  double width = 0, height = 0;
  for (int s = 0; s < acc.visibleSeries; ++s) {
    if (selectItem(acc, VisibleSeries(s), VisibleGroup(0)) != E00_OK) continue;
    double x = 0, y = 0;
    if (readValue(acc, 0, x) == E00_OK) width += std::fabs(x);
    if (readValue(acc, 1, y) == E00_OK) height += y;
  }
  AxisDataRecord& x = graph.dataLook.dataX;
  x.fRawMin = 0;
  x.fRawMax = width;
  fold(x, std::max(graph.resourceReturn.referenceValue, 0.0));
  graph.dataLook.dataY1.fRawMin = std::min(height, 0.0);
  graph.dataLook.dataY1.fRawMax = std::max(height, 0.0);
  return E00_OK;
}

Result DataLimCentroid(Graph& graph, DataAccessor& acc) {
  setForSearch(graph.dataLook, {kRawX, kRawY1});
  for (int s = 0; s < acc.visibleSeries; ++s) {
    if (selectItem(acc, VisibleSeries(s), VisibleGroup(0)) != E00_OK) continue;
    // Three values along X, then three along Y.
    constexpr int kXValues = 3, kValues = 6;
    for (int k = 0; k < kValues; ++k) {
      double value = 0;
      if (readValue(acc, k, value) == E00_OK)
        fold(k < kXValues ? graph.dataLook.dataX : graph.dataLook.dataY1, value);
    }
  }
  return E00_OK;
}

}  // namespace kx
