// Smooth series lines: the interpolating cubic B-spline through a point list, and the parabolic blend.
#pragma once

#include <cstdint>

#include "charts/series/trend_lines.h"
#include "kxsdk/fitting.h"
#include "kxsdk/geometry.h"

namespace kx {

// The weight of point k in apex point i (1 <= i <= n - 2) of an n-point spline.
double GetApexCoefficient(uint16_t count, uint16_t point, uint16_t apex);
// The control point of the spline at point i.
void SplinePointsToApexBPoint(uint16_t index, int16_t count, const Point2D* points, int32_t* x, int32_t* y);
// One element per point: a move (a line with `more` set) to the first, then a Bezier to each further point.
KxResult GenerateBSplinePathFromPoints(uint16_t count, Point2D* points, PathElement* path, uint16_t more);

// Curves through each run of present points; a coordinate of 32767 marks a missing point. Object 0 draws
// as the B-spline curve. Answers the first failed drawing call, E00_MEM_ERROR without memory, else 0.
KxResult BSplineFromPoints(Graph* graph, DrawEnv* env, uint16_t count, Point2D* points, LineInst* line,
                           int16_t objectId, int16_t seriesId);
KxResult BSplineFromPointsHelper(Graph* graph, DrawEnv* env, uint16_t count, const Point2D* points,
                                 const LineInst* line, uint16_t objectId, uint16_t seriesId);
// One series of a radar chart as a curve through its values.
KxResult BSpline(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                 ItemValueProc value, AxisSpace* space, uint32_t direction, uint16_t slot, LineInst* line,
                 int16_t objectId);

// The parabola through three points, sampled over P1..P2 (mode 1) or P0..P1 (mode 2), the later end first.
void FitParabolaSegment(const double points[3][2], uint16_t mode, uint16_t steps, double (*out)[2]);
// The blend of the parabolas through P0..P2 and P1..P3 over P1..P2, from P1 to P2.
void BlendParabolaSegment(const double points[4][2], uint16_t steps, double (*out)[2], uint32_t direction);
uint16_t IsPointInBox(const Box* box, int16_t x, int16_t y);

}  // namespace kx
