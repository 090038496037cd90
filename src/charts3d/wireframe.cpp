// The wireframe: the light outline of the cube that stands in for the chart while its view changes, the
// cheap measure of where the cube lands that the layout asks, and the corners that every view change is
// checked at. Its points live in each graph, so graphs on other threads never meet here.
#include "charts3d/wireframe.h"

#include <algorithm>
#include <utility>

#include "charts3d/auto_fit.h"
#include "charts3d/transform.h"
#include "graph/device_binding.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr std::pair<uint8_t, uint8_t> kEdges[] = {{0, 1},   {0, 2},   {0, 3},   {7, 3},   {1, 7},   {1, 8},
                                                  {3, 9},   {9, 2},   {2, 8},   {10, 11}, {11, 12}, {12, 13},
                                                  {13, 10}, {10, 14}, {11, 15}, {13, 16}, {14, 15}, {16, 14},
                                                  {9, 16},  {15, 8},  {12, 7}};

// The base corners that label anchors stand at: the series end, the common corner and the group end.
constexpr int kSeriesEnd = 6, kCommonCorner = 7, kGroupEnd = 4;

// Label anchors stand a tenth beyond the plot volume; this is the double that 1.1 - 1.0 gives.
constexpr double kBeyond = 1.1, kBeyondDepth = 0.10000000000000009;

// A restored or loaded view is unchecked, so its sizes may be anywhere in the 32-bit range: the sums and
// negations wrap as the 32-bit coordinates do, and the range check then refuses such a view.
int32_t less(int32_t a, int32_t b) { return wrap32(int64_t{a} - b); }

void buildPoints(const View3D& view, Point3D (&p)[WireframeState::kPoints]) {
  const int32_t ix = less(view.szCube.x, view.szWall.x), iy = less(view.szCube.y, view.szWall.y);
  const int32_t iz = less(view.szCube.z, view.szWall.z);
  // The outer faces of the left wall and the floor.
  const int32_t left = less(0, view.szWall.x), below = less(0, view.szWall.y), tz = view.szWall.z;
  const int32_t back = wrap32(int64_t{iz} + tz);
  const Point3D points[WireframeState::kPoints] = {{0, 0, iz},
                                                   {ix, 0, iz},
                                                   {0, iy, iz},
                                                   {0, 0, 0},
                                                   {truncate32(ix * kBeyond), 0, iz},
                                                   {0, truncate32(iy * kBeyond), iz},
                                                   {0, 0, truncate32(-double(iz) * kBeyondDepth)},
                                                   {ix, 0, 0},
                                                   {ix, iy, iz},
                                                   {0, iy, 0},
                                                   {left, below, back},
                                                   {ix, below, back},
                                                   {ix, below, 0},
                                                   {left, below, 0},
                                                   {left, iy, back},
                                                   {ix, iy, back},
                                                   {left, iy, 0}};
  std::copy(std::begin(points), std::end(points), p);
}

Point16 project(Graph& graph, Point3D point) {
  Transform3DPointExact(graph, point);
  return projectedPoint(graph, point);
}

WireframeScreen projectAll(Graph& graph) {
  WireframeScreen screen{};
  for (int i = 0; i < WireframeState::kPoints; ++i)
    screen[i] = project(graph, graph.work.wireframe.points[i]);
  return screen;
}

bool cornersInRange(const Graph& graph, const Point3D (&points)[WireframeState::kPoints]) {
  return std::all_of(std::begin(points), std::end(points),
                     [&](Point3D p) { return Check3DPointRange(graph, p); });
}

// The scene adds and subtracts the sizes of the cube and the walls in 32 bits, a few at a time: within this
// bound no such sum carries out.
constexpr int32_t kLargestSize = 1 << 28;

}  // namespace

bool IsViewInRange(const Graph& graph) {
  const View3D& view = graph.look.view3D;
  for (const Point3D& size : {view.szCube, view.szWall}) {
    for (const int32_t v : {size.x, size.y, size.z})
      if (v < -kLargestSize || v > kLargestSize) return false;
  }
  Point3D points[WireframeState::kPoints];
  buildPoints(view, points);
  return cornersInRange(graph, points);
}

WireframeScreen projectedWireframe(Graph& graph) {
  if (graph.look.view3D.bWireframeShown) {
    WireframeScreen shown{};
    std::copy(std::begin(graph.work.wireframe.shown), std::end(graph.work.wireframe.shown), shown.begin());
    return shown;
  }
  InitWireframe(&graph);
  return projectAll(graph);
}

}  // namespace kx

using namespace kx;

void InitWireframe(GraphPtr graph) {
  if (graph) buildPoints(graph->look.view3D, graph->work.wireframe.points);
}

uint16_t CheckWireframe(GraphPtr graph) {
  if (!graph) return 0;
  InitWireframe(graph);
  return cornersInRange(*graph, graph->work.wireframe.points) ? 1 : 0;
}

uint16_t ClearWireframe(GraphPtr graph) {
  if (graph) graph->look.view3D.bWireframeShown = 0;
  return 0;
}

KxResult DrawWireframe(DrawEnv* env, GraphPtr graph, uint16_t keep) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph) return E00_OK;
  View3D& view = graph->look.view3D;
  WireframeState& wireframe = graph->work.wireframe;
  if (keep == 0) view.bWireframeShown = 0;
  LineInst line = thinLine(kBlack);
  line.width = static_cast<uint16_t>(dvScaleWidth(env, 1));
  DESetPenMode(env, 1);
  if (!view.bWireframeShown) InitWireframe(graph);
  WireframeScreen before{};
  std::copy(std::begin(wireframe.shown), std::end(wireframe.shown), before.begin());
  const WireframeScreen after = projectAll(*graph);
  const auto edge = [&](const WireframeScreen& p, int a, int b) {
    DrawLine(env, &line, p[a].x, p[a].y, p[b].x, p[b].y, KX_OBJ_NONE, KX_ALL, KX_ALL, nullptr, 0);
  };
  for (const auto& [a, b] : kEdges) {
    if (view.bWireframeShown) edge(before, a, b);
    edge(after, a, b);
  }
  std::copy(after.begin(), after.end(), wireframe.shown);
  view.bWireframeShown = 1;
  return DESetPenMode(env, 0);
}

uint16_t GetWireFrameBounds(GraphPtr graph, Rect* bounds) {
  if (!graph || !bounds) return 0;
  Rect box{kPageEdge, -kPageEdge, -kPageEdge, kPageEdge};
  for (const Point16 p : projectedWireframe(*graph)) widenScreenBox(box, p.x, p.y);
  *bounds = box;
  return 1;
}

uint16_t GetWireFrameLabelInfo(GraphPtr graph, Point* seriesEnd, Point* common, Point* groupEnd) {
  if (!graph || !seriesEnd || !common || !groupEnd) return 0;
  const WireframeScreen p = projectedWireframe(*graph);
  *seriesEnd = toPoint(p[kSeriesEnd]);
  *common = toPoint(p[kCommonCorner]);
  *groupEnd = toPoint(p[kGroupEnd]);
  return 1;
}
