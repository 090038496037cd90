// The fixed-point road from the cube to the screen, its double twin, and the range check that keeps views
// inside it. Products are taken in 64 bits and saturate, so that a far eye cannot wrap a factor.
#include <algorithm>
#include <cmath>
#include <limits>

#include "charts3d/auto_fit.h"
#include "charts3d/transform.h"
#include "graph/presets.h"
#include "kxsdk/accessor.h"
#include "kxsdk/view3d.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int kMatrixShift = 15;  // rows 0 to 2 of the fixed matrix are Q15
constexpr double kMatrixOne = 32768;
constexpr int kPerspectiveShift = 14;  // 16384 is a factor of 1
constexpr int64_t kPerspectiveOne = 16384;
constexpr int32_t kNearestDepth = 400;  // in front of the eye
// Screen coordinates stop at this limit on either side, which leaves a margin inside the 16 bits
// of a Point16.
constexpr int32_t kScreenLimit = 32000;
// The range check makes room for points this much further out than the cube's corners.
constexpr double kRangeSlack = 48000;
constexpr double kProjectionSlack = 1.5;

// Held in 64 bits because a 32-bit coordinate less half a cube plus a wall can pass 32 bits.
struct Centred {
  int64_t x, y, z;
};

// The cube's centre, walls included, goes to the origin.
Centred centred(const View3D& view, const Point3D& p) {
  // With a cube of 1000 and a wall of 100 in x, points run from -100 to 900 and come out as -500
  // to 500. Depth takes no wall term, so z runs from 0 to 1000 instead.
  return {int64_t{p.x} - view.szCube.x / 2 + view.szWall.x, int64_t{p.y} - view.szCube.y / 2 + view.szWall.y,
          int64_t{p.z} - view.szCube.z / 2};
}

// Both limits are exact in a double, and NaN compares false with either, so it counts as out of
// range.
bool inInt32(double v) {
  return v >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
         v <= static_cast<double>(std::numeric_limits<int32_t>::max());
}

// The ratio of the eye's depth to the point's distance from it. With the eye at -20000, a point at
// z 0 gets 16384 and one at z 20000 gets 8192, half the size. A point at the eye's own depth gets
// 0 instead of a division by zero.
int32_t perspectiveFactor(int32_t eyeZ, int64_t z) {
  const int64_t depth = int64_t{eyeZ} - z;
  return depth == 0 ? 0 : saturate<int32_t>(int64_t{eyeZ} * kPerspectiveOne / depth);
}

// The point's offset from the eye is scaled, then placed relative to the screen offset. For value
// 300, eye 100, factor 8192 and offset 50 the answer is 200 / 2 + 50 = 150.
int16_t screenCoordinate(int64_t value, int32_t eye, int32_t factor, int16_t offset) {
  // |value - eye| < 2^33 and |factor| < 2^31: the product fits in 64 bits.
  const int64_t projected = ((value - eye) * factor >> kPerspectiveShift) + offset;
  // Without the clamp the narrowing to 16 bits would wrap a far point round to the opposite side
  // of the screen.
  return static_cast<int16_t>(std::clamp<int64_t>(projected, -kScreenLimit, kScreenLimit));
}

}  // namespace

void Build3DFixedMatrix(const Graph& graph, const double (&view)[4][3], FixedMatrix& out) {
  const AutoFitRecord* fit = graph.work.pAutoFit.get();
  const double scale[3] = {fit ? fit->xScale : 1.0, fit ? fit->yScale : 1.0, 1.0};
  // Points are row vectors, so column j feeds output axis j, and the fit stretches the turned
  // picture rather than the cube's own axes.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.rows[i][j] = roundTo<int32_t>(view[i][j] * kMatrixOne * scale[j]);
  // The translation stays in whole units and takes no fit scale, since it is added after the Q15
  // shift.
  for (int j = 0; j < 3; ++j) out.rows[3][j] = truncate32(view[3][j]);
}

void Transform3DPoint(const Graph& graph, Point3D& point) {
  const FixedMatrix* f = graph.work.pFixedMatrix;
  // Until a scene has its fixed matrix, the point is left as it came.
  if (!f) return;
  const Centred c = centred(graph.look.view3D, point);
  int32_t out[3];
  for (int j = 0; j < 3; ++j) {
    // A loaded view is unchecked: a term can pass 2^63, so the sum is taken in 128 bits.
    const __int128 sum =
        __int128{c.x} * f->rows[0][j] + __int128{c.y} * f->rows[1][j] + __int128{c.z} * f->rows[2][j];
    const __int128 moved = (sum >> kMatrixShift) + f->rows[3][j];
    out[j] = static_cast<int32_t>(std::clamp<__int128>(moved, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
  }
  point = {out[0], out[1], out[2]};
}

// Reads the view's own matrix, so it works before any fixed matrix is built and can differ from
// the scene's points by rounding as well as by the fit.
void Transform3DPointExact(const Graph& graph, Point3D& point) {
  const View3D& view = graph.look.view3D;
  const Centred c = centred(view, point);
  const double x = static_cast<double>(c.x), y = static_cast<double>(c.y), z = static_cast<double>(c.z);
  const auto& m = view.mView;
  int32_t out[3];
  for (int j = 0; j < 3; ++j) out[j] = truncate32(m[0][j] * x + m[1][j] * y + m[2][j] * z + m[3][j]);
  point = {out[0], out[1], out[2]};
}

// Besides moving the point, this leaves its factor in the view's nPerspective and may widen the
// auto-fit bounds, which is why the graph is not const.
void Project3DPoint(Graph& graph, Point3D& point, Point16& screen) {
  View3D& view = graph.look.view3D;
  // Depth grows away from the eye: with the eye at -20000, a point at -19900 is moved to -19600.
  // This bounds the factor for points beside or behind the eye.
  const int64_t nearest = int64_t{view.ptEye.z} + kNearestDepth;
  if (point.z < nearest) point.z = saturate<int32_t>(nearest);
  // At the frozen eye depth a positive stored factor serves every point, so depth no longer
  // changes size. Otherwise each point computes its own.
  const bool frozen = view.ptEye.z == View3D::kFrozenPerspectiveEye && view.nPerspective > 0;
  if (!frozen) view.nPerspective = perspectiveFactor(view.ptEye.z, point.z);
  const int32_t factor = view.nPerspective;
  screen.x = screenCoordinate(point.x, view.ptEye.x, factor, view.ptScreenOffset.x);
  screen.y = screenCoordinate(point.y, view.ptEye.y, factor, view.ptScreenOffset.y);
  if (AutoFitRecord* fit = graph.work.pAutoFit.get(); fit && fit->measuring && view.bAutoFit3D)
    GrowAutoFitBounds(*fit, screen.x, screen.y);
}

Point16 projectedPoint(Graph& graph, Point3D point) {
  Point16 screen{};
  Project3DPoint(graph, point, screen);
  return screen;
}

Point16 screenPointOf(Graph& graph, Point3D point) {
  Transform3DPoint(graph, point);
  return projectedPoint(graph, point);
}

// Tests the partial sums as well as the total, because large terms of opposite sign could cancel
// in the total and hide an overflow on the way.
bool Check3DPointRange(const Graph& graph, Point3D& point) {
  const View3D& view = graph.look.view3D;
  const Centred c = centred(view, point);
  const double x = static_cast<double>(c.x), y = static_cast<double>(c.y), z = static_cast<double>(c.z);
  const auto& m = view.mView;
  for (int j = 0; j < 3; ++j) {
    const double t1 = m[0][j] * x * kRangeSlack, t2 = m[1][j] * y * kRangeSlack;
    const double t3 = m[2][j] * z * kRangeSlack, t4 = m[3][j];
    // NaN fails every one of these tests.
    for (const double t : {t1, t2, t1 + t2, t3, t1 + t2 + t3, t4, t1 + t2 + t3 + t4})
      if (!inInt32(t)) return false;
  }
  Transform3DPointExact(graph, point);
  const int32_t f = perspectiveFactor(view.ptEye.z, point.z);
  // A very distant point can also truncate to a factor of 0, so only a point exactly at the eye's
  // depth is refused.
  if (f == 0 && int64_t{view.ptEye.z} == point.z) return false;
  // The product is tested before the perspective shift. At a factor of 16384 a point may lie about
  // 87381 units from the eye in x or y.
  const double sx = (static_cast<double>(point.x) - view.ptEye.x) * f * kProjectionSlack;
  const double sy = (static_cast<double>(point.y) - view.ptEye.y) * f * kProjectionSlack;
  return inInt32(sx) && inInt32(sy);
}

double Get3DEyeDistance(const Graph& graph, Point3D& point) {
  Transform3DPoint(graph, point);
  const Point3D& eye = graph.look.view3D.ptEye;
  const double dx = static_cast<double>(point.x) - eye.x, dy = static_cast<double>(point.y) - eye.y;
  const double dz = static_cast<double>(point.z) - eye.z;
  // The root is not taken, as squares sort in the same order.
  return dx * dx + dy * dy + dz * dz;
}

uint32_t Get3DDistanceDivisor(const Graph& graph) {
  const FixedMatrix* f = graph.work.pFixedMatrix;
  const View3D& view = graph.look.view3D;
  if (!f) return 10000;
  const double dx = double(f->rows[3][0]) - view.ptEye.x + view.szCube.x;
  const double dy = double(f->rows[3][1]) - view.ptEye.y + view.szCube.y;
  const double dz = double(f->rows[3][2]) - view.ptEye.z + view.szCube.z;
  // A squared distance of 10^10 starts as 10^6, is cut twice to 10^4, and gives a divisor of 10^6.
  // The loop's second test stops the divisor at 10^9, before it could overflow.
  double s = (dx * dx + dy * dy + dz * dz) / 10000;
  uint32_t divisor = 10000;
  while (s > 65535 && divisor <= std::numeric_limits<uint32_t>::max() / 10) {
    s /= 10;
    divisor *= 10;
  }
  return divisor;
}

int Compare3DDistanceKeys(const RiserOrderEntry& a, const RiserOrderEntry& b) {
  return a.key < b.key ? 1 : a.key > b.key ? -1 : 0;
}

bool shadesByFacing(const Graph& graph) {
  int16_t series = 0, groups = 0;
  GetSGCount(const_cast<Graph*>(&graph), 0, &series, &groups);
  return GetColorByMode(graph.look, graph.dataLook, series) == static_cast<uint16_t>(ColorBy::faceTilt);
}

// The winding of the vertices sets the sign. With the eye at (0, 0, -1000), the points (0,0,0),
// (1,0,0), (0,1,0) give a normal of (0, 0, 1) and the answer 1; the reverse order gives -1.
int32_t Get3DFaceVisibility(const Graph& graph, std::span<const Point3D> faceVertices, bool inverted,
                            bool magnitude) {
  if (faceVertices.size() < 3) return 0;
  const Point3D& p0 = faceVertices[0];
  // Faces may repeat corners, and a repeated one would give a zero normal, so the first three
  // distinct vertices are sought. Fewer than three answer 0.
  size_t i1 = 1;
  while (i1 < faceVertices.size() && samePoint(faceVertices[i1], p0)) ++i1;
  size_t i2 = i1 + 1;
  while (i2 < faceVertices.size() &&
         (samePoint(faceVertices[i2], p0) || samePoint(faceVertices[i2], faceVertices[i1])))
    ++i2;
  if (i2 >= faceVertices.size()) return 0;
  const Point3D& p1 = faceVertices[i1];
  const Point3D& p2 = faceVertices[i2];
  const double a[3] = {double(p0.x) - p1.x, double(p0.y) - p1.y, double(p0.z) - p1.z};
  const double b[3] = {double(p0.x) - p2.x, double(p0.y) - p2.y, double(p0.z) - p2.z};
  const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const Point3D& eye = graph.look.view3D.ptEye;
  const double d =
      n[0] * (double(p0.x) - eye.x) + n[1] * (double(p0.y) - eye.y) + n[2] * (double(p0.z) - eye.z);
  int32_t result = 1;
  if (magnitude) {
    const double length = Get3DRealVectorLength(n);
    // The tilt is measured against the view's z axis, while the sign comes from the eye ray: 256
    // for a face square to the axis, 181 at 45 degrees. Collinear points have no normal and give
    // 0.
    result = length > 0 ? std::abs(truncate32(256 * n[2] / length)) : 0;
  }
  if (d < 0) result = -result;
  return inverted ? -result : result;
}

// The sum is complete before out is written, so out may be a or b. Overflow wraps here rather than
// saturating.
Point3D Add3DVector(Point3D& out, const Point3D& a, const Point3D& b) {
  out = {wrap32(int64_t{a.x} + b.x), wrap32(int64_t{a.y} + b.y), wrap32(int64_t{a.z} + b.z)};
  return out;
}

Point3D Sub3DVector(Point3D& out, const Point3D& a, const Point3D& b) {
  out = {wrap32(int64_t{a.x} - b.x), wrap32(int64_t{a.y} - b.y), wrap32(int64_t{a.z} - b.z)};
  return out;
}

Point3D Trunc3DVector(Point3D& out, const double (&v)[3]) {
  out = {truncate32(v[0]), truncate32(v[1]), truncate32(v[2])};
  return out;
}

int32_t Get3DVectorLength(const Point3D& v) {
  const double x = v.x, y = v.y, z = v.z;
  return truncate32(std::sqrt(x * x + y * y + z * z));
}

double Get3DRealVectorLength(const double (&v)[3]) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}  // namespace kx

uint16_t Is3DPatchVisible(GraphPtr graph, const Point3D* p0, const Point3D* p1, const Point3D* p2) {
  if (!graph || !p0 || !p1 || !p2) return 0;
  const Point3D points[3] = {*p0, *p1, *p2};
  // An edge-on, collinear or repeated-point triangle counts as visible, since only a negative
  // answer hides it.
  return kx::Get3DFaceVisibility(*graph, points, false, false) >= 0 ? 1 : 0;
}
