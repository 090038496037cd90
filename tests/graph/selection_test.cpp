// Selection lists built from what a drawing in detect mode recorded.
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "graph/anode.h"
#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using testing::ElementsAre;

// The ids that name an element. The layer is not among them, so items for the same element on two
// layers compare equal here. The stream operator lets a failed match print the ids.
struct Ids {
  uint16_t object;
  int16_t series, group;
  friend bool operator==(const Ids&, const Ids&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Ids& ids) {
    return out << "{" << ids.object << ", " << ids.series << ", " << ids.group << "}";
  }
};

// An array lets one expectation compare and print all four sides.
std::array<int32_t, 4> sidesOf(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Goes through the list by the exported walk, so the result has the order of the list, which many
// tests check. An empty list gives an empty vector.
std::vector<Ids> idsOf(const SelList* list) {
  std::vector<Ids> ids;
  for (SelItem* item = Select_GetFirstItem(list, 0); item; item = Select_GetNextItem(item, 0))
    ids.push_back({item->objectID, item->seriesID, item->groupID});
  return ids;
}

// A graph whose layers a recording device fills: its draw table writes its calls down, and its detect table
// is the real one.
class Selection : public testing::Test {
 protected:
  Selection() {
    // With 1024 pixels a side, a pixel is 32 virtual units and (0, 0) falls on pixel 512. A point
    // at (3200, 3200) is 100 pixels from the centre each way: 612 across and 412 down.
    const Rect pixels{0, 0, 1024, 1024};
    DESetDestRect(env(), &pixels);
    DESetGraphData(env(), graph);
    drawOn(KX_LAYER_GRAPH);
  }
  // This body runs before any member is destroyed, so the list and the nodes are freed while the
  // graph still exists.
  ~Selection() override {
    Select_FreeList(list);
    FreeAllDetNodes(graph);
  }

  DrawEnv* env() const { return device.env(); }
  SelItem* first() const { return Select_GetFirstItem(list, 0); }
  // Only turns the recording to another layer's slot. Nodes already on the layer that is left stay
  // there and can still be read.
  void drawOn(uint16_t layer) { DESetDetList(env(), &graph->editing.detLists[layer]); }
  // Draws the layer afresh, as a drawing in detect mode does.
  void redraw(uint16_t layer) {
    // Refs into the old list go stale here: LockDetNodeRef answers null for them even after the
    // layer has been drawn again. The slot is then handed to the device anew.
    FreeDetListHandle(&graph->editing.detLists[layer]);
    drawOn(layer);
  }
  // Virtual y grows upwards, so top is the larger of the two vertical sides: {0, 1024, 1024, 0}
  // stands on the centre line and is 32 pixels high.
  void rect(uint16_t object, int16_t series, int16_t group, Rect r, const AreaInst* area = &kArea,
            const LineInst* line = nullptr) {
    ASSERT_EQ(DrawRect(env(), area, line, wrap16(r.left), wrap16(r.top), wrap16(r.right), wrap16(r.bottom),
                       object, series, group, nullptr, 0),
              0);
  }
  // The ref starts out zeroed, so a search that finds nothing fails the expectation and hands back
  // an empty ref, not stray values.
  DetNodeRef refOf(uint16_t object, int16_t series, int16_t group) const {
    DetNodeRef ref{};
    EXPECT_EQ(GetDetNode(graph, object, series, group, 0, &ref), 1);
    return ref;
  }
  // Newest first.
  std::vector<DetNodeRef> refsOn(uint16_t layer) const {
    std::vector<DetNodeRef> refs;
    DetList* nodes = graph->editing.detLists[layer];
    // KX_ALL in each id matches any node, so the search yields the newest one, and the links lead
    // on to older ones. A link is not a pointer: it has to be resolved against its list, and 0
    // ends the chain.
    for (DetNode* node = MatchDetNode(nodes, static_cast<uint16_t>(KX_ALL), KX_ALL, KX_ALL, 0); node;
         node = node->next ? MakeDetNodePtr(nodes, node->next) : nullptr)
      refs.push_back(nodes->refTo(*node, layer));
    return refs;
  }

  // Links a new annotation in at the head. pPrev leads to older ones and pNext to newer ones:
  // after adding 7 and then 8, the head is 8, its pPrev is 7, and the tail is 7. The graph's list
  // holds the annotation from then on.
  anode& addAnnotation(uint16_t id, int16_t kind, Rect bounds) {
    anode* annotation = makeOwned<anode>().release();
    annotation->id = id;
    annotation->nodeType = kind;
    annotation->rect = bounds;
    AnodeMasterRec& master = graph->anodeMaster;
    // The old head has to be read, and linked forward to the newcomer, before the head is
    // replaced. With an empty list there is no such neighbour, and the tail is set instead.
    annotation->pPrev = master.head;
    (master.head ? master.head->pNext : master.tail) = annotation;
    master.head = annotation;
    return *annotation;
  }
  // An annotation without a pNext is the head, and one without a pPrev is the tail, so in those
  // cases the master's own pointer is mended in place of a neighbour's. Both links are mended
  // before the memory goes.
  void deleteAnnotation(anode& annotation) {
    AnodeMasterRec& master = graph->anodeMaster;
    (annotation.pNext ? annotation.pNext->pPrev : master.head) = annotation.pPrev;
    (annotation.pPrev ? annotation.pPrev->pNext : master.tail) = annotation.pNext;
    Owned<anode>(&annotation).reset();
  }

  // Static because rect names it in a default argument, where an ordinary member cannot stand.
  static constexpr AreaInst kArea{};
  // Declared first, so it is built before the graph and the device and destroyed after them: what
  // they allocate and free falls within its span.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  test::RecordingDevice device;
  SelList* list = Select_AllocList();
};

TEST_F(Selection, OneItemForEachElementAndLayer) {
  rect(KX_OBJ_DATA_ITEM, 2, 5, {1024, 3072, 2048, 1024});                                // A bar's face,
  DrawLine(env(), nullptr, 1024, 1024, 2048, 1024, KX_OBJ_DATA_ITEM, 2, 5, nullptr, 0);  // its outline,
  rect(KX_OBJ_DATA_ITEM, 2, 6, {3072, 3072, 4096, 1024});                                // another bar.
  drawOn(KX_LAYER_BACKGROUND);
  rect(KX_OBJ_DATA_ITEM, 2, 5, {0, 100, 100, 0});
  // The background rectangle has the same ids as the first bar, but only the three nodes of this
  // layer are returned.
  const std::vector<DetNodeRef> refs = refsOn(KX_LAYER_GRAPH);
  ASSERT_EQ(refs.size(), 3u);
  // The order is newest first: the bar drawn last is refs[0], and the face drawn first is refs[2].
  const DetNodeRef outline = refs[1], face = refs[2], other = refs[0];

  SelItem* item = Select_AddItem(graph, list, &face);
  ASSERT_NE(item, nullptr);
  // Face and outline share their ids and layer, so the second call answers the item that is
  // already there.
  EXPECT_EQ(Select_AddItem(graph, list, &outline), item);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 1);
  EXPECT_EQ(item->kind, KX_ITEM_ELEMENT);
  EXPECT_EQ(item->handleCount, 0);
  EXPECT_EQ(item->list, list);
  EXPECT_EQ(item->bounds.left, 1024);
  // Still the face's top. The outline lies flat at 1024, so adding it did not change the item's
  // bounds.
  EXPECT_EQ(item->bounds.top, 3072);
  EXPECT_EQ(item->previousBounds.right, item->bounds.right);
  EXPECT_EQ(Select_SearchList(list, &outline), item);
  EXPECT_EQ(Select_SearchList(list, &other), nullptr);
  EXPECT_EQ(Select_SearchGroupList(list, &face), 1);

  // The same ids on another layer are another element.
  const DetNodeRef behind = refsOn(KX_LAYER_BACKGROUND).at(0);
  SelItem* second = Select_AddItem(graph, list, &behind);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, item);
  EXPECT_EQ(Select_IsEqual(item, second), 0);
  EXPECT_EQ(Select_IsEqual(item, item), 1);
  EXPECT_EQ(Select_IsEqual(item, nullptr), 0);

  // Without the check an element may have several items; removing takes the first, and then finds the next.
  SelItem* tail = nullptr;
  SelItem* again = Select_AddItem_NoDupeCheck(graph, list, &outline, &tail);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(tail, again);
  // A copy, since the first removal takes the item itself out of the list. Removal goes by element
  // and not by address, so the same probe then finds the twin, and the third time nothing.
  const SelItem probe = *item;
  EXPECT_EQ(Select_RemoveItem(list, &probe), 0);
  EXPECT_EQ(Select_SearchList(list, &face), again);
  EXPECT_EQ(Select_RemoveItem(list, &probe), 0);
  EXPECT_EQ(Select_RemoveItem(list, &probe), EDR_ITEM_NOT_FOUND);
  EXPECT_EQ(Select_SearchList(list, &face), nullptr);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_DATA_ITEM, 2, 5}));  // The background one.
}

TEST_F(Selection, FreedNodesAreNeitherSelectedNorFound) {
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1000, 1000, 0});
  const DetNodeRef ref = refOf(KX_OBJ_DATA_ITEM, 0, 0);
  ASSERT_NE(Select_AddItem(graph, list, &ref), nullptr);
  FreeAllDetNodes(graph);
  EXPECT_EQ(LockDetNodeRef(&ref), nullptr);
  // The list still holds the item, but a stale ref is not matched to it.
  EXPECT_EQ(Select_SearchList(list, &ref), nullptr);
  // The fixture frees only its own list, so the test has to free this one.
  SelList* other = Select_AllocList();
  EXPECT_EQ(Select_AddItem(graph, other, &ref), nullptr);
  EXPECT_EQ(Select_AddItem_NoDupeCheck(graph, other, &ref, nullptr), nullptr);
  EXPECT_EQ(Select_GetListInfo(other, KX_COUNT_ITEMS), 0);
  // A new list at the old one's address is no excuse either.
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1000, 1000, 0});
  EXPECT_EQ(Select_AddItem(graph, other, &ref), nullptr);
  // The item that is left still answers, from what it kept.
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 1);
  // Starts at 1 so that the 0 below shows that the count is written even when no outline can be
  // made.
  uint16_t count = 1;
  EXPECT_EQ(CreateSelItemOutline(env(), first(), &count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Select_DrawXorItem(env(), first()), EDR_INVALID_DETNODEREF);
  Select_FreeList(other);
}

TEST_F(Selection, WalksAndQueries) {
  // Looks taken from the graph itself, for the counts further down: the items with a line, with an
  // area and with a font come to 1 each.
  FontInst& title = graph->look.fonts.titleFont;
  rect(KX_OBJ_DATA_ITEM, KX_ALL, 4, {-512, 224, 320, -96});
  rect(KX_OBJ_SERIES_LINE, 1, 0, {0, 96, 96, 0}, &title.background, &title.border);
  rect(KX_OBJ_DATA_AREA, 3, -1, {-1024, 64, 0, -2048}, &title.background);
  const Point16 corners[] = {{0, 0}, {10, 0}, {10, 10}};
  DrawPolygon(env(), nullptr, nullptr, &title, 3, corners, KX_OBJ_SMOOTH_CURVE, 2, 2, nullptr, 0, 0);
  // The refs come newest first and items are appended, so the list runs against the drawing order
  // and the curve leads it.
  for (const DetNodeRef& ref : refsOn(KX_LAYER_GRAPH)) ASSERT_NE(Select_AddItem(graph, list, &ref), nullptr);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_SMOOTH_CURVE, 2, 2}, Ids{KX_OBJ_DATA_AREA, 3, -1},
                                       Ids{KX_OBJ_SERIES_LINE, 1, 0}, Ids{KX_OBJ_DATA_ITEM, KX_ALL, 4}));

  // An item whose layer word is negative ends every walk.
  SelItem copy = *first();
  // The change is made to a copy, which leaves the list intact. With the layer restored, the
  // copy's link leads to the second item again.
  copy.layer = 0x8000;
  EXPECT_EQ(Select_GetNextItem(&copy, 0), nullptr);
  copy.layer = KX_LAYER_GRAPH;
  EXPECT_EQ(Select_GetNextItem(&copy, 0), first()->next);

  EXPECT_EQ(Select_GetSelectedSeriesID(list), 2);
  EXPECT_EQ(IsMarkerSelected(list), 0);
  EXPECT_EQ(Select_IsObjectSelected(list, KX_OBJ_DATA_AREA), 1);
  EXPECT_EQ(Select_IsObjectSelected(list, KX_OBJ_BAR), 0);
  Rect bounds{};
  // The union of the four boxes, with top as the largest y. Left -1024 and bottom -2048 come from
  // the data area, top 224 and right 320 from the data item.
  ASSERT_EQ(Select_GetListBounds(list, &bounds), 0);
  EXPECT_EQ(bounds.left, -1024);
  EXPECT_EQ(bounds.top, 224);
  EXPECT_EQ(bounds.right, 320);
  EXPECT_EQ(bounds.bottom, -2048);
  DetNodeRef ref{};
  GetFirstDetNodeRef(list, &ref);
  EXPECT_EQ(LockDetNodeRef(&ref)->objectID, KX_OBJ_SMOOTH_CURVE);

  struct Info {
    uint16_t what, count;
  };
  // The series line's area does not count. Every item is an element: no object here can move.
  for (const Info info : {Info{KX_COUNT_ITEMS, 4},
                          {KX_COUNT_ANNOTATIONS, 0},
                          {KX_COUNT_MOVABLE_OBJECTS, 0},
                          {KX_COUNT_ELEMENTS, 4},
                          {KX_COUNT_GROUP_ITEMS, 0},
                          {KX_COUNT_ARRANGEABLE, 0},
                          {KX_COUNT_TEXT_BOXES, 0},
                          {KX_COUNT_FIXED, 4},
                          {KX_COUNT_GROUPS, 0},
                          {KX_COUNT_WITH_LINE, 1},
                          {KX_COUNT_WITH_AREA, 1},
                          {KX_COUNT_WITH_FONT, 1},
                          {12, 65535}})
    EXPECT_EQ(Select_GetListInfo(list, info.what), info.count) << info.what;
  EXPECT_EQ(Select_GetListInfo(nullptr, KX_COUNT_ITEMS), 0);
  // A null list answers 0 before the question is looked at; with a list, the unknown question 12
  // got 65535.
  EXPECT_EQ(Select_GetListInfo(nullptr, 12), 0);

  // Removing the first item: the series of -3 and the group of -1 come first in turn.
  ASSERT_EQ(Select_RemoveItem(list, first()), 0);
  // The answer follows the first item. The data area of group -1 was in the list before as well,
  // but behind the curve, and then the answer was 0.
  EXPECT_EQ(IsMarkerSelected(list), 1);
  ASSERT_EQ(Select_RemoveItem(list, first()), 0);
  ASSERT_EQ(Select_RemoveItem(list, first()), 0);
  // The remaining item has KX_ALL as its series. An empty list gives the same -1 below, so this
  // answer alone does not tell the two apart.
  EXPECT_EQ(Select_GetSelectedSeriesID(list), -1);  // KX_ALL

  ASSERT_EQ(Select_ClearList(list), 0);
  EXPECT_EQ(Select_GetFirstItem(list, 0), nullptr);
  EXPECT_EQ(Select_GetSelectedSeriesID(list), -1);
  // Filled with other values first, to show that an empty list still succeeds and writes zeros.
  // The ref below is treated the same way, with its offset of 99.
  bounds = {1, 2, 3, 4};
  ASSERT_EQ(Select_GetListBounds(list, &bounds), 0);
  EXPECT_EQ(bounds.left | bounds.top | bounds.right | bounds.bottom, 0);
  ref.offset = 99;
  GetFirstDetNodeRef(list, &ref);
  EXPECT_EQ(ref.offset, 0u);
}

TEST_F(Selection, NullArgumentsAnswerAndChangeNothing) {
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1000, 1000, 0});
  const DetNodeRef ref = refOf(KX_OBJ_DATA_ITEM, 0, 0);
  EXPECT_EQ(Select_ClearList(nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(Select_GetListBounds(nullptr, nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(Select_RemoveItem(list, nullptr), E00_INVALID_NULL_ARG);
  // Grouping answers this code for a valid list too, not just for null.
  EXPECT_EQ(Select_Group(list), E00_NOT_IMPLEMENTED);
  EXPECT_EQ(Select_UnGroup(list), E00_NOT_IMPLEMENTED);
  EXPECT_EQ(CheckGroupsForMatch(list, &ref), nullptr);
  EXPECT_EQ(Select_AddItem(graph, nullptr, &ref), nullptr);
  EXPECT_EQ(Select_AddItem(graph, list, nullptr), nullptr);
  EXPECT_EQ(Select_DuplicateList(nullptr), nullptr);
  EXPECT_EQ(Select_GetNextItem(nullptr, 0), nullptr);
  EXPECT_EQ(Select_CalcHandlesItem(env(), nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(Select_CalcHandlesList(nullptr, list), E00_INVALID_NULL_ARG);
  EXPECT_EQ(Select_DrawXorList(nullptr, list), E00_INVALID_NULL_ARG);
  EXPECT_EQ(Osmer_Select_DrawXorItem(graph, env(), nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(Select_HandleHitTest(nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(SelectDetNode(graph, env(), nullptr, &ref, 0), nullptr);
  // Selecting by layer or by rectangle answers a count, in which 0 is a proper result, so a
  // refused call is told apart by -1.
  EXPECT_EQ(SelectAllDetNodes(graph, KX_LAYER_GRAPH, nullptr), -1);
  EXPECT_EQ(SelectAllDetNodes(nullptr, KX_LAYER_GRAPH, list), -1);
  EXPECT_EQ(SelectDetNodesInRect(graph, 7, list, nullptr, nullptr, 0), -1);
  EXPECT_EQ(Select_RebuildList(graph, nullptr), 0);
  EXPECT_EQ(Select_RebuildItem(graph, nullptr), 0);
  // Starts as a valid ref, so the offset of 0 afterwards shows that a null item clears it.
  DetNodeRef out = ref;
  Item2DetRef(nullptr, &out);
  EXPECT_EQ(out.offset, 0u);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 0);
  EXPECT_EQ(Select_FreeList(nullptr), 1);
}

TEST_F(Selection, SelectingOneNodeTogglesOrReplaces) {
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1024, 1024, 0});
  rect(KX_OBJ_DATA_ITEM, 0, 1, {2048, 1024, 3072, 0});
  const DetNodeRef a = refOf(KX_OBJ_DATA_ITEM, 0, 0), b = refOf(KX_OBJ_DATA_ITEM, 0, 1);
  // Forgets the two bars just drawn, so that the counts below hold only the feedback of selecting.
  device.calls.clear();

  EXPECT_NE(SelectDetNode(graph, env(), list, &a, 1), nullptr);
  EXPECT_NE(SelectDetNode(graph, env(), list, &b, 1), nullptr);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_DATA_ITEM, 0, 0}, Ids{KX_OBJ_DATA_ITEM, 0, 1}));
  // Each item without handles is outlined twice, white and then black, in device units and unrecorded.
  std::vector<test::RecordedCall> outlines = device.callsTo("drawRect");
  ASSERT_EQ(outlines.size(), 4u);
  EXPECT_EQ(outlines[2].object, KX_OBJ_NONE);
  // The second bar's top left corner: 512 + 2048 / 32 = 576 across and 512 - 1024 / 32 = 480 down.
  EXPECT_EQ(outlines[2].points.at(0), (Point{576, 480}));

  EXPECT_EQ(SelectDetNode(graph, env(), list, &a, 1), nullptr);  // Off again, and its outline erased.
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_DATA_ITEM, 0, 1}));
  // Four rectangles from the two selections, and two more for taking the first one off.
  EXPECT_EQ(device.callsTo("drawRect").size(), 6u);

  SelItem* only = SelectDetNode(graph, env(), list, &a, 0);
  ASSERT_NE(only, nullptr);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_DATA_ITEM, 0, 0}));
  // A null device changes the selection without any feedback. Selecting the one selected element
  // again with toggle 0 keeps it selected, still as a single item.
  SelItem* again = SelectDetNode(graph, nullptr, list, &a, 0);
  EXPECT_EQ(again, first());
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 1);
  // Nothing under the pointer clears the selection.
  const DetNodeRef nothing{};
  EXPECT_EQ(SelectDetNode(graph, env(), list, &nothing, 0), nullptr);
  EXPECT_EQ(first(), nullptr);
  EXPECT_EQ(refsOn(KX_LAYER_GRAPH).size(), 2u);  // Feedback records nothing.
}

TEST_F(Selection, ARectangleTakesWhatLiesWithinIt) {
  // On the device's grid of 32 virtual units, so that the bounds are these very figures.
  const Rect area{1024, 5120, 5120, 1024};
  rect(KX_OBJ_DATA_ITEM, 0, 0, {1024, 5120, 5120, 1024});  // Exactly on the edges.
  // 5152 is 32 units, one pixel, beyond the edge at 5120, which is enough to leave the bar out.
  rect(KX_OBJ_DATA_ITEM, 0, 1, {4096, 3072, 5152, 2048});  // Across the right edge.
  rect(KX_OBJ_DATA_ITEM, 0, 2, {2048, 3072, 3072, 2048});
  rect(KX_OBJ_DATA_ITEM, 0, 0, {1536, 3072, 1600, 2048});  // The first element again.
  rect(KX_OBJ_DATA_ITEM, 0, 3, {2048, 4096, 3072, 3584});
  // Selects the bar that the rectangle does not take, to show that the first node taken drops an
  // earlier selection.
  const DetNodeRef earlier = refOf(KX_OBJ_DATA_ITEM, 0, 1);
  ASSERT_NE(Select_AddItem(graph, list, &earlier), nullptr);

  // Newest first: the first replaces the selection, the others toggle, so the element drawn twice comes and
  // goes. The count holds every node that was taken.
  EXPECT_EQ(SelectDetNodesInRect(graph, KX_LAYER_GRAPH, list, &area, env(), 0), 4);
  // Step by step: element 3 replaces the selection, element 0 comes, element 2 comes, element 0
  // goes. Four nodes were taken, and two elements stay.
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_DATA_ITEM, 0, 3}, Ids{KX_OBJ_DATA_ITEM, 0, 2}));
  // With toggle 1 from the start every node flips its element: the two selected go, the one drawn twice
  // comes and goes.
  EXPECT_EQ(SelectDetNodesInRect(graph, KX_LAYER_GRAPH, list, &area, nullptr, 1), 4);
  // Step by step: element 3 goes, element 0 comes, element 2 goes, element 0 goes, which leaves
  // the list empty.
  EXPECT_EQ(first(), nullptr);
  // Where nothing is taken the selection stays.
  ASSERT_NE(Select_AddItem(graph, list, &earlier), nullptr);
  const Rect elsewhere{-9000, -8000, -8000, -9000};
  EXPECT_EQ(SelectDetNodesInRect(graph, KX_LAYER_GRAPH, list, &elsewhere, nullptr, 0), 0);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 1);
  // A layer on which nothing was drawn gives -1, while the miss on a drawn layer above gave 0.
  EXPECT_EQ(SelectDetNodesInRect(graph, KX_LAYER_ANNOTATIONS, list, &area, nullptr, 0), -1);
}

TEST_F(Selection, AWholeLayerGivesAnItemForEachPrimitive) {
  // Three primitives with the same ids. Selecting a whole layer does not merge them as
  // Select_AddItem would, so each gets an item.
  for (int16_t i = 0; i < 3; ++i) rect(KX_OBJ_DATA_ITEM, 1, 1, {i * 128, 128, i * 128 + 64, 0});
  rect(KX_OBJ_BAR, 0, 0, {0, 100, 100, 0});
  drawOn(KX_LAYER_BACKGROUND);
  rect(KX_OBJ_BAR, 5, 5, {0, 100, 100, 0});
  EXPECT_EQ(SelectAllDetNodes(graph, KX_LAYER_BACKGROUND, list), 1);
  // Replaces what the call before had selected: the background's item is no longer in the list
  // below.
  EXPECT_EQ(SelectAllDetNodes(graph, KX_LAYER_GRAPH, list), 4);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_BAR, 0, 0}, Ids{KX_OBJ_DATA_ITEM, 1, 1},
                                       Ids{KX_OBJ_DATA_ITEM, 1, 1}, Ids{KX_OBJ_DATA_ITEM, 1, 1}));
  EXPECT_EQ(first()->next->bounds.left, 256);  // The newest primitive first.
  // A layer without nodes is refused, and the selection made before it stays as it was.
  EXPECT_EQ(SelectAllDetNodes(graph, KX_LAYER_ANNOTATIONS, list), -1);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 4);
}

TEST_F(Selection, RebuildingFollowsTheNextDrawing) {
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1024, 1024, 0});
  rect(KX_OBJ_DATA_ITEM, 0, 1, {2000, 1000, 3000, 0});
  rect(KX_OBJ_DATA_ITEM, 0, 2, {4000, 1000, 5000, 0});
  SelectAllDetNodes(graph, KX_LAYER_GRAPH, list);
  ASSERT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 3);

  redraw(KX_LAYER_GRAPH);
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1536, 1024, 0});  // Taller now.
  rect(KX_OBJ_DATA_ITEM, 0, 2, {4000, 1000, 5000, 0});
  // The redrawing left each item with a stale ref. The items themselves remain, and their ids are
  // what the rebuild can go by.
  for (const SelItem* item = first(); item; item = item->next) EXPECT_EQ(LockDetNodeRef(&item->ref), nullptr);
  // The answer is the number of items dropped: bar 1 was not drawn again.
  EXPECT_EQ(Select_RebuildList(graph, list), 1);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_DATA_ITEM, 0, 2}, Ids{KX_OBJ_DATA_ITEM, 0, 0}));
  const SelItem& taller = *first()->next;
  EXPECT_EQ(taller.bounds.top, 1536);
  // The rebuild moves the old bounds here before it takes the new ones, so the height can be
  // followed from 1024 to 1536.
  EXPECT_EQ(taller.previousBounds.top, 1024);
  ASSERT_NE(LockDetNodeRef(&taller.ref), nullptr);
  EXPECT_EQ(LockDetNodeRef(&taller.ref)->bounds.top, 1536);
  EXPECT_EQ(Select_RebuildList(graph, list), 0);

  FreeAllDetNodes(graph);
  // For a single item, 0 means that its element was not found. The item stays in the list until
  // the whole list is rebuilt, which then drops both.
  EXPECT_EQ(Select_RebuildItem(graph, first()), 0);
  EXPECT_EQ(Select_RebuildList(graph, list), 2);
  EXPECT_EQ(first(), nullptr);
}

TEST_F(Selection, AnElementThatWasNotDrawnAgainGivesWayToTheRestOfItsSeries) {
  for (int16_t g = 0; g < 3; ++g) rect(KX_OBJ_BAR, 0, g, {g * 1024, 1024, g * 1024 + 512, 0});
  // A bar of another series, drawn again below. It must not be among those that stand in for the
  // missing one.
  rect(KX_OBJ_BAR, 1, 0, {0, 2048, 512, 1024});
  const DetNodeRef middle = refOf(KX_OBJ_BAR, 0, 1);
  ASSERT_NE(Select_AddItem(graph, list, &middle), nullptr);

  redraw(KX_LAYER_GRAPH);
  rect(KX_OBJ_BAR, 0, 0, {0, 1024, 512, 0});
  rect(KX_OBJ_BAR, 0, 2, {2048, 1024, 2560, 0});
  rect(KX_OBJ_BAR, 1, 0, {0, 2048, 512, 1024});
  // The answer is 0 because the item's own bar is gone, yet the list grows: the other two bars of
  // series 0 are added behind it, newest first.
  EXPECT_EQ(Select_RebuildItem(graph, first()), 0);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_BAR, 0, 1}, Ids{KX_OBJ_BAR, 0, 2}, Ids{KX_OBJ_BAR, 0, 0}));
  // The list forgets the bar that has gone, and keeps those that stood in for it.
  EXPECT_EQ(Select_RebuildList(graph, list), 1);
  EXPECT_THAT(idsOf(list), ElementsAre(Ids{KX_OBJ_BAR, 0, 2}, Ids{KX_OBJ_BAR, 0, 0}));
}

// ---- Movable objects ----

TEST_F(Selection, AMovableObjectsItemOwnsItsRecord) {
  rect(KX_OBJ_TITLE, 0, 0, {-3072, 9216, 3072, 6144});
  rect(KX_OBJ_LEGEND, 0, 0, {6400, 3200, 9600, -3200});
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1024, 1024, 0});
  for (const DetNodeRef& ref : refsOn(KX_LAYER_GRAPH)) ASSERT_NE(Select_AddItem(graph, list, &ref), nullptr);
  // The refs came newest first, so the list runs data item, legend, title.
  SelItem& data = *first();
  SelItem& legend = *data.next;
  SelItem& title = *legend.next;
  EXPECT_EQ(data.kind, KX_ITEM_ELEMENT);
  for (SelItem* item : {&legend, &title}) {
    // The kind is settled before the owner is read: a movable item has a geometry record there, an
    // annotation's item has the annotation.
    ASSERT_EQ(item->kind, KX_ITEM_MOVABLE);
    EXPECT_EQ(item->handleCount, KX_RECT_HANDLES);
    Rect recorded{};
    GetRectGeodeInfo(item->owner.geometry, &recorded);
    EXPECT_EQ(sidesOf(recorded), sidesOf(item->bounds));
  }
  EXPECT_NEAR(title.bounds.top, 9216, 1);  // As the device recorded it.
  struct Info {
    uint16_t what, count;
  };
  for (const Info info : {Info{KX_COUNT_MOVABLE_OBJECTS, 2},
                          {KX_COUNT_ELEMENTS, 1},
                          {KX_COUNT_ARRANGEABLE, 2},
                          {KX_COUNT_TEXT_BOXES, 1}})
    EXPECT_EQ(Select_GetListInfo(list, info.what), info.count) << info.what;

  // A copy has records of its own: freeing it, or the list, frees each record once.
  SelList* copy = Select_DuplicateList(list);
  ASSERT_NE(copy, nullptr);
  const SelItem& copiedTitle = *Select_GetFirstItem(copy, 0)->next->next;
  EXPECT_EQ(copiedTitle.kind, KX_ITEM_MOVABLE);
  EXPECT_NE(copiedTitle.owner.geometry, title.owner.geometry);
  Select_FreeList(copy);

  // After the next drawing the record is made afresh from where the title is now.
  redraw(KX_LAYER_GRAPH);
  // The title is drawn 3072 units higher this time, and the legend is left out.
  rect(KX_OBJ_TITLE, 0, 0, {-3072, 12288, 3072, 9216});
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1024, 1024, 0});
  EXPECT_EQ(Select_RebuildList(graph, list), 1);  // The legend.
  ASSERT_EQ(Select_GetListInfo(list, KX_COUNT_MOVABLE_OBJECTS), 1);
  const SelItem& moved = *first()->next;
  ASSERT_EQ(moved.objectID, KX_OBJ_TITLE);
  EXPECT_NEAR(moved.bounds.top, 12288, 1);
  Rect recorded{};
  GetRectGeodeInfo(moved.owner.geometry, &recorded);
  EXPECT_EQ(sidesOf(recorded), sidesOf(moved.bounds));
  // The argument is the list's own item and not a copy, so `moved` must not be read after this
  // call.
  EXPECT_EQ(Select_RemoveItem(list, &moved), 0);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_MOVABLE_OBJECTS), 0);
}

// ---- Annotations ----

TEST_F(Selection, AnAnnotationIsFoundByItsIdAndNeverThroughTheExtraBytes) {
  anode& box = addAnnotation(7, KX_NODE_TEXT_BOX, {1000, 9000, 6000, 4000});
  anode& framed = addAnnotation(8, KX_NODE_TEXT_BOX, {-6000, 9000, -1000, 4000});
  drawOn(KX_LAYER_ANNOTATIONS);
  FontInst font = kBlankLook<FontInst>;
  const Box where{1000, 9000, 6000, 4000};
  // A text box hands a placement record of device coordinates as its extra data...
  LabelPlacement placement{.anchor = {100, 100}, .box = {50, 50, 150, 150}};
  DrawLabel(env(), &font, &where, "text", KX_OBJ_ANNOTATION_TEXT_BOX, 7, 0, &placement, sizeof placement);
  // ...and a framed one records its frame with none.
  font.fancyBox.style = KX_FRAME_PLAIN;
  const Box framedBox{-6000, 9000, -1000, 4000};
  DrawLabel(env(), &font, &framedBox, "text", KX_OBJ_ANNOTATION_TEXT_BOX, 8, 0, nullptr, 0);
  const DetNodeRef placed = refOf(KX_OBJ_ANNOTATION_TEXT_BOX, 7, 0);
  const DetNodeRef frame = refOf(KX_OBJ_ANNOTATION_TEXT_BOX, 8, 0);
  // Makes sure that the drawing produced both cases, one node with extra data and one without,
  // before the lookups are judged.
  ASSERT_EQ(LockDetNodeRef(&placed)->extraSize, sizeof placement);
  ASSERT_EQ(LockDetNodeRef(&frame)->extraSize, 0);

  for (auto [ref, annotation] : {std::pair{placed, &box}, {frame, &framed}}) {
    SelItem* item = Select_AddItem(graph, list, &ref);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, KX_ITEM_ANNOTATION);
    EXPECT_EQ(item->owner.annotation, annotation);
    EXPECT_EQ(item->handleCount, KX_RECT_HANDLES);
    // The bounds are the annotation's rectangle in virtual units, not the device coordinates that
    // the extra data holds.
    EXPECT_EQ(item->bounds.left, annotation->rect.left);
    EXPECT_EQ(item->bounds.bottom, annotation->rect.bottom);
  }
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ANNOTATIONS), 2);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ARRANGEABLE), 2);

  // A copy names the graph's own annotations; freeing it frees none of them.
  SelList* copy = Select_DuplicateList(list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Select_GetFirstItem(copy, 0)->list, copy);
  EXPECT_EQ(Select_GetFirstItem(copy, 0)->owner.annotation, &box);
  EXPECT_EQ(Select_GetFirstItem(copy, 0)->next->owner.annotation, &framed);
  Select_FreeList(copy);
  EXPECT_EQ(graph->anodeMaster.head, &framed);

  // Once the annotation is gone its node selects nothing, and its item does not survive a rebuild.
  deleteAnnotation(box);
  SelList* other = Select_AllocList();
  EXPECT_EQ(Select_AddItem(graph, other, &placed), nullptr);
  EXPECT_EQ(Select_AddItem(graph, other, &frame)->owner.annotation, &framed);
  Select_FreeList(other);
  // The item still names the deleted annotation, so a rebuild that followed the old pointer would
  // read freed memory. It answers 0 for this item and 1 for the one whose annotation still exists.
  EXPECT_EQ(Select_RebuildItem(graph, first()), 0);
  EXPECT_EQ(Select_RebuildItem(graph, first()->next), 1);
  EXPECT_EQ(Select_RebuildList(graph, list), 1);
  EXPECT_EQ(first()->owner.annotation, &framed);
}

TEST_F(Selection, AnArrowHasItsTwoEndsAsHandles) {
  anode& arrow = addAnnotation(3, KX_NODE_ARROW, {0, 3200, 6400, 0});
  // The start and the end, in this order, become handles 0 and 1, where a box would have eight
  // handles on its edges.
  arrow.ptStart = {0, 0};
  arrow.ptEnd = {6400, 3200};
  drawOn(KX_LAYER_ANNOTATIONS);
  rect(KX_OBJ_ANNOTATION_ARROW, 3, 0, arrow.rect);
  const DetNodeRef ref = refOf(KX_OBJ_ANNOTATION_ARROW, 3, 0);
  SelItem* item = Select_AddItem(graph, list, &ref);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->handleCount, KX_LINE_HANDLES);
  ASSERT_EQ(Select_CalcHandlesList(env(), list), 0);
  // (0, 0) is the device's centre; 32 virtual units make a pixel, upwards.
  EXPECT_EQ(item->handles[0].left, 511);
  EXPECT_EQ(item->handles[0].bottom, 513);
  // The end lies at 512 + 6400 / 32 = 712 across and 512 - 3200 / 32 = 412 down. A handle reaches
  // one pixel to each side, so it begins at 711 and 411.
  EXPECT_EQ(item->handles[1].left, 711);
  EXPECT_EQ(item->handles[1].top, 411);

  // A node whose id names no annotation selects nothing.
  rect(KX_OBJ_ANNOTATION_ARROW, 4, 0, arrow.rect);
  const DetNodeRef orphan = refOf(KX_OBJ_ANNOTATION_ARROW, 4, 0);
  EXPECT_EQ(Select_AddItem(graph, list, &orphan), nullptr);
}

TEST_F(Selection, HandlesAreOrderedAndHitWithoutTheirFarEdges) {
  addAnnotation(1, KX_NODE_RECTANGLE, {-3200, 3200, 3200, -3200});
  drawOn(KX_LAYER_ANNOTATIONS);
  rect(KX_OBJ_ANNOTATION_RECTANGLE, 1, 0, {-3200, 3200, 3200, -3200});
  const DetNodeRef ref = refOf(KX_OBJ_ANNOTATION_RECTANGLE, 1, 0);
  SelItem* item = Select_AddItem(graph, list, &ref);
  ASSERT_NE(item, nullptr);
  // Hit testing is given no device, so it can only use the handle rectangles worked out here.
  ASSERT_EQ(Select_CalcHandlesItem(env(), item), 0);
  // The bounds are (412, 412) to (612, 612) on the device.
  const Point expected[] = {{412, 412}, {612, 412}, {412, 612}, {612, 612},
                            {512, 412}, {612, 512}, {412, 512}, {512, 612}};
  // The corners come first, the top pair and then the bottom pair, followed by the middles of the
  // top, right, left and bottom edges. The index is what a hit reports.
  for (uint16_t i = 0; i < KX_RECT_HANDLES; ++i) {
    const Rect& h = item->handles[i];
    EXPECT_EQ((Point{h.left + 1, h.top + 1}), expected[i]) << i;
    EXPECT_EQ(h.right - h.left, 2);
    EXPECT_EQ(h.bottom - h.top, 2);
  }
  uint16_t hit = 99;
  Rect bounds{};
  // Handle 4 is centred on (512, 412) and spans 511 to 513 across and 411 to 413 down. The near
  // edges belong to it and the far ones do not, so y = 411 hits while x = 513 and y = 413 miss.
  const Point onTopMiddle{512, 411}, onItsRightEdge{513, 412}, onItsBottomEdge{512, 413};
  EXPECT_EQ(Select_HandleHitTest(list, &onTopMiddle, &hit, &bounds), item);
  EXPECT_EQ(hit, 4);
  // The bounds handed back are those of the item in virtual units, not those of the handle.
  EXPECT_EQ(bounds.left, -3200);
  EXPECT_EQ(Select_HandleHitTest(list, &onItsRightEdge, &hit, &bounds), nullptr);
  EXPECT_EQ(Select_HandleHitTest(list, &onItsBottomEdge, &hit, &bounds), nullptr);

  // The handles are drawn in black, unrecorded, but only where the device draws, unless the graph asks.
  device.calls.clear();
  EXPECT_EQ(Select_DrawXorItem(env(), item), 0);
  std::vector<test::RecordedCall> handles = device.callsTo("drawRect");
  ASSERT_EQ(handles.size(), 8u);
  EXPECT_EQ(handles[7].object, KX_OBJ_NONE);
  EXPECT_EQ(handles[7].area.color.red, 0);
  EXPECT_EQ(handles[7].area.color.colorIndex, 255);
  EXPECT_EQ(handles[7].line.width, 0);
  device.calls.clear();
  DESetDrawMode(env(), KX_MODE_DETECT);
  EXPECT_EQ(Select_DrawXorList(env(), list), 0);
  EXPECT_TRUE(device.calls.empty());
  // This variant draws in detect mode too, and the mode has to be detect again once it returns.
  EXPECT_EQ(Osmer_Select_DrawXorList(graph, env(), list), 0);
  EXPECT_EQ(device.callsTo("drawRect").size(), 8u);
  uint16_t mode = 0;
  DEGetDrawMode(env(), &mode);
  EXPECT_EQ(mode, KX_MODE_DETECT);
  // An error from the device is passed on to the caller.
  device.drawAnswer = E00_MEM_ERROR;
  EXPECT_EQ(Osmer_Select_DrawXorItem(graph, env(), item), E00_MEM_ERROR);
}

// ---- Outlines ----

TEST_F(Selection, OutlinesFollowTheNodesShape) {
  rect(KX_OBJ_DATA_ITEM, 0, 0, {-3200, 3200, 3200, -3200});
  const Point16 triangle[] = {{0, 0}, {3200, 0}, {0, 3200}};
  DrawPolygon(env(), &kArea, nullptr, nullptr, 3, triangle, KX_OBJ_DATA_ITEM, 0, 1, nullptr, 0, 0);
  for (const DetNodeRef& ref : refsOn(KX_LAYER_GRAPH)) Select_AddItem_NoDupeCheck(graph, list, &ref, nullptr);

  uint16_t count = 0;
  // The polygon was drawn last and so leads the list; the rectangle follows it.
  Point* polygon = CreateSelItemOutline(env(), first(), &count);
  ASSERT_NE(polygon, nullptr);
  // The corners in pixels and in the order drawn: (3200, 0) becomes (612, 512) and (0, 3200)
  // becomes (512, 412).
  EXPECT_THAT(std::vector<Point>(polygon, polygon + count),
              ElementsAre(Point{512, 512}, Point{612, 512}, Point{512, 412}));
  // The caller owns the points it was given and hands them back through this call.
  EXPECT_EQ(DestroySelItemOutline(polygon), 0);
  Point* box = CreateSelItemOutline(env(), first()->next, &count);
  ASSERT_NE(box, nullptr);
  // A rectangle yields its four corners clockwise from the top left.
  EXPECT_THAT(std::vector<Point>(box, box + count),
              ElementsAre(Point{412, 412}, Point{612, 412}, Point{612, 612}, Point{412, 612}));
  DestroySelItemOutline(box);
  EXPECT_EQ(CreateSelItemOutline(nullptr, first(), &count), nullptr);
  EXPECT_EQ(CreateSelItemOutline(env(), first(), nullptr), nullptr);
}

// ---- Looks that a highlight owned ----

TEST_F(Selection, AnItemOutlivesTheHighlightItsShapeWasDrawnWith) {
  AreaInst* given = AllocAreaInst();
  AddHighLight(graph, 0, 0, KX_OBJ_DATA_ITEM, given, nullptr, nullptr);
  // The area handed over can go at once, because the highlight keeps one of its own.
  FreeAreaInst(given);
  graph->dataLook.vaHighLight.find(0)->nMode = KX_HILITE_AREA;
  AreaInst* own = FixupIfAreaWasHilited(graph, KX_OBJ_DATA_ITEM, 0, 0, nullptr);
  ASSERT_NE(own, nullptr);
  // Both nodes are drawn with the highlight's own area, so their items depend on a look that can
  // go before they do.
  rect(KX_OBJ_DATA_ITEM, 0, 0, {0, 1000, 1000, 0}, own);
  rect(KX_OBJ_SMOOTH_CURVE, 0, 0, {0, 1000, 1000, 0}, own);
  for (const DetNodeRef& ref : refsOn(KX_LAYER_GRAPH)) ASSERT_NE(Select_AddItem(graph, list, &ref), nullptr);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_WITH_AREA), 2);

  // The area goes with its highlight while the items stay. From here on they must count as having
  // no area, and the colour set through one of them below changes nothing.
  DeleteHighLight(graph, 0, 0, KX_OBJ_DATA_ITEM);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_WITH_AREA), 0);
  RGB16 colour{1, 2, 3};
  EXPECT_EQ(first()->objectID, KX_OBJ_SMOOTH_CURVE);
  EXPECT_EQ(SetGraphAttrSI(graph, first(), KX_ATTR_AREA_PATTERN_BACKGROUND, &colour), 0);
  EXPECT_EQ(CreateHighLightsFromSelList(graph, list), 0);
}

// ---- Many items ----

// How long this takes belongs to the benchmark: a timed limit here fails whenever the machine is busy.
TEST_F(Selection, TenThousandItems) {
  DESetDrawMode(env(), KX_MODE_DETECT);  // Recording ten thousand calls would take the time.
  constexpr int16_t kSide = 100;
  for (int16_t s = 0; s < kSide; ++s)
    for (int16_t g = 0; g < kSide; ++g)
      rect(KX_OBJ_DATA_ITEM, s, g, {g * 100, s * 100 + 50, g * 100 + 50, s * 100}, nullptr);
  const std::vector<DetNodeRef> refs = refsOn(KX_LAYER_GRAPH);
  ASSERT_EQ(refs.size(), 10000u);
  for (const DetNodeRef& ref : refs) ASSERT_NE(Select_AddItem(graph, list, &ref), nullptr);
  // Adding each node once more has to answer the item it already has, so the count stays at 10000.
  for (const DetNodeRef& ref : refs)
    ASSERT_EQ(Select_AddItem(graph, list, &ref), Select_SearchList(list, &ref));
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 10000);
  EXPECT_EQ(first()->seriesID, kSide - 1);  // In the order they were added.
  // The first node replaces the selection, and the others are added to it.
  const Rect all{-16383, 16383, 16383, -16383};
  EXPECT_EQ(SelectDetNodesInRect(graph, KX_LAYER_GRAPH, list, &all, nullptr, 0), 10000);
  EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), 10000);
  SelList* copy = Select_DuplicateList(list);
  EXPECT_EQ(Select_RebuildList(graph, copy), 0);
  // The probes are the items of the first list. Since removal goes by element, they find their
  // counterparts in the copy, which ends up empty.
  for (const DetNodeRef& ref : refs) ASSERT_EQ(Select_RemoveItem(copy, Select_SearchList(list, &ref)), 0);
  EXPECT_EQ(Select_GetFirstItem(copy, 0), nullptr);
  Select_FreeList(copy);
  EXPECT_EQ(SelectDetNodesInRect(graph, KX_LAYER_GRAPH, list, &all, nullptr, 1), 10000);
  EXPECT_EQ(first(), nullptr);
  // Fills the list again, so the fixture also has to free ten thousand items at the end.
  EXPECT_EQ(SelectAllDetNodes(graph, KX_LAYER_GRAPH, list), 10000);
}

}  // namespace
}  // namespace kx
