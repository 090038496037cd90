// Smooth series lines: the interpolating cubic B-spline through a point list, and the parabolic blend.
#pragma once

#include <cstdint>

#include "charts/category/shared_passes.h"
#include "charts/series/trend_lines.h"
#include "kxsdk/fitting.h"
#include "kxsdk/geometry.h"

namespace kx {

// The weight of point k in apex point i (1 <= i <= n - 2) of an n-point spline.
double GetApexCoefficient(uint16_t count, uint16_t point, uint16_t apex);
// The control point of the spline at point i.
void SplinePointsToApexBPoint(uint16_t index, int16_t count, const Point2D* points, int32_t* x, int32_t* y);
// GenerateBSplinePathFromPoints and BSplineFromPoints are declared with the category passes that call them.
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
