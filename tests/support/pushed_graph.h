// A new graph that the host pushes its values into, as most tests' hosts build their charts.
#pragma once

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

}  // namespace kx::test
