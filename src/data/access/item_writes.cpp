// Changing sent data through an accessor: values, labels, lines, and suppressed items.
#include <cmath>

#include "data/access/accessor.h"
#include "graph/graph.h"
#include "runtime/errors.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Guards the changes made through an accessor: pulled data has no sheet to write to, so callers
// return this error before they alter a count, a map or a cell.
Result needsSentData(DataAccessor& acc) {
  return isPulled(acc) ? reportError(&acc, EAC_NOTIMPLEMENTED, KX_SEVERITY_FATAL) : Result{E00_OK};
}

// Writes to page 0, where the label queries read, and not to the current item's page. A missing
// page and a refused assignment both give EAC_PUTSTORAGE.
Result storeLabel(DataAccessor& acc, const SheetCell& cell, const char* text) {
  KX_TRY(needsSentData(acc));
  const PageId page = pageIdOf(acc, 0);
  return page && AssignString(wrap16(page), wrap16(cell.row), wrap16(cell.column), text, 2, 0)
             ? E00_OK
             : EAC_PUTSTORAGE;
}

// Deletes `count` rows or columns at `at` of the current page.
Result deleteLines(DataAccessor& acc, bool columns, int at, int count) {
  const PageId page = pageIdOf(acc, acc.page);
  // The position stays the same because the lines after a deleted one move up into its place: with
  // `at` 4 and `count` 3, the lines first numbered 4, 5 and 6 go. A failure stops the loop, and
  // lines already deleted stay deleted.
  for (int i = 0; i < count; ++i) {
    const int16_t done = columns ? DelCol(wrap16(page), wrap16(at)) : DelRow(wrap16(page), wrap16(at));
    if (!page || done != 0) return EAC_PUTSTORAGE;
  }
  return E00_OK;
}

// Works on the selected item, so the series and group must be selected first. Only values that the
// data format row marks as present are flagged.
void suppressItem(DataAccessor& acc, const DataFormatRow& values, uint16_t flag) {
  const PageId page = pageIdOf(acc, acc.page);
  for (int k = 0; k < kMaxItemValues; ++k) {
    const CellPos at = valueCell(acc, k);
    if (values[static_cast<size_t>(k)] && at.onSheet())
      SuppressCell(wrap16(page), wrap16(at.row), wrap16(at.column), flag);
  }
}

// With a count of 0 only KX_ALL passes, and the loops over it then run zero times.
bool inRange(int index, int count) { return index == KX_ALL || (index >= 0 && index < count); }

}  // namespace

Result AccSetQDItemAsReal(DataAccessor& acc, double value, uint16_t k) {
  KX_TRY(needsSentData(acc));
  // Checked before valueCell, which indexes with k unchecked. Writing answers EAC_INVALIDITEM
  // where reading answers EAC_NULLITEM.
  if (k >= kMaxItemValues) return EAC_INVALIDITEM;
  const CellPos at = valueCell(acc, k);
  const PageId page = pageIdOf(acc, acc.page);
  const bool stored =
      page && at.onSheet() && AssignReal(wrap16(page), wrap16(at.row), wrap16(at.column), value, 0, 0);
  // A value that is not finite is accepted even when nothing was stored, since it stands for no
  // value; a finite one that was not stored is EAC_PUTSTORAGE.
  return stored || !std::isfinite(value) ? E00_OK : EAC_PUTSTORAGE;
}

Result AccSetSeriesItemAsString(DataAccessor& acc, const char* text, uint16_t) {
  return storeLabel(acc, acc.seriesLabel, text);
}

Result AccSetGroupsItemAsString(DataAccessor& acc, const char* text, uint16_t) {
  return storeLabel(acc, acc.groupLabel, text);
}

// An added line joins the maps that exist, so that every visible index keeps an absolute one.
Result AccAddSeries(DataAccessor& acc) {
  KX_TRY(needsSentData(acc));
  // The new absolute index is the count before it grows: with 5 absolute series and a map of 0, 2,
  // 4, the map becomes 0, 2, 4, 5 and the count 6. Taking it after the increment would skip an
  // index.
  const auto added = static_cast<uint16_t>(acc.absoluteSeries);
  if (!acc.seriesMap.empty()) acc.seriesMap.push_back(added);
  if (!acc.legendMap.empty()) acc.legendMap.push_back(added);
  ++acc.visibleSeries;
  ++acc.absoluteSeries;
  ++acc.legendCount;
  return E00_OK;
}

Result AccAddGroups(DataAccessor& acc) {
  KX_TRY(needsSentData(acc));
  // An empty map is left empty, as pushing one entry would make it a map that covers only the new
  // group.
  if (!acc.groupMap.empty()) acc.groupMap.push_back(static_cast<uint16_t>(acc.allGroups));
  ++acc.visibleGroups;
  ++acc.allGroups;
  return E00_OK;
}

Result AccDeleteSeries(DataAccessor& acc) {
  KX_TRY(needsSentData(acc));
  // Keeps the count from going below zero.
  if (acc.visibleSeries == 0) return EAC_EMPTYRANGE;
  --acc.visibleSeries;
  // Removes the lines of the selected series: in columns, with column 3 and two lines per series,
  // columns 3 and 4 go.
  return acc.seriesInColumns ? deleteLines(acc, true, acc.column, acc.linesPerSeries)
                             : deleteLines(acc, false, acc.row, acc.linesPerSeries);
}

Result AccDeleteGroups(DataAccessor& acc) {
  KX_TRY(needsSentData(acc));
  if (acc.visibleGroups == 0) return EAC_EMPTYRANGE;
  --acc.visibleGroups;
  // Groups run across the series, so the direction is the opposite of AccDeleteSeries: series in
  // columns means that rows are deleted.
  return acc.seriesInColumns ? deleteLines(acc, false, acc.row, acc.linesPerGroup)
                             : deleteLines(acc, true, acc.column, acc.linesPerGroup);
}

// Clears every value that the item has, wherever the layout puts it.
Result AccClearNode(DataAccessor& acc) {
  KX_TRY(needsSentData(acc));
  const PageId page = pageIdOf(acc, acc.page);
  for (int k = 0; k < kMaxItemValues; ++k) {
    const CellPos at = valueCell(acc, k);
    // Values the item lacks are passed over, so their cells are not touched; an item with nothing
    // to clear still gives E00_OK.
    if (acc.available[static_cast<size_t>(k)] && at.onSheet())
      InitCell(wrap16(page), wrap16(at.row), wrap16(at.column));
  }
  return E00_OK;
}

// Series or group KX_ALL stands for all; both cover every item. Pulled data has no cells to mark.
KxResult SetSupressFlag(Graph* graph, int16_t series, int16_t group, uint16_t flag) {
  if (!graph || graph->storage.info.sendFlag < 1) return E00_OK;
  DataAccessor acc;
  // Set up before the bind, so a failed bind and every early return unbind too. It is declared
  // after the accessor and therefore runs while the accessor still exists.
  const ScopeExit unbind([&] { AccUnBindPath(&graph->look, &graph->dataLook, &acc, &graph->storage); });
  if (AccBindPath(graph->look.type.nGraphType, &graph->look, &graph->dataLook, &acc, &graph->storage))
    return E00_OK;
  if (!inRange(series, acc.visibleSeries) || !inRange(group, acc.visibleGroups)) return E00_OK;
  const DataFormatRow& values = dataFormatRow(graph->dataLook);
  // The ranges are half open: series 2 gives 2 up to 3, and KX_ALL with four visible series gives
  // 0 up to 4.
  const int firstSeries = series == KX_ALL ? 0 : series,
            endSeries = series == KX_ALL ? acc.visibleSeries : series + 1;
  const int firstGroup = group == KX_ALL ? 0 : group,
            endGroup = group == KX_ALL ? acc.visibleGroups : group + 1;
  for (int s = firstSeries; s < endSeries; ++s) {
    // A nonzero result means the series could not be selected; it is skipped with all its groups,
    // and the remaining series are still marked.
    if (selectSeries(acc, VisibleSeries(s))) continue;
    for (int g = firstGroup; g < endGroup; ++g)
      if (!selectGroup(acc, VisibleGroup(g))) suppressItem(acc, values, flag);
  }
  return E00_OK;
}

}  // namespace kx
