// Moving selected items, undoing the move and arranging items about the first; the regions to repaint; the
// undo settings.

#include "tool_fixture.h"

namespace kx::test {
namespace {

using testing::ElementsAre;

class Arrangement : public ToolFixture {
 protected:
  // Annotation rectangles selected in the order given.
  void selectRectangles(std::initializer_list<Rect> rects) {
    for (const Rect& r : rects) ASSERT_NE(SelectAnode_AddItem(graph, list, rectangle(r)), nullptr);
  }
  Rect rectOf(const SelItem* item) const { return item->owner.annotation->rect; }
};

TEST_F(Arrangement, AlignUndoAndJoinTwoRectangles) {
  selectRectangles({{1000, 3000, 3000, 1000}, {5000, 8000, 9000, 6000}});
  EXPECT_EQ(AlignSelList_Left(env(), graph, list, 1), E00_OK);
  EXPECT_EQ(rectOf(first()), (Rect{1000, 3000, 3000, 1000}));
  EXPECT_EQ(rectOf(second()), (Rect{1000, 8000, 5000, 6000}));
  EXPECT_EQ(GetUndoStatus(graph), 1);

  UndoSelListMove(env(), graph, list);
  EXPECT_EQ(rectOf(second()), (Rect{5000, 8000, 9000, 6000}));
  // The undo left the aligned place behind, so a second one goes there again.
  UndoSelListMove(env(), graph, list);
  EXPECT_EQ(rectOf(second()), (Rect{1000, 8000, 5000, 6000}));
  UndoSelListMove(env(), graph, list);

  // The join works from where the undos left the item.
  EXPECT_EQ(JoinHoriz(env(), graph, list, 1), E00_OK);
  EXPECT_EQ(rectOf(second()), (Rect{3000, 3000, 7000, 1000}));
  EXPECT_EQ(rectOf(first()), (Rect{1000, 3000, 3000, 1000}));
}

TEST_F(Arrangement, EdgeAlignmentsToTheFirstOrToAll) {
  struct Case {
    KxResult (*align)(DrawEnv*, GraphPtr, SelList*, uint16_t);
    uint16_t toFirst;
    Rect first, second;
  };
  // The first at (0, 2000, 1000, 0), the second at (-3000, 6000, 4000, 3000).
  const Case cases[] = {
      {AlignSelList_Left, 1, {0, 2000, 1000, 0}, {0, 6000, 7000, 3000}},
      {AlignSelList_Left, 0, {-3000, 2000, -2000, 0}, {-3000, 6000, 4000, 3000}},
      {AlignSelList_Right, 1, {0, 2000, 1000, 0}, {-6000, 6000, 1000, 3000}},
      {AlignSelList_Right, 0, {3000, 2000, 4000, 0}, {-3000, 6000, 4000, 3000}},
      {AlignSelList_Top, 1, {0, 2000, 1000, 0}, {-3000, 2000, 4000, -1000}},
      {AlignSelList_Top, 0, {0, 6000, 1000, 4000}, {-3000, 6000, 4000, 3000}},
      {AlignSelList_Bottom, 1, {0, 2000, 1000, 0}, {-3000, 3000, 4000, 0}},
      {AlignSelList_Bottom, 0, {0, 2000, 1000, 0}, {-3000, 3000, 4000, 0}},
  };
  for (const Case& c : cases) {
    Select_ClearList(list);
    FreeAllAnodes(graph);
    selectRectangles({{0, 2000, 1000, 0}, {-3000, 6000, 4000, 3000}});
    EXPECT_EQ(c.align(env(), graph, list, c.toFirst), E00_OK);
    EXPECT_EQ(rectOf(first()), c.first) << "toFirst " << c.toFirst;
    EXPECT_EQ(rectOf(second()), c.second) << "toFirst " << c.toFirst;
  }
}

TEST_F(Arrangement, OperationsAboutTheFirst) {
  struct Case {
    const char* name;
    KxResult (*arrange)(DrawEnv*, GraphPtr, SelList*);
    Rect reference, item, expected;
  };
  const Case cases[] = {
      {"centre",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return AlignSelList_Center(e, g, l, 1, 1); },
       {0, 2000, 2000, 0},
       {5000, 7000, 9000, 6000},
       {-1000, 1500, 3000, 500}},
      {"centre across",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return AlignSelList_Center(e, g, l, 1, 0); },
       {0, 2000, 2000, 0},
       {5000, 7000, 9000, 6000},
       {-1000, 7000, 3000, 6000}},
      {"same size",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return MakeSameSize(e, g, l, 1, 1); },
       {0, 2000, 1000, 0},
       {5000, 7000, 9000, 6000},
       {6500, 7500, 7500, 5500}},
      {"same width",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return MakeSameSize(e, g, l, 1, 0); },
       {0, 2000, 1000, 0},
       {5000, 7000, 9000, 6000},
       {6500, 7000, 7500, 6000}},
      // The shorter way on each axis: its right edge meets the reference's left, its bottom the top.
      {"inside edges",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return AlignInsideEdges(e, g, l, 1, 1); },
       {0, 2000, 2000, 0},
       {-3000, 5000, -1000, 4000},
       {-2000, 3000, 0, 2000}},
      {"join below, keeping the width",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return JoinVert(e, g, l, 0); },
       {0, 2000, 2000, 0},
       {5000, -1000, 6000, -3000},
       {5000, 0, 6000, -2000}},
      {"join below, matching the width",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return JoinVert(e, g, l, 1); },
       {0, 2000, 2000, 0},
       {5000, -1000, 6000, -3000},
       {0, 0, 2000, -2000}},
      {"join from the left",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return JoinHoriz(e, g, l, 0); },
       {0, 2000, 2000, 0},
       {-5000, 5000, -4000, 4000},
       {-1000, 5000, 0, 4000}},
      // Gaps of 1000 below and 1000 to the right: the vertical one wins the tie.
      {"join to the first", JoinToFirst, {0, 2000, 2000, 0}, {3000, 4000, 4000, 3000}, {0, 3000, 2000, 2000}},
      {"join to the first sideways",
       JoinToFirst,
       {0, 2000, 2000, 0},
       {3000, 5000, 4000, 3500},
       {2000, 2000, 3000, 0}},
  };
  for (const Case& c : cases) {
    Select_ClearList(list);
    FreeAllAnodes(graph);
    selectRectangles({c.reference, c.item});
    EXPECT_EQ(c.arrange(env(), graph, list), E00_OK) << c.name;
    EXPECT_EQ(rectOf(first()), c.reference) << c.name;
    EXPECT_EQ(rectOf(second()), c.expected) << c.name;
  }
}

TEST_F(Arrangement, AnItemThatWouldLeaveThePageStays) {
  selectRectangles({{15000, 2000, 16000, 0}, {0, 2000, 3000, 0}, {1000, 5000, 2000, 4000}});
  // The second would reach 18000; the third moves.
  EXPECT_EQ(AlignSelList_Left(env(), graph, list, 1), E00_RANGE_ERROR);
  EXPECT_EQ(rectOf(second()), (Rect{0, 2000, 3000, 0}));
  EXPECT_EQ(rectOf(Select_GetNextItem(second(), 0)), (Rect{15000, 5000, 16000, 4000}));

  EXPECT_EQ(AlignSelList_Left(env(), graph, nullptr, 1), E00_INVALID_NULL_ARG);
  EXPECT_EQ(JoinToFirst(env(), graph, nullptr), E00_INVALID_NULL_ARG);
  SelList* empty = Select_AllocList();
  EXPECT_EQ(AlignSelList_Center(env(), graph, empty, 1, 1), E00_OK);
  EXPECT_EQ(CenterOnPage(env(), graph, empty, 1, 1), E00_OK);
  UndoSelListMove(env(), graph, empty);
  UndoSelListMove(env(), graph, nullptr);
  Select_FreeList(empty);
}

// A host may give an annotation any 32-bit bounds. Offsets are the low 16 bits of the exact difference, and
// a rectangle that reaches past the page is refused, however far it reaches.
TEST_F(Arrangement, FarBoundsWorkInExactDifferences) {
  using Operation = KxResult (*)(DrawEnv*, GraphPtr, SelList*);
  struct Case {
    const char* name;
    Operation run;
    Rect reference, item, expected;
    KxResult result;
  };
  constexpr Rect kWide{INT32_MIN, 10, INT32_MAX, 0}, kTall{0, INT32_MAX, 10, INT32_MIN}, kSmall{0, 10, 10, 0};
  const Case cases[] = {
      {"join across",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return JoinHoriz(e, g, l, 0); },
       kWide,
       kSmall,
       {-1, 10, 9, 0},
       E00_OK},
      {"join down",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return JoinVert(e, g, l, 0); },
       kTall,
       kSmall,
       {0, 9, 10, -1},
       E00_OK},
      {"join to the first", JoinToFirst, kWide, kSmall, kSmall, E00_RANGE_ERROR},
      {"centre on the page", [](DrawEnv* e, GraphPtr g, SelList* l) { return CenterOnPage(e, g, l, 1, 0); },
       kSmall, kWide, kWide, E00_RANGE_ERROR},
      {"centre on the first",
       [](DrawEnv* e, GraphPtr g, SelList* l) { return AlignSelList_Center(e, g, l, 1, 0); }, kSmall, kWide,
       kWide, E00_RANGE_ERROR},
  };
  for (const Case& c : cases) {
    Select_ClearList(list);
    FreeAllAnodes(graph);
    selectRectangles({c.reference, c.item});
    EXPECT_EQ(c.run(env(), graph, list), c.result) << c.name;
    EXPECT_EQ(rectOf(second()), c.expected) << c.name;
  }
}

TEST_F(Arrangement, CentringOnThePage) {
  selectRectangles({{1000, 3000, 3000, 1000}, {5000, 8000, 9000, 6000}});
  EXPECT_EQ(CenterOnPage(env(), graph, list, 1, 1), E00_OK);
  EXPECT_EQ(rectOf(first()), (Rect{-1000, 1000, 1000, -1000}));
  EXPECT_EQ(rectOf(second()), (Rect{-2000, 1000, 2000, -1000}));
}

// A line or an arrow keeps its direction: its end points are mapped into the new bounds.
TEST_F(Arrangement, LinesKeepTheirEndPoints) {
  const uint16_t reference = rectangle({0, 2000, 2000, 0});
  const uint16_t left = arrow({8000, 5000}, {6000, 5000});  // Pointing left.
  const uint16_t flat = line({-9000, -4000}, {-7000, -4000});
  for (uint16_t id : {reference, left, flat}) SelectAnode_AddItem(graph, list, id);

  EXPECT_EQ(JoinHoriz(env(), graph, list, 0), E00_OK);
  const anode& a = annotation(left);
  EXPECT_EQ(a.ptStart, (Point{4000, 5000}));  // Its left edge, the tip, met the reference's right.
  EXPECT_EQ(a.ptEnd, (Point{2000, 5000}));
  EXPECT_EQ(a.rect, (Rect{2000, 5500, 4000, 4500}));
  const anode& l = annotation(flat);
  EXPECT_EQ(l.ptStart, (Point{-2000, -4000}));
  EXPECT_EQ(l.ptEnd, (Point{0, -4000}));

  UndoSelListMove(env(), graph, list);
  // The reference never moved, so the undo leaves it where it is.
  EXPECT_EQ(annotation(reference).rect, (Rect{0, 2000, 2000, 0}));
  EXPECT_EQ(a.ptStart, (Point{8000, 5000}));
  EXPECT_EQ(a.ptEnd, (Point{6000, 5000}));
  EXPECT_EQ(a.rect, (Rect{6000, 5500, 8000, 4500}));
  EXPECT_EQ(l.ptStart, (Point{-9000, -4000}));

  // An edge alignment moves the end points as attribute 485 reads them.
  EXPECT_EQ(AlignSelList_Top(env(), graph, list, 1), E00_OK);
  EXPECT_EQ(a.ptStart, (Point{8000, 2000}));
  EXPECT_EQ(a.ptEnd, (Point{6000, 2000}));
}

// An undo before any move leaves a line or an arrow where it is, rather than along its bounds' diagonal.
TEST_F(Arrangement, UndoingNoMoveKeepsALine) {
  const uint16_t flat = line({-9000, -4000}, {-7000, -4000});
  const uint16_t left = arrow({8000, 5000}, {6000, 5000});
  drawAnnotations();
  // Picked from the drawing, so that each item starts with a previous place of its own.
  ASSERT_GE(SelectAnode_All(graph, list), 2);
  UndoSelListMove(env(), graph, list);
  EXPECT_EQ(annotation(flat).ptStart, (Point{-9000, -4000}));
  EXPECT_EQ(annotation(flat).ptEnd, (Point{-7000, -4000}));
  EXPECT_EQ(annotation(left).ptStart, (Point{8000, 5000}));
  EXPECT_EQ(annotation(left).ptEnd, (Point{6000, 5000}));
}

TEST_F(Arrangement, MovingThePlotFrame) {
  Box frame{};
  ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PLOT_FRAME, 0, 0, KX_ATTR_PLOT_FRAME_BOX, &frame), 1);
  Rect drawn{};
  xBoxToRect(&drawn, &frame);
  element(KX_OBJ_PLOT_FRAME, 0, 0, drawn);
  const DetNodeRef ref = refOf(KX_OBJ_PLOT_FRAME, 0, 0);
  SelItem* item = Select_AddItem(graph, list, &ref);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->kind, KX_ITEM_MOVABLE);
  const Rect bounds = item->bounds;  // As the device recorded it, to whole pixels.
  const auto frameBox = [&] {
    Box box{};
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PLOT_FRAME, 0, 0, KX_ATTR_PLOT_FRAME_BOX, &box);
    return std::vector<int16_t>({box.left, box.top, box.right, box.bottom});
  };

  Rect small = bounds;
  xOffsetRect(&small, 30, 30);
  MoveSelectedItem(env(), graph, item, &small);
  EXPECT_EQ(frameBox(), std::vector<int16_t>({frame.left, frame.top, frame.right, frame.bottom}));
  EXPECT_EQ(updateRects().size(), 2u);

  EXPECT_EQ(Update_ClearList(graph), E00_OK);
  Rect moved = bounds;
  xOffsetRect(&moved, -2000, -2000);
  MoveSelectedItem(env(), graph, item, &moved);
  EXPECT_EQ(frameBox(), std::vector<int16_t>({wrap16(moved.left), wrap16(moved.top), wrap16(moved.right),
                                              wrap16(moved.bottom)}));
  const std::vector<Rect> regions = updateRects();
  ASSERT_EQ(regions.size(), 2u);
  // The region left: the old frame with 3 pixels round it, about 96 virtual units on a 1024-pixel page.
  EXPECT_LT(regions[0].left, bounds.left - 90);
  EXPECT_GT(regions[0].left, bounds.left - 110);
  EXPECT_GT(regions[0].top, bounds.top + 90);
  EXPECT_EQ(regions[1], (Rect{-16383, 16383, 16383, -16383}));
  EXPECT_EQ(item->previousBounds, bounds);
  // The item stands where it was moved, before the next drawing.
  EXPECT_EQ(item->bounds, moved);
}

// Each arrangement works from where the one before left the items, without a drawing between them.
TEST_F(Arrangement, ArrangementsFollowOneAnother) {
  selectRectangles({{-16000, 2000, -10000, 0}, {1000, 6000, 7000, 3000}});
  EXPECT_EQ(AlignSelList_Left(env(), graph, list, 1), E00_OK);
  EXPECT_EQ(rectOf(second()), (Rect{-16000, 6000, -10000, 3000}));
  EXPECT_EQ(MakeSameSize(env(), graph, list, 1, 1), E00_OK);
  // Sized about its aligned centre, (-13000, 4500).
  EXPECT_EQ(rectOf(second()), (Rect{-16000, 5500, -10000, 3500}));
  UndoSelListMove(env(), graph, list);
  EXPECT_EQ(rectOf(second()), (Rect{-16000, 6000, -10000, 3000}));
}

// A chart object moved and moved back at once: the undo writes its box before any drawing.
TEST_F(Arrangement, UndoingTheMoveOfAChartObject) {
  const struct {
    uint16_t object, code;
  } cases[] = {{KX_OBJ_PLOT_FRAME, KX_ATTR_PLOT_FRAME_BOX}, {KX_OBJ_LEGEND, KX_ATTR_LEGEND_BOX}};
  for (const auto& c : cases) {
    Select_ClearList(list);
    const auto box = [&] {
      Box b{};
      GetGraphAttr(graph, KX_LAYER_GRAPH, c.object, 0, 0, c.code, &b);
      return std::vector<int16_t>({b.left, b.top, b.right, b.bottom});
    };
    const std::vector<int16_t> given = box();
    element(c.object, -3, -3, {given[0], given[1], given[2], given[3]});
    const DetNodeRef ref = refOf(c.object, -3, -3);
    SelItem* item = Select_AddItem(graph, list, &ref);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->kind, KX_ITEM_MOVABLE) << c.object;
    // The item stands where the device drew it, to whole pixels; moved back there, the object takes the box
    // that it was drawn from again.
    Rect moved = item->bounds;
    xOffsetRect(&moved, -2000, -1000);
    MoveSelectedItem(env(), graph, item, &moved);
    EXPECT_NE(box(), given) << c.object;
    UndoSelListMove(env(), graph, list);
    EXPECT_EQ(box(), given) << c.object;
    // A second undo moves it forward again.
    UndoSelListMove(env(), graph, list);
    EXPECT_NE(box(), given) << c.object;
  }
}

TEST_F(Arrangement, ScalingARectangle) {
  const Rect from{0, 100, 100, 0}, to{0, 200, 200, 0};
  Rect r{10, 90, 20, 80};
  ScaleRect(&from, &to, &r);
  EXPECT_EQ(r, (Rect{20, 180, 40, 160}));
  // Across no width the factor is 1.
  const Rect flat{50, 100, 50, 0};
  r = {60, 90, 70, 80};
  ScaleRect(&flat, &to, &r);
  EXPECT_EQ(r, (Rect{10, 180, 20, 160}));
  // A corner that maps past the coordinates' range stops at their ends.
  const Rect shifted{4000, -4000, 4200, -4200};
  r = {0, 0, INT32_MAX, INT32_MIN};
  ScaleRect(&from, &shifted, &r);
  EXPECT_EQ(r, (Rect{4000, -4200, INT32_MAX, INT32_MIN}));
}

TEST_F(Arrangement, GrowingByTheLineOfTheNode) {
  LineInst& wide = lineSlot(*graph, LineSlot::background);
  wide.width = 40;
  element(KX_OBJ_LEGEND, 0, 0, {0, 1000, 1000, 0}, nullptr, &wide);
  const DetNodeRef ref = refOf(KX_OBJ_LEGEND, 0, 0);
  SelItem* item = Select_AddItem(graph, list, &ref);
  ASSERT_NE(item, nullptr);
  Rect r{0, 1000, 1000, 0};
  EXPECT_EQ(EncompassLineThickness(item, &r), 1);
  EXPECT_EQ(r, (Rect{-40, 1040, 1040, -40}));
  // After the next drawing the reference is stale.
  FreeDetListHandle(&graph->editing.detLists[KX_LAYER_GRAPH]);
  r = {0, 1000, 1000, 0};
  EXPECT_EQ(EncompassLineThickness(item, &r), 0);
  EXPECT_EQ(r, (Rect{0, 1000, 1000, 0}));
}

// Many annotations line up on the first one's left edge, as the list grows by ten times. How the cost grows
// with the count is timed in make bench ("align").
TEST_F(Arrangement, AligningManyAnnotationsLinesUpEveryLeftEdge) {
  int made = 0;
  const auto align = [&](int annotations) {
    Select_ClearList(list);
    for (; made < annotations; ++made) rectangle({made + 1000, 100, made + 1100, 0});
    drawAnnotations();
    EXPECT_EQ(SelectAnode_All(graph, list), annotations);
    const int32_t left = first()->bounds.left;
    EXPECT_EQ(AlignSelList_Left(env(), graph, list, 1), E00_OK);
    for (SelItem* item = first(); item; item = Select_GetNextItem(item, 0))
      EXPECT_EQ(rectOf(item).left, left);
  };
  align(400);
  align(4000);
}

TEST_F(Arrangement, UpdateListAndUndoSettings) {
  const Rect a{1, 2, 3, 4}, b{5, 6, 7, 8};
  EXPECT_EQ(Update_AddRect2List(nullptr, 1, 0, 0, &a), nullptr);
  UpdateRect* firstEntry = Update_AddRect2List(graph, 1, 0, 0, &a);
  Update_AddRect2List(graph, 2, 0, 0, &b);
  EXPECT_EQ(Update_GetFirstItem(graph), firstEntry);
  EXPECT_THAT(updateRects(), ElementsAre(a, b));
  EXPECT_EQ(Update_ClearList(graph), E00_OK);
  EXPECT_EQ(Update_GetFirstItem(graph), nullptr);
  EXPECT_EQ(Update_ClearList(graph), E00_OK);
  EXPECT_EQ(Update_ClearList(nullptr), E00_INVALID_NULL_ARG);

  EXPECT_EQ(AnchorDrop(graph, 1, "move"), E00_MEM_ERROR);
  EXPECT_EQ(IsUndoListEmpty(graph), 1);
  EXPECT_EQ(AnchorGetInfo(graph, 0, nullptr, nullptr), 0);
  EXPECT_EQ(AnchorSetMaximumLevel(graph, 0), 16);
  EXPECT_EQ(AnchorSetMaximumLevel(graph, 5), 1);
  SetUndoStatus(graph, 1);
  EXPECT_EQ(GetUndoStatus(graph), 1);
  EXPECT_EQ(SetUndoMode(3), 3);

  void* head = nullptr;
  struct Entry {
    void* next;
  } one{}, two{};
  PrependToLL(&one, &head);
  PrependToLL(&two, &head);
  EXPECT_EQ(head, &two);
  EXPECT_EQ(two.next, &one);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// A title turned by a quarter keeps its centre and swaps its width and height in pixels when it moves.
TEST_F(Arrangement, ATurnedTitleMovesAsItIsDrawn) {
  graph->look.fonts.y1TitleFont.orientation = KX_TEXT_TURNED_90;
  element(KX_OBJ_Y1_TITLE, 0, 0, {-12000, 4000, -11000, 0});
  const DetNodeRef ref = refOf(KX_OBJ_Y1_TITLE, 0, 0);
  SelItem* item = Select_AddItem(graph, list, &ref);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->kind, KX_ITEM_MOVABLE);
  Rect target = item->bounds;
  xOffsetRect(&target, 1000, 0);
  const int32_t width = target.right - target.left, height = target.top - target.bottom;
  const int32_t cx = target.left + width / 2, cy = target.top - height / 2;
  MoveSelectedItem(env(), graph, item, &target);
  const Box& box = graph->look.titles.y1.box;
  // On a square page a pixel is as wide as it is high.
  EXPECT_NEAR(box.right - box.left, height, 70);
  EXPECT_NEAR(box.top - box.bottom, width, 70);
  EXPECT_NEAR((box.left + box.right) / 2, cx, 40);
  EXPECT_NEAR((box.top + box.bottom) / 2, cy, 40);
}

TEST_F(Arrangement, ATurnedAxisTitleStaysCentredOnANewText) {
  device.charWidth = 10;
  device.lineHeight = 12;
  FontInst& font = graph->look.fonts.y1TitleFont;
  font.orientation = KX_TEXT_LEVEL;
  // Without a data page the current title is empty.
  TitlePlace& place = graph->look.titles.y1;
  const int32_t offset = place.offsetX;
  EXPECT_EQ(FixupAxisTitleLocation(env(), graph, KX_OBJ_Y1_TITLE, "abcdefg"), E00_OK);
  EXPECT_EQ(place.offsetX, offset);  // Level: left alone.

  font.orientation = KX_TEXT_TURNED_270;
  uint16_t oldWidth = 0, newWidth = 0;
  Get2DTextSizeVirtual(env(), &font, "", 32000, 0, &oldWidth, nullptr);
  Get2DTextSizeVirtual(env(), &font, "abcdefg", 32000, 0, &newWidth, nullptr);
  ASSERT_NE(newWidth, oldWidth);
  EXPECT_EQ(FixupAxisTitleLocation(env(), graph, KX_OBJ_Y1_TITLE, "abcdefg"), E00_OK);
  EXPECT_EQ(place.offsetX, offset - (newWidth - oldWidth) / 2);
  EXPECT_EQ(place.box.left, graph->look.boxPlotFrame.left + place.offsetX);
  EXPECT_EQ(SizeToPicture(env(), graph, list), E00_OK);
}

}  // namespace
}  // namespace kx::test
