// Flat areas: one polygon a series, its value edge through the groups and its base edge back, split into
// pieces where values are missing.
#include <new>

#include "axes/category_placement.h"
#include "charts/category/category_series.h"
#include "charts/category/flat_risers.h"
#include "charts/category/point_runs.h"
#include "charts/category/shared_passes.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "runtime/memory.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The area working words of the space.
enum AreaWord {
  // Half of a flip pair: the start of the next series is this word less the current start, so one
  // subtraction alternates between two starts, or keeps one start when the word is twice it.
  kFlipStart = 0,
  kStartIndex = 1,
  kGroups = 2,
  kPointIndex = 3,
  kIndexStep = 4,
  // Plays the same part for the index step: the next step is this sum less the current one.
  kStepSum = 5,
  kOriginX = 6,
  kOriginY = 7
};

// The working block holds 2n points for n groups. The value edge takes 0 to n-1 in group order and
// the base edge n to 2n-1 in reverse, so group gr has its base point at 2n-1-gr.
Point2D* pointsOf(AxisSpace* space) { return static_cast<Point2D*>(space->pSerQDR); }

// The part of both begin procedures after the origin: category positions and the base edge.
Result InitAreaPolygon(AxisSpace* space, int32_t orientation, int16_t n) {
  int16_t* w = space->riserWork;
  int16_t base = 0;
  GetBaseLoc(space, &base);
  const int16_t slot = areaPointSlot(space->spacing);
  Point2D* p = pointsOf(space);
  const bool vertical = orientation == 1;
  for (int gr = 0; gr < n; ++gr) {
    int16_t c = 0;
    NumWhereOrd(&space->spacing, slot, static_cast<int16_t>(gr), &c);
    if (vertical) {
      // Both edges of a group share its category coordinate. With three groups, group 0 sets
      // points 0 and 5, and group 2 sets points 2 and 3.
      p[gr].x = p[2 * n - 1 - gr].x = clampCoord(c + w[kOriginX]);
      // As gr runs through the groups, n + gr covers the whole second half, so the base is flat
      // until a series writes over it.
      p[n + gr].y = clampCoord(base + w[kOriginY]);
    } else {
      p[gr].y = p[2 * n - 1 - gr].y = clampCoord(c + w[kOriginY]);
      p[n + gr].x = clampCoord(base + w[kOriginX]);
    }
  }
  const bool stacked = isStackedLayout(space->riserLayout);
  w[kStartIndex] = 0;
  w[kPointIndex] = 0;
  w[kIndexStep] = 1;
  w[kGroups] = n;
  // With three stacked groups the starts alternate 0, 5, 0 and the steps 1, -1, 1. In the other
  // layouts the start stays 0 and the step 1, so each series overwrites the value edge and keeps
  // the base.
  w[kFlipStart] = stacked ? static_cast<int16_t>(2 * n - 1) : int16_t{0};
  w[kStepSum] = stacked ? int16_t{0} : int16_t{2};
  return E00_OK;
}

Result beginAreas(Graph& g, AxisSpace* space, int32_t orientation, int16_t n, bool shadow) {
  // The offset goes into the stored origin, so the base edge, the category positions and the
  // values written later all move together.
  const Point16 offset = shadow ? g.look.shadow.ptShadowOffset : Point16{};
  space->riserWork[kOriginX] = clampCoord(space->plotBox.left + offset.x);
  space->riserWork[kOriginY] = clampCoord(space->plotBox.bottom + offset.y);
  return InitAreaPolygon(space, orientation, n);
}

int16_t& valueCoord(Point2D& p, int32_t orientation) { return orientation == 1 ? p.y : p.x; }
int16_t valueOriginOf(const AxisSpace& s, int32_t orientation) {
  return s.riserWork[orientation == 1 ? kOriginY : kOriginX];
}

Result setArea(RiserInfo* info, AxisSpace* space, int32_t orientation) {
  int16_t* w = space->riserWork;
  Point2D& p = pointsOf(space)[w[kPointIndex]];
  // The missing mark is what later splits the polygon into pieces. A stacked layout writes the
  // location even for an absent riser, since the next series uses this edge as its base.
  valueCoord(p, orientation) = !info->present && !isStackedLayout(space->riserLayout)
                                   ? kMissingCoord
                                   : clampCoord(info->location[0] + valueOriginOf(*space, orientation));
  // The group number plays no part here: the point follows from the count of calls, so a series
  // needs one call for each group, in group order, including absent ones.
  w[kPointIndex] = static_cast<int16_t>(w[kPointIndex] + w[kIndexStep]);
  return E00_OK;
}

// Writes both edges by group number, so neither the order of calls nor the running index matters.
Result setAreaBoth(RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t group) {
  const int n = space->riserWork[kGroups];
  Point2D* p = pointsOf(space);
  const int16_t origin = valueOriginOf(*space, orientation);
  valueCoord(p[group], orientation) = clampCoord(info->location[0] + origin);
  valueCoord(p[2 * n - 1 - group], orientation) = clampCoord(info->location[1] + origin);
  return E00_OK;
}

// The next series fills the other half in the stacked layouts.
void advance(AxisSpace* space) {
  int16_t* w = space->riserWork;
  // In a stacked layout the finished series' edge stays where it is and becomes the base of the
  // next one, whose values replace the older edge. Group 0 then starts at 2n-1, which already has
  // its category coordinate.
  w[kStartIndex] = static_cast<int16_t>(w[kFlipStart] - w[kStartIndex]);
  w[kPointIndex] = w[kStartIndex];
  w[kIndexStep] = static_cast<int16_t>(w[kStepSum] - w[kIndexStep]);
}

// Calls draw(points) for the whole polygon, or for each run of groups with values: its value points and
// the base points of the same groups in reverse. A run closed by a gap needs two groups.
template <class Draw>
Result forEachAreaPiece(AxisSpace* space, int n, Draw&& draw) try {
  Point2D* p = pointsOf(space);
  const std::span<const Point2D> values(p, static_cast<size_t>(n));
  if (allPointsPresent(values)) return draw(std::span<const Point2D>(p, static_cast<size_t>(2 * n)));
  Vector<Point2D> piece;
  return forEachPointRun(values, [&](PointRun run) -> Result {
    // A single group before a gap would give only a value point and its base point, which enclose
    // no area.
    if (run.closedByGap && run.count < 2) return E00_OK;
    piece.assign(p + run.first, p + run.first + run.count);
    const int e = run.first + run.count;
    // With n = 5 and a run of groups 1 and 2, e is 3 and back is 7: points 7 and 8 are the base
    // points of groups 2 and 1, which closes the outline in order.
    const ptrdiff_t back = ptrdiff_t{2} * n - e;  // where the run comes back
    piece.insert(piece.end(), p + back, p + back + run.count);
    return draw(std::span<const Point2D>(piece));
  });
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

uint16_t areaObject(const Graph& g) { return itemObject(g, KX_OBJ_DATA_AREA); }

}  // namespace

Result BeginAreaSeries(Graph* g, DrawEnv*, RiserInfo*, AxisSpace* space, int32_t orientation, uint16_t,
                       int16_t groups) {
  return beginAreas(*g, space, orientation, groups, false);
}
Result BeginAreaShadow(Graph* g, DrawEnv*, RiserInfo*, AxisSpace* space, int32_t orientation, uint16_t,
                       int16_t groups) {
  return beginAreas(*g, space, orientation, groups, true);
}
Result SetAreaRiserHorz(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                        int16_t) {
  return setArea(info, space, orientation);
}
Result SetAreaRiserVert(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                        int16_t) {
  return setArea(info, space, orientation);
}
Result SetAreaRiserBothHorz(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                            int16_t group) {
  return setAreaBoth(info, space, orientation, group);
}
Result SetAreaRiserBothVert(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                            int16_t group) {
  return setAreaBoth(info, space, orientation, group);
}

Result DrawAreaSeries(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor, AxisSpace* space,
                      int32_t orientation, int16_t series, int16_t groups, int16_t) {
  Graph& g = *graph;
  // Runs on every return, early failures included, so that the next series still starts in the
  // right half.
  const ScopeExit next([&] { advance(space); });
  const int n = groups;
  Point2D* p = pointsOf(space);
  const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, VisibleSeries(series));
  const int16_t extra = abs.id();
  const uint16_t object = areaObject(g);
  AreaInst* fill = drawnItemFill(g, abs.id(), kAllGroups);
  LineInst* border = GetQDRBorder(graph, abs.id(), kAllGroups);
  {
    const WithoutOwnShadow unshadowed(fill);
    const bool complete = allPointsPresent({p, static_cast<size_t>(n)});
    // Smoothing needs a value at each group; a series with a gap falls through to the
    // straight-edged pieces.
    if (complete && g.riserOptions.smoothAll) {
      Vector<PathElement> path;
      try {
        path.resize(2 * static_cast<size_t>(n) + 1);
      } catch (const std::bad_alloc&) {
        return E00_MEM_ERROR;
      }
      KX_TRY(GenerateBSplinePathFromPoints(static_cast<uint16_t>(n), p, path.data(), 0));
      // The base edge gets a curve of its own, stored after the n elements of the value edge, so
      // neither curve bends round the corner between them. The last of the 2n + 1 elements closes
      // the path.
      KX_TRY(GenerateBSplinePathFromPoints(static_cast<uint16_t>(n), p + n, path.data() + n, 1));
      path[2 * static_cast<size_t>(n)].kind = KX_PATH_CLOSE;
      KX_TRY(DrawPath(env, fill, border, static_cast<uint16_t>(2 * n + 1), path.data(), object, abs.id(),
                      kAllGroups));
    } else {
      KX_TRY(forEachAreaPiece(space, n, [&](std::span<const Point2D> polygon) {
        return DrawPolygon(env, fill, border, nullptr, static_cast<int16_t>(polygon.size()), polygon.data(),
                           object, abs.id(), kAllGroups, &extra, sizeof extra, 1);
      }));
    }
  }
  // No series label is offered at a missing point.
  if (!isMissingPoint(p[0]) && !isMissingPoint(p[n - 1])) {
    // In a vertical chart both boxes span the full width, and each takes its height from its own
    // end: with three groups, points 0 and 5 for the start, 2 and 3 for the end.
    const Box start{p[0].x, p[0].y, p[n].x, p[2 * n - 1].y};
    const Box end{p[0].x, p[n - 1].y, p[n].x, p[n].y};
    DoSeriesLabelsOnChart(graph, env, accessor, static_cast<uint32_t>(orientation), start.left, start.right,
                          start.top, start.bottom, end.left, end.right, end.top, end.bottom,
                          static_cast<uint16_t>(abs.id()), 0, static_cast<uint16_t>(n - 1));
  }
  return E00_OK;
}

Result DrawAreaSeriesShadow(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor, AxisSpace* space,
                            int32_t, int16_t series, int16_t groups, int16_t) {
  // The shadow pass walks the same alternating halves as the fill pass, so it must advance even
  // for a series without a fill.
  const ScopeExit next([&] { advance(space); });
  const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, VisibleSeries(series));
  const AreaInst* fill = drawnItemFill(*graph, abs.id(), kAllGroups);
  if (!fill) return E00_OK;
  return forEachAreaPiece(space, groups, [&](std::span<const Point2D> polygon) {
    return DrawPolygonShadow(env, &fill->shadow, static_cast<int16_t>(polygon.size()), polygon.data());
  });
}

}  // namespace kx
