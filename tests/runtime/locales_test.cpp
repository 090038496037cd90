#include <gmock/gmock.h>

#include <string>

#include "kxsdk/locales.h"

namespace kx {
namespace {

std::string setting(uint32_t locale, uint32_t code) {
  char text[64] = "old";
  const uint32_t length = Utf8GetLocaleInfo(locale, code, text, sizeof text);
  EXPECT_EQ(length, std::string(text).size());
  return text;
}

uint32_t number(uint32_t locale, uint32_t code) { return std::stoul(setting(locale, code)); }

// A record filled from the locale's own settings, as the value formatter fills it.
struct LocaleFormats {
  explicit LocaleFormats(uint32_t locale)
      : decimal(setting(locale, KX_LOCALE_DECIMAL_SEPARATOR)),
        thousands(setting(locale, KX_LOCALE_THOUSANDS_SEPARATOR)),
        currencyDecimal(setting(locale, KX_LOCALE_CURRENCY_DECIMAL_SEPARATOR)),
        currencyThousands(setting(locale, KX_LOCALE_CURRENCY_THOUSANDS_SEPARATOR)),
        symbol(setting(locale, KX_LOCALE_CURRENCY_SYMBOL)) {
    numbers = {number(locale, KX_LOCALE_DECIMALS),
               number(locale, KX_LOCALE_LEADING_ZERO),
               number(locale, KX_LOCALE_GROUPING),
               decimal.c_str(),
               thousands.c_str(),
               number(locale, KX_LOCALE_NEGATIVE_ORDER)};
    money = {number(locale, KX_LOCALE_CURRENCY_DECIMALS),
             numbers.leadingZero,
             number(locale, KX_LOCALE_CURRENCY_GROUPING),
             currencyDecimal.c_str(),
             currencyThousands.c_str(),
             number(locale, KX_LOCALE_CURRENCY_NEGATIVE_ORDER),
             number(locale, KX_LOCALE_CURRENCY_POSITIVE_ORDER),
             symbol.c_str()};
  }

  std::string decimal, thousands, currencyDecimal, currencyThousands, symbol;
  NumberFormat numbers;
  CurrencyFormat money;
};

std::string formatNumber(const char* text, const NumberFormat& format, uint32_t size = 128) {
  std::string out(size, 'x');
  const uint32_t length = Utf8GetNumberFormat(1033, 0, text, &format, out.data(), size);
  return out.substr(0, length);
}

std::string formatMoney(const char* text, const CurrencyFormat& format) {
  char out[128] = "old";
  const uint32_t length = Utf8GetCurrencyFormat(1033, 0, text, &format, out, sizeof out);
  EXPECT_EQ(length, std::string(out).size());
  return out;
}

std::string formatDate(uint32_t locale, const CalendarTime& date, const char* picture) {
  char out[128] = "old";
  const uint32_t length = Utf8GetDateFormat(locale, 0, &date, picture, out, sizeof out);
  EXPECT_EQ(length, std::string(out).size());
  return out;
}

std::string formatTime(uint32_t locale, const CalendarTime& time, const char* picture) {
  char out[128] = "old";
  const uint32_t length = Utf8GetTimeFormat(locale, 0, &time, picture, out, sizeof out);
  EXPECT_EQ(length, std::string(out).size());
  return out;
}

constexpr CalendarTime kFirstOfMarch{2024, 3, 5, 1, 13, 5, 9, 0};

TEST(Locales, FormatByTheirOwnSettings) {
  const LocaleFormats english(1033);
  const LocaleFormats german(1031);
  EXPECT_EQ(formatNumber("-1234567.50", english.numbers), "-1,234,567.50");
  EXPECT_EQ(formatNumber("-1234567.50", german.numbers), "-1.234.567,50");
  EXPECT_EQ(formatMoney("-1234.50", english.money), "($1,234.50)");
  EXPECT_EQ(formatMoney("-1234.50", german.money), "-1.234,50 €");
  EXPECT_EQ(formatMoney("1234.5", german.money), "1.234,50 €");
  EXPECT_EQ(formatDate(1033, kFirstOfMarch, setting(1033, KX_LOCALE_LONG_DATE).c_str()),
            "Friday, March 1, 2024");
  EXPECT_EQ(formatDate(1031, kFirstOfMarch, setting(1031, KX_LOCALE_LONG_DATE).c_str()),
            "Freitag, 1. März 2024");
  EXPECT_EQ(formatDate(1031, kFirstOfMarch, setting(1031, KX_LOCALE_SHORT_DATE).c_str()), "01.03.2024");
  EXPECT_EQ(formatTime(1033, kFirstOfMarch, "hh':'mm tt"), "01:05 PM");
}

TEST(Locales, HoldTheirSettings) {
  // (setting, 1033, 1031)
  const std::tuple<uint32_t, const char*, const char*> cases[] = {
      {12, ",", ";"},
      {14, ".", ","},
      {15, ",", "."},
      {16, "3;0", "3;0"},
      {17, "2", "2"},
      {18, "1", "1"},
      {4112, "1", "1"},
      {20, "$", "€"},
      {22, ".", ","},
      {23, ",", "."},
      {24, "3;0", "3;0"},
      {25, "2", "2"},
      {27, "0", "3"},
      {28, "0", "8"},
      {31, "M/d/yyyy", "dd.MM.yyyy"},
      {32, "dddd, MMMM d, yyyy", "dddd, d. MMMM yyyy"},
      {33, "0", "1"}};
  for (const auto& [code, english, german] : cases) {
    EXPECT_EQ(setting(1033, code), english) << code;
    EXPECT_EQ(setting(1031, code), german) << code;
  }
  EXPECT_EQ(setting(1033, 13), "");
  // Another region of a language falls back to its language, and anything else to 1033.
  EXPECT_EQ(setting(2055, KX_LOCALE_CURRENCY_SYMBOL), "€");
  EXPECT_EQ(setting(0x10407, KX_LOCALE_DECIMAL_SEPARATOR), ",");
  EXPECT_EQ(setting(3081, KX_LOCALE_SHORT_DATE), "M/d/yyyy");
  for (const uint32_t unknown : {0u, 0x400u, 0x800u, 1078u, UINT32_MAX})
    EXPECT_EQ(setting(unknown, KX_LOCALE_CURRENCY_SYMBOL), "$") << unknown;
  // A symbol and a separator fit 4 bytes, a date pattern 31.
  for (const uint32_t locale :
       {1033, 2057, 1031, 1036, 3082, 1040, 1046, 1043, 1053, 1045, 1049, 1041, 2052}) {
    for (const uint32_t code : {12, 14, 15, 20, 22, 23}) EXPECT_LE(setting(locale, code).size(), 4u);
    for (const uint32_t code : {31, 32}) EXPECT_LE(setting(locale, code).size(), 31u);
    EXPECT_FALSE(setting(locale, KX_LOCALE_CURRENCY_SYMBOL).empty());
  }
}

TEST(Numbers, FollowTheRecordAlone) {
  const char* comma = ",";
  const char* point = ".";
  // (text, decimals, leading zero, grouping, negative order, result)
  const std::tuple<const char*, uint32_t, uint32_t, uint32_t, uint32_t, const char*> cases[] = {
      {"-1.15", 1, 1, 3, 0, "(1.2)"},
      {"-1.15", 1, 1, 3, 1, "-1.2"},
      {"-1.15", 1, 1, 3, 2, "- 1.2"},
      {"-1.15", 1, 1, 3, 3, "1.2-"},
      {"-1.15", 1, 1, 3, 4, "1.2 -"},
      {"0.5", 2, 0, 3, 1, ".50"},
      {"0.5", 0, 0, 3, 1, "1"},
      {"-0.004", 2, 1, 3, 0, "0.00"},
      {"1234567", 0, 1, 0, 1, "1234567"},
      {"1234567", 0, 1, 2, 1, "1,23,45,67"},
      {"999.96", 1, 1, 3, 1, "1,000.0"},
      {".25", 1, 1, 3, 1, "0.3"},
      {"-", 2, 1, 3, 1, ""},
      {"1e5", 2, 1, 3, 1, ""},
      {"1.2.3", 2, 1, 3, 1, ""},
      {"+1", 2, 1, 3, 1, ""},
      {" 1", 2, 1, 3, 1, ""},
      {"1", 2, 1, 3, 5, ""},
      {"", 2, 1, 3, 1, ""}};
  for (const auto& [text, decimals, leadingZero, grouping, order, result] : cases) {
    const NumberFormat format{decimals, leadingZero, grouping, point, comma, order};
    EXPECT_EQ(formatNumber(text, format), result) << text << " " << order;
  }
  const NumberFormat plain{2, 1, 3, nullptr, nullptr, 1};
  EXPECT_EQ(formatNumber("1234.5", plain), "123450");
  const NumberFormat english{2, 1, 3, point, comma, 1};
  EXPECT_EQ(formatNumber("1234.5", english, 9), "1,234.50");
  EXPECT_EQ(formatNumber("1234.5", english, 8), "1,234.5");
  EXPECT_EQ(formatNumber(std::string(256, '1').c_str(), english), "");
}

TEST(Money, PlacesSignAndSymbolByOrder) {
  const char* negative[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                            "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
  const char* positive[] = {"$1", "1$", "$ 1", "1 $"};
  for (uint32_t order = 0; order < 16; ++order) {
    const CurrencyFormat format{0, 1, 3, ".", ",", order, order % 4, "$"};
    EXPECT_EQ(formatMoney("-1", format), negative[order]) << order;
    EXPECT_EQ(formatMoney("1", format), positive[order % 4]) << order;
  }
  const CurrencyFormat euro{2, 1, 3, ",", ".", 16, 3, "€"};
  EXPECT_EQ(formatMoney("1", euro), "");
  const CurrencyFormat badPositive{2, 1, 3, ",", ".", 8, 4, "€"};
  EXPECT_EQ(formatMoney("1", badPositive), "");
}

TEST(Dates, FollowThePicture) {
  const CalendarTime leapDay{1900, 2, 3, 29, 99, 99, 99, 0};
  const CalendarTime early{1899, 12, 0, 31, 0, 0, 0, 0};
  const std::tuple<uint32_t, CalendarTime, std::string, const char*> cases[] = {
      {1033, kFirstOfMarch, "d dd ddd dddd", "1 01 Fri Friday"},
      {1033, kFirstOfMarch, "M MM MMM MMMM", "3 03 Mar March"},
      {1033, kFirstOfMarch, "y yy yyyy", "24 24 2024"},
      {1033, kFirstOfMarch, "'d''s' yy x ", "d's 24 x "},
      {1033, leapDay, "yyyy-MM-dd ddd", "1900-02-29 Wed"},
      {1033, early, "d/M/yy dddd", "31/12/99 Sunday"},
      {1045, kFirstOfMarch, "d MMMM yyyy", "1 marca 2024"},
      {1045, kFirstOfMarch, "MMMM yyyy", "marzec 2024"},
      {1049, kFirstOfMarch, setting(1049, KX_LOCALE_LONG_DATE), "пятница, 1 марта 2024 г."},
      {1041, kFirstOfMarch, setting(1041, KX_LOCALE_LONG_DATE), "2024年3月1日金曜日"},
      {2055, kFirstOfMarch, "dddd MMMM", "Freitag März"},
      {1043, kFirstOfMarch, setting(1043, KX_LOCALE_SHORT_DATE), "01-03-2024"},
      {2057, CalendarTime{2024, 9, 0, 1, 0, 0, 0, 0}, "ddd d MMM yyyy", "Sun 1 Sept 2024"}};
  for (const auto& [locale, date, picture, expected] : cases)
    EXPECT_EQ(formatDate(locale, date, picture.c_str()), expected);

  const CalendarTime badDates[] = {{2024, 2, 4, 30, 0, 0, 0, 0},
                                   {2024, 13, 4, 1, 0, 0, 0, 0},
                                   {0, 1, 4, 1, 0, 0, 0, 0},
                                   {10000, 1, 4, 1, 0, 0, 0, 0},
                                   {2024, 1, 7, 1, 0, 0, 0, 0}};
  for (const CalendarTime& date : badDates)
    EXPECT_EQ(formatDate(1033, date, "dddd d M yyyy"), "") << date.month;
  EXPECT_EQ(formatDate(1033, kFirstOfMarch, ""), "");
  EXPECT_EQ(formatDate(1033, kFirstOfMarch, nullptr), "");
}

TEST(Times, FollowThePicture) {
  const CalendarTime midnight{0, 0, 9, 0, 0, 7, 3, 0};
  const std::tuple<uint32_t, CalendarTime, const char*, const char*> cases[] = {
      {1033, kFirstOfMarch, "h:m:s t", "1:5:9 P"},   {1033, kFirstOfMarch, "HH:mm:ss tt", "13:05:09 PM"},
      {1033, midnight, "hh:mm tt", "12:07 AM"},      {1033, midnight, "H:mm:ss", "0:07:03"},
      {1041, kFirstOfMarch, "tt h:mm", "午後 1:05"}, {1041, kFirstOfMarch, "t", "午"},
      {2057, kFirstOfMarch, "h.mm tt", "1.05 pm"}};
  for (const auto& [locale, time, picture, expected] : cases)
    EXPECT_EQ(formatTime(locale, time, picture), expected);
  for (const CalendarTime& time :
       {CalendarTime{2024, 1, 1, 1, 24, 0, 0, 0}, CalendarTime{2024, 1, 1, 1, 1, 60, 0, 0},
        CalendarTime{2024, 1, 1, 1, 1, 0, 60, 0}})
    EXPECT_EQ(formatTime(1033, time, "HH:mm:ss"), "");
}

}  // namespace
}  // namespace kx
