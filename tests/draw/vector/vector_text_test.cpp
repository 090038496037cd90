// The vector device's fonts, measures and labels, through a table of primitives that records its calls.
#include <gmock/gmock.h>

#include <cstring>

#include "draw/vector/text.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/instances.h"
#include "kxsdk/results.h"
#include "kxsdk/utf8.h"
#include "recording_primitives.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;

struct TextFixture : ::testing::Test {
  TextFixture() {
    DevVec_SetSize(env, 640, 480);
    DESetDrawMode(env, KX_MODE_DRAW);
    DevVec_DrawBegin(env);
    font.color.opacity = 255;
    font.size = 480;  // 14 device units: a line of 12 with the recorder's metrics.
    font.faceName = const_cast<char*>("Sans");
  }
  ~TextFixture() override { DevVec_FreeDevice(env); }

  std::vector<PrimitiveCall> strings() const { return recorder.callsTo("drawString"); }

  PrimitiveRecorder recorder;
  DrawEnv* env = DevVec_AllocDevice(&recorder.table, &recorder);
  FontInst font{};
  const Box wide{-16000, 16000, 16000, -16000};
};

TEST_F(TextFixture, AFontTakesItsMetricsFromThePrimitives) {
  EXPECT_EQ(DevVec_SetFont(env, &font, 0, 0), E00_OK);
  EXPECT_EQ(DevVec_GetFontMetricHeight(env), 12);
  EXPECT_EQ(DevVec_GetFontMetricAscender(env), 8);
  EXPECT_EQ(DevVec_GetFontMetricDescender(env), 2);
  const auto set = recorder.callsTo("SetFont");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_NEAR(set[0].values[0], 480 * 958 / 65536.0, 1e-12);
  EXPECT_EQ(set[0].wideText, u"Sans");  // No graph is bound: texts are UTF-16.
  uint16_t width = 0, height = 0;
  DevVec_GetStringDimensions(env, nullptr, "abc", &width, &height);
  EXPECT_EQ(width, 15);
  EXPECT_EQ(height, 12);

  // Without the primitives the measures are 0.
  recorder.table.getFontInfo = nullptr;
  recorder.table.getTextSize = nullptr;
  DevVec_SetFont(env, &font, 0, 0);
  DevVec_GetStringDimensions(env, nullptr, "abc", &width, &height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

// Layout sets the same font before nearly every measure; the primitives get it once, and again only when
// the face, size or style changes.
TEST_F(TextFixture, TheSameFontIsHandedToThePrimitivesOnce) {
  DevVec_SetFont(env, &font, 0, 0);
  DevVec_SetFont(env, &font, 0, 0);
  EXPECT_EQ(recorder.callsTo("SetFont").size(), 1u);
  EXPECT_EQ(recorder.callsTo("getFontInfo").size(), 1u);
  EXPECT_EQ(DevVec_GetFontMetricHeight(env), 12);
  font.style = KX_FONT_BOLD;
  DevVec_SetFont(env, &font, 0, 0);
  font.size = 960;
  DevVec_SetFont(env, &font, 0, 0);
  EXPECT_EQ(recorder.callsTo("SetFont").size(), 3u);
  EXPECT_EQ(recorder.callsTo("getFontInfo").size(), 3u);
}

TEST_F(TextFixture, AMissingOrMalformedFaceIsArial) {
  for (const char* name : {static_cast<const char*>(nullptr), "\xC3", "ab\xED\xA0\x80", "\xEF\xBF\xBE"}) {
    recorder.calls.clear();
    // A drawing hands its first font to the primitives, though it be the one that they hold.
    DevVec_DrawBegin(env);
    font.faceName = const_cast<char*>(name);
    DevVec_SetFont(env, &font, 0, 0);
    const auto set = recorder.callsTo("SetFont");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].wideText, u"Arial");
    // The look that goes with it names the same face, and the caller's keeps its own.
    ASSERT_NE(set[0].font, nullptr);
    EXPECT_EQ(font.faceName, name);
  }
}

TEST_F(TextFixture, EachLineOfALabelIsOneStringAnchoredAtItsTop) {
  font.hAlign = KX_TEXT_RIGHT;
  EXPECT_EQ(DrawLabel(env, &font, &wide, "ab\nwxyz", 5, 6, 7, nullptr, 0), E00_OK);
  const auto lines = strings();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].wideText, u"ab");
  EXPECT_EQ(lines[1].wideText, u"wxyz");
  EXPECT_EQ(lines[1].values[1] - lines[0].values[1], 12);
  // Right-aligned: each line ends at the same place.
  EXPECT_EQ(lines[0].values[0] + 10, lines[1].values[0] + 20);
  EXPECT_EQ(lines[0].values[3], 0);
  EXPECT_EQ(lines[0].values[4], 0);  // No stroke colour.
  EXPECT_THAT(recorder.callsTo("BeginObjectGroup").at(0).values, ElementsAre(5, 6, 7));
}

TEST_F(TextFixture, ATurnedLabelTurnsItsAnchorsAndPassesItsAngle) {
  struct Case {
    uint16_t orientation;
    int16_t angle;
    double passed;
  };
  for (const Case& c : {Case{KX_TEXT_TURNED_90, 0, 90}, Case{KX_TEXT_TURNED_BY_ANGLE, 30, 30}}) {
    recorder.calls.clear();
    font.orientation = c.orientation;
    font.angle = c.angle;
    DrawLabel(env, &font, &wide, "one\ntwo", 1, 0, 0, nullptr, 0);
    const auto lines = strings();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].values[3], c.passed);
    if (c.orientation == KX_TEXT_TURNED_90) {
      // The second line lies to the right of the first, at the same height.
      EXPECT_NEAR(lines[1].values[0] - lines[0].values[0], 12, 1e-9);
      EXPECT_NEAR(lines[1].values[1], lines[0].values[1], 1e-9);
    }
  }
}

TEST_F(TextFixture, AnInvisibleFontDrawsNoTextAndAPlacementGetsTheTextsBox) {
  font.color.opacity = 0;
  EXPECT_EQ(DrawLabel(env, &font, &wide, "hidden", 1, 0, 0, nullptr, 0), E00_OK);
  EXPECT_TRUE(strings().empty());
  font.color.opacity = 255;
  LabelPlacement placement{{100, 100}, {50, 90, 150, 110}, 0, 0};
  DrawLabel(env, &font, &wide, "abcd", 1, 0, 0, &placement, sizeof placement);
  EXPECT_EQ(placement.box.left, 50);
  EXPECT_EQ(placement.box.right, 70);  // Four characters of five units.
  EXPECT_EQ(placement.box.top, 90);
  EXPECT_EQ(placement.box.bottom, 102);
}

TEST_F(TextFixture, APlacedLabelStandsInTheBoxItWasGivenBack) {
  // A line of 12 with its ascender of 8 is anchored 4 above the text's box, whatever the alignment.
  struct Case {
    uint16_t vAlign;
    int32_t top;
  };
  for (const Case& c : {Case{KX_TEXT_TOP, 90}, Case{KX_TEXT_MIDDLE, 94}, Case{KX_TEXT_BOTTOM, 98}}) {
    recorder.calls.clear();
    font.vAlign = c.vAlign;
    LabelPlacement placement{{100, 100}, {50, 90, 150, 110}, 0, 0};
    DrawLabel(env, &font, &wide, "abcd", 1, 0, 0, &placement, sizeof placement);
    EXPECT_EQ(placement.box.top, c.top);
    const auto lines = strings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].values[0], 50);
    EXPECT_EQ(lines[0].values[1], c.top - 4) << c.vAlign;
  }
}

TEST_F(TextFixture, LinesAreCutAtAWholeCharacter) {
  std::string text;
  while (text.size() < 300) text += "\xC3\xA9";  // é
  GraphPtr graph = AllocGraphPtr();
  for (const uint32_t encoding : {3u, 0u}) {
    SetGraphEncodingMode(graph, encoding);
    DESetGraphData(env, graph);
    recorder.wideTexts = encoding == 3;
    recorder.calls.clear();
    DrawLabel(env, &font, &wide, text.c_str(), 1, 0, 0, nullptr, 0);
    const auto lines = strings();
    ASSERT_EQ(lines.size(), 1u);
    if (encoding == 3) {
      EXPECT_EQ(lines[0].wideText, std::u16string(127, u'\u00E9'));
    } else {
      EXPECT_EQ(lines[0].text.size(), 254u);
      EXPECT_TRUE(IsValidUtf8(lines[0].text.c_str()));
    }
  }
  DESetGraphData(env, nullptr);
  recorder.wideTexts = true;
  FreeGraphPtr(graph);
}

TEST_F(TextFixture, AWordWiderThanTheLimitStandsAlone) {
  int32_t width = 0, height = 0;
  EXPECT_EQ(DevVec_Get2DTextSize(env, &font, "aa bbbbbbbb cc", 40, 1, 1, &width, &height), E00_OK);
  EXPECT_EQ(width, 40);  // bbbbbbbb
  EXPECT_EQ(height, 36);
  EXPECT_EQ(DevVec_Get2DTextSize(env, &font, nullptr, 40, 1, 1, &width, &height), E00_NO_DATA);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

TEST_F(TextFixture, AFramedFontGrowsByItsMargin) {
  font.fancyBox.style = KX_FRAME_PLAIN;
  int32_t plainWidth = 0, plainHeight = 0, width = 0, height = 0;
  FontInst plain = font;
  plain.fancyBox.style = KX_FRAME_NONE;
  DevVec_Get2DTextSize(env, &plain, "abc", 1000, 0, 1, &plainWidth, &plainHeight);
  DevVec_Get2DTextSize(env, &font, "abc", 1000, 0, 1, &width, &height);
  const int32_t margin = static_cast<int32_t>(12 * FancyBoxMarginFactor(KX_FRAME_PLAIN));
  EXPECT_EQ(width, plainWidth + margin);
  EXPECT_EQ(height, plainHeight + margin);
}

TEST_F(TextFixture, ADoubleFrameIsTwoClosedPathsOneDeviceUnitWide) {
  DevVec_SetSize(env, 640, 640);  // Widths are converted as heights: square, a unit is a unit.
  font.fancyBox = {KX_OUTLINE_RECTANGLE, KX_FRAME_DOUBLE};
  font.background.color.opacity = 255;
  font.border.color.opacity = 255;
  font.border.width = 500;
  DrawLabel(env, &font, &wide, "framed", 9, 1, 2, nullptr, 0);
  EXPECT_EQ(font.border.width, 500);
  EXPECT_THAT(recorder.callsTo("BeginObjectGroup").at(0).values, ElementsAre(9, 1, 2));
  const auto paths = recorder.paths();
  ASSERT_EQ(paths.size(), 2u);
  for (const auto& path : paths) EXPECT_THAT(path, ::testing::EndsWith("pathCloseSubpath"));
  for (const auto& width : recorder.callsTo("pathSetLineWidth")) EXPECT_NEAR(width.values[0], 1, 0.01);
  EXPECT_EQ(strings().size(), 1u);
}

TEST_F(TextFixture, AParagraphGoesOutAsLevelLinesALineApartOrWholeToATableWithoutStrings) {
  font.hAlign = KX_TEXT_CENTER;
  font.orientation = KX_TEXT_TURNED_90;
  const Box box{-2000, 2000, 2000, -2000};
  Rect r{};
  vSetRect(env, &r, box.left, box.top, box.right, box.bottom);
  vdRect(env, &r);
  // 78 units: where a line is full is judged on the measure every device shares, in which "one two three
  // four fiv" (11,120 thousandths of the font's 7.02 units) no longer fits.
  ASSERT_EQ(r.right - r.left, 78);
  EXPECT_EQ(
      DevVec_DrawPara(env, &font, nullptr, nullptr, &box, "one two three four five", 1, 0, 0, nullptr, 0),
      E00_OK);
  const auto lines = strings();
  ASSERT_EQ(lines.size(), 2u);
  // The first line gives its last word to the second; each is centred, level, and its baseline (a line of
  // 12 below its anchor) stands one line lower than the last.
  EXPECT_EQ(lines[0].wideText, u"one two three four ");
  EXPECT_EQ(lines[1].wideText, u"five");
  const int middle = (r.left + r.right) / 2;
  EXPECT_THAT(lines[0].values, ::testing::ElementsAre(middle - 47, r.top, ::testing::_, 0, 0));
  EXPECT_THAT(lines[1].values, ::testing::ElementsAre(middle - 10, r.top + 12, ::testing::_, 0, 0));
  EXPECT_TRUE(recorder.callsTo("drawTextBox").empty());

  recorder.calls.clear();
  recorder.table.drawString = nullptr;
  EXPECT_EQ(DevVec_DrawPara(env, &font, nullptr, nullptr, &wide, "para", 1, 0, 0, nullptr, 0), E00_OK);
  const auto boxes = recorder.callsTo("drawTextBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "para");
  EXPECT_EQ(boxes[0].values[4], 2);  // Centred.
}

// The cut nearest the middle of a run: a is its first byte, b one past its last; blanks around it are left
// aside, and the answer is the first blank of the run of blanks that wins.
TEST(ParagraphCutting, TheMiddleBreakIsTheBlankNearestTheMiddle) {
  struct Case {
    std::string_view text;
    size_t a, b, cut;
  };
  for (const Case& c : {Case{"aaa bbb ccc", 0, 11, 7},  // the middle (5) is a letter; 7 is two away, 3 too
                        Case{"aa b cc", 0, 7, 4},       // blanks one away on both sides: the right one
                        Case{"aa   bbbbbb", 0, 11, 2},  // 4 is found, and its run starts at 2
                        Case{"aaaa   bb", 0, 9, 4},     // the middle is the run's first blank
                        Case{"  abc  ", 0, 7, 5},       // no blank inside: the end, trimmed
                        Case{"abcdef", 0, 6, 6}, Case{"a bcdefgh", 0, 9, 1},  // only to the left
                        Case{"abcdefg h", 0, 9, 7},                           // only to the right
                        Case{"aaa bbb ccc", 3, 11, 7},  // a opens on a blank: the run is bbb ccc
                        Case{"ab\tcd", 0, 5, 2},        // a tab is a blank
                        Case{"ab cd", 2, 2, 2}}) {      // an empty run
    EXPECT_EQ(VecMiddleBreak(c.text, c.a, c.b), c.cut) << c.text << " [" << c.a << ", " << c.b << ")";
  }
}

// Lines cut from a paragraph by a test that passes runs of at most `most` bytes, each five units a byte.
TEST(ParagraphCutting, LinesKeepTheLongestRunThatFitsAndAWordTooLongStandsAlone) {
  struct Case {
    std::string_view text;
    size_t start, end, most;
    std::vector<std::pair<size_t, size_t>> lines;  // offset, length
  };
  for (const Case& c :
       {Case{"aa bb cc dd", 0, 11, 5, {{0, 5}, {6, 5}}},
        Case{"xx\naa bb cc dd", 3, 14, 5, {{3, 5}, {9, 5}}},  // a paragraph after another
        Case{"aa bb cc dd ee", 0, 14, 8, {{0, 8}, {9, 5}}}, Case{"aaaaaaaa bb", 0, 11, 5, {{0, 8}, {9, 2}}},
        Case{"aa   bb", 0, 7, 3, {{0, 2}, {5, 2}}},  // the blanks between open no line
        Case{"aa bb", 0, 5, 9, {{0, 5}}}}) {
    const auto fits = [&c](std::string_view run) { return run.size() <= c.most; };
    const auto measure = [](std::string_view run) { return Point{int32_t(run.size() * 5), 12}; };
    Vector<TextLine> lines;
    VecWrapParagraph(c.text, c.start, c.end, fits, measure, lines);
    std::vector<std::pair<size_t, size_t>> cut;
    for (const TextLine& line : lines) {
      cut.emplace_back(line.offset, line.length);
      EXPECT_EQ(line.size.x, int32_t(line.length * 5));
    }
    EXPECT_EQ(cut, c.lines) << c.text;
  }
  // No more lines than a label holds.
  std::string many;
  for (int i = 0; i < 70; ++i) many += "a ";
  Vector<TextLine> lines;
  VecWrapParagraph(
      many, 0, many.size() - 1, [](std::string_view run) { return run.size() <= 1; },
      [](std::string_view) {
        return Point{5, 12};
      },
      lines);
  ASSERT_EQ(lines.size(), kMostLabelLines);
  EXPECT_EQ(lines.back().offset, 2 * (kMostLabelLines - 1));
}

}  // namespace
}  // namespace kx::test
