// Numbers in an SVG document read as printf's "%.*f" gives them, whichever way they are formatted inside.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "draw/vector/svg/svg_context.h"

namespace kx::test {
namespace {

std::string expected(double value, int decimals) {
  char text[512];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  return {text, end};
}

std::string written(double value, int decimals) {
  SvgLine line;
  line.fixed(value, decimals);
  return std::string(std::string_view(line));
}

TEST(SvgNumbers, FixedDecimalsMatchTheCorrectlyRoundedText) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Ties that are exact halves round to even; values just off a tie round by the exact product, which the
  // product in doubles alone gets wrong for 93.85965 and 901.42755.
  const struct {
    double value;
    int decimals;
    const char* text;
  } kCases[] = {
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {-0.5, 0, "-0"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {0.00015, 4, "0.0001"},
      {1.00005, 4, "1.0001"},
      {-0.0, 4, "-0.0000"},
      {-1e-9, 4, "-0.0000"},
      {1e-300, 4, "0.0000"},
      {799.99995, 4, "800.0000"},
      {93.85965, 4, "93.8597"},
      {901.42755, 4, "901.4275"},
      {123.456789, 9, "123.456789000"},
      {0.1, 10, "0.1000000000"},
      {1e20, 4, "100000000000000000000.0000"},
      {-kInfinity, 4, "-inf"},
      {450359962737.0496, 4, "450359962737.0496"},
      {450359962737.04962, 4, "450359962737.0496"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(written(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    EXPECT_EQ(written(c.value, c.decimals), expected(c.value, c.decimals)) << c.value;
  }
  EXPECT_EQ(written(std::nan(""), 4), expected(std::nan(""), 4));
}

TEST(SvgNumbers, FixedDecimalsMatchOverEveryMagnitude) {
  std::mt19937_64 random(21);
  std::uniform_real_distribution<double> exponent(-12, 13), mantissa(-1, 1);
  std::uniform_int_distribution<uint64_t> bits;
  for (int i = 0; i < 200000; ++i) {
    // Values from the whole range of doubles, and values of a few decimals whose next digit is a 5.
    const double any = std::bit_cast<double>(bits(random));
    const double scaled = mantissa(random) * std::pow(10.0, exponent(random));
    const double nearTie = std::round(scaled * 1e4) / 1e4 + 0.00005;
    const int decimals = i % 10;
    for (const double value : {any, scaled, nearTie})
      ASSERT_EQ(written(value, decimals), expected(value, decimals)) << value << " to " << decimals;
  }
}

TEST(SvgNumbers, PaddedRightAlignsInTheWidth) {
  SvgLine line;
  line.padded(3.14159, 7, 2) << '|';
  line.padded(-1234.5, 3, 1) << '|';
  line.padded(1e300, 4, 0);
  EXPECT_EQ(std::string_view(line).substr(0, 17), "   3.14|-1234.5|1");
  EXPECT_EQ(std::string_view(line).size(), 16 + 301);
}

}  // namespace
}  // namespace kx::test
