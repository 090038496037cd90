/*
 * Adds highlight records to a graph and checks how they are found, applied, moved and cleared. A
 * record is found by its series, group and object, and it can carry an area, a font, a label
 * offset and a width. Its mode says which of these are in force, so adding a look is not enough:
 * the tests set the mode by hand before the fix-up functions return the record's look in place of
 * the caller's. Several tests reach into the record array by index, which is valid only until a
 * record is removed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

constexpr int16_t kSeriesLabel = 9;
constexpr int16_t kBar = KX_OBJ_DATA_ITEM;

class Highlights : public testing::Test {
 protected:
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
};

TEST_F(Highlights, ShuffledRecordsAreAllFound) {
  std::vector<std::pair<int16_t, int16_t>> pairs;
  for (int16_t s = 0; s < 50; ++s) {
    for (int16_t g = 0; g < 40; ++g) pairs.emplace_back(s, g);
  }
  // The fixed seed gives the same order on each run with the same library, so a failure can be
  // repeated.
  std::mt19937 random(7);
  std::ranges::shuffle(pairs, random);
  pairs.resize(1000);  // Half of the grid, scattered.
  for (auto [s, g] : pairs) AddHighLight(graph, s, g, kSeriesLabel, nullptr, nullptr, nullptr);
  const std::set<std::pair<int16_t, int16_t>> added(pairs.begin(), pairs.end());
  // The pairs were unique before the cut, so no record merges with another.
  ASSERT_EQ(GetHighLightCount(graph), 1000);
  // The loops go one step past the grid on each side, where nothing may be found.
  for (int16_t s = -1; s <= 50; ++s) {
    for (int16_t g = -1; g <= 40; ++g)
      EXPECT_EQ(GetHighLight(graph, s, g), added.contains({s, g})) << s << "," << g;
  }
}

TEST_F(Highlights, LabelMovesAddUp) {
  // The left edge goes from 0 to 100 to 140 and the top from 500 to 550 to 530. The steps of 100
  // and 40, and of 50 and -20, add up to 140 and 30.
  const Rect origin{0, 500, 300, 400};
  const Rect first{100, 550, 400, 450};
  const Rect second{140, 530, 480, 430};
  EXPECT_GE(SetMoveableLabelPosition(graph, KX_OBJ_DATA_LABEL, 1, 2, &origin, &first), 0);
  EXPECT_GE(SetMoveableLabelPosition(graph, KX_OBJ_DATA_LABEL, 1, 2, &first, &second), 0);
  int32_t dx = 0, dy = 0;
  int16_t width = 0;
  EXPECT_GE(GetHighlightLabelPosition(graph, KX_OBJ_DATA_LABEL, 1, 2, &dx, &dy, &width), 0);
  EXPECT_EQ(dx, 140);
  EXPECT_EQ(dy, 30);
  // The width does not add up: it is that of the last rectangle, 480 - 140 = 340.
  EXPECT_EQ(width, xWidthOfRect(&second));

  // A drag below 40 units on every edge is a click; 40 on one edge is a move.
  const Rect nudged{39, 539, 339, 439};
  EXPECT_EQ(SetMoveableLabelPosition(graph, KX_OBJ_DATA_LABEL, 3, 3, &origin, &nudged), -1);
  const Rect moved{0, 540, 300, 400};
  EXPECT_GE(SetMoveableLabelPosition(graph, KX_OBJ_DATA_LABEL, 3, 3, &origin, &moved), 0);
  EXPECT_EQ(SetMoveableLabelPosition(graph, 256, 0, 0, &origin, &moved), -1);  // Cannot be highlighted.

  Box box{10, 20, 30, 0};
  // With the width cleared just the offset applies: the left edge goes from 10 to 150 and the
  // right from 30 to 170, so the box stays 20 wide. The refused moves above left no records, but
  // the accepted one for 3, 3 follows this one, which stays at index 0.
  graph->dataLook.vaHighLight.find(0)->nLabelWidth = 0;
  EXPECT_EQ(FixupIfLabelWasMoved(graph, KX_OBJ_DATA_LABEL, 1, 2, &box, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(box.left, 150);
  EXPECT_EQ(box.top, 50);
  EXPECT_EQ(box.right, 170);
  EXPECT_EQ(box.bottom, 30);
}

TEST_F(Highlights, LooksAndTheirHooks) {
  // Owned by the test and freed below. The record works with a clone, so it does not depend on
  // this object.
  AreaInst* area = AllocAreaInst();
  AddHighLight(graph, 0, 0, kBar, area, nullptr, nullptr);
  uint16_t index = 0;
  ASSERT_EQ(CheckForHighLightInst(graph, 0, 0, kBar, KX_HILITE_AREA, &index), 1);
  // Nothing is in force until the caller says so.
  EXPECT_EQ(FixupIfAreaWasHilited(graph, kBar, 0, 0, area), area);
  graph->dataLook.vaHighLight.find(index)->nMode = KX_HILITE_AREA;
  AreaInst* own = FixupIfAreaWasHilited(graph, kBar, 0, 0, area);
  EXPECT_NE(own, area);
  EXPECT_EQ(own->color.red, area->color.red);
  // Its own clone given again makes no second record.
  AddHighLight(graph, 0, 0, kBar, own, nullptr, nullptr);
  EXPECT_EQ(GetHighLightCount(graph), 1);
  EXPECT_EQ(FixupIfAreaWasHilited(graph, kBar, 0, 0, area), own);
  FreeAreaInst(area);

  // A font with its own background stores only the font.
  AddHighLight(graph, 0, 1, KX_OBJ_DATA_LABEL, &graph->look.fonts.fntDataText.background, nullptr,
               &graph->look.fonts.fntDataText);
  ASSERT_EQ(HighLightExists(graph, 0, 1, KX_OBJ_DATA_LABEL, 0, &index), 1);
  EXPECT_EQ(graph->dataLook.vaHighLight.find(index)->pArea, nullptr);
  EXPECT_NE(graph->dataLook.vaHighLight.find(index)->pFont, nullptr);
  EXPECT_NE(graph->dataLook.vaHighLight.find(index)->pDataTextFormat, nullptr);

  AddHighLight(graph, 0, 0, 256, nullptr, nullptr, nullptr);  // Not highlightable.
  EXPECT_EQ(GetHighLightCount(graph), 2);
}

TEST_F(Highlights, SeriesWideFontsAndClearing) {
  AddSeriesFontHighLight(graph, 2, KX_OBJ_DATA_LABEL);
  AddSeriesFontHighLight(graph, 3, KX_OBJ_DATA_LABEL);
  // Adding the fonts does not put them in force; the mode does.
  for (HiLiteItem& record : graph->dataLook.vaHighLight) record.nMode = KX_HILITE_FONT;
  FontInst* fallback = &graph->look.fonts.titleFont;
  // The records cover a whole series, with no record for group 7. This function falls back to the
  // series-wide one, while the next takes just an exact match and returns the fallback.
  EXPECT_NE(FixupIfLabelWasHilitedM4(graph, KX_OBJ_DATA_LABEL, 2, 7, fallback), fallback);
  EXPECT_EQ(FixupIfLabelWasHilited(graph, KX_OBJ_DATA_LABEL, 2, 7, fallback), fallback);

  SetHighlightLabelPosition(graph, KX_OBJ_DATA_LABEL, 4, 4, 10, 10, 0);
  EXPECT_EQ(GetHighLightCount(graph), 3);
  ClearMovableHighLights(graph);  // The moved-only record goes, the font records stay.
  EXPECT_EQ(GetHighLightCount(graph), 2);
  // The answer tells whether something was cleared and is no count: two records go and it is 1.
  // With nothing left it is 0.
  EXPECT_EQ(ClearHighLight(graph, KX_OBJ_DATA_LABEL, KX_HILITE_ANY, KX_HILITE_SERIES_WIDE), 1);
  EXPECT_EQ(GetHighLightCount(graph), 0);
  EXPECT_EQ(ClearHighLight(graph, KX_OBJ_DATA_LABEL, KX_HILITE_ANY, KX_HILITE_ANY), 0);
}

TEST_F(Highlights, LookUpsFindRecordsAfterARemoval) {
  AddHighLight(graph, 1, 1, kBar, nullptr, nullptr, nullptr);
  AddHighLight(graph, 1, 2, kBar, nullptr, nullptr, nullptr);
  // A value that no record here can have, so the index must have been written by the call.
  uint16_t index = 99;
  EXPECT_EQ(HighLightExists(graph, 1, 2, kBar, 0, &index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(HighLightExists(graph, 1, 1, kBar, 0, &index), 1);
  EXPECT_EQ(index, 0);
  // Removing the first record moves the second from index 1 to 0, so an index must not be kept
  // across a removal.
  DeleteHighLight(graph, 1, 1, kBar);
  EXPECT_EQ(HighLightExists(graph, 1, 1, kBar, 0, &index), 0);
  EXPECT_EQ(HighLightExists(graph, 1, 2, kBar, 0, &index), 1);
  EXPECT_EQ(index, 0);
}

TEST(HighlightClasses, Table) {
  EXPECT_EQ(IsObjectHiLiteable(256), 0);
  EXPECT_EQ(IsObjectHiLiteable(8), 1);
  EXPECT_EQ(IsObjectHiLiteable(1032), 1);
  EXPECT_EQ(IsObjectHiLiteable(1033), 0);
  EXPECT_EQ(IsQDRObjectID(411), 1);
  EXPECT_EQ(IsQDRObjectID(260), 0);
  GraphHandle handle{AllocGraphPtr()};
  EXPECT_EQ(ObjectIsMovableLabel(handle.get(), 513), 1);
  // The same object is movable or not depending on this setting of the graph.
  handle->settings3D.bAlt3DObjects = 1;
  EXPECT_EQ(ObjectIsMovableLabel(handle.get(), 513), 0);
  SetGraphHiLitePermissions(handle.get(), KX_HILITE_ALLOW_DATA_ITEMS | KX_HILITE_ALLOW_DATA_LABELS);
  EXPECT_EQ(AllowHiLiteMode(handle.get(), 8), 1);
  // The answer here is the permission's own bit and not 1, so callers should test for nonzero.
  EXPECT_EQ(AllowHiLiteMode(handle.get(), 518), KX_HILITE_ALLOW_DATA_LABELS);
  EXPECT_EQ(AllowHiLiteMode(handle.get(), 296), 0);
  EXPECT_EQ(AllowHiLiteMode(handle.get(), 5), 1);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Highlights, AHighlightedLabelIsDrawnInTheRecordsSize) {
  test::RecordingDevice device;
  FontInst& font = graph->look.fonts.titleFont;
  const Box box{0, 100, 100, 0};
  DrawHighLightedLabel(device.env(), graph, &font, &box, "plain", KX_OBJ_DATA_LABEL, 0, 0);
  AddHighLight(graph, 0, 0, KX_OBJ_DATA_LABEL, nullptr, nullptr, nullptr);
  // The record stores the size as a negative number, and the device receives it as 480.
  graph->dataLook.vaHighLight.find(0)->nFontSize = -480;
  DrawHighLightedLabel(device.env(), graph, &font, &box, "highlighted", KX_OBJ_DATA_LABEL, 0, 0);
  const auto calls = device.callsTo("drawLabel");
  // Stops the test here if a call is missing, since the lines below index both.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].fontSize, font.size);
  EXPECT_EQ(calls[1].text, "highlighted");
  EXPECT_EQ(calls[1].fontSize, 480);
  EXPECT_NE(font.size, 480);  // The graph's font is left as it was.
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// A series whose line items all share one colour gives it to the series line and to its legend marker.
TEST_F(Highlights, UniformLineItemColoursGoToTheSeries) {
  graph->storage.info.seriesCount = 2;
  graph->storage.info.groupCount = 2;
  // Data and risers have to be in place first, as the adjustment works on the series and their
  // line items.
  ASSERT_GE(InitSendData(graph), 0);
  ASSERT_EQ(CreateRisers(graph, 2), 0);
  AreaInst teal = graph->look.fonts.titleFont.background;
  teal.color.red = 0;
  teal.color.green = 32768;
  teal.color.blue = 32768;
  constexpr int16_t kLineItem = 286;
  AddHighLight(graph, 0, 0, kLineItem, &teal, nullptr, nullptr);
  AddHighLight(graph, 0, 1, kLineItem, &teal, nullptr, nullptr);
  AddHighLight(graph, 1, 0, kLineItem, &teal, nullptr, nullptr);  // Series 1 lacks group 1.
  AdjustSeriesLineAndLegendHighLights(graph);

  // The lines are offset by one: entry 1 belongs to series 0 and entry 2 to series 1.
  ASSERT_NE(graph->look.series.lines.find(1), nullptr);
  const LineInst& line0 = **graph->look.series.lines.find(1);
  EXPECT_EQ(line0.color.green, 32768);
  EXPECT_EQ(line0.color.blue, 32768);
  uint16_t index = 0;
  ASSERT_EQ(HighLightExists(graph, 0, KX_HILITE_SERIES_WIDE, kBar, 0, &index), 1);
  EXPECT_EQ(graph->dataLook.vaHighLight.find(index)->nMode, KX_HILITE_AREA);
  // Null is given as the fallback, so the colour can come only from the record.
  EXPECT_EQ(FixupIfAreaWasHilited(graph, kBar, 0, KX_HILITE_SERIES_WIDE, nullptr)->color.green, 32768);
  EXPECT_EQ(HighLightExists(graph, 1, KX_HILITE_SERIES_WIDE, kBar, 0, &index), 0);
  // Series 1 may have no line at all, which is fine too; if it has one, it must not have taken the
  // colour.
  if (const LinePtr* line1 = graph->look.series.lines.find(2); line1 && *line1) {
    EXPECT_NE((*line1)->color.green, 32768);
  }
}

TEST_F(Highlights, ClearingByClassAndObject) {
  const auto add = [&](int16_t object, int16_t series, uint16_t mode) {
    AddHighLight(graph, series, 0, object, nullptr, nullptr, nullptr);
    uint16_t index = 0;
    // A failed assertion leaves only this lambda, and the test goes on after it.
    ASSERT_EQ(HighLightExists(graph, series, 0, object, 0, &index), 1) << object;
    graph->dataLook.vaHighLight.find(index)->nMode = mode;
  };
  add(kBar, 0, KX_HILITE_AREA);
  add(KX_OBJ_DATA_LABEL, 0, KX_HILITE_MOVED);
  add(401, 0, KX_HILITE_MOVED);                   // A stack label goes with the data labels.
  add(402, 1, KX_HILITE_MOVED | KX_HILITE_AREA);  // Keeps its area, loses its move.
  add(kSeriesLabel, 0, KX_HILITE_MOVED);
  ClearMovableHighLightsByObjID(graph, KX_OBJ_DATA_LABEL);
  // Of five records the label and the stack label go. The bar was never moved, 402 still has its
  // area, and the series label is of another class.
  EXPECT_EQ(GetHighLightCount(graph), 3);
  int32_t dx = 5, dy = 5;
  int16_t width = 5;
  EXPECT_GE(GetHighlightLabelPosition(graph, 402, 1, 0, &dx, &dy, &width), 0);
  // The record is found but its move is gone, so the three fives are overwritten with zeros.
  EXPECT_EQ(dx + dy + width, 0);
  EXPECT_EQ(ClearQdrHighLight(graph), 1);  // The bar.
  EXPECT_EQ(GetHighLightCount(graph), 2);
  EXPECT_EQ(ClearQdrHighLight(graph), 0);
  // A loaded record of an object that cannot be highlighted is dropped after the load.
  ASSERT_NE(graph->dataLook.vaHighLight.append({.ser = 0, .grp = 0, .obj = 256, .nMode = KX_HILITE_AREA}),
            nullptr);
  CheckHighLightObjects(graph);
  EXPECT_EQ(GetHighLightCount(graph), 2);
  EXPECT_EQ(HighLightExists(graph, 0, 0, 256, 0, nullptr), 0);
}

TEST(HighlightFontSizeLimit, CapsOnlyAboveANegativeLimit) {
  struct Case {
    int16_t limit, size, capped;
    uint16_t answer;
  };
  // A negative limit is a cap by its size: with -300, a size of 400 becomes 300 and the answer is
  // 1, while exactly 300 is left alone with 0. Zero or a positive limit caps nothing.
  const Case cases[] = {
      {-300, 400, 300, 1}, {-300, 300, 300, 0}, {-300, 200, 200, 0}, {0, 400, 400, 0}, {300, 400, 400, 0}};
  for (const Case& c : cases) {
    FontInst font{};
    font.sizeLimit = c.limit;
    int16_t size = c.size;
    EXPECT_EQ(DoFontSizeLimit(&size, &font), c.answer) << c.limit << " " << c.size;
    EXPECT_EQ(size, c.capped) << c.limit << " " << c.size;
  }
}

// Without a record each line gets an equal band; the lines are drawn as no object.
TEST_F(Highlights, AMetaParagraphDrawsItsLinesUnrecorded) {
  test::RecordingDevice device;
  const Box box{0, 100, 100, -100};
  const char* const lines[] = {"skipped", "one", "", "two"};
  EXPECT_EQ(DrawHLMetaPara(device.env(), graph, &graph->look.fonts.titleFont, &box, lines, KX_OBJ_DATA_LABEL,
                           1, 0, 7, 0, 0, 3),
            0);
  const auto calls = device.callsTo("drawLabel");
  // Four entries give two calls: the first is not drawn and the empty one makes no call, but the
  // line after it is still drawn.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "one");
  EXPECT_EQ(calls[1].text, "two");
  for (const auto& call : calls) {
    EXPECT_EQ(call.object, KX_OBJ_NONE);
    EXPECT_EQ(call.series, -5);
    EXPECT_EQ(call.group, 7);
  }
}

}  // namespace
}  // namespace kx
