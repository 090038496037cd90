// Removing text-chart boxes and texts, keeping the indexes that tie boxes, texts and annotations together.
#include "graph/graph.h"
#include "kxsdk/annotations.h"
#include "kxsdk/text_chart.h"
#include "runtime/errors.h"

namespace kx {
namespace {

// A box of this kind owns its text, which dies with it. The lower kinds are only linked to one,
// which outlives them.
bool IsTextTCBox(const TCBoxStruct& box) { return box.kind == TCBoxStruct::kTextBox; }
bool IsTextLinkedTCBox(const TCBoxStruct& box) { return box.kind < TCBoxStruct::kTextBox; }

bool IsTextInRange(const Graph& graph, int text) { return graph.textObject.texts.has(text); }

TCTextStruct* GetTCBoxText(Graph& graph, const TCBoxStruct& box) {
  return graph.textObject.texts.find(box.textIndex);
}

}  // namespace

bool IsGraphBox(const TCBoxStruct& box) {
  return box.kind >= TCBoxStruct::kFirstGraphBox && box.kind <= TCBoxStruct::kLastGraphBox;
}

}  // namespace kx

using namespace kx;

// The result is 0 on failure too; an index out of range shows only through reportError.
int16_t DeleteTCBox(GraphPtr graph, uint16_t box) {
  if (!graph) return 0;
  VarArray<TCBoxStruct>& boxes = graph->look.textChart.boxes;
  if (!boxes.has(box)) {
    reportError(graph, ETX_RANGE, KX_SEVERITY_ALERT);
    return 0;
  }
  if (IsTextTCBox(boxes[box])) {
    // The text goes first because its index is read from the box, which the erase below destroys.
    DeleteTCText(graph, static_cast<uint16_t>(boxes[box].textIndex));
  } else if (IsTextLinkedTCBox(boxes[box])) {
    // The surviving text is unlinked before the loop over the texts renumbers the links.
    if (TCTextStruct* text = GetTCBoxText(*graph, boxes[box])) text->boxIndex = TCTextStruct::kNoBox;
  }
  boxes.erase(boxes.begin() + box);
  // Each later box has moved down one place: after box 2 of 0 to 4 goes, 3 and 4 become 2 and 3.
  // Going upwards frees each number before the next box takes it.
  for (int index = box; index < boxes.count(); ++index) {
    if (IsTextTCBox(boxes[index]))
      ChangeQevTextboxID(graph, static_cast<int16_t>(index + 1), static_cast<int16_t>(index));
    boxes[index].index = static_cast<uint16_t>(index);
  }
  for (TCTextStruct& text : graph->textObject.texts) {
    // Compared as signed, so a boxIndex of 0xFFFF counts as -1.
    if (static_cast<int16_t>(text.boxIndex) >= static_cast<int16_t>(box)) --text.boxIndex;
  }
  return 0;
}

// An index out of range is ignored without an error report.
int16_t DeleteTCText(GraphPtr graph, uint16_t text) {
  if (!graph || !IsTextInRange(*graph, text)) return 0;
  VarArray<TCTextStruct>& texts = graph->textObject.texts;
  texts.erase(texts.begin() + text);
  for (TCBoxStruct& box : graph->look.textChart.boxes) {
    // Removing text 2 turns a textIndex of 3 into 2, following the erase.
    if (box.textIndex >= static_cast<int16_t>(text)) --box.textIndex;
  }
  return 0;
}

uint16_t IsBoxInRange(GraphPtr graph, int16_t box) { return graph && graph->look.textChart.boxes.has(box); }
