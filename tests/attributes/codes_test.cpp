// The codes whose value a set converts, and those of the series.
#include <gmock/gmock.h>

#include <cstring>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

class Codes : public testing::Test {
 protected:
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();

  template <class T>
  int16_t set(uint16_t object, int code, T value, int16_t series = KX_ALL) {
    EXPECT_EQ(GetAttrSize(static_cast<int16_t>(code)), sizeof value) << code;
    return SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, &value);
  }
  template <class T>
  T get(uint16_t object, int code, T start = T{}, int16_t* answer = nullptr, int16_t series = KX_ALL) {
    const int16_t result = GetGraphAttr(graph, KX_LAYER_GRAPH, object, series, KX_ALL, code, &start);
    if (answer) *answer = result;
    return start;
  }
};

TEST_F(Codes, ColourSwitchesOfTheThreeKinds) {
  AreaInst& background = areaSlot(*graph, AreaSlot::background);
  struct Case {
    uint16_t object;
    int code;
    uint16_t before, value, after;
    uint16_t* index;
  };
  LineInst& axis = lineSlot(*graph, LineSlot::y1Axis);
  FontInst& title = graph->look.fonts.titleFont;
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
  for (const Case c :
       {Case{3, 0, 50, 50}, Case{4, 270, 50, 50}, Case{1, 245, 70, 80}, Case{-2, 245, 70, 80}}) {
    EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_BEVEL_STYLE, c.style), 1);
    const BevelValue bevel = get<BevelValue>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_BEVEL);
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
  EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT, gradient), 1);
  EXPECT_EQ(background.color.kind, KX_COLOR_EFFECT);
  const auto back = get<EffectDescriptor>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT);
  EXPECT_EQ(back.kind, KX_EFFECT_PRESET_GRADIENT);
  EXPECT_EQ(back.settings.preset.to.green, 5);

  EffectDescriptor remove{};
  remove.kind = KX_EFFECT_REMOVE;
  EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT, remove), 1);
  EXPECT_EQ(background.color.effect, nullptr);
  EXPECT_EQ(background.color.kind, KX_COLOR_PLAIN);
  EXPECT_EQ(background.color.colorIndex, 0);
  EXPECT_EQ(get<EffectDescriptor>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_EFFECT).kind, 0);

  // A font's text colour takes an effect too, and a plain colour set drops it.
  EXPECT_EQ(set(KX_OBJ_TITLE, KX_ATTR_FONT_EFFECT, gradient), 1);
  EXPECT_EQ(graph->look.fonts.titleFont.color.kind, KX_COLOR_EFFECT);
  EXPECT_EQ(set(KX_OBJ_TITLE, KX_ATTR_FONT_COLOR, RGB16{1, 1, 1}), 1);
  EXPECT_EQ(graph->look.fonts.titleFont.color.effect, nullptr);
}

TEST_F(Codes, OrientationsAndTheirBoxes) {
  // A new font's flags have no turn: the buffer is left as it was.
  FontInst& legend = graph->look.fonts.legendFont;
  legend.orientation = KX_TEXT_LEVEL;
  EXPECT_EQ(get<uint16_t>(KX_OBJ_LEGEND_TEXT, KX_ATTR_FONT_ORIENTATION, uint16_t{42}), 42);
  const std::pair<uint16_t, uint16_t> flagsToCode[] = {{0, 0},  {2, 1},   {8, 2},   {16, 3},     {32, 4},
                                                       {64, 5}, {128, 6}, {256, 7}, {2 | 64, 1}, {64 | 8, 5}};
  for (auto [flags, code] : flagsToCode) {
    legend.orientation = flags;
    EXPECT_EQ(get<uint16_t>(KX_OBJ_LEGEND_TEXT, KX_ATTR_FONT_ORIENTATION, uint16_t{42}), code) << flags;
  }
  Box box{0, 100, 300, 0};
  FontInst level{};
  const int16_t turn = 2;
  EXPECT_EQ(CheckSwapBox(KX_ATTR_FONT_ORIENTATION, &turn, &level, &box), 1);
  EXPECT_EQ(box.right, 100);
  EXPECT_EQ(box.bottom, -200);
  level.orientation = KX_TEXT_TURNED_45;
  EXPECT_EQ(CheckSwapBox(KX_ATTR_FONT_ORIENTATION, &turn, &level, &box), 0);
  EXPECT_EQ(CheckSwapBox(KX_ATTR_FONT_ANGLE, &turn, &level, &box), 0);
}

TEST_F(Codes, SeriesColoursAndTheRamp) {
  ASSERT_EQ(CreateRisers(graph, 4), 0);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR, SeriesColorValue{2, 10, 20, 30}), 1);
  const auto colour = get<SeriesColorValue>(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR_ALT, SeriesColorValue{2});
  EXPECT_EQ(colour.red, 10);
  EXPECT_EQ(colour.blue, 30);
  int16_t answer = 0;
  get<SeriesColorValue>(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR, SeriesColorValue{4}, &answer);
  EXPECT_EQ(answer, E00_RANGE_ERROR);

  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_COUNT, int16_t{4}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_START, RGB16{0, 0, 0}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_END, RGB16{65535, 0, 100}), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_APPLY, uint16_t{0}), 1);
  const uint16_t reds[] = {0, 16383, 32767, 49151};
  for (int i = 0; i < 4; ++i) {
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
  ASSERT_EQ(GetSGCount(graph, 1, &series, &groups), 0);
  ASSERT_EQ(series, 3);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{-1, 1}), 1);
  for (const DataSerDepLook& record : graph->dataLook.series) EXPECT_EQ(record.slice.bHideSlice, 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{1, 0}), 1);
  EXPECT_EQ(get<SeriesWordValue>(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{1}).value, 0);
  EXPECT_EQ(get<SeriesWordValue>(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{2}).value, 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{3, 1}), 1);
  EXPECT_EQ(graph->dataLook.series.find(1)->slice.bHideSlice, 1);
  int16_t answer = 0;
  get<SeriesWordValue>(KX_OBJ_NONE, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{-1}, &answer);
  EXPECT_EQ(answer, E00_RANGE_ERROR);
}

TEST_F(Codes, ThePresetGoesBothWays) {
  int16_t answer = 0;
  const PresetValue preset = get<PresetValue>(KX_OBJ_NONE, KX_ATTR_GRAPH_PRESET, PresetValue{}, &answer);
  ASSERT_EQ(answer, 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_GRAPH_PRESET, preset), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_GRAPH_PRESET, PresetValue{99, 99}), 0);
  EXPECT_EQ(graph->look.type.nGraphType, KX_TYPE_BARS);
}

TEST_F(Codes, LinesThatFollowTheirSeriesKeepTheColourThere) {
  ASSERT_EQ(CreateRisers(graph, 3), 0);
  ASSERT_EQ(graph->look.trend.followSeriesColor, 1);
  AreaInst& entry = **graph->look.series.apSeriesArea.find(2);
  LineInst line = thinLine();
  EXPECT_EQ(SetLineAttribute(graph, &line, KX_ATTR_LINE_COLOR_INDEX, std::array<uint16_t, 1>{77}.data(), 2,
                             KX_ALL, KX_OBJ_MEAN_LINE),
            1);
  EXPECT_EQ(entry.color.colorIndex, 77);
  EXPECT_EQ(line.color.colorIndex, 0);
  uint16_t index = 0;
  EXPECT_EQ(SetLineAttribute(graph, &line, KX_ATTR_LINE_COLOR_INDEX, &index, 9, KX_ALL, KX_OBJ_MEAN_LINE), 0);
  // A statistic line's colour codes reach the series' fill through the object map.
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_MEAN_LINE, 2, KX_ALL, KX_ATTR_LINE_COLOR,
                         std::array<uint16_t, 3>{9, 8, 7}.data()),
            1);
  EXPECT_EQ(entry.color.red, 9);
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
  AddHighLight(graph, 1, 0, KX_OBJ_DATA_ITEM, nullptr, nullptr, nullptr);
  uint16_t value = 7;
  FontInst& font = graph->look.fonts.fntDataText;
  EXPECT_EQ(GetFontAttribute(graph, &font, KX_ATTR_ITEM_HIGHLIGHT, &value, 1, 0, KX_OBJ_DATA_LABEL), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(GetFontAttribute(graph, &font, KX_ATTR_ITEM_HIGHLIGHT, &value, 2, 0, KX_OBJ_DATA_LABEL), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(SetFontAttribute(graph, &font, KX_ATTR_ITEM_HIGHLIGHT, &value, 2, 0, KX_OBJ_DATA_LABEL), 0);
}

}  // namespace
}  // namespace kx
