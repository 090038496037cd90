/*
 * Sets the type of a graph by name, by preset, by catalogue variant and by a host's own list, and
 * checks that the other views of the type agree. They all meet in the type record of the graph's
 * look, which some tests also write directly to reach a special case. Changing a preset has side
 * effects on formats, label placements, axis bands, error bars and the start angle. These depend
 * on the type being left as well as on the one entered, so the order of the calls in a test
 * matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

class GraphTypes : public testing::Test {
 protected:
  // Stands above the handle so that it is destroyed after it.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
};

TEST(GraphTypeNames, AreInByteOrderAndEachFindsItsOwnIndex) {
  std::vector<std::string> names;
  for (int16_t index = 0; index < KX_TYPE_COUNT; ++index)
    names.emplace_back(GetGraphTypeNameFromIndex(index));
  // strcmp order is the order of LC_ALL=C sort.
  EXPECT_TRUE(std::ranges::is_sorted(names, [](const std::string& a, const std::string& b) {
    // Strictly less by bytes, with no regard to locale: digits come before capitals and capitals
    // before small letters.
    return std::strcmp(a.c_str(), b.c_str()) < 0;
  }));
  // In a sorted list equal names would be neighbours, so this rules out duplicates anywhere.
  EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
  for (int16_t index = 0; index < KX_TYPE_COUNT; ++index) {
    EXPECT_EQ(GetGraphTypeIndexFromName(names[index].c_str()), index) << names[index];
  }
  EXPECT_EQ(names.front(), "3D.Bars");
  EXPECT_EQ(names.back(), "ZZ_H_OLBARS_V");
  // The search is case-sensitive: Bars is a type, bars is not.
  EXPECT_EQ(GetGraphTypeIndexFromName("bars"), KX_TYPE_UNKNOWN);
  // An index one past the end or below zero gives a readable name and no null pointer.
  EXPECT_STREQ(GetGraphTypeNameFromIndex(KX_TYPE_COUNT), "UnknownGraphType");
  EXPECT_STREQ(GetGraphTypeNameFromIndex(-1), "UnknownGraphType");
}

TEST_F(GraphTypes, SixteenCharacterNameSurvivesWithoutTouchingTheLayout) {
  // Set before the name so that a terminator written past the sixteen characters would show up as
  // a changed layout.
  graph->look.type.nRiserLayout = KX_LAYOUT_SIDE_BY_SIDE;
  SetGraphType(graph, KX_TYPE_BALANCED_SCORECARD, "XBI1_BalanceScor");
  char name[KX_TYPE_NAME_LENGTH + 1];
  // Filled with letters, so the comparison succeeds only if the getter writes the terminator
  // itself.
  std::memset(name, 'x', sizeof name);
  uint16_t index = 0;
  GetGraphType(graph, &index, name);
  EXPECT_STREQ(name, "XBI1_BalanceScor");
  EXPECT_EQ(index, KX_TYPE_BALANCED_SCORECARD);
  EXPECT_EQ(GetGraphSubType(graph), KX_LAYOUT_SIDE_BY_SIDE);
  // The shortened name is the one in the table of names, so it leads back to its index.
  EXPECT_EQ(GetGraphTypeIndexFromName(GetGraphTypeName(graph)), KX_TYPE_BALANCED_SCORECARD);
  EXPECT_EQ(GetGraphOrientation(graph), KX_HORIZONTAL);
}

TEST_F(GraphTypes, PresetLookUp) {
  struct Case {
    const char* name;
    // These three go straight into the type record; the category and the entry below are the
    // expected answers.
    uint16_t layout, bipolar, dual;
    uint16_t category, entry;
  };
  // HBars gives the bar category just as Bars does, so the direction does not take part. Layout 2
  // with the dual bit picks the side-by-side dual entry. A type without a preset answers
  // KX_PRESET_NONE twice.
  const Case cases[] = {
      {"Bars", 0, 0, 0, KX_PRESET_BAR, KX_ENTRY_ABSOLUTE},
      {"HBars", 2, 0, 1, KX_PRESET_BAR, KX_ENTRY_SIDE_BY_SIDE_DUAL},
      {"Lines", 0, 0, 3, KX_PRESET_LINE, KX_ENTRY_ABSOLUTE_DUAL},  // Only bit 0 of the dual word counts.
      {"HBoxPlotTC", 0, 0, 0, KX_PRESET_SPECIAL, KX_ENTRY_BOX_PLOT_TABLE},
      {"OHLClose", 0, 0, 0, KX_PRESET_SPECIAL, KX_ENTRY_STOCK},  // The first of two equal entries.
      {"Text", 0, 0, 0, KX_PRESET_TEXT, 0},
      {"XZA_HPareto", 1, 0, 0, KX_PRESET_NONE, KX_PRESET_NONE},
      {"Hinge", 0, 0, 0, KX_PRESET_NONE, KX_PRESET_NONE},
  };
  for (const Case& c : cases) {
    SetGraphType(graph, GetGraphTypeIndexFromName(c.name), c.name);
    // Written after SetGraphType, so the values of the case stand whatever that call did to the
    // record.
    graph->look.type.nRiserLayout = c.layout;
    graph->look.type.bipolar = c.bipolar;
    graph->look.type.bDualAxes = c.dual;
    uint16_t category = 0, entry = 0;
    EXPECT_EQ(GetGraphPresetType(graph, &category, &entry), c.category != KX_PRESET_NONE) << c.name;
    EXPECT_EQ(category, c.category) << c.name;
    EXPECT_EQ(entry, c.entry) << c.name;
    // The look-up masks the dual word for itself only: the 3 of the Lines case must still be 3 in
    // the graph.
    EXPECT_EQ(graph->look.type.bDualAxes, c.dual) << c.name;
  }
  EXPECT_EQ(IsGraph3D(graph), 0);
  EXPECT_EQ(IsGraphPie(graph), 0);
}

TEST_F(GraphTypes, RefusedPresetsChangeNothing) {
  // The first category is too high, the second pair has an entry too high for its category, and
  // the third is negative.
  for (auto [category, entry] : {std::pair{8, 0}, {4, 8}, {-1, 0}}) {
    EXPECT_EQ(SetGraphPresetType(graph, static_cast<int16_t>(category), static_cast<int16_t>(entry)), 0);
  }
  // Bars is the type that a new graph starts with.
  EXPECT_STREQ(GetGraphTypeName(graph), "Bars");
  EXPECT_EQ(GetGraphTypeIndex(graph), KX_TYPE_BARS);
}

TEST_F(GraphTypes, LeavingPercentResetsFormatsAndPlacements) {
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_LINE, KX_ENTRY_PERCENT), 1);
  EXPECT_EQ(graph->dataLook.dataY1.labelFormat.category, uint32_t{KX_FORMAT_PERCENT});
  EXPECT_TRUE(IsGraphPercent(graph));
  // Leaving percent puts the general format back on the labels and the data texts.
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_LINE, KX_ENTRY_STACKED), 1);
  EXPECT_EQ(graph->dataLook.dataY1.labelFormat.category, uint32_t{KX_FORMAT_GENERAL});
  EXPECT_EQ(graph->dataLook.dataY1.fmtDataText.category, uint32_t{KX_FORMAT_GENERAL});
  EXPECT_EQ(graph->look.axisY4.dataLabelPlacement, DataLabelPlacement::centered);
  // Percent is entered again so that the next call leaves it for another entry: stacked centred
  // the labels, absolute puts them beyond the end.
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_LINE, KX_ENTRY_PERCENT), 1);
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_LINE, KX_ENTRY_ABSOLUTE), 1);
  EXPECT_EQ(graph->look.axisY1.dataLabelPlacement, DataLabelPlacement::beyondEnd);
  EXPECT_EQ(GetGraphTypeIndex(graph), KX_TYPE_LINES);
}

// The split code and leaving a bipolar preset share the Y1 and Y2 bands of the plot at one point.
TEST_F(GraphTypes, LeavingBipolarSplitsTheValueAxesInTheMiddle) {
  // At 30 the first axis takes the band from 30 to 100 and the second the band from 0 to 30.
  int16_t split = 30;
  ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y_SPLIT_POSITION,
                         &split),
            1);
  EXPECT_EQ(graph->look.axisY1.bandStart, 30);
  EXPECT_EQ(graph->look.axisY1.bandEnd, 100);
  EXPECT_EQ(graph->look.axisY2.bandStart, 0);
  EXPECT_EQ(graph->look.axisY2.bandEnd, 30);
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_BAR, KX_ENTRY_SIDE_BY_SIDE_BIPOLAR), 1);
  EXPECT_EQ(graph->look.axisY1.bandStart, 30);  // Entering keeps the split.
  // Side by side is no longer bipolar, so both bands now meet at 50.
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_BAR, KX_ENTRY_SIDE_BY_SIDE), 1);
  EXPECT_EQ(graph->look.axisY1.bandStart, 50);
  EXPECT_EQ(graph->look.axisY2.bandEnd, 50);
  // The variable still holds 30, so the 50 below proves that the getter read the moved split.
  EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y_SPLIT_POSITION,
                         &split),
            1);
  EXPECT_EQ(split, 50);
}

// Leaving the bars turns the error bars from the data off in every series and keeps the data format.
TEST_F(GraphTypes, LeavingTheBarsTurnsTheErrorBarsFromTheDataOff) {
  CreateRisers(graph, 3);
  ASSERT_EQ(ShowDataDrivenErrorBarsOnYAxis(graph, 1, 1), E00_OK);
  // A change from one bar preset to another keeps the error bars, as the next line shows.
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_BAR, KX_ENTRY_STACKED), 1);
  EXPECT_EQ(GetDataDrivenErrorBarsOnYAxisVisibility(graph), 1);
  const uint16_t format = graph->dataLook.wDataFormat;
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_LINE, KX_ENTRY_ABSOLUTE), 1);
  EXPECT_EQ(GetDataDrivenErrorBarsOnYAxisVisibility(graph), 0);
  EXPECT_EQ(graph->dataLook.wDataFormat, format);
  // Without records the loop below would pass without checking anything.
  ASSERT_FALSE(graph->look.series.records.empty());
  for (const LookSerDepLook& record : graph->look.series.records) EXPECT_EQ(record.showYErrorBars, 0);
}

TEST_F(GraphTypes, EnteringThePolarFamilySetsTheStartAngle) {
  graph->look.polar.nStartAngle = 10;
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_RADAR), 1);
  EXPECT_EQ(graph->look.polar.nStartAngle, 90);
  // Set back to 10 to tell entry from a change within the family: radar to polar leaves it alone,
  // while bars to radar turned it to 90.
  graph->look.polar.nStartAngle = 10;
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_POLAR), 1);
  EXPECT_EQ(graph->look.polar.nStartAngle, 10);
}

TEST_F(GraphTypes, CatalogueVariantsReadBack) {
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE), 1);
  EXPECT_STREQ(GetGraphTypeName(graph), "HBars");
  EXPECT_EQ(GetGraphSubType(graph), KX_LAYOUT_SIDE_BY_SIDE);
  EXPECT_EQ(GetGraphTypeIndex(graph), KX_TYPE_H_BARS);
  // The index is worked out from the type and layout, so this is a round trip.
  EXPECT_EQ(GetGraphTypeIndex2(graph), KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
  // The dual-axis stock variants repeat the entry of the plain ones, so they read back as those.
  for (int16_t variant : {KX_VARIANT_HILO_DUAL_AXIS_STOCK, KX_VARIANT_HILO_OPEN_DUAL_AXIS_STOCK,
                          KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK}) {
    ASSERT_EQ(ChangeGraphType(graph, variant), 1);
    // Each dual-axis variant comes directly after its plain one in the numbering, which is why
    // subtracting one is enough. A variant inserted between them would break this.
    EXPECT_EQ(GetGraphTypeIndex2(graph), variant - 1);
  }
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_COUNT), 0);
  EXPECT_EQ(kx_GetGraphTypeName(KX_VARIANT_COUNT), nullptr);
  // The texts are compared letter by letter, so the double space and the spelling in the next line
  // belong to them.
  EXPECT_STREQ(kx_GetGraphTypeName(KX_VARIANT_RADAR_AREA_STACKED), "Radar Area Stacked  99");
  EXPECT_STREQ(kx_GetGraphTypeName(KX_VARIANT_3D_RISER_OCTAGONS), "3D Riser - Octogans");
  EXPECT_EQ(GetNbGraphTypeIndexes(), KX_VARIANT_COUNT);
}

// A host's own list of variants takes the road of the three attributes: the data format stores any value,
// an orientation that is neither leaves the type, and a refused preset is a set not taken.
TEST_F(GraphTypes, AHostsVariantGoesThroughTheTypeAttributes) {
  // The 5 is neither of the two orientations, and -1 asks for no change.
  constexpr int16_t kPastThePieEntries = 8, kNoOrientation = 5, kKeepOrientation = -1;
  // A row holds the category, the entry, the data format and the orientation. The first goes
  // through whole, and its 40 comes out of the format attribute unchanged.
  const GraphTypeVariant rows[] = {{KX_PRESET_BAR, KX_ENTRY_SIDE_BY_SIDE, 40, kNoOrientation},
                                   {KX_PRESET_PIE, kPastThePieEntries, 0, kKeepOrientation}};
  EXPECT_EQ(DoGraphTypeChange(graph, rows, 0), 1);
  uint16_t format = 0;
  EXPECT_EQ(
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT, &format),
      1);
  EXPECT_EQ(format, 40);
  EXPECT_STREQ(GetGraphTypeName(graph), "Bars");
  // The entry is past the last one for pies, so the call answers 0 and the type stays Bars.
  EXPECT_EQ(DoGraphTypeChange(graph, rows, 1), 0);
  EXPECT_EQ(GetGraphTypeIndex(graph), KX_TYPE_BARS);
}

TEST_F(GraphTypes, EngineClassAndAxisUse) {
  // The annotation layer has its own class, whatever the type of the graph is.
  EXPECT_EQ(GetGraphEngineClass(graph, KX_LAYER_ANNOTATIONS, nullptr), KX_CLASS_ANNOTATION);
  EXPECT_EQ(GetGraphEngineClass(graph, KX_LAYER_GRAPH, nullptr), KX_CLASS_2D);
  EXPECT_EQ(IsO1AxisUsed(graph), 1);
  EXPECT_EQ(IsXAxisUsed(graph), 0);
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_SCATTER), 1);
  EXPECT_EQ(IsO1AxisUsed(graph), 0);
  EXPECT_EQ(IsXAxisUsed(graph), 1);
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_PIE, KX_ENTRY_PIE), 1);
  EXPECT_EQ(GetGraphEngineClass(graph, KX_LAYER_GRAPH, nullptr), KX_CLASS_PIE);
  EXPECT_EQ(IsY1AxisUsed(graph), 0);
  EXPECT_EQ(IsGraphPie(graph), 1);
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_SCATTER), 1);
  EXPECT_EQ(GetGraphEngineClass(graph, KX_LAYER_GRAPH, nullptr), KX_CLASS_3D);
  EXPECT_EQ(IsO2AxisUsed(graph), 0);
  EXPECT_EQ(IsGraph3D(graph), 1);
  SetGraphType(graph, KX_TYPE_RESOURCE_RETURN, "XBI1_ResourceRet");
  // Set by hand after the name, to get a type that uses both the O1 and the X axis.
  graph->look.type.engineClass = KX_ENGINE_2D;
  EXPECT_EQ(IsO1AxisUsed(graph), 1);
  EXPECT_EQ(IsXAxisUsed(graph), 1);
  EXPECT_EQ(IsObjectATextBox(KX_OBJ_FOOTNOTE), 1);
  EXPECT_EQ(IsObjectATextBox(768), 1);
  EXPECT_EQ(IsObjectATextBox(6), 0);
  EXPECT_EQ(IsObjectATextBox(780), 0);
}

TEST_F(GraphTypes, VisualEffects) {
  EXPECT_EQ(AreVisualizeEffectUsed(graph, 0), 0);
  // An opacity below 255 is enough to count as an effect.
  graph->look.fonts.titleFont.color.opacity = 128;
  EXPECT_EQ(AreVisualizeEffectUsed(graph, 0), 1);
  // Opaque again, so that the shadow alone has to give the answer in the next check.
  graph->look.fonts.titleFont.color.opacity = 255;
  graph->riserOptions.seriesShadow = {.offsetX = 5, .opacity = 1};
  EXPECT_EQ(AreVisualizeEffectUsed(graph, 0), 1);
}

}  // namespace
}  // namespace kx
