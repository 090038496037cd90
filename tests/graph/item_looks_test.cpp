// The per-item look getters: highlight overrides, the graph-wide switches and the bound arrays.
#include <gmock/gmock.h>

#include "data/access/accessor.h"
#include "data/chart_data.h"
#include "graph/graph.h"
#include "graph/highlights/highlights.h"
#include "graph/item_looks.h"
#include "kxsdk/kxsdk.h"

namespace kx {
namespace {

// The fill getter matches a highlight under either of these two ids; the cursor test keeps one of
// each for the same item.
constexpr int16_t kBar = KX_OBJ_DATA_ITEM;
constexpr int16_t kRiser = 286;

class ItemLooks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CreateRisers(graph, 4), E00_OK); }

  // The attribute is passed by address, and 1 is the answer for success. A failed ASSERT leaves
  // only this helper: the test that called it goes on, with the failure recorded.
  void set(uint16_t code, uint16_t value) {
    ASSERT_EQ(SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, &value), 1) << code;
  }
  // The getters answer a pointer to the array's own entry, so the tests compare addresses and not
  // colours.
  AreaInst* color(int i) { return graph->look.series.apSeriesArea[i].get(); }
  // A highlight of the item under `object` that overrides what `mode` names with looks of its own.
  HiLiteItem& highlight(int16_t object, int16_t series, int16_t group, uint16_t mode, uint16_t shape = 0) {
    // Both looks are locals that end with this call. The tests compare the getters' answers with
    // the record's own pArea and pLine.
    const AreaInst area = solidArea();
    const LineInst line = thinLine();
    HiLiteItem* record = addHighlight(*graph, {object, series, group}, &area, &line);
    EXPECT_NE(record, nullptr);
    record->nMode |= mode;
    record->nShape = shape;
    return *record;
  }

  testing::GraphHandle handle =
      testing::pushedGraph(KX_TYPE_BARS, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
  Graph* graph = handle.get();
};

TEST_F(ItemLooks, ArraysAnswerWithoutHighlights) {
  // With no highlights to search, the getters neither advance the cursor nor set it back to 0, so
  // the 5 is still there at the end.
  graph->look.nHighlightCursor = 5;
  EXPECT_EQ(GetQDRColor(graph, 2, 1), color(2));
  EXPECT_EQ(GetQDRBorder(graph, 2, 1), &graph->look.series.records[2].border);
  graph->look.series.awSeriesShape[2] = 8;
  EXPECT_EQ(GetQDRShape(graph, 2, 1), 8);
  // The lines are stored one place further on: series 2 has entry 3, and entry 0 is the one that
  // an index out of range falls back to.
  EXPECT_EQ(GetDataSerLine(graph, 0, 2), graph->look.series.lines[3].get());
  EXPECT_EQ(graph->look.nHighlightCursor, 5);
}

TEST_F(ItemLooks, ColourByGroupTakesTheFillFromTheGroupAndTheBorderFromTheSeries) {
  for (const uint16_t mode : {2, 3}) {
    graph->look.colorBy.wColorByMode = static_cast<ColorBy>(mode);
    EXPECT_EQ(GetQDRColor(graph, 0, 3), color(3)) << mode;
    // Item (0, 3) has fill 3 in both modes. Only the border differs: mode 2 takes record 3, by
    // group, and mode 3 takes record 0, by series.
    const int bordersBy = mode == 2 ? 3 : 0;
    EXPECT_EQ(GetQDRBorder(graph, 0, 3), &graph->look.series.records[bordersBy].border) << mode;
  }
  // A series of another riser kind colours every item by series again.
  graph->dataLook.series[1].riserType = 1;
  // The mode is still 3 from the last turn of the loop. A change to series 1 alone moves the fill
  // of series 0 from entry 3 to entry 0.
  EXPECT_EQ(GetQDRColor(graph, 0, 3), color(0));
}

TEST_F(ItemLooks, ThreeDGraphsColouredAsOneTakeTheFirstEntry) {
  graph->look.type.engineClass = KX_ENGINE_3D;
  graph->look.colorBy.wColorByMode = ColorBy::oneColor;
  EXPECT_EQ(GetQDRColor(graph, 3, 2), color(0));
}

TEST_F(ItemLooks, EachGetterTestsTheHighlightsObject) {
  constexpr uint16_t all = KX_HILITE_AREA | KX_HILITE_LINE | KX_HILITE_SHAPE;
  // A highlight on this object counts for the shape getter only; the fill and the border still
  // come from the arrays. The bar's highlight below counts for all three getters.
  highlight(KX_OBJ_LEGEND_TEXT, 1, 2, all, 17);
  EXPECT_EQ(GetQDRColor(graph, 1, 2), color(1));
  EXPECT_EQ(GetQDRBorder(graph, 1, 2), &graph->look.series.records[1].border);
  EXPECT_EQ(GetQDRShape(graph, 1, 2), 17);
  HiLiteItem& item = highlight(kBar, 2, 1, all, 9);
  EXPECT_EQ(GetQDRColor(graph, 2, 1), item.pArea.get());
  EXPECT_EQ(GetQDRBorder(graph, 2, 1), item.pLine.get());
  EXPECT_EQ(GetQDRShape(graph, 2, 1), 9);
  // Uniform shapes ask no highlight.
  set(KX_ATTR_UNIFORM_SHAPES, 1);
  EXPECT_EQ(GetQDRShape(graph, 1, 2), kDefaultSeriesShape);
}

TEST_F(ItemLooks, UniformBordersAndShapesComeFromTheFirstSeries) {
  graph->look.series.awSeriesShape[0] = 12;
  set(KX_ATTR_UNIFORM_BORDERS, 1);
  set(KX_ATTR_UNIFORM_SHAPES, 1);
  // Series 40 lies outside the arrays, yet it gets the first series' border and shape: with the
  // switches on, the index asked for does not matter.
  for (const int16_t s : {0, 2, 40}) {
    EXPECT_EQ(GetQDRBorder(graph, s, 1), &graph->look.series.records[0].border) << s;
    EXPECT_EQ(GetQDRShape(graph, s, 1), 12) << s;
  }
}

TEST_F(ItemLooks, TheCursorFindsTheNextRecordAndAScanTheFirst) {
  HiLiteItem& first = highlight(kBar, 1, 2, KX_HILITE_AREA);
  highlight(KX_OBJ_DATA_LABEL, 0, 0, 0);
  HiLiteItem& second = highlight(kRiser, 1, 2, KX_HILITE_AREA);
  const int secondIndex = graph->dataLook.vaHighLight.indexOf(second);
  // The lookup tries the record at the cursor first, so the second record answers although an
  // earlier one matches too. The cursor is then left one past it.
  graph->look.nHighlightCursor = static_cast<uint16_t>(secondIndex);
  EXPECT_EQ(GetQDRColor(graph, 1, 2), second.pArea.get());
  EXPECT_EQ(graph->look.nHighlightCursor, secondIndex + 1);
  // The cursor now stands past the second record, so the same question is settled by a scan from
  // the start, which finds the first record and sets the cursor to 0.
  EXPECT_EQ(GetQDRColor(graph, 1, 2), first.pArea.get());
  EXPECT_EQ(graph->look.nHighlightCursor, 0);
}

TEST_F(ItemLooks, IndexesOutOfRangeFallBack) {
  // Each getter has its own fallback: the default shape, line entry 0, and null for the fill,
  // which a caller has to expect.
  for (const int16_t s : {7, 40, -2}) {
    EXPECT_EQ(GetQDRShape(graph, s, 0), kDefaultSeriesShape) << s;
    EXPECT_EQ(GetDataSerLine(graph, 0, s), graph->look.series.lines[0].get()) << s;
    EXPECT_EQ(GetQDRColor(graph, s, 0), nullptr) << s;
  }
  EXPECT_EQ(GetAugSerLine(graph, 40), nullptr);
  graph->look.risers.nMarkerSize = 30;
  DataAccessor acc;
  EXPECT_EQ(GetQDRMarkerSize(graph, 900, &acc), 15);
  EXPECT_EQ(acc.markerSize, 30);
}

TEST_F(ItemLooks, DrawnFillsFallBackToTheSlotModuloTheColours) {
  graph->look.colorBy.wColorByMode = ColorBy::group;
  // There are four colours, so slot 6 takes entry 6 % 4 = 2. A negative slot takes entry 0.
  EXPECT_EQ(drawnItemFill(*graph, 0, 6), color(2));
  EXPECT_EQ(drawnItemFill(*graph, 0, -1), color(0));
  EXPECT_EQ(drawnItemFill(*graph, 0, 1), color(1));
}

TEST_F(ItemLooks, MarkerSizesTakeTheDefaultOnceAndAnswerTheirHalf) {
  graph->look.risers.nMarkerSize = 40;
  DataAccessor acc;
  EXPECT_EQ(GetQDRMarkerSize(graph, 1, &acc), 20);
  // The accessor kept 40 from the first call, so the new default of 90 is not seen and the answer
  // stays 40 / 2 = 20.
  graph->look.risers.nMarkerSize = 90;
  EXPECT_EQ(GetQDRMarkerSize(graph, 1, &acc), 20);
  EXPECT_EQ(acc.markerSize, 40);
  graph->dataLook.series[2].markerSize = 7;
  // A series' own size goes before the default, and the half is rounded down: 7 / 2 = 3. The
  // accessor may be null.
  EXPECT_EQ(GetQDRMarkerSize(graph, 2, nullptr), 3);
}

TEST_F(ItemLooks, TrendLinesFollowTheSeriesColourWithoutItsEffect) {
  LineInst* trend = GetAugSerLine(graph, 1);
  ASSERT_NE(trend, nullptr);
  ensureEffect(trend->color);
  trend->color.kind = KX_COLOR_EFFECT;
  AreaInst* fill = color(1);
  ensureEffect(fill->color);
  fill->color.kind = KX_COLOR_EFFECT;
  setRgb(fill->color, {100, 200, 300});
  // The same line object is recoloured in place. It takes the fill's RGB, loses the effect it had
  // and becomes plain, while the fill keeps its own effect.
  EXPECT_EQ(GetAugSerLine(graph, 1), trend);
  EXPECT_EQ(rgbOf(trend->color).blue, 300);
  EXPECT_EQ(trend->color.effect, nullptr);
  EXPECT_EQ(trend->color.kind, KX_COLOR_PLAIN);
  EXPECT_NE(fill->color.effect, nullptr);

  // Colours sized by groups may have no entry for the series: its line keeps its colour.
  graph->look.series.apSeriesArea.resize(1);
  setRgb(trend->color, {7, 7, 7});
  EXPECT_EQ(GetAugSerLine(graph, 1), trend);
  EXPECT_EQ(rgbOf(trend->color).red, 7);
}

TEST_F(ItemLooks, ALipstickPairHighlightTakesTheBevelOfItsBar) {
  testing::setType(*graph, KX_TYPE_LIPSTICK);
  ASSERT_TRUE(IsLipStickGraph(graph));
  color(0)->bevel = {.lightAngle = 30, .intensity = 40, .depth = 50, .kind = KX_BEVEL_FLAT_FACES};
  EXPECT_EQ(GetQDRColor(graph, 0, -1), color(0));
  HiLiteItem& record = highlight(kBar, 0, -1, KX_HILITE_AREA);
  EXPECT_EQ(GetQDRColor(graph, 0, -1), record.pArea.get());
  // Once the getter has answered, the record's area carries the bevel of color(0), depth 50
  // included.
  EXPECT_EQ(record.pArea->bevel.depth, 50);
  EXPECT_EQ(record.pArea->bevel.kind, uint32_t{KX_BEVEL_FLAT_FACES});
  graph->look.colorBy.wColorByMode = ColorBy::group;
  // Coloured by group, the pair's group of -1 has no entry, and the answer is null even though the
  // highlight is still there.
  EXPECT_EQ(GetQDRColor(graph, 0, -1), nullptr);
}

TEST_F(ItemLooks, ADrawingWorksTheColourModeOutOnce) {
  {
    const ItemLookScope drawing(*graph);
    // What changes while the drawing lasts does not change its colours.
    graph->dataLook.series[1].riserType = 1;
    graph->look.colorBy.wColorByMode = ColorBy::group;
    EXPECT_EQ(GetQDRColor(graph, 0, 3), color(0));
  }
  // The riser kinds must agree again first: mixed kinds colour by series and would hide that the
  // group mode now applies.
  graph->dataLook.series[1].riserType = 0;
  EXPECT_EQ(GetQDRColor(graph, 0, 3), color(3));
}

}  // namespace
}  // namespace kx
