// A node keeps only looks that its graph holds, and answers none once the graph has let one go.
#include <gmock/gmock.h>

#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

class DetectionLooks : public testing::Test {
 protected:
  void TearDown() override { FreeDetListHandle(&list); }

  DetNode& pushWith(AreaInst* area, LineInst* line, FontInst* font) {
    DetNode node{};
    node.kind = KX_NODE_RECTANGLE;
    node.objectID = KX_OBJ_DATA_ITEM;
    node.bounds = {0, 10, 10, 0};
    node.area = area;
    node.line = line;
    node.font = font;
    list->push(node, {});
    // The list stores its own copy of the node, so the result is looked up through head, the
    // offset of the newest node.
    return *MakeDetNodePtr(list, list->header().head);
  }

  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  // release() leaves the list to this raw pointer. TearDown frees it while the graph still exists,
  // because members are destroyed only afterwards.
  DetList* list = makeOwned<DetList>(graph).release();
};

TEST_F(DetectionLooks, OnlyTheGraphsOwnLooksAreRecorded) {
  FontInst& title = graph->look.fonts.titleFont;
  LineInst& border = title.border;  // Embedded looks count too.
  // Has the same contents as the graph's background but another address, which is enough for the
  // node to leave it out.
  OwnedArea copy = title.background;
  const DetNode& node = pushWith(&copy, &border, &title);
  EXPECT_EQ(node.area, nullptr);
  EXPECT_EQ(node.line, &border);
  EXPECT_EQ(node.font, &title);
  const NodeLooks looks = liveLooksOf(*list, node);
  EXPECT_EQ(looks.font, &title);
  EXPECT_EQ(liveLooksOf(&node).line, &border);
}

TEST_F(DetectionLooks, ALookThatTheGraphDropsIsNoLongerHandedOut) {
  AreaInst* given = AllocAreaInst();
  AddHighLight(graph, 0, 0, KX_OBJ_DATA_ITEM, given, nullptr, nullptr);
  // Freed before the highlight is used, so the area found below cannot be this one.
  FreeAreaInst(given);
  graph->dataLook.vaHighLight.find(0)->nMode = KX_HILITE_AREA;
  AreaInst* own = FixupIfAreaWasHilited(graph, KX_OBJ_DATA_ITEM, 0, 0, nullptr);
  ASSERT_NE(own, nullptr);
  const DetNode& node = pushWith(own, nullptr, nullptr);
  EXPECT_EQ(node.area, own);
  const DetNodeRef ref = list->refTo(node, KX_LAYER_GRAPH);
  EXPECT_EQ(liveLooksOf(ref).area, own);

  DeleteHighLight(graph, 0, 0, KX_OBJ_DATA_ITEM);
  // The node and the reference both date from before the deletion. They answer null now because
  // the looks are checked when asked for, not only when the node is pushed.
  EXPECT_EQ(liveLooksOf(*list, node).area, nullptr);
  EXPECT_EQ(liveLooksOf(ref).area, nullptr);
}

}  // namespace
}  // namespace kx
