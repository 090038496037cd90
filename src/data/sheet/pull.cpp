// Filling a graph's page through the host's callbacks. Every pass goes on after a cell that fails.
#include <cmath>

#include "data/host_callbacks.h"
#include "data/sheet/graph_sheet.h"
#include "graph/drawing_guard.h"

using namespace kx;

namespace {

// Asks the host's callbacks for titles, labels and values, and stores the answers through the
// public setters. InitCB2VDM runs the whole sequence: it refuses or makes a page, cleans it, then
// pulls titles, labels and values in turn. SetGraphStrings, SetGraphLabels and SetGraphData each
// run one pass and make no page of their own. The passes gather success with &=, so the result
// tells whether all went well, not which item failed.
struct PulledTitle {
  uint16_t id;
  int16_t (*store)(GraphPtr, const char*);
};

// The X title comes last, and replaces the groups' title.
constexpr PulledTitle kPulledTitles[] = {
    {KX_STRING_TITLE, SetGraphTitle},
    {KX_STRING_SUBTITLE, SetGraphSubTitle},
    {KX_STRING_FOOTNOTE, SetGraphFootNote},
    {KX_STRING_SERIES_TITLE, SetGraphSeriesTitle},
    {KX_STRING_GROUPS_TITLE, SetGraphGroupsTitle},
    {KX_STRING_Y1_TITLE, SetGraphY1AxisTitle},
    {KX_STRING_Y2_TITLE, SetGraphY2AxisTitle},
    {KX_STRING_Y3_TITLE, SetGraphY3AxisTitle},
    {KX_STRING_Y4_TITLE, SetGraphY4AxisTitle},
    {KX_STRING_X_TITLE, SetGraphGroupsTitle},
};

// Two flags, since SetGraphData fails on either, while InitCB2VDM disregards values that are not
// finite.
struct PulledValues {
  bool stored = true;
  bool finite = true;
};

PulledValues pullValues(Graph& graph) {
  const GraphDataInfo& info = graph.storage.info;
  PulledValues pulled;
  // Both callers have checked the counts against the sheet. Without a value callback nothing is
  // read, but the data range below is still set.
  for (int16_t series = 0; info.getValue && series < info.seriesCount; ++series) {
    for (int16_t group = 0; group < info.groupCount; ++group) {
      const std::optional<double> value = askValue(info, series, group);
      const bool usable = value && std::isfinite(*value);
      // A missing value does not count against finite; a NaN or an infinity does. Both are stored
      // as null, so the cell does not keep an older number.
      pulled.finite &= usable || !value;
      pulled.stored &= _SetGraphRowColData(&graph, series, group, usable ? &*value : nullptr) != 0;
    }
  }
  // Storing a value resets only a range whose start has moved; this also fits the end to the
  // present counts.
  pulled.stored &= useStandardDataRange(graph);
  return pulled;
}

}  // namespace

int16_t SetGraphStrings(GraphPtr graph) {
  if (!graph || !graph->storage.info.getString) return 0;
  bool stored = true;
  char text[KX_TEXT_SIZE]{};
  for (const PulledTitle& title : kPulledTitles) {
    askString(graph->storage.info, title.id, text);
    stored &= title.store(graph, text) != 0;
  }
  return stored;
}

int16_t SetGraphLabels(GraphPtr graph) {
  if (!graph) return 0;
  const GraphDataInfo& info = graph->storage.info;
  // Stays true when there is no label callback, as both loops are then skipped.
  bool stored = true;
  char text[KX_TEXT_SIZE]{};
  for (int16_t series = 0; info.getLabel && series < info.seriesCount; ++series) {
    askLabel(info, KX_NO_INDEX, series, text);
    stored &= SetGraphSeriesLabel(graph, series, text) != 0;
  }
  for (int16_t group = 0; info.getLabel && group < info.groupCount; ++group) {
    askLabel(info, group, KX_NO_INDEX, text);
    stored &= SetGraphGroupsLabel(graph, group, text) != 0;
  }
  useStandardCell(*graph, &DataLocation::seriesTitle);
  useStandardCell(*graph, &DataLocation::groupsTitle);
  return stored;
}

int16_t SetGraphData(GraphPtr graph) {
  if (!graph || !countsFitSheet(*graph)) return 0;
  const PulledValues pulled = pullValues(*graph);
  return pulled.stored && pulled.finite;
}

int16_t InitCB2VDM(GraphPtr graph) {
  // ensurePage stands last, as it adds to the graph and should run only when nothing else refuses.
  if (!graph || refusedWhileDrawn(graph) || !countsFitSheet(*graph) || !ensurePage(*graph)) return 0;
  CleanPage(GetCurrentPage(graph));
  // A host without titles is no failure here, though SetGraphStrings alone would answer 0.
  bool stored = !graph->storage.info.getString || SetGraphStrings(graph);
  stored &= SetGraphLabels(graph) != 0;
  stored &= pullValues(*graph).stored;
  // Set even when some item could not be stored and the answer is 0.
  graph->storage.info.sendFlag = 1;
  return stored ? GetCurrentPage(graph) : int16_t{0};
}
