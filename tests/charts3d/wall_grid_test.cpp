// Grid lines cut out of 3D faces, on a face laid out by hand in a cube record of known sizes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "axes/scale_labels.h"
#include "charts3d/cube_record.h"
#include "charts3d/objects.h"
#include "charts3d/view3d_fixture.h"
#include "kxsdk/objects.h"

namespace kx {
namespace {

constexpr int32_t kExtent = 800;  // of the plot along every axis

struct GridScene {
  test::GraphHandle graph{AllocGraphPtr()};
  std::unique_ptr<test::InScene> scene;
  CubeRecord* cube = nullptr;

  GridScene() {
    graph->work.pCube = std::allocate_shared<CubeRecord>(TrackedAllocator<CubeRecord>{});
    cube = graph->work.pCube.get();
    cube->plotSize = {kExtent, kExtent, kExtent};
    scene = std::make_unique<test::InScene>(*graph);
  }
  ~GridScene() {
    for (ScaleLabels* list : cube->scaleLabels) DestroyScaleLabels(list);
  }
  // Labels at the given thousandths of the axis, which has `count` divisions between its ends.
  void labels(int axis, int16_t count, std::vector<int16_t> positions) {
    ScaleLabels* list = CreateScaleLabels(static_cast<int16_t>(positions.size() + 1));
    for (size_t i = 0; i < positions.size(); ++i) list->positions[i] = positions[i];
    DestroyScaleLabels(cube->scaleLabels[axis]);
    cube->scaleLabels[axis] = list;
    cube->axisIndexCount[axis] = count;
  }
};

// One face with the given corners, at the origin.
struct OneFace {
  Object3D object;
  OneFace(uint16_t objectId, std::vector<Point3D> corners) {
    object.nObjectID = objectId;
    object.pModel.assign(corners.begin(), corners.end());
    for (size_t i = 0; i < corners.size(); ++i) object.pIndex.push_back(static_cast<uint16_t>(i));
    object.pFace.push_back({0, static_cast<uint16_t>(corners.size()), {}});
    object.nFaces = 1;
  }
  const Vector<GridLine3D>& lines() const { return object.pFace[0].pGridLines; }
};

OneFace floorTop() {
  return OneFace(KX_OBJ_WALL3D_FLOOR, {{0, 0, 0}, {kExtent, 0, 0}, {kExtent, 0, kExtent}, {0, 0, kExtent}});
}

TEST(WallGrid, TheFloorCrossesEveryXDivisionOnceWhateverItsSwitchSays) {
  for (const int16_t on : {1, -1}) {
    GridScene s;
    s.labels(0, 3, {0, 250, 500, 750, 1000});
    s.graph->look.view3D.wWallGrid[kFloor][0] = on;
    s.graph->look.view3D.wWallGrid[kFloor][2] = 0;
    OneFace face = floorTop();
    ASSERT_EQ(Draw3DWallGrid(*s.graph, face.object, 0), E00_OK);
    ASSERT_EQ(face.lines().size(), 5u) << on;
    // Largest first, each line across the face at one division.
    const int32_t expected[] = {kExtent, 3 * kExtent / 4, kExtent / 2, kExtent / 4, 0};
    for (size_t i = 0; i < 5; ++i) {
      const GridLine3D& line = face.lines()[i];
      EXPECT_EQ(line.modelFrom.x, expected[i]);
      EXPECT_EQ(line.modelTo.x, expected[i]);
      EXPECT_EQ(std::min(line.modelFrom.z, line.modelTo.z), 0);
      EXPECT_EQ(std::max(line.modelFrom.z, line.modelTo.z), kExtent);
      EXPECT_EQ(line.objectId, KX_OBJ_WALL3D_X_GRID);
      const Point16 from = s.scene->project(line.modelFrom);
      EXPECT_EQ(line.screenFrom.x, from.x);
      EXPECT_EQ(line.screenFrom.y, from.y);
    }
  }
}

TEST(WallGrid, FacesWithoutCrossingsOrWithTooManyGetNoLines) {
  GridScene s;
  s.labels(0, 3, {0, 250, 500, 750, 1000});
  s.labels(1, 3, {0, 250, 500, 750, 1000});
  s.graph->look.axisX.major.show = 1;
  s.graph->look.axisY1.major.show = 0;
  // A riser face wholly between the divisions at 250 and 500.
  OneFace riser(KX_OBJ_RISER3D_FACE, {{300, 0, 100}, {380, 0, 100}, {380, 100, 100}, {300, 100, 100}});
  EXPECT_EQ(Draw3DWallGrid(*s.graph, riser.object, 0), E00_OK);
  EXPECT_TRUE(riser.lines().empty());

  // Across the face, on the riser grid's own ids.
  s.graph->look.axisY1.major.show = 1;
  OneFace tall(KX_OBJ_RISER3D_FACE, {{300, 0, 100}, {380, 0, 100}, {380, 300, 100}, {300, 300, 100}});
  EXPECT_EQ(Draw3DWallGrid(*s.graph, tall.object, 0), E00_OK);
  ASSERT_EQ(tall.lines().size(), 2u);
  for (const GridLine3D& line : tall.lines()) EXPECT_EQ(line.objectId, KX_OBJ_RISER3D_Y_GRID);

  // More labels than the axis has divisions: the buffer fills.
  s.labels(0, 1, {0, 100, 200, 300, 400, 500, 600, 700, 800});
  s.graph->look.view3D.wWallGrid[kFloor][0] = 1;
  OneFace floor = floorTop();
  EXPECT_EQ(Draw3DWallGrid(*s.graph, floor.object, 0), 768);
  EXPECT_TRUE(floor.lines().empty());

  // A wall whose grid is off, and a cube record without labels.
  s.graph->look.view3D.wWallGrid[kFloor][0] = s.graph->look.view3D.wWallGrid[kFloor][2] = 0;
  EXPECT_EQ(Draw3DWallGrid(*s.graph, floor.object, 0), E00_OK);
  EXPECT_TRUE(floor.lines().empty());
  GridScene bare;
  OneFace plain = floorTop();
  EXPECT_EQ(Draw3DWallGrid(*bare.graph, plain.object, 0), E00_MEM_ERROR);
}

// A line whose start lands on the screen at x = -9999 is a line like any other.
TEST(WallGrid, TheListIsCountedNotEndedByAMark) {
  GridScene s;
  s.labels(0, 3, {0, 250, 500, 750, 1000});
  s.graph->look.view3D.wWallGrid[kFloor][2] = 0;
  OneFace first = floorTop();
  ASSERT_EQ(Draw3DWallGrid(*s.graph, first.object, 0), E00_OK);
  ASSERT_EQ(first.lines().size(), 5u);
  s.graph->look.view3D.ptScreenOffset.x =
      static_cast<int16_t>(s.graph->look.view3D.ptScreenOffset.x - 9999 - first.lines()[0].screenFrom.x);
  OneFace moved = floorTop();
  ASSERT_EQ(Draw3DWallGrid(*s.graph, moved.object, 0), E00_OK);
  ASSERT_EQ(moved.lines().size(), 5u);
  EXPECT_EQ(moved.lines()[0].screenFrom.x, -9999);
}

}  // namespace
}  // namespace kx
