/* What the guide's programs share: a new graph for a 640 x 480 image, whose values the host pushes. */
#ifndef KX_EXAMPLES_GUIDE_H
#define KX_EXAMPLES_GUIDE_H

#include <kxsdk/kxsdk.h>
#include <string.h>

/* Pushing: the graph keeps its own copy of every value and label. Series are rows, groups are columns. */
static inline GraphPtr guide_pushed_graph(int16_t seriesCount, int16_t groupCount) {
  GraphPtr graph = AllocGraphPtr();
  if (!graph) return NULL;
  SetGraphDocSize(graph, 16933, 12700); /* 640 x 480 pixels at 96 an inch, in 1/100 mm */
  GraphDataInfo info;
  memset(&info, 0, sizeof info);
  info.seriesCount = seriesCount;
  info.groupCount = groupCount;
  info.sendFlag = 1; /* pushed: before this, SetGraphRowColData keeps nothing */
  SetGraphDataInfo(graph, &info);
  return graph;
}

#endif
