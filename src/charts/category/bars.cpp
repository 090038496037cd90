// Flat bars: the begin and slot procedures set each riser's extent across its slot, the riser procedures
// its value end, and the end-series procedure draws the series from the boxes in the space's working array.
#include <algorithm>
#include <cmath>
#include <optional>

#include "axes/along_across.h"
#include "axes/category_placement.h"
#include "charts/category/category_series.h"
#include "charts/category/flat_risers.h"
#include "charts/category/shared_passes.h"
#include "draw/env.h"
#include "graph/detection/det_list.h"
#include "kxsdk/attributes.h"
#include "kxsdk/detection.h"
#include "kxsdk/drawing.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/markers.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The riser working words of the bar procedures.
enum BarWord { kFarIndex = 0, kFlipSum = 1, kBaseSum = 2 };

// A box as its four words: left, top, right, bottom.
int16_t* boxWords(AxisSpace* space, int group) {
  return static_cast<int16_t*>(space->pSerQDR) + ptrdiff_t{4} * group;
}
Box boxOf(AxisSpace* space, int group) {
  const int16_t* w = boxWords(space, group);
  return {w[0], w[1], w[2], w[3]};
}
int farIndex(const AxisSpace& s) { return s.riserWork[kFarIndex]; }
int baseIndex(const AxisSpace& s) { return s.riserWork[kBaseSum] - s.riserWork[kFarIndex]; }
void flipFarIndex(AxisSpace* s) {
  s->riserWork[kFarIndex] = static_cast<int16_t>(s->riserWork[kFlipSum] - s->riserWork[kFarIndex]);
}

uint16_t barObject(const Graph& g) { return itemObject(g, KX_OBJ_BAR); }

// The bevelled boxes among the marker shapes, which bars take from the marker routine.
bool isBevelledShape(uint16_t shape) { return shape == 40 || shape == 41 || shape == 53 || shape == 54; }

using PlaceBar = void (*)(const OrdSpacingRecord*, int16_t, int16_t, int16_t, double*, double*);

void setSlotEdges(AxisSpace* space, int32_t orientation, int16_t slot, int16_t groups, PlaceBar place) {
  const int16_t origin = categoryOrigin(*space, orientation);
  for (int g = 0; g < groups; ++g) {
    double lo = 0, hi = 0;
    place(&space->spacing, slot, static_cast<int16_t>(g), static_cast<int16_t>(space->dualStack), &lo, &hi);
    int16_t* w = boxWords(space, g);
    const int16_t low = clampCoord(origin + truncate32(lo)), high = clampCoord(origin + truncate32(hi));
    if (orientation == 1) {
      w[0] = low;
      w[2] = high;
    } else {
      w[3] = low;
      w[1] = high;
    }
  }
}

// The slot edges that a series of the record takes before it is drawn.
void slotEdgesForSeries(Graph& g, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t series,
                        int16_t groups, int16_t ordinal) {
  if (IsOverlappingBarsGraph(&g))
    SetOverlappingBarSlotEdges(info, space, orientation, series, groups);
  else if (space->riserLayout == KX_LAYOUT_SIDE_BY_SIDE)
    SetBarSlotEdges(info, space, orientation, ordinal, groups);
}

// Whether the bar of the group stands on the scale (see RiserInfo::shown).
bool barShown(const RiserInfo* info, int group) {
  return !info || group < 0 || size_t(group) >= info->shown.size() || info->shown[size_t(group)] != 0;
}

// A series as the bar end procedures take it: its absolute index and, unless its exclusion word leaves it
// out, its slots. Its far index flips when it ends, drawn or not.
class BarSeriesScope {
 public:
  BarSeriesScope(Graph& g, RiserInfo* info, DataAccessor& acc, AxisSpace* space, int32_t orientation,
                 int16_t series, int16_t groups, int16_t ordinal, bool honourExclusion)
      : space_(space),
        abs(AccSeriesCon2Abs(acc, VisibleSeries(series))),
        excluded(honourExclusion && dataRecordOf(acc, abs).slice.bHideSlice != 0) {
    if (!excluded) slotEdgesForSeries(g, info, space, orientation, series, groups, ordinal);
  }
  BarSeriesScope(const BarSeriesScope&) = delete;
  BarSeriesScope& operator=(const BarSeriesScope&) = delete;
  ~BarSeriesScope() { flipFarIndex(space_); }

 private:
  AxisSpace* space_;

 public:
  const AbsoluteSeries abs;
  const bool excluded;
};

Result setRiser(RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t group, bool both) {
  int16_t* w = boxWords(space, group);
  const int32_t origin = valueOrigin(*space, orientation);
  if (group >= 0) {
    if (info->shown.size() <= size_t(group)) info->shown.resize(size_t(group) + 1, 1);
    info->shown[size_t(group)] = info->present || !space->beyondScale ? 1 : 0;
  }
  // A bar that reaches past the plot (an off-scale mode that draws a value where it falls) is cut at its
  // edge, as drawn and as hit.
  const auto withinPlot = [&](int16_t at) {
    return std::clamp<int32_t>(at, 0, std::max<int16_t>(space->valueLength, 0));
  };
  if (info->present) {
    w[farIndex(*space)] = clampCoord(withinPlot(info->location[0]) + origin);
    if (both) w[baseIndex(*space)] = clampCoord(withinPlot(info->location[1]) + origin);
  } else {
    w[farIndex(*space)] = w[baseIndex(*space)];  // a riser of zero length at its base
  }
  return E00_OK;
}

// Whether a lipstick or overlapping-bars graph leaves this series' bar out of the group. Series 1 reads
// as missing while only one series is shown.
bool pairSkips(Graph& g, DataAccessor& acc, int16_t series, VisibleGroup group) {
  const bool lipstick = IsLipStickGraph(&g) != 0;
  if (!lipstick && !IsOverlappingBarsGraph(&g)) return false;
  bool has[2] = {};
  for (int s = 0; s < 2 && s < AccSeriesCount(acc); ++s) {
    AccSetCurNode(acc, VisibleSeries(s), group);
    double v = 0;
    has[s] = AccQDItemAsReal(acc, &v, 0) == E00_OK;
  }
  AccSetCurNode(acc, VisibleSeries(series), group);
  return (series == 0 && !has[0]) || (series == 1 && !has[1]) || (lipstick && series == 1 && has[0]);
}

int16_t paretoGroup(const Graph& g, AbsoluteGroup group) {
  if (!Is2DPareto(g.look.type.nGraphType)) return group.id();
  const ParetoRecord* r = g.work.pareto.records.find(group.value());
  return r ? static_cast<int16_t>(r->group) : group.id();
}

// What drawBarShape draws: a whole bar, or one segment of a segmented bar.
enum class BarPiece { whole, segment };

// A bar or one segment of it, as a rectangle or as the item's marker shape, without its fill's own shadow.
// A whole bar takes the marker shape when bars are drawn as markers, or for a shape other than 0 and 1
// with the alternate-object flag, and exchanges its ids in a pie-bar; a segment is a rectangle unless its
// shape is a bevelled one.
Result drawBarShape(DrawEnv* env, Graph& g, DataAccessor* acc, uint16_t shape, AreaInst* fill,
                    LineInst* border, const Box& box, uint16_t object, int16_t series, int16_t group,
                    const uint16_t* extra, BarPiece piece) {
  const WithoutOwnShadow unshadowed(fill);
  const bool whole = piece == BarPiece::whole;
  const bool asMarker =
      isBevelledShape(shape) ||
      (whole && (g.riserOptions.bSeriesOutline || !(shape == 0 || shape == 1 || !GetAlt3DObjectFlag(&g))));
  if (asMarker)
    return DrawMarker(env, &g, acc, shape, fill, border, &box, object, series, group, extra, sizeof *extra);
  if (whole && g.look.pie.bPieBarMode) std::swap(series, group);
  return DrawRect(env, fill, border, box.left, box.top, box.right, box.bottom, object, series, group, extra,
                  sizeof *extra);
}

// Records where the pie-bar's connectors meet the bar.
void recordPieBarConnector(Graph& g, int16_t series, const Box& box) {
  if (!g.look.pie.bPieBarMode) return;
  Rect& c = g.look.pie.rcPieBar;
  if (series == 0) {
    c.left = c.right = box.left;
    c.bottom = box.bottom;
  }
  c.top = box.top;
}

// The part of an ordered box (top above bottom) that lies in another.
Box within(const Box& piece, const Box& bar) {
  return {std::max(piece.left, bar.left), std::min(piece.top, bar.top), std::min(piece.right, bar.right),
          std::max(piece.bottom, bar.bottom)};
}

bool emptyBox(const Box& b) { return b.left == b.right && b.top == b.bottom; }

Box orderedBox(AxisSpace* space, int group) {
  Box b = boxOf(space, group);
  OrderCorners(&b.left, &b.top, &b.right, &b.bottom);
  return b;
}

// The whole riser at once when the segment unit is no usable length.
constexpr double kMinimumSegment = 1;

// The length of one bar segment along the value direction, in virtual units: the given segment value or
// the axis' major step; 0 when that is no usable length, and bars are drawn whole.
double segmentUnit(const Graph& g, const AxisSpace& space) {
  const AxisRecord& axis = *space.valueAxis;
  const double u = g.riserOptions.useSegmentValue && g.riserOptions.segmentValue != 0
                       ? g.riserOptions.segmentValue
                       : axis.fMajorStep;
  const double unit = std::abs(space.valueLength * u / (axis.fScaleMax - axis.fScaleMin));
  return std::isfinite(unit) && unit >= kMinimumSegment ? unit : 0;
}

// A bar as a column of segments of `unit`, from its base towards its value end whichever way it grows, the
// last one clipped to the bar. draw(piece) draws one segment.
template <class Draw>
Result drawSegments(DrawEnv* env, const Box& box, int32_t base, int32_t end, double unit, int32_t orientation,
                    Draw&& draw) {
  const double pieces = std::abs(end - base) / unit;
  const int count = static_cast<int>(pieces) + (pieces - std::floor(pieces) > 1e-14 ? 1 : 0);
  const double step = end >= base ? unit : -unit;
  const AlongAcross map = AlongAcross::of(orientation);  // along: the value direction
  Rect clip{box.left, box.top, box.right, box.bottom};
  // The clip that stood before (the plot's, where the series is cut there) is back after the bar.
  const std::optional<Rect> before = env->clip;
  SetClipRect(env, &clip);
  const ScopeExit unclip([&] { SetClipRect(env, before ? &*before : nullptr); });
  for (int k = 0; k < count; ++k) {
    int32_t a = base + truncate32(k * step), b = base + truncate32((k + 1) * step);
    if (a > b) std::swap(a, b);
    KX_TRY(draw(map.box(clampCoord(a), clampCoord(b), map.acrossLow(box), map.acrossHigh(box))));
  }
  return E00_OK;
}

}  // namespace

void SetBarSlotEdges(RiserInfo*, AxisSpace* space, int32_t orientation, int16_t slot, int16_t groups) {
  setSlotEdges(space, orientation, slot, groups, NumWhereOrdBar);
}
void SetOverlappingBarSlotEdges(RiserInfo*, AxisSpace* space, int32_t orientation, int16_t slot,
                                int16_t groups) {
  setSlotEdges(space, orientation, slot, groups, NumWhereOrdBarOverlappingBar);
}

Result BeginBarRisers(Graph* graph, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation,
                      uint16_t, int16_t groups) {
  int16_t base = 0;
  GetBaseLoc(space, &base);
  const int16_t at = clampCoord(base + valueOrigin(*space, orientation));
  const bool vertical = orientation == 1;
  space->riserWork[kFarIndex] = vertical ? 1 : 2;
  space->riserWork[kBaseSum] = vertical ? 4 : 2;
  space->riserWork[kFlipSum] = isStackedLayout(space->riserLayout)
                                   ? space->riserWork[kBaseSum]
                                   : static_cast<int16_t>(2 * farIndex(*space));
  for (int g = 0; g < groups; ++g) boxWords(space, g)[baseIndex(*space)] = at;
  NumWhereOrdBar(&space->spacing, 0, 0, static_cast<int16_t>(space->dualStack), &info->area.bar.slotLow,
                 &info->area.bar.slotHigh);
  if (space->riserLayout != KX_LAYOUT_SIDE_BY_SIDE && !IsOverlappingBarsGraph(graph))
    SetBarSlotEdges(info, space, orientation, 0, groups);
  graph->look.nHighlightCursor = 0;
  return E00_OK;
}

Result SetBarRiserHorz(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                       int16_t group) {
  return setRiser(info, space, orientation, group, false);
}
Result SetBarRiserVert(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                       int16_t group) {
  return setRiser(info, space, orientation, group, false);
}
Result SetBarRiserBothHorz(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                           int16_t group) {
  return setRiser(info, space, orientation, group, true);
}
Result SetBarRiserBothVert(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t orientation, int16_t,
                           int16_t group) {
  return setRiser(info, space, orientation, group, true);
}

Result DrawBarSeries(Graph* graph, DrawEnv* env, RiserInfo* info, DataAccessor* accessor, AxisSpace* space,
                     int32_t orientation, int16_t series, int16_t groups, int16_t ordinal) {
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const BarSeriesScope bars(g, info, acc, space, orientation, series, groups, ordinal, false);
  const AbsoluteSeries abs = bars.abs;
  const uint16_t object = barObject(g);
  const uint16_t extra = static_cast<uint16_t>(abs.id());
  for (const VisibleGroup group : upTo<VisibleGroup>(groups)) {
    if (g.riserOptions.bSeriesOutline) AccSetCurGroups(acc, group);
    const AbsoluteGroup absGroup = AccGroupsCon2Abs(acc, group);
    const uint16_t shape = GetQDRShape(graph, abs.id(), absGroup.id());
    AreaInst* fill = g.look.pie.bPieBarMode
                         ? drawnItemFill(g, static_cast<int16_t>(abs.id() + g.look.pie.nPieBarSeries),
                                         static_cast<int16_t>(group.id() + g.look.pie.nPieBarSeries))
                         : drawnItemFill(g, abs.id(), absGroup.id());
    if (pairSkips(g, acc, series, group)) continue;
    const Box box = orderedBox(space, group.value());
    if (!emptyBox(box) && barShown(info, group.value())) {
      recordPieBarConnector(g, series, box);
      KX_TRY(drawBarShape(env, g, accessor, shape, fill, GetQDRBorder(graph, abs.id(), absGroup.id()), box,
                          object, abs.id(), paretoGroup(g, absGroup), &extra, BarPiece::whole));
    }
    if (group.value() == 0 || group.value() == groups - 1)
      DoSeriesLabelsOnChart(graph, env, accessor, static_cast<uint32_t>(orientation), box.left, box.right,
                            box.top, box.bottom, box.left, box.right, box.top, box.bottom,
                            static_cast<uint16_t>(abs.id()), static_cast<uint16_t>(group.value()),
                            static_cast<uint16_t>(group.value()));
  }
  return E00_OK;
}

Result DrawBarSeriesShadow(Graph* graph, DrawEnv* env, RiserInfo* info, DataAccessor* accessor,
                           AxisSpace* space, int32_t orientation, int16_t series, int16_t groups,
                           int16_t ordinal) {
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const BarSeriesScope bars(g, info, acc, space, orientation, series, groups, ordinal, true);
  if (bars.excluded) return E00_OK;
  for (const VisibleGroup group : upTo<VisibleGroup>(groups)) {
    AreaInst* fill = drawnItemFill(g, bars.abs.id(), AccGroupsCon2Abs(acc, group).id());
    if (!fill || !barShown(info, group.value())) continue;
    const Box box = orderedBox(space, group.value());
    Rect device{box.left, box.top, box.right, box.bottom};
    vdRect(env, &device);
    KX_TRY(DrawRectDeviceShadow(env, &fill->shadow, saturate<int16_t>(device.left),
                                saturate<int16_t>(device.top), saturate<int16_t>(device.right),
                                saturate<int16_t>(device.bottom)));
  }
  return E00_OK;
}

Result DrawSegmentedBarSeries(Graph* graph, DrawEnv* env, RiserInfo* info, DataAccessor* accessor,
                              AxisSpace* space, int32_t orientation, int16_t series, int16_t groups,
                              int16_t ordinal) {
  Graph& g = *graph;
  DataAccessor& acc = *accessor;
  const BarSeriesScope bars(g, info, acc, space, orientation, series, groups, ordinal, true);
  if (bars.excluded) return E00_OK;
  const AbsoluteSeries abs = bars.abs;
  const uint16_t object = barObject(g);
  const uint16_t extra = static_cast<uint16_t>(abs.id());
  const double unit = segmentUnit(g, *space);
  for (const VisibleGroup group : upTo<VisibleGroup>(groups)) {
    const AbsoluteGroup absGroup = AccGroupsCon2Abs(acc, group);
    const uint16_t shape = GetQDRShape(graph, abs.id(), absGroup.id());
    AreaInst* fill = drawnItemFill(g, abs.id(), absGroup.id());
    LineInst* border = GetQDRBorder(graph, abs.id(), absGroup.id());
    const int16_t* w = boxWords(space, group.value());
    const Box box = orderedBox(space, group.value());
    if (box.left == box.right || box.top == box.bottom || !barShown(info, group.value())) continue;
    // A rectangle ends where the bar ends, for the devices that cannot clip; a bevelled piece is cut by
    // the clip.
    auto draw = [&](const Box& piece) {
      return drawBarShape(env, g, accessor, shape, fill, border,
                          isBevelledShape(shape) ? piece : within(piece, box), object, abs.id(),
                          absGroup.id(), &extra, BarPiece::segment);
    };
    KX_TRY(unit == 0
               ? draw(box)
               : drawSegments(env, box, w[baseIndex(*space)], w[farIndex(*space)], unit, orientation, draw));
  }
  return E00_OK;
}

}  // namespace kx

KxResult SFX_PadRect(Rect* rect, const DetNodeRef* ref) {
  if (!rect || !ref) return E00_OK;
  const DetNode* node = LockDetNodeRef(ref);
  if (!node) return E00_OK;
  // Of each effect layer: 16-bit words 5 and 6, its x and y offsets.
  int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
  auto widen = [&](const EffectBlock* block) {
    if (!block) return;
    for (const EffectEntry& entry : block->entries) {
      const auto x = static_cast<int16_t>(entry.storedLayerWords[0]);
      const auto y = static_cast<int16_t>(entry.storedLayerWords[1]);
      minX = std::min<int32_t>(minX, x), maxX = std::max<int32_t>(maxX, x);
      minY = std::min<int32_t>(minY, y), maxY = std::max<int32_t>(maxY, y);
    }
  };
  // Only the looks still the graph's own: one named by the node may have been freed since.
  const kx::NodeLooks looks = kx::liveLooksOf(*ref->list, *node);
  if (looks.area) widen(looks.area->color.effect);
  if (looks.line) widen(looks.line->color.effect);
  if (looks.font) widen(looks.font->color.effect);
  rect->left += minX;
  rect->right += maxX;
  rect->top -= minY;
  rect->bottom -= maxY;
  return UnlockDetNodeRef(ref);
}
