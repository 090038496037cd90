/** @file
 * What a host marks on a chart beside its data: user lines and their kin, alerts on chosen items, and the
 * geometric tests on label boxes. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/axes.h"
#include "kxsdk/chart_records.h"
#include "kxsdk/series_passes.h"

KX_BEGIN_DECLS

/** 1 when the boxes overlap or share an edge, else 0. */
KX_API int16_t checkBoxOverlap(Box a, Box b);

/** 1 when all four corners of `box` lie inside the circle of `radius` about (centreX, centreY) on the
 * device of `env`, else 0. `unused` is not read. */
KX_API int16_t insideCircle(DrawEnv* env, Box box, int16_t radius, int16_t unused, int16_t centreX,
                            int16_t centreY);

/** 1 when `box` lies clear of the circle of `radius` about (centreX, centreY) on the device of `env`, else 0.
 * A radius of 0 answers 1. `unused` is not read. */
KX_API int16_t outsideCircle(DrawEnv* env, Box box, int16_t radius, int16_t unused, int16_t centreX,
                             int16_t centreY);

/** Keeps `callback` as the graph's alert callback; null switches alerts off. Answers 0. */
KX_API KxResult RegisterCallback_Alert(GraphPtr graph, AlertCallback callback);

/** Asks the graph's alert callback about every item that has a value and draws the text of those in alert
 * beside them, placed as data labels are. `axes` are the drawer's four axis spaces. Answers the first
 * failure, else the result of the last label, or 0 when no callback is set or nothing was drawn. */
KX_API KxResult DoAlerts(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, KxDataTextPosProc position,
                         AxisSpace** axes);

/** Does nothing and answers 0. */
KX_API KxResult AggregationLine(void* first, void* second, void* third, uint16_t value);

/** A value callback: y the value of (series, group) and, when `space` is given, x its category position in
 * the second axis's units. Answers nonzero when the item has a value; x is left alone otherwise. */
KX_API int16_t GetQDRValuePreCalc(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group,
                                  double* x, double* y);

KX_END_DECLS
