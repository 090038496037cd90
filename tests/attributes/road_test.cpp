// The attribute road as a host sees it: sizes, classes, and every code of the common class and the looks
// through buffers of exactly the size that GetAttrSize gives.
#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// ---- Sizes ----

// The sizes that hosts rely on, as published, with the buffers that handlers really fill.

// The words of a value, as the table of cases gives them.
template <class T>
std::vector<uint16_t> wordsOf(const T& value) {
  // The division rounds down while the copy takes the whole size, so T must have an even size or
  // the copy would run one byte past the vector. It must also be a plain record that can be copied
  // byte by byte. A double becomes 4 words; a MajorStepValue of 16 bytes becomes 8.
  std::vector<uint16_t> words(sizeof(T) / 2);
  std::memcpy(words.data(), &value, sizeof(T));
  return words;
}

template <class T>
std::vector<uint16_t> joinWords(std::initializer_list<uint16_t> head, const T& tail) {
  std::vector<uint16_t> words(head);
  const auto rest = wordsOf(tail);
  words.insert(words.end(), rest.begin(), rest.end());
  return words;
}

// Fields not named here are zero, so the whole 512-byte record has a known content and can be
// compared word for word after its way through the graph. The prefix ends in a space, which must
// come back as well.
AdvFormatStruct sampleFormat() {
  AdvFormatStruct format{};
  format.category = 2;
  format.decimals = 3;
  std::strcpy(format.prefix, "EUR ");
  format.divisor = 1000;
  return format;
}

// The empty braces zero the member between the mode and the two doubles, so that it compares equal
// later. The helper builds both what is sent and what is expected: a range sent as -5 then 7 is
// expected back as 7 then -5.
RangeValue range(uint16_t mode, double first, double second) { return {mode, {}, first, second}; }

GaugeSettings gaugeSample() {
  GaugeSettings settings;
  // The record is cleared as raw memory and not through an initialiser, so that padding between
  // the fields is zero too. The round trip compares all 144 bytes as words, and an undefined gap
  // would make it fail at random.
  std::memset(&settings, 0, sizeof settings);
  settings.startAngle = -20;
  settings.stopAngle = 200;
  settings.ringThickness = 3;
  settings.style = 5;
  settings.needleStyle = 101;
  // The bands get distinct limits with a gap between neighbours: band 2 runs from 4.0 to 5.5 and
  // band 3 starts at 6.0. Swapped bands or swapped limits therefore show up in the comparison.
  for (int i = 0; i < 5; ++i) {
    settings.bands[i].shown = 1;
    settings.bands[i].lower = i * 2.0;
    settings.bands[i].upper = i * 2.0 + 1.5;
  }
  settings.bandsAsFractions = 1;
  return settings;
}

// Builds the expected table from code ranges, grouped by size in bytes. A code that is left out is
// expected to take 2 bytes, so one-word codes are not listed and a new longer code must be added
// here.
std::map<int, int> publishedSizes() {
  std::map<int, int> sizes;
  // Both ends of a range belong to it, and a single code is written with the same value twice. If
  // two calls name the same code, the later size replaces the earlier one without a word.
  auto put = [&](int size, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [first, last] : ranges)
      for (int code = first; code <= last; ++code) sizes[code] = size;
  };
  // Two words: pairs such as a flag with its number, or a series or slice with its value.
  put(4, {{KX_ATTR_SERIES_HIDDEN, KX_ATTR_SERIES_HIDDEN},
          {KX_ATTR_SERIES_Y_ERROR_BARS_ALT, KX_ATTR_SERIES_Y_ERROR_BARS_ALT},
          {KX_ATTR_SERIES_AXIS_BY_INDEX, KX_ATTR_SERIES_AXIS_BY_INDEX},
          {KX_ATTR_GROUP_HIDDEN_CHECKED, KX_ATTR_GROUP_HIDDEN_CHECKED},
          {KX_ATTR_STORED_193, KX_ATTR_STORED_195},
          {KX_ATTR_SLICE_FEELER, KX_ATTR_SLICE_LABEL_FLAGS},
          {KX_ATTR_SLICE_HIDDEN, KX_ATTR_SLICE_DETACHMENT},
          {KX_ATTR_GROUP_HIDDEN, KX_ATTR_GROUP_HIDDEN},
          {KX_ATTR_SERIES_DATA_LABELS, KX_ATTR_SERIES_DATA_LABELS},
          {KX_ATTR_LEGEND_FRAME, KX_ATTR_LEGEND_FRAME},
          {KX_ATTR_AXIS3D_X_DIVISIONS, KX_ATTR_IGNORED_265},
          {KX_ATTR_WALL3D_FLOOR_GRID, KX_ATTR_WALL3D_BACK_GRID},
          {KX_ATTR_SERIES_RISER_KIND_3D, KX_ATTR_SERIES_RISER_KIND_3D},
          {KX_ATTR_SLICE_HIDDEN_ALT, KX_ATTR_SLICE_HIDDEN_ALT},
          {KX_ATTR_GRAPH_PRESET, KX_ATTR_GRAPH_PRESET},
          {KX_ATTR_FONT_FRAME, KX_ATTR_FONT_FRAME},
          {KX_ATTR_SERIES_Y_ERROR_BARS, KX_ATTR_SERIES_X_ERROR_BARS},
          {KX_ATTR_GAUGE_FRAME, KX_ATTR_GAUGE_FRAME},
          {KX_ATTR_SERIES_MARKER_SIZE, KX_ATTR_SERIES_MARKER_SIZE},
          {KX_ATTR_STORED_681, KX_ATTR_STORED_681},
          {KX_ATTR_SERIES_DISPLAY_MODE, KX_ATTR_SERIES_DISPLAY_MODE},
          {KX_ATTR_PIE_GROUP_AS_BAR, KX_ATTR_PIE_GROUP_AS_BAR},
          {KX_ATTR_SLICE_IN_OTHERS, KX_ATTR_SLICE_IN_OTHERS},
          {KX_ATTR_SERIES_HIDDEN_3D, KX_ATTR_SERIES_HIDDEN_3D},
          {KX_ATTR_SERIES_SHAPE_BY_INDEX, KX_ATTR_SERIES_SHAPE_BY_INDEX},
          {KX_ATTR_STORED_754, KX_ATTR_STORED_754},
          {KX_ATTR_SERIES_HIDDEN_IN_LEGEND, KX_ATTR_SERIES_HIDDEN_IN_LEGEND}});
  // Three words, the size of an RGB16 colour.
  put(6, {{KX_ATTR_RISER3D_SIZE, KX_ATTR_RISER3D_SIZE},
          {KX_ATTR_COLOR_RAMP_START, KX_ATTR_COLOR_RAMP_END},
          {KX_ATTR_AREA_PATTERN_BACKGROUND, KX_ATTR_AREA_PATTERN_BACKGROUND},
          {KX_ATTR_AREA_COLOR, KX_ATTR_AREA_COLOR},
          {KX_ATTR_FONT_COLOR, KX_ATTR_FONT_COLOR},
          {KX_ATTR_LINE_COLOR, KX_ATTR_LINE_COLOR},
          {KX_ATTR_STORED_600, KX_ATTR_STORED_600},
          {KX_ATTR_LINE_GLOW_COLOR, KX_ATTR_LINE_GLOW_COLOR}});
  // Eight bytes hold either four words, as in the boxes, or one double, as in the base values. The
  // size alone doesn't tell which, so a caller has to know the code's type.
  put(8, {{KX_ATTR_STORED_46, KX_ATTR_STORED_47},
          {KX_ATTR_LEGEND_BOX, KX_ATTR_LEGEND_BOX},
          {KX_ATTR_X_TITLE_BOX, KX_ATTR_Y2_TITLE_BOX},
          {KX_ATTR_SHADOW_OFFSET, KX_ATTR_SHADOW_OFFSET},
          {KX_ATTR_PIE_TITLE_MARGINS, KX_ATTR_PIE_MARGINS},
          {KX_ATTR_STORED_282, KX_ATTR_STORED_283},
          {KX_ATTR_AXIS3D_Z_TITLE_BOX, KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX},
          {KX_ATTR_STORED_351, KX_ATTR_STORED_356},
          {KX_ATTR_STORED_366, KX_ATTR_STORED_372},
          {KX_ATTR_ANNOTATION_ARROW_HEAD_LENGTH, KX_ATTR_ANNOTATION_ARROW_HEAD_LENGTH},
          {518, 518},
          {521, 521},
          {529, 529},
          {536, 536},
          {KX_ATTR_SERIES_COLOR, KX_ATTR_SERIES_COLOR},
          {KX_ATTR_SERIES_COLOR_ALT, KX_ATTR_SERIES_COLOR_ALT},
          {KX_ATTR_FOOTNOTE_BOX, KX_ATTR_TITLE_BOX},
          {KX_ATTR_USER_LINE_VALUE, KX_ATTR_USER_LINE_VALUE},
          {KX_ATTR_STORED_655, KX_ATTR_BAR_SEGMENT_VALUE},
          {KX_ATTR_STORED_667, KX_ATTR_STORED_667},
          {KX_ATTR_STORED_676, KX_ATTR_STORED_677},
          {KX_ATTR_STORED_679, KX_ATTR_STORED_679},
          {KX_ATTR_RESOURCE_RETURN_REFERENCE, KX_ATTR_RESOURCE_RETURN_REFERENCE},
          {KX_ATTR_Y3_TITLE_BOX, KX_ATTR_Y3_TITLE_BOX},
          {KX_ATTR_Y4_TITLE_BOX, KX_ATTR_Y4_TITLE_BOX},
          {KX_ATTR_Y1_BASE_VALUE, KX_ATTR_X_BASE_VALUE},
          {KX_ATTR_TABLE_BOX, KX_ATTR_TABLE_BOX},
          {KX_ATTR_LAYOUT_BOUNDS, KX_ATTR_STORED_878},
          {KX_ATTR_TREND_LABEL_BOX, KX_ATTR_TREND_LABEL_BOX},
          {KX_ATTR_PIE_OTHERS_THRESHOLD, KX_ATTR_PIE_OTHERS_THRESHOLD},
          {KX_ATTR_STORED_269, KX_ATTR_STORED_269},
          {KX_ATTR_STORED_272, KX_ATTR_STORED_272},
          {KX_ATTR_STORED_365, KX_ATTR_STORED_365}});
  // Five words. The full shadow codes further down take nine and are listed with the 18-byte
  // group.
  put(10, {{KX_ATTR_CATEGORY_GRID, KX_ATTR_CATEGORY2_GRID},
           {KX_ATTR_TABLE_STRIPES, KX_ATTR_TABLE_STRIPES},
           {KX_ATTR_Z_GRID, KX_ATTR_Z_GRID},
           {KX_ATTR_AREA_SHADOW, KX_ATTR_AREA_SHADOW},
           {KX_ATTR_FONT_SHADOW, KX_ATTR_FONT_SHADOW}});
  put(12, {{KX_ATTR_AREA_BEVEL, KX_ATTR_AREA_BEVEL}, {738, 738}});
  put(14, {{KX_ATTR_X_DIVISIONS, KX_ATTR_Y2_DIVISIONS},
           {KX_ATTR_Z_DIVISIONS, KX_ATTR_Z_DIVISIONS},
           {KX_ATTR_Y3_DIVISIONS, KX_ATTR_Y3_DIVISIONS},
           {KX_ATTR_Y4_DIVISIONS, KX_ATTR_Y4_DIVISIONS}});
  // Two different shapes share this size: eight words, as for the layout font sizes, and a
  // MajorStepValue, whose double follows a mode and a gap.
  put(16, {{KX_ATTR_ANNOTATION_BOUNDS, KX_ATTR_ANNOTATION_BOUNDS},
           {KX_ATTR_ANNOTATION_END_POINTS, KX_ATTR_ANNOTATION_END_POINTS},
           {KX_ATTR_ANNOTATION_GEOMETRY, KX_ATTR_ANNOTATION_GEOMETRY},
           {KX_ATTR_Y1_MAJOR_STEP, KX_ATTR_X_MAJOR_STEP},
           {KX_ATTR_Z_MAJOR_STEP, KX_ATTR_Z_MAJOR_STEP},
           {KX_ATTR_STORED_684, KX_ATTR_STORED_685},
           {KX_ATTR_Y3_MAJOR_STEP, KX_ATTR_Y3_MAJOR_STEP},
           {KX_ATTR_Y4_MAJOR_STEP, KX_ATTR_Y4_MAJOR_STEP},
           {KX_ATTR_LAYOUT_FONT_SIZES, KX_ATTR_LAYOUT_FONT_SIZES}});
  put(18, {{KX_ATTR_RISER_GLOW, KX_ATTR_RISER_GLOW},
           {KX_ATTR_RISER_SUPPRESSION, KX_ATTR_RISER_TRANSPARENCY},
           {KX_ATTR_MARKER_SHADOW, KX_ATTR_MARKER_SHADOW},
           {KX_ATTR_AREA_SHADOW_FULL, KX_ATTR_FONT_SHADOW_FULL}});
  put(22, {{KX_ATTR_Y_AXIS_PANES, KX_ATTR_Y_AXIS_PANES}});
  // A RangeValue: a mode, the gap after it and two doubles, 8 + 8 + 8 bytes.
  put(24, {{KX_ATTR_X_RANGE, KX_ATTR_Y2_RANGE},
           {KX_ATTR_AXIS3D_X_RANGE, KX_ATTR_AXIS3D_Z_RANGE},
           {KX_ATTR_Z_RANGE, KX_ATTR_Z_RANGE},
           {KX_ATTR_Y3_RANGE, KX_ATTR_Y3_RANGE},
           {KX_ATTR_Y4_RANGE, KX_ATTR_Y4_RANGE}});
  put(32,
      {{KX_ATTR_ERROR_BAR_KIND, KX_ATTR_ERROR_BAR_AMOUNTS}, {KX_ATTR_TABLE_BORDERS, KX_ATTR_TABLE_BORDERS}});
  put(36, {{KX_ATTR_FONT_FACE, KX_ATTR_FONT_FACE}, {KX_ATTR_STORED_607, KX_ATTR_STORED_607}});
  put(68, {{KX_ATTR_STOCK_PANE2, KX_ATTR_STOCK_PANE3}, {KX_ATTR_STOCK_PANE4, KX_ATTR_STOCK_PANE4}});
  put(80, {{KX_ATTR_STORED_350, KX_ATTR_STORED_350}, {KX_ATTR_STORED_359, KX_ATTR_STORED_359}});
  put(88, {{KX_ATTR_STORED_345, KX_ATTR_STORED_348}});
  put(136, {{KX_ATTR_VIEW3D_STATE, KX_ATTR_VIEW3D_STATE}});
  put(144, {{KX_ATTR_GAUGE_SETTINGS, KX_ATTR_GAUGE_SETTINGS}});
  put(168, {{KX_ATTR_AREA_EFFECT, KX_ATTR_AREA_EFFECT},
            {KX_ATTR_FONT_EFFECT, KX_ATTR_FONT_EFFECT},
            {KX_ATTR_USER_AREA, KX_ATTR_USER_AREA}});
  put(256, {{KX_ATTR_PIE_OTHERS_LABEL, KX_ATTR_PIE_OTHERS_LABEL}});
  put(424, {{KX_ATTR_Y1_QUALITY, KX_ATTR_X_QUALITY}});
  // An AdvFormatStruct. The value format and the label format of an axis are separate codes of the
  // same size.
  put(512, {{KX_ATTR_X_VALUE_FORMAT, KX_ATTR_PIE_TOTAL_FORMAT},
            {KX_ATTR_STORED_670, KX_ATTR_STORED_670},
            {KX_ATTR_STORED_682, KX_ATTR_STORED_682},
            {KX_ATTR_Y3_LABEL_FORMAT, KX_ATTR_Y3_VALUE_FORMAT},
            {KX_ATTR_Y4_LABEL_FORMAT, KX_ATTR_Y4_VALUE_FORMAT}});
  // This is the part of the equalizer record that travels, not necessarily the size of
  // EqualizerSettings, so a buffer made for this code must not be filled by copying sizeof the
  // whole struct.
  put(742, {{KX_ATTR_EQUALIZER_SETTINGS, KX_ATTR_EQUALIZER_SETTINGS}});
  put(3464, {{KX_ATTR_AREA_EFFECT_BLOCK, KX_ATTR_AREA_EFFECT_BLOCK}});
  // These sizes are above INT16_MAX, so they compare equal only if GetAttrSize gives back an
  // unsigned or wider type. For the marker and legend lists the value is far larger than the
  // record that is really passed: a count, a pointer and little else.
  put(65534, {{KX_ATTR_ANNOTATION_WEDGE, KX_ATTR_ANNOTATION_LINE_ARROWS},
              {KX_ATTR_ANNOTATION_AS_BALLOON, KX_ATTR_ANNOTATION_AS_3D_BOX},
              {KX_ATTR_ANNOTATION_CORNERS_SQUARE, KX_ATTR_ANNOTATION_TEXT_RECT},
              {KX_ATTR_ANNOTATION_TEXT, KX_ATTR_ANNOTATION_TEXT},
              {KX_ATTR_SPLIT_MARKERS, KX_ATTR_SPLIT_MARKERS},
              {KX_ATTR_LEGEND_EXTRA_ITEMS, KX_ATTR_LEGEND_EXTRA_ITEMS}});
  put(65535, {{532, 532}});
  return sizes;
}

TEST(AttrSize, EveryCodeHasItsPublishedSizeAndOthersOneWord) {
  const std::map<int, int> sizes = publishedSizes();
  // The sweep starts below zero and ends well past the codes in use, so it also pins the answer
  // for codes that mean nothing: one word. The two calls after the loop do the same for the ends
  // of the int16_t range.
  for (int code = -40; code <= 1100; ++code) {
    const auto found = sizes.find(code);
    EXPECT_EQ(GetAttrSize(static_cast<int16_t>(code)), found == sizes.end() ? 2 : found->second) << code;
  }
  EXPECT_EQ(GetAttrSize(INT16_MIN), 2);
  EXPECT_EQ(GetAttrSize(INT16_MAX), 2);
}

// ---- Classes ----

TEST(EngineClasses, CodesAndObjectsFallInTheirRanges) {
  // The pairs sit on both sides of the places where the class changes: 255 is class 1 and 256 is
  // class 3, 451 is 3 and 452 is 4, 515 is 4 and 516 is 5. Others are lone codes whose class
  // differs from a neighbour's, such as 213 with 2 beside 214 with 1. Zero and negative codes give
  // 0.
  const std::pair<int, int> codes[] = {
      {547, 5},  {548, 0}, {612, 0}, {613, 1}, {622, 2}, {868, 1}, {869, 0}, {1000, 0}, {1001, 2},
      {1002, 0}, {213, 2}, {214, 1}, {255, 1}, {256, 3}, {451, 3}, {452, 4}, {515, 4},  {516, 5},
      {0, 0},    {-5, 0},  {190, 1}, {191, 2}, {638, 2}, {776, 2}, {794, 2}, {1, 1}};
  for (auto [code, engineClass] : codes) EXPECT_EQ(AttrCode2EngineClass(code), engineClass) << code;
  // Objects have ranges of their own, unlike those of the codes. Class 2 is a window inside class
  // 1: 336 gives 1, 337 and 345 give 2, and 346 gives 1 again. Class 3 covers both 512 and 767,
  // class 5 follows from 768, and ids past 1536 give 0 just as ids below 256 do here.
  const std::pair<int, int> objects[] = {{336, 1},  {337, 2},  {345, 2},  {346, 1},  {511, 1},  {512, 3},
                                         {1023, 5}, {1024, 4}, {1280, 1}, {1536, 1}, {1537, 0}, {9999, 0},
                                         {0, 0},    {1, 0},    {255, 0},  {767, 3},  {768, 5},  {-3, 0}};
  for (auto [object, engineClass] : objects) EXPECT_EQ(Object2EngineClass(object), engineClass) << object;
}

// ---- A graph ----

class Road : public testing::Test {
 protected:
  // Declared first and so destroyed last, after handle has let go of the graph. The order of these
  // three members matters for the end of a test as well as for its start, where graph is read from
  // handle.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();

  // A buffer of exactly the code's size, so that the sanitiser sees any overrun.
  struct Buffer {
    // The empty parentheses zero the array, so a byte that a handler leaves alone reads as 0.
    // Members are initialised in the order of their declaration, bytes before size, which is why
    // the array's length is asked for anew and not taken from size.
    explicit Buffer(int code)
        : bytes(new uint8_t[GetAttrSize(static_cast<int16_t>(code))]()),
          size(GetAttrSize(static_cast<int16_t>(code))) {}
    std::unique_ptr<uint8_t[]> bytes;
    size_t size;
    std::vector<uint8_t> content() const { return {bytes.get(), bytes.get() + size}; }
  };

  // Copies the value into a buffer of the code's size and sends that. A value that is too long
  // fails the check, but the copy is cut so that the helper itself does not overrun the buffer; a
  // value that is too short leaves zeros behind it.
  int16_t set(uint16_t object, int16_t series, int16_t group, int code, const void* value, size_t length) {
    Buffer buffer(code);
    EXPECT_LE(length, buffer.size);
    std::memcpy(buffer.bytes.get(), value, std::min(length, buffer.size));
    return SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, group, code, buffer.bytes.get());
  }
  // Takes the length from the argument's type, so the type matters at the call. A bare 300 is an
  // int of 4 bytes and would fail the length check for a one-word code; callers write int16_t{300}
  // or pass a uint16_t variable. The overload above needs six arguments and this one takes at most
  // five, so the two can't be confused.
  template <class T>
  int16_t set(uint16_t object, int code, const T& value, int16_t series = KX_ALL, int16_t group = KX_ALL) {
    return set(object, series, group, code, &value, sizeof value);
  }
  // Reads into a buffer that first receives start, so a caller can plant a value and see whether
  // the handler overwrote it, or hand over words that the handler needs as input. The value is
  // returned even when the get failed; it is then what start held, zeros unless given. A caller
  // that cares must pass answer and look at it.
  template <class T>
  T get(uint16_t object, int code, int16_t* answer = nullptr, int16_t series = KX_ALL, int16_t group = KX_ALL,
        const T& start = T{}) {
    Buffer buffer(code);
    // T has to match the code's size exactly. The check doesn't end the test, so both copies below
    // are cut to the shorter length to stay within the buffer and within T.
    EXPECT_EQ(buffer.size, sizeof(T)) << code;
    std::memcpy(buffer.bytes.get(), &start, std::min(sizeof(T), buffer.size));
    const int16_t result =
        GetGraphAttr(graph, KX_LAYER_GRAPH, object, series, group, code, buffer.bytes.get());
    if (answer) *answer = result;
    T value{};
    std::memcpy(&value, buffer.bytes.get(), std::min(sizeof(T), buffer.size));
    return value;
  }
};

// Every code of the common class and of the looks, set and read back through the public road.
TEST_F(Road, EveryCodeReadsBackWhatWasSet) {
  // A row with no expected words means that the value comes back as it was sent. The words are raw
  // 16-bit values, so negative numbers appear as 0xFFxx, for example 0xFFCE for -50.
  struct Case {
    uint16_t object;
    int code;
    std::vector<uint16_t> set;       // words
    std::vector<uint16_t> expected;  // words read back; empty: as set
  };
  // Rows with an expected list show what the graph changes on the way. The plot frame is sent as
  // left 100, top -50, right -100, bottom 80 and comes back as -100, 80, 100, -50, with left below
  // right and top above bottom. The title's alignment 3 reads back as 1, and the 5 in the axis
  // panes as 2. All rows share one graph and run in order, so a row also meets what the rows
  // before it left behind.
  const std::vector<Case> cases = {
      // Graph-wide codes.
      {KX_OBJ_NONE, KX_ATTR_COLOR_COUNT, {7}, {}},
      {KX_OBJ_NONE, KX_ATTR_COLOR_BY, {5}, {}},
      {KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_START, {1, 2, 3}, {}},
      {KX_OBJ_NONE, KX_ATTR_COLOR_RAMP_END, {4, 5, 6}, {}},
      {KX_OBJ_NONE, KX_ATTR_LEGEND_COLUMNS, {3}, {}},
      {KX_OBJ_NONE, KX_ATTR_LEGEND_PIE_TOTALS, {4}, {}},
      {KX_OBJ_NONE, KX_ATTR_DATA_GROUPS_REVERSED, {1}, {}},
      {KX_OBJ_NONE, KX_ATTR_DATA_SERIES_REVERSED, {1}, {}},
      {KX_OBJ_NONE, KX_ATTR_DATA_SERIES_IN_COLUMNS_ALT, {1}, {}},
      {KX_OBJ_NONE, KX_ATTR_FOOTNOTE_BOX, {10, 20, 30, 5}, {}},
      {KX_OBJ_NONE, KX_ATTR_PLOT_FRAME_BOX, {100, 0xFFCE, 0xFF9C, 80}, {0xFF9C, 80, 100, 0xFFCE}},
      {KX_OBJ_NONE, KX_ATTR_SUBTITLE_BOX, {11, 21, 31, 6}, {}},
      {KX_OBJ_NONE, KX_ATTR_TITLE_BOX, {12, 22, 32, 7}, {}},
      {KX_OBJ_NONE, KX_ATTR_FOOTNOTE_SHOWN, {0}, {}},
      {KX_OBJ_NONE, KX_ATTR_SUBTITLE_SHOWN, {0}, {}},
      {KX_OBJ_NONE, KX_ATTR_TITLE_SHOWN, {0}, {}},
      {KX_OBJ_NONE, KX_ATTR_GROUP_COLOR_OVERRIDE_ALLOWED, {1}, {}},
      {KX_OBJ_NONE, KX_ATTR_SIZES_IN_POINTS, {1}, {}},
      {KX_OBJ_NONE, KX_ATTR_LAYOUT_BOUNDS, {1, 9, 2, 0xFFFF}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_876, {2, 8, 3, 1}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_877, {3, 7, 4, 2}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_878, {4, 6, 5, 3}, {}},
      {KX_OBJ_NONE, KX_ATTR_TEXT_ANTIALIASING, {1}, {}},
      // Graph-wide codes of the 2D class with more than one word.
      {KX_OBJ_NONE, KX_ATTR_STORED_46, {1, 2, 3, 4}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_47, {5, 6, 7, 8}, {}},
      {KX_OBJ_NONE, KX_ATTR_LEGEND_BOX, {100, 200, 300, 50}, {}},
      {KX_OBJ_NONE, KX_ATTR_X_TITLE_BOX, {1, 2, 3, 4}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y1_TITLE_BOX, {2, 3, 4, 5}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y2_TITLE_BOX, {3, 4, 5, 6}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y3_TITLE_BOX, {4, 5, 6, 7}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y4_TITLE_BOX, {5, 6, 7, 8}, {}},
      {KX_OBJ_NONE, KX_ATTR_SHADOW_OFFSET, {10, 0xFFF6, 3, 4}, {}},
      {KX_OBJ_NONE, KX_ATTR_CATEGORY_GRID, {2, 3, 4, 5, 6}, {}},
      // The second category axis and Z move the first three words only.
      {KX_OBJ_NONE, KX_ATTR_CATEGORY2_GRID, {2, 3, 4, 5, 6}, {2, 3, 4, 0, 0}},
      {KX_OBJ_NONE, KX_ATTR_Z_GRID, {3, 4, 5, 6, 7}, {3, 4, 5, 0, 0}},
      {KX_OBJ_NONE, KX_ATTR_X_DIVISIONS, {1, 1, 0, 2, 3, 4, 5}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y1_DIVISIONS, {0, 1, 1, 3, 4, 5, 6}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y2_DIVISIONS, {1, 0, 1, 4, 5, 6, 7}, {}},
      {KX_OBJ_NONE, KX_ATTR_Z_DIVISIONS, {0, 0, 1, 5, 6, 7, 8}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y3_DIVISIONS, {1, 1, 1, 6, 7, 8, 9}, {}},
      {KX_OBJ_NONE, KX_ATTR_Y4_DIVISIONS, {0, 1, 0, 7, 8, 9, 10}, {}},
      // The ranges answer the maximum first.
      {KX_OBJ_NONE, KX_ATTR_X_RANGE, wordsOf(range(1, -5, 7)), wordsOf(range(1, 7, -5))},
      {KX_OBJ_NONE, KX_ATTR_Y1_RANGE, wordsOf(range(1, 10, 50)), wordsOf(range(1, 50, 10))},
      {KX_OBJ_NONE, KX_ATTR_Y2_RANGE, wordsOf(range(2, 80, 20)), {}},
      {KX_OBJ_NONE, KX_ATTR_Z_RANGE, wordsOf(range(3, 1, 2)), wordsOf(range(3, 2, 1))},
      {KX_OBJ_NONE, KX_ATTR_Y3_RANGE, wordsOf(range(1, 0.5, 0.25)), {}},
      {KX_OBJ_NONE, KX_ATTR_Y4_RANGE, wordsOf(range(0, -1, 1)), wordsOf(range(0, 1, -1))},
      {KX_OBJ_NONE, KX_ATTR_Y1_MAJOR_STEP, wordsOf(MajorStepValue{1, {}, 2.5}), {}},
      {KX_OBJ_NONE, KX_ATTR_Y2_MAJOR_STEP, wordsOf(MajorStepValue{1, {}, 5}), {}},
      {KX_OBJ_NONE, KX_ATTR_X_MAJOR_STEP, wordsOf(MajorStepValue{0, {}, 7}), {}},
      {KX_OBJ_NONE, KX_ATTR_Z_MAJOR_STEP, wordsOf(MajorStepValue{1, {}, 0.1}), {}},
      {KX_OBJ_NONE, KX_ATTR_Y3_MAJOR_STEP, wordsOf(MajorStepValue{1, {}, 3}), {}},
      {KX_OBJ_NONE, KX_ATTR_Y4_MAJOR_STEP, wordsOf(MajorStepValue{1, {}, 4}), {}},
      {KX_OBJ_NONE, KX_ATTR_Y1_BASE_VALUE, wordsOf(1.5), {}},
      {KX_OBJ_NONE, KX_ATTR_Y2_BASE_VALUE, wordsOf(-2.5), {}},
      {KX_OBJ_NONE, KX_ATTR_Y3_BASE_VALUE, wordsOf(3.25), {}},
      {KX_OBJ_NONE, KX_ATTR_Y4_BASE_VALUE, wordsOf(4.0), {}},
      {KX_OBJ_NONE, KX_ATTR_X_BASE_VALUE, wordsOf(-100.0), {}},
      {KX_OBJ_NONE, KX_ATTR_X_VALUE_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y1_VALUE_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y2_VALUE_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_DATA_LABEL_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_X_LABEL_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y1_LABEL_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y2_LABEL_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Z_LABEL_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y3_LABEL_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y3_VALUE_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y4_LABEL_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_Y4_VALUE_FORMAT, wordsOf(sampleFormat()), {}},
      {KX_OBJ_NONE, KX_ATTR_STOCK_PANE2, wordsOf(StockPaneValue{1, 2, "Volume"}), {}},
      {KX_OBJ_NONE, KX_ATTR_STOCK_PANE3, wordsOf(StockPaneValue{0, 3, "Open interest"}), {}},
      {KX_OBJ_NONE, KX_ATTR_STOCK_PANE4, wordsOf(StockPaneValue{1, 4, "Rate"}), {}},
      // The table-chart, gauge and graph-record blocks. A new graph has no series, so any stripe count
      // counts only without a stripe direction.
      {KX_OBJ_NONE, KX_ATTR_TABLE_STRIPES, {0, 2, 3, 4, 1}, {}},
      {KX_OBJ_NONE, KX_ATTR_TABLE_BORDERS, {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0}, {}},
      {KX_OBJ_NONE, KX_ATTR_LEGEND_FRAME, {1, 5}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_655, {1, 2, 3, 4}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_667, {5, 6, 7, 8}, {}},
      {KX_OBJ_NONE, KX_ATTR_GAUGE_SETTINGS, wordsOf(gaugeSample()), {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_676, {9, 10, 11, 12}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_679, {13, 14, 15, 16}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_681, {2, 7}, {}},
      {KX_OBJ_NONE, KX_ATTR_TABLE_BOX, {0xFFF0, 20, 30, 0xFFE0}, {}},
      {KX_OBJ_NONE, KX_ATTR_STORED_754, {3, 4}, {}},
      {KX_OBJ_NONE, KX_ATTR_MARKER_SHADOW, {20, 0xFFEC, 1, 2, 3, 4, 5, 6, 7}, {}},
      {KX_OBJ_NONE, KX_ATTR_LAYOUT_FONT_SIZES, {1400, 1300, 900, 1100, 700, 3, 4, 5}, {}},
      // Two codes for one value.
      {KX_OBJ_NONE, KX_ATTR_STORED_677, {17, 18, 19, 20}, {}},
      {KX_OBJ_NONE,
       KX_ATTR_Y_AXIS_PANES,
       {0, 40, 40, 70, 70, 90, 90, 100, 0, 5, 0},
       {0, 40, 40, 70, 70, 90, 90, 100, 0, 2, 0}},
      // Area codes, on the background's slot.
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_PATTERN_BACKGROUND, {100, 200, 300}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_COLOR_INDEX, {17}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_NO_COLOR, {1}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_COLOR, {1000, 2000, 3000}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_SHADOW, {5, 6, 7, 8, 9}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_PATTERN, {12}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_OPACITY, {128}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_BEVEL, {10, 20, 30, 0, 2, 0}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_SHADOW_FULL, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
      {KX_OBJ_BACKGROUND, KX_ATTR_AREA_BEVEL_STYLE, {4}, {}},
      // Line codes, on the Y1 axis line's slot.
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_COLOR_INDEX, {33}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_NO_COLOR, {1}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_COLOR, {4000, 5000, 6000}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_DASH, {3}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_WIDTH, {40}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_POINT_WIDTH, {150}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_OPACITY, {77}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_GLOW_COLOR, {1, 2, 3}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_GLOW, {1}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_STORED_871, {5}, {}},
      {KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_GLOW_SIZE, {9}, {}},
      // Font codes, on the title.
      {KX_OBJ_TITLE, KX_ATTR_FONT_ALIGNMENT, {3}, {1}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_CHARSET, {2}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_COLOR_INDEX, {44}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_NO_COLOR, {1}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_COLOR, {7, 8, 9}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_SHADOW, {1, 2, 3, 4, 5}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_FAMILY, {34}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_ORIENTATION, {4}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_ANGLE, {30}, {}},
      {KX_OBJ_TITLE, KX_ATTR_STORED_580, {8}, {}},
      {KX_OBJ_TITLE, KX_ATTR_STORED_581, {9}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_SIZE, {500}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_STYLE, {KX_FONT_BOLD | KX_FONT_STRIKE_OUT}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_SIZE_LIMIT, {0xFFF0}, {}},
      {KX_OBJ_TITLE, KX_ATTR_STORED_600, {1, 2, 3}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_FRAME, {1, 5}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_POINT_SIZE, {1400}, {}},
      {KX_OBJ_TITLE, KX_ATTR_STORED_606, {6}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_OPACITY, {99}, {}},
      {KX_OBJ_TITLE, KX_ATTR_FONT_SHADOW_FULL, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {}},
      // Area and line codes given for a text reach its frame.
      {KX_OBJ_TITLE, KX_ATTR_AREA_PATTERN, {5}, {}},
      {KX_OBJ_TITLE, KX_ATTR_LINE_WIDTH, {25}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "object " << c.object << " code " << c.code);
    Buffer in(c.code);
    // A row whose word count doesn't fit its code ends the test here. The copy below takes in.size
    // bytes from the row's words and would read past a row that is too short.
    ASSERT_EQ(in.size, c.set.size() * 2);
    std::memcpy(in.bytes.get(), c.set.data(), in.size);
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, c.object, KX_ALL, KX_ALL, c.code, in.bytes.get()), 1);
    // A second, zeroed buffer keeps the sent words from passing for an answer. Words that the
    // handler doesn't write stay 0 and are compared too, which is why the second category grid
    // expects 2, 3, 4, 0, 0.
    Buffer out(c.code);
    EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, c.object, KX_ALL, KX_ALL, c.code, out.bytes.get()), 1);
    std::vector<uint16_t> words(out.size / 2);
    std::memcpy(words.data(), out.bytes.get(), out.size);
    // A row can't ask for an empty answer, since an empty list stands for the words that were set.
    EXPECT_THAT(words, ElementsAreArray(c.expected.empty() ? c.set : c.expected));
  }
}

// Both face codes take the same record. The first half sends a short name, the second one that
// leaves no room for a terminator.
TEST_F(Road, FaceNamesReadBackCutAtAWholeCharacter) {
  FontNameInfo face{};
  std::string name = "Gill Sans";
  // Copies the nine letters without their terminator; the zeros from the initialisation above end
  // the name.
  std::memcpy(face.name, name.c_str(), name.size());
  face.family = 3, face.charSet = 4;
  EXPECT_EQ(set(KX_OBJ_TITLE, KX_ATTR_FONT_FACE, face), 1);
  auto back = get<FontNameInfo>(KX_OBJ_TITLE, KX_ATTR_FONT_FACE);
  EXPECT_STREQ(back.name, "Gill Sans");
  EXPECT_EQ(back.family, 3);
  EXPECT_EQ(back.charSet, 4);
  // A set of the face also marks the font as changed, which a caller would not see from the values
  // read back.
  EXPECT_EQ(graph->look.fonts.titleFont.changed, 1);

  // A name that fills its field, ending in the first byte of a two-byte character.
  std::memset(face.name, 'x', sizeof face.name);
  face.name[30] = '\xC3';
  face.name[31] = '\xA9';
  EXPECT_EQ(set(KX_OBJ_TITLE, KX_ATTR_STORED_607, face), 1);
  back = get<FontNameInfo>(KX_OBJ_TITLE, KX_ATTR_STORED_607);
  EXPECT_EQ(std::string(back.name), std::string(30, 'x'));
}

TEST_F(Road, AFontWithoutAFaceReadsTheEmptyName) {
  FontNameInfo start{};
  // Question marks without a terminator fill the name beforehand, so the empty string can only
  // come from the handler writing it. With a zeroed buffer a handler that did nothing would pass.
  std::memset(start.name, '?', sizeof start.name);
  int16_t answer = 0;
  // The two KX_ALL arguments repeat the defaults; they are spelled out because start comes after
  // them.
  const auto face = get<FontNameInfo>(KX_OBJ_Y1_TITLE, KX_ATTR_FONT_FACE, &answer, KX_ALL, KX_ALL, start);
  EXPECT_EQ(answer, 1);
  EXPECT_STREQ(face.name, "");
  EXPECT_STREQ(get<FontNameInfo>(KX_OBJ_Y1_TITLE, KX_ATTR_STORED_607, &answer).name, "");
}

// A new graph's slots are empty: a set of the slot's kind gives it a look, and only that slot.
TEST_F(Road, ColoursOfFixedElementsMakeTheirSlots) {
  // Starts at 7, a value no get is expected to give, so that the 0 is known to come from the call.
  // A get on an empty slot answers 0 and must not fill the slot; the lists at the end would show
  // it.
  int16_t answer = 7;
  get<RGB16>(KX_OBJ_PLOT_FRAME, KX_ATTR_AREA_COLOR, &answer);
  EXPECT_EQ(answer, 0);
  // Twelve different numbers: a colour that lands in the wrong slot, or red, green and blue in the
  // wrong order, can't match by chance.
  const RGB16 colours[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_AREA_COLOR, colours[0]), 1);
  EXPECT_EQ(set(KX_OBJ_PLOT_FRAME, KX_ATTR_AREA_COLOR, colours[1]), 1);
  EXPECT_EQ(set(KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_COLOR, colours[2]), 1);
  EXPECT_EQ(set(KX_OBJ_Y1_MAJOR_GRID, KX_ATTR_LINE_COLOR, colours[3]), 1);
  // A font code creates nothing.
  EXPECT_EQ(set(KX_OBJ_BACKGROUND, KX_ATTR_FONT_SIZE, int16_t{300}), 0);

  // Compares field by field, as the three values are what counts here.
  auto same = [](RGB16 a, RGB16 b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; };
  EXPECT_TRUE(same(get<RGB16>(KX_OBJ_BACKGROUND, KX_ATTR_AREA_COLOR), colours[0]));
  EXPECT_TRUE(same(get<RGB16>(KX_OBJ_PLOT_FRAME, KX_ATTR_AREA_COLOR), colours[1]));
  EXPECT_TRUE(same(get<RGB16>(KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_COLOR), colours[2]));
  EXPECT_TRUE(same(get<RGB16>(KX_OBJ_Y1_MAJOR_GRID, KX_ATTR_LINE_COLOR), colours[3]));

  // Collects the places of the slots that hold a look. Four sets have to give four filled slots;
  // more of them would mean that a get, the refused font code or a neighbouring object had created
  // one.
  std::vector<int> areas, lines;
  for (int i = 0; i < kSlotCount; ++i) {
    if (graph->look.apAreaSlot[i]) areas.push_back(i);
    if (graph->look.apLineSlot[i]) lines.push_back(i);
  }
  EXPECT_THAT(areas, ElementsAre(1, 3));
  EXPECT_THAT(lines, ElementsAre(5, 31));
  // The counts are one more than the highest filled place: 3 + 1 for the areas and 31 + 1 for the
  // lines. Empty slots below that place are counted, so the numbers don't tell how many looks
  // exist.
  EXPECT_EQ(graph->look.areaSlotCount, 4);
  EXPECT_EQ(graph->look.lineSlotCount, 32);
}

// An object moves by the bounds code that its engine class gives it; the text class moves nothing.
TEST_F(Road, ObjectsMoveByTheirClassesBoundsCodes) {
  // An answer of 0 means that the object has no bounds code and can't be moved. The rows take
  // objects from several engine classes; the pie feeler, the text chart box, the background and no
  // object at all give 0.
  const std::pair<int, int> cases[] = {{KX_OBJ_PLOT_FRAME, KX_ATTR_PLOT_FRAME_BOX},
                                       {KX_OBJ_Y3_TITLE, KX_ATTR_Y3_TITLE_BOX},
                                       {KX_OBJ_PIE_FEELER, 0},
                                       {KX_OBJ_AXIS3D_Z_TITLE, KX_ATTR_AXIS3D_Z_TITLE_BOX},
                                       {KX_OBJ_ANNOTATION_LINE, KX_ATTR_ANNOTATION_BOUNDS},
                                       {KX_OBJ_TEXT_CHART_BOX, 0},
                                       {KX_OBJ_BACKGROUND, 0},
                                       {KX_OBJ_NONE, 0}};
  for (auto [object, code] : cases) EXPECT_EQ(GetObjectMobility(graph, object), code) << object;
}

TEST_F(Road, NothingChangesForWhatNoHandlerKnows) {
  // Each refusal is checked for its answer here, and the loop at the end checks that none of them
  // left a look in the graph.
  uint16_t word = 5;
  // The null cases come first: no graph, no value buffer, no item and no list. Both directions
  // answer 0 and must not touch what the missing pointer would name.
  EXPECT_EQ(GetGraphAttr(nullptr, 1, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR_INDEX, &word), 0);
  EXPECT_EQ(SetGraphAttr(nullptr, 1, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR_INDEX, &word), 0);
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR_INDEX, nullptr), 0);
  EXPECT_EQ(GetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AREA_COLOR_INDEX, nullptr), 0);
  EXPECT_EQ(SetGraphAttrSI(graph, nullptr, 2000, &word), 0);
  EXPECT_EQ(SetGraphAttrSL(graph, nullptr, 2000, &word), 0);
  // Crosses codes that no handler knows, 2000 and -7, with a real object and with ids that name
  // none. GetAttrSize gives 2 for both codes, so one word is the right length to send.
  for (const uint16_t object : {uint16_t{KX_OBJ_BACKGROUND}, uint16_t{10}, uint16_t{9999}, uint16_t{1032}}) {
    EXPECT_EQ(set(object, 2000, word), 0);
    EXPECT_EQ(set(object, -7, word), 0);
    EXPECT_EQ(get<uint16_t>(object, 2000), 0);
  }
  // An object without steps, and series and groups that name nothing.
  EXPECT_EQ(set(1032, KX_ATTR_AREA_COLOR_INDEX, word), 0);
  // The object is known in these calls but the id finds nothing: a new graph has no series and no
  // annotations, and the gauge bands end at 4, so that 5 and -1 lie just outside.
  EXPECT_EQ(set(KX_OBJ_SERIES_LINE, KX_ATTR_LINE_WIDTH, word, 3), 0);
  EXPECT_EQ(set(KX_OBJ_GAUGE_BAND, KX_ATTR_AREA_COLOR_INDEX, word, 5), 0);
  EXPECT_EQ(set(KX_OBJ_GAUGE_BAND_LINE, KX_ATTR_LINE_WIDTH, word, -1), 0);
  EXPECT_EQ(set(KX_OBJ_ANNOTATION_LINE, KX_ATTR_LINE_WIDTH, word, 4), 0);
  EXPECT_EQ(set(KX_OBJ_TREND_LABEL, KX_ATTR_FONT_SIZE, word, 0), 0);
  const SeriesColorValue colour{2, 1, 2, 3};
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR, colour), 0);  // A range error is no success.
  // The two directions differ: the set turned the range error into 0, while the get hands the
  // error code itself to the caller. A caller that tests a get for nonzero would take this error
  // for success.
  int16_t answer = 0;
  get<SeriesColorValue>(KX_OBJ_NONE, KX_ATTR_SERIES_COLOR, &answer, KX_ALL, KX_ALL, colour);
  EXPECT_EQ(answer, E00_RANGE_ERROR);
  // An element's slot is filled on its first fitting set, so one filled slot here would mean that
  // a refused call had got as far as creating a look.
  for (int i = 0; i < kSlotCount; ++i) {
    EXPECT_FALSE(graph->look.apAreaSlot[i]) << i;
    EXPECT_FALSE(graph->look.apLineSlot[i]) << i;
  }
}

TEST_F(Road, AFontHighlightTakesTheColourOfItsOwnElement) {
  FontInst font = kFontTemplate;
  // Puts a font on one legend text, the one of series 1 and group 0. The set below with the same
  // ids must find this font before the one that all legend texts share.
  AddHighLight(graph, 1, 0, KX_OBJ_LEGEND_TEXT, nullptr, nullptr, &font);
  const RGB16 red{65535, 0, 0};
  EXPECT_EQ(set(KX_OBJ_LEGEND_TEXT, KX_ATTR_FONT_COLOR, red, 1, 0), 1);
  const RGB16 here = get<RGB16>(KX_OBJ_LEGEND_TEXT, KX_ATTR_FONT_COLOR, nullptr, 1, 0);
  EXPECT_EQ(here.red, 65535);
  // Series 2 has no highlight of its own and falls back on the shared legend font, which is still
  // black.
  const RGB16 other = get<RGB16>(KX_OBJ_LEGEND_TEXT, KX_ATTR_FONT_COLOR, nullptr, 2, 0);
  EXPECT_EQ(other.red, 0);
  EXPECT_EQ(other.green, 0);
  EXPECT_EQ(other.blue, 0);
  // Read straight from the graph, because zeros in the get above could also come from a handler
  // that wrote nothing into the zeroed buffer.
  EXPECT_EQ(graph->look.fonts.legendFont.color.red, 0);
}

TEST_F(Road, TurningAnAxisTitleSwapsItsBox) {
  const Box before = graph->look.titles.y1.box;
  EXPECT_EQ(before.left, -16283);
  // The box keeps its left edge at -16283 and changes its proportions: afterwards it is 14683 +
  // 16283 = 30966 wide and 15583 - 15383 = 200 high. The set also writes two font fields, the
  // orientation and the matching angle of 90, so those must be changed together.
  EXPECT_EQ(set(KX_OBJ_Y1_TITLE, KX_ATTR_FONT_ORIENTATION, uint16_t{2}), 1);
  const Box after = graph->look.titles.y1.box;
  EXPECT_EQ(after.left, -16283);
  EXPECT_EQ(after.top, 15583);
  EXPECT_EQ(after.right, 14683);
  EXPECT_EQ(after.bottom, 15383);
  EXPECT_EQ(graph->look.fonts.y1TitleFont.orientation, KX_TEXT_TURNED_90);
  EXPECT_EQ(graph->look.fonts.y1TitleFont.angle, 90);
  // An orientation out of range changes no flags and is no success.
  EXPECT_EQ(set(KX_OBJ_Y1_TITLE, KX_ATTR_FONT_ORIENTATION, uint16_t{8}), 0);
  EXPECT_EQ(graph->look.fonts.y1TitleFont.orientation, KX_TEXT_TURNED_90);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Every one-word graph-wide code of the 2D class: a value from 1 to 4 is taken by all of them.
TEST_F(Road, EveryWordOfTheBarClassReadsBack) {
  // The codes can be listed without objects because they belong to the graph as a whole. The list
  // leaves out codes that only work in one direction; these have a test of their own further down.
  const int codes[] = {
      KX_ATTR_DATA_LABEL_AUTOFIT,
      KX_ATTR_STORED_3,
      KX_ATTR_CATEGORY_LABEL_AUTOFIT,
      KX_ATTR_CATEGORY2_LABEL_AUTOFIT,
      KX_ATTR_X_LABEL_AUTOFIT,
      KX_ATTR_Y1_LABEL_AUTOFIT,
      KX_ATTR_Y2_LABEL_AUTOFIT,
      KX_ATTR_DATA_SERIES_IN_COLUMNS,
      KX_ATTR_BAR_OVERLAP,
      KX_ATTR_GROUP_GAP,
      KX_ATTR_LEGEND_BY_SERIES,
      KX_ATTR_TREND_USES_SERIES_COLOR,
      KX_ATTR_MOVING_AVERAGE_PERIOD,
      KX_ATTR_TREND_SAMPLE_COUNT,
      KX_ATTR_DATA_FORMAT,
      KX_ATTR_DATA_VALUES_IN_ROWS,
      KX_ATTR_DEPTH_ANGLE,
      KX_ATTR_DEPTH_PERCENT,
      KX_ATTR_DEPTH_LOOK,
      KX_ATTR_X_DESCENDING,
      KX_ATTR_Y1_DESCENDING,
      KX_ATTR_Y2_DESCENDING,
      KX_ATTR_X_EXCLUDE_ZERO,
      KX_ATTR_Y1_EXCLUDE_ZERO,
      KX_ATTR_Y2_EXCLUDE_ZERO,
      KX_ATTR_X_VALUE_FORMAT_CODE,
      KX_ATTR_Y1_VALUE_FORMAT_CODE,
      KX_ATTR_Y2_VALUE_FORMAT_CODE,
      KX_ATTR_DATA_LABEL_FORMAT_CODE,
      KX_ATTR_X_LABEL_FORMAT_CODE,
      KX_ATTR_Y1_LABEL_FORMAT_CODE,
      KX_ATTR_Y2_LABEL_FORMAT_CODE,
      KX_ATTR_Z_LABEL_FORMAT_CODE,
      KX_ATTR_CATEGORY_MAJOR_GRID_PLACEMENT,
      KX_ATTR_CATEGORY_MINOR_GRID_PLACEMENT,
      KX_ATTR_CATEGORY_LABEL_LAYOUT,
      KX_ATTR_CATEGORY2_LABEL_LAYOUT,
      KX_ATTR_CATEGORY_LABEL_SPLIT_AT_WORDS,
      KX_ATTR_STORED_51,
      KX_ATTR_X_LOGARITHMIC,
      KX_ATTR_Y1_LOGARITHMIC,
      KX_ATTR_Y2_LOGARITHMIC,
      KX_ATTR_MARKER_SIZE,
      KX_ATTR_CATEGORY_DATA_LABEL_PLACEMENT,
      KX_ATTR_CATEGORY2_DATA_LABEL_PLACEMENT,
      KX_ATTR_X_DATA_LABEL_PLACEMENT,
      KX_ATTR_Y1_DATA_LABEL_PLACEMENT,
      KX_ATTR_Y2_DATA_LABEL_PLACEMENT,
      KX_ATTR_RISERS_FROM_MINIMUM,
      KX_ATTR_X_END_LABELS,
      KX_ATTR_Y1_END_LABELS,
      KX_ATTR_Y2_END_LABELS,
      KX_ATTR_CATEGORY_LABEL_DROP_START,
      KX_ATTR_CATEGORY2_LABEL_DROP_START,
      KX_ATTR_X_LABEL_DROP_START,
      KX_ATTR_Y1_LABEL_DROP_START,
      KX_ATTR_Y2_LABEL_DROP_START,
      KX_ATTR_CATEGORY_LABEL_DROP_END,
      KX_ATTR_CATEGORY2_LABEL_DROP_END,
      KX_ATTR_X_LABEL_DROP_END,
      KX_ATTR_Y1_LABEL_DROP_END,
      KX_ATTR_Y2_LABEL_DROP_END,
      KX_ATTR_CATEGORY_LABEL_SKIP,
      KX_ATTR_CATEGORY2_LABEL_SKIP,
      KX_ATTR_X_LABEL_SKIP,
      KX_ATTR_Y1_LABEL_SKIP,
      KX_ATTR_Y2_LABEL_SKIP,
      KX_ATTR_MOVING_AVERAGE_CENTERED,
      KX_ATTR_DATA_LABEL_FLAGS,
      KX_ATTR_SPLIT_DIVIDER_SHOWN,
      KX_ATTR_CATEGORY_FLAGS,
      KX_ATTR_CATEGORY2_FLAGS,
      KX_ATTR_X_OFF_SCALE_MODE,
      KX_ATTR_Y1_OFF_SCALE_MODE,
      KX_ATTR_Y2_OFF_SCALE_MODE,
      KX_ATTR_QUADRANT_LINES_SHOWN,
      KX_ATTR_SHADOW_SHOWN,
      KX_ATTR_X_TITLE_SHOWN,
      KX_ATTR_Y1_TITLE_SHOWN,
      KX_ATTR_Y2_TITLE_SHOWN,
      KX_ATTR_X_FLAGS,
      KX_ATTR_Y1_FLAGS,
      KX_ATTR_Y2_FLAGS,
      KX_ATTR_X_BASE_LINE_SHOWN,
      KX_ATTR_Y1_BASE_LINE_SHOWN,
      KX_ATTR_Y2_BASE_LINE_SHOWN,
      KX_ATTR_CATEGORY_SIDE,
      KX_ATTR_CATEGORY2_SIDE,
      KX_ATTR_X_SIDE,
      KX_ATTR_Y1_SIDE,
      KX_ATTR_Y2_SIDE,
      KX_ATTR_STORED_138,
      KX_ATTR_STORED_141,
      KX_ATTR_CATEGORY_LABEL_STAGGER,
      KX_ATTR_CATEGORY2_LABEL_STAGGER,
      KX_ATTR_X_LABEL_STAGGER,
      KX_ATTR_Y1_LABEL_STAGGER,
      KX_ATTR_Y2_LABEL_STAGGER,
      KX_ATTR_UNIFORM_BORDERS,
      KX_ATTR_UNIFORM_SHAPES,
      KX_ATTR_BARS_SEGMENTED,
      KX_ATTR_BOX_PLOT_TABLE_SHOWN,
      KX_ATTR_STORED_153,
      KX_ATTR_BOX_PLOT_TABLE_FAR_EDGE,
      KX_ATTR_BOX_PLOT_TABLE_NEAR_EDGE,
      KX_ATTR_BOX_PLOT_TICK_GAP,
      KX_ATTR_BOX_PLOT_SUMMARY_ROWS,
      KX_ATTR_STORED_160,
      KX_ATTR_STORED_161,
      KX_ATTR_STORED_162,
      KX_ATTR_STORED_163,
      KX_ATTR_STOCK_BAR_WIDTH,
      KX_ATTR_STOCK_LABEL_VALUE,
      KX_ATTR_STOCK_LINE_VALUE,
      KX_ATTR_STOCK_TICK_THICKNESS,
      KX_ATTR_STOCK_TICK_LENGTH,
      KX_ATTR_STOCK_SHOW_CLOSE,
      KX_ATTR_STOCK_SHOW_OPEN,
      KX_ATTR_QUADRANT_COLUMNS,
      KX_ATTR_QUADRANT_ROWS,
      KX_ATTR_QUADRANT_COLUMN_SPLIT,
      KX_ATTR_QUADRANT_ROW_SPLIT,
      KX_ATTR_QUADRANT_LINES_SHOWN_ALT,
      KX_ATTR_LEGEND_TITLE_SHOWN,
      KX_ATTR_Y_ERROR_BARS_SHOWN,
      KX_ATTR_X_ERROR_BARS_SHOWN,
      KX_ATTR_Y_SPLIT_POSITION,
      KX_ATTR_CATEGORY_END_LABELS,
      KX_ATTR_CATEGORY2_END_LABELS,
      KX_ATTR_CATEGORY_SPACING,
      KX_ATTR_Z_LABEL_LAYOUT,
      KX_ATTR_Z_END_LABELS,
      KX_ATTR_Z_EXCLUDE_ZERO,
      KX_ATTR_Z_DESCENDING,
      KX_ATTR_STOCK_STYLE,
      KX_ATTR_Y3_DESCENDING,
      KX_ATTR_Y3_EXCLUDE_ZERO,
      KX_ATTR_Y3_LABEL_FORMAT_CODE,
      KX_ATTR_Y3_OFF_SCALE_MODE,
      KX_ATTR_Y3_TITLE_SHOWN,
      KX_ATTR_Y3_FLAGS,
      KX_ATTR_Y3_BASE_LINE_SHOWN,
      KX_ATTR_Y3_SIDE,
      KX_ATTR_Y3_LABEL_STAGGER,
      KX_ATTR_Y3_LOGARITHMIC,
      KX_ATTR_Y3_DATA_LABEL_PLACEMENT,
      KX_ATTR_Y3_END_LABELS,
      KX_ATTR_Y3_LABEL_DROP_START,
      KX_ATTR_Y3_LABEL_DROP_END,
      KX_ATTR_Y3_LABEL_SKIP,
      KX_ATTR_Y4_DESCENDING,
      KX_ATTR_Y4_EXCLUDE_ZERO,
      KX_ATTR_Y4_LABEL_FORMAT_CODE,
      KX_ATTR_Y4_OFF_SCALE_MODE,
      KX_ATTR_Y4_TITLE_SHOWN,
      KX_ATTR_Y4_FLAGS,
      KX_ATTR_Y4_BASE_LINE_SHOWN,
      KX_ATTR_Y4_SIDE,
      KX_ATTR_Y4_LABEL_STAGGER,
      KX_ATTR_Y4_LOGARITHMIC,
      KX_ATTR_Y4_DATA_LABEL_PLACEMENT,
      KX_ATTR_Y4_END_LABELS,
      KX_ATTR_Y4_LABEL_DROP_START,
      KX_ATTR_Y4_LABEL_DROP_END,
      KX_ATTR_Y4_LABEL_SKIP,
      KX_ATTR_POLAR_POLYGON_GRID,
      KX_ATTR_POLAR_START_ANGLE,
      KX_ATTR_DATA_SHARED_X,
      KX_ATTR_Y1_GRID_AT_START,
      KX_ATTR_Y2_GRID_AT_START,
      KX_ATTR_Y3_GRID_AT_START,
      KX_ATTR_Y4_GRID_AT_START,
      KX_ATTR_Y1_GRID_AT_END,
      KX_ATTR_Y2_GRID_AT_END,
      KX_ATTR_Y3_GRID_AT_END,
      KX_ATTR_Y4_GRID_AT_END,
      KX_ATTR_Y1_TITLE_AT_TOP,
      KX_ATTR_Y2_TITLE_AT_TOP,
      KX_ATTR_Y3_TITLE_AT_TOP,
      KX_ATTR_Y4_TITLE_AT_TOP,
      KX_ATTR_X_GRID_AT_START,
      KX_ATTR_X_GRID_AT_END,
      KX_ATTR_RADAR_CURVED_LINES,
      KX_ATTR_POLAR_CLOCKWISE,
      KX_ATTR_POLAR_LABELS_IN_COLUMN,
      KX_ATTR_Y1_LABELS_INSIDE,
  };
  uint16_t value = 0;
  for (const int code : codes) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    // Runs 1, 2, 3, 4 and then 1 again. Zero is left out because the get starts from a zeroed
    // buffer, so a handler that writes nothing would otherwise pass. Neighbouring codes get
    // different values, which shows a get that reads the field of the code before it.
    value = static_cast<uint16_t>(value % 4 + 1);
    EXPECT_EQ(set(KX_OBJ_NONE, code, value), 1);
    int16_t answer = 0;
    // The get has to be made before answer is checked, since it is the get that fills answer.
    EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, code, &answer), value);
    EXPECT_EQ(answer, 1);
  }
}

// The table-chart, gauge and graph-record words, with the few that convert on the way.
TEST_F(Road, TableGaugeAndRecordWordsReadBack) {
  // These codes reach several parts of the graph, such as the table look, the gauge and the
  // legend, and take a word as it is. The words with a conversion on the way follow after the
  // loop, one by one.
  const int words[] = {
      KX_ATTR_TABLE_SERIES_HEADER_AUTOFIT,
      KX_ATTR_TABLE_GROUP_HEADER_AUTOFIT,
      KX_ATTR_TABLE_CELL_AUTOFIT,
      KX_ATTR_TABLE_COLUMN_SIZING,
      KX_ATTR_TABLE_ROW_SIZING,
      KX_ATTR_CATEGORY_LEVEL_FLAGS,
      KX_ATTR_STACK_CONNECTORS,
      KX_ATTR_LEGEND_SWATCH_POSITION,
      KX_ATTR_SERIES_LABELS_ON_CHART,
      KX_ATTR_AXES_IN_FRONT,
      KX_ATTR_DATA_LABEL_LEADER_LINES,
      KX_ATTR_BAR_SEGMENT_VALUE_GIVEN,
      KX_ATTR_TIME_SERIES_HISTORY_BAND,
      KX_ATTR_TIME_SERIES_FORECAST_BAND,
      KX_ATTR_RISERS_AS_MARKERS,
      KX_ATTR_Y2_DIVIDER_SHOWN,
      KX_ATTR_Y3_DIVIDER_SHOWN,
      KX_ATTR_Y4_DIVIDER_SHOWN,
      KX_ATTR_LEGEND_STATISTIC_LINES,
      KX_ATTR_MORE_DATA_HINTS,
      KX_ATTR_GAUGE_LABELS_OUTSIDE,
      KX_ATTR_GAUGE_MARKER_POINTERS,
      KX_ATTR_BOX_PLOT_HINGE_STYLE,
      KX_ATTR_GAUGE_STYLE,
      KX_ATTR_GAUGE_BEZEL_STYLE,
      KX_ATTR_GAUGE_BEZEL_WIDTH,
      KX_ATTR_GAUGE_RING_THICKNESS,
      KX_ATTR_GAUGE_START_ANGLE,
      KX_ATTR_GAUGE_STOP_ANGLE,
      KX_ATTR_GAUGE_NEEDLE_STYLE,
      KX_ATTR_CATEGORY_INSET,
      KX_ATTR_SMOOTH_CURVES,
      KX_ATTR_GRID_BAND_MODE,
      KX_ATTR_GAUGE_BANDS_AS_FRACTIONS,
      KX_ATTR_GAUGE_BAND_POSITION,
      KX_ATTR_LEGEND_PLACEMENT,
      KX_ATTR_STORED_653,
      KX_ATTR_STORED_654,
      KX_ATTR_STORED_674,
      KX_ATTR_STORED_675,
      KX_ATTR_STORED_678,
      KX_ATTR_STORED_687,
      KX_ATTR_STORED_688,
      KX_ATTR_STORED_689,
      KX_ATTR_TABLE_BOX_SHOWN,
      KX_ATTR_STORED_755,
      KX_ATTR_LEGEND_MORE_HINTS,
      KX_ATTR_STORED_805,
  };
  uint16_t value = 0;
  for (const int code : words) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    // Gives 2, 4, 6, 3, 5 and then 2 again. The values stay above 1, so a handler that only keeps
    // whether the word is zero would be found out by reading 1.
    value = static_cast<uint16_t>(value % 5 + 2);
    EXPECT_EQ(set(KX_OBJ_NONE, code, value), 1);
    int16_t answer = 0;
    EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, code, &answer), value);
    EXPECT_EQ(answer, 1);
  }

  // The 32-bit fields keep the word sign-extended.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_GAUGE_NEEDLE_STYLE, int16_t{-2}), 1);
  EXPECT_EQ(static_cast<uint32_t>(graph->gauge.needleStyle), 0xFFFFFFFEu);
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_GAUGE_NEEDLE_STYLE), -2);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_STORED_805, int16_t{-3}), 1);
  EXPECT_EQ(graph->gauge.storedLong, 0xFFFFFFFDu);
  EXPECT_EQ(get<int16_t>(KX_OBJ_NONE, KX_ATTR_STORED_805), -3);

  // The auto-fonts switch is on in a new graph and reads 1; any nonzero value turns it on, 0 off.
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_TABLE_AUTO_FONTS), 1);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_TABLE_AUTO_FONTS, uint16_t{0}), 1);
  EXPECT_EQ(graph->tableLook.autoFonts, 0);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_TABLE_AUTO_FONTS), 0);
  // The word is reduced to on or off: 7 is accepted but reads back as 1. The field itself is only
  // checked to be nonzero, so the value that stands for on is left open.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_TABLE_AUTO_FONTS, uint16_t{7}), 1);
  EXPECT_NE(graph->tableLook.autoFonts, 0);
  EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, KX_ATTR_TABLE_AUTO_FONTS), 1);

  // A new graph already has 85 here. A negative reference is accepted with an answer of 1 but
  // reads back as 0, so the answer does not promise that the value was kept.
  EXPECT_EQ(get<double>(KX_OBJ_NONE, KX_ATTR_RESOURCE_RETURN_REFERENCE), 85.0);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_RESOURCE_RETURN_REFERENCE, -3.5), 1);
  EXPECT_EQ(get<double>(KX_OBJ_NONE, KX_ATTR_RESOURCE_RETURN_REFERENCE), 0.0);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_BAR_SEGMENT_VALUE, 12.5), 1);
  EXPECT_EQ(get<double>(KX_OBJ_NONE, KX_ATTR_BAR_SEGMENT_VALUE), 12.5);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_GAUGE_FRAME, FancyBoxInfo{2, 5}), 1);
  const auto frame = get<FancyBoxInfo>(KX_OBJ_NONE, KX_ATTR_GAUGE_FRAME);
  EXPECT_EQ(frame.outline, 2);
  EXPECT_EQ(frame.style, 5);
}

// The host's records are copied into a block of the graph's own, which a get lends back.
TEST_F(Road, MarkerAndLegendBlocksSurviveTheirOwnArrayComingBack) {
  // More than 255 records, so a count that is squeezed into one byte on the way would come out as
  // 44 and fail.
  constexpr uint16_t kCount = 300;
  std::vector<SplitMarker> markers(kCount);
  for (uint16_t i = 0; i < kCount; ++i) {
    markers[i].firstValue = i;
    markers[i].size = i;
    std::memset(markers[i].text, 'a', sizeof markers[i].text);  // no terminator in the field
  }
  ASSERT_EQ(set(KX_OBJ_NONE, KX_ATTR_SPLIT_MARKERS, SplitMarkerList{kCount, 2, markers.data()}), 1);
  // The host's records end here, so from now on the graph has to rely on the copy it made during
  // the set.
  markers.clear();

  Buffer lent(KX_ATTR_SPLIT_MARKERS);
  ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_SPLIT_MARKERS,
                         lent.bytes.get()),
            1);
  // The list that comes back holds a pointer into the graph's own array, not a copy of the
  // records. It is valid as long as that array is not replaced, and writing through it changes the
  // graph directly.
  SplitMarkerList list;
  std::memcpy(&list, lent.bytes.get(), sizeof list);
  ASSERT_EQ(list.count, kCount);
  EXPECT_EQ(list.labelMode, 2);
  // The host's text filled its field without a terminator; the stored one is a byte shorter and
  // ends properly.
  EXPECT_EQ(strnlen(list.markers[0].text, sizeof list.markers[0].text), sizeof list.markers[0].text - 1);
  list.markers[kCount - 1].firstValue = -7.5;
  // Copies three bytes: the two of the character and the terminator that ends the literal. The old
  // letters after them stay but are no longer part of the text.
  std::memcpy(&list.markers[kCount - 1].text, "\xC3\xA9", 3);
  // Source and destination are now the same array. A set that freed or emptied its block before
  // copying would read records that are gone, so the records have to be taken over first.
  ASSERT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_SPLIT_MARKERS, &list),
            1);

  const VarArray<SplitMarker>& stored = graph->splitMarkers.items;
  ASSERT_EQ(stored.size(), kCount);
  // Stops one short of the end, as the last record was given -7.5. Each of the others must still
  // hold its own index, which shows that the array came through in order and in full.
  for (uint16_t i = 0; i + 1 < kCount; ++i) ASSERT_EQ(stored[i].firstValue, i) << i;
  EXPECT_EQ(stored[kCount - 1].firstValue, -7.5);
  EXPECT_STREQ(stored[kCount - 1].text, "\xC3\xA9");

  // Null records with a count change nothing; a count of 0 empties the block.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SPLIT_MARKERS, SplitMarkerList{3, 1, nullptr}), 0);
  EXPECT_EQ(stored.size(), kCount);
  EXPECT_EQ(graph->splitMarkers.labelMode, SplitMarkerLabels::inLegend);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_SPLIT_MARKERS, SplitMarkerList{0, 1, nullptr}), 1);
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(graph->splitMarkers.labelMode, SplitMarkerLabels::aboveMarker);

  // The legend's rows, whose name field ends in the middle of a two-byte character.
  LegendExtraItem rows[2] = {{1, 2, 3, 4, {}}, {5, 6, 7, 8, {}}};
  std::memset(rows[1].name, 'b', sizeof rows[1].name);
  // The two-byte character takes the last two bytes of the field. One byte must go to the
  // terminator, which would leave half a character, so the whole character is dropped and the
  // stored name is two bytes shorter than the field.
  std::memcpy(rows[1].name + sizeof rows[1].name - 2, "\xC3\xA9", 2);
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_LEGEND_EXTRA_ITEMS, LegendExtraItemList{2, rows}), 1);
  // Refused without harm: the count read back below is still 2, from the list before.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_LEGEND_EXTRA_ITEMS, LegendExtraItemList{5, nullptr}), 0);
  // The list itself is passed here, not a buffer of the code's nominal size; a handler may
  // therefore write no more than this small record.
  LegendExtraItemList items{};
  ASSERT_EQ(
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_LEGEND_EXTRA_ITEMS, &items),
      1);
  ASSERT_EQ(items.count, 2);
  // The pointer must not be the host's array, which is free to change or end after the set. Giving
  // the lent list back, as done below, again makes the graph copy from its own block.
  EXPECT_NE(items.items, rows);
  EXPECT_EQ(items.items[1].blue, 8);
  EXPECT_EQ(std::strlen(items.items[1].name), sizeof rows[1].name - 2);
  EXPECT_EQ(
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_LEGEND_EXTRA_ITEMS, &items),
      1);
  EXPECT_EQ(graph->legend.extraItems.size(), 2u);
  EXPECT_EQ(graph->legend.extraItems[0].shape, 1);
}

// A user area's record never carries effect blocks in either direction.
TEST_F(Road, UserAreasKeepTheirOwnEffects) {
  UserAreaSettings record{};
  record.x1 = 1;
  record.y2 = 4;
  record.shown = 1;
  record.area.color.kind = 3;
  record.area.color.red = 900;
  record.line.color.kind = 2;
  record.line.width = 40;
  // Fills both effect pointers with nonsense bytes. A handler that followed or kept them would
  // crash here or when the graph is freed, so the set has to ignore them.
  std::memset(&record.area.color.effect, 0xA5, sizeof record.area.color.effect);
  std::memset(&record.line.color.effect, 0x5A, sizeof record.line.color.effect);
  // The series id picks the user area, here entry 3; the check on entry 2 further down shows that
  // the neighbour was left alone.
  EXPECT_EQ(set(KX_OBJ_USER_AREA, KX_ATTR_USER_AREA, record, 3), 1);

  int16_t answer = 0;
  const auto back = get<UserAreaSettings>(KX_OBJ_USER_AREA, KX_ATTR_USER_AREA, &answer, 3);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(back.x1, 1);
  EXPECT_EQ(back.y2, 4);
  EXPECT_EQ(back.shown, 1);
  EXPECT_EQ(back.area.color.red, 900);
  EXPECT_EQ(back.line.width, 40);
  // The record goes out without effect pointers, so the host gets nothing that it might free or
  // that might end before it does. The kinds sent as 3 and 2 come back as 0 to match, because a
  // kind that speaks of an effect would be wrong without a block.
  EXPECT_EQ(back.area.color.effect, nullptr);
  EXPECT_EQ(back.line.color.effect, nullptr);
  EXPECT_EQ(back.area.color.kind, 0);  // the colour has no effect block of its own
  EXPECT_EQ(back.line.color.kind, 0);
  EXPECT_EQ(graph->userAreas[2].shown, 0);

  for (const int16_t series : {int16_t{-1}, int16_t{10}}) {
    record.x1 = 99;
    // Calls the functions of the bar class directly, since the public set turns their range answer
    // into 0. Entries 0 to 9 exist, so -1 and 10 are the first ids outside, and both directions
    // answer 10.
    EXPECT_EQ(SetBarAttr(graph, series, 0, KX_OBJ_USER_AREA, KX_ATTR_USER_AREA, &record), 10) << series;
    EXPECT_EQ(GetBarAttr(graph, series, 0, KX_OBJ_USER_AREA, KX_ATTR_USER_AREA, &record), 10) << series;
  }
  // The last entry lies next to the refused id 10 and must not have taken the 99.
  EXPECT_EQ(graph->userAreas[9].x1, 0);
}

// Texts are read within the host's field and cut to the stored one at a whole character.
TEST_F(Road, QualityAndEqualizerTextsStayInsideTheirFields) {
  QualitySettings quality{};
  quality.lowerLimit = 2.5;
  quality.enabled = 1;
  quality.barSide = 2;
  quality.range2 = -4;
  quality.showOuterLabel[1] = 1;
  // The label is filled to its last byte and ends in a two-byte character. No terminator is left
  // in the field, so the set must limit its reading to the field's size and then find a place to
  // cut.
  std::memset(quality.labelText[0], 'q', sizeof quality.labelText[0]);
  std::memcpy(quality.labelText[0] + sizeof quality.labelText[0] - 2, "\xC3\xA9", 2);
  std::strcpy(quality.outerLabelText[1], "outer");
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_Y2_QUALITY, quality), 1);
  const AxisQuality& stored = graph->axisQuality[kQualityY2];
  // Two bytes shorter than the field: one for the terminator, and one for the half character that
  // would be left over.
  EXPECT_EQ(std::strlen(stored.labelText[0]), sizeof quality.labelText[0] - 2);
  EXPECT_EQ(stored.barSide, QualityBarSide::both);
  // The four axes share one array of records, so a wrong index would show up as a change on
  // another axis.
  EXPECT_EQ(graph->axisQuality[kQualityY1].enabled, 0);
  const auto back = get<QualitySettings>(KX_OBJ_NONE, KX_ATTR_Y2_QUALITY);
  EXPECT_EQ(back.lowerLimit, 2.5);
  EXPECT_EQ(back.enabled, 1);
  EXPECT_EQ(back.range2, -4);
  EXPECT_EQ(back.showOuterLabel[1], 1);
  EXPECT_STREQ(back.outerLabelText[1], "outer");
  // What the host reads is the shortened text as stored, not the one it sent.
  EXPECT_EQ(std::string(back.labelText[0]), std::string(stored.labelText[0]));

  // The equalizer travels in its first 742 bytes only.
  Buffer equalizer(KX_ATTR_EQUALIZER_SETTINGS);
  ASSERT_EQ(equalizer.size, 742u);
  // Zeroed first, so that the fields not set below have a known value. The fields checked
  // afterwards must all lie within the first 742 bytes, since nothing behind them is copied into
  // the buffer.
  EqualizerSettings settings{};
  settings.sliders[4].shown = 3;
  std::memset(settings.sliders[4].label, 'e', sizeof settings.sliders[4].label);
  settings.sliders[4].storedReals[3] = 8.25;
  settings.firstWord = 11;
  std::memset(settings.text, 't', sizeof settings.text);
  settings.storedWords[5] = 66;
  std::memcpy(equalizer.bytes.get(), &settings, equalizer.size);
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_EQUALIZER_SETTINGS,
                         equalizer.bytes.get()),
            1);
  // Both texts were sent without a terminator. They hold single-byte letters, so one byte is
  // enough to make room for it and no whole character has to go.
  EXPECT_EQ(std::strlen(graph->equalizer.sliders[4].label), sizeof settings.sliders[4].label - 1);
  EXPECT_EQ(std::strlen(graph->equalizer.text), sizeof settings.text - 1);
  Buffer read(KX_ATTR_EQUALIZER_SETTINGS);
  EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_EQUALIZER_SETTINGS,
                         read.bytes.get()),
            1);
  // Zeroed because the read fills its first 742 bytes and leaves the rest of the struct as it is
  // here.
  EqualizerSettings readBack{};
  std::memcpy(&readBack, read.bytes.get(), read.size);
  EXPECT_EQ(readBack.sliders[4].shown, 3);
  EXPECT_EQ(readBack.sliders[4].storedReals[3], 8.25);
  EXPECT_EQ(readBack.firstWord, 11);
  EXPECT_EQ(readBack.storedWords[5], 66);
  EXPECT_EQ(std::strlen(readBack.text), sizeof readBack.text - 1);
}

// A slider's format is named by the series id of the call, and only five sliders exist.
TEST_F(Road, SliderFormatsStayWithinTheFiveSliders) {
  AdvFormatStruct format{};
  format.category = 2;
  format.decimals = 3;
  // Goes straight to the bar class function, where the series id stands for the slider: 4 is the
  // last of the five. The road's get and set helpers pass KX_ALL as the series by default, which
  // this code refuses with 10.
  EXPECT_EQ(SetBarAttr(graph, 4, 0, KX_OBJ_NONE, KX_ATTR_STORED_682, &format), 1);
  EXPECT_EQ(graph->equalizer.sliders[4].format.decimals, 3);
  for (const int16_t series : {int16_t{-1}, int16_t{5}, int16_t{KX_ALL}}) {
    EXPECT_EQ(SetBarAttr(graph, series, 0, KX_OBJ_NONE, KX_ATTR_STORED_682, &format), 10) << series;
    EXPECT_EQ(GetBarAttr(graph, series, 0, KX_OBJ_NONE, KX_ATTR_STORED_682, &format), 10) << series;
  }
  AdvFormatStruct back{};
  EXPECT_EQ(GetBarAttr(graph, 4, 0, KX_OBJ_NONE, KX_ATTR_STORED_682, &back), 1);
  EXPECT_EQ(back.category, 2);
  EXPECT_EQ(back.decimals, 3);
  // A set for slider 4 must not spill over to slider 0, whose format still has its starting value.
  EXPECT_EQ(graph->equalizer.sliders[0].format.decimals, 0);
  // The other stored format has no slider to name, so it goes through the public road with the
  // default ids.
  EXPECT_EQ(set(KX_OBJ_NONE, KX_ATTR_STORED_670, format), 1);
  EXPECT_EQ(get<AdvFormatStruct>(KX_OBJ_NONE, KX_ATTR_STORED_670).decimals, 3);
}

// The object of the call names one of the four fixed user lines; another object is done with nothing moved.
TEST_F(Road, FixedUserLinesByTheirObjects) {
  // The objects count from 1 and the array from 0: the second user line is entry 1 and the fourth
  // is entry 3. A different field is set on each of three lines, so a wrong place shows in the
  // checks below.
  double twelveAndAHalf = 12.5;
  EXPECT_EQ(SetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_USER_LINE2, KX_ATTR_USER_LINE_VALUE, &twelveAndAHalf),
            1);
  uint16_t axis = 2, flags = 5;
  EXPECT_EQ(SetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_USER_LINE4, KX_ATTR_USER_LINE_AXIS, &axis), 1);
  EXPECT_EQ(SetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_USER_LINE1, KX_ATTR_USER_LINE_FLAGS, &flags), 1);
  EXPECT_EQ(graph->aUserLine[1].value, 12.5);
  EXPECT_EQ(graph->aUserLine[3].axis, UserLineAxis::x);
  EXPECT_EQ(graph->aUserLine[0].flags, 5);
  double other = 99;
  // The ids just before the first line and just after the last one answer 1 although they name no
  // line. The answer is no proof of a change here, so the loop looks for the 99 in each of the
  // lines.
  EXPECT_EQ(SetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_USER_LINE4 + 1, KX_ATTR_USER_LINE_VALUE, &other), 1);
  EXPECT_EQ(SetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_USER_LINE1 - 1, KX_ATTR_USER_LINE_VALUE, &other), 1);
  for (const UserLine& line : graph->aUserLine) EXPECT_NE(line.value, other);
  // The same holds for a get: it answers 1 and leaves the caller's -1. A caller has to set its
  // variable beforehand if it may ask for an object that is not a user line.
  double value = -1;
  EXPECT_EQ(GetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_USER_LINE4 + 1, KX_ATTR_USER_LINE_VALUE, &value), 1);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(GetBarAttr(graph, KX_ALL, KX_ALL, KX_OBJ_USER_LINE2, KX_ATTR_USER_LINE_VALUE, &value), 1);
  EXPECT_EQ(value, 12.5);
}

// These functions answered 0 both for good and for bad arguments in the calls below, so the answer
// tells nothing. The test looks at the stored entries and at the caller's variables instead.
TEST(DirectAccessors, ReachTheirEntriesAndNothingElse) {
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();

  QualityObjectInfo info{7, {}};
  std::memset(info.label, 'x', sizeof info.label);
  // Quality objects are numbered from 1 here: number 5 is entry 4, and 0 and 6 are the first
  // numbers outside.
  EXPECT_EQ(SetQualityObjectInfo(graph, 5, &info), 0);
  EXPECT_EQ(graph->qualityInfo.aQualityObject[4].shown, 7);
  EXPECT_EQ(std::strlen(graph->qualityInfo.aQualityObject[4].label), sizeof info.label - 1);
  for (const uint16_t bad : {uint16_t{0}, uint16_t{6}}) {
    // The 9 does two jobs: the refused set must not store it in an entry, and the refused get must
    // leave it in info.
    info.shown = 9;
    EXPECT_EQ(SetQualityObjectInfo(graph, bad, &info), 0);
    EXPECT_EQ(GetQualityObjectInfo(graph, bad, &info), 0);
    EXPECT_EQ(info.shown, 9);
  }
  for (const QualityObject& entry : graph->qualityInfo.aQualityObject) EXPECT_NE(entry.shown, 9);
  QualityObjectInfo back{};
  EXPECT_EQ(GetQualityObjectInfo(graph, 5, &back), 0);
  EXPECT_EQ(back.shown, 7);
  EXPECT_EQ(std::strlen(back.label), sizeof back.label - 1);

  const double needle = 42.5;
  double value = 0;
  EXPECT_EQ(SetGaugeNeedleValue(graph, &needle), 0);
  EXPECT_EQ(GetGaugeNeedleValue(graph, &value), 0);
  EXPECT_EQ(value, needle);

  const double slider = 3.75;
  // Sliders are numbered from 0, unlike the quality objects above: 4 is the last one and 5 is
  // already outside. 0xFFFF covers what a caller gets when -1 is turned into the unsigned
  // parameter.
  EXPECT_EQ(SetEqualizerSliderValue(graph, 4, &slider), 0);
  EXPECT_EQ(graph->equalizer.sliders[4].value, slider);
  for (const uint16_t bad : {uint16_t{5}, uint16_t{0xFFFF}}) {
    // Set anew for each number, as it first shows that the get wrote nothing and is then the value
    // that the set must not store.
    value = -1;
    EXPECT_EQ(GetEqualizerSliderValue(graph, bad, &value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(SetEqualizerSliderValue(graph, bad, &value), 0);
  }
  for (const EqualizerSlider& entry : graph->equalizer.sliders) EXPECT_NE(entry.value, -1);
  EXPECT_EQ(GetEqualizerSliderValue(graph, 4, &value), 0);
  EXPECT_EQ(value, slider);
  EXPECT_EQ(GetGaugeNeedleValue(nullptr, &value), 0);
  EXPECT_EQ(SetQualityObjectInfo(graph, 1, nullptr), 0);
}

// Codes that can only be set or only be read, and the one that is taken without effect.
TEST_F(Road, OneSidedCodesOfTheBarClass) {
  // A host can write these codes but not ask for them: the get answers 0. The 7 in answer makes
  // sure that this 0 comes from the call.
  for (const int code :
       {KX_ATTR_AUTOFIT_ALL, KX_ATTR_STORED_214, KX_ATTR_STORED_215, KX_ATTR_POLAR_GRID_RINGS,
        KX_ATTR_POLAR_GRID_ANGLE_STEP, KX_ATTR_STORED_218, KX_ATTR_STORED_219, KX_ATTR_STORED_220}) {
    EXPECT_EQ(set(KX_OBJ_NONE, code, uint16_t{0}), 1) << code;
    int16_t answer = 7;
    get<uint16_t>(KX_OBJ_NONE, code, &answer);
    EXPECT_EQ(answer, 0) << code;
  }
  EXPECT_EQ(graph->look.polar.ringCount, 0);
  EXPECT_EQ(graph->look.axisY4.labelFit.autofit, 0);
  EXPECT_EQ(graph->look.pie.rcTitleMargins.autofit, 0);
  EXPECT_EQ(graph->look.legend.storedMargins[0].autofit, 0);
  // Written directly into the graph, because the public road offers no way to set these three
  // fields.
  graph->look.axisZ.staggerRows = 3;
  graph->dataLook.dataY3.nDataTextFormat = 12;
  graph->dataLook.dataY4.nDataTextFormat = 13;
  const std::pair<int, uint16_t> readOnly[] = {
      {KX_ATTR_Z_LABEL_STAGGER, 3}, {KX_ATTR_Y3_VALUE_FORMAT_CODE, 12}, {KX_ATTR_Y4_VALUE_FORMAT_CODE, 13}};
  for (auto [code, stored] : readOnly) {
    // The refused 9 must not arrive: the get that follows still finds the number stored above.
    EXPECT_EQ(set(KX_OBJ_NONE, code, uint16_t{9}), 0) << code;
    EXPECT_EQ(get<uint16_t>(KX_OBJ_NONE, code), stored) << code;
  }
}

// Every code of the 3D class, set and read back through the public road: the graph-wide codes, and the codes
// of the wall label objects. The pair codes that name an axis read the axis from the buffer.
TEST_F(Road, Every3DCodeReadsBackWhatWasSet) {
  // The last two members have defaults, so a row may stop after the words it sets. A row that
  // needs start but no expected words has to put empty braces between them.
  struct Case {
    uint16_t object;
    int code;
    std::vector<uint16_t> set;
    std::vector<uint16_t> expected = {};  // empty: as set
    std::vector<uint16_t> start = {};     // of the buffer of the get; empty: zeros
  };
  // Filled by the library, so that the state sent below is a whole view and not a record of zeros,
  // which would look the same as an answer nobody wrote.
  View3DState view{};
  GetViewAngle3D(&view, 5);
  Light3D light{1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4}};
  Rendering3D rendering{{9, 8, 7, 6, 5, 4, 3, 2, 1}, {4, 3, 2, 1}};
  // In the grid pairs the first word names the axis, also on a get. The riser grid is set with 2,
  // 1 and read with a buffer that starts as 2, 9: the 2 tells the handler which axis is meant, and
  // the 9 must be replaced by 1. For the Y divisions the leading 0 says that no count is given, so
  // the 9 that follows is dropped and both words read 0.
  const std::vector<Case> cases = {
      {KX_OBJ_NONE, KX_ATTR_VIEW3D_AUTOFIT, {1}},
      {KX_OBJ_NONE, KX_ATTR_DATA_LABEL_AUTOFIT_3D, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_258, {0}},
      {KX_OBJ_NONE, KX_ATTR_WALL3D_UNIFORM_LOOK, {0}},
      {KX_OBJ_NONE, KX_ATTR_RISER3D_SHADED, {0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_DIVISIONS, {1, 7}},
      // A count that is not given is not stored.
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_DIVISIONS, {0, 9}, {0, 0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_DIVISIONS, {1, 3}},
      {KX_OBJ_NONE, KX_ATTR_DATA_FORMAT_3D, {2}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_FORMAT_CODE, {4}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_FORMAT_CODE, {5}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_FORMAT_CODE, {6}},
      {KX_OBJ_NONE, KX_ATTR_RISER3D_KIND_SOURCE, {2}},
      {KX_OBJ_NONE, KX_ATTR_WALL3D_FLOOR_GRID, {2, 0}, {}, {2, 9}},
      {KX_OBJ_NONE, KX_ATTR_WALL3D_LEFT_GRID, {1, 0}, {}, {1, 9}},
      {KX_OBJ_NONE, KX_ATTR_RISER3D_GRID, {2, 1}, {}, {2, 9}},
      {KX_OBJ_NONE, KX_ATTR_WALL3D_BACK_GRID, {0, 0xFFFF}, {}, {0, 9}},
      {KX_OBJ_NONE, KX_ATTR_STORED_282, {1, 2, 3, 4}},
      {KX_OBJ_NONE, KX_ATTR_STORED_283, {5, 6, 7, 8}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_TITLE_BOX, {1, 2, 3, 4}},
      {KX_OBJ_NONE, KX_ATTR_LEGEND_BOX_3D, {2, 3, 4, 5}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_LEFT_TITLE_BOX, {3, 4, 5, 6}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_TITLE_BOX, {4, 5, 6, 7}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX, {5, 6, 7, 8}},
      {KX_OBJ_NONE, KX_ATTR_SCATTER3D_UNIFORM_SHAPE, {4}},
      {KX_OBJ_NONE, KX_ATTR_MARKER_SIZE_3D, {40}},
      {KX_OBJ_NONE, KX_ATTR_VIEW3D_SKIP_EFFECT_FACES, {1}},
      {KX_OBJ_NONE, KX_ATTR_RISER3D_SIZE, {60, 70, 0xFFB0}},
      {KX_OBJ_NONE, KX_ATTR_RISERS_FROM_MINIMUM_3D, {1}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_END_LABELS, {1}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_END_LABELS, {2}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_END_LABELS, {3}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_LABEL_STEP, {2}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_LABEL_STEP, {3}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_LABEL_STEP, {4}},
      // The first below the second marks the axis descending; a get answers the maximum first.
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_RANGE, wordsOf(range(1, 10, 50)), wordsOf(range(1, 50, 10))},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_RANGE, wordsOf(range(2, 80, 20))},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_RANGE, wordsOf(range(3, -1, 1)), wordsOf(range(3, 1, -1))},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_LOGARITHMIC, {1}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_LOGARITHMIC, {1}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_LOGARITHMIC, {1}},
      {KX_OBJ_NONE, KX_ATTR_SCATTER3D_LINES, {1}},
      {KX_OBJ_NONE, KX_ATTR_SCATTER3D_DROP_LEFT, {1}},
      {KX_OBJ_NONE, KX_ATTR_SCATTER3D_DROP_FLOOR, {1}},
      {KX_OBJ_NONE, KX_ATTR_SCATTER3D_DROP_BACK, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_313, {3}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_OFF_SCALE_MODE, {1}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_OFF_SCALE_MODE, {3}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_OFF_SCALE_MODE, {2}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_LABELS_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Z_TITLE_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_DATA_LABEL_FLAGS_3D, {1}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_LEFT_LABELS_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_LEFT_TITLE_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_RIGHT_LABELS_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_Y_RIGHT_TITLE_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_LABELS_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_AXIS3D_X_TITLE_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_WALL3D_FLOOR_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_LEGEND_FLAGS_3D, {5}},
      {KX_OBJ_NONE, KX_ATTR_WALL3D_LEFT_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_WALL3D_BACK_SHOWN, {0}},
      {KX_OBJ_NONE, KX_ATTR_STORED_331, {0}},
      {KX_OBJ_NONE, KX_ATTR_STORED_334, {1}},
      {KX_OBJ_NONE, KX_ATTR_UNIFORM_SHAPES_3D, {1}},
      {KX_OBJ_NONE, KX_ATTR_VIEW3D_STATE, wordsOf(view)},
      {KX_OBJ_NONE, KX_ATTR_ALTERNATE_3D_OBJECTS, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_343, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_344, {0}},
      {KX_OBJ_NONE, KX_ATTR_STORED_345, wordsOf(light)},
      {KX_OBJ_NONE, KX_ATTR_STORED_346, wordsOf(light)},
      {KX_OBJ_NONE, KX_ATTR_STORED_347, wordsOf(light)},
      {KX_OBJ_NONE, KX_ATTR_STORED_348, wordsOf(light)},
      {KX_OBJ_NONE, KX_ATTR_STORED_349, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_350, wordsOf(rendering)},
      {KX_OBJ_NONE, KX_ATTR_STORED_351, wordsOf(1.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_352, wordsOf(2.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_353, wordsOf(3.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_354, wordsOf(4.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_355, wordsOf(5.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_356, wordsOf(6.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_357, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_358, {0}},
      {KX_OBJ_NONE, KX_ATTR_STORED_359, wordsOf(rendering)},
      {KX_OBJ_NONE, KX_ATTR_STORED_360, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_361, {0}},
      {KX_OBJ_NONE, KX_ATTR_RISER3D_ROUND_SHAPE, {2}},
      {KX_OBJ_NONE, KX_ATTR_RISER3D_ROUND_SIDES, {12}},
      {KX_OBJ_NONE, KX_ATTR_STORED_364, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_365, wordsOf(7.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_366, wordsOf(8.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_367, wordsOf(9.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_368, wordsOf(10.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_369, wordsOf(11.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_370, wordsOf(12.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_371, wordsOf(13.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_372, wordsOf(14.5)},
      {KX_OBJ_NONE, KX_ATTR_STORED_373, {0}},
      {KX_OBJ_NONE, KX_ATTR_STORED_374, {1}},
      {KX_OBJ_NONE, KX_ATTR_STORED_375, {1}},
      // The wall label records of the scale labels, through the ids that address them.
      {KX_OBJ_AXIS3D_X_LABEL, KX_ATTR_LABEL3D_AUTOFIT, {1}},
      {KX_OBJ_AXIS3D_Z_LABEL_LOOK, KX_ATTR_LABEL3D_COMMON_SIZE, {1}},
      {KX_OBJ_AXIS3D_Y_LEFT_LABEL_LOOK, KX_ATTR_STORED_268, {7}},
      {KX_OBJ_AXIS3D_Y_RIGHT_LABEL, KX_ATTR_LABEL3D_OFFSET, {3}},
      {KX_OBJ_AXIS3D_Y_RIGHT_LABEL_LOOK, KX_ATTR_STORED_271, {9}},
      {KX_OBJ_AXIS3D_Z_LABEL, KX_ATTR_LABEL3D_ALIGNMENT, {2}},
      {KX_OBJ_AXIS3D_Y_LEFT_LABEL, KX_ATTR_STORED_333, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "object " << c.object << " code " << c.code);
    Buffer in(c.code);
    // Ends the test if a row's word count is wrong, before the copy below can read past the row's
    // words.
    ASSERT_EQ(in.size, c.set.size() * 2);
    std::memcpy(in.bytes.get(), c.set.data(), in.size);
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, c.object, KX_ALL, KX_ALL, c.code, in.bytes.get()), 1);
    Buffer out(c.code);
    // Hands the get its input words, for the codes that need them. The start list must not be
    // longer than the code's value, since this copy takes its length from the list and not from
    // the buffer.
    if (!c.start.empty()) std::memcpy(out.bytes.get(), c.start.data(), c.start.size() * 2);
    EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, c.object, KX_ALL, KX_ALL, c.code, out.bytes.get()), 1);
    std::vector<uint16_t> words(out.size / 2);
    std::memcpy(words.data(), out.bytes.get(), out.size);
    EXPECT_THAT(words, ElementsAreArray(c.expected.empty() ? c.set : c.expected));
  }
  // The label words set from a double are read as words.
  for (const int code : {KX_ATTR_STORED_269, KX_ATTR_STORED_272}) {
    EXPECT_EQ(set(KX_OBJ_AXIS3D_X_LABEL, code, 12.9), 1);
    Buffer out(code);
    EXPECT_EQ(
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_AXIS3D_X_LABEL, KX_ALL, KX_ALL, code, out.bytes.get()), 1);
    // Takes the first two bytes of the 8-byte buffer. Reading the answer as a double would give a
    // meaningless number, as the handler only filled a word.
    int16_t word = 0;
    std::memcpy(&word, out.bytes.get(), sizeof word);
    EXPECT_EQ(word, 12) << code;
  }
}

}  // namespace
}  // namespace kx
