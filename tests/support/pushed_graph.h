// A new graph that the host pushes its values into, as most tests' hosts build their charts.
#pragma once

#include <gtest/gtest.h>

#include "kxsdk/kxsdk.h"

namespace kx::test {

// A new graph sent data of `series` series (rows) and `groups` groups (columns), pushed by the host: it keeps
// every value and label given to it.
inline GraphPtr graphOfSize(int16_t series, int16_t groups) {
  const GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info{};
  info.seriesCount = series;
  info.groupCount = groups;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  return graph;
}

// The graph saved whole as a document at `path` and loaded into a new graph sent the same data, as a host
// opens a chart it saved; null, with a failure of the test, where the saving or the loading fails.
inline GraphPtr reloadedGraph(GraphPtr graph, const char* path) {
  if (Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 0, path) != E00_OK) {
    ADD_FAILURE() << "the graph was not saved to " << path;
    return nullptr;
  }
  const GraphPtr loaded = AllocGraphPtr();
  GraphDataInfo info{};
  GetGraphDataInfo(graph, &info);
  SetGraphDataInfo(loaded, &info);
  if (Load_TIFFGraph(loaded, KX_LOAD_WHOLE, path) != E00_OK) {
    ADD_FAILURE() << "the document at " << path << " was not loaded";
    FreeGraphPtr(loaded);
    return nullptr;
  }
  return loaded;
}

}  // namespace kx::test
