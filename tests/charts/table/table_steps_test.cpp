// The steps of the table drawer that hosts call on their own: sharing a length, boundaries, uniform sizes,
// the border record, stripes and markers, and each cell and drawing call on a real table graph.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/table/table_chart.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

// The weights array is both input and output: an entry held at its minimum gets weight 0 and drops
// out of the next pass. In the second case 1000 * 1/4 = 250 is under 400, so the remaining 600 is
// shared 1 to 2 as 200 and 400.
TEST(AllocUniSpace, SharesByWeightAboveMinimums) {
  struct Case {
    double length;
    std::vector<double> weights, minimums, sizes, weightsAfter;
    // What the call returns: the minimums' total less the length when no weight is left to share
    // by, so 80 + 70 in 100 gives 50 and 30 + 20 gives -50. It is 0 once weighted entries take up
    // the rest.
    int16_t shortfall;
  };
  const Case cases[] = {
      {1000, {1, 1, 2}, {0, 0, 0}, {250, 250, 500}, {1, 1, 2}, 0},
      // The first entry's share of 250 is below its minimum: it keeps 400 and leaves the pass.
      {1000, {1, 1, 2}, {400, 0, 0}, {400, 200, 400}, {0, 1, 2}, 0},
      {100, {0, 0}, {80, 70}, {80, 70}, {0, 0}, 50},
      {100, {0, 0}, {30, 20}, {30, 20}, {0, 0}, -50},
      {100, {0, 0}, {60, 40}, {60, 40}, {0, 0}, 0},
      // A weight below 1 takes its minimum out of the length shared: 0.5 and 2 of 90.
      {100, {0.5, 2}, {10, 0}, {18, 72}, {0.5, 2}, 0},
  };
  for (const Case& k : cases) {
    // The weights are copied because the call writes to them, and the sizes start at -1 so that an
    // entry left unwritten would show.
    std::vector<double> weights = k.weights, sizes(k.weights.size(), -1);
    EXPECT_EQ(AllocUniSpace(k.length, int16_t(sizes.size()), weights.data(), k.minimums.data(), sizes.data()),
              k.shortfall)
        << k.length;
    EXPECT_EQ(sizes, k.sizes) << k.length;
    EXPECT_EQ(weights, k.weightsAfter) << k.length;
  }
  // No entries, or a missing array: the whole length is left over and nothing is written.
  double weight = 1, minimum = 0, size = -1;
  EXPECT_EQ(AllocUniSpace(100, 0, &weight, &minimum, &size), -100);
  EXPECT_EQ(AllocUniSpace(100, 1, nullptr, &minimum, &size), -100);
  EXPECT_EQ(AllocUniSpace(100, 1, &weight, &minimum, nullptr), -100);
  EXPECT_EQ(size, -1);
  // The length left over would be -1000000000, which the 16-bit answer cannot hold, so it stops at
  // -32768 instead of wrapping.
  EXPECT_EQ(AllocUniSpace(1e9, 0, &weight, &minimum, &size), INT16_MIN) << "held to 16 bits";
}

// An entry's start is the rounded sum of the sizes before it and its end the rounded sum including
// it. Rounding the sums and not the sizes makes each end equal the next start, so neighbours leave
// no gap. Entry 2 runs from 2.5 to 2.9, both 3, and so has no extent.
TEST(CalcOff, RoundsTheSumsHalfAwayFromZero) {
  const double sizes[] = {1.5, 1.0, 0.4, -3.2, -1.5};
  struct Case {
    int16_t index, start, end;
  };
  // Running sums 1.5, 2.5, 2.9, -0.3, -1.8.
  for (const Case k : {Case{0, 0, 2}, Case{1, 2, 3}, Case{2, 3, 3}, Case{3, 3, 0}, Case{4, 0, -2}}) {
    int16_t start = 99, end = 99;
    CalcOff(k.index, &start, &end, sizes);
    EXPECT_EQ(start, k.start) << k.index;
    EXPECT_EQ(end, k.end) << k.index;
  }
  // A negative half shows the direction of rounding: -2.5 goes to -3, where rounding half up would
  // give -2.
  const double halves[] = {-2.5};
  int16_t start = 99, end = 99;
  CalcOff(0, &start, &end, halves);
  EXPECT_EQ(end, -3);
  // The second entry ends at 60000, beyond 16 bits, and is held at 32767 while its start stays
  // exact.
  const double large[] = {30000, 30000};
  CalcOff(1, &start, &end, large);
  EXPECT_EQ(start, 30000);
  EXPECT_EQ(end, INT16_MAX);
  // A negative index or a missing pointer makes the call do nothing: even the valid end pointer
  // passed beside a null start keeps its 99.
  start = end = 99;
  CalcOff(-1, &start, &end, sizes);
  CalcOff(0, nullptr, &end, sizes);
  CalcOff(0, &start, &end, nullptr);
  EXPECT_EQ(start, 99);
  EXPECT_EQ(end, 99);
}

// The count includes entry 0, which is the header's place in a table's sizes, so 4 entries compare
// 1, 7 and 3 and leave the 50 alone.
TEST(ForceUniform, RaisesAllButTheFirstToTheirLargest) {
  std::vector<double> sizes{50, 1, 7, 3};
  ForceUniform(4, sizes.data());
  EXPECT_EQ(sizes, (std::vector<double>{50, 7, 7, 7})) << "entry 0 is not counted";
  sizes = {9, -2, -4};
  ForceUniform(3, sizes.data());
  EXPECT_EQ(sizes, (std::vector<double>{9, 0, 0})) << "the largest starts from 0";
  // A count of 1 covers entry 0 alone, so there is nothing to raise; a negative count and a null
  // array are ignored as well.
  sizes = {4, 1};
  ForceUniform(1, sizes.data());
  ForceUniform(-3, sizes.data());
  ForceUniform(2, nullptr);
  EXPECT_EQ(sizes, (std::vector<double>{4, 1}));
}

// Each value spells its own position, series in the tens and group in the units, so a cell's text
// tells which data it came from: 12 is series 1, group 2.
std::vector<std::vector<double>> grid(int series, int groups) {
  std::vector<std::vector<double>> rows(size_t(series), std::vector<double>(size_t(groups), 0.0));
  for (int s = 0; s < series; ++s)
    for (int g = 0; g < groups; ++g) rows[s][g] = 10 * s + g;
  return rows;
}

// A table graph with labelled series and groups, its accessor bound and its drawer's block filled.
struct TableGraph {
  Chart chart;
  DataAccessor acc{};
  TCVarParams p{};
  // Handed to TableChartParams with the block at every fill, so both lists are kept as long as the
  // block itself.
  Vector<FontInst*> fonts;
  Vector<MarginRecord*> fits;
  // Labels are set before the accessor is bound and the block filled. The check is an EXPECT
  // because a fatal assertion returns from its function, which a constructor does not allow.
  TableGraph(int series, int groups) : chart(KX_VARIANT_TABLE, grid(series, groups)) {
    for (int16_t s = 0; s < series; ++s)
      SetGraphSeriesLabel(chart.get(), s, ("S" + std::to_string(s)).c_str());
    for (int16_t g = 0; g < groups; ++g)
      SetGraphGroupsLabel(chart.get(), g, ("G" + std::to_string(g)).c_str());
    Graph& g = *chart.get();
    AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
    EXPECT_EQ(TableChartParams(g, p, fonts, fits), E00_OK);
  }
  // A destructor's body runs before the members are destroyed, so the graph is still alive while
  // the accessor is unbound from it.
  ~TableGraph() {
    Graph& g = *chart.get();
    AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
  }
  GraphPtr graph() const { return chart.get(); }
  // Direction 1 stripes by rows, 2 by columns and 0 not at all. The block is filled again after
  // the attribute changes, since its stripe fonts and margins are what the cell tests compare
  // with.
  void stripes(int16_t direction, int16_t width, int16_t count, int16_t headers = 0) {
    EXPECT_EQ(chart.set(KX_ATTR_TABLE_STRIPES, TableStripes{direction, 0, width, count, headers}), 1);
    EXPECT_EQ(TableChartParams(*chart.get(), p, fonts, fits), E00_OK);
  }
};

// Each switch of the host's record is the border that the table of segments gives it, both ways and through
// the attribute alike.
TEST(TableBorders, RecordWordsMoveBothWays) {
  // Three series give three data rows with 2 boundaries between them, and four groups give 3
  // between columns; the expected line counts below rest on this.
  TableGraph t(3, 4);
  RecordingDevice device;
  Box frame = kFrame;
  struct Case {
    int word;
    uint16_t object;
    size_t lines;
  };
  // Word 14: the inner row boundaries over the data (2 of them); word 12: the inner column boundaries in
  // the header row (3); word 9: below the group labels, one outer edge.
  for (const Case k :
       {Case{14, KX_OBJ_TABLE_ROW_RULE, 2}, Case{12, KX_OBJ_TABLE_COLUMN_RULE, 3}, Case{9, KX_OBJ_NONE, 1}}) {
    // A fresh record with one word on also switches off the border of the case before. The last
    // argument of MoveTCBorders gives the direction: 0 writes the record to the graph, 1 reads it
    // back.
    TableBorders record{};
    record.on[k.word] = 1;
    MoveTCBorders(t.graph(), &record, 0);
    // Calls recorded for the previous word would otherwise be counted again.
    device.calls.clear();
    ASSERT_EQ(DrawTCVarObjects(device.env(), t.graph(), &t.acc, &frame, &t.p), E00_OK);
    size_t lines = 0;
    for (const RecordedCall& c : device.callsTo("drawLine")) {
      EXPECT_EQ(c.object, k.object) << "word " << k.word;
      lines += c.object == k.object;
    }
    EXPECT_EQ(lines, k.lines) << "word " << k.word;
    TableBorders back{}, viaAttribute{};
    // Seeded with a value that is neither 0 nor 1, so a word the read skips would fail the check.
    for (uint16_t& w : back.on) w = 7;
    MoveTCBorders(t.graph(), &back, 1);
    for (int w = 0; w < 16; ++w) EXPECT_EQ(back.on[w], w == k.word ? 1 : 0) << "word " << w;
    EXPECT_EQ(GetGraphAttr(t.graph(), 1, 1, -3, -3, KX_ATTR_TABLE_BORDERS, &viaAttribute), 1);
    for (int w = 0; w < 16; ++w) EXPECT_EQ(viaAttribute.on[w], back.on[w]) << "word " << w;
  }
  TableBorders untouched{};
  untouched.on[0] = 5;
  MoveTCBorders(nullptr, &untouched, 1);
  MoveTCBorders(t.graph(), nullptr, 0);
  EXPECT_EQ(untouched.on[0], 5);

  // Direction 0 copies the word into the look and a nonzero one, here 2, copies the look into the
  // word. The value moves whole: 8 arrives as 8, not as 1.
  int16_t look = 3;
  uint16_t word = 8;
  MoveBOOLEAN16ean(&look, &word, 0);
  EXPECT_EQ(look, 8);
  look = 4;
  MoveBOOLEAN16ean(&look, &word, 2);
  EXPECT_EQ(word, 4);
  MoveBOOLEAN16ean(nullptr, &word, 1);
  MoveBOOLEAN16ean(&look, nullptr, 0);
  EXPECT_EQ(look, 4);
  EXPECT_EQ(word, 4);
}

// Rows and columns here count data cells from 0, without the header row and column that the cell
// calls include.
TEST(TableStripes, NumberOfEachDataCell) {
  TableGraph t(8, 8);
  GraphPtr g = t.graph();
  t.stripes(1, 2, 3);
  // The number is (row / width) % count: row 5 gives 5 / 2 = 2, and row 6 gives 3 % 3 = 0, where
  // the cycle starts again.
  const int16_t along[] = {0, 0, 1, 1, 2, 2, 0, 0};
  for (int16_t r = 0; r < 8; ++r) {
    EXPECT_EQ(GetStripeNumber(g, r, 5), along[r]) << "row " << r;
    EXPECT_EQ(GetStripeNumber(g, 5, r), 2) << "column " << r << " does not count";
  }
  t.stripes(2, 3, 2);
  for (int16_t c = 0; c < 8; ++c) EXPECT_EQ(GetStripeNumber(g, 0, c), (c / 3) % 2) << "column " << c;
  // Without stripes a valid cell still answers 0; -1 is kept for a negative index or a missing
  // graph.
  t.stripes(0, 3, 2);
  EXPECT_EQ(GetStripeNumber(g, 7, 7), 0) << "no stripes";
  EXPECT_EQ(GetStripeNumber(g, -1, 0), -1);
  EXPECT_EQ(GetStripeNumber(g, 0, -1), -1);
  EXPECT_EQ(GetStripeNumber(nullptr, 0, 0), -1);
}

// Cells are counted with the headers: column 0 below the corner holds the series labels and row 0
// beside it the group labels. The corner and the data cells answer 0 under either switch.
TEST(TableMarkers, OnlyLabelCellsOfASwitchedHeader) {
  TableGraph t(2, 2);
  GraphPtr g = t.graph();
  struct Cell {
    int16_t row, column;
    uint16_t seriesOn, groupOn;
  };
  g->tableLook.seriesLabelMarkers = 1;
  for (const Cell k : {Cell{1, 0, 1, 0}, Cell{2, 0, 1, 0}, Cell{0, 1, 0, 1}, Cell{0, 2, 0, 1},
                       Cell{0, 0, 0, 0}, Cell{1, 1, 0, 0}}) {
    // One switch is on at a time, so an answer of 1 can be traced to its own header.
    g->tableLook.seriesLabelMarkers = 1, g->tableLook.groupLabelMarkers = 0;
    EXPECT_EQ(IsMarkerCell(g, k.row, k.column), k.seriesOn) << k.row << "," << k.column;
    g->tableLook.seriesLabelMarkers = 0, g->tableLook.groupLabelMarkers = 1;
    EXPECT_EQ(IsMarkerCell(g, k.row, k.column), k.groupOn) << k.row << "," << k.column;
  }
  EXPECT_EQ(IsMarkerCell(nullptr, 1, 0), 0);
}

TEST(TableCells, TextAndPartOfEachKindOfCell) {
  TableGraph t(2, 3);
  // Entries 4 to 7 are the ids of data, group label, series label and corner text. Distinct values
  // show which entry a cell was given.
  const uint16_t ids[KX_TABLE_PART_COUNT] = {1, 2, 3, 4, 50, 60, 70, 80, 9, 10, 11};
  const uint32_t lcid = GetGraphLCID(t.graph());
  struct Case {
    int16_t row, column;
    const char* text;
    uint16_t id;
  };
  // Table position is data position plus one: row 2, column 3 is series 1, group 2, hence the text
  // 12.
  for (const Case k : {Case{0, 1, "G0", 60}, Case{0, 3, "G2", 60}, Case{2, 0, "S1", 70}, Case{2, 3, "12", 50},
                       Case{1, 1, "0", 50}}) {
    char text[KX_TEXT_SIZE] = "x";
    uint16_t id = 0;
    // The two margins are seeded to show that the call leaves them as they were; null is accepted
    // for them further down.
    int16_t left = 5, right = 6;
    EXPECT_EQ(GetTableCellData(&t.acc, ids, k.row, k.column, text, &left, &right, &id, lcid), 1);
    EXPECT_STREQ(text, k.text);
    EXPECT_EQ(id, k.id);
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 6);
  }
  char text[KX_TEXT_SIZE] = "x";
  uint16_t id = 0;
  GetTableCellData(&t.acc, ids, 0, 0, text, nullptr, nullptr, &id, lcid);
  EXPECT_EQ(id, 80) << "the corner";
  // Two series and three groups with their headers span rows 0 to 2 and columns 0 to 3, so row 3
  // and column 4 are the first ones outside. A refused cell leaves text and id unwritten.
  for (const auto& [row, column] : {std::pair<int16_t, int16_t>{3, 0}, {0, 4}, {-1, 1}, {1, -1}}) {
    char outside[KX_TEXT_SIZE] = "x";
    uint16_t none = 0;
    EXPECT_EQ(GetTableCellData(&t.acc, ids, row, column, outside, nullptr, nullptr, &none, lcid), 0);
    EXPECT_STREQ(outside, "x");
    EXPECT_EQ(none, 0);
  }
  EXPECT_EQ(GetTableCellData(nullptr, ids, 1, 1, text, nullptr, nullptr, &id, lcid), 0);
  EXPECT_EQ(GetTableCellData(&t.acc, nullptr, 1, 1, text, nullptr, nullptr, &id, lcid), 0);
}

TEST(TableCells, FontAndMarginsOfEachKindOfCell) {
  TableGraph t(4, 3);
  GraphPtr g = t.graph();
  // Stripes one row wide, two in the cycle, with headers included. Table row 2 is data row 1 and
  // takes stripe 1; table row 3 is data row 2 and comes back to stripe 0.
  t.stripes(1, 1, 2, 1);
  FontInst* font = nullptr;
  MarginRecord* fit = nullptr;
  // The answer is the cell's stripe number, or -1 for a cell that takes no stripe; a refused call
  // answers -1 too, so the font pointer has to tell them apart.
  EXPECT_EQ(GetTableCellFont(g, &t.p, 0, 0, &font, &fit), -1);
  EXPECT_EQ(font, t.p.cornerFont);
  EXPECT_EQ(fit, t.p.cornerFit);
  EXPECT_EQ(GetTableCellFont(g, &t.p, 0, 2, &font, &fit), -1) << "group labels keep their font";
  EXPECT_EQ(font, t.p.groupLabelFont);
  // Striped headers along the rows: the series labels take their row's stripe.
  EXPECT_EQ(GetTableCellFont(g, &t.p, 2, 0, &font, &fit), 1);
  EXPECT_EQ(font, t.p.stripeFonts[1]);
  EXPECT_EQ(fit, t.p.seriesLabelFit);
  EXPECT_EQ(GetTableCellFont(g, &t.p, 3, 2, &font, &fit), 0);
  EXPECT_EQ(font, t.p.stripeFonts[0]);
  EXPECT_EQ(fit, t.p.stripeFits[0]);
  // With markers on, a series label changes to the margins meant for labels beside a marker.
  g->tableLook.seriesLabelMarkers = 1;
  GetTableCellFont(g, &t.p, 1, 0, &font, &fit);
  EXPECT_EQ(fit, t.p.markerLabelFitPtr);
  font = nullptr;
  EXPECT_EQ(GetTableCellFont(g, &t.p, -1, 0, &font, &fit), -1);
  EXPECT_EQ(GetTableCellFont(g, nullptr, 1, 1, &font, &fit), -1);
  EXPECT_EQ(font, nullptr);
}

// Measured cells ask for their text's size widened by their margins; autofit cells estimate it instead.
TEST(TableCells, SizeDataMeasuresOrEstimates) {
  TableGraph t(2, 3);
  GraphPtr g = t.graph();
  RecordingDevice device;
  device.measureTextInVirtualUnits(100, 300);
  // Measured width and height, then estimated ones. One pair is filled and the other set to 0, so
  // -1 survives only where a call fails.
  int16_t mw = -1, mh = -1, ew = -1, eh = -1;
  g->tableLook.cellFit.autofit = 0;
  ASSERT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 0, 1, &mw, &mh, &ew, &eh), E00_OK);
  int16_t w = 0, h = 0;
  // The expected size is built in the same two steps, the bare text and then the group label's
  // margins around it, instead of being written as a fixed number.
  Get1LabelDimensions(device.env(), "G0", t.p.groupLabelFont, &w, &h);
  UnConstrainSizes(&w, &h, t.p.groupLabelFit, 1);
  EXPECT_GT(w, 0);
  EXPECT_EQ(mw, w);
  EXPECT_EQ(mh, h);
  EXPECT_EQ(ew, 0);
  EXPECT_EQ(eh, 0);
  g->tableLook.cellFit.autofit = 1;
  ASSERT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 2, 3, &mw, &mh, &ew, &eh), E00_OK);
  EXPECT_EQ(mw, 0);
  EXPECT_EQ(mh, 0);
  EXPECT_GT(ew, 0);
  EXPECT_GT(eh, 0);
  mw = mh = ew = eh = -1;
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 3, 0, &mw, &mh, &ew, &eh), E00_RANGE_ERROR);
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 0, -1, &mw, &mh, &ew, &eh), E00_RANGE_ERROR);
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, nullptr, 0, 0, &mw, &mh, &ew, &eh), E00_INVALID_NULL_ARG);
  // A copy of the block with one pointer cleared; the corner cell is asked for because it is the
  // one that uses that font.
  TCVarParams missing = t.p;
  missing.cornerFont = nullptr;
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, &missing, 0, 0, &mw, &mh, &ew, &eh), E00_INVALID_NULL_ARG);
  EXPECT_EQ(mw, -1);
  EXPECT_EQ(eh, -1);
}

// Text measured taller than the box moves its bottom down; the rows fill the box exactly.
TEST(TableSizing, FrameSpaceGrowsTheBoxAndFillsIt) {
  TableGraph t(4, 2);
  GraphPtr g = t.graph();
  // With autofit on the text would be estimated, and the 3000 units reported by the device would
  // not push the box.
  g->tableLook.cellFit.autofit = 0;
  RecordingDevice device;
  device.measureTextInVirtualUnits(200, 3000);
  Box box = kFrame;
  int16_t changed = 0;
  double *rows = nullptr, *columns = nullptr;
  ASSERT_EQ(AllocFrameSpace(device.env(), g, &t.acc, &t.p, &box, &changed, &rows, &columns), E00_OK);
  EXPECT_EQ(changed, 1);
  // The vertical axis points up, so a lower bottom means a taller box.
  EXPECT_LT(box.bottom, kFrame.bottom);
  EXPECT_EQ(box.top, kFrame.top);
  int16_t start = 0, end = 0;
  // Four series and the header make five rows, so the end of entry 4 is the sum of all row sizes.
  // Rounding accounts for the tolerance of 1.
  CalcOff(4, &start, &end, rows);
  EXPECT_NEAR(end, box.top - box.bottom, 1);
  CalcOff(2, &start, &end, columns);
  EXPECT_NEAR(end, box.right - box.left, 1);
  // The call allocates both arrays and the caller has to release them.
  _xFreePtr(rows, nullptr, 0);
  _xFreePtr(columns, nullptr, 0);
  rows = nullptr;
  EXPECT_EQ(AllocFrameSpace(device.env(), g, &t.acc, &t.p, nullptr, &changed, &rows, &columns),
            E00_INVALID_NULL_ARG);
  EXPECT_EQ(rows, nullptr);
}

// Autofit cells of one stripe share one font, at the smallest best fit among them: wider columns let it grow.
TEST(TableSizing, AutoFontsTakeTheSmallestFit) {
  TableGraph t(2, 2);
  GraphPtr g = t.graph();
  RecordingDevice device;
  device.measureTextInVirtualUnits(100, 200);
  // Entry 0 is the header in both directions. The 300-unit column limits the font in the first run
  // although its neighbour has 3000, because both columns share stripe 0.
  const double rows[] = {1000, 1000, 1000};
  const double narrow[] = {1000, 300, 3000}, wide[] = {1000, 3000, 3000};
  ASSERT_EQ(SetAutoTableFonts(device.env(), g, &t.acc, &t.p, rows, narrow), E00_OK);
  // Copied out at once, since the next call resizes the font used by the same stripe.
  const int16_t small = t.p.stripeFonts[0]->size;
  ASSERT_EQ(SetAutoTableFonts(device.env(), g, &t.acc, &t.p, rows, wide), E00_OK);
  const int16_t large = t.p.stripeFonts[0]->size;
  EXPECT_GT(small, 0);
  EXPECT_LT(small, large);
  EXPECT_LT(large, 10000);
  EXPECT_EQ(SetAutoTableFonts(device.env(), g, &t.acc, &t.p, rows, nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(t.p.stripeFonts[0]->size, large);
}

TEST(TableDrawing, LineControlDrawsOnlyWhenOn) {
  RecordingDevice device;
  const LineInst line = thinLine();
  // The last argument is the switch; when it is 0 the call still reports success, so a hidden
  // border is no error to its caller.
  EXPECT_EQ(DrawLineControl(device.env(), &line, 0, 0, 100, 100, 360, nullptr, 0, 0), E00_OK);
  EXPECT_TRUE(device.callsTo("drawLine").empty());
  EXPECT_EQ(DrawLineControl(device.env(), &line, 0, 0, 100, 100, 360, nullptr, 0, 1), E00_OK);
  const auto lines = device.callsTo("drawLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].object, 360);
  // A border belongs to no single series or group, which the device is told by -3 for both.
  EXPECT_EQ(lines[0].series, -3);
  EXPECT_EQ(lines[0].group, -3);
}

// A host's own ids reach every part; a block with a missing pointer draws nothing.
TEST(TableDrawing, VarObjectsDrawWithTheBlocksIds) {
  TableGraph t(2, 3);
  // Consecutive ids in place of the defaults show that the drawer takes them from the block; a
  // part still drawn under the built-in cell id would fail the loop below.
  for (int i = 0; i < KX_TABLE_PART_COUNT; ++i) t.p.ids[i] = uint16_t(318 + i);
  t.p.useFrameFit = 0;
  RecordingDevice device;
  Box frame = kFrame;
  ASSERT_EQ(DrawTCVarObjects(device.env(), t.graph(), &t.acc, &frame, &t.p), E00_OK);
  EXPECT_EQ(frame.top, kFrame.top) << "the caller's frame stays";
  size_t cells = 0, texts = 0;
  for (const RecordedCall& c : device.calls) {
    cells += c.slot == "drawRect" && c.object == 318 + KX_TABLE_PART_CELL_BACK;
    texts += c.slot == "drawLabel" && c.object == 318 + KX_TABLE_PART_DATA_TEXT;
    EXPECT_NE(c.object, KX_OBJ_TABLE_CELL);
  }
  // Two series by three groups make 6 data cells, each with one background and one text; header
  // cells carry other ids and are not counted.
  EXPECT_EQ(cells, 6u);
  EXPECT_EQ(texts, 6u);
  TCVarParams missing = t.p;
  missing.stripeFits = nullptr;
  device.calls.clear();
  // The block is checked before the first device call, so a refused table leaves no partial
  // drawing.
  EXPECT_EQ(DrawTCVarObjects(device.env(), t.graph(), &t.acc, &frame, &missing), E00_INVALID_NULL_ARG);
  EXPECT_TRUE(device.calls.empty());
}

}  // namespace
}  // namespace kx::test
