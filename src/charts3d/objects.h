// The solids of a 3D scene: wall slabs, risers, surface cells and scatter markers. Each is a small
// polyhedron built from a row of the shape table, placed at an origin in the cube, drawn face by face and
// then given back. Objects are recycled within each graph, so building one in a loop allocates nothing once
// the first few have grown to size.
#pragma once

#include <cstdint>
#include <span>

#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/graph.h"
#include "runtime/memory.h"

namespace kx {

// The rows of the shape table.
enum Shape3D : uint16_t {
  kNoShape = 0,
  kBoxShape = 1,
  kConnectedBoxShape = 2,  // a box whose ends between neighbouring segments collapse
  kCutCornerShape = 3,
  kPyramidShape = 4,
  kOctagonShape = 5,
  kCuboctahedronShape = 6,
  kFirstTriangleShape = 7,  // 7 to 10: one triangle of the top square
  kLastTriangleShape = 10,
  kFirstQuadShape = 11,  // 11 to 20: one quadrilateral, one winding
  kFlatQuadShape = 13,   // the floor square, seen from both sides
  kLastQuadShape = 20,
  kFirstTwoWayQuadShape = 21,  // 21 to 24: one quadrilateral with both windings
  kLastTwoWayQuadShape = 24,
  kRevolvedBarShape = 25,
  kRevolvedFloatShape = 26,
  kShapeCount
};

// Box faces: the z-min side, the x-min side, the top, the z-max side, the x-max side, the bottom.
enum BoxFace : uint16_t { kFaceNear, kFaceLeft, kFaceTop, kFaceFar, kFaceRight, kFaceBottom };

inline constexpr int kMaxFaceCorners = 32;

// A grid line that an axis division cuts out of a face.
struct GridLine3D {
  Point16 screenFrom, screenTo;
  Point3D modelFrom, modelTo;  // relative to the object's origin
  uint16_t objectId;
};

struct Face3D {
  uint16_t nFirst = 0;  // of its corners in Object3D::pIndex
  uint16_t nCount = 0;
  Vector<GridLine3D> pGridLines;  // made by the wall grid while the face is drawn; empty otherwise
};

class Object3DPool;

struct Object3D {
  uint16_t nShape = 0;
  uint16_t nObjectID = 0;
  int16_t nSeries = -1;  // -1 for walls
  int16_t nGroup = -1;
  int32_t nHeight = 0;  // the y of the build size
  Point3D ptOrigin{};
  uint16_t nFaces = 0;
  uint16_t nVertices = 0;
  uint16_t nIndices = 0;    // capacity of pIndex; some revolved shapes use less
  Vector<uint16_t> pIndex;  // the corners of every face, face after face
  Vector<Point3D> pModel;   // relative to ptOrigin
  Vector<Point3D> pView;    // model plus origin, transformed; filled by Transform3DObject
  uint16_t bTransformed = 0;
  Vector<Face3D> pFace;
  uint16_t bInverted = 0;         // a component of the build size was negative
  uint16_t bTwoSided = 0;         // every face is seen from both sides
  uint16_t bMeetsEdgeToEdge = 0;  // its faces meet their neighbours' edge to edge, as a surface's sides do
  uint16_t nColorIndex = 0;       // the colour under colour-by-object; the caller sets it
  // Working state of one drawing, kept with the object so that a recycled one needs no allocation.
  Vector<int32_t> intensity;     // per face; positive when it is painted
  Vector<Point16> screen;        // per vertex, once projected
  Vector<uint8_t> projected;     // per vertex
  Object3DPool* pool = nullptr;  // where Free3DObject gives it back, if anywhere

  // The corner indexes of face f.
  std::span<const uint16_t> corners(uint16_t f) const {
    const Face3D& face = pFace[f];
    return {pIndex.data() + face.nFirst, face.nCount};
  }
};

struct RingCache;

// The objects of a scene's graph that wait for reuse, and the rings of its last revolved shape.
class Object3DPool {
 public:
  Object3DPool();
  Object3DPool(const Object3DPool&) = delete;
  Object3DPool& operator=(const Object3DPool&) = delete;
  ~Object3DPool();

  Object3D* take();  // null when none waits
  void give(Object3D* object);
  RingCache& rings();

 private:
  struct Store;
  Owned<Store> store_;
};

// The face, vertex and index counts of the revolved shapes under the graph's settings; false for a kind
// that has no faces.
struct ShapeCounts {
  uint16_t faces = 0, vertices = 0, indices = 0;
};
bool Size3DRoundShape(const Graph& graph, ShapeCounts& counts);

// An object with its arrays sized for the shape, or null when memory runs out.
Object3D* Alloc3DObject(Graph& graph, uint16_t shape);
// Origin and size in cube units; null when memory runs out or a half prism has an odd side count. The
// series and group are the accessor's visible indexes; without an accessor they are taken as absolute.
Object3D* Build3DObject(Graph& graph, uint16_t shape, Point3D origin, Point3D size, int16_t series,
                        int16_t group, uint16_t objectId, const DataAccessor* acc = nullptr);
// 795 for no object.
Result Free3DObject(Object3D* object);

// Fills pView once: the vertices plus the origin, transformed; later calls do nothing. A riser's face on a
// value axis that holds risers within the cube has its vertices held there first.
void Transform3DObject(Graph& graph, Object3D& object);
// Whether the value axis holds risers within the cube: a logarithmic or a clipped one.
bool Holds3DRisersInCube(const Graph& graph);
// A height over the floor held within the cube, as such an axis holds a riser's vertices: not below the
// floor, nor above the top of the cube less the floor.
int64_t Clamp3DHeight(const Graph& graph, int64_t height);
// The visibility of one face of the object, its vertices brought to view space first.
int32_t Get3DFaceVisibility(Graph& graph, Object3D* object, uint16_t face);

// Draws the object's visible faces and their grid lines, and frees it. `value` is the riser's data value,
// read only when colours go by value.
Result Draw3DObject(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object, double value);
// Draws the data text of the riser whose column box is the object, and frees it.
Result Draw3DRiserLabel(DrawEnv& env, Graph& graph, DataAccessor& acc, Object3D* object, double value);
// The box of a riser's data text over its anchor corner; 795 for a type without an anchor.
Result Get3DRiserLabelBox(Graph& graph, Object3D& object, Box& box, int32_t width, int32_t height);

// The graph type index that decides the form of the cell (series, group), in the accessor's visible
// indexes. The per-series records are read at the absolute lines the accessor maps them to; without an
// accessor the indexes are taken as absolute.
uint16_t Get3DRiserKind(const Graph& graph, const DataAccessor* acc, int16_t series, int16_t group);
// The shape type that the cell's riser kind builds.
uint16_t Get3DItemShape(const Graph& graph, const DataAccessor* acc, int16_t series, int16_t group);
// Whether hit tests record the item's faces: the edge items always, the inner ones under the node limit.
bool Is3DItemDetectable(const Graph& graph, const DataAccessor* acc, int16_t series, int16_t group);

// Made by the wall grid for a visible face just before it is painted; a nonzero answer leaves the face
// without grid lines.
Result Draw3DWallGrid(Graph& graph, Object3D& object, uint16_t face);

// A straight line between two cube points with its identity.
struct LineSegment3D {
  Point3D ptStart, ptEnd;
  uint16_t nObjectID;
  int16_t nSeries, nGroup;
};
// From start to start + delta, or null when memory runs out.
LineSegment3D* Alloc3DLineSegment(Point3D start, Point3D delta, uint16_t objectId, int16_t series,
                                  int16_t group);
// Draws the segment in the line look of its object id and frees it; while the auto-fit measures, its ends
// only widen the measured box.
Result Draw3DLineSegment(DrawEnv& env, Graph& graph, LineSegment3D* segment);
// The line between two cube points in the look, under the identity; while the auto-fit measures, its ends
// only widen the measured box. Answers what the line's drawing answers.
Result Draw3DLine(DrawEnv& env, Graph& graph, Point3D from, Point3D to, const LineInst* line,
                  uint16_t objectId, int16_t series, int16_t group);

}  // namespace kx
