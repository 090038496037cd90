// Labels wrapped over a few lines, on a device where each byte is 100 units wide.
#include <gtest/gtest.h>

#include <string>

#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/utf8.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

class MultiLineLabel : public ::testing::Test {
 protected:
  MultiLineLabel() { device.measureTextInVirtualUnits(100, 100); }

  // Draws the text in a box 500 wide; answers what reached the device.
  std::string drawn(const std::string& text, int16_t lineLimit, uint16_t* lines, Box* box = nullptr) {
    device.calls.clear();
    Box local{0, 1000, 500, 900};
    Box& b = box ? *box : local;
    EXPECT_EQ(DrawMultiLineLabel(device.env(), &font, &b, text.c_str(), 7, 1, 2, lineLimit, lines), 0);
    const auto paras = device.callsTo("drawPara");
    return paras.empty() ? "(none)" : paras.back().text;
  }

  LeakCheck leaks;
  test::RecordingDevice device;
  FontInst font{.size = -100};
};

TEST_F(MultiLineLabel, CountsLinesAndWidth) {
  uint16_t lines = 0, width = 0;
  // Exactly as wide as the limit: one line.
  ASSERT_EQ(CalcMultiLineLabelInfo(device.env(), &font, "abcde", 500, 3, &lines, &width), 0);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(width, 500);
  ASSERT_EQ(CalcMultiLineLabelInfo(device.env(), &font, "abc", 500, 3, &lines, &width), 0);
  EXPECT_EQ(width, 300);
  // Twelve bytes in lines of five: three lines, capped by the limit.
  ASSERT_EQ(CalcMultiLineLabelInfo(device.env(), &font, "abcdefghijkl", 500, 3, &lines, &width), 0);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(width, 500);
  ASSERT_EQ(CalcMultiLineLabelInfo(device.env(), &font, "abcdefghijkl", 500, 2, &lines, &width), 0);
  EXPECT_EQ(lines, 2);
}

TEST_F(MultiLineLabel, TheFirstLineBreaksAfterAWordLaterLinesAtTheByte) {
  uint16_t lines = 0;
  Box box{0, 1000, 500, 900};
  EXPECT_EQ(drawn("ab cdef ghijklm", 5, &lines, &box), "ab \ncdef \nghijk\nlm");
  EXPECT_EQ(lines, 4);
  // Each line after the first lowers the box by 1.6 font sizes.
  EXPECT_EQ(box.bottom, 900 - 3 * 160);
  const auto para = device.callsTo("drawPara").back();
  EXPECT_EQ(para.object, 7);
  EXPECT_EQ(para.series, 1);
  EXPECT_EQ(para.group, 2);
}

TEST_F(MultiLineLabel, LinesThatRunOutEndInDots) {
  uint16_t lines = 0;
  EXPECT_EQ(drawn("aaaaabbbbbcccccdddddeeeee", 3, &lines), "aaaaa\nbbbbb\ncc...");
  EXPECT_EQ(lines, 3);
}

// Lines that run out within a number end before the number's word, so that no part of the number stands
// for it: "Freight 1,250,000 t" in three lines of five read "Freig\nht 1,\n25...", and "1,250,000 t" on one
// line "1,250", each another number. A number that the lines hold whole, or that they break between lines
// but show whole, stays as it is.
TEST_F(MultiLineLabel, LinesThatRunOutEndOutsideANumber) {
  struct Case {
    std::string text;
    int16_t lineLimit;
    std::string shown;
    uint16_t lines;
  };
  const Case cases[] = {
      {"Freight 1,250,000 t", 3, "Freig\nht...", 3},
      {"Road freight (211,000 tonnes)", 4, "Road \nfreig\nht...", 4},
      {"Road freight (211,000 tonnes)", 3, "Road \nfreig\nht...", 3},
      {"2,500,000,000 tonnes of grain", 2, "", 2},
      {"1,250,000 t", 1, "", 1},
      {"1,250,000 t", 3, "1,250\n,000 \nt", 3},
      {"Plant 3 (capacity 12.5 MW)", 4, "Plant\n 3 (c\napaci\nty...", 4},
      {"Plant 3 (capacity 12.5 MW)", 5, "Plant\n 3 (c\napaci\nty...", 5},
  };
  for (const Case& c : cases) {
    uint16_t lines = 0;
    EXPECT_EQ(drawn(c.text, c.lineLimit, &lines), c.shown) << c.text << " in " << c.lineLimit << " lines";
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

// A line break that would fall within a number moves back before the number's word, its brackets and signs
// with it, where "Plant 3 (capacity 12.5 MW)" in lines of five read "ty 12" over ".5 MW"; a break beside a
// number stays.
TEST_F(MultiLineLabel, LinesBreakBeforeANumberThatTheyWouldSplit) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"Plant 3 (capacity 12.5 MW)", "Plant\n 3 (c\napaci\nty \n12.5 \nMW)"},
      {"ab (1.5) cd", "ab \n(1.5)\n cd"},
      {"abcdefgh 12.5", "abcde\nfgh \n12.5"},
      {"abcdefg $1,2 x", "abcde\nfg \n$1,2 \nx"},
      // A number wider than a line, which no break keeps whole, breaks where its line is full.
      {"1234567", "12345\n67"},
      {"Lot 12345678901 (recalled)", "Lot \n12345\n67890\n1 (re\ncalle\nd)"},
  };
  for (const Case& c : cases) {
    uint16_t lines = 0;
    EXPECT_EQ(drawn(c.text, 9, &lines), c.shown) << c.text;
  }
  uint16_t lines = 0, width = 0;
  ASSERT_EQ(CalcMultiLineLabelInfo(device.env(), &font, "Plant 3 (capacity 12.5 MW)", 500, 9, &lines, &width),
            0);
  EXPECT_EQ(lines, 6);
}

TEST_F(MultiLineLabel, WrapsByWholeCharactersAndPastTwoHundredFiftyFiveBytes) {
  uint16_t lines = 0;
  // Two-byte letters, 200 units each: two to a line, never split.
  const std::string text = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
  const std::string wrapped = drawn(text, 9, &lines);
  EXPECT_EQ(wrapped, "\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\n\xC3\xA9");
  EXPECT_TRUE(IsValidUtf8(wrapped.c_str()));
  EXPECT_EQ(lines, 3);

  // 600 bytes in lines of five: all of them are drawn.
  const std::string tall(600, 'x');
  const std::string all = drawn(tall, 200, &lines);
  EXPECT_EQ(all.size(), 600u + 119u);
  EXPECT_EQ(lines, 120);
}

TEST_F(MultiLineLabel, AFittingTextKeepsItsLineAndLowersTheBoxToIt) {
  uint16_t lines = 0;
  Box box{0, 1000, 500, 990};
  EXPECT_EQ(drawn("abc", 3, &lines, &box), "abc");
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(box.bottom, 1000 - 100 - 30);
  box.bottom = -5000;  // Already lower: kept.
  drawn("abc", 3, &lines, &box);
  EXPECT_EQ(box.bottom, -5000);
}

}  // namespace
}  // namespace kx
