// Binding an accessor for a graph type: the places of an item's values, the counts, the label and title
// cells, and the index maps.
#include <algorithm>
#include <new>

#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "kxsdk/graph_data.h"
#include "runtime/errors.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Binds an accessor to a graph and resets the data look and storage that it reads. AccBindPath
// clears the accessor and hands over to bind, which first packs the present values into offsets,
// then counts series and groups from the host's figures for pulled data or from the sheet range
// for sent data, and builds the index maps last. The order matters: the counts divide by the
// values per item, and the maps shrink the visible counts that the earlier steps set. The accessor
// keeps plain pointers to the look, data look and storage, so these must outlive the binding.
// AccUnBindPath drops the maps again.
SheetCell cellOf(Cell cell) { return {0, cell.row, cell.column}; }

// The places of the values that the layout and the format row make present.
void BindDataLayout(DataAccessor& acc, const GraphTypeInfo& type, const DLObj& dataLook) {
  const DataFormatRow& selected = dataFormatRow(dataLook);
  int present = 0;
  for (size_t k = 0; k < acc.places.size(); ++k) {
    // A required value is present whatever the format row says. Offsets are packed: where row 5
    // selects values 0, 2 and 3 and value 1 is not required, they get offsets 0, 1 and 2.
    const bool has = k < type.layout.values.size() && (type.layout.values[k].required || selected[k]);
    acc.available[k] = has;
    acc.places[k] = {};
    if (!has) continue;
    if (dataLook.valuesInRows)
      acc.places[k].row = static_cast<int16_t>(present);
    else
      acc.places[k].column = static_cast<int16_t>(present);
    ++present;
  }
  // At least 1 even when nothing is present, because countPulledData divides by it.
  acc.valuesPerItem = static_cast<int16_t>(std::max(present, 1));
  acc.linesPerSeries = dataLook.valuesInRows ? acc.valuesPerItem : int16_t{1};
  acc.linesPerGroup = dataLook.valuesInRows ? int16_t{1} : acc.valuesPerItem;
}

// The two line steps and the two label cells change places together; swapping only one pair would
// read labels along the wrong direction.
void exchangeOrientation(DataAccessor& acc) {
  std::swap(acc.linesPerSeries, acc.linesPerGroup);
  std::swap(acc.seriesLabel, acc.groupLabel);
}

// The host's counts are in lines, so those along the direction of the values are divided by the
// values per item: 6 series lines with 2 values in rows make 3 series. In xyy mode one group line
// is taken off instead.
void countPulledData(DataAccessor& acc, const DLObj& dataLook) {
  const GraphDataInfo& host = acc.storage->info;
  acc.seriesLabel = {0, 0, static_cast<int16_t>(KX_NO_INDEX)};
  acc.groupLabel = {0, static_cast<int16_t>(KX_NO_INDEX), 0};
  int series = host.seriesCount, groups = host.groupCount;
  if (dataLook.valuesInRows)
    series /= acc.valuesPerItem;
  else if (acc.xyy)
    groups -= 1;
  else
    groups /= acc.valuesPerItem;
  acc.absoluteSeries = lineCount(series);
  acc.visibleGroups = lineCount(groups);
  // The swap comes after the division, since the values per item apply to the lines as the host
  // counted them.
  if (acc.seriesInColumns) {
    exchangeOrientation(acc);
    std::swap(acc.absoluteSeries, acc.visibleGroups);
  }
}

void locateSentData(DataAccessor& acc, DLObj& dataLook) {
  const DataLocation& at = dataLook.location;
  acc.firstRow = at.dataFirst.row;
  acc.firstColumn = at.dataFirst.column;
  // In the order of kSummaryItems.
  const Cell titles[kSummaryCells] = {at.title,       at.subtitle,    at.footnote,   at.seriesTitle,
                                      at.groupsTitle, at.groupsTitle, at.y1Title,    at.y2Title,
                                      at.y3Title,     at.y4Title,     at.seriesTitle};
  std::ranges::transform(titles, acc.summary.begin(), cellOf);
  acc.seriesLabel = cellOf(at.seriesLabels);
  acc.groupLabel = cellOf(at.groupLabels);
  if (acc.seriesInColumns) {
    exchangeOrientation(acc);
    // The X title and the scatter wall title are copied after this swap, so they take the cells
    // that the two slots hold afterwards.
    std::swap(acc.summary[kSeriesTitleSlot], acc.summary[kGroupsTitleSlot]);
    acc.summary[kXTitleSlot] = acc.summary[kGroupsTitleSlot];
    if (Is3DScatterGraph(acc.type)) acc.summary[kScatterWallSlot] = acc.summary[kSeriesTitleSlot];
  }
  int16_t series = 0, groups = 0;
  // Hidden series are counted here, as the index maps take them off later. The counts come back
  // already exchanged for series in columns, so unlike countPulledData no swap follows. An empty
  // range may be widened in the data look itself.
  CountDataRange(acc.type, dataLook, true, series, groups, acc.xyy);
  acc.absoluteSeries = series;
  acc.visibleGroups = groups;
}

// Reads the available flags, so BindDataLayout must have run before.
bool labelsTakeValues(const Look& look, const DataAccessor& acc, const GraphTypeInfo& type) {
  if (!(look.dataLabels.wDataTextShow & kDataTextName)) return false;
  for (size_t k = 0; k < type.layout.values.size(); ++k)
    if (acc.available[k] && type.layout.values[k].kind == KX_VALUE_TEXT) return true;
  return false;
}

// The maps come last because they lower the visible counts; the arrays before them are bound while
// hidden lines still count.
Result bindArrays(Look& look, DLObj& dataLook, DataAccessor& acc) {
  KX_TRY(BindDLObjSerDepLook(look, dataLook, acc));
  KX_TRY(BindSerDepLook(look, acc.absoluteSeries));
  KX_TRY(BindGroupFlags(dataLook, acc));
  KX_TRY(InitSeriesCon2Abs(look, acc));
  return InitGroupsCon2Abs(acc);
}

Result bind(uint16_t typeIndex, Look& look, DLObj& dataLook, DataAccessor& acc, Storage& storage) {
  acc.look = &look;
  acc.dataLook = &dataLook;
  acc.storage = &storage;
  const GraphTypeInfo* type = findGraphType(typeIndex);
  if (!type) return reportIfPulled(acc, EAC_UNKNOWNCHART);

  // The xyy mode of the data look takes effect for 2D scatter types alone; for other types it is 0
  // here.
  acc.xyy = Is2DScatterGraph(typeIndex) ? dataLook.xyy : 0;
  // This changes the caller's data look, not just the accessor.
  if (isPulled(acc) && dataLook.wDataFormat >= kDataFormatRows) dataLook.wDataFormat = 0;
  BindDataLayout(acc, *type, dataLook);

  acc.groupTruncation = look.groupTruncation;
  acc.seriesTruncation = look.seriesTruncation;
  acc.type = typeIndex;
  acc.pageCount = isPulled(acc) ? int16_t{1} : storage.pageCount;
  acc.seriesInColumns = dataLook.seriesInColumns;
  acc.seriesReversed = dataLook.seriesReversed;
  acc.groupsReversed = dataLook.groupsReversed;
  acc.split = look.type.bDualAxes != 0 || look.type.bipolar != 0;
  const DataLocation& at = dataLook.location;
  // Every drawing reads each cell of the range, which a document or a host may have made the sheet's square:
  // such a range ends where the cells end, and one that still holds too many is refused.
  if (!isPulled(acc)) ClampDataRangeToCells(dataLook, storage);
  // The reference sees the end of the range as the clamp has just left it.
  if (!isPulled(acc) && !DataRangeCellsFit(at.dataFirst, at.dataLast)) return E00_RANGE_ERROR;
  if (isPulled(acc))
    countPulledData(acc, dataLook);
  else
    locateSentData(acc, dataLook);
  // Starting values with every line visible; InitSeriesCon2Abs and InitGroupsCon2Abs replace them
  // once hidden lines are known.
  acc.allGroups = acc.visibleGroups;
  acc.visibleSeries = acc.absoluteSeries;
  acc.legendCount = acc.absoluteSeries;
  acc.markerSize = wrap<uint16_t>(look.risers.nMarkerSize);
  acc.labelValue = labelsTakeValues(look, acc, *type);

  // Any result other than zero is a failure, and the maps built so far are dropped with it.
  if (const Result failure = bindArrays(look, dataLook, acc)) {
    FreeSeriesCon2Abs(acc);
    acc.groupMap = {};
    return failure;
  }
  if (!acc.split) return E00_OK;
  // With fewer than two series records this gives E00_SINGLE_SERIES, which becomes the result of
  // the binding although the maps stay in place. A Pareto graph ignores it.
  const Result dual = AssignDualY(wrap<uint16_t>(acc.absoluteSeries), dataLook);
  return Is2DPareto(typeIndex) ? Result{E00_OK} : dual;
}

}  // namespace

const GraphDataInfo& hostOf(const DataAccessor& acc) {
  static const GraphDataInfo kNoHost{};
  return acc.storage ? acc.storage->info : kNoHost;
}

// An accessor of unknown type gets type 0, which must therefore exist in the type table.
const GraphTypeInfo& typeOf(const DataAccessor& acc) {
  const GraphTypeInfo* type = findGraphType(acc.type);
  return type ? *type : *findGraphType(0);
}

// The code is returned either way; the fatal report is made for pulled data only.
Result reportIfPulled(DataAccessor& acc, Result code) {
  return isPulled(acc) ? reportError(&acc, code, KX_SEVERITY_FATAL) : code;
}

PageId pageIdOf(const DataAccessor& acc, int index) {
  const Storage* storage = acc.storage;
  if (!storage || !storage->pageIds || index < 0 || index >= storage->pageCount) return 0;
  return storage->pageIds[index];
}

}  // namespace kx

using namespace kx;

// An allocation failure becomes null here, so the exception does not reach the caller, who owns
// the result and gives it back through FreeDataAccessor.
DataAccessor* AllocDataAccessor(void) {
  try {
    return makeOwned<DataAccessor>().release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void FreeDataAccessor(DataAccessor* accessor) { Owned<DataAccessor> freed(accessor); }

KxResult AccBindPath(uint16_t type, Look* look, DLObj* dataLook, DataAccessor* accessor, Storage* storage) {
  if (!accessor) return E00_INVALID_NULL_ARG;
  // Assigning through the base resets the AccessorFields part alone. It comes before the null
  // checks, so a refused call does not leave the fields of an earlier binding behind.
  static_cast<AccessorFields&>(*accessor) = AccessorFields{};
  if (!look || !dataLook || !storage) return accessor->bindResult = E00_INVALID_NULL_ARG;
  try {
    accessor->bindResult = bind(type, *look, *dataLook, *accessor, *storage);
  } catch (const std::bad_alloc&) {
    // Memory can run out while a map is half filled, so both kinds are emptied before the error is
    // stored.
    FreeSeriesCon2Abs(*accessor);
    accessor->groupMap = {};
    accessor->bindResult = E00_MEM_ERROR;
  }
  return accessor->bindResult;
}

// Works after a failed binding and may be repeated, as it only empties the maps. The accessor's
// other fields keep their values.
KxResult AccUnBindPath(Look*, DLObj*, DataAccessor* accessor, Storage*) {
  if (!accessor) return E00_OK;
  FreeSeriesCon2Abs(*accessor);
  accessor->groupMap = {};
  return E00_OK;
}

namespace kx {

// The counts are not worked out again, and the next AccBindPath sets the mode afresh.
Result AccSetXYYMode(DataAccessor& acc, uint16_t flag) {
  acc.xyy = flag;
  return E00_OK;
}

// Cells at -1 mark places not yet given; AccGraphDataStatus answers EAC_NULL_DATARANGE while the
// first and last data rows are both negative.
Result AccNewDataLook(Graph* graph) {
  if (!graph) return E00_INVALID_NULL_ARG;
  DLObj& dataLook = graph->dataLook;
  constexpr Cell kForgotten{-1, -1};
  DataLocation& at = dataLook.location;
  for (Cell* cell :
       {&at.dataFirst, &at.dataLast, &at.title, &at.subtitle, &at.footnote, &at.seriesTitle, &at.groupsTitle,
        &at.y1Title, &at.y2Title, &at.y3Title, &at.y4Title, &at.seriesLabels, &at.groupLabels})
    *cell = kForgotten;
  dataLook.seriesInColumns = dataLook.seriesReversed = dataLook.groupsReversed = 0;
  dataLook.valuesInRows = 0;
  for (PageRange& range : dataLook.pageRanges)
    range.firstColumn = range.firstRow = range.lastColumn = range.lastRow = KX_NO_INDEX;
  return E00_OK;
}

// Empties the arrays only; the cell places and orientation flags stay.
Result AccFreeDataLook(DLObj& dataLook) {
  dataLook.pageRanges = {};
  dataLook.series = {};
  dataLook.vaHighLight = {};
  dataLook.groupHidden = {};
  dataLook.vaCallbackStorage = {};
  dataLook.vaMDLabelCallbackStorage = {};
  return E00_OK;
}

Result AccInitStorage(Storage& storage) {
  storage = Storage{};
  return E00_OK;
}

Result AccFreeStorage(Storage& storage) {
  FreeStoragePages(&storage);
  return E00_OK;
}

}  // namespace kx
