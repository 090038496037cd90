// Splitting labels into lines with the characters that the cairo device measures.
#include <gtest/gtest.h>

#include <string>

#include "draw/generic/wrap.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/instances.h"
#include "kxsdk/vector_device.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

// Wraps short texts with the cairo device's measures and checks the line table in WrapInfo: where
// each line starts, how many characters it has and how large it is. WrapRun owns the device, font
// and table, and its wrap method fills the same table again on each call, so a test must read one
// result before asking for the next. The last test checks which error each unusable argument
// gives.
constexpr int16_t kLabelSize = 1200;  // Virtual units.

struct WrapRun {
  DrawEnv* env = DevBmc_AllocDevice();
  FontInst* font = AllocFontInst();
  WrapInfo info{};

  WrapRun() {
    // The size is set before drawing begins, as beginning makes the surface.
    DevBmc_SetSize(env, 640, 480);
    DevBmc_DrawBegin(env);
    font->size = kLabelSize;
    InitWrapInfo(nullptr, &info, 64, 1);
  }
  ~WrapRun() {
    FreeWrapInfo(nullptr, &info);
    FreeFontInst(font);
    DevBmc_DrawEnd(env);
    DevBmc_FreeDevice(env);
  }

  Result wrap(const std::string& text, int32_t width, uint16_t breakAtBlanks) {
    return WrapLabelText(env, text.c_str(), font, width, breakAtBlanks, kWrapUtf8Text, &info);
  }
};

TEST(CairoWrap, LinesBreakAtLineFeedsAndBlanksWithinTheWidth) {
  // Declared before the run, so it is destroyed after the run has freed its device, font and
  // table.
  const LeakCheck leaks;
  WrapRun run;
  ASSERT_EQ(run.wrap("alpha beta gamma", 0, 0), E00_OK);
  ASSERT_EQ(run.info.lineCount, 1u);
  const int32_t wholeWidth = run.info.lineSizes[0].width;
  EXPECT_GT(wholeWidth, 0);
  EXPECT_GT(run.info.lineSizes[0].height, 0);

  // Narrower than the whole text but wider than any word: one word a line.
  ASSERT_EQ(run.wrap("alpha beta gamma", wholeWidth / 2, 1), E00_OK);
  ASSERT_EQ(run.info.lineCount, 3u);
  // The blank at a break belongs to neither line: "alpha" fills 0 to 4, the blank is 5, and "beta"
  // starts at 6.
  const uint32_t starts[] = {0, 6, 11}, lengths[] = {5, 4, 5};
  for (uint32_t line = 0; line < 3; ++line) {
    EXPECT_EQ(run.info.lineStarts[line], starts[line]);
    EXPECT_EQ(run.info.lineLengths[line], lengths[line]);
    EXPECT_LT(run.info.lineSizes[line].width, wholeWidth);
  }

  // Without breaking at blanks the width does not matter, a line feed always ends a line.
  ASSERT_EQ(run.wrap("alpha beta\ngamma", wholeWidth / 2, 0), E00_OK);
  ASSERT_EQ(run.info.lineCount, 2u);
  EXPECT_EQ(run.info.lineStarts[1], 11u);
}

TEST(CairoWrap, StartsAndLengthsCountCharactersNotBytes) {
  const LeakCheck leaks;
  WrapRun run;
  // A width of 1 breaks at both blanks but never inside a word. Counted in bytes, the starts would
  // be 0, 6 and 9 and the lengths 5, 2 and 9.
  ASSERT_EQ(run.wrap("\xC3\xA9t\xC3\xA9 \xC3\xA0 l\xE2\x80\x99\xC3\xA9t\xC3\xA9", 1, 1), E00_OK);
  ASSERT_EQ(run.info.lineCount, 3u);
  const uint32_t starts[] = {0, 4, 6}, lengths[] = {3, 1, 5};
  for (uint32_t line = 0; line < 3; ++line) {
    EXPECT_EQ(run.info.lineStarts[line], starts[line]);
    EXPECT_EQ(run.info.lineLengths[line], lengths[line]);
  }
}

TEST(CairoWrap, OnlyTheFirstCharactersOfALongTextAreLaidOut) {
  const LeakCheck leaks;
  WrapRun run;
  // A text over the limit is cut, not refused: the result is still E00_OK, and charCount holds the
  // number kept.
  ASSERT_EQ(run.wrap(std::string(600, 'a'), 0, 0), E00_OK);
  EXPECT_EQ(run.info.charCount, kWrapMaxCharacters);
  ASSERT_EQ(run.info.lineCount, 1u);
  EXPECT_EQ(run.info.lineLengths[0], kWrapMaxCharacters);
}

TEST(CairoWrap, OtherDevicesAndMissingArgumentsAreRefused) {
  const LeakCheck leaks;
  WrapRun run;
  DrawEnv* vector = DevVec_AllocDevice(nullptr, nullptr);
  // A vector device is refused even though its text and font are valid.
  EXPECT_EQ(WrapLabelText(vector, "a", run.font, 0, 0, kWrapUtf8Text, &run.info), E00_NOT_IMPLEMENTED);
  DevVec_FreeDevice(vector);
  EXPECT_EQ(WrapLabelText(nullptr, "a", run.font, 0, 0, kWrapUtf8Text, &run.info), E00_INVALID_NULL_ARG);
  EXPECT_EQ(WrapLabelText(run.env, nullptr, run.font, 0, 0, kWrapUtf8Text, &run.info), E00_INVALID_NULL_ARG);
  // 7 is no known kind of text, which gives a different error from a null argument.
  EXPECT_EQ(WrapLabelText(run.env, "a", run.font, 0, 0, 7, &run.info), E00_INVALID_PARAMETER);
}

}  // namespace
}  // namespace kx::test
