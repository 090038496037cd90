// Reading and writing single cells.
#include <cmath>

#include "data/store/sheet.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

// Settings come from the caller alone, and the old cell's suppress value is not carried over,
// whereas Sheet::assign keeps the old format and alignment.
bool assignWith(PageId page, CellPos at, CellContent content, uint8_t format, uint8_t alignment) {
  return LockedSheet(page).replace(at, std::move(content), {.format = format, .alignment = alignment});
}

}  // namespace

void GetCellRecord(int16_t page, int16_t row, int16_t column, VDMCell* cell) {
  if (cell) *cell = LockedSheet(page).read({row, column});
}

// The record is stored as it is through put, which does not free the text of the record it
// overwrites; the Assign functions go through replace, which does.
int16_t PutCell(int16_t page, int16_t row, int16_t column, const VDMCell* cell) {
  // The record may lie in a buffer that this very call evicts.
  return cell && LockedSheet(page).put({row, column}, VDMCell(*cell));
}

// The pointer leads into a pool buffer, so it holds only until that buffer is evicted. With no
// chunk at the position, *cell is left untouched.
void GetCellPtr(int16_t page, int16_t row, int16_t column, VDMCell** cell) {
  const LockedSheet sheet(page);
  const CellPos at{row, column};
  const auto slot = sheet.findChunk(at);
  if (!slot || !cell) return;
  *cell = &openStore->pool.expose(*slot).cells[indexInChunk(at)];
  notePageChanged(page);
}

void InitCell(int16_t page, int16_t row, int16_t column) {
  const LockedSheet sheet(page);
  // A cell that is already empty is skipped and so keeps its suppress value, which EmptyCell would
  // reset to 0.
  if (sheet.read({row, column}).type != EmptyC) sheet.assign({row, column}, {});
}

int16_t EmptyCell(int16_t page, int16_t row, int16_t column) {
  return LockedSheet(page).assign({row, column}, {});
}

int16_t SuppressCell(int16_t page, int16_t row, int16_t column, uint16_t value) {
  const LockedSheet sheet(page);
  VDMCell cell = sheet.read({row, column});
  cell.suppress = wrap<uint8_t>(value);
  // put rather than replace, because the record still owns the same text and replace would free
  // it.
  return sheet.put({row, column}, cell);
}

int16_t CopyCell(int16_t fromPage, int16_t fromRow, int16_t fromColumn, int16_t toPage, int16_t toRow,
                 int16_t toColumn) {
  // Both sheets are made before the copy, so the queued writes of both pages are applied before
  // the source is read.
  const LockedSheet source(fromPage), target(toPage);
  return target.copyFrom(source, {fromRow, fromColumn}, {toRow, toColumn});
}

int16_t AssignLong(int16_t page, int16_t row, int16_t column, int32_t value, uint8_t format,
                   uint8_t alignment) {
  return assignWith(page, {row, column}, {LongC, {.integer = value}}, format, alignment);
}

int16_t AssignReal(int16_t page, int16_t row, int16_t column, double value, uint8_t format,
                   uint8_t alignment) {
  if (std::isfinite(value))
    return assignWith(page, {row, column}, CellContent::real(value), format, alignment);
  // An infinite or NaN value empties the cell and answers 0; the format and alignment passed in
  // are not used.
  InitCell(page, row, column);
  return 0;
}

int16_t AssignString(int16_t page, int16_t row, int16_t column, const char* text, uint8_t format,
                     uint8_t alignment) try {
  // The content is made before the old cell is touched, so running out of memory here leaves the
  // cell as it was.
  return text && assignWith(page, {row, column}, CellContent::text(text), format, alignment);
} catch (const std::bad_alloc&) {
  return 0;
}

int16_t AssignStringConvert(GraphPtr, int16_t page, int16_t row, int16_t column, const char* text,
                            uint8_t format, uint8_t alignment) {
  return AssignString(page, row, column, text, format, alignment);
}

int16_t AssignFormula(int16_t page, int16_t row, int16_t column, const char* text) try {
  // A formula takes no settings from the caller: assign keeps the cell's format and alignment.
  return text && LockedSheet(page).assign({row, column}, CellContent::formula(text));
} catch (const std::bad_alloc&) {
  return 0;
}

int16_t AssignColData(int16_t page, int16_t column, uint16_t value) {
  return LockedSheet(page).assign({0, column}, {ColDataC, {.columnData = value}});
}
