// The nine titles of a graph.
#include "data/sheet/graph_sheet.h"

using namespace kx;

namespace {

// Stores and reads the titles in their standard cells on the graph's page. Every public function
// names one title and goes through setTitle or getTitle, which need a page and fail without one.
// Both pass the title through oriented, so a text comes back from the getter that matches its
// setter as long as the orientation has not changed in between.
constexpr Place kTitle = &DataLocation::title, kSubtitle = &DataLocation::subtitle,
                kFootnote = &DataLocation::footnote;
constexpr Place kSeriesTitle = &DataLocation::seriesTitle, kGroupsTitle = &DataLocation::groupsTitle;
constexpr Place kY1Title = &DataLocation::y1Title, kY2Title = &DataLocation::y2Title;
constexpr Place kY3Title = &DataLocation::y3Title, kY4Title = &DataLocation::y4Title;

// The titles of the series and the groups change places along with them.
Place oriented(const Graph& graph, Place title) {
  // With the series in columns, SetGraphSeriesTitle writes the cell of the groups' title and
  // SetGraphGroupsTitle that of the series' title; the others stay where they are.
  if (!graph.dataLook.seriesInColumns) return title;
  if (title == kSeriesTitle) return kGroupsTitle;
  return title == kGroupsTitle ? kSeriesTitle : title;
}

bool setTitle(Graph* graph, Place title, const char* text) {
  if (!hasPage(graph)) return false;
  const Place place = oriented(*graph, title);
  // The chart must look at the standard cell, since that is where the text goes next; a place set
  // elsewhere would hide the new title.
  useStandardCell(*graph, place);
  return storeText(*graph, positionOf(kStandardLocation.*place), text);
}

bool getTitle(Graph* graph, Place title, char* text) {
  if (!hasPage(graph) || !text) return false;
  // Merely reading these two makes the chart take them from their standard cells.
  if (title == kSubtitle || title == kFootnote) useStandardCell(*graph, title);
  // Reads the standard cell even if the graph's location points to another one. What fetchText
  // reports is disregarded, so true means only that there was a page and a buffer.
  fetchText(*graph, positionOf(kStandardLocation.*oriented(*graph, title)), text);
  return true;
}

}  // namespace

// The setters share this signature so that the table in pull.cpp can hold pointers to them.
int16_t SetGraphTitle(GraphPtr graph, const char* text) { return setTitle(graph, kTitle, text); }
int16_t GetGraphTitle(GraphPtr graph, char* text) { return getTitle(graph, kTitle, text); }

int16_t SetGraphSubTitle(GraphPtr graph, const char* text) { return setTitle(graph, kSubtitle, text); }
int16_t GetGraphSubTitle(GraphPtr graph, char* text) { return getTitle(graph, kSubtitle, text); }

int16_t SetGraphFootNote(GraphPtr graph, const char* text) { return setTitle(graph, kFootnote, text); }
int16_t GetGraphFootNote(GraphPtr graph, char* text) { return getTitle(graph, kFootnote, text); }

int16_t SetGraphSeriesTitle(GraphPtr graph, const char* text) { return setTitle(graph, kSeriesTitle, text); }
int16_t GetGraphSeriesTitle(GraphPtr graph, char* text) { return getTitle(graph, kSeriesTitle, text); }

// The pull of the host's strings calls this twice, for the groups' title and then for the X title,
// so the later text stays.
int16_t SetGraphGroupsTitle(GraphPtr graph, const char* text) { return setTitle(graph, kGroupsTitle, text); }
int16_t GetGraphGroupsTitle(GraphPtr graph, char* text) { return getTitle(graph, kGroupsTitle, text); }

int16_t SetGraphY1AxisTitle(GraphPtr graph, const char* text) { return setTitle(graph, kY1Title, text); }
int16_t GetGraphY1AxisTitle(GraphPtr graph, char* text) { return getTitle(graph, kY1Title, text); }

int16_t SetGraphY2AxisTitle(GraphPtr graph, const char* text) { return setTitle(graph, kY2Title, text); }
int16_t GetGraphY2AxisTitle(GraphPtr graph, char* text) { return getTitle(graph, kY2Title, text); }

int16_t SetGraphY3AxisTitle(GraphPtr graph, const char* text) { return setTitle(graph, kY3Title, text); }
int16_t GetGraphY3AxisTitle(GraphPtr graph, char* text) { return getTitle(graph, kY3Title, text); }

int16_t SetGraphY4AxisTitle(GraphPtr graph, const char* text) { return setTitle(graph, kY4Title, text); }
int16_t GetGraphY4AxisTitle(GraphPtr graph, char* text) { return getTitle(graph, kY4Title, text); }
