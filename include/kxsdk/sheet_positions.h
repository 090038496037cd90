/** @file
 * Where a graph's data and texts lie in its sheet.
 * Positions are stored unchecked. A null graph does nothing, and a null output is passed over. */
#pragma once

#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** Reads the corners of the data range, each with its column before its row. */
KX_API void DLGetDataRange(GraphPtr graph, int16_t* firstColumn, int16_t* firstRow, int16_t* lastColumn,
                           int16_t* lastRow);
/** Sets them. With both rows negative the graph has no data range. */
KX_API void DLSetDataRange(GraphPtr graph, int16_t firstColumn, int16_t firstRow, int16_t lastColumn,
                           int16_t lastRow);

/** Reads the cell of the title. */
KX_API void DLGetTitlePos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the title. */
KX_API void DLSetTitlePos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the subtitle. */
KX_API void DLGetSubTitlePos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the subtitle. */
KX_API void DLSetSubTitlePos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the footnote. */
KX_API void DLGetFootNotePos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the footnote. */
KX_API void DLSetFootNotePos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the series title. */
KX_API void DLGetSeriesTitlePos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the series title. */
KX_API void DLSetSeriesTitlePos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the groups title. */
KX_API void DLGetGroupsTitlePos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the groups title. */
KX_API void DLSetGroupsTitlePos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the Y1 title. */
KX_API void DLGetY1TitlePos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the Y1 title. */
KX_API void DLSetY1TitlePos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the Y2 title. */
KX_API void DLGetY2TitlePos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the Y2 title. */
KX_API void DLSetY2TitlePos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the first series label. */
KX_API void DLGetSeriesHeaderPos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the first series label. */
KX_API void DLSetSeriesHeaderPos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of the first group label. */
KX_API void DLGetGroupsHeaderPos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of the first group label. */
KX_API void DLSetGroupsHeaderPos(GraphPtr graph, int16_t row, int16_t column);

/** Reads the cell of each page's name in a stacked 3D chart. */
KX_API void DLGetStacksHeaderPos(GraphPtr graph, int16_t* row, int16_t* column);
/** Sets the cell of each page's name in a stacked 3D chart. */
KX_API void DLSetStacksHeaderPos(GraphPtr graph, int16_t row, int16_t column);

KX_END_DECLS
