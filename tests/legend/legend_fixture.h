// Graphs with named series whose legends are built, measured and drawn.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/chart_data.h"
#include "kxsdk/kxsdk.h"
#include "legend/legend.h"
#include "support/recording_device.h"

namespace kx::test {

using kx::testing::Bound;
using kx::testing::GraphHandle;
using kx::testing::pushedGraph;
using kx::testing::Rows;

// A graph of `type` with series named "S0", "S1", ... and an accessor bound to it.
struct LegendGraph {
  GraphHandle graph;
  std::optional<Bound> bound;

  LegendGraph(uint16_t type, const Rows& rows) : graph(pushedGraph(type, rows)) {
    for (size_t s = 0; s < rows.size(); ++s)
      SetGraphSeriesLabel(graph.get(), int16_t(s), ("S" + std::to_string(s)).c_str());
    rebind();
  }
  // After a change of what is hidden, as a drawing binds afresh.
  void rebind() {
    bound.reset();
    bound.emplace(*graph);
  }
  DataAccessor& acc() { return *bound->acc; }

  void setSeriesWord(uint16_t code, int16_t series, uint16_t value) {
    SeriesWordValue word{KX_INDEX_ADDRESSED, value};
    EXPECT_EQ(SetGraphAttr(graph.get(), 1, KX_OBJ_DATA_ITEM, series, KX_ALL, code, &word), 1) << code;
  }
};

// A recording device on which one device unit is one virtual unit; texts are `charWidth` a byte and their
// lines `lineHeight` high.
struct UnitDevice : RecordingDevice {
  UnitDevice() {
    const Rect pixels{0, 0, 32766, 32766};
    DESetDestRect(env(), &pixels);
    charWidth = 100;
    lineHeight = 250;
  }
};

// The texts of a built legend.
inline std::vector<std::string> textsOf(const LegendInfo& info) {
  std::vector<std::string> texts;
  for (int i = 0; i < info.count; ++i) texts.emplace_back(info.labels[i] ? info.labels[i] : "<null>");
  return texts;
}

// Builds the legend and frees it when it goes.
struct BuiltLegend {
  Graph& graph;
  LegendInfo info;
  KxResult result;

  BuiltLegend(LegendGraph& g, DrawEnv* env = nullptr)
      : graph(*g.graph), result(BuildLegendEntries(env, *g.graph, g.acc(), info, 1, LaterPieces::dropped)) {}
  ~BuiltLegend() { FreeLegendEntries(graph, info); }
};

}  // namespace kx::test
