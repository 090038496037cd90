// What an annotation tool calls: hits, stacking positions, selecting, removing and reshaping annotations.

#include "tool_fixture.h"

namespace kx::test {
namespace {

class AnnotationTools : public ToolFixture {
 protected:
  int16_t idAt(Point point) {
    DetNodeRef ref{};
    if (!FindDetNode(env(), graph, &point, &ref)) return 0;
    return DetRef2AnodeID(&ref);
  }
};

// Three overlapping rectangles over a bar: a hit finds the top one, restacking changes which, and removing
// them uncovers the bar at once.
TEST_F(AnnotationTools, HitsFollowTheStackingOrder) {
  element(KX_OBJ_BAR, 0, 0, {-2000, 2000, 2000, -2000});
  for (int i = 0; i < 3; ++i) ASSERT_EQ(rectangle({-1000 + 300 * i, 1000, 1000 + 300 * i, -1000}), i + 1);
  drawAnnotations();
  EXPECT_EQ(idAt({500, 0}), 3);

  SelectAnode_AddItem(graph, list, 2);
  EXPECT_EQ(BringForward(graph, list), E00_OK);
  drawAnnotations();
  EXPECT_EQ(idAt({500, 0}), 2);
  EXPECT_EQ(AnodeID2ZLayer(graph, 2), 3);
  EXPECT_EQ(ZLayer2AnodeID(graph, 3), 2);
  EXPECT_EQ(ZLayer2AnodeID(graph, 1), 1);
  EXPECT_EQ(ZLayer2AnodeID(graph, 4), 0);
  EXPECT_EQ(ZLayer2AnodeID(graph, 0), 0);
  EXPECT_EQ(AnodeID2ZLayer(graph, 9), 0);

  EXPECT_EQ(Send2Back(graph, list), E00_OK);
  EXPECT_EQ(AnodeID2ZLayer(graph, 2), 1);
  EXPECT_EQ(Bring2Front(graph, list), E00_OK);
  EXPECT_EQ(SendBackward(graph, list), E00_OK);
  EXPECT_EQ(AnodeID2ZLayer(graph, 2), 2);

  Select_ClearList(list);
  for (uint16_t id = 1; id <= 3; ++id) SelectAnode_AddItem(graph, list, id);
  EXPECT_EQ(Remove(graph, list, 0), E00_OK);
  EXPECT_EQ(annotationCount(), 0);
  DetNodeRef ref{};
  Point centre{500, 0};
  ASSERT_EQ(FindDetNode(env(), graph, &centre, &ref), 1);
  EXPECT_EQ(ref.layer, KX_LAYER_GRAPH);
  EXPECT_EQ(DetRef2AnodeID(&ref), -1);
}

TEST_F(AnnotationTools, FromAnIdToItsNodeAndBack) {
  const uint16_t boxed = textBox({-4000, 4000, 0, 2000}, "framed");
  const uint16_t unframed = textBox({-4000, -2000, 0, -4000}, "unframed");
  const uint16_t plain = rectangle({1000, 1000, 3000, -1000});
  DetNodeRef ref{};
  AnodeID2DetRef(graph, plain, &ref);
  EXPECT_EQ(graph->lastResult, EAN_NODETNODEFOUND);
  EXPECT_EQ(ref.list, nullptr);

  // A text box records its placement as extra bytes, or nothing when it is framed: the id is its series.
  annotation(boxed).pFont->fancyBox.style = KX_FRAME_PLAIN;
  annotation(unframed).pFont->fancyBox.style = KX_FRAME_NONE;
  drawAnnotations();
  for (uint16_t id : {boxed, unframed, plain}) {
    graph->lastResult = 0;
    AnodeID2DetRef(graph, id, &ref);
    EXPECT_EQ(graph->lastResult, 0);
    EXPECT_EQ(ref.layer, KX_LAYER_ANNOTATIONS);
    EXPECT_EQ(DetRef2AnodeID(&ref), id);
  }

  // A removed annotation is found no more, even through a reference taken before.
  AnodeID2DetRef(graph, plain, &ref);
  SelItem* item = SelectAnode_AddItem(graph, list, plain);
  EXPECT_EQ(RemoveItem(graph, item), E00_OK);
  EXPECT_EQ(item->owner.annotation, nullptr);
  EXPECT_EQ(DetRef2AnodeID(&ref), -1);
  graph->lastResult = 0;
  AnodeID2DetRef(graph, plain, &ref);
  EXPECT_EQ(graph->lastResult, EAN_NODETNODEFOUND);

  element(KX_OBJ_BAR, 0, 0, {0, 100, 100, 0});
  const DetNodeRef bar = refOf(KX_OBJ_BAR, 0, 0);
  EXPECT_EQ(DetRef2AnodeID(&bar), -1);
}

TEST_F(AnnotationTools, SelectingAnnotations) {
  const uint16_t id = line({0, 0}, {0, 500});
  SelItem* a = SelectAnode_AddItem(graph, list, id);
  SelItem* b = SelectAnode_AddItem(graph, list, id);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 2);
  EXPECT_EQ(a->layer, KX_LAYER_ANNOTATIONS);
  EXPECT_EQ(a->objectID, KX_OBJ_ANNOTATION_LINE);
  EXPECT_EQ(a->seriesID, static_cast<int16_t>(id));
  EXPECT_EQ(a->groupID, KX_ALL);
  EXPECT_EQ(a->kind, KX_ITEM_ANNOTATION);
  EXPECT_EQ(a->handleCount, KX_LINE_HANDLES);
  EXPECT_EQ(a->ptEnd, (Point{0, 500}));
  EXPECT_EQ(SelectAnode_AddItem(graph, list, 65535), nullptr);
  EXPECT_EQ(SelectAnode_AddItem(graph, list, 77), nullptr);

  // Two items of one annotation: it is freed once, and neither keeps its address.
  EXPECT_EQ(Remove(graph, list, 0), E00_OK);
  EXPECT_EQ(annotationCount(), 0);
  EXPECT_EQ(a->owner.annotation, nullptr);
  EXPECT_EQ(b->owner.annotation, nullptr);

  Select_ClearList(list);
  EXPECT_EQ(SelectAnode_All(graph, list), -1);
  rectangle({0, 100, 100, 0});
  textBox({0, 1000, 1000, 500}, "text");
  drawAnnotations();
  EXPECT_GE(SelectAnode_All(graph, list), 2);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ANNOTATIONS), 2);
  EXPECT_EQ(Remove(graph, list, 1), E00_OK);
  EXPECT_EQ(annotationCount(), 0);
  EXPECT_EQ(graph->editing.detLists[KX_LAYER_ANNOTATIONS], nullptr);
}

// Counting the selected items that have a look counts each annotation, which brings looks of its own. How the
// cost grows with the annotations is timed in make bench ("count-looks").
TEST_F(AnnotationTools, CountingLooksOfManyAnnotationsCountsEach) {
  int made = 0;
  const auto count = [&](int annotations) {
    Select_ClearList(list);
    for (; made < annotations; ++made) rectangle({made, 100, made + 100, 0});
    drawAnnotations();
    EXPECT_EQ(SelectAnode_All(graph, list), annotations);
    EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_WITH_AREA), annotations);
    EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_WITH_LINE), annotations);
  };
  count(400);
  count(4000);
}

TEST_F(AnnotationTools, RectanglesAndEndPointsWhileEditing) {
  const uint16_t upright = line({0, 0}, {0, 500});
  Rect r{};
  EXPECT_EQ(GetRectAnodeInfo(graph, upright, &r), E00_OK);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, -1);
  EXPECT_EQ(GetRectAnodeInfo(graph, 99, &r), E00_RANGE_ERROR);
  // At the least coordinate a flat box widens inwards, as a pasted one may stand there.
  const uint16_t atTheEnd = line({INT32_MIN, INT32_MIN}, {INT32_MIN, INT32_MIN});
  EXPECT_EQ(GetRectAnodeInfo(graph, atTheEnd, &r), E00_OK);
  EXPECT_EQ(r.right, INT32_MIN + 1);
  EXPECT_EQ(r.bottom, INT32_MIN + 1);

  SelItem* item = SelectAnode_AddItem(graph, list, upright);
  item->ptStart = {100, 100};
  item->ptEnd = {900, 100};
  Rect bounds{};
  EXPECT_EQ(SetLineItemPoints(item, 0, 0, &bounds), 1);
  EXPECT_EQ(annotation(upright).ptEnd, (Point{900, 100}));
  EXPECT_EQ(bounds, annotation(upright).rect);
  EXPECT_EQ(bounds.right, 900);

  const Rect oval{0, 1000, 1000, 0};
  const uint16_t ellipse =
      CreateAnode(graph, KX_OBJ_ANNOTATION_ELLIPSE, &oval, nullptr, nullptr, nullptr, {}, {});
  SelItem* round = SelectAnode_AddItem(graph, list, ellipse);
  bounds = {};
  EXPECT_EQ(SetLineItemPoints(round, 0, 0, &bounds), 0);
  EXPECT_EQ(bounds, (Rect{}));

  const Rect moved{500, 0, 100, 400};  // In any order.
  SetRectAnodeInfo(graph, round, &moved);
  EXPECT_EQ(annotation(ellipse).rect, (Rect{100, 400, 500, 0}));
  EXPECT_EQ(GetUndoStatus(graph), 1);

  // An item whose annotation is gone changes nothing.
  FreeAnode(graph, &annotation(ellipse));
  SetRectAnodeInfo(graph, round, &oval);
  EXPECT_EQ(DrawAnAnode(env(), graph, ellipse), E00_RANGE_ERROR);
  EXPECT_EQ(DrawAnAnode(env(), graph, upright), E00_OK);
  EXPECT_EQ(DrawAllAnodes(env(), graph), E00_OK);
  EXPECT_EQ(CreatePictureAnode(graph, 0, 0, nullptr), 0);

  // A line freed through another list leaves this one's item naming it: the points go nowhere.
  SelList* elsewhere = Select_AllocList();
  SelectAnode_AddItem(graph, elsewhere, upright);
  EXPECT_EQ(Remove(graph, elsewhere, 0), E00_OK);
  ASSERT_EQ(ID2AnodeHdl(graph, upright), nullptr);
  bounds = {};
  EXPECT_EQ(SetLineItemPoints(item, 0, 0, &bounds), 0);
  EXPECT_EQ(bounds, (Rect{}));
  Select_FreeList(elsewhere);
}

}  // namespace
}  // namespace kx::test

#include "annotate_fixture.h"

namespace kx::test {
namespace {

// Every kind that can be made and every text style, framed and unframed, drawn on the bitmap device: the
// whole selection of the annotation layer removes them all, though composite kinds give several items each.
TEST(AnnotationToolsOnABitmap, SelectingAllAndRemovingLeavesNothing) {
  const LeakCheck leaks;
  const GraphHandle handle{AllocGraphPtr()};
  GraphPtr graph = handle.get();
  int at = 0;
  const auto next = [&at] {
    const int left = -15000 + (at % 5) * 6000, top = 15000 - (at / 5) * 6000;
    ++at;
    return Rect{left, top, left + 5000, top - 5000};
  };
  for (uint16_t object : {KX_OBJ_ANNOTATION_RECTANGLE, KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE,
                          KX_OBJ_ANNOTATION_ELLIPSE, KX_OBJ_ANNOTATION_TEXT})
    EXPECT_NE(create(graph, object, next(), "one/two"), 0) << object;
  for (uint16_t object : {KX_OBJ_ANNOTATION_WEDGE, KX_OBJ_ANNOTATION_ARC}) {
    const Rect r = next();
    const WedgeInfo wedge{
        .rect = r, .firstPoint = {r.right, r.bottom + 2500}, .secondPoint = {r.left + 2500, r.top}};
    EXPECT_NE(create(graph, object, r, "", nullptr, &wedge), 0) << object;
  }
  for (uint16_t object : {KX_OBJ_ANNOTATION_ARROW, KX_OBJ_ANNOTATION_LINE}) {
    const Rect r = next();
    EXPECT_NE(createLine(graph, object, {r.left, r.bottom}, {r.right, r.top}), 0) << object;
  }
  for (uint16_t object :
       {KX_OBJ_ANNOTATION_POLYGON, KX_OBJ_ANNOTATION_POLYLINE, KX_OBJ_ANNOTATION_FREEHAND}) {
    const Rect r = next();
    PolyHandle points = AllocPolyHandle(3);
    AddPolyPoint(&points, wrap16(r.left), wrap16(r.bottom), 0);
    AddPolyPoint(&points, wrap16(r.left + 2500), wrap16(r.top), 0);
    AddPolyPoint(&points, wrap16(r.right), wrap16(r.bottom), 0);
    EXPECT_NE(create(graph, object, r, "", points), 0) << object;
    FreePolyHandle(points);
  }
  for (uint16_t style :
       {uint16_t{0}, uint16_t{KX_ATTR_FONT_FRAME}, uint16_t{KX_ATTR_ANNOTATION_AS_BALLOON},
        uint16_t{KX_ATTR_ANNOTATION_AS_BULLET_LIST}, uint16_t{KX_ATTR_ANNOTATION_AS_DOUBLE_BOX},
        uint16_t{KX_ATTR_ANNOTATION_AS_3D_BOX}}) {
    const uint16_t id = create(graph, KX_OBJ_ANNOTATION_TEXT_BOX, next(), "one/two");
    if (style == KX_ATTR_FONT_FRAME)
      setAttr(graph, KX_OBJ_ANNOTATION_TEXT_BOX, id, style, FancyBoxInfo{.outline = 1, .style = 1});
    else if (style)
      setAttr(graph, KX_OBJ_ANNOTATION_TEXT_BOX, id, style, uint16_t{1});
  }
  BitmapCanvas canvas(400);
  canvas.png(graph, KX_MODE_DRAW_AND_DETECT);
  for (uint16_t id = 1; id <= 17; ++id) {
    DetNodeRef ref{};
    AnodeID2DetRef(graph, id, &ref);
    EXPECT_EQ(DetRef2AnodeID(&ref), id);
  }

  SelList* list = Select_AllocList();
  EXPECT_GE(SelectAnode_All(graph, list), 17);
  EXPECT_EQ(Remove(graph, list, 0), E00_OK);
  EXPECT_EQ(NextAnnotation(graph, nullptr), nullptr);
  for (SelItem* item = Select_GetFirstItem(list, 0); item; item = Select_GetNextItem(item, 0))
    EXPECT_EQ(item->owner.annotation, nullptr);
  // Nothing is left to hit, and the list's items may still be read.
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_WITH_FONT), 0);
  Select_FreeList(list);
}

}  // namespace
}  // namespace kx::test
