// The runs of the stock chart's close lines and areas, and its extra panes: one further value of every item
// in a band of the frame of its own, drawn in one of six styles.
#include <algorithm>

#include "charts/category/point_runs.h"
#include "charts/special/stock.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Control starts in drawExtraPanes, which fills one point list per drawn pane for each series in
// turn, with kMissingCoord where nothing is to be drawn. DrawStockPane then works out the pane's
// base and item width and picks the route: lines and areas go through drawPointRuns, the other
// styles item by item through drawPaneShapes. Areas need two spare points behind the last one, so
// each list is two longer than the group count. The looks are pointers into the graph, and changes
// made to them while drawing last only for a scope.
constexpr uint16_t kPaneObjects[kExtraPanes] = {KX_OBJ_STOCK_PANE2, KX_OBJ_STOCK_PANE3, KX_OBJ_STOCK_PANE4};

// The looks of a pane's object: pane 2 fills with the marker area look.
struct PaneLooks {
  AreaInst* fill;
  LineInst* line;
};
PaneLooks paneLooks(Graph& graph, uint16_t object) {
  if (object == KX_OBJ_STOCK_PANE2) return {&graph.qualityInfo.arOutline, &graph.extraLooks[0].line};
  if (object == KX_OBJ_STOCK_PANE3) return {&graph.extraLooks[1].area, &graph.extraLooks[1].line};
  // Any object other than panes 2 and 3 ends here, not just pane 4.
  return {&graph.extraLooks[2].area, &graph.extraLooks[2].line};
}

Result drawArea(DrawEnv* env, std::span<Point16> all, const PointRun& run, RunStyle style, int16_t base,
                const RunLooks& looks) {
  // The outline closes down to the base behind the run, over two points that are put back afterwards.
  Point16* closing = all.data() + run.first + run.count;
  const Point16 saved[2] = {closing[0], closing[1]};
  // A run over points 2 to 4 borrows 5 and 6, and 6 may already belong to the next run. The guard
  // puts them back on an early error return too, and only after the drop loop has read them.
  const ScopeExit restore([&] { closing[0] = saved[0], closing[1] = saved[1]; });
  const Point16 first = all[run.first], last = all[run.first + run.count - 1];
  closing[0] = {last.x, base};
  closing[1] = {first.x, base};
  const int16_t closed = static_cast<int16_t>(run.count + 2);
  {
    // Filled without outline.
    std::optional<ScopedValue<uint16_t>> noOutline;
    // The colour comes back at the end of this block, so the polyline below strokes just the run
    // itself and not the sides and base of the closed shape.
    if (looks.line) noOutline.emplace(looks.line->color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
    KX_TRY(DrawPolygon(env, looks.fill, looks.line, nullptr, closed, all.data() + run.first, looks.object,
                       looks.series, kNoItem, &looks.series, sizeof looks.series, 1));
  }
  KX_TRY(DrawPolyline(env, nullptr, looks.line, nullptr, static_cast<int16_t>(run.count),
                      all.data() + run.first, KX_OBJ_NONE, looks.series, kNoItem, nullptr, 0));
  if (style != RunStyle::areaWithDrops || !looks.line) return E00_OK;
  LineInst& line = *looks.line;
  // The line look is the graph's own and serves later runs as well, so the width and the black
  // colour must be undone on leaving.
  const ScopedValue width(line.width, uint16_t{1});
  std::optional<ScopedValue<uint16_t>> red, green, blue;
  if (looks.blackDrops)
    red.emplace(line.color.red, 0), green.emplace(line.color.green, 0), blue.emplace(line.color.blue, 0);
  for (int i = 0; i < closed; ++i) {
    const Point16 p = all[run.first + i];
    KX_TRY(DrawLine(env, &line, p.x, p.y, p.x, base, KX_OBJ_NONE, kNoItem, kNoItem, nullptr, 0));
  }
  return E00_OK;
}

void drawPaneShapes(DrawEnv* env, Graph& graph, StockPaneStyle style, int16_t itemWidth, int16_t base,
                    std::span<const Point16> points, uint16_t object, int16_t series,
                    const PaneLooks& looks) {
  for (size_t i = 0; i < points.size(); ++i) {
    const Point16 p = points[i];
    if (p.y == kMissingCoord) continue;
    const auto group = static_cast<int16_t>(i);
    switch (style) {
      case StockPaneStyle::dropLines:
        DrawLine(env, looks.line, p.x, p.y, p.x, base, object, series, group, nullptr, 0);
        break;
      case StockPaneStyle::bars: {
        // An item width of 900 gives 450 to each side of the point.
        const int16_t w = static_cast<int16_t>(itemWidth / 2);
        DrawRect(env, looks.fill, looks.line, saturate<int16_t>(p.x - w), p.y, saturate<int16_t>(p.x + w),
                 base, object, series, group, &series, sizeof series);
        break;
      }
      case StockPaneStyle::markers: {
        // The square is built in device units, so the marker is as wide as it is high whatever the
        // picture's proportions.
        const Box box = deviceSquare(env, p.x, p.y, static_cast<int16_t>(itemWidth / 2));
        DrawMarker(env, &graph, nullptr, GetQDRShape(&graph, series, group), looks.fill, looks.line, &box,
                   object, series, group, &series, sizeof series);
        break;
      }
      // A style number outside the known ones also lands here and draws nothing.
      default: break;
    }
  }
}

}  // namespace

Result drawPointRuns(DrawEnv* env, std::span<Point16> points, size_t count, RunStyle style, int16_t base,
                     const RunLooks& looks) {
  // Only the first `count` points are searched for runs, but drawArea gets the whole span, as a
  // run that ends at the last point closes over the two behind it. For areas the span must
  // therefore hold at least count + 2 points.
  return forEachPointRun(points.first(count), [&](const PointRun& run) -> Result {
    if (style == RunStyle::line)
      return DrawPolyline(env, nullptr, looks.line, nullptr, static_cast<int16_t>(run.count),
                          points.data() + run.first, looks.object, looks.series, kNoItem, nullptr, 0);
    // A single point spans no area.
    if (run.count < 2) return E00_OK;
    return drawArea(env, points, run, style, base, looks);
  });
}

KxResult DrawStockPane(DrawEnv* env, Graph& graph, uint16_t style, AxisSpace& space, const Box& box,
                       uint16_t words, std::span<Point16> points, uint16_t object, int16_t series) {
  // `words` counts two per point: 20 words and a list of 12 points give 10. The last two points
  // are kept back for closing an area, and a count of 0 must leave before the division below.
  const size_t count = std::min<size_t>(words / 2, points.size() >= 2 ? points.size() - 2 : 0);
  if (count == 0) return E00_OK;
  const double slot = double(int32_t{box.right} - box.left) / double(count);
  const double factor = 1 - graph.look.risers.groupGapPercent / 100.0;
  const auto pane = static_cast<StockPaneStyle>(style);
  // A box 12000 wide with 10 items has slots of 1200, and a gap of 25 percent leaves items 900
  // wide.
  const int16_t itemWidth = pane == StockPaneStyle::dropLines ? int16_t{1} : truncate16(slot * factor);
  int16_t base = 0;
  GetBaseLoc(&space, &base);
  // The base location is relative to the pane, so the pane's bottom is added.
  base = saturate<int16_t>(int32_t{base} + box.bottom);
  const PaneLooks looks = paneLooks(graph, object);
  const RunLooks runLooks{looks.fill, looks.line, object, series, true};
  switch (pane) {
    case StockPaneStyle::line: drawPointRuns(env, points, count, RunStyle::line, base, runLooks); break;
    case StockPaneStyle::area: drawPointRuns(env, points, count, RunStyle::area, base, runLooks); break;
    case StockPaneStyle::areaWithDrops:
      drawPointRuns(env, points, count, RunStyle::areaWithDrops, base, runLooks);
      break;
    default: drawPaneShapes(env, graph, pane, itemWidth, base, points.first(count), object, series, looks);
  }
  return E00_OK;
}

void drawExtraPanes(DrawEnv* env, Graph& graph, DataAccessor& accessor, std::span<ExtraPane> panes,
                    int16_t frameLeft) {
  const int groups = AccGroupsCount(accessor);
  // This also returns for an empty span, which the use of panes[0] below relies on.
  if (std::none_of(panes.begin(), panes.end(), [](const ExtraPane& p) { return p.drawn; })) return;
  Vector<Point16> lists[kExtraPanes];
  for (size_t p = 0; p < panes.size() && p < kExtraPanes; ++p)
    if (panes[p].drawn) lists[p].assign(static_cast<size_t>(groups) + 2, Point16{0, kMissingCoord});
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(accessor))) {
    for (const VisibleGroup gi : upTo<VisibleGroup>(groups)) {
      if (AccSetCurNode(accessor, s, gi) != E00_OK) continue;
      int16_t x = 0;
      // All panes take x from the first pane's spacing, drawn or not, so their items line up.
      NumWhereOrd(&panes[0].space.spacing, s.id(), gi.id(), &x);
      x = saturate<int16_t>(int32_t{x} + frameLeft);
      for (size_t p = 0; p < panes.size() && p < kExtraPanes; ++p) {
        if (!panes[p].drawn) continue;
        const auto placed =
            placeStockValue(accessor, panes[p].space, static_cast<uint16_t>(kFirstPaneValue + p));
        // A value off the scale leaves a gap, except where the scale's mode keeps it, cut at the
        // pane's edge by placeOnPane.
        const bool shown = placed && placed->onScale;
        lists[p][static_cast<size_t>(gi.value())] = {x, shown ? placed->y : kMissingCoord};
      }
    }
    const int16_t series = AccSeriesCon2Abs(accessor, s).id();
    for (size_t p = 0; p < panes.size() && p < kExtraPanes; ++p) {
      if (!panes[p].drawn) continue;
      DrawStockPane(env, graph, panes[p].style, panes[p].space, panes[p].box,
                    static_cast<uint16_t>(2 * groups), lists[p], kPaneObjects[p], series);
      // Groups whose node cannot be set are skipped above, and would otherwise show this series'
      // points in the next one.
      std::fill(lists[p].begin(), lists[p].end(), Point16{0, kMissingCoord});
    }
  }
}

}  // namespace kx
