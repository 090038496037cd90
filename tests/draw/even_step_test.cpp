// The step at which a value scale's labels give way, where some of them are barred by what was shown before
// the scale's own.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace kx
