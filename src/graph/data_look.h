// The data look: where the data lies in its sheet, and the settings that belong to the data rather than the
// chart.
#pragma once

#include <algorithm>

#include "graph/axis_record.h"
#include "graph/cell_settings.h"
#include "graph/highlights/highlight_list.h"
#include "graph/label_store.h"
#include "graph/series_data_look.h"
#include "kxsdk/data_info.h"
#include "runtime/hash_map.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

struct Cell {
  int16_t row = 0;
  int16_t column = 0;

  friend bool operator==(Cell, Cell) = default;
};

// The data setters replace these with the standard layout of a sheet.
struct DataLocation {
  Cell dataFirst{4, 4}, dataLast{3, 3};  // With both rows negative there is no data range.
  Cell title{1, 1};
  Cell subtitle{1, 2};
  Cell footnote{1, 3};
  Cell seriesTitle{3, 1};  // Also the legend's title.
  Cell groupsTitle{1, 3};  // Also the X title.
  Cell y1Title{1, 4};
  Cell y2Title{1, 5};
  Cell y3Title{1, 6};
  Cell y4Title{1, 7};
  Cell seriesLabels{3, 2};  // The first of them.
  Cell groupLabels{2, 3};
};

struct PageRange {
  uint16_t page = 0;
  uint16_t firstColumn = 0, firstRow = 0;
  uint16_t lastColumn = 0, lastRow = 0;
};

// The limits of a time series' two bands, in groups.
struct TimeSeriesRange {
  int16_t historyStart = 0, historyEnd = 0;
  int16_t forecastStart = 0, forecastEnd = 0;
};

// Loaded from old documents, never written or drawn.
struct StoredDataItem {
  uint16_t words[10] = {};
  Box box{};
  SliceLook slice;
  AdvFormatStruct format{};
};

// The table of stored data items. Its length is one past the highest index that a document named, but only
// the items that a record reached are kept, so that a high index costs one item and not the run before it.
class StoredDataItems {
 public:
  int count() const noexcept { return length; }
  // The item at `index`, made when missing; the table grows to hold it. Throws std::bad_alloc.
  StoredDataItem& grow(int16_t index) {
    StoredDataItem& item = items[index];
    length = std::max(length, index + 1);
    return item;
  }
  // The item at an index that the table holds, made when missing as a grown table's items are; null beyond.
  // Throws std::bad_alloc.
  StoredDataItem* find(int16_t index) { return index >= 0 && index < length ? &items[index] : nullptr; }
  // The item at `index` when a record has reached it, else null.
  const StoredDataItem* kept(int16_t index) const {
    const auto item = items.find(index);
    return item != items.end() ? &item->second : nullptr;
  }

 private:
  int length = 0;
  HashMap<int16_t, StoredDataItem> items;
};

struct DLObj {
  DataLocation location;
  VarArray<PageRange> pageRanges{{.firstColumn = 4, .firstRow = 4, .lastColumn = 3, .lastRow = 3}};
  int16_t rangeOverridden = 0;  // DemoteDataRange restores the data range from the first page range.
  Cell stacksHeader;            // Names each page in the legend of a stacked 3D chart. Resets leave it alone.
  CellSettingList alignmentList, formatList;

  // How the sheet is read.
  uint16_t seriesInColumns = 0;  // Series and groups change places, with their labels and titles.
  uint16_t seriesReversed = 0;
  uint16_t groupsReversed = 0;
  uint16_t valuesInRows = 0;  // An item's values lie one below the other, not side by side.
  uint16_t wDataFormat = 0;   // 0 to 29: which values an item has.
  uint16_t xyy = 0;           // 2D scatter: the first column is X for all series.

  AxisDataRecord dataX, dataY1, dataY2, dataZ, dataY3, dataY4;
  // Of the total in a ring pie.
  uint16_t storedTotalFormat = 1;
  AdvFormatStruct fmtTotal{};
  TimeSeriesRange timeSeries;

  VarArray<DataSerDepLook> series;
  VarArray<uint16_t> groupHidden;
  HighlightList vaHighLight;
  ValueLabelStore vaCallbackStorage;
  LevelLabelStore vaMDLabelCallbackStorage;

  uint16_t stored = 1;
  StoredDataItems storedItems;
};

using DLook = DLObj;

// Starts afresh, as `DLObj{}` does, but for the stacks header. Without memory nothing changes.
Result AccInitDataLook(DLObj& dataLook);

// While the data range is overridden, takes it back from the first page range. Without a page range it
// answers E00_RANGE_ERROR, overridden or not.
Result DemoteDataRange(DLObj& dataLook);

}  // namespace kx
