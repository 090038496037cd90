/*
 * Pins how the small runtime helpers for numbers, text and owned blocks behave at their limits,
 * each test standing alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

TEST(Narrowing, IsDefinedForEveryDouble) {
  const std::pair<double, int16_t> cases[] = {{1.9, 1},         {-1.9, -1},         {32767.5, 32767},
                                              {-32768, -32768}, {1e300, 32767},     {INFINITY, 32767},
                                              {NAN, 0},         {-INFINITY, -32768}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(truncate16(value), expected) << value;
  EXPECT_EQ(saturate<uint8_t>(-0.5), 0);
  EXPECT_EQ(saturate<uint16_t>(-7), 0);
  EXPECT_EQ(saturate<int64_t>(1e19), INT64_MAX);
  // Halves round away from zero.
  EXPECT_EQ(roundTo<int32_t>(-2.5), -3);
  // Wraps modulo 65536: 40000 - 65536 = -25536.
  EXPECT_EQ(wrap16(40000), -25536);
}

TEST(CopyText, NeverCutsInsideACharacter) {
  // The euro sign takes three bytes, so sizes 2 to 4 hold only "a" and size 5 is the first with
  // room for "a€" and its terminator.
  const char* expected[] = {"", "a", "a", "a", "a€", "a€b", "a€b"};
  for (size_t size = 1; size <= std::size(expected); ++size) {
    std::vector<char> buffer(size, 'x');
    copyText(buffer, "a€b");
    EXPECT_STREQ(buffer.data(), expected[size - 1]);
  }
}

TEST(NumberText, HoldsTheLongestNumberAndReadsBack) {
  const NumberText longest(-1.7e308, std::chars_format::fixed, 1000);
  // Sign, 309 digits, point and 100 decimals: the requested precision of 1000 is cut to 100.
  EXPECT_EQ(longest.view().size(), 1 + 309 + 1 + 100U);
  EXPECT_EQ(parseDouble(longest), -1.7e308);
  EXPECT_EQ(parseInteger(" +12 apples"), 12);
  EXPECT_EQ(parseDouble("apples"), std::nullopt);
}

TEST(Owned, GivesItsBlockBackWhenTheConstructorThrows) {
  struct Greedy {
    // Throws std::bad_alloc from inside the constructor, when the object's own block already
    // exists.
    Greedy() { allocateBlock(SIZE_MAX); }
  };
  const uint32_t before = liveBlockCount();
  EXPECT_THROW(makeOwned<Greedy>(), std::bad_alloc);
  EXPECT_EQ(liveBlockCount(), before);
}

}  // namespace
}  // namespace kx
