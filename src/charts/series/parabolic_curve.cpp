// The parabolic blend through a series: between each two groups, the parabolas through their neighbours
// on either side, weighted towards the nearer one.
#include <algorithm>
#include <cmath>
#include <new>

#include "charts/series/curves.h"
#include "charts/series/series_passes.h"
#include "charts/series/trend_sampler.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Turns a series into one smooth polyline by sliding a window of four groups along it. Curve asks
// for the positions, and windowPiece fills in the stretch between the two middle groups: blended
// from two parabolas when both outer groups are present, from one parabola when a single outer
// group is. With neither, Curve adds a straight segment. The points gather in one list, which
// drawInsideRuns cuts at the box and at the drawing limit. This bound sizes the local point
// arrays, so step counts must stay within it.
constexpr int kMaxSteps = 16;
// Drawing counts are 16-bit: a longer run is drawn in pieces that share their ends.
constexpr size_t kMaxPiece = 32000;

struct Parabola {
  double a = 0, b = 0, c = 0;
  double at(double x) const { return a * x * x + b * x + c; }
};

// Subtracting neighbouring points removes c and leaves two equations for a and b. For (0,0),
// (1,1), (2,4) det is -2, a is 1, and b and c are 0.
Parabola parabolaThrough(const double p[3][2]) {
  double dy[2], dq[2], dx[2];
  for (int k = 0; k < 2; ++k) {
    dy[k] = p[k + 1][1] - p[k][1];
    dq[k] = p[k + 1][0] * p[k + 1][0] - p[k][0] * p[k][0];
    dx[k] = p[k + 1][0] - p[k][0];
  }
  Parabola f;
  const double det = dq[0] * dx[1] - dq[1] * dx[0];
  // det is 0 when two of the points share an x. The curve then falls back to the straight line
  // through the first two points, or to a level line if those two share their x.
  f.a = det != 0 ? (dy[0] * dx[1] - dy[1] * dx[0]) / det : 0;
  f.b = dx[0] != 0 ? (dy[0] - f.a * dq[0]) / dx[0] : 0;
  // c is taken from the middle point, so the curve goes through it even in the fallback cases.
  f.c = p[1][1] - f.a * p[1][0] * p[1][0] - f.b * p[1][0];
  return f;
}

void swapCoordinates(double (*points)[2], int count) {
  for (int i = 0; i < count; ++i) std::swap(points[i][0], points[i][1]);
}

struct WindowPoint {
  bool present = false;
  double at[2] = {};
};

// The points of the piece between the window's middle points, from the earlier to the later.
void windowPiece(const WindowPoint (&w)[4], int steps, uint32_t direction, Vector<Point2D>& out) {
  double piece[kMaxSteps][2];
  if (w[0].present && w[3].present) {
    const double p[4][2] = {{w[0].at[0], w[0].at[1]},
                            {w[1].at[0], w[1].at[1]},
                            {w[2].at[0], w[2].at[1]},
                            {w[3].at[0], w[3].at[1]}};
    BlendParabolaSegment(p, static_cast<uint16_t>(steps), piece, direction);
  } else {
    // The caller has made sure that one outer point is present. The three points start at the
    // window's first or second entry, and the mode passed below picks the stretch that lies
    // between the middle points either way.
    const int first = w[0].present ? 0 : 1;
    double p[3][2];
    for (int k = 0; k < 3; ++k) p[k][0] = w[first + k].at[0], p[k][1] = w[first + k].at[1];
    // For direction 0 the parabola is fitted as x over y, so the coordinates are exchanged before
    // the fit and back after it.
    if (direction == 0) swapCoordinates(p, 3);
    FitParabolaSegment(p, w[0].present ? 1 : 2, static_cast<uint16_t>(steps), piece);
    if (direction == 0) swapCoordinates(piece, steps);
  }
  // The segment routines write from the later point to the earlier, hence the backward loop.
  for (int j = steps; j-- > 0;) out.push_back({roundTo<int16_t>(piece[j][0]), roundTo<int16_t>(piece[j][1])});
}

// Draws the stretches of points that lie in the box, each in pieces of at most kMaxPiece points.
Result drawInsideRuns(DrawEnv* env, const Box& box, const LineInst* line, const Vector<Point2D>& points,
                      uint16_t objectId, uint16_t seriesId) {
  size_t start = 0;
  // i goes one past the last point so that a run reaching the end of the list is closed and drawn
  // too.
  for (size_t i = 0; i <= points.size(); ++i) {
    if (i < points.size() && IsPointInBox(&box, points[i].x, points[i].y)) continue;
    for (size_t from = start; from < i;) {
      // A run of 40000 points is drawn as points 0 to 31999 and then 31999 to 39999.
      const size_t to = std::min(i, from + kMaxPiece);
      KX_TRY(ConnectPolyline(env, line, static_cast<uint16_t>(to - from), points.data() + from, objectId,
                             seriesId));
      // Without this exit the step back by one point would repeat the last point forever.
      if (to == i) break;
      from = to - 1;  // the next piece starts where this one ended
    }
    start = i + 1;
  }
  return E00_OK;
}

}  // namespace

// Mode 1 samples between the second and third points, any other mode between the first and second.
// The samples run backwards: with 3 steps u is 0, 0.5 and 1, starting at the later point. A single
// step gives just that later point.
void FitParabolaSegment(const double points[3][2], uint16_t mode, uint16_t steps, double (*out)[2]) {
  const Parabola f = parabolaThrough(points);
  const double* from = mode == 1 ? points[1] : points[0];
  const double* to = mode == 1 ? points[2] : points[1];
  for (int j = 0; j < steps; ++j) {
    const double u = steps > 1 ? static_cast<double>(j) / (steps - 1) : 0.0;
    const double x = u * from[0] + (1 - u) * to[0];
    out[j][0] = x;
    out[j][1] = f.at(x);
  }
}

void BlendParabolaSegment(const double points[4][2], uint16_t steps, double (*out)[2], uint32_t direction) {
  double p[4][2];
  std::copy(&points[0][0], &points[0][0] + 8, &p[0][0]);
  if (direction != 1) swapCoordinates(p, 4);
  double left[kMaxSteps][2], right[kMaxSteps][2];
  const int n = std::min<int>(steps, kMaxSteps);
  // Both calls cover the stretch between p[1] and p[2] at the same abscissae, so the samples can
  // be mixed index by index.
  FitParabolaSegment(p, 1, static_cast<uint16_t>(n), left);
  FitParabolaSegment(p + 1, 2, static_cast<uint16_t>(n), right);
  for (int j = 0; j < n; ++j) {
    // w is 0 at p[2], where the right parabola counts alone, and 1 at p[1], where the left one
    // does. Neighbouring pieces therefore follow the same parabola at the group they share, and
    // the curve has no kink there.
    const double w = n > 1 ? static_cast<double>(j) / (n - 1) : 0.0;
    for (int c = 0; c < 2; ++c) out[j][c] = w * left[j][c] + (1 - w) * right[j][c];
  }
  if (direction != 1) swapCoordinates(out, n);
}

// The corners may come in either order, and points on the edge count as inside.
uint16_t IsPointInBox(const Box* box, int16_t x, int16_t y) {
  const int16_t left = std::min(box->left, box->right), right = std::max(box->left, box->right);
  const int16_t bottom = std::min(box->top, box->bottom), top = std::max(box->top, box->bottom);
  return x >= left && x <= right && y >= bottom && y <= top ? 1 : 0;
}

}  // namespace kx

KxResult Curve(GraphPtr graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
               KxItemPosProc position, AxisSpace* space, uint32_t direction, int16_t steps,
               uint16_t slot) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  using namespace kx;
  if (!graph || !env || !accessor || !position || !space) return E00_INVALID_NULL_ARG;
  // A count outside 2 to 16, negative ones included, becomes 16.
  if (steps < 2 || steps > kMaxSteps) steps = kMaxSteps;
  const int n = AccGroupsCount(*accessor);
  Vector<Point2D> points;
  points.reserve(static_cast<size_t>(n) * static_cast<size_t>(steps));
  KX_TRY(AccSetCurSeries(*accessor, VisibleSeries(series)));
  uint16_t riserKind = 0;
  AccSeriesItemAsInt(*accessor, &riserKind, kItemEmphasis);
  const uint16_t askAs = riserKind != 0 ? kMiddleOfGroup : slot;
  // c is the window's first group, and the piece drawn joins c + 1 and c + 2. With 4 groups c runs
  // from -1 to 1 and the pieces are 0-1, 1-2 and 2-3; fewer than 2 groups give none.
  for (int c = -1; c <= n - 3; ++c) {
    WindowPoint w[4];
    for (int k = 0; k < 4; ++k) {
      const int g = c + k;
      // Window places beyond either end stay marked as not present, so the first and last pieces
      // use one parabola.
      if (g < 0 || g >= n) continue;
      int16_t x = 0, y = 0;
      w[k].present = position(accessor, space, askAs, static_cast<uint16_t>(g), &x, &y) != 0;
      w[k].at[0] = x, w[k].at[1] = y;
    }
    // A missing group adds no points but does not split the list, so the pieces on either side of
    // it are joined by a straight line.
    if (!w[1].present || !w[2].present) continue;
    if (w[0].present || w[3].present) {
      windowPiece(w, steps, direction, points);
    } else {
      for (int k = 1; k <= 2; ++k)
        points.push_back({static_cast<int16_t>(w[k].at[0]), static_cast<int16_t>(w[k].at[1])});
    }
  }
  return drawInsideRuns(env, graph->look.boxPlotFrame, GetAugSerLine(graph, absSeries), points,
                        trendObjectId(*graph, KX_OBJ_SMOOTH_CURVE), absSeries);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
