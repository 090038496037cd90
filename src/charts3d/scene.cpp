// One 3D drawing: the auto-fit's two passes or one, and the scene that each pass paints, back walls
// first, then the risers, then the walls that stand between them and the eye.
#include <algorithm>
#include <memory>
#include <new>
#include <optional>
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

// What setting a scene up writes into the graph beyond its cube record: the scales of the cube's axes with
// their automatic ends, a contour's bands, the view's words (its standard view and its last projection's
// factor), and the sizes fitted to the wall labels' room. A scene that only finds its labels keeps them here,
// and they are put back when it ends; the colours it binds are those every drawing binds.
class SceneWrites {
 public:
  explicit SceneWrites(Graph& graph)
      : look_(graph.look),
        data_(graph.dataLook),
        axes_{look_.axisX, look_.axisY1, look_.axisZ},
        ranges_{data_.dataX, data_.dataY1, data_.dataY2, data_.dataZ},
        contour_(look_.contour),
        standardView_(look_.view3D.bStandardView),
        perspective_(look_.view3D.nPerspective) {
    for (int r = 0; r <= kRightValueWallLabels; ++r) fitted_[r] = look_.aWallLabel[r].nFittedSize;
  }
  SceneWrites(const SceneWrites&) = delete;
  SceneWrites& operator=(const SceneWrites&) = delete;
  ~SceneWrites() {
    look_.axisX = axes_[0], look_.axisY1 = axes_[1], look_.axisZ = axes_[2];
    data_.dataX = ranges_[0], data_.dataY1 = ranges_[1], data_.dataY2 = ranges_[2], data_.dataZ = ranges_[3];
    look_.contour = contour_;
    look_.view3D.bStandardView = standardView_;
    look_.view3D.nPerspective = perspective_;
    for (int r = 0; r <= kRightValueWallLabels; ++r) look_.aWallLabel[r].nFittedSize = fitted_[r];
  }

 private:
  Look& look_;
  DLObj& data_;
  const AxisRecord axes_[3];
  const AxisDataRecord ranges_[4];
  const ContourLook contour_;
  const uint16_t standardView_;
  const int32_t perspective_;
  int16_t fitted_[kRightValueWallLabels + 1];
};

// A scene as its drawing and the finding of its labels both set it up: its scale label lists, released on
// every way out, the fixed matrix in force while it lasts, the axis ranges, the cube and the view, and its
// three walls, whose floor tells which label sides go before the risers.
class Scene {
 public:
  explicit Scene(Graph& graph) : graph_(graph), cube_(*graph.work.pCube) {
    for (ScaleLabels*& list : cube_.scaleLabels) list = nullptr;
    Build3DFixedMatrix(graph, graph.look.view3D.mView, fixed_);
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() {
    releaseLabels(cube_);
    cube_.counts.ready = false;  // objects drawn outside a scene ask afresh
  }

  Result setUp(DataAccessor& acc, const NumericAxes3D& numeric) {
    KX_TRY(setUpScene(graph_, acc, numeric));
    const View3D& view = graph_.look.view3D;
    for (int w = 0; w < 3; ++w) {
      const WallPlan& plan = kWalls[w];
      walls[w].object = Build3DObject(graph_, kBoxShape, wallOrigin(view, plan.objectId), cube_.*plan.slab,
                                      kNoItem, kNoItem, plan.objectId);
      if (!walls[w].object) return E00_MEM_ERROR;
      walls[w].state = Get3DWallState(graph_, walls[w].object, plan.inner, plan.sw);
    }
    // A label side whose floor face is turned away is drawn first, behind everything.
    for (const uint16_t side : {uint16_t{0}, uint16_t{1}})
      early[side] = Get3DFaceVisibility(graph_, walls[0].object, side == 0 ? kFaceNear : kFaceRight) < 1;
    return E00_OK;
  }

  // The label sides drawn before the risers (`first`), or after them, side 1 before side 0; a label that
  // would cover one of `shown` gives way, and those drawn join them. With `found`, they are found there and
  // not drawn.
  Result labelSides(DrawEnv& env, DataAccessor& acc, const NumericAxes3D& numeric, bool first,
                    ShownLabels& shown, WallLabelsFound* found = nullptr) {
    if (!corner_) KX_TRY(findFloorCorner(env, acc, numeric, shown));
    for (const uint16_t side : {uint16_t{1}, uint16_t{0}}) {
      if (early[side] != first) continue;
      KX_TRY(found ? Find3DWallLabels(env, graph_, acc, side, numeric, *corner_, shown, *found)
                   : Draw3DWallLabels(env, graph_, acc, side, numeric, *corner_, shown));
    }
    return E00_OK;
  }

  Wall walls[3];  // the floor, the left wall and the back wall
  bool early[2] = {};

 private:
  // Which floor scale labels the front corner, found once for the scene against the axis titles (`before`),
  // and judged with the floor's labels as the scene shows them: where both floor scales are numeric, the
  // labels of every side are found first, in the order the scene draws them, and where a floor scale's step
  // then counts from a later label, the corner is judged again with the labels that step shows. Judged
  // with each step counted from its first label, the snow piste's "280" at the front corner stood, at 320
  // by 240, as near the across scale's "250" as its own "160", and read as one of either.
  Result findFloorCorner(DrawEnv& env, DataAccessor& acc, const NumericAxes3D& numeric,
                         const ShownLabels& before) {
    corner_ = Find3DFloorCorner(env, graph_, acc, numeric, before);
    if (!IsScatterGraph(&graph_) && !(numeric.x && numeric.z)) return E00_OK;
    ShownLabels shown = before;
    WallLabelsFound found;
    for (const bool first : {true, false})
      for (const uint16_t side : {uint16_t{1}, uint16_t{0}})
        if (early[side] == first)
          KX_TRY(Find3DWallLabels(env, graph_, acc, side, numeric, *corner_, shown, found));
    if (found.floorFrom == std::array{0, 0})
      corner_->from = found.floorFrom;
    else
      corner_ = Find3DFloorCorner(env, graph_, acc, numeric, before, found.floorFrom);
    return E00_OK;
  }

  Graph& graph_;
  CubeRecord& cube_;
  std::optional<FloorCorner> corner_;
  FixedMatrix fixed_{};
  const ScopedValue<const FixedMatrix*> usingFixed_{graph_.work.pFixedMatrix, &fixed_};
};

// With `titled`, the axis titles are drawn after the scene: the wall labels give way to their boxes.
Result Draw3DScene(DrawEnv& env, Graph& graph, DataAccessor& acc, bool titled) {
  const NumericAxes3D numeric = NumericAxesOf(graph.look.type.nGraphType);
  Scene scene(graph);
  KX_TRY(scene.setUp(acc, numeric));
  // The labels of one side may meet those of the other at the cube's corners, and the titles: a label that
  // would cover one of them gives way.
  ShownLabels shown;
  if (titled) Keep3DWallTitleBoxes(graph, acc, shown);
  KX_TRY(scene.labelSides(env, acc, numeric, true, shown));

  if (Is3DUpdateNeeded(graph, kSceneUpdate)) {
    for (Wall& wall : scene.walls) KX_TRY(wall.draw(env, graph, acc, WallState::beforeRisers));
    // Colours by band or by page reach as far as the larger of the two counts.
    KX_TRY(BindColors(graph, std::max<int>(graph.look.colorBy.nColorLevels, graph.storage.info.nPages)));
    if (IsScatterGraph(&graph)) {
      // The labels of the late sides are drawn after the points, over them: a point's label gives way to
      // them as to a point labelled before it, so they are found first. It gives way as well to the axis
      // titles and to the early sides' labels, which stand where it would be drawn over them.
      ShownLabels judged = shown;
      if (!IsAutoFitMeasuring(graph)) {
        WallLabelsFound late;
        KX_TRY(scene.labelSides(env, acc, numeric, false, judged, &late));
      }
      KX_TRY(Draw3DScatter(env, graph, acc, &judged));
    } else {
      KX_TRY(Draw3DRiserMatrix(env, graph, acc));
    }
    for (int w = 2; w >= 0; --w) KX_TRY(scene.walls[w].draw(env, graph, acc, WallState::afterRisers));
  }
  KX_TRY(scene.labelSides(env, acc, numeric, false, shown));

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

Result Find3DSceneLabelBoxes(DrawEnv& env, Graph& graph, DataAccessor& acc, WallLabelBoxes& boxes,
                             bool besideTitles) {
  boxes = {};
  if (!hasItems(acc) || !IsViewInRange(graph)) return E00_OK;
  WorkState& work = graph.work;
  if (!work.pCube) work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
  const NumericAxes3D numeric = NumericAxesOf(graph.look.type.nGraphType);
  const SceneWrites putBack(graph);
  Scene scene(graph);
  KX_TRY(scene.setUp(acc, numeric));
  // In the order the scene draws them, each side after those drawn before it, and after the titles' boxes,
  // to which they give way, where the titles are drawn.
  ShownLabels shown;
  if (besideTitles) Keep3DWallTitleBoxes(graph, acc, shown);
  WallLabelsFound found;
  KX_TRY(scene.labelSides(env, acc, numeric, true, shown, &found));
  KX_TRY(scene.labelSides(env, acc, numeric, false, shown, &found));
  boxes = found.boxes;
  const View3D& view = graph.look.view3D;
  for (size_t i = 0; i < boxes.cube.size(); ++i) {
    const Point3D corner{i & 1 ? view.szCube.x - view.szWall.x : -view.szWall.x,
                         i & 2 ? view.szCube.y - view.szWall.y : -view.szWall.y, i & 4 ? view.szCube.z : 0};
    boxes.cube[i] = screenPointOf(graph, corner);
  }
  boxes.cubeFound = true;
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
