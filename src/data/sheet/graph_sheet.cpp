// The current page by row and column.
#include "data/sheet/graph_sheet.h"

#include <algorithm>
#include <cmath>

#include "data/store/sheet.h"
#include "data/store/write_queue.h"

namespace kx {
namespace {

bool emptyCell(const Graph& graph, CellPos at) {
  const LockedSheet sheet(currentPage(&graph));
  // A cell that is already empty is not written again, so success then means only that the page
  // has a record and the position lies on the sheet.
  if (sheet.read(at).type != EmptyC) return sheet.assign(at, {});
  return sheet.record() && at.onSheet();
}

}  // namespace

bool storeReal(const Graph& graph, CellPos at, const double* value) {
  if (value && std::isfinite(*value))
    return queueAssignment(currentPage(&graph), at, CellContent::real(*value));
  // emptyCell stands on the left so that it runs for a non-finite value too: NaN empties the cell
  // and still returns false, while null returns what emptyCell answers.
  return emptyCell(graph, at) && !value;
}

bool storeText(const Graph& graph, CellPos at, const char* text) try {
  return text ? queueAssignment(currentPage(&graph), at, CellContent::text(text)) : emptyCell(graph, at);
} catch (const std::bad_alloc&) {
  // Running out of memory is reported as a failed store, so the exception does not reach the
  // caller of SetVDMString.
  return false;
}

VDMCell fetchCell(const Graph& graph, CellPos at) { return LockedSheet(currentPage(&graph)).read(at); }

// A null value asks only whether the cell is a real; for other types the caller's number is left
// untouched.
bool fetchReal(const Graph& graph, CellPos at, double* value) {
  const VDMCell cell = fetchCell(graph, at);
  if (cell.type == RealC && value) *value = cell.value.real;
  return cell.type == RealC;
}

// A cell holding the real 2.5 has its formatted number written to the text and still returns
// false, so false does not mean that the text is unchanged.
bool fetchText(Graph& graph, CellPos at, char* text) {
  const VDMCell cell = fetchCell(graph, at);
  GetCellAsStringConvert(&graph, &cell, text);
  return cell.type == TextC;
}

}  // namespace kx

using namespace kx;

int16_t GetVDMReal(GraphPtr graph, int16_t row, int16_t column, double* value) {
  // hasPage is false for a null graph, so testing it first is what allows the dereference after
  // it, here and in the functions below.
  return hasPage(graph) && fetchReal(*graph, {row, column}, value);
}

int16_t SetVDMReal(GraphPtr graph, int16_t row, int16_t column, const double* value) {
  return hasPage(graph) && storeReal(*graph, {row, column}, value);
}

int16_t GetVDMString(GraphPtr graph, int16_t row, int16_t column, char* text) {
  return hasPage(graph) && fetchText(*graph, {row, column}, text);
}

int16_t SetVDMString(GraphPtr graph, int16_t row, int16_t column, const char* text) {
  return hasPage(graph) && storeText(*graph, {row, column}, text);
}

int16_t GetVDMEmptyCell(GraphPtr graph, int16_t row, int16_t column) {
  return hasPage(graph) && fetchCell(*graph, {row, column}).type == EmptyC;
}

int16_t SetVDMEmptyCell(GraphPtr graph, int16_t row, int16_t column) {
  return hasPage(graph) && emptyCell(*graph, {row, column});
}

int16_t GetVDMHighWaterMark(GraphPtr graph, int16_t* lastRow, int16_t* lastColumn) {
  return hasPage(graph) && ScanVMax(GetCurrentPage(graph), lastRow, lastColumn);
}

// Larger counts are cut to KX_SHEET_MAX + 1 and still return 1. No hasPage test is needed, since a
// page without a record returns 0. Only the marks change here, not the cells.
int16_t SetVDMHighWaterMark(GraphPtr graph, uint16_t rows, uint16_t columns) {
  constexpr int kMostLines = KX_SHEET_MAX + 1;
  const LockedSheet sheet(currentPage(graph));
  Page* page = sheet.record();
  if (!page) return 0;
  page->rows = std::min<int>(rows, kMostLines);
  page->columns = std::min<int>(columns, kMostLines);
  return 1;
}
