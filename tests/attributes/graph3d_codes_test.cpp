// The graph-wide codes of the 3D class: the process-wide switch of the scatter limits, and riser suppression.
#include <gmock/gmock.h>

#include <cstring>

#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

// The store keeps the buffers of its first cells for as long as the process lives.
void RiserCodesWarmUp() {
  // SetUpTestSuite calls this before the first fixture object is built, so the buffers the store
  // keeps are already allocated when a test's leakCheck member starts to exist. One series and one
  // group are enough to go through sending, writing and flagging a cell once.
  InitVirtual();
  GraphHandle warm{AllocGraphPtr()};
  warm->storage.info.seriesCount = warm->storage.info.groupCount = warm->storage.info.sendFlag = 1;
  const int16_t page = InitSendData(warm.get());
  SetGraphRowColData(warm.get(), 0, 0, 1.0);
  // Cell (5, 3) is series 0, group 0 under the offsets of 5 and 3 that suppressed() also uses.
  SuppressCell(page, 5, 3, 0);
}

class RiserCodes : public testing::Test {
 protected:
  static void SetUpTestSuite() { RiserCodesWarmUp(); }

  // Three series of two groups, sent to the graph, and a drawing that recorded one node for each item.
  void SetUp() override {
    SetGraphType(graph, KX_TYPE_BARS, "Bars");
    graph->storage.info.seriesCount = 3;
    graph->storage.info.groupCount = 2;
    graph->storage.info.sendFlag = 1;
    page = InitSendData(graph);
    ASSERT_NE(page, 0);
    // The values are 0, 1, 10, 11, 20 and 21, so no two items share one.
    for (int16_t s = 0; s < 3; ++s)
      for (int16_t g = 0; g < 2; ++g) SetGraphRowColData(graph, s, g, 10.0 * s + g);
    // Each riser was drawn with its series' fill and line.
    ASSERT_EQ(CreateRisers(graph, 3), 0);
    // release() ends the handle's ownership, so nothing in the fixture deletes the list; from here
    // on it is reached through the graph's slot for this layer.
    DetList* list = makeOwned<DetList>(graph).release();
    graph->editing.detLists[KX_LAYER_GRAPH] = list;
    for (int16_t s = 0; s < 3; ++s)
      for (int16_t g = 0; g < 2; ++g) {
        // Value initialisation zeroes the fields that are not set below. All six nodes get the
        // same bounds, so only seriesID and groupID tell the items apart.
        DetNode node{};
        node.kind = KX_NODE_RECTANGLE;
        node.objectID = KX_OBJ_DATA_ITEM;
        node.seriesID = s;
        node.groupID = g;
        node.bounds = {0, 10, 10, 0};
        node.area = graph->look.series.apSeriesArea[s].get();
        // The lines are indexed one higher than the areas: series 0 uses apSeriesArea[0] but
        // lines[1].
        node.line = graph->look.series.lines[s + 1].get();
        list->push(node, {});
      }
  }

  // The items whose cells carry the suppress flag, by series and group.
  std::vector<std::pair<int, int>> suppressed() const {
    // Reads the flags back from the store rather than from the graph. Series 2, group 1 is found
    // at cell (7, 4). The result is ordered by series and then by group, so expected lists must be
    // written in that order to compare equal.
    std::vector<std::pair<int, int>> items;
    for (int s = 0; s < 3; ++s)
      for (int g = 0; g < 2; ++g) {
        VDMCell cell{};
        GetCellRecord(page, static_cast<int16_t>(s + 5), static_cast<int16_t>(g + 3), &cell);
        if (cell.suppress) items.emplace_back(s, g);
      }
    return items;
  }

  // The kind in the value is not the code's: the code decides.
  int16_t setEffect(int16_t series, int16_t group, uint16_t scope, int code = KX_ATTR_RISER_SUPPRESSION,
                    uint16_t percent = 50) {
    // The kind is wrong on purpose: glow for the suppression and transparency codes, transparency
    // for the glow code. A set that trusted the kind would apply the wrong effect and fail the
    // tests. The last three numbers are the glow colour.
    RiserEffectRequest request{KX_RISER_GLOW, series, group, percent, 0, scope, 100, 200, 300};
    if (code == KX_ATTR_RISER_GLOW) request.kind = KX_RISER_TRANSPARENCY;
    // The buffer has the size reported for the code and starts as zeros. The copy below relies on
    // that size being at least that of the request.
    std::vector<uint8_t> buffer(GetAttrSize(static_cast<int16_t>(code)));
    std::memcpy(buffer.data(), &request, sizeof request);
    return SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, code, buffer.data());
  }
  // These are the opacities of the series' own areas, not of single items, so a test can show that
  // an effect on some risers left the series' looks alone.
  std::vector<uint16_t> opacities() const {
    std::vector<uint16_t> values;
    for (int s = 0; s < 3; ++s) values.push_back(graph->look.series.apSeriesArea[s]->color.opacity);
    return values;
  }

  // The order of these members matters. The leak check is built first and destroyed last, so its
  // life encloses the graph's, and graph can only be initialised once handle exists.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  int16_t page = 0;
};

using Items = std::vector<std::pair<int, int>>;

// The scope picks what the address means: 0 is the single riser, 1 the whole series, 2 the whole
// group. With {2, 1, 1} the group is ignored and both (2, 0) and (2, 1) are reached; with {0, 1,
// 2} the series is ignored. Series 7 does not exist, so that case names nothing, yet the call
// still answers 1.
TEST_F(RiserCodes, ASuppressionReachesTheNamedRisersOfTheLastDrawing) {
  struct Case {
    int16_t series, group;
    uint16_t scope;
    Items items;
  };
  const Case cases[] = {
      {1, 0, 0, {{1, 0}}}, {2, 1, 1, {{2, 0}, {2, 1}}}, {0, 1, 2, {{0, 1}, {1, 1}, {2, 1}}},
      {1, 1, 3, {}},  // both at once names no riser
      {7, 0, 1, {}},
  };
  for (const Case& c : cases) {
    // Flags stay in the store between calls, so they are cleared before each case; otherwise the
    // full list compared below would include risers of earlier cases.
    for (int s = 0; s < 3; ++s)
      for (int g = 0; g < 2; ++g)
        SuppressCell(page, static_cast<int16_t>(s + 5), static_cast<int16_t>(g + 3), 0);
    EXPECT_EQ(setEffect(c.series, c.group, c.scope), 1);
    // The data item is series-related only once the selection lists know their objects.
    const Items expected = Select_IsSeriesRelatedObject(KX_OBJ_DATA_ITEM) ? c.items : Items{};
    EXPECT_EQ(suppressed(), expected) << c.series << " " << c.group << " " << c.scope;
    // This goes through c.items and not expected, because the highlights are required even when
    // the cells are not flagged.
    for (auto [s, g] : c.items)
      EXPECT_NE(GetHighLight(graph, static_cast<int16_t>(s), static_cast<int16_t>(g)), 0) << s << " " << g;
  }
  // Only the named risers were given highlights of their own.
  EXPECT_EQ(GetHighLight(graph, 0, 0), 0);
  EXPECT_EQ(GetHighLight(graph, 1, 0), 0);

  // Applying records nothing.
  EXPECT_EQ(graph->vtVisualize.count(), 0);
}

// Each named riser gets a highlight, whose looks take the effect; the series keep theirs.
TEST_F(RiserCodes, TransparencyAndGlowReachTheLooksOfTheNamedRisers) {
  // Asks for the look of one data item, which comes from its highlight if it has one and from its
  // series otherwise.
  auto itemWord = [&](int16_t series, int16_t group, int code) {
    uint16_t word = 0;
    EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, series, group, code, &word), 1);
    return word;
  };
  // Taken before any effect is set, as the value that untouched items must still show.
  const uint16_t opaque = graph->look.series.apSeriesArea[0]->color.opacity;
  EXPECT_EQ(setEffect(1, 0, 1, KX_ATTR_RISER_TRANSPARENCY, 50), 1);
  EXPECT_EQ(setEffect(2, 1, 0, KX_ATTR_RISER_TRANSPARENCY, 100), 1);
  const std::pair<int, int> items[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
  // Scope 1 reaches both groups of series 1, while scope 0 reaches (2, 1) alone. The percentage is
  // scaled to 255 and cut to a whole number: 50 gives 127 and 100 gives 255.
  const uint16_t opacity[] = {opaque, opaque, 127, 127, opaque, 255};
  for (int i = 0; i < 6; ++i) {
    auto [s, g] = items[i];
    EXPECT_EQ(itemWord(static_cast<int16_t>(s), static_cast<int16_t>(g), KX_ATTR_AREA_OPACITY), opacity[i])
        << s << " " << g;
  }
  EXPECT_THAT(opacities(), testing::Each(opaque));

  EXPECT_EQ(setEffect(0, 1, 0, KX_ATTR_RISER_GLOW), 1);
  EXPECT_EQ(itemWord(0, 1, KX_ATTR_LINE_GLOW), 1);
  EXPECT_EQ(itemWord(0, 1, KX_ATTR_LINE_GLOW_SIZE), 8);
  EXPECT_EQ(itemWord(0, 1, KX_ATTR_STORED_871), 2);
  RGB16 color{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, 1, KX_ATTR_LINE_GLOW_COLOR, &color);
  EXPECT_EQ(color.red, 100);
  // 300 does not fit in eight bits, so this also shows that the colour channels are kept at full
  // width.
  EXPECT_EQ(color.blue, 300);
  // The neighbour in the same series has no glow, since scope 0 named only (0, 1).
  EXPECT_EQ(itemWord(0, 0, KX_ATTR_LINE_GLOW), 0);
  EXPECT_EQ(graph->vtVisualize.count(), 0);
}

TEST_F(RiserCodes, AGetReadsTheRecordedSuppressionAsItsOwnKind) {
  RiserEffectRequest recorded{KX_RISER_SUPPRESSION, 2, 1, 40, 0, 0, 0, 0, 0};
  // These two calls record their requests, whereas setting an effect through SetGraphAttr leaves
  // vtVisualize empty. The get below is answered from such records.
  SetSuppressRiser(graph, &recorded);
  RiserEffectRequest transparent{KX_RISER_TRANSPARENCY, 0, 0, 30, 0, 0, 0, 0, 0};
  SetTransRiser(graph, &transparent);
  struct Case {
    int16_t series, group;
    uint16_t percent;
  };
  // Only (2, 1) has a suppression record, so it gives 40. (0, 0) has a record of another kind and
  // (1, 1) has none; both give 100, the answer when nothing matches.
  for (const Case& c : {Case{2, 1, 40}, Case{0, 0, 100}, Case{1, 1, 100}}) {
    auto* value = new uint8_t[GetAttrSize(KX_ATTR_RISER_SUPPRESSION)];
    // The request works in both directions: series and group go in as the key, kind and percent
    // come back. Starting with another kind and with 7 percent proves that both were written.
    RiserEffectRequest asked{KX_RISER_TRANSPARENCY, c.series, c.group, 7, 0, 0, 0, 0, 0};
    std::memcpy(value, &asked, sizeof asked);
    EXPECT_EQ(
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_RISER_SUPPRESSION, value),
        1);
    std::memcpy(&asked, value, sizeof asked);
    delete[] value;
    EXPECT_EQ(asked.kind, KX_RISER_SUPPRESSION);
    EXPECT_EQ(asked.percent, c.percent) << c.series << " " << c.group;
  }  // Each effect code reads its own kind of the same records.
  const std::tuple<int, uint16_t, uint16_t> codes[] = {
      {KX_ATTR_RISER_TRANSPARENCY, KX_RISER_TRANSPARENCY, 30}, {KX_ATTR_RISER_GLOW, KX_RISER_GLOW, 100}};
  for (auto [code, kind, percent] : codes) {
    // Item (0, 0) has only the transparency record of 30, so the glow code finds nothing for it
    // and answers 100.
    RiserEffectRequest asked{KX_RISER_SUPPRESSION, 0, 0, 7, 0, 0, 0, 0, 0};
    EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, code, &asked), 1);
    EXPECT_EQ(asked.kind, kind);
    EXPECT_EQ(asked.percent, percent) << code;
  }
}

TEST(GraphwideCodes3D, TheLimitsSwitchIsOneForTheWholeProcess) {
  LeakCheck leakCheck;
  GraphHandle first{AllocGraphPtr()}, second{AllocGraphPtr()};
  // Two bytes, which is why the switch is passed as a uint16_t.
  EXPECT_EQ(GetAttrSize(KX_ATTR_LIMITS_IGNORE_SUPPRESSED), 2);
  uint16_t on = 1, back = 0;
  EXPECT_EQ(SetGraphAttr(first.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL,
                         KX_ATTR_LIMITS_IGNORE_SUPPRESSED, &on),
            1);
  // Set through the first graph and read through the second: back was 0, so the 1 can only come
  // from shared state.
  EXPECT_EQ(GetGraphAttr(second.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL,
                         KX_ATTR_LIMITS_IGNORE_SUPPRESSED, &back),
            1);
  EXPECT_EQ(back, 1);
  // Switching it off through the other graph proves the sharing in the opposite direction, and
  // also keeps the setting from carrying over into later tests of the same process.
  uint16_t off = 0;
  SetGraphAttr(second.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_LIMITS_IGNORE_SUPPRESSED,
               &off);
  GetGraphAttr(first.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_LIMITS_IGNORE_SUPPRESSED,
               &back);
  EXPECT_EQ(back, 0);
}

TEST_F(RiserCodes, RestoringTakesEveryEffectOff) {
  uint16_t on = 1;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_LIMITS_IGNORE_SUPPRESSED, &on);
  RiserEffectRequest glow{KX_RISER_GLOW, 1, 0, 50, 0, 1, 1, 2, 3};
  // The direct call leaves a record, which gives the count check after restoring something to be
  // emptied. The attribute calls that follow only apply their effects.
  SetGlowRiser(graph, &glow);
  setEffect(0, 1, 0);                                  // suppresses (0, 1)
  setEffect(1, 0, 2, KX_ATTR_RISER_GLOW);              // every riser of group 0 glows
  setEffect(2, 0, 1, KX_ATTR_RISER_TRANSPARENCY, 50);  // series 2 at half opacity
  auto itemWord = [&](int16_t series, int16_t group, int code) {
    uint16_t word = 0;
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, series, group, code, &word);
    return word;
  };
  // These are assertions, not expectations: if the effects had never been applied, the checks
  // after the restore would prove nothing.
  ASSERT_EQ(suppressed(), (Items{{0, 1}}));
  ASSERT_EQ(itemWord(2, 0, KX_ATTR_AREA_OPACITY), 127);
  ASSERT_EQ(itemWord(1, 0, KX_ATTR_LINE_GLOW), 1);

  RestoreVisualizeGraph(graph);
  EXPECT_EQ(graph->vtVisualize.count(), 0);
  EXPECT_TRUE(suppressed().empty());
  EXPECT_THAT(opacities(), testing::Each(255));
  EXPECT_EQ(itemWord(2, 0, KX_ATTR_AREA_OPACITY), 255);
  EXPECT_EQ(itemWord(1, 0, KX_ATTR_LINE_GLOW), 0);
  uint16_t glowing = 0;
  // WalkLines hands the address of glowing to TestGlow, so this covers the graph's lines and not
  // just the items read above.
  WalkLines(graph, TestGlow, &glowing);
  EXPECT_EQ(glowing, 0);
  // Starts at the opposite of the expected value, so a get that wrote nothing would fail.
  // Restoring one graph also turns off the switch shared by the whole process.
  uint16_t limits = 1;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_LIMITS_IGNORE_SUPPRESSED, &limits);
  EXPECT_EQ(limits, 0);
}

// A 3D graph of five series with their records and looks.
class Codes3D : public testing::Test {
 protected:
  // Repeated for this suite because it can be run alone through a test filter.
  static void SetUpTestSuite() { RiserCodesWarmUp(); }
  void SetUp() override {
    ASSERT_EQ(ChangeGraphType(graph, KX_VARIANT_3D_RISER_BARS), 1);
    graph->storage.info.seriesCount = 5;
    graph->storage.info.groupCount = 2;
    graph->storage.info.sendFlag = 1;
    ASSERT_NE(InitSendData(graph), 0);
    ASSERT_EQ(CreateRisers(graph, 5), 0);
    // The tests index the series records directly, up to the fifth, so they must exist. A failed
    // assertion here skips the test body.
    ASSERT_GE(graph->dataLook.series.count(), 5);
  }
  // Only an address is passed on, with no size, so T must have exactly the layout that the code
  // reads.
  template <class T>
  int16_t set(int code, T value, uint16_t object = KX_OBJ_NONE) {
    return SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, &value);
  }
  // start is both input and output: it carries any index the code needs, and whatever the code
  // does not write comes back unchanged. The call's own result is dropped unless answer is given.
  template <class T>
  T get(int code, T start = T{}, uint16_t object = KX_OBJ_NONE, int16_t* answer = nullptr) {
    const int16_t result = GetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, &start);
    if (answer) *answer = result;
    return start;
  }

  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
};

// Value for codes that take two words. For the grid codes first is an axis index; for the
// divisions it is the manual switch, with the number in second.
struct Pair {
  uint16_t first;
  int16_t second;
};

TEST_F(Codes3D, RangesAndDivisionsFollowTheirRules) {
  // The bounds are stored sorted, and the order they were given in goes to bDescending: 10 then 50
  // stores 1, 50 then 10 stores 0, and the minimum is 10 both times.
  EXPECT_EQ(set(KX_ATTR_AXIS3D_X_RANGE, RangeValue{1, {}, 10.0, 50.0}), 1);
  EXPECT_EQ(graph->dataLook.dataX.fManualMin, 10.0);
  EXPECT_EQ(graph->dataLook.dataX.fManualMax, 50.0);
  EXPECT_EQ(graph->look.axisX.bDescending, 1);
  EXPECT_EQ(set(KX_ATTR_AXIS3D_X_RANGE, RangeValue{1, {}, 50.0, 10.0}), 1);
  EXPECT_EQ(graph->look.axisX.bDescending, 0);
  EXPECT_EQ(graph->dataLook.dataX.fManualMin, 10.0);

  // Both copies start at 2, so the first set can be seen to ignore its 7 while the switch is off.
  // With the switch on, the 7 must reach the data and the axis look alike.
  graph->dataLook.dataZ.nManualDivisions = graph->look.axisZ.nMajor = 2;
  EXPECT_EQ(set(KX_ATTR_AXIS3D_Z_DIVISIONS, Pair{0, 7}), 1);
  EXPECT_EQ(graph->dataLook.dataZ.bManualDivisions, 0);
  EXPECT_EQ(graph->dataLook.dataZ.nManualDivisions, 2);
  EXPECT_EQ(set(KX_ATTR_AXIS3D_Z_DIVISIONS, Pair{1, 7}), 1);
  EXPECT_EQ(graph->dataLook.dataZ.nManualDivisions, 7);
  EXPECT_EQ(graph->look.axisZ.nMajor, 7);
}

// An axis beyond z, a series beyond its array and a preset that does not exist reach nothing.
TEST_F(Codes3D, AddressesOutsideTheirArraysChangeNothing) {
  const View3D before = graph->look.view3D;
  for (const int code : {KX_ATTR_WALL3D_FLOOR_GRID, KX_ATTR_WALL3D_LEFT_GRID, KX_ATTR_WALL3D_BACK_GRID,
                         KX_ATTR_RISER3D_GRID}) {
    // Axis z is index 2, so 3 is the first index out of range. The set still answers 1, so the
    // result alone does not tell a caller that nothing was stored.
    EXPECT_EQ(set(code, Pair{3, 0}), 1) << code;
    EXPECT_EQ(get(code, Pair{40000, 77}).second, 77) << code;
  }
  EXPECT_EQ(std::memcmp(graph->look.view3D.wWallGrid, before.wWallGrid, sizeof before.wWallGrid), 0);
  EXPECT_EQ(graph->look.axisZ.major.show, 0);

  // Presets are numbered from one, so 0 would mean index -1. Unlike a bad axis or series, a bad
  // preset is refused with -1.
  for (const uint16_t preset : {0, 17, 65535}) EXPECT_EQ(set(KX_ATTR_VIEW3D_PRESET, preset), -1) << preset;
  EXPECT_EQ(std::memcmp(graph->look.view3D.mView, before.mView, sizeof before.mView), 0);

  const uint16_t shape = graph->look.series.awSeriesShape[0];
  uint16_t value = 9;
  // Called directly because the set helper always passes KX_ALL as the series. Comparing series 0
  // afterwards shows that a bad index is not redirected to the first series.
  EXPECT_EQ(Set3DAttr(graph, 99, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_SHAPE_3D, &value), 1);
  EXPECT_EQ(Set3DAttr(graph, -1, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_SYMBOL_3D, &value), 1);
  EXPECT_EQ(graph->look.series.awSeriesShape[0], shape);
  // This value carries its own series index. The 40 in it decides, even though the call itself
  // addresses the valid series 0.
  SeriesWordValue kind{40, 7};
  EXPECT_EQ(Set3DAttr(graph, 0, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_RISER_KIND_3D, &kind), 1);
  EXPECT_EQ(Get3DAttr(graph, 0, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_RISER_KIND_3D, &kind), 1);
  EXPECT_EQ(kind.value, 7);  // nothing read either

  // Opacity and colour of a series outside the colours: a set does nothing, a get reads the first.
  graph->look.series.apSeriesArea[0]->color.opacity = 200;
  uint16_t opacity = 10;
  EXPECT_EQ(Set3DAttr(graph, 99, KX_ALL, KX_OBJ_SCATTER3D_MARKER, KX_ATTR_FONT_OPACITY, &opacity), 1);
  EXPECT_EQ(Get3DAttr(graph, 99, KX_ALL, KX_OBJ_SCATTER3D_MARKER, KX_ATTR_FONT_OPACITY, &opacity), 1);
  EXPECT_EQ(opacity, 200);
  uint16_t rgb[3] = {};
  EXPECT_EQ(Get3DAttr(graph, 99, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_FONT_COLOR, rgb), 1);
  EXPECT_EQ(rgb[0], graph->look.series.apSeriesArea[0]->color.red);
  EXPECT_EQ(Get3DAttr(graph, 0, KX_ALL, KX_OBJ_WALL3D_FLOOR, KX_ATTR_FONT_OPACITY, &opacity), 0);
}

TEST_F(Codes3D, TheHiddenSwitchOfOneOrEverySeries) {
  EXPECT_EQ(set(KX_ATTR_SERIES_HIDDEN_3D, SeriesWordValue{KX_INDEX_EVERY, 1}), 1);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(graph->dataLook.series[s].bSeriesHidden, 1) << s;
  // With KX_INDEX_ADDRESSED the series comes from the call's argument, here 2, so its neighbours
  // keep the 1 set above.
  SeriesWordValue addressed{KX_INDEX_ADDRESSED, 0};
  EXPECT_EQ(Set3DAttr(graph, 2, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_HIDDEN_3D, &addressed), 1);
  EXPECT_EQ(graph->dataLook.series[2].bSeriesHidden, 0);
  EXPECT_EQ(graph->dataLook.series[1].bSeriesHidden, 1);
  // An index past the records is reported as 17 here, by the set and the get alike, while the
  // riser kind code answers 1 for the same index.
  SeriesWordValue beyond{40, 0};
  EXPECT_EQ(Set3DAttr(graph, 2, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_HIDDEN_3D, &beyond), 17);
  EXPECT_EQ(Get3DAttr(graph, 2, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_HIDDEN_3D, &beyond), 17);
}

TEST_F(Codes3D, WallLabelSwitchesAndPresets) {
  WallLabelRec* labels = graph->look.aWallLabel;
  // The title starts at 1 so that the test can see it drop to 0 when the labels of the same wall
  // are switched on.
  labels[kSeriesWallTitle].bThisSide = 1;
  EXPECT_EQ(set(KX_ATTR_STORED_333, uint16_t{1}, KX_OBJ_AXIS3D_X_LABEL), 1);
  EXPECT_EQ(labels[kSeriesWallLabels].bThisSide, 1);
  EXPECT_EQ(labels[kSeriesWallTitle].bThisSide, 0);

  EXPECT_EQ(set(KX_ATTR_AXIS3D_ALL_TEXT_SHOWN, uint16_t{0}), 1);
  for (int r = 0; r < kWallLabelCount; ++r) EXPECT_EQ(labels[r].bShow, 0) << r;
  // Starts at 5 so that the 0 must come from the call: this code can be set but not read.
  int16_t answer = 5;
  get(KX_ATTR_AXIS3D_ALL_TEXT_SHOWN, uint16_t{}, KX_OBJ_NONE, &answer);
  EXPECT_EQ(answer, 0);

  EXPECT_EQ(set(KX_ATTR_VIEW3D_PRESET, uint16_t{3}), 1);
  View3DState preset, now;
  // Preset 3 is index 2 here, as the attribute counts from one and GetViewAngle3D from zero.
  GetViewAngle3D(&preset, 2);
  SaveMatrix(graph, &now);
  EXPECT_EQ(std::memcmp(&preset, &now, sizeof now), 0);
  EXPECT_EQ(get<uint16_t>(KX_ATTR_VIEW3D_PRESET), MatchXPan(preset.screenOffset.x) + 1);
  // The preset number is not stored but found again from the horizontal screen offset. An offset
  // that belongs to no preset reads as 0.
  graph->look.view3D.ptScreenOffset.x = 12345;
  EXPECT_EQ(get<uint16_t>(KX_ATTR_VIEW3D_PRESET), 0);

  // Without an item the per-object codes see no label object: the autofit switch is refused.
  uint16_t on = 1;
  EXPECT_EQ(SetAttr3D(graph, nullptr, KX_ATTR_LABEL3D_AUTOFIT, &on), -1);
  EXPECT_EQ(GetAttr3D(graph, nullptr, KX_ATTR_LABEL3D_AUTOFIT, &on), 0);

  // Turning the alternate objects on clears the series' word.
  graph->dataLook.series[3].wSeriesAlt3D = 4;
  EXPECT_EQ(set(KX_ATTR_ALTERNATE_3D_OBJECTS, uint16_t{1}), 1);
  EXPECT_EQ(graph->dataLook.series[3].wSeriesAlt3D, 0);

  const Box box{1, 2, 3, 4};
  EXPECT_EQ(SetBounds3D(graph, KX_ATTR_AXIS3D_Y_RIGHT_TITLE_BOX, &box), 1);
  // The code selects the slot, 3 for the right y title, and the third number of the box is its
  // right edge.
  EXPECT_EQ(graph->look.view3D.aTitleBox3D[3].right, 3);
  EXPECT_EQ(SetBounds3D(graph, KX_ATTR_LEGEND_BOX, &box), 1);
  EXPECT_EQ(graph->look.legend.boxLegend.bottom, 4);
  // A code that does not stand for a box is answered with 0.
  EXPECT_EQ(SetBounds3D(graph, KX_ATTR_VIEW3D_AUTOFIT, &box), 0);
}

}  // namespace
}  // namespace kx
