// Which look an object's codes reach.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "graph/anode.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

// Every test starts from a graph fresh from AllocGraphPtr, writes attributes through SetObjectAttr
// and then looks at the field that should have changed. Members are destroyed in reverse order, so
// handle gives up its graph before leakCheck ends; declared the other way round, leakCheck would
// end while the graph is still held. The raw pointer graph is borrowed from handle and must stay
// declared after it.
class ObjectMap : public testing::Test {
 protected:
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();

  // Sends the address of its own by-value parameter, so it suits codes whose value is one 16-bit
  // word. A code with a longer value, such as a colour, needs a direct call with a record of its
  // own. The group is fixed at 0.
  int16_t setWord(uint16_t object, uint16_t code, uint16_t value, int16_t series = 0) {
    return SetObjectAttr(graph, object, series, 0, code, &value);
  }
};

TEST_F(ObjectMap, LineCodesReachTheirObjectsLines) {
  struct Case {
    uint16_t object;
    int16_t series;
    std::function<LineInst*(Graph&)> line;
  };
  // The line is looked up by a function that runs after the set, so a slot that the set itself
  // fills is found. Ids and array places differ in several rows: the third user line is entry 2,
  // the second stock pane is extraLooks[0], and the Y4 base line lands in the table grid's slot.
  const Case cases[] = {
      {KX_OBJ_Y1_MINOR_TICK, 0, [](Graph& g) { return findLineSlot(g.look, LineSlot::y1MinorTick); }},
      {KX_OBJ_Y2_MAJOR_TICK, 0, [](Graph& g) { return findLineSlot(g.look, LineSlot::y2MajorTick); }},
      {KX_OBJ_Y3_MAJOR_TICK, 0, [](Graph& g) { return findLineSlot(g.look, LineSlot::y3MajorTick); }},
      {KX_OBJ_Y4_MINOR_TICK, 0, [](Graph& g) { return findLineSlot(g.look, LineSlot::y4MinorTick); }},
      {KX_OBJ_Y4_BASE_LINE, 0, [](Graph& g) { return findLineSlot(g.look, LineSlot::tableGrid); }},
      {KX_OBJ_Y3_DIVIDER, 0, [](Graph& g) { return findLineSlot(g.look, LineSlot::y3Divider); }},
      {KX_OBJ_USER_LINE3, 0, [](Graph& g) { return &g.aUserLine[2].line.plain(); }},
      {KX_OBJ_GAUGE_BAND_LINE, 4, [](Graph& g) { return &g.gauge.bands[4].line.plain(); }},
      {KX_OBJ_X_QUALITY_BAND3, 0, [](Graph& g) { return &g.axisQuality[kQualityX].outline.plain(); }},
      {KX_OBJ_SLICE_OUTLINE + 2, 0, [](Graph& g) { return &g.qualityInfo.aQualityObject[2].line.plain(); }},
      {KX_OBJ_STOCK_PANE2, 0, [](Graph& g) { return &g.extraLooks[0].line.plain(); }},
      {KX_OBJ_GAUGE_BEZEL, 0, [](Graph& g) { return &g.gauge.faceLine.plain(); }},
      {KX_OBJ_USER_AREA, 9, [](Graph& g) { return &g.userAreas[9].line.plain(); }},
      {KX_OBJ_DATA_LABEL_LEADER, 0, [](Graph& g) { return &g.labelOptions.leaderLine.plain(); }},
  };
  uint16_t width = 100;
  for (const Case& c : cases) {
    // Widths run from 101 for the first row to 114 for the last, so a value left by an earlier row
    // can't pass for this one.
    ++width;
    EXPECT_EQ(setWord(c.object, KX_ATTR_LINE_WIDTH, width, c.series), 1) << c.object;
    LineInst* line = c.line(*graph);
    ASSERT_NE(line, nullptr) << c.object;
    EXPECT_EQ(line->width, width) << c.object;
    uint16_t back = 0;
    EXPECT_EQ(GetObjectAttr(graph, c.object, c.series, 0, KX_ATTR_LINE_WIDTH, &back), 1);
    EXPECT_EQ(back, width) << c.object;
  }
}

TEST_F(ObjectMap, AreaCodesReachTheirObjectsAreas) {
  struct Case {
    uint16_t object;
    int16_t series;
    std::function<AreaInst*(Graph&)> area;
  };
  // The first two rows name the same slot on purpose: a new graph gives its walls one look, so the
  // left wall writes to the floor. The patterns count up from 11, which makes the floor 11 after
  // the first row and 12 after the second.
  const Case cases[] = {
      {KX_OBJ_WALL3D_FLOOR + 1, 0, [](Graph& g) { return findAreaSlot(g.look, AreaSlot::floor); }},
      {KX_OBJ_WALL3D_LEFT, 0, [](Graph& g) { return findAreaSlot(g.look, AreaSlot::floor); }},
      {KX_OBJ_Y1_QUALITY_BAND1, 0, [](Graph& g) { return &g.axisQuality[kQualityY1].bandArea[1].plain(); }},
      {KX_OBJ_Y1_QUALITY_BAND2, 0, [](Graph& g) { return &g.axisQuality[kQualityY1].bandArea[2].plain(); }},
      {KX_OBJ_Y2_QUALITY_ZONE2, 0, [](Graph& g) { return &g.axisQuality[kQualityY2].zoneArea[2].plain(); }},
      {KX_OBJ_X_QUALITY_ZONE4, 0, [](Graph& g) { return &g.axisQuality[kQualityX].zoneArea[4].plain(); }},
      {KX_OBJ_GAUGE_BAND, 0, [](Graph& g) { return &g.gauge.bands[0].area.plain(); }},
      {KX_OBJ_GRID_BAND, 0, [](Graph& g) { return &g.gridBands.area.plain(); }},
      {KX_OBJ_STOCK_PANE4_SWATCH, 0, [](Graph& g) { return &g.extraLooks[2].area.plain(); }},
      {KX_OBJ_LEGEND_EXTRA_ITEM, 0, [](Graph& g) { return &g.qualityInfo.arOutline.plain(); }},
  };
  uint16_t pattern = 10;
  for (const Case& c : cases) {
    ++pattern;
    EXPECT_EQ(setWord(c.object, KX_ATTR_AREA_PATTERN, pattern, c.series), 1) << c.object;
    AreaInst* area = c.area(*graph);
    ASSERT_NE(area, nullptr) << c.object;
    EXPECT_EQ(area->pattern, pattern) << c.object;
  }
  // Without the single wall look the left wall has its own slot.
  graph->look.view3D.bOneWallLook = 0;
  // An id two above the first left wall id still reaches the left wall. The 33 must land in that
  // wall's slot while the floor keeps its 12.
  EXPECT_EQ(setWord(KX_OBJ_WALL3D_LEFT + 2, KX_ATTR_AREA_PATTERN, 33), 1);
  EXPECT_EQ(findAreaSlot(graph->look, AreaSlot::leftWall)->pattern, 33);
  EXPECT_EQ(findAreaSlot(graph->look, AreaSlot::floor)->pattern, 12);  // From the shared left wall.
}

TEST_F(ObjectMap, IdsOutsideTheirArraysReachNothing) {
  // The bands are entries 0 to 4, so -1 and 5 are the nearest ids outside on either side.
  for (const int16_t band : {-1, 5, 100}) {
    EXPECT_EQ(setWord(KX_OBJ_GAUGE_BAND, KX_ATTR_AREA_PATTERN, 1, band), 0) << band;
    EXPECT_EQ(setWord(KX_OBJ_GAUGE_BAND_LINE, KX_ATTR_LINE_WIDTH, 1, band), 0) << band;
  }
  EXPECT_EQ(setWord(KX_OBJ_USER_AREA, KX_ATTR_AREA_PATTERN, 1, 10), 0);
  EXPECT_EQ(setWord(KX_OBJ_DATA_LINE, KX_ATTR_LINE_WIDTH, 1, -1), 0);
  EXPECT_EQ(setWord(KX_OBJ_DATA_LINE, KX_ATTR_LINE_WIDTH, 1, 0), 0);  // A new graph has no series lines.
  EXPECT_EQ(setWord(KX_OBJ_TREND_LABEL, KX_ATTR_FONT_SIZE, 1, 0), 0);
  EXPECT_EQ(setWord(KX_OBJ_BOX_PLOT_BOX, KX_ATTR_AREA_PATTERN, 1, 4), 0);
  ASSERT_EQ(CreateRisers(graph, 2), 0);
  // The series lines are stored one place further on than the series id: series 1 is entry 2. The
  // records used for the trend label below have no such shift, so series 1 is entry 1 there.
  EXPECT_EQ(setWord(KX_OBJ_DATA_LINE, KX_ATTR_LINE_WIDTH, 70, 1), 1);
  EXPECT_EQ((*graph->look.series.lines.find(2))->width, 70);
  EXPECT_EQ(setWord(KX_OBJ_TREND_LABEL, KX_ATTR_FONT_SIZE, 700, 1), 1);
  EXPECT_EQ(graph->look.series.records.find(1)->font->size, 700);
  EXPECT_EQ(setWord(KX_OBJ_TREND_LABEL, KX_ATTR_FONT_SIZE, 700, 2), 0);

  // A statistic line that follows its series' fill has no colour beyond the series' colours.
  graph->look.trend.followSeriesColor = 1;
  // The first series past the colours is taken from the array's own count, not from the 2 given to
  // CreateRisers, because the array may hold more entries than there are series.
  const int16_t beyond = static_cast<int16_t>(graph->look.series.apSeriesArea.count());
  RGB16 rgb{1, 2, 3};
  for (const int16_t series : {int16_t{KX_ALL}, beyond}) {
    EXPECT_EQ(SetObjectAttr(graph, KX_OBJ_MEAN_LINE, series, 0, KX_ATTR_LINE_COLOR, &rgb), 0) << series;
    EXPECT_EQ(GetObjectAttr(graph, KX_OBJ_MEAN_LINE, series, 0, KX_ATTR_LINE_COLOR, &rgb), 0) << series;
  }
  EXPECT_EQ(SetObjectAttr(graph, KX_OBJ_MEAN_LINE, 1, 0, KX_ATTR_LINE_COLOR, &rgb), 1);
  // The mean line's colour was written to the fill of series 1. The green of 2 also shows that the
  // refused gets above left rgb as it was.
  EXPECT_EQ((*graph->look.series.apSeriesArea.find(1))->color.green, 2);
}

// Each block plants a value first and then checks both the answer and the neighbouring field,
// since an answer of 1 alone does not tell what was changed.
TEST_F(ObjectMap, SetSideRules) {
  // A size set on a wall label's font clears the first word of its record, whatever the font answered.
  graph->look.aWallLabel[0].stored[0] = 20;
  EXPECT_EQ(setWord(KX_OBJ_AXIS3D_X_LABEL_LOOK, KX_ATTR_FONT_POINT_SIZE, 900), 1);
  EXPECT_EQ(graph->look.aWallLabel[0].stored[0], 0);
  EXPECT_EQ(graph->look.aWallLabel[0].font.pointSize, 900);
  // For this object a size set answers 1 too, but the first word of record 7 keeps its 20, so the
  // clearing seen above does not follow from each size set.
  graph->look.aWallLabel[7].stored[0] = 20;
  EXPECT_EQ(setWord(KX_OBJ_UNUSED_473, KX_ATTR_FONT_SIZE, 900), 1);
  EXPECT_EQ(graph->look.aWallLabel[7].stored[0], 20);

  // Area codes are taken by the slice outlines and change nothing.
  const LineInst before = graph->qualityInfo.aQualityObject[0].line;
  EXPECT_EQ(setWord(KX_OBJ_SLICE_OUTLINE, KX_ATTR_AREA_COLOR_INDEX, 5), 1);
  uint16_t word = 0;
  EXPECT_EQ(GetObjectAttr(graph, KX_OBJ_SLICE_OUTLINE, 0, 0, KX_ATTR_AREA_COLOR_INDEX, &word), 0);
  EXPECT_EQ(graph->qualityInfo.aQualityObject[0].line.color.colorIndex, before.color.colorIndex);

  // A nested label's set reaches its level's font and the X axis labels.
  graph->levelAxis.fonts.push_back(newFont());
  EXPECT_EQ(setWord(KX_OBJ_CATEGORY_LEVEL_LABEL + 6, KX_ATTR_FONT_SIZE, 444), 1);
  EXPECT_EQ((*graph->levelAxis.fonts.find(0))->size, 444);
  EXPECT_EQ(graph->look.fonts.xLabelFont.size, 444);

  // The table cell text has a font only while the table box is shown.
  ASSERT_EQ(CreateRisers(graph, 1), 0);
  // The same call is made twice with only showTableBox changed between, so the switch alone
  // accounts for the 0 and the 1.
  EXPECT_EQ(setWord(KX_OBJ_TABLE_CELL_TEXT, KX_ATTR_FONT_SIZE, 5), 0);
  graph->layout.showTableBox = 1;
  EXPECT_EQ(setWord(KX_OBJ_TABLE_CELL_TEXT, KX_ATTR_FONT_SIZE, 5), 1);
  EXPECT_EQ(graph->look.series.records.find(0)->font->size, 5);
}

TEST_F(ObjectMap, TheDefaultAnnotationLook) {
  uint16_t width = 9;
  EXPECT_EQ(SetObjectAttr(graph, static_cast<uint16_t>(KX_OBJ_ANNOTATION_DEFAULTS), 0, 0, KX_ATTR_LINE_WIDTH,
                          &width),
            1);
  EXPECT_EQ(graph->anodeMaster.defaultLine.width, 9);
  // An annotation that does not exist has no looks.
  EXPECT_EQ(SetObjectAttr(graph, KX_OBJ_ANNOTATION_RECTANGLE, 3, 0, KX_ATTR_LINE_WIDTH, &width), 0);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(ObjectMap, AnAnnotationIsFoundByTheSeriesId) {
  Owned<anode> node = makeOwned<anode>();
  node->nodeType = KX_NODE_LINE;
  node->id = 3;
  node->pLine = newLine();
  // After release the local owner no longer frees the annotation; the graph's list takes it over,
  // with this one node as both head and tail.
  anode* line = node.release();
  graph->anodeMaster.head = graph->anodeMaster.tail = line;
  EXPECT_EQ(setWord(KX_OBJ_ANNOTATION_LINE, KX_ATTR_LINE_WIDTH, 55, 3), 1);
  EXPECT_EQ(line->pLine->width, 55);
  // Neither 4 nor -3 equals the node's id of 3, so the match is on the id itself and not on a
  // place in the list or on its size without the sign.
  EXPECT_EQ(setWord(KX_OBJ_ANNOTATION_LINE, KX_ATTR_LINE_WIDTH, 66, 4), 0);
  EXPECT_EQ(setWord(KX_OBJ_ANNOTATION_LINE, KX_ATTR_LINE_WIDTH, 66, -3), 0);
  // The annotation has no area: an area code reaches nothing of it.
  EXPECT_EQ(setWord(KX_OBJ_ANNOTATION_LINE, KX_ATTR_AREA_PATTERN, 2, 3), 0);
  // A text box reaches its font's frame first, then the font.
  line->pFont = newFont();
  EXPECT_EQ(setWord(KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_AREA_PATTERN, 7, 3), 1);
  EXPECT_EQ(line->pFont->background.pattern, 7);
  EXPECT_EQ(setWord(KX_OBJ_ANNOTATION_TEXT_BOX, KX_ATTR_FONT_SIZE, 900, 3), 1);
  EXPECT_EQ(line->pFont->size, 900);
  EXPECT_EQ(line->pLine->width, 55);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// A pie-bar's bar takes the colours entry after the slices, by its group.
TEST_F(ObjectMap, APieBarsBarFollowsTheSlices) {
  // The bar's entry is the number of slices plus the group: nPieBarSeries 4 and group 1 give entry
  // 5, so six series are needed for it to exist.
  ASSERT_EQ(CreateRisers(graph, 6), 0);
  ASSERT_GE(graph->look.series.apSeriesArea.count(), 6);
  graph->look.type.nGraphType = KX_TYPE_PIE_BAR;
  graph->look.pie.nPieBarSeries = 4;
  uint16_t pattern = 21;
  EXPECT_EQ(SetObjectAttr(graph, KX_OBJ_BAR, 0, 1, KX_ATTR_AREA_PATTERN, &pattern), 1);
  std::vector<int> patterns;
  for (const AreaPtr& entry : graph->look.series.apSeriesArea) patterns.push_back(entry->pattern);
  EXPECT_EQ(patterns[5], 21);
  // One match in the whole list shows that no slice was painted along with the bar.
  EXPECT_EQ(std::count(patterns.begin(), patterns.end(), 21), 1);
  pattern = 0;
  // The get names series 3 where the set named series 0 and still reads 21, so the series plays no
  // part in finding a bar's colour.
  EXPECT_EQ(GetObjectAttr(graph, KX_OBJ_BAR, 3, 1, KX_ATTR_AREA_PATTERN, &pattern), 1);
  EXPECT_EQ(pattern, 21);
}

}  // namespace
}  // namespace kx
