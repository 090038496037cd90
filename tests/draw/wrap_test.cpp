// Splitting labels into lines with the metrics that a device gives.
#include <gmock/gmock.h>

#include <string>

#include "draw/env.h"
#include "draw/generic/wrap.h"

namespace kx::test {
namespace {

struct Line {
  uint32_t start, length;
  int32_t width, height;
  bool operator==(const Line&) const = default;
};
// The stream operator and the defaulted equality let a failed EXPECT_EQ on two line lists print
// both in full.
std::ostream& operator<<(std::ostream& out, const Line& l) {
  return out << "{" << l.start << ", " << l.length << ", " << l.width << ", " << l.height << "}";
}

// Each character 10 wide and 8 + 2 high, blanks included.
std::vector<Line> wrapped(const std::string& text, int32_t width, uint16_t wrap, uint32_t maxLines = 64,
                          double advance = 10) {
  // The order of calls matters: the text mode is set before PrepareWrapText takes the text, and
  // the lines are copied out before FreeWrapInfo releases the arrays and nulls the text.
  WrapInfo info{};
  EXPECT_EQ(InitWrapInfo(nullptr, &info, maxLines, 1), 0);
  info.textMode = kWrapUtf8Text;
  EXPECT_EQ(PrepareWrapText(nullptr, info, text.c_str()), 0);
  // One entry for each character that can be laid out, so that no text reads past the end.
  std::vector<CharMetrics> metrics(kWrapMaxCharacters, CharMetrics{advance, 0, 0, 8, 2});
  BreakWrapLines(info, metrics.data(), width, wrap);
  std::vector<Line> lines;
  for (uint32_t i = 0; i < info.lineCount; ++i)
    lines.push_back(
        {info.lineStarts[i], info.lineLengths[i], info.lineSizes[i].width, info.lineSizes[i].height});
  FreeWrapInfo(nullptr, &info);
  EXPECT_EQ(info.text, nullptr);
  return lines;
}

TEST(Wrap, LineFeedsAndBlanks) {
  struct Case {
    std::string text;
    std::vector<Line> lines;
  };
  // An empty line keeps its place with size 0, and a line feed at the very end opens no further
  // line. Blanks on either side of a line feed belong to no line: in the fourth text the second
  // line starts at 7, the c. A carriage return is an ordinary character, 10 wide.
  const Case cases[] = {
      {"ab\n\ncd", {{0, 2, 20, 10}, {2, 0, 0, 0}, {4, 2, 20, 10}}},
      {"\nab", {{0, 0, 0, 0}, {1, 2, 20, 10}}},
      {"ab\n", {{0, 2, 20, 10}}},
      {"ab  \n  cd", {{0, 2, 20, 10}, {7, 2, 20, 10}}},
      {"a\rb", {{0, 3, 30, 10}}},
      {"\n\n", {{0, 0, 0, 0}, {1, 0, 0, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapped(c.text, 0, 0), c.lines) << c.text;
}

TEST(Wrap, BreaksAfterBlanksOnlyWhenAsked) {
  // The text is 70 wide against 50, so it breaks at the blank, index 3, which belongs to neither
  // line. Without the wrap flag, or with width 0, it stays whole.
  EXPECT_EQ(wrapped("abc def", 50, 1), (std::vector<Line>{{0, 3, 30, 10}, {4, 3, 30, 10}}));
  EXPECT_EQ(wrapped("abc def", 50, 0), (std::vector<Line>{{0, 7, 70, 10}}));
  EXPECT_EQ(wrapped("abc def", 0, 1), (std::vector<Line>{{0, 7, 70, 10}}));
  // A word wider than the width is never split.
  EXPECT_EQ(wrapped("abcdefgh ij", 50, 1), (std::vector<Line>{{0, 8, 80, 10}, {9, 2, 20, 10}}));
}

TEST(Wrap, LinesBeyondTheRecordAreDroppedAndSizesRoundUp) {
  EXPECT_EQ(wrapped("a\nb", 0, 0, 1), (std::vector<Line>{{0, 1, 10, 10}}));
  // Two characters make 10.000005, which still counts as 10, while 10.2 becomes 11.
  EXPECT_EQ(wrapped("ab", 0, 0, 64, 5.0000025).front().width, 10);
  EXPECT_EQ(wrapped("ab", 0, 0, 64, 5.1).front().width, 11);
}

TEST(Wrap, OnlyTheFirstCharactersOfALongTextAreLaidOut) {
  // Two-byte characters, so that the byte limit is not what stops the walk.
  std::string text;
  for (int i = 0; i < 600; ++i) text += "\xc3\xa9";
  WrapInfo info{};
  ASSERT_EQ(InitWrapInfo(nullptr, &info, 64, 1), 0);
  info.textMode = kWrapUtf8Text;
  ASSERT_EQ(PrepareWrapText(nullptr, info, text.c_str()), 0);
  EXPECT_EQ(info.charCount, kWrapMaxCharacters);
  // The limit counts characters, so the kept copy has two bytes for each.
  EXPECT_EQ(std::string(static_cast<const char*>(info.text)).size(), 2 * kWrapMaxCharacters);
  FreeWrapInfo(nullptr, &info);
  EXPECT_EQ(wrapped(std::string(700, 'x'), 0, 0), (std::vector<Line>{{0, 512, 5120, 10}}));
}

struct SomeDevice : DeviceRecord {};

TEST(Wrap, RefusesOtherDevicesAndBadArguments) {
  const Owned<DrawEnv> env = newDrawEnv(kNoProcs);
  const FontInst font{};
  WrapInfo info{};
  EXPECT_EQ(WrapLabelText(env.get(), "a", &font, 10, 1, 1, &info), E00_NOT_IMPLEMENTED);
  // The kind alone is not enough: the call is refused until the environment has a device record
  // too. Only then do a bad sixth argument and a null text give their own errors.
  env->kind = DeviceKind::cairo;
  EXPECT_EQ(WrapLabelText(env.get(), "a", &font, 10, 1, 1, &info), E00_NOT_IMPLEMENTED);
  env->record = makeOwned<SomeDevice>();
  EXPECT_EQ(WrapLabelText(env.get(), "a", &font, 10, 1, 2, &info), E00_INVALID_PARAMETER);
  EXPECT_EQ(WrapLabelText(env.get(), nullptr, &font, 10, 1, 1, &info), E00_INVALID_NULL_ARG);
  EXPECT_EQ(WrapLabelText(nullptr, "a", &font, 10, 1, 1, &info), E00_INVALID_NULL_ARG);
  EXPECT_EQ(InitWrapInfo(nullptr, nullptr, 4, 1), E00_INVALID_NULL_ARG);
  EXPECT_EQ(ContainsNewLine("a\nb"), 1);
  EXPECT_EQ(ContainsNewLine("ab"), 0);
  EXPECT_EQ(ContainsNewLine(nullptr), 0);
}

}  // namespace
}  // namespace kx::test
