// Areas with the depth look: each area series is a slab whose front face is its polygon, moved a little
// forward, joined along its value edge, base edge and two ends to a copy at the back of its depth slot.
#include <algorithm>
#include <array>
#include <new>
#include <span>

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
#include "runtime/geometry/shapes.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int16_t kSideDarken = 33;

// Whether a series of this riser kind is painted as an area in the graph's type.
bool paintedAsArea(const Graph& g, uint16_t kind) {
  const uint16_t type = g.look.type.nGraphType;
  if (type == KX_TYPE_AREA || type == KX_TYPE_H_AREA) return kind == 0;
  return kind == 2;
}

struct DepthAreaRec {
  Point2D* outline;  // 2n points: the value points, then the base points in reverse
  int16_t series;    // absolute
};

// The edges of a slab of n groups.
struct Geometry : DepthEdges {
  int n;

  Geometry(const AxisSpace& s, int groups) : DepthEdges(s), n(groups) {}
  // The side face between two outline points, back edge first.
  std::array<Point2D, 4> side(Point2D a, Point2D b) const {
    return {atBack(a), atBack(b), atFront(b), atFront(a)};
  }
};

// The looks of a slab, its fill without its drop shadow for the time of the painting.
class SlabLooks {
 public:
  SlabLooks(Graph& g, int16_t series)
      : g_(g), fill_(drawnSeriesFill(g, series)), border_(GetQDRBorder(&g, series, kAllGroups)) {
    if (!fill_) return;
    saved_ = {fill_->shadow.offsetX, fill_->shadow.offsetY};
    fill_->shadow.offsetX = fill_->shadow.offsetY = 0;
  }
  ~SlabLooks() {
    if (!fill_) return;
    if (darkened_) RestoreDarkenColors(&g_, &fill_->color, &save_);
    fill_->shadow.offsetX = saved_.x;
    fill_->shadow.offsetY = saved_.y;
  }
  SlabLooks(const SlabLooks&) = delete;
  SlabLooks& operator=(const SlabLooks&) = delete;

  explicit operator bool() const { return fill_ != nullptr; }
  void darken(bool on) {
    if (on == darkened_) return;
    if (on)
      DarkenColor(&g_, &fill_->color, kSideDarken, &save_);
    else
      RestoreDarkenColors(&g_, &fill_->color, &save_);
    darkened_ = on;
  }
  AreaInst* fill() const { return fill_; }
  LineInst* border() const { return border_; }

 private:
  Graph& g_;
  AreaInst* fill_;
  LineInst* border_;
  Point16 saved_{};
  DarkenSave save_{};
  bool darkened_ = false;
};

struct PaintCall {
  Graph& g;
  DrawEnv* env;
  DataAccessor* acc;
  const AxisSpace& space;
  int32_t orientation;
  bool endPass;

  uint16_t object() const { return itemObject(g, KX_OBJ_DATA_AREA); }

  Result polygon(const SlabLooks& looks, std::span<const Point2D> points, int16_t series) const {
    return DrawPolygon(env, looks.fill(), looks.border(), nullptr, static_cast<int16_t>(points.size()),
                       points.data(), object(), series, kAllGroups, &series, sizeof series, 1);
  }
  Result faceIfSeen(const SlabLooks& looks, const std::array<Point2D, 4>& face, int16_t series) const {
    return FaceVisible(face.data()) ? polygon(looks, face, series) : Result{E00_OK};
  }
};

// The side faces of one slab. `first` and `last` say whether it is the lowest or the highest series of the
// painted slabs, whatever the order in which they are painted.
Result paintSides(const PaintCall& c, const Geometry& geo, const DepthAreaRec& slab, bool first, bool last) {
  SlabLooks looks(c.g, slab.series);
  if (!looks) return E00_OK;
  looks.darken(true);
  const Point2D* p = slab.outline;
  const int n = geo.n;
  const Point16 shear = depthShear(c.g);
  // A slab of its own depth row shows every side that faces the viewer.
  const bool narrow = c.space.depthStepX != shear.x;
  const bool sideBySidePass = c.endPass && !isStackedLayout(c.g.look.type.nRiserLayout);
  for (int gr = 0; gr + 1 < n; ++gr) {
    if (!(narrow || (shear.y < 0 && first))) break;
    KX_TRY(c.faceIfSeen(looks, geo.side(p[n + gr], p[n + gr + 1]), slab.series));
  }
  for (int gr = 0; gr < n; ++gr) {
    const bool shown = narrow || (shear.x >= 0 && (gr == n - 1 || last)) ||
                       (shear.x < 0 && gr < n - 1 && last) || sideBySidePass;
    if (shown) KX_TRY(c.faceIfSeen(looks, geo.side(p[gr], p[gr + 1]), slab.series));
  }
  return E00_OK;
}

void labelSeries(const PaintCall& c, const Point2D* p, int n, int16_t series) {
  DoSeriesLabelsOnChart(&c.g, c.env, c.acc, static_cast<uint32_t>(c.orientation), p[0].x, p[n].x, p[0].y,
                        p[2 * n - 1].y, p[0].x, p[n].x, p[n - 1].y, p[n].y, static_cast<uint16_t>(series), 0,
                        static_cast<uint16_t>(n - 1));
}

// The left end and the front face, the outline moved forward in place.
Result paintFront(const PaintCall& c, const Geometry& geo, const DepthAreaRec& slab) {
  SlabLooks looks(c.g, slab.series);
  if (!looks) return E00_OK;
  Point2D* p = slab.outline;
  const int n = geo.n;
  looks.darken(true);
  const std::array<Point2D, 4> leftEnd{geo.atBack(p[0]), geo.atFront(p[0]), geo.atFront(p[2 * n - 1]),
                                       geo.atBack(p[2 * n - 1])};
  KX_TRY(c.faceIfSeen(looks, leftEnd, slab.series));
  looks.darken(false);
  for (int i = 0; i < 2 * n; ++i) p[i] = geo.atFront(p[i]);
  KX_TRY(c.polygon(looks, std::span<const Point2D>(p, static_cast<size_t>(2 * n)), slab.series));
  labelSeries(c, p, n, slab.series);
  return E00_OK;
}

Result paintStraight(const PaintCall& c, std::span<const DepthAreaRec> slabs) {
  const Geometry geo(c.space, depthGroups(c.space));
  if (geo.n < 1 || slabs.empty()) return E00_OK;
  const bool reverse = depthShear(c.g).y < 0;
  const size_t k = slabs.size();
  const auto [lowest, highest] = std::ranges::minmax(slabs, {}, &DepthAreaRec::series);
  for (size_t i = 0; i < k; ++i) {
    const DepthAreaRec& slab = slabs[reverse ? k - 1 - i : i];
    KX_TRY(paintSides(c, geo, slab, slab.series == lowest.series, slab.series == highest.series));
  }
  for (const DepthAreaRec& slab : slabs) KX_TRY(paintFront(c, geo, slab));
  return E00_OK;
}

Result PaintCurvedDepthAreas(const PaintCall& c, std::span<const DepthAreaRec> slabs) try {
  const int n = depthGroups(c.space);
  if (n < 1 || slabs.empty()) return E00_OK;
  const Geometry geo(c.space, n);
  const bool reverse = depthShear(c.g).y < 0;
  const size_t k = slabs.size();
  const uint16_t object = c.object();
  for (size_t i = 0; i < k; ++i) {
    const DepthAreaRec& slab = slabs[reverse ? k - 1 - i : i];
    SlabLooks looks(c.g, slab.series);
    if (!looks) continue;
    looks.darken(true);
    const Point2D* p = slab.outline;
    if (i == 0)
      KX_TRY(DrawCurvedRibbon(&c.g, c.env, c.space, p + n, object, static_cast<uint16_t>(slab.series),
                              static_cast<int16_t>(n)));
    if (i == k - 1)
      KX_TRY(DrawCurvedRibbon(&c.g, c.env, c.space, p, object, static_cast<uint16_t>(slab.series),
                              static_cast<int16_t>(n)));
    const std::array<Point2D, 4> leftEnd{geo.atBack(p[0]), geo.atFront(p[0]), geo.atFront(p[2 * n - 1]),
                                         geo.atBack(p[2 * n - 1])};
    const std::array<Point2D, 4> rightEnd{geo.atFront(p[n - 1]), geo.atBack(p[n - 1]), geo.atBack(p[n]),
                                          geo.atFront(p[n])};
    KX_TRY(c.faceIfSeen(looks, leftEnd, slab.series));
    KX_TRY(c.faceIfSeen(looks, rightEnd, slab.series));
  }
  Vector<Point2D> points(static_cast<size_t>(2 * n));
  Vector<PathElement> path(static_cast<size_t>(2 * n + 1));
  // The curved fronts keep the look as it is, drop shadow and all.
  for (const DepthAreaRec& slab : slabs) {
    AreaInst* fill = drawnSeriesFill(c.g, slab.series);
    if (!fill) continue;
    for (int i = 0; i < 2 * n; ++i) points[static_cast<size_t>(i)] = geo.atFront(slab.outline[i]);
    std::fill(path.begin(), path.end(), PathElement{});
    KX_TRY(GenerateBSplinePathFromPoints(static_cast<uint16_t>(n), points.data(), path.data(), 0));
    KX_TRY(GenerateBSplinePathFromPoints(static_cast<uint16_t>(n), points.data() + n, path.data() + n, 1));
    path[2 * static_cast<size_t>(n)].kind = KX_PATH_CLOSE;
    KX_TRY(DrawPath(c.env, fill, GetQDRBorder(&c.g, slab.series, kAllGroups),
                    static_cast<uint16_t>(2 * n + 1), path.data(), object, slab.series, kAllGroups));
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

Result paint(const PaintCall& c, std::span<const DepthAreaRec> slabs) {
  return c.g.riserOptions.smoothAll ? PaintCurvedDepthAreas(c, slabs) : paintStraight(c, slabs);
}

// The comparators of stacked slabs: negative when `a` is painted before `b`, that is when its outline's first
// point lies nearer the corner (CornerX, CornerY); slabs of one series are equal. The corner is a constant of
// each comparator, and the comparators are inline, so that the sort compares as quickly as by two distances.
template <int64_t CornerX, int64_t CornerY>
inline int compareDepthAreasFrom(const DepthAreaRec& a, const DepthAreaRec& b) {
  if (a.series == b.series) return 0;
  const auto distance = [](const DepthAreaRec& r) {
    const int64_t x = r.outline[0].x - CornerX, y = r.outline[0].y - CornerY;
    return x * x + y * y;
  };
  const int64_t da = distance(a), db = distance(b);
  return da < db ? -1 : da > db ? 1 : 0;
}

inline int CompareDepthAreasFromBottomLeft(const DepthAreaRec& a, const DepthAreaRec& b) {
  return compareDepthAreasFrom<-kPageEdge, -kPageEdge>(a, b);
}
inline int CompareDepthAreasFromBottomRight(const DepthAreaRec& a, const DepthAreaRec& b) {
  return compareDepthAreasFrom<kPageEdge, -kPageEdge>(a, b);
}
inline int CompareDepthAreasFromTopLeft(const DepthAreaRec& a, const DepthAreaRec& b) {
  return compareDepthAreasFrom<-kPageEdge, kPageEdge>(a, b);
}
inline int CompareDepthAreasFromTopRight(const DepthAreaRec& a, const DepthAreaRec& b) {
  return compareDepthAreasFrom<kPageEdge, kPageEdge>(a, b);
}

using DepthAreaOrder = int (*)(const DepthAreaRec&, const DepthAreaRec&);

template <DepthAreaOrder Compare>
void sortSlabs(std::span<DepthAreaRec> slabs) {
  std::ranges::stable_sort(slabs,
                           [](const DepthAreaRec& a, const DepthAreaRec& b) { return Compare(a, b) < 0; });
}

// The stacked slabs are painted from the one nearest the corner that the shear points away from.
void sortSlabs(std::span<DepthAreaRec> slabs, Point16 shear) {
  if (shear.x >= 0 && shear.y >= 0)
    sortSlabs<CompareDepthAreasFromBottomLeft>(slabs);
  else if (shear.x >= 0)
    sortSlabs<CompareDepthAreasFromTopLeft>(slabs);
  else if (shear.y >= 0)
    sortSlabs<CompareDepthAreasFromBottomRight>(slabs);
  else
    sortSlabs<CompareDepthAreasFromTopRight>(slabs);
}

}  // namespace

// Lays each group's place along the categories into the outline of every series painted as an area, its value
// point and its base point alike, and keeps the groups count; the riser procedures then set how high they
// stand. Every space has the same spacing and the same edge across the categories, so one space serves all.
void InitDepthAreaOutlines(AxisSpace& space, int32_t orientation, uint16_t seriesCount, int16_t groups) {
  const bool vertical = orientation == 1;
  const int32_t categoryOrigin = vertical ? space.plotBox.left : space.plotBox.bottom;
  for (int16_t group = 0; group < groups; ++group) {
    int16_t place = 0;
    NumWhereOrd(&space.spacing, 0, group, &place);
    const int16_t across = addSaturated(place, categoryOrigin);
    for (int s = 0; s < seriesCount; ++s) {
      Point2D* p = depthAreaOutline(space, s);
      if (!p) continue;
      Point2D& value = p[group];
      Point2D& base = p[2 * groups - 1 - group];
      (vertical ? value.x : value.y) = across;
      (vertical ? base.x : base.y) = across;
    }
  }
  space.riserWork[kDepthGroupsWord] = groups;
}

Result BeginDepthAreaPass(Graph*, DrawEnv*, RiserInfo*, AxisSpace* space, int32_t orientation,
                          uint16_t seriesCount, int16_t groups) {
  InitDepthAreaOutlines(*space, orientation, seriesCount, groups);
  return E00_OK;
}

// How high a group's value point and base point stand: along y in vertical charts, along x in horizontal
// ones.
Result depthAreaRiser(const RiserInfo& info, AxisSpace& space, int16_t group, bool vertical) {
  Point2D* p = depthAreaOutline(space, info.absSeries);
  const int n = depthGroups(space);
  if (!p || group < 0 || group >= n) return E00_OK;
  const int32_t valueOrigin = vertical ? space.plotBox.bottom : space.plotBox.left;
  // Without a value (or off the scale) the area meets its base line there, as a missing bar has no
  // length; a stack keeps its running level.
  const bool flat = !info.present && !isStackedLayout(space.riserLayout);
  const int16_t far = flat ? info.location[1] : info.location[0];
  const int16_t high = addSaturated(std::max(far, info.location[1]), valueOrigin);
  const int16_t low = addSaturated(std::min(far, info.location[1]), valueOrigin);
  Point2D& value = p[group];
  Point2D& base = p[2 * n - 1 - group];
  (vertical ? value.y : value.x) = high;
  (vertical ? base.y : base.x) = low;
  return E00_OK;
}

Result DepthAreaRiserVert(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t, int16_t,
                          int16_t group) {
  return depthAreaRiser(*info, *space, group, true);
}

Result DepthAreaRiserHorz(Graph*, DrawEnv*, RiserInfo* info, AxisSpace* space, int32_t, int16_t,
                          int16_t group) {
  return depthAreaRiser(*info, *space, group, false);
}

Result EndDepthAreaSeries(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor, AxisSpace* space,
                          int32_t orientation, int16_t series, int16_t, int16_t) {
  if (isStackedLayout(graph->look.type.nRiserLayout)) return E00_OK;
  const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, VisibleSeries(series));
  Point2D* outline = depthAreaOutline(*space, abs.value());
  if (!outline) return E00_OK;
  const DepthAreaRec slab{outline, abs.id()};
  return paint({*graph, env, accessor, *space, orientation, false}, std::span<const DepthAreaRec>(&slab, 1));
}

Result EndDepthAreaPass(Graph* graph, DrawEnv* env, RiserInfo*, DataAccessor* accessor, AxisSpace* space,
                        int32_t orientation, int16_t seriesCount, int16_t, int16_t) try {
  Graph& g = *graph;
  if (g.look.type.nRiserLayout == KX_LAYOUT_ABSOLUTE) return E00_OK;
  // Only the shown series that are painted as areas: a hidden one has no outline of this drawing.
  Vector<DepthAreaRec> slabs;
  for (const VisibleSeries s : upTo<VisibleSeries>(seriesCount)) {
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, s);
    Point2D* outline = depthAreaOutline(*space, abs.value());
    if (outline && paintedAsArea(g, dataRecordOf(*accessor, abs).riserType))
      slabs.push_back({outline, abs.id()});
  }
  if (isStackedLayout(g.look.type.nRiserLayout)) sortSlabs(slabs, depthShear(g));
  return paint({g, env, accessor, *space, orientation, true}, slabs);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
