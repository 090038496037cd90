// Graphs with a few numbers, pushed into their page or offered through callbacks.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"

namespace kx::testing {

using GraphHandle = CHandle<Graph, FreeGraphPtr>;

// The type's index and its name, which some rules go by.
inline void setType(Graph& graph, uint16_t type) {
  const GraphTypeInfo* info = findGraphType(type);
  SetGraphType(&graph, type, info ? info->name.data() : nullptr);
}

// Values by series, each a row of sheet columns (several columns per item for multi-value types).
using Rows = std::vector<std::vector<double>>;

// A graph of the type whose values are pushed into its page; NaN leaves a cell empty.
inline GraphHandle pushedGraph(uint16_t type, const Rows& rows) {
  InitVirtual();
  GraphHandle graph(AllocGraphPtr());
  setType(*graph, type);
  graph->storage.info.seriesCount = static_cast<int16_t>(rows.size());
  graph->storage.info.groupCount = static_cast<int16_t>(rows.empty() ? 0 : rows[0].size());
  graph->storage.info.sendFlag = 1;
  graph->storage.info.nPages = 1;
  InitSendData(graph.get());
  for (size_t s = 0; s < rows.size(); ++s)
    for (size_t c = 0; c < rows[s].size(); ++c)
      if (!std::isnan(rows[s][c])) SetGraphRowColData(graph.get(), int16_t(s), int16_t(c), rows[s][c]);
  return graph;
}

// The host side of pulled data: the same rows, answered by callbacks.
struct Host {
  Rows rows;
  int lastLabelGroup = -1, lastLabelSeries = -1, lastLabelSize = -1;

  static int16_t value(uint16_t series, uint16_t group, double* out, void* user) {
    const Host& host = *static_cast<Host*>(user);
    if (series >= host.rows.size() || group >= host.rows[series].size()) return 0;
    *out = host.rows[series][group];
    return 1;
  }
  static int16_t label(uint16_t group, uint16_t series, char* text, uint16_t size, void* user) {
    Host& host = *static_cast<Host*>(user);
    host.lastLabelGroup = group;
    host.lastLabelSeries = series;
    host.lastLabelSize = size;
    snprintf(text, size, "%d/%d", group, series);
    return 1;
  }
};

inline GraphHandle pulledGraph(uint16_t type, Host& host) {
  InitVirtual();
  GraphHandle graph(AllocGraphPtr());
  setType(*graph, type);
  GraphDataInfo& info = graph->storage.info;
  info.seriesCount = static_cast<int16_t>(host.rows.size());
  info.groupCount = static_cast<int16_t>(host.rows.empty() ? 0 : host.rows[0].size());
  info.getValue = Host::value;
  info.getLabel = Host::label;
  info.userData = &host;
  info.nPages = 1;
  return graph;
}

// An accessor bound to a graph for its type, unbound when it goes.
struct Bound {
  explicit Bound(Graph& bound) : graph(bound) { result = bind(); }
  ~Bound() { AccUnBindPath(&graph.look, &graph.dataLook, acc.get(), &graph.storage); }
  Result bind() {
    return AccBindPath(graph.look.type.nGraphType, &graph.look, &graph.dataLook, acc.get(), &graph.storage);
  }
  // Value k of a visible item, or NaN when it is missing.
  double value(int series, int group, int k = 0) {
    double v = 0;
    if (selectItem(*acc, VisibleSeries(series), VisibleGroup(group)) || readValue(*acc, k, v)) return NAN;
    return v;
  }

  Graph& graph;
  Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  Result result = E00_OK;
};

}  // namespace kx::testing
