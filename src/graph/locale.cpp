// The locale of a graph's numbers and dates.
#include "graph/graph.h"
#include "kxsdk/format.h"
#include "platform/locale_table.h"

using namespace kx;

uint32_t GetGraphLocale(GraphPtr graph) { return graph ? graph->document.locale : KX_LOCALE_UNSET; }

GraphPtr SetGraphLocale(GraphPtr graph, uint32_t lcid) {
  if (graph) graph->document.locale = lcid;
  return graph;
}

// A null graph reads as unset and gets the system's default too. That default is not stored, so an
// unset graph stays unset.
uint32_t GetGraphLCID(GraphPtr graph) {
  const uint32_t lcid = GetGraphLocale(graph);
  return lcid == KX_LOCALE_UNSET ? GetSystemDefaultLCID() : lcid;
}
