// The shape table and the building of 3D objects: the vertices and faces of every shape type, placed at an
// origin in the cube.
#include <algorithm>
#include <array>
#include <new>

#include "charts3d/cube_record.h"
#include "charts3d/objects.h"
#include "kxsdk/accessor.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout_utilities.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Turns a shape number, a size and an origin into an Object3D: a vertex list and faces that are
// runs of indices into it. Build3DObject gets sized arrays from Alloc3DObject and sets the fields;
// fillShape then picks a builder, which writes vertices relative to the object's own origin and
// adds faces through a FaceWriter. The arrays are sized before the builder runs, so a shape's
// counts and its builder must change together. Where the graph has a cube record, its Object3DPool
// keeps freed objects and the last revolved rings for reuse.
constexpr Result kNoObject = 795;

// Faces, vertices and indices of the fixed rows; the revolved rows are worked out per object.
constexpr ShapeCounts kShapeTable[] = {
    {0, 0, 0},                                            // none
    {6, 8, 24},   {6, 8, 24},   {7, 10, 30}, {5, 5, 16},  // box, connected box, cut corner, pyramid
    {10, 16, 48}, {14, 12, 48},                           // octagonal prism, cuboctahedron
    {1, 3, 3},    {1, 3, 3},    {1, 3, 3},   {1, 3, 3},   // triangles
    {1, 4, 4},    {1, 4, 4},    {1, 4, 4},   {1, 4, 4},  {1, 4, 4},  // quadrilaterals 11 to 15
    {1, 4, 4},    {1, 4, 4},    {1, 4, 4},   {1, 4, 4},  {1, 4, 4},  // 16 to 20
    {2, 4, 8},    {2, 4, 8},    {2, 4, 8},   {2, 4, 8},              // both windings
};
// Shape numbers index the table directly, so its 25 rows must end just where the revolved shapes
// begin; Alloc3DObject relies on this when it takes shape < kRevolvedBarShape as its bound.
static_assert(std::size(kShapeTable) == kRevolvedBarShape);

bool isRevolved(uint16_t shape) { return shape == kRevolvedBarShape || shape == kRevolvedFloatShape; }

// The side count that a kind can hold: its caps have at most 32 corners, its ring step is at least a degree.
int roundSides(const Graph& graph) {
  const int n = graph.settings3D.nRoundShapeSides;
  switch (graph.settings3D.nRoundShapeKind) {
    case RoundShape::prism:
    case RoundShape::cone:
    // The lower bound of 1 keeps makeRing from dividing by zero when the stored count is 0 or
    // negative.
    case RoundShape::invertedCone: return std::clamp(n, 1, kMaxFaceCorners);
    // A cap here has n / 2 ring points and two more corners on the centre line, so a limit of 32
    // corners allows n = 2 * 30 = 60.
    case RoundShape::halfPrism: return std::clamp(n, 2, 2 * (kMaxFaceCorners - 2));
    // The double cone and the sphere have faces of three or four corners, so only the ring step
    // limits them: 360 / n is an integer division in makeRing, and n = 361 would give a step of 0.
    default: return std::clamp(n, 1, 360);
  }
}

// Collects the corners of one face, then appends it.
class FaceWriter {
 public:
  // The object's pFace and pIndex must already have their full size, as faces are written in place
  // with no check against the end.
  explicit FaceWriter(Object3D& object) : object_(object) {}

  // Nothing is checked here: a face holds at most kMaxFaceCorners corners, which roundSides
  // ensures for the caps of revolved shapes.
  void corner(int index) { pending_[count_++] = static_cast<uint16_t>(index); }
  void face(std::initializer_list<int> corners) {
    for (const int c : corners) corner(c);
    Add3DObjectFace();
  }
  // The pending corners become the next face, at the next free positions of the index array.
  void Add3DObjectFace() {
    Face3D& f = object_.pFace[faces_++];
    f.nFirst = next_;
    f.nCount = count_;
    std::copy_n(pending_.begin(), count_, object_.pIndex.begin() + next_);
    next_ = static_cast<uint16_t>(next_ + count_);
    // Without this reset the next face would begin with the corners of this one.
    count_ = 0;
  }

 private:
  Object3D& object_;
  std::array<uint16_t, kMaxFaceCorners> pending_{};
  uint16_t count_ = 0, next_ = 0, faces_ = 0;
};

Point3D at(int32_t x, int32_t y, int32_t z) { return {x, y, z}; }

// The faces go near, left, top, far, right, bottom. BoxFace values are used as indices into pFace,
// so this order must match them. With x to the right, y up and z away from the eye, each face runs
// counterclockwise as seen from outside.
void buildBox(Object3D& o, Point3D s, FaceWriter& w) {
  Point3D* p = o.pModel.data();
  p[0] = at(0, 0, 0), p[1] = at(s.x, 0, 0), p[2] = at(s.x, s.y, 0), p[3] = at(0, s.y, 0);
  p[4] = at(0, 0, s.z), p[5] = at(s.x, 0, s.z), p[6] = at(s.x, s.y, s.z), p[7] = at(0, s.y, s.z);
  w.face({0, 1, 2, 3});
  w.face({0, 3, 7, 4});
  w.face({3, 2, 6, 7});
  w.face({4, 7, 6, 5});
  w.face({1, 5, 6, 2});
  w.face({0, 4, 5, 1});
}

// The ends of a connected segment that meet a neighbour become four copies of corner 0. The segment is
// placed among the shown series and groups; without an accessor among all of them.
void collapseConnectedEnds(Graph& graph, const DataAccessor* acc, Object3D& o) {
  // The counts tell which segment is the last of its run. The accessor's counts come first, then
  // those kept in the cube record while they are marked ready, and only then a fresh count from
  // the graph.
  int16_t seriesCount = 0, groupCount = 0;
  if (acc) {
    seriesCount = int16_t(AccSeriesCount(*acc));
    groupCount = int16_t(AccGroupsCount(*acc));
  } else if (const CubeRecord* cube = graph.work.pCube.get(); cube && cube->counts.ready) {
    seriesCount = cube->counts.allSeries;
    groupCount = cube->counts.allGroups;
  } else {
    GetSGCount(&graph, 1, &seriesCount, &groupCount);
  }
  const uint16_t kind = Get3DRiserKind(graph, acc, o.nSeries, o.nGroup);
  bool keep[6] = {true, true, true, true, true, true};
  switch (kind) {
    case KX_TYPE_3D_ROW_AREA:
    case KX_TYPE_3D_ROW_LINE:
    case KX_TYPE_3D_XY_ROW_LINE: {
      // Segments join along the groups, numbered from 1 to groupCount - 1. With 4 groups, a row
      // area keeps the near face on group 1, the far face on group 3 and neither on group 2; the
      // XY row line runs the other way, so there the two faces swap.
      const bool first = o.nGroup == 1, last = o.nGroup == groupCount - 1;
      keep[kFaceNear] = kind == KX_TYPE_3D_XY_ROW_LINE ? last : first;
      keep[kFaceFar] = kind == KX_TYPE_3D_XY_ROW_LINE ? first : last;
      break;
    }
    case KX_TYPE_3D_COLUMN_AREA:
    case KX_TYPE_3D_COLUMN_LINE:
    case KX_TYPE_3D_XY_COLUMN_LINE:
      keep[kFaceLeft] = o.nSeries == 1;
      keep[kFaceRight] = o.nSeries == seriesCount - 1;
      break;
    // Other kinds do not join their neighbours and keep all six faces.
    default: return;
  }
  // The face stays in the list with its four indices all 0, which gives it no area. Removing it
  // would shift the faces after it and break their lookup by BoxFace.
  for (uint16_t f = 0; f < 6; ++f)
    if (!keep[f]) std::fill_n(o.pIndex.begin() + o.pFace[f].nFirst, o.pFace[f].nCount, uint16_t{0});
}

void buildCutCorner(Object3D& o, Point3D s, FaceWriter& w) {
  // The cut takes the near right edge off the box: for s.x = 100 and s.z = 50 it runs from (60, 0)
  // to (100, 20) in x and z.
  const int32_t a = truncate32(0.6 * s.x), c = truncate32(0.4 * s.z);
  Point3D* p = o.pModel.data();
  p[0] = at(0, 0, 0), p[1] = at(a, 0, 0), p[2] = at(s.x, 0, c), p[3] = at(s.x, 0, s.z), p[4] = at(0, 0, s.z);
  p[5] = at(0, s.y, 0), p[6] = at(a, s.y, 0), p[7] = at(s.x, s.y, c), p[8] = at(s.x, s.y, s.z);
  p[9] = at(0, s.y, s.z);
  w.face({0, 1, 6, 5});
  w.face({0, 5, 9, 4});
  w.face({4, 9, 8, 3});
  w.face({2, 3, 8, 7});
  w.face({1, 2, 7, 6});
  w.face({5, 6, 7, 8, 9});
  w.face({0, 4, 3, 2, 1});
}

void buildPyramid(Object3D& o, Point3D s, FaceWriter& w) {
  Point3D* p = o.pModel.data();
  p[0] = at(0, 0, 0), p[1] = at(s.x, 0, 0), p[2] = at(s.x, 0, s.z), p[3] = at(0, 0, s.z);
  // The apex stands over the middle of the base; integer halves put it one unit off centre at most
  // for odd sizes.
  p[4] = at(s.x / 2, s.y, s.z / 2);
  w.face({0, 1, 4});
  w.face({3, 0, 4});
  w.face({0, 3, 2, 1});
  w.face({3, 4, 2});
  w.face({1, 2, 4});
}

void buildOctagon(Object3D& o, Point3D s, FaceWriter& w) {
  // The cuts leave eight equal sides when s.x equals s.z: lo is about 0.2929 and hi about 0.7071,
  // so a size of 1000 gives corners at 292 and 707.
  constexpr double k = 0.20710678118654754, lo = 0.5 - k, hi = 0.5 + k;
  const int32_t px = truncate32(lo * s.x), qx = truncate32(hi * s.x);
  const int32_t pz = truncate32(lo * s.z), qz = truncate32(hi * s.z);
  const int32_t ring[8][2] = {{px, 0}, {qx, 0}, {s.x, pz}, {s.x, qz}, {qx, s.z}, {px, s.z}, {0, qz}, {0, pz}};
  for (int i = 0; i < 8; ++i) {
    o.pModel[i] = at(ring[i][0], 0, ring[i][1]);
    o.pModel[i + 8] = at(ring[i][0], s.y, ring[i][1]);
  }
  // Vertex i + 8 stands straight above vertex i. The loop makes seven sides; the eighth wraps from
  // 7 back to 0 and is written apart.
  for (int i = 0; i < 7; ++i) w.face({i, i + 1, i + 9, i + 8});
  w.face({7, 0, 8, 15});
  w.face({8, 9, 10, 11, 12, 13, 14, 15});
  w.face({0, 7, 6, 5, 4, 3, 2, 1});
}

// The vertices are the midpoints of the box's twelve edges. The six squares lie in the box's sides
// and the eight triangles cut its corners off, which makes the 14 faces of the table row.
void buildCuboctahedron(Object3D& o, Point3D s, FaceWriter& w) {
  const int32_t hx = s.x / 2, hy = s.y / 2, hz = s.z / 2;
  Point3D* p = o.pModel.data();
  p[0] = at(hx, 0, 0), p[1] = at(s.x, hy, 0), p[2] = at(hx, s.y, 0), p[3] = at(0, hy, 0);
  p[4] = at(s.x, 0, hz), p[5] = at(s.x, s.y, hz), p[6] = at(0, s.y, hz), p[7] = at(0, 0, hz);
  p[8] = at(hx, 0, s.z), p[9] = at(s.x, hy, s.z), p[10] = at(hx, s.y, s.z), p[11] = at(0, hy, s.z);
  for (const auto& f :
       {std::array{0, 1, 2, 3}, {1, 4, 9, 5}, {8, 11, 10, 9}, {7, 3, 6, 11}, {2, 5, 10, 6}, {0, 7, 8, 4}})
    w.face({f[0], f[1], f[2], f[3]});
  for (const auto& f :
       {std::array{1, 5, 2}, {3, 2, 6}, {0, 3, 7}, {0, 4, 1}, {9, 10, 5}, {6, 10, 11}, {7, 11, 8}, {4, 8, 9}})
    w.face({f[0], f[1], f[2]});
}

void buildTriangle(Object3D& o, Point3D s, FaceWriter& w) {
  // The corners of each type as (x, z) in units of the size.
  constexpr int8_t kCorners[4][3][2] = {
      {{0, 1}, {0, 0}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 0}}, {{1, 1}, {0, 1}, {1, 0}}};
  // Each triangle lies flat at height s.y and lists its right-angled corner first. Rows 0 and 2
  // share one diagonal of the square and rows 1 and 3 the other, so either pair covers the whole
  // square.
  const auto& row = kCorners[o.nShape - kFirstTriangleShape];
  for (int i = 0; i < 3; ++i) o.pModel[i] = at(row[i][0] * s.x, s.y, row[i][1] * s.z);
  w.face({0, 1, 2});
}

// The quadrilaterals: which corners (in units of the size) and which windings.
struct QuadRow {
  int8_t corner[4][3];
  // forward adds a face with the corners as listed and back one with them reversed; twoSided adds
  // no face and is only copied to the object. The number of faces must agree with the shape's row
  // in kShapeTable.
  bool forward, back, twoSided;
};
constexpr int8_t kRightSide[4][3] = {{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}};
constexpr int8_t kFloorSquare[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
constexpr int8_t kTopSquare[4][3] = {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};
constexpr int8_t kFarSide[4][3] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
constexpr int8_t kRisingDiagonal[4][3] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
constexpr int8_t kFallingDiagonal[4][3] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};

// Copies element by element because an array member cannot be initialised from an array reference.
constexpr QuadRow quad(const int8_t (&c)[4][3], bool forward, bool back, bool twoSided = false) {
  QuadRow row{{}, forward, back, twoSided};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) row.corner[i][j] = c[i][j];
  return row;
}

constexpr QuadRow kQuads[] = {
    quad(kRightSide, true, false),
    quad(kRightSide, false, true),
    quad(kFloorSquare, true, false, true),
    quad(kTopSquare, false, true),
    quad(kFarSide, true, false),
    quad(kFarSide, false, true),
    quad(kRisingDiagonal, true, false),
    quad(kRisingDiagonal, false, true),
    quad(kFallingDiagonal, true, false),
    quad(kFallingDiagonal, false, true),
    quad(kFarSide, true, true),
    quad(kFloorSquare, true, true),
    quad(kRightSide, true, true),
};
// The last quadrilateral shape has no row: buildQuad makes it by hand before it looks in this
// table, and without that early return the lookup would run past the end.
static_assert(std::size(kQuads) == kLastTwoWayQuadShape - kFirstQuadShape);

void buildQuad(Object3D& o, Point3D s, FaceWriter& w) {
  if (o.nShape == kLastTwoWayQuadShape) {
    // A thin sliver along the diagonal of the box.
    o.pModel[0] = at(0, 0, 0), o.pModel[1] = s;
    o.pModel[2] = at(s.x - 1, s.y - 1, s.z - 1), o.pModel[3] = at(1, 1, 1);
    w.face({0, 1, 2, 3});
    w.face({0, 3, 2, 1});
    return;
  }
  const QuadRow& row = kQuads[o.nShape - kFirstQuadShape];
  for (int i = 0; i < 4; ++i)
    o.pModel[i] = at(row.corner[i][0] * s.x, row.corner[i][1] * s.y, row.corner[i][2] * s.z);
  if (row.forward) w.face({0, 1, 2, 3});
  if (row.back) w.face({0, 3, 2, 1});
  // Build3DObject clears this flag before the builder runs, so the value set here stays.
  o.bTwoSided = row.twoSided;
}

// The ring sizes of the sphere at 30 and 60 degrees above and below its middle: the cosines of
// those angles.
constexpr double kMiddleRing = 0.8660254037844, kInnerRing = 0.5;

// A ring of n points on the ellipse of the size's foot, each coordinate a 16-bit value.
struct Ring {
  Vector<int32_t> x, z;
};

void makeRing(Ring& ring, int n, double factor, Point3D s) {
  ring.x.resize(n);
  ring.z.resize(n);
  // Whole degrees only, so the closing side takes up the remainder: n = 7 gives a step of 51, six
  // sides of 51 degrees and a last one of 54.
  const int wholeDegrees = 360 / n;
  const double step = wholeDegrees;
  for (int i = 0; i < n; ++i) {
    Point p{};
    // Starting half a step in, n = 4 asks for 45, 135, 225 and 315 degrees.
    PointOnEllipse(&p, step / 2 + i * step, factor, s.x, s.z, s.x / 2, s.z / 2);
    ring.x[i] = saturate<int16_t>(p.x);
    ring.z[i] = saturate<int16_t>(p.y);
  }
}

}  // namespace

// The rings of the last revolved shape: a scene builds many of one foot, so each is worked out once.
struct RingCache {
  // The key of the cached rings is the side count and the foot. The height is left out because
  // rings hold only x and z.
  int n = 0;
  int32_t width = 0, depth = 0;
  bool valid = false;
  Ring rings[3];  // outer, middle, inner

  const Ring* get(int sides, Point3D s) {
    if (!valid || sides != n || s.x != width || s.z != depth) {
      // Cleared first, so that if makeRing runs out of memory, half-built rings are not taken for
      // good ones by the next call.
      valid = false;
      const double factors[3] = {1.0, kMiddleRing, kInnerRing};
      for (int r = 0; r < 3; ++r) makeRing(rings[r], sides, factors[r], s);
      n = sides, width = s.x, depth = s.z, valid = true;
    }
    return rings;
  }
};

namespace {

// Fills p with whole rings, then any apex or pole points, and joins them by index. The vertex
// layout of each kind has to fit the counts that Size3DRoundShape gives.
void buildRevolved(Graph& graph, RingCache& cache, Object3D& o, Point3D s, FaceWriter& w) {
  const int n = roundSides(graph);
  const Ring* rings = cache.get(n, s);
  const Vector<int32_t>&x = rings[0].x, &z = rings[0].z;
  Point3D* p = o.pModel.data();
  const int32_t cx = s.x / 2, cz = s.z / 2;
  const auto next = [n](int i) { return (i + 1) % n; };
  switch (graph.settings3D.nRoundShapeKind) {
    case RoundShape::prism:
      for (int i = 0; i < n; ++i) p[i] = at(x[i], 0, z[i]), p[n + i] = at(x[i], s.y, z[i]);
      for (int i = 0; i < n; ++i) w.face({i, next(i), next(i) + n, i + n});
      // The bottom cap runs against the ring and the top cap along it, so that the two face
      // opposite ways.
      for (int i = n - 1; i >= 0; --i) w.corner(i);
      w.Add3DObjectFace();
      for (int i = 0; i < n; ++i) w.corner(n + i);
      w.Add3DObjectFace();
      break;
    case RoundShape::cone:
      for (int i = 0; i < n; ++i) p[i] = at(x[i], 0, z[i]);
      p[n] = at(cx, s.y, cz);
      for (int i = 0; i < n; ++i) w.face({i, next(i), n});
      for (int i = n - 1; i >= 0; --i) w.corner(i);
      w.Add3DObjectFace();
      break;
    case RoundShape::invertedCone:
      for (int i = 0; i < n; ++i) p[i] = at(x[i], s.y, z[i]);
      p[n] = at(cx, 0, cz);
      // With the apex below the ring, each side steps to the previous point instead of the next;
      // otherwise the sides would be wound the other way from the upright cone's.
      for (int i = 0; i < n; ++i) w.face({i, (i + n - 1) % n, n});
      for (int i = 0; i < n; ++i) w.corner(i);
      w.Add3DObjectFace();
      break;
    case RoundShape::doubleCone:
      for (int i = 0; i < n; ++i) p[i] = at(x[i], s.y / 2, z[i]);
      p[n] = at(cx, s.y, cz);
      p[n + 1] = at(cx, 0, cz);
      for (int i = 0; i < n; ++i) w.face({i, next(i), n});
      // The lower half swaps the two ring points for the same reason: its apex lies below them.
      for (int i = 0; i < n; ++i) w.face({next(i), i, n + 1});
      break;
    case RoundShape::sphere: {
      const int32_t h = s.y / 2;
      const Ring* ringOf[5] = {&rings[2], &rings[1], &rings[0], &rings[1], &rings[2]};
      // Heights from the top ring down: h plus or minus h times the sine of 60 and 30 degrees. For
      // s.y = 200, h is 100 and the rings lie at 186, 150, 100, 50 and 13.
      const int32_t heights[5] = {truncate32(1.8660254037844 * h), truncate32(1.5 * h), h,
                                  truncate32(0.5 * h), truncate32(0.13397459621560004 * h)};
      for (int r = 0; r < 5; ++r)
        for (int i = 0; i < n; ++i) p[r * n + i] = at(ringOf[r]->x[i], heights[r], ringOf[r]->z[i]);
      const int poles = 5 * n;  // The two poles follow the five rings.
      p[poles] = at(cx, s.y, cz);
      p[poles + 1] = at(cx, 0, cz);
      for (int i = 0; i < n; ++i) w.face({i, next(i), 5 * n});
      for (int r = 1; r <= 4; ++r)
        for (int i = 0; i < n; ++i) {
          // Joins ring r to the ring above it, r - 1. With n = 8, r = 1 and i = 7 the face is 15,
          // 8, 0, 7, closing the band.
          const int j = r * n + i, j1 = r * n + next(i);
          w.face({j, j1, j1 - n, j - n});
        }
      for (int i = 0; i < n; ++i) w.face({4 * n + next(i), 4 * n + i, 5 * n + 1});
      break;
    }
    case RoundShape::halfPrism: {
      const int m = n / 2;
      // Only the ring's second half is used, from point m on, closed by two corners at the centre
      // depth. For n = 8 the bottom is vertices 0 to 5 and the top 6 to 11. This numbering needs
      // an even n, which Build3DObject checks.
      p[0] = at(x[m], 0, cz);
      for (int i = 0; i < m; ++i) p[1 + i] = at(x[m + i], 0, z[m + i]);
      p[m + 1] = at(x[0], 0, cz);
      p[m + 2] = at(x[m], s.y, cz);
      for (int i = 0; i < m; ++i) p[m + 3 + i] = at(x[m + i], s.y, z[m + i]);
      p[n + 3] = at(x[0], s.y, cz);
      for (int i = 0; i <= m; ++i) w.face({i, i + 1, i + m + 3, i + m + 2});
      w.face({m + 1, 0, m + 2, n + 3});
      for (int i = m + 1; i >= 0; --i) w.corner(i);
      w.Add3DObjectFace();
      for (int i = m + 2; i <= n + 3; ++i) w.corner(i);
      w.Add3DObjectFace();
      break;
    }
  }
}

void fillShape(Graph& graph, const DataAccessor* acc, RingCache& rings, Object3D& o, Point3D size) {
  FaceWriter w(o);
  switch (o.nShape) {
    case kBoxShape: buildBox(o, size, w); break;
    case kConnectedBoxShape:
      buildBox(o, size, w);
      collapseConnectedEnds(graph, acc, o);
      break;
    case kCutCornerShape: buildCutCorner(o, size, w); break;
    case kPyramidShape: buildPyramid(o, size, w); break;
    case kOctagonShape: buildOctagon(o, size, w); break;
    case kCuboctahedronShape: buildCuboctahedron(o, size, w); break;
    case kRevolvedBarShape:
    case kRevolvedFloatShape:
      // An unknown round kind has zero counts, so the object is left without vertices and faces.
      if (o.nFaces) buildRevolved(graph, rings, o, size, w);
      break;
    default:
      if (o.nShape >= kFirstTriangleShape && o.nShape <= kLastTriangleShape) buildTriangle(o, size, w);
      if (o.nShape >= kFirstQuadShape && o.nShape <= kLastTwoWayQuadShape) buildQuad(o, size, w);
  }
}

}  // namespace

// Objects given back during a scene wait here for the next build, their arrays still grown.
struct Object3DPool::Store {
  Vector<Owned<Object3D>> spare;
  RingCache rings;
};

// The constructor and destructor are defined here because Store is a complete type only in this
// file.
Object3DPool::Object3DPool() = default;
Object3DPool::~Object3DPool() = default;

// Hands ownership to the caller, or answers null when nothing is spare. The object still holds its
// old field values, which Alloc3DObject and Build3DObject overwrite.
Object3D* Object3DPool::take() {
  if (!store_ || store_->spare.empty()) return nullptr;
  Object3D* o = store_->spare.back().release();
  store_->spare.pop_back();
  return o;
}

void Object3DPool::give(Object3D* object) {
  // Ownership is taken before anything can throw: if the store or its list cannot grow, the object
  // is freed on the way out.
  Owned<Object3D> owned(object);
  if (!store_) store_ = makeOwned<Store>();
  store_->spare.push_back(std::move(owned));
}

RingCache& Object3DPool::rings() {
  if (!store_) store_ = makeOwned<Store>();
  return store_->rings;
}

// Gives the array sizes for a revolved shape, which must never be below what buildRevolved writes.
// A prism with n = 8 has 10 faces, 16 vertices and 8 * 4 + 2 * 8 = 48 indices. For an unknown kind
// it clears the counts and answers false.
bool Size3DRoundShape(const Graph& graph, ShapeCounts& counts) {
  const int n = roundSides(graph);
  int faces = 0, vertices = 0, indices = 0;
  switch (graph.settings3D.nRoundShapeKind) {
    case RoundShape::prism: faces = n + 2, vertices = 2 * n, indices = 6 * n; break;
    case RoundShape::cone:
    case RoundShape::invertedCone: faces = n + 1, vertices = n + 1, indices = 4 * (n + 1); break;
    case RoundShape::doubleCone: faces = 2 * n, vertices = n + 2, indices = 6 * n; break;
    case RoundShape::sphere: faces = 6 * n, vertices = 5 * n + 2, indices = 24 * n; break;
    case RoundShape::halfPrism:
      faces = n / 2 + 4, vertices = 2 * faces - 2, indices = n + 4 * faces - 4;
      break;
    default: counts = {}; return false;
  }
  counts = {static_cast<uint16_t>(faces), static_cast<uint16_t>(vertices), static_cast<uint16_t>(indices)};
  return true;
}

Object3D* Alloc3DObject(Graph& graph, uint16_t shape) try {
  ShapeCounts counts{};
  if (shape < kRevolvedBarShape)
    counts = kShapeTable[shape];
  else if (isRevolved(shape))
    Size3DRoundShape(graph, counts);
  Object3DPool* pool = graph.work.pCube ? &graph.work.pCube->objects : nullptr;
  Object3D* o = pool ? pool->take() : nullptr;
  if (!o) o = makeOwned<Object3D>().release();
  // A plain pointer into the cube record: the object must be freed while that record still exists.
  o->pool = pool;
  o->nShape = shape;
  o->nFaces = counts.faces;
  o->nVertices = counts.vertices;
  o->nIndices = counts.indices;
  try {
    // assign and resize overwrite what a reused object held but keep the memory it has already
    // grown.
    o->pIndex.assign(counts.indices, 0);
    o->pModel.assign(counts.vertices, Point3D{});
    o->pView.assign(counts.vertices, Point3D{});
    o->pFace.resize(counts.faces);
    // Moves each grid line list back into its cleared face, so that its memory is kept too;
    // Free3DObject has already emptied it.
    for (Face3D& f : o->pFace) f = {.nFirst = 0, .nCount = 0, .pGridLines = std::move(f.pGridLines)};
  } catch (const std::bad_alloc&) {
    Free3DObject(o);
    return nullptr;
  }
  return o;
} catch (const std::bad_alloc&) {
  return nullptr;
}

Object3D* Build3DObject(Graph& graph, uint16_t shape, Point3D origin, Point3D size, int16_t series,
                        int16_t group, uint16_t objectId, const DataAccessor* acc) {
  // The parity is the stored count's: an odd one has no half, however far the count is bounded.
  if (isRevolved(shape) && graph.settings3D.nRoundShapeKind == RoundShape::halfPrism &&
      graph.settings3D.nRoundShapeSides % 2 != 0)
    return nullptr;
  // The caller owns the result and must pass it to Free3DObject, unless it hands it on; null means
  // that memory ran out.
  Object3D* o = Alloc3DObject(graph, shape);
  if (!o) return nullptr;
  o->nObjectID = objectId;
  o->ptOrigin = origin;
  o->bTransformed = 0;
  // A negative size mirrors the vertices while the face lists stay the same: with size.y = -50 a
  // box's top face lies below its bottom face.
  o->bInverted = size.x < 0 || size.y < 0 || size.z < 0;
  o->nSeries = series;
  o->nGroup = group;
  o->nHeight = size.y;
  // A reused object brings old values along, so every field needs a fresh one here. This comes
  // before fillShape, which may set bTwoSided and reads the series and group.
  o->bTwoSided = 0;
  o->bMeetsEdgeToEdge = 0;
  o->nColorIndex = 0;
  try {
    // Without a pool the rings are worked out for this object alone.
    RingCache local;
    RingCache& rings = o->pool ? o->pool->rings() : local;
    fillShape(graph, acc, rings, *o, size);
  } catch (const std::bad_alloc&) {
    Free3DObject(o);
    return nullptr;
  }
  return o;
}

// Afterwards the pointer must not be used, whether the object went to the pool or was deleted. A
// null object is reported by its own result code.
Result Free3DObject(Object3D* object) {
  if (!object) return kNoObject;
  for (Face3D& f : object->pFace) f.pGridLines.clear();
  // The link is cleared first, so an object waiting in the pool does not point back to it.
  Object3DPool* pool = std::exchange(object->pool, nullptr);
  if (!pool) {
    ObjectDeleter{}(object);
    return E00_OK;
  }
  try {
    pool->give(object);  // frees it when the pool cannot grow
  } catch (const std::bad_alloc&) {
  }
  return E00_OK;
}

}  // namespace kx
