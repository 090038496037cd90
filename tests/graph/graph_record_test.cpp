/*
 * Exercises the graph record through its whole life: what a new one holds, how looks are found,
 * walked, reset and completed after a load, and what is freed at the end. Most tests take a fresh
 * graph from the fixture, add the optional looks where they need them, and then compare what the
 * host-facing walks and getters report with the fields themselves. The expected counts and indexes
 * depend on the order and number of looks in a new graph, so a look added to the record changes
 * many of them together. Graphs are kept for reuse after they are freed, which the tests of block
 * counts have to allow for.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "graph/anode.h"
#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "graph/walkers.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class GraphRecord : public testing::Test {
 protected:
  // Declared first, so that it is built before the graph is allocated and destroyed after the
  // handle has given the graph back. Moved below the handle, it would end while the graph was
  // still in use.
  LeakCheck leakCheck;
  GraphHandle handle{AllocGraphPtr()};
  Graph* graph = handle.get();
  Look& look = graph->look;
};

std::array<int, 3> channels(const ColorInst& color) { return {color.red, color.green, color.blue}; }

template <class Inst>
struct Call {
  // Null where the walk reported an empty slot.
  Inst* look;
  int index;
};

// Runs one of the host walks and returns its calls in order. The walk takes a plain function
// pointer, so the lambda captures nothing and reaches the log through the user pointer. Callback
// is deduced from the walk, while Inst has to be named by the caller.
template <class Inst, class Callback>
std::vector<Call<Inst>> record(void (*walk)(Graph*, Callback, void*), Graph* graph, int stopAt = -1) {
  struct Log {
    std::vector<Call<Inst>> calls;
    int stopAt;
  } log{{}, stopAt};
  const Callback callback = [](Graph*, Inst* inst, void* user, uint16_t index) -> int16_t {
    auto* to = static_cast<Log*>(user);
    to->calls.push_back({inst, index});
    // Zero ends the walk, after the call has been logged, so stopAt 97 gives 98 calls. An index is
    // 0 to 65535 and never equals the default of -1, which therefore lets the walk run to its end.
    return index != to->stopAt;
  };
  walk(graph, callback, &log);
  return log.calls;
}

// The type_identity_t keeps the second parameter out of deduction. Without it a plain nullptr
// would not compile, as Inst could not be deduced from it.
template <class Inst>
int countOf(const std::vector<Call<Inst>>& calls, const std::type_identity_t<Inst>* wanted) {
  int count = 0;
  for (const Call<Inst>& call : calls) count += call.look == wanted;
  return count;
}

// Builds a node with its own looks and puts it at the head of the graph's list. The release hands
// the node over to the list, so the graph has to free it.
anode& addAnnotation(Graph& graph, int16_t kind) {
  anode* node = makeOwned<anode>().release();
  node->nodeType = kind;
  node->pArea = newArea();
  node->pLine = newLine();
  node->pFont = newFont();
  if (isTextKind(kind)) {
    node->text.pArea2 = newArea();
    node->text.pLine2 = newLine();
  }
  // The exchange makes the node the new head and yields the old one, which becomes pPrev. The list
  // thus runs from the newest node to the oldest.
  node->pPrev = std::exchange(graph.anodeMaster.head, node);
  return *node;
}

// One of everything that a new graph lacks.
void populate(Graph& graph) {
  Look& look = graph.look;
  // The slot calls here are made for their effect: asking for an empty slot fills it.
  areaSlot(look, AreaSlot::background);
  areaSlot(look, AreaSlot::shadow);
  lineSlot(look, LineSlot::background);
  lineSlot(look, LineSlot::shadow);
  look.series.apSeriesArea.push_back(newArea());
  look.series.lines.push_back(newLine());
  look.series.records.push_back({.trendLine = newLine(), .font = newFont()});
  look.textChart.boxes.push_back(
      {.area = newArea(), .area2 = newArea(), .area3 = newArea(), .line = newLine(), .line2 = newLine()});
  graph.levelAxis.fonts.push_back(newFont());
  // The first highlight, which later tests fetch with find(0).
  graph.dataLook.vaHighLight.append({.pArea = newArea(), .pLine = newLine(), .pFont = newFont()});
  ensureEffect(graph.vtVisualize.emplace_back().glowColor);
  graph.legend.extraItems.emplace_back();
  // The order matters to callers: the ellipse ends up at the head and the balloon is its pPrev.
  addAnnotation(graph, KX_NODE_BALLOON);
  addAnnotation(graph, KX_NODE_ELLIPSE);
}

TEST_F(GraphRecord, StartsAsABarChartOnADefaultPage) {
  EXPECT_EQ(look.type.nGraphType, 18);
  EXPECT_STREQ(look.type.name, "Bars");
  double width = 0, height = 0;
  GetGraphDocSize(graph, &width, &height);
  EXPECT_EQ(std::pair(width, height), std::pair(10160.0, 7620.0));
  EXPECT_EQ(GetRiserDetNodeLimit(graph), 1024);
  EXPECT_EQ(NeedOffscreenUpdate(graph), 1);
  EXPECT_EQ(GetGraphDPIResolution(graph), 0);
  EXPECT_EQ(look.fonts.titleFont.color.opacity, 255);
  EXPECT_STREQ(look.fonts.titleFont.faceName, "Arial");
  // The stored name may be empty although text is drawn in Arial, so a test of the stored name
  // does not tell which face appears.
  EXPECT_STREQ(storedFaceName(look.fonts.y1TitleFont), "");
  EXPECT_STREQ(drawnFaceName(look.fonts.y1TitleFont), "Arial");

  // The unit is answered as an unsigned 16-bit number, so -1 comes back as 65536 - 1 = 65535.
  SetGraphResolutionUnit(graph, -1);
  EXPECT_EQ(GetGraphResolutionUnit(graph), 65535);
}

// A page of no size, or of a negative or unmeasurable one, as a host's size cut to 16 bits gives at 1600 by
// 1200, changes nothing: the page was stored, kept in the graph's documents and answered back as set, and the
// graph's sizes could no longer be converted between points and virtual units by it.
TEST_F(GraphRecord, APageOfNoSizeOrANegativeOneChangesNothing) {
  // Not the default size, so a refused call that fell back to the default would be noticed too.
  SetGraphDocSize(graph, 21167, 15875);
  const double nan = std::numeric_limits<double>::quiet_NaN(),
               infinity = std::numeric_limits<double>::infinity();
  // Apart from the pair of zeros, each pair has one bad side and one good one: a single bad side
  // must refuse both. The first width is 42333 cut to 16 bits, 42333 - 65536 = -23203.
  const std::pair<double, double> refused[] = {{-23203, 31750}, {42333, -1}, {0, 15875},     {21167, 0},
                                               {0, 0},          {nan, 100},  {100, infinity}};
  for (const auto& [w, h] : refused) {
    SetGraphDocSize(graph, w, h);
    double width = 0, height = 0;
    GetGraphDocSize(graph, &width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(21167.0, 15875.0)) << w << " by " << h;
  }
  // The smallest size allowed lies above zero, not at one, and a side above 32767 is kept whole.
  SetGraphDocSize(graph, 0.5, 42333);
  double width = 0, height = 0;
  GetGraphDocSize(graph, &width, &height);
  EXPECT_EQ(std::pair(width, height), std::pair(0.5, 42333.0));
}

TEST_F(GraphRecord, EveryFontOfANewGraphShowsItsText) {
  int fonts = 0;
  forEachFont(*graph, [&](FontInst& font) {
    ++fonts;
    EXPECT_EQ(font.color.opacity, 255) << fonts;
  });
  EXPECT_EQ(fonts, 36);  // the gauge's font too, which hosts do not see
  // Compared as a pointer, so the name must really be null and not an empty string.
  for (const WallLabelRec& label : look.aWallLabel) EXPECT_EQ(label.font.faceName, nullptr);
  EXPECT_EQ(look.fonts.xTitleFont.secondFace.name, nullptr);
}

TEST_F(GraphRecord, AxesKnowTheirObjectsAndSlotsWithoutALoad) {
  // The thirteen numbers are the axis line and its slot, the labels, then grid line, slot, tick
  // mark and slot for the major and again for the minor grid, and last the base line and its slot.
  // For y1 the major grid is object 297 in slot 5, with ticks 499 in slot 1. Slots do not identify
  // an axis: x and ord share slot 30, y3 and ord2 share 33.
  const std::pair<AxisId, std::array<int, 13>> expected[] = {
      {AxisId::y1, {295, 31, 296, 297, 5, 499, 1, 298, 6, 500, 3, 300, 11}},
      {AxisId::y2, {301, 32, 302, 303, 26, 501, 18, 304, 28, 502, 19, 306, 12}},
      {AxisId::x, {289, 30, 290, 291, 9, 1307, 25, 292, 10, 1308, 27, 294, 13}},
      {AxisId::ord, {271, 30, 272, 273, 25, 0, 0, 274, 27, 0, 0, 0, 0}},
      {AxisId::ord2, {277, 33, 278, 279, 7, 0, 0, 280, 8, 0, 0, 0, 0}},
      {AxisId::z, {}},
      {AxisId::y3, {477, 33, 478, 479, 7, 503, 20, 480, 8, 504, 22, 482, 14}},
      {AxisId::y4, {483, 15, 484, 485, 16, 505, 23, 486, 17, 506, 24, 488, 4}},
  };
  for (const auto& [id, numbers] : expected) {
    const AxisRecord& axis = axisRecord(look, id);
    std::vector<int> found{axis.idAxisLine, int(axis.nAxisLineSlot), axis.idLabels};
    for (const GridLineRecord& grid : {axis.major, axis.minor}) {
      found.insert(found.end(),
                   {grid.objectId, int(grid.lineSlot), grid.tickObjectId, int(grid.tickLineSlot)});
    }
    found.insert(found.end(), {axis.baseLine.objectId, int(axis.baseLine.lineSlot)});
    EXPECT_THAT(found, ElementsAreArray(numbers));
    // Holds for the z axis as well, whose numbers are all zero: its font must still be one that
    // this graph owns.
    EXPECT_TRUE(isLiveInstance(*graph, axis.pFont));
  }
  EXPECT_EQ(look.axisY1.pFont, &(look.fonts.*kNumberedTextFonts[11]));
  EXPECT_EQ(look.axisY2.pFont, look.axisOrd2.pFont);
}

TEST_F(GraphRecord, SchemeIndexesResolveToTheirEntries) {
  // Indexes 1000 to 1031 stand for scheme entries 0 to 31. The last two rows lie just outside at
  // either end, so their colour keeps the 1, 2, 3 it started with.
  const std::pair<uint16_t, std::array<int, 3>> expected[] = {{1000, {65534, 65534, 65534}},
                                                              {1006, {65534, 0, 65534}},
                                                              {1013, {0, 32767, 32767}},
                                                              {1014, {0, 0, 65534}},
                                                              {1028, {61166, 61166, 65534}},
                                                              {1030, {20479, 20479, 20479}},
                                                              {1031, {32767, 32767, 32767}},
                                                              {1032, {1, 2, 3}},
                                                              {999, {1, 2, 3}}};
  for (const auto& [index, rgb] : expected) {
    ColorInst color{.colorIndex = index, .red = 1, .green = 2, .blue = 3};
    resolveSchemeColor(*graph, color);
    EXPECT_EQ(channels(color), rgb) << index;
  }
  uint16_t rgb[3] = {};
  // Entry 31 is the last one; 32 must be refused by the setter and the getter alike.
  EXPECT_EQ(Scheme_SetEntry(graph, 31, 7, 8, 9), E00_OK);
  EXPECT_EQ(Scheme_GetEntry(graph, 31, rgb, rgb + 1, rgb + 2), E00_OK);
  EXPECT_THAT(rgb, ElementsAre(7, 8, 9));
  EXPECT_EQ(Scheme_SetEntry(graph, 32, 7, 8, 9), E00_RANGE_ERROR);
  EXPECT_EQ(Scheme_GetEntry(graph, 32, rgb, rgb + 1, rgb + 2), E00_RANGE_ERROR);
}

TEST_F(GraphRecord, ADirectColourReplacesAnEffectAndKeepsTheIndex) {
  AreaInst& area = areaSlot(*graph, AreaSlot::frame);
  ensureEffect(area.color);
  // With a kind other than KX_COLOR_EFFECT, the call answers 1 and leaves the effect in place,
  // even though a pointer to one is there. The kind decides, not the pointer.
  area.color.kind = 2;
  const uint16_t rgb[3] = {1, 2, 3};
  EXPECT_EQ(SetDNColor(&area.color, rgb), 1);
  EXPECT_NE(area.color.effect, nullptr);

  area.color.kind = KX_COLOR_EFFECT;
  EXPECT_EQ(SetDNColor(&area.color, rgb), E00_OK);
  EXPECT_EQ(area.color.effect, nullptr);
  EXPECT_EQ(area.color.kind, KX_COLOR_PLAIN);
  // The index an empty slot starts with. It survives the direct colour, so it does not tell
  // whether the channels came from it.
  EXPECT_EQ(area.color.colorIndex, 9999);
  uint16_t read[3] = {};
  GetDNColor(read, &area.color);
  EXPECT_THAT(read, ElementsAreArray(rgb));
}

TEST_F(GraphRecord, NewAreasAreDarkAndClonesShareNothing) {
  for (int i = 0; i < 200; ++i) {
    const CHandle<AreaInst, FreeAreaInst> area(AllocAreaInst());
    // The generator gives at most 32767, and 32767 / 235 is 139. The channels have their low six
    // bits cleared, so they can reach 32767 & ~63 = 32704 and may have no bit outside that mask.
    EXPECT_LE(area->color.colorIndex, 139);
    for (const int channel : channels(area->color)) EXPECT_EQ(channel & ~32704, 0);
  }

  CHandle<FontInst, FreeFontInst> source(AllocFontInst());
  ensureEffect(source->border.color).entryCount = 3;
  const CHandle<FontInst, FreeFontInst> clone(AllocCloneFontInst(source.get()));
  EXPECT_NE(clone->faceName, source->faceName);
  EXPECT_NE(clone->border.color.effect, source->border.color.effect);
  // The clone is read after its source is gone, so a name or effect that the two shared would now
  // be freed memory.
  source.reset();
  EXPECT_STREQ(clone->secondFace.name, "Arial");
  EXPECT_EQ(clone->border.color.effect->entryCount, 3);

  // Has a pointer to an effect, but its kind is not set to KX_COLOR_EFFECT. The clone must drop
  // the pointer, neither sharing nor copying what it leads to.
  const AreaInst stale{.color = {.effect = clone->border.color.effect}};
  const CHandle<AreaInst, FreeAreaInst> plain(AllocCloneAreaInst(&stale));
  EXPECT_EQ(plain->color.effect, nullptr);
}

// The platform's generator, seeded 1 in every thread, begins 41, 18467, 6334, 26500, 19169: the index comes
// from the first value, then red, blue and green in that order from the next three.
TEST_F(GraphRecord, AThreadsFirstNewAreaTakesTheGeneratorsFirstValues) {
  std::array<uint16_t, 4> first{}, second{};
  // A new thread is needed for a generator that nothing has drawn from yet. The join comes before
  // the checks, so both arrays are complete when they are read.
  std::thread([&] {
    const CHandle<AreaInst, FreeAreaInst> one(AllocAreaInst());
    const CHandle<AreaInst, FreeAreaInst> two(AllocAreaInst());
    first = {one->color.colorIndex, one->color.red, one->color.green, one->color.blue};
    second = {two->color.colorIndex, two->color.red, two->color.green, two->color.blue};
  }).join();
  // The index is 41 / 235 = 0. Masking gives red 18432, green 26496 and blue 6272: green takes the
  // fourth value and blue the third, although the array lists green first.
  EXPECT_THAT(first, ElementsAre(41 / 235, 18467 & ~63, 26500 & ~63, 6334 & ~63));
  // An area uses up four values, so the second one starts with the fifth: 19169 / 235 = 81.
  EXPECT_EQ(second[0], 19169 / 235);
}

// Every new graph's series colours come from that start, whatever the thread made or drew before, and one
// graph's looks take nothing from another's.
TEST_F(GraphRecord, EveryNewGraphTakesTheColoursOfAThreadsFirstGraph) {
  const auto seriesColors = [](GraphPtr g) {
    std::vector<std::array<uint16_t, 3>> colors;
    for (int16_t s = 0; s < 3; ++s) {
      SeriesColorValue value{.series = s};
      EXPECT_EQ(GetGraphAttr(g, 1, KX_OBJ_NONE, s, -3, KX_ATTR_SERIES_COLOR, &value), 1);
      colors.push_back({value.red, value.green, value.blue});
    }
    return colors;
  };
  const auto newGraph = [] {
    GraphPtr g = AllocGraphPtr();
    EXPECT_EQ(CreateRisers(g, 3), E00_OK);
    return g;
  };
  // Moves this thread's generator on, so the first graph cannot get the right colours just by
  // being early. The graph of 40 between the two others serves the same end.
  for (int i = 0; i < 5; ++i) FreeAreaInst(AllocAreaInst());
  GraphPtr one = newGraph();
  GraphPtr other = AllocGraphPtr();
  EXPECT_EQ(CreateRisers(other, 40), E00_OK);
  GraphPtr two = newGraph();
  const auto first = seriesColors(one);
  // These are 18432, 26496 and 6272 in hexadecimal, the channels of a thread's first new area in
  // the test above.
  EXPECT_THAT(first[0], ElementsAre(0x4800, 0x6780, 0x1880));
  EXPECT_NE(first[1], first[0]);
  EXPECT_EQ(seriesColors(two), first);
  std::vector<std::array<uint16_t, 3>> elsewhere;
  std::thread([&] {
    GraphPtr g = newGraph();
    elsewhere = seriesColors(g);
    FreeGraphPtr(g);
  }).join();
  EXPECT_EQ(elsewhere, first);
  for (GraphPtr g : {one, other, two}) FreeGraphPtr(g);
}

TEST_F(GraphRecord, WalksPassEmptySlotsAsNullUntilTheyAreUsed) {
  EXPECT_EQ(record<FontInst>(WalkFonts, graph).size(), 35u);
  const auto areas = record<AreaInst>(WalkAreas, graph);
  EXPECT_EQ(areas.size(), 133u);
  // Empty slots get a call and an index like filled ones, so a callback has to expect null.
  EXPECT_EQ(countOf(areas, nullptr), 45);
  EXPECT_EQ(areas.back().look, &graph->equalizer.font.background);
  EXPECT_EQ(areas.back().index, 132);
  EXPECT_EQ(countOf(record<LineInst>(WalkLines, graph), nullptr), 45);

  const LineInst& axisLine = lineSlot(*graph, LineSlot::y1Axis);
  EXPECT_EQ(axisLine.color.colorIndex, 9999);
  EXPECT_EQ(look.lineSlotCount, 32);
  // Still 123 calls with one null fewer: filling the slot replaced a null and shifted no index.
  // The y1 axis line has slot 31, and the walk reports it at that same index.
  const auto lines = record<LineInst>(WalkLines, graph);
  EXPECT_EQ(lines.size(), 123u);
  EXPECT_EQ(countOf(lines, nullptr), 44);
  EXPECT_EQ(lines[31].look, &axisLine);
}

TEST_F(GraphRecord, AnEmptySlotGetsTheTemplateLookWithoutAColour) {
  const AreaInst& frame = areaSlot(*graph, AreaSlot::frame);
  EXPECT_EQ(channels(frame.color), (std::array{0, 65535, 16448}));  // not a random colour
  EXPECT_EQ(std::tuple(frame.color.colorIndex, frame.color.opacity, frame.color.shadeState),
            std::tuple(9999, 65535, 65535));
  EXPECT_EQ(std::tuple(frame.patternBackground.red, frame.patternBackground.blue), std::tuple(65535, 65535));
  EXPECT_EQ(look.areaSlotCount, 4);
  // Asking again must return the same object, as callers keep references to it.
  EXPECT_EQ(&areaSlot(*graph, AreaSlot::frame), &frame);
  areaSlot(*graph, AreaSlot::background);
  // A second filled slot leaves the count at 4, so it tells how far the slots reach and not how
  // many are in use.
  EXPECT_EQ(look.areaSlotCount, 4);

  const LineInst& feeler = lineSlot(*graph, LineSlot::feeler);
  EXPECT_EQ(channels(feeler.color), (std::array{65535, 65535, 65535}));
  EXPECT_EQ(std::tuple(feeler.color.colorIndex, feeler.width, feeler.glow.size), std::tuple(9999, 1, 15));
  EXPECT_EQ(look.lineSlotCount, 35);
}

TEST_F(GraphRecord, AWalkStopsOnRequestExceptAmongTheFontBackgrounds) {
  EXPECT_EQ(record<FontInst>(WalkFonts, graph, 0).size(), 1u);
  // The area walk ends with the backgrounds of the 35 fonts that WalkFonts reports, and 98 + 35 =
  // 133. Index 97 is thus the last at which a stop is obeyed; from 98 on the result of the
  // callback has no effect.
  EXPECT_EQ(record<AreaInst>(WalkAreas, graph, 97).size(), 98u);
  EXPECT_EQ(record<AreaInst>(WalkAreas, graph, 98).size(), 133u);

  // The series' missing font takes an index but no call.
  look.series.records.emplace_back();
  const auto areas = record<AreaInst>(WalkAreas, graph);
  EXPECT_EQ(areas.size(), 133u);
  // One higher than in a new graph, although the number of calls is the same.
  EXPECT_EQ(areas.back().index, 133);
}

TEST_F(GraphRecord, ACallbackMayChangeTheArrayBeingWalked) {
  look.series.records.resize(3);
  const auto dropSeries = [](Graph* walked, LineInst*, void* calls, uint16_t) -> int16_t {
    // Frees the records while the walk is under way. The walk must look at the array afresh after
    // each call, as a pointer or count kept from before would lead into freed memory.
    walked->look.series.records = VarArray<LookSerDepLook>();
    // The growing count is never zero here, so the callback does not stop the walk.
    return ++*static_cast<int16_t*>(calls);
  };
  int16_t calls = 0;
  WalkLines(graph, dropSeries, &calls);
  // One more than the 123 calls for a graph without series records: one of the three was reported,
  // and the other two were gone by then.
  EXPECT_EQ(calls, 124);
}

TEST_F(GraphRecord, HostsSeeSomeLooksTwiceOrNeverButTheLibrarySeesEachOnce) {
  populate(*graph);
  // The ellipse was added last and is the head, so the balloon comes next.
  const anode& balloon = *graph->anodeMaster.head->pPrev;
  const auto areas = record<AreaInst>(WalkAreas, graph);
  EXPECT_EQ(countOf(areas, graph->dataLook.vaHighLight.find(0)->pArea.get()), 2);
  EXPECT_EQ(countOf(areas, balloon.text.pArea2.get()), 1);
  EXPECT_EQ(countOf(areas, &graph->gridBands.area), 0);
  EXPECT_EQ(countOf(record<FontInst>(WalkFonts, graph), &graph->gauge.font), 0);

  std::set<const void*> seen;
  // An insert fails for an address that is already there, so a look visited twice fails the test.
  // Areas and lines share the set.
  forEachArea(*graph, [&](AreaInst& area) { EXPECT_TRUE(seen.insert(&area).second); });
  forEachLine(*graph, [&](LineInst& line) { EXPECT_TRUE(seen.insert(&line).second); });
  // What hosts see must be a part of what the library sees; the checks below name looks that only
  // the library's own visits are sure to reach.
  for (const auto& call : areas) EXPECT_TRUE(!call.look || seen.contains(call.look));
  for (const auto& call : record<LineInst>(WalkLines, graph)) {
    EXPECT_TRUE(!call.look || seen.contains(call.look));
  }
  EXPECT_TRUE(seen.contains(&graph->gridBands.area));
  EXPECT_TRUE(seen.contains(&graph->gauge.font.background));
  EXPECT_TRUE(seen.contains(&graph->extraLooks[3].line));
}

TEST_F(GraphRecord, ALookIsLiveOnlyWhileTheGraphHoldsIt) {
  populate(*graph);
  const AreaInst* area = graph->dataLook.vaHighLight.find(0)->pArea.get();
  // Equal in content but at another address: a look is recognised by where it is, not by what it
  // holds.
  const AreaInst copy = *area;
  EXPECT_TRUE(isLiveInstance(*graph, area));
  EXPECT_FALSE(isLiveInstance(*graph, &copy));
  graph->dataLook.vaHighLight.clear();
  // The area is freed by now. Its address may be compared, but the pointer must not be followed.
  EXPECT_FALSE(isLiveInstance(*graph, area));
}

TEST_F(GraphRecord, OneLookCanBeGivenToAllOfItsKind) {
  // The background slots of a new graph are empty, so there is no look to hand out and the bezel
  // keeps its own colour.
  InitAreas(graph);
  InitLines(graph);
  EXPECT_EQ(graph->gauge.bezelArea.color.red, 48059);

  populate(*graph);
  AreaInst& background = areaSlot(*graph, AreaSlot::background);
  background.pattern = 7;
  background.shadow.offsetX = 90;
  lineSlot(*graph, LineSlot::background).color.colorIndex = 5;
  InitFonts(graph);
  InitAreas(graph);
  InitLines(graph);

  EXPECT_STREQ(look.fonts.titleFont.faceName, "Arial");
  // The narrower reach matters: without it the visit includes looks that the host walks do not
  // report, such as the gauge's font.
  forEachFont(
      *graph, [](FontInst& font) { EXPECT_EQ(font.size, 360); }, Reach::hostWalk);
  forEachArea(
      *graph, [](AreaInst& area) { EXPECT_EQ(area.pattern, 7); }, Reach::hostWalk);
  // The pattern goes to all areas checked above, but the shadow only to some: the bezel takes the
  // offset of 90, while series areas and the shadow slot stay at 0.
  EXPECT_EQ(graph->gauge.bezelArea.shadow.offsetX, 90);
  EXPECT_EQ(look.series.apSeriesArea[0]->shadow.offsetX, 0);
  EXPECT_EQ(areaSlot(*graph, AreaSlot::shadow).shadow.offsetX, 0);
  // Fonts take the background line's colour for their border. The shadow's own line is left out
  // and keeps 9999.
  EXPECT_EQ(look.fonts.footnoteFont.border.color.colorIndex, 5);
  EXPECT_EQ(lineSlot(*graph, LineSlot::shadow).color.colorIndex, 9999);
}

TEST_F(GraphRecord, OnlyUserAreasLackTheDefaultGlowBeforeALoad) {
  const auto withoutGlow = [&] {
    int count = 0;
    forEachLine(*graph, [&](LineInst& line) { count += line.glow.size != 15; });
    return count;
  };
  EXPECT_EQ(withoutGlow(), kUserAreaCount);
  EXPECT_EQ(graph->userAreas[0].line.glow.size, 0);
  // A size that is neither the default nor zero, to tell a glow that was set from one that is
  // missing.
  graph->gauge.hubLine.glow = {.size = 3};
  PostInitLook(graph);
  // The user areas had size 0 and now have 15. Only the hub line still differs, because completion
  // fills in missing glows and does not overwrite others.
  EXPECT_EQ(withoutGlow(), 1);
  EXPECT_EQ(graph->gauge.hubLine.glow.size, 3);
}

TEST_F(GraphRecord, ALoadedLookIsCompleted) {
  std::memcpy(look.type.name, "XBI1_BalanceScor", sizeof look.type.name);
  look.type.nRiserLayout = KX_LAYOUT_STACKED;
  // Clears the axis together with its font pointer, which completion has to point at the x label
  // font of this same look.
  look.axisX = {};
  look.series.records = {{.nSeriesLineMode = 0}, {.nSeriesLineMode = kSeriesLine}};
  graph->dataLook.rangeOverridden = 1;
  graph->dataLook.pageRanges[0] = {.firstColumn = 3, .firstRow = 5, .lastColumn = 8, .lastRow = 9};
  PostInitLook(graph);

  // The type is worked out again from the name and layout, so the 18 of a new graph must not
  // remain.
  EXPECT_LT(look.type.nGraphType, 74);
  EXPECT_NE(look.type.nGraphType, 18);
  EXPECT_EQ(look.axisX.pFont, &look.fonts.xLabelFont);
  EXPECT_EQ(look.aWallLabel[7].nOffset, 20);
  // In this stacked layout a mode of 0 turns into 3 and kSeriesLine into 2, so the stored modes
  // cannot be read as final before completion.
  EXPECT_EQ(look.series.records[0].nSeriesLineMode, 3);
  EXPECT_EQ(look.series.records[1].nSeriesLineMode, 2);
  EXPECT_EQ(graph->dataLook.rangeOverridden, 0);
  int16_t range[4] = {};
  DLGetDataRange(graph, range, range + 1, range + 2, range + 3);
  // The getter fills first column, first row, last column and last row. The numbers are those of
  // the page range, which replaced the overridden data range.
  EXPECT_THAT(range, ElementsAre(3, 5, 8, 9));
}

// Without a page range there is nothing to take the data range from, overridden or not.
TEST_F(GraphRecord, DemotingTheDataRangeNeedsAPageRange) {
  struct Case {
    bool hasRange;
    int16_t overridden;
    Result result;
    int16_t firstRow;
  };
  const Case cases[] = {{true, 1, E00_OK, 5},
                        {true, 0, E00_OK, 4},
                        {false, 1, E00_RANGE_ERROR, 4},
                        {false, 0, E00_RANGE_ERROR, 4}};
  for (const Case& c : cases) {
    DLObj dataLook;
    // Row 4 here against row 5 in the page range shows which of the two was used. Only an
    // overridden range with a page range to fall back on changes to 5.
    dataLook.location.dataFirst = {4, 4};
    dataLook.pageRanges[0] = {.firstColumn = 3, .firstRow = 5, .lastColumn = 8, .lastRow = 9};
    if (!c.hasRange) dataLook.pageRanges.clear();
    dataLook.rangeOverridden = c.overridden;
    EXPECT_EQ(DemoteDataRange(dataLook), c.result) << c.hasRange << c.overridden;
    EXPECT_EQ(dataLook.location.dataFirst.row, c.firstRow) << c.hasRange << c.overridden;
    // Success leaves the flag clear, while a refusal must leave it as it was, so a failed call
    // changes neither the range nor the flag.
    EXPECT_EQ(dataLook.rangeOverridden, c.hasRange ? 0 : c.overridden) << c.hasRange << c.overridden;
  }
}

TEST_F(GraphRecord, ResettingTheLookSparesTheDataLookUnlessAsked) {
  populate(*graph);
  look.fonts.titleFont.size = graph->gauge.rimWidth = 1;
  SetGraphDPIResolution(graph, 300);
  DLSetStacksHeaderPos(graph, 6, 7);

  ASSERT_EQ(InitLook(graph, 0), E00_OK);
  EXPECT_EQ(look.fonts.titleFont.size, 360);
  EXPECT_EQ(graph->gauge.rimWidth, 15);
  // findAreaSlot only looks. Using areaSlot here would fill the slot and hide whether the reset
  // had emptied it.
  EXPECT_EQ(findAreaSlot(look, AreaSlot::background), nullptr);
  // The axis must point into this graph's own fonts after the reset, not at those of a template.
  EXPECT_EQ(look.axisY1.pFont, &look.fonts.y1LabelFont);
  const auto dataSizes = [&] {
    return std::array{graph->dataLook.vaHighLight.count(), graph->levelAxis.fonts.count(),
                      graph->vtVisualize.count()};
  };
  // The second argument of 0 keeps the entries that populate made in these three arrays; 1 empties
  // them.
  EXPECT_THAT(dataSizes(), ElementsAre(1, 1, 1));

  ASSERT_EQ(InitLook(graph, 1), E00_OK);
  EXPECT_THAT(dataSizes(), ElementsAre(0, 0, 0));
  // Even the full reset spares the header position, the resolution and the annotations, so a
  // caller who wants those gone has to clear them separately.
  EXPECT_EQ(graph->dataLook.stacksHeader, (Cell{6, 7}));
  EXPECT_EQ(GetGraphDPIResolution(graph), 300);
  EXPECT_NE(graph->anodeMaster.head, nullptr);
}

TEST_F(GraphRecord, ThePieAndBoxPlotLooksGoBackToTheirDefaults) {
  PieLook& pie = look.pie;
  pie.nPieDepth = pie.nRingHole = pie.nFitFontSteps = pie.nLabelSpacing = 77;
  pie.bPieAspectFit = pie.bGroupTitle = pie.bOthersDetail = pie.bKeepInside = 0;
  pie.rcTitleMargins = pie.rcPieMargins = {};
  pie.fOthersThreshold = 5;
  std::strcpy(pie.szOthersLabel, "Rest");
  InitPie(graph);
  // There is no result to look at: that the call returns at all on null is the test.
  InitPie(nullptr);
  EXPECT_EQ(std::tuple(pie.nPieTilt, pie.nPieDepth, pie.nPieStartAngle, pie.bPieAspectFit, pie.nRingHole),
            std::tuple(0, 200, 0, 1, 25));
  EXPECT_EQ(std::tuple(pie.bGroupTitle, pie.bPieClockwise, pie.bOthersDetail), std::tuple(1, 1, 1));
  EXPECT_THAT(
      std::vector({pie.nFitFontSteps, pie.wPieReserved2, pie.nWrapFromStep, pie.nLabelReach, pie.bSortSlices,
                   pie.wPieReserved3, pie.bShrinkPieFirst, pie.nLabelSpacing, pie.bKeepInside}),
      ElementsAre(8, 0, 0, 5, 0, 1, 1, 3, 1));
  const MarginRecord& title = pie.rcTitleMargins;
  EXPECT_THAT(std::vector({title.autofit, title.bottom, title.top, title.left, title.right}),
              ElementsAre(1, 10, 80, 35, 35));
  const MarginRecord& margins = pie.rcPieMargins;
  EXPECT_THAT(std::vector({margins.bottom, margins.top, margins.left, margins.right}),
              ElementsAre(30, 25, 25, 25));
  EXPECT_EQ(pie.fOthersThreshold, -1000.0);
  EXPECT_STREQ(pie.szOthersLabel, "Others Legend");

  BoxPlotLook& boxPlot = look.boxPlot;
  boxPlot = {.tableNearPercent = 1,
             .tableFarPercent = 2,
             .showStatsTable = 0,
             .summaryHasStatsRows = 0,
             .hingeStyle = HingeStyle::plainWhiskers,
             .extraSeriesCount = 3};
  EXPECT_EQ(InitBoxPlotLook(graph), E00_OK);
  EXPECT_EQ(std::tuple(boxPlot.tableNearPercent, boxPlot.tableFarPercent, boxPlot.showStatsTable,
                       boxPlot.summaryHasStatsRows),
            std::tuple(5, 60, 1, 1));
  // These two are not part of the reset and keep the values given above, while the four table
  // fields go back to their defaults.
  EXPECT_EQ(std::tuple(boxPlot.hingeStyle, boxPlot.extraSeriesCount),
            std::tuple(HingeStyle::plainWhiskers, 3));
  EXPECT_EQ(InitBoxPlotLook(nullptr), E00_INVALID_NULL_ARG);
}

TEST_F(GraphRecord, EachSheetPositionHasItsOwnCell) {
  const struct {
    decltype(&DLGetTitlePos) get;
    decltype(&DLSetTitlePos) set;
    Cell start;
  } positions[] = {{DLGetTitlePos, DLSetTitlePos, {1, 1}},
                   {DLGetSubTitlePos, DLSetSubTitlePos, {1, 2}},
                   {DLGetFootNotePos, DLSetFootNotePos, {1, 3}},
                   {DLGetSeriesTitlePos, DLSetSeriesTitlePos, {3, 1}},
                   {DLGetGroupsTitlePos, DLSetGroupsTitlePos, {1, 3}},
                   {DLGetY1TitlePos, DLSetY1TitlePos, {1, 4}},
                   {DLGetY2TitlePos, DLSetY2TitlePos, {1, 5}},
                   {DLGetSeriesHeaderPos, DLSetSeriesHeaderPos, {3, 2}},
                   {DLGetGroupsHeaderPos, DLSetGroupsHeaderPos, {2, 3}},
                   {DLGetStacksHeaderPos, DLSetStacksHeaderPos, {0, 0}}};
  for (const auto& position : positions) {
    Cell cell;
    position.get(graph, &cell.row, &cell.column);
    EXPECT_EQ(cell, position.start);
    // The column of -1 must come back unchanged, neither refused nor raised to zero.
    position.set(graph, 20, -1);
    position.get(graph, &cell.row, &cell.column);
    EXPECT_EQ(cell, (Cell{20, -1}));
  }
  // The range takes column before row, whereas the position calls above take row first.
  DLSetDataRange(graph, 3, 5, 8, 9);
  EXPECT_EQ(graph->dataLook.location.dataFirst, (Cell{.row = 5, .column = 3}));
  EXPECT_EQ(graph->dataLook.location.dataLast, (Cell{.row = 9, .column = 8}));
}

TEST_F(GraphRecord, FindersWithoutListsAnswerNothing) {
  const Point point{0, 0};
  // The 9 reveals whether a finder writes to the reference when it finds nothing. FindDetNode
  // leaves it, while FindDetNodeEx and GetDetNode set it to zero, so a caller cannot rely on the
  // old contents.
  DetNodeRef ref{.layer = KX_LAYER_BACKGROUND, .offset = 9};
  EXPECT_EQ(FindDetNode(nullptr, nullptr, &point, &ref), 0);
  EXPECT_EQ(ref.offset, 9u);
  EXPECT_EQ(FindDetNodeEx(nullptr, graph, &point, &ref, KX_LAYER_GRAPH), 0);
  EXPECT_EQ(ref.offset, 0u);
  ref.offset = 9;
  EXPECT_EQ(GetDetNode(graph, KX_OBJ_TITLE, KX_ALL, KX_ALL, 0, &ref), 0);
  EXPECT_EQ(std::tuple(ref.layer, ref.list, ref.offset), std::tuple(0, nullptr, 0u));
  EXPECT_EQ(GetNextDetNode(graph, KX_OBJ_TITLE, KX_ALL, KX_ALL, 0, &ref), 0);
  EXPECT_EQ(FindNextDetNode(nullptr, graph, &point, &ref, 1), 0);
  FreeAllDetNodes(graph);
  uint16_t alignment = 7;
  EXPECT_EQ(GetDNJustify(&alignment, nullptr, nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(alignment, 7);
}

TEST(GraphLife, SixtyFourRecordsAreKeptAndComeBackNew) {
  const LeakCheck leakCheck;
  // The sums below hold only if no freed graph is being kept at this point, since such a record
  // would already be in the count.
  const uint32_t before = liveBlockCount();
  std::vector<GraphHandle> graphs;
  // One more graph than can be kept, so the last one freed really goes. The limit of 5 marks each
  // record, and a reused one must not bring it along.
  for (int i = 0; i < 65; ++i) SetRiserDetNodeLimit(graphs.emplace_back(AllocGraphPtr()).get(), 5);
  graphs.clear();
  EXPECT_EQ(liveBlockCount(), before + 64);
  EXPECT_EQ(GetRiserDetNodeLimit(GraphHandle(AllocGraphPtr()).get()), 1024);
  // The graph in the line above came from the kept records and went back to them at the end of
  // that statement, so the count is the same.
  EXPECT_EQ(liveBlockCount(), before + 64);
}

TEST(GraphLife, ThreadsFreeAllThatTheirGraphsOwn) {
  const uint32_t before = liveBlockCount();
  ASSERT_EQ(InitQRVLIB(), E00_OK);
  const auto churn = [] {
    for (int i = 0; i < 200; ++i) {
      const GraphHandle graph(AllocGraphPtr());
      populate(*graph);
      // Gives every look an effect, and every font a name of its own, so that each pointer a graph
      // can own has something to free.
      forEachArea(*graph, [](AreaInst& area) { ensureEffect(area.color); });
      forEachLine(*graph, [](LineInst& line) { ensureEffect(line.color); });
      forEachFont(*graph, [](FontInst& font) {
        ensureEffect(font.color);
        setFaceName(font, "Serif");
      });
      // Odd rounds leave all the freeing to the handle. Even rounds first free names and effects
      // through the host walk, and the handle must then not free them again.
      if (i % 2) continue;
      WalkFonts(graph.get(), FreeFaceName, nullptr);
      WalkFonts(graph.get(), FreeFontBackColorSFX, nullptr);
    }
  };
  { const std::jthread one(churn), other(churn); }
  // Runs after the block above has joined both threads. The graphs kept for reuse are released
  // here, without which the count could not return to its start.
  ASSERT_EQ(FiniQRVLIB(), E00_OK);
  EXPECT_EQ(liveBlockCount(), before);
}

// Drawing places an axis title by its offset from the plot frame, and so does a save: until a layout moves
// them, the titles of a new graph stay in the boxes of the default look.
TEST_F(GraphRecord, AxisTitlesKeepTheirDefaultBoxesThroughADrawingAndASave) {
  const auto corners = [](GraphPtr g) {
    Box x{}, y1{};
    GetGraphAttr(g, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_X_TITLE_BOX, &x);
    GetGraphAttr(g, KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_Y1_TITLE_BOX, &y1);
    return std::array{x.left, x.top, y1.left, y1.top};
  };
  const std::array<int16_t, 4> expected{-15483, -15683, -16283, 15583};
  // Checked before anything is drawn, so a later difference can only come from the drawing or the
  // save.
  ASSERT_EQ(corners(graph), expected);

  // Two series of three groups, and titles with text, so that the drawing has axes and titles to
  // place.
  GraphDataInfo info{};
  info.seriesCount = 2;
  info.groupCount = 3;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int16_t series = 0; series < 2; ++series)
    for (int16_t group = 0; group < 3; ++group) SetGraphRowColData(graph, series, group, 1.0 + group);
  SetGraphGroupsTitle(graph, "Quarter");
  SetGraphY1AxisTitle(graph, "Sales");
  const test::ScratchFolder folder;
  ASSERT_EQ(ExportPNG_24(graph, folder.path("chart.png").c_str(), 200, 150, 0, nullptr), E00_OK);
  EXPECT_EQ(corners(graph), expected);

  ASSERT_EQ(Save_TIFFGraph(graph, 0, 0, 0, folder.path("chart.doc").c_str()), E00_OK);
  // The file is read into another graph, so the boxes compared are not just those left in the
  // first one. A save that had stored moved boxes would show here.
  const GraphHandle loaded(AllocGraphPtr());
  ASSERT_EQ(Load_TIFFGraph(loaded.get(), 0xFFFFFFFF, folder.path("chart.doc").c_str()), E00_OK);
  EXPECT_EQ(corners(loaded.get()), expected);
}

TEST(GraphLife, ARiserEffectIsFreedOnlyWhenItPaints) {
  const LeakCheck leakCheck;
  VisualizeInst plain, painted;
  ensureEffect(plain.glowColor);
  ensureEffect(painted.glowColor);
  painted.glowColor.kind = KX_COLOR_EFFECT;
  // Its kind was never set to KX_COLOR_EFFECT, so the call leaves the effect alone. It stays with
  // the object until that goes out of scope, which happens before leakCheck, declared first, is
  // destroyed.
  FreeVisualizeInstSFX(&plain);
  FreeVisualizeInstSFX(&painted);
  FreeVisualizeInstSFX(nullptr);
  EXPECT_NE(plain.glowColor.effect, nullptr);
  EXPECT_EQ(painted.glowColor.effect, nullptr);
  EXPECT_EQ(painted.glowColor.kind, KX_COLOR_PLAIN);
}

}  // namespace
}  // namespace kx
