/*
 * Builds lists of category labels for small pushed graphs and compares their texts, positions and
 * steps with values worked out by hand. A test calls makeGraph, which pushes the data, names the
 * groups and series and binds an accessor, then runs a builder and hands its list to read, which
 * copies the list and frees it. A list ends in an entry with a null text, so its count is one more
 * than the number of its texts. Where widths matter, exactTextMeasuring is set to 0, so that a
 * text is estimated at a third of the font size per byte and the figures depend on no real face.
 */
#include "axes/category_labels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/chart_data.h"
#include "draw/env.h"
#include "graph/axis_identity.h"
#include "kxsdk/axes.h"
#include "runtime/memory.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

using testing::Bound;
using testing::GraphHandle;
using Texts = std::vector<std::string>;
using Positions = std::vector<int16_t>;

struct Labels {
  int16_t count = 0;
  Texts texts;
  Positions positions;  // With the one after the last label.
  int16_t firstGroup = 0, groupStep = 0;
};

// Takes ownership of the list and destroys it, so a caller must not use it again. A null list
// gives a count of 0, while a list without labels still has its end entry and gives 1. A null text
// before the end is copied as "(null)", which keeps it distinct from an empty text.
Labels read(ScaleLabels* list) {
  Labels out;
  if (!list) return out;
  out.count = list->count;
  for (int i = 0; i + 1 < list->count; ++i)
    out.texts.emplace_back(list->texts[i] ? list->texts[i] : "(null)");
  out.positions.assign(list->positions, list->positions + list->count);
  EXPECT_EQ(list->texts[list->count - 1], nullptr);
  out.firstGroup = list->firstGroup;
  out.groupStep = list->groupStep;
  DestroyScaleLabels(list);
  return out;
}

// A bar chart of `groups` groups named "g0", "g1", ... and two series "s0", "s1", pushed into its page.
class CategoryLabels : public ::testing::Test {
 protected:
  // Can be called again within a test. The old graph is then replaced, so references into its look
  // and the graph pointer stored in the device's environment have to be taken anew. Groups beyond
  // the end of `names` get "g" and their number.
  void makeGraph(int groups, const std::vector<std::string>& names = {}) {
    // The binding was made on the old graph, so it has to go before that graph is replaced.
    bound.reset();
    graph = testing::pushedGraph(KX_TYPE_BARS,
                                 {std::vector<double>(groups, 1.0), std::vector<double>(groups, 2.0)});
    for (int g = 0; g < groups; ++g) {
      const std::string name = g < static_cast<int>(names.size()) ? names[g] : "g" + std::to_string(g);
      SetGraphGroupsLabel(graph.get(), static_cast<int16_t>(g), name.c_str());
    }
    SetGraphSeriesLabel(graph.get(), 0, "s0");
    SetGraphSeriesLabel(graph.get(), 1, "s1");
    bound = std::make_unique<Bound>(*graph);
    ASSERT_EQ(bound->result, 0);
  }
  DataAccessor* acc() { return bound->acc.get(); }

  // Goes through the builder that takes start, end and step directly, without reading a layout
  // from the axis. By default a label has one line and is not split.
  Labels exact(uint16_t spacing, double length, int16_t start, int16_t end, int16_t step, int16_t split = 0,
               int16_t lines = 1) {
    return read(BuildOrdScaleLabelsExact(device.env(), graph.get(), acc(), spacing, length, 0, start, end,
                                         step, split, lines, 0));
  }

  // The data store's own blocks, made by its first page, outlive every test.
  struct Store {
    Store() {
      // The static makes the page once per process. `store` is declared before `leaks`, so the
      // page has come and gone before the leak check is constructed.
      static const bool ready = [] { return testing::pushedGraph(KX_TYPE_BARS, {{1}}) != nullptr; }();
      (void)ready;
    }
  } store;
  // Members are destroyed in reverse order: the binding, the graph and the device go first, and
  // the leak check ends after them. Moving this member below them would change what it sees.
  LeakCheck leaks;
  test::RecordingDevice device;
  GraphHandle graph;
  std::unique_ptr<Bound> bound;
};

// Mode 1 spreads the labels from end to end, so two series on 900 stand at 0 and 900, and a single
// group at 0. Mode 0 centres a single group at 900 / 2 = 450. Mode 2 uses the slot starts, 900 / 3
// = 300 apart. The position after the last label stays 0 here, unlike in the exact builder.
TEST_F(CategoryLabels, PlainLabelsFollowTheSpacingMode) {
  makeGraph(1);
  EXPECT_EQ(read(BuildOrdScaleLabels(acc(), 1, 900, 0, 0)).positions, (Positions{0, 0}));
  EXPECT_EQ(read(BuildOrdScaleLabels(acc(), 0, 900, 0, 0)).positions, (Positions{450, 0}));
  makeGraph(3);
  const Labels groups = read(BuildOrdScaleLabels(acc(), 2, 900, 0, 0));
  EXPECT_EQ(groups.count, 4);
  EXPECT_EQ(groups.texts, (Texts{"g0", "g1", "g2"}));
  EXPECT_EQ(groups.positions, (Positions{0, 300, 600, 0}));
  const Labels series = read(BuildOrdScaleLabels(acc(), 1, 900, 1, 0));
  EXPECT_EQ(series.texts, (Texts{"s0", "s1"}));
  EXPECT_EQ(series.positions, (Positions{0, 900, 0}));
}

TEST_F(CategoryLabels, ExactLabelsTakeEveryStepFromTheStart) {
  makeGraph(3);
  // Slot centres even in spacing mode 2, and the place of a fourth group after the last.
  EXPECT_EQ(exact(2, 300, 0, 0, 1).positions, (Positions{50, 150, 250, 350}));

  makeGraph(10);
  // Ten groups on 1000 have slots of 100, so group 1 is centred at 150, and a step of 3 adds 300.
  // The closing position, 1050, belongs to group 10, the next one the step would reach.
  const Labels stepped = exact(0, 1000, 1, 0, 3);
  EXPECT_EQ(stepped.texts, (Texts{"g1", "g4", "g7"}));
  EXPECT_EQ(stepped.positions, (Positions{150, 450, 750, 1050}));
  EXPECT_EQ(stepped.firstGroup, 1);
  EXPECT_EQ(stepped.groupStep, 3);

  struct Case {
    const char* name;
    int16_t start, end, step;
    Texts texts;
    int16_t firstGroup;
  };
  // A step of 0 or less counts as 1. The end drop is taken off before stepping: with start 1, end
  // 3 and step 2, groups 1 to 6 remain and 1, 3 and 5 are labelled.
  const Case cases[] = {
      {"a start not below the step is reset", 2, 0, 2, {"g0", "g2", "g4", "g6", "g8"}, 0},
      {"start and end beyond the groups are reset", 6, 5, 1,
       Texts{"g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9"}, 0},
      // The trailing groups are left out altogether.
      {"end drop", 0, 3, 0, {"g0", "g1", "g2", "g3", "g4", "g5", "g6"}, 0},
      {"end drop with a step", 1, 3, 2, {"g1", "g3", "g5"}, 1},
      {"negative arguments count as 0 and 1", -2, -1, -5,
       Texts{"g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Labels labels = exact(0, 1000, c.start, c.end, c.step);
    EXPECT_EQ(labels.texts, c.texts);
    EXPECT_EQ(labels.firstGroup, c.firstGroup);
    for (size_t i = 0; i < labels.texts.size(); ++i) {
      const int g = std::stoi(labels.texts[i].substr(1));
      // The slot width comes from all ten groups, dropped ones included, so a label stays at the
      // centre of its own group: "g3" at 50 + 300 = 350.
      EXPECT_EQ(labels.positions[i], 50 + 100 * g) << labels.texts[i];
    }
  }
}

// The start of 3 is below the step of 4 and so is kept. In the second call, 4 groups of 10000
// lines would need 40000 entries, above the 32767 that an int16_t count can hold.
TEST_F(CategoryLabels, EndDropThatLeavesNothingGivesAnEmptyList) {
  makeGraph(4);
  const Labels labels = exact(0, 400, 3, 1, 4);  // Group 3 is the only one after the start, and is dropped.
  EXPECT_EQ(labels.count, 1);
  // More entries than a count word holds give no list rather than a short one.
  EXPECT_EQ(BuildOrdScaleLabelsExact(device.env(), graph.get(), acc(), 0, 400, 0, 0, 0, 1, 0, 10000, 0),
            nullptr);
}

TEST_F(CategoryLabels, SeveralLinesSplitAtSpacesOrKeepTheTextOnTheFirst) {
  makeGraph(2, {"North East Region", "West"});
  const Labels split = exact(0, 200, 0, 0, 1, 1, 2);
  // The longest text has 17 bytes: 9 to a line, cut at the space before the ninth byte.
  EXPECT_EQ(split.texts, (Texts{"North", "East Region", "West", ""}));
  // Both lines of a label carry the position of its group, so positions come in pairs before the
  // closing one. A label that needs one line still takes two entries, the second an empty text.
  EXPECT_EQ(split.positions, (Positions{50, 50, 150, 150, 250}));

  const Labels whole = exact(0, 200, 0, 0, 1, 0, 2);
  EXPECT_EQ(whole.texts, (Texts{"North East Region", "", "West", ""}));
}

TEST_F(CategoryLabels, SplittingNeverBreaksACharacter) {
  // Ten two-byte letters, no space: the first line ends at a whole character at or past 10 bytes.
  makeGraph(1, {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 x"});
  const Labels split = exact(0, 100, 0, 0, 1, 1, 2);
  ASSERT_EQ(split.texts.size(), 2u);
  EXPECT_EQ(split.texts[0] + " " + split.texts[1],
            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 x");
  // The text has a single space, so the rejoined string matches only if the cut fell there. The
  // walk by characters must not step past the end of a line, and no line may end in 0xC3, the
  // first byte of the two-byte letter.
  for (const std::string& text : split.texts) {
    for (const char* at = text.c_str(); *at; at = NextUtf8Char(at)) {
      ASSERT_LE(static_cast<size_t>(at - text.c_str()), text.size());
    }
    EXPECT_NE(static_cast<unsigned char>(text.empty() ? 'a' : text.back()), 0xC3);
  }
}

TEST_F(CategoryLabels, SkipMakesTheLabelsFitTheLength) {
  // Labels of 20 bytes in a font of size 15: an estimated 100 units wide each.
  makeGraph(20, std::vector<std::string>(20, std::string(20, 'x')));
  // With estimated widths a byte takes 15 / 3 = 5 units, so 20 bytes take 100.
  device.env()->exactTextMeasuring = 0;
  AxisRecord& axis = axisRecord(graph->look, AxisId::ord);
  axis.pFont->size = 15;
  axis.staggerRows = 1;  // A new graph's word, which is one row.
  ScaleLabels* list =
      BuildOrdScaleLabelsExact(device.env(), graph.get(), acc(), 0, 1000, 0, 0, 0, 0, 0, 1, 0);
  ASSERT_NE(list, nullptr);
  struct Case {
    uint16_t length;
    int16_t stagger;
    uint16_t skip;
  };
  // Ten labels of 100 fit in 1050, so one row shows every second of the 20, while two rows hold
  // them all. In 150 only one fits and the skip is 20. In 525 two rows hold five each, which again
  // gives 2.
  for (const Case& c :
       {Case{1050, 1, 2}, Case{150, 1, 20}, Case{2625, 1, 1}, Case{1050, 2, 1}, Case{525, 2, 2}}) {
    axis.staggerRows = c.stagger;
    // Start and end begin at 9 so that the zeros checked below must have been written by GetSkip.
    uint16_t start = 9, end = 9, skip = 0;
    EXPECT_EQ(GetSkip(device.env(), &axis, c.length, list, 0, &start, &end, &skip, 1), 0);
    EXPECT_EQ(skip, c.skip) << c.length << " stagger " << c.stagger;
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
  }
  DestroyScaleLabels(list);
}

TEST_F(CategoryLabels, LayoutModesChooseTheBuilder) {
  makeGraph(10);
  device.env()->exactTextMeasuring = 0;
  AxisRecord& axis = axisRecord(graph->look, AxisId::ord);
  // BuildOrdGeneral is given no graph, so the environment has to carry the current one.
  device.env()->graph = graph.get();

  axis.nLabelLayout = LabelLayout::manualStep;
  axis.skipLast = 3;
  EXPECT_EQ(read(BuildOrdGeneral(device.env(), &axis, acc(), 1000, 0, 0)).texts.size(), 7u);

  // The automatic mode writes its choice back into the axis. With four labels fitting, ten groups
  // need a step of 3. The skipLast of 3 left from the manual case does not apply, since "g9" is
  // still labelled.
  axis.nLabelLayout = LabelLayout::automaticStep;
  axis.pFont->size = 300;  // "gN" estimated at 200 units: four fit in 1000.
  const Labels automatic = read(BuildOrdGeneral(device.env(), &axis, acc(), 1000, 0, 0));
  EXPECT_EQ(axis.nLabelStep, 3);
  EXPECT_EQ(axis.nSkipFirst, 0);
  EXPECT_EQ(automatic.texts, (Texts{"g0", "g3", "g6", "g9"}));

  axis.nLabelLayout = LabelLayout::plain;
  axis.spacingMode = CategorySpacing::atSlotStarts;
  EXPECT_EQ(read(BuildOrdGeneral(device.env(), &axis, acc(), 1000, 0, 0)).positions[1], 100);

  // Every tenth of 256 groups: few enough to draw, with their texts.
  makeGraph(256);
  device.env()->graph = graph.get();
  AxisRecord& many = axisRecord(graph->look, AxisId::ord);
  many.nLabelLayout = LabelLayout::manualStep;
  many.nLabelStep = 10;
  const Labels tenth = read(BuildOrdGeneral(device.env(), &many, acc(), 25600, 0, 0));
  ASSERT_EQ(tenth.texts.size(), 26u);
  EXPECT_EQ(tenth.texts[25], "g250");
}

// The list keeps its full size, 300 labels and the end entry, and its positions: group 299 is
// centred at 299 * 100 + 50 = 29950. Its texts are empty rather than null.
TEST_F(CategoryLabels, UndrawnListsKeepNoTexts) {
  makeGraph(300);
  device.env()->graph = graph.get();
  AxisRecord& axis = axisRecord(graph->look, AxisId::ord);
  axis.nLabelLayout = LabelLayout::everyLabel;
  const Labels labels = read(BuildOrdGeneral(device.env(), &axis, acc(), 30000, 0, 0));
  ASSERT_EQ(labels.count, 301);
  EXPECT_EQ(labels.texts[299], "");
  EXPECT_EQ(labels.positions[299], 29950);
  // A host that asks for them gets them.
  EXPECT_EQ(exact(0, 30000, 0, 0, 1).texts[299], "g299");
}

// Names of shown stock panes follow the group names, and pane 1, not shown, leaves no gap. Four
// contour levels are spread evenly between levels[0] and levels[4], giving 0, 1, 2 and 3. A single
// level takes its value from levels[1], and no levels give a null list.
TEST_F(CategoryLabels, StockAndContourAndStackLabels) {
  makeGraph(2);
  graph->look.stock.panes[0].shown = 1;
  std::strcpy(graph->look.stock.panes[0].name, "Volume");
  graph->look.stock.panes[2].shown = 1;
  std::strcpy(graph->look.stock.panes[2].name, "Trend");
  EXPECT_EQ(read(BuildStockLabels(graph.get(), acc(), 0, 0, 0)).texts,
            (Texts{"g0", "g1", "Volume", "Trend"}));

  graph->look.contour.nContourLevels = 4;
  graph->look.contour.levels[0] = 0;
  graph->look.contour.levels[4] = 3;
  // The expected texts go through the Y1 axis's own format and the graph's locale, so the test
  // does not fix how a number is written.
  const auto formatted = [&](double value) {
    AxisDataRecord& y1 = *axisData(graph->dataLook, AxisId::y1);
    char text[256];
    StdFormat(value, &y1.fmtDataText, y1.nDataTextFormat, text, GetGraphLCID(graph.get()));
    return std::string(text);
  };
  EXPECT_EQ(read(BuildContourLabels(graph.get(), nullptr, 0, 0)).texts,
            (Texts{formatted(0), formatted(1), formatted(2), formatted(3)}));
  graph->look.contour.nContourLevels = 1;
  graph->look.contour.levels[1] = 7;
  EXPECT_EQ(read(BuildContourLabels(graph.get(), nullptr, 0, 0)).texts, (Texts{formatted(7)}));
  graph->look.contour.nContourLevels = 0;
  EXPECT_EQ(BuildContourLabels(graph.get(), nullptr, 0, 0), nullptr);

  graph->storage.info.nPages = 0;
  EXPECT_EQ(BuildOrdScaleLabelsExactFromStacks(graph.get(), acc(), 0, 0), nullptr);
}

TEST_F(CategoryLabels, SeriesLabelsOfABoxPlotAreMeasured) {
  makeGraph(2);
  device.env()->exactTextMeasuring = 0;
  FontInst font{};
  font.size = 300;
  MarginRecord margins{};
  // Both sizes start far above the result, so the checks fail if they are left as they were.
  uint16_t width = 5000;
  int16_t height = 5000;
  EXPECT_EQ(SizeOrdScaleLabels(device.env(), graph.get(), acc(), &font, &margins, &width, &height, 0), 0);
  // "s0" and "s1" estimated: two bytes of a third of the font size each, one font size high.
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 300);
}

}  // namespace
}  // namespace kx
