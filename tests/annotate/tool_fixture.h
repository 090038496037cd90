// A graph with a device whose draw table writes its calls down and whose detect table is the real one, for
// drawing annotations and hand-made chart elements and selecting them.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "graph/anode.h"
#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

// For comparing rectangles.
inline bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace kx::test {

// Fixture whose draw environment starts out recording into the graph layer's detect list. Elements
// drawn by a test become detect nodes there, which refOf looks up by object, series and group. A
// test that switches layers with drawOn must switch back before it draws further chart elements.
class ToolFixture : public testing::Test {
 protected:
  explicit ToolFixture(Rect pixels = {0, 0, 1024, 1024}) {
    DESetDestRect(env(), &pixels);
    DESetGraphData(env(), graph);
    drawOn(KX_LAYER_GRAPH);
  }
  ~ToolFixture() override {
    // The body of the destructor runs before the members go, so the graph is still alive while the
    // selection and its detect nodes are released.
    Select_FreeList(list);
    FreeAllDetNodes(graph);
  }

  DrawEnv* env() const { return device.env(); }
  SelItem* first() const { return Select_GetFirstItem(list, 0); }
  SelItem* second() const { return Select_GetNextItem(first(), 0); }
  void drawOn(uint16_t layer) { DESetDetList(env(), &graph->editing.detLists[layer]); }
  // Draws the annotation layer afresh, as a drawing in detect mode does.
  void drawAnnotations() {
    // The layer's earlier nodes go first; otherwise a second drawing would add to the list of the
    // one before.
    FreeDetListHandle(&graph->editing.detLists[KX_LAYER_ANNOTATIONS]);
    drawOn(KX_LAYER_ANNOTATIONS);
    DrawAnodeList(env(), graph);
    // Back to the graph layer, so that a following element() does not land among the annotations.
    drawOn(KX_LAYER_GRAPH);
  }
  // A chart element on the layer being drawn.
  void element(uint16_t object, int16_t series, int16_t group, Rect r, const AreaInst* area = nullptr,
               const LineInst* line = nullptr) {
    // A null area falls back to the graph's default area, while a null line is passed on as it is.
    // The ASSERT leaves this helper alone: the calling test goes on after a failure.
    ASSERT_EQ(DrawRect(env(), area ? area : &graph->anodeMaster.defaultArea, line, wrap16(r.left),
                       wrap16(r.top), wrap16(r.right), wrap16(r.bottom), object, series, group, nullptr, 0),
              0);
  }
  DetNodeRef refOf(uint16_t object, int16_t series, int16_t group) const {
    DetNodeRef ref{};
    // A missing node fails the test without stopping it, and the caller then gets a zeroed
    // reference.
    EXPECT_EQ(GetDetNode(graph, object, series, group, 0, &ref), 1);
    return ref;
  }

  uint16_t rectangle(Rect r) {
    return CreateAnode(graph, KX_OBJ_ANNOTATION_RECTANGLE, &r, nullptr, nullptr, nullptr, {}, {});
  }
  uint16_t arrow(Point start, Point end) {
    return CreateAnode(graph, KX_OBJ_ANNOTATION_ARROW, nullptr, nullptr, nullptr, nullptr, start, end);
  }
  uint16_t line(Point start, Point end) {
    return CreateAnode(graph, KX_OBJ_ANNOTATION_LINE, nullptr, nullptr, nullptr, nullptr, start, end);
  }
  // A text box with a copy of the text.
  uint16_t textBox(Rect r, const char* text) {
    // CreateAnode takes a writable block, which stays this helper's to free once the annotation
    // exists.
    char* block = AllocCloneStr(text);
    const uint16_t id = CreateAnode(graph, KX_OBJ_ANNOTATION_TEXT_BOX, &r, block, nullptr, nullptr, {}, {});
    FreeCloneStr(block);
    return id;
  }
  anode& annotation(uint16_t id) const {
    anode* found = ID2AnodeHdl(graph, id);
    EXPECT_NE(found, nullptr);
    return *found;
  }
  int annotationCount() const {
    int count = 0;
    // The annotations are chained from the head through pPrev; an empty graph has a null head and
    // counts 0.
    for (anode* node = graph->anodeMaster.head; node; node = node->pPrev) ++count;
    return count;
  }
  std::vector<Rect> updateRects() const {
    std::vector<Rect> rects;
    for (UpdateRect* entry = Update_GetFirstItem(graph); entry; entry = Update_GetNextItem(entry)) {
      Rect r{};
      Update_GetInvalRect(entry, &r);
      rects.push_back(r);
    }
    return rects;
  }

  // Declared first and so destroyed last, after the handle has let go of the graph. The raw graph
  // pointer must likewise stay below the handle that it is read from.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  RecordingDevice device;
  SelList* list = Select_AllocList();
};

}  // namespace kx::test
