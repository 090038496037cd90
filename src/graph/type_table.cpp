/*
 * Holds the constant table of graph types and answers questions about them by number or by name. A
 * type's number is its row in the table, and the rows are sorted by name, so a name is turned into
 * a number by binary search and a number into a row by a bounds check. The exported predicates
 * then either test the row's trait bits or compare the number with a single constant. Nothing here
 * changes at run time, so the functions can be called in any order.
 */
#include "graph/type_table.h"

#include <algorithm>

#include "runtime/text.h"

namespace kx {
namespace {

using namespace trait;
using enum ValueAxis;

// The last field tells a value that each item must have from one that may be missing.
constexpr ValueEntry always(uint8_t kind, ValueAxis axis) { return {kind, axis, true}; }
constexpr ValueEntry optional(uint8_t kind, ValueAxis axis) { return {kind, axis, false}; }

constexpr ValueEntry kValue = always(KX_VALUE_PLAIN, y);
constexpr ValueEntry kX = always(KX_VALUE_X, x);
constexpr ValueEntry kY = always(KX_VALUE_Y, y);
constexpr ValueEntry kZ = always(KX_VALUE_Z, z);
// Text belongs to no value axis, hence `none`.
constexpr ValueEntry kText = optional(KX_VALUE_TEXT, none);
constexpr ValueEntry kErrorLow = optional(KX_VALUE_ERROR_LOW, y);
constexpr ValueEntry kErrorHigh = optional(KX_VALUE_ERROR_HIGH, y);

// Each distinct list of entries becomes one constant array with static storage, its length taken
// from the list. Since entries are template arguments, ValueEntry must remain a structural type,
// with public members only.
template <ValueEntry... entries>
constexpr ValueEntry kItem[] = {entries...};

// The leading numbers run from 0 to 15, each used once; a new layout needs a number of its own.
constexpr DataLayoutDescriptor kOneValue{0, kItem<kValue>};
constexpr DataLayoutDescriptor kPolarPoint{1, kItem<kX, kY>};
constexpr DataLayoutDescriptor kRiserValues{
    2, kItem<kValue, kText, kErrorLow, kErrorHigh, optional(KX_VALUE_MEDIAN, y)>};
constexpr DataLayoutDescriptor kLabelledValue{3, kItem<kValue, kText>};
// Only high and low are required. The pane values are measured on Y2, Y3 and Y4, not on the first
// axis.
constexpr DataLayoutDescriptor kStockValues{
    4, kItem<always(KX_VALUE_HIGH, y), always(KX_VALUE_LOW, y), optional(KX_VALUE_OPEN, y),
             optional(KX_VALUE_CLOSE, y), optional(KX_VALUE_PANE2, y2), optional(KX_VALUE_PANE3, y3),
             optional(KX_VALUE_PANE4, y4)>};
constexpr DataLayoutDescriptor kXYPoint{5, kItem<kX, kY, kText, kErrorLow, kErrorHigh>};
// The order is Z, X, Y, whereas kBubblePoint has X, Y, Z, so the two layouts cannot be exchanged.
constexpr DataLayoutDescriptor kXYZPoint{6, kItem<kZ, kX, kY, kText>};
constexpr DataLayoutDescriptor kHinges{
    7, kItem<always(0, y), always(1, y), always(2, y), always(3, y), always(4, y)>};
constexpr DataLayoutDescriptor kContourValue{8, kItem<kX>};
// Both required values have the same kind, so only their position tells them apart.
constexpr DataLayoutDescriptor kGanttTask{9, kItem<kValue, kValue, kText>};
constexpr DataLayoutDescriptor kBubblePoint{10, kItem<kX, kY, kZ, kText>};
constexpr DataLayoutDescriptor kResourceReturn{
    11, kItem<kX, kY, optional(KX_VALUE_X_LOW, x), optional(KX_VALUE_X_HIGH, x)>};
constexpr DataLayoutDescriptor kProductPosition{12, kItem<kX, kY, kZ, always(KX_VALUE_FOURTH, none), kText>};
// The error values are required here, while kRiserValues and kXYPoint make them optional.
constexpr DataLayoutDescriptor kTimeSeries{
    13,
    kItem<kY, always(KX_VALUE_SECOND_Y, y), always(KX_VALUE_ERROR_LOW, y), always(KX_VALUE_ERROR_HIGH, y)>};
constexpr DataLayoutDescriptor kCentroid{14, kItem<kX, always(KX_VALUE_X_LOW, x), always(KX_VALUE_X_HIGH, x),
                                                   kY, always(KX_VALUE_LOW, y), always(KX_VALUE_HIGH, y)>};
constexpr DataLayoutDescriptor kYZPoint{15, kItem<kY, kZ>};

// Each set builds on an earlier one: kAreas carries the flat, axes, riser and two-group bits.
// kLines comes by way of kPoints, so it has the point bit and not KX_INFO_RISERS.
constexpr uint32_t kFlat = KX_INFO_FLAT;
constexpr uint32_t kOnAxes = kFlat | KX_INFO_AXES;
constexpr uint32_t kRisers = kOnAxes | KX_INFO_RISERS;
constexpr uint32_t kAreas = kRisers | KX_INFO_NEEDS_TWO_GROUPS;
constexpr uint32_t kPoints = kOnAxes | KX_INFO_POINTS;
constexpr uint32_t kLines = kPoints | KX_INFO_RISER_OVERRIDE;

// A row gives the name, info flags, data layout, traits and the type that is its counterpart in
// the other direction, as Area and HArea name each other. Order is by character code, so '.'
// precedes '_' and "XYZ.3D2_CONTOUR" comes before "XYZ_FUNNEL". Inserting a row shifts the number
// of each later type, and the KX_TYPE constants must follow; the assertions below do not compare
// them with the rows.
constexpr GraphTypeInfo kTypes[] = {
    {"3D.Bars", 0, kOneValue, kColumn3D},
    {"3D.ColArea", 0, kOneValue},
    {"3D.ColLine", 0, kOneValue},
    {"3D.ColStep", 0, kOneValue},
    {"3D.Cube", 0, kOneValue, kColumn3D},
    {"3D.CutCorner", 0, kOneValue, kColumn3D},
    {"3D.Diamond", 0, kOneValue, kColumn3D},
    {"3D.Honeycomb", 0, kOneValue},
    {"3D.Model", 0, kOneValue},
    {"3D.Octagon", 0, kOneValue, kColumn3D},
    {"3D.Pyramid", 0, kOneValue, kColumn3D},
    {"3D.RowArea", 0, kOneValue},
    {"3D.RowLine", 0, kOneValue},
    {"3D.RowStep", 0, kOneValue},
    {"3D.Scatter", 0, kXYZPoint},
    {"3D.Square", 0, kOneValue, kColumn3D},
    {"3D.Surface", 0, kOneValue},
    {"Area", kAreas, kRiserValues, kArea | kAreaBarLine | kDepthLook, KX_TYPE_H_AREA},
    {"Bars", kRisers, kRiserValues, kBar | kAreaBarLine | kDepthLook, KX_TYPE_H_BARS},
    {"BoxPlot", kFlat, kLabelledValue, 0, KX_TYPE_H_BOX_PLOT},
    {"BoxPlotTC", kFlat, kLabelledValue},
    {"Bubble", kOnAxes, kBubblePoint, kBubble, KX_TYPE_H_BUBBLE},
    {"ContourPlot", 0, kContourValue, kContour, KX_TYPE_H_CONTOUR},
    {"Gantt", kOnAxes, kGanttTask},
    {"HArea", kAreas, kRiserValues, kArea | kAreaBarLine | kDepthLook | kHorizontal, KX_TYPE_AREA},
    {"HBars", kRisers, kRiserValues, kBar | kAreaBarLine | kDepthLook | kHorizontal, KX_TYPE_BARS},
    {"HBoxPlot", kFlat, kLabelledValue, kHorizontal, KX_TYPE_BOX_PLOT},
    {"HBoxPlotTC", kFlat, kLabelledValue},
    {"HBubble", kOnAxes, kBubblePoint, kBubble | kHorizontal, KX_TYPE_BUBBLE},
    {"HContourPlot", 0, kContourValue, kHorizontal, KX_TYPE_CONTOUR},
    {"HHistogram", kOnAxes, kOneValue, kHistogram | kDepthLook | kHorizontal, KX_TYPE_HISTOGRAM},
    {"HLines", kLines, kRiserValues, kLine | kAreaBarLine | kDepthLook | kHorizontal, KX_TYPE_LINES},
    {"HScatter", kPoints, kXYPoint, kScatter | kHorizontal, KX_TYPE_SCATTER},
    {"Hinge", 0, kHinges},
    {"Histogram", kOnAxes, kOneValue, kHistogram | kDepthLook, KX_TYPE_H_HISTOGRAM},
    {"Lines", kLines, kRiserValues, kLine | kAreaBarLine | kDepthLook, KX_TYPE_H_LINES},
    {"MultPie", kFlat, kOneValue, kPie},
    {"OHLClose", kOnAxes, kStockValues, kStock},
    {"Pie", kFlat, kOneValue, kPie},
    {"PieBar", kOnAxes, kOneValue, kPie},
    {"Polar", kPoints, kPolarPoint, kScatter},
    {"Radar", kPoints, kOneValue, kLine | kRadar},
    {"Scatter", kPoints, kXYPoint, kScatter, KX_TYPE_H_SCATTER},
    {"SpecMapCell", kFlat, kLabelledValue},
    {"Table", kFlat, kOneValue},
    {"Text", 0, kOneValue},
    {"URadarArea", kOnAxes, kOneValue, kArea | kRadar},
    {"VJapaneseStock", kOnAxes, kStockValues, kStock},
    {"VStemLeaf", kOnAxes, kXYPoint},
    {"WMultiBar", kRisers, kRiserValues},
    {"WWaterFall", kRisers, kRiserValues, kWaterfall | kDepthLook, KX_TYPE_H_WATERFALL},
    {"WWaterFall_Horz", kRisers, kRiserValues, kWaterfall | kDepthLook | kHorizontal, KX_TYPE_WATERFALL},
    {"X3D.FacetedFloat", 0, kOneValue},
    {"X3D.FacetedRiser", 0, kOneValue},
    {"XBI1_BalanceScor", kOnAxes, kOneValue, kHorizontal},
    {"XBI1_ProductPosi", kOnAxes, kProductPosition},
    {"XBI1_ResourceRet", kOnAxes, kResourceReturn},
    {"XBI1_TimeSeries", kOnAxes, kTimeSeries},
    {"XBI1_YYYY", kOnAxes, kOneValue},
    {"XBI2_CENTROID", kOnAxes, kCentroid},
    {"XRadarAreaStack", kOnAxes, kOneValue, kArea | kRadar},
    {"XY.3D.ColLine", 0, kXYPoint},
    {"XY.3D.RowLine", 0, kYZPoint},
    {"XYZ.3D.Surface", 0, kXYZPoint},
    {"XYZ.3D2_CONTOUR", 0, kOneValue, kContour},
    {"XYZ_FUNNEL", kFlat, kOneValue},
    {"XYZ_GAUGE", kOnAxes, kOneValue, kGauge, KX_TYPE_H_GAUGE},
    {"XZA_HPareto", kRisers, kRiserValues, kPareto | kDepthLook | kHorizontal, KX_TYPE_PARETO},
    {"XZA_Pareto", kRisers, kRiserValues, kPareto | kDepthLook, KX_TYPE_H_PARETO},
    {"XZBA_HGAUGE", kOnAxes, kOneValue, kGauge | kHorizontal, KX_TYPE_GAUGE},
    {"ZZ_H_LIPSTICK_H", kLines, kOneValue, kLipstick | kHorizontal},
    {"ZZ_H_LIPSTICK_V", kLines, kOneValue, kLipstick},
    {"ZZ_H_OLBARS_H", kLines, kOneValue, kOverlappingBars | kHorizontal},
    {"ZZ_H_OLBARS_V", kLines, kOneValue, kOverlappingBars},
};
// findGraphType trusts KX_TYPE_COUNT as its bound: with fewer rows it would read past the end,
// with more it would hide the last ones.
static_assert(std::size(kTypes) == KX_TYPE_COUNT);
// The binary search needs this order. Equal neighbours would pass, and the search would then find
// only the first.
static_assert(std::ranges::is_sorted(kTypes, {}, &GraphTypeInfo::name));

}  // namespace

// The int parameter takes signed and unsigned 16-bit numbers alike, so negative and too large ones
// both give null.
const GraphTypeInfo* findGraphType(int index) {
  return index >= 0 && index < KX_TYPE_COUNT ? &kTypes[index] : nullptr;
}

// The table's order is case-sensitive, so a binary search cannot find "bars"; the scan does, and
// returns the first match. Trying the exact name first saves the scan in the usual case. This
// relies on KX_TYPE_UNKNOWN lying outside the table, so that a miss becomes null.
const GraphTypeInfo* findGraphTypeIgnoringCase(std::string_view name) {
  if (const GraphTypeInfo* exact = findGraphType(graphTypeIndexOf(name))) return exact;
  for (const GraphTypeInfo& type : kTypes) {
    if (equalsIgnoringCase(type.name, name)) return &type;
  }
  return nullptr;
}

uint16_t graphTypeIndexOf(std::string_view name) {
  // Finds the first name not less than the one sought, which need not be equal: "Bars" gives row
  // 18, but "Bar" lands on the same row and is rejected by the comparison below.
  const GraphTypeInfo* found = std::ranges::lower_bound(kTypes, name, {}, &GraphTypeInfo::name);
  // The end must be tested first, as a name after the last row leaves nothing to dereference.
  if (found == std::end(kTypes) || found->name != name) return KX_TYPE_UNKNOWN;
  return static_cast<uint16_t>(found - kTypes);
}

// One matching bit is enough when several are passed. The result is a bool, so the exported
// predicates return exactly 0 or 1, and an unknown number gives 0.
bool typeHasAnyTrait(int index, uint32_t traits) {
  const GraphTypeInfo* type = findGraphType(index);
  return type && (type->traits & traits);
}

}  // namespace kx

using namespace kx;
using namespace kx::trait;

// Case matters here, unlike in findGraphTypeIgnoringCase: "bars" gives KX_TYPE_UNKNOWN.
uint16_t GetGraphTypeIndexFromName(const char* name) {
  if (!name) return KX_TYPE_UNKNOWN;
  // The name may be a graph's own field, which has no terminator after 16 characters.
  return graphTypeIndexOf(fieldText({name, KX_TYPE_NAME_LENGTH}));
}

// The pointer leads to a string literal, so it stays valid and is not the caller's to free. The
// fallback text is no table name; passed to GetGraphTypeIndexFromName it gives KX_TYPE_UNKNOWN.
const char* GetGraphTypeNameFromIndex(int16_t index) {
  const GraphTypeInfo* type = findGraphType(index);
  return type ? type->name.data() : "UnknownGraphType";
}

// The traits decide, not the drawing's shape: URadarArea and XRadarAreaStack count as area graphs
// as well as radar charts.
uint16_t Is2DAreaGraph(uint16_t type) { return typeHasAnyTrait(type, kArea); }
uint16_t Is2DBarGraph(uint16_t type) { return typeHasAnyTrait(type, kBar); }
uint16_t Is2DBubbleGraph(uint16_t type) { return typeHasAnyTrait(type, kBubble); }
uint16_t Is2DHistogram(uint16_t type) { return typeHasAnyTrait(type, kHistogram); }
// Radar counts too, so code meant for lines on straight axes must also ask IsRadarChart.
uint16_t Is2DLineGraph(uint16_t type) { return typeHasAnyTrait(type, kLine); }
uint16_t Is2DPareto(uint16_t type) { return typeHasAnyTrait(type, kPareto); }
// Covers MultPie and PieBar besides Pie.
uint16_t Is2DPie(uint16_t type) { return typeHasAnyTrait(type, kPie); }
// Polar carries this trait as well; IsPolarChart tells it apart.
uint16_t Is2DScatterGraph(uint16_t type) { return typeHasAnyTrait(type, kScatter); }
uint16_t Is2DStockGraph(uint16_t type) { return typeHasAnyTrait(type, kStock); }
uint16_t Is2DWaterfall(uint16_t type) { return typeHasAnyTrait(type, kWaterfall); }
uint16_t IsGaugeChart(uint16_t type) { return typeHasAnyTrait(type, kGauge); }
uint16_t IsGraphContour(uint16_t type) { return typeHasAnyTrait(type, kContour); }
uint16_t IsRadarChart(uint16_t type) { return typeHasAnyTrait(type, kRadar); }

// From here on each test matches a single type by its number, without a table lookup, so a number
// outside the table needs no special care.
uint16_t Is3DScatterGraph(uint16_t type) { return type == KX_TYPE_3D_SCATTER; }
uint16_t IsGraphBalanceScoreCard(uint16_t type) { return type == KX_TYPE_BALANCED_SCORECARD; }
uint16_t IsGraphCentroid(uint16_t type) { return type == KX_TYPE_CENTROID; }
uint16_t IsGraphFunnelChart(uint16_t type) { return type == KX_TYPE_FUNNEL; }
uint16_t IsGraphProductPositionAnalysis(uint16_t type) { return type == KX_TYPE_PRODUCT_POSITION; }
uint16_t IsGraphResourceReturn(uint16_t type) { return type == KX_TYPE_RESOURCE_RETURN; }
uint16_t IsGraphSpecMap(uint16_t type) { return type == KX_TYPE_SPECTRAL_MAP; }
uint16_t IsGraphTimeSeries(uint16_t type) { return type == KX_TYPE_TIME_SERIES; }
uint16_t IsPolarChart(uint16_t type) { return type == KX_TYPE_POLAR; }
