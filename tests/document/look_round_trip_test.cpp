// The look records through a real save and a load into a fresh graph.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_bytes.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

using HeldRamFile = CHandle<RamFile, FreeRamFile>;
using doc::bytesOf;

// Sends the source through a RAM file into the target and returns the first result that is not
// zero. The file is reached by its name in both passes, so the handle has to keep it alive until
// the second close. One stream object serves both passes and is closed between them, which ends
// the writing before the reading starts.
Result saveAndLoad(GraphPtr source, GraphPtr target) {
  const HeldRamFile file(AllocRamFile(0));
  IOStream stream;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  const Result saved = Save_TIFFGraphPath(&stream, source, KX_LOAD_WHOLE, 1, 0);
  IOclose(&stream);
  // A save that failed leaves nothing worth loading, so its own result goes to the caller and the
  // target stays untouched.
  if (saved) return saved;
  EXPECT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  const Result loaded = Load_TIFFGraphPath(&stream, target, KX_LOAD_WHOLE);
  IOclose(&stream);
  return loaded;
}

// Compares two objects by their whole storage, padding included, so it suits types without padding
// or values whose padding was copied along. T may be an array type; then sizeof covers all its
// elements, and elements that a test did not set are compared too.
template <class T>
bool sameBytes(const T& a, const T& b) {
  // Types with copy logic of their own are refused at compile time, since equal bytes need not
  // mean equal values for them.
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every region that a look record carries gets values of its own; a save and a load into a fresh graph
// give them back. (Stored riser effects are applied and deleted by the load, so they are left out.)
TEST(LookRoundTrip, LookRegionsComeBackFromASavedDocument) {
  // Declared before the graph handles, so it is destroyed after them and sees what they leave
  // behind.
  LeakCheck leaks;
  const GraphHandle source = doc::graphWithData();
  Graph& s = *source;
  // A reference into the source graph, used again after the load to compare the margins.
  PieLook& pie = s.look.pie;
  pie.nPieTilt = 31;
  pie.nPiesPerRow = 3;
  pie.nBreakoutSlice = 2;
  pie.nLabelSpacing = 7;
  pie.bOthersDetail = 0;
  std::strcpy(pie.szOthersLabel, "The rest");
  pie.fOthersThreshold = 4.5;
  pie.bTotalIsFirstValue = 1;
  pie.rcTitleMargins = {0, 11, 12, 13, 14};
  s.look.polar.ringCount = 6;
  s.look.polar.nStartAngle = 45;
  s.look.polar.bPolyGrid = 1;
  s.look.polar.bClockwise = 0;
  s.look.polar.bCurvedRadarLines = 1;
  s.look.polar.bRadialLabelColumn = 1;
  s.look.stock.tickLength = 90;
  s.look.stock.panes[1] = {.shown = 1, .stored = {7, 8}, .style = StockPaneStyle::bars, .name = "Volume"};
  // 70000 does not fit a 16-bit word: cut to one it would come back as 4464, so this value shows
  // whether the block keeps its width.
  s.look.storedLook.block = {{1.5, 2.5, 3.5, 4.5}, {5, 6}, 70000, {7, 8, 9, 10, 11, 12}};
  s.look.gantt.trendValueIndex = 1;
  s.look.risers.segmentedBars = 1;
  s.look.colorBy.nColorLevels = 12;
  s.look.colorBy.rampStart = kYellow;
  s.look.view3D.ptEye = {10, 20, -5000};
  s.look.view3D.mView[3][2] = 9.25;
  s.look.view3D.szWall = {110, 210, 120};
  s.look.scatter3D.bScatterDrop[1] = 1;
  s.look.scatter3D.nCommonShape3D = 4;
  s.look.trend.stored[4] = 44;
  s.look.storedWords[1] = 3;
  s.look.splitLine.style = GridStyle::outerTicks;
  s.look.legend.storedMargins[1] = {1, 21, 22, 23, 24};
  s.look.titles.y3.show = 1;
  s.look.titles.y3.box = {-100, 200, 300, -400};
  s.look.shadow.ptShadowOffset = {150, -150};
  s.tableLook.borders[8] = {0, 33};
  s.tableLook.stripeWidth = 2;
  s.tableLook.markerFit = {1, 2, 3, 4, 5};
  s.layout.superFrame = {-15000, 15000, 15000, -15000};
  s.layout.storedBoxes[2] = {-1, 2, 3, -4};
  s.layout.otherPoints = 900;
  s.stored.washBands[2][1] = 17;
  s.qualityInfo.storedWords[0] = 5;
  s.axisQuality[2].enabled = 1;
  s.dataLook.location.y4Title = {3, 9};

  // Stops here on a failed save or load, because the comparisons below would then only repeat that
  // failure field by field.
  const GraphHandle target = doc::receivingGraph();
  ASSERT_EQ(saveAndLoad(source.get(), target.get()), E00_OK);
  const Graph& t = *target;
  // Plain fields are checked against the literals given above and not against the source, so a
  // save that altered its own graph would be noticed too.
  EXPECT_EQ(t.look.pie.nPieTilt, 31);
  EXPECT_EQ(t.look.pie.nPiesPerRow, 3);
  EXPECT_EQ(t.look.pie.nBreakoutSlice, 2);
  EXPECT_EQ(t.look.pie.nLabelSpacing, 7);
  EXPECT_EQ(t.look.pie.bOthersDetail, 0);
  EXPECT_STREQ(t.look.pie.szOthersLabel, "The rest");
  EXPECT_EQ(t.look.pie.fOthersThreshold, 4.5);
  EXPECT_EQ(t.look.pie.bTotalIsFirstValue, 1);
  EXPECT_TRUE(sameBytes(t.look.pie.rcTitleMargins, pie.rcTitleMargins));
  EXPECT_EQ(t.look.polar.ringCount, 6);
  EXPECT_EQ(t.look.polar.nStartAngle, 45);
  EXPECT_EQ(t.look.polar.bPolyGrid, 1);
  EXPECT_EQ(t.look.polar.bClockwise, 0);
  EXPECT_EQ(t.look.polar.bCurvedRadarLines, 1);
  EXPECT_EQ(t.look.polar.bRadialLabelColumn, 1);
  EXPECT_EQ(t.look.stock.tickLength, 90);
  EXPECT_TRUE(sameBytes(t.look.stock.panes[1], s.look.stock.panes[1]));
  // Field by field: the block's tail padding holds whatever the assignment left there.
  const StoredLook::Block &got = t.look.storedLook.block, &set = s.look.storedLook.block;
  EXPECT_TRUE(sameBytes(got.reals, set.reals));
  EXPECT_TRUE(sameBytes(got.firstWords, set.firstWords));
  EXPECT_EQ(got.value, set.value);
  EXPECT_TRUE(sameBytes(got.lastWords, set.lastWords));
  EXPECT_EQ(t.look.gantt.trendValueIndex, 1);
  EXPECT_EQ(t.look.risers.segmentedBars, 1);
  EXPECT_TRUE(sameBytes(t.look.colorBy, s.look.colorBy));
  EXPECT_TRUE(sameBytes(t.look.view3D.ptEye, s.look.view3D.ptEye));
  EXPECT_TRUE(sameBytes(t.look.view3D.mView, s.look.view3D.mView));
  EXPECT_TRUE(sameBytes(t.look.view3D.szWall, s.look.view3D.szWall));
  EXPECT_EQ(t.look.scatter3D.bScatterDrop[1], 1);
  EXPECT_EQ(t.look.scatter3D.nCommonShape3D, 4);
  EXPECT_EQ(t.look.trend.stored[4], 44);
  EXPECT_EQ(t.look.storedWords[1], 3);
  EXPECT_EQ(t.look.splitLine.style, GridStyle::outerTicks);
  EXPECT_TRUE(sameBytes(t.look.legend.storedMargins[1], s.look.legend.storedMargins[1]));
  EXPECT_EQ(t.look.titles.y3.show, 1);
  EXPECT_TRUE(sameBytes(t.look.titles.y3.box, s.look.titles.y3.box));
  EXPECT_TRUE(sameBytes(t.look.shadow.ptShadowOffset, s.look.shadow.ptShadowOffset));
  // Only the rule at index 8 was given a value, but the whole array is compared, so the other
  // rules have to agree in both graphs as well.
  EXPECT_TRUE(sameBytes(t.tableLook.borders, s.tableLook.borders));
  EXPECT_EQ(t.tableLook.stripeWidth, 2);
  EXPECT_TRUE(sameBytes(t.tableLook.markerFit, s.tableLook.markerFit));
  EXPECT_TRUE(sameBytes(t.layout.superFrame, s.layout.superFrame));
  EXPECT_TRUE(sameBytes(t.layout.storedBoxes, s.layout.storedBoxes));
  EXPECT_EQ(t.layout.otherPoints, 900);
  EXPECT_TRUE(sameBytes(t.stored.washBands, s.stored.washBands));
  EXPECT_EQ(t.qualityInfo.storedWords[0], 5);
  EXPECT_EQ(t.axisQuality[2].enabled, 1);
  EXPECT_EQ(t.dataLook.location.y4Title, (Cell{3, 9}));
}

// A setting's code and the size of its value.
struct Setting {
  uint16_t code;
  // Size in bytes of the value behind the pointer of the attribute calls. The largest in the table
  // is 136, which is also the size of Value.
  uint8_t bytes;
};

// The settings that the graph, look, axis, box and look-block records carry, reached as a host reaches them.
// clang-format off
constexpr Setting kRecordedSettings[] = {
    // Graph-wide and look records.
    {246, 2}, {249, 2}, {637, 2}, {640, 2}, {641, 2}, {644, 2}, {652, 2}, {653, 2}, {654, 2}, {12, 2}, {124, 2},
    {125, 2}, {126, 2}, {248, 2}, {10, 2}, {11, 2}, {73, 2}, {15, 2}, {14, 2}, {13, 2}, {95, 2}, {123, 2},
    {624, 2}, {138, 2}, {113, 2}, {2, 2}, {148, 2}, {149, 2}, {625, 2},
    // Data-look, table-look and later records.
    {17, 2}, {16, 2}, {756, 2}, {237, 2}, {238, 2}, {703, 2}, {725, 2}, {783, 2}, {782, 2}, {784, 2}, {657, 2},
    {692, 2}, {821, 2}, {751, 2}, {753, 2}, {755, 2}, {758, 16}, {773, 2}, {774, 2}, {775, 2}, {791, 2},
    {792, 2}, {793, 2}, {804, 2},
    // The numeric axes, by axis.
    {136, 2}, {23, 2}, {145, 2}, {66, 2}, {75, 2}, {90, 2}, {80, 2}, {85, 2}, {645, 16}, {128, 2}, {745, 8},
    {759, 2}, {763, 2}, {767, 2}, {137, 2}, {24, 2}, {146, 2}, {67, 2}, {76, 2}, {91, 2}, {81, 2}, {86, 2},
    {646, 16}, {129, 2}, {746, 8}, {760, 2}, {764, 2}, {768, 2}, {135, 2}, {22, 2}, {144, 2}, {65, 2}, {74, 2},
    {89, 2}, {79, 2}, {84, 2}, {647, 16}, {127, 2}, {749, 8}, {771, 2}, {772, 2}, {42, 2}, {37, 10}, {43, 2},
    {133, 2}, {142, 2}, {63, 2}, {635, 2}, {87, 2}, {77, 2}, {82, 2}, {48, 2}, {642, 2}, {50, 2}, {51, 2},
    {117, 2}, {38, 10}, {134, 2}, {143, 2}, {64, 2}, {636, 2}, {88, 2}, {78, 2}, {83, 2}, {49, 2}, {118, 2},
    {666, 10}, {664, 2}, {662, 2}, {661, 2}, {665, 16}, {706, 2}, {693, 2}, {707, 2}, {709, 2}, {710, 2},
    {713, 2}, {711, 2}, {712, 2}, {701, 16}, {704, 2}, {747, 8}, {761, 2}, {765, 2}, {769, 2}, {728, 2},
    {715, 2}, {729, 2}, {731, 2}, {732, 2}, {735, 2}, {733, 2}, {734, 2}, {723, 16}, {726, 2}, {748, 8},
    {762, 2}, {766, 2}, {770, 2}, {631, 2}, {737, 22},
    // Boxes.
    {52, 8}, {54, 8}, {55, 8}, {56, 8}, {112, 8}, {698, 8}, {720, 8},
    // Look settings and look blocks.
    {162, 2}, {163, 2}, {160, 2}, {161, 2}, {155, 2}, {154, 2}, {152, 2}, {159, 2}, {158, 2}, {153, 2},
    {150, 2}, {21, 2}, {18, 2}, {20, 2}, {61, 2}, {121, 2}, {740, 2}, {739, 2}, {221, 2}, {222, 2}, {223, 2},
    {224, 2}, {225, 2}, {226, 2}, {227, 2}, {690, 68}, {691, 68}, {742, 68},
    // The 3D view.
    {256, 2}, {257, 2}, {260, 2}, {261, 2}, {262, 4}, {263, 4}, {264, 4}, {276, 2}, {278, 4}, {285, 8},
    {286, 8}, {287, 8}, {288, 8}, {289, 8}, {291, 2}, {292, 2}, {293, 2}, {294, 6}, {295, 2}, {296, 2},
    {297, 2}, {298, 2}, {299, 2}, {300, 2}, {301, 2}, {308, 2}, {309, 2}, {310, 2}, {311, 2}, {313, 2},
    {320, 2}, {327, 2}, {329, 2}, {330, 2}, {334, 2}, {335, 2}, {336, 2}, {337, 136}, {342, 2}, {343, 2},
    {344, 2}, {349, 2}, {351, 8}, {352, 8}, {353, 8}, {354, 8}, {355, 8}, {356, 8}, {357, 2}, {358, 2},
    {360, 2}, {361, 2}, {364, 2}, {365, 8}, {366, 8}, {367, 8}, {368, 8}, {369, 8}, {370, 8}, {372, 8},
    {373, 2}, {374, 2},
};
// clang-format on

using Value = std::array<uint8_t, 136>;

// Reads one graph-wide setting into a buffer that holds the largest setting of the table. The
// call's answer is not looked at. The buffer starts as zeros, so bytes that the call leaves alone
// are equal in any two readings.
Value readSetting(GraphPtr graph, uint16_t code) {
  Value value{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, code, value.data());
  return value;
}

// Gives the setting a value unlike the one it has, word by word, trying a few in turn: the attribute layer
// refuses or clamps some. Answers whether one was taken as given.
bool changeSetting(GraphPtr graph, const Setting& setting, int seed) {
  // The value to move away from; a copy of it is the starting point of the attempts below.
  const Value before = readSetting(graph, setting.code);
  // The word written depends on the attempt: first seed % 5 + 2, a number from 2 to 6, then 0, 1
  // and 2. With seed 7 the row is 4, 0, 1, 2, so a plain switch that refuses 4 is still offered
  // both 0 and 1.
  for (int attempt = 0; attempt < 4; ++attempt) {
    Value value = before;
    // The sizes in the table are even, so stepping by two bytes fills the whole value and leaves
    // the rest of the buffer as it was read.
    for (size_t at = 0; at + 2 <= setting.bytes; at += 2) {
      const int16_t word =
          attempt == 0 ? static_cast<int16_t>(seed % 5 + 2) : static_cast<int16_t>(attempt - 1);
      std::memcpy(value.data() + at, &word, 2);
    }
    if (setting.bytes == 8) {  // A double.
      // The size alone decides, so the 8-byte entries listed as boxes get these bytes too. Seed 3
      // gives 3.5 at the first attempt and 4.5 at the second; halves are exact in binary, so the
      // value can be compared by its bytes.
      const double real = seed + 0.5 + attempt;
      std::memcpy(value.data(), &real, 8);
    }
    // Setting the value that is already there would prove nothing, so the next attempt is tried.
    if (std::memcmp(value.data(), before.data(), setting.bytes) == 0) continue;
    if (SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, setting.code, value.data()) != 1)
      continue;
    // An answer of 1 is not taken as proof. The setting is read back and counts as changed when it
    // equals what was sent or at least differs from before. If it still reads as before, the next
    // attempt follows.
    const Value after = readSetting(graph, setting.code);
    if (std::memcmp(after.data(), value.data(), setting.bytes) == 0) return true;
    if (std::memcmp(after.data(), before.data(), setting.bytes) != 0) return true;  // Taken, adjusted.
  }
  // None of the four attempts moved the setting; the caller then leaves it out of the comparison.
  return false;
}

// What a host sets comes back from a saved document as the host reads it.
TEST(LookRoundTrip, SettingsThatAHostSetsComeBackFromASavedDocument) {
  LeakCheck leaks;
  const GraphHandle source = doc::graphWithData();
  // Codes of the settings that took a new value; only these can show that something travelled
  // through the file.
  std::vector<uint16_t> changed;
  int seed = 0;
  // The seed grows with each setting, so neighbours in the table start with different words: seeds
  // 1 to 5 give 3, 4, 5, 6 and 2.
  for (const Setting& setting : kRecordedSettings)
    if (changeSetting(source.get(), setting, ++seed)) changed.push_back(setting.code);
  // Settings that refuse a change are skipped below, so without this floor of three quarters the
  // test could pass with next to nothing compared.
  EXPECT_GT(changed.size(), std::size(kRecordedSettings) * 3 / 4);

  const GraphHandle target = doc::receivingGraph();
  ASSERT_EQ(saveAndLoad(source.get(), target.get()), E00_OK);
  for (const Setting& setting : kRecordedSettings) {
    if (std::ranges::find(changed, setting.code) == changed.end()) continue;
    // The source is read again instead of using the value that was set, because a later setting
    // may have altered an earlier one and the file holds the final state.
    const Value sent = readSetting(source.get(), setting.code), got = readSetting(target.get(), setting.code);
    EXPECT_EQ(std::memcmp(sent.data(), got.data(), setting.bytes), 0) << "attribute " << setting.code;
  }
}

// One look of one element as a host sets it: the element, its series, the code and the value's bytes.
struct ObjectLook {
  int16_t object, series;
  uint16_t code;
  // Its length also sizes the buffer for reading the look back, so it has to match the size that
  // the attribute call writes.
  std::vector<uint8_t> value;
};

// The colour, area, line, shadow, bevel, effect and font records of the elements that carry them come back as
// the host set them, and the loaded chart draws as the one it came from.
TEST(LookRoundTrip, LooksThatAHostSetsOnElementsComeBackFromASavedDocument) {
  InitVirtual();
  doc::png(doc::graphWithData().get());  // What the first drawing of a process leaves for later ones.
  LeakCheck leaks;
  const GraphHandle source = doc::graphWithData();
  // The type and the title are set before the drawing below, so that drawing already works with
  // both.
  SetGraphType(source.get(), GetGraphTypeIndexFromName("Bars"), "Bars");
  SetGraphTitle(source.get(), "Looks");
  doc::png(source.get());  // The series' looks are made by the first drawing.
  EffectDescriptor gradient{};
  // The kind has to go with the member of settings that is filled; this one goes with preset.
  gradient.kind = KX_EFFECT_PRESET_GRADIENT;
  gradient.settings.preset.from = {60000, 50000, 20000};
  gradient.settings.preset.to = {1000, 20000, 60000};
  const FontNameInfo face{"Courier New", 49, 0, 0};
  const std::vector<ObjectLook> looks = {
      {KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_AREA_EFFECT, bytesOf(gradient)},
      {KX_OBJ_PLOT_FRAME, KX_ALL, KX_ATTR_AREA_COLOR, bytesOf(std::array<uint16_t, 3>{65000, 64000, 50000})},
      {KX_OBJ_PLOT_FRAME, KX_ALL, KX_ATTR_AREA_PATTERN, bytesOf(int16_t{-7})},
      {KX_OBJ_PLOT_FRAME, KX_ALL, KX_ATTR_LINE_WIDTH, bytesOf(uint16_t{40})},
      {KX_OBJ_PLOT_FRAME, KX_ALL, KX_ATTR_LINE_DASH, bytesOf(uint16_t{3})},
      {KX_OBJ_DATA_ITEM, 0, KX_ATTR_AREA_COLOR, bytesOf(std::array<uint16_t, 3>{50000, 1000, 20000})},
      {KX_OBJ_DATA_ITEM, 0, KX_ATTR_AREA_BEVEL, bytesOf(std::array<int16_t, 6>{45, 60, 70, 0, 1, 0})},
      {KX_OBJ_DATA_ITEM, 1, KX_ATTR_AREA_SHADOW, bytesOf(ShadowValue{60, -40, 1000, 2000, 3000})},
      {KX_OBJ_DATA_ITEM, 1, KX_ATTR_AREA_OPACITY, bytesOf(uint16_t{160})},
      {KX_OBJ_DATA_ITEM, 1, KX_ATTR_LINE_COLOR, bytesOf(std::array<uint16_t, 3>{0, 40000, 0})},
      {KX_OBJ_TITLE, KX_ALL, KX_ATTR_FONT_FACE, bytesOf(face)},
      {KX_OBJ_TITLE, KX_ALL, KX_ATTR_FONT_STYLE, bytesOf(uint16_t{KX_FONT_BOLD | KX_FONT_ITALIC})},
      {KX_OBJ_TITLE, KX_ALL, KX_ATTR_FONT_COLOR, bytesOf(std::array<uint16_t, 3>{50000, 0, 0})},
      {KX_OBJ_TITLE, KX_ALL, KX_ATTR_FONT_SHADOW, bytesOf(ShadowValue{20, 20, 30000, 30000, 30000})},
      {KX_OBJ_LEGEND_TEXT, KX_ALL, KX_ATTR_FONT_FACE, bytesOf(FontNameInfo{"Times New Roman", 18, 0, 0})},
      {KX_OBJ_LEGEND_TEXT, KX_ALL, KX_ATTR_FONT_SIZE, bytesOf(int16_t{700})},
      {KX_OBJ_Y1_MAJOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, bytesOf(std::array<uint16_t, 3>{60000, 0, 60000})},
  };
  // The closure expects the answer 1 and names the element and the code when it gets another, then
  // hands back the bytes for a comparison of whole vectors.
  const auto read = [](GraphPtr graph, const ObjectLook& look) {
    std::vector<uint8_t> value(look.value.size());
    EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, static_cast<uint16_t>(look.object), look.series, KX_ALL,
                           look.code, value.data()),
              1)
        << look.object << " " << look.code;
    return value;
  };
  for (const ObjectLook& look : looks) {
    // A copy is handed over, so the list stays as given for the readings after the load, whatever
    // the call does with its buffer.
    std::vector<uint8_t> value = look.value;
    // A refused look ends the test here, since the later equality would also hold for two graphs
    // that both lack it.
    ASSERT_EQ(SetGraphAttr(source.get(), KX_LAYER_GRAPH, static_cast<uint16_t>(look.object), look.series,
                           KX_ALL, look.code, value.data()),
              1)
        << look.object << " " << look.code;
  }

  const GraphHandle target = doc::receivingGraph();
  ASSERT_EQ(saveAndLoad(source.get(), target.get()), E00_OK);
  // Both sides are read through the attribute layer, so a value that it adjusted when set still
  // has to be the same in the two graphs.
  for (const ObjectLook& look : looks)
    EXPECT_EQ(read(target.get(), look), read(source.get(), look)) << look.object << " " << look.code;
  const std::string drawn = doc::png(source.get());
  // Two drawings that both failed would be equal as empty strings, so the first is checked for
  // content.
  EXPECT_FALSE(drawn.empty());
  // Compared inside EXPECT_TRUE, which keeps the image bytes out of the failure message.
  EXPECT_TRUE(doc::png(target.get()) == drawn);
}

// A partial save carries the looks of its filter's groups in the short forms of their records (inline faces,
// the short axis, pie and polar records) and nothing of the others.
TEST(LookRoundTrip, APartialSaveCarriesItsGroupsInTheirShortRecords) {
  // Before the check: the first data pushed makes the shared store's own blocks, which live on.
  doc::graphWithData();
  LeakCheck leaks;
  struct Case {
    uint32_t filter;
    // Which of the two groups must arrive. The one that is false must stay away, so a save that
    // writes too much fails as well.
    bool facesTravel, layoutTravels;
  };
  for (const Case c : {Case{KX_SAVE_FONTS, true, false}, Case{KX_SAVE_LAYOUT, false, true}}) {
    SCOPED_TRACE(c.filter);
    const GraphHandle source = doc::graphWithData();
    FontInst& title = source->look.fonts.titleFont;
    setFaceName(title, "Courier New");
    setSecondFaceName(title, "Symbol");
    title.style = KX_FONT_ITALIC;
    source->look.axisY1.side = AxisSide::both;
    source->look.axisY1.gridAtMax = 1;
    source->look.polar.nStartAngle = 30;
    source->look.pie.nPieTilt = 41;
    source->look.legend.boxLegend = {-100, 200, 300, -400};
    // Set on the source before the save, so that the save writes only the chosen group.
    SetGraphSaveFilterInfo(source.get(), c.filter);

    const GraphHandle target = doc::receivingGraph();
    ASSERT_EQ(saveAndLoad(source.get(), target.get()), E00_OK);
    // An untouched graph of the same making as the target gives the defaults that must still stand
    // where a group did not travel.
    const GraphHandle fresh = doc::receivingGraph();
    const Graph &t = *target, &f = *fresh;
    const FontInst& loaded = t.look.fonts.titleFont;
    // The comparison yields a bool that must equal the flag, so in the layout case the title must
    // not have the face Courier New.
    EXPECT_EQ(std::string_view(storedFaceName(loaded)) == "Courier New", c.facesTravel);
    // The name may be null when no second face arrived. It is tested first because a string_view
    // cannot be built from a null pointer.
    EXPECT_EQ(loaded.secondFace.name && std::string_view(loaded.secondFace.name) == "Symbol", c.facesTravel);
    EXPECT_EQ(loaded.style == KX_FONT_ITALIC, c.facesTravel);
    // With the layout filter the source is the measure, otherwise the fresh graph, so the five
    // checks below serve both cases.
    const Look& expected = c.layoutTravels ? source->look : f.look;
    EXPECT_EQ(t.look.axisY1.side, expected.axisY1.side);
    EXPECT_EQ(t.look.axisY1.gridAtMax, expected.axisY1.gridAtMax);
    EXPECT_EQ(t.look.polar.nStartAngle, expected.polar.nStartAngle);
    EXPECT_EQ(t.look.pie.nPieTilt, expected.pie.nPieTilt);
    EXPECT_TRUE(sameBytes(t.look.legend.boxLegend, expected.legend.boxLegend));
  }
}

}  // namespace
}  // namespace kx
