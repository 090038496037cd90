// The data accessor: how drawers see a graph's data for one chart type.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

#include "data/indexes.h"
#include "data/store/cell_reader.h"
#include "graph/data_look.h"
#include "graph/look.h"
#include "graph/type_table.h"
#include "kxsdk/accessor.h"
#include "kxsdk/cells.h"
#include "kxsdk/graph_data.h"
#include "runtime/result.h"

namespace kx {

// A count of series, groups or sheet lines, held to what a sheet has.
inline int16_t lineCount(int value) { return static_cast<int16_t>(std::clamp(value, 0, int{KX_SHEET_MAX})); }

// A selection that has not been made.
inline constexpr int kNoSelection = 65535;

inline constexpr int kDataFormatRows = 30;
using DataFormatRow = std::array<uint8_t, kMaxItemValues>;

// The values that a data-point format row selects. A row outside the table counts as row 0, wherever it is
// read.
const DataFormatRow& dataFormatRow(int row);
inline const DataFormatRow& dataFormatRow(const DLObj& dataLook) {
  return dataFormatRow(dataLook.wDataFormat);
}
// The values that the row alone selects.
int CountFormatValues(const DLObj& dataLook);

// A cell of one of the accessor's pages, by page index.
struct SheetCell {
  int page = 0;
  int row = 0, column = 0;
};

// Where value k of an item lies, relative to the item's cell.
struct ValuePlace {
  int16_t row = 0, column = 0;
};

// The items of AccSummaryItemAsString and AccSummaryItemAsInt: the texts of the graph, and two words.
enum SummaryItem : uint16_t {
  kItemTitle = 0,
  kItemSubtitle = 1,
  kItemFootnote = 2,
  kItemSeriesTitle = 3,
  kItemGroupsTitle = 4,
  kItemXTitle = 5,
  kItemY1Title = 6,
  kItemY2Title = 7,
  kItemScatterWallTitle = 8,  // on the group wall of a 3D scatter chart
  kItemExtraValueAxes = 9,    // the splits of the value axis, less one
  kItemLabelValue = 10,       // data labels take their text from a value of the item
  kItemY3Title = 11,
  kItemY4Title = 12,
};

// The summary items with a cell of their own, in this order.
inline constexpr uint16_t kSummaryItems[] = {
    kItemTitle,   kItemSubtitle, kItemFootnote, kItemSeriesTitle, kItemGroupsTitle,     kItemXTitle,
    kItemY1Title, kItemY2Title,  kItemY3Title,  kItemY4Title,     kItemScatterWallTitle};
inline constexpr int kSummaryCells = 11;
// Places in that order of the items that change with the orientation: the series and groups titles, the X
// title (the groups title again) and the title that a 3D scatter chart puts on its group wall.
inline constexpr size_t kSeriesTitleSlot = 3, kGroupsTitleSlot = 4, kXTitleSlot = 5, kScatterWallSlot = 10;

// All that a binding starts afresh.
struct AccessorFields {
  // A report on the accessor writes its code and severity here, in the first two words.
  uint16_t reportedCode = 0, reportedSeverity = 0;

  // The owners of the per-series and per-group arrays. Those are reached through them at every use, since
  // another binding on the same graph may move them.
  Look* look = nullptr;
  DLObj* dataLook = nullptr;
  Storage* storage = nullptr;
  Result bindResult = E00_OK;  // of the last binding

  int16_t firstRow = 0, firstColumn = 0;  // the origin of the data; 0 with pulled data
  int page = 0, row = 0, column = 0;      // of the current item, unbounded
  AbsoluteSeries series{kNoSelection};
  AbsoluteGroup group{kNoSelection};
  std::array<SheetCell, kSummaryCells> summary{};
  int16_t linesPerSeries = 1, linesPerGroup = 1;
  int16_t pageCount = 1;
  int16_t visibleSeries = 0, absoluteSeries = 0;
  SheetCell seriesLabel{};
  int16_t visibleGroups = 0;
  int16_t allGroups = 0;  // hidden ones too
  SheetCell groupLabel{};
  int16_t valuesPerItem = 1;
  uint16_t type = 0;
  uint16_t seriesInColumns = 0, seriesReversed = 0, groupsReversed = 0;
  uint16_t split = 0;  // the series may belong to Y1 to Y4
  std::array<ValuePlace, kMaxItemValues> places{};
  std::array<uint16_t, kMaxItemValues> available{};
  uint16_t markerSize = 0;
  uint16_t labelValue = 0;  // data labels take their text from a value of the item
  uint16_t level = 0;       // of nested groups, from 1
  uint16_t xyy = 0;         // the first data column is X for every series
  LabelTruncation groupTruncation, seriesTruncation;
  int16_t legendCount = 0;
  uint16_t entryCount = 0, currentEntry = 0;

  // Absolute indexes by visible index, by drawing order, and by legend entry. Empty: the identity.
  VarArray<uint16_t> seriesMap, groupMap, legendMap;
};

struct DataAccessor : AccessorFields {
  CellReader reader;
};
static_assert(std::is_standard_layout_v<AccessorFields> && offsetof(AccessorFields, reportedCode) == 0 &&
              offsetof(AccessorFields, reportedSeverity) == sizeof(uint16_t));

inline bool isPulled(const DataAccessor& acc) { return !acc.storage || acc.storage->info.sendFlag < 1; }
// Answers the code, told to the host's error callback when the data is pulled.
Result reportIfPulled(DataAccessor& acc, Result code);
const GraphDataInfo& hostOf(const DataAccessor& acc);
const GraphTypeInfo& typeOf(const DataAccessor& acc);

// The page id of a page index; 0 for an index past the storage's list.
PageId pageIdOf(const DataAccessor& acc, int index);

// What the graph keeps for a series or a group; an index past its array reads as a default.
const DataSerDepLook& dataRecordOf(const DataAccessor& acc, AbsoluteSeries series);
const LookSerDepLook& lookRecordOf(const DataAccessor& acc, AbsoluteSeries series);
uint16_t groupFlagOf(const DataAccessor& acc, AbsoluteGroup group);

// The only conversions between the two kinds of index. An index outside a map comes back unchanged.
AbsoluteSeries toAbsolute(const DataAccessor& acc, VisibleSeries series);
AbsoluteGroup toAbsolute(const DataAccessor& acc, VisibleGroup group);
AbsoluteSeries legendToAbsolute(const DataAccessor& acc, int entry);

// The series' value axis, 0 to 3 for Y1 to Y4: 0 unless the axes are split.
int seriesAxisOf(const DataAccessor& acc, AbsoluteSeries series);

// Selection, as AccSetCurSeries and AccSetCurGroups; the absolute one serves the legend and series labels.
Result selectSeries(DataAccessor& acc, VisibleSeries series);
Result selectAbsoluteSeries(DataAccessor& acc, AbsoluteSeries series);
Result selectGroup(DataAccessor& acc, VisibleGroup group);
Result selectItem(DataAccessor& acc, VisibleSeries series, VisibleGroup group);

// Value k of the current item. A missing value is 0 with EAC_NULLITEM.
Result readValue(DataAccessor& acc, int k, double& value);
// The sheet cell of value k of the current item.
CellPos valueCell(const DataAccessor& acc, int k);

// The maps of binding.
Result InitSeriesCon2Abs(const Look& look, DataAccessor& acc);
Result InitGroupsCon2Abs(DataAccessor& acc);
void FreeSeriesCon2Abs(DataAccessor& acc);

// More series or more groups than this are not drawn: the drawing and the binding answer E00_RANGE_ERROR.
inline constexpr int kMostDrawnLines = KX_MOST_GROUPS;

// Counting without a binding; `allSeries` counts the hidden ones too.
void CountDataRange(uint16_t type, DLObj& dataLook, bool allSeries, int16_t& series, int16_t& groups,
                    uint16_t xyy);
// The most cells of a data range that a host may set: a drawing reads every one of them, at about a tenth of
// a microsecond each, so that this many take a fraction of a second where the sheet's whole square took
// minutes.
inline constexpr int64_t kMostRangeCells = int64_t{1} << 22;

// Whether a data range from `first` to `last` holds no more than kMostRangeCells cells; a reversed one holds
// none. Binding an accessor to sent data refuses a range that does not with E00_RANGE_ERROR, wherever the
// range came from, before it counts a line of it.
bool DataRangeCellsFit(Cell first, Cell last);
// A data range of more cells than that, or of more series or groups than are drawn, as a document may store
// the sheet's whole square or its whole columns, ends at the last row and column that hold a cell on any page
// of the storage, or holds none when no cell is held: so that only cells that exist are read, and the limits
// apply to them. A range within the limits is left as it is.
void ClampDataRangeToCells(DLObj& dataLook, const Storage& storage);
// Whether a data range fits its cells and would give no more series and groups than are drawn, counted as
// CountDataRange counts them with the data look's value layout.
bool DataRangeFitsDrawing(const DLObj& dataLook, Cell first, Cell last);
uint16_t IsSeriesLegal(Graph* graph, uint16_t series);
uint16_t IsGroupLegal(Graph* graph, uint16_t group);
KxResult AssignDualY(uint16_t seriesCount, DLObj& dataLook);
uint16_t CheckGraphTrans(int16_t a, int16_t b);
KxResult AccGraphDataStatus(Graph* graph);

// The binding's other entries.
Result AccSetXYYMode(DataAccessor& acc, uint16_t flag);
Result AccNewDataLook(Graph* graph);
Result AccFreeDataLook(DLObj& dataLook);
Result AccInitStorage(Storage& storage);
Result AccFreeStorage(Storage& storage);

// Counts and index maps.
int AccSeriesCount(const DataAccessor& acc);
int AccSeriesCountAbs(const DataAccessor& acc);
int AccGroupsCount(const DataAccessor& acc);
int AccLegendSeriesCount(const DataAccessor& acc);
AbsoluteSeries AccSeriesCon2Abs(const DataAccessor& acc, VisibleSeries series);
AbsoluteGroup AccGroupsCon2Abs(const DataAccessor& acc, VisibleGroup group);
AbsoluteSeries AccLegendSeriesCon2Abs(const DataAccessor& acc, int entry);

// The items of AccSeriesItemAsInt. Each error-bar item is that of the Y bars; the X bars' follows it.
enum SeriesItem : uint16_t {
  kItemValueAxis = 1,  // 0 to 3 for Y1 to Y4, with split axes
  kItemEmphasis = 2,
  kItemShowsYErrorBars = 3,
  kItemShowsXErrorBars = 4,
  kItemErrorKind = 5,
  kItemErrorSide = 7,
  kItemErrorCap = 9,
  kItemErrorMultiple = 11,
};
// The items of AccSeriesItemAsReal64, likewise Y first.
enum SeriesRealItem : uint16_t { kItemErrorPlus = 0, kItemErrorMinus = 2 };
// The one item of AccSeriesItemAsString and AccGroupsItemAsString, and of their Just twins.
enum LabelItem : uint16_t { kItemLabel = 0 };

// Properties of the current series and group, and of the graph.
Result AccSeriesItemAsInt(const DataAccessor& acc, uint16_t* out, uint16_t item);
Result AccSeriesItemAsReal64(const DataAccessor& acc, double* out, uint16_t item);
Result AccGroupsItemAsInt(const DataAccessor& acc, uint16_t* out, uint16_t item);
Result AccSummaryItemAsInt(const DataAccessor& acc, uint16_t* out, uint16_t item);

// Selection.
Result AccSetCurPage(DataAccessor& acc, int16_t page);
Result AccSetCurSeries(DataAccessor& acc, VisibleSeries series);
Result AccSetCurGroups(DataAccessor& acc, VisibleGroup group);
Result AccSetCurNode(DataAccessor& acc, VisibleSeries series, VisibleGroup group);

// Reading the current item. Texts are KX_TEXT_SIZE bytes; a missing one is empty with EAC_NULLITEM.
Result AccQDItemAsReal(DataAccessor& acc, double* value, uint16_t k);
Result AccQDItemAsString(DataAccessor& acc, char* text, uint16_t k, uint32_t lcid);
Result AccQDItemAsAvailable(const DataAccessor& acc, uint16_t* flag, uint16_t k);
Result AccQDItemAsNumAxis(const DataAccessor& acc, uint32_t* axis, uint16_t k);
Result AccSeriesItemAsString(DataAccessor& acc, char* text, uint16_t item, uint32_t lcid);
Result AccGroupsItemAsString(DataAccessor& acc, char* text, uint16_t item, uint32_t lcid);
Result AccSummaryItemAsString(DataAccessor& acc, char* text, uint16_t item, uint32_t lcid);
Result AccQDItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t k);
Result AccSeriesItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t item);
Result AccGroupsItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t item);
Result AccSummaryItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t item);

// Changing sent data; pulled data answers EAC_NOTIMPLEMENTED.
Result AccSetQDItemAsReal(DataAccessor& acc, double value, uint16_t k);
Result AccSetSeriesItemAsString(DataAccessor& acc, const char* text, uint16_t item);
Result AccSetGroupsItemAsString(DataAccessor& acc, const char* text, uint16_t item);
Result AccAddSeries(DataAccessor& acc);
Result AccAddGroups(DataAccessor& acc);
Result AccDeleteSeries(DataAccessor& acc);
Result AccDeleteGroups(DataAccessor& acc);
Result AccClearNode(DataAccessor& acc);
KxResult SetSupressFlag(Graph* graph, int16_t series, int16_t group, uint16_t flag);

// Nested groups, levels from 1.
int AccNumDims(const DataAccessor& acc);
int AccGetDimSize(const DataAccessor& acc, int level);
int AccGetCurDim(const DataAccessor& acc);
Result AccSetCurDim(DataAccessor& acc, uint16_t level);
int AccGetCurDimSize(const DataAccessor& acc);
uint16_t SumDims(const DataAccessor& acc, int fromLevel, int toLevel);
uint16_t AccMDProductBelow(const DataAccessor& acc);
uint16_t AccMDMemberIndex(const DataAccessor& acc);
uint16_t AccMDCountBelow(const DataAccessor& acc);
bool IsTesmarMDData(const DataAccessor& acc);
Result AccTesmarMDInfo(const DataAccessor& acc, GroupLevelInfo* record, uint16_t item);
Result AccTesmarMDBaseGroupsItemAsString(const DataAccessor& acc, char* text, uint16_t item, void* extra);
Result AccMDGroupsItemAsString(const DataAccessor& acc, char* text, uint16_t item, uint32_t lcid);
int AccMDCellAsString(const DataAccessor& acc, uint16_t* members, char* text, uint16_t item, uint32_t lcid);

// Entries: extra pages of the accessor's storage.
Result AccAddEntry(DataAccessor& acc);
int AccEntryCount(const DataAccessor& acc);
Result AccSetCurEntry(DataAccessor& acc, int16_t k);

}  // namespace kx
