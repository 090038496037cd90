// Series lines: connected and stepped lines through a series' item positions, with or without breaks at
// items that have none, connectors between stacked bars, and the data lines and markers of scatter-type
// charts. Every routine reads the items once, into a point list that marks an item without a position as
// missing, and draws from that list.
#include <algorithm>
#include <new>
#include <optional>

#include "charts/category/category_series.h"
#include "charts/category/point_runs.h"
#include "charts/series/series_passes.h"
#include "charts/series/trend_sampler.h"
#include "draw/env.h"
#include "graph/item_looks.h"
#include "kxsdk/accessor.h"
#include "kxsdk/attributes.h"
#include "kxsdk/box_constraints.h"
#include "kxsdk/drawing.h"
#include "kxsdk/errors.h"
#include "kxsdk/highlights.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Draws what runs through or sits on a series' items: joined and stepped lines, connectors between
// stacked bars, data lines and markers. The Do routines for series lines walk the visible series,
// make each one current in the accessor, find its axis space and call the line routines, which
// meet in seriesLine. Item positions come from a callback and are held in a list indexed by group,
// where this value stands for an item without one. SeriesCut narrows the clip rectangle for a
// series drawn beyond its range and restores it when destroyed.
constexpr Point2D kMissing{kMissingCoord, kMissingCoord};
// A colour index that is neither no colour nor a scheme entry: the look's own channels are drawn.
constexpr uint16_t kOwnColourIndex = 65535;

// The position of every group of a series, missing where the callback gives none.
Vector<Point2D> itemPoints(DataAccessor* accessor, AxisSpace* space, ItemPosProc position, uint16_t slot) {
  const int groups = AccGroupsCount(*accessor);
  // Each place starts as missing, so the index of a point remains its group number. A negative
  // count gives an empty list.
  Vector<Point2D> points(static_cast<size_t>(std::max(groups, 0)), kMissing);
  for (int g = 0; g < groups; ++g) {
    Point2D p{};
    // A callback that succeeds but writes the missing coordinates is treated like one that gives
    // no position.
    if (position(accessor, space, slot, static_cast<uint16_t>(g), &p.x, &p.y) && !isMissingPoint(p))
      points[static_cast<size_t>(g)] = p;
  }
  return points;
}

// The present points of a list, in order, with their groups when asked.
Vector<Point2D> presentPoints(std::span<const Point2D> points, Vector<uint16_t>* groups = nullptr) {
  Vector<Point2D> present;
  present.reserve(points.size());
  for (size_t g = 0; g < points.size(); ++g) {
    if (isMissingPoint(points[g])) continue;
    present.push_back(points[g]);
    // Groups are appended, so the caller's vector must start empty for entry i to belong to point
    // i.
    if (groups) groups->push_back(static_cast<uint16_t>(g));
  }
  return present;
}

// The box of a series' marker about the origin: its size each way from the middle, square on the device.
Box markerAbout(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t absSeries) {
  const int16_t m = GetQDRMarkerSize(graph, absSeries, accessor);
  // Coordinates grow upwards, so top is +m and bottom is -m. The box is centred on 0 so that
  // movedTo can place it by adding a point.
  Box box{static_cast<int16_t>(-m), m, m, static_cast<int16_t>(-m)};
  const MarginRecord margins{};
  ConstrainBoxAspect(&box, &margins, 1.0 / GetDeviceAspect(env));
  return box;
}

// That box about a point.
Box movedTo(const Box& box, Point2D p) {
  // The sums are formed as int and clamped, so a marker near the edge of the coordinate range does
  // not wrap to the other side.
  return {clampCoord(box.left + p.x), clampCoord(box.top + p.y), clampCoord(box.right + p.x),
          clampCoord(box.bottom + p.y)};
}

// A staircase through the points: each step runs from P to the corner and on to Q, the corner being
// (Q.x, P.y), or (P.x, Q.y) when the line rises or falls first. k steps give 2k + 1 points.
Vector<Point2D> stairs(std::span<const Point2D> points, bool riseFirst) {
  Vector<Point2D> out;
  // A single point has no step, and the caller draws nothing for an empty list.
  if (points.size() < 2) return out;
  out.reserve(2 * points.size() - 1);
  out.push_back(points[0]);
  for (size_t i = 1; i < points.size(); ++i) {
    const Point2D p = points[i - 1], q = points[i];
    // From (0, 0) to (10, 5) the corner is (0, 5) when the vertical part comes first and (10, 0)
    // otherwise.
    out.push_back(riseFirst ? Point2D{p.x, q.y} : Point2D{q.x, p.y});
    out.push_back(q);
  }
  return out;
}

Result seriesPolyline(Graph* graph, DrawEnv* env, uint16_t absSeries, uint16_t objectId,
                      std::span<const Point2D> points) {
  const LineInst* line = GetDataSerLine(graph, 0, static_cast<int16_t>(absSeries));
  return ConnectPolyline(env, line, static_cast<uint16_t>(points.size()), points.data(),
                         itemObjectId(*graph, objectId), absSeries);
}

bool argumentsMissing(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                      AxisSpace* space) {
  return !graph || !env || !accessor || !position || !space;
}

// The riser slot that a series' items are asked with: its own for the chart's risers, else the middle of
// the group.
uint16_t slotArgument(DataAccessor* accessor, uint16_t absSeries, uint16_t slot) {
  return riserKindOf(*accessor, AbsoluteSeries(absSeries)) != 0 ? kMiddleOfGroup : slot;
}

// The values index kObjects in seriesLine, so both must keep the same order.
enum class LineKind : uint8_t { connected, connectedBreak, step, stepBreak };

// The four series lines: all present items joined across the gaps, or each run between them on its own,
// straight or as steps.
Result seriesLine(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t absSeries,
                  ItemPosProc position, AxisSpace* space, uint16_t slot, LineKind kind) try {
  if (argumentsMissing(graph, env, accessor, position, space)) return E00_INVALID_NULL_ARG;
  const bool stepped = kind == LineKind::step || kind == LineKind::stepBreak;
  const bool breaks = kind == LineKind::connectedBreak || kind == LineKind::stepBreak;
  constexpr uint16_t kObjects[] = {KX_OBJ_CONNECTED_LINE, KX_OBJ_CONNECTED_LINE_BROKEN, KX_OBJ_STEP_LINE,
                                   KX_OBJ_STEP_LINE_BROKEN};
  const uint16_t objectId = kObjects[static_cast<int>(kind)];
  const bool riseFirst = dataRecordOf(*accessor, AbsoluteSeries(absSeries)).stepVerticalFirst != 0;
  auto draw = [&](std::span<const Point2D> run) -> Result {
    const Vector<Point2D> line = stepped ? stairs(run, riseFirst) : Vector<Point2D>(run.begin(), run.end());
    // A run of one item draws nothing, so with breaks an item between two gaps leaves no mark.
    if (line.size() < 2) return E00_OK;
    return seriesPolyline(graph, env, absSeries, objectId, line);
  };
  // The runs below are spans into this list, so it has to outlive the drawing.
  const Vector<Point2D> all = itemPoints(accessor, space, position, slot);
  // Dropping the missing points first is what joins the line across gaps; the other path keeps
  // them as the places to break.
  if (!breaks) return draw(presentPoints(all));
  return forEachPointRun(all, [&](const PointRun& run) {
    return draw(std::span<const Point2D>(all).subspan(run.first, run.count));
  });
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace

// The axis is read from the accessor's current series, so the caller must select the series first.
// An index out of range, a null table or an empty entry is reported and gives null, on which both
// callers here skip the series.
AxisSpace* spaceOfSeries(DataAccessor& accessor, AxisSpace* const axes[4]) {
  uint16_t index = 0;
  AccSeriesItemAsInt(accessor, &index, kItemValueAxis);
  AxisSpace* space = index < kSplitCount && axes ? axes[index] : nullptr;
  if (!space) _FailNIL(nullptr, "pSpace = pAxes[nSplit]", __FILE__, __LINE__);
  return space;
}

uint16_t riserKindOf(const DataAccessor& accessor, AbsoluteSeries series) {
  return dataRecordOf(accessor, series).riserType;
}

uint16_t itemObjectId(const Graph& graph, uint16_t objectId) { return trendObjectId(graph, objectId); }

KxResult DoSeriesLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                       AxisSpace* const axes[4], uint32_t orientation, SeriesCut* cut) {
  if (!graph || !accessor) return E00_INVALID_NULL_ARG;
  trendSampleCount(*graph);
  uint16_t slot = 0;
  // slot counts the series drawn with the chart's own risers. It advances before the test for a
  // line, so a bar without one still takes its place. Riser kinds 0, 1, 0 give the slots 0, 1, 1,
  // and the middle series is asked at the middle of the group anyway.
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(*accessor))) {
    AccSetCurSeries(*accessor, s);
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, s);
    const uint16_t ownSlot = slot;
    if (riserKindOf(*accessor, abs) == 0) ++slot;
    if (!dataRecordOf(*accessor, abs).connectLine) continue;
    AxisSpace* space = spaceOfSeries(*accessor, axes);
    if (!space) continue;
    // The clip must follow the series' axis before its line is drawn; without a cut the clip is
    // left alone.
    if (cut) cut->follow(*space);
    KX_TRY(Connected(graph, env, accessor, s.id(), static_cast<uint16_t>(abs.value()), position, space,
                     orientation, ownSlot));
  }
  return E00_OK;
}

KxResult DoPreSeriesLines(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                          AxisSpace* const axes[4], uint32_t direction, SeriesCut& cut) {
  if (!graph || !accessor) return E00_INVALID_NULL_ARG;
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(*accessor))) {
    AccSetCurSeries(*accessor, s);
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, s);
    const DataSerDepLook& r = dataRecordOf(*accessor, abs);
    // The flags are independent, so one series may draw several of these lines, in the order
    // below.
    if (!r.underLine && !r.underLineBroken && !r.stepLine && !r.stepLineBroken) continue;
    AxisSpace* space = spaceOfSeries(*accessor, axes);
    if (!space) continue;
    cut.follow(*space);
    const auto a = static_cast<uint16_t>(abs.value());
    // Here the slot is the plain visible index, unlike in DoSeriesLines, where series with another
    // riser kind are not counted.
    const auto slot = static_cast<uint16_t>(s.value());
    if (r.underLine) KX_TRY(Connected(graph, env, accessor, s.id(), a, position, space, direction, slot));
    if (r.underLineBroken)
      KX_TRY(ConnectedBreak(graph, env, accessor, s.id(), a, position, space, direction, slot));
    if (r.stepLine) KX_TRY(Step(graph, env, accessor, s.id(), a, position, space, direction));
    if (r.stepLineBroken) KX_TRY(StepBreak(graph, env, accessor, s.id(), a, position, space, direction));
  }
  return E00_OK;
}

// The unnamed series and direction arguments are ignored: the line depends on the absolute series,
// and on the slot unless the series has a riser kind of its own.
KxResult Connected(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t, uint16_t absSeries,
                   ItemPosProc position, AxisSpace* space, uint32_t, uint16_t slot) {
  return seriesLine(graph, env, accessor, absSeries, position, space, slotArgument(accessor, absSeries, slot),
                    LineKind::connected);
}

// Same slot rule as Connected; the line is interrupted at items without a position.
KxResult ConnectedBreak(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t, uint16_t absSeries,
                        ItemPosProc position, AxisSpace* space, uint32_t, uint16_t slot) {
  return seriesLine(graph, env, accessor, absSeries, position, space, slotArgument(accessor, absSeries, slot),
                    LineKind::connectedBreak);
}

// The visible series number itself is the slot, and the riser kind is not consulted.
KxResult Step(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
              ItemPosProc position, AxisSpace* space, uint32_t) {
  return seriesLine(graph, env, accessor, absSeries, position, space, static_cast<uint16_t>(series),
                    LineKind::step);
}

// Takes its slot as Step does, but starts a new staircase after each gap.
KxResult StepBreak(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series, uint16_t absSeries,
                   ItemPosProc position, AxisSpace* space, uint32_t) {
  return seriesLine(graph, env, accessor, absSeries, position, space, static_cast<uint16_t>(series),
                    LineKind::stepBreak);
}

KxResult StackConnected(Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t, uint16_t absSeries,
                        ItemPosProc position, AxisSpace* space, uint32_t orientation, uint16_t) {
  if (argumentsMissing(graph, env, accessor, position, space)) return E00_INVALID_NULL_ARG;
  const int groups = AccGroupsCount(*accessor);
  // Half the bar width moves each end of a connector from the bar's middle to its edge.
  const int16_t half = static_cast<int16_t>(truncate16(space->spacing.barWidth) / 2);
  // The stacked end of a group's item of the current series, when it has a value.
  auto stackEnd = [&](int g, Point2D& p) {
    AccSetCurGroups(*accessor, VisibleGroup(g));
    double v = 0;
    // The value is read just to learn whether there is one; the position comes from the callback.
    if (AccQDItemAsReal(*accessor, &v, 0) != E00_OK) return false;
    return position(accessor, space, kMiddleOfGroup, static_cast<uint16_t>(g), &p.x, &p.y) != 0;
  };
  LineInst& connector = lineSlot(*graph, LineSlot::y3Axis);
  Point2D a{}, b{};
  // a and haveA carry one group over to the next pass, so each group is asked once. A group
  // without a value drops the connectors on both its sides.
  bool haveA = groups > 0 && stackEnd(0, a);
  for (int g = 0; g + 1 < groups; ++g) {
    const bool haveB = stackEnd(g + 1, b);
    if (haveA && haveB) {
      LineInst* line = FixupIfLineWasHilited(graph, KX_OBJ_STACK_CONNECTOR, static_cast<int16_t>(absSeries),
                                             static_cast<int16_t>(g), &connector);
      const bool vertical = orientation == 1;
      // With orientation 1 the line leaves the right edge of one bar and meets the left edge of
      // the next: width 20 and middles at 100 and 150 give 110 to 140. Otherwise it goes from the
      // lower edge of one to the upper edge of the next.
      const Point2D from =
          vertical ? Point2D{clampCoord(a.x + half), a.y} : Point2D{a.x, clampCoord(a.y - half)};
      const Point2D to =
          vertical ? Point2D{clampCoord(b.x - half), b.y} : Point2D{b.x, clampCoord(b.y + half)};
      KX_TRY(DrawLine(env, line, from.x, from.y, to.x, to.y, KX_OBJ_STACK_CONNECTOR,
                      static_cast<int16_t>(absSeries), static_cast<int16_t>(g), nullptr, 0));
    }
    a = b;
    haveA = haveB;
  }
  return E00_OK;
}

// One of the two axes is enough, and an axis without a data record counts as staying in range.
bool drawsBeyondTheRange(const AxisSpace& space) {
  const auto beyond = [](const AxisDataRecord* data) {
    return data && (data->wOffScaleMode == OffScaleMode::beyond ||
                    data->wOffScaleMode == OffScaleMode::beyondUnclipped);
  };
  return beyond(space.ordData) || beyond(space.valueData);
}

bool hiddenBeyondThePlot(const Box& box, const AxisSpace& space) {
  const Box& cut = space.cutBox;
  // A cut box without width or height means none was set, and the plot box is used instead.
  const bool cutByDrawer = cut.left != cut.right && cut.top != cut.bottom;
  // With no cut set and both axes kept in range, nothing is hidden and no comparison is made.
  if (!cutByDrawer && !drawsBeyondTheRange(space)) return false;
  const Box& plot = cutByDrawer ? cut : space.plotBox;
  // The box must lie wholly outside: a marker that overlaps or just touches the edge is still
  // drawn.
  return box.right < plot.left || box.left > plot.right || box.bottom > plot.top || box.top < plot.bottom;
}

// Remembers the clip in force as both the starting and the current one. With a null env both stay
// empty and cutTo does nothing.
SeriesCut::SeriesCut(DrawEnv* env) : env_(env) {
  if (env_) start_ = now_ = env_->clip;
}

// The clip found at construction comes back on every way out, including an early return after a
// failed draw.
SeriesCut::~SeriesCut() { cutTo(start_); }

void SeriesCut::follow(const AxisSpace& space) {
  // A series that stays in range gets the starting clip, which also undoes the cut left by the
  // series before it.
  if (!drawsBeyondTheRange(space)) return cutTo(start_);
  const Box& cut = space.cutBox;
  const Box& plot = cut.left != cut.right && cut.top != cut.bottom ? cut : space.plotBox;
  cutTo(Rect{plot.left, plot.top, plot.right, plot.bottom});
}

void SeriesCut::cutTo(const std::optional<Rect>& clip) {
  const auto same = [](const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  // The clip is set just when it differs from the current one. Two empty clips count as equal, as
  // do two rectangles with the same four edges.
  if (!env_ || (now_.has_value() == clip.has_value() && (!clip || same(*now_, *clip)))) return;
  SetClipRect(env_, clip ? &*clip : nullptr);
  // now_ has to follow the device, or the next comparison would skip a change that is needed.
  now_ = clip;
}

KxResult DoDataLine(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t series, uint16_t absSeries,
                    ItemPosProc position, AxisSpace* space, uint32_t, uint16_t withMarkers,
                    uint16_t shadowPass) try {
  if (argumentsMissing(graph, env, accessor, position, space)) return E00_INVALID_NULL_ARG;
  Vector<uint16_t> groups;
  // groups is filled in step with points, so a marker still knows its group after missing items
  // are dropped.
  Vector<Point2D> points = presentPoints(itemPoints(accessor, space, position, series), &groups);
  const bool shadow = shadowPass != 0;
  if (shadow) {
    // The graph's marker shadow: x to the right and y downwards.
    const DropShadowInst& offset = graph->riserOptions.seriesShadow;
    // The moved points serve the shadow line and the shadow markers alike. offsetY counts
    // downwards while chart coordinates grow upwards, hence the minus.
    for (Point2D& p : points) p = {clampCoord(p.x + offset.offsetX), clampCoord(p.y - offset.offsetY)};
  }
  Result result = E00_OK;
  // A lone item gets no line but may still get its marker below.
  if (points.size() >= 2) {
    LineInst& shadowLine = lineSlot(*graph, LineSlot::shadow);
    // The shadow copy is drawn in the shadow line's own colour even where that says no colour.
    const ScopedValue index(shadowLine.color.colorIndex);
    // The index is changed after the guard has saved it, so the graph's shadow line has its colour
    // index back once drawing is done.
    if (shadow) shadowLine.color.colorIndex = kOwnColourIndex;
    const LineInst* line = shadow ? &shadowLine : GetDataSerLine(graph, 0, static_cast<int16_t>(absSeries));
    result = DrawPolyline(env, nullptr, line, nullptr, static_cast<int16_t>(points.size()), points.data(),
                          itemObjectId(*graph, KX_OBJ_DATA_LINE), static_cast<int16_t>(absSeries), kAllGroups,
                          nullptr, 0);
  }
  if (!withMarkers) return result;
  // The shadow pass adds markers only when the drop shadow is on and the depth look is off; its
  // line has been drawn already.
  if (shadow && (graph->look.shadow.bDropShadow == 0 || graph->look.depth.bDepthLook != 0)) return result;
  const Box box = markerAbout(graph, env, accessor, absSeries);
  const uint16_t extra = absSeries;
  // The first failure ends the loop, and a line that failed keeps the markers from starting.
  for (size_t i = 0; i < points.size() && result == E00_OK; ++i) {
    const auto g = static_cast<int16_t>(groups[i]);
    const Box at = movedTo(box, points[i]);
    if (hiddenBeyondThePlot(at, *space)) continue;
    const uint16_t shape = GetQDRShape(graph, static_cast<int16_t>(absSeries), g);
    if (shadow)
      result = DrawMarker(env, graph, nullptr, shape, &areaSlot(*graph, AreaSlot::shadow),
                          &lineSlot(*graph, LineSlot::shadow), &at, KX_OBJ_ITEM_SHADOW,
                          static_cast<int16_t>(absSeries), g, &extra, sizeof extra);
    else
      result = DrawMarker(env, graph, nullptr, shape, GetQDRColor(graph, static_cast<int16_t>(absSeries), g),
                          GetQDRBorder(graph, static_cast<int16_t>(absSeries), g), &at,
                          itemObjectId(*graph, KX_OBJ_DATA_MARKER), static_cast<int16_t>(absSeries), g,
                          &extra, sizeof extra);
  }
  return result;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Gives the boxes DoDataMarker draws, one for each present item, with groups[i] belonging to box i
// when the caller's vector starts empty. Boxes beyond the plot are included. Arguments are not
// checked for null here, and an allocation failure passes to the caller as an exception.
Vector<Box> DataMarkerBoxes(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t series,
                            uint16_t absSeries, ItemPosProc position, AxisSpace* space,
                            Vector<uint16_t>* groups) {
  const Vector<Point2D> points = presentPoints(itemPoints(accessor, space, position, series), groups);
  const Box box = markerAbout(graph, env, accessor, absSeries);
  Vector<Box> boxes;
  boxes.reserve(points.size());
  for (const Point2D& p : points) boxes.push_back(movedTo(box, p));
  return boxes;
}

KxResult DoDataMarker(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t series, uint16_t absSeries,
                      ItemPosProc position, AxisSpace* space, uint32_t, uint16_t withMarkers,
                      uint16_t keepMarkerShadows) try {
  if (argumentsMissing(graph, env, accessor, position, space)) return E00_INVALID_NULL_ARG;
  if (!withMarkers) return E00_OK;
  Vector<uint16_t> groups;
  const Vector<Box> boxes =
      DataMarkerBoxes(graph, env, accessor, series, absSeries, position, space, &groups);
  const uint16_t extra = absSeries;
  const auto s = static_cast<int16_t>(absSeries);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto g = static_cast<int16_t>(groups[i]);
    AreaInst* area = GetQDRColor(graph, s, g);
    const Box& at = boxes[i];
    // r is declared outside the block, so the area's shadow is restored before the result is
    // examined.
    Result r = E00_OK;
    {
      // Without its own shadow unless the marker keeps it; the area is put back as it was.
      std::optional<ScopedValue<DropShadowInst>> saved;
      if (area && !keepMarkerShadows) {
        // The shadow is saved before its offsets are cleared. The area belongs to the graph's
        // looks, and without the restore later drawing would lose its shadow.
        saved.emplace(area->shadow);
        area->shadow.offsetX = area->shadow.offsetY = 0;
      }
      r = DrawMarker(env, graph, nullptr, GetQDRShape(graph, s, g), area, GetQDRBorder(graph, s, g), &at,
                     itemObjectId(*graph, KX_OBJ_DATA_MARKER), s, g, &extra, sizeof extra);
    }
    KX_TRY(r);
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
