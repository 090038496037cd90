// The per-item look getters that every drawer, the legend and the attribute road ask, once for each item.
#include "graph/item_looks.h"

#include <cmath>

#include "graph/highlights/highlights.h"
#include "graph/presets.h"
#include "kxsdk/accessor.h"
#include "kxsdk/attributes.h"
#include "kxsdk/graph_types.h"

namespace kx {
namespace {

constexpr int16_t kLipstickFirstPair = -1, kLipstickSecondPair = -2;  // the pseudo-groups of a pair bar
constexpr uint16_t kFallbackShape = kDefaultSeriesShape;

// The mode depends on how many series there are, so the count is fetched first.
uint16_t workOutColorBy(const Graph& graph) {
  int16_t series = 0;
  GetSGCount(const_cast<Graph*>(&graph), 1, &series, nullptr);
  return GetColorByMode(graph.look, graph.dataLook, series);
}

// Both pseudo-groups belong to series 0; every other item, even of a lipstick graph, is an
// ordinary one.
bool isLipstickPair(const Graph& graph, int16_t series, int16_t group) {
  return IsLipStickGraph(&graph) && series == 0 &&
         (group == kLipstickFirstPair || group == kLipstickSecondPair);
}

// The highlight override tests of the three getters.
bool fillObject(int16_t object) { return object >= 0 && object != KX_OBJ_LEGEND_TEXT; }
bool borderObject(int16_t object) { return IsQDRObjectID(object) != 0; }
// Accepts the legend text too, which fillObject turns away.
bool shapeObject(int16_t object) { return object >= 0; }

// Null both where the index finds no slot and where the slot holds no look, so callers need one
// test. The array keeps ownership.
template <class T>
T* entryOrNull(VarArray<Cloned<T>>& array, int index) {
  Cloned<T>* slot = array.find(index);
  return slot ? slot->get() : nullptr;
}

}  // namespace

ItemLookScope::ItemLookScope(Graph& graph) noexcept : graph_(graph) {
  ItemLookMemo& memo = graph.work.itemLooks;
  // While the count is nonzero itemColorBy answers from the memo, so a change of mode inside an
  // open scope goes unseen until the outermost one ends.
  if (memo.drawings == 0) memo.colorBy = workOutColorBy(graph);
  ++memo.drawings;
}

ItemLookScope::~ItemLookScope() { --graph_.work.itemLooks.drawings; }

uint16_t itemColorBy(const Graph& graph) {
  const ItemLookMemo& memo = graph.work.itemLooks;
  return memo.drawings ? memo.colorBy : workOutColorBy(graph);
}

// For series 2, group 5 the slot is 2 when colouring by series and 5 by group. One colour gives
// slot 0 on the 3D engine alone; elsewhere it goes by group.
int itemColorSlot(const Graph& graph, int16_t series, int16_t group) {
  const uint16_t mode = itemColorBy(graph);
  if (graph.look.type.engineClass == KX_ENGINE_3D && mode == static_cast<uint16_t>(ColorBy::oneColor))
    return 0;
  return mode == static_cast<uint16_t>(ColorBy::series) ? series : group;
}

AreaInst* drawnItemFill(Graph& graph, int16_t series, int16_t group) {
  if (AreaInst* fill = GetQDRColor(&graph, series, group)) return fill;
  VarArray<AreaPtr>& colors = graph.look.series.apSeriesArea;
  // Without this return the remainder below would divide by zero.
  if (colors.empty()) return nullptr;
  const int slot = itemColorSlot(graph, series, group);
  // A remainder keeps its sign in C++ (-2 % 3 is -2), hence the separate case for negative slots.
  // With three colours, slot 7 wraps to entry 1.
  return entryOrNull(colors, slot < 0 ? 0 : slot % colors.count());
}

// Looks at neither highlights nor the colour-by mode: with four colours, series 6 takes entry 2.
AreaInst* drawnSeriesFill(Graph& graph, int series) {
  VarArray<AreaPtr>& colors = graph.look.series.apSeriesArea;
  if (colors.empty()) return nullptr;
  return entryOrNull(colors, series < 0 ? 0 : series % colors.count());
}

namespace {

// The relative luminance of a colour, 0 for black to 1 for white, as the eye weighs its channels.
double luminance(RGB16 rgb) {
  // Undoes the sRGB curve, since the weights below hold for linear light: a channel of 32768 is
  // about 0.5 and becomes about 0.214.
  const auto linear = [](uint16_t channel) {
    const double c = channel / 65535.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb.red) + 0.7152 * linear(rgb.green) + 0.0722 * linear(rgb.blue);
}

}  // namespace

// Under the black index the channels are not looked at; under the direct index all three must be
// zero.
bool inkedBlack(const FontInst& font) {
  const ColorInst& c = font.color;
  return c.kind == KX_COLOR_PLAIN && c.opacity >= KX_OPAQUE_ALPHA &&
         (c.colorIndex == KX_COLOR_INDEX_BLACK ||
          (c.colorIndex == KX_COLOR_INDEX_DIRECT && c.red == 0 && c.green == 0 && c.blue == 0));
}

namespace {

// Whether a fill is one colour, wholly opaque: the fills that a text's colour is chosen against.
bool isSolid(const AreaInst* fill) {
  return fill && fill->color.kind == KX_COLOR_PLAIN && fill->color.colorIndex != KX_COLOR_INDEX_NONE &&
         fill->color.opacity >= KX_OPAQUE_ALPHA;
}

}  // namespace

bool ReadsOnFill(bool white, const AreaInst* fill) {
  if (!isSolid(fill)) return !white;
  constexpr double kLeastContrast = 4.5;
  const double l = luminance(rgbOf(fill->color));
  // On a mid grey of luminance 0.214 white reaches 1.05 / 0.264, about 4.0, and fails; black
  // reaches 0.264 / 0.05, about 5.3, and reads.
  return (white ? 1.05 / (l + 0.05) : (l + 0.05) / 0.05) >= kLeastContrast;
}

void ContrastWithFill(FontInst& font, const AreaInst* fill) {
  if (font.color.colorIndex != KX_COLOR_INDEX_BLACK || font.color.kind != KX_COLOR_PLAIN || !isSolid(fill))
    return;
  const ColorInst& behind = fill->color;
  // Black contrasts by (L + 0.05) / 0.05 and white by 1.05 / (L + 0.05): they are even at L = 0.179.
  constexpr double kEvenContrast = 0.179;
  if (luminance(rgbOf(behind)) >= kEvenContrast) return;
  // The index must change along with the channels: colourThatReads tells by it that the text
  // turned white, and a second call then leaves the font alone.
  font.color.colorIndex = KX_COLOR_INDEX_DIRECT;
  setRgb(font.color, kWhite);
}

ColourThatReads colourThatReads(std::span<const std::pair<const AreaInst*, int>> fills, const FontInst& font,
                                const AreaInst* first) {
  // Works on a scratch font that borrows the colour, so the caller's font stays as it is. The kind
  // is kept: a font with an effect is not turned and starts from black.
  FontInst stock{};
  stock.color = font.color;
  stock.color.colorIndex = KX_COLOR_INDEX_BLACK;
  ContrastWithFill(stock, first);
  const auto readsOn = [&](bool white) {
    int share = 0;
    for (const auto& [fill, count] : fills) share += ReadsOnFill(white, fill) ? count : 0;
    return share;
  };
  int whole = 0;
  for (const auto& fill : fills) whole += fill.second;
  bool white = stock.color.colorIndex != KX_COLOR_INDEX_BLACK;
  // The first choice gives way only to a colour that reads under all points; if both do, it stays.
  // With no fills at all it counts as reading everywhere.
  if (readsOn(white) < whole && readsOn(!white) == whole) white = !white;
  if (readsOn(white) == whole) return {white, true};
  // A tie goes to black: ten points on black and ten on white give each colour ten.
  return {readsOn(true) > readsOn(false), false};
}

}  // namespace kx

using namespace kx;

AreaInst* GetQDRColor(GraphPtr graph, int16_t series, int16_t group) {
  if (!graph) return nullptr;
  const HiLiteItem* record = findItemOverride(*graph, series, group, KX_HILITE_AREA, fillObject);
  AreaInst* own = record ? record->pArea.get() : nullptr;
  const bool pair = isLipstickPair(*graph, series, group);
  // An ordinary item's override wins outright; a pair's must first find the fill of its bar.
  if (own && !pair) return own;
  AreaInst* fill = entryOrNull(graph->look.series.apSeriesArea, itemColorSlot(*graph, series, group));
  if (!fill) return nullptr;
  // A pair bar's highlight keeps its own colour but takes the bevel of the bar it belongs to.
  if (pair && own) {
    // This writes into the stored highlight itself, not into a copy.
    own->bevel = fill->bevel;
    return own;
  }
  return fill;
}

LineInst* GetQDRBorder(GraphPtr graph, int16_t series, int16_t group) {
  if (!graph) return nullptr;
  const HiLiteItem* record = findItemOverride(*graph, series, group, KX_HILITE_LINE, borderObject);
  if (record && record->pLine) return record->pLine.get();
  VarArray<LookSerDepLook>& records = graph->look.series.records;
  if (graph->look.risers.oneBorder && !records.empty()) return &records[0].border;
  // Only colouring by group picks the record by group; every other mode goes by series, unlike
  // itemColorSlot.
  const int k = itemColorBy(*graph) == static_cast<uint16_t>(ColorBy::group) ? group : series;
  if (LookSerDepLook* own = records.find(k)) return &own->border;
  return entryOrNull(graph->look.series.lines, 0);
}

uint16_t GetQDRShape(GraphPtr graph, int16_t series, int16_t group) {
  if (!graph) return kFallbackShape;
  VarArray<uint16_t>& shapes = graph->look.series.awSeriesShape;
  // The single marker shape is tested before the highlights, so it overrides them, whereas a
  // highlight's border comes before the single border.
  if (graph->look.risers.bOneMarkerShape) return shapes.empty() ? kFallbackShape : shapes[0];
  if (const HiLiteItem* record = findItemOverride(*graph, series, group, KX_HILITE_SHAPE, shapeObject))
    return record->nShape;
  const uint16_t* own = shapes.find(series);
  return own ? *own : kFallbackShape;
}

LineInst* GetAugSerLine(GraphPtr graph, uint16_t series) {
  if (!graph) return nullptr;
  LookSerDepLook* record = graph->look.series.records.find(series);
  LineInst* line = record ? record->trendLine.get() : nullptr;
  if (!line || !graph->look.trend.followSeriesColor) return line;
  // Colours sized by groups may have no entry for the series: the line then keeps its colour.
  const AreaInst* fill = entryOrNull(graph->look.series.apSeriesArea, series);
  if (!fill) return line;
  // Frees the line's own effect block while its pointer is still there; the assignment below
  // overwrites it.
  clearEffect(line->color);
  line->color = fill->color;
  // The assignment copied the fill's pointer too. Left in place, the line and the fill would both
  // free the same block.
  line->color.effect = nullptr;
  line->color.kind = KX_COLOR_PLAIN;
  return line;
}

LineInst* GetDataSerLine(GraphPtr graph, int16_t, int16_t series) {
  if (!graph) return nullptr;
  VarArray<LinePtr>& lines = graph->look.series.lines;
  // Entry 0 is the line shared by all series, so series 2 has its own in entry 3.
  if (LineInst* own = series >= 0 ? entryOrNull(lines, series + 1) : nullptr) return own;
  return entryOrNull(lines, 0);
}
