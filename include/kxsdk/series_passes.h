/** @file
 * What hosts ask of the per-series passes: whether a series shows any trend or series line, and the
 * data-driven Y error bars, whose low and high values (and median) come with each item. */
#pragma once

#include "kxsdk/base.h"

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

KX_END_DECLS
