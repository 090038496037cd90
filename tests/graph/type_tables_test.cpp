// The type, preset and catalogue tables, row by row, against the published lists.
#include <gmock/gmock.h>

#include <string_view>

#include "graph/graph.h"
#include "graph/type_table.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

// One expected row of the type table. It holds no index, because a row's position in kTypeRows is
// the type index under test.
struct TypeRow {
  const char* name;
  // Compared as a whole word with what AccGraphInfoBits writes, so one extra or missing bit fails
  // the row.
  uint32_t infoBits;
  // Expected layout.id of the entry findGraphType returns for this index. Several types can share
  // one value: Area, Bars and Lines all have 2.
  uint16_t dataFamily;
};

// Rows stand in byte order of their names, capitals before small letters, which is why HScatter
// (32) precedes Hinge (33). Position is meaning here: Area is 17, Bars 18, and the last row is 73.
// The index lists in the tests below count on these positions, so a row added in the middle shifts
// the numbers after it in every one of them.
constexpr TypeRow kTypeRows[] = {
    {"3D.Bars", 0x000, 0},
    {"3D.ColArea", 0x000, 0},
    {"3D.ColLine", 0x000, 0},
    {"3D.ColStep", 0x000, 0},
    {"3D.Cube", 0x000, 0},
    {"3D.CutCorner", 0x000, 0},
    {"3D.Diamond", 0x000, 0},
    {"3D.Honeycomb", 0x000, 0},
    {"3D.Model", 0x000, 0},
    {"3D.Octagon", 0x000, 0},
    {"3D.Pyramid", 0x000, 0},
    {"3D.RowArea", 0x000, 0},
    {"3D.RowLine", 0x000, 0},
    {"3D.RowStep", 0x000, 0},
    {"3D.Scatter", 0x000, 6},
    {"3D.Square", 0x000, 0},
    {"3D.Surface", 0x000, 0},
    {"Area", 0x11F, 2},
    {"Bars", 0x01F, 2},
    {"BoxPlot", 0x003, 3},
    {"BoxPlotTC", 0x003, 3},
    {"Bubble", 0x00F, 10},
    {"ContourPlot", 0x000, 8},
    {"Gantt", 0x00F, 9},
    {"HArea", 0x11F, 2},
    {"HBars", 0x01F, 2},
    {"HBoxPlot", 0x003, 3},
    {"HBoxPlotTC", 0x003, 3},
    {"HBubble", 0x00F, 10},
    {"HContourPlot", 0x000, 8},
    {"HHistogram", 0x00F, 0},
    {"HLines", 0x06F, 2},
    {"HScatter", 0x02F, 5},
    {"Hinge", 0x000, 7},
    {"Histogram", 0x00F, 0},
    {"Lines", 0x06F, 2},
    {"MultPie", 0x003, 0},
    {"OHLClose", 0x00F, 4},
    {"Pie", 0x003, 0},
    {"PieBar", 0x00F, 0},
    {"Polar", 0x02F, 1},
    {"Radar", 0x02F, 0},
    {"Scatter", 0x02F, 5},
    {"SpecMapCell", 0x003, 3},
    {"Table", 0x003, 0},
    {"Text", 0x000, 0},
    {"URadarArea", 0x00F, 0},
    {"VJapaneseStock", 0x00F, 4},
    {"VStemLeaf", 0x00F, 5},
    {"WMultiBar", 0x01F, 2},
    {"WWaterFall", 0x01F, 2},
    {"WWaterFall_Horz", 0x01F, 2},
    {"X3D.FacetedFloat", 0x000, 0},
    {"X3D.FacetedRiser", 0x000, 0},
    {"XBI1_BalanceScor", 0x00F, 0},
    {"XBI1_ProductPosi", 0x00F, 12},
    {"XBI1_ResourceRet", 0x00F, 11},
    {"XBI1_TimeSeries", 0x00F, 13},
    {"XBI1_YYYY", 0x00F, 0},
    {"XBI2_CENTROID", 0x00F, 14},
    {"XRadarAreaStack", 0x00F, 0},
    {"XY.3D.ColLine", 0x000, 5},
    {"XY.3D.RowLine", 0x000, 15},
    {"XYZ.3D.Surface", 0x000, 6},
    {"XYZ.3D2_CONTOUR", 0x000, 0},
    {"XYZ_FUNNEL", 0x003, 0},
    {"XYZ_GAUGE", 0x00F, 0},
    {"XZA_HPareto", 0x01F, 2},
    {"XZA_Pareto", 0x01F, 2},
    {"XZBA_HGAUGE", 0x00F, 0},
    {"ZZ_H_LIPSTICK_H", 0x06F, 0},
    {"ZZ_H_LIPSTICK_V", 0x06F, 0},
    {"ZZ_H_OLBARS_H", 0x06F, 0},
    {"ZZ_H_OLBARS_V", 0x06F, 0},
};

TEST(GraphTypeTable, EveryRowHasItsNameInfoBitsAndDataFamily) {
  // Must come first and must be an ASSERT: the loop runs to KX_TYPE_COUNT and indexes kTypeRows,
  // so a shorter table would be read past its end.
  ASSERT_EQ(std::size(kTypeRows), size_t{KX_TYPE_COUNT});
  for (int16_t index = 0; index < KX_TYPE_COUNT; ++index) {
    const TypeRow& row = kTypeRows[index];
    EXPECT_STREQ(GetGraphTypeNameFromIndex(index), row.name) << index;
    // Reset for each row, so a call that writes nothing cannot pass on the bits of the row before.
    uint32_t bits = 0;
    EXPECT_EQ(AccGraphInfoBits(static_cast<uint16_t>(index), &bits), 0) << row.name;
    EXPECT_EQ(bits, row.infoBits) << row.name;
    // Ends the test on a null entry, since the next line dereferences the same lookup.
    ASSERT_NE(findGraphType(index), nullptr);
    EXPECT_EQ(findGraphType(index)->layout.id, row.dataFamily) << row.name;
  }
}

// Which indexes answer 1, from the predicate table.
TEST(GraphTypeTable, IndexPredicates) {
  // One predicate with the full set of indexes it must accept. Sets may overlap between
  // predicates: 40 is in both the scatter and the polar row, and 46 and 60 are in both the area
  // and the radar row.
  struct Case {
    const char* predicate;
    uint16_t (*ask)(uint16_t);
    // An initializer_list only refers to its elements. They live as long as the local cases array
    // that the braces initialise, so a Case must not be kept beyond the test.
    std::initializer_list<int> yes;
  };
  const Case cases[] = {
      {"Is2DAreaGraph", Is2DAreaGraph, {17, 24, 46, 60}},
      {"Is2DBarGraph", Is2DBarGraph, {18, 25}},
      {"Is2DBubbleGraph", Is2DBubbleGraph, {21, 28}},
      {"Is2DHistogram", Is2DHistogram, {30, 34}},
      {"Is2DLineGraph", Is2DLineGraph, {31, 35, 41}},
      {"Is2DPareto", Is2DPareto, {67, 68}},
      {"Is2DPie", Is2DPie, {36, 38, 39}},
      {"Is2DScatterGraph", Is2DScatterGraph, {32, 40, 42}},
      {"Is2DStockGraph", Is2DStockGraph, {37, 47}},
      {"Is2DWaterfall", Is2DWaterfall, {50, 51}},
      {"Is3DScatterGraph", Is3DScatterGraph, {14}},
      {"IsGaugeChart", IsGaugeChart, {66, 69}},
      {"IsGraphBalanceScoreCard", IsGraphBalanceScoreCard, {54}},
      {"IsGraphCentroid", IsGraphCentroid, {59}},
      {"IsGraphContour", IsGraphContour, {22, 64}},
      {"IsGraphFunnelChart", IsGraphFunnelChart, {65}},
      {"IsGraphProductPositionAnalysis", IsGraphProductPositionAnalysis, {55}},
      {"IsGraphResourceReturn", IsGraphResourceReturn, {56}},
      {"IsGraphSpecMap", IsGraphSpecMap, {43}},
      {"IsGraphTimeSeries", IsGraphTimeSeries, {57}},
      {"IsPolarChart", IsPolarChart, {40}},
      {"IsRadarChart", IsRadarChart, {41, 46, 60}},
  };
  for (const Case& c : cases) {
    // Starts one below the table and ends one past it. The cast turns -1 into 65535, and
    // KX_TYPE_COUNT is the first index without a row; neither is in a yes list, so both must give
    // 0.
    for (int index = -1; index <= KX_TYPE_COUNT; ++index) {
      const bool expected = std::ranges::count(c.yes, index) > 0;
      // The bool is promoted to 0 or 1 for the comparison, so a predicate has to return exactly 1
      // for yes; another nonzero value fails.
      EXPECT_EQ(c.ask(static_cast<uint16_t>(index)), expected) << c.predicate << " " << index;
    }
  }
}

// Gives each test its own newly allocated graph, with helpers that bring it to the state the table
// checks need. Tests that apply presets call giveTwoSeries first, while the predicate test
// switches types through setType and pushes no data.
class GraphTypeTables : public testing::Test {
 protected:
  // Two series of pushed data, so that dual-axis presets are allowed.
  void giveTwoSeries() {
    // Both counts are set before InitSendData and CreateRisers run, and the 2 passed to
    // CreateRisers is the same number as seriesCount. Change them together.
    graph->storage.info.seriesCount = 2;
    graph->storage.info.groupCount = 3;
    // The two calls report success differently: here any value from 0 up is accepted, while
    // CreateRisers must return exactly 0. A failing ASSERT returns from this helper only, not from
    // the test that called it.
    ASSERT_GE(InitSendData(graph), 0);
    ASSERT_EQ(CreateRisers(graph, 2), 0);
  }

  // Puts the graph on one type by its table index, without going through a preset. The name is
  // looked up from the same index, so the two agree.
  void setType(int index) {
    SetGraphType(graph, static_cast<uint16_t>(index), GetGraphTypeNameFromIndex(static_cast<int16_t>(index)));
    // The engine class is written by hand to fit the type. The ranges cover exactly the rows with
    // 3D in their name: 0 to 16, 52 to 53 and 61 to 64. So 60, XRadarAreaStack, gets the 2D engine
    // and 61, XY.3D.ColLine, the 3D one. If rows move in kTypeRows, these limits must move too.
    graph->look.type.engineClass = index <= 16 || (index >= 52 && index <= 53) || (index >= 61 && index <= 64)
                                       ? KX_ENGINE_3D
                                       : KX_ENGINE_2D;
  }

  // Declared first, so it is constructed before the graph is allocated and destroyed after handle.
  // Moving it below handle would reverse that.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
};

TEST_F(GraphTypeTables, GraphPredicatesAndOrientation) {
  struct Case {
    const char* predicate;
    // These predicates take the graph, not an index, so the loop below must set each type on the
    // graph before asking.
    uint16_t (*ask)(const Graph*);
    std::initializer_list<int> yes;
  };
  const Case cases[] = {
      {"Is3DColumnChart", Is3DColumnChart, {0, 4, 5, 6, 9, 10, 15}},
      {"IsABLGraph", IsABLGraph, {17, 18, 24, 25, 31, 35}},
      {"GraphCanDoFake3D", GraphCanDoFake3D, {17, 18, 24, 25, 30, 31, 34, 35, 50, 51, 67, 68}},
      {"IsGanttChart", IsGanttChart, {23}},
      {"IsGaugeGraph", IsGaugeGraph, {66, 69}},
      {"IsLipStickGraph", IsLipStickGraph, {70, 71}},
      {"IsOverlappingBarsGraph", IsOverlappingBarsGraph, {72, 73}},
      {"IsGraphATextChart", IsGraphATextChart, {45}},
  };
  // Types expected to report horizontal; a type left out is expected to be vertical. The name
  // alone does not decide it: XBI1_BalanceScor is listed, while HBoxPlotTC is not and so must
  // answer vertical.
  const std::string_view horizontal[] = {
      "HArea",           "HBars",        "HBoxPlot", "HContourPlot", "HScatter",         "HHistogram",
      "WWaterFall_Horz", "HBubble",      "HLines",   "XZA_HPareto",  "XBI1_BalanceScor", "XZBA_HGAUGE",
      "ZZ_H_LIPSTICK_H", "ZZ_H_OLBARS_H"};
  // Types that can change orientation. They come in eleven pairs of a vertical type and its
  // horizontal counterpart, such as Area with HArea and XYZ_GAUGE with XZBA_HGAUGE. Being
  // horizontal is not enough: ZZ_H_LIPSTICK_H is in the list above but not in this one.
  const std::string_view turning[] = {
      "HArea",           "HBars",     "HBoxPlot",    "HContourPlot", "HScatter", "HHistogram",
      "WWaterFall_Horz", "HBubble",   "HLines",      "Area",         "Bars",     "BoxPlot",
      "ContourPlot",     "Scatter",   "Histogram",   "WWaterFall",   "Bubble",   "XZA_Pareto",
      "XZA_HPareto",     "XYZ_GAUGE", "XZBA_HGAUGE", "Lines"};
  for (int index = 0; index < KX_TYPE_COUNT; ++index) {
    setType(index);
    // Taken from the expected table, not read back from the graph, so the two name lists are
    // matched independently of what the graph reports.
    const std::string_view name = kTypeRows[index].name;
    for (const Case& c : cases) {
      EXPECT_EQ(c.ask(graph), std::ranges::count(c.yes, index) > 0) << c.predicate << " " << name;
    }
    EXPECT_EQ(GetGraphOrientation(graph), std::ranges::count(horizontal, name) ? KX_HORIZONTAL : KX_VERTICAL)
        << name;
    EXPECT_EQ(ChartCanChangeOrientation(graph), std::ranges::count(turning, name) > 0) << name;
  }
}

// Expected state after one preset entry is applied. As with the types, the entry number is the
// row's position within its category.
struct PresetRow {
  const char* name;
  // Checked through GetGraphSubType, IsBipolar and IsDualYAxes, in this order. Together with the
  // name they are what tells two entries of a category apart.
  uint16_t layout, bipolar, dual;
};

// Category 5 as published; the riser categories follow their rule below.
constexpr PresetRow kSpecialRows[] = {
    {"Histogram", 0, 0, 0},
    {"SpecMapCell", 0, 0, 0},
    {"Polar", 0, 0, 0},
    {"Scatter", 0, 0, 0},
    {"Scatter", 0, 0, 1},
    {"OHLClose", 0, 0, 0},
    {"OHLClose", 0, 0, 0},
    {"ContourPlot", 2, 0, 0},
    {"BoxPlot", 2, 0, 0},
    {"BoxPlotTC", 0, 0, 0},
    {"BoxPlot", 2, 0, 1},
    {"Polar", 0, 0, 1},
    {"Radar", 0, 0, 0},
    {"Radar", 1, 0, 0},
    {"Radar", 0, 0, 1},
    {"Radar", 1, 0, 1},
    {"Polar", 0, 0, 1},
    {"Bubble", 0, 0, 0},
    {"Bubble", 0, 0, 1},
    {"Gantt", 2, 0, 0},
    {"URadarArea", 0, 0, 0},
    {"VJapaneseStock", 0, 0, 0},
    {"VStemLeaf", 0, 0, 0},
    {"WMultiBar", 2, 0, 0},
    {"WWaterFall", 1, 0, 0},
    {"WWaterFall_Horz", 1, 0, 0},
    {"XBI1_BalanceScor", 0, 0, 0},
    {"XBI1_ProductPosi", 0, 0, 0},
    {"XBI1_ResourceRet", 0, 0, 0},
    {"XBI1_TimeSeries", 0, 0, 0},
    {"XBI1_YYYY", 0, 0, 0},
    {"XBI2_CENTROID", 0, 0, 0},
    {"XRadarAreaStack", 1, 0, 0},
    {"XZA_Pareto", 1, 0, 0},
    {"XZA_Pareto", 1, 0, 1},
    {"XYZ_FUNNEL", 0, 0, 0},
    {"XYZ_GAUGE", 0, 0, 0},
    {"URadarArea", 0, 0, 1},
    {"URadarArea", 1, 0, 1},
    {"ZZ_H_LIPSTICK_H", 0, 0, 0},
    {"ZZ_H_LIPSTICK_V", 0, 0, 0},
    {"ZZ_H_OLBARS_H", 0, 0, 0},
    {"ZZ_H_OLBARS_V", 0, 0, 0},
};
// Entries of category 0 in preset order, which is not the order of the type table: entry 1 is
// 3D.Cube, whose type index is 4. Only names are needed, as presetRows gives all of them zero
// words.
constexpr const char* k3DNames[] = {"3D.Bars",       "3D.Cube",          "3D.CutCorner",     "3D.Diamond",
                                    "3D.Octagon",    "3D.Pyramid",       "3D.Square",        "3D.RowArea",
                                    "3D.RowLine",    "3D.RowStep",       "3D.ColArea",       "3D.ColLine",
                                    "3D.ColStep",    "3D.Honeycomb",     "3D.Model",         "3D.Surface",
                                    "3D.Scatter",    "X3D.FacetedRiser", "X3D.FacetedFloat", "XY.3D.ColLine",
                                    "XY.3D.RowLine", "XYZ.3D.Surface",   "XYZ.3D2_CONTOUR"};
// Entries of category 4. Here name and layout together are unique, so each of the eight entries
// must read back as itself.
constexpr PresetRow kPieRows[] = {{"Pie", 0, 0, 0},     {"Pie", 6, 0, 0},     {"MultPie", 0, 0, 0},
                                  {"MultPie", 5, 0, 0}, {"MultPie", 6, 0, 0}, {"MultPie", 7, 0, 0},
                                  {"PieBar", 0, 0, 0},  {"PieBar", 6, 0, 0}};

// Builds the expected entries of one category, with the vector index as entry number and the size
// as the first invalid entry. Both the preset test and the catalogue test take their expectations
// from it.
std::vector<PresetRow> presetRows(int category) {
  std::vector<PresetRow> rows;
  switch (category) {
    case 0:
      for (const char* name : k3DNames) rows.push_back({name, 0, 0, 0});
      break;
    case 1:
    case 2:
    case 3: {
      const char* name = category == 1 ? "Area" : category == 2 ? "Bars" : "Lines";
      // The entry number encodes the words: e / 4 is the layout, the next bit is bipolar and the
      // lowest bit is dual. Entry 7 gives layout 1, bipolar 1, dual 1; entry 8 gives layout 2 with
      // both flags 0.
      for (uint16_t e = 0; e < 12; ++e) {
        rows.push_back({name, static_cast<uint16_t>(e / 4), static_cast<uint16_t>(e / 2 % 2),
                        static_cast<uint16_t>(e % 2)});
      }
      // Entry 12 stands outside the pattern: layout 3 exists only without bipolar or dual, so
      // these categories have 13 entries, not 16.
      rows.push_back({name, 3, 0, 0});
      break;
    }
    case 4: rows.assign(std::begin(kPieRows), std::end(kPieRows)); break;
    case 5: rows.assign(std::begin(kSpecialRows), std::end(kSpecialRows)); break;
    case 6: rows.push_back({"Table", 0, 0, 0}); break;
    // Four identical rows, so entries 1 to 3 are all expected to read back as entry 0.
    default: rows.assign(4, {"Text", 0, 0, 0}); break;
  }
  return rows;
}

// Each entry sets its name, index, engine and words, and reads back as the first entry of equal words.
TEST_F(GraphTypeTables, EveryPresetEntrySetsItsWords) {
  // Has to run before the first preset: the tables contain dual-axis entries from category 1 on.
  giveTwoSeries();
  for (int category = 0; category <= KX_PRESET_TEXT; ++category) {
    const std::vector<PresetRow> rows = presetRows(category);
    for (int entry = 0; entry < static_cast<int>(rows.size()); ++entry) {
      const PresetRow& row = rows[entry];
      SCOPED_TRACE(testing::Message() << category << ", " << entry << " " << row.name);
      // Returns 1 when the entry was applied. It is an ASSERT because after a refusal the checks
      // below would only describe the entry set before.
      ASSERT_EQ(SetGraphPresetType(graph, static_cast<int16_t>(category), static_cast<int16_t>(entry)), 1);
      EXPECT_STREQ(GetGraphTypeName(graph), row.name);
      EXPECT_EQ(GetGraphTypeIndex(graph), GetGraphTypeIndexFromName(row.name));
      EXPECT_EQ(graph->look.type.engineClass, category == 0 ? KX_ENGINE_3D : KX_ENGINE_2D);
      EXPECT_EQ(GetGraphSubType(graph), row.layout);
      EXPECT_EQ(IsBipolar(graph), row.bipolar);
      EXPECT_EQ(IsDualYAxes(graph), row.dual);
      // Finds the first entry whose name and three words equal this row's. The search cannot run
      // off the end, since the row itself matches at the latest. In category 5, entry 6 has the
      // words of entry 5 and entry 16 those of entry 11, so they read back as 5 and 11.
      int first = 0;
      while (rows[first].layout != row.layout || rows[first].bipolar != row.bipolar ||
             rows[first].dual != row.dual || std::string_view(rows[first].name) != row.name) {
        ++first;
      }
      uint16_t c = 0, e = 0;
      EXPECT_EQ(GetGraphPresetType(graph, &c, &e), 1);
      EXPECT_EQ(c, category);
      EXPECT_EQ(e, first);
    }
    // One past the last entry must be refused with 0, which pins the size of the category: entry
    // 23 for category 0, entry 13 for Bars.
    EXPECT_EQ(SetGraphPresetType(graph, static_cast<int16_t>(category), static_cast<int16_t>(rows.size())),
              0);
  }
}

// Expected result of one catalogue variant; its position in kVariantRows is the variant number.
struct VariantRow {
  const char* name;
  // Category and entry are numbered as in presetRows. An orientation of -1 means the variant does
  // not state one, so none is checked; 1 is used by the vertical variants and 0 by the horizontal
  // ones.
  int16_t category, entry, dataFormat, orientation;
};

// Names are compared character for character, so spelling and double spaces count. Numbers inside
// a name agree with the position: "Radar Area Stacked  99" is row 99. Several variants can share a
// preset and differ only in data format or orientation, as rows 0 and 7 do with category 1, entry
// 0.
constexpr VariantRow kVariantRows[] = {
    {"Vertical Area - Absolute", 1, 0, 0, 1},
    {"Vertical Area - Stacked", 1, 4, 0, 1},
    {"Vertical Area - BiPolar Absolute", 1, 3, 0, 1},
    {"Vertical Area - BiPolar Stacked", 1, 7, 0, 1},
    {"Vertical Area - DualAxis Absolute", 1, 1, 0, 1},
    {"Vertical Area - DualAxis Stacked", 1, 5, 0, 1},
    {"Vertical Area - Percent", 1, 12, 0, 1},
    {"Horizontal Area - Absolute", 1, 0, 0, 0},
    {"Horizontal Area - Stacked", 1, 4, 0, 0},
    {"Horizontal Area - BiPolar Absolute", 1, 3, 0, 0},
    {"Horizontal Area - BiPolar Stacked", 1, 7, 0, 0},
    {"Horizontal Area - DualAxis Absolute", 1, 1, 0, 0},
    {"Horizontal Area - DualAxis Stacked", 1, 5, 0, 0},
    {"Horizontal Area - Percent", 1, 12, 0, 0},
    {"Vertical Bar - Side by Side", 2, 8, 0, 1},
    {"Vertical Bar - Stacked", 2, 4, 0, 1},
    {"Vertical Bar - DualAxis Side by Side", 2, 9, 0, 1},
    {"Vertical Bar - DualAxis Stacked", 2, 5, 0, 1},
    {"Vertical Bar - BiPolar Side by Side", 2, 11, 0, 1},
    {"Vertical Bar - BiPolar Stacked", 2, 7, 0, 1},
    {"Vertical Bar - Percent", 2, 12, 0, 1},
    {"Horizontal Bar - Side by Side", 2, 8, 0, 0},
    {"Horizontal Bar - Stacked", 2, 4, 0, 0},
    {"Horizontal Bar - DualAxis Side by Side", 2, 9, 0, 0},
    {"Horizontal Bar - DualAxis Stacked", 2, 5, 0, 0},
    {"Horizontal Bar - BiPolar Side by Side", 2, 11, 0, 0},
    {"Horizontal Bar - BiPolar Stacked", 2, 7, 0, 0},
    {"Horizontal Bar - Percent", 2, 12, 0, 0},
    {"Vertical Line - Absolute", 3, 0, 0, 1},
    {"Vertical Line - Stacked", 3, 4, 0, 1},
    {"Vertical Line - BiPolar Absolute", 3, 3, 0, 1},
    {"Vertical Line - BiPolar Stacked", 3, 7, 0, 1},
    {"Vertical Line - DualAxis Absolute", 3, 1, 0, 1},
    {"Vertical Line - DualAxis Stacked", 3, 5, 0, 1},
    {"Vertical Line - Percent", 3, 12, 0, 1},
    {"Horizontal Line - Absolute", 3, 0, 0, 0},
    {"Horizontal Line - Stacked", 3, 4, 0, 0},
    {"Horizontal Line - BiPolar Absolute", 3, 3, 0, 0},
    {"Horizontal Line - BiPolar Stacked", 3, 7, 0, 0},
    {"Horizontal Line - DualAxis Absolute", 3, 1, 0, 0},
    {"Horizontal Line - DualAxis Stacked", 3, 5, 0, 0},
    {"Horizontal Line - Percent", 3, 12, 0, 0},
    {"Pie", 4, 0, 0, -1},
    {"Ring Pie", 4, 1, 0, -1},
    {"Multiple Pies", 4, 2, 0, -1},
    {"Multiple Ring Pies", 4, 4, 0, -1},
    {"Multiple Proportional Pies", 4, 3, 0, -1},
    {"Multiple Proportional Ring Pies", 4, 5, 0, -1},
    {"Pie Bar", 4, 6, 0, -1},
    {"Ring Pie Bar", 4, 7, 0, -1},
    {"X-Y Scatter", 5, 3, 1, -1},
    {"DualAxis X-Y Scatter", 5, 4, 1, -1},
    {"X-Y Scatter with Labels", 5, 3, 2, -1},
    {"DualAxis X-Y Scatter with Labels", 5, 4, 2, -1},
    {"Polar Coordinate Chart", 5, 2, 1, -1},
    {"DualAxis Polar Coordinate Chart", 5, 11, 1, -1},
    {"Radar Line", 5, 12, 0, -1},
    {"Radar Stacked Area", 5, 13, 0, -1},
    {"DualAxis Radar Line", 5, 14, 0, -1},
    {"DualAxis Radar Stacked Area", 5, 15, 0, -1},
    {"Bubble", 5, 17, 2, -1},
    {"Bubble DualAxis", 5, 18, 2, -1},
    {"Gantt Chart", 5, 19, 1, -1},
    {"HiLo Stock Chart", 5, 5, 1, -1},
    {"HiLo DualAxis Stock Chart", 5, 6, 1, -1},
    {"HiLoOpen Stock Chart", 5, 5, 2, -1},
    {"HiLoOpen DualAxis Stock Chart", 5, 6, 2, -1},
    {"HiLoOpenClose Stock Chart", 5, 5, 3, -1},
    {"HiLoOpenClose DualAxis Stock Chart", 5, 6, 3, -1},
    {"Spectral Chart", 5, 1, 0, -1},
    {"Vertical Histogram", 5, 0, 0, 1},
    {"Horizontal Histogram", 5, 0, 0, 0},
    {"Table Chart", 6, 0, 0, -1},
    {"3D Riser - Bars", 0, 0, 0, -1},
    {"3D Riser - Pyramids", 0, 5, 0, -1},
    {"3D Riser - Octogans", 0, 4, 0, -1},
    {"3D Riser - Cut-Corner Bars", 0, 2, 0, -1},
    {"3D Floating - Cubes", 0, 1, 0, -1},
    {"3D Floating - Spheres", 0, 3, 0, -1},
    {"3D Connect Group - Areas", 0, 10, 0, -1},
    {"3D Connect Group - Ribbons", 0, 11, 0, -1},
    {"3D Connect Group - Steps", 0, 12, 0, -1},
    {"3D Connect Series - Areas", 0, 7, 0, -1},
    {"3D Connect Series - Ribbons", 0, 8, 0, -1},
    {"3D Connect Series - Steps", 0, 9, 0, -1},
    {"3D Surface", 0, 15, 0, -1},
    {"3D Surface with Sides", 0, 14, 0, -1},
    {"3D Honeycomb Surface", 0, 13, 0, -1},
    {"3D X-Y-Z Scatter Chart", 0, 16, 2, -1},
    {"3D X-Y-Z Scatter with Labels Chart", 0, 16, 3, -1},
    {"Vertical Bar - Absolute", 2, 0, 0, 1},
    {"Horizontal Bar - Absolute", 2, 0, 0, 0},
    {"Bubble with Labels", 5, 17, 3, -1},
    {"Bubble DualAxis with Labels", 5, 18, 3, -1},
    {"Gauge", 5, 36, 0, -1},
    {"Funnel", 5, 35, 0, -1},
    {"Pareto", 5, 33, 0, -1},
    {"Pareto Percent", 5, 34, 0, -1},
    {"BoxPlot", 5, 8, 0, -1},
    {"Radar Area Stacked  99", 5, 32, 0, -1},
    {"Radar Area Absolute 100", 5, 20, 0, -1},
    {"Vertical Bar - Biploar Absolute", 2, 2, 0, 1},
    {"Vertical Bar - DualAxis Absolute", 2, 1, 0, 1},
    {"Horizontal Bar - Bipolar Absolute", 2, 2, 0, 0},
    {"Horizontal Bar - DualAxis Absolute", 2, 1, 0, 0},
    {"Radar DualAxis Area Stacked  105", 5, 37, 0, -1},
    {"Radar DualAxis Area Absolute 106", 5, 38, 0, -1},
};

// Each variant sets its preset, data format and orientation, and reads back as the first variant that
// describes the same graph.
TEST_F(GraphTypeTables, EveryCatalogueVariantAppliesAndReadsBack) {
  // Guards the indexing of kVariantRows below, which runs up to KX_VARIANT_COUNT.
  ASSERT_EQ(std::size(kVariantRows), size_t{KX_VARIANT_COUNT});
  giveTwoSeries();
  for (int16_t v = 0; v < KX_VARIANT_COUNT; ++v) {
    const VariantRow& row = kVariantRows[v];
    SCOPED_TRACE(testing::Message() << v << " " << row.name);
    EXPECT_STREQ(kx_GetGraphTypeName(v), row.name);
    // The same graph goes through all variants in turn, so each one must set its preset and data
    // format whatever the variant before it left behind.
    ASSERT_EQ(ChangeGraphType(graph, v), 1);
    uint16_t category = 0, entry = 0;
    ASSERT_EQ(GetGraphPresetType(graph, &category, &entry), 1);
    // OHLClose is the one preset used here that has an equal entry before it: entries 5 and 6 hold
    // the same words, so a variant applied as 6 reads back as 5. The other entries in the
    // catalogue are the first of their kind and come back unchanged.
    const int16_t firstEntry =
        presetRows(row.category)[row.entry].name == std::string_view("OHLClose") ? 5 : row.entry;
    EXPECT_EQ(category, row.category);
    EXPECT_EQ(entry, firstEntry);
    EXPECT_EQ(graph->dataLook.wDataFormat, row.dataFormat);
    // Kept as read from the graph, because the search below needs a real orientation even for rows
    // that give -1.
    const int16_t orientation = static_cast<int16_t>(GetGraphOrientation(graph));
    if (row.orientation != -1) {
      EXPECT_EQ(orientation, row.orientation);
    }
    int16_t expected = 0;
    // Looks for the first row with this category, read-back entry and data format, where a row
    // with -1 accepts either orientation. It uses firstEntry, not row.entry, so the dual-axis
    // stock variants resolve to their plain neighbours: variant 64 (entry 6, format 1) is expected
    // to read back as 63, 66 as 65 and 68 as 67.
    while (
        !(kVariantRows[expected].category == row.category && kVariantRows[expected].entry == firstEntry &&
          kVariantRows[expected].dataFormat == row.dataFormat &&
          (kVariantRows[expected].orientation == -1 || kVariantRows[expected].orientation == orientation))) {
      ++expected;
    }
    // The reverse of ChangeGraphType: the variant number has to be worked out from the graph's
    // present state, so indistinguishable variants share the lowest number.
    EXPECT_EQ(GetGraphTypeIndex2(graph), expected);
  }
}

}  // namespace
}  // namespace kx
