// Inserting, deleting and exchanging rows and columns.
#include <algorithm>

#include "data/store/lines.h"
#include "data/store/sheet.h"
#include "runtime/scope.h"

using namespace kx;

namespace {

constexpr int16_t kEditDone = 0;
constexpr int16_t kEditFailed = -1;

struct Line {
  Sheet sheet;
  int index;
};

// Stops at the first cell that is refused; the cells before it stay copied.
bool copyLine(const Lines& lines, Line from, Line to, int length) {
  for (int place = 0; place < length; ++place)
    if (!to.sheet.copyFrom(from.sheet, lines.cell(from.index, place), lines.cell(to.index, place)))
      return false;
  return true;
}

void emptyLine(const Lines& lines, Line line, int length) {
  for (int place = 0; place < length; ++place) line.sheet.assign(lines.cell(line.index, place), {});
}

int16_t insertLine(const Lines& lines, PageId page, int index) {
  const LockedSheet sheet(page);
  if (!sheet.record() || index < 0) return kEditFailed;
  const int count = sheet.marks().*lines.count, length = sheet.marks().*lines.length;
  // The last line moves to index `count`, which must not pass KX_SHEET_MAX.
  if (count > KX_SHEET_MAX) return kEditFailed;
  for (int line = count - 1; line >= index; --line)
    if (!copyLine(lines, {sheet, line}, {sheet, line + 1}, length)) return kEditFailed;
  emptyLine(lines, {sheet, index}, length);
  // An index beyond the count moves nothing: count 5 and index 8 leave the mark at 8.
  sheet.record()->*lines.count = std::max(count + 1, index);
  return kEditDone;
}

int16_t deleteLine(const Lines& lines, PageId page, int index) {
  const LockedSheet sheet(page);
  const int count = sheet.marks().*lines.count, length = sheet.marks().*lines.length;
  // A page that is not live has a count of 0, so it is refused here too and the record used below
  // is not null.
  if (index < 0 || index >= count) return kEditFailed;
  // The freed last row takes the settings of the unused row below it; the freed last column keeps its own.
  const int lastSource = &lines == &kRows ? count : count - 1;
  for (int line = index + 1; line <= lastSource; ++line)
    if (!copyLine(lines, {sheet, line}, {sheet, line - 1}, length)) return kEditFailed;
  emptyLine(lines, {sheet, count - 1}, length);
  sheet.record()->*lines.count = count - 1;
  return kEditDone;
}

bool moveLine(const Lines& lines, Line from, Line to, int length) {
  for (int place = 0; place < length; ++place) {
    const CellPos source = lines.cell(from.index, place);
    if (!to.sheet.copyFrom(from.sheet, source, lines.cell(to.index, place))) return false;
    from.sheet.assign(source, {});
  }
  return true;
}

// A line past all that is in use on the page of `host`, the two to be exchanged included.
std::optional<Line> spareLine(const Lines& lines, Line host, Line other) {
  // An index on another page cannot collide with the spare line, so 0 takes it out of the maximum.
  const int otherIndex = other.sheet.id() == host.sheet.id() ? other.index : 0;
  const int used = std::max({host.sheet.marks().*lines.count, host.index, otherIndex});
  if (used >= kUsualSheetSize) return std::nullopt;
  return Line{host.sheet, used + 1};
}

void exchangeLines(const Lines& lines, PageId page1, int index1, PageId page2, int index2) {
  // Both guards take the same page lock, so this relies on a thread being able to take it again
  // while holding it.
  const LockedSheet sheet1(page1), sheet2(page2);
  if (!sheet1.record() || !sheet2.record() || index1 < 0 || index2 < 0) return;
  const Line first{sheet1, index1}, second{sheet2, index2};
  const auto lengthOf = [&](const Sheet& sheet) {
    return std::min<int>(sheet.marks().*lines.length, KX_SHEET_MAX) + 1;
  };
  const int length1 = lengthOf(sheet1), length2 = lengthOf(sheet2);

  std::optional<Line> spare = spareLine(lines, first, second);
  if (!spare) spare = spareLine(lines, second, first);
  // If NewPage answers 0, the spare sheet is not live and refuses the first copy, so both lines
  // stay as they were. DisposePage(0) then finds no record and returns.
  const int16_t sparePage = spare ? int16_t{0} : NewPage(nullptr);
  const ScopeExit dispose([sparePage] { DisposePage(sparePage); });
  if (!spare) spare = Line{Sheet(sparePage), 1};

  // A move empties its source, so when length2 is the smaller, the cells of the first line beyond
  // it end up empty instead of keeping old content.
  if (moveLine(lines, first, *spare, length1) && moveLine(lines, second, first, length2))
    moveLine(lines, *spare, second, length1);
}

}  // namespace

int16_t InsertRow(int16_t page, int16_t row) { return insertLine(kRows, page, row); }

int16_t InsertCol(int16_t page, int16_t column) { return insertLine(kColumns, page, column); }

int16_t DelRow(int16_t page, int16_t row) { return deleteLine(kRows, page, row); }

int16_t DelCol(int16_t page, int16_t column) { return deleteLine(kColumns, page, column); }

void ExchangeRows(int16_t page1, int16_t row1, int16_t page2, int16_t row2) {
  exchangeLines(kRows, page1, row1, page2, row2);
}

void ExchangeColumns(int16_t page1, int16_t column1, int16_t page2, int16_t column2) {
  exchangeLines(kColumns, page1, column1, page2, column2);
}
