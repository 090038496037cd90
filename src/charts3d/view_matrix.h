// Operations on a view matrix: rows 0 to 2 are the view-space images of the model's axes, row 3 the
// translation. Angles are degrees.
#pragma once

namespace kx {

using ViewMatrix = double[4][3];
struct RealPoint3D {
  double x, y, z;
};

void TranslateView(ViewMatrix& m, double dx, double dy, double dz);
// A move along the model's own axes.
void TranslateViewModel(ViewMatrix& m, double dx, double dy, double dz);
void TransformRealPoint(const ViewMatrix& m, RealPoint3D& point);
// Answers the translation and leaves the matrix without one.
RealPoint3D DetachViewOrigin(ViewMatrix& m);
// Turn all four rows, the translation with them.
void RotateMatrixX(ViewMatrix& m, double t);
void RotateMatrixY(ViewMatrix& m, double t);
void RotateMatrixZ(ViewMatrix& m, double t);
// Turn the picture about a view axis through the image of the cube's centre.
void RotateViewX(ViewMatrix& m, double t);
void RotateViewY(ViewMatrix& m, double t);
void RotateViewZ(ViewMatrix& m, double t);
// Turn about the axis through two points of the centred model.
void RotateViewAboutAxis(ViewMatrix& m, RealPoint3D p1, RealPoint3D p2, double t);
void ResetViewRotation(ViewMatrix& m);

}  // namespace kx
