// The range of the sheet that holds a graph's data, and the ranges that it keeps beside it.
#include <algorithm>
#include <cstring>
#include <numeric>

#include "data/access/accessor.h"
#include "data/sheet/graph_sheet.h"
#include "graph/drawing_guard.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Holds the bounds of a graph's data in two places that must agree, the look's location and its
// first page range, and setDataRange writes both. useStandardDataRange derives the bounds from the
// series and group counts and ties them to the current page, while SetDataRange takes them from
// the caller. The time series range and the host's own range block are only kept for the caller
// and handed back.
bool setDataRange(DLObj& look, Cell first, Cell last) try {
  // The only step that can run out of memory comes first, so a failure leaves the old bounds in
  // both places.
  if (look.pageRanges.empty()) look.pageRanges.emplace_back();
  PageRange& range = look.pageRanges.front();
  // The page is carried over. Here the column stands before the row, the reverse of Cell.
  range = {range.page, wrap<uint16_t>(first.column), wrap<uint16_t>(first.row), wrap<uint16_t>(last.column),
           wrap<uint16_t>(last.row)};
  look.location.dataFirst = first;
  look.location.dataLast = last;
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

// Lets a caller pass null for a bound that it does not want.
void give(int16_t* out, int16_t value) {
  if (out) *out = value;
}

}  // namespace

bool countsFitSheet(const Graph& graph) {
  const GraphDataInfo& info = graph.storage.info;
  // The limits are last indexes, so one more than that is the largest count: a last index of 9
  // would allow 10. Counts of 0 pass.
  return info.seriesCount >= 0 && info.seriesCount <= KX_LAST_SERIES + 1 && info.groupCount >= 0 &&
         info.groupCount <= KX_LAST_GROUP + 1;
}

Result checkDrawableCounts(const Graph& graph, int groups) {
  // The number of groups is the caller's and is tested apart from the count in the graph's own
  // info.
  return groups > KX_MOST_GROUPS || !countsFitSheet(graph) ? E00_RANGE_ERROR : E00_OK;
}

bool useStandardDataRange(Graph& graph) {
  const GraphDataInfo& info = graph.storage.info;
  // The sums may wrap when the counts are out of range, but they are used only after
  // countsFitSheet has passed.
  const Cell last{wrap16(kStandardLocation.dataLast.row + info.seriesCount),
                  wrap16(kStandardLocation.dataLast.column + info.groupCount)};
  if (!countsFitSheet(graph) || !setDataRange(graph.dataLook, kStandardLocation.dataFirst, last))
    return false;
  // setDataRange keeps the former page, so the current one is put in afterwards; its success
  // guarantees that there is a first entry.
  graph.dataLook.pageRanges.front().page = graph.host.currentPage;
  return true;
}

}  // namespace kx

using namespace kx;

int16_t InitSendData(GraphPtr graph) {
  // The page must exist before the range is set, because the range copies the current page. No
  // callback is asked: the values are left for the caller to send.
  if (!graph || refusedWhileDrawn(graph) || !countsFitSheet(*graph) || !ensurePage(*graph) ||
      !useStandardDataRange(*graph))
    return 0;
  return GetCurrentPage(graph);
}

int16_t GetDataRange(GraphPtr graph, int16_t* firstRow, int16_t* firstColumn, int16_t* lastRow,
                     int16_t* lastColumn) {
  if (!graph) return 0;
  const DataLocation& location = graph->dataLook.location;
  give(firstRow, location.dataFirst.row);
  give(firstColumn, location.dataFirst.column);
  give(lastRow, location.dataLast.row);
  give(lastColumn, location.dataLast.column);
  return 0;
}

int16_t SetDataRange(GraphPtr graph, const int16_t* firstRow, const int16_t* firstColumn,
                     const int16_t* lastRow, const int16_t* lastColumn) {
  if (!graph || !firstRow || !firstColumn || !lastRow || !lastColumn) return 0;
  const Cell first{*firstRow, *firstColumn}, last{*lastRow, *lastColumn};
  // The drawing reads every cell of the range, so one that it would refuse is refused here, at once.
  if (!DataRangeFitsDrawing(graph->dataLook, first, last)) return E00_RANGE_ERROR;
  // Only the bounds change; the range stays on the page it had.
  setDataRange(graph->dataLook, first, last);
  return 0;
}

int16_t GetTimeSeriesDataRange(GraphPtr graph, int16_t* historyStart, int16_t* historyEnd,
                               int16_t* forecastStart, int16_t* forecastEnd) {
  if (!graph) return 0;
  const TimeSeriesRange& range = graph->dataLook.timeSeries;
  give(historyStart, range.historyStart);
  give(historyEnd, range.historyEnd);
  give(forecastStart, range.forecastStart);
  give(forecastEnd, range.forecastEnd);
  return 0;
}

int16_t SetTimeSeriesDataRange(GraphPtr graph, int16_t historyStart, int16_t historyEnd,
                               int16_t forecastStart, int16_t forecastEnd) {
  // The four numbers are taken as they come, with no check of their order or against the data.
  if (graph) graph->dataLook.timeSeries = {historyStart, historyEnd, forecastStart, forecastEnd};
  return 0;
}

// Both copies below move exactly this many bytes, so a field of another size would be overrun or
// partly copied. The caller's block must hold as many.
static_assert(sizeof(StoredRecords::hostRange) == KX_HOST_RANGE_SIZE);

int16_t GetExcelRange(GraphPtr graph, void* block) {
  if (!graph || !block) return 0;
  std::memcpy(block, graph->stored.hostRange, KX_HOST_RANGE_SIZE);
  return 1;
}

int16_t SetExcelRange(GraphPtr graph, const void* block) {
  if (!graph || !block) return 0;
  std::memcpy(graph->stored.hostRange, block, KX_HOST_RANGE_SIZE);
  return 1;
}

int16_t GoodDLObj(GraphPtr graph) {
  using L = DataLocation;
  // The end of the data is not among these, as it varies with the counts.
  constexpr Place kTested[] = {&L::dataFirst,   &L::title,   &L::subtitle, &L::footnote,     &L::seriesTitle,
                               &L::groupsTitle, &L::y1Title, &L::y2Title,  &L::seriesLabels, &L::groupLabels};
  const auto isStandard = [&](Place place) {
    return graph->dataLook.location.*place == kStandardLocation.*place;
  };
  // The graph is tested first because isStandard dereferences it.
  return graph && std::all_of(std::begin(kTested), std::end(kTested), isStandard);
}

int16_t CorrectDataLocation(GraphPtr) { return 0; }

uint16_t CheckSum(const void* bytes, uint32_t count) {
  const auto* first = static_cast<const int8_t*>(bytes);
  // Bytes are added as signed numbers and the sum is cut to 16 bits: FF 02 gives -1 + 2 = 1, and a
  // lone FF gives 65535. Reading them as unsigned would change the sums.
  return first ? wrap<uint16_t>(std::accumulate(first, first + count, int64_t{0})) : uint16_t{0};
}
