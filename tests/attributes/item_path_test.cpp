// The common item path: what a drawn element was drawn with, reached through its detection node.
#include <gmock/gmock.h>

#include <cstring>

#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

class ItemPath : public testing::Test {
 protected:
  void SetUp() override { graph->editing.detLists[KX_LAYER_GRAPH] = list; }

  // An item for a node that the graph's list records on the graph layer.
  SelItem drawn(uint16_t object, int16_t series, int16_t group, AreaInst* area, LineInst* line = nullptr,
                FontInst* font = nullptr, int16_t kind = KX_NODE_RECTANGLE) {
    DetNode node{};
    node.kind = kind;
    node.objectID = object;
    node.seriesID = series;
    node.groupID = group;
    node.bounds = {100, 200, 300, 50};
    node.area = area;
    node.line = line;
    node.font = font;
    list->push(node, {});
    SelItem item{};
    item.layer = KX_LAYER_GRAPH;
    item.objectID = object;
    item.seriesID = series;
    item.groupID = group;
    item.ref = list->refTo(*MakeDetNodePtr(list, list->header().head), KX_LAYER_GRAPH);
    return item;
  }

  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  DetList* list = makeOwned<DetList>(graph).release();
};

TEST_F(ItemPath, AnItemReachesTheLooksItWasDrawnWith) {
  AreaInst& frame = areaSlot(*graph, AreaSlot::frame);
  LineInst& border = lineSlot(*graph, LineSlot::frame);
  const SelItem item = drawn(KX_OBJ_PLOT_FRAME, KX_ALL, KX_ALL, &frame, &border);
  frame.color.colorIndex = 1002;
  uint16_t rgb[3] = {1, 2, 3};
  EXPECT_EQ(SetCommonItemAttr(graph, &item, KX_ATTR_AREA_COLOR, rgb), 1);
  EXPECT_EQ(frame.color.red, 1);
  EXPECT_EQ(frame.color.colorIndex, 1002);  // The item path leaves the index.
  uint16_t width = 80;
  EXPECT_EQ(SetCommonItemAttr(graph, &item, KX_ATTR_LINE_WIDTH, &width), 1);
  EXPECT_EQ(border.width, 80);
  // The region of the wider line is queued for painting.
  ASSERT_EQ(graph->editing.updateRects.size(), 1u);
  const Rect queued = graph->editing.updateRects[0]->rect;
  EXPECT_EQ(queued.left, 20);
  EXPECT_EQ(queued.right, 380);
  // The object's own looks come first on the road, which finds the node by the ids alone.
  EXPECT_EQ(SetGraphAttrSI(graph, &item, KX_ATTR_AREA_COLOR, rgb), 1);
  EXPECT_EQ(frame.color.colorIndex, 0);
  uint16_t back[3] = {};
  EXPECT_EQ(
      GetGraphAttr(graph, KX_LAYER_BACKGROUND, KX_OBJ_PLOT_FRAME, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR, back),
      1);
  EXPECT_EQ(back[0], 1);
  // Suppression is read as done and leaves the buffer.
  uint16_t word = 77;
  EXPECT_EQ(GetCommonItemAttr(graph, &item, KX_ATTR_ITEM_SUPPRESSED, &word), 1);
  EXPECT_EQ(word, 77);
}

// A host walks the regions to repaint from the first; a wider line joins those queued before it.
TEST_F(ItemPath, ALineWidthRegionJoinsTheHostsList) {
  const Rect moved{0, 0, 10, 10};
  ASSERT_NE(Update_AddRect2List(graph, KX_OBJ_TITLE, KX_ALL, KX_ALL, &moved), nullptr);
  LineInst& border = lineSlot(*graph, LineSlot::frame);
  border.width = 30;
  const SelItem item = drawn(KX_OBJ_PLOT_FRAME, KX_ALL, KX_ALL, nullptr, &border);
  uint16_t width = 10;
  EXPECT_EQ(SetCommonItemAttr(graph, &item, KX_ATTR_LINE_WIDTH, &width), 1);
  const UpdateRect* first = Update_GetFirstItem(graph);
  ASSERT_NE(first, nullptr);
  const UpdateRect* second = Update_GetNextItem(first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->objectId, KX_OBJ_PLOT_FRAME);
  Rect queued{};
  Update_GetInvalRect(const_cast<UpdateRect*>(second), &queued);
  EXPECT_EQ(queued.left, 70);  // Grown by the old, wider line.
  EXPECT_EQ(queued.right, 330);
  EXPECT_EQ(Update_GetNextItem(second), nullptr);
}

TEST_F(ItemPath, ALookTheGraphDroppedCountsAsNone) {
  AreaInst given = kAreaTemplate;
  AddHighLight(graph, 0, 0, KX_OBJ_DATA_ITEM, &given, nullptr, nullptr);
  AreaInst* own = graph->dataLook.vaHighLight.find(0)->pArea.get();
  ASSERT_NE(own, nullptr);
  const SelItem item = drawn(KX_OBJ_DATA_ITEM, 0, 0, own);
  uint16_t rgb[3] = {};
  EXPECT_EQ(GetCommonItemAttr(graph, &item, KX_ATTR_AREA_COLOR, rgb), 1);
  DeleteHighLight(graph, 0, 0, KX_OBJ_DATA_ITEM);
  rgb[0] = 9;
  EXPECT_EQ(GetCommonItemAttr(graph, &item, KX_ATTR_AREA_COLOR, rgb), 0);
  EXPECT_EQ(SetCommonItemAttr(graph, &item, KX_ATTR_AREA_COLOR, rgb), 0);
  EXPECT_EQ(rgb[0], 9);
  // A reference that yields no node answers 0 too.
  SelItem stale = item;
  stale.ref.offset = 1;
  EXPECT_EQ(GetCommonItemAttr(graph, &stale, KX_ATTR_AREA_COLOR, rgb), 0);
}

TEST_F(ItemPath, TheWholeEffectBlockIsStoredWithinItsBounds) {
  AreaInst& frame = areaSlot(*graph, AreaSlot::frame);
  const SelItem item = drawn(KX_OBJ_PLOT_FRAME, KX_ALL, KX_ALL, &frame);
  auto block = std::make_unique<EffectBlock>();
  std::memset(block.get(), 'A', sizeof *block);
  block->headerKind = 0;
  block->entryCount = 100;
  for (EffectEntry& entry : block->entries) entry.kind = KX_EFFECT_PICTURE;
  block->entries[5].kind = KX_EFFECT_LONG_NAME_PICTURE;
  EXPECT_EQ(SetCommonItemAttr(graph, &item, KX_ATTR_AREA_EFFECT_BLOCK, block.get()), 1);
  ASSERT_NE(frame.color.effect, nullptr);
  EXPECT_EQ(frame.color.kind, KX_COLOR_EFFECT);
  EXPECT_EQ(frame.color.effect->entryCount, KX_EFFECT_MAX_ENTRIES);
  for (int i = 0; i < 5; ++i) {
    const auto& name = frame.color.effect->entries[i].settings.picture.name;
    EXPECT_EQ(strnlen(name, sizeof name), sizeof name - 1) << i;
  }
  const auto& longName = frame.color.effect->entries[5].settings.longNamePicture.name;
  EXPECT_EQ(strnlen(longName, sizeof longName), sizeof longName - 1);
  // The kind that removes an effect leaves the area plain.
  block->headerKind = KX_EFFECT_REMOVE;
  EXPECT_EQ(SetCommonItemAttr(graph, &item, KX_ATTR_AREA_EFFECT_BLOCK, block.get()), 1);
  EXPECT_EQ(frame.color.effect, nullptr);
  EXPECT_EQ(frame.color.kind, KX_COLOR_PLAIN);
}

TEST_F(ItemPath, ASeriesItemRecoloursItsSeries) {
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  ASSERT_GE(graph->look.series.apSeriesArea.count(), 3);
  AreaInst* entry = graph->look.series.apSeriesArea.find(1)->get();
  entry->color.colorIndex = 1002;
  AreaInst& shadow = areaSlot(*graph, AreaSlot::shadow);
  const SelItem item = drawn(KX_OBJ_DATA_ITEM, 1, 0, &shadow);
  uint16_t rgb[3] = {500, 600, 700};
  EXPECT_EQ(SetCommonItemAttr(graph, &item, KX_ATTR_AREA_COLOR, rgb), 1);
  EXPECT_EQ(entry->color.red, 500);
  EXPECT_EQ(entry->color.colorIndex, 1002);
  EXPECT_NE(shadow.color.red, 500);
  // A series that the graph does not have keeps to the item's own area.
  const SelItem beyond = drawn(KX_OBJ_DATA_ITEM, 40, 0, &shadow);
  EXPECT_EQ(SetCommonItemAttr(graph, &beyond, KX_ATTR_AREA_COLOR_INDEX, rgb), 1);
  EXPECT_EQ(shadow.color.colorIndex, 500);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(ItemPath, AColourForAllGroupsSkipsTheNodeOfOneGroupWhileHighlightsExist) {
  AreaInst& shadow = areaSlot(*graph, AreaSlot::shadow);
  drawn(KX_OBJ_DATA_ITEM, 0, 2, &shadow);
  uint16_t rgb[3] = {11, 12, 13};
  AddHighLight(graph, 5, 5, KX_OBJ_DATA_ITEM, nullptr, nullptr, nullptr);
  // The bare item of all groups finds no fill: the node's look stays.
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_COLOR, rgb), 0);
  EXPECT_NE(shadow.color.red, 11);
  FreeAllHighLights(graph);
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_AREA_COLOR, rgb), 1);
  EXPECT_EQ(shadow.color.red, 11);
}

TEST_F(ItemPath, AnAnswerThatIsNoneOfTheThreeIsNotRetriedForTheWholeGraph) {
  FontInst& title = graph->look.fonts.titleFont;
  const SelItem item = drawn(KX_OBJ_TITLE, KX_ALL, KX_ALL, nullptr, nullptr, &title, KX_NODE_TEXT);
  title.orientation = KX_TEXT_TURNED_90;
  uint16_t bad = 12;
  EXPECT_EQ(SetItemAttr(graph, 1, &item, KX_ATTR_FONT_ORIENTATION, &bad), E00_RANGE_ERROR);
  EXPECT_EQ(SetGraphAttrSI(graph, &item, KX_ATTR_FONT_ORIENTATION, &bad), 0);
  EXPECT_EQ(title.orientation, KX_TEXT_TURNED_90);
  uint16_t good = 3;
  EXPECT_EQ(SetGraphAttrSI(graph, &item, KX_ATTR_FONT_ORIENTATION, &good), 1);
  EXPECT_EQ(title.orientation, KX_TEXT_TURNED_180);
  // A read through an item that no handler answers asks the graph as a whole on each layer.
  uint16_t frame[4] = {};
  EXPECT_EQ(GetGraphAttrSI(graph, &item, KX_ATTR_PLOT_FRAME_BOX, frame), 1);
  EXPECT_EQ(static_cast<int16_t>(frame[0]), graph->look.boxPlotFrame.left);
}

TEST_F(ItemPath, TheClassSlotsTakeTheNodesIds) {
  // Codes 9 and 560 are one word, whichever class asks.
  uint16_t on = 1;
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_DATA_SERIES_IN_COLUMNS, &on), 1);
  uint16_t back = 0;
  EXPECT_EQ(GetGraphAttr(graph, 1, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_DATA_SERIES_IN_COLUMNS_ALT, &back),
            1);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(graph->dataLook.seriesInColumns, 1);
  // Engine functions do nothing.
  EXPECT_EQ(ExecGraphFunc(nullptr, graph, 1, KX_OBJ_PLOT_FRAME, KX_ALL, KX_ALL, 5, nullptr), 0);
  EXPECT_EQ(ExecGraphFuncSL(nullptr, graph, nullptr, 700, nullptr), 0);
}

TEST_F(ItemPath, TitleBoxesKeepTheirOffsetFromTheFrame) {
  const Box box{-100, 200, 300, 100};
  EXPECT_EQ(SetBounds2D(graph, KX_ATTR_X_TITLE_BOX, &box), 1);
  EXPECT_EQ(graph->look.titles.x.box.right, 300);
  EXPECT_EQ(graph->look.titles.x.offsetX, -100 - graph->look.boxPlotFrame.left);
  EXPECT_EQ(graph->look.titles.x.offsetY, 200 - graph->look.boxPlotFrame.top);
  const Box legend = graph->look.legend.boxLegend;
  EXPECT_EQ(SetBounds2D(graph, KX_ATTR_TREND_LABEL_BOX, &box), 0);
  EXPECT_EQ(SetBounds2D(graph, KX_ATTR_LEGEND_BOX, nullptr), 0);
  EXPECT_EQ(graph->look.legend.boxLegend.left, legend.left);
  EXPECT_EQ(SetBounds2D(graph, KX_ATTR_TABLE_BOX, &box), 1);
  EXPECT_EQ(graph->layout.tableBox.top, 200);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// A set through a list reaches every item; a read takes the first item alone.
TEST_F(ItemPath, AListSetsEveryItemAndReadsItsFirst) {
  AreaInst& frame = areaSlot(*graph, AreaSlot::frame);
  AreaInst& page = areaSlot(*graph, AreaSlot::background);
  SelList selection;
  selection.append(drawn(KX_OBJ_PLOT_FRAME, KX_ALL, KX_ALL, &frame));
  selection.append(drawn(KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, &page));
  RGB16 rgb{40, 41, 42};
  EXPECT_EQ(SetGraphAttrSL(graph, &selection, KX_ATTR_AREA_COLOR, &rgb), 1);
  EXPECT_EQ(frame.color.red, 40);
  EXPECT_EQ(page.color.red, 40);
  page.color.red = 50;
  RGB16 back{};
  EXPECT_EQ(GetGraphAttrSL(graph, &selection, KX_ATTR_AREA_COLOR, &back), 1);
  EXPECT_EQ(back.red, 40);
}

}  // namespace
}  // namespace kx
