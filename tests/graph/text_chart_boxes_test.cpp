#include <gmock/gmock.h>

#include "graph/anode.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

class TextChartBoxes : public testing::Test {
 protected:
  void addBox(uint16_t kind, int16_t text) {
    TCBoxStruct& box = graph->look.textChart.boxes.emplace_back();
    box.kind = kind;
    box.textIndex = text;
    box.index = static_cast<uint16_t>(graph->look.textChart.boxes.count() - 1);
  }
  void addText(uint16_t box) { graph->textObject.texts.emplace_back().boxIndex = box; }

  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
};

TEST_F(TextChartBoxes, OutOfRangeIsReported) {
  EXPECT_EQ(DeleteTCBox(graph, 0), 0);
  EXPECT_EQ(graph->lastResult, ETX_RANGE);
  EXPECT_EQ(IsBoxInRange(graph, 0), 0);
}

TEST_F(TextChartBoxes, RemovingABoxRenumbersBoxesTextsAndAnnotations) {
  addText(0);  // Shown by box 0.
  addText(1);  // Owned by text box 1.
  addText(2);  // Shown by box 2.
  addBox(5, 0);
  addBox(TCBoxStruct::kTextBox, 1);
  addBox(3, 2);
  // Only a text kind is tied to a box: an arrow keeps what its unused field holds.
  anode arrow, note;
  arrow.text.textboxID = 1;
  note.nodeType = KX_NODE_TEXT_CHART;
  note.text.textboxID = 1;
  arrow.pNext = &note;
  note.pPrev = &arrow;
  graph->anodeMaster.tail = &arrow;
  graph->anodeMaster.head = &note;

  ASSERT_EQ(DeleteTCBox(graph, 0), 0);
  EXPECT_EQ(graph->look.textChart.boxes.count(), 2);
  EXPECT_EQ(note.text.textboxID, 0);
  EXPECT_EQ(arrow.text.textboxID, 1);
  EXPECT_EQ(graph->look.textChart.boxes[0].index, 0);
  EXPECT_EQ(graph->textObject.texts[0].boxIndex, TCTextStruct::kNoBox);  // Its text stays, shown by none.
  EXPECT_EQ(graph->textObject.texts[2].boxIndex, 1);

  ASSERT_EQ(DeleteTCBox(graph, 0), 0);  // The text box takes its text along.
  EXPECT_EQ(graph->textObject.texts.count(), 2);
  EXPECT_EQ(graph->look.textChart.boxes[0].textIndex, 1);
  EXPECT_EQ(graph->textObject.texts[1].boxIndex, 0);
  graph->anodeMaster.head = graph->anodeMaster.tail = nullptr;

  EXPECT_EQ(DeleteTCText(graph, 2), 0);  // Equal to the count: nothing.
  EXPECT_EQ(graph->textObject.texts.count(), 2);
  TCBoxStruct box;
  for (auto [kind, graphBox] : {std::pair{12, false}, {13, true}, {21, true}, {22, false}}) {
    box.kind = static_cast<uint16_t>(kind);
    EXPECT_EQ(IsGraphBox(box), graphBox) << kind;
  }
}

}  // namespace
}  // namespace kx
