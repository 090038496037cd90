// Selecting the page, series and group whose item the accessor reads.
#include "data/access/accessor.h"
#include "data/access/item_at.h"
#include "data/host_callbacks.h"
#include "runtime/errors.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The line of the data that an absolute index lies on, counted from the origin.
int seriesLine(const DataAccessor& acc, AbsoluteSeries series) {
  const int p = acc.seriesReversed ? acc.absoluteSeries - 1 - series.value() : series.value();
  return acc.xyy && acc.seriesInColumns ? p : p * acc.linesPerSeries;
}

// Reversed groups count from the last of all groups, hidden ones too.
int groupLine(const DataAccessor& acc, AbsoluteGroup group) {
  const int p = acc.groupsReversed ? acc.allGroups - 1 - group.value() : group.value();
  return acc.xyy && !acc.seriesInColumns ? p : p * acc.linesPerGroup;
}

// Pulled data has no place on a sheet, so its rows and columns count from 0.
int originRow(const DataAccessor& acc) { return isPulled(acc) ? 0 : acc.firstRow; }
int originColumn(const DataAccessor& acc) { return isPulled(acc) ? 0 : acc.firstColumn; }

}  // namespace

Result selectAbsoluteSeries(DataAccessor& acc, AbsoluteSeries series) {
  if (series.value() < 0 || series.value() >= acc.absoluteSeries)
    return reportIfPulled(acc, EAC_INVALIDSERIES);
  // The range check comes first, so a refused index leaves the accessor as it was.
  acc.series = series;
  const int line = seriesLine(acc, series);
  // A series moves only one coordinate, and selectGroup moves the other. Both calls are needed
  // before row and column name a cell.
  if (acc.seriesInColumns)
    acc.column = acc.seriesLabel.column = originColumn(acc) + line;
  else
    acc.row = acc.seriesLabel.row = originRow(acc) + line;
  return E00_OK;
}

Result selectSeries(DataAccessor& acc, VisibleSeries series) {
  // With a map, only the entries of the map can be asked for, even when the data holds more
  // series. The check must precede toAbsolute, and selectAbsoluteSeries then checks the result
  // against the data.
  const int bound = acc.seriesMap.empty() ? acc.absoluteSeries : acc.seriesMap.count();
  if (series.value() < 0 || series.value() >= bound) return reportIfPulled(acc, EAC_INVALIDSERIES);
  return selectAbsoluteSeries(acc, toAbsolute(acc, series));
}

Result selectGroup(DataAccessor& acc, VisibleGroup group) {
  // Sent data may address groups beyond the count, unless a map says which groups there are.
  const bool checked = isPulled(acc) || !acc.groupMap.empty();
  const int bound = acc.groupMap.empty() ? acc.visibleGroups : acc.groupMap.count();
  // Sent data without a map skips the check, so with 4 visible groups an index of 6 is still
  // turned into a row or column.
  if (checked && (group.value() < 0 || group.value() >= bound)) return EAC_INVALIDGROUPS;
  acc.group = toAbsolute(acc, group);
  const int line = groupLine(acc, acc.group);
  if (acc.seriesInColumns)
    acc.row = acc.groupLabel.row = originRow(acc) + line;
  else
    acc.column = acc.groupLabel.column = originColumn(acc) + line;
  return E00_OK;
}

Result selectItem(DataAccessor& acc, VisibleSeries series, VisibleGroup group) {
  // The series goes first, and when it is refused the group is left alone.
  KX_TRY(selectSeries(acc, series));
  return selectGroup(acc, group);
}

Result readValueAt(DataAccessor& acc, VisibleSeries series, VisibleGroup group, int k, double& value) {
  // Set before anything can fail, so a refused selection gives 0.
  value = 0;
  // The guards cover exactly the fields that selectItem writes. A new field written by a selection
  // needs one here too.
  const ScopedValue row(acc.row), column(acc.column);
  const ScopedValue seriesKept(acc.series);
  const ScopedValue groupKept(acc.group);
  const ScopedValue seriesLabel(acc.seriesLabel), groupLabel(acc.groupLabel);
  KX_TRY(selectItem(acc, series, group));
  return readValue(acc, k, value);
}

Result AccSetCurPage(DataAccessor& acc, int16_t page) {
  const GraphDataInfo& host = hostOf(acc);
  if (page < 0 || page >= host.nPages) return EAC_INVALIDPAGE;
  acc.page = page;
  // Pulled data needs the host's consent, and a host without the callback counts as refusing. Sent
  // data is never asked about.
  if (isPulled(acc) && !(host.selectPage && host.selectPage(page, hostUserData(host))))
    return EAC_INVALIDPAGE;
  return E00_OK;
}

Result AccSetCurSeries(DataAccessor& acc, VisibleSeries series) { return selectSeries(acc, series); }
Result AccSetCurGroups(DataAccessor& acc, VisibleGroup group) { return selectGroup(acc, group); }
Result AccSetCurNode(DataAccessor& acc, VisibleSeries series, VisibleGroup group) {
  return selectItem(acc, series, group);
}

}  // namespace kx
