#include "axes/numeric_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/graph.h"
#include "kxsdk/utf8.h"
#include "runtime/memory.h"
#include "support/leak_check.h"

namespace kx {
namespace {

// A scaled axis as InitNumAxis leaves it: from `lo` to `hi` by `step`.
AxisRecord scaledAxis(double lo, double hi, double step, bool descending = false) {
  AxisRecord axis;
  axis.fScaleMin = lo;
  axis.fScaleMax = hi;
  axis.fMajorStep = step;
  // The cast truncates, so half a step is added first: 0.6 / 0.1 comes out just under 6 in doubles
  // and would otherwise lose a tick. The count leaves out both ends, so 0 to 100 by 20 gives 5 - 1
  // = 4.
  axis.nMajor = static_cast<int16_t>((hi - lo) / step + 0.5) - 1;
  axis.bDescending = descending ? 1 : 0;
  axis.fFrom = descending ? hi : lo;
  axis.fTo = descending ? lo : hi;
  axis.idLabels = 296;
  return axis;
}

// A copy of a label list that stays valid after the list itself is destroyed.
struct Labels {
  std::vector<std::string> texts;
  std::vector<int16_t> positions;
  std::vector<int16_t> ticks;
  int16_t count = 0;
};

// Takes over the list and destroys it, so the caller must not touch it afterwards. `ticks` is the
// number of ticks including both ends, and must not exceed the entries in tickPositions. A null
// list gives an empty result with count 0.
Labels read(ScaleLabels* list, int ticks) {
  Labels out;
  if (!list) return out;
  out.count = list->count;
  // The list's count is one more than its labels: six labels come with a count of 7. The loop
  // therefore stops one short of it.
  for (int i = 0; i + 1 < list->count; ++i) {
    // Constructing a std::string from a null pointer is undefined, so a missing text becomes a
    // visible word that fails the comparison.
    out.texts.emplace_back(list->texts[i] ? list->texts[i] : "(null)");
    out.positions.push_back(list->positions[i]);
  }
  if (list->tickPositions) out.ticks.assign(list->tickPositions, list->tickPositions + ticks);
  DestroyScaleLabels(list);
  return out;
}

class NumericLabels : public ::testing::Test {
 protected:
  // The axis comes by value, so the builder's changes to it stay out of the caller's record; they
  // are kept in `last` for tests that check them. The tick count is the interior ticks plus the
  // two ends.
  Labels build(AxisRecord axis, double length = 1000, bool odd = false, uint16_t log = 0, uint16_t code = 1,
               const AdvFormatStruct* format = nullptr) {
    ScaleLabels* list = odd ? BuildOddNumScaleLabels(graph.get(), nullptr, &axis, length, log, code, format)
                            : BuildNumScaleLabels(graph.get(), nullptr, &axis, length, log, code, format);
    EXPECT_NE(list, nullptr);
    last = axis;
    return read(list, axis.nMajor + 2);
  }

  // Declared first, so it is constructed before the graph and destroyed after it. Moving it below
  // the graph would leave part of the graph's lifetime outside it.
  LeakCheck leaks;
  GraphHandle graph{AllocGraphPtr()};
  AxisRecord last;
};

using Texts = std::vector<std::string>;
using Positions = std::vector<int16_t>;

// Six ticks over a length of 1000 lie 1000 / 5 = 200 apart. With nothing skipped, label and tick
// positions are the same.
TEST_F(NumericLabels, RegularStepsLabelEveryTickAtItsShareOfTheLength) {
  const Labels labels = build(scaledAxis(0, 100, 20));
  EXPECT_EQ(labels.count, 7);
  EXPECT_EQ(labels.texts, (Texts{"0", "20", "40", "60", "80", "100"}));
  EXPECT_EQ(labels.positions, (Positions{0, 200, 400, 600, 800, 1000}));
  EXPECT_EQ(labels.ticks, (Positions{0, 200, 400, 600, 800, 1000}));
}

// A skip of 1 leaves out one tick between labels, so 0 to 100 by 20 shows 0, 40 and 80. Drops
// count ticks from each end, the end tick included: 2 at the start and 1 at the end leave 40, 60
// and 80.
TEST_F(NumericLabels, SkipDropsAndEndModesChooseTheLabelledTicks) {
  struct Case {
    const char* name;
    double lo, hi, step;
    bool descending;
    int16_t skip, startDrop, endDrop;
    EndLabels ends;
    Texts texts;
  };
  const Case cases[] = {
      {"skip 1", 0, 100, 20, false, 1, 0, 0, EndLabels::byStep, {"0", "40", "80"}},
      {"skip 1, maximum only", 0, 100, 20, false, 1, 0, 0, EndLabels::maximumOnly, {"40", "80", "100"}},
      {"skip 1 counts from a maximum of 0",
       -100,
       0,
       20,
       false,
       1,
       0,
       0,
       EndLabels::byStep,
       {"-80", "-40", "0"}},
      {"start and end drops", 0, 100, 20, false, 0, 2, 1, EndLabels::byStep, {"40", "60", "80"}},
      {"neither end", 0, 100, 20, false, 0, 0, 0, EndLabels::neither, {"20", "40", "60", "80"}},
      // The mode names the minimum, which a descending axis has at its far end.
      {"minimum only, descending",
       0,
       100,
       20,
       true,
       0,
       0,
       0,
       EndLabels::minimumOnly,
       {"0", "20", "40", "60", "80"}},
      {"negative skip and drops count as 0",
       0,
       100,
       50,
       false,
       -3,
       -1,
       -2,
       EndLabels::byStep,
       {"0", "50", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AxisRecord axis = scaledAxis(c.lo, c.hi, c.step, c.descending);
    axis.nLabelStep = c.skip;
    axis.nSkipFirst = c.startDrop;
    axis.skipLast = c.endDrop;
    axis.nEndLabels = c.ends;
    Labels labels = build(axis);
    // Sorted by value, whichever end the list starts from.
    std::vector<std::pair<double, std::string>> byValue;
    for (const auto& text : labels.texts) byValue.emplace_back(std::stod(text), text);
    std::sort(byValue.begin(), byValue.end());
    Texts sorted;
    for (const auto& [value, text] : byValue) sorted.push_back(text);
    EXPECT_EQ(sorted, c.texts);
    // `last` is the axis after the build: negative settings must have been raised to 0 in the
    // record itself, not just ignored.
    EXPECT_GE(last.nLabelStep, 0);
    EXPECT_GE(last.nSkipFirst, 0);
    EXPECT_GE(last.skipLast, 0);
  }
}

// Drops of 3 and 3 exceed the five ticks of this axis. Both are set back to 0 in the record and
// the list covers all five ticks.
TEST_F(NumericLabels, DropsThatCoverTheWholeAxisAreReset) {
  AxisRecord axis = scaledAxis(0, 100, 25);  // Three interior ticks.
  axis.nSkipFirst = 3;
  axis.skipLast = 3;
  int16_t count = 0;
  uint16_t* flags = NumAxisLabelList(&axis, &count);
  ASSERT_NE(flags, nullptr);
  EXPECT_EQ(axis.nSkipFirst, 0);
  EXPECT_EQ(axis.skipLast, 0);
  EXPECT_EQ(count, 5);
  // The flag list belongs to the caller and is released with freeBlock.
  freeBlock(flags);

  // More ticks than a list's count word holds give no list rather than a short one.
  AxisRecord crowded = scaledAxis(0, 32767, 1);
  // 32767 steps make 32766 interior ticks, which still fit nMajor, but the two ends bring the
  // total to 32768, one above the largest int16_t.
  EXPECT_EQ(BuildNumScaleLabels(graph.get(), nullptr, &crowded, 1000, 0, 1, nullptr), nullptr);
  EXPECT_EQ(BuildOddNumScaleLabels(graph.get(), nullptr, &crowded, 1000, 0, 1, nullptr), nullptr);
}

TEST_F(NumericLabels, RoundingResidueNearZeroReadsZeroOnEveryKindOfAxis) {
  // -0.3 + 3 * 0.1 is 5.55e-17 in doubles; the middle label must still read 0.
  for (bool descending : {false, true}) {
    for (bool odd : {false, true}) {
      SCOPED_TRACE(std::string(descending ? "descending" : "ascending") + (odd ? ", odd steps" : ""));
      AxisRecord axis = scaledAxis(-0.3, 0.3, 0.1, descending);
      axis.bOddSteps = odd ? 1 : 0;
      const Labels labels = build(axis, 600, odd);
      ASSERT_EQ(labels.texts.size(), 7u);
      EXPECT_EQ(labels.texts[3], "0");
      EXPECT_EQ(labels.texts[0], descending ? "0.3" : "-0.3");
      EXPECT_NEAR(labels.positions[3], 300, 1);
    }
  }
}

// The scale holds exponents, so 0 to 3 by 1 reads 1 to 1000, and the decades are equally far
// apart: 900 / 3 = 300.
TEST_F(NumericLabels, LogarithmicAxisShowsPowersOfTen) {
  const Labels labels = build(scaledAxis(0, 3, 1), 900, false, 1);
  EXPECT_EQ(labels.texts, (Texts{"1", "10", "100", "1000"}));
  EXPECT_EQ(labels.positions, (Positions{0, 300, 600, 900}));
}

TEST_F(NumericLabels, OddStepsStartAtTheFirstTickOffset) {
  AxisRecord axis = scaledAxis(3, 17, 5);
  // scaledAxis would count (17 - 3) / 5 = 2.8, rounded to 3, less 1, which is 2 interior ticks.
  // Uneven end steps need the count set by hand.
  axis.nMajor = 3;  // Ticks at 5, 10 and 15 between the ends 3 and 17.
  axis.bOddSteps = 1;
  axis.fFirstStep = 2;
  axis.lastStep = 2;
  const Labels labels = build(axis, 1400, true);
  // The far end follows the interior labels, as on a regular axis.
  EXPECT_EQ(labels.texts, (Texts{"3", "5", "10", "15", "17"}));
  // The length of 1400 covers 14 units, 100 for each: the first step of 2 ends at 200, steps of 5
  // add 500, and the last step of 2 reaches 1400.
  EXPECT_EQ(labels.positions, (Positions{0, 200, 700, 1200, 1400}));
  EXPECT_EQ(labels.ticks, (Positions{0, 200, 700, 1200, 1400}));
}

struct HostCall {
  double value;
  uint16_t number;
};
// The format callback is a plain function and can't capture a test's locals, so its calls are
// collected here. A test that reads them must clear the list first, or it also sees calls from
// earlier tests.
std::vector<HostCall> hostCalls;

int16_t recordingFormat(double value, char* text, uint16_t size, uint16_t, uint16_t, int16_t number, int16_t,
                        uint32_t, void*, int32_t* tag, void*) {
  hostCalls.push_back({value, static_cast<uint16_t>(number)});
  if (tag) *tag = 7;
  std::snprintf(text, size, "v%g", value);
  return 1;
}

TEST_F(NumericLabels, HostCallbackNumbersDescendingLabelsFromTheFarEnd) {
  hostCalls.clear();
  graph->storage.info.formatValue = recordingFormat;
  AxisRecord axis = scaledAxis(0, 40, 20, true);
  // Called directly, since `build` returns no tags. Format code 60 is the one these tests use to
  // reach the host callback.
  ScaleLabels* list = BuildNumScaleLabels(graph.get(), nullptr, &axis, 400, 0, 60, nullptr);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, 4);
  EXPECT_STREQ(list->texts[0], "v40");
  EXPECT_STREQ(list->texts[2], "v0");
  EXPECT_EQ(list->tags[1], 7);  // The callback's tag is kept with its label.
  DestroyScaleLabels(list);
  ASSERT_EQ(hostCalls.size(), 3u);
  for (const HostCall& call : hostCalls) {
    // 40 sits at the start of the descending axis and is the last label counted from the minimum.
    EXPECT_EQ(call.number, call.value == 40 ? 2 : call.value == 20 ? 1 : 0) << call.value;
  }
}

int16_t longFormat(double, char* text, uint16_t size, uint16_t, uint16_t, int16_t, int16_t, uint32_t, void*,
                   int32_t*, void*) {
  // With a size of 256, the loop stops at 255 bytes and leaves room for the terminating zero.
  std::string euros;
  while (euros.size() + 3 < size) euros += "\xE2\x82\xAC";  // 85 euro signs, 255 bytes.
  std::snprintf(text, size, "%s", euros.c_str());
  return 1;
}

// Powers of ten below the residue bound are values, not residue: the host is asked about each of them.
TEST_F(NumericLabels, SmallPowersOfTenAreNotTakenForZero) {
  graph->storage.info.formatValue = recordingFormat;
  for (bool odd : {false, true}) {
    SCOPED_TRACE(odd ? "odd steps" : "regular steps");
    hostCalls.clear();
    AxisRecord axis = scaledAxis(-15, -12, 1);
    axis.bOddSteps = odd ? 1 : 0;
    build(axis, 900, odd, 1, 60);
    std::vector<double> asked;
    for (const HostCall& call : hostCalls) asked.push_back(call.value);
    // Only the set of values matters here, not the order of the calls. Sorted, entry k should be
    // ten to the power k - 15.
    std::sort(asked.begin(), asked.end());
    ASSERT_EQ(asked.size(), 4u);
    // Compared as a ratio, because an absolute tolerance of 1e-9 would accept 0 in place of 1e-15.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(asked[k] / std::pow(10.0, k - 15), 1, 1e-9) << k;
  }
}

TEST_F(NumericLabels, NegativeValuesCarryTheMarkWhenTheFormatColoursThem) {
  AdvFormatStruct format{};
  format.category = 0;
  std::strcpy(format.negativeInRed, "red");
  const Labels marked = build(scaledAxis(-20, 20, 20), 400, false, 0, 1, &format);
  EXPECT_EQ(marked.texts, (Texts{"|-20", "0", "20"}));
  // Odd scales carry no mark.
  AxisRecord odd = scaledAxis(-20, 20, 20);
  odd.bOddSteps = 1;
  EXPECT_EQ(build(odd, 400, true, 0, 1, &format).texts, (Texts{"-20", "0", "20"}));

  // A text that fills its slot loses whole characters to the mark, never part of one.
  graph->storage.info.formatValue = longFormat;
  const Labels cut = build(scaledAxis(-20, 20, 20), 400, false, 0, 60, &format);
  ASSERT_EQ(cut.texts.size(), 3u);
  const std::string& first = cut.texts[0];
  // The mark needs one byte in a slot already filled by 255 bytes of text. One whole three-byte
  // character gives way, leaving 1 + 84 * 3 = 253 bytes.
  EXPECT_EQ(first.size(), 1 + 84 * 3u);
  EXPECT_EQ(first[0], '|');
  for (const char* at = first.c_str() + 1; *at; at = NextUtf8Char(at))
    EXPECT_EQ(std::strncmp(at, "\xE2\x82\xAC", 3), 0);
}

TEST_F(NumericLabels, PlainFormatFollowsTheSizeOfTheScale) {
  // The codes chosen for a span of 20,000 and for a percent layout, formatted as StdFormat words them.
  const auto expected = [](double value, uint16_t code) {
    char text[256];
    StdFormat(value, nullptr, code, text, GetGraphLCID(nullptr));
    return std::string(text);
  };
  const Labels wide = build(scaledAxis(0, 20000, 10000), 200);
  EXPECT_EQ(wide.texts[1], expected(10000, 23));
  graph->look.type.nRiserLayout = KX_LAYOUT_PERCENT;
  const Labels percent = build(scaledAxis(0, 100, 50), 200);
  EXPECT_EQ(percent.texts[1], expected(50, 11));
}

// The layout gives a format the decimals of the step; a plain one still follows the scale, keeping them (two
// fewer for shares).
TEST_F(NumericLabels, PlainFormatWithTheStepsDecimalsFollowsTheScale) {
  struct Case {
    uint16_t layout;
    double to, step;
    uint16_t code;
    std::string second;  // The label of the first interior tick.
  };
  // The decimals sit above the low eight bits that hold the code: 3 decimals with code 1 give
  // 0x301 plus the flag.
  const auto withDecimals = [](int decimals, int code) {
    return static_cast<uint16_t>(KX_FORMAT_CODE_HAS_DECIMALS | decimals << 8 | code);
  };
  char thousands[256];
  StdFormat(5000, nullptr, 23, thousands, GetGraphLCID(nullptr));
  // A step of 0.025 has three decimals; as a share it keeps 3 - 2 = 1 and reads 2.5%. A step of
  // 0.1 has one, fewer than the two taken off, so none remain and it reads 10%.
  const Case cases[] = {
      {KX_LAYOUT_PERCENT, 1, 0.1, withDecimals(1, 1), "10%"},
      {KX_LAYOUT_PERCENT, 0.1, 0.025, withDecimals(3, 1), "2.5%"},
      {KX_LAYOUT_PERCENT, 1, 0.1, withDecimals(1, 2), "0.1"},  // Not plain: as given.
      {KX_LAYOUT_ABSOLUTE, 20000, 5000, withDecimals(0, 1), thousands},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    graph->look.type.nRiserLayout = c.layout;
    const Labels labels = build(scaledAxis(0, c.to, c.step), 200, false, 0, c.code);
    ASSERT_GE(labels.texts.size(), 2u);
    EXPECT_EQ(labels.texts[1], c.second);
  }
}

TEST(ObjectAddressing, SeriesAndGroupObjects) {
  struct Case {
    int16_t id;
    int16_t answer;
    uint16_t bySeries, byGroup;
  };
  for (const Case& c : {Case{8, 0, 1, 0}, Case{1313, 0, 1, 0}, Case{265, 0, 1, 0}, Case{272, 0, 0, 1},
                        Case{357, 0, 0, 1}, Case{268, -1, 9, 9}, Case{0, -1, 9, 9}}) {
    // 9 is an answer SGCheck never gives in these cases, so it shows that a refused id (-1) leaves
    // both outputs untouched.
    uint16_t bySeries = 9, byGroup = 9;
    EXPECT_EQ(SGCheck(c.id, &bySeries, &byGroup), c.answer) << c.id;
    EXPECT_EQ(bySeries, c.bySeries) << c.id;
    EXPECT_EQ(byGroup, c.byGroup) << c.id;
  }
}

}  // namespace
}  // namespace kx
