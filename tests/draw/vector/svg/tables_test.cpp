// The dash, fill-pattern and gradient-direction tables that every device shares.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "draw/generic/gradient_direction.h"
#include "draw/generic/line_patterns.h"
#include "kxsdk/results.h"

namespace kx {
namespace {

// A style outside the table still fills the pattern besides returning the error: one length of 1
// with a period of 1, so a caller that ignores the result draws an unbroken line.
TEST(LinePatterns, DashStylesOutsideTheTableAreSolid) {
  DashPattern pattern;
  for (const int16_t style : {16, -1}) {
    EXPECT_EQ(GetLineDashPattern(pattern, style), E00_RANGE_ERROR);
    EXPECT_EQ(std::vector(pattern.lengths.begin(), pattern.lengths.end()), std::vector<int8_t>{1});
    EXPECT_EQ(pattern.period, 1);
  }
  // The same pattern object is reused, so a valid style must replace both the single length and
  // the period left by the failed calls.
  EXPECT_EQ(GetLineDashPattern(pattern, 9), E00_OK);
  EXPECT_EQ(std::vector(pattern.lengths.begin(), pattern.lengths.end()),
            (std::vector<int8_t>{3, 8, 3, 8, 3, 17}));
  EXPECT_EQ(pattern.period, 42);
  // Every period is the sum of its lengths.
  for (int16_t style = 0; style < kDashStyleCount; ++style) {
    ASSERT_EQ(GetLineDashPattern(pattern, style), E00_OK);
    int sum = 0;
    for (const int8_t length : pattern.lengths) sum += length;
    EXPECT_EQ(sum, pattern.period) << style;
  }
}

TEST(LinePatterns, FillPatternsRunColumnByColumn) {
  std::array<uint8_t, 64> cells{};
  // 0 and 61 lie just outside the accepted numbers, 1 to 60. Both report the error and still leave
  // pattern 1 in the cells.
  for (const int16_t outside : {0, 61}) {
    EXPECT_EQ(GetFillPattern(cells, outside), E00_RANGE_ERROR);
    // Pattern 1: the top row only, which is the first cell of each column.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(cells[i], i % 8 == 0 ? 1 : 0) << i;
  }
  EXPECT_EQ(GetFillPattern(cells, 60), E00_OK);  // rows 44 EE 44 00 00 11 BB 11
  // Column 0 takes the highest bit of each row byte, top to bottom: of the eight, only EE and BB
  // have it set, giving 1 in rows 1 and 6. Column 1 takes the next bit, set in 44, EE and 44.
  EXPECT_EQ(std::vector(cells.begin(), cells.begin() + 8), (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(std::vector(cells.begin() + 8, cells.begin() + 16),
            (std::vector<uint8_t>{1, 1, 1, 0, 0, 0, 0, 0}));
  // Pattern 3 is the falling diagonal: column x is set in row x.
  ASSERT_EQ(GetFillPattern(cells, 3), E00_OK);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) EXPECT_EQ(cells[8 * x + y], x == y ? 1 : 0);
  }
}

TEST(HatchMotifs, EachMotifItsPathAndHorizontalLinesForTheRest) {
  struct Case {
    int16_t motif;
    std::string_view path;
  };
  // Motif 6 and every number without a motif of its own, zero and negatives included, share this
  // path.
  constexpr std::string_view kHorizontal = "<path d='M 0 1 H 8 M 0 5 H 8'/>";
  for (const Case& c :
       {Case{1, "<path d='M 0 4 L 4 8 M 4 0 L 8 4 '/>"},
        Case{2, "<path d='M 0 1 H 8 M 0 5 H 8 M 1 0 V 8 M 5 0 V 8'/>"},
        Case{3, "<path d='M 0 0 L 8 8 M 0 8 L 8 0'/>"}, Case{4, "<path d='M 0 4 L 4 0 M 4 8 L 8 4 '/>"},
        Case{5, "<path d='M 1 0 V 8 M 5 0 V 8'/>"}, Case{6, kHorizontal}, Case{7, kHorizontal},
        Case{60, kHorizontal}, Case{0, kHorizontal}, Case{-2, kHorizontal}}) {
    // The text is compared exactly, including the space before the closing quote in motifs 1 and
    // 4.
    EXPECT_EQ(GetHatchMotif(c.motif), c.path) << c.motif;
  }
}

TEST(GradientDirections, CodesAndAnglesUndoEachOther) {
  EXPECT_EQ(GetGradientAngle(1), 315);
  EXPECT_EQ(GetGradientAngle(4), 0);
  // 90 is both the angle of code 7 and the fallback, so an unknown code comes back from a round
  // trip as 7.
  for (const int unknown : {7, 0, 9}) EXPECT_EQ(GetGradientAngle(unknown), 90);
  for (int code = 1; code <= 8; ++code) EXPECT_EQ(GetGradientDirectionCode(GetGradientAngle(code)), code);
  EXPECT_EQ(GetGradientDirectionCode(0), 4);
  // An angle that matches no code gives 7 rather than the nearest direction: 10 is close to 0, yet
  // does not give 4.
  EXPECT_EQ(GetGradientDirectionCode(10), 7);
  // Whole turns are removed first: -500 becomes 220, which has no code, while -450 becomes 270,
  // which is code 2.
  EXPECT_EQ(GetGradientDirectionCode(-500), 7);
  EXPECT_EQ(GetGradientDirectionCode(-450), 2);
}

}  // namespace
}  // namespace kx
