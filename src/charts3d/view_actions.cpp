// The interactive view actions: one step of a turn, move, resize, pan, zoom or perspective change, undone
// when a corner of the cube would leave the range of the 3D arithmetic.
#include <atomic>
#include <cmath>
#include <cstring>

#include "charts3d/transform.h"
#include "charts3d/view_matrix.h"
#include "charts3d/wireframe.h"
#include "kxsdk/chart_drawers.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

enum class RotationMode : uint16_t { view = 0, model = 1 };
// Shared by all graphs, as hosts expect one switch for their whole view tool.
std::atomic<RotationMode> gRotationMode{RotationMode::model};

constexpr int32_t kNearestEye = -23169, kFarthestEye = -65535;
constexpr int32_t kLargestCube = 32767;
constexpr double kZoomStep = 0.008, kPerspectiveStep = 0.04;
constexpr double kMoveStep = 16, kPanStep = 8, kCubeStep = 16, kWallStep = 8;
constexpr double kAxisLength = 100;  // the second point of a model axis that a turn goes about

int32_t& axisOf(Point3D& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

void ScaleView(Graph& graph, double k) {
  if (!std::isfinite(k) || k == 0) return;
  for (int i = 0; i < 3; ++i)
    for (double& v : graph.look.view3D.mView[i]) v *= k;
}

// Keeps the eye within its nearest and farthest depth; the translation's depth moves with it.
void ScaleEyeDistance(Graph& graph, double k) {
  View3D& view = graph.look.view3D;
  const int32_t n = truncate32(view.ptEye.z * k);
  const auto stopAt = [&](int32_t eye) {
    if (view.ptEye.z != 0) view.mView[3][2] *= double(eye) / view.ptEye.z;
    view.ptEye.z = eye;
  };
  if (n > kNearestEye)
    stopAt(kNearestEye);
  else if (n < kFarthestEye)
    stopAt(kFarthestEye);
  else {
    view.ptEye.z = n;
    view.mView[3][2] *= k;
  }
}

void PanScreenOffset(Graph& graph, int16_t dx, int16_t dy) {
  Point16& offset = graph.look.view3D.ptScreenOffset;
  offset.x = wrap16(offset.x + dx);
  offset.y = wrap16(offset.y + dy);
}

void ResizeCubeAxis(Graph& graph, int axis, int16_t delta) {
  View3D& view = graph.look.view3D;
  const int64_t n = int64_t{axisOf(view.szCube, axis)} + delta;
  if (n > axisOf(view.szWall, axis) && n < kLargestCube) axisOf(view.szCube, axis) = static_cast<int32_t>(n);
  InitWireframe(&graph);
}

// The plot volume keeps its size while its wall grows or thins.
void ResizeWallAxis(Graph& graph, int axis, int16_t delta) {
  View3D& view = graph.look.view3D;
  const int64_t n = int64_t{axisOf(view.szWall, axis)} + delta;
  if (n < 0) {
    axisOf(view.szWall, axis) = 0;
  } else if (n <= kThickestWall) {
    axisOf(view.szWall, axis) = static_cast<int32_t>(n);
    axisOf(view.szCube, axis) = wrap32(int64_t{axisOf(view.szCube, axis)} + delta);
  }
  InitWireframe(&graph);
}

// A turn about a model axis or a view axis, by the rotation mode.
void turn(Graph& graph, int axis, double modelAngle, double viewAngle) {
  ViewMatrix& m = graph.look.view3D.mView;
  if (gRotationMode.load(std::memory_order_relaxed) == RotationMode::model) {
    RealPoint3D p2{0, 0, 0};
    (axis == 0 ? p2.x : axis == 1 ? p2.y : p2.z) = kAxisLength;
    RotateViewAboutAxis(m, {0, 0, 0}, p2, modelAngle);
    return;
  }
  constexpr void (*kTurns[3])(ViewMatrix&, double) = {RotateViewX, RotateViewY, RotateViewZ};
  kTurns[axis](m, viewAngle);
}

void move(Graph& graph, double dx, double dy, double dz) {
  ViewMatrix& m = graph.look.view3D.mView;
  if (gRotationMode.load(std::memory_order_relaxed) == RotationMode::model)
    TranslateViewModel(m, dx, dy, dz);
  else
    TranslateView(m, dx, dy, dz);
}

// The cube shorter or longer, then the walls thinner or thicker, each along x, y and z in turn.
void resize(Graph& graph, int action, int16_t a) {
  constexpr int kAxes = 3;
  const int step = action - KX_VIEW3D_CUBE_X_SHORTER, kind = step / kAxes, axis = step % kAxes;
  const bool cube = action < KX_VIEW3D_WALL_X_THINNER, longer = kind % 2 == 1;
  const double unit = (cube ? kCubeStep : kWallStep) * (longer ? 1 : -1);
  const int16_t delta = wrap16(static_cast<int32_t>(unit * a));
  if (cube)
    ResizeCubeAxis(graph, axis, delta);
  else
    ResizeWallAxis(graph, axis, delta);
}

void apply(Graph& graph, int action, int16_t a) {
  if (action >= KX_VIEW3D_CUBE_X_SHORTER && action < KX_VIEW3D_PAN_LEFT) return resize(graph, action, a);
  const double half = a / 2.0;
  const auto step16 = [&](double unit) { return wrap16(static_cast<int32_t>(unit * a)); };
  switch (action) {
    case KX_VIEW3D_TURN_X_BACK: turn(graph, 0, -half, -half); break;
    case KX_VIEW3D_TURN_Y_BACK: turn(graph, 1, -half, half); break;
    case KX_VIEW3D_TURN_Z_BACK: turn(graph, 2, -half, -half); break;
    case KX_VIEW3D_TURN_X: turn(graph, 0, half, half); break;
    case KX_VIEW3D_TURN_Y: turn(graph, 1, half, -half); break;
    case KX_VIEW3D_TURN_Z: turn(graph, 2, half, half); break;
    case KX_VIEW3D_MOVE_X_BACK: move(graph, -kMoveStep * a, 0, 0); break;
    case KX_VIEW3D_MOVE_Y_BACK: move(graph, 0, -kMoveStep * a, 0); break;
    case KX_VIEW3D_MOVE_Z_BACK: move(graph, 0, 0, -2 * kMoveStep * a); break;
    case KX_VIEW3D_MOVE_X: move(graph, kMoveStep * a, 0, 0); break;
    case KX_VIEW3D_MOVE_Y: move(graph, 0, kMoveStep * a, 0); break;
    case KX_VIEW3D_MOVE_Z: move(graph, 0, 0, 2 * kMoveStep * a); break;
    case KX_VIEW3D_PAN_LEFT: PanScreenOffset(graph, step16(-kPanStep), 0); break;
    case KX_VIEW3D_PAN_DOWN: PanScreenOffset(graph, 0, step16(-kPanStep)); break;
    case KX_VIEW3D_MODEL_AXES: gRotationMode.store(RotationMode::model, std::memory_order_relaxed); break;
    case KX_VIEW3D_PAN_RIGHT: PanScreenOffset(graph, step16(kPanStep), 0); break;
    case KX_VIEW3D_PAN_UP: PanScreenOffset(graph, 0, step16(kPanStep)); break;
    case KX_VIEW3D_VIEW_AXES: gRotationMode.store(RotationMode::view, std::memory_order_relaxed); break;
    case KX_VIEW3D_ZOOM_IN: ScaleView(graph, 1 + kZoomStep * a); break;
    case KX_VIEW3D_EYE_FARTHER: ScaleEyeDistance(graph, 1 + kPerspectiveStep * a); break;
    case KX_VIEW3D_ZOOM_OUT:
      ScaleView(graph, 1 / (1 + kZoomStep * a));
      InitWireframe(&graph);
      break;
    case KX_VIEW3D_EYE_NEARER: ScaleEyeDistance(graph, 1 / (1 + kPerspectiveStep * a)); break;
    case KX_VIEW3D_RESET_TURNS: ResetViewRotation(graph.look.view3D.mView); break;
    default: break;  // KX_VIEW3D_UNCHANGED and unknown codes change nothing
  }
}

}  // namespace

}  // namespace kx

KxResult Customize3DView(GraphPtr graph, uint16_t action, uint16_t amount) {
  if (!graph) return E00_OK;
  kx::View3D& view = graph->look.view3D;
  double kept[4][3];
  std::memcpy(kept, view.mView, sizeof kept);
  const Point3D cube = view.szCube, wall = view.szWall;
  kx::apply(*graph, static_cast<int16_t>(action), static_cast<int16_t>(amount));
  if (!CheckWireframe(graph)) {
    std::memcpy(view.mView, kept, sizeof kept);
    view.szCube = cube;
    view.szWall = wall;
    InitWireframe(graph);
  }
  return E00_OK;
}
