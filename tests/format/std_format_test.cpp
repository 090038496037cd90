/*
 * Checks the text that StdFormat makes of a number, chosen either by a 16-bit code or by a format
 * record, in many locales. Most tests run tables of values and expected texts through the two
 * formatted helpers: one passes a code and an optional record that the call may change, the other
 * a copy of a record with code 0. Others turn format indexes into records and back, label values
 * through a graph whose host may supply its own formatter, and replace text in place. The last
 * test registers a host formatter, which changes how StdFormat reads high codes for the rest of
 * the process.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kxsdk/data_info.h"
#include "kxsdk/format.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_settings.h"
#include "support/comma_locale.h"

namespace {

constexpr uint32_t kEnglish = 1033, kGerman = 1031;

// The record is passed on by pointer, so a caller can look afterwards at what StdFormat changed in
// it. A null record leaves the choice of format to the code.
std::string formatted(double value, AdvFormatStruct* record, uint16_t code, uint32_t lcid = kEnglish) {
  char out[KX_TEXT_SIZE];
  StdFormat(value, record, code, out, lcid);
  return out;
}

// The decimals are set after InitAdvFormat, so the requested number stands whatever the
// initialiser puts there.
AdvFormatStruct recordOf(uint32_t category, uint32_t decimals = 2) {
  AdvFormatStruct record{.category = category};
  InitAdvFormat(&record, kEnglish);
  record.decimals = decimals;
  return record;
}

// Takes the record by value: changes that StdFormat makes are lost with the copy, and one record
// can serve several calls.
std::string formatted(double value, AdvFormatStruct record, uint32_t lcid = kEnglish) {
  return formatted(value, &record, 0, lcid);
}

TEST(StdFormat, ShowsValuesByCode) {
  // A code with the top bit set carries its decimals in the bits from 8 up: 0x8000 | 4 << 8 | 3
  // gives 3.14159 four of them, 3.1416. Codes without a format of their own, such as 58 and 255,
  // show the general format. A scaled amount below one unit is not rounded up to it: 999 in
  // thousands reads $0.00K. A negative day number under a date code comes out as a plain number.
  const struct {
    double value;
    uint16_t code;
    const char* text;
    uint32_t lcid = kEnglish;
  } cases[] = {
      {1234.6, 0, "1234.6"},
      {1234.6, 1, "1234,6", kGerman},
      {1200, 0, "1200"},
      {99.999, 0, "100"},
      {-0.001, 0, "-0.001"},
      {1234.6, 5, "1,235"},
      {-1234.5, 4, "-1234.50"},
      {-1234.5, 10, "($1,234.50)"},
      {-1234.5, 10, "-1.234,50 €", kGerman},
      {0.256, 11, "26%"},
      {12.3456, 16, "1,234.56%"},
      {12345, 18, "1.23E+04"},
      {12345, 20, "1,2e+04", kGerman},
      {12345, 23, "12K"},
      {12345, 27, "K12"},
      {999, 32, "$0.00K"},
      {1234567890, 46, "$1,234.57M"},
      {1e16, 5, "1.00e+16"},
      {-1e-14, 23, "0K"},
      {3.14159, 0x8000 | 4 << 8 | 3, "3.1416"},
      {2.5, 255, "2.5"},
      {2.5, 58, "2.5"},
      {INFINITY, 23, "infK"},
      {NAN, 23, "nanK"},
      {45352, 50, "3/1/2024"},
      {45352, 51, "Freitag, 1. März 2024", kGerman},
      {45352, 53, "Mar 01,24"},
      {45352.545139, 55, "Mar 01 24 01:05 PM"},
      {0.25, 49, "06:00"},
      {-3, 50, "-3.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatted(c.value, nullptr, c.code, c.lcid), c.text) << c.code;
}

// The general format's decimals round a value, except a nonzero one that they would show as 0: that keeps its
// first two significant digits, and below 1e-13 shows them with a power of ten. Codes 0 and 1 are both the
// general format; a number code keeps the decimals that it names.
TEST(StdFormat, GeneralKeepsTheLeadingDigitsOfSmallValues) {
  // With two decimals 0.0012345 would read 0.00, so it keeps two significant digits, 0.0012. For
  // 0.000999 those digits round to 0.0010, and the trailing zero goes. 0.006 rounds to 0.01, which
  // is not zero, so the rule leaves it alone. 0.125 is an exact tie in binary and goes to the even
  // digit, 0.12. Negative zero loses its sign.
  const struct {
    double value;
    const char *text, *german;
  } cases[] = {
      {0.001, "0.001", "0,001"},
      {0.0012345, "0.0012", "0,0012"},
      {-0.0004, "-0.0004", "-0,0004"},
      {0.000999, "0.001", "0,001"},
      {1e-7, "0.0000001", "0,0000001"},
      {1e-13, "0.0000000000001", "0,0000000000001"},
      {1.2345e-14, "1.2e-14", "1,2e-14"},
      {5e-15, "5e-15", "5e-15"},
      {-5e-300, "-5e-300", "-5e-300"},
      // What the decimals show as nonzero stays as it was.
      {0.02, "0.02", "0,02"},
      {0.125, "0.12", "0,12"},
      {0.006, "0.01", "0,01"},
      {1234.5678, "1234.57", "1234,57"},
      {0, "0", "0"},
      {-0.0, "0", "0"},
  };
  for (const auto& c : cases) {
    for (const uint16_t code : {0, 1}) {
      EXPECT_EQ(formatted(c.value, nullptr, code), c.text) << c.value << " code " << code;
      EXPECT_EQ(formatted(c.value, nullptr, code, kGerman), c.german) << c.value << " code " << code;
    }
  }
  // With three decimals the rule sets in later: 0.00012345 would read 0.000 and is extended, while
  // 0.0012345 already shows 0.001.
  AdvFormatStruct general = recordOf(KX_FORMAT_GENERAL, 3);
  EXPECT_EQ(formatted(0.00012345, general), "0.00012");
  EXPECT_EQ(formatted(0.0012345, general), "0.001");
  // The top bit makes the zero decimals count as given: without it the same bits would mean that
  // the code carries none of its own.
  constexpr uint16_t kNumberNoDecimals = 0x8000 | 0 << 8 | 2, kNumber2 = 4;
  EXPECT_EQ(formatted(0.001, nullptr, kNumberNoDecimals), "0");
  EXPECT_EQ(formatted(0.001, nullptr, kNumber2), "0.00");
}

// The largest doubles keep their category and decimals (the locale's two where the format has none), also
// where the percentage of one is no double, and the power of ten stands with the digits inside any sign,
// bracket, symbol or scale letter.
TEST(StdFormat, KeepsTheCategoryOfTheLargestDoubles) {
  // A plain multiplication by 100 would turn 1.797e308 into infinity, so the percentage has to
  // appear as a raised power, e+310. The scale letters lower it instead: K takes 3 from the power
  // and M takes 6, giving e+305 and e+302. Percentages that still fit a double, such as 1.7e306 as
  // 1.70e+308%, take the same form.
  constexpr double kLargest = 1.7976931348623157e308;
  const struct {
    double value;
    uint16_t code;
    const char* text;
  } cases[] = {
      {kLargest, 1, "1.7976931348623157e+308"},
      {-1.797e308, 4, "-1.80e+308"},
      {1.797e308, 6, "1.80e+308"},
      {1.797e308, 10, "$1.80e+308"},
      {-1.797e308, 10, "($1.80e+308)"},
      {1.797e308, 11, "1.80e+310%"},
      {9.99e306, 11, "9.99e+308%"},
      {5e306, 12, "5.0e+308%"},
      {1.7e306, 13, "1.70e+308%"},
      {1e307, 13, "1.00e+309%"},
      {kLargest, 13, "1.80e+310%"},
      {-1.797e308, 16, "-1.80e+310%"},
      {1.797e308, 18, "1.80E+308"},
      {-1.797e308, 22, "-1.797e+308"},
      {1.797e308, 26, "1.80e+305K"},
      {1.797e308, 30, "K1.80e+305"},
      {-1.797e308, 34, "($1.80e+305K)"},
      {-1.797e308, 42, "M-1.80e+302"},
      {1.797e308, 46, "$1.80e+302M"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatted(c.value, nullptr, c.code), c.text) << c.value << " " << c.code;

  // With the percent sign in front, the minus stands between it and the digits. The absolute flag
  // then drops the minus, and the missing sign does not stop the multiplication by 100.
  AdvFormatStruct percent = recordOf(KX_FORMAT_PERCENT, 1);
  percent.percentSign = KX_PERCENT_SIGN_BEFORE;
  EXPECT_EQ(formatted(-1e307, percent), "%-1.0e+309");
  percent.percentSign = KX_PERCENT_SIGN_NONE;
  percent.absolute = 1;
  EXPECT_EQ(formatted(-1e307, percent), "1.0e+309");
}

// A host that sets a locale with a decimal comma changes no digit string.
TEST(StdFormat, IgnoresTheProcessLocale) {
  // Codes 0 to 55 are covered, with four values in two locales: 448 texts.
  constexpr uint16_t kCodes = 56;
  const double values[] = {1234.6, -0.000123456, 6.02e23, 45352.545139};
  std::vector<std::string> before;
  for (const double value : values)
    for (uint16_t code = 0; code < kCodes; ++code)
      for (const uint32_t lcid : {kEnglish, kGerman}) before.push_back(formatted(value, nullptr, code, lcid));
  // The reference texts must all be made before this object exists, since its locale is in force
  // from here to the end of the test.
  const kx::test::CommaLocale comma;
  // Where no comma locale could be set, the comparison would pass without testing anything, so the
  // test fails instead.
  ASSERT_TRUE(comma.active());
  // Texts are paired by position alone: the loops below must run in the same order as those that
  // filled the list.
  size_t next = 0;
  for (const double value : values)
    for (uint16_t code = 0; code < kCodes; ++code)
      for (const uint32_t lcid : {kEnglish, kGerman})
        EXPECT_EQ(formatted(value, nullptr, code, lcid), before[next++])
            << value << " " << code << " " << lcid;
}

// Each locale's separators in every category, and values of any magnitude in the form of their category.
TEST(StdFormat, ShowsEveryCategoryInTheSeparatorsOfEachLocale) {
  constexpr uint16_t kScientific2E = 18, kNumber2 = 4, kPercent1 = 12, kPercent2 = 13, kGeneral = 1,
                     kCurrency2Grouped = 10, kCurrencyThousands = 34, kCurrencyMillions = 46,
                     kNumberThousands = 25;
  // Fifteen decimals are an upper limit here, not a fixed width: 123456.789 and 0.1 are expected
  // without trailing zeros or binary noise.
  constexpr uint16_t kGeneral15 = 0x8000 | 15 << 8 | 1;
  constexpr std::string_view nbsp = "\u00A0";
  const struct {
    uint32_t lcid;
    std::string_view point, group;
    // These are written out by hand, because the place of the minus and of the symbol differs by
    // locale: brackets for 1033, a minus before the symbol for 2057, and a minus after it for
    // 1043.
    std::string negativeThousands, hugeMoney, millions;
  } locales[] = {
      {1033, ".", ",", "($1,234.50K)", "$2.75e+15", "$1,234.57M"},
      {2057, ".", ",", "-£1,234.50K", "£2.75e+15", "£1,234.57M"},
      {1031, ",", ".", "-1.234,50K €", "2,75e+15 €", "1.234,57M €"},
      {1036, ",", nbsp, "-1\u00A0234,50K €", "2,75e+15 €", "1\u00A0234,57M €"},
      {3082, ",", ".", "-1.234,50K €", "2,75e+15 €", "1.234,57M €"},
      {1040, ",", ".", "-1.234,50K €", "2,75e+15 €", "1.234,57M €"},
      {1046, ",", ".", "-R$ 1.234,50K", "R$ 2,75e+15", "R$ 1.234,57M"},
      {1043, ",", ".", "€ -1.234,50K", "€ 2,75e+15", "€ 1.234,57M"},
      {1053, ",", nbsp, "-1\u00A0234,50K kr", "2,75e+15 kr", "1\u00A0234,57M kr"},
      {1045, ",", nbsp, "-1\u00A0234,50K zł", "2,75e+15 zł", "1\u00A0234,57M zł"},
      {1049, ",", nbsp, "-1\u00A0234,50K ₽", "2,75e+15 ₽", "1\u00A0234,57M ₽"},
      {1041, ".", ",", "-￥1,234.50K", "￥2.75e+15", "￥1,234.57M"},
      {2052, ".", ",", "-¥1,234.50K", "¥2.75e+15", "¥1,234.57M"},
  };
  for (const auto& l : locales) {
    SCOPED_TRACE(l.lcid);
    // Each source character is translated once, so a point that becomes a comma is not taken for a
    // group mark afterwards. Digits, signs, letters and the exponent pass unchanged.
    const auto in = [&](std::string_view text) {  // the text with the locale's point and groups
      std::string out;
      for (const char c : text)
        out += c == '.' ? std::string(l.point) : c == ',' ? std::string(l.group) : std::string(1, c);
      return out;
    };
    EXPECT_EQ(formatted(12345, nullptr, kScientific2E, l.lcid), in("1.23E+04"));
    EXPECT_EQ(formatted(12345.678, nullptr, kNumber2, l.lcid), in("12345.68"));
    // In doubles this sum is about 5.6e-17, not 0. It has to round to 0.00, and its negative must
    // not show a minus before a zero.
    EXPECT_EQ(formatted(0.1 + 0.2 - 0.3, nullptr, kNumber2, l.lcid), in("0.00"));
    EXPECT_EQ(formatted(-(0.1 + 0.2 - 0.3), nullptr, kNumber2, l.lcid), in("0.00"));
    // The percent format does not extend small values as the general one does: 2e-12 percent reads
    // 0.00%.
    EXPECT_EQ(formatted(2e-14, nullptr, kPercent2, l.lcid), in("0.00%"));
    // The limit for writing digits in full applies to the percentage, not to the value: 3e14 is
    // below 1e15, but 3e16 percent is beyond it.
    EXPECT_EQ(formatted(3e14, nullptr, kPercent1, l.lcid), in("3.0e+16%"));
    EXPECT_EQ(formatted(1e307, nullptr, kPercent2, l.lcid), in("1.00e+309%"));
    EXPECT_EQ(formatted(-1.797e308, nullptr, kPercent1, l.lcid), in("-1.8e+310%"));
    // This is 2 to the power of 53. Above 1e15 the general format also changes to a power of ten,
    // but keeps all the digits that the double needs.
    EXPECT_EQ(formatted(9007199254740992.0, nullptr, kGeneral, l.lcid), in("9.007199254740992e+15"));
    EXPECT_EQ(formatted(-1e300, nullptr, kGeneral, l.lcid), in("-1e+300"));
    EXPECT_EQ(formatted(123456.789, nullptr, kGeneral15, l.lcid), in("123456.789"));
    EXPECT_EQ(formatted(0.1, nullptr, kGeneral15, l.lcid), in("0.1"));
    EXPECT_EQ(formatted(1234567, nullptr, kNumberThousands, l.lcid), in("1,235K"));
    // 1234.5 thousands: the letter stays with the digits, inside the brackets or before a symbol
    // that follows.
    EXPECT_EQ(formatted(-1234500, nullptr, kCurrencyThousands, l.lcid), l.negativeThousands);
    EXPECT_EQ(formatted(1234567890, nullptr, kCurrencyMillions, l.lcid), l.millions);
    EXPECT_EQ(formatted(2.75e15, nullptr, kCurrency2Grouped, l.lcid), l.hugeMoney);
  }
}

// The locales of the tables below: the decimal point, the digit group, and where an amount stands beside
// its symbol ("N" for the amount).
struct LocaleForm {
  uint32_t lcid;
  std::string_view point, group;
  std::string money;
};
const LocaleForm kLocaleForms[] = {
    {1033, ".", ",", "$N"},        {2057, ".", ",", "£N"},         {1031, ",", ".", "N €"},
    {1036, ",", "\u00A0", "N €"},  {3082, ",", ".", "N €"},        {1040, ",", ".", "N €"},
    {1046, ",", ".", "R$ N"},      {1043, ",", ".", "€ N"},        {1053, ",", "\u00A0", "N kr"},
    {1045, ",", "\u00A0", "N zł"}, {1049, ",", "\u00A0", "N ₽"}, {1041, ".", ",", "￥N"},
    {2052, ".", ",", "¥N"},
};

// `text` written with the locale's point and digit group, and as an amount beside its symbol.
std::string inLocale(const LocaleForm& l, std::string_view text) {
  std::string out;
  for (const char c : text)
    out += c == '.' ? std::string(l.point) : c == ',' ? std::string(l.group) : std::string(1, c);
  return out;
}
std::string asMoney(const LocaleForm& l, std::string_view text) {
  // The placeholder must be the first capital N in the pattern, as it is in every row above. A
  // pattern without one would make replace throw.
  std::string out = l.money;
  return out.replace(out.find('N'), 1, inLocale(l, text));
}

// Beyond 1e15 a number or an amount shows its digits and a power of ten, with the format's decimals or, for a
// format of none, the locale's two: never the one digit that would misread 1.4e15 as 1e+15.
TEST(StdFormat, ValuesBeyond1e15KeepTheirLeadingDigits) {
  constexpr uint16_t kTwoDecimals = KX_FORMAT_CODE_HAS_DECIMALS | 2 << 8;
  const struct {
    double value;
    // The last two values lie on either side of a rounding step: 9.9949 stays 9.99, while 9.9951
    // becomes 10.00 and is carried into the power as 1.00e+18.
    const char* digits;  // hand-worked, with two decimals
  } values[] = {
      {1.4e15, "1.40e+15"},    {1.5e15, "1.50e+15"},
      {9.4e15, "9.40e+15"},    {1.2345678901234568e17, "1.23e+17"},
      {1e18, "1.00e+18"},      {9.9949e17, "9.99e+17"},
      {9.9951e17, "1.00e+18"},
  };
  // Numbers without and with groups, amounts of each currency index, with and without decimals of their
  // own; the scaled amounts stay below 1e15 at these values and are left out.
  const uint16_t numberCodes[] = {2, 4, 5, 6, 2 | kTwoDecimals, 6 | kTwoDecimals};
  // Codes 7 and 9 have no decimals of their own and 8 and 10 have two, so both the locale's
  // fallback and the format's own decimals must lead to the same text.
  const uint16_t moneyCodes[] = {7, 8, 9, 10, 7 | kTwoDecimals, 9 | kTwoDecimals};
  for (const LocaleForm& l : kLocaleForms) {
    for (const auto& v : values) {
      for (const uint16_t code : numberCodes)
        EXPECT_EQ(formatted(v.value, nullptr, code, l.lcid), inLocale(l, v.digits))
            << l.lcid << " " << code << " " << v.value;
      for (const uint16_t code : moneyCodes)
        EXPECT_EQ(formatted(v.value, nullptr, code, l.lcid), asMoney(l, v.digits))
            << l.lcid << " " << code << " " << v.value;
    }
    // 1e15 itself still reads in full.
    EXPECT_EQ(formatted(1e15, nullptr, 6, l.lcid), inLocale(l, "1,000,000,000,000,000")) << l.lcid;
    // Code 7 does not group its digits, so the same value is expected without separators.
    EXPECT_EQ(formatted(1e15, nullptr, 7, l.lcid), asMoney(l, "1000000000000000")) << l.lcid;
  }
}

// A currency code that carries decimals takes them, as a number code does; one without keeps the currency's
// own. 1,234,567.891 over every currency index: plain, in thousands ("K") and in millions ("M").
TEST(StdFormat, CurrencyCodesTakeTheDecimalsTheyCarry) {
  const struct {
    // Code 0 stands for no index, so index 6 is reached by code 7.
    uint16_t index;  // the code less 1
    bool grouped;
    const char* letter;
    const char* ownDecimals;  // the text of the code without decimals of its own
  } indexes[] = {
      {6, false, "", "1234568"},     {7, false, "", "1234567.89"}, {8, true, "", "1,234,568"},
      {9, true, "", "1,234,567.89"}, {30, false, "K", "1235K"},    {31, false, "K", "1234.57K"},
      {32, true, "K", "1,235K"},     {33, true, "K", "1,234.57K"}, {42, false, "M", "1M"},
      {43, false, "M", "1.23M"},     {44, true, "M", "1M"},        {45, true, "M", "1.23M"},
  };
  // Hand-worked roundings of 1234567.891, 1234.567891 and 1.234567891 to 0, 1 and 3 decimals.
  const struct {
    uint16_t decimals;
    // Grouped millions need no column of their own: 1.234567891 has a single digit before the
    // point, so grouping changes nothing.
    const char *plain, *grouped, *thousands, *groupedThousands, *millions;
  } roundings[] = {
      {0, "1234568", "1,234,568", "1235", "1,235", "1"},
      {1, "1234567.9", "1,234,567.9", "1234.6", "1,234.6", "1.2"},
      {3, "1234567.891", "1,234,567.891", "1234.568", "1,234.568", "1.235"},
  };
  const double value = 1234567.891;
  for (const LocaleForm& l : kLocaleForms) {
    for (const auto& i : indexes) {
      const auto code = static_cast<uint16_t>(i.index + 1);
      EXPECT_EQ(formatted(value, nullptr, code, l.lcid), asMoney(l, i.ownDecimals)) << l.lcid << " " << code;
      for (const auto& r : roundings) {
        const std::string_view letter = i.letter;
        // The letter picks the scale and the grouped flag the column; for M the flag is not looked
        // at.
        std::string digits = letter.empty()  ? (i.grouped ? r.grouped : r.plain)
                             : letter == "K" ? (i.grouped ? r.groupedThousands : r.thousands)
                                             : r.millions;
        // Added before the symbol is placed, so that a trailing symbol follows the letter, as in
        // 1.234,57K €.
        digits += letter;
        // Index 6 with one decimal, for example, is code 7 with a 1 in the bits from 8 up, and the
        // expected text is 1234567.9 beside the symbol.
        const auto carrying = static_cast<uint16_t>(KX_FORMAT_CODE_HAS_DECIMALS | r.decimals << 8 | code);
        EXPECT_EQ(formatted(value, nullptr, carrying, l.lcid), asMoney(l, digits))
            << l.lcid << " " << std::hex << carrying;
      }
    }
  }
  // 0x8207 is code 7 carrying two decimals. Code 7 alone would show $1235.
  EXPECT_EQ(formatted(1234.5678, nullptr, 0x8207), "$1234.57");
  // Steps of 0.25 read apart.
  std::vector<std::string> steps;
  // Without the carried decimals, neighbouring steps would round to the same whole amount and
  // could not be told apart.
  for (int i = 0; i <= 8; ++i) steps.push_back(formatted(i * 0.25, nullptr, 0x8207));
  EXPECT_THAT(steps, ::testing::ElementsAre("$0.00", "$0.25", "$0.50", "$0.75", "$1.00", "$1.25", "$1.50",
                                            "$1.75", "$2.00"));
}

TEST(StdFormat, ShowsFractionsAndDigitGroups) {
  // A fraction that rounds to a whole is carried: for -2.96 with one digit, 1 is nearer to 0.96
  // than 8/9 is, so the text is -3. For 0.94 the distance to 8/9 is 0.051 and to 1 it is 0.06, so
  // 8/9 stays. A result of zero has no sign.
  const struct {
    // For fractions this is the number of digits in the denominator, or a constant that fixes the
    // denominator. Two digits start at 10, so a half is found as 5/10 and is not reduced. Fixed
    // denominators round the numerator: 0.29 times 100 falls just short of 29 in doubles and still
    // gives 29/100, and 0.625 is 2.5 quarters, shown as 2/4.
    uint32_t category, decimals;
    // The postal, personal and telephone forms drop the fraction, so 123.9 gives 00123, and fill
    // up with leading zeros. Surplus digits stay in the first group. A value below the 64-bit
    // range is held at its end: -9.3e18 shows the digits of 9223372036854775808.
    double value;
    const char* text;
  } cases[] = {
      {KX_FORMAT_FRACTION, 1, 0.333, "1/3"},
      {KX_FORMAT_FRACTION, 1, 2.5, "2 1/2"},
      {KX_FORMAT_FRACTION, 1, -0.75, "-3/4"},
      {KX_FORMAT_FRACTION, 1, -7, "-7"},
      {KX_FORMAT_FRACTION, 1, 0.999, "1"},
      {KX_FORMAT_FRACTION, 1, -2.96, "-3"},
      {KX_FORMAT_FRACTION, 1, 0.04, "0"},
      {KX_FORMAT_FRACTION, 1, 0.94, "8/9"},
      {KX_FORMAT_FRACTION, 2, 0.996, "1"},
      {KX_FORMAT_FRACTION, 3, 7.9996, "8"},
      {KX_FORMAT_FRACTION, 2, -1.5, "-1 5/10"},
      {KX_FORMAT_FRACTION, 3, M_PI, "3 16/113"},
      {KX_FORMAT_FRACTION, KX_FRACTION_QUARTERS, 0.9, "1"},
      {KX_FORMAT_FRACTION, KX_FRACTION_QUARTERS, -0.1, "0"},
      {KX_FORMAT_FRACTION, KX_FRACTION_QUARTERS, 1.625, "1 2/4"},
      {KX_FORMAT_FRACTION, KX_FRACTION_HUNDREDTHS, 0.29, "29/100"},
      {KX_FORMAT_POSTAL_CODE, 0, 123.9, "00123"},
      {KX_FORMAT_LONG_POSTAL_CODE, 0, 123456789, "12345-6789"},
      {KX_FORMAT_LONG_POSTAL_CODE, 0, 987654321012345, "98765432101-2345"},
      {KX_FORMAT_PERSONAL_ID, 0, 12034567, "012-03-4567"},
      {KX_FORMAT_TELEPHONE, 0, 1234567, "123-4567"},
      {KX_FORMAT_TELEPHONE, 0, 9876543210, "(987) 654-3210"},
      // The search ends at the first fraction within 1e-5: 990/991 is 9.1e-6 from 0.999, 998/999 1e-6.
      {KX_FORMAT_FRACTION, 3, 0.999, "990/991"},
      {KX_FORMAT_FRACTION, 3, -0.999, "-990/991"},
      // A negative number has one sign, before all its groups.
      {KX_FORMAT_TELEPHONE, 0, -5551234, "-555-1234"},
      {KX_FORMAT_TELEPHONE, 0, -9876543210, "-(987) 654-3210"},
      {KX_FORMAT_TELEPHONE, 0, -1, "-000-0001"},
      {KX_FORMAT_LONG_POSTAL_CODE, 0, -123456789, "-12345-6789"},
      {KX_FORMAT_PERSONAL_ID, 0, -12034567.9, "-012-03-4567"},
      {KX_FORMAT_POSTAL_CODE, 0, -123, "-00123"},
      {KX_FORMAT_TELEPHONE, 0, -9.3e18, "-(922337203685) 477-5808"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatted(c.value, recordOf(c.category, c.decimals)), c.text);
}

TEST(StdFormat, FollowsTheRecordAndUpdatesIt) {
  AdvFormatStruct record = recordOf(KX_FORMAT_PERCENT, 1);
  record.percentSign = KX_PERCENT_SIGN_BEFORE;
  record.absolute = 1;
  std::strcpy(record.prefix, "<");
  std::strcpy(record.suffix, ">");
  std::strcpy(record.decimalSeparator, "·");
  // The record's percent category wins over code 5. With the locale unset, the record's own
  // separator is used; the next call names a locale, which replaces the separator in the record
  // itself.
  EXPECT_EQ(formatted(-0.5, &record, 5, KX_LOCALE_UNSET), "<%50·0>");
  EXPECT_EQ(formatted(-0.5, &record, 5, kGerman), "<%50,0>");
  EXPECT_STREQ(record.decimalSeparator, ",");

  record.category = KX_FORMAT_AFFIXES_ONLY;
  EXPECT_EQ(formatted(7, &record, 0), "<>");
  // A code from the host's range switches the record off for good: the affixes vanish from this
  // text, and the category is changed in the caller's record.
  EXPECT_EQ(formatted(7, &record, KX_FORMAT_CODE_FIRST_HOST), "7");
  EXPECT_EQ(record.category, KX_FORMAT_OFF);
  EXPECT_EQ(formatted(7, recordOf(KX_FORMAT_BLANK)), "7");
}

TEST(StdFormat, SurvivesHostileRecords) {
  AdvFormatStruct scientific = recordOf(KX_FORMAT_SCIENTIFIC);
  // The three letters are copied without a terminator. The text must show the usual e and none of
  // them.
  std::memcpy(scientific.exponent, "nsn", 3);
  EXPECT_EQ(formatted(1500, scientific), "1.50e+03");

  // General needs no more decimals than its shortest text has.
  AdvFormatStruct generalTooLong = recordOf(KX_FORMAT_GENERAL, 999);
  EXPECT_EQ(formatted(1.5, generalTooLong), "1.5");
  // Relies on the categories from number to percent having consecutive values. With 999 decimals
  // the call returns 0 and leaves the plain value, without even a percent sign.
  for (uint32_t category = KX_FORMAT_NUMBER; category <= KX_FORMAT_PERCENT; ++category) {
    AdvFormatStruct tooLong = recordOf(category, 999);
    char out[KX_TEXT_SIZE];
    EXPECT_EQ(StdFormat(1.5, &tooLong, 0, out, kEnglish), 0);
    EXPECT_STREQ(out, "1.5");
  }
  AdvFormatStruct tinyDivisor = recordOf(KX_FORMAT_NUMBER);
  // 2 divided by 1e-200 is 2e200, far beyond 1e15, so it takes the form with a power of ten and
  // the record's two decimals.
  tinyDivisor.divisor = 1e-200;
  EXPECT_EQ(formatted(2, tinyDivisor), "2.00e+200");

  for (uint32_t category = 1; category <= 16; ++category) {
    AdvFormatStruct unterminated;
    // Fills every field, so no text in the record has an end and the numbers are huge. The
    // category is set afterwards, or it would be overwritten too.
    std::memset(&unterminated, 'x', sizeof unterminated);
    unterminated.category = category;
    // The locale is unset so that the record's own unterminated texts are used. The prefix and the
    // suffix must each stop at 20 characters, with at most 127 between them.
    EXPECT_THAT(formatted(1234.5, unterminated, KX_LOCALE_UNSET),
                testing::MatchesRegex("x{20}.{0,127}x{20}"));
  }
}

TEST(AdvFormat, IndexesComeBackFromTheirRecords) {
  for (uint16_t index = 0; index < 62; ++index) {
    AdvFormatStruct record;
    GetAdvFormat(index, &record, kEnglish);
    // Several indexes make the same record, and the lowest one comes back: 5 returns as 4, and 13
    // to 15 as 10 to 12. From 49 on there is no way back, except that 55 to 59 make the general
    // format, index 0.
    uint16_t expected = index;
    if (index == 5) expected = 4;
    if (index >= 13 && index <= 15) expected = index - 3;
    if (index >= 49) expected = index >= 55 && index <= 59 ? 0 : KX_FORMAT_INDEX_NONE;
    // Starts at a value that no index has, to show that the call writes its result as well as
    // returning it.
    uint16_t found = 999;
    EXPECT_EQ(SetAdvFormat(&found, &record), expected);
    EXPECT_EQ(found, expected);
  }
}

TEST(AdvFormat, MatchesRecordsThatNoIndexMakes) {
  uint16_t index = 77;
  AdvFormatStruct record = recordOf(KX_FORMAT_NUMBER, 3);
  // No index stands for three decimals, so the caller's 77 is left as it was and returned.
  EXPECT_EQ(SetAdvFormat(&index, &record), 77);
  record = recordOf(KX_FORMAT_PERCENT, 1);
  record.percentSign = KX_PERCENT_SIGN_NONE;
  EXPECT_EQ(SetAdvFormat(&index, &record), 14);
  // The category here is itself a date index: it is returned as the index, and the record is
  // changed to the date and time category.
  record = recordOf(54);
  EXPECT_EQ(SetAdvFormat(&index, &record), 54);
  EXPECT_EQ(record.category, KX_FORMAT_DATE_TIME);
}

TEST(FormatLabelValue, AsksTheHostOnlyForItsOwnCodes) {
  GraphPtr graph = SetGraphLocale(AllocGraphPtr(), kGerman);
  GraphDataInfo info{};
  // Room for five characters and the terminator, so 1234,56 is cut after the comma.
  char out[6];
  const auto label = [&](uint16_t code) {
    FormatLabelValue(graph, 1234.56, out, sizeof out, 0, code, nullptr, 0, 1, 2, 3, &info, nullptr);
    return std::string(out);
  };
  EXPECT_EQ(label(65), "1234,");
  // Writes its arguments one after another, so the text shows what was passed: code 65, series 1,
  // group 2 and item 3 read 65123, which just fits the buffer.
  info.formatValue = [](double, char* text, uint16_t size, uint16_t code, uint16_t, int16_t series,
                        int16_t group, uint32_t item, void*, int32_t*, void*) -> int16_t {
    return std::snprintf(text, size, "%d%d%d%u", code, series, group, item) > 0;
  };
  EXPECT_EQ(label(65), "65123");
  EXPECT_EQ(label(5), "1.235");
  FreeGraphPtr(graph);
}

TEST(ReplaceString, ReplacesTheFirstOccurrenceInPlaceToo) {
  char text[32] = "a.b.c";
  // Source and destination are the same buffer and the replacement is longer than the match, so
  // the tail has to move up without being overwritten first. The second dot stays.
  EXPECT_EQ(ReplaceString(text, text, ".", "<->"), 1);
  EXPECT_STREQ(text, "a<->b.c");
  // Without a match the result is 0, but the source is still copied to the destination.
  EXPECT_EQ(ReplaceString(text, "plain", "z", "y"), 0);
  EXPECT_STREQ(text, "plain");
}

}  // namespace

namespace {

// Last in this program, since a registration lasts as long as the process.
TEST(StdFormat, KeepsIndexesAboveTheBuiltInOnesOnceAHostFormatsValues) {
  // Code 100, which is index 99, carrying three decimals. As long as no host formatter is
  // registered, the carried decimals are used.
  constexpr uint16_t kIndex99WithThreeDecimals = 0x8000 | 3 << 8 | 100;
  EXPECT_EQ(formatted(2.12345, nullptr, kIndex99WithThreeDecimals), "2.123");
  GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info{};
  // Its body does not matter: StdFormat is given no graph, and having a formatter registered is
  // enough to change the result below.
  info.formatValue = [](double, char*, uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint32_t, void*,
                        int32_t*, void*) -> int16_t { return 0; };
  SetGraphDataInfo(graph, &info);
  // The index is the host's now, so StdFormat falls back to the general format of the locale.
  EXPECT_EQ(formatted(2.12345, nullptr, kIndex99WithThreeDecimals), "2.12");
  FreeGraphPtr(graph);
}

}  // namespace
