// Which chart objects move, through which attribute, and the records that move them.
#include "graph/selection/sel_list.h"
#include "tool_fixture.h"

namespace kx::test {
namespace {

TEST(Mobility, TheTablesOfTheClasses) {
  struct Case {
    uint16_t object, flat, scene, common;
  };
  const Case cases[] = {
      {2, 593, 593, 593},   {3, 592, 592, 592}, {6, 52, 286, 52},   {10, 875, 875, 875}, {11, 876, 876, 876},
      {293, 54, 0, 54},     {305, 56, 0, 56},   {443, 655, 0, 655}, {481, 698, 0, 0},    {487, 720, 0, 0},
      {497, 752, 752, 752}, {516, 0, 285, 0},   {562, 0, 289, 0},   {7, 0, 0, 0},        {1036, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetObjectMobility2D(nullptr, c.object), c.flat) << c.object;
    EXPECT_EQ(GetObjectMobility3D(nullptr, c.object), c.scene) << c.object;
    EXPECT_EQ(GetObjectMobilityCommon(nullptr, c.object), c.common) << c.object;
  }
}

class Geodes : public ToolFixture {};

TEST_F(Geodes, ARecordForWhatMoves) {
  struct Case {
    uint16_t object;
    uint16_t code;  // 0: no record.
    uint16_t moveable;
  };
  const Case cases[] = {
      {KX_OBJ_PLOT_FRAME, 593, 593},
      {KX_OBJ_UNUSED_443, 655, 655},
      {KX_OBJ_UNUSED_11, 876, 876},           // Asked of its class.
      {KX_OBJ_DATA_LABEL, 65535, 0},          // A movable label, in no table.
      {KX_OBJ_SERIES_LINE, 0, 0},             // Fixed.
      {KX_OBJ_ANNOTATION_RECTANGLE, 0, 461},  // An annotation is selected as one, not as an object.
  };
  for (const Case& c : cases) {
    element(c.object, 1, 2, {100, 900, 500, 100});
    const DetNodeRef ref = refOf(c.object, 1, 2);
    EXPECT_EQ(IsDetNodeRefMoveable(graph, &ref), c.moveable) << c.object;
    geode* record = GetGeodeHdlFromDetNodeRef(graph, &ref);
    if (!c.code) {
      EXPECT_EQ(record, nullptr) << c.object;
      continue;
    }
    ASSERT_NE(record, nullptr) << c.object;
    EXPECT_EQ(GetGeodeType(record), KX_GEODE_RECT);
    EXPECT_EQ(record->boundsCode, c.code);
    Rect r{};
    GetRectGeodeInfo(record, &r);
    EXPECT_EQ(r, LockDetNodeRef(&ref)->bounds);
    FreeGeode(record);
  }
  // A stale reference gives none.
  const DetNodeRef ref = refOf(KX_OBJ_PLOT_FRAME, 1, 2);
  FreeDetListHandle(&graph->editing.detLists[KX_LAYER_GRAPH]);
  EXPECT_EQ(GetGeodeHdlFromDetNodeRef(graph, &ref), nullptr);
  EXPECT_EQ(IsDetNodeRefMoveable(graph, &ref), 0);
  EXPECT_EQ(GetGeodeType(nullptr), -1);
  FreeGeode(nullptr);
}

TEST_F(Geodes, WritingNewBounds) {
  element(KX_OBJ_PLOT_FRAME, 0, 0, {-8000, 8000, 8000, -8000});
  DetNodeRef ref = refOf(KX_OBJ_PLOT_FRAME, 0, 0);
  geode* record = GetGeodeHdlFromDetNodeRef(graph, &ref);
  ASSERT_NE(record, nullptr);
  Rect made{};
  GetRectGeodeInfo(record, &made);
  const Rect moved{-7000, 7000, 6000, -6000};
  SetRectGeodeInfo(record, &moved);
  Box box{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PLOT_FRAME, 0, 0, KX_ATTR_PLOT_FRAME_BOX, &box);
  EXPECT_EQ(std::vector<int16_t>({box.left, box.top, box.right, box.bottom}),
            std::vector<int16_t>({-7000, 7000, 6000, -6000}));
  // With the node gone the box is still stored, by the common class.
  FreeDetListHandle(&graph->editing.detLists[KX_LAYER_GRAPH]);
  const Rect again{-5000, 5000, 5000, -5000};
  SetRectGeodeInfo(record, &again);
  EXPECT_EQ(graph->look.boxPlotFrame.left, -5000);
  // The record keeps the rectangle it was made with.
  Rect kept{};
  GetRectGeodeInfo(record, &kept);
  EXPECT_EQ(kept, made);
  FreeGeode(record);

  const Box layout{1, 4, 3, 2};
  EXPECT_EQ(SetBoundsCommon(graph, KX_ATTR_LAYOUT_BOUNDS, &layout), 1);
  // The box lands where its attribute reads it, not in the box of the object beside it.
  Box outer{}, neighbour{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_LAYOUT_BOUNDS, 0, 0, KX_ATTR_LAYOUT_BOUNDS, &outer);
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_UNUSED_11, 0, 0, KX_ATTR_STORED_876, &neighbour);
  EXPECT_EQ(std::vector<int16_t>({outer.left, outer.top, outer.right, outer.bottom}),
            std::vector<int16_t>({1, 4, 3, 2}));
  EXPECT_NE(neighbour.top, 4);
  EXPECT_EQ(SetBoundsCommon(graph, KX_ATTR_LEGEND_BOX, &layout), 0);
}

}  // namespace
}  // namespace kx::test
