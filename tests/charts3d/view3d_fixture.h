// Graphs with a 3D view for the tests of the 3D charts, and the road from the cube to the screen worked out
// in doubles, straight from its definition.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "charts3d/transform.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"

namespace kx::test {

using GraphHandle = CHandle<Graph, FreeGraphPtr>;

inline void applyPreset(Graph& graph, int16_t preset) {
  View3DState state;
  GetViewAngle3D(&state, preset);
  RestoreMatrix(&graph, &state);
}

inline GraphHandle presetGraph(int16_t preset) {
  GraphHandle graph(AllocGraphPtr());
  applyPreset(*graph, preset);
  return graph;
}

struct Screen {
  double x, y;
};

// Centre the point on the whole cube, apply the matrix, scale by the eye's depth over the point's distance
// from it and add the offset.
inline Screen handProjection(const Graph& graph, double x, double y, double z) {
  const View3D& v = graph.look.view3D;
  const double c[3] = {x - std::trunc(v.szCube.x / 2.0) + v.szWall.x,
                       y - std::trunc(v.szCube.y / 2.0) + v.szWall.y, z - std::trunc(v.szCube.z / 2.0)};
  double view[3];
  for (int j = 0; j < 3; ++j)
    view[j] = c[0] * v.mView[0][j] + c[1] * v.mView[1][j] + c[2] * v.mView[2][j] + v.mView[3][j];
  const double f = v.ptEye.z / (v.ptEye.z - view[2]);
  return {(view[0] - v.ptEye.x) * f + v.ptScreenOffset.x, (view[1] - v.ptEye.y) * f + v.ptScreenOffset.y};
}

// A scene's fixed matrix in force for as long as the test runs, rebuilt on demand (after a fit).
struct InScene {
  Graph& graph;
  FixedMatrix fixed{};
  explicit InScene(Graph& g) : graph(g) {
    rebuild();
    graph.work.pFixedMatrix = &fixed;
  }
  InScene(const InScene&) = delete;
  InScene& operator=(const InScene&) = delete;
  ~InScene() { graph.work.pFixedMatrix = nullptr; }
  void rebuild() { Build3DFixedMatrix(graph, graph.look.view3D.mView, fixed); }
  Point16 project(Point3D p) {
    Transform3DPoint(graph, p);
    Point16 s{};
    Project3DPoint(graph, p, s);
    return s;
  }
};

}  // namespace kx::test
