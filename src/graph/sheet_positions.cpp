// Where a graph's data and texts lie in its sheet.
#include "kxsdk/sheet_positions.h"

#include "graph/graph.h"

using namespace kx;

namespace {

// A null pointer skips that coordinate, so a caller can ask for the row or the column alone.
void read(Cell cell, int16_t* row, int16_t* column) {
  if (row) *row = cell.row;
  if (column) *column = cell.column;
}

// The member pointer picks which cell of DataLocation is read, so one helper serves most getters.
// With a null graph the outputs are left untouched: a caller must preset them if it may pass one.
void get(const Graph* graph, Cell DataLocation::*cell, int16_t* row, int16_t* column) {
  if (graph) read(graph->dataLook.location.*cell, row, column);
}

// Both coordinates are replaced together and stored unchecked, negative ones included. A null
// graph is ignored.
void set(Graph* graph, Cell DataLocation::*cell, int16_t row, int16_t column) {
  if (graph) graph->dataLook.location.*cell = {row, column};
}

}  // namespace

// The parameters run column before row, while the helper takes row before column, so the arguments
// are swapped on purpose. The single-cell functions below take the row first.
void DLGetDataRange(GraphPtr graph, int16_t* firstColumn, int16_t* firstRow, int16_t* lastColumn,
                    int16_t* lastRow) {
  get(graph, &DataLocation::dataFirst, firstRow, firstColumn);
  get(graph, &DataLocation::dataLast, lastRow, lastColumn);
}

// DLSetDataRange(graph, 1, 2, 5, 9) stores row 2, column 1 as dataFirst and row 9, column 5 as
// dataLast. The corners are not sorted or compared, so a reversed range comes back reversed.
void DLSetDataRange(GraphPtr graph, int16_t firstColumn, int16_t firstRow, int16_t lastColumn,
                    int16_t lastRow) {
  set(graph, &DataLocation::dataFirst, firstRow, firstColumn);
  set(graph, &DataLocation::dataLast, lastRow, lastColumn);
}

void DLGetTitlePos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::title, row, column);
}

void DLSetTitlePos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::title, row, column);
}

void DLGetSubTitlePos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::subtitle, row, column);
}

void DLSetSubTitlePos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::subtitle, row, column);
}

void DLGetFootNotePos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::footnote, row, column);
}

void DLSetFootNotePos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::footnote, row, column);
}

void DLGetSeriesTitlePos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::seriesTitle, row, column);
}

void DLSetSeriesTitlePos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::seriesTitle, row, column);
}

void DLGetGroupsTitlePos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::groupsTitle, row, column);
}

void DLSetGroupsTitlePos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::groupsTitle, row, column);
}

void DLGetY1TitlePos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::y1Title, row, column);
}

void DLSetY1TitlePos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::y1Title, row, column);
}

void DLGetY2TitlePos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::y2Title, row, column);
}

void DLSetY2TitlePos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::y2Title, row, column);
}

// The header is the seriesLabels cell, apart from the seriesTitle cell behind DLGetSeriesTitlePos;
// setting one leaves the other alone. The groups keep the same two cells.
void DLGetSeriesHeaderPos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::seriesLabels, row, column);
}

void DLSetSeriesHeaderPos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::seriesLabels, row, column);
}

void DLGetGroupsHeaderPos(GraphPtr graph, int16_t* row, int16_t* column) {
  get(graph, &DataLocation::groupLabels, row, column);
}

void DLSetGroupsHeaderPos(GraphPtr graph, int16_t row, int16_t column) {
  set(graph, &DataLocation::groupLabels, row, column);
}

// stacksHeader lies in dataLook itself, not in DataLocation, so no DataLocation member pointer can
// reach it and the null check is repeated here.
void DLGetStacksHeaderPos(GraphPtr graph, int16_t* row, int16_t* column) {
  if (graph) read(graph->dataLook.stacksHeader, row, column);
}

void DLSetStacksHeaderPos(GraphPtr graph, int16_t row, int16_t column) {
  if (graph) graph->dataLook.stacksHeader = {row, column};
}
