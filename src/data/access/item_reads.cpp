// Reading the values and texts of the current item, and of its series, group and graph.
#include <cmath>

#include "data/access/accessor.h"
#include "data/host_callbacks.h"
#include "data/sheet/cell_text.h"
#include "graph/families/work.h"
#include "runtime/errors.h"

namespace kx {
namespace {

// Texts with sent data; empty is missing. The cell comes through the accessor's reader, as values do, since a
// chart reads its labels one after another and one lock should serve many of them.
Result formatted(DataAccessor& acc, int page, int row, int column, char* text, uint32_t lcid) {
  // The text is emptied first, so a missing page, a cell off the sheet and a cell that formats to
  // nothing all end alike: the last line tells missing from present by the first character.
  text[0] = '\0';
  const PageId id = pageIdOf(acc, page);
  const CellPos at{row, column};
  if (id && at.onSheet())
    formattedCellText(&acc.dataLook->formatList, acc.reader.read(id, at), at, text, lcid);
  return text[0] ? E00_OK : EAC_NULLITEM;
}

// Gives a host's answer the same meaning as a sent cell: a host that answers but leaves the text
// empty has given nothing, so the result is EAC_NULLITEM.
Result asked(bool given, const char* text) { return given && text[0] ? E00_OK : EAC_NULLITEM; }

// Shared by the series and group labels: asks the host for pulled data, else formats the cell from
// page 0, whatever page the current item is on.
Result labelText(DataAccessor& acc, const SheetCell& cell, const LabelTruncation& cut, char* text,
                 uint32_t lcid) {
  const Result result = isPulled(acc) ? asked(askLabel(hostOf(acc), cell.column, cell.row, text), text)
                                      : formatted(acc, 0, cell.row, cell.column, text, lcid);
  // Only a label that was produced is cut, in place. A missing one stays empty and keeps its
  // EAC_NULLITEM.
  if (result == E00_OK) TruncateString(cut.length, text, cut.suffix);
  return result;
}

// Lets sent data pass and refuses pulled data with a reported fatal error, since a justification
// is read from a sheet cell and pulled data has none.
Result pulledOnly(DataAccessor& acc) {
  return isPulled(acc) ? reportError(&acc, EAC_NOTIMPLEMENTED, KX_SEVERITY_FATAL) : Result{E00_OK};
}

// The justification of a cell; what it hands out is the cell's alignment byte and its suppress byte.
Result justOf(DataAccessor& acc, int page, int row, int column, uint16_t* alignment, uint16_t* flag) {
  // Refused before anything is written, so for pulled data both outputs keep what the caller had
  // in them.
  KX_TRY(pulledOnly(acc));
  const PageId id = pageIdOf(acc, page);
  // Without a page the bytes of kEmptyCell are handed out and the result is still E00_OK, unlike a
  // missing text or value.
  const VDMCell cell = id ? acc.reader.read(id, {row, column}) : kEmptyCell;
  if (alignment) *alignment = cell.alignment;
  if (flag) *flag = cell.suppress;
  return E00_OK;
}

}  // namespace

// Finds value k from the selected item's row and column plus the offset that the layout gives it.
// It indexes places without a check, so callers must first keep k within 0 to kMaxItemValues - 1.
CellPos valueCell(const DataAccessor& acc, int k) {
  const ValuePlace place = acc.places[static_cast<size_t>(k)];
  // With xyy, value 0 comes from one column shared by the series instead of the current one. For
  // sent data with firstColumn 2, column 5 and zero offsets, value 0 is read from column 2 and
  // value 1 from column 5.
  const int column = acc.xyy && k == 0 ? (isPulled(acc) ? 0 : acc.firstColumn) : acc.column;
  return {acc.row + place.row, column + place.column};
}

// On every result but E00_OK the value is 0, so a caller must look at the result to tell a missing
// value from a real zero.
Result readValue(DataAccessor& acc, int k, double& value) {
  value = 0;
  // Has to come before valueCell, which does not check k itself.
  if (k < 0 || k >= kMaxItemValues) return EAC_NULLITEM;
  const CellPos at = valueCell(acc, k);
  if (isPulled(acc)) {
    const std::optional<double> given = askValue(hostOf(acc), at.row, at.column);
    // A NaN or an infinity from the host counts as missing, just like no answer, so no such number
    // reaches a caller from pulled data.
    if (!given || !std::isfinite(*given)) return EAC_NULLITEM;
    value = *given;
    return E00_OK;
  }
  const PageId page = pageIdOf(acc, acc.page);
  if (!page || !at.onSheet()) return EAC_NULLITEM;
  const VDMCell cell = acc.reader.read(page, at);
  // A suppressed cell is missing whatever its type, so this is tested before the type is looked
  // at.
  if (cell.suppress) return EAC_NULLITEM;
  // Integer and real cells both come out as double; a cell of another type is missing, not an
  // error.
  if (cell.type == LongC)
    value = cell.value.integer;
  else if (cell.type == RealC)
    value = cell.value.real;
  else
    return EAC_NULLITEM;
  return E00_OK;
}

// Reads into a local, so a null pointer is allowed for a caller that wants only the result; a
// missing value stores 0.
Result AccQDItemAsReal(DataAccessor& acc, double* value, uint16_t k) {
  double read = 0;
  const Result result = readValue(acc, k, read);
  if (value) *value = read;
  return result;
}

Result AccQDItemAsString(DataAccessor& acc, char* text, uint16_t k, uint32_t lcid) {
  // The comma expression empties the text before returning, so the caller never sees old
  // characters.
  if (k >= kMaxItemValues) return text[0] = '\0', EAC_NULLITEM;
  const CellPos at = valueCell(acc, k);
  // askLabel takes the column before the row, the reverse of askValue in readValue; swapping them
  // would fetch another item's text.
  if (isPulled(acc)) return asked(askLabel(hostOf(acc), at.column, at.row, text), text);
  return formatted(acc, acc.page, at.row, at.column, text, lcid);
}

// A value number above 6 is not available; outside the type's values it has axis 0 and kind 0.
Result AccQDItemAsAvailable(const DataAccessor& acc, uint16_t* flag, uint16_t k) {
  if (flag) *flag = k < kMaxItemValues ? acc.available[k] : 0;
  return E00_OK;
}

Result AccQDItemAsNumAxis(const DataAccessor& acc, uint32_t* axis, uint16_t k) {
  // The limit here is the number of values the graph type lays out, which is not the
  // kMaxItemValues limit of the other value queries.
  const auto values = typeOf(acc).layout.values;
  if (axis) *axis = k < values.size() ? static_cast<uint32_t>(values[k].axis) : 0;
  return E00_OK;
}

Result AccSeriesItemAsString(DataAccessor& acc, char* text, uint16_t, uint32_t lcid) {
  return labelText(acc, acc.seriesLabel, acc.seriesTruncation, text, lcid);
}

Result AccGroupsItemAsString(DataAccessor& acc, char* text, uint16_t, uint32_t lcid) {
  return labelText(acc, acc.groupLabel, acc.groupTruncation, text, lcid);
}

Result AccSummaryItemAsString(DataAccessor& acc, char* text, uint16_t item, uint32_t lcid) {
  // The host gets the item number as it is. For sent data the number is looked up in kSummaryItems
  // and its position picks the cell, so that table and acc.summary must keep the same order.
  if (isPulled(acc)) return asked(askString(hostOf(acc), item, text), text);
  SheetCell cell{};
  for (int i = 0; i < kSummaryCells; ++i)
    if (kSummaryItems[i] == item) cell = acc.summary[static_cast<size_t>(i)];
  return formatted(acc, 0, cell.row, cell.column, text, lcid);
}

Result AccQDItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t k) {
  // A value number out of range falls back to the cell of value 0 instead of being refused, which
  // also keeps valueCell within its array.
  const CellPos at = valueCell(acc, k < kMaxItemValues ? k : 0);
  return justOf(acc, acc.page, at.row, at.column, alignment, flag);
}
Result AccSeriesItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t) {
  return justOf(acc, 0, acc.seriesLabel.row, acc.seriesLabel.column, alignment, flag);
}
Result AccGroupsItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t) {
  return justOf(acc, 0, acc.groupLabel.row, acc.groupLabel.column, alignment, flag);
}
Result AccSummaryItemAsJust(DataAccessor& acc, uint16_t* alignment, uint16_t* flag, uint16_t item) {
  SheetCell cell{};
  for (int i = 0; i < kSummaryCells; ++i)
    if (kSummaryItems[i] == item) cell = acc.summary[static_cast<size_t>(i)];
  return justOf(acc, 0, cell.row, cell.column, alignment, flag);
}

// The position in the table is the item number, so a new entry belongs at the end: item 5 is the y
// error bar's kind, item 6 the x one's. An invalid item leaves the output untouched.
Result AccSeriesItemAsInt(const DataAccessor& acc, uint16_t* out, uint16_t item) {
  const DataSerDepLook& data = dataRecordOf(acc, acc.series);
  const LookSerDepLook& look = lookRecordOf(acc, acc.series);
  const ErrorBarSpec& y = look.yErrorBar;
  const ErrorBarSpec& x = look.xErrorBar;
  // By SeriesItem; 0 is no item.
  const uint16_t words[] = {0,
                            static_cast<uint16_t>(seriesAxisOf(acc, acc.series)),
                            data.riserType,
                            look.showYErrorBars,
                            look.showXErrorBars,
                            static_cast<uint16_t>(y.kind),
                            static_cast<uint16_t>(x.kind),
                            static_cast<uint16_t>(y.side),
                            static_cast<uint16_t>(x.side),
                            y.capWidth,
                            x.capWidth,
                            y.deviationMultiple,
                            x.deviationMultiple};
  if (item < kItemValueAxis || item >= std::size(words)) return EAC_INVALIDITEM;
  if (out) *out = words[item];
  return E00_OK;
}

// Counts from 0, unlike the integer items: 0 and 1 are the plus amounts of y and x, 2 and 3 the
// minus amounts, and 4 is already EAC_INVALIDITEM.
Result AccSeriesItemAsReal64(const DataAccessor& acc, double* out, uint16_t item) {
  const LookSerDepLook& look = lookRecordOf(acc, acc.series);
  // By SeriesRealItem.
  const double values[] = {look.yErrorBar.plus, look.xErrorBar.plus, look.yErrorBar.minus,
                           look.xErrorBar.minus};
  if (item >= std::size(values)) return EAC_INVALIDITEM;
  if (out) *out = values[item];
  return E00_OK;
}

Result AccGroupsItemAsInt(const DataAccessor& acc, uint16_t* out, uint16_t item) {
  if (item != 0) {
    // An invalid item sets the output to 0 here, where the series queries leave it alone.
    if (out) *out = 0;
    return EAC_INVALIDITEM;
  }
  const uint16_t flag = groupFlagOf(acc, acc.group);
  // The flag counts only in a split graph and only from 1 to 3: flag 2 gives 2 when split and 0
  // otherwise, and flag 4 gives 0 in both cases.
  if (out) *out = acc.split && flag >= 1 && flag <= 3 ? flag : 0;
  return E00_OK;
}

Result AccSummaryItemAsInt(const DataAccessor& acc, uint16_t* out, uint16_t item) {
  if (item != kItemExtraValueAxes && item != kItemLabelValue) return EAC_INVALIDITEM;
  if (out) *out = item == kItemExtraValueAxes ? (acc.split ? kSplitCount - 1 : 0) : acc.labelValue;
  return E00_OK;
}

}  // namespace kx
