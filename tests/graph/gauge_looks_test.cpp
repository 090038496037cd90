/*
 * Converts fonts, areas and formats between the library's own structs and the compact gauge ones,
 * and checks what arrives. The source is filled with values that can be told apart or easily
 * spotted, then converted, and the target is searched for them. Whatever the compact form has no
 * room for must survive in a target that already held it. A result of 0 means success.
 */
#include "kxsdk/gauge_looks.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <numeric>

#include "graph/instances.h"

namespace kx {
namespace {

// A font whose word at byte 2n is n + 1, and whose face is "Verdana".
GaugeFontInst numberedFont() {
  std::array<uint16_t, sizeof(GaugeFontInst) / 2> words;
  // The cast compiles only if both sizes match, so the struct must have an even size. The strncpy
  // below pads the name with zeros, which replace the numbers in that part.
  std::iota(words.begin(), words.end(), uint16_t{1});
  auto font = std::bit_cast<GaugeFontInst>(words);
  std::strncpy(font.faceName, "Verdana", sizeof font.faceName);
  return font;
}

TEST(GaugeLooks, EveryWordOfAFontReachesItsFieldAndComesBack) {
  const GaugeFontInst compact = numberedFont();
  OwnedFont font = kFontTemplate;
  ASSERT_EQ(InitFontInstFromGaugeFontInst(nullptr, &font, &compact), 0);

  const std::pair<int, int> fieldAtByte[] = {{font.size, 0},
                                             {font.angle, 2},
                                             {font.hAlign, 4},
                                             {font.vAlign, 6},
                                             {font.family, 8},
                                             {font.charSet, 10},
                                             {font.shadow.offsetX, 76},
                                             {font.shadow.blue, 84},
                                             {font.stored580, 86},
                                             {font.fancyBox.style, 90},
                                             {font.background.color.opacity, 98},
                                             {font.background.pattern, 100},
                                             {font.background.shadow.offsetY, 104},
                                             {font.border.dashStyle, 120},
                                             {font.border.width, 122},
                                             {font.pointSize, 124},
                                             {font.stored606, 126},
                                             {font.color.red, 128},
                                             {font.color.opacity, 134}};
  // For example charSet, at byte 10, must be 10 / 2 + 1 = 6, and shadow.offsetX, at byte 76 after
  // the 64 bytes of the name, must be 39.
  for (const auto& [value, byte] : fieldAtByte) EXPECT_EQ(value, byte / 2 + 1) << "byte " << byte;
  EXPECT_STREQ(font.faceName, "Verdana");
  EXPECT_STREQ(font.secondFace.name, "Arial");

  GaugeFontInst back{};
  ASSERT_EQ(InitGaugeFontInstFromFontInst(nullptr, &back, &font), 0);
  // Comparing whole structs also covers the words that the table leaves out: back started as
  // zeros, so a numbered word that was not written shows up.
  EXPECT_EQ(std::memcmp(&back, &compact, sizeof back), 0);
}

TEST(GaugeLooks, AnAreaKeepsWhatTheCompactFormLacks) {
  OwnedArea area = kAreaTemplate;
  const EffectBlock* effect = &ensureEffect(area.color);
  area.color.kind = KX_COLOR_EFFECT;
  // Neither 77 nor the index 49 occurs in the compact area, so finding them afterwards shows that
  // the conversion left those fields alone.
  area.shadow.opacity = 77;
  const GaugeAreaInst compact{1, 2, 3, 4, -5, {6, 7, 8, 9, 10}};

  ASSERT_EQ(InitAreaInstFromGaugeAreaInst(&area, &compact), 0);
  EXPECT_EQ(area.pattern, -5);
  EXPECT_EQ(area.color.kind, KX_COLOR_EFFECT);
  EXPECT_EQ(area.color.effect, effect);
  EXPECT_EQ(area.color.colorIndex, 49);
  EXPECT_EQ(area.shadow.opacity, 77);
  EXPECT_EQ(InitAreaInstFromGaugeAreaInst(&area, nullptr), 7);
}

TEST(GaugeLooks, FaceNamesMayBeUnterminatedOrMissing) {
  GaugeFontInst compact = numberedFont();
  std::memset(compact.faceName, 'x', sizeof compact.faceName);
  OwnedFont font;
  ASSERT_EQ(InitFontInstFromGaugeFontInst(nullptr, &font, &compact), 0);
  EXPECT_EQ(font.faceName, std::string(64, 'x'));

  // The compact name has 64 bytes and must end in a zero here, so the last of the 64 letters is
  // lost.
  ASSERT_EQ(InitGaugeFontInstFromFontInst(nullptr, &compact, &font), 0);
  EXPECT_EQ(compact.faceName, std::string(63, 'x'));

  const OwnedFont nameless;
  // compact still holds 63 letters from the step before, so an empty name shows that it was
  // cleared.
  ASSERT_EQ(InitGaugeFontInstFromFontInst(nullptr, &compact, &nameless), 0);
  EXPECT_STREQ(compact.faceName, "");
}

TEST(GaugeLooks, AFormatComesBackWholeWithItsTextsTerminated) {
  AdvFormatStruct format;
  // Leaves every text without a terminator; only the long text gets one, from the strcpy.
  std::memset(&format, 'a', sizeof format);
  std::strcpy(format.storedLongText, "tail");
  GaugeAdvFormatStruct compact{};
  ASSERT_EQ(InitGaugeAdvFormatStructFromAdvFormatStruct(&compact, &format), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(&compact) + 256, "tail");
  EXPECT_STREQ(compact.exponent, "aa");

  // Removes the terminator again, so the way back has to stop at the field's end by itself.
  std::memset(compact.prefix, 'p', sizeof compact.prefix);
  AdvFormatStruct back{};
  ASSERT_EQ(InitAdvFormatStructFromGaugeAdvFormatStruct(&back, &compact), 0);
  EXPECT_EQ(back.prefix, std::string(19, 'p'));
  EXPECT_EQ(back.datePattern, std::string(31, 'a'));
  EXPECT_EQ(back.positiveCurrencyOrder, format.positiveCurrencyOrder);
  EXPECT_EQ(back.divisor, format.divisor);
  EXPECT_EQ(back.absolute, format.absolute);
  EXPECT_STREQ(back.storedLongText, "tail");
}

}  // namespace
}  // namespace kx
