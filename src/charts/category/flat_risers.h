// The riser procedures of the flat bar, line and area charts. Each drawer takes those of its own riser and
// those of the two others for its series of other kinds.
#pragma once

#include <span>

#include "charts/category/riser_procs.h"

namespace kx {

// Bars (the space's working array holds a box for each group).
Result BeginBarRisers(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, uint16_t, int16_t);
Result SetBarRiserHorz(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result SetBarRiserVert(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result SetBarRiserBothHorz(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result SetBarRiserBothVert(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result DrawBarSeries(Graph*, DrawEnv*, RiserInfo*, DataAccessor*, AxisSpace*, int32_t, int16_t, int16_t,
                     int16_t);
Result DrawSegmentedBarSeries(Graph*, DrawEnv*, RiserInfo*, DataAccessor*, AxisSpace*, int32_t, int16_t,
                              int16_t, int16_t);
Result DrawBarSeriesShadow(Graph*, DrawEnv*, RiserInfo*, DataAccessor*, AxisSpace*, int32_t, int16_t, int16_t,
                           int16_t);
// The edges of every group's box across the slot `slot`.
void SetBarSlotEdges(RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t slot, int16_t groups);
void SetOverlappingBarSlotEdges(RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t slot,
                                int16_t groups);

// Lines (the working array holds a point for each group).
Result BeginLinePass(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, uint16_t, int16_t);
Result BeginLineShadowPass(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, uint16_t, int16_t);
Result BeginBarLinePass(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, uint16_t, int16_t);
Result BeginBarLineShadowPass(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, uint16_t, int16_t);
Result LineRiserHorz(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result LineRiserVert(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result BarLineRiserHorz(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result BarLineRiserVert(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result EndLineSeries(Graph*, DrawEnv*, RiserInfo*, DataAccessor*, AxisSpace*, int32_t, int16_t, int16_t,
                     int16_t);
Result EndLineShadowSeries(Graph*, DrawEnv*, RiserInfo*, DataAccessor*, AxisSpace*, int32_t, int16_t, int16_t,
                           int16_t);
// Draws a point list as its runs of present points (the whole list when none is missing), each as a
// polyline or, with `steps`, a staircase along the category direction. Answers the first failure.
Result DrawSeriesPolyline(DrawEnv* env, const LineInst* line, std::span<const Point2D> points,
                          uint16_t object, int16_t series, int16_t group, const void* extra,
                          uint16_t extraSize, bool steps, bool categoriesAlongX);
Result DrawPolylineOrSteps(DrawEnv* env, const LineInst* line, std::span<const Point2D> run, uint16_t object,
                           int16_t series, int16_t group, const void* extra, uint16_t extraSize, bool steps,
                           bool categoriesAlongX);

// Areas (the working array holds the value edge and then the base edge, 2 points a group).
Result BeginAreaSeries(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, uint16_t, int16_t);
Result BeginAreaShadow(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, uint16_t, int16_t);
Result SetAreaRiserHorz(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result SetAreaRiserVert(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result SetAreaRiserBothHorz(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result SetAreaRiserBothVert(Graph*, DrawEnv*, RiserInfo*, AxisSpace*, int32_t, int16_t, int16_t);
Result DrawAreaSeries(Graph*, DrawEnv*, RiserInfo*, DataAccessor*, AxisSpace*, int32_t, int16_t, int16_t,
                      int16_t);
Result DrawAreaSeriesShadow(Graph*, DrawEnv*, RiserInfo*, DataAccessor*, AxisSpace*, int32_t, int16_t,
                            int16_t, int16_t);

}  // namespace kx
