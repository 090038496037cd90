// Interpolating cubic B-splines: apex points, Bezier paths and the curves of series lines.
#include "charts/series/curves.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "charts/series/trend_sampler.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"

namespace kx {
namespace {

// Turns point lists into smooth cubic Bezier paths that pass through their points, and draws them
// as series lines. Apex points come first: each is a weighted sum of the points, with weights from
// a closed form over kApexTable, so no system of equations is solved at run time. Two control
// points are then set between neighbouring apexes. One entry splits a ready list at its missing
// points and draws each run as its own path; the other reads a series' values, places them on the
// axes and draws a single path.
constexpr int16_t kMissing = 32767;
// A B-spline drawn without an id of its own.
constexpr uint16_t kBSplineObject = KX_OBJ_TREND_LOGARITHMIC;

// a(0) = 1, a(1) = 4, a(k) = 4 a(k - 1) - a(k - 2).
constexpr double kApexTable[10] = {1, 4, 15, 56, 209, 780, 2911, 10864, 40545, 151316};

// Only points this close to an apex weigh in it, once a list has 12 points.
constexpr int kApexReach = 4;
constexpr int kApexWindow = 9;

// The Bezier weights as drawings have always used them.
constexpr double kNearWeight = 0.666, kFarWeight = 0.333;

// One coordinate at the mark is enough to drop the whole point.
bool isMissing(Point2D p) { return p.x == kMissing || p.y == kMissing; }

// The cast cuts toward zero after both products are added: from 0 to 300 the near control lands on
// 99 (99.9) and the far one on 199 (199.8).
Point bezierControl(Point from, Point to, double fromWeight, double toWeight) {
  return {static_cast<int32_t>(fromWeight * from.x + toWeight * to.x),
          static_cast<int32_t>(fromWeight * from.y + toWeight * to.y)};
}

}  // namespace

// The weights are entries of the inverse of the (1, 4, 1) matrix that ties apexes to points, of
// size m = count - 2. For 3 points the middle apex weighs them -1/4, 6/4 and -1/4, which sum to 1.
double GetApexCoefficient(uint16_t count, uint16_t point, uint16_t apex) {
  const int n = count, k = point, i = apex;
  int m = n - 2, kk = k, ii = i;
  if (m >= 10) {
    if (std::abs(k - i) > kApexReach) return 0;
    // A larger m would run past the table, so the apex is mapped into an 11-point list: of 20
    // points, apex 10 and point 12 become 5 and 7.
    m = kApexWindow;
    if (i >= 5 && i < n - 5) {
      kk = k - (i - 5);
      ii = 5;
    } else if (i >= n - 5) {
      // Here the short list is aligned with the end of the long one, so that the apex keeps its
      // distance from the last point.
      kk = k - (n - 11);
      ii = i - (n - 11);
    }
  }
  double sign = 1, factor = 1;
  // An end point is its own apex, so it enters the neighbouring equation as a known term: that
  // neighbour's column, with -1 in place of 6.
  if (k == 0) {
    kk += 1;
    sign = -1;
  } else if (k == n - 1) {
    kk -= 1;
    sign = -1;
  } else {
    factor = 6;
  }
  if ((ii + kk) % 2 != 0) sign = -sign;
  const int lo = std::min(ii, kk), hi = std::max(ii, kk);
  // Keeps the three table indexes within 0 to 9; lists of fewer than 3 points get 0.
  if (lo < 1 || m - hi < 0 || m < 0 || m > kApexWindow) return 0;
  return sign * factor * kApexTable[lo - 1] * kApexTable[m - hi] / kApexTable[m];
}

void SplinePointsToApexBPoint(uint16_t index, int16_t count, const Point2D* points, int32_t* x, int32_t* y) {
  const int n = count, i = index;
  if (i == 0 || i >= n - 1) {
    const Point2D p = points[i == 0 ? 0 : n - 1];
    *x = p.x, *y = p.y;
    return;
  }
  // From 12 points on, weights beyond kApexReach are 0: sum only the band.
  const int from = n >= 12 ? std::max(0, i - kApexReach) : 0;
  const int to = n >= 12 ? std::min(n - 1, i + kApexReach) : n - 1;
  int32_t sx = 0, sy = 0;
  for (int k = from; k <= to; ++k) {
    const double weight =
        GetApexCoefficient(static_cast<uint16_t>(n), static_cast<uint16_t>(k), static_cast<uint16_t>(i));
    // Each term is cut to a whole number before it is added: x values 10, 20, 30 give -2 + 30 - 7
    // = 21, not 20.
    sx += static_cast<int32_t>(weight * points[k].x);
    sy += static_cast<int32_t>(weight * points[k].y);
  }
  *x = sx, *y = sy;
}

KxResult GenerateBSplinePathFromPoints(uint16_t count, Point2D* points, PathElement* path, uint16_t more) {
  if (count == 0) return E00_OK;
  if (!points || !path) return E00_INVALID_NULL_ARG;
  path[0].kind = more ? KX_PATH_LINE_TO : KX_PATH_MOVE_TO;
  path[0].data.point = {points[0].x, points[0].y};
  // Apex points of a curve that overshoots may lie beyond 16 bits; the control points between them are
  // worked out in 32.
  Point previous{points[0].x, points[0].y};
  for (int i = 1; i < count; ++i) {
    Point apex{};
    SplinePointsToApexBPoint(static_cast<uint16_t>(i), static_cast<int16_t>(count), points, &apex.x, &apex.y);
    path[i].kind = KX_PATH_CURVE_TO;
    path[i].data.curve = {bezierControl(previous, apex, kNearWeight, kFarWeight),
                          bezierControl(previous, apex, kFarWeight, kNearWeight),
                          {points[i].x, points[i].y}};
    // The next curve starts from this apex, which keeps the slope continuous at the point they
    // share.
    previous = apex;
  }
  return E00_OK;
}

KxResult BSplineFromPointsHelper(Graph* graph, DrawEnv* env, uint16_t count, const Point2D* points,
                                 const LineInst* line, uint16_t objectId, uint16_t seriesId) try {
  Vector<PathElement> path(count, PathElement{});
  Vector<Point2D> run(points, points + count);
  GenerateBSplinePathFromPoints(count, run.data(), path.data(), 0);
  const uint16_t id = trendObjectId(*graph, objectId ? objectId : kBSplineObject);
  return DrawPath(env, nullptr, line, count, path.data(), id, static_cast<int16_t>(seriesId), -3);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult BSplineFromPoints(Graph* graph, DrawEnv* env, uint16_t count, Point2D* points, LineInst* line,
                           int16_t objectId, int16_t seriesId) {
  if (!graph || !env || (!points && count)) return E00_INVALID_NULL_ARG;
  int start = 0;
  // The extra step at i == count closes the last run. With point 2 of 5 missing, points 0 to 1 and
  // 3 to 4 are drawn apart.
  for (int i = 0; i <= count; ++i) {
    if (i < count && !isMissing(points[i])) continue;
    if (i > start)
      KX_TRY(BSplineFromPointsHelper(graph, env, static_cast<uint16_t>(i - start), points + start, line,
                                     static_cast<uint16_t>(objectId), static_cast<uint16_t>(seriesId)));
    start = i + 1;
  }
  return E00_OK;
}

KxResult BSpline(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                 ItemValueProc value, AxisSpace* space, uint32_t direction, uint16_t, LineInst* line,
                 int16_t objectId) try {
  if (!graph || !env || !accessor || !value || !space) return E00_INVALID_NULL_ARG;
  const LineInst* look = line ? line : GetAugSerLine(graph, absSeries);
  SeriesPairs pairs;
  readSeriesPairs(accessor, space, value, static_cast<uint16_t>(series), pairs);
  // Counts the pairs as read; fewer may remain once they are placed.
  if (pairs.x.size() < 3) return E00_OK;
  Vector<Point2D> placed;
  placed.reserve(pairs.x.size());
  for (size_t i = 0; i < pairs.x.size(); ++i) {
    double x = pairs.x[i], y = pairs.y[i];
    // A pair that cannot be placed is skipped without a gap: the curve joins its neighbours.
    if (!toAxisUnits(*space, x, y)) continue;
    Point2D point{};
    if (placeTrendPoint(*space, direction, x, y, point)) placed.push_back(point);
  }
  if (placed.empty()) return E00_OK;
  const auto count = static_cast<uint16_t>(std::min<size_t>(placed.size(), UINT16_MAX));
  Vector<PathElement> path(count, PathElement{});
  GenerateBSplinePathFromPoints(count, placed.data(), path.data(), 0);
  const uint16_t id = trendObjectId(*graph, objectId ? static_cast<uint16_t>(objectId) : kBSplineObject);
  return DrawPath(env, nullptr, look, count, path.data(), id, static_cast<int16_t>(absSeries), -3);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
