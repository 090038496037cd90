/** @file
 * What hosts ask of the per-series passes: whether a series shows any trend or series line, and the
 * data-driven Y error bars, whose low and high values (and median) come with each item; and a reduced
 * data-label pass. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/axes.h"

KX_BEGIN_DECLS

/** 1 when the absolute series shows a smoothed, connected, linear, moving-average, mean, deviation,
 * natural-log, power, exponential or polynomial line, else 0 (also for a series the graph lacks). */
KX_API int16_t IsTrendVisible(GraphPtr graph, int16_t series);

/** 1 when the Y error bars are on and every item carries a median, else 0. */
KX_API int16_t ErrorBarMedianValueIsVisible(GraphPtr graph);
/** The graph's Y error-bar switch. */
KX_API int16_t GetDataDrivenErrorBarsOnYAxisVisibility(GraphPtr graph);
/** Switches the Y error bars on or off. On, the items carry value, low and high (and the median with
 * `withMedian`) and every series shows data-driven Y bars with a border of colour index 0; off, the items
 * carry their value only and no series shows Y bars. Answers 0, or E00_INVALID_NULL_ARG. */
KX_API KxResult ShowDataDrivenErrorBarsOnYAxis(GraphPtr graph, uint16_t on, uint16_t withMedian);

/** Where an item's data label goes: its box in virtual units and, given a buffer of KX_TEXT_SIZE bytes, the
 * formatted value. Answers nonzero when the label is to be drawn. */
typedef int16_t (*KxDataTextPosProc)(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                                     uint16_t group, uint16_t formatCode, Box* box, char* text,
                                     uint16_t locationFlags, uint16_t slot);
/** Draws the data label of group 0 of each of the first `seriesCount` visible series, placed by the codes of
 * the series' axis space, in the data-text font, without highlights, fitting or overlap handling. `axes`
 * holds four axis spaces by axis index; the fifth argument is not read. */
KX_API void DoDataLabelsSpecial(GraphPtr graph, DrawEnv* env, DataAccessor* accessor,
                                KxDataTextPosProc position, AxisSpace** axes, void* unused,
                                uint16_t seriesCount);

KX_END_DECLS
