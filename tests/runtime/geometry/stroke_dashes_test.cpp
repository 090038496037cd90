#include "runtime/geometry/stroke_dashes.h"

#include <gmock/gmock.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kx::test {
namespace {

using Spans = std::vector<std::pair<double, double>>;

StrokeDashes dashesOf(std::initializer_list<double> lengths, double offset = 0) {
  StrokeDashes dashes;
  for (const double length : lengths) dashes.lengths[dashes.count++] = length;
  dashes.offset = offset;
  return dashes;
}

// The dashes that meet a stretch of the path: whole, though they reach beyond it, from the period in which
// it starts; an odd list taken twice over, so that its dashes and gaps change places the second time.
TEST(StrokeDashes, TellTheDashesThatMeetAStretchOfThePath) {
  const struct {
    const char* name;
    StrokeDashes dashes;
    double from, to;
    Spans expected;
  } cases[] = {
      {"a dash and a gap", dashesOf({3, 2}), 4, 11, {{5, 8}, {10, 13}}},
      {"touching a dash's end", dashesOf({3, 2}), 3, 4, {{0, 3}}},
      {"an odd list", dashesOf({2, 1, 3}), 0, 12, {{0, 2}, {3, 6}, {8, 9}, {12, 14}}},
      {"an offset into the list", dashesOf({3, 2}, 1), 0, 5, {{-1, 2}, {4, 7}}},
      {"a long way on", dashesOf({18, 6}), 2400, 2410, {{2400, 2418}}},
      {"no stretch", dashesOf({3, 2}), 5, 4, {}},
  };
  for (const auto& c : cases) {
    Spans found;
    c.dashes.forEachDashMeeting(c.from, c.to,
                                [&](double start, double end) { found.emplace_back(start, end); });
    EXPECT_EQ(found, c.expected) << c.name;
  }
}

TEST(StrokeDashes, ASolidStrokeIsOneDashWithoutEnd) {
  for (const StrokeDashes& dashes : {StrokeDashes{}, dashesOf({0, 0})}) {
    Spans found;
    dashes.forEachDashMeeting(1, 2, [&](double start, double end) { found.emplace_back(start, end); });
    EXPECT_EQ(found, (Spans{{-HUGE_VAL, HUGE_VAL}}));
  }
}

}  // namespace
}  // namespace kx::test
