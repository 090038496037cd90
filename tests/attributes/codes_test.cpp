// The codes whose value a set converts, and those of the series.
#include <gmock/gmock.h>

#include <cstring>
#include <memory>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

// Fixture with a fresh graph per test. Its set and get go through SetGraphAttr and GetGraphAttr on
// the graph layer with the group left at KX_ALL. On that road a set's range error comes out as 0,
// while a get hands back the error code itself, so tests that need a set's raw answer call the
// attribute functions below it directly.
class Codes : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so the leak check outlives the handle and sees the
  // graph released.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();

  // The value travels as an untyped pointer, so its type must have the size that GetAttrSize gives
  // for the code. That is why callers spell out int16_t{4} or uint16_t{4}: a plain 4 would be a
  // four-byte int. A mismatch is reported, but the call is still made.
  template <class T>
  int16_t set(uint16_t object, int code, T value, int16_t series = KX_ALL) {
    EXPECT_EQ(GetAttrSize(static_cast<int16_t>(code)), sizeof value) << code;
    return SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, &value);
  }
  // The start value is the buffer as the call finds it. Some codes read an index from it, as
  // SeriesColorValue{2} does, and others leave it untouched, which a test proves with an odd start
  // value such as 42. The call's answer is passed out only when asked for.
  template <class T>
  T get(uint16_t object, int code, T start = T{}, int16_t* answer = nullptr, int16_t series = KX_ALL) {
    const int16_t result = GetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, &start);
    if (answer) *answer = result;
    return start;
  }
};

TEST_F(Codes, ColourSwitchesOfTheThreeKinds) {
  // These are references into the graph itself, so the table below can hold pointers to the live
  // colour indexes and check them after each set.
  AreaInst& background = areaSlot(*graph, AreaSlot::background);
  struct Case {
    uint16_t object;
    int code;
    uint16_t before, value, after;
    uint16_t* index;
  };
  LineInst& axis = lineSlot(*graph, LineSlot::y1Axis);
  FontInst& title = graph->look.fonts.titleFont;
  // Each row gives the index before, the switch written and the index after; 9999 stands for no
  // colour. Switching on gives 9999 for an area and a font alike. Switching off differs: an area
  // that holds 1003 keeps it, whereas a line or a font that holds 1003 goes to 0.
  const Case cases[] = {
      // An area gets its channels back only when it had none.
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_NO_COLOR, 9999, 0, 0, &background.color.colorIndex},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_NO_COLOR, 1003, 0, 1003, &background.color.colorIndex},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_NO_COLOR, 1003, 1, 9999, &background.color.colorIndex},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_NO_COLOR, 1003, 0, 0, &axis.color.colorIndex},
      {KX_OBJ_TITLE, KX_ATTR_FONT_NO_COLOR, 1003, 0, 0, &title.color.colorIndex},
      {KX_OBJ_TITLE, KX_ATTR_FONT_NO_COLOR, 5, 1, 9999, &title.color.colorIndex},
  };
  for (const Case& c : cases) {
    *c.index = c.before;
    EXPECT_EQ(set(c.object, c.code, c.value), 1);
    EXPECT_EQ(*c.index, c.after) << c.code << " " << c.before;
  }
  // A colour set takes the effect away and makes the index direct; a scheme colour is read afresh.
  background.color.colorIndex = 1005;
  // Index 1005 picks entry 5 of the colour scheme, so the area's read must answer with that
  // entry's channels.
  const RGB16 scheme = rgbOf(graph->aColorScheme[5]);
  const RGB16 read = get<RGB16>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_COLOR);
  EXPECT_EQ(read.red, scheme.red);
  EXPECT_EQ(read.blue, scheme.blue);
  axis.color.colorIndex = 1005;
  const RGB16 lineRead = get<RGB16>(KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_COLOR);
  EXPECT_EQ(lineRead.red, axis.color.red);  // Lines are read as stored.
}

TEST_F(Codes, BevelStylesLoadTheirWords) {
  struct Case {
    int16_t style;
    int16_t angle, intensity, depth;
  };
  // One style word loads the whole bevel: style 3 gives angle 0 with 50 and 50, style 4 changes
  // the angle to 270, and styles 1 and -2 share 245, 70 and 80.
  for (const Case c :
       {Case{3, 0, 50, 50}, Case{4, 270, 50, 50}, Case{1, 245, 70, 80}, Case{-2, 245, 70, 80}}) {
    EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_BEVEL_STYLE, c.style), 1);
    const BevelValue bevel = get<BevelValue>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_BEVEL);
    // The style is widened with its sign, so -2 is kept as 0xFFFFFFFE and must still read back as
    // -2 through the style code.
    EXPECT_EQ(bevel.kind, static_cast<uint32_t>(static_cast<int32_t>(c.style)));
    EXPECT_EQ(bevel.lightAngle, c.angle);
    EXPECT_EQ(bevel.intensity, c.intensity);
    EXPECT_EQ(bevel.depth, c.depth);
    EXPECT_EQ(get<int16_t>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_BEVEL_STYLE), c.style);
  }
}

TEST_F(Codes, EffectsAreBuiltAndRemoved) {
  AreaInst& background = areaSlot(*graph, AreaSlot::background);
  EffectDescriptor gradient{};
  gradient.kind = KX_EFFECT_PRESET_GRADIENT;
  gradient.settings.preset.from = {1, 2, 3};
  gradient.settings.preset.to = {4, 5, 6};
  // The set both stores the descriptor and switches the colour's kind; a drawing that looks at the
  // kind would miss an effect stored without it.
  EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT, gradient), 1);
  EXPECT_EQ(background.color.kind, KX_COLOR_EFFECT);
  const auto back = get<EffectDescriptor>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT);
  EXPECT_EQ(back.kind, KX_EFFECT_PRESET_GRADIENT);
  // Checking a middle channel of the second colour shows that the settings came back too, and not
  // just the kind.
  EXPECT_EQ(back.settings.preset.to.green, 5);

  EffectDescriptor remove{};
  // Removal is a set like any other, told apart by the descriptor's kind. It must leave a null
  // effect, a plain kind and index 0 together, since a plain kind beside a leftover effect, or the
  // reverse, would be inconsistent. A later read then reports kind 0.
  remove.kind = KX_EFFECT_REMOVE;
  EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT, remove), 1);
  EXPECT_EQ(background.color.effect, nullptr);
  EXPECT_EQ(background.color.kind, KX_COLOR_PLAIN);
  EXPECT_EQ(background.color.colorIndex, 0);
  EXPECT_EQ(get<EffectDescriptor>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT).kind, 0);

  // A font's text colour takes an effect too, and a plain colour set drops it.
  EXPECT_EQ(set(KX_OBJ_TITLE, KX_ATTR_FONT_EFFECT, gradient), 1);
  EXPECT_EQ(graph->look.fonts.titleFont.color.kind, KX_COLOR_EFFECT);
  // The second way to lose an effect: no remove descriptor is involved, and the pointer must still
  // end up null.
  EXPECT_EQ(set(KX_OBJ_TITLE, KX_ATTR_FONT_COLOR, RGB16{1, 1, 1}), 1);
  EXPECT_EQ(graph->look.fonts.titleFont.color.effect, nullptr);
}

TEST_F(Codes, OrientationsAndTheirBoxes) {
  // A new font's flags have no turn: the buffer is left as it was.
  FontInst& legend = graph->look.fonts.legendFont;
  // KX_TEXT_LEVEL is not the same as flags of 0: the level value leaves the 42 in the buffer,
  // while the first pair of the table below turns it into code 0.
  legend.orientation = KX_TEXT_LEVEL;
  EXPECT_EQ(get<uint16_t>(KX_OBJ_LEGEND_TEXT, KX_ATTR_FONT_ORIENTATION, uint16_t{42}), 42);
  // Single flags map to the codes 1 to 7 in rising order. The last two pairs fix the precedence
  // when two are set: 2 beats 64 and gives 1, but 64 beats 8 and gives 5, so neither the lowest
  // nor the highest bit simply wins.
  const std::pair<uint16_t, uint16_t> flagsToCode[] = {{0, 0},  {2, 1},   {8, 2},   {16, 3},     {32, 4},
                                                       {64, 5}, {128, 6}, {256, 7}, {2 | 64, 1}, {64 | 8, 5}};
  for (auto [flags, code] : flagsToCode) {
    legend.orientation = flags;
    EXPECT_EQ(get<uint16_t>(KX_OBJ_LEGEND_TEXT, KX_ATTR_FONT_ORIENTATION, uint16_t{42}), code) << flags;
  }
  // The box is 300 wide and 100 high, with its top above its bottom. Turning level text a quarter
  // keeps the left and top edges and swaps the two sizes: right becomes 0 + 100 = 100 and bottom
  // becomes 100 - 300 = -200.
  Box box{0, 100, 300, 0};
  FontInst level{};
  const int16_t turn = 2;
  EXPECT_EQ(CheckSwapBox(KX_ATTR_FONT_ORIENTATION, &turn, &level, &box), 1);
  EXPECT_EQ(box.right, 100);
  EXPECT_EQ(box.bottom, -200);
  // Text that is already turned does not have its box swapped again, and the answer 0 says so. The
  // angle code answers 0 as well.
  level.orientation = KX_TEXT_TURNED_45;
  EXPECT_EQ(CheckSwapBox(KX_ATTR_FONT_ORIENTATION, &turn, &level, &box), 0);
  EXPECT_EQ(CheckSwapBox(KX_ATTR_FONT_ANGLE, &turn, &level, &box), 0);
}

TEST_F(Codes, SeriesColoursAndTheRamp) {
  ASSERT_EQ(CreateRisers(graph, 4), 0);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR, SeriesColorValue{2, 10, 20, 30}), 1);
  // The series number goes in with the buffer and the channels come back in it. The alternative
  // code has to read what the first one wrote.
  const auto colour = get<SeriesColorValue>(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR_ALT, SeriesColorValue{2});
  EXPECT_EQ(colour.red, 10);
  EXPECT_EQ(colour.blue, 30);
  int16_t answer = 0;
  // Four series were created, so the valid numbers are 0 to 3 and 4 is the first one refused.
  get<SeriesColorValue>(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR, SeriesColorValue{4}, &answer);
  EXPECT_EQ(answer, E00_RANGE_ERROR);

  // The count and the two end colours are merely stored by these sets; the apply code then writes
  // the entries, so it has to come last.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_COUNT, int16_t{4}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_START, RGB16{0, 0, 0}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_END, RGB16{65535, 0, 100}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_APPLY, uint16_t{0}), 1);
  // The step is the distance divided by the count, not by the count less one: 65535 * 1 / 4 =
  // 16383, then 32767 and 49151, all rounded down. The end colour itself is therefore never
  // reached.
  const uint16_t reds[] = {0, 16383, 32767, 49151};
  for (int i = 0; i < 4; ++i) {
    // The array holds pointers to areas, hence the two dereferences: one for the slot that find
    // returns and one for the area.
    const AreaInst& entry = **graph->look.series.apSeriesArea.find(i);
    EXPECT_EQ(entry.color.red, reds[i]) << i;
    EXPECT_EQ(entry.color.colorIndex, KX_COLOR_INDEX_COMPUTED);
  }
  // A count of 0 spreads nothing and is done.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_COUNT, int16_t{0}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_APPLY, uint16_t{0}), 1);
}

TEST_F(Codes, TheSlicesHiddenWordOfOneOrEverySeries) {
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  ASSERT_GE(graph->dataLook.series.count(), 3);
  // Three series offered by the host; a series outside them means all.
  graph->storage.info.seriesCount = 3;
  graph->storage.info.groupCount = 2;
  int16_t series = 0, groups = 0;
  // Makes sure that the counts given above are what the graph now reports, since they decide which
  // series number counts as outside.
  ASSERT_EQ(GetSGCount(graph, 1, &series, &groups), 0);
  ASSERT_EQ(series, 3);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{-1, 1}), 1);
  for (const DataSerDepLook& record : graph->dataLook.series) EXPECT_EQ(record.slice.bHideSlice, 1);
  // Series 1 is a valid number, so it alone is cleared, and series 2 keeps the 1 from the set
  // before.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{1, 0}), 1);
  EXPECT_EQ(get<SeriesWordValue>(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{1}).value, 0);
  EXPECT_EQ(get<SeriesWordValue>(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{2}).value, 1);
  // Number 3 is one past the last series and so again means all of them: series 1 goes from 0 back
  // to 1.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{3, 1}), 1);
  EXPECT_EQ(graph->dataLook.series.find(1)->slice.bHideSlice, 1);
  int16_t answer = 0;
  // The rule that an outside number means every series holds for sets. A read has one value to
  // return and answers a range error for -1.
  get<SeriesWordValue>(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{-1}, &answer);
  EXPECT_EQ(answer, E00_RANGE_ERROR);
}

TEST_F(Codes, ThePresetGoesBothWays) {
  int16_t answer = 0;
  const PresetValue preset = get<PresetValue>(KX_OBJ_NONE, KX_ATTR_GRAPH_PRESET, PresetValue{}, &answer);
  ASSERT_EQ(answer, 1);
  // Writing back the preset just read must be accepted. The impossible pair after it is refused
  // with 0, and the graph type is still bars after both.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_GRAPH_PRESET, preset), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_GRAPH_PRESET, PresetValue{99, 99}), 0);
  EXPECT_EQ(graph->look.type.nGraphType, KX_TYPE_BARS);
}

TEST_F(Codes, LinesThatFollowTheirSeriesKeepTheColourThere) {
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  ASSERT_EQ(graph->look.trend.followSeriesColor, 1);
  AreaInst& entry = **graph->look.series.apSeriesArea.find(2);
  LineInst line = thinLine();
  // While lines follow their series, the index goes to the area of series 2, and the line passed
  // in keeps its own 0. The temporary array lives until the end of the whole expression, so the
  // pointer to its data is good during the call.
  EXPECT_EQ(SetLineAttribute(graph, &line, KX_ATTR_LINE_COLOR_INDEX, std::array<uint16_t, 1>{77}.data(), 2,
                             KX_ALL, KX_OBJ_MEAN_LINE),
            1);
  EXPECT_EQ(entry.color.colorIndex, 77);
  EXPECT_EQ(line.color.colorIndex, 0);
  uint16_t index = 0;
  // Series 9 has no entry to write to, and the answer is 0 instead of a fallback to the line's own
  // colour index being reported as done.
  EXPECT_EQ(SetLineAttribute(graph, &line, KX_ATTR_LINE_COLOR_INDEX, &index, 9, KX_ALL, KX_OBJ_MEAN_LINE), 0);
  // A statistic line's colour codes reach the series' fill through the object map.
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_MEAN_LINE, 2, KX_ALL, KX_ATTR_LINE_COLOR,
                         std::array<uint16_t, 3>{9, 8, 7}.data()),
            1);
  EXPECT_EQ(entry.color.red, 9);
}

// Which objects draw with their series' look: the lines that follow the series' fill, and the items that
// take their series' entry unless a highlight gives them their own.
TEST_F(Codes, SeriesLooksReachOnlyTheirObjects) {
  ASSERT_EQ(CreateRisers(graph, 2), 0);
  graph->look.trend.followSeriesColor = 1;
  // These numbers sit at the edges of the accepted ranges, and the next loop takes their
  // neighbours: 263 to 267 pass but 262 and 268 do not, 270 passes but 271 does not, and 1312
  // passes but 1311 does not.
  for (const int object : {257, 263, 264, 265, 266, 267, 269, 270, 288, 1312, 1313})
    EXPECT_EQ(IsSeriesColoredLine(graph, static_cast<int16_t>(object), 0), 1) << object;
  for (const int object : {7, 258, 262, 268, 271, 512, 1024, 1311})
    EXPECT_EQ(IsSeriesColoredLine(graph, static_cast<int16_t>(object), 0), 0) << object;
  // With the word off, even a trend line that can follow its series draws with its own look.
  graph->look.trend.followSeriesColor = 0;
  EXPECT_EQ(IsSeriesColoredLine(graph, KX_OBJ_TREND_LINEAR, 0), 0);

  // Again both sides of each edge: 3 to 5 are refused between 2 and 6, 337 is refused next to 336,
  // and 1279 is refused next to 1280.
  for (const int object : {3, 4, 5, 310, 321, 337, 355, 463, 464, 512, 767, 1024, 1279})
    EXPECT_EQ(IsSeriesLookItem(graph, static_cast<int16_t>(object), 1, 0), 0) << object;
  for (const int object : {1, 2, 6, 8, 256, 336, 1280})
    EXPECT_EQ(IsSeriesLookItem(graph, static_cast<int16_t>(object), 1, 0), 1) << object;
  // The record count is the first series number without a record. KX_ALL names no single series,
  // so it gets the same answer.
  const auto records = static_cast<uint16_t>(graph->look.series.records.count());
  EXPECT_EQ(IsSeriesLookItem(graph, KX_OBJ_DATA_ITEM, records, 0), 0);
  EXPECT_EQ(IsSeriesLookItem(graph, KX_OBJ_DATA_ITEM, static_cast<uint16_t>(KX_ALL), 0), 0);
  // A highlight belongs to one series and group: item (1, 0) stops using the series' look, while
  // group 1 of the same series goes on using it.
  AddHighLight(graph, 1, 0, KX_OBJ_DATA_ITEM, nullptr, nullptr, nullptr);
  EXPECT_EQ(IsSeriesLookItem(graph, KX_OBJ_DATA_ITEM, 1, 0), 0);
  EXPECT_EQ(IsSeriesLookItem(graph, KX_OBJ_DATA_ITEM, 1, 1), 1);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Codes, AFontReadsWhetherTheItemHasAHighlight) {
  // Without such a series the buffer is left as it was, and the read is done.
  int16_t answer = 0;
  EXPECT_EQ(get<uint16_t>(KX_OBJ_DATA_LABEL, KX_ATTR_ITEM_HIGHLIGHT, uint16_t{7}, &answer, 1), 7);
  EXPECT_EQ(answer, 1);
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  graph->storage.info.seriesCount = 3;
  graph->storage.info.groupCount = 2;
  // The highlight is added for the data item, yet the reads below ask through the data label's
  // font: the answer depends on the series and group of the label's item. Series 1 reads 1, and
  // series 2, which has none, overwrites that with 0.
  AddHighLight(graph, 1, 0, KX_OBJ_DATA_ITEM, nullptr, nullptr, nullptr);
  uint16_t value = 7;
  FontInst& font = graph->look.fonts.fntDataText;
  EXPECT_EQ(GetFontAttribute(graph, &font, KX_ATTR_ITEM_HIGHLIGHT, &value, 1, 0, KX_OBJ_DATA_LABEL), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(GetFontAttribute(graph, &font, KX_ATTR_ITEM_HIGHLIGHT, &value, 2, 0, KX_OBJ_DATA_LABEL), 1);
  EXPECT_EQ(value, 0);
  // Through a font this code can be read but not set, so the set answers 0.
  EXPECT_EQ(SetFontAttribute(graph, &font, KX_ATTR_ITEM_HIGHLIGHT, &value, 2, 0, KX_OBJ_DATA_LABEL), 0);
}

}  // namespace
}  // namespace kx

#include <sys/mman.h>

namespace kx {
namespace {

TEST_F(Codes, RangesDivisionsAndPlacementsRefuseWhatTheyCannotHold) {
  // A range set in either order reads the maximum first.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_Y1_RANGE, RangeValue{1, {}, 10, 50}), 1);
  EXPECT_EQ(graph->dataLook.dataY1.fManualMin, 10);
  EXPECT_EQ(graph->dataLook.dataY1.fManualMax, 50);
  const auto range = get<RangeValue>(KX_OBJ_NONE, KX_ATTR_Y1_RANGE);
  EXPECT_EQ(range.mode, 1);
  EXPECT_EQ(range.first, 50);
  EXPECT_EQ(range.second, 10);

  // A negative major count changes none of the seven fields; the road shows the range error as 0.
  const DivisionsValue before = get<DivisionsValue>(KX_OBJ_NONE, KX_ATTR_Y1_DIVISIONS);
  // The same value is sent twice, through the road and directly to SetBarAttr, to see both forms
  // of the refusal.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_Y1_DIVISIONS, DivisionsValue{1, 1, 1, 5, 5, -1, 3}), 0);
  const DivisionsValue given{1, 1, 1, 5, 5, -1, 3};
  EXPECT_EQ(SetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_NONE, KX_ATTR_Y1_DIVISIONS,
                       const_cast<DivisionsValue*>(&given)),
            E00_RANGE_ERROR);
  const DivisionsValue after = get<DivisionsValue>(KX_OBJ_NONE, KX_ATTR_Y1_DIVISIONS);
  // Comparing the whole records catches a set that writes some of the valid fields before it
  // reaches the bad one.
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);

  // A label placement outside 0 to 4 answers 0 and is not stored.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_X_DATA_LABEL_PLACEMENT, int16_t{3}), 1);
  // The valid 3 is stored beforehand, so reading 3 again shows that a bad value is dropped, not
  // clamped to the nearest bound.
  for (const int16_t bad : {int16_t{7}, int16_t{-1}}) {
    EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_X_DATA_LABEL_PLACEMENT, bad), 0);
    EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_X_DATA_LABEL_PLACEMENT), 3);
  }

  // Quadrant cuts ignore values out of their bounds and are done.
  struct Quadrant {
    int code;
    int16_t value, stored;
  };
  // The rows run in order on one graph: 101 and -1 must still read the untouched 0, so the
  // accepted 100 comes last. It also shows that 100 itself is inside the bounds. The answer is 1
  // even where the value is ignored, so a host must read back to find out.
  for (const Quadrant q :
       {Quadrant{KX_ATTR_QUADRANT_COLUMNS, 0, 0}, Quadrant{KX_ATTR_QUADRANT_COLUMNS, 3, 3},
        Quadrant{KX_ATTR_QUADRANT_ROW_SPLIT, 101, 0}, Quadrant{KX_ATTR_QUADRANT_ROW_SPLIT, -1, 0},
        Quadrant{KX_ATTR_QUADRANT_ROW_SPLIT, 100, 100}}) {
    EXPECT_EQ(set(KX_OBJ_NONE, q.code, q.value), 1);
    EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, q.code), q.stored) << q.code << " " << q.value;
  }
}

TEST_F(Codes, WordsThatKeepOthersInStep) {
  // The half is rounded towards zero: -7 / 2 gives -3, where an arithmetic shift would give -4.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_BAR_OVERLAP, int16_t{-7}), 1);
  EXPECT_EQ(graph->look.risers.storedHalfOverlap, -3);

  // Bit 4 survives whatever is written here: 0 reads back as 4, and 1 reads back as 4 + 1 = 5.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_LEGEND_FLAGS, uint16_t{5}), 1);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_LEGEND_FLAGS), 5);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_LEGEND_FLAGS, uint16_t{0}), 1);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_LEGEND_FLAGS), 4);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_LEGEND_FLAGS, uint16_t{1}), 1);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_LEGEND_FLAGS), 5);

  // A legend box that moves a little keeps the measured layout.
  Box box = graph->look.legend.boxLegend;
  // A finished layout is faked by hand so that the two sets below have something to keep or drop.
  // Growing the right edge by 10 keeps it and resets just the side; growing it by 20 more drops
  // it, and the legend has to be laid out again.
  graph->legend.laidOut = 1;
  graph->legend.nLegendLayout = LegendSide::bottom;
  box.right = static_cast<int16_t>(box.right + 10);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_LEGEND_BOX, box), 1);
  EXPECT_EQ(graph->legend.laidOut, 1);
  EXPECT_EQ(graph->legend.nLegendLayout, LegendSide::none);
  box.right = static_cast<int16_t>(box.right + 20);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_LEGEND_BOX, box), 1);
  EXPECT_EQ(graph->legend.laidOut, 0);

  // An axis title keeps its offset from the frame.
  const Box frame = graph->look.boxPlotFrame;
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_Y3_TITLE_BOX, Box{100, 200, 300, 0}), 1);
  EXPECT_EQ(graph->look.titles.y3.offsetX, 100 - frame.left);
  EXPECT_EQ(graph->look.titles.y3.offsetY, 200 - frame.top);

  // Bubbles take the marker size, and a fifth of it as their smallest.
  const int16_t markers = graph->look.risers.nMarkerSize;
  // For this type the marker size code writes other fields: the largest half size becomes 12 and
  // the smallest 12 / 5 = 2, rounded down. The markers' own size must not change with it.
  graph->look.type.nGraphType = KX_TYPE_BUBBLE;
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_MARKER_SIZE, int16_t{12}), 1);
  EXPECT_EQ(graph->look.bubble.maxHalfSize, 12);
  EXPECT_EQ(graph->look.bubble.minHalfSize, 2);
  EXPECT_EQ(graph->look.risers.nMarkerSize, markers);
}

TEST_F(Codes, TheOrientationTurnsTheType) {
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_ORIENTATION), KX_VERTICAL);
  // There is no separate direction to store here: the set moves the graph to another type, from
  // bars to type 25, and the read reflects that type. Turning back must restore the first name.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_ORIENTATION, uint16_t{KX_HORIZONTAL}), 1);
  EXPECT_STREQ(GetGraphTypeName(graph), "HBars");
  EXPECT_EQ(graph->look.type.nGraphType, 25);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_ORIENTATION), KX_HORIZONTAL);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_ORIENTATION, uint16_t{KX_VERTICAL}), 1);
  EXPECT_STREQ(GetGraphTypeName(graph), "Bars");
}

TEST_F(Codes, FormatsAreCopiedWithinTheirFields) {
  // A host's format in read-only memory whose prefix fills its field.
  const long page = sysconf(_SC_PAGESIZE);
  void* memory =
      mmap(nullptr, static_cast<size_t>(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto* format = static_cast<AdvFormatStruct*>(memory);
  *format = AdvFormatStruct{};
  format->category = 2;
  // The prefix fills its field with no terminator, so the copy has to supply one.
  std::memset(format->prefix, 'p', sizeof format->prefix);
  ASSERT_EQ(mprotect(memory, static_cast<size_t>(page), PROT_READ), 0);
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, memory),
            1);
  // The page is gone before the format is read back, which proves that the graph kept a copy and
  // not the pointer.
  munmap(memory, static_cast<size_t>(page));
  const auto back = get<AdvFormatStruct>(KX_OBJ_NONE, KX_ATTR_Y1_LABEL_FORMAT);
  // One byte of the field goes to the terminator, leaving 19 characters.
  EXPECT_EQ(std::string(back.prefix), std::string(19, 'p'));

  // Y1's label code is read from a live format; X's is read as stored.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_X_LABEL_FORMAT_CODE, uint16_t{4}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_Y1_LABEL_FORMAT_CODE, uint16_t{4}), 1);
  // Setting the code does not make the format live: its category is still 0 at this point.
  EXPECT_EQ(graph->dataLook.dataY1.labelFormat.category, 0);
  AdvFormatStruct percent{};
  percent.category = KX_FORMAT_PERCENT;
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_Y1_LABEL_FORMAT, percent), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_X_LABEL_FORMAT, percent), 1);
  // SetAdvFormat writes through both pointers' types, so it works on a copy and on a code that
  // starts at the stored 4. What it derives is what Y1's read must answer, while X keeps answering
  // 4.
  AdvFormatStruct copy = percent;
  uint16_t derived = 4;
  SetAdvFormat(&derived, &copy);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_Y1_LABEL_FORMAT_CODE), derived);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_X_LABEL_FORMAT_CODE), 4);

  // Without formats by series, the data label format is Y2's and Y1's.
  AdvFormatStruct two{};
  two.category = 2;
  two.decimals = 2;
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_DATA_LABEL_FORMAT, two), 1);
  EXPECT_EQ(graph->dataLook.dataY1.fmtDataText.decimals, 2);
  EXPECT_EQ(graph->dataLook.dataY2.fmtDataText.decimals, 2);
}

TEST_F(Codes, StockPaneNamesAreCutAtAWholeCharacter) {
  StockPaneValue pane{1, 2, {}};
  // The name is filled to the brim, so the copy must both shorten it and end it.
  std::memset(pane.name, 'a', sizeof pane.name);
  // A two-byte character across the last byte of the field is dropped whole.
  pane.name[62] = static_cast<char>(0xC3);
  pane.name[63] = static_cast<char>(0xA9);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_STOCK_PANE3, pane), 1);
  const auto back = get<StockPaneValue>(KX_OBJ_NONE, KX_ATTR_STOCK_PANE3);
  EXPECT_EQ(std::string(back.name), std::string(62, 'a'));
  EXPECT_EQ(back.style, 2);
}

// The series' own formats address the data look's records, which may be fewer than the Look's.
TEST_F(Codes, FormatsBySeriesStayInsideBothArrays) {
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  graph->storage.info.seriesCount = 3;
  graph->storage.info.groupCount = 2;
  graph->look.dataLabels.wDataTextShow = kDataTextPerSeries;
  // The data look is cut to two records while the Look keeps three, so series 2 is valid for one
  // array and past the end of the other.
  graph->dataLook.series.resize(2);
  ASSERT_GE(graph->look.series.records.count(), 3);

  // The object and series are both given, so this reaches the single record of series 1; the set
  // after it, with KX_ALL, reaches every record.
  EXPECT_EQ(set(KX_OBJ_DATA_ITEM, KX_ATTR_DATA_LABEL_FORMAT_CODE, uint16_t{7}, 1), 1);
  EXPECT_EQ(graph->dataLook.series.find(1)->nDataTextFormat, 7);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_DATA_LABEL_FORMAT_CODE, uint16_t{9}), 1);
  for (const DataSerDepLook& record : graph->dataLook.series) EXPECT_EQ(record.nDataTextFormat, 9);
  // KX_ALL reads the first series.
  graph->dataLook.series.find(0)->nDataTextFormat = 5;
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_DATA_LABEL_FORMAT_CODE), 5);

  struct Bad {
    int code;
    int16_t series;
    int16_t getAnswer, setAnswer;
  };
  // Series 2 has a Look record but no data record; 5 has neither. The road shows a set's range error as 0.
  const Bad cases[] = {
      {KX_ATTR_DATA_LABEL_FORMAT_CODE, 2, E00_RANGE_ERROR, 0},
      {KX_ATTR_DATA_LABEL_FORMAT_CODE, 5, E00_RANGE_ERROR, 0},
      {KX_ATTR_SERIES_FORMAT_CODE, 2, E00_RANGE_ERROR, 1},
      {KX_ATTR_SERIES_FORMAT_CODE, -2, E00_RANGE_ERROR, 1},
  };
  for (const Bad& c : cases) {
    int16_t answer = 0;
    get<uint16_t>(KX_OBJ_DATA_ITEM, c.code, uint16_t{}, &answer, c.series);
    EXPECT_EQ(answer, c.getAnswer) << c.code << " " << c.series;
    EXPECT_EQ(set(KX_OBJ_DATA_ITEM, c.code, uint16_t{3}, c.series), c.setAnswer) << c.code << " " << c.series;
  }
  // The full formats follow the same limit as the codes when read for series 2.
  for (const int code : {KX_ATTR_DATA_LABEL_FORMAT, KX_ATTR_SERIES_FORMAT}) {
    int16_t answer = 0;
    get<AdvFormatStruct>(KX_OBJ_DATA_ITEM, code, AdvFormatStruct{}, &answer, 2);
    EXPECT_EQ(answer, E00_RANGE_ERROR) << code;
  }
  // The value 3 was sent to missing series alone, so finding it in a record would mean that a set
  // had strayed. The count after it shows that the array was not grown to make room either.
  for (const DataSerDepLook& record : graph->dataLook.series) EXPECT_NE(record.nDataTextFormat, 3);
  EXPECT_EQ(graph->dataLook.series.count(), 2);
}

// Ten rows, four series of data and three groups.
class TableCodes : public Codes {
 protected:
  // The row count is larger than both the series and the group count, so a limit taken from the
  // wrong one shows up in the tests.
  void SetUp() override {
    ASSERT_EQ(CreateRisers(graph, 10), 0);
    ASSERT_EQ(graph->look.series.records.count(), 10);
    graph->storage.info.seriesCount = 4;
    graph->storage.info.groupCount = 3;
  }
  // Calls SetBarAttr directly, so that a refusal is seen as 10 and not as the road's 0. The other
  // fields of the record are fixed; the fourth is the count.
  int16_t setStripes(int16_t direction, int16_t count) {
    TableStripes stripes{direction, 1, 2, count, 0};
    return static_cast<int16_t>(SetBarAttr(graph, KX_ALL, static_cast<uint16_t>(KX_ALL), KX_OBJ_NONE,
                                           KX_ATTR_TABLE_STRIPES, &stripes));
  }
  // Collects the autofit word of each Look record in order, so that a test sees both the stripes
  // written and the records past them that must stay as they were.
  std::vector<int16_t> stripeWords() const {
    std::vector<int16_t> words;
    for (const LookSerDepLook& record : graph->look.series.records) words.push_back(record.storedFit.autofit);
    return words;
  }
};

TEST_F(TableCodes, StripeCountsStayWithinTheirSeriesOrGroups) {
  struct Case {
    int16_t direction, count, answer;
  };
  // Direction 1 is limited by the four series (4 passes, 5 does not) and direction 2 by the three
  // groups (3 passes, 4 does not). Directions 3 and 0 take 40 and 9, so neither limit applies to
  // them.
  const Case cases[] = {{1, 4, 1}, {1, 5, 10}, {2, 3, 1}, {2, 4, 10}, {3, 40, 1}, {0, 9, 1}};
  for (const Case& c : cases) {
    // The count is reset to 7 for each row, so a refused count that was stored anyway would show.
    graph->tableLook.stripeCount = 7;
    EXPECT_EQ(setStripes(c.direction, c.count), c.answer) << c.direction << " " << c.count;
    EXPECT_EQ(graph->tableLook.stripeCount, c.answer == 1 ? c.count : 7) << c.direction << " " << c.count;
  }
  // The road shows the refusal as 0.
  TableStripes tooMany{1, 0, 1, 5, 0};
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_TABLE_STRIPES, tooMany), 0);
  // The 9 comes from the last row of the table, {0, 9}; the refused 5 has not replaced it.
  EXPECT_EQ(graph->tableLook.stripeCount, 9);
}

TEST_F(TableCodes, AutofitReachesTheStripesThatExist) {
  // Direction 0 accepts any count tried here, and the three stripes take the first three records.
  // The other seven keep their starting word of 1.
  ASSERT_EQ(setStripes(0, 3), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_TABLE_AUTOFIT_ALL, int16_t{5}), 1);
  EXPECT_THAT(stripeWords(), testing::ElementsAre(5, 5, 5, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_TABLE_CELL_AUTOFIT), 5);
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_TABLE_GROUP_HEADER_AUTOFIT), 5);
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_TABLE_SERIES_HEADER_AUTOFIT), 5);
  int16_t answer = 0;
  // This code is for writing alone: a read answers 0.
  get<int16_t>(KX_OBJ_NONE, KX_ATTR_TABLE_AUTOFIT_ALL, 0, &answer);
  EXPECT_EQ(answer, 0);

  // One word is the stripe's number and its switch; a word that names no stripe is written to all.
  ASSERT_EQ(setStripes(0, 4), 1);
  // The word 2 names stripe 2 and is also the value stored there, so the third record becomes 2
  // and its neighbours keep 5.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_STORED_230, int16_t{2}), 1);
  EXPECT_THAT(stripeWords(), testing::ElementsAre(5, 5, 2, 1, 1, 1, 1, 1, 1, 1));
  // For a read the buffer holds the stripe's number going in and its word coming out: 1 goes in
  // and 5 comes back.
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_STORED_230, int16_t{1}), 5);
  // With four stripes, 9 names none, so all four take it; the records from the fifth on are not
  // stripes and stay at 1.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_STORED_230, int16_t{9}), 1);
  EXPECT_THAT(stripeWords(), testing::ElementsAre(9, 9, 9, 9, 1, 1, 1, 1, 1, 1));
  // A read has no such fallback. The numbers just outside 0 to 3 are range errors, and the buffer
  // keeps the number that was passed in.
  for (const int16_t word : {-1, 4, 9}) {
    EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_STORED_230, word, &answer), word);
    EXPECT_EQ(answer, E00_RANGE_ERROR) << word;
  }
  // A stripe beyond the records is none.
  ASSERT_EQ(setStripes(0, 12), 1);
  get<int16_t>(KX_OBJ_NONE, KX_ATTR_STORED_230, int16_t{10}, &answer);
  EXPECT_EQ(answer, E00_RANGE_ERROR);
  // With twelve stripes declared, the write to all has to stop at the tenth record.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_TABLE_AUTOFIT_ALL, int16_t{0}), 1);
  EXPECT_THAT(stripeWords(), testing::Each(0));
}

// Each word of the host's record is the rule that the public header names.
TEST_F(Codes, TableBordersReachTheirRules) {
  // Pairs the position of a word in the host's record with the rule that it switches; the two
  // orders need not agree, so the set and the get must use the same mapping.
  const std::pair<int, TableRule> words[] = {{0, kRuleAboveCorner},
                                             {1, kRuleAboveGroupLabels},
                                             {2, kRuleRightOfGroupLabels},
                                             {3, kRuleRightOfData},
                                             {4, kRuleBelowData},
                                             {5, kRuleBelowSeriesLabels},
                                             {6, kRuleLeftOfSeriesLabels},
                                             {7, kRuleLeftOfCorner},
                                             {8, kRuleBelowCorner},
                                             {9, kRuleBelowGroupLabels},
                                             {10, kRuleRightOfSeriesLabels},
                                             {11, kRuleRightOfCorner},
                                             {12, kRuleBetweenGroupLabels},
                                             {13, kRuleBetweenSeriesLabels},
                                             {14, kRuleDataRows},
                                             {15, kRuleDataColumns}};
  for (auto [word, rule] : words) {
    // One switch is on at a time and every rule is then checked, so a swapped pair or a word that
    // reaches two rules is caught. The whole record must also come back byte for byte.
    TableBorders record{};
    record.on[word] = 1;
    ASSERT_EQ(set(KX_OBJ_NONE, KX_ATTR_TABLE_BORDERS, record), 1);
    for (int i = 0; i < kTableRuleCount; ++i)
      EXPECT_EQ(graph->tableLook.borders[i].on, i == rule ? 1 : 0) << word << " " << i;
    const auto back = get<TableBorders>(KX_OBJ_NONE, KX_ATTR_TABLE_BORDERS);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0) << word;
  }
  // The words beside the switches are not the host's.
  EXPECT_EQ(graph->tableLook.borders[kRuleDataColumns].stored, 1);
  EXPECT_EQ(graph->tableLook.borders[kRuleBelowSeriesLabels].stored, 12);
}

TEST_F(Codes, TheGaugeRecordMovesItsWordsAndBands) {
  GaugeSettings settings{};
  settings.startAngle = -10;
  settings.stopAngle = 190;
  settings.ringThickness = 12;
  settings.style = 6;
  settings.needleStyle = -2;
  // Every band gets values of its own, so bands moved to the wrong place would show: band 3 is
  // shown and runs from 30 to 35.
  for (int i = 0; i < 5; ++i) settings.bands[i] = {static_cast<uint16_t>(i % 2), i * 10.0, i * 10.0 + 5};
  settings.bandsAsFractions = 1;
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_GAUGE_SETTINGS, settings), 1);
  EXPECT_EQ(graph->gauge.style, GaugeStyle::shadedDial);
  // The negative style is widened with its sign, and must come back as -2 from the record below.
  EXPECT_EQ(static_cast<uint32_t>(graph->gauge.needleStyle), 0xFFFFFFFEu);
  EXPECT_EQ(graph->gauge.bands[3].upper, 35.0);
  // Codes for single words read the same fields that the whole record has just written.
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_GAUGE_START_ANGLE), -10);
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_GAUGE_RING_THICKNESS), 12);
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_GAUGE_BANDS_AS_FRACTIONS), 1);

  const auto back = get<GaugeSettings>(KX_OBJ_NONE, KX_ATTR_GAUGE_SETTINGS);
  EXPECT_EQ(back.startAngle, -10);
  EXPECT_EQ(back.stopAngle, 190);
  EXPECT_EQ(back.ringThickness, 12);
  EXPECT_EQ(back.style, 6);
  EXPECT_EQ(back.needleStyle, -2);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(back.bands[i].shown, i % 2) << i;
    EXPECT_EQ(back.bands[i].lower, i * 10.0) << i;
    EXPECT_EQ(back.bands[i].upper, i * 10.0 + 5) << i;
  }
  EXPECT_EQ(back.bandsAsFractions, 1);

  // The two stored codes of the time series name one value.
  const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t value[8];
  std::memcpy(value, bytes, sizeof value);
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_STORED_677, value), 1);
  // The buffer is cleared between the two calls, so the bytes compared can have come only from the
  // graph.
  std::memset(value, 0, sizeof value);
  EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_STORED_676, value), 1);
  EXPECT_EQ(std::memcmp(value, bytes, sizeof value), 0);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Calls SetPieAttr and GetPieAttr directly, so that tests see the distinct answers 10 and 17 where
// the road shows 0 for a refused set.
class PieCodes : public Codes {
 protected:
  template <class T>
  int16_t pieSet(int code, T value, int16_t series = KX_ALL) {
    EXPECT_EQ(GetAttrSize(static_cast<int16_t>(code)), sizeof value) << code;
    return SetPieAttr(graph, series, KX_ALL, static_cast<int16_t>(code), &value);
  }
  template <class T>
  T pieGet(int code, T start = T{}, int16_t* answer = nullptr, int16_t series = KX_ALL) {
    const int16_t result = GetPieAttr(graph, series, KX_ALL, static_cast<int16_t>(code), &start);
    if (answer) *answer = result;
    return start;
  }
};

TEST_F(PieCodes, EveryWordReadsBackWithItsRule) {
  struct Case {
    int code;
    int16_t value;
    int16_t answer;  // of the set
    int16_t read;    // after it
  };
  // The rows run in order and share the graph, so a refused value reads what was there before:
  // depth -1 reads the 25 of the row above it. Angles are brought into 0 to 359: -30 + 360 = 330
  // and 725 - 720 = 5. The depth stops at 3276 because ten times 3277 is 32770, beyond a 16-bit
  // word's 32767.
  const Case cases[] = {
      {KX_ATTR_PIE_START_ANGLE, -30, 1, 330},
      {KX_ATTR_PIE_START_ANGLE, 725, 1, 5},
      {KX_ATTR_PIE_START_ANGLE, 360, 1, 0},
      {KX_ATTR_PIE_DEPTH, 25, 1, 25},
      {KX_ATTR_PIE_DEPTH, -1, 10, 25},
      {KX_ATTR_PIE_DEPTH, 3276, 1, 3276},
      {KX_ATTR_PIE_DEPTH, 3277, 10, 3276},
      {KX_ATTR_PIE_TILT, 90, 10, 0},
      {KX_ATTR_PIE_TILT, 89, 1, 89},
      {KX_ATTR_PIE_RING_HOLE, -2, 10, 25},
      {KX_ATTR_PIES_PER_ROW, 3, 1, 3},
      {KX_ATTR_PIE_TITLE_AUTOFIT, 0, 1, 0},
      {KX_ATTR_STORED_197, 7, 1, 7},
      {KX_ATTR_PIE_TITLE_SHOWN, 0, 1, 0},
      {KX_ATTR_PIE_TOTAL_SHOWN, 1, 1, 1},
      {KX_ATTR_PIE_ASPECT_FIT, 0, 1, 0},
      {KX_ATTR_PIE_CLOCKWISE, 0, 1, 0},
      {KX_ATTR_PIE_FEELER_WEDGES, 1, 1, 1},
      {KX_ATTR_PIE_OTHERS_DETAIL, 0, 1, 0},
      {KX_ATTR_PIE_VALUE_PLACEMENT, 7, 1, 7},
      {KX_ATTR_PIE_NAME_PLACEMENT, 2, 1, 2},
      {KX_ATTR_PIE_BREAKOUT_SLICE, 3, 1, 3},
      {KX_ATTR_PIE_OBLIQUE_DEPTH, 1, 1, 1},
      {KX_ATTR_STORED_794, 0, 1, 0},
      {KX_ATTR_PIE_TOTAL_IS_FIRST_VALUE, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pieSet(c.code, c.value), c.answer) << c.code << " " << c.value;
    EXPECT_EQ(pieGet<int16_t>(c.code), c.read) << c.code << " " << c.value;
  }
  // The depth is kept in tenths; the aspect fit and the oblique depth are words of their own.
  EXPECT_EQ(graph->look.pie.nPieDepth, 32760);
  EXPECT_EQ(graph->look.pie.bPieAspectFit, 0);
  EXPECT_EQ(graph->pieExtras.bObliqueDepth, 1);
  // Through the road a range error shows as 0.
  int16_t depth = 3277;
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_PIE_DEPTH, &depth), 0);
  // A valid depth after the refusal shows that the road passes a good value on unchanged.
  depth = 2000;
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_PIE_DEPTH, &depth), 1);
  EXPECT_EQ(pieGet<int16_t>(KX_ATTR_PIE_DEPTH), 2000);

  // The quadruples are the margins as a box; the title's defaults read (35, 80, 35, 10).
  const Box title = pieGet<Box>(KX_ATTR_PIE_TITLE_MARGINS);
  EXPECT_EQ(title.left, 35);
  EXPECT_EQ(title.top, 80);
  EXPECT_EQ(title.right, 35);
  EXPECT_EQ(title.bottom, 10);
  EXPECT_EQ(pieSet(KX_ATTR_PIE_MARGINS, Box{1, 2, 3, 4}), 1);
  EXPECT_EQ(graph->look.pie.rcPieMargins.bottom, 4);
  EXPECT_EQ(pieGet<Box>(KX_ATTR_PIE_MARGINS).right, 3);

  EXPECT_EQ(pieSet(KX_ATTR_PIE_OTHERS_THRESHOLD, 2.5), 1);
  EXPECT_EQ(pieGet<double>(KX_ATTR_PIE_OTHERS_THRESHOLD), 2.5);

  // A label that fills its field ends inside it.
  std::array<char, KX_TEXT_SIZE> label;
  // The label has no terminator, so the stored copy must give its last byte to one and keep
  // KX_TEXT_SIZE - 1 letters.
  label.fill('o');
  EXPECT_EQ(pieSet(KX_ATTR_PIE_OTHERS_LABEL, label), 1);
  const auto back = pieGet<std::array<char, KX_TEXT_SIZE>>(KX_ATTR_PIE_OTHERS_LABEL);
  EXPECT_EQ(std::string(back.data()), std::string(KX_TEXT_SIZE - 1, 'o'));
  // A shorter text is read no further than its terminator.
  const std::unique_ptr<char[]> rest(new char[5]{'R', 'e', 's', 't', '\0'});
  EXPECT_EQ(SetPieAttr(graph, KX_ALL, KX_ALL, KX_ATTR_PIE_OTHERS_LABEL, rest.get()), 1);
  EXPECT_STREQ(graph->look.pie.szOthersLabel, "Rest");
}

// Before the slices have records, a word for every slice has nowhere to go: it is refused, on any object,
// rather than answered as done and lost. Once they have, it reaches them all through any object.
TEST_F(PieCodes, EverySliceNeedsTheRecords) {
  // The starting point matters: a new graph has no slice records until CreateRisers makes them.
  ASSERT_EQ(graph->dataLook.series.size(), 0u);
  const int words[] = {KX_ATTR_SLICE_FEELER, KX_ATTR_SLICE_LABEL_FLAGS, KX_ATTR_SLICE_HIDDEN,
                       KX_ATTR_SLICE_DETACHMENT, KX_ATTR_STORED_193};
  for (const int code : words) {
    // Directly the refusal is 17; through the road, the same word on either object shows as 0.
    EXPECT_EQ(pieSet(code, SeriesWordValue{KX_INDEX_EVERY, 3}), 17) << code;
    for (const uint16_t object : {uint16_t{KX_OBJ_BACKGROUND}, uint16_t{KX_OBJ_PIE_SLICE}})
      EXPECT_EQ(set(object, code, SeriesWordValue{KX_INDEX_EVERY, 3}), 0) << code << " on " << object;
  }
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  ASSERT_EQ(graph->dataLook.series.size(), 3u);
  EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{KX_INDEX_EVERY, 3}), 1);
  for (int16_t s = 0; s < 3; ++s)
    EXPECT_EQ(get(KX_OBJ_PIE_SLICE, KX_ATTR_SLICE_LABEL_FLAGS, SeriesWordValue{s}).value, 3) << s;
}

TEST_F(PieCodes, SliceWordsStayInsideTheirArray) {
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  graph->dataLook.series.resize(3);
  EXPECT_EQ(pieSet(KX_ATTR_STORED_193, SeriesWordValue{KX_INDEX_EVERY, 40}), 1);
  for (const DataSerDepLook& record : graph->dataLook.series) EXPECT_EQ(record.slice.stored[2], 40);
  // 0xFFFF is -1 as a signed word, and it is refused before the first record is touched: all of
  // them still hold 40.
  EXPECT_EQ(pieSet(KX_ATTR_STORED_193, SeriesWordValue{KX_INDEX_EVERY, 0xFFFF}), 10);
  for (const DataSerDepLook& record : graph->dataLook.series) EXPECT_EQ(record.slice.stored[2], 40);
  int16_t answer = 0;
  // A write can go to every slice, but a read of every slice has no single answer.
  pieGet(KX_ATTR_STORED_193, SeriesWordValue{KX_INDEX_EVERY}, &answer);
  EXPECT_EQ(answer, 17);

  // The call's own series, and indexes just past the array.
  EXPECT_EQ(pieSet(KX_ATTR_SLICE_FEELER, SeriesWordValue{KX_INDEX_ADDRESSED, 0}, 2), 1);
  EXPECT_EQ(graph->dataLook.series.find(2)->slice.bFeeler, 0);
  // Index 3 is one past the last slice. The answer for it depends on the code: 10 for the hidden
  // word and 17 for the feeler.
  pieGet(KX_ATTR_SLICE_HIDDEN, SeriesWordValue{3}, &answer);
  EXPECT_EQ(answer, 10);
  pieGet(KX_ATTR_SLICE_FEELER, SeriesWordValue{3}, &answer);
  EXPECT_EQ(answer, 17);
  EXPECT_EQ(pieSet(KX_ATTR_SLICE_FEELER, SeriesWordValue{3, 1}), 17);
  // Unlike the other slice words, this one has no form for every slice; a single index works.
  EXPECT_EQ(pieSet(KX_ATTR_SLICE_IN_OTHERS, SeriesWordValue{KX_INDEX_EVERY, 1}), 17);
  EXPECT_EQ(pieSet(KX_ATTR_SLICE_IN_OTHERS, SeriesWordValue{1, 1}), 1);
  EXPECT_EQ(pieGet(KX_ATTR_SLICE_IN_OTHERS, SeriesWordValue{1}).value, 1);

  // Restoring the slices clears their detachment and their hidden word.
  EXPECT_EQ(pieSet(KX_ATTR_SLICE_DETACHMENT, SeriesWordValue{1, 30}), 1);
  EXPECT_EQ(pieSet(KX_ATTR_SLICE_HIDDEN, SeriesWordValue{2, 1}), 1);
  int16_t none = 0;
  // Restoring is an action and not a stored value: the word passed with it is a placeholder, and a
  // read of the code answers 0.
  EXPECT_EQ(SetPieAttr(graph, KX_ALL, KX_ALL, KX_ATTR_PIE_RESTORE_SLICES, &none), 1);
  EXPECT_EQ(GetPieAttr(graph, KX_ALL, KX_ALL, KX_ATTR_PIE_RESTORE_SLICES, &none), 0);
  EXPECT_EQ(graph->dataLook.series.find(1)->slice.nExplode, 0);
  EXPECT_EQ(graph->dataLook.series.find(2)->slice.bHideSlice, 0);

  // Without a document's per-group array, the group word cannot be reached.
  pieGet(KX_ATTR_PIE_GROUP_AS_BAR, SeriesWordValue{0}, &answer);
  // The read and the write refuse with different numbers, 7 and 17, and neither reaches an array.
  EXPECT_EQ(answer, 7);
  EXPECT_EQ(pieSet(KX_ATTR_PIE_GROUP_AS_BAR, SeriesWordValue{0, 1}), 17);
}

TEST_F(PieCodes, TheValueFormatDropsAHostCodeForALiveFormat) {
  AdvFormatStruct live{};
  live.category = 2;
  struct Case {
    uint16_t code, after;
  };
  // Setting a live format clears code 62 to 0 but lets code 12 stand, so the code is dropped by
  // its value and not in every case.
  for (const Case c : {Case{62, 0}, Case{12, 12}}) {
    EXPECT_EQ(pieSet(KX_ATTR_PIE_VALUE_FORMAT_CODE, c.code), 1);
    EXPECT_EQ(pieSet(KX_ATTR_PIE_VALUE_FORMAT, live), 1);
    EXPECT_EQ(pieGet<uint16_t>(KX_ATTR_PIE_VALUE_FORMAT_CODE), c.after) << c.code;
  }
  EXPECT_EQ(pieGet<AdvFormatStruct>(KX_ATTR_PIE_VALUE_FORMAT).category, 2);
  EXPECT_EQ(pieSet(KX_ATTR_PIE_TOTAL_FORMAT, live), 1);
  EXPECT_EQ(pieGet<AdvFormatStruct>(KX_ATTR_PIE_TOTAL_FORMAT).category, 2);
  // The reverse direction for the total: setting its code takes the live format away, so the
  // category goes from 2 back to 0.
  EXPECT_EQ(pieSet(KX_ATTR_STORED_197, uint16_t{3}), 1);
  EXPECT_EQ(graph->dataLook.fmtTotal.category, 0);

  // By series: a series without a record reads a range error; the first series stands for all.
  graph->look.dataLabels.wDataTextShow = kDataTextPerSeries;
  int16_t answer = 0;
  // No records exist yet, so even the first series, which would answer for KX_ALL, is missing.
  pieGet<uint16_t>(KX_ATTR_PIE_VALUE_FORMAT_CODE, uint16_t{}, &answer);
  EXPECT_EQ(answer, 10);
  ASSERT_EQ(CreateRisers(graph, 2), 0);
  graph->storage.info.seriesCount = 2;
  graph->storage.info.groupCount = 1;
  graph->dataLook.series.resize(2);
  EXPECT_EQ(pieSet(KX_ATTR_PIE_VALUE_FORMAT_CODE, uint16_t{8}), 1);
  EXPECT_EQ(pieGet<uint16_t>(KX_ATTR_PIE_VALUE_FORMAT_CODE, uint16_t{}, nullptr, 1), 8);
  // For the missing series 5 the two sets differ: the code is refused with 10, while the format
  // answers 1.
  EXPECT_EQ(pieSet(KX_ATTR_PIE_VALUE_FORMAT_CODE, uint16_t{9}, 5), 10);
  EXPECT_EQ(pieSet(KX_ATTR_PIE_VALUE_FORMAT, live, 5), 1);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The per-series arrays have counts of their own: each code tests the array that it indexes.
class SeriesCodes : public Codes {
 protected:
  // Gives the arrays different lengths on purpose: four Look records, two data records, three
  // shapes and three group flags. An index tested against the wrong array then gets the wrong
  // answer in the tests below.
  void SetUp() override {
    ASSERT_EQ(CreateRisers(graph, 4), 0);
    graph->storage.info.seriesCount = 4;
    graph->storage.info.groupCount = 3;
    // Fewer records in the data look and fewer shapes than the Look has records.
    graph->dataLook.series.resize(2);
    graph->look.series.awSeriesShape.resize(3);
    graph->dataLook.groupHidden.resize(3);
    ASSERT_EQ(graph->look.series.records.count(), 4);
  }
  // Goes straight to SetBarAttr for a data item, so refusals keep their own numbers.
  template <class T>
  int16_t setAt(int code, T value, int16_t series, int16_t group = KX_ALL) {
    EXPECT_EQ(GetAttrSize(static_cast<int16_t>(code)), sizeof value) << code;
    return static_cast<int16_t>(SetBarAttr(graph, series, static_cast<uint16_t>(group), KX_OBJ_DATA_ITEM,
                                           static_cast<int16_t>(code), &value));
  }
  // The value is taken by reference, because callers check it afterwards, both for what was read
  // and for being left alone.
  template <class T>
  int16_t getAt(int code, T& value, int16_t series, int16_t group = KX_ALL) {
    return static_cast<int16_t>(GetBarAttr(graph, series, static_cast<uint16_t>(group), KX_OBJ_DATA_ITEM,
                                           static_cast<int16_t>(code), &value));
  }
};

TEST_F(SeriesCodes, TheAddressedSeriesNeedsItsRecord) {
  struct Case {
    int code;
    int16_t series;
    int16_t getAnswer, setAnswer;
  };
  // The limits follow the array behind each code: curved and stack order stop at the two data
  // records, the shape at three and the symbol at four. Most sets past the end answer 1 and write
  // nothing, but the stack order refuses with 17 both ways.
  const Case cases[] = {
      {KX_ATTR_SERIES_CURVED, 1, 1, 1},        {KX_ATTR_SERIES_CURVED, 3, 10, 1},
      {KX_ATTR_SERIES_CURVED, 9, 10, 1},       {KX_ATTR_SERIES_MAXIMUM_LINE, 3, 1, 1},
      {KX_ATTR_SERIES_STACK_ORDER, 3, 17, 17}, {KX_ATTR_SERIES_STACK_ORDER, 1, 1, 1},
      {KX_ATTR_SERIES_SHAPE, 2, 1, 1},         {KX_ATTR_SERIES_SHAPE, 3, 10, 1},
      {KX_ATTR_SERIES_SYMBOL, 3, 1, 1},        {KX_ATTR_SERIES_SYMBOL, 4, 10, 1},
  };
  for (const Case& c : cases) {
    uint16_t value = 77;
    EXPECT_EQ(getAt(c.code, value, c.series), c.getAnswer) << c.code << " " << c.series;
    // A refused read must leave the 77 in the buffer. The maximum line is the exception among the
    // successes: its read answers 1 and still writes nothing.
    if (c.getAnswer != 1 || c.code == KX_ATTR_SERIES_MAXIMUM_LINE) {
      EXPECT_EQ(value, 77) << c.code;
    }
    EXPECT_EQ(setAt(c.code, uint16_t{2}, c.series), c.setAnswer) << c.code << " " << c.series;
  }
  // The sets above for missing series must not have lengthened an array to make room.
  EXPECT_EQ(graph->dataLook.series.count(), 2);
  EXPECT_EQ(graph->dataLook.series.find(1)->smoothLine, 2);
  EXPECT_EQ(graph->look.series.awSeriesShape.count(), 3);
  // The series is valid here, so it is the value that is refused: 2 was accepted above and 3 is
  // not.
  EXPECT_EQ(setAt(KX_ATTR_SERIES_STACK_ORDER, int16_t{3}, 1), 10);
  // Codes 100 and 104 are one field.
  uint16_t fit = 0;
  EXPECT_EQ(setAt(KX_ATTR_TREND_LINEAR, uint16_t{1}, 0), 1);
  EXPECT_EQ(getAt(KX_ATTR_TREND_LINEAR_ALT, fit, 0), 1);
  EXPECT_EQ(fit, 1);
}

TEST_F(SeriesCodes, IndexedFormsStopAtTheirArray) {
  struct Case {
    int code;
    int16_t index;
    int16_t answer;  // of both sides
  };
  // The last valid index and the first one past it for each array: 1 and 2 for the data records, 3
  // and 4 for the Look records, 2 and 3 for the shapes and the group flags. The addressed form
  // resolves to series 1 from the call, and a negative index that is no special value is refused.
  const Case cases[] = {
      {KX_ATTR_SERIES_HIDDEN, 1, 1},
      {KX_ATTR_SERIES_HIDDEN, 2, 17},
      {KX_ATTR_SERIES_HIDDEN, KX_INDEX_ADDRESSED, 1},
      {KX_ATTR_SERIES_Y_ERROR_BARS, 3, 1},
      {KX_ATTR_SERIES_Y_ERROR_BARS, 4, 17},
      {KX_ATTR_SERIES_SHAPE_BY_INDEX, 2, 1},
      {KX_ATTR_SERIES_SHAPE_BY_INDEX, 3, 17},
      {KX_ATTR_GROUP_HIDDEN, 2, 1},
      {KX_ATTR_GROUP_HIDDEN, 3, 17},
      {KX_ATTR_SERIES_HIDDEN_IN_LEGEND, -2, 17},
  };
  for (const Case& c : cases) {
    SeriesWordValue word{c.index, 0};
    EXPECT_EQ(getAt(c.code, word, 1, 1), c.answer) << c.code << " " << c.index;
    EXPECT_EQ(setAt(c.code, SeriesWordValue{c.index, 1}, 1, 1), c.answer) << c.code << " " << c.index;
  }
  // Every entry, and only those the array has; a read of every entry is out of range.
  EXPECT_EQ(setAt(KX_ATTR_SERIES_AXIS_BY_INDEX, SeriesWordValue{KX_INDEX_EVERY, 1}, 0), 1);
  for (const DataSerDepLook& record : graph->dataLook.series) EXPECT_EQ(record.yAxis, 1);
  SeriesWordValue every{KX_INDEX_EVERY, 0};
  EXPECT_EQ(getAt(KX_ATTR_SERIES_AXIS_BY_INDEX, every, 0), 17);
  EXPECT_EQ(graph->dataLook.series.count(), 2);

  // The line mode refuses a negative value before the index.
  EXPECT_EQ(setAt(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{KX_INDEX_EVERY, 0xFFFF}, 0), 10);

  // The error bars: the axis word picks the bar, and the amounts read entry 0 for every series.
  EXPECT_EQ(setAt(KX_ATTR_ERROR_BAR_KIND, ErrorBarValue{.series = 2, .axis = 1, .kind = 3}, 0), 1);
  EXPECT_EQ(graph->look.series.records.find(2)->xErrorBar.kind, ErrorBarKind::standardError);
  EXPECT_EQ(graph->look.series.records.find(2)->yErrorBar.kind, ErrorBarKind::fixed);
  EXPECT_EQ(
      setAt(KX_ATTR_ERROR_BAR_AMOUNTS,
            ErrorBarValue{.series = KX_INDEX_EVERY, .plus = 2, .minus = 1, .capWidth = 5, .multiple = 2}, 0),
      1);
  ErrorBarValue amounts{.series = KX_INDEX_EVERY};
  // This read accepts the every index and answers from entry 0, unlike the kind's read below,
  // which refuses it with 17.
  EXPECT_EQ(getAt(KX_ATTR_ERROR_BAR_AMOUNTS, amounts, 0), 1);
  EXPECT_EQ(amounts.plus, 2);
  EXPECT_EQ(amounts.capWidth, 5);
  // The last record is checked to show that the write went beyond entry 0.
  EXPECT_EQ(graph->look.series.records.find(3)->yErrorBar.minus, 1);
  ErrorBarValue kind{.series = KX_INDEX_EVERY};
  EXPECT_EQ(getAt(KX_ATTR_ERROR_BAR_KIND, kind, 0), 17);

  // Written by index 1 in a call for series 0, then read back through the addressed form in a call
  // for series 1: both routes must end at the same entry.
  SeriesRealValue real{.series = 1, .value = 2.5};
  EXPECT_EQ(setAt(KX_ATTR_STORED_685, real, 0), 1);
  SeriesRealValue back{.series = KX_INDEX_ADDRESSED};
  EXPECT_EQ(getAt(KX_ATTR_STORED_685, back, 1), 1);
  EXPECT_EQ(back.value, 2.5);
}

TEST_F(SeriesCodes, GroupFlagsAndTheItemHighlight) {
  // A group that the data has but the flags array lacks is done with nothing read or written.
  graph->dataLook.groupHidden.resize(1);
  SeriesWordValue word{2, 9};
  EXPECT_EQ(getAt(KX_ATTR_GROUP_HIDDEN_CHECKED, word, 0), 1);
  EXPECT_EQ(word.value, 9);
  EXPECT_EQ(setAt(KX_ATTR_GROUP_HIDDEN_CHECKED, SeriesWordValue{2, 1}, 0), 1);
  EXPECT_EQ(setAt(KX_ATTR_GROUP_HIDDEN_CHECKED, SeriesWordValue{0, 1}, 0), 1);
  EXPECT_EQ(*graph->dataLook.groupHidden.find(0), 1);
  // The set for group 2 answered as done, yet it must not have extended the array.
  EXPECT_EQ(graph->dataLook.groupHidden.count(), 1);

  // An object that cannot carry a highlight leaves nothing to mark, and the set is done.
  const int16_t code = KX_ATTR_ITEM_HIGHLIGHT;
  uint16_t on = 1;
  // The answer is 1 even though nothing is marked, so the highlight itself has to be checked to
  // see whether the set had an effect.
  EXPECT_EQ(SetBarAttr(graph, 1, 2, 256, code, &on), 1);
  EXPECT_EQ(GetHighLight(graph, 1, 2), 0);
  EXPECT_EQ(SetBarAttr(graph, 1, 2, KX_OBJ_DATA_ITEM, code, &on), 1);
  uint16_t read = 0;
  EXPECT_EQ(GetBarAttr(graph, 1, 2, KX_OBJ_DATA_ITEM, code, &read), 1);
  // The read must report the same highlight number that GetHighLight finds for the item.
  EXPECT_EQ(read, GetHighLight(graph, 1, 2));
  // Writing 0 removes the highlight that was just added, and the lookup goes back to 0.
  uint16_t off = 0;
  EXPECT_EQ(SetBarAttr(graph, 1, 2, KX_OBJ_DATA_ITEM, code, &off), 1);
  EXPECT_EQ(GetHighLight(graph, 1, 2), 0);
  // A group outside the data leaves the buffer alone.
  read = 7;
  EXPECT_EQ(GetBarAttr(graph, 1, 9, KX_OBJ_DATA_ITEM, code, &read), 1);
  EXPECT_EQ(read, 7);
}

}  // namespace
}  // namespace kx
