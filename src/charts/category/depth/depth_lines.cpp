// Lines with the depth look: each series is a ribbon between its line moved to the front of its depth slot
// and the same line moved to the back, painted a segment at a time, its underside darker.
#include <array>
#include <new>
#include <span>

#include "charts/category/depth/depth_risers.h"
#include "charts/category/depth/projection.h"
#include "charts/category/point_runs.h"
#include "charts/category/shared_passes.h"
#include "charts/category/staircase.h"
#include "data/access/accessor.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/instances.h"
#include "kxsdk/objects.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int16_t kUndersideDarken = 30;

// Both pointers are borrowed from the graph's looks. Painting changes the fill in place for a
// while and has to put it back, and a null fill means the series draws nothing.
struct RibbonLooks {
  AreaInst* fill;
  LineInst* border;
};

// The shadow layer's ribbon takes the shadow looks, as shadow bars do.
RibbonLooks looksOf(Graph& g, int absSeries, bool shadow) {
  if (shadow) return {&areaSlot(g, AreaSlot::shadow), &lineSlot(g, LineSlot::shadow)};
  return {drawnSeriesFill(g, absSeries), GetQDRBorder(&g, static_cast<int16_t>(absSeries), kAllGroups)};
}

// The faces of one run of present points: segment i joins point i to point i + 1. `firstId` numbers the
// run's first segment among the series' segments.
Result paintRun(Graph& g, DrawEnv* env, const DepthEdges& slot, RibbonLooks looks,
                std::span<const Point2D> run, uint16_t object, int16_t absSeries, int firstId) {
  // Written as i + 1 < size because size() - 1 would wrap round on an empty run. A run of one
  // point has no segment and paints nothing here.
  for (size_t i = 0; i + 1 < run.size(); ++i) {
    // The corners go round the face: out along the back edge, home along the front. Another order
    // would cross the outline or turn its winding, and with it the choice between plain and
    // darkened.
    const std::array<Point2D, 4> face{slot.atBack(run[i]), slot.atBack(run[i + 1]), slot.atFront(run[i + 1]),
                                      slot.atFront(run[i])};
    const auto id = static_cast<int16_t>(firstId + static_cast<int>(i));
    if (FaceVisible(face.data())) {
      KX_TRY(DrawPolygon(env, looks.fill, looks.border, nullptr, 4, face.data(), object, absSeries, id,
                         &absSeries, sizeof absSeries, 2));
      continue;
    }
    DarkenSave save{};
    DarkenColor(&g, &looks.fill->color, kUndersideDarken, &save);
    // The colour belongs to the shared fill, so it is restored after each segment, also when
    // DrawPolygon fails. Otherwise the next segment would start from the darkened colour.
    const ScopeExit restore([&] { RestoreDarkenColors(&g, &looks.fill->color, &save); });
    KX_TRY(DrawPolygon(env, looks.fill, looks.border, nullptr, 4, face.data(), object, absSeries, id,
                       &absSeries, sizeof absSeries, 2));
  }
  return E00_OK;
}

Result paintRibbon(Graph& g, DrawEnv* env, const AxisSpace& space, std::span<const Point2D> points,
                   int32_t orientation, uint16_t object, int16_t absSeries, bool steps, bool shadow) {
  const RibbonLooks looks = looksOf(g, absSeries, shadow);
  if (!looks.fill) return E00_OK;
  // The fill's shadow offsets are zero while the ribbon is painted, so its separate faces are not
  // each drawn with a shadow. Both come back on every way out.
  const ScopedValue noShadowX(looks.fill->shadow.offsetX, int16_t{0});
  const ScopedValue noShadowY(looks.fill->shadow.offsetY, int16_t{0});
  // With a depth offset of 100 and a step of 40, the front edge is moved by 100 plus the inset and
  // the back edge by 140 less the inset.
  const DepthEdges slot(space);
  Vector<Point2D> stairs;
  return forEachPointRun(points, [&](PointRun run) -> Result {
    const std::span<const Point2D> present = points.subspan(run.first, run.count);
    if (!steps) return paintRun(g, env, slot, looks, present, object, absSeries, run.first);
    stairs.resize(staircaseCapacity(present.size()));
    const size_t count = buildStaircase(present, orientation == 1, stairs.data());
    // Step segments count from twice the run's first point: a run starting at point 3 starts at id
    // 6, where a straight one starts at 3.
    return paintRun(g, env, slot, looks, std::span<const Point2D>(stairs.data(), count), object, absSeries,
                    2 * run.first);
  });
}

// Each run of present points one closed outline: the back edge as a B-spline, then the front edge back.
Result drawCurvedRibbon(DrawEnv* env, const AxisSpace& space, std::span<const Point2D> all, RibbonLooks looks,
                        uint16_t object, int16_t absSeries) {
  if (!looks.fill) return E00_OK;
  const DepthEdges slot(space);
  Vector<Point2D> edge;
  Vector<PathElement> path;
  return forEachPointRun(all, [&](PointRun run) -> Result {
    const size_t k = run.count;
    // Both buffers serve every run, so they are cleared and resized each time. With k = 3, the
    // back edge fills slots 0 to 2 and the front edge slots 5 down to 3, so point 2 is followed by
    // its own front copy. The path has one more element, for the close.
    edge.assign(2 * k, Point2D{});
    path.assign(2 * k + 1, PathElement{});
    for (size_t i = 0; i < k; ++i) {
      edge[i] = slot.atBack(all[run.first + i]);
      edge[2 * k - 1 - i] = slot.atFront(all[run.first + i]);
    }
    KX_TRY(GenerateBSplinePathFromPoints(static_cast<uint16_t>(k), edge.data(), path.data(), 0));
    KX_TRY(GenerateBSplinePathFromPoints(static_cast<uint16_t>(k), edge.data() + k, path.data() + k, 1));
    path[2 * k].kind = KX_PATH_CLOSE;
    // The run is a single shape with one id for all groups, so no part of it is darkened as an
    // underside.
    return DrawPath(env, looks.fill, looks.border, static_cast<uint16_t>(2 * k + 1), path.data(), object,
                    absSeries, kAllGroups);
  });
}

}  // namespace

// Runs as the end-of-series procedure, once the line procedures have left the series' points in
// pSerQDR.
Result ImageQDRLine3DLast(Graph* graph, DrawEnv* env, RiserInfo* info, DataAccessor* accessor,
                          AxisSpace* space, int32_t orientation, int16_t series, int16_t groups,
                          int16_t) try {
  Graph& g = *graph;
  auto& line = info->area.line;
  // The counters are cleared on every exit, early returns and failures included, so the next
  // series does not inherit them.
  const ScopeExit forget([&] { line.itemCount = line.runStart = 0; });
  const bool shadow = line.passFlag == 1;
  const uint16_t object = itemObject(g, shadow ? KX_OBJ_ITEM_SHADOW : KX_OBJ_DATA_LINE);
  const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, VisibleSeries(series));
  const DataSerDepLook& record = dataRecordOf(*accessor, abs);
  auto* all = static_cast<Point2D*>(space->pSerQDR);
  // A start outside 0 to groups - 1 must stop here, as the length below is cast to unsigned. With
  // 12 groups and a start of 4, the span holds 8 points.
  if (!all || groups < 1 || line.runStart < 0 || line.runStart >= groups) return E00_OK;
  const std::span<const Point2D> points(all + line.runStart, static_cast<size_t>(groups - line.runStart));
  if (record.smoothLine || g.riserOptions.smoothAll)
    return drawCurvedRibbon(env, *space, points, looksOf(g, abs.id(), shadow), object, abs.id());
  const LookSerDepLook* look = g.look.series.records.find(abs.value());
  // A series without a look record counts as line with markers, and so gets its ribbon.
  const uint16_t mode = look ? look->nSeriesLineMode : kSeriesLineAndMarkers;
  // Markers alone, or any mode but the line and the line with markers, draw no ribbon.
  if (line.itemCount < 1 || (mode != kSeriesLine && mode != kSeriesLineAndMarkers)) return E00_OK;
  return paintRibbon(g, env, *space, points, orientation, object, abs.id(), record.stepLine != 0, shadow);
} catch (const std::bad_alloc&) {
  // The locals are already unwound when this handler runs, so the counters are cleared and the
  // looks restored before the error is answered.
  return E00_MEM_ERROR;
}

// Entry for callers that bring their own points, which are only read. It always takes the series'
// own looks, not the shadow ones, and no points is a success.
Result DrawCurvedRibbon(Graph* graph, DrawEnv* env, const AxisSpace& space, const Point2D* points,
                        uint16_t object, uint16_t absSeries, int16_t count) try {
  if (!points || count < 1) return E00_OK;
  const auto series = static_cast<int16_t>(absSeries);
  return drawCurvedRibbon(env, space, std::span<const Point2D>(points, static_cast<size_t>(count)),
                          looksOf(*graph, series, false), object, series);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
