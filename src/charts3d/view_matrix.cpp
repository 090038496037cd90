// Moves and turns of a view matrix. Every turn works on two columns of all four rows.
#include "charts3d/view_matrix.h"

#include <cmath>

#include "charts3d/transform.h"

namespace kx {
namespace {

// (a, b) := (a·c - b·s, a·s + b·c) in columns a and b of every row.
void turnColumns(ViewMatrix& m, int a, int b, double c, double s) {
  for (auto& row : m) {
    const double u = row[a], v = row[b];
    row[a] = u * c - v * s;
    row[b] = u * s + v * c;
  }
}

void turnColumnsByDegrees(ViewMatrix& m, int a, int b, double t) {
  turnColumns(m, a, b, CosDegrees(t), SinDegrees(t));
}

enum { X, Y, Z };

void rotateAboutCentre(ViewMatrix& m, int a, int b, double t) {
  const RealPoint3D origin = DetachViewOrigin(m);
  turnColumnsByDegrees(m, a, b, t);
  TranslateView(m, origin.x, origin.y, origin.z);
}

}  // namespace

void TranslateView(ViewMatrix& m, double dx, double dy, double dz) {
  m[3][X] += dx;
  m[3][Y] += dy;
  m[3][Z] += dz;
}

void TranslateViewModel(ViewMatrix& m, double dx, double dy, double dz) {
  for (int j = 0; j < 3; ++j) m[3][j] += dx * m[0][j] + dy * m[1][j] + dz * m[2][j];
}

void TransformRealPoint(const ViewMatrix& m, RealPoint3D& p) {
  double out[3];
  for (int j = 0; j < 3; ++j) out[j] = p.x * m[0][j] + p.y * m[1][j] + p.z * m[2][j] + m[3][j];
  p = {out[X], out[Y], out[Z]};
}

RealPoint3D DetachViewOrigin(ViewMatrix& m) {
  RealPoint3D origin{0, 0, 0};
  TransformRealPoint(m, origin);
  TranslateView(m, -origin.x, -origin.y, -origin.z);
  return origin;
}

void RotateMatrixX(ViewMatrix& m, double t) { turnColumnsByDegrees(m, Y, Z, t); }
void RotateMatrixY(ViewMatrix& m, double t) { turnColumnsByDegrees(m, X, Z, t); }
void RotateMatrixZ(ViewMatrix& m, double t) { turnColumnsByDegrees(m, X, Y, t); }

void RotateViewX(ViewMatrix& m, double t) { rotateAboutCentre(m, Y, Z, t); }
void RotateViewY(ViewMatrix& m, double t) { rotateAboutCentre(m, X, Z, t); }
void RotateViewZ(ViewMatrix& m, double t) { rotateAboutCentre(m, X, Y, t); }

// The axis is turned onto view z, the turn is made about z, and the axis is turned back.
void RotateViewAboutAxis(ViewMatrix& m, RealPoint3D p1, RealPoint3D p2, double t) {
  TransformRealPoint(m, p1);
  TranslateView(m, -p1.x, -p1.y, -p1.z);
  TransformRealPoint(m, p2);
  const double d = std::sqrt(p2.y * p2.y + p2.z * p2.z);
  const double length = std::sqrt(p2.x * p2.x + p2.y * p2.y + p2.z * p2.z);
  if (!(length > 0)) {
    TranslateView(m, p1.x, p1.y, p1.z);
    return;
  }
  const double cy = d > 0 ? p2.y / d : 0, cz = d > 0 ? p2.z / d : 1;
  const double s = p2.x / length, c = d / length;
  if (d > 0) turnColumns(m, Y, Z, cz, cy);
  turnColumns(m, X, Z, c, s);
  turnColumnsByDegrees(m, X, Y, t);
  turnColumns(m, X, Z, c, -s);
  if (d > 0) turnColumns(m, Y, Z, cz, -cy);
  TranslateView(m, p1.x, p1.y, p1.z);
}

void ResetViewRotation(ViewMatrix& m) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

}  // namespace kx
