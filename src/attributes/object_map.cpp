// The object attribute map: for each object id, the looks that hold its look and the handlers asked after
// them, in order. The first answer that is not 0 decides.
#include <array>

#include "attributes/instance_codes.h"
#include "data/access/look_arrays.h"
#include "graph/anode.h"
#include "graph/highlights/highlights.h"
#include "kxsdk/annotations.h"

namespace kx {
namespace {

// What a step needs to know of the call. A set with a code of the step's kind may give an empty slot its
// look.
struct Call {
  Graph& graph;
  // What series means depends on the object: it can be a series number, but also a gauge band, a
  // user area or the id of an annotation.
  Target target;
  int code;
  // Read by a set and written by a get. objectAttr turns null away before it builds a Call, so the
  // steps need not test for it.
  void* value;
  bool set;
};

// Area, line and font steps find a look and pass it to its handler. The last three kinds have no
// look to find: they hand the target, code and value on to the bar, pie or 3D attribute functions.
enum class StepKind : uint8_t { none, area, line, font, bar2D, pie, threeD };

using FindArea = AreaInst* (*)(Call&);
using FindLine = LineInst* (*)(Call&);
using FindFont = FontInst* (*)(Call&);

// Only the function that matches kind is set, and runStep calls it without a null check, so steps
// are best built with the helpers below. A default Step is a filler that answers kNotHandled.
struct Step {
  StepKind kind = StepKind::none;
  FindArea area = nullptr;
  FindLine line = nullptr;
  FindFont font = nullptr;
};

constexpr Step areaStep(FindArea find) { return {.kind = StepKind::area, .area = find}; }
constexpr Step lineStep(FindLine find) { return {.kind = StepKind::line, .line = find}; }
constexpr Step fontStep(FindFont find) { return {.kind = StepKind::font, .font = find}; }
constexpr Step kBar2D{.kind = StepKind::bar2D};
constexpr Step kPie{.kind = StepKind::pie};
constexpr Step k3D{.kind = StepKind::threeD};

// ---- Where the looks are ----

template <AreaSlot slot>
AreaInst* areaSlotOf(Call& call) {
  // The test of the code matters because a row's steps are tried in turn. A line code set on the
  // background passes the area step first; it must only look there, or it would give an empty area
  // slot a look that nobody asked for. A get takes the second way too and may come back with null.
  if (call.set && isAreaCode(call.code)) return &areaSlot(call.graph, slot);
  return findAreaSlot(call.graph.look, slot);
}
template <AreaSlot slot>
constexpr Step A = areaStep(&areaSlotOf<slot>);

template <LineSlot slot>
LineInst* lineSlotOf(Call& call) {
  // The same rule for lines: only a set with a line code may fill an empty slot, so an area code
  // that passes through leaves it empty.
  if (call.set && isLineCode(call.code)) return &lineSlot(call.graph, slot);
  return findLineSlot(call.graph.look, slot);
}
template <LineSlot slot>
constexpr Step L = lineStep(&lineSlotOf<slot>);

// The font is chosen by a member pointer at compile time. Each use is therefore a plain function
// of its own, whose address fits in a constexpr Step without any captured data.
template <OwnedFont TextFonts::*font>
FontInst* textFont(Call& call) {
  return &(call.graph.look.fonts.*font);
}
template <OwnedFont TextFonts::*font>
constexpr Step T = fontStep(&textFont<font>);

// Takes a lambda without captures as a template argument and turns it into a plain function for a
// Step. The lambda must return a reference to a look that lives in the graph, since its address is
// used after the call.
template <auto look>
AreaInst* areaAt(Call& call) {
  return &look(call.graph);
}
template <auto look>
LineInst* lineAt(Call& call) {
  return &look(call.graph);
}
template <auto look>
FontInst* fontAt(Call& call) {
  return &look(call.graph);
}
// In these three macros the expression names the graph as g, as in KX_AREA(g.gauge.faceArea). A
// comma outside parentheses would split the expression into two macro arguments.
#define KX_AREA(expr) areaStep(&areaAt<[](Graph& g) -> AreaInst& { return expr; }>)
#define KX_LINE(expr) lineStep(&lineAt<[](Graph& g) -> LineInst& { return expr; }>)
#define KX_FONT(expr) fontStep(&fontAt<[](Graph& g) -> FontInst& { return expr; }>)

template <int record>
FontInst* wallLabelFont(Call& call) {
  return &call.graph.look.aWallLabel[record].font;
}
// The record number given here picks the font. A row with Rule::wallFontSize repeats it as its
// last member, and the two must agree, or a size set would clear the word of another record.
template <int record>
constexpr Step W = fontStep(&wallLabelFont<record>);

// The walls share the floor's look while the 3D look says so.
template <AreaSlot own>
AreaInst* wallArea(Call& call) {
  static_assert(own == AreaSlot::leftWall || own == AreaSlot::backWall);
  // While the look is shared, a set on either wall writes the floor's slot, so the floor and both
  // walls change together. The walls' own slots are not touched and count again once the flag is
  // off.
  return call.graph.look.view3D.bOneWallLook ? areaSlotOf<AreaSlot::floor>(call) : areaSlotOf<own>(call);
}

// The zone z of the quality object of axis a, whose objects run Y1, Y2, X.
template <int first, int firstZone>
AreaInst* qualityZone(Call& call) {
  // The ids run through the axes first and then through the zones, so the remainder gives the axis
  // and the quotient the zone. With three axes, offset 5 is axis 2, zone 1. The second id range
  // passes a firstZone of 3, so its offset 4 is axis 1, zone 4.
  const int n = call.target.object - first;
  return &call.graph.axisQuality[n % kQualityAxisCount].zoneArea[firstZone + n / kQualityAxisCount];
}
template <int first>
AreaInst* qualityBand(Call& call) {
  // Counted like the zones, but in one range that starts at band 0: with three axes, offset 7 is
  // axis 1, band 2.
  const int n = call.target.object - first;
  return &call.graph.axisQuality[n % kQualityAxisCount].bandArea[n / kQualityAxisCount];
}
template <int first>
LineInst* qualityOutline(Call& call) {
  // The quotient is dropped, so all zones and bands of an axis share one outline. A line code set
  // on one of them shows on the others.
  return &call.graph.axisQuality[(call.target.object - first) % kQualityAxisCount].outline;
}
LineInst* qualityInfoLine(Call& call) {
  // No range check is needed here: the function is used only by the row of the slice outlines, and
  // stepsOf has already made sure that the object lies inside that row. Widening the row needs an
  // array of the same size.
  return &call.graph.qualityInfo.aQualityObject[call.target.object - KX_OBJ_SLICE_OUTLINE].line;
}
LineInst* userLine(Call& call) { return &call.graph.aUserLine[call.target.object - KX_OBJ_USER_LINE1].line; }

// The series and band ids index their arrays: outside them there is no look.
LineInst* seriesLine(Call& call) {
  // Entry 0 is the border that defaultBorder reads, so the line of series 0 is entry 1 and that of
  // series 4 is entry 5. Without this test, series -1 would reach entry 0.
  if (call.target.series < 0) return nullptr;
  LinePtr* entry = call.graph.look.series.lines.find(call.target.series + 1);
  return entry ? entry->get() : nullptr;
}
AreaInst* gaugeBandArea(Call& call) {
  const int band = call.target.series;
  return band >= 0 && band < GaugeLook::kBandCount ? &call.graph.gauge.bands[band].area.plain() : nullptr;
}
LineInst* gaugeBandLine(Call& call) {
  const int band = call.target.series;
  return band >= 0 && band < GaugeLook::kBandCount ? &call.graph.gauge.bands[band].line.plain() : nullptr;
}
AreaInst* userArea(Call& call) {
  const int n = call.target.series;
  return n >= 0 && n < kUserAreaCount ? &call.graph.userAreas[n].area.plain() : nullptr;
}
LineInst* userAreaLine(Call& call) {
  const int n = call.target.series;
  return n >= 0 && n < kUserAreaCount ? &call.graph.userAreas[n].line.plain() : nullptr;
}
// Only the first four series colours fill hinge boxes.
AreaInst* hingeBox(Call& call) {
  // The boxes have no colours of their own. They borrow the entries of the per-series colours, so
  // a fill set on box 2 changes the entry of series 2 itself.
  constexpr int kHingeBoxColors = 4;
  const int series = call.target.series;
  return series >= 0 && series < kHingeBoxColors ? seriesArea(call.graph, series) : nullptr;
}
LineInst* defaultBorder(Call& call) {
  LinePtr* entry = call.graph.look.series.lines.find(0);
  return entry ? entry->get() : nullptr;
}
// Null when the series has no record or the record has no font. The font step then goes on with a
// null look, which the font handlers answer with kNotHandled.
FontInst* seriesFont(VarArray<LookSerDepLook>& records, int series) {
  LookSerDepLook* record = records.find(series);
  return record ? record->font.get() : nullptr;
}
FontInst* trendLabelFont(Call& call) {
  return seriesFont(call.graph.look.series.records, call.target.series);
}
FontInst* tableCellFont(Call& call) {
  // Record 0 serves the text of all cells, whatever series the caller names. While the table box
  // is not shown there is no font to answer with.
  return call.graph.layout.showTableBox ? seriesFont(call.graph.look.series.records, 0) : nullptr;
}
FontInst* xLabelFont(Call& call) { return call.graph.look.axisX.pFont; }

// ---- The roads of data items, risers, statistic lines and nested labels ----

AreaInst* dataItemArea(Call& call) {
  Graph& g = call.graph;
  // In a pie-bar chart the bars take their colours by group, from the entries that follow the
  // first nPieBarSeries ones. With nPieBarSeries 3, the bar of group 2 uses entry 5. The test of
  // the object keeps the chart's other items on the common way below.
  if (g.look.type.nGraphType == KX_TYPE_PIE_BAR && call.target.object == KX_OBJ_BAR)
    return seriesArea(g, call.target.group + g.look.pie.nPieBarSeries);
  return GetQDRColor(&g, call.target.series, call.target.group);
}
LineInst* dataItemBorder(Call& call) {
  return GetQDRBorder(&call.graph, call.target.series, call.target.group);
}

LineInst* statisticLine(Call& call) {
  // The negative case is tested before the cast, because as an unsigned number series -1 would
  // become 65535.
  return call.target.series < 0 ? nullptr
                                : GetAugSerLine(&call.graph, static_cast<uint16_t>(call.target.series));
}

// The way runObject takes for a row. Only Road::steps reads the row's own steps; the other roads
// bring their own looks, which is why their rows leave the steps empty.
enum class Road : uint8_t {
  steps,             // Only the steps.
  dataItem,          // The highlight cursor starts afresh.
  riser3D,           // The area colour is a highlight's only.
  statistic,         // The line colour may be the series' fill.
  levelLabels,       // Nested category labels.
  annotation,        // The graph's annotation whose id is the series.
  annotationBox,     // The same, with the font's frame first.
  annotationSecond,  // The same annotation's second area and line, which draw its outer frame, sides or
                     // bullets.
};

// Set-side rules.
enum class Rule : uint8_t {
  none,
  swapXTitle,
  swapY1Title,
  swapY2Title,
  swapY3Title,
  swapY4Title,
  wallFontSize,  // A size set clears the first word of the wall label record.
  qualityInfo,   // Area codes are taken and change nothing.
};

// One row of the table: the object ids it covers, both ends included, and how they are answered.
// Rows with fewer than four steps are filled up with default ones, which runSteps passes over. The
// order of the steps decides who is asked first.
struct ObjectSteps {
  int16_t first, last;
  std::array<Step, 4> steps;
  Road road = Road::steps;
  Rule rule = Rule::none;
  // The default of -1 is no valid index, so a row with Rule::wallFontSize has to name its record.
  int8_t wallRecord = -1;  // of Rule::wallFontSize
};

// Tried in this order for a data item. riserRoad takes the first two by index, so a change of
// order here changes what the 3D risers ask.
constexpr Step kItemSteps[] = {areaStep(&dataItemArea), lineStep(&dataItemBorder), kBar2D, kPie, k3D};

// Both macros leave road, rule and wallRecord at their defaults. A row that needs one of these is
// written out in braces instead.
#define KX_ONE(id, ...)     \
  ObjectSteps {             \
    id, id, { __VA_ARGS__ } \
  }
#define KX_RANGE(first, last, ...) \
  ObjectSteps {                    \
    first, last, { __VA_ARGS__ }   \
  }

// By first id; the ranges do not overlap.
constexpr ObjectSteps kObjects[] = {
    KX_ONE(KX_OBJ_BACKGROUND, A<AreaSlot::background>, L<LineSlot::background>),
    KX_ONE(KX_OBJ_PLOT_FRAME, A<AreaSlot::frame>, L<LineSlot::frame>),
    KX_ONE(KX_OBJ_FOOTNOTE, T<&TextFonts::footnoteFont>),
    KX_ONE(KX_OBJ_SUBTITLE, T<&TextFonts::subtitleFont>),
    KX_ONE(KX_OBJ_TITLE, T<&TextFonts::titleFont>),
    KX_ONE(KX_OBJ_LEGEND, A<AreaSlot::legend>, L<LineSlot::legend>, kBar2D),
    KX_ONE(KX_OBJ_SERIES_LINE, lineStep(&seriesLine)),
    {KX_OBJ_DATA_ITEM, KX_OBJ_DATA_ITEM, {}, Road::dataItem},
    KX_ONE(KX_OBJ_LEGEND_TEXT, T<&TextFonts::legendFont>),
    KX_ONE(KX_OBJ_GRID_BAND, KX_AREA(g.gridBands.area)),
    {KX_OBJ_DATA_AREA, KX_OBJ_DATA_AREA, {}, Road::dataItem},
    KX_ONE(KX_OBJ_DATA_LINE, lineStep(&seriesLine)),
    {KX_OBJ_DATA_MARKER, KX_OBJ_DATA_MARKER, {}, Road::dataItem},
    KX_ONE(KX_OBJ_DATA_LABEL, T<&TextFonts::fntDataText>, kBar2D),
    KX_ONE(KX_OBJ_SPLIT_DIVIDER, L<LineSlot::splitLine>),
    KX_ONE(KX_OBJ_ERROR_BAR, L<LineSlot::errorBar>),
    {KX_OBJ_TREND_EXPONENTIAL, KX_OBJ_TREND_POLYNOMIAL, {}, Road::statistic},
    KX_ONE(KX_OBJ_TREND_LABEL, fontStep(&trendLabelFont)),
    {KX_OBJ_MEAN_LINE, KX_OBJ_MOVING_AVERAGE, {}, Road::statistic},
    KX_ONE(KX_OBJ_CATEGORY_AXIS_LINE, L<LineSlot::xAxis>),
    KX_ONE(KX_OBJ_CATEGORY_LABEL, T<&TextFonts::fntCategoryLabel>),
    KX_ONE(KX_OBJ_CATEGORY_MAJOR_GRID, L<LineSlot::ordMajorGrid>),
    KX_ONE(KX_OBJ_CATEGORY_MINOR_GRID, L<LineSlot::ordMinorGrid>),
    KX_ONE(KX_OBJ_CATEGORY_ALTERNATE_GRID, L<LineSlot::ordSuperGrid>),
    {KX_OBJ_CATEGORY_TITLE,
     KX_OBJ_CATEGORY_TITLE,
     {T<&TextFonts::xTitleFont>},
     Road::steps,
     Rule::swapXTitle},
    KX_ONE(KX_OBJ_CATEGORY2_LABEL, T<&TextFonts::fntCategoryLabel>),
    {KX_OBJ_CATEGORY2_TITLE,
     KX_OBJ_CATEGORY2_TITLE,
     {T<&TextFonts::xTitleFont>},
     Road::steps,
     Rule::swapXTitle},
    {KX_OBJ_BAR, KX_OBJ_BAR, {}, Road::dataItem},
    KX_ONE(KX_OBJ_ITEM_SHADOW, A<AreaSlot::shadow>, L<LineSlot::shadow>),
    KX_ONE(KX_OBJ_X_AXIS_LINE, L<LineSlot::xAxis>),
    KX_ONE(KX_OBJ_X_LABEL, fontStep(&xLabelFont), kBar2D),
    KX_ONE(KX_OBJ_X_MAJOR_GRID, L<LineSlot::xMajorGrid>),
    KX_ONE(KX_OBJ_X_MINOR_GRID, L<LineSlot::xMinorGrid>),
    {KX_OBJ_X_TITLE, KX_OBJ_X_TITLE, {T<&TextFonts::xTitleFont>}, Road::steps, Rule::swapXTitle},
    KX_ONE(KX_OBJ_X_BASE_LINE, L<LineSlot::xBaseLine>),
    KX_ONE(KX_OBJ_Y1_AXIS_LINE, L<LineSlot::y1Axis>),
    KX_ONE(KX_OBJ_Y1_LABEL, T<&TextFonts::y1LabelFont>, kBar2D),
    KX_ONE(KX_OBJ_Y1_MAJOR_GRID, L<LineSlot::y1MajorGrid>),
    KX_ONE(KX_OBJ_Y1_MINOR_GRID, L<LineSlot::y1MinorGrid>),
    {KX_OBJ_Y1_TITLE, KX_OBJ_Y1_TITLE, {T<&TextFonts::y1TitleFont>}, Road::steps, Rule::swapY1Title},
    KX_ONE(KX_OBJ_Y1_BASE_LINE, L<LineSlot::y1BaseLine>),
    KX_ONE(KX_OBJ_Y2_AXIS_LINE, L<LineSlot::y2Axis>),
    KX_ONE(KX_OBJ_Y2_LABEL, T<&TextFonts::y2LabelFont>, kBar2D),
    KX_ONE(KX_OBJ_Y2_MAJOR_GRID, L<LineSlot::y2MajorGrid>),
    KX_ONE(KX_OBJ_Y2_MINOR_GRID, L<LineSlot::y2MinorGrid>),
    {KX_OBJ_Y2_TITLE, KX_OBJ_Y2_TITLE, {T<&TextFonts::y2TitleFont>}, Road::steps, Rule::swapY2Title},
    KX_ONE(KX_OBJ_Y2_BASE_LINE, L<LineSlot::y2BaseLine>),
    KX_ONE(KX_OBJ_BOX_PLOT_BOX, areaStep(&hingeBox), lineStep(&defaultBorder)),
    KX_RANGE(KX_OBJ_BOX_PLOT_MEDIAN, KX_OBJ_BOX_PLOT_WHISKER_CAP, L<LineSlot::errorBar>),
    KX_ONE(KX_OBJ_UNUSED_333, T<&TextFonts::fntGroupTitle>),
    KX_ONE(KX_OBJ_UNUSED_334, T<&TextFonts::fntDataText>, kBar2D),
    KX_ONE(KX_OBJ_PIE_FEELER, L<LineSlot::feeler>),
    KX_ONE(KX_OBJ_PIE_NAME_LABEL, T<&TextFonts::fntDataText>, kBar2D),
    KX_ONE(KX_OBJ_PIE_TITLE, T<&TextFonts::fntGroupTitle>),
    KX_ONE(KX_OBJ_PIE_TOTAL, T<&TextFonts::y1LabelFont>, kBar2D),
    {KX_OBJ_PIE_SLICE, KX_OBJ_PIE_RING_WALL, {}, Road::dataItem},
    KX_ONE(KX_OBJ_CONNECTOR, L<LineSlot::feeler>),
    KX_ONE(KX_OBJ_POLAR_GRID_LABEL, T<&TextFonts::fntCategoryLabel>),
    {KX_OBJ_STOCK_ITEM, KX_OBJ_STOCK_ITEM, {}, Road::dataItem},
    KX_ONE(KX_OBJ_TABLE_GROUP_HEADER, L<LineSlot::tableGrid>, A<AreaSlot::tableGroupHeader>),
    KX_ONE(KX_OBJ_TABLE_CELL, L<LineSlot::tableGrid>, A<AreaSlot::tableCell>),
    KX_ONE(KX_OBJ_TABLE_CELL_TEXT, fontStep(&tableCellFont)),
    KX_ONE(KX_OBJ_TABLE_CORNER_TEXT, T<&TextFonts::xLabelFont>, kPie),
    KX_ONE(KX_OBJ_TABLE_SERIES_HEADER, L<LineSlot::tableGrid>, A<AreaSlot::tableSeriesHeader>),
    KX_ONE(KX_OBJ_QUADRANT_LINE, A<AreaSlot::frame>, L<LineSlot::frame>),
    {KX_OBJ_CATEGORY_LEVEL_LABEL, KX_OBJ_CATEGORY_LEVEL_LABEL_LAST, {}, Road::levelLabels},
    {KX_OBJ_BAR_SIDE, KX_OBJ_BAR_TOP, {}, Road::dataItem},
    {KX_OBJ_LEGEND_TITLE, KX_OBJ_LEGEND_TITLE, {W<4>}, Road::steps, Rule::wallFontSize, 4},
    KX_ONE(KX_OBJ_STACK_CONNECTOR, L<LineSlot::y3Axis>),
    KX_ONE(KX_OBJ_SERIES_LABEL, T<&TextFonts::legendFont>),
    KX_RANGE(KX_OBJ_STACK_TOTAL, KX_OBJ_WATERFALL_SPLIT_LABEL_LAST, T<&TextFonts::fntDataText>, kBar2D),
    KX_ONE(KX_OBJ_WATERFALL_UPPER_RANGE, KX_AREA(g.extraLooks[0].area), KX_LINE(g.extraLooks[0].line)),
    KX_ONE(KX_OBJ_WATERFALL_LOWER_RANGE, KX_AREA(g.extraLooks[1].area), KX_LINE(g.extraLooks[1].line)),
    {KX_OBJ_WATERFALL_SPLIT, KX_OBJ_WATERFALL_SPLIT_LAST, {}, Road::dataItem},
    KX_RANGE(KX_OBJ_USER_LINE1, KX_OBJ_USER_LINE4, lineStep(&userLine), kBar2D),
    KX_ONE(KX_OBJ_PIE_VALUE_LABEL, T<&TextFonts::xLabelFont>, kPie),
    KX_ONE(KX_OBJ_Y1_QUALITY_LABEL, KX_FONT(g.axisQuality[kQualityY1].labelFont)),
    KX_ONE(KX_OBJ_Y2_QUALITY_LABEL, KX_FONT(g.axisQuality[kQualityY2].labelFont)),
    KX_ONE(KX_OBJ_X_QUALITY_LABEL, KX_FONT(g.axisQuality[kQualityX].labelFont)),
    KX_RANGE(KX_OBJ_Y1_QUALITY_ZONE0, KX_OBJ_X_QUALITY_ZONE2,
             areaStep(&qualityZone<KX_OBJ_Y1_QUALITY_ZONE0, 0>),
             lineStep(&qualityOutline<KX_OBJ_Y1_QUALITY_ZONE0>)),
    KX_ONE(KX_OBJ_DATA_LABEL_LEADER, KX_LINE(g.labelOptions.leaderLine)),
    KX_ONE(KX_OBJ_SHARED_MARKER, KX_AREA(g.qualityInfo.arOutline), KX_LINE(g.qualityInfo.markerLine)),
    {KX_OBJ_SLICE_OUTLINE,
     KX_OBJ_SLICE_OUTLINE_LAST,
     {lineStep(&qualityInfoLine)},
     Road::steps,
     Rule::qualityInfo},
    KX_RANGE(KX_OBJ_UNUSED_438, KX_OBJ_UNUSED_438_LAST, T<&TextFonts::legendFont>),
    KX_ONE(KX_OBJ_UNUSED_443, L<LineSlot::tableGrid>, A<AreaSlot::tableCell>),
    KX_ONE(KX_OBJ_GAUGE_FACE, KX_AREA(g.gauge.faceArea), KX_LINE(g.gauge.faceLine)),
    KX_ONE(KX_OBJ_GAUGE_TRACK, KX_AREA(g.gauge.trackArea), KX_LINE(g.gauge.trackLine), kBar2D),
    {KX_OBJ_GAUGE_POINTER, KX_OBJ_GAUGE_POINTER, {}, Road::dataItem},
    KX_ONE(KX_OBJ_UNUSED_447, KX_LINE(g.gauge.storedLines[0])),
    KX_ONE(KX_OBJ_UNUSED_448, KX_LINE(g.gauge.storedLines[1])),
    KX_ONE(KX_OBJ_TIME_SERIES_FONT, KX_FONT(g.gauge.font)),
    KX_ONE(KX_OBJ_GAUGE_TITLE, T<&TextFonts::fntGroupTitle>),
    KX_ONE(KX_OBJ_GAUGE_BAND, areaStep(&gaugeBandArea)),
    KX_ONE(KX_OBJ_UNUSED_452, KX_FONT(g.axisQuality[kQualityX].labelFont)),
    KX_ONE(KX_OBJ_UNUSED_466, KX_AREA(g.equalizer.areas[0]), KX_LINE(g.equalizer.borders[0])),
    KX_ONE(KX_OBJ_UNUSED_467, KX_AREA(g.equalizer.areas[1]), KX_LINE(g.equalizer.borders[1]), kBar2D),
    KX_ONE(KX_OBJ_UNUSED_468, KX_AREA(g.qualityInfo.arOutline), KX_LINE(g.qualityInfo.markerLine)),
    KX_ONE(KX_OBJ_UNUSED_469, KX_LINE(g.equalizer.lines[0])),
    KX_ONE(KX_OBJ_UNUSED_470, KX_LINE(g.equalizer.lines[1])),
    KX_ONE(KX_OBJ_UNUSED_471, KX_FONT(g.equalizer.font)),
    KX_ONE(KX_OBJ_UNUSED_472, KX_FONT(g.axisQuality[kQualityY2].labelFont)),
    KX_ONE(KX_OBJ_UNUSED_473, W<7>),
    KX_ONE(KX_OBJ_UNUSED_474, A<AreaSlot::funnelInside>, L<LineSlot::y4Axis>),
    KX_ONE(KX_OBJ_STOCK_PANE2, KX_AREA(g.qualityInfo.arOutline), KX_LINE(g.extraLooks[0].line)),
    KX_ONE(KX_OBJ_STOCK_PANE3, KX_AREA(g.extraLooks[1].area), KX_LINE(g.extraLooks[1].line)),
    KX_ONE(KX_OBJ_Y3_AXIS_LINE, L<LineSlot::y3Axis>),
    KX_ONE(KX_OBJ_Y3_LABEL, KX_FONT(g.look.fonts.y3LabelFont)),
    KX_ONE(KX_OBJ_Y3_MAJOR_GRID, L<LineSlot::y3MajorGrid>),
    KX_ONE(KX_OBJ_Y3_MINOR_GRID, L<LineSlot::y3MinorGrid>),
    {KX_OBJ_Y3_TITLE, KX_OBJ_Y3_TITLE, {KX_FONT(g.look.fonts.y3TitleFont)}, Road::steps, Rule::swapY3Title},
    KX_ONE(KX_OBJ_Y3_BASE_LINE, L<LineSlot::y3BaseLine>),
    KX_ONE(KX_OBJ_Y4_AXIS_LINE, L<LineSlot::y4Axis>),
    KX_ONE(KX_OBJ_Y4_LABEL, KX_FONT(g.look.fonts.y4LabelFont)),
    KX_ONE(KX_OBJ_Y4_MAJOR_GRID, L<LineSlot::y4MajorGrid>),
    KX_ONE(KX_OBJ_Y4_MINOR_GRID, L<LineSlot::y4MinorGrid>),
    {KX_OBJ_Y4_TITLE, KX_OBJ_Y4_TITLE, {KX_FONT(g.look.fonts.y4TitleFont)}, Road::steps, Rule::swapY4Title},
    KX_ONE(KX_OBJ_Y4_BASE_LINE, L<LineSlot::tableGrid>),
    KX_ONE(KX_OBJ_STOCK_PANE2_SWATCH, KX_AREA(g.qualityInfo.arOutline), KX_LINE(g.extraLooks[0].line)),
    KX_ONE(KX_OBJ_STOCK_PANE3_SWATCH, KX_AREA(g.extraLooks[1].area), KX_LINE(g.extraLooks[1].line)),
    KX_RANGE(KX_OBJ_STOCK_PANE4, KX_OBJ_STOCK_PANE4_SWATCH, KX_AREA(g.extraLooks[2].area),
             KX_LINE(g.extraLooks[2].line)),
    KX_ONE(KX_OBJ_TABLE_BOX, A<AreaSlot::tableCorner>, L<LineSlot::ordSuperGrid>),
    KX_ONE(KX_OBJ_UNUSED_498, L<LineSlot::tableGrid>, A<AreaSlot::floorShade0>),
    KX_ONE(KX_OBJ_Y1_MAJOR_TICK, L<LineSlot::errorBar>),
    KX_ONE(KX_OBJ_Y1_MINOR_TICK, L<LineSlot::y1MinorTick>),
    KX_ONE(KX_OBJ_Y2_MAJOR_TICK, L<LineSlot::y2MajorTick>),
    KX_ONE(KX_OBJ_Y2_MINOR_TICK, L<LineSlot::y2MinorTick>),
    KX_ONE(KX_OBJ_Y3_MAJOR_TICK, L<LineSlot::y3MajorTick>),
    KX_ONE(KX_OBJ_Y3_MINOR_TICK, L<LineSlot::y3MinorTick>),
    KX_ONE(KX_OBJ_Y4_MAJOR_TICK, L<LineSlot::y4MajorTick>),
    KX_ONE(KX_OBJ_Y4_MINOR_TICK, L<LineSlot::y4MinorTick>),
    {KX_OBJ_AXIS3D_Z_LABEL_LOOK, KX_OBJ_AXIS3D_Z_LABEL, {W<1>, k3D}, Road::steps, Rule::wallFontSize, 1},
    {KX_OBJ_AXIS3D_Z_TITLE_LOOK, KX_OBJ_AXIS3D_Z_TITLE, {W<5>}, Road::steps, Rule::wallFontSize, 5},
    KX_ONE(KX_OBJ_DATA3D_LABEL, T<&TextFonts::fntDataText>, kBar2D),
    {KX_OBJ_SCATTER3D_MARKER, KX_OBJ_SCATTER3D_MARKER, {}, Road::dataItem},
    KX_RANGE(KX_OBJ_WALL3D_FLOOR, KX_OBJ_WALL3D_FLOOR_LAST, A<AreaSlot::floor>, L<LineSlot::shadow>),
    KX_ONE(KX_OBJ_WALL3D_X_GRID, L<LineSlot::y3MinorTick>),
    KX_ONE(KX_OBJ_WALL3D_Y_GRID, L<LineSlot::y1MajorGrid>),
    KX_ONE(KX_OBJ_WALL3D_Z_GRID, L<LineSlot::y4MinorTick>),
    {KX_OBJ_RISER3D, KX_OBJ_RISER3D, {}, Road::riser3D},
    KX_RANGE(KX_OBJ_WALL3D_LEFT, KX_OBJ_WALL3D_LEFT_LAST, areaStep(&wallArea<AreaSlot::leftWall>),
             L<LineSlot::shadow>),
    {KX_OBJ_AXIS3D_Y_LEFT_LABEL_LOOK,
     KX_OBJ_AXIS3D_Y_LEFT_LABEL,
     {W<2>, k3D},
     Road::steps,
     Rule::wallFontSize,
     2},
    {KX_OBJ_AXIS3D_Y_LEFT_TITLE_LOOK, KX_OBJ_AXIS3D_Y_LEFT_TITLE, {W<6>}, Road::steps, Rule::wallFontSize, 6},
    KX_RANGE(KX_OBJ_WALL3D_BACK, KX_OBJ_WALL3D_BACK_LAST, areaStep(&wallArea<AreaSlot::backWall>),
             L<LineSlot::shadow>),
    {KX_OBJ_RISER3D_FACE, KX_OBJ_RISER3D_FACE_LAST, {}, Road::riser3D},
    KX_ONE(KX_OBJ_RISER3D_X_GRID, L<LineSlot::y2MajorTick>),
    KX_ONE(KX_OBJ_RISER3D_Y_GRID, L<LineSlot::y2MinorTick>),
    KX_ONE(KX_OBJ_RISER3D_Z_GRID, L<LineSlot::y3MajorTick>),
    {KX_OBJ_AXIS3D_X_LABEL_LOOK, KX_OBJ_AXIS3D_X_LABEL, {W<0>, k3D}, Road::steps, Rule::wallFontSize, 0},
    {KX_OBJ_AXIS3D_X_TITLE_LOOK, KX_OBJ_AXIS3D_X_TITLE, {W<4>}, Road::steps, Rule::wallFontSize, 4},
    {KX_OBJ_AXIS3D_Y_RIGHT_LABEL_LOOK,
     KX_OBJ_AXIS3D_Y_RIGHT_LABEL,
     {W<3>, k3D},
     Road::steps,
     Rule::wallFontSize,
     3},
    {KX_OBJ_AXIS3D_Y_RIGHT_TITLE_LOOK,
     KX_OBJ_AXIS3D_Y_RIGHT_TITLE,
     {W<7>},
     Road::steps,
     Rule::wallFontSize,
     7},
    KX_ONE(KX_OBJ_AXIS3D_Y_RIGHT_TITLE_BOX, A<AreaSlot::funnelInside>, L<LineSlot::y4Axis>),
    KX_ONE(KX_OBJ_SCATTER3D_LINE, L<LineSlot::feeler>),
    KX_ONE(KX_OBJ_SCATTER3D_DROP_LEFT, L<LineSlot::ordSuperGrid>),
    KX_ONE(KX_OBJ_SCATTER3D_DROP_FLOOR, L<LineSlot::y2Divider>),
    KX_ONE(KX_OBJ_SCATTER3D_DROP_BACK, L<LineSlot::y3Divider>),
    {KX_OBJ_RISER3D_ROUND, KX_OBJ_RISER3D_ROUND, {}, Road::riser3D},
    KX_ONE(KX_OBJ_FUNNEL_INSIDE, A<AreaSlot::funnelInside>, L<LineSlot::y4Axis>),
    {KX_OBJ_ANNOTATION_ARC, KX_OBJ_ANNOTATION_DOUBLE_BOX, {}, Road::annotation},
    {KX_OBJ_ANNOTATION_DOUBLE_BOX_FRAME, KX_OBJ_ANNOTATION_DOUBLE_BOX_FRAME, {}, Road::annotationSecond},
    {KX_OBJ_ANNOTATION_ELLIPSE, KX_OBJ_ANNOTATION_FREEHAND, {}, Road::annotation},
    {KX_OBJ_ANNOTATION_LINE, KX_OBJ_ANNOTATION_BOX_TEXT, {}, Road::annotation},
    {KX_OBJ_ANNOTATION_BULLET, KX_OBJ_ANNOTATION_BULLET, {}, Road::annotationSecond},
    {KX_OBJ_ANNOTATION_BULLET_TEXT, KX_OBJ_ANNOTATION_TEXT, {}, Road::annotation},
    {KX_OBJ_ANNOTATION_TEXT_BOX, KX_OBJ_ANNOTATION_TEXT_BOX, {}, Road::annotationBox},
    {KX_OBJ_ANNOTATION_BULLET_LIST, KX_OBJ_ANNOTATION_3D_BOX, {}, Road::annotation},
    {KX_OBJ_ANNOTATION_3D_BOX_SIDE, KX_OBJ_ANNOTATION_3D_BOX_SIDE, {}, Road::annotationSecond},
    {KX_OBJ_ANNOTATION_WEDGE, KX_OBJ_ANNOTATION_WEDGE, {}, Road::annotation},
    KX_RANGE(KX_OBJ_Y1_QUALITY_ZONE3, KX_OBJ_X_QUALITY_ZONE4,
             areaStep(&qualityZone<KX_OBJ_Y1_QUALITY_ZONE3, 3>),
             lineStep(&qualityOutline<KX_OBJ_Y1_QUALITY_ZONE3>)),
    KX_RANGE(KX_OBJ_Y1_QUALITY_BAND0, KX_OBJ_X_QUALITY_BAND4, areaStep(&qualityBand<KX_OBJ_Y1_QUALITY_BAND0>),
             lineStep(&qualityOutline<KX_OBJ_Y1_QUALITY_BAND0>)),
    KX_ONE(KX_OBJ_Y2_DIVIDER, L<LineSlot::y2Divider>),
    KX_ONE(KX_OBJ_Y3_DIVIDER, L<LineSlot::y3Divider>),
    KX_ONE(KX_OBJ_Y4_DIVIDER, L<LineSlot::y4Divider>),
    KX_RANGE(KX_OBJ_SPLIT_MARKER, KX_OBJ_MORE_DATA_HINT, KX_AREA(g.qualityInfo.arOutline),
             KX_LINE(g.qualityInfo.markerLine)),
    {KX_OBJ_PARETO_CUMULATIVE, KX_OBJ_PARETO_CUMULATIVE, {}, Road::dataItem},
    KX_ONE(KX_OBJ_LEGEND_EXTRA_ITEM, KX_AREA(g.qualityInfo.arOutline), KX_LINE(g.qualityInfo.markerLine)),
    KX_ONE(KX_OBJ_GAUGE_BEZEL, KX_AREA(g.gauge.bezelArea), KX_LINE(g.gauge.faceLine), kBar2D),
    KX_ONE(KX_OBJ_GAUGE_HUB, KX_AREA(g.gauge.hubArea)),
    KX_ONE(KX_OBJ_USER_AREA, areaStep(&userArea), lineStep(&userAreaLine), kBar2D),
    KX_ONE(KX_OBJ_GAUGE_HUB_LINE, KX_LINE(g.gauge.hubLine)),
    KX_ONE(KX_OBJ_GAUGE_BAND_LINE, lineStep(&gaugeBandLine)),
};

// Checks that each row starts after the end of the one before and does not end before it starts.
// After a row for 10 to 14, a row that starts at 14 fails and one that starts at 15 passes.
constexpr bool sortedById(std::span<const ObjectSteps> rows) {
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i].first <= rows[i - 1].last || rows[i].last < rows[i].first) return false;
  return true;
}

// stepsOf searches by halves and would miss rows that are out of order. A new row in the wrong
// place therefore stops the build instead of hiding objects at run time.
static_assert(sortedById(kObjects));

// Finds the first row that starts after the object; only the row before it can hold the object.
// With rows 10 to 14 and 20 to 20, object 12 and object 17 both lead to the first row, but 17 lies
// past its end and gets null.
const ObjectSteps* stepsOf(int object) {
  const auto row = std::upper_bound(std::begin(kObjects), std::end(kObjects), object,
                                    [](int id, const ObjectSteps& r) { return id < r.first; });
  // The object is smaller than the first id of the table, so there is no row before this one to
  // look at.
  if (row == std::begin(kObjects)) return nullptr;
  const ObjectSteps& candidate = *(row - 1);
  return object <= candidate.last ? &candidate : nullptr;
}

// ---- Running the steps ----

int16_t areaCall(Call& call, AreaInst* area) {
  // The look may be null here. The handler first puts the element's highlight in its place, and
  // answers kNotHandled only if there is none either, so the finders can return null freely.
  Target& t = call.target;
  return call.set ? SetAreaAttribute(&call.graph, area, call.code, call.value, t.series, t.group, t.object)
                  : GetAreaAttribute(&call.graph, area, call.code, call.value, t.series, t.group, t.object);
}
int16_t lineCall(Call& call, LineInst* line) {
  Target& t = call.target;
  return call.set ? SetLineAttribute(&call.graph, line, call.code, call.value, t.series, t.group, t.object)
                  : GetLineAttribute(&call.graph, line, call.code, call.value, t.series, t.group, t.object);
}
int16_t fontCall(Call& call, FontInst* font) {
  // One font step covers more than the font's codes: the handler tries the font's background and
  // border next. That is why the rows for texts need no area or line step for the frame.
  Target& t = call.target;
  return call.set ? SetFontAttribute(&call.graph, font, call.code, call.value, t.series, t.group, t.object)
                  : GetFontAttribute(&call.graph, font, call.code, call.value, t.series, t.group, t.object);
}

// Turns one step into one call. The finder runs only now, so the slots of later steps are neither
// searched nor filled when an earlier step has already answered.
int16_t runStep(Call& call, const Step& step) {
  Target& t = call.target;
  Graph* g = &call.graph;
  switch (step.kind) {
    case StepKind::none: return kNotHandled;
    case StepKind::area: return areaCall(call, step.area(call));
    case StepKind::line: return lineCall(call, step.line(call));
    case StepKind::font: return fontCall(call, step.font(call));
    case StepKind::bar2D: {
      // The bar functions take the group unsigned and the code as a signed 16-bit number, so both
      // are converted here. The pie and 3D functions have their own parameter types and need other
      // casts.
      const uint16_t group = static_cast<uint16_t>(t.group);
      const int16_t code = static_cast<int16_t>(call.code);
      return static_cast<int16_t>(call.set ? SetBarAttr(g, t.series, group, t.object, code, call.value)
                                           : GetBarAttr(g, t.series, group, t.object, code, call.value));
    }
    case StepKind::pie: {
      const int16_t code = static_cast<int16_t>(call.code);
      return call.set ? SetPieAttr(g, t.series, t.group, code, call.value)
                      : GetPieAttr(g, t.series, t.group, code, call.value);
    }
    case StepKind::threeD: {
      const auto object = static_cast<int16_t>(t.object);
      return call.set ? Set3DAttr(g, t.series, t.group, object, call.code, call.value)
                      : Get3DAttr(g, t.series, t.group, object, call.code, call.value);
    }
  }
  return kNotHandled;
}

// Takes the fixed array of a row as well as the shorter lists of the items and risers. A refusal
// ends the search just as a success does; only kNotHandled, which is 0, lets the next step try.
template <class Steps>
int16_t runSteps(Call& call, const Steps& steps) {
  for (const Step& step : steps)
    if (const int16_t answer = runStep(call, step)) return answer;
  return kNotHandled;
}

int16_t annotationRoad(Call& call, Road road) {
  // The series carries the annotation's id. A negative one is turned away before the cast, which
  // would make it a large id.
  if (call.target.series < 0) return kNotHandled;
  anode* node = ID2AnodeHdl(&call.graph, static_cast<uint16_t>(call.target.series));
  if (!node) return kNotHandled;
  int16_t answer = kNotHandled;
  // A text box is drawn as a label in its font's frame. A balloon, a double-framed or a 3D box made of one
  // draws its own area and line: a text box keeps what is set on its frame there too, so that the colours
  // stay when it becomes one of those, and on those the text box's object reaches their own looks.
  // A double box's outer frame, a 3D box's sides and a list's bullets are drawn with the second looks of a
  // text kind: a colour set on them goes there, not to the inner frame or face.
  if (road == Road::annotationSecond && (node->text.pArea2 || node->text.pLine2)) {
    if (node->text.pArea2) answer = areaCall(call, node->text.pArea2.get());
    if (!answer && node->text.pLine2) answer = lineCall(call, node->text.pLine2.get());
  } else if (road == Road::annotationBox && node->nodeType == KX_NODE_TEXT_BOX) {
    // A text box without a font has no frame to ask. The answer then stays kNotHandled, and the
    // annotation's own attributes are tried at the end.
    if (FontInst* font = node->pFont.get()) {
      answer = areaCall(call, &font->background);
      // Repeats the set on the area that the annotation itself owns. The answer of this second
      // call is dropped, as the frame's answer is the one that counts. A get skips this and reads
      // the frame alone.
      if (answer && call.set && node->pArea) areaCall(call, node->pArea.get());
      if (!answer) {
        answer = lineCall(call, &font->border);
        if (answer && call.set && node->pLine) lineCall(call, node->pLine.get());
      }
      // The font comes last on purpose. Its handler would also pass area and line codes to the
      // background and border, but without repeating them on the annotation's own looks.
      if (!answer) answer = fontCall(call, font);
    }
  } else {
    // The annotation's own looks, each asked only if it exists and the one before did not answer.
    // This is also the way for the second looks' objects when the annotation has no second looks,
    // and for a text box's object when the annotation is of another kind.
    if (node->pArea) answer = areaCall(call, node->pArea.get());
    if (!answer && node->pLine) answer = lineCall(call, node->pLine.get());
    if (!answer && node->pFont) answer = fontCall(call, node->pFont.get());
  }
  if (answer) return answer;
  // What no look has taken goes to the annotation itself, so codes that are not about an area,
  // line or font end up here.
  return call.set ? SetAnodeAttr(&call.graph, node, call.code, call.value)
                  : GetAnodeAttr(&call.graph, node, call.code, call.value);
}

int16_t statisticRoad(Call& call) {
  Graph& g = call.graph;
  // Other line codes, such as those for the width or pattern, still go to the statistic line
  // below; only the colour is taken from the series.
  if (g.look.trend.followSeriesColor && call.code == KX_ATTR_LINE_COLOR) {
    // The colour of the line is that of the series' fill.
    AreaInst* entry = call.target.series >= 0 ? seriesArea(g, call.target.series) : nullptr;
    // Ends the search at once. Trying the steps below would read or set the colour of the
    // statistic line itself, which does not count while it follows the series.
    if (!entry) return kNotHandled;
    // Reads or writes the series' entry directly and not through the area handlers, so no
    // highlight takes its place. A set here recolours the series along with its statistic line.
    if (call.set)
      setRgb(entry->color, readValue<RGB16>(call.value));
    else
      writeValue(call.value, rgbOf(entry->color));
    return kDone;
  }
  // The bar functions are asked before the line, whereas the rows of the table put them last. For
  // a code that both take, their answer wins.
  if (const int16_t answer = runStep(call, kBar2D)) return answer;
  return lineCall(call, statisticLine(call));
}

int16_t levelRoad(Call& call) {
  Graph& g = call.graph;
  // With a font per level, the third label object uses font 2. Without the flag, all levels read
  // and write font 0.
  const int level =
      g.levelAxis.flags & LevelAxisLook::kFontPerLevel ? call.target.object - KX_OBJ_CATEGORY_LEVEL_LABEL : 0;
  FontPtr* entry = g.levelAxis.fonts.find(level);
  // A get asks the level's font alone. It does not fall back to the X axis labels, so a level
  // without a font answers kNotHandled.
  if (!call.set) return entry ? fontCall(call, entry->get()) : kNotHandled;
  // A set on a level changes the X axis labels too.
  if (entry) fontCall(call, entry->get());
  // The answer of a set comes from the X axis labels and not from the level's font. If they do not
  // take the code or have no font, the bar functions get their turn.
  if (const int16_t answer = fontCall(call, xLabelFont(call))) return answer;
  return runStep(call, kBar2D);
}

int16_t riserRoad(Call& call) {
  // Only the area colour is special. The riser's other codes, such as those of its border, go
  // straight to the steps below.
  if (call.code == KX_ATTR_AREA_COLOR) {
    if (!call.set) return kNotHandled;
    // The record is looked up under the face's id, whichever of the riser objects the caller
    // named, so the other riser objects depend on the same highlight.
    const ElementId riser{KX_OBJ_RISER3D_FACE, call.target.series, call.target.group};
    HiLiteItem* record = findHighlight(call.graph, riser, KX_HILITE_AREA);
    if (!record || !record->pArea) return kNotHandled;
  }
  // The data item's area and border, then the 3D functions. The bar and pie functions are left
  // out.
  static constexpr Step kRiserSteps[] = {kItemSteps[0], kItemSteps[1], k3D};
  return runSteps(call, kRiserSteps);
}

// Null for the rules that have nothing to do with a title, so runObject can call it for every row
// and skip the swap when there is no box.
Box* titleBoxOf(Graph& graph, Rule rule) {
  TitleLook& titles = graph.look.titles;
  switch (rule) {
    case Rule::swapXTitle: return &titles.x.box;
    case Rule::swapY1Title: return &titles.y1.box;
    case Rule::swapY2Title: return &titles.y2.box;
    case Rule::swapY3Title: return &titles.y3.box;
    case Rule::swapY4Title: return &titles.y4.box;
    default: return nullptr;
  }
}

// Finds the row, does what must come before a set, takes the row's road and then applies the rules
// that follow a set. The id is made signed first because the table keeps its ids signed.
int16_t runObject(Call& call) {
  const ObjectSteps* row = stepsOf(static_cast<int16_t>(call.target.object));
  if (!row) return kNotHandled;
  Graph& g = call.graph;
  if (call.set) {
    // Must stay ahead of the switch. CheckSwapBox compares the new orientation with the one still
    // in the font; once the font is set the two would be equal and the box would keep its old
    // shape. Rows with a swap rule need a font step in first place, as its finder is called here.
    if (Box* box = titleBoxOf(g, row->rule))
      CheckSwapBox(call.code, static_cast<const int16_t*>(call.value), row->steps[0].font(call), box);
  }
  int16_t answer = kNotHandled;
  switch (row->road) {
    case Road::steps: answer = runSteps(call, row->steps); break;
    case Road::dataItem:
      // This happens on a get as well, so even reading a data item's look changes the graph.
      g.look.nHighlightCursor = 0;
      answer = runSteps(call, kItemSteps);
      break;
    case Road::riser3D: answer = riserRoad(call); break;
    case Road::statistic: answer = statisticRoad(call); break;
    case Road::levelLabels: answer = levelRoad(call); break;
    case Road::annotation:
    case Road::annotationBox:
    case Road::annotationSecond: answer = annotationRoad(call, row->road); break;
  }
  // The rules below belong to sets. A get leaves with the road's answer as it is.
  if (!call.set) return answer;
  if (row->rule == Rule::wallFontSize &&
      (call.code == KX_ATTR_FONT_SIZE || call.code == KX_ATTR_FONT_POINT_SIZE)) {
    // Both ways to give a size, plain and in points, clear the word. Other font codes leave it
    // alone.
    g.look.aWallLabel[row->wallRecord].stored[0] = 0;
  }
  // The row has only a line step, so area codes come back unanswered. They are reported as done
  // although nothing was stored, and callers that set a whole look on such an object see no
  // failure. An answer from the line step is kept.
  if (row->rule == Rule::qualityInfo && !answer && call.code >= KX_ATTR_AREA_PATTERN_BACKGROUND &&
      call.code <= KX_ATTR_AREA_EFFECT_BLOCK)
    answer = kDone;
  return answer;
}

// The common body of the two exported functions. Null values are turned away here even for the
// area effect, so clearing an effect with null works through SetAreaAttribute but not through an
// object id.
int16_t objectAttr(GraphPtr graph, uint16_t object, int16_t series, int16_t group, uint16_t code, void* value,
                   bool set) {
  if (!graph || !value) return kNotHandled;
  Call call{*graph, {series, group, object}, code, value, set};
  // A set may have to allocate a look for an empty slot. Running out of memory is turned into
  // kRefused here, so that this exception does not leave the exported functions. What earlier
  // steps have changed by then is not taken back.
  try {
    // The looks that stand as defaults for annotations have no row in the table, as they belong to
    // no single annotation. They are asked in the usual order of area, line and font.
    if (static_cast<int16_t>(object) == KX_OBJ_ANNOTATION_DEFAULTS) {
      AnodeMasterRec& master = graph->anodeMaster;
      if (const int16_t answer = areaCall(call, &master.defaultArea)) return answer;
      if (const int16_t answer = lineCall(call, &master.defaultLine)) return answer;
      return fontCall(call, &master.defaultFont);
    }
    return runObject(call);
  } catch (const std::bad_alloc&) {
    return kRefused;
  }
}

}  // namespace
}  // namespace kx

using namespace kx;

// For a get, value must point to storage of the type that belongs to the code, since the answer is
// written there.
int16_t GetObjectAttr(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group, uint16_t code,
                      void* value) {
  return objectAttr(graph, objectId, series, group, code, value, false);
}

// A set writes the element's highlight instead of its look when a record holds one, because the
// map goes through the same handlers as direct calls. Value is read according to the code and must
// have its type.
int16_t SetObjectAttr(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group, uint16_t code,
                      void* value) {
  return objectAttr(graph, objectId, series, group, code, value, true);
}
