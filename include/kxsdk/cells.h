/** @file
 * The process-wide store of all chart data: numbered pages, each a sparse sheet of cells.
 *
 * Page ids run from 1 to 32767, and 0 is no page. Rows and columns run from 0 to 32767. A cell outside the
 * sheet, or of a page that is not live, reads as the empty record and cannot be written.
 * Any thread may call these functions. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** What a cell holds. */
enum { EmptyC = 0, LongC = 1, RealC = 2, TextC = 3, RowDataC = 4, ColDataC = 5, FormulaC = 6 };

enum {
  /** As a cell's format or alignment: the setting comes from the sheet's list. */
  KX_CELL_FROM_LIST = 255,
  /** The last row and the last column of a sheet, and the highest page id. */
  KX_SHEET_MAX = 32767
};

/** A cell's alignment. The automatic one puts numbers right and texts left. */
enum { KX_CELL_ALIGN_LEFT = 0, KX_CELL_ALIGN_CENTER = 1, KX_CELL_ALIGN_RIGHT = 2, KX_CELL_ALIGN_AUTO = 3 };

/** The value of a cell; its type says which member counts. */
typedef union VDMValue {
  double real;         /**< RealC */
  int32_t integer;     /**< LongC */
  char* text;          /**< TextC and FormulaC; it belongs to the stored cell. */
  uint16_t columnData; /**< ColDataC */
} VDMValue;

/** One cell (16 bytes). The empty record is EmptyC with both settings KX_CELL_FROM_LIST and all else 0. */
typedef struct VDMCell {
  /** What the cell holds: EmptyC, LongC, RealC and the others. */
  uint8_t type;
  uint8_t format; /**< A format code of kxsdk/format.h. */
  /** A KX_CELL_ALIGN_ constant, or KX_CELL_FROM_LIST. */
  uint8_t alignment;
  uint8_t suppress; /**< Nonzero: charts treat the value as missing. */
  /** The value, by `type`. */
  VDMValue value;
} VDMCell;

/** Visits a cell, which it may change in place. The row and column count within the cell's 16 by 16 chunk. */
typedef int16_t (*VDMCellVisitor)(uint16_t rowInChunk, uint16_t columnInChunk, VDMCell* cell);

/** Opens the store unless it is open. InitQRVLIB calls it. */
KX_API void InitVirtual(void);

/** Disposes of every page and closes the store. The last FiniQRVLIB calls it. */
KX_API void CloseVirtual(void);

/** Answers the lowest free id as a new, empty page, or 0. `owner` is only kept. Release it with DisposePage.
 */
KX_API int16_t NewPage(void* owner);

/** Frees a page with all that its cells hold. Its id may be handed out again. */
KX_API void DisposePage(int16_t page);

/** Empties every cell of a page, keeping formats and alignments, and sets both high-water marks to 0. */
KX_API void CleanPage(int16_t page);

/** Writes the page's high-water marks, the counts of rows and columns in use. Answers 1 when neither is 0. */
KX_API int16_t GetVMax(int16_t page, uint16_t* rows, uint16_t* columns);

/** Finds the last row and the last column that hold a cell and answers 1, or writes zeros and answers 0.
 * ColDataC cells do not count, and row 0 does not count for the column. */
KX_API int16_t ScanVMax(int16_t page, int16_t* lastRow, int16_t* lastColumn);

/** Copies a cell's record. Its text is shared and lasts until the cell is next written. */
KX_API void GetCellRecord(int16_t page, int16_t row, int16_t column, VDMCell* cell);

/** Stores a record, whose text then belongs to the store; the old record's text is the caller's to release
 * with FreeCellStorage. An EmptyC record is not kept where nothing nearby was ever written. Answers 1, or 0.
 */
KX_API int16_t PutCell(int16_t page, int16_t row, int16_t column, const VDMCell* cell);

/** Writes the address of a cell when the store has room set aside for it, and nothing otherwise.
 * The address lasts only until the store is next used, by any thread. */
KX_API void GetCellPtr(int16_t page, int16_t row, int16_t column, VDMCell** cell);

/** Releases the text of a record and makes it EmptyC; its format and alignment stay. */
KX_API void FreeCellStorage(VDMCell* cell);

/** Empties a cell unless it is empty; its format and alignment stay. */
KX_API void InitCell(int16_t page, int16_t row, int16_t column);

/** As InitCell, but an empty cell is written too and so loses its suppress byte. Answers 1, or 0. */
KX_API int16_t EmptyCell(int16_t page, int16_t row, int16_t column);

/** Sets a cell's suppress byte to the low byte of `value`. Answers 1, or 0. */
KX_API int16_t SuppressCell(int16_t page, int16_t row, int16_t column, uint16_t value);

/** Copies a cell with its settings. Answers 1, or 0 with nothing written; formulas and RowDataC never copy.
 */
KX_API int16_t CopyCell(int16_t fromPage, int16_t fromRow, int16_t fromColumn, int16_t toPage, int16_t toRow,
                        int16_t toColumn);

/** Stores an integer. Like every assignment it clears the suppress byte and answers 1, or 0 with the cell
 * unchanged. */
KX_API int16_t AssignLong(int16_t page, int16_t row, int16_t column, int32_t value, uint8_t format,
                          uint8_t alignment);

/** Stores a real. A NaN or an infinity empties the cell and answers 0. */
KX_API int16_t AssignReal(int16_t page, int16_t row, int16_t column, double value, uint8_t format,
                          uint8_t alignment);

/** Stores a copy of the whole characters within the first 255 bytes of `text`. */
KX_API int16_t AssignString(int16_t page, int16_t row, int16_t column, const char* text, uint8_t format,
                            uint8_t alignment);

/** The same as AssignString; the graph is not used. */
KX_API int16_t AssignStringConvert(GraphPtr graph, int16_t page, int16_t row, int16_t column,
                                   const char* text, uint8_t format, uint8_t alignment);

/** Stores a copy of a formula of any length; the cell's format and alignment stay. */
KX_API int16_t AssignFormula(int16_t page, int16_t row, int16_t column, const char* text);

/** Stores a column's data reference in row 0; the cell's format and alignment stay. */
KX_API int16_t AssignColData(int16_t page, int16_t column, uint16_t value);

/** Moves the rows from `row` on down by one and empties `row`. Answers 0, or -1 for a bad position and when a
 * cell cannot be copied, which leaves the sheet partly shifted. */
KX_API int16_t InsertRow(int16_t page, int16_t row);

/** As InsertRow, for a column. */
KX_API int16_t InsertCol(int16_t page, int16_t column);

/** Removes a row that is in use, moving those below it up. Answers as InsertRow. */
KX_API int16_t DelRow(int16_t page, int16_t row);

/** As DelRow, for a column. */
KX_API int16_t DelCol(int16_t page, int16_t column);

/** Exchanges two rows by way of a spare one, which raises the high-water mark of its page. */
KX_API void ExchangeRows(int16_t page1, int16_t row1, int16_t page2, int16_t row2);

/** As ExchangeRows, for columns. */
KX_API void ExchangeColumns(int16_t page1, int16_t column1, int16_t page2, int16_t column2);

/** Visits the cells of a range chunk by chunk, leaving out chunks that were never written.
 * The store is locked meanwhile; the visitor may use it, and its answer is ignored. */
KX_API void DoEachCell(int16_t page, int16_t firstRow, int16_t firstColumn, int16_t lastRow,
                       int16_t lastColumn, VDMCellVisitor visit);

/** Writes a record as text into `out` (KX_TEXT_SIZE bytes): a number by its format byte, a text as it is, and
 * anything else as the empty text. */
KX_API void GetCellAsString(const VDMCell* cell, char* out, uint32_t lcid);

/** GetCellAsString in the graph's locale. */
KX_API void GetCellAsStringConvert(GraphPtr graph, const VDMCell* cell, char* out);

/** Writes the record's alignment byte, sets `*flag` to 1 and answers the alignment. */
KX_API int16_t GetCellJust(const VDMCell* cell, uint16_t* alignment, uint16_t* flag);

/** Does nothing. */
KX_API void DumpCell(void);

/** Does nothing. */
KX_API void DumpCellMatrix(void);

KX_END_DECLS
