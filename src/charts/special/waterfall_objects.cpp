// A waterfall's group types and group figures, and the range objects, split objects and split labels that
// it keeps on the pages after its data page.
#include <cmath>
#include <cstring>

#include "charts/special/waterfall_objects.h"

#include "data/access/accessor.h"
#include "data/limits/limits.h"
#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "kxsdk/cells.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/graph_types.h"

namespace kx {
namespace {

// Returned in place of a group type when the graph is null or the group index is out of range. The
// setter has stored nothing when it returns this.
constexpr uint16_t kNoGroup = 65535;
constexpr int kObjectsPerKind = 4;
// An object's page index is its kind's first page plus k. With k from 0 to 3, range objects take
// indices 1 to 4 and split objects 5 to 8, so a larger kObjectsPerKind would make range pages run
// into the split pages.
constexpr int kFirstRangePage = 1, kFirstSplitPage = 5;
// An object of (series, group) lies where the data page keeps the item's value; a split label left of it.
constexpr int kRowOfSeries0 = 5, kColumnOfGroup0 = 3, kLabelColumn = 2;

// Guards every index into the groupTypes array in the two accessors below.
bool typedGroup(int16_t group) { return group >= 0 && group < WaterfallLook::kTypedGroups; }

// The upper bounds keep the later casts of row and column within int16_t: the last series accepted
// is 32762, whose row is 32767, and the last group is 32764.
bool validObject(int16_t series, int16_t group, uint16_t k) {
  return series >= 0 && group >= 0 && k < kObjectsPerKind && series <= INT16_MAX - kRowOfSeries0 &&
         group <= INT16_MAX - kColumnOfGroup0;
}

// The page of an index, 0 when there is none.
int16_t existingPage(GraphPtr graph, int index) {
  const int16_t page = GetVDMPageFromIndex(graph, static_cast<int16_t>(index));
  return page < 1 ? int16_t{0} : page;
}

// The page of an index, appending empty pages up to it; 0 when one cannot be added.
int16_t pageOrAppend(GraphPtr graph, int index) {
  // Looks the page up again after each append, so pages are added in order with no gaps. If only
  // index 0 exists, asking for index 5 adds indices 1 to 5, and waterfallLayerHasPage then reports
  // the range layers on indices 1 and 2 as well.
  for (;;) {
    const int16_t page = existingPage(graph, index);
    if (page) return page;
    if (AddPage2Storage(&graph->storage) < 1) return 0;
  }
}

// Returns 1 and sets the value only when the cell holds a real number. On every 0 the caller's
// value is left as it was.
int16_t readObject(GraphPtr graph, int firstPage, int16_t series, int16_t group, double* value, uint16_t k) {
  if (!graph || !value || !validObject(series, group, k)) return 0;
  const int16_t page = existingPage(graph, firstPage + k);
  if (!page) return 0;
  VDMCell cell{};
  GetCellRecord(page, static_cast<int16_t>(series + kRowOfSeries0),
                static_cast<int16_t>(group + kColumnOfGroup0), &cell);
  if (cell.type != RealC) return 0;
  *value = cell.value.real;
  return 1;
}

// A null value empties the cell and counts as success. The page is looked up or appended first, so
// even clearing an object can add pages.
int16_t writeObject(GraphPtr graph, int firstPage, int16_t series, int16_t group, const double* value,
                    uint16_t k) {
  if (!graph || !validObject(series, group, k)) return 0;
  const int16_t page = pageOrAppend(graph, firstPage + k);
  if (!page) return 0;
  // Both raw limits are reset before the cell changes, also when the cell is only being emptied.
  graph->dataLook.dataY1.fRawMin = 0;
  graph->dataLook.dataY1.fRawMax = 0;
  const auto row = static_cast<int16_t>(series + kRowOfSeries0);
  const auto column = static_cast<int16_t>(group + kColumnOfGroup0);
  VDMCell cell{};
  // The cell is read first because its format and alignment are handed back with the new value.
  GetCellRecord(page, row, column, &cell);
  if (!value) {
    InitCell(page, row, column);
    return 1;
  }
  // A value that is not a finite number empties the cell.
  return AssignReal(page, row, column, *value, cell.format, cell.alignment) ? 1 : 0;
}

}  // namespace

bool waterfallLayerHasPage(GraphPtr graph, int16_t kind) {
  constexpr int16_t kUpperRange = 1, kLowerRange = 2, kFirstSplit = 3, kLastSplit = 6;
  if (!graph || kind < kUpperRange || kind > kLastSplit) return false;
  // The upper bar exists by range object 0, the lower by range object 1; each slice by its split object.
  const int index =
      kind <= kLowerRange ? kFirstRangePage + kind - kUpperRange : kFirstSplitPage + kind - kFirstSplit;
  return existingPage(graph, index) != 0;
}

}  // namespace kx

using namespace kx;

uint16_t GetWaterFallGroupType(GraphPtr graph, int16_t group) {
  if (!graph || !typedGroup(group)) return kNoGroup;
  return static_cast<uint16_t>(graph->waterfall.groupTypes[group]);
}

uint16_t SetWaterFallGroupType(GraphPtr graph, int16_t group, uint16_t type) {
  if (!graph || !typedGroup(group)) return kNoGroup;
  const auto previous = static_cast<uint16_t>(graph->waterfall.groupTypes[group]);
  graph->waterfall.groupTypes[group] = static_cast<WaterfallGroupType>(type);
  return previous;
}

// An allocation failure becomes a result code here, so callers see no std::bad_alloc.
KxResult SetWaterFallGroupInfo(GraphPtr graph, DataAccessor* accessor) try {
  if (!graph || !accessor) return E00_INVALID_NULL_ARG;
  fillWaterfallGroups(*graph, *accessor);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

int16_t GetWaterFallRangeObjectValue(GraphPtr graph, uint16_t series, uint16_t group, double* value,
                                     uint16_t k) {
  // Series and group arrive unsigned; one above 32767 turns negative in the cast, as 40000 becomes
  // -25536, and validObject refuses it.
  return readObject(graph, kFirstRangePage, static_cast<int16_t>(series), static_cast<int16_t>(group), value,
                    k);
}

int16_t GetWaterFallSplitObjectValue(GraphPtr graph, uint16_t series, uint16_t group, double* value,
                                     uint16_t k) {
  return readObject(graph, kFirstSplitPage, static_cast<int16_t>(series), static_cast<int16_t>(group), value,
                    k);
}

int16_t SetWaterFallRangeObjectValue(GraphPtr graph, int16_t series, int16_t group, const double* value,
                                     int16_t k) {
  return k < 0 ? int16_t{0}
               : writeObject(graph, kFirstRangePage, series, group, value, static_cast<uint16_t>(k));
}

int16_t SetWaterFallSplitObjectValue(GraphPtr graph, int16_t series, int16_t group, const double* value,
                                     int16_t k) {
  return k < 0 ? int16_t{0}
               : writeObject(graph, kFirstSplitPage, series, group, value, static_cast<uint16_t>(k));
}

int16_t GetWaterFallSplitObjectLabel(GraphPtr graph, int16_t series, char* text, int16_t k) {
  // A label belongs to a series and has no group, so group 0 stands in for the check. A negative k
  // is mapped to kObjectsPerKind, the first value that validObject refuses, which leaves k at 0 to
  // 3 below.
  if (!graph || !text || !validObject(series, 0, static_cast<uint16_t>(k < 0 ? kObjectsPerKind : k)))
    return 0;
  const int16_t page = existingPage(graph, kFirstSplitPage + k);
  if (!page) return 0;
  VDMCell cell{};
  GetCellRecord(page, static_cast<int16_t>(series + kRowOfSeries0), kLabelColumn, &cell);
  if (cell.type != TextC) return 0;
  // No buffer size is passed on, so the caller's text must have room for the whole stored label.
  GetCellAsStringConvert(graph, &cell, text);
  return 1;
}

// Follows the steps of writeObject, with null text emptying the cell, but leaves the raw limits
// alone because a label is not a value.
int16_t SetWaterFallSplitObjectLabel(GraphPtr graph, int16_t series, const char* text, int16_t k) {
  if (!graph || !validObject(series, 0, static_cast<uint16_t>(k < 0 ? kObjectsPerKind : k))) return 0;
  const int16_t page = pageOrAppend(graph, kFirstSplitPage + k);
  if (!page) return 0;
  const auto row = static_cast<int16_t>(series + kRowOfSeries0);
  VDMCell cell{};
  GetCellRecord(page, row, kLabelColumn, &cell);
  if (!text) {
    InitCell(page, row, kLabelColumn);
    return 1;
  }
  // The store keeps the whole characters of the first 255 bytes.
  return AssignStringConvert(graph, page, row, kLabelColumn, text, cell.format, cell.alignment) ? 1 : 0;
}

// Stops at the first of the four slices that holds a real number for this item. Labels and range
// objects do not count.
int16_t FoundSplitValue(GraphPtr graph, int16_t series, int16_t group) {
  for (uint16_t k = 0; k < kObjectsPerKind; ++k) {
    double value = 0;
    if (readObject(graph, kFirstSplitPage, series, group, &value, k)) return 1;
  }
  return 0;
}

int16_t IsWaterFallChart(GraphPtr graph) {
  if (!graph) return 0;
  const uint16_t type = graph->look.type.nGraphType;
  return type == KX_TYPE_WATERFALL || type == KX_TYPE_H_WATERFALL ? 1 : 0;
}
