// Values and labels by series and group.
#include <algorithm>

#include "data/host_callbacks.h"
#include "data/sheet/graph_sheet.h"
#include "runtime/numeric.h"

namespace kx {

// Reads and writes the values and labels of a graph's page by series and group index. Each
// position is worked out from the standard layout, with a series as a row offset and a group as a
// column offset, and not from the place where the graph's own location points. The setters for
// values and plain labels therefore bring a moved data range back to the standard one before they
// store. For groups in levels, each level has its own row above the innermost one, and the 1-based
// member numbers of the level and its outer levels give the column.
std::optional<CellPos> locateMemberLabel(const GraphDataInfo& info, int level, const uint16_t* members) {
  const Cell first = kStandardLocation.groupLabels;
  const int row = first.row - (level - 1);
  const int levelCount = std::min<int>(info.levelCount, KX_MAX_GROUP_LEVELS);
  // Level 1 lies on the standard row of group labels and each further level one row higher, so a
  // high level can run off the top. The sizes are needed just when there is an outer level to step
  // over.
  if (level < 1 || row < 0 || !members || (level < levelCount && !info.levelSizes)) return std::nullopt;

  // Members count from 1. With two levels, an inner size of 3 and members {2, 3}, level 1 starts
  // at offset 1; the outer member adds (3 - 1) * 3, which gives offset 7 from the first label.
  int64_t column = first.column + members[level - 1] - 1;
  int64_t stride = 1;
  for (int outer = level + 1; outer <= levelCount; ++outer) {
    // A stride past the end of the sheet need not be exact.
    stride = std::min<int64_t>(stride * info.levelSizes[outer - 2], INT32_MAX);
    column += (members[outer - 1] - 1) * stride;
  }
  const CellPos at{row, saturate<int>(column)};
  return at.onSheet() ? std::optional(at) : std::nullopt;
}

bool giveMemberCell(const GraphDataInfo& info, int level, const uint16_t* members, int16_t* row,
                    int16_t* column) {
  const auto at = locateMemberLabel(info, level, members);
  // Both outputs are tested before either is written, so a failed call leaves them as they were.
  if (!at || !row || !column) return false;
  *row = wrap16(at->row);
  *column = wrap16(at->column);
  return true;
}

}  // namespace kx

using namespace kx;

namespace {

// The cell that lies `offset` from a standard cell, when the sheet has one.
std::optional<CellPos> cellFrom(Place place, CellPos offset) {
  const Cell first = kStandardLocation.*place;
  const CellPos at{first.row + offset.row, first.column + offset.column};
  // The offset is tested by itself as well as the sum, so an index that is no position on the
  // sheet is refused even where adding the first cell would bring it back onto it.
  return offset.onSheet() && at.onSheet() ? std::optional(at) : std::nullopt;
}

// A result also means that hasPage accepted the graph, which is why the callers dereference it
// without a test of their own.
std::optional<CellPos> valueCell(const Graph* graph, int series, int group) {
  return hasPage(graph) ? cellFrom(&DataLocation::dataFirst, {series, group}) : std::nullopt;
}

// Only the first cell is compared: a range that starts at the standard cell keeps its end, even if
// that differs from the counts.
void resetMovedDataRange(Graph& graph) {
  if (graph.dataLook.location.dataFirst != kStandardLocation.dataFirst) useStandardDataRange(graph);
}

// Reading a number through GetGraphRowColData clears these limits too, so that getter changes the
// graph.
void forgetRawLimits(Graph& graph) { graph.dataLook.dataY1.fRawMin = graph.dataLook.dataY1.fRawMax = 0; }

bool setLabel(Graph* graph, Place labels, CellPos offset, const char* text) {
  const auto at = cellFrom(labels, offset);
  // Both tests come before the first change, so a refused label leaves the data range and the
  // label place alone.
  if (!hasPage(graph) || !at) return false;
  resetMovedDataRange(*graph);
  useStandardCell(*graph, labels);
  return storeText(*graph, *at, text);
}

bool getLabel(Graph* graph, Place labels, CellPos offset, char* text) {
  const auto at = cellFrom(labels, offset);
  if (!graph || !at || !text) return false;
  if (hasPage(graph)) {
    fetchText(*graph, *at, text);
    return true;
  }
  // Without a page the label comes straight from the host. With no callback either, the answer is
  // still true and the text is left as the caller passed it.
  const GraphDataInfo& info = graph->storage.info;
  if (!info.getLabel) return true;
  // askLabel takes the group before the series, and the one that does not apply is KX_NO_INDEX.
  return labels == &DataLocation::seriesLabels ? askLabel(info, KX_NO_INDEX, offset.row, text)
                                               : askLabel(info, offset.column, KX_NO_INDEX, text);
}

std::optional<CellPos> memberCell(const Graph* graph, int level, const uint16_t* members) {
  return hasPage(graph) ? locateMemberLabel(graph->storage.info, level, members) : std::nullopt;
}

}  // namespace

// A plain double cannot stand for a missing value; the pointer form can, as pullValues does by
// passing null.
int16_t SetGraphRowColData(GraphPtr graph, int16_t series, int16_t group, double value) {
  return _SetGraphRowColData(graph, series, group, &value);
}

int16_t _SetGraphRowColData(GraphPtr graph, int16_t series, int16_t group, const double* value) {
  const auto at = valueCell(graph, series, group);
  if (!at) return 0;
  resetMovedDataRange(*graph);
  forgetRawLimits(*graph);
  return storeReal(*graph, *at, value);
}

int16_t GetGraphRowColData(GraphPtr graph, int16_t series, int16_t group, double* value) {
  const auto at = valueCell(graph, series, group);
  if (!at) return 0;
  forgetRawLimits(*graph);
  return fetchReal(*graph, *at, value);
}

int16_t SetGraphRowColString(GraphPtr graph, int16_t series, int16_t group, const char* text) {
  const auto at = valueCell(graph, series, group);
  if (!at) return 0;
  forgetRawLimits(*graph);
  return storeText(*graph, *at, text);
}

int16_t GetGraphRowColString(GraphPtr graph, int16_t series, int16_t group, char* text) {
  const auto at = valueCell(graph, series, group);
  // The answer is what fetchText reports, whereas the label getters disregard that and report
  // success once the cell is found.
  return at && fetchText(*graph, *at, text);
}

int16_t GetCellType(GraphPtr graph, int16_t series, int16_t group) {
  const auto at = valueCell(graph, series, group);
  // A graph without a page, or a position off the sheet, is treated as an empty cell instead of
  // failing.
  switch ((at ? fetchCell(*graph, *at) : kEmptyCell).type) {
    case RealC: return KX_ITEM_REAL;
    case TextC: return KX_ITEM_TEXT;
    default: return KX_ITEM_OTHER;
  }
}

int16_t GetGraphRowColPageData(GraphPtr, int16_t, int16_t, int16_t, double*) { return 0; }

int16_t _SetGraphRowColPageData(GraphPtr, int16_t, int16_t, int16_t, const double*) { return 0; }

int16_t SetGraphSeriesLabel(GraphPtr graph, int16_t series, const char* text) {
  return setLabel(graph, &DataLocation::seriesLabels, {series, 0}, text);
}

int16_t SetGraphGroupsLabel(GraphPtr graph, int16_t group, const char* text) {
  return setLabel(graph, &DataLocation::groupLabels, {0, group}, text);
}

int16_t GetGraphSeriesLabel(GraphPtr graph, int16_t series, char* text) {
  return getLabel(graph, &DataLocation::seriesLabels, {series, 0}, text);
}

int16_t GetGraphGroupsLabel(GraphPtr graph, int16_t group, char* text) {
  return getLabel(graph, &DataLocation::groupLabels, {0, group}, text);
}

int16_t LocateVDMCellFromMDData(GraphPtr graph, int16_t level, const uint16_t* members, int16_t* row,
                                int16_t* column) {
  // Needs no page, unlike the two label functions below, because the cell follows from the level
  // counts and sizes alone.
  return graph && giveMemberCell(graph->storage.info, level, members, row, column);
}

int16_t SetGraphMDGroupsLabel(GraphPtr graph, int16_t level, const uint16_t* members, const char* text) {
  const auto at = memberCell(graph, level, members);
  if (!at) return 0;
  useStandardCell(*graph, &DataLocation::groupLabels);
  return storeText(*graph, *at, text);
}

int16_t GetGraphMDGroupsLabel(GraphPtr graph, int16_t level, const uint16_t* members, char* text) {
  const auto at = memberCell(graph, level, members);
  if (!at || !text) return 0;
  fetchText(*graph, *at, text);
  return 1;
}
