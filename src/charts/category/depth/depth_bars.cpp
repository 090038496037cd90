// Bars with the depth look: the riser procedures give each bar eight corners, a box whose back face is moved
// by the series' depth slot; the end procedures paint the visible faces, far ones first, the sides darkened.
#include <algorithm>
#include <array>

#include "charts/category/category_series.h"
#include "charts/category/depth/depth_risers.h"
#include "charts/category/depth/projection.h"
#include "charts/category/shared_passes.h"
#include "data/access/accessor.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/axes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/instances.h"
#include "kxsdk/objects.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Beyond so many risers in one painting call, only the first group's faces are recorded for hit tests.
constexpr int kMostRecordedRisers = 666;
constexpr int16_t kDarkenStep = 20;

struct Face {
  std::array<uint8_t, 4> corners;
  uint16_t object;
};

// Corners 0 to 3 are the front face, 4 to 7 the back face; each face is listed as seen from outside.
constexpr std::array<Face, 6> kDepthBarFaces{{
    {{3, 2, 1, 0}, KX_OBJ_BAR},       // front
    {{0, 1, 5, 4}, KX_OBJ_BAR_SIDE},  // towards larger x
    {{4, 5, 6, 7}, KX_OBJ_BAR_TOP},   // back
    {{7, 6, 2, 3}, KX_OBJ_BAR_TOP},   // towards smaller x
    {{2, 6, 5, 1}, KX_OBJ_BAR_TOP},   // top
    {{0, 4, 7, 3}, KX_OBJ_BAR_TOP},   // bottom
}};

bool faceShows(int face, Point16 shear) {
  switch (face) {
    case 0: return true;
    case 1: return shear.x > 0;
    case 3: return shear.x < 0;
    case 4: return shear.y > 0;
    case 5: return shear.y < 0;
    default: return false;
  }
}

// Whether the series' risers are painted as bars in this chart.
bool paintedAsBars(const Graph& g, const DataSerDepLook& record) {
  const uint16_t type = g.look.type.nGraphType;
  const bool sideBySide = g.look.type.nRiserLayout == KX_LAYOUT_SIDE_BY_SIDE;
  if (isBarFamily(type)) return sideBySide || record.riserType == 0;
  if (type == KX_TYPE_LINES || type == KX_TYPE_H_LINES) return record.riserType == 1;
  if (type == KX_TYPE_AREA || type == KX_TYPE_H_AREA) return record.riserType == 2;
  return sideBySide;
}

// One riser as the painting procedures see it.
struct Riser3D {
  DepthBarRec bar{};  // null corners: not painted
  int16_t absSeries = 0;
  int16_t group = 0;     // visible
  int16_t absGroup = 0;  // for looks and ids
  uint16_t axisClass = 0;
};

// The comparators of the bars of one stack: negative when `a` is painted before `b`. Entries of one sequence
// number are equal and one without corners goes after the other; else corner 0 decides, by its first key on
// `onY` (larger first or smaller), then by the other coordinate, smaller first, and last the sequence.
int compareDepthBars(const DepthBarRec& a, const DepthBarRec& b, bool onY, bool largerFirst) {
  if (a.sequence == b.sequence) return 0;
  if (!a.corners || !b.corners) return int{!a.corners} - int{!b.corners};
  const Point3D16 p = a.corners[0], q = b.corners[0];
  const int first = onY ? p.y - q.y : p.x - q.x;
  if (first != 0) return largerFirst ? -first : first;
  const int second = onY ? p.x - q.x : p.y - q.y;
  if (second != 0) return second;
  return a.sequence - b.sequence;
}

constexpr bool kByY = true, kByX = false, kLargerFirst = true, kSmallerFirst = false;
int CompareDepthBarsByYUp(const DepthBarRec& a, const DepthBarRec& b) {
  return compareDepthBars(a, b, kByY, kSmallerFirst);
}
int CompareDepthBarsByYDown(const DepthBarRec& a, const DepthBarRec& b) {
  return compareDepthBars(a, b, kByY, kLargerFirst);
}
int CompareDepthBarsByXRight(const DepthBarRec& a, const DepthBarRec& b) {
  return compareDepthBars(a, b, kByX, kSmallerFirst);
}
int CompareDepthBarsByXLeft(const DepthBarRec& a, const DepthBarRec& b) {
  return compareDepthBars(a, b, kByX, kLargerFirst);
}

using DepthBarOrder = int (*)(const DepthBarRec&, const DepthBarRec&);

// Sorts each run of `n` risers, a group's stack, by `Compare`, which the sort calls directly.
template <DepthBarOrder Compare>
void sortStacks(Vector<Riser3D>& risers, size_t n) {
  const auto before = [](const Riser3D& a, const Riser3D& b) { return Compare(a.bar, b.bar) < 0; };
  for (size_t at = 0; at < risers.size(); at += n)
    std::stable_sort(risers.begin() + static_cast<ptrdiff_t>(at),
                     risers.begin() + static_cast<ptrdiff_t>(at + n), before);
}

// A stack is painted along the axis of the bars' length, from the end that the shear turns away.
void sortStacks(Vector<Riser3D>& risers, size_t n, int32_t orientation, Point16 shear) {
  const int dx = shear.x, dy = shear.y;
  if (orientation == 1) {
    if ((dy >= 0 && dx < 0) || (dy < 0 && dx > 0))
      sortStacks<CompareDepthBarsByXLeft>(risers, n);
    else
      sortStacks<CompareDepthBarsByXRight>(risers, n);
  } else if ((dx >= 0 && dy > 0) || (dx < 0 && dy < 0)) {
    sortStacks<CompareDepthBarsByYUp>(risers, n);
  } else {
    sortStacks<CompareDepthBarsByYDown>(risers, n);
  }
}

// Groups, and the series side by side within a group, are painted far ones first: in their own order when
// the depth runs away from it.
bool farFirstForward(int32_t orientation, Point16 shear) {
  return orientation == 1 ? shear.x > 0 : shear.y < 0;
}

template <class Visit>
Result inOrder(int count, bool forward, Visit visit) {
  for (int i = 0; i < count; ++i) KX_TRY(visit(forward ? i : count - 1 - i));
  return E00_OK;
}

// Split charts with the split line shown paint one class of value axis in a second sweep.
struct Sweeps {
  bool split = false;
  bool firstPaintsClassZero = false;  // else the first sweep paints the other classes
};

Sweeps sweepsOf(const Graph& g, int32_t orientation) {
  Sweeps s;
  s.split = g.look.type.bipolar != 0 && g.look.splitLine.show != 0;
  s.firstPaintsClassZero = orientation == 1 && g.look.axisY1.bandEnd <= g.look.axisY2.bandStart;
  return s;
}

class Painter {
 public:
  Painter(Graph& g, DrawEnv* env, DataAccessor& acc, int32_t orientation, int risers, bool shadow)
      : g_(g),
        env_(env),
        acc_(acc),
        orientation_(orientation),
        shadow_(shadow),
        crowded_(risers > kMostRecordedRisers),
        shear_(depthShear(g)) {}

  // `second`: the second sweep of a split chart, which names the group unmapped and orders the label's box
  // as a vertical chart does.
  Result paint(const Riser3D& r, bool second) {
    if (!r.bar.corners || (r.bar.minX == r.bar.maxX && r.bar.maxY == r.bar.minY)) return E00_OK;
    return shadow_ ? paintShadow(r) : paintFaces(r, second);
  }

 private:
  uint16_t objectOf(const Face& face, const Riser3D& r) const {
    if (crowded_ && r.group != 0) return KX_OBJ_NONE;
    return itemObject(g_, face.object);
  }

  int16_t groupId(const Riser3D& r, bool second) const {
    if (second || !Is2DPareto(g_.look.type.nGraphType)) return r.absGroup;
    const ParetoRecord* p = g_.work.pareto.records.find(r.absGroup);
    return p ? static_cast<int16_t>(p->group) : r.absGroup;
  }

  std::array<Point16, 4> polygonOf(const Face& face, const Point3D16* c, Point16 by = {}) const {
    std::array<Point16, 4> p{};
    for (size_t i = 0; i < 4; ++i) {
      const Point3D16& q = c[face.corners[i]];
      p[i] = {addSaturated(q.x, by.x), addSaturated(q.y, by.y)};
    }
    return p;
  }

  Result paintFaces(const Riser3D& r, bool second) {
    AreaInst* fill = drawnItemFill(g_, r.absSeries, r.absGroup);
    if (!fill) return E00_OK;
    LineInst* border = GetQDRBorder(&g_, r.absSeries, r.absGroup);
    const int16_t extra = r.absSeries;
    int shade = 0;
    for (int f = 0; f < static_cast<int>(kDepthBarFaces.size()); ++f) {
      if (!faceShows(f, shear_)) continue;
      const Face& face = kDepthBarFaces[static_cast<size_t>(f)];
      const std::array<Point16, 4> polygon = polygonOf(face, r.bar.corners);
      DarkenSave save{};
      DarkenColor(&g_, &fill->color, static_cast<int16_t>(kDarkenStep * shade++), &save);
      const ScopeExit restore([&] { RestoreDarkenColors(&g_, &fill->color, &save); });
      const ScopedValue noShadowX(fill->shadow.offsetX, int16_t{0});
      const ScopedValue noShadowY(fill->shadow.offsetY, int16_t{0});
      KX_TRY(DrawPolygon(env_, fill, border, nullptr, 4, polygon.data(), objectOf(face, r), r.absSeries,
                         groupId(r, second), &extra, sizeof extra, 1));
    }
    labelSeries(r, second);
    return E00_OK;
  }

  void labelSeries(const Riser3D& r, bool second) {
    const int groups = AccGroupsCount(acc_);
    if (r.group != 0 && r.group != groups - 1) return;
    const Point3D16 p1 = r.bar.corners[1], p3 = r.bar.corners[3];
    const bool upright = orientation_ == 1 || second;
    const int16_t y1 = upright ? p3.y : p1.y, y2 = upright ? p1.y : p3.y;
    DoSeriesLabelsOnChart(&g_, env_, &acc_, static_cast<uint32_t>(orientation_), p3.x, p1.x, y1, y2, p3.x,
                          p1.x, y1, y2, static_cast<uint16_t>(r.absSeries), static_cast<uint16_t>(r.group),
                          static_cast<uint16_t>(r.group));
  }

  // Every visible face in the shadow looks, moved by the graph's shadow offset.
  Result paintShadow(const Riser3D& r) {
    AreaInst& area = areaSlot(g_, AreaSlot::shadow);
    LineInst& line = lineSlot(g_, LineSlot::shadow);
    const ScopedValue noShadowX(area.shadow.offsetX, int16_t{0});
    const ScopedValue noShadowY(area.shadow.offsetY, int16_t{0});
    const Point16 offset = g_.look.shadow.ptShadowOffset;
    const int16_t extra = r.absSeries;
    for (int f = 0; f < static_cast<int>(kDepthBarFaces.size()); ++f) {
      if (!faceShows(f, shear_)) continue;
      const Face& face = kDepthBarFaces[static_cast<size_t>(f)];
      const std::array<Point16, 4> polygon = polygonOf(face, r.bar.corners, offset);
      KX_TRY(DrawPolygon(env_, &area, &line, nullptr, 4, polygon.data(), objectOf(face, r), r.absSeries,
                         r.absGroup, &extra, sizeof extra, 1));
    }
    return E00_OK;
  }

  Graph& g_;
  DrawEnv* env_;
  DataAccessor& acc_;
  int32_t orientation_;
  bool shadow_;
  bool crowded_;
  Point16 shear_;
};

Riser3D riserOf(const Graph& g, DataAccessor& acc, const AxisSpace& space, VisibleSeries s, VisibleGroup gr) {
  Riser3D r;
  const AbsoluteSeries abs = AccSeriesCon2Abs(acc, s);
  r.absSeries = abs.id();
  r.group = gr.id();
  r.absGroup = AccGroupsCon2Abs(acc, gr).id();
  r.bar.sequence = s.id();
  const DataSerDepLook& record = dataRecordOf(acc, abs);
  r.axisClass = record.yAxis;
  Point3D16* corners = depthBarCorners(space, abs.value());
  if (corners && gr.value() < depthGroups(space) && paintedAsBars(g, record)) {
    r.bar.corners = corners + ptrdiff_t{8} * gr.value();
    GetExtents(r.bar.corners, 8, &r.bar.minX, &r.bar.maxX, &r.bar.maxY, &r.bar.minY);
  }
  r.bar.series = r.absSeries;
  r.bar.group = r.absGroup;
  return r;
}

// Paints the risers in one or two sweeps; `paints(r, second)` says which sweep paints which riser.
template <class Order>
Result sweep(Graph& g, int32_t orientation, Painter& painter, Order order) {
  const Sweeps s = sweepsOf(g, orientation);
  if (!s.split) return order([&](const Riser3D& r) { return painter.paint(r, false); });
  const auto firstSweep = [&](const Riser3D& r) { return (r.axisClass == 0) == s.firstPaintsClassZero; };
  KX_TRY(order([&](const Riser3D& r) { return firstSweep(r) ? painter.paint(r, false) : Result{E00_OK}; }));
  return order([&](const Riser3D& r) { return firstSweep(r) ? Result{E00_OK} : painter.paint(r, true); });
}

Result paintSeries(Graph* graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* space, int32_t orientation,
                   int16_t series, int16_t groups, bool shadow) try {
  Graph& g = *graph;
  if (g.look.type.nRiserLayout != KX_LAYOUT_ABSOLUTE || groups < 1) return E00_OK;
  Vector<Riser3D> risers;
  risers.reserve(static_cast<size_t>(groups));
  for (const VisibleGroup gr : upTo<VisibleGroup>(groups))
    risers.push_back(riserOf(g, *accessor, *space, VisibleSeries(series), gr));
  Painter painter(g, env, *accessor, orientation, groups, shadow);
  const bool forward = farFirstForward(orientation, depthShear(g));
  return sweep(g, orientation, painter, [&](auto paint) {
    return inOrder(groups, forward, [&](int i) { return paint(risers[static_cast<size_t>(i)]); });
  });
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

Result paintPass(Graph* graph, DrawEnv* env, DataAccessor* accessor, AxisSpace* space, int32_t orientation,
                 int16_t seriesCount, int16_t groups, bool shadow) try {
  Graph& g = *graph;
  const uint16_t layout = g.look.type.nRiserLayout;
  if (layout == KX_LAYOUT_ABSOLUTE || seriesCount < 1 || groups < 1) return E00_OK;
  const size_t n = static_cast<size_t>(seriesCount);
  Vector<Riser3D> risers;
  risers.reserve(n * static_cast<size_t>(groups));
  for (const VisibleGroup gr : upTo<VisibleGroup>(groups)) {
    for (const VisibleSeries s : upTo<VisibleSeries>(seriesCount))
      risers.push_back(riserOf(g, *accessor, *space, s, gr));
  }
  const Point16 shear = depthShear(g);
  bool forward = farFirstForward(orientation, shear);
  if (isStackedLayout(layout)) {
    sortStacks(risers, n, orientation, shear);
    forward = orientation == 1 ? shear.y >= 0 : shear.x >= 0;
  }
  Painter painter(g, env, *accessor, orientation, seriesCount * groups, shadow);
  const bool groupsOnward = farFirstForward(orientation, shear);
  return sweep(g, orientation, painter, [&](auto paint) {
    return inOrder(groups, groupsOnward, [&](int gr) {
      return inOrder(seriesCount, forward, [&](int s) {
        return paint(risers[static_cast<size_t>(gr) * n + static_cast<size_t>(s)]);
      });
    });
  });
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// The bar's edges across the category axis, in its slot.
void slotEdges(const AxisSpace& space, int16_t slot, int16_t group, int16_t origin, int32_t& c0,
               int32_t& c1) {
  double low = 0, high = 0;
  NumWhereOrdBar(&space.spacing, slot, group, static_cast<int16_t>(space.dualStack), &low, &high);
  c0 = truncate32(low) + origin;
  c1 = truncate32(high) + origin;
}

Point3D16* cornersFor(const RiserInfo& info, const AxisSpace& space, int16_t group) {
  Point3D16* corners = depthBarCorners(space, info.absSeries);
  if (!corners || group < 0 || group >= depthGroups(space)) return nullptr;
  return corners + ptrdiff_t{8} * group;
}

}  // namespace

Result BeginDepthBarPass(Graph* graph, DrawEnv*, RiserInfo*, AxisSpace* space, int32_t, uint16_t,
                         int16_t groups) {
  graph->look.nHighlightCursor = 0;
  space->riserWork[kDepthGroupsWord] = groups;
  return E00_OK;
}

Result DepthBarRiserVert(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t, int16_t slot,
                         int16_t group) {
  Point3D16* c = cornersFor(*info, *space, group);
  if (!c) return E00_OK;
  const int32_t bottom = space->plotBox.bottom;
  const int32_t a = info->location[0] + bottom, b = info->location[1] + bottom;
  const int32_t hi = std::max(a, b), lo = std::min(a, b);
  int32_t c0 = 0, c1 = 0;
  slotEdges(*space, slot, group, space->plotBox.left, c0, c1);
  if (hi == lo || c0 == c1) info->present = 0;
  if (!info->present) {
    std::fill_n(c, 8, Point3D16{});
    return E00_OK;
  }
  const int32_t fx = space->depthOffsetX + kDepthInset, fy = space->depthOffsetY + kDepthInset;
  const int32_t bx = space->depthOffsetX + space->depthStepX - kDepthInset;
  const int32_t by = space->depthOffsetY + space->depthStepY - kDepthInset;
  const auto corner = [](int32_t x, int32_t y) {
    return Point3D16{addSaturated(x, 0), addSaturated(y, 0), 0};
  };
  const std::array<Point3D16, 4> front{corner(c1 + fx, lo + fy), corner(c1 + fx, hi + fy),
                                       corner(c0 + fx, hi + fy), corner(c0 + fx, lo + fy)};
  const std::array<Point3D16, 4> back{corner(c1 + bx, lo + by), corner(c1 + bx, hi + by),
                                      corner(c0 + bx, hi + by), corner(c0 + bx, lo + by)};
  std::copy(front.begin(), front.end(), c);
  std::copy(back.begin(), back.end(), c + 4);
  return E00_OK;
}

Result DepthBarRiserHorz(Graph* graph, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t, int16_t slot,
                         int16_t group) {
  Point3D16* c = cornersFor(*info, *space, group);
  if (!c) return E00_OK;
  if (!info->present) {
    std::fill_n(c, 8, Point3D16{});
    return E00_OK;
  }
  const int32_t left = space->plotBox.left;
  const int32_t a = info->location[0] + left, b = info->location[1] + left;
  const int32_t hi = std::max(a, b), lo = std::min(a, b);
  int32_t c0 = 0, c1 = 0;
  slotEdges(*space, slot, group, space->plotBox.bottom, c0, c1);
  const Point16 shear = depthShear(*graph);
  const std::array<std::array<int32_t, 2>, 4> front{{{hi, c0}, {hi, c1}, {lo, c1}, {lo, c0}}};
  for (size_t i = 0; i < 4; ++i) {
    c[i] = {addSaturated(front[i][0], 0), addSaturated(front[i][1], 0), 0};
    c[i + 4] = {addSaturated(front[i][0], shear.x), addSaturated(front[i][1], shear.y), 0};
  }
  return E00_OK;
}

Result EndDepthBarSeries(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor, AxisSpace* space,
                         int32_t orientation, int16_t series, int16_t groups, int16_t) {
  return paintSeries(graph, env, accessor, space, orientation, series, groups, false);
}

// The shadow layer of the absolute layout: each series' bars in the shadow looks at the shadow offset.
Result EndDepthBarShadowSeries(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor,
                               AxisSpace* space, int32_t orientation, int16_t series, int16_t groups,
                               int16_t) {
  return paintSeries(graph, env, accessor, space, orientation, series, groups, true);
}

Result EndDepthBarPass(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor, AxisSpace* space,
                       int32_t orientation, int16_t seriesCount, int16_t groups, int16_t) {
  return paintPass(graph, env, accessor, space, orientation, seriesCount, groups, false);
}

Result EndDepthBarShadowPass(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor, AxisSpace* space,
                             int32_t orientation, int16_t seriesCount, int16_t groups, int16_t) {
  return paintPass(graph, env, accessor, space, orientation, seriesCount, groups, true);
}

}  // namespace kx
