// The per-series passes over a graph of real rows, with one axis space of 10,000 by 10,000 virtual units
// and a position callback that places group g at x = 1000 (g + 1) and its value on the value axis.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "axes/axis_space.h"
#include "charts/series/series_passes.h"
#include "data/chart_data.h"
#include "kxsdk/kxsdk.h"
#include "support/recording_device.h"

namespace kx::test {

class PassSpace {
 public:
  static constexpr int16_t kLength = 10000;

  // `rows` by series (NaN leaves a cell empty); value axis low..high.
  PassSpace(const testing::Rows& rows, double low, double high, uint16_t type = KX_TYPE_LINES)
      : graph(testing::pushedGraph(type, rows)), bound(*graph) {
    current = this;
    const size_t series = rows.size();
    if (graph->look.series.records.size() < series) graph->look.series.records.resize(series);
    if (graph->dataLook.series.size() < series) graph->dataLook.series.resize(series);
    setAxis(valueAxis, low, high);
    setAxis(xAxis, 0, 10);
    space.plotBox = {0, kLength, kLength, 0};
    space.valueAxis = &valueAxis;
    space.valueData = &valueData;
    space.ordAxis = &xAxis;
    space.valueLength = space.ordLength = kLength;
    for (AxisSpace*& s : axes) s = &space;
  }
  ~PassSpace() { current = nullptr; }

  static void setAxis(AxisRecord& axis, double low, double high) {
    axis.fScaleMin = axis.fFrom = low;
    axis.fScaleMax = axis.fTo = high;
  }

  // The current series' item of the group, placed by value; the slot arguments it was asked with are kept.
  static int16_t position(DataAccessor* acc, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                          int16_t* y) {
    current->slots.push_back(slot);
    AccSetCurGroups(*acc, VisibleGroup(group));
    double v = 0;
    if (AccQDItemAsReal(*acc, &v, 0) != E00_OK) return 0;
    if (space->valueData && space->valueData->bLogScale) v = std::log10(v);
    *x = static_cast<int16_t>(1000 * (group + 1));
    NumWhere(v, space->valueAxis->fFrom, space->valueAxis->fTo, kLength, y);
    return 1;
  }

  DataAccessor* acc() { return bound.acc.get(); }
  DrawEnv* env() { return device.env(); }

  std::vector<RecordedCall> of(const std::string& slot, uint16_t object) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : device.callsTo(slot))
      if (call.object == object) found.push_back(call);
    return found;
  }

  testing::GraphHandle graph;
  testing::Bound bound;
  AxisRecord valueAxis, xAxis;
  AxisDataRecord valueData;
  AxisSpace space;
  AxisSpace* axes[4] = {};
  RecordingDevice device;
  std::vector<uint16_t> slots;

 private:
  static inline PassSpace* current = nullptr;
};

}  // namespace kx::test
