/** @file
 * Giving a graph its values, labels and titles, and reading them back.
 *
 * They lie on the graph's current page of the cell store (kxsdk/cells.h): the value of series s and group g
 * in row s + 5 and column g + 3, the series' labels in column 2, the groups' labels in row 4, and the titles
 * in rows 1 to 5 of columns 1 to 3. A host pushes them once the graph has a page, which SetGraphDataInfo
 * with a send flag above 0 gives it (it calls InitSendData), or has InitCB2VDM pull them. Before that a
 * setter answers 0 and keeps nothing: set the data info first.
 *
 * Unless a comment says otherwise, a function answers 1, or 0 when the graph is null or has no current page,
 * an index is outside the sheet, or memory ran out. Setters keep a cell's format and alignment, and a null
 * text empties the cell. Getters write to KX_TEXT_SIZE bytes, and give a number as its formatted text. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/base.h"
#include "kxsdk/data_info.h"

KX_BEGIN_DECLS

/** The highest indexes that fit a sheet. */
enum { KX_LAST_SERIES = 32762, KX_LAST_GROUP = 32764 };

/** The most groups that a graph draws. A sheet stores more, but a layout or a drawing, and so every export,
 * of a graph with more answers E00_RANGE_ERROR, as it does for a GraphDataInfo whose counts no sheet holds.
 */
enum { KX_MOST_GROUPS = 16000 };

/** What GetCellType answers. */
enum { KX_ITEM_REAL = 0, KX_ITEM_TEXT = 1, KX_ITEM_OTHER = 2 };

/** The justification codes of VDM_Cell_GetCellAlign. */
enum { KX_CELL_JUST_LEFT = 32, KX_CELL_JUST_CENTER = 33, KX_CELL_JUST_RIGHT = 34 };

/** The size of the block of GetExcelRange. */
enum { KX_HOST_RANGE_SIZE = 10 };

/* Pages and ranges */

/** Gives the graph a page unless it has one, and a data range for the counts of its GraphDataInfo.
 * Answers the page id, or 0, also for counts that do not fit a sheet. It does not set the send flag. */
KX_API int16_t InitSendData(GraphPtr graph);

/** Fills the graph's page afresh through the callbacks of its GraphDataInfo and sets the send flag.
 * Answers as InitSendData, and 0 when memory ran out for a cell. */
KX_API int16_t InitCB2VDM(GraphPtr graph);

/** Pulls all titles. Answers 0 without a string callback too. */
KX_API int16_t SetGraphStrings(GraphPtr graph);

/** Pulls the labels of all series and groups, if there is a label callback. */
KX_API int16_t SetGraphLabels(GraphPtr graph);

/** Pulls all values, if there is a value callback, and sets the data range. A value that is not finite
 * empties its cell and makes the answer 0. */
KX_API int16_t SetGraphData(GraphPtr graph);

/** Answers the id of the graph's current page, or 0. */
KX_API int16_t GetCurrentPage(GraphPtr graph);

/** Makes `page` current and the first of the graph's pages, if it lists any. Answers the page that was
 * current, which the caller then disposes of. */
KX_API int16_t SetCurrentPage(GraphPtr graph, int16_t page);

/** Answers the id of one of the graph's pages, or -1. */
KX_API int16_t GetVDMPageFromIndex(GraphPtr graph, int16_t index);

/** Empties a new storage record's page list, counts and user data. Answers the record. */
KX_API Storage* InitStorage(Storage* storage);

/** Adds a new page to the list and answers its id, or 0. */
KX_API int16_t AddPage2Storage(Storage* storage);

/** Disposes of all listed pages and frees the list. */
KX_API void FreeStoragePages(Storage* storage);

/** Writes the first and the last cell of the data. Answers 0. */
KX_API int16_t GetDataRange(GraphPtr graph, int16_t* firstRow, int16_t* firstColumn, int16_t* lastRow,
                            int16_t* lastColumn);

/** Sets the first and the last cell of the data. Answers 0, or E00_RANGE_ERROR with nothing changed for a
 * range of more than 4,194,304 cells, each of which a drawing reads, or one that would hold more than
 * KX_MOST_GROUPS series or groups with the graph's values per item, which no chart draws. */
KX_API int16_t SetDataRange(GraphPtr graph, const int16_t* firstRow, const int16_t* firstColumn,
                            const int16_t* lastRow, const int16_t* lastColumn);

/** Writes the groups at which the two bands of a time series start and end. Answers 0. */
KX_API int16_t GetTimeSeriesDataRange(GraphPtr graph, int16_t* historyStart, int16_t* historyEnd,
                                      int16_t* forecastStart, int16_t* forecastEnd);

/** Sets what GetTimeSeriesDataRange gives. Answers 0. */
KX_API int16_t SetTimeSeriesDataRange(GraphPtr graph, int16_t historyStart, int16_t historyEnd,
                                      int16_t forecastStart, int16_t forecastEnd);

/** Copies out KX_HOST_RANGE_SIZE bytes that the graph and its documents keep for the host. Needs no page. */
KX_API int16_t GetExcelRange(GraphPtr graph, void* block);

/** Copies in the block of GetExcelRange. Needs no page. */
KX_API int16_t SetExcelRange(GraphPtr graph, const void* block);

/** Answers whether the data, the labels and the titles up to Y2 are read from their standard cells. */
KX_API int16_t GoodDLObj(GraphPtr graph);

/** Does nothing and answers 0. */
KX_API int16_t CorrectDataLocation(GraphPtr graph);

/* Values */

/** Stores a value. One that is not finite empties the cell and answers 0. While the graph's data info
 * offers more series than KX_LAST_SERIES + 1 or more groups than KX_LAST_GROUP + 1, which no sheet holds,
 * no cell is stored and every call answers 0.
 * A data range that does not start at the standard cell is reset, as it is by the label setters. */
KX_API int16_t SetGraphRowColData(GraphPtr graph, int16_t series, int16_t group, double value);

/** As SetGraphRowColData; null empties the cell. */
KX_API int16_t _SetGraphRowColData(GraphPtr graph, int16_t series, int16_t group, const double* value);

/** Reads a value. Answers 0 when the cell holds no real. */
KX_API int16_t GetGraphRowColData(GraphPtr graph, int16_t series, int16_t group, double* value);

/** Stores a text in the place of a value. */
KX_API int16_t SetGraphRowColString(GraphPtr graph, int16_t series, int16_t group, const char* text);

/** Reads a value's cell as text. Answers 1 only when it holds a text. */
KX_API int16_t GetGraphRowColString(GraphPtr graph, int16_t series, int16_t group, char* text);

/** Answers what a value's cell holds, as a KX_ITEM_ constant. */
KX_API int16_t GetCellType(GraphPtr graph, int16_t series, int16_t group);

/** Does nothing and answers 0. */
KX_API int16_t GetGraphRowColPageData(GraphPtr graph, int16_t series, int16_t group, int16_t page,
                                      double* value);

/** Does nothing and answers 0. */
KX_API int16_t _SetGraphRowColPageData(GraphPtr graph, int16_t series, int16_t group, int16_t page,
                                       const double* value);

/* Labels */

/** Stores the label of a series. Answers 1 when it stored it, as the cells' setters do, and 0 for a null
 * graph, before the graph's data info is set, or for a series below 0 or past KX_LAST_SERIES. */
KX_API int16_t SetGraphSeriesLabel(GraphPtr graph, int16_t series, const char* text);

/** As SetGraphSeriesLabel, for a group, whose index runs from 0 to KX_LAST_GROUP. */
KX_API int16_t SetGraphGroupsLabel(GraphPtr graph, int16_t group, const char* text);

/** Reads the label of a series. Without a page the label callback answers; without that too, the answer is 1
 * and nothing is written. */
KX_API int16_t GetGraphSeriesLabel(GraphPtr graph, int16_t series, char* text);

/** As GetGraphSeriesLabel, for a group. */
KX_API int16_t GetGraphGroupsLabel(GraphPtr graph, int16_t group, char* text);

/** Finds the label cell of a member of nested groups. Levels count from 1, in row 4 and upwards; `members`
 * holds a number from 1 for each level. Needs no page, and answers 0 when the cell is not on the sheet. */
KX_API int16_t LocateVDMCellFromMDData(GraphPtr graph, int16_t level, const uint16_t* members, int16_t* row,
                                       int16_t* column);

/** As LocateVDMCellFromMDData, for the data of a bound accessor. */
KX_API int16_t AccLocateVDMCellFromMDData(DataAccessor* accessor, int16_t level, const uint16_t* members,
                                          int16_t* row, int16_t* column);

/** Stores the label in the cell that LocateVDMCellFromMDData finds. */
KX_API int16_t SetGraphMDGroupsLabel(GraphPtr graph, int16_t level, const uint16_t* members,
                                     const char* text);

/** Reads the label in the cell that LocateVDMCellFromMDData finds. */
KX_API int16_t GetGraphMDGroupsLabel(GraphPtr graph, int16_t level, const uint16_t* members, char* text);

/** Writes the sheet cell that heads a series: in its label column, or in its label row when the series are in
 * columns, after as many lines as the items before it take, counted from the end when the series are
 * reversed. Answers 0, or EAC_EMPTYDATAFORMAT with both 65535 when the graph's data format has no values. */
KX_API KxResult GetSeriesHeaderPos(GraphPtr graph, uint16_t series, uint16_t* row, uint16_t* column);

/** As GetSeriesHeaderPos, for a group. */
KX_API KxResult GetGroupHeaderPos(GraphPtr graph, uint16_t group, uint16_t* row, uint16_t* column);

/** Writes the label of visible series `series` as the graph's chart shows it, cut as the graph says, into
 * KX_TEXT_SIZE bytes (empty when it has none). Binds an accessor for the one label, and answers how the
 * binding went. */
KX_API KxResult GetSeriesHeaderString(GraphPtr graph, uint16_t series, char* text);

/** As GetSeriesHeaderString, for visible group `group`. */
KX_API KxResult GetGroupHeaderString(GraphPtr graph, uint16_t group, char* text);

/** Cuts a text in place after `length` characters and puts `suffix` there, when the text is longer than the
 * two together. A cut that would fall within a number moves before the number, or past it where no letter or
 * digit stands before it, and the blanks before the suffix go: "Revenue 1113000000.5 EUR" cut after 12
 * characters reads "Revenue...". A suffix that follows a whole number stands a blank apart from it, unless
 * it starts with a blank of its own or the number ends in a percent sign: "1113000000.5 EUR" cut after 3
 * characters reads "1113000000.5 ...". A cut moved past a number whose suffix would end beyond the text's
 * end leaves the text whole ("1113000000.5 EU" stays), since the text is cut within its own bytes. A cut that
 * would pass 255 bytes goes without the suffix. A null suffix counts as empty. */
KX_API void TruncateString(uint16_t length, char* text, const char* suffix);

/** Gives the number of characters after which the labels of series are cut, and their suffix (15 bytes). */
KX_API void GetSeriesLabelTruncation(GraphPtr graph, uint16_t* length, char* suffix);

/** As GetSeriesLabelTruncation, for the labels of groups. */
KX_API void GetGroupLabelTruncation(GraphPtr graph, uint16_t* length, char* suffix);

/** Sets the length, kept within 1 to 256, and unless it is null the suffix, of which the whole characters
 * within 14 bytes count. */
KX_API void SetSeriesLabelTruncation(GraphPtr graph, uint16_t length, const char* suffix);

/** As SetSeriesLabelTruncation, for the labels of groups. */
KX_API void SetGroupLabelTruncation(GraphPtr graph, uint16_t length, const char* suffix);

/* Titles. A title keeps the whole characters within the first 255 bytes of its text, so that a buffer of
 * KX_TEXT_SIZE bytes holds any title with its closing zero. Each setter answers 1 when it stored the text. */

/** Stores the title. */
KX_API int16_t SetGraphTitle(GraphPtr graph, const char* text);

/** Copies the title into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph, a page or a
 * buffer, leaving `text` as it was. */
KX_API int16_t GetGraphTitle(GraphPtr graph, char* text);

/** Stores the subtitle. */
KX_API int16_t SetGraphSubTitle(GraphPtr graph, const char* text);

/** Copies the subtitle into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph, a page or a
 * buffer, leaving `text` as it was. */
KX_API int16_t GetGraphSubTitle(GraphPtr graph, char* text);

/** Stores the footnote. */
KX_API int16_t SetGraphFootNote(GraphPtr graph, const char* text);

/** Copies the footnote into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph, a page or a
 * buffer, leaving `text` as it was. */
KX_API int16_t GetGraphFootNote(GraphPtr graph, char* text);

/** Stores the title of the series, which the legend shows. */
KX_API int16_t SetGraphSeriesTitle(GraphPtr graph, const char* text);

/** Copies the title of the series into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph,
 * a page or a buffer, leaving `text` as it was. */
KX_API int16_t GetGraphSeriesTitle(GraphPtr graph, char* text);

/** Stores the title of the groups, which the category axis shows. */
KX_API int16_t SetGraphGroupsTitle(GraphPtr graph, const char* text);

/** Copies the title of the groups into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph,
 * a page or a buffer, leaving `text` as it was. */
KX_API int16_t GetGraphGroupsTitle(GraphPtr graph, char* text);

/** Stores the title of the Y1 axis. */
KX_API int16_t SetGraphY1AxisTitle(GraphPtr graph, const char* text);

/** Copies the title of the Y1 axis into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph,
 * a page or a buffer, leaving `text` as it was. */
KX_API int16_t GetGraphY1AxisTitle(GraphPtr graph, char* text);

/** Stores the title of the Y2 axis. */
KX_API int16_t SetGraphY2AxisTitle(GraphPtr graph, const char* text);

/** Copies the title of the Y2 axis into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph,
 * a page or a buffer, leaving `text` as it was. */
KX_API int16_t GetGraphY2AxisTitle(GraphPtr graph, char* text);

/** Stores the title of the Y3 axis. */
KX_API int16_t SetGraphY3AxisTitle(GraphPtr graph, const char* text);

/** Copies the title of the Y3 axis into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph,
 * a page or a buffer, leaving `text` as it was. */
KX_API int16_t GetGraphY3AxisTitle(GraphPtr graph, char* text);

/** Stores the title of the Y4 axis. */
KX_API int16_t SetGraphY4AxisTitle(GraphPtr graph, const char* text);

/** Copies the title of the Y4 axis into `text`, of KX_TEXT_SIZE bytes; answers 1, or 0 without a graph,
 * a page or a buffer, leaving `text` as it was. */
KX_API int16_t GetGraphY4AxisTitle(GraphPtr graph, char* text);

/* The current page by row and column */

/** Reads a cell. Answers 0 when it holds no real. */
KX_API int16_t GetVDMReal(GraphPtr graph, int16_t row, int16_t column, double* value);

/** Stores a real. Null empties the cell; so does a value that is not finite, which answers 0. */
KX_API int16_t SetVDMReal(GraphPtr graph, int16_t row, int16_t column, const double* value);

/** Reads a cell as text. Answers 1 only when it holds a text. */
KX_API int16_t GetVDMString(GraphPtr graph, int16_t row, int16_t column, char* text);

/** Stores a text. */
KX_API int16_t SetVDMString(GraphPtr graph, int16_t row, int16_t column, const char* text);

/** Answers whether a cell is empty. */
KX_API int16_t GetVDMEmptyCell(GraphPtr graph, int16_t row, int16_t column);

/** Empties a cell. */
KX_API int16_t SetVDMEmptyCell(GraphPtr graph, int16_t row, int16_t column);

/** ScanVMax of the current page. */
KX_API int16_t GetVDMHighWaterMark(GraphPtr graph, int16_t* lastRow, int16_t* lastColumn);

/** Sets the page's counts of rows and columns in use, which bound the edits of the sheet. */
KX_API int16_t SetVDMHighWaterMark(GraphPtr graph, uint16_t rows, uint16_t columns);

/* Formats and alignments of the graph's first page. A range is given by two corners in any order. */

/** Writes a cell's own format, else the one that the graph's list gives it, else KX_CELL_FROM_LIST. */
KX_API void VDM_Cell_GetCellFormat(GraphPtr graph, int16_t row, int16_t column, uint16_t* format);

/** As VDM_Cell_GetCellFormat. For a number, text or formula that has an alignment it also writes a
 * KX_CELL_JUST_ code. */
KX_API void VDM_Cell_GetCellAlign(GraphPtr graph, int16_t row, int16_t column, uint16_t* alignment,
                                  uint16_t* justification);

/** Gives the cells of a range that have no format of their own the one of the graph's list. */
KX_API void VDM_Cell_FormatCellAssign(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2,
                                      int16_t column2);

/** As VDM_Cell_FormatCellAssign, for alignments. */
KX_API void VDM_Cell_AlignCellAssign(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2,
                                     int16_t column2);

/** Takes their own formats from the cells of a range. */
KX_API void VDM_Cell_FormatCellClear(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2,
                                     int16_t column2);

/** As VDM_Cell_FormatCellClear, for alignments. */
KX_API void VDM_Cell_AlignCellClear(GraphPtr graph, int16_t row1, int16_t column1, int16_t row2,
                                    int16_t column2);

/** Removes the columns from `first` to `last`; those behind move left with their formats and alignments. */
KX_API void VDM_Cell_Delete_Columns(GraphPtr graph, int16_t first, int16_t last);

/** As VDM_Cell_Delete_Columns, for rows. */
KX_API void VDM_Cell_Delete_Rows(GraphPtr graph, int16_t first, int16_t last);

/** Answers the low 16 bits of the sum of the bytes, each taken as signed. */
KX_API uint16_t CheckSum(const void* bytes, uint32_t count);

KX_END_DECLS
