// The looks of documents from older writers, brought to what this engine expects, by the minor version.
#include <utility>

#include "document/loader.h"
#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/attributes.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"

namespace kx::doc {

namespace {

constexpr int16_t kFullPercent = 100;
constexpr int16_t kOldSideLimit = 3;  // Sides from 3 on meant nothing to later writers.
constexpr LineSlot kOld3DBorderSlot = LineSlot::y4MinorGrid;
constexpr uint16_t kOldDataTextBit = 512, kOldDataTextReplacement = 272;
// An older writer kept these formats of the data labels together with a label on each slice.
constexpr uint16_t kFirstSliceLabelFormat = 11, kLastSliceLabelFormat = 16;
constexpr uint16_t kSliceValueAndShare = 33;
constexpr int16_t kAllSeries = -11;

// Before 2.4 the numeric X labels used the data label font.
void takeDataTextFontForXLabels(TextFonts& fonts) {
  FontInst& xLabels = fonts.xLabelFont;
  const FontInst& dataText = fonts.fntDataText;
  setRgb(xLabels.color, rgbOf(dataText.color));
  xLabels.fitMode = dataText.fitMode;
  xLabels.size = dataText.size;
  xLabels.angle = dataText.angle;
  xLabels.hAlign = dataText.hAlign;
  xLabels.vAlign = dataText.vAlign;
  xLabels.storedA6 = dataText.storedA6;
  xLabels.sizeLimit = dataText.sizeLimit;
  xLabels.style = dataText.style;
  xLabels.changed = dataText.changed;
  xLabels.orientation = 0;
  xLabels.family = dataText.family;
  xLabels.charSet = dataText.charSet;
  xLabels.pointSize = dataText.pointSize;
  xLabels.stored606 = dataText.stored606;
  xLabels.secondFace.family = dataText.secondFace.family;
  xLabels.secondFace.charSet = dataText.secondFace.charSet;
  xLabels.secondFace.flags = dataText.secondFace.flags;
  setFaceName(xLabels, storedFaceName(dataText));
  setSecondFaceName(xLabels, dataText.secondFace.name ? dataText.secondFace.name : "");
}

// Some data label formats came with a value and share label on every slice.
void labelSlicesOfOldFormats(Graph& graph) {
  const uint16_t format = graph.dataLook.dataY1.nDataTextFormat;
  if (format < kFirstSliceLabelFormat || format > kLastSliceLabelFormat) return;
  struct {
    int16_t series;
    uint16_t flags;
  } allSlices{kAllSeries, kSliceValueAndShare};
  SetGraphAttrSI(&graph, nullptr, KX_ATTR_SLICE_LABEL_FLAGS, &allSlices);
}

// The two pie label places came from the first series' slice words; without a series they stay 4 and 0.
void placePieLabels(Graph& graph) {
  PieLook& pie = graph.look.pie;
  pie.nValuePlace = PieLabelPlace::outside;
  pie.nNamePlace = PieLabelPlace::inside;
  const DataSerDepLook* first = graph.dataLook.series.find(0);
  if (!first) return;
  const uint16_t flags = first->slice.wDataTextFlags;
  const auto sum = static_cast<int16_t>(static_cast<uint16_t>(first->slice.stored[2]) +
                                        static_cast<uint16_t>(first->slice.stored[0]));
  const PieLabelPlace place = sum > kFullPercent ? PieLabelPlace::outside : PieLabelPlace::inside;
  if (flags & kSliceValueLabel) pie.nValuePlace = place;
  if (flags & kSliceNameLabel) pie.nNamePlace = place;
}

// A turned X title was kept by its middle; it now hangs from its top.
void lowerTurnedXTitle(Look& look) {
  const uint16_t orientation = look.fonts.xTitleFont.orientation;
  if (orientation != KX_TEXT_TURNED_90 && orientation != KX_TEXT_TURNED_270) return;
  TitlePlace& title = look.titles.x;
  const int32_t drop = xHeightOfBox(&title.box) / 2;
  title.offsetY -= drop;
  title.box.top = static_cast<int16_t>(title.box.top - drop);
  title.box.bottom = static_cast<int16_t>(title.box.bottom - drop);
}

void limitAxisSides(Look& look) {
  if (static_cast<int16_t>(look.axisY1.side) >= kOldSideLimit) look.axisY1.side = AxisSide::low;
  if (static_cast<int16_t>(look.axisY2.side) >= kOldSideLimit) look.axisY2.side = AxisSide::high;
}

// Bars kept their category grid as major lines; it is the minor grid between the categories now.
void moveBarCategoryGrid(Look& look) {
  const uint16_t type = look.type.nGraphType;
  if (type != KX_TYPE_BARS && type != KX_TYPE_H_BARS) return;
  AxisRecord& axis = look.axisOrd;
  const LabelLayout layout = axis.nLabelLayout;
  if ((layout != LabelLayout::everyLabel && layout != LabelLayout::manualStep) || axis.isCategory == 0)
    return;
  // The old record held these two words the other way round.
  axis.nLabelLayout = static_cast<LabelLayout>(axis.spacingMode);
  axis.spacingMode = static_cast<CategorySpacing>(layout);
  axis.wFlags = (axis.wFlags & ~kShowMajorGrid) | kShowMinorGrid;
  axis.nMinor = 1;
  axis.minorPlacement = GridPlacement::betweenCategories;
}

// Documents before 2.4.
void migrateBefore24(Graph& graph) {
  Look& look = graph.look;
  takeDataTextFontForXLabels(look.fonts);
  look.pie.rcTitleMargins.autofit = 0;
  labelSlicesOfOldFormats(graph);
  placePieLabels(graph);
  graph.legend.laidOut = 1;
  graph.legend.nLegendLayout = LegendSide::none;
  lowerTurnedXTitle(look);
  graph.document.width = DocumentSettings::kDefaultWidth;
  graph.document.height = DocumentSettings::kDefaultHeight;
  limitAxisSides(look);
  if (look.axisOrd.staggerRows != 0) ++look.axisOrd.staggerRows;
  moveBarCategoryGrid(look);
  SetAllFontsBackColorToTransparent(&graph);
}

// Documents before 2.5 gave every series the border of the first series' line, or of the 3D riser edges.
void migrateBefore25(Graph& graph) {
  SeriesLooks& series = graph.look.series;
  const bool is3D = graph.look.type.engineClass == KX_ENGINE_3D;
  const LineInst* border = is3D                  ? findLineSlot(graph.look, kOld3DBorderSlot)
                           : series.lines.has(1) ? series.lines[1].get()
                                                 : nullptr;
  if (!border) return;
  const LineInst source = *border;  // borrowed: copyLook makes the records' own copies
  for (LookSerDepLook& record : series.records) copyLook(record.border, source);
}

// Documents before 2.7 split the value axes at the split percentage.
void migrateBefore27(Graph& graph) {
  const int16_t split = graph.plot.horizontalSplitPercent;
  graph.look.axisY1.bandStart = split;
  graph.look.axisY1.bandEnd = kFullPercent;
  graph.look.axisY2.bandStart = 0;
  graph.look.axisY2.bandEnd = split;
}

// A pane axis takes the lines of the value axis that it was copied from.
void copyPaneLines(Look& look, AxisId pane, AxisId from) {
  const AxisIdentity& target = axisIdentity(pane);
  const AxisIdentity& source = axisIdentity(from);
  for (const auto stroke :
       {&AxisIdentity::line, &AxisIdentity::majorGrid, &AxisIdentity::minorGrid, &AxisIdentity::baseLine}) {
    const LineInst* line = findLineSlot(look, (source.*stroke).slot);
    if (!line) continue;
    const LineInst borrowed = *line;
    copyLook(lineSlot(look, (target.*stroke).slot), borrowed);
  }
}

// The quality looks that an unused switch or object had then are not those of today's defaults.
void repaintUnusedQuality(Graph& graph) {
  for (AxisQuality& quality : graph.axisQuality) {
    if (quality.enabled) continue;
    quality.zoneArea[0].color.green = kFullChannel;
    quality.zoneArea[1].color.red = kFullChannel;
    quality.zoneArea[1].color.green = kFullChannel;
    quality.zoneArea[2].color.red = kFullChannel;
  }
  // Red and green of each object's line: red, yellow, green, yellow, red.
  constexpr uint16_t kRedGreen[][2] = {{kFullChannel, 0},
                                       {kFullChannel, kFullChannel},
                                       {0, kFullChannel},
                                       {kFullChannel, kFullChannel},
                                       {kFullChannel, 0}};
  QualityObject* objects = graph.qualityInfo.aQualityObject;
  for (size_t i = 0; i < std::size(kRedGreen); ++i) {
    if (objects[i].shown) continue;
    objects[i].line.color.red = kRedGreen[i][0];
    objects[i].line.color.green = kRedGreen[i][1];
  }
  if (objects[0].shown || objects[1].shown) {
    graph.riserOptions.bSeriesOutline = 1;
    graph.layout.stored[3] = 1;
  }
}

// Documents before 2.9 had no third and fourth stock panes: they start as copies of the value axes.
void migrateBefore29(Graph& graph) {
  DLObj& data = graph.dataLook;
  data.dataY3 = data.dataY1;
  data.dataY4 = data.dataY2;
  Look& look = graph.look;
  look.axisY3 = look.axisY1;
  look.axisY4 = look.axisY2;
  // The copies take the panes' own names, objects, slots and fonts again.
  assignAxisIdentities(look);
  TextFonts& fonts = look.fonts;
  fonts.y3LabelFont = *look.axisY1.pFont;
  fonts.y4LabelFont = *look.axisY2.pFont;
  fonts.y3TitleFont = fonts.y1TitleFont.plain();
  fonts.y4TitleFont = fonts.y2TitleFont.plain();
  copyPaneLines(look, AxisId::y3, AxisId::y1);
  copyPaneLines(look, AxisId::y4, AxisId::y2);
  uint16_t& show = look.dataLabels.wDataTextShow;
  if (show & kOldDataTextBit) show = kOldDataTextReplacement;
  repaintUnusedQuality(graph);
}

}  // namespace

void migrateOlderLooks(Graph& graph, int16_t minor) {
  if (minor < 4) migrateBefore24(graph);
  if (minor < 5) migrateBefore25(graph);
  if (minor < 7) migrateBefore27(graph);
  if (minor < 9) migrateBefore29(graph);
}

}  // namespace kx::doc
