// A series of pairs in one axis space, drawn onto a recording device, for the trend lines and curves.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "axes/axis_space.h"
#include "charts/series/trend_lines.h"
#include "data/chart_data.h"
#include "kxsdk/kxsdk.h"
#include "support/recording_device.h"

namespace kx::test {

// The plot box of the space: 10,000 virtual units each way from (0, 0).
inline constexpr int16_t kPlotLength = 10000;

struct Pair {
  double x, y;
  bool present = true;
};

class TrendSpace {
 public:
  // One series of `pairs` (and more series of the same pairs), X axis xLow..xHigh, value axis yLow..yHigh.
  TrendSpace(std::vector<Pair> pairs, double xLow, double xHigh, double yLow, double yHigh, int series = 1)
      : graph(testing::pushedGraph(KX_TYPE_LINES, rowsOf(pairs.size(), series))), bound(*graph) {
    items = std::move(pairs);
    current = this;
    const int count = static_cast<int>(graph->look.series.records.size());
    if (count < series) graph->look.series.records.resize(static_cast<size_t>(series));
    if (static_cast<int>(graph->dataLook.series.size()) < series)
      graph->dataLook.series.resize(static_cast<size_t>(series));
    for (auto& record : graph->look.series.records)
      if (!record.font) record.font = newFont();
    graph->look.boxPlotFrame = {0, kPlotLength, kPlotLength, 0};
    setAxis(xAxis, xLow, xHigh);
    setAxis(valueAxis, yLow, yHigh);
    space.plotBox = {0, kPlotLength, kPlotLength, 0};
    space.ordAxis = &xAxis;
    space.valueAxis = &valueAxis;
    space.valueData = &valueData;
    space.ordLength = kPlotLength;
    space.valueLength = kPlotLength;
    device.measureTextInVirtualUnits(100, 200);
    std::snprintf(xAxis.name, sizeof xAxis.name, "x");
    std::snprintf(valueAxis.name, sizeof valueAxis.name, "y");
  }
  ~TrendSpace() { current = nullptr; }

  static void setAxis(AxisRecord& axis, double low, double high) {
    axis.fScaleMin = axis.fFrom = low;
    axis.fScaleMax = axis.fTo = high;
  }
  // Start and end exchanged, as on a descending axis.
  static void descend(AxisRecord& axis) { std::swap(axis.fFrom, axis.fTo); }

  // The value getter of the chart: the pairs, by group.
  static int16_t value(DataAccessor*, AxisSpace*, uint16_t, uint16_t group, double* x, double* y) {
    if (!current || group >= current->items.size() || !current->items[group].present) return 0;
    *x = current->items[group].x;
    *y = current->items[group].y;
    return 1;
  }

  using Drawer = KxResult (*)(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                              uint32_t);
  KxResult draw(Drawer drawer, uint32_t orientation = 1, int16_t series = 0, uint16_t absSeries = 0) {
    return drawer(graph.get(), device.env(), bound.acc.get(), series, absSeries, value, &space, orientation);
  }

  template <class T>
  void set(uint16_t code, T value, int16_t series = 0) {
    EXPECT_EQ(SetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, series, -3, code, &value), 1) << code;
  }

  DataSerDepLook& record(int series = 0) { return graph->dataLook.series[static_cast<size_t>(series)]; }

  // The points of every recorded polyline, in virtual units.
  std::vector<std::vector<Point>> polylines() const {
    std::vector<std::vector<Point>> runs;
    for (const RecordedCall& call : device.callsTo("drawPolyline")) runs.push_back(call.points);
    return runs;
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> texts;
    for (const RecordedCall& call : device.callsTo("drawLabel")) texts.push_back(call.text);
    return texts;
  }

  std::vector<Pair> items;
  testing::GraphHandle graph;
  testing::Bound bound;
  AxisRecord xAxis, valueAxis;
  AxisDataRecord valueData;
  AxisSpace space;
  RecordingDevice device;

 private:
  static testing::Rows rowsOf(size_t groups, int series) {
    return testing::Rows(static_cast<size_t>(series), std::vector<double>(groups, 1.0));
  }
  static inline TrendSpace* current = nullptr;
};

// Pairs at x = 1, 2, ... for the values.
inline std::vector<Pair> atGroups(const std::vector<double>& values, double firstX = 1) {
  std::vector<Pair> pairs;
  for (size_t i = 0; i < values.size(); ++i) pairs.push_back({firstX + static_cast<double>(i), values[i]});
  return pairs;
}

}  // namespace kx::test
