// The road from the cube to the screen: centring, the view matrix, perspective and the screen offset, and
// the few measures of the view that depth order and back faces need.
#pragma once

#include <span>

#include "graph/graph.h"

namespace kx {

// Sine and cosine of degrees, exact at whole degrees.
double SinDegrees(double angle);
double CosDegrees(double angle);

// Rows 0 to 2 in Q15 with the auto-fit's x and y scales, row 3 truncated.
void Build3DFixedMatrix(const Graph& graph, const double (&view)[4][3], FixedMatrix& out);

// A cube point to view space with the scene's fixed matrix, in place.
void Transform3DPoint(const Graph& graph, Point3D& point);
// The same with the double matrix and no auto-fit scale.
void Transform3DPointExact(const Graph& graph, Point3D& point);
// A view point to the screen; a point nearer than the eye's depth plus 400 is moved there, in place.
void Project3DPoint(Graph& graph, Point3D& point, Point16& screen);
// A view point on the screen, projected from a copy.
Point16 projectedPoint(Graph& graph, Point3D point);
// A cube point on the screen: transformed with the scene's matrix, then projected.
Point16 screenPointOf(Graph& graph, Point3D point);
// Whether the point survives the transform and the projection within 32 bits. Once the matrix part passes,
// the point is left transformed.
bool Check3DPointRange(const Graph& graph, Point3D& point);

// Transforms the cube point in place and answers its squared distance from the eye.
double Get3DEyeDistance(const Graph& graph, Point3D& point);
// Divides every squared distance of the scene into 16 bits.
uint32_t Get3DDistanceDivisor(const Graph& graph);

// A riser or scatter point in the painting order: its indexes, then its depth key.
struct RiserOrderEntry {
  uint16_t series;
  uint16_t group;
  uint32_t key;  // the squared eye distance over the scene's divisor
};
// Farthest first: 1 when a's key is smaller, -1 when larger.
int Compare3DDistanceKeys(const RiserOrderEntry& a, const RiserOrderEntry& b);

// Whether the triangle of view points faces the eye, by the sign of its normal against the eye ray.
// `magnitude` gives, in place of 1, how squarely it does so (0..256).
int32_t Get3DFaceVisibility(const Graph& graph, std::span<const Point3D> faceVertices, bool inverted,
                            bool magnitude);
// Whether faces are shaded by how squarely they face the eye.
bool shadesByFacing(const Graph& graph);

// Integer and double vectors.
constexpr bool samePoint(const Point3D& a, const Point3D& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
Point3D Add3DVector(Point3D& out, const Point3D& a, const Point3D& b);
Point3D Sub3DVector(Point3D& out, const Point3D& a, const Point3D& b);
Point3D Trunc3DVector(Point3D& out, const double (&v)[3]);
int32_t Get3DVectorLength(const Point3D& v);
double Get3DRealVectorLength(const double (&v)[3]);

// The 3D update mask: every change asks for everything.
bool Is3DUpdateNeeded(const Graph& graph, uint16_t mask);

}  // namespace kx
