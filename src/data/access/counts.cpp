// How many series and groups a graph has, without binding an accessor.
#include <algorithm>

#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/cells.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Hidden series among the records that exist of the first `series`, and hidden groups likewise.
void leaveOutHidden(const DLObj& dataLook, int16_t& series, int16_t& groups) {
  // The arrays may be shorter than the counts; lines beyond their end count as visible.
  const int records = std::min<int>(series, GetVarArrayCount(dataLook.series));
  const int words = std::min<int>(groups, GetVarArrayCount(dataLook.groupHidden));
  int hiddenSeries = 0, hiddenGroups = 0;
  for (int s = 0; s < records; ++s)
    hiddenSeries += dataLook.series[static_cast<size_t>(s)].bSeriesHidden != 0;
  for (int g = 0; g < words; ++g) hiddenGroups += dataLook.groupHidden[static_cast<size_t>(g)] != 0;
  series = lineCount(series - hiddenSeries);
  groups = lineCount(groups - hiddenGroups);
}

// The lines of a range before an empty one is widened; a range from a file or a host may be reversed, and
// counts as empty.
struct RangeLines {
  int rowsPerItem, columnsPerItem, series, groups;
};
// The number of present values must not be 0, as it is a divisor. Three values in rows over 12
// rows and 5 columns give 4 series and 5 groups. In xyy mode rows are not divided and one column
// is taken off, so an empty range gives -1 groups.
RangeLines rangeLines(int present, const DLObj& dataLook, Cell first, Cell last, uint16_t xyy) {
  const int rowsPerItem = dataLook.valuesInRows ? present : 1;
  const int columnsPerItem = dataLook.valuesInRows ? 1 : present;
  const int rows = std::max(last.row - first.row + 1, 0);
  const int columns = std::max(last.column - first.column + 1, 0);
  return {rowsPerItem, columnsPerItem, xyy ? rows : rows / rowsPerItem,
          xyy ? columns - 1 : columns / columnsPerItem};
}

}  // namespace

bool DataRangeCellsFit(Cell first, Cell last) {
  // 64 bits are needed because each side can reach 65536 lines, whose product does not fit in 32.
  const int64_t rows = std::max(last.row - first.row + 1, 0),
                columns = std::max(last.column - first.column + 1, 0);
  return rows * columns <= kMostRangeCells;
}

void ClampDataRangeToCells(DLObj& dataLook, const Storage& storage) {
  DataLocation& at = dataLook.location;
  // A range that already fits is left alone, even where its end lies beyond the filled cells, and
  // the pages are not scanned.
  if (DataRangeFitsDrawing(dataLook, at.dataFirst, at.dataLast)) return;
  // Before the first row and column: no cell.
  int lastRow = at.dataFirst.row - 1, lastColumn = at.dataFirst.column - 1;
  for (int page = 0; storage.pageIds && page < storage.pageCount; ++page) {
    int16_t row = 0, column = 0;
    if (!ScanVMax(static_cast<int16_t>(storage.pageIds[page]), &row, &column)) continue;
    // The furthest cell over all pages counts, so a short page does not cut off a longer one.
    lastRow = std::max<int>(lastRow, row);
    lastColumn = std::max<int>(lastColumn, column);
  }
  // The old end is the upper bound, so the range can shrink but not grow. If no page has cells, it
  // ends before its first cell and is empty, which CountDataRange then widens. The lower bound
  // keeps the result within 16 bits.
  at.dataLast.row = static_cast<int16_t>(std::clamp<int>(lastRow, INT16_MIN, at.dataLast.row));
  at.dataLast.column = static_cast<int16_t>(std::clamp<int>(lastColumn, INT16_MIN, at.dataLast.column));
}

bool DataRangeFitsDrawing(const DLObj& dataLook, Cell first, Cell last) {
  if (!DataRangeCellsFit(first, last)) return false;
  const int present = CountFormatValues(dataLook);
  // Without present values CountDataRange finds no lines, and rangeLines could not divide.
  if (present == 0) return true;
  const RangeLines lines = rangeLines(present, dataLook, first, last, dataLook.xyy);
  return lines.series <= kMostDrawnLines && lines.groups <= kMostDrawnLines;
}

// Counts rows as series and columns as groups, then exchanges them if the series are in columns.
// It can write the end of the range back into the data look.
void CountDataRange(uint16_t, DLObj& dataLook, bool allSeries, int16_t& series, int16_t& groups,
                    uint16_t xyy) {
  const int present = CountFormatValues(dataLook);
  series = groups = 0;
  if (present == 0) return;
  DataLocation& at = dataLook.location;
  const auto [rowsPerItem, columnsPerItem, rangeSeries, rangeGroups] =
      rangeLines(present, dataLook, at.dataFirst, at.dataLast, xyy);
  int s = rangeSeries, g = rangeGroups;
  // An empty direction is widened to one item: from first row 4 with 3 rows per item the last row
  // becomes 6, and the recount gives 3 / 3 = 1 series. Where KX_SHEET_MAX cuts the item short, the
  // count can still be 0.
  if (s <= 0 || g <= 0) {
    if (s <= 0)
      at.dataLast.row = static_cast<int16_t>(std::min(at.dataFirst.row + rowsPerItem - 1, int{KX_SHEET_MAX}));
    if (g <= 0)
      at.dataLast.column =
          static_cast<int16_t>(std::min(at.dataFirst.column + columnsPerItem - 1, int{KX_SHEET_MAX}));
    s = std::max(at.dataLast.row - at.dataFirst.row + 1, 0) / rowsPerItem;
    g = std::max(at.dataLast.column - at.dataFirst.column + 1, 0) / columnsPerItem;
  }
  series = lineCount(s);
  groups = lineCount(g);
  if (dataLook.seriesInColumns) std::swap(series, groups);
  // Runs after the exchange, so the hidden flags are matched with real series and groups.
  if (!allSeries && !dataLook.series.empty()) leaveOutHidden(dataLook, series, groups);
}

// Hidden series count as legal, since mode 1 includes them. For a null graph the count is 0 and no
// index is legal.
uint16_t IsSeriesLegal(Graph* graph, uint16_t series) {
  int16_t count = 0;
  GetSGCount(graph, 1, &count, nullptr);
  return series < count;
}

uint16_t IsGroupLegal(Graph* graph, uint16_t group) {
  int16_t count = 0;
  GetSGCount(graph, 1, nullptr, &count);
  return group < count;
}

// Splits the series over two axes only while all share one axis; a mixed assignment is kept. With
// 5 records n / 2 is 2, so series 0 and 1 go to axis 0 and series 2 to 4 to axis 1.
KxResult AssignDualY(uint16_t seriesCount, DLObj& dataLook) {
  const int n = std::min<int>(GetVarArrayCount(dataLook.series), seriesCount);
  if (n < 2) return E00_SINGLE_SERIES;
  const auto records = std::span(dataLook.series).first(static_cast<size_t>(n));
  const uint16_t first = records[0].yAxis;
  if (!std::ranges::all_of(records, [first](const DataSerDepLook& r) { return r.yAxis == first; }))
    return E00_OK;
  for (int s = 0; s < n; ++s) records[static_cast<size_t>(s)].yAxis = s < n / 2 ? 0 : 1;
  return E00_OK;
}

}  // namespace kx

using namespace kx;

// Mode 1 counts every line and mode 0 leaves the hidden ones out. Either output may be null, and a
// null graph gives zeros with E00_OK. For sent data the call may clamp or widen the graph's stored
// range.
KxResult GetSGCount(Graph* graph, uint16_t mode, int16_t* series, int16_t* groups) {
  int16_t s = 0, g = 0;
  if (graph) {
    DLObj& dataLook = graph->dataLook;
    const GraphDataInfo& host = graph->storage.info;
    if (host.sendFlag >= 1) {
      ClampDataRangeToCells(dataLook, graph->storage);
      CountDataRange(graph->look.type.nGraphType, dataLook, mode == 1, s, g, dataLook.xyy);
    } else if (const int present = CountFormatValues(dataLook)) {
      s = lineCount(dataLook.valuesInRows ? host.seriesCount / present : host.seriesCount);
      g = lineCount(dataLook.valuesInRows ? host.groupCount : host.groupCount / present);
      if (dataLook.seriesInColumns) std::swap(s, g);
      if (mode == 0) leaveOutHidden(dataLook, s, g);
    }
  }
  if (series) *series = s;
  if (groups) *groups = g;
  return E00_OK;
}

KxResult CheckDualYStatus(Graph* graph) {
  int16_t series = 0;
  KX_TRY(GetSGCount(graph, 1, &series, nullptr));
  // The null check can wait until here because GetSGCount accepts a null graph.
  return graph ? AssignDualY(wrap<uint16_t>(series), graph->dataLook) : Result{E00_INVALID_NULL_ARG};
}
