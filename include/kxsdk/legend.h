/** @file
 * The legend: its entries, its layout in its box, its drawing and its placement beside the plot. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/axes.h"
#include "kxsdk/base.h"

KX_BEGIN_DECLS

/** How a legend is laid out: its box, its cells and its rows. */
KX_OPAQUE(LegendInfo);

/** The texts of a legend that lists series, with their statistic, user-line and host rows, in a new list
 * (freed with the list), or null when there is nothing to list or no memory. The accessor is bound. */
KX_API ScaleLabels* BuildLegendLabels(GraphPtr graph, DataAccessor* accessor);

/** The number of statistic and user-line rows the legend lists: none unless the host names them. The
 * accessor is bound; `seriesCount` bounds the legend series looked at. */
KX_API int16_t GetTotalStatLineLegendLabels(GraphPtr graph, DataAccessor* accessor, int16_t seriesCount);

/** Draws the legend of a graph whose accessor is bound. Answers 0 also when it is hidden or empty;
 * E00_MEM_ERROR, E00_USER_BREAK or the first failed drawing call. */
KX_API KxResult DoColorLegend(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t flag);

/** Lays the graph's legend out in `box` without drawing: the cell with its padding, the margins and the
 * corner where the grid starts. Answers 1 when the grid fits, 0 when it was forced or there is nothing to
 * list (a cell of 0), or a failure code, with every output 0. */
KX_API KxResult GetLegendLayoutInformation(DrawEnv* env, GraphPtr graph, Box* box, int16_t* cellWidth,
                                           int16_t* cellHeight, int16_t* marginWidth, int16_t* marginHeight,
                                           Point* origin);

/** Sizes the legend box to its entries, within its own size. Answers 0. */
KX_API KxResult AdjustLegendRatio(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, LegendInfo* info);

/** Sizes and places the legend beside the plot frame: 0 right, 1 left, 2 below. Answers 0, E00_MEM_ERROR or
 * E00_USER_BREAK; E00_FATAL_ERROR, changing nothing, on a cairo device whose drawing is not begun
 * (kx_DrawBegin), which measures no text. */
KX_API KxResult PlaceDefaultLegend(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t side);

/**
 * Names a series beside its data, as drawers call it for each series (with the boxes of its first and last
 * items) or for each item (with its box twice). `series` is absolute, the groups are visible ones. With
 * `direction` 1 categories run across: the name goes left of the first item and right of the last;
 * otherwise above the first and below the last. The graph's series-name flags say which ends are named;
 * a side-by-side chart names none. Answers what the last label's drawing answered, 0 when none was drawn.
 */
KX_API KxResult DoSeriesLabelsOnChart(GraphPtr graph, DrawEnv* env, DataAccessor* accessor,
                                      uint32_t direction, int16_t s1, int16_t s2, int16_t s3, int16_t s4,
                                      int16_t e1, int16_t e2, int16_t e3, int16_t e4, uint16_t series,
                                      uint16_t firstGroup, uint16_t lastGroup);

/** Which fitting steps placement may take: cutting series labels, wrapping texts, shrinking the font. */
KX_API void PDE_SetLegendLabelPermissions(uint16_t truncate, uint16_t wrap, uint16_t shrink);
/** Answers the three permissions; any pointer may be null. */
KX_API void PDE_GetLegendLabelPermissions(uint16_t* truncate, uint16_t* wrap, uint16_t* shrink);

KX_END_DECLS
