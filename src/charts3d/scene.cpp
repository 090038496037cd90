// One 3D drawing: the auto-fit's two passes or one, and the scene that each pass paints, back walls
// first, then the risers, then the walls that stand between them and the eye.
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "charts3d/auto_fit.h"
#include "charts3d/scene_stages.h"
#include "charts3d/transform.h"
#include "charts3d/wireframe.h"
#include "data/access/look_arrays.h"
#include "draw/label_placement.h"
#include "graph/device_binding.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/legend.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Walls belong to no series and no group.
constexpr int16_t kNoItem = -1;
// The update bits of the walls and the risers.
constexpr uint16_t kSceneUpdate = 0xF00;

// Where a wall stands in the painting order.
enum class WallState { beforeRisers, hidden, afterRisers };

// A wall of this scene, freed on every way out unless it was drawn.
struct Wall {
  Object3D* object = nullptr;
  WallState state = WallState::hidden;

  Wall() = default;
  Wall(const Wall&) = delete;
  Wall& operator=(const Wall&) = delete;
  ~Wall() {
    if (object) Free3DObject(object);
  }

  Result draw(DrawEnv& env, Graph& graph, DataAccessor& acc, WallState when) {
    if (state != when || !object) return E00_OK;
    Object3D* drawn = std::exchange(object, nullptr);
    return Draw3DObject(env, graph, acc, drawn, -1.0);
  }
};

struct WallPlan {
  uint16_t objectId;
  Point3D CubeRecord::*slab;
  Wall3D sw;
  BoxFace inner;
};

// The floor, the left wall and the back wall, in the order they are built.
constexpr WallPlan kWalls[] = {{KX_OBJ_WALL3D_FLOOR, &CubeRecord::floorSlab, kFloor, kFaceTop},
                               {KX_OBJ_WALL3D_LEFT, &CubeRecord::leftWallSlab, kLeftWall, kFaceRight},
                               {KX_OBJ_WALL3D_BACK, &CubeRecord::backWallSlab, kBackWall, kFaceNear}};

Point3D wallOrigin(const View3D& view, uint16_t objectId) {
  switch (objectId) {
    case KX_OBJ_WALL3D_FLOOR: return {-view.szWall.x, -view.szWall.y, 0};
    case KX_OBJ_WALL3D_LEFT: return {-view.szWall.x, 0, 0};
    default: return {0, 0, view.szCube.z - view.szWall.z};
  }
}

// Drawn before the risers while the eye is inside the wall's inner face, after them otherwise.
WallState Get3DWallState(Graph& graph, Object3D* wall, BoxFace inner, Wall3D sw) {
  if (graph.look.view3D.bShowWall[sw] == 0) return WallState::hidden;
  return Get3DFaceVisibility(graph, wall, inner) < 1 ? WallState::afterRisers : WallState::beforeRisers;
}

// The front, top and right faces of the whole cube are the visible ones.
Result testStandardView(Graph& graph) {
  const View3D& view = graph.look.view3D;
  Object3D* box = Build3DObject(graph, kBoxShape, {-view.szWall.x, -view.szWall.y, 0}, view.szCube, kNoItem,
                                kNoItem, KX_OBJ_WALL3D_FLOOR);
  if (!box) return E00_MEM_ERROR;
  const ScopeExit freeBox([&] { Free3DObject(box); });
  graph.look.view3D.bStandardView = Get3DFaceVisibility(graph, box, kFaceNear) > 0 &&
                                    Get3DFaceVisibility(graph, box, kFaceRight) > 0 &&
                                    Get3DFaceVisibility(graph, box, kFaceTop) > 0;
  return E00_OK;
}

void releaseLabels(CubeRecord& cube) {
  for (ScaleLabels*& list : cube.scaleLabels) {
    DestroyScaleLabels(list);
    list = nullptr;
  }
}

// The axis ranges, the cube and the view, as every pass of a scene sets them up.
Result setUpScene(Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric) {
  KX_TRY(Init3DAxisRanges(graph, acc, numeric));
  KX_TRY(Setup3DCube(graph, acc, numeric));
  return testStandardView(graph);
}

// A label side whose floor face is turned away is drawn first, behind everything.
bool drawnEarly(Graph& graph, Object3D* floor, uint16_t side) {
  return Get3DFaceVisibility(graph, floor, side == 0 ? kFaceNear : kFaceRight) < 1;
}

Result drawLabelSides(DrawEnv& env, Graph& graph, DataAccessor& acc, const NumericAxes3D& numeric,
                      const bool (&sides)[2], ShownLabels& shown) {
  for (const uint16_t side : {uint16_t{1}, uint16_t{0}})
    if (sides[side]) KX_TRY(Draw3DWallLabels(env, graph, acc, side, numeric, shown));
  return E00_OK;
}

// With `titled`, the axis titles are drawn after the scene: the wall labels give way to their boxes.
Result Draw3DScene(DrawEnv& env, Graph& graph, DataAccessor& acc, bool titled) {
  View3D& view = graph.look.view3D;
  const uint16_t type = graph.look.type.nGraphType;
  const NumericAxes3D numeric = NumericAxesOf(type);
  CubeRecord& cube = *graph.work.pCube;
  for (ScaleLabels*& list : cube.scaleLabels) list = nullptr;
  Wall walls[3];
  const ScopeExit cleanUp([&] {
    releaseLabels(cube);
    cube.counts.ready = false;  // objects drawn outside a scene ask afresh
  });

  FixedMatrix fixed{};
  Build3DFixedMatrix(graph, view.mView, fixed);
  const ScopedValue usingFixed(graph.work.pFixedMatrix, static_cast<const FixedMatrix*>(&fixed));

  KX_TRY(setUpScene(graph, acc, numeric));
  for (int w = 0; w < 3; ++w) {
    const WallPlan& plan = kWalls[w];
    walls[w].object = Build3DObject(graph, kBoxShape, wallOrigin(view, plan.objectId), cube.*plan.slab,
                                    kNoItem, kNoItem, plan.objectId);
    if (!walls[w].object) return E00_MEM_ERROR;
    walls[w].state = Get3DWallState(graph, walls[w].object, plan.inner, plan.sw);
  }
  Wall& floor = walls[0];
  const bool early[2] = {drawnEarly(graph, floor.object, 0), drawnEarly(graph, floor.object, 1)};
  const bool late[2] = {!early[0], !early[1]};
  // The labels of one side may meet those of the other, as two numeric axes' last labels do at the front
  // corner, and the titles: a label that would cover one of them gives way.
  ShownLabels shown;
  if (titled) Keep3DWallTitleBoxes(graph, acc, shown);
  KX_TRY(drawLabelSides(env, graph, acc, numeric, early, shown));

  if (Is3DUpdateNeeded(graph, kSceneUpdate)) {
    for (Wall& wall : walls) KX_TRY(wall.draw(env, graph, acc, WallState::beforeRisers));
    // Colours by band or by page reach as far as the larger of the two counts.
    KX_TRY(BindColors(graph, std::max<int>(graph.look.colorBy.nColorLevels, graph.storage.info.nPages)));
    if (IsScatterGraph(&graph)) {
      // The labels of the late sides are drawn after the points, over them: a point's label gives way to
      // them as to a point labelled before it, so their bands are found first.
      ShownLabels lateBands;
      if (!IsAutoFitMeasuring(graph))
        for (const uint16_t side : {uint16_t{1}, uint16_t{0}})
          if (late[side]) KX_TRY(Find3DWallLabelBands(env, graph, acc, side, numeric, shown, lateBands));
      KX_TRY(Draw3DScatter(env, graph, acc, &lateBands));
    } else {
      KX_TRY(Draw3DRiserMatrix(env, graph, acc));
    }
    for (int w = 2; w >= 0; --w) KX_TRY(walls[w].draw(env, graph, acc, WallState::afterRisers));
  }
  KX_TRY(drawLabelSides(env, graph, acc, numeric, late, shown));

  const bool measuring = IsAutoFitMeasuring(graph);
  if (IsScatterGraph(&graph) && !measuring) KX_TRY(Draw3DScatterLegend(env, graph, acc));
  Result answer = E00_OK;
  if (IsStacked3DGraph(&graph) && !measuring) answer = DoColorLegend(&env, &graph, &acc, 1);
  Draw3DUserLines(env, graph);
  return answer;
}

Result drawWithAutoFit(DrawEnv& env, Graph& graph, DataAccessor& acc) {
  AutoFitRecord& fit = *graph.work.pAutoFit;
  if (!fit.fitted) {
    const Point16 origin = ResetAutoFitBounds(graph);
    const Result measured = Draw3DScene(env, graph, acc, false);
    if (measured != E00_OK) {
      fit.measuring = 0;
      return measured;
    }
    ComputeAutoFit(env, graph, origin);
  }
  fit.measuring = 0;
  KX_TRY(Draw3DScene(env, graph, acc, false));
  fit.fitted = 0;
  return E00_OK;
}

bool hasItems(const DataAccessor& acc) { return AccSeriesCount(acc) > 0 && AccGroupsCount(acc) > 0; }

}  // namespace

Result Find3DSceneLabelBoxes(DrawEnv& env, Graph& graph, DataAccessor& acc, WallLabelBoxes& boxes) {
  boxes = {};
  if (!hasItems(acc) || !IsViewInRange(graph)) return E00_OK;
  WorkState& work = graph.work;
  if (!work.pCube) work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
  View3D& view = graph.look.view3D;
  const NumericAxes3D numeric = NumericAxesOf(graph.look.type.nGraphType);
  CubeRecord& cube = *work.pCube;
  for (ScaleLabels*& list : cube.scaleLabels) list = nullptr;
  // The scales that the scene sets up, with their automatic ends, the view's words (its standard view and its
  // last projection's factor) and the sizes fitted to the labels' room are the drawing's to write.
  Look& look = graph.look;
  DLObj& data = graph.dataLook;
  const AxisRecord axes[] = {look.axisX, look.axisY1, look.axisZ};
  const AxisDataRecord ranges[] = {data.dataX, data.dataY1, data.dataY2, data.dataZ};
  const uint16_t standardView = view.bStandardView;
  const int32_t perspective = view.nPerspective;
  int16_t fitted[kRightValueWallLabels + 1];
  for (int r = 0; r <= kRightValueWallLabels; ++r) fitted[r] = look.aWallLabel[r].nFittedSize;
  const ScopeExit cleanUp([&] {
    releaseLabels(cube);
    cube.counts.ready = false;
    look.axisX = axes[0], look.axisY1 = axes[1], look.axisZ = axes[2];
    data.dataX = ranges[0], data.dataY1 = ranges[1], data.dataY2 = ranges[2], data.dataZ = ranges[3];
    view.bStandardView = standardView;
    view.nPerspective = perspective;
    for (int r = 0; r <= kRightValueWallLabels; ++r) look.aWallLabel[r].nFittedSize = fitted[r];
  });

  FixedMatrix fixed{};
  Build3DFixedMatrix(graph, view.mView, fixed);
  const ScopedValue usingFixed(graph.work.pFixedMatrix, static_cast<const FixedMatrix*>(&fixed));
  KX_TRY(setUpScene(graph, acc, numeric));
  Wall floor;
  floor.object = Build3DObject(graph, kBoxShape, wallOrigin(view, KX_OBJ_WALL3D_FLOOR), cube.floorSlab,
                               kNoItem, kNoItem, KX_OBJ_WALL3D_FLOOR);
  if (!floor.object) return E00_MEM_ERROR;
  // In the order the scene draws them, each side after those drawn before it.
  ShownLabels shown;
  for (const bool early : {true, false})
    for (const uint16_t side : {uint16_t{1}, uint16_t{0}})
      if (drawnEarly(graph, floor.object, side) == early)
        KX_TRY(Find3DWallLabelBoxes(env, graph, acc, side, numeric, shown, boxes));
  return E00_OK;
}

}  // namespace kx

using namespace kx;

KxResult Draw3DGraph(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, uint16_t first,
                     uint16_t second) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  // A scene without a series or a group has no cell to size.
  if (!hasItems(*accessor)) return E00_OK;
  // A view that was restored or loaded unchecked may leave the range that the pipeline computes in.
  if (!IsViewInRange(*graph)) return E00_RANGE_ERROR;
  WorkState& work = graph->work;
  if (!work.pCube) work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
  if (!work.pAutoFit) KX_TRY(AllocAutoFit(work.pAutoFit));
  graph->look.view3D.wObjectPass3D = 0;
  if (graph->look.view3D.bAutoFit3D) {
    KX_TRY(drawWithAutoFit(*env, *graph, *accessor));
  } else {
    if (first) KX_TRY(Draw3DScene(*env, *graph, *accessor, second != 0));
    if (second) Draw3DWallTitles(*env, *graph, *accessor);
  }
  SetUpdate(graph, 0);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
