// Series lines: connected and stepped lines with and without breaks, the riser slots they ask for, stack
// connectors, and what a failed drawing does to them.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>

#include "charts/series/pass_fixture.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::SizeIs;

// NaN marks a group whose item has no position. The tests place it between valid values, so that a
// line either bridges the group or breaks there.
constexpr double kGap = NAN;
// Items at groups 1, 2, 4, 6 and 7: on an axis of 0..10 each lies at (1000 (g + 1), 1000 v).
const testing::Rows kGappedRow = {{kGap, 2, 3, kGap, 5, kGap, 7, 8}};

using Line = std::vector<Point>;

TEST(SeriesLines, JoinBridgeOrBreakAtItemsWithoutAPosition) {
  using Draw = std::function<KxResult(PassSpace&)>;
  // The connected drawers take one trailing argument more than the stepped ones, so each family
  // gets its own wrapper. Both wrappers end in the same Draw signature, which lets one table hold
  // all five cases.
  auto connected = [](auto drawer) {
    return [drawer](PassSpace& p) {
      return drawer(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, 1, 0);
    };
  };
  auto stepped = [](auto drawer) {
    return [drawer](PassSpace& p) {
      return drawer(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, 1);
    };
  };
  struct Case {
    const char* name;
    Draw draw;
    // Copied to the series' stepVerticalFirst, it picks the corner between two items. From (2000,
    // 2000) to (3000, 3000) the line turns at (3000, 2000) when false and at (2000, 3000) when
    // true.
    bool riseFirst;
    uint16_t object;
    // One entry per expected drawPolyline call, compared in order and point by point, so an extra,
    // missing or reordered run fails the case.
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"connected",
       connected(Connected),
       false,
       KX_OBJ_CONNECTED_LINE,
       {{{2000, 2000}, {3000, 3000}, {5000, 5000}, {7000, 7000}, {8000, 8000}}}},
      // The lone item at group 4 makes no run of its own.
      {"connected with breaks",
       connected(ConnectedBreak),
       false,
       KX_OBJ_CONNECTED_LINE_BROKEN,
       {{{2000, 2000}, {3000, 3000}}, {{7000, 7000}, {8000, 8000}}}},
      {"stepped",
       stepped(Step),
       false,
       KX_OBJ_STEP_LINE,
       {{{2000, 2000},
         {3000, 2000},
         {3000, 3000},
         {5000, 3000},
         {5000, 5000},
         {7000, 5000},
         {7000, 7000},
         {8000, 7000},
         {8000, 8000}}}},
      {"stepped, rising first",
       stepped(Step),
       true,
       KX_OBJ_STEP_LINE,
       {{{2000, 2000},
         {2000, 3000},
         {3000, 3000},
         {3000, 5000},
         {5000, 5000},
         {5000, 7000},
         {7000, 7000},
         {7000, 8000},
         {8000, 8000}}}},
      {"stepped with breaks",
       stepped(StepBreak),
       false,
       KX_OBJ_STEP_LINE_BROKEN,
       {{{2000, 2000}, {3000, 2000}, {3000, 3000}}, {{7000, 7000}, {8000, 7000}, {8000, 8000}}}},
  };
  for (const Case& c : cases) {
    // Each case gets a new space, so the recorded calls and the step flag of one case cannot reach
    // the next.
    PassSpace p(kGappedRow, 0, 10);
    p.graph->dataLook.series[0].stepVerticalFirst = c.riseFirst;
    // The drawers are called directly here, so the test itself selects the accessor's current
    // series. The tests that run a whole pass over the series leave this out.
    AccSetCurSeries(*p.acc(), VisibleSeries(0));
    EXPECT_EQ(c.draw(p), E00_OK) << c.name;
    std::vector<Line> lines;
    for (const RecordedCall& call : p.device.callsTo("drawPolyline")) {
      EXPECT_EQ(call.object, c.object) << c.name;
      // A polyline spans several groups, so it is recorded under -3 and not under the index of one
      // group.
      EXPECT_EQ(call.group, -3) << c.name;
      lines.push_back(call.points);
    }
    EXPECT_THAT(lines, ElementsAreArray(c.lines)) << c.name;
  }
}

TEST(SeriesLines, AFailedDrawingEndsTheLineWithItsCode) {
  // The two gaps leave three runs of two items, at groups 0-1, 3-4 and 6-7. A drawer that went on
  // after the failure would record three calls and not one.
  PassSpace p({{1, 2, kGap, 4, 5, kGap, 7, 8}}, 0, 10);
  p.device.drawAnswer = E00_MEM_ERROR;
  AccSetCurSeries(*p.acc(), VisibleSeries(0));
  EXPECT_EQ(ConnectedBreak(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, 1, 0),
            E00_MEM_ERROR);
  EXPECT_THAT(p.device.callsTo("drawPolyline"), SizeIs(1));
  EXPECT_EQ(StepBreak(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, 1),
            E00_MEM_ERROR);
  // The calls are not cleared between the drawers: one comes from ConnectedBreak and one from
  // StepBreak.
  EXPECT_THAT(p.device.callsTo("drawPolyline"), SizeIs(2));
}

// A stepped line of 20,000 groups has 39,999 points, more than one drawing call takes: it is drawn in
// pieces that share their ends.
TEST(SeriesLines, LongLinesAreDrawnInPiecesThatShareTheirEnds) {
  constexpr int kGroups = 20000;
  PassSpace p({std::vector<double>(kGroups, 1.0)}, 0, 10);
  AccSetCurSeries(*p.acc(), VisibleSeries(0));
  // The fixture's own position, 1000 (g + 1), would pass the int16_t range from group 32 on. Here
  // x runs from -10000 to 9999, and y alternates between 0 and 100 so that every step has a real
  // riser. The lambda captures nothing, as it is passed where a plain position procedure is
  // expected.
  const ItemPosProc zigzag = [](DataAccessor*, AxisSpace*, uint16_t, uint16_t group, int16_t* x,
                                int16_t* y) -> int16_t {
    *x = static_cast<int16_t>(group - kGroups / 2);
    *y = static_cast<int16_t>(group % 2 * 100);
    return 1;
  };
  EXPECT_EQ(Step(p.graph.get(), p.env(), p.acc(), 0, 0, zigzag, &p.space, 1), E00_OK);
  const auto pieces = p.of("drawPolyline", KX_OBJ_STEP_LINE);
  // At 32,000 points a piece at most, 39,999 points need two pieces. The shared end is drawn
  // twice, so the pieces hold 40,000 points together.
  ASSERT_THAT(pieces, SizeIs(2));
  std::vector<Point> joined;
  for (const RecordedCall& piece : pieces) {
    EXPECT_LE(piece.points.size(), 32000u);
    if (!joined.empty()) {
      ASSERT_FALSE(piece.points.empty());
      EXPECT_EQ(piece.points.front(), joined.back());
      // The shared point is dropped once it has been compared, so that joined holds every point of
      // the line once and the index arithmetic below works.
      joined.pop_back();
    }
    joined.insert(joined.end(), piece.points.begin(), piece.points.end());
  }
  // This has to stop the test on a mismatch, because the loop below reads joined up to index
  // 39,998.
  ASSERT_EQ(joined.size(), 2u * kGroups - 1);
  // Each step runs along to the next group and then up or down to its item.
  for (int g = 1; g < kGroups; ++g) {
    // Item g lies at index 2g and the corner before it at 2g - 1. For g = 1 the corner is (-9999,
    // 0), at the new x but the old height, and the item is (-9999, 100).
    const Point corner = joined[2 * g - 1], item = joined[2 * g];
    ASSERT_EQ(corner, (Point{g - kGroups / 2, (g - 1) % 2 * 100})) << g;
    ASSERT_EQ(item, (Point{g - kGroups / 2, g % 2 * 100})) << g;
  }
}

TEST(SeriesLines, EachSeriesAsksForItsRiserSlot) {
  // Series 1 is not one of the chart's own risers: it stands in the middle of its groups and takes no slot.
  PassSpace p({{1, 2}, {3, 4}, {5, 6}}, 0, 10);
  for (DataSerDepLook& record : p.graph->dataLook.series) record.connectLine = 1;
  // A riser type of its own takes series 1 out of the slot count without taking away its line:
  // three polylines are still expected.
  p.graph->dataLook.series[1].riserType = 1;
  p.graph->work.bNoItemDetect = 1;
  EXPECT_EQ(DoSeriesLines(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1), E00_OK);
  // Two groups for each of three series give six requests. Slots count only the series that take
  // one, so series 2 asks for slot 1, and series 1 asks with 65535 for none.
  EXPECT_THAT(p.slots, ElementsAre(0, 0, 65535, 65535, 1, 1));
  const auto lines = p.device.callsTo("drawPolyline");
  ASSERT_THAT(lines, SizeIs(3));
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(lines[s].series, s);
    EXPECT_EQ(lines[s].object, KX_OBJ_NONE);  // too many items to record
  }
}

// Lines before the data: each flag of a series draws its own line, in one order, asked with the series'
// own index; the first failure ends the pass.
TEST(SeriesLines, LinesBeforeTheDataFollowEachSeriesFlags) {
  // The gap leaves series 0 one run of two items and a lone item, which makes no run. Its broken
  // line is therefore a single polyline, and each flag set below accounts for exactly one call.
  PassSpace p({{1, 2, kGap, 4}, {3, 4, 5, 6}}, 0, 10);
  DataSerDepLook& first = p.graph->dataLook.series[0];
  // The expected drawing order is underLine, underLineBroken, stepLine, which is not the order of
  // these assignments.
  first.stepLine = first.underLineBroken = first.underLine = 1;
  p.graph->dataLook.series[1].stepLineBroken = 1;
  SeriesCut cut(p.env());
  EXPECT_EQ(DoPreSeriesLines(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, cut), E00_OK);
  std::vector<std::pair<uint16_t, int16_t>> drawn;
  for (const RecordedCall& call : p.device.callsTo("drawPolyline"))
    drawn.emplace_back(call.object, call.series);
  EXPECT_THAT(drawn,
              ElementsAre(std::pair{KX_OBJ_CONNECTED_LINE, 0}, std::pair{KX_OBJ_CONNECTED_LINE_BROKEN, 0},
                          std::pair{KX_OBJ_STEP_LINE, 0}, std::pair{KX_OBJ_STEP_LINE_BROKEN, 1}));
  // Series 0 draws three lines over four groups, so the first 12 requests are its own and carry
  // slot 0. The requests after them belong to series 1.
  EXPECT_EQ(std::set<uint16_t>(p.slots.begin(), p.slots.begin() + 12), std::set<uint16_t>{0});
  EXPECT_EQ(std::set<uint16_t>(p.slots.begin() + 12, p.slots.end()), std::set<uint16_t>{1});
  // Without this the four calls of the successful pass would be counted with the single call of
  // the failing one.
  p.device.calls.clear();
  p.device.drawAnswer = E00_MEM_ERROR;
  EXPECT_EQ(DoPreSeriesLines(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, cut),
            E00_MEM_ERROR);
  EXPECT_EQ(p.device.callsTo("drawPolyline").size(), 1u);
}

TEST(SeriesLines, StackConnectorsJoinTheBarEndsOfNeighbouringGroups) {
  // The gap at group 2 leaves two neighbouring pairs, 0-1 and 3-4, and so two connectors. Each
  // value is its group plus one, which makes x and y of an item equal, so both orientations start
  // from the same points.
  PassSpace p({{1, 2, kGap, 4, 5}}, 0, 10, KX_TYPE_BARS);
  p.space.spacing.barWidth = 401.7;  // half of it, cut to whole units: 200
  p.graph->work.bNoItemDetect = 1;   // connectors are recorded all the same
  AccSetCurSeries(*p.acc(), VisibleSeries(0));
  // Orientation 1 moves the ends along x by the half width: 1000 + 200 = 1200 and 2000 - 200 =
  // 1800. Orientation 0 moves them along y with the signs exchanged: 1000 - 200 = 800 and 2000 +
  // 200 = 2200.
  for (const auto& [orientation, lines] :
       {std::pair{1u, std::vector<Line>{{{1200, 1000}, {1800, 2000}}, {{4200, 4000}, {4800, 5000}}}},
        std::pair{0u, std::vector<Line>{{{1000, 800}, {2000, 2200}}, {{4000, 3800}, {5000, 5200}}}}}) {
    p.device.calls.clear();
    EXPECT_EQ(
        StackConnected(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, orientation, 0),
        E00_OK);
    std::vector<Line> drawn;
    for (const RecordedCall& call : p.device.callsTo("drawLine")) {
      EXPECT_EQ(call.object, KX_OBJ_STACK_CONNECTOR);
      drawn.push_back(call.points);
    }
    EXPECT_THAT(drawn, ElementsAreArray(lines)) << orientation;
    // A connector is recorded under the group it starts from, so the one from group 3 to group 4
    // carries 3.
    EXPECT_EQ(p.device.callsTo("drawLine")[1].group, 3);
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Several calls for one group count once, so the tests can check which groups were drawn without
// depending on how many calls a marker takes. The set is sorted, which fixes the order that
// ElementsAre sees.
std::set<int16_t> groupsOf(const std::vector<RecordedCall>& calls) {
  std::set<int16_t> groups;
  for (const RecordedCall& call : calls) groups.insert(call.group);
  return groups;
}

TEST(DataLines, JoinThePointsAndMarkEachOne) {
  PassSpace p(kGappedRow, 0, 10);
  p.graph->riserOptions.seriesShadow.offsetX = 100;
  p.graph->riserOptions.seriesShadow.offsetY = 50;  // downwards
  AccSetCurSeries(*p.acc(), VisibleSeries(0));
  EXPECT_EQ(DoDataLine(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, 1, 1, 0),
            E00_OK);
  const auto lines = p.of("drawPolyline", KX_OBJ_DATA_LINE);
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_THAT(lines[0].points, ElementsAre(Point{2000, 2000}, Point{3000, 3000}, Point{5000, 5000},
                                           Point{7000, 7000}, Point{8000, 8000}));
  std::vector<RecordedCall> markers;
  // Markers are picked out by object code over all calls, whichever drawing method they went
  // through.
  for (const RecordedCall& call : p.device.calls)
    if (call.object == KX_OBJ_DATA_MARKER) markers.push_back(call);
  EXPECT_THAT(groupsOf(markers), ElementsAre(1, 2, 4, 6, 7));

  // The shadow copy is shifted, and its markers are drawn only under drop shadows.
  for (const uint16_t dropShadow : {0, 1}) {
    p.device.calls.clear();
    p.graph->look.shadow.bDropShadow = dropShadow;
    // The last argument is 1 here and 0 in the call above: it asks for the shadow copy in place of
    // the line itself.
    EXPECT_EQ(DoDataLine(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, 1, 1, 1),
              E00_OK);
    const auto shadow = p.of("drawPolyline", KX_OBJ_DATA_LINE);
    ASSERT_THAT(shadow, SizeIs(1));
    // The first item at (2000, 2000) moves by 100 to the right and 50 down. Virtual y grows
    // upwards, so the offset is subtracted: 1950.
    EXPECT_EQ(shadow[0].points[0], (Point{2100, 1950}));
    std::vector<RecordedCall> shadows;
    for (const RecordedCall& call : p.device.calls)
      if (call.object == KX_OBJ_ITEM_SHADOW) shadows.push_back(call);
    EXPECT_EQ(groupsOf(shadows).size(), dropShadow ? 5u : 0u);
  }
}

TEST(DataLines, MarkersAloneLeaveTheItemShadowsAsTheyWere) {
  PassSpace p({{kGap, 4, kGap}}, 0, 10);
  AccSetCurSeries(*p.acc(), VisibleSeries(0));
  CreateRisers(p.graph.get(), 1);
  AreaInst* area = GetQDRColor(p.graph.get(), 0, 1);
  // The pointer is written through next and read again after the drawing, so that a change left
  // behind in the area would show.
  ASSERT_NE(area, nullptr);
  area->shadow.offsetX = area->shadow.offsetY = 300;
  EXPECT_EQ(DoDataMarker(p.graph.get(), p.env(), p.acc(), 0, 0, PassSpace::position, &p.space, 1, 1, 0),
            E00_OK);
  std::vector<RecordedCall> markers;
  for (const RecordedCall& call : p.device.calls)
    if (call.object == KX_OBJ_DATA_MARKER) markers.push_back(call);
  ASSERT_THAT(markers, ::testing::Not(::testing::IsEmpty()));
  EXPECT_THAT(groupsOf(markers), ElementsAre(1));
  for (const RecordedCall& call : markers) {
    // Only calls recorded with an area have a shadow to check. They must see an offset of 0,
    // although the area holds 300 before and after the drawing.
    if (call.hasArea) {
      EXPECT_EQ(call.area.shadow.offsetX, 0);
    }
  }
  EXPECT_EQ(area->shadow.offsetX, 300);
  EXPECT_EQ(area->shadow.offsetY, 300);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// The reduced label pass: group 0 of each series, placed by the space's codes.
TEST(DataLabelsSpecial, LabelGroupZeroOfEachSeries) {
  PassSpace p({{1, 2}, {3, 4}, {5, 6}}, 0, 10);
  p.device.measureTextInVirtualUnits(100, 200);
  // The two codes are for the two directions, not for two series: the first places a label
  // vertically and the second horizontally, as the box of "s2" below shows.
  p.space.dataTextPlace[0] = 4;  // above
  p.space.dataTextPlace[1] = 0;  // centred
  // The callback captures nothing, so it records through a static. That outlives a run of the
  // test, hence the clear before use.
  static std::vector<uint16_t> asked;
  asked.clear();
  auto position = [](GraphPtr, DataAccessor*, AxisSpace*, int16_t series, uint16_t group, uint16_t, Box* box,
                     char* text, uint16_t, uint16_t slot) -> int16_t {
    asked.push_back(group);
    *box = {static_cast<int16_t>(1000 * series), 3000, static_cast<int16_t>(1000 * series + 400), 1000};
    std::snprintf(text, KX_TEXT_SIZE, "s%d", slot);
    return series != 1;  // the second series has no label
  };
  DoDataLabelsSpecial(p.graph.get(), p.env(), p.acc(), position, p.axes, nullptr, 3);
  // Series 1 is asked too, although it then refuses its label, and no series is asked for its
  // group 1.
  EXPECT_THAT(asked, ElementsAre(0, 0, 0));
  const auto labels = p.device.callsTo("drawLabel");
  ASSERT_THAT(labels, SizeIs(2));
  EXPECT_EQ(labels[0].text, "s0");
  EXPECT_EQ(labels[1].text, "s2");
  EXPECT_EQ(labels[1].series, 2);
  // "s2" is 200 wide and 200 high: centred on 2000..2400, from the item's top up.
  EXPECT_THAT(labels[1].points, ElementsAre(Point{2100, 3200}, Point{2300, 3000}));
}

}  // namespace
}  // namespace kx::test
