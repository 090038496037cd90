/*
 * Checks that day numbers turn into date and time text, that a date and time pack into one decimal
 * number and come back, and that a locale gives its separators and names. Each test has its own
 * buffers and compares a text before the next call overwrites it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "kxsdk/format.h"

namespace {

constexpr uint32_t kEnglish = 1033;

TEST(Dates, DayNumbersBecomeDatesAndTimes) {
  AdvFormatStruct record{};
  std::strcpy(record.datePattern, "ddd yyyy-MM-dd ");
  std::strcpy(record.timePattern, "HH:mm:ss");
  // Day 1 is 1900-01-01 and the count includes a 29 February 1900, day 60, so weekdays match the
  // real calendar only from day 61 on. Seconds are rounded: 45291.999999 is 0.0864 s short of
  // midnight and reads as the next day.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.5, "Sat 1899-12-31 12:00:00"},
      {1, "Sun 1900-01-01 00:00:00"},
      {59.25, "Tue 1900-02-28 06:00:00"},
      {60, "Wed 1900-02-29 00:00:00"},
      {61, "Thu 1900-03-01 00:00:00"},
      {25569, "Thu 1970-01-01 00:00:00"},
      {36585 + 1.0 / 256, "Tue 2000-02-29 00:05:37"},  // 337.5 seconds
      {45291.999999, "Mon 2024-01-01 00:00:00"},
      {2958465.5, "Fri 9999-12-31 12:00:00"},
      // Past the last date, or rounding up to the day after it, nothing reads as a date.
      {2958465.999999, ""},
      {2958466, ""},
      {1e15, ""},
      {-0.5, ""},
  };
  char out[KX_FORMAT_VALUE_SIZE];
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDateTime(c.value, out, &record, kEnglish) != 0, *c.text != '\0') << c.value;
    EXPECT_STREQ(out, c.text);
  }
  EXPECT_EQ(FormatDate(2958466, out, &record, kEnglish), 0);
  // A format of dates writes such a day as the number it is, as it does a day before the first.
  char text[256];
  for (const uint16_t code : {50, 52, 55}) {
    StdFormat(2958466, nullptr, code, text, kEnglish);
    EXPECT_STREQ(text, "2,958,466.00") << code;
  }
  StdFormat(2958465, nullptr, 50, text, kEnglish);
  EXPECT_STREQ(text, "12/31/9999");
  // Asked for alone, the time wraps to midnight and the date keeps its own day: no carry passes
  // between them.
  EXPECT_NE(FormatTime(0.999999, out, &record, kEnglish), 0);
  EXPECT_STREQ(out, "00:00:00");
  EXPECT_NE(FormatDate(45291.999999, out, &record, kEnglish), 0);
  EXPECT_STREQ(out, "Sun 2023-12-31 ");
}

TEST(Dates, PackAsDecimalDigits) {
  EXPECT_EQ(PackDate(31, 12, 2019, 23, 59, 58), 20191231235958.0);
  uint16_t day, month, year, hour, minute, second;
  EXPECT_EQ(UnPackDateTime(&day, &month, &year, &hour, &minute, &second, 20191231235958.9), 58);
  EXPECT_EQ(std::tuple(day, month, year, hour, minute, second), std::tuple(31, 12, 2019, 23, 59, 58));
}

TEST(LocaleQueries, GiveSeparatorsAndNames) {
  char out[16];
  // The result is the length in bytes: the euro sign takes three in UTF-8.
  EXPECT_EQ(GetLocaleCurrencySymbol(1031, GetLocaleObject(1031), out, sizeof out), 3);
  EXPECT_STREQ(out, "€");
  GetLocaleMonThousandSep(1031, nullptr, out, sizeof out);
  EXPECT_STREQ(out, ".");

  tm time{.tm_mon = 8, .tm_wday = 3};
  EXPECT_EQ(GetLocaleMonthName(nullptr, 1, &time, out, sizeof out), 9);
  EXPECT_STREQ(out, "September");
  GetLocaleDayName(nullptr, 0, &time, out, sizeof out);
  EXPECT_STREQ(out, "Wed");
  // Months count from 0, so 12 is out of range and empties the text.
  time.tm_mon = 12;
  EXPECT_EQ(GetLocaleMonthName(nullptr, 1, &time, out, sizeof out), 0);
  EXPECT_STREQ(out, "");
}

}  // namespace
