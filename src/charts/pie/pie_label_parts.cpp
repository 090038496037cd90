// Drawing the placed labels of the new engine, part by part, where their blocks ended up.
#include "charts/pie/pie_label_looks.h"
#include "draw/label_placement.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/highlights.h"

namespace kx {

// Draws the label parts that the records already carry, turning each part's offsets within its
// block into a box for DrawLabel. For labels inside their slices, the highlighted font first
// passes through pieLabelFontOn, which may swap black for a colour that contrasts with the slice's
// fill. The font returned is either the one passed in or `scratch`, so both must outlive the
// drawing call.
const FontInst* pieLabelFontOn(Graph& graph, const FontInst* font, FontInst& scratch, int16_t series,
                               int16_t group) {
  if (!font || !inkedBlack(*font) || font->fancyBox.style != KX_FRAME_NONE) return font;
  const AreaInst* fill = GetQDRColor(&graph, series, group);
  if (!fill) return font;
  AreaInst behind{};
  behind.color = fill->color;
  resolveSchemeColor(graph, behind.color);
  // The probe starts at the black index, so finding that index unchanged after ContrastWithFill
  // means black can stay.
  FontInst stock{};
  stock.color = font->color;
  stock.color.colorIndex = KX_COLOR_INDEX_BLACK;
  ContrastWithFill(stock, &behind);
  if (stock.color.colorIndex == KX_COLOR_INDEX_BLACK) return font;
  scratch = *font;
  scratch.color = stock.color;
  return &scratch;
}

void DrawPieLabelParts(PieDrawing& drawing, PieSliceLabel* records, int16_t count, AbsoluteGroup group,
                       int16_t mx, int16_t my, const int16_t* order, bool inside) {
  Graph& graph = *drawing.graph;
  for (int i = 0; i < count; ++i) {
    const PieSliceLabel& r = records[i];
    if (r.nState == kSliceHidden || r.nState == kSliceNoValue) continue;
    // A label kept inside a slice with no room for it never got a place.
    if (r.boxLabel.left == kUnplacedLabel) continue;
    const int16_t series = recordSeries(*drawing.accessor, order, i).id();
    // Labels left of the pie hug it with their right side.
    const double angle = intoTurn(r.fMidAngle);
    const bool rightAligned = angle > kHalfPi && angle <= 3 * kHalfPi;
    for (int k = 0; k < kLabelParts; ++k) {
      const LabelPart& part = r.aPart[k];
      if (isEmptyText(part.szText)) continue;
      Box box{};
      // On the right-aligned side x counts leftwards from the box's right edge: with right 100, x
      // 10, mx 3 and cx 40, the part spans 47 to 89, the 2 extra units included.
      const int32_t left = rightAligned ? int32_t{r.boxLabel.right} - part.x - mx - part.cx
                                        : int32_t{r.boxLabel.left} + part.x + mx;
      box.left = saturate<int16_t>(left);
      box.right = saturate<int16_t>(left + 2 + part.cx);
      box.top = saturate<int16_t>(int32_t{r.boxLabel.top} - part.y - my);
      box.bottom = saturate<int16_t>(int32_t{box.top} - part.cy);
      FontInst& scratch = graph.look.pie.afntLabelPart[k];
      scratch = part.font;
      // The highlight for the whole series applies first; the lookup for this group then starts
      // from its result.
      FontInst* font = FixupIfLabelWasHilited(&graph, part.nObjectId, series, kAllGroupsOfSeries, &scratch);
      font = FixupIfLabelWasHilited(&graph, part.nObjectId, series, group.id(), font);
      FontInst contrasted;
      const FontInst* drawn = inside ? pieLabelFontOn(graph, font, contrasted, series, group.id()) : font;
      LabelPlacement placement = labelPlacementFor(drawing.env, box, 0);
      DrawLabel(drawing.env, drawn, &box, part.szText, part.nObjectId, series, group.id(), &placement,
                sizeof placement);
    }
  }
}

}  // namespace kx
