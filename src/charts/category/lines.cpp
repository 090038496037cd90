// Flat lines: the begin procedures lay out the category positions, the riser procedures write each group's
// value into the space's point list, and the end procedures draw the series as a polyline, curve or
// staircase with its markers and series labels.
#include <cmath>
#include <cstdlib>
#include <new>

#include "axes/category_placement.h"
#include "charts/category/category_series.h"
#include "charts/category/flat_risers.h"
#include "charts/category/point_runs.h"
#include "charts/category/shared_passes.h"
#include "charts/category/staircase.h"
#include "charts/series/series_passes.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/markers.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The origin point kept in the riser working words.
constexpr int kOriginX = 6, kOriginY = 7;

// The space's working array is untyped. The cast holds only during a line pass, when the array has
// one point for each group; bars keep boxes in the same place.
Point2D* pointsOf(AxisSpace* space) { return static_cast<Point2D*>(space->pSerQDR); }

// The two graph kinds whose lines follow the bar spacing. beginLines, the line risers and
// EndLineSeries all branch on this test and must agree: if a begin skipped the category positions
// while the riser counted on them, points would keep stale coordinates.
bool pairedGraph(Graph* g) { return IsLipStickGraph(g) || IsOverlappingBarsGraph(g); }

// Riser locations and category positions are relative to the plot's lower left corner. The shadow
// layer moves that corner by the graph's shadow offset, so every point written later in the pass
// is moved with it.
void setOrigin(Graph& g, AxisSpace* space, bool shadow) {
  const Point16 offset = shadow ? g.look.shadow.ptShadowOffset : Point16{};
  space->riserWork[kOriginX] = clampCoord(space->plotBox.left + offset.x);
  space->riserWork[kOriginY] = clampCoord(space->plotBox.bottom + offset.y);
}

// Starts a pass with no points counted. The first field marks the shadow layer, and the series
// count is kept for looksOf, which hands it to GetDataSerLine.
void startCounts(RiserInfo* info, uint16_t seriesCount, bool shadow) {
  info->area.line = {static_cast<int16_t>(shadow ? 1 : 0), 0, 0, seriesCount};
}

Result beginLines(Graph* g, AxisSpace* space, RiserInfo* info, int32_t orientation, uint16_t seriesCount,
                  int16_t groups, bool shadow) {
  setOrigin(*g, space, shadow);
  // Paired graphs get their category positions later, from barLineRiser, so only the origin and
  // the counts are set for them here.
  if (!pairedGraph(g)) {
    const uint16_t mode = space->spacing.areaMode;
    // Area modes 0 and 2 ask for the position with slot -1, any other mode with slot 0.
    const int16_t slot = mode == 0 || mode == 2 ? -1 : 0;
    Point2D* p = pointsOf(space);
    for (int gr = 0; gr < groups; ++gr) {
      // Starts at zero because the answer of NumWhereOrd is not looked at.
      int16_t c = 0;
      NumWhereOrd(&space->spacing, slot, static_cast<int16_t>(gr), &c);
      // Writes only the coordinate along the categories: x in a vertical chart, y in a horizontal
      // one. lineRiser fills in the other.
      if (orientation == 1)
        p[gr].x = clampCoord(c + space->riserWork[kOriginX]);
      else
        p[gr].y = clampCoord(c + space->riserWork[kOriginY]);
    }
    // The shadow layer leaves the highlight cursor alone.
    if (!shadow) g->look.nHighlightCursor = 0;
  }
  startCounts(info, seriesCount, shadow);
  return E00_OK;
}

// Completes a point whose category coordinate beginLines has already set. With the origin's y at
// -50, a location of 120 in a vertical chart gives y = 70.
Result lineRiser(RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t group) {
  // Counts missing groups too, so the count is the length of the point list and not the number of
  // present values. The end procedures use it as that length.
  ++info->area.line.itemCount;
  Point2D& p = pointsOf(space)[group];
  int16_t& value = orientation == 1 ? p.y : p.x;
  const int16_t origin = space->riserWork[orientation == 1 ? kOriginY : kOriginX];
  // Marking one coordinate is enough, since isMissingPoint tests both.
  value = info->present ? clampCoord(info->location[0] + origin) : kMissingCoord;
  return E00_OK;
}

// Computes both coordinates, as no begin procedure has laid out the categories for these lines. In
// a vertical chart with origin (100, -200), a category position of 40 and a location of 75 give
// the point (140, -125).
Result barLineRiser(Graph* g, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t group) {
  ++info->area.line.itemCount;
  Point2D& p = pointsOf(space)[group];
  // The category coordinate keeps whatever it held, which does no harm because the point already
  // counts as missing.
  if (!info->present) {
    (orientation == 1 ? p.y : p.x) = kMissingCoord;
    return E00_OK;
  }
  int16_t c = 0;
  if (IsOverlappingBarsGraph(g))
    NumWhereOrdOverlappingBar(&space->spacing, -1, group, &c);
  else
    NumWhereOrd(&space->spacing, -1, group, &c);
  const int32_t ox = space->riserWork[kOriginX], oy = space->riserWork[kOriginY];
  p = orientation == 1 ? Point2D{clampCoord(c + ox), clampCoord(info->location[0] + oy)}
                       : Point2D{clampCoord(info->location[0] + ox), clampCoord(c + oy)};
  return E00_OK;
}

// Moves the accessor's current series and group, so a caller has to set its own series again
// afterwards. Any answer other than E00_OK counts as no value.
bool hasValueAt(DataAccessor& acc, int series, int group) {
  AccSetCurNode(acc, VisibleSeries(series), VisibleGroup(group));
  double v = 0;
  return AccQDItemAsReal(acc, &v, 0) == E00_OK;
}

// Moves an end point of a lipstick or overlapping-bars line by `e` along the category direction, along
// its segment to the neighbour; only when both points are present and the segment is not level with the
// category direction.
void extendEnd(Point2D& end, Point2D neighbour, int32_t e, bool vertical) {
  if (isMissingPoint(end) || isMissingPoint(neighbour)) return;
  const int32_t da = vertical ? neighbour.x - end.x : neighbour.y - end.y;  // along the categories
  const int32_t dv = vertical ? neighbour.y - end.y : neighbour.x - end.x;  // along the values
  // Two points at the same category position have no slope to follow, and would divide by zero
  // below.
  if (da == 0) return;
  // The change in value over a distance `e` at the segment's slope, without its sign. In a
  // vertical chart, end (100, 50), neighbour (200, 90) and e = 10 give 40 / 100 * 10 = 4, and the
  // end moves to (90, 46), still on the same line.
  const int32_t d = std::abs(truncate32(double(dv) / da * e));
  int16_t& a = vertical ? end.x : end.y;
  int16_t& v = vertical ? end.y : end.x;
  const int32_t outward = da > 0 ? -e : e;  // away from the neighbour
  const int16_t nv = vertical ? neighbour.y : neighbour.x;
  a = clampCoord(a + outward);
  // The value also moves away from the neighbour's. When the two are equal, d is 0 and the branch
  // makes no difference.
  v = clampCoord(v > nv ? v + d : v - d);
}

// Cuts an end back to the plot's base edge when its extension crossed it.
void clipEnd(Point2D& end, Point2D original, Point2D neighbour, int16_t edge, bool vertical) {
  if (isMissingPoint(end) || isMissingPoint(neighbour)) return;
  const int32_t v = vertical ? end.y : end.x, nv = vertical ? neighbour.y : neighbour.x;
  // Goes on only when the edge lies strictly between the end and its neighbour; an end exactly on
  // the edge stays where it is.
  if (!((edge > v && edge < nv) || (edge < v && edge > nv))) return;
  const int32_t ov = vertical ? original.y : original.x, oa = vertical ? original.x : original.y;
  const int32_t na = vertical ? neighbour.x : neighbour.y;
  // Equal values would divide by zero in the next step.
  if (nv == ov) return;
  // Measures from the unextended end how far along the categories the line meets the edge. In a
  // vertical chart with the edge at -100, an original end (100, -95) and neighbour (200, -55), an
  // extension by 20 gives (80, -103). Then 100 / 40 * 5 = 12.5 is cut to 12, and the end becomes
  // (88, -100).
  const int32_t d = std::abs(truncate32(double(na - oa) / (nv - ov) * (ov - edge)));
  (vertical ? end.y : end.x) = edge;
  (vertical ? end.x : end.y) = clampCoord(oa > na ? oa + d : oa - d);
}

// Lengthens the first and last segments so that the line reaches across the bars at its ends, then
// clips both to the base edge. It changes the shared point list in place; EndLineSeries puts the
// ends back.
void adjustPairedEnds(Graph* g, DataAccessor& acc, AxisSpace* space, int32_t orientation, int series, int n) {
  // An end without a neighbour has no direction in which to be extended.
  if (n < 2) return;
  Point2D* p = pointsOf(space);
  const bool vertical = orientation == 1;
  const int32_t w = truncate32(space->spacing.barWidth);
  const bool lipstick = IsLipStickGraph(g) != 0;
  // Kept from before the extension, because clipEnd measures from the original ends.
  const Point2D first = p[0], last = p[n - 1];
  // Reports whether the first two visible series have a value at the group. The second is asked
  // only when it exists.
  auto probe = [&](int group, bool& a, bool& b) {
    a = hasValueAt(acc, 0, group);
    b = AccSeriesCount(acc) >= 2 && hasValueAt(acc, 1, group);
  };
  bool a = false, b = false;
  // Needs values at the end group and at the one beside it, since the pair gives the slope.
  if (hasValueAt(acc, series, 0) && hasValueAt(acc, series, 1)) {
    probe(0, a, b);
    // The first end moves by half a bar width: in a lipstick graph when either of the two series
    // has a value there, in an overlapping-bars graph only when the second has one.
    if (lipstick ? (a || b) : b) extendEnd(p[0], p[1], w / 2, vertical);
  }
  if (hasValueAt(acc, series, n - 1) && hasValueAt(acc, series, n - 2)) {
    probe(n - 1, a, b);
    // The last end differs in overlapping-bars graphs: a value in the first series extends it by
    // the full bar width, and one in the second alone by half. With a width of 21 that is 21 or,
    // by integer division, 10.
    const int32_t e = lipstick ? ((a || b) ? w / 2 : 0) : (a ? w : (b ? w / 2 : 0));
    if (e != 0) extendEnd(p[n - 1], p[n - 2], e, vertical);
  }
  // The probes above left the accessor on another series.
  AccSetCurSeries(acc, VisibleSeries(series));
  const int16_t edge = vertical ? space->plotBox.bottom : space->plotBox.left;
  clipEnd(p[0], first, p[1], edge, vertical);
  clipEnd(p[n - 1], last, p[n - 2], edge, vertical);
}

// Gathered once for each end procedure call, so that the line and its markers work from the same
// looks. The pointers refer to looks held elsewhere and are not owned; recolouring through them
// changes the series' own look.
struct LineSeriesLooks {
  uint16_t mode;
  LineInst* line;
  LineInst* border;
  uint16_t lineObject, markerObject;
  bool curved, steps;
};

// The line mode comes from the look record, smoothing and steps from the data record. The
// graph-wide smoothing option curves every series, whatever its own setting.
LineSeriesLooks looksOf(Graph* g, DataAccessor& acc, RiserInfo* info, AbsoluteSeries abs) {
  const DataSerDepLook& data = dataRecordOf(acc, abs);
  return {lookRecordOf(acc, abs).nSeriesLineMode,
          GetDataSerLine(g, static_cast<int16_t>(info->area.line.seriesCount), abs.id()),
          GetQDRBorder(g, abs.id(), kAllGroups),
          itemObject(*g, KX_OBJ_DATA_LINE),
          itemObject(*g, KX_OBJ_DATA_MARKER),
          data.smoothLine != 0 || g->riserOptions.smoothAll != 0,
          data.stepLine != 0};
}

// The markers-only mode fails this test and the line-only mode fails the next; a mode that is none
// of the three constants draws neither line nor markers.
bool drawsLine(uint16_t mode) { return mode == kSeriesLine || mode == kSeriesLineAndMarkers; }
bool drawsMarkers(uint16_t mode) { return mode == kSeriesMarkers || mode == kSeriesLineAndMarkers; }
// Accepts null as having no shadow. One nonzero offset is enough for a shadow.
bool hasShadowOffset(const AreaInst* a) { return a && (a->shadow.offsetX != 0 || a->shadow.offsetY != 0); }

Result drawLine(Graph* g, DrawEnv* env, const LineSeriesLooks& looks, std::span<Point2D> points, int16_t abs,
                int32_t orientation) {
  // Smoothing wins over steps when a series has both. The curve gets the whole list, missing
  // points included, whereas DrawSeriesPolyline splits it into runs.
  if (looks.curved)
    return BSplineFromPoints(g, env, static_cast<uint16_t>(points.size()), points.data(), looks.line,
                             static_cast<int16_t>(looks.lineObject), abs);
  return DrawSeriesPolyline(env, looks.line, points, looks.lineObject, abs, kAllGroups, &abs, sizeof abs,
                            looks.steps, orientation == 1);
}

// A marker of the shadow layer: the marker in its fill's shadow colour, where that shadow falls, casting none
// of its own. The series' own looks are recoloured for the call, so that its detection node records them.
Result drawShadowMarker(DrawEnv* env, Graph* g, DataAccessor& acc, uint16_t shape, AreaInst& fill,
                        const LineSeriesLooks& looks, const Box& box, int16_t series, int16_t group,
                        const int16_t* extra) {
  // Copied before the overrides below, which set the fill's own offsets to zero while the marker
  // is drawn.
  const DropShadowInst shadow = fill.shadow;
  // y grows upwards here, so a positive vertical offset is subtracted and moves the shadow down.
  const Box at{clampCoord(box.left + shadow.offsetX), clampCoord(box.top - shadow.offsetY),
               clampCoord(box.right + shadow.offsetX), clampCoord(box.bottom - shadow.offsetY)};
  // Each ScopedValue puts the old setting back when the function returns, on failure as well, so
  // the series' look is changed only during the DrawMarker call.
  const ScopedValue kind(fill.color.kind, uint16_t{0});
  const ScopedValue effect(fill.color.effect, static_cast<EffectBlock*>(nullptr));
  const ScopedValue red(fill.color.red, shadow.red), green(fill.color.green, shadow.green),
      blue(fill.color.blue, shadow.blue), opacity(fill.color.opacity, shadow.opacity);
  const ScopedValue offsetX(fill.shadow.offsetX, int16_t{0}), offsetY(fill.shadow.offsetY, int16_t{0});
  // Optional because a series may have no border; declared out here so that the recolouring lasts
  // until after the marker is drawn and does not end with the if block.
  std::optional<ScopedValue<uint16_t>> borderRed, borderGreen, borderBlue;
  if (looks.border) {
    borderRed.emplace(looks.border->color.red, shadow.red);
    borderGreen.emplace(looks.border->color.green, shadow.green);
    borderBlue.emplace(looks.border->color.blue, shadow.blue);
  }
  return DrawMarker(env, g, &acc, shape, &fill, looks.border, &at, looks.markerObject, series, group, extra,
                    sizeof *extra);
}

// The markers of a series, and in the main layer its labels at the first and last visible group.
Result drawMarkers(Graph* g, DrawEnv* env, DataAccessor& acc, const LineSeriesLooks& looks, AxisSpace* space,
                   int32_t orientation, AbsoluteSeries abs, int n, bool shadowLayer) {
  // The size is used as a half side: the box runs from -m to m around zero and is moved to each
  // point in the loop.
  const int16_t m = GetQDRMarkerSize(g, static_cast<uint16_t>(abs.value()), &acc);
  Box marker{static_cast<int16_t>(-m), m, m, static_cast<int16_t>(-m)};
  const MarginRecord none{};
  // Done once, before the box is moved, so that every marker of the series gets the same corrected
  // shape.
  ConstrainBoxAspect(&marker, &none, 1 / GetDeviceAspect(env));
  const Point2D* p = pointsOf(space);
  const int16_t extra = abs.id();
  // Positions go by visible group, looks by absolute group. With a single group, the first and the
  // last coincide and the label is offered once. Labels do not depend on the line mode, so a
  // series without markers has them too.
  for (const VisibleGroup group : upTo<VisibleGroup>(n)) {
    AbsoluteGroup a = AccGroupsCon2Abs(acc, group);
    // A Pareto chart takes the marker's look from the group named in the record found for this
    // position; without a record the absolute group stands.
    if (Is2DPareto(g->look.type.nGraphType))
      if (const ParetoRecord* r = g->work.pareto.records.find(a.value())) a = AbsoluteGroup(r->group);
    const Point2D at = p[group.value()];
    const bool present = !isMissingPoint(at);
    const Box box{clampCoord(at.x + marker.left), clampCoord(at.y + marker.top),
                  clampCoord(at.x + marker.right), clampCoord(at.y + marker.bottom)};
    if (drawsMarkers(looks.mode) && present && !hiddenBeyondThePlot(box, *space)) {
      AreaInst* fill = drawnItemFill(*g, abs.id(), a.id());
      const uint16_t shape = GetQDRShape(g, abs.id(), a.id());
      // The fill's own shadow is held back in the main layer, as the shadow layer draws it as a
      // marker of its own.
      if (!shadowLayer) {
        const WithoutOwnShadow unshadowed(fill);
        KX_TRY(DrawMarker(env, g, &acc, shape, fill, looks.border, &box, looks.markerObject, abs.id(), a.id(),
                          &extra, sizeof extra));
      } else if (hasShadowOffset(fill)) {
        KX_TRY(drawShadowMarker(env, g, acc, shape, *fill, looks, box, abs.id(), a.id(), &extra));
      }
    }
    // No series label is offered at a missing point.
    if (!shadowLayer && present && (group.value() == 0 || group.value() == n - 1))
      DoSeriesLabelsOnChart(g, env, &acc, static_cast<uint32_t>(orientation), box.left, box.right, box.top,
                            box.bottom, box.left, box.right, box.top, box.bottom,
                            static_cast<uint16_t>(abs.id()), static_cast<uint16_t>(group.value()),
                            static_cast<uint16_t>(group.value()));
  }
  return E00_OK;
}

}  // namespace

Result BeginLinePass(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation,
                     uint16_t seriesCount, int16_t groups) {
  return beginLines(g, space, info, orientation, seriesCount, groups, false);
}
Result BeginLineShadowPass(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation,
                           uint16_t seriesCount, int16_t groups) {
  return beginLines(g, space, info, orientation, seriesCount, groups, true);
}
// Leaves the category coordinates unset, as barLineRiser computes them along with each present
// value.
Result BeginBarLinePass(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t, uint16_t seriesCount,
                        int16_t) {
  setOrigin(*g, space, false);
  startCounts(info, seriesCount, false);
  return E00_OK;
}
Result BeginBarLineShadowPass(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t,
                              uint16_t seriesCount, int16_t) {
  setOrigin(*g, space, true);
  startCounts(info, seriesCount, true);
  return E00_OK;
}

// Has the same body as LineRiserVert: the direction comes from the `orientation` argument, not
// from which of the two is called.
Result LineRiserHorz(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                     int16_t group) {
  return pairedGraph(g) ? barLineRiser(g, info, space, orientation, group)
                        : lineRiser(info, space, orientation, group);
}
Result LineRiserVert(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                     int16_t group) {
  return pairedGraph(g) ? barLineRiser(g, info, space, orientation, group)
                        : lineRiser(info, space, orientation, group);
}
Result BarLineRiserHorz(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                        int16_t group) {
  return barLineRiser(g, info, space, orientation, group);
}
Result BarLineRiserVert(Graph* g, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                        int16_t group) {
  return barLineRiser(g, info, space, orientation, group);
}

// Expects the riser procedure to have run for the series' groups, and at least one group, as the
// first and last points are read at once. The line is drawn with adjusted ends, the markers with
// the original ones.
Result EndLineSeries(Graph* g, DrawEnv* env, RiserInfo* info, DataAccessor* accessor, AxisSpace* space,
                     int32_t orientation, int16_t series, int16_t groups, int16_t) {
  DataAccessor& acc = *accessor;
  const int n = groups;
  Point2D* p = pointsOf(space);
  const Point2D first = p[0], last = p[n - 1];
  const AbsoluteSeries abs = AccSeriesCon2Abs(acc, VisibleSeries(series));
  const LineSeriesLooks looks = looksOf(g, acc, info, abs);
  Result r = E00_OK;
  {
    // The adjusted ends serve this drawing only.
    const ScopeExit restore([&] {
      p[0] = first;
      p[n - 1] = last;
    });
    if (pairedGraph(g)) adjustPairedEnds(g, acc, space, orientation, series, n);
    const int count = info->area.line.itemCount;
    if (drawsLine(looks.mode) && count > 0)
      r = drawLine(g, env, looks, {p, static_cast<size_t>(count)}, abs.id(), orientation);
    // The riser procedure counts up from here for the next series. Resetting before `r` is tested
    // keeps a failed drawing from leaving a stale count behind.
    info->area.line.itemCount = 0;
    info->area.line.runStart = 0;
    if (r != E00_OK) return r;
  }
  // Outside the block above, so the ends are already restored and the markers sit on the data
  // points.
  return drawMarkers(g, env, acc, looks, space, orientation, abs, n, info->area.line.passFlag != 0);
}

Result EndLineShadowSeries(Graph* g, DrawEnv* env, RiserInfo* info, DataAccessor* accessor, AxisSpace* space,
                           int32_t orientation, int16_t series, int16_t groups, int16_t) {
  DataAccessor& acc = *accessor;
  const AbsoluteSeries abs = AccSeriesCon2Abs(acc, VisibleSeries(series));
  const LineSeriesLooks looks = looksOf(g, acc, info, abs);
  // The line's shadow comes from the fill for the whole series; drawMarkers looks up a fill for
  // each group.
  AreaInst* color = drawnItemFill(*g, abs.id(), kAllGroups);
  const int count = info->area.line.itemCount;
  info->area.line.itemCount = 0;
  info->area.line.runStart = 0;
  if (count > 0 && drawsLine(looks.mode) && hasShadowOffset(color) && looks.line) {
    // The series' own line look, in the shadow's colour for this drawing, so that its detection node
    // records the series' look.
    LineInst& line = *looks.line;
    const ScopedValue red(line.color.red, color->shadow.red), green(line.color.green, color->shadow.green),
        blue(line.color.blue, color->shadow.blue), opacity(line.color.opacity, color->shadow.opacity);
    // A copy is moved and not the working list, because drawMarkers still needs the unmoved points
    // and adds each marker's own offset.
    Vector<Point2D> moved;
    try {
      moved.assign(pointsOf(space), pointsOf(space) + count);
    } catch (const std::bad_alloc&) {
      return E00_MEM_ERROR;
    }
    // Missing points are left as they are: moving one would destroy its mark and join the runs on
    // either side. This offset comes on top of the one setOrigin put into the points.
    for (Point2D& q : moved)
      if (!isMissingPoint(q))
        q = {clampCoord(q.x + color->shadow.offsetX), clampCoord(q.y - color->shadow.offsetY)};
    KX_TRY(drawLine(g, env, looks, moved, abs.id(), orientation));
  }
  // Runs even when the line cast no shadow, since a series may show markers only or have shadows
  // on single groups.
  return drawMarkers(g, env, acc, looks, space, orientation, abs, groups, true);
}

Result DrawSeriesPolyline(DrawEnv* env, const LineInst* line, std::span<const Point2D> points,
                          uint16_t object, int16_t series, int16_t group, const void* extra,
                          uint16_t extraSize, bool steps, bool categoriesAlongX) {
  // A complete list goes through in one call, without the run length test below.
  if (allPointsPresent(points))
    return DrawPolylineOrSteps(env, line, points, object, series, group, extra, extraSize, steps,
                               categoriesAlongX);
  return forEachPointRun(points, [&](PointRun run) -> Result {
    // A lone point between gaps makes no line. With points 2 and 4 of 0 to 7 missing, the runs are
    // 0 to 1, 3, and 5 to 7; the middle one is skipped.
    if (run.count < 2) return E00_OK;
    return DrawPolylineOrSteps(env, line, points.subspan(run.first, run.count), object, series, group, extra,
                               extraSize, steps, categoriesAlongX);
  });
}

Result DrawPolylineOrSteps(DrawEnv* env, const LineInst* line, std::span<const Point2D> run, uint16_t object,
                           int16_t series, int16_t group, const void* extra, uint16_t extraSize, bool steps,
                           bool categoriesAlongX) {
  if (!steps)
    return DrawPolyline(env, nullptr, line, nullptr, static_cast<int16_t>(run.size()), run.data(), object,
                        series, group, extra, extraSize);
  // A staircase needs a step between two points, so a shorter run succeeds with nothing drawn.
  if (run.size() < 2) return E00_OK;
  try {
    Vector<Point2D> stairs(staircaseCapacity(run.size()));
    // The count of points written is what gets drawn, not the capacity reserved for them.
    const size_t count = buildStaircase(run, categoriesAlongX, stairs.data());
    return DrawPolyline(env, nullptr, line, nullptr, static_cast<int16_t>(count), stairs.data(), object,
                        series, group, extra, extraSize);
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
}

}  // namespace kx
