// The riser procedures of the flat bar, line and area charts. Each drawer takes those of its own riser and
// those of the two others for its series of other kinds.
#pragma once

#include <span>

#include "charts/category/riser_procs.h"

namespace kx {

// Bars (the space's working array holds a box for each group).
RiserBeginFn BeginBarRisers;
RiserProcFn SetBarRiserHorz, SetBarRiserVert, SetBarRiserBothHorz, SetBarRiserBothVert;
RiserEndSeriesFn DrawBarSeries, DrawSegmentedBarSeries, DrawBarSeriesShadow;
// The edges of every group's box across the slot `slot`.
void SetBarSlotEdges(RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t slot, int16_t groups);
void SetOverlappingBarSlotEdges(RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t slot,
                                int16_t groups);

// Lines (the working array holds a point for each group).
RiserBeginFn BeginLinePass, BeginLineShadowPass, BeginBarLinePass, BeginBarLineShadowPass;
RiserProcFn LineRiserHorz, LineRiserVert, BarLineRiserHorz, BarLineRiserVert;
RiserEndSeriesFn EndLineSeries, EndLineShadowSeries;
// Draws a point list as its runs of present points (the whole list when none is missing), each as a
// polyline or, with `steps`, a staircase along the category direction. Answers the first failure.
Result DrawSeriesPolyline(DrawEnv* env, const LineInst* line, std::span<const Point2D> points,
                          uint16_t object, int16_t series, int16_t group, const void* extra,
                          uint16_t extraSize, bool steps, bool categoriesAlongX);
Result DrawPolylineOrSteps(DrawEnv* env, const LineInst* line, std::span<const Point2D> run, uint16_t object,
                           int16_t series, int16_t group, const void* extra, uint16_t extraSize, bool steps,
                           bool categoriesAlongX);

// Areas (the working array holds the value edge and then the base edge, 2 points a group).
RiserBeginFn BeginAreaSeries, BeginAreaShadow;
RiserProcFn SetAreaRiserHorz, SetAreaRiserVert, SetAreaRiserBothHorz, SetAreaRiserBothVert;
RiserEndSeriesFn DrawAreaSeries, DrawAreaSeriesShadow;

}  // namespace kx
