// Grid lines cut out of the faces of 3D objects: where the planes of an axis's divisions cross a face, the
// crossing points pair up into lines over it. The walls show the grids that their switches ask for; risers
// and surface pieces those of the axes whose riser grid is on.
#include <algorithm>
#include <new>

#include "axes/scale_labels.h"
#include "charts3d/objects.h"
#include "charts3d/transform.h"
#include "charts3d/wall_labels.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr Result kTooManyCrossings = 768;
constexpr Result kOddCrossings = 769;
constexpr double kLabelLength = 1000.0;

// Which axes an object cuts, under which switches, and under which object ids its lines are drawn.
struct GridPlan {
  bool cuts[3] = {};
  int16_t switches[3] = {};
  uint16_t ids[3] = {};
};

GridPlan planFor(const Graph& graph, const Object3D& object) {
  const View3D& view = graph.look.view3D;
  auto wall = [&](Wall3D row, bool x, bool y, bool z) {
    GridPlan plan;
    const bool cut[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
      plan.cuts[k] = cut[k];
      plan.switches[k] = cut[k] ? view.wWallGrid[row][k] : int16_t{0};
    }
    plan.ids[kCubeX] = KX_OBJ_WALL3D_X_GRID;
    plan.ids[kCubeY] = KX_OBJ_WALL3D_Y_GRID;
    plan.ids[kCubeZ] = KX_OBJ_WALL3D_Z_GRID;
    return plan;
  };
  switch (object.nObjectID) {
    case KX_OBJ_WALL3D_FLOOR: return wall(kFloor, true, false, true);
    case KX_OBJ_WALL3D_LEFT: return wall(kLeftWall, false, true, true);
    case KX_OBJ_WALL3D_BACK: return wall(kBackWall, true, true, false);
    default: break;
  }
  const Look& look = graph.look;
  return {
      .cuts = {true, true, true},
      .switches = {static_cast<int16_t>(look.axisX.major.show), static_cast<int16_t>(look.axisY1.major.show),
                   static_cast<int16_t>(look.axisZ.major.show)},
      .ids = {KX_OBJ_RISER3D_X_GRID, KX_OBJ_RISER3D_Y_GRID, KX_OBJ_RISER3D_Z_GRID}};
}

// 1 when a lies below b along the axis, -1 when above, 0 when level with it: sorted by it, the largest
// coordinate comes first.
int32_t compare3DPoint(const Point3D& a, const Point3D& b, int axis) {
  const int32_t u = along(a, axis), v = along(b, axis);
  return u < v ? 1 : u > v ? -1 : 0;
}
int32_t Compare3DPointX(const Point3D& a, const Point3D& b) { return compare3DPoint(a, b, kCubeX); }
int32_t Compare3DPointY(const Point3D& a, const Point3D& b) { return compare3DPoint(a, b, kCubeY); }
int32_t Compare3DPointZ(const Point3D& a, const Point3D& b) { return compare3DPoint(a, b, kCubeZ); }
constexpr int32_t (*kCompare3DPoint[])(const Point3D&, const Point3D&) = {Compare3DPointX, Compare3DPointY,
                                                                          Compare3DPointZ};

struct Crossing {
  Point3D point;  // in the object's model coordinates
  int axis;
};

// The divisions of one axis as plot coordinates, and the interval of a coordinate among them.
class Divisions {
 public:
  Divisions(const ScaleLabels& labels, double extent) {
    const int n = std::max(labels.count - 1, 0);
    values_.reserve(n);
    for (int q = 0; q < n; ++q)
      values_.push_back(
          truncate32(double(labels.positions ? labels.positions[q] : 0) * extent / kLabelLength));
    ascending_ = std::is_sorted(values_.begin(), values_.end());
  }
  int count() const { return static_cast<int>(values_.size()); }
  int32_t at(int q) const { return values_[q]; }
  // One less than the first division above v; -1 when the first one already is.
  int intervalOf(int32_t v) const {
    if (ascending_)
      return static_cast<int>(std::upper_bound(values_.begin(), values_.end(), v) - values_.begin()) - 1;
    for (int q = 0; q < count(); ++q)
      if (values_[q] > v) return q - 1;
    return count() - 1;
  }

 private:
  Vector<int32_t> values_;
  bool ascending_ = true;
};

// The crossings of one axis's divisions with the polygon's edges, appended to `out`; false when they would
// fill the buffer. The polygon is held within the plot along the axis, for the axes that follow too.
bool cutAxis(const Graph& graph, int k, Vector<Point3D>& c, Point3D d, size_t capacity,
             Vector<Crossing>& out) {
  const CubeRecord& cube = *graph.work.pCube;
  const ScaleLabels* labels = cube.scaleLabels[k];
  if (!labels) return true;
  const double extent = along(cube.plotSize, k);
  const double step = extent / (cube.axisIndexCount[k] + 1.0);
  const Divisions divisions(*labels, extent);
  const size_t n = c.size();
  for (Point3D& p : c)
    along(p, k) = std::clamp(along(p, k), int32_t{0}, std::max(truncate32(extent), int32_t{0}));
  Vector<int> interval(n);
  for (size_t j = 0; j < n; ++j) {
    const int32_t v = along(c[j], k);
    interval[j] = divisions.intervalOf(v);
    const int32_t before = along(c[(j + n - 1) % n], k), after = along(c[(j + 1) % n], k);
    if (truncate32(interval[j] * step) == v && before >= v && after >= v) --interval[j];
  }
  const size_t first = out.size();
  for (size_t j = 0; j < n; ++j) {
    const size_t next = (j + 1) % n;
    if (interval[j] == interval[next]) continue;
    const Point3D& a = c[j];
    Point3D e{a.x - c[next].x, a.y - c[next].y, a.z - c[next].z};
    if (along(e, k) == 0) along(e, k) = 1;
    for (int q = std::min(interval[j], interval[next]) + 1; q <= std::max(interval[j], interval[next]); ++q) {
      if (q < 0 || q >= divisions.count()) continue;
      const int32_t g = divisions.at(q);
      Point3D crossing{};
      for (int axis = 0; axis < 3; ++axis)
        along(crossing, axis) =
            axis == k ? g
                      : saturate<int32_t>(int64_t{along(e, axis)} * (int64_t{g} - along(a, k)) / along(e, k) +
                                          along(a, axis));
      out.push_back({{crossing.x - d.x, crossing.y - d.y, crossing.z - d.z}, k});
      if (out.size() >= capacity) return false;
    }
  }
  const auto compare = kCompare3DPoint[k];
  std::stable_sort(out.begin() + static_cast<ptrdiff_t>(first), out.end(),
                   [compare](const Crossing& x, const Crossing& y) { return compare(x.point, y.point) < 0; });
  return true;
}

Point16 toScreen(Graph& graph, const Object3D& object, Point3D model) {
  return screenPointOf(
      graph, {model.x + object.ptOrigin.x, model.y + object.ptOrigin.y, model.z + object.ptOrigin.z});
}

Result cutFace(Graph& graph, Object3D& object, uint16_t face) {
  const CubeRecord& cube = *graph.work.pCube;
  if (!cube.scaleLabels[kCubeX] && !cube.scaleLabels[kCubeY] && !cube.scaleLabels[kCubeZ])
    return E00_MEM_ERROR;
  const GridPlan plan = planFor(graph, object);
  int32_t counts[3] = {};
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    counts[k] = plan.cuts[k] ? cube.axisIndexCount[k] : 0;
    any = any || (counts[k] && plan.switches[k]);
  }
  if (!any) return E00_OK;
  size_t capacity = 3;
  for (const int32_t c : counts)
    if (c) capacity += 2 * (size_t(c) + 2);

  const Point3D d{graph.settings3D.bAlt3DObjects ? 0 : object.ptOrigin.x - cube.margin.x / 2,
                  object.ptOrigin.y - cube.margin.y / 2, object.ptOrigin.z - cube.margin.z / 2};
  Vector<Point3D> polygon;
  for (const uint16_t corner : object.corners(face)) {
    const Point3D& m = object.pModel[corner];
    polygon.push_back({m.x + d.x, m.y + d.y, m.z + d.z});
  }
  Vector<Crossing> crossings;
  crossings.reserve(capacity);
  for (int k = 0; k < 3; ++k)
    if (counts[k] && plan.switches[k] && !cutAxis(graph, k, polygon, d, capacity, crossings))
      return kTooManyCrossings;
  if (crossings.empty()) return E00_OK;
  if (crossings.size() % 2) return kOddCrossings;

  Vector<GridLine3D> lines;
  lines.reserve(crossings.size() / 2);
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const Crossing& from = crossings[i];
    const Crossing& to = crossings[i + 1];
    lines.push_back({toScreen(graph, object, from.point), toScreen(graph, object, to.point), from.point,
                     to.point, plan.ids[from.axis]});
  }
  object.pFace[face].pGridLines = std::move(lines);
  return E00_OK;
}

}  // namespace

Result Draw3DWallGrid(Graph& graph, Object3D& object, uint16_t face) try {
  if (!graph.work.pCube || face >= object.pFace.size()) return E00_MEM_ERROR;
  return cutFace(graph, object, face);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
