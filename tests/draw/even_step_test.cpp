// The step at which a value scale's labels give way, where some of them are barred by what was shown before
// the scale's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/label_placement.h"

namespace kx {
namespace {

// Labels of one line, 100 units long and 110 apart, each keeping a gap of 50: two neighbours crowd one
// another, every second stands clear. Where `crowded` is false they stand 1000 apart, all clear.
ScaleBand bandAt(int i, bool crowded) {
  ScaleBand b;
  const int pitch = crowded ? 110 : 1000;
  b.band = {static_cast<int16_t>(i * pitch), 100, static_cast<int16_t>(i * pitch + 100), 0};
  b.gap = 50;
  b.judged = true;
  return b;
}

TEST(EvenStep, BarredLabelsTakeNoStepAndLeaveNoScaleEmpty) {
  struct Case {
    const char* what;
    std::string labels;  // one letter a label from the first: 'o' shown where it may be, 'x' barred
    bool crowded;
    int step;
    bool farEnd;
  };
  const Case cases[] = {
      {"none barred, neighbours crowd: every second, to the far end", "ooooooo", true, 2, true},
      // "0 20 40 60" with "20" under a marker reads "0 60", not "0 40 60" nor "0 40".
      {"a barred second label", "oxoo", false, 3, true},
      {"a barred centre leaves the others their steps", "xoooo", false, 1, true},
      {"barred labels at the far end end the scale sooner", "ooox", false, 1, false},
      {"barred labels before the first shown start it farther on", "xxxooo", false, 1, true},
      // Every second label lands on a barred one only; the least step that shows any is taken, and then the
      // coarser one that lands on the far end.
      {"a step that shows nothing is not taken", "xoxoxo", true, 5, true},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.labels.size());
    const auto bandOf = [&](int i) {
      return c.labels[size_t(i)] == 'x' ? ScaleBand::barredOne() : bandAt(i, c.crowded);
    };
    const EvenStep even = evenStep(n, c.labels.back() == 'o', bandOf);
    EXPECT_EQ(even.step, c.step) << c.what;
    EXPECT_EQ(even.farEnd, c.farEnd) << c.what;
  }
}

// Labels of one line, each 100 units long and keeping a gap of 50, starting at the lefts given.
TEST(EvenStep, TheFarEndIsKeptWhereItCostsNoMoreThanALabel) {
  struct Case {
    const char* what;
    std::vector<int> lefts;
    int step;
    bool farEnd;
  };
  const auto pitched = [](int n, int pitch) {
    std::vector<int> lefts;
    for (int i = 0; i < n; ++i) lefts.push_back(i * pitch);
    return lefts;
  };
  std::vector<int> crowdedEnd = pitched(4, 1000);
  crowdedEnd.back() = 2110;
  std::vector<int> crowdedEndOfFive = pitched(5, 1000);
  crowdedEndOfFive.back() = 3110;
  const Case cases[] = {
      // 10 to 18 by 0.5 with room for every third label: "10 12 14 16 18", one label fewer than
      // "10 11.5 13 14.5 16 17.5", lands on the far end.
      {"a coarser step one label short lands on the far end", pitched(17, 60), 4, true},
      // 0 to 60 by 20 with room for every second label: "0 60", as many as "0 40".
      {"a coarser step as full lands on the far end", pitched(4, 110), 3, true},
      // 0 to 1200 by 400, "1200" a space short of "800": "0 400 800", not "0 1200".
      {"a far end that crowds the label before it alone is left out", crowdedEnd, 1, false},
      {"unless a coarser step lands on it one label short", crowdedEndOfFive, 2, true},
  };
  for (const Case& c : cases) {
    const auto bandOf = [&](int i) {
      ScaleBand b;
      const int left = c.lefts[size_t(i)];
      b.band = {static_cast<int16_t>(left), 100, static_cast<int16_t>(left + 100), 0};
      b.gap = 50;
      b.judged = true;
      return b;
    };
    const EvenStep even = evenStep(int(c.lefts.size()), true, bandOf);
    EXPECT_EQ(even.step, c.step) << c.what;
    EXPECT_EQ(even.farEnd, c.farEnd) << c.what;
  }
}

}  // namespace
}  // namespace kx
